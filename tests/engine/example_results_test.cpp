// Each shipped example's predicted spectrum and ratings are pinned in a text
// file beside it (data/examples/results/<name>.results). Any change to the models, the
// records or the way a construction reaches the calculation that moves a
// number shows up here, band by band.

#include "engine/calculation_core.h"
#include "tests/fixtures/example_files.h"
#include "tests/fixtures/point_number.h"

#include <gtest/gtest.h>

#include <charconv>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string ResultsPath(std::string_view name)
{
    // The same path that PinnedOf in the ratings test reads, so both tests share one results file
    // per example.
    return std::string(ORVEL_SOURCE_DIR) + "/data/examples/results/" + std::string(name) + ".results";
}

// One line per quantity: its name, then its values.
using PinnedValues = std::map<std::string, std::vector<double>>;

template <typename Bands> std::vector<double> Values(const Bands& bands)
{
    return std::vector<double>(bands.begin(), bands.end());
}

// Every quantity is stored as doubles so one line format holds flags, counts and bands. Because
// std::map orders keys, WritePinned writes the lines in name order, not in the order listed here.
PinnedValues Pin(const TCalculationResult& r)
{
    return {
        {"State", {static_cast<double>(r.State)}},
        {"RatingMode", {static_cast<double>(r.RatingMode)}},
        {"Ratings",
         {static_cast<double>(r.RatingValue), static_cast<double>(r.RatingC),
          static_cast<double>(r.RatingCtr), static_cast<double>(r.RatingOITC), r.RatingCI,
          static_cast<double>(r.RatingDeviationFlag)}},
        {"Room",
         {static_cast<double>(r.RoomTermValid), r.RoomTerm, static_cast<double>(r.DnTw),
          static_cast<double>(r.DnTAPink), static_cast<double>(r.DnTATraffic)}},
        {"Mass", {r.ConstructionMass}},
        {"Accuracy", {static_cast<double>(r.HasAccuracy), r.AccuracyEstimate}},
        {"Panel", {static_cast<double>(r.PanelNumber), static_cast<double>(r.PanelSTC)}},
        {"FloorCoverRating", {static_cast<double>(r.FloorCoverRating)}},
        {"Leak", {static_cast<double>(r.LeakApplied), r.LeakArea, r.LeakWallArea, r.LimitedSlitHeight}},
        {"ResultSpectrum", Values(r.ResultSpectrum)},
        {"OctaveResult", Values(r.OctaveResult)},
        {"PanelResult", Values(r.PanelResult)},
        {"ObliqueResult", Values(r.ObliqueResult)},
        {"TripleImprovement", Values(r.TripleImprovement)},
    };
}

// A missing file yields an empty map. Unlike PinnedOf, every line gets an entry even with no
// values, because pinned[name] is taken before any value is read.
PinnedValues ReadPinned(const std::string& path)
{
    std::ifstream in(path);
    PinnedValues pinned;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name;
        fields >> name;
        std::vector<double>& values = pinned[name];
        std::string value;
        while (fields >> value)
            values.push_back(PointNumber(value));
    }
    return pinned;
}

void WritePinned(const PinnedValues& pinned, const std::string& path)
{
    std::ofstream out(path);
    // 40 characters is ample: a double in general format with 17 significant digits needs at most
    // about 24, sign and exponent included.
    char text[40];
    for (const auto& [name, values] : pinned) {
        out << name;
        for (double v : values) {
            // 17 significant digits are enough for any double to read back as exactly the same
            // value.
            const auto written = std::to_chars(text, text + sizeof text, v, std::chars_format::general, 17);
            out << ' ' << std::string_view(text, static_cast<std::size_t>(written.ptr - text));
        }
        out << '\n';
    }
}

TCalculationResult CalculateExample(const examples::ExampleInfo& info)
{
    // The example is read from its saved file, not built in code, so the pinned numbers also cover
    // reading the file.
    const examples::ExampleCase example = examples::ReadExampleFile(examples::ExampleFilePath(info.Name));
    return Recalculate(example.Construction, example.Settings, example.Request);
}

// Run with --gtest_also_run_disabled_tests to pin the numbers of today's models anew.
TEST(ExampleResultsTest, DISABLED_WritePinnedResults)
{
    for (const examples::ExampleInfo& info : examples::AllExamples)
        WritePinned(Pin(CalculateExample(info)), ResultsPath(info.Name));
}

TEST(ExampleResultsTest, EveryExampleGivesItsPinnedNumbers)
{
    for (const examples::ExampleInfo& info : examples::AllExamples) {
        SCOPED_TRACE(std::string(info.Name));
        const PinnedValues expected = ReadPinned(ResultsPath(info.Name));
        ASSERT_FALSE(expected.empty()) << "no pinned results beside the example";
        const PinnedValues actual = Pin(CalculateExample(info));
        // Equal sizes, together with every actual name being found below, mean the two name sets
        // are identical.
        ASSERT_EQ(actual.size(), expected.size());
        for (const auto& [name, values] : actual) {
            SCOPED_TRACE(name);
            const auto pinned = expected.find(name);
            ASSERT_NE(pinned, expected.end());
            ASSERT_EQ(values.size(), pinned->second.size());
            // Compiler settings may move the last bit; a model change moves far more.
            for (std::size_t k = 0; k < values.size(); ++k)
                EXPECT_NEAR(values[k], pinned->second[k], 1e-9) << "entry " << k;
        }
    }
}

} // namespace
