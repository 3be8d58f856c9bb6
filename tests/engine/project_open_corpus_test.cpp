// The whole-project fuzz target's checks, on its corpus and the shipped examples.

#include "tests/fuzz/corpus_files.h"
#include "tests/fuzz/project_open_driver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

// The source root comes from a build definition, so shipped data is found wherever the tests run.
const std::filesystem::path Source(ORVEL_SOURCE_DIR);

TEST(ProjectOpenCorpus, EveryFileOpensAndCalculatesOrIsRefusedAndNoResultIsNotFinite)
{
    // Replays each corpus file through the open-and-calculate driver; the test expects the driver
    // to accept or refuse every one.
    const CorpusReplay replay =
        ReplayCorpus("corpus", project_open_driver::OpenAndCalculate, [](const auto&) { return 0; });
    // At least six files, so an empty or missing corpus folder cannot pass.
    EXPECT_GE(replay.Files, 6u);
}

TEST(ProjectOpenCorpus, EveryShippedExampleOpensAndCalculates)
{
    const std::vector<CorpusFile> files = FilesIn(Source / "data" / "examples", ".oxl");
    for (const CorpusFile& file : files) {
        const auto outcome = project_open_driver::OpenAndCalculate(file.Data(), file.Bytes.size());
        // A shipped example must produce no fault and must both open and calculate.
        EXPECT_EQ(outcome.fault, "") << file.Name;
        EXPECT_TRUE(outcome.Opened && outcome.Calculated) << file.Name;
    }
    // At least ten examples, so a missing folder fails instead of passing with nothing checked.
    EXPECT_GE(files.size(), 10u);
}

} // namespace
