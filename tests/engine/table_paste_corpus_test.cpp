// The paste fuzz targets' checks, on their corpus.

#include "tests/fuzz/table_paste_driver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

TEST(TablePasteCorpus, BothPastesPlaceEveryFileWithinTheirTable)
{
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(ORVEL_SOURCE_DIR) / "tests" /
                                                                 "fuzz" / "paste_corpus")) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
        const auto results = table_paste_driver::PlaceInResultsTable(data, text.size());
        const auto band = table_paste_driver::PlaceInBandTable(data, text.size());
        EXPECT_EQ(results.fault, "") << entry.path().filename();
        EXPECT_EQ(band.fault, "") << entry.path().filename();
        EXPECT_GT(results.cells, 0) << entry.path().filename();
        ++files;
    }
    EXPECT_GE(files, 4);
}

} // namespace
