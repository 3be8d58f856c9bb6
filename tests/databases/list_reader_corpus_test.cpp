#include "tests/fuzz/corpus_files.h"
#include "tests/fuzz/list_reader_driver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

const std::filesystem::path Source(ORVEL_SOURCE_DIR);

} // namespace

// The fuzz target's checks, on a short fixed corpus and on the shipped lists.
TEST(ListReaderCorpus, EveryReaderKeepsItsPromiseOnEveryFile)
{
    int files = 0;
    int read = 0;
    for (const auto& folder : {Source / "tests" / "fuzz" / "list_corpus", Source / "data" / "materials"}) {
        for (const CorpusFile& file : FilesIn(folder, ".xml")) {
            const auto outcome = list_reader_driver::ReadEverything(file.Data(), file.Bytes.size());
            EXPECT_EQ(outcome.fault, "") << file.Name;
            read += outcome.read;
            ++files;
        }
    }
    EXPECT_GE(files, 14);
    EXPECT_GT(read, 100); // the shipped records are read by their own readers at least
}
