// The whole-project fuzz target's checks, on its corpus and the shipped examples.

#include "tests/fuzz/corpus_files.h"
#include "tests/fuzz/project_open_driver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

const std::filesystem::path Source(ORVEL_SOURCE_DIR);

project_open_driver::Outcome Open(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return project_open_driver::OpenAndCalculate(reinterpret_cast<const std::uint8_t*>(text.data()),
                                                 text.size());
}

TEST(ProjectOpenCorpus, EveryFileOpensAndCalculatesOrIsRefusedAndNoResultIsNotFinite)
{
    const CorpusReplay replay =
        ReplayCorpus("corpus", project_open_driver::OpenAndCalculate, [](const auto&) { return 0; });
    EXPECT_GE(replay.Files, 6u);
}

TEST(ProjectOpenCorpus, EveryShippedExampleOpensAndCalculates)
{
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Source / "data" / "examples")) {
        if (entry.path().extension() != ".oxl")
            continue;
        const auto outcome = Open(entry.path());
        EXPECT_EQ(outcome.fault, "") << entry.path().filename();
        EXPECT_TRUE(outcome.Opened && outcome.Calculated) << entry.path().filename();
        ++files;
    }
    EXPECT_GE(files, 10);
}

} // namespace
