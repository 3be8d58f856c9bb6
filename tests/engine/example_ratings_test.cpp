// Every example under ISO and under ASTM: the bands are the pinned ones whatever
// the standard (the standard changes only how they are rated), the ISO ratings are
// the pinned ones, and each rating is the one its rules give for the pinned bands.
// The figures come from data/examples/results, never from this file.

#include "engine/calculation_core.h"
#include "engine/ratings.h"
#include "tests/fixtures/example_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The pinned values of an example, by the name that starts their line.
std::map<std::string, std::vector<double>> PinnedOf(std::string_view example)
{
    // A missing results file leaves the stream failed, so the loop reads nothing and the empty map
    // is caught by the caller's ASSERT_FALSE.
    std::ifstream file(std::string(ORVEL_SOURCE_DIR) + "/data/examples/results/" + std::string(example) +
                       ".results");
    std::map<std::string, std::vector<double>> pinned;
    for (std::string line; std::getline(file, line);) {
        std::istringstream words(line);
        std::string name;
        words >> name;
        // Numbers are read up to the first word that does not parse. A name with no values never
        // gets an entry, and a repeated name appends to the same vector.
        for (double value = 0; words >> value;)
            pinned[name].push_back(value);
    }
    return pinned;
}

// Copies as many values as both sides hold. Surplus pinned values are dropped, and bands with no
// value stay zero from the value-initialised array.
template <typename Bands> Bands AsBands(const std::vector<double>& values)
{
    Bands bands{};
    for (std::size_t i = 0; i < bands.size() && i < values.size(); ++i)
        bands[i] = values[i];
    return bands;
}

template <typename Bands> void ExpectBands(const Bands& actual, const std::vector<double>& pinned, const char* what)
{
    // An ASSERT inside a void helper returns only from the helper, so after a size mismatch the
    // caller's loop goes on to the next check.
    ASSERT_EQ(pinned.size(), actual.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], pinned[i], 1e-9) << what << ", band " << i;
}

TEST(ExampleRatings, EveryBandAndRatingOfEveryExampleInIsoAndAstm)
{
    for (const examples::ExampleInfo& info : examples::AllExamples) {
        const auto pinned = PinnedOf(info.Name);
        ASSERT_FALSE(pinned.empty()) << info.Name;
        // Read once per example and reused for both standards, since the pinned bands must not
        // depend on the standard.
        const spectrum bands = AsBands<spectrum>(pinned.at("ResultSpectrum"));
        const spectrum oblique = AsBands<spectrum>(pinned.at("ObliqueResult"));
        const std::vector<double>& ratings = pinned.at("Ratings");
        for (const std::uint8_t standard : {0, 1}) {
            SCOPED_TRACE(std::string(info.Name) + (standard == 0 ? " under ISO" : " under ASTM"));
            // Loaded afresh on each pass so the EvaluationStandard set for ISO does not carry into
            // the ASTM pass.
            examples::ExampleCase example = examples::LoadExample(info.Id);
            const bool iso = standard == 0;
            example.Settings.EvaluationStandard = standard;
            const TCalculationResult r = Recalculate(example.Construction, example.Settings, example.Request);
            ExpectBands(r.ResultSpectrum, pinned.at("ResultSpectrum"), "ResultSpectrum");
            ExpectBands(r.OctaveResult, pinned.at("OctaveResult"), "OctaveResult");

            // The mode the engine chose decides which check runs. The ASSERTs fail if an ISO mode
            // turns up under ASTM or an ASTM mode under ISO.
            switch (r.RatingMode) {
            case RatingModeRw: {
                ASSERT_TRUE(iso);
                EXPECT_EQ(r.RatingValue, ratings[0]);
                EXPECT_EQ(r.RatingC, ratings[1]);
                EXPECT_EQ(r.RatingCtr, ratings[2]);
                int rw = 0;
                int c = 0;
                int ctr = 0;
                bool deviation = false;
                // Rw, C and Ctr are derived again independently: from the oblique bands when the
                // result has them, otherwise from the normal bands, with the example's own C
                // correction range.
                AirborneRatings(r.HasObliqueResult ? oblique : bands, example.Request.CCorrectionRange, rw, c, ctr,
                                deviation);
                EXPECT_EQ(r.RatingValue, rw);
                EXPECT_EQ(r.RatingC, c);
                EXPECT_EQ(r.RatingCtr, ctr);
                break;
            }
            case RatingModeSTC: {
                ASSERT_FALSE(iso);
                int stc = 0;
                int oitc = 0;
                STCRating(bands, stc);
                OITCRating(bands, oitc);
                EXPECT_EQ(r.RatingValue, stc);
                EXPECT_EQ(r.RatingOITC, oitc);
                break;
            }
            case RatingModeLnw: {
                ASSERT_TRUE(iso);
                EXPECT_EQ(r.RatingValue, ratings[0]);
                // Index 4 holds CI because Pin in the results test writes Ratings as value, C,
                // Ctr, OITC, CI, deviation flag.
                EXPECT_NEAR(r.RatingCI, ratings[4], 1e-9);
                int lnw = 0;
                LnwRating(bands, lnw);
                EXPECT_EQ(r.RatingValue, lnw);
                break;
            }
            case RatingModeIIC: {
                ASSERT_FALSE(iso);
                int iic = 0;
                IICRating(bands, iic);
                EXPECT_EQ(r.RatingValue, iic);
                break;
            }
            default:
                // Rain noise is rated alike under both standards.
                EXPECT_EQ(r.RatingValue, ratings[0]);
                break;
            }
        }
    }
}

} // namespace
