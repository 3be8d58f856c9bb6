// The list-load fuzz target's checks, on its corpus and the shipped lists.

#include "database_test_support.h"

#include "databases/regions.h"
#include "tests/fuzz/corpus_files.h"
#include "tests/fuzz/list_load_driver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

// The macro gives the source tree root, so the corpus and shipped lists are found wherever the
// test runs.
const std::filesystem::path Source(ORVEL_SOURCE_DIR);

class ListLoadCorpus : public ::testing::Test {
  protected:
    // The driver receives the file's bytes, a scratch path and the region rule, and returns a
    // fault text, empty when every check passes, plus a count of stored records.
    list_load_driver::Outcome Load(const CorpusFile& file, bool regionRule)
    {
        return list_load_driver::LoadEverything(file.Data(), file.Bytes.size(), folder / "list.xml",
                                                regionRule);
    }

    ScratchFolder folder;
};

TEST_F(ListLoadCorpus, EveryFileLoadsWithinItsListsAndRanges)
{
    int files = 0;
    int stored = 0;
    for (const auto& source : {Source / "tests" / "fuzz" / "list_corpus", Source / "data" / "materials"}) {
        for (const CorpusFile& file : FilesIn(source, ".xml")) {
            // Each file is loaded once per region-rule setting, so stored counts both passes.
            for (const bool regionRule : {false, true}) {
                const auto outcome = Load(file, regionRule);
                EXPECT_EQ(outcome.fault, "") << file.Name;
                stored += outcome.stored;
            }
            ++files;
        }
    }
    // The file floor keeps an empty or missing corpus folder from passing unnoticed.
    EXPECT_GE(files, 14);
    EXPECT_GT(stored, 100); // the shipped lists load
}

} // namespace
