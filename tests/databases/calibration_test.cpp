// Predictions for common constructions built from the shipped lists against
// their typical published laboratory ratings.

#include "calibration_constructions.h"
#include "calibration_table.h"
#include "database_test_support.h"

#include "engine/calculation_core.h"
#include "engine/loaded_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// ORVEL_SOURCE_DIR has to be defined at build time. The table is read from the source tree, not
// from a copy beside the test binary.
const std::filesystem::path Source = ORVEL_SOURCE_DIR;
const std::filesystem::path Table = Source / "data" / "calibration" / "typical_ratings.csv";

// A prediction may stray this far from a published figure; a recorded known
// difference must hold within the second margin, so that a change still shows.
constexpr int Tolerance = 3;
// A recorded difference of -6 accepts measured differences from -7 to -5. A move of 2 dB fails,
// even though it would still be far outside Tolerance.
constexpr int KnownDifferenceDrift = 1;

// The rating of `row`'s kind in `result`.
int PredictedRating(const CalibrationRow& row, const TCalculationResult& result)
{
    // A DeltaLw row is checked against an Ln,w calculation, whose floor covering improvement is
    // the figure compared.
    if (row.Rating == "DeltaLw") {
        EXPECT_EQ(result.RatingName, "Ln,w") << row.Id;
        return result.FloorCoverRating;
    }
    EXPECT_EQ(result.RatingName, row.Rating) << row.Id;
    return result.RatingValue;
}

class CalibrationTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // If the table cannot be read, each test stops here before it looks at any rows.
        ASSERT_NO_THROW(rows = ReadCalibrationTable(Table));
        lists = LoadShippedLists(user);
        // The streamed message is only built when the assertion fails. At that point there is at
        // least one message, so front() has a message to return.
        ASSERT_TRUE(notices.Messages.empty()) << notices.Messages.front();
    }

    // Members are built in the order declared, so the scratch folder and the notifier exist before
    // SetUp loads the lists. They are destroyed in reverse order, so the lists go before the
    // notifier is removed.
    ScratchFolder user;
    RecordingNotifier notices;
    std::vector<CalibrationRow> rows;
    std::unique_ptr<TLoadedLists> lists;
};

} // namespace

TEST_F(CalibrationTest, TableCoversCommonConstructionsWithTheirSources)
{
    EXPECT_GE(rows.size(), 20u);
    std::vector<std::string> ids;
    for (const CalibrationRow& row : rows) {
        SCOPED_TRACE(row.Id);
        ids.push_back(row.Id);
        EXPECT_FALSE(row.Construction.empty());
        EXPECT_FALSE(row.Source.empty());
        EXPECT_TRUE(row.Rating == "Rw" || row.Rating == "Ln,w" || row.Rating == "DeltaLw") << row.Rating;
        // A difference is recorded only where the model cannot come within the tolerance, and with its
        // reason.
        if (row.KnownDifference) {
            // A recorded difference within the tolerance would hide a later drift in the model, so
            // it must lie outside the tolerance.
            EXPECT_GT(std::abs(*row.KnownDifference), Tolerance);
            EXPECT_FALSE(row.Reason.empty());
        } else {
            EXPECT_TRUE(row.Reason.empty());
        }
    }
    std::vector<std::string> built = CalibrationCaseIds();
    std::sort(ids.begin(), ids.end());
    // Once sorted, any repeated id sits next to its copy, so adjacent_find finds it.
    EXPECT_TRUE(std::adjacent_find(ids.begin(), ids.end()) == ids.end()) << "an id is repeated";
    // The ids are sorted and CalibrationCaseIds is not, so this only passes if that function
    // returns its ids in sorted order.
    EXPECT_EQ(ids, built) << "every row needs a construction and every construction a row";
}

TEST_F(CalibrationTest, ShippedRecordsPredictThePublishedRatings)
{
    const ShippedRecords records(*lists);
    std::printf("%-24s %-8s %9s %9s %6s %6s\n", "construction", "rating", "published", "predicted", "diff",
                "known");
    for (const CalibrationRow& row : rows) {
        SCOPED_TRACE(row.Id + ": " + row.Construction);
        CalibrationCase calibration;
        // An ASSERT inside the loop ends the test at the first row that cannot be built or
        // calculated.
        ASSERT_NO_THROW(calibration = BuildCalibrationCase(row.Id, records));
        const TCalculationResult result =
            Recalculate(calibration.Construction, TCalculationSettings{}, calibration.Request);
        ASSERT_EQ(result.State, CalculationState::Calculated);
        const int predicted = PredictedRating(row, result);
        // Published 52 and predicted 49 give -3, which is just within the tolerance. Predicted 48
        // gives -4 and fails unless a known difference is recorded.
        const int difference = predicted - row.Published;
        std::printf("%-24s %-8s %9d %9d %+6d %6s\n", row.Id.c_str(), row.Rating.c_str(), row.Published,
                    predicted, difference,
                    row.KnownDifference ? std::to_string(*row.KnownDifference).c_str() : "");
        if (row.KnownDifference)
            EXPECT_LE(std::abs(difference - *row.KnownDifference), KnownDifferenceDrift)
                << "the recorded difference has moved: " << row.Reason;
        else
            EXPECT_LE(std::abs(difference), Tolerance);
    }
}
