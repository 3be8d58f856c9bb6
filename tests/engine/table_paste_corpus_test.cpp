// The paste fuzz targets' checks, on their corpus.

#include "tests/fuzz/corpus_files.h"
#include "tests/fuzz/table_paste_driver.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(TablePasteCorpus, BothPastesPlaceEveryFileWithinTheirTable)
{
    const std::vector<CorpusFile> files = CorpusFiles("paste_corpus");
    for (const CorpusFile& file : files) {
        // Each corpus file goes to both paste drivers as raw bytes and size. An empty fault string
        // counts as success, and the results table must also receive at least one cell.
        const auto results = table_paste_driver::PlaceInResultsTable(file.Data(), file.Bytes.size());
        const auto band = table_paste_driver::PlaceInBandTable(file.Data(), file.Bytes.size());
        EXPECT_EQ(results.fault, "") << file.Name;
        EXPECT_EQ(band.fault, "") << file.Name;
        EXPECT_GT(results.cells, 0) << file.Name;
    }
    // At least four corpus files must be found, so an empty or missing corpus fails instead of
    // passing without checks.
    EXPECT_GE(files.size(), 4u);
}

} // namespace
