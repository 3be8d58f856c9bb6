/*
 * Keeps the example project files under data/examples in step with the example constructions built
 * in code. The disabled test writes every example that StoredInFile accepts, after
 * PrepareForModels has run on it. The enabled test reads each such file back and checks that its
 * request kind, construction type and glazing type match the code. It then recalculates both and
 * compares state, ratings and 28 result bands. Examples kept only in code are skipped by both
 * tests.
 */
#include "engine/calculation_core.h"
#include "tests/fixtures/example_constructions.h"
#include "tests/fixtures/example_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Run with --gtest_also_run_disabled_tests to rewrite data/examples from the constructions in code.
TEST(ExampleFilesTest, DISABLED_WriteExampleFiles)
{
    std::filesystem::create_directories(std::string(ORVEL_SOURCE_DIR) + "/data/examples");
    for (const examples::ExampleInfo& info : examples::AllExamples) {
        if (!examples::StoredInFile(info.Id))
            continue;
        // What a calculation sets up is what the window saves.
        examples::ExampleCase example = examples::SetUpExample(info.Id);
        PrepareForModels(example.Construction, example.Request);
        examples::WriteExampleFile(example, examples::ExampleFilePath(info.Name));
    }
}

TEST(ExampleFilesTest, EachFileHoldsItsConstruction)
{
    for (const examples::ExampleInfo& info : examples::AllExamples) {
        if (!examples::StoredInFile(info.Id))
            continue;
        SCOPED_TRACE(std::string(info.Name));
        const examples::ExampleCase inCode = examples::SetUpExample(info.Id);
        // The expected result comes from the in-code construction rather than from pinned numbers,
        // so this test checks only that the file round trip changes nothing.
        const TCalculationResult expected = Recalculate(inCode.Construction, inCode.Settings, inCode.Request);

        const examples::ExampleCase fromFile =
            examples::ReadExampleFile(examples::ExampleFilePath(info.Name));
        EXPECT_EQ(fromFile.Request.Kind, inCode.Request.Kind);
        EXPECT_EQ(fromFile.Request.ConstructionType, inCode.Request.ConstructionType);
        EXPECT_EQ(fromFile.Request.GlazingType, inCode.Request.GlazingType);
        const TCalculationResult actual =
            Recalculate(fromFile.Construction, fromFile.Settings, fromFile.Request);
        EXPECT_EQ(actual.State, expected.State);
        EXPECT_EQ(actual.RatingValue, expected.RatingValue);
        EXPECT_EQ(actual.RatingC, expected.RatingC);
        EXPECT_EQ(actual.RatingCtr, expected.RatingCtr);
        // Ratings are compared exactly, but the 28 bands are compared within 1e-9, and the
        // streamed b names the band that differs.
        for (int b = 0; b < 28; ++b)
            EXPECT_NEAR(actual.ResultSpectrum[b], expected.ResultSpectrum[b], 1e-9) << b;
    }
}

} // namespace
