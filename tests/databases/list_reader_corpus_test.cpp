#include "tests/fuzz/list_reader_driver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

const std::filesystem::path Source(ORVEL_SOURCE_DIR);

list_reader_driver::Outcome ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return list_reader_driver::ReadEverything(reinterpret_cast<const std::uint8_t*>(text.data()),
                                              text.size());
}

} // namespace

// The fuzz target's checks, on a short fixed corpus and on the shipped lists.
TEST(ListReaderCorpus, EveryReaderKeepsItsPromiseOnEveryFile)
{
    int files = 0;
    int read = 0;
    for (const auto& folder : {Source / "tests" / "fuzz" / "list_corpus", Source / "data" / "materials"}) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() != ".xml")
                continue;
            const auto outcome = ReadFile(entry.path());
            EXPECT_EQ(outcome.fault, "") << entry.path().filename();
            read += outcome.read;
            ++files;
        }
    }
    EXPECT_GE(files, 14);
    EXPECT_GT(read, 100); // the shipped records are read by their own readers at least
}
