#include "tools/outdoor_indoor/band_columns.h"
#include "tools/outdoor_indoor/outdoor_indoor_calculation.h"

#include "engine/engine_error.h"
#include "tests/fixtures/spoiled_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

// A new calculation as the window makes it: one element of 10 m².
TOutdoorIndoorCalc NewWindowCalc(std::int32_t bandwidth)
{
    TOutdoorIndoorCalc calc = NewOutdoorIndoorCalc();
    calc.Facade[0].Area = 10;
    calc.Bandwidth = bandwidth;
    return calc;
}

const std::vector<int> AllElements = {0, 1, 2, 3, 4, 5, 6, 7};

TEST(OutdoorIndoorCalculation, ANewCalculationGivesTheWorkedValuesInEveryBand)
{
    for (std::int32_t bandwidth : {OctaveBands, ThirdOctaveBands}) {
        SCOPED_TRACE(bandwidth);
        TOutdoorIndoorCalc calc = NewWindowCalc(bandwidth);
        const TOutdoorIndoorResults results =
            RecalculateOutdoorIndoor(calc, CriterionAWeighted, AllElements, TOutdoorIndoorResults{});
        EXPECT_DOUBLE_EQ(results.TotalArea, 10);
        const TBandColumns columns = BandColumnsFor(bandwidth);
        for (int c = columns.First; c <= columns.Last; ++c) {
            const std::size_t b = columns.Index(c);
            EXPECT_NEAR(calc.Rcombined[b], 0.0, 1e-12);
            EXPECT_NEAR(calc.Lprev[b], 0.93, 0.005) << "band " << b;
            EXPECT_DOUBLE_EQ(calc.LprevT0[b], calc.Lprev[b]);
            EXPECT_NEAR(results.D2mnT[b], 2.22, 0.005) << "band " << b;
            // The only element carries the whole room level.
            EXPECT_NEAR(calc.Facade[0].LprevElement[b], calc.Lprev[b], 1e-9);
        }
        // Outside the bands of the bandwidth nothing is calculated.
        EXPECT_EQ(calc.Lprev[bandwidth == OctaveBands ? 9 : 25], 0.0);
    }
}

TEST(OutdoorIndoorCalculation, TheCompositeWeightsEachElementByItsArea)
{
    TOutdoorIndoorCalc calc = NewWindowCalc(OctaveBands);
    calc.Facade[1].Area = 10;
    for (std::size_t b = 2; b <= 8; ++b) {
        calc.Facade[0].R[b] = 30;
        calc.Facade[1].R[b] = 40;
    }
    // An element without area adds nothing, whatever its loss.
    calc.Facade[5].R.fill(-50);
    RecalculateOutdoorIndoor(calc, CriterionAWeighted, AllElements, TOutdoorIndoorResults{});
    for (std::size_t b = 2; b <= 8; ++b)
        EXPECT_NEAR(calc.Rcombined[b], 32.596, 0.001);
    EXPECT_EQ(calc.Facade[5].LprevElement, spectrum{}) << "no contribution is calculated for it";
}

TEST(OutdoorIndoorCalculation, AnElementsShareFollowsTheStandardsFormula)
{
    TOutdoorIndoorCalc calc = NewWindowCalc(ThirdOctaveBands);
    calc.Facade[1].Area = 2.5;
    for (std::size_t b = 4; b <= 24; ++b) {
        calc.Lpinc[b] = 70;
        calc.Facade[1].R[b] = 25;
        calc.Facade[1].FacadeShapeLevelDifference[b] = 2;
        calc.TheRoom.ReverberationTimes[b] = 0.8;
    }
    calc.TheRoom.Volume = 40;
    const TOutdoorIndoorResults results =
        RecalculateOutdoorIndoor(calc, CriterionAWeighted, std::vector<int>{0, 1}, TOutdoorIndoorResults{});
    const double expected =
        10 * std::log10(2.5) + 70 - 25 - 2 - 10 * std::log10(40.0) + 10 * std::log10(0.8) + 10.93;
    EXPECT_NEAR(calc.Facade[1].LprevElement[10], expected, 1e-9);
    EXPECT_NEAR(calc.LprevT0[10], calc.Lprev[10] + 10 * std::log10(0.5 / 0.8), 1e-9);
    // Entry 0 keeps the element's single number, the last element's is the result's.
    EXPECT_DOUBLE_EQ(calc.Facade[1].LprevElement[0], results.ElementSingleNumber);
    EXPECT_GT(results.ElementSingleNumber, 40);
}

// The facade shape lowers what reaches the room: it adds to each element's loss in the
// composite as in the element's share. Worked by hand for 10 m² of R 30 dB with a shape
// difference of 3 dB and 2.5 m² of R 25 dB with 1 dB, 70 dB outside, 40 m³ and 0.8 s:
//   τ = 10·10^(−3.3) + 2.5·10^(−2.6) = 0.0112916;  R' = −10·log10(τ/12.5) = 30.4415 dB
//   Lp = 10·log10(12.5) + 70 − 30.4415 − 10·log10(40) + 10·log10(0.8) + 10.93 = 44.4679 dB
//   D2m,nT = 30.4415 − 10·log10(12.5) + 10·log10(40) + 10·log10(1/3) = 30.7218 dB
//   shares: 40.9403 dB and 41.9197 dB, which add up to Lp.
// With the shape's sign turned R' would be 26.21 dB and the room 4.2 dB louder.
TEST(OutdoorIndoorCalculation, TheFacadeShapeAddsToEveryElementsLoss)
{
    for (std::int32_t bandwidth : {OctaveBands, ThirdOctaveBands}) {
        SCOPED_TRACE(bandwidth);
        TOutdoorIndoorCalc calc = NewWindowCalc(bandwidth);
        calc.Facade[1].Area = 2.5;
        calc.TheRoom.Volume = 40;
        const TBandColumns columns = BandColumnsFor(bandwidth);
        for (int c = columns.First; c <= columns.Last; ++c) {
            const std::size_t b = columns.Index(c);
            calc.Lpinc[b] = 70;
            calc.Facade[0].R[b] = 30;
            calc.Facade[0].FacadeShapeLevelDifference[b] = 3;
            calc.Facade[1].R[b] = 25;
            calc.Facade[1].FacadeShapeLevelDifference[b] = 1;
            calc.TheRoom.ReverberationTimes[b] = 0.8;
        }
        const TOutdoorIndoorResults results =
            RecalculateOutdoorIndoor(calc, CriterionAWeighted, std::vector<int>{0, 1}, TOutdoorIndoorResults{});
        for (int c = columns.First; c <= columns.Last; ++c) {
            const std::size_t b = columns.Index(c);
            SCOPED_TRACE("band " + std::to_string(b));
            EXPECT_NEAR(calc.Rcombined[b], 30.4415, 0.0005);
            EXPECT_NEAR(calc.Lprev[b], 44.4679, 0.0005);
            EXPECT_NEAR(results.D2mnT[b], 30.7218, 0.0005);
            EXPECT_NEAR(calc.Facade[0].LprevElement[b], 40.9403, 0.0005);
            EXPECT_NEAR(calc.Facade[1].LprevElement[b], 41.9197, 0.0005);
        }
    }
}

TEST(OutdoorIndoorCalculation, SingleNumbersByCriterion)
{
    TOutdoorIndoorCalc calc = NewWindowCalc(OctaveBands);
    const double traffic[] = {72.9, 66.8, 63.3, 60.9, 60.7, 57.5, 52.7};
    for (std::size_t b = 2; b <= 8; ++b) {
        calc.Lpinc[b] = traffic[b - 2];
        calc.Facade[0].R[b] = 20;
    }
    TOutdoorIndoorResults previous;
    previous.RoomSingleNumberT0 = 12.5;
    const TOutdoorIndoorResults a = RecalculateOutdoorIndoor(calc, CriterionAWeighted, AllElements, previous);
    EXPECT_NEAR(a.IncidentSingleNumber, 65.0, 0.1);
    EXPECT_NEAR(a.IncidentSingleNumber - a.RoomSingleNumber, calc.Rcombined[5] - 0.93, 1e-9)
        << "a level lowered equally in every band loses the same in dB(A)";
    EXPECT_NE(a.RoomSingleNumberT0, 12.5);
    // The octave copies the single numbers were rated from.
    EXPECT_DOUBLE_EQ(calc.LpincOct[2], 72.9);
    EXPECT_DOUBLE_EQ(calc.LprevOct[8], calc.Lprev[8]);

    for (std::uint8_t criterion : {CriterionNC, CriterionPNC, CriterionNR}) {
        SCOPED_TRACE(static_cast<int>(criterion));
        const TOutdoorIndoorResults r = RecalculateOutdoorIndoor(calc, criterion, AllElements, previous);
        EXPECT_DOUBLE_EQ(r.RoomSingleNumberT0, 12.5) << "no normalised rating under this criterion";
        EXPECT_GT(r.IncidentSingleNumber, r.RoomSingleNumber);
    }
}

TEST(OutdoorIndoorCalculation, ThirdOctaveCriteriaRateTheOctavesTheBandsSumTo)
{
    // Three equal bands make an octave 4.77 dB higher.
    spectrum levels{};
    for (std::size_t b = 4; b <= 24; ++b)
        levels[b] = 50;
    OctSpectrum octaves{};
    for (std::size_t k = 2; k <= 8; ++k)
        octaves[k] = 50 + 10 * std::log10(3.0);
    spectrum octaveLevels{};
    for (std::size_t k = 2; k <= 8; ++k)
        octaveLevels[k] = octaves[k];
    EXPECT_NEAR(SingleNumberOf(levels, ThirdOctaveBands, CriterionNR),
                SingleNumberOf(octaveLevels, OctaveBands, CriterionNR), 1e-9);
}

TEST(OutdoorIndoorCalculation, InputsWithoutALogarithmAreRefusedAndChangeNothing)
{
    const SpoiledInput<TOutdoorIndoorCalc&> cases[] = {
        {"no area at all", [](TOutdoorIndoorCalc& c) { c.Facade[0].Area = 0; }, "area"},
        {"a negative area", [](TOutdoorIndoorCalc& c) { c.Facade[3].Area = -2; }, "element 4"},
        {"an area that is not a number",
         [](TOutdoorIndoorCalc& c) { c.Facade[1].Area = std::numeric_limits<double>::quiet_NaN(); },
         "element 2"},
        {"a volume of zero", [](TOutdoorIndoorCalc& c) { c.TheRoom.Volume = 0; }, "volume"},
        {"a negative volume", [](TOutdoorIndoorCalc& c) { c.TheRoom.Volume = -50; }, "volume"},
        {"a reverberation time of zero", [](TOutdoorIndoorCalc& c) { c.TheRoom.ReverberationTimes[5] = 0; },
         "reverberation time at 500 Hz"},
        {"a loss beyond the range of numbers", [](TOutdoorIndoorCalc& c) { c.Facade[0].R[4] = 4000; },
         "250 Hz"},
    };
    for (const SpoiledInput<TOutdoorIndoorCalc&>& c : cases) {
        SCOPED_TRACE(c.name);
        TOutdoorIndoorCalc calc = NewWindowCalc(OctaveBands);
        c.spoil(calc);
        const TOutdoorIndoorCalc before = calc;
        try {
            RecalculateOutdoorIndoor(calc, CriterionAWeighted, AllElements, TOutdoorIndoorResults{});
            ADD_FAILURE() << "calculated";
        } catch (const EngineError& error) {
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
        }
        EXPECT_EQ(calc.Lprev, before.Lprev);
        EXPECT_EQ(calc.Rcombined, before.Rcombined);
        EXPECT_EQ(calc.Facade[0].LprevElement, before.Facade[0].LprevElement);
    }
    // A reverberation time outside the bands of the bandwidth is not used.
    TOutdoorIndoorCalc calc = NewWindowCalc(OctaveBands);
    calc.TheRoom.ReverberationTimes[20] = 0;
    EXPECT_NO_THROW(RecalculateOutdoorIndoor(calc, CriterionAWeighted, AllElements, TOutdoorIndoorResults{}));
}

// The window that runs the calculation passes its number format: the refusal names the
// value and the limits with the user's decimal mark.
TEST(OutdoorIndoorCalculation, ARefusalWritesNumbersWithTheDecimalMarkGiven)
{
    const std::pair<char, const char*> cases[] = {
        {'.', "The reverberation time at 500 Hz (0.025 s) lies outside the plausible range 0.05 to 30 s."},
        {',', "The reverberation time at 500 Hz (0,025 s) lies outside the plausible range 0,05 to 30 s."},
    };
    for (const auto& [separator, expected] : cases) {
        SCOPED_TRACE(separator);
        TOutdoorIndoorCalc calc = NewWindowCalc(OctaveBands);
        calc.TheRoom.ReverberationTimes[5] = 0.025;
        std::string message;
        try {
            RecalculateOutdoorIndoor(calc, CriterionAWeighted, AllElements, TOutdoorIndoorResults{},
                                     separator);
        } catch (const EngineError& error) {
            message = error.what();
        }
        EXPECT_EQ(message, expected);
    }
}

} // namespace
