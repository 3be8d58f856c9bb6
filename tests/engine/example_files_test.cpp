#include "engine/calculation_core.h"
#include "tests/fixtures/example_constructions.h"
#include "tests/fixtures/example_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class ExampleFilesTest : public ::testing::Test {
  protected:
    examples::ProjectScope scope_;
};

// Run with --gtest_also_run_disabled_tests to rewrite data/examples from the constructions in code.
TEST_F(ExampleFilesTest, DISABLED_WriteExampleFiles)
{
    std::filesystem::create_directories(std::string(ORVEL_SOURCE_DIR) + "/data/examples");
    for (const examples::ExampleInfo& info : examples::AllExamples) {
        if (!examples::StoredInFile(info.Id))
            continue;
        const TCalculationRequest request = examples::SetUpExample(info.Id);
        TCalculationResult result;
        Recalculate(request, result);
        examples::WriteExampleFile(request, examples::ExampleFilePath(info.Name));
    }
}

TEST_F(ExampleFilesTest, EachFileHoldsItsConstruction)
{
    for (const examples::ExampleInfo& info : examples::AllExamples) {
        if (!examples::StoredInFile(info.Id))
            continue;
        SCOPED_TRACE(std::string(info.Name));
        const TCalculationRequest inCode = examples::SetUpExample(info.Id);
        TCalculationResult expected;
        Recalculate(inCode, expected);

        const TCalculationRequest fromFile = examples::ReadExampleFile(examples::ExampleFilePath(info.Name));
        EXPECT_EQ(fromFile.Kind, inCode.Kind);
        EXPECT_EQ(fromFile.ConstructionType, inCode.ConstructionType);
        EXPECT_EQ(fromFile.GlazingType, inCode.GlazingType);
        TCalculationResult actual;
        Recalculate(fromFile, actual);
        EXPECT_EQ(actual.State, expected.State);
        EXPECT_EQ(actual.RatingValue, expected.RatingValue);
        EXPECT_EQ(actual.RatingC, expected.RatingC);
        EXPECT_EQ(actual.RatingCtr, expected.RatingCtr);
        for (int b = 0; b < 28; ++b)
            EXPECT_NEAR(actual.ResultSpectrum[b], expected.ResultSpectrum[b], 1e-9) << b;
    }
}

} // namespace
