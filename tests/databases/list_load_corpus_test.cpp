// The list-load fuzz target's checks, on its corpus and the shipped lists.

#include "database_test_support.h"

#include "databases/regions.h"
#include "tests/fuzz/list_load_driver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

const std::filesystem::path Source(ORVEL_SOURCE_DIR);

class ListLoadCorpus : public ::testing::Test {
  protected:
    list_load_driver::Outcome Load(const std::filesystem::path& path, bool regionRule)
    {
        std::ifstream in(path, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        return list_load_driver::LoadEverything(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(),
                                                folder / "list.xml", regionRule);
    }

    ScratchFolder folder;
};

TEST_F(ListLoadCorpus, EveryFileLoadsWithinItsListsAndRanges)
{
    int files = 0;
    int stored = 0;
    for (const auto& source : {Source / "tests" / "fuzz" / "list_corpus", Source / "data" / "materials"}) {
        for (const auto& entry : std::filesystem::directory_iterator(source)) {
            if (entry.path().extension() != ".xml")
                continue;
            for (const bool regionRule : {false, true}) {
                const auto outcome = Load(entry.path(), regionRule);
                EXPECT_EQ(outcome.fault, "") << entry.path().filename();
                stored += outcome.stored;
            }
            ++files;
        }
    }
    EXPECT_GE(files, 14);
    EXPECT_GT(stored, 100); // the shipped lists load
}

} // namespace
