// The composite transmission loss against values worked out by hand, the calculator's
// order of calculation and the ratings it hands to each line and the composite.

#include "composite_test_support.h"

#include "tools/composite_calculation.h"
#include "tools/composite_format.h"

#include "engine/engine_error.h"
#include "engine/ratings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr TCompositeRatingSettings ISO{0, 0};
constexpr TCompositeRatingSettings ASTM{1, 0};

struct WorkedCase {
    const char* What;
    std::vector<double> Areas;
    std::vector<double> TLs;
    double Expected; // by hand, to 0.01 dB
};

// 10·log10(S / Σ S_i·10^(−TL_i/10)) by hand.
const WorkedCase WorkedCases[] = {
    // 10·log10(20 / (10·10^−3 + 10·10^−4)) = 10·log10(1818.18)
    {"two halves at 30 and 40 dB", {10, 10}, {30, 40}, 32.60},
    // 10·log10(20 / (10·10^−3 + 10·10^−5)) = 10·log10(1980.2)
    {"two halves at 30 and 50 dB", {10, 10}, {30, 50}, 32.97},
    // A 1 m² element of 0.1 dB in a 10 m² wall: at most 10·log10(10/1) whatever the wall;
    // 10·log10(10 / (9·10^−6 + 1·10^−0.01)) = 10.10
    {"a nearly open tenth", {9, 1}, {60, 0.1}, 10.10},
    // 10·log10(12 / (10·10^−4.5 + 2·10^−2.5)) = 10·log10(1807.0)
    {"a wall and a door", {10, 2}, {45, 25}, 32.57},
    // A line without area takes no part, whatever its TL.
    {"a line without area", {5, 0}, {45, 0}, 45.00},
};

class CompositeWorkedValues : public ::testing::TestWithParam<WorkedCase> {};

TEST_P(CompositeWorkedValues, EveryBandMatchesTheHandWorkedValue)
{
    const WorkedCase& c = GetParam();
    TCompositeTL composite;
    composite.Data.CalculationType = CompositeOctaveData; // keep the octaves as given
    for (std::size_t i = 0; i < c.Areas.size(); ++i)
        PutFlatLine(composite, static_cast<int>(i), "E", c.Areas[i], c.TLs[i]);
    CompositeCalculate(composite, ISO);
    for (double band : composite.Data.CompositeThirdOctaveTL)
        EXPECT_NEAR(band, c.Expected, 0.005) << c.What;
    for (int band = FirstEditedOctave; band <= LastEditedOctave; ++band)
        EXPECT_NEAR(composite.Data.CompositeOctaveTL[static_cast<std::size_t>(band)], c.Expected, 0.005) << c.What;
    // Outside 63 Hz to 4 kHz the octave composite stays 0.
    EXPECT_EQ(composite.Data.CompositeOctaveTL[0], 0.0);
    EXPECT_EQ(composite.Data.CompositeOctaveTL[9], 0.0);
}

INSTANTIATE_TEST_SUITE_P(HandWorked, CompositeWorkedValues, ::testing::ValuesIn(WorkedCases));

TEST(CompositeCalculation, LinesTakePartByTheirAreaNotByBeingInUse)
{
    TCompositeTL composite;
    PutFlatLine(composite, 0, "wall", 10, 30);
    PutFlatLine(composite, 5, "vent", 10, 40);
    composite.State.InUse[5] = false; // removed from view, but its area still counts
    CompositeCalculate(composite, ISO);
    EXPECT_DOUBLE_EQ(composite.Data.CompositeArea, 20);
    EXPECT_NEAR(composite.Data.CompositeThirdOctaveTL[10], 32.60, 0.005);
}

TEST(CompositeCalculation, WithoutAreaTheCompositeIsZeroAndHasNoValue)
{
    TCompositeTL composite;
    PutFlatLine(composite, 0, "door", 0, 35); // in use, but no area
    CompositeCalculate(composite, ISO);
    EXPECT_FALSE(HasCompositeValue(composite.Data));
    EXPECT_EQ(composite.Data.CompositeThirdOctaveTL, spectrum{});
    EXPECT_EQ(composite.Data.CompositeOctaveTL, OctSpectrum{});
    int rw = 0, c = 0, ctr = 0;
    bool deviation = false;
    AirborneRatings(spectrum{}, 0, rw, c, ctr, deviation);
    EXPECT_EQ(composite.Data.MainRating[CompositeEntry], rw);
}

TEST(CompositeCalculation, OctavesOfThirdOctaveDataReachTheOctaveCompositeAtOnce)
{
    // A wall whose octaves were never derived, and a door typed in one-third octaves: a
    // single calculation gives both composites from the same values.
    TCompositeTL composite;
    composite.Data.Areas[0] = 10;
    composite.Data.ThirdOctaveTL[0] = FlatThirds(40);
    composite.Data.Areas[1] = 10;
    composite.Data.ThirdOctaveTL[1] = FlatThirds(30);
    composite.Data.OctaveTL[1] = FlatOctaves(99); // stale octaves of an earlier edit
    composite.Data.TLEntered[0] = composite.Data.TLEntered[1] = true;
    CompositeCalculate(composite, ISO);
    EXPECT_NEAR(composite.Data.OctaveTL[0][5], 40.0, 1e-12);
    for (int band = FirstEditedOctave; band <= LastEditedOctave; ++band)
        EXPECT_NEAR(composite.Data.CompositeOctaveTL[static_cast<std::size_t>(band)], 32.60, 0.005) << band;
    EXPECT_NEAR(composite.Data.CompositeThirdOctaveTL[10], 32.60, 0.005);
}

TEST(CompositeCalculation, AnElementOfZeroDecibelsInOneBandLimitsThatBand)
{
    TCompositeTL composite;
    PutFlatLine(composite, 0, "wall", 9, 60);
    PutFlatLine(composite, 1, "grille", 1, 20);
    composite.Data.ThirdOctaveTL[1][10] = 0; // open at 250 Hz only
    CompositeCalculate(composite, ISO);
    EXPECT_DOUBLE_EQ(composite.Data.CompositeArea, 10);
    // 10·log10(10 / (9·10^−6 + 1)) = 10.00
    EXPECT_NEAR(composite.Data.CompositeThirdOctaveTL[10], 10.00, 0.005);
    EXPECT_NEAR(composite.Data.CompositeThirdOctaveTL[11], 30.00, 0.005);
}

// A stray row, with an area but no transmission loss in the bands of the data, is left
// out: it neither lets the sound through at 0 dB nor adds its area.
struct StrayRowCase {
    const char* What;
    std::uint8_t CalculationType;
    void (*Stray)(TCompositeTL&); // puts the stray row into line 3
};

const StrayRowCase StrayRowCases[] = {
    {"one-third-octave data, nothing typed but the area", CompositeThirdOctaveData,
     [](TCompositeTL& c) { c.Data.Areas[3] = 5; }},
    {"one-third-octave data, values only outside 50 Hz to 5 kHz", CompositeThirdOctaveData,
     [](TCompositeTL& c) {
         c.Data.Areas[3] = 5;
         c.Data.ThirdOctaveTL[3][0] = 20;
         c.Data.ThirdOctaveTL[3][27] = 20;
     }},
    {"octave data, nothing typed but the area", CompositeOctaveData, [](TCompositeTL& c) { c.Data.Areas[3] = 5; }},
    {"octave data, one-third octaves that octave data do not use", CompositeOctaveData,
     [](TCompositeTL& c) {
         c.Data.Areas[3] = 5;
         c.Data.ThirdOctaveTL[3] = FlatThirds(20);
     }},
};

class CompositeStrayRows : public ::testing::TestWithParam<StrayRowCase> {};

TEST_P(CompositeStrayRows, AreLeftOutAndTheCompositeKeepsItsRating)
{
    const StrayRowCase& c = GetParam();
    TCompositeTL wall;
    wall.Data.CalculationType = c.CalculationType;
    PutFlatLine(wall, 0, "wall", 10, 40);
    PutFlatLine(wall, 1, "door", 2, 30);
    CompositeCalculate(wall, ASTM);

    TCompositeTL stray = wall;
    stray.State.InUse[3] = true;
    c.Stray(stray);
    CompositeCalculate(stray, ASTM);
    EXPECT_TRUE(LeftOutOfComposite(stray.Data, 3)) << c.What;
    EXPECT_FALSE(TakesPartInComposite(stray.Data, 3)) << c.What;
    EXPECT_DOUBLE_EQ(stray.Data.CompositeArea, 12) << c.What;
    EXPECT_EQ(stray.Data.CompositeOctaveTL, wall.Data.CompositeOctaveTL) << c.What;
    EXPECT_EQ(stray.Data.CompositeThirdOctaveTL, wall.Data.CompositeThirdOctaveTL) << c.What;
    EXPECT_EQ(stray.Data.MainRating[CompositeEntry], wall.Data.MainRating[CompositeEntry]) << c.What;
    EXPECT_FALSE(LeftOutOfComposite(stray.Data, 0)) << c.What;
}

INSTANTIATE_TEST_SUITE_P(AreaWithoutTransmissionLoss, CompositeStrayRows, ::testing::ValuesIn(StrayRowCases));

TEST(CompositeCalculation, AStrayRowAloneLeavesTheCompositeWithoutValue)
{
    TCompositeTL composite;
    composite.Data.Areas[0] = 10;
    composite.State.InUse[0] = true;
    CompositeCalculate(composite, ISO);
    EXPECT_FALSE(HasCompositeValue(composite.Data));
    EXPECT_EQ(composite.Data.CompositeThirdOctaveTL, spectrum{});
    // A line without area is not left out: it has nothing to leave.
    composite.Data.Areas[0] = 0;
    EXPECT_FALSE(LeftOutOfComposite(composite.Data, 0));
}

TEST(CompositeCalculation, OctaveDataKeepTheirTypedOctaves)
{
    TCompositeTL composite;
    composite.Data.CalculationType = CompositeOctaveData;
    PutFlatLine(composite, 0, "typed", 10, 40);
    composite.Data.OctaveTL[0][4] = 25;
    CompositeCalculate(composite, ISO);
    EXPECT_EQ(composite.Data.OctaveTL[0][4], 25.0);
    EXPECT_NEAR(composite.Data.CompositeOctaveTL[4], 25.0, 1e-12);
}

TEST(CompositeCalculation, OctavesFromThirdsAgreeWithTheEngineAndStayFiniteForHugeValues)
{
    const spectrum thirds = RisingThirds(12.0, 1.7);
    OctSpectrum ours = FlatOctaves(-1), engine = FlatOctaves(-1);
    ThirdsToOctaveTL(thirds, ours);
    ThirdToOctaveTL(thirds, engine);
    for (std::size_t k = 0; k < ours.size(); ++k)
        EXPECT_NEAR(ours[k], engine[k], 1e-9) << "octave " << k;
    EXPECT_EQ(ours[0], -1.0); // entries outside 63 Hz to 4 kHz stay as they were

    // A value that far beyond any wall would make each transmission coefficient 0.
    OctSpectrum huge{};
    ThirdsToOctaveTL(FlatThirds(1234567.25), huge);
    EXPECT_NEAR(huge[5], 1234567.25, 1e-6);
    EXPECT_NEAR(AreaWeightedTL(std::vector<double>{10, 10}, std::vector<double>{5000, 5000}), 5000.0, 1e-9);
}

TEST(CompositeCalculation, AreasOutOfRangeAreRefused)
{
    TCompositeTL composite;
    PutFlatLine(composite, 0, "a", 10, 30);
    PutFlatLine(composite, 1, "b", -10, 40);
    EXPECT_THROW(CompositeCalculate(composite, ISO), EngineError);
    composite.Data.Areas[1] = 2 * MaximumElementArea; // enough of these would add up to infinity
    EXPECT_THROW(CompositeCalculate(composite, ISO), EngineError);
    composite.Data.Areas[1] = MaximumElementArea;
    EXPECT_NO_THROW(CompositeCalculate(composite, ISO));
    EXPECT_THROW(AreaWeightedTL(std::vector<double>{0, 0}, std::vector<double>{30, 40}), EngineError);
}

TEST(CompositeCalculation, RatingsFollowTheStandardForEveryLineAndTheComposite)
{
    TCompositeTL composite;
    composite.Data.Areas[0] = 8;
    composite.Data.ThirdOctaveTL[0] = RisingThirds(15, 2);
    composite.Data.Areas[1] = 2;
    composite.Data.ThirdOctaveTL[1] = RisingThirds(5, 1);
    composite.Data.TLEntered[0] = composite.Data.TLEntered[1] = true;
    CompositeCalculate(composite, TCompositeRatingSettings{0, 1});
    EXPECT_EQ(composite.Data.RatingKind, CompositeRatingRw);
    EXPECT_EQ(composite.State.SecondRatingLabel, "C ");
    EXPECT_EQ(CompositeRatingName(composite.Data), "Rw");
    int rw = 0, c = 0, ctr = 0;
    bool deviation = false;
    AirborneRatings(composite.Data.CompositeThirdOctaveTL, 1, rw, c, ctr, deviation);
    EXPECT_EQ(composite.Data.MainRating[CompositeEntry], rw);
    EXPECT_EQ(composite.Data.SecondRating[CompositeEntry], c);
    EXPECT_EQ(composite.Data.CtrRating[CompositeEntry], ctr);
    AirborneRatings(composite.Data.ThirdOctaveTL[1], 1, rw, c, ctr, deviation);
    EXPECT_EQ(composite.Data.MainRating[1], rw);
    AirborneRatingsOct(composite.Data.OctaveTL[0], 1, rw, c, ctr, deviation);
    EXPECT_EQ(composite.Data.OctaveRw[0], rw);
    EXPECT_EQ(composite.Data.OctaveCtr[0], ctr);

    CompositeCalculate(composite, ASTM);
    EXPECT_EQ(composite.Data.RatingKind, CompositeRatingSTC);
    EXPECT_EQ(composite.State.SecondRatingLabel, "OITC");
    int stc = 0, oitc = 0;
    STCRating(composite.Data.CompositeThirdOctaveTL, stc);
    OITCRating(composite.Data.CompositeThirdOctaveTL, oitc);
    EXPECT_EQ(composite.Data.MainRating[CompositeEntry], stc);
    EXPECT_EQ(composite.Data.SecondRating[CompositeEntry], oitc);
}

TEST(CompositeFormats, RoundingAndAreaNotation)
{
    struct Case {
        double Value;
        const char* Whole;
    };
    // Halves to even, and no "-0".
    for (const Case& c : {Case{32.5, "32"}, Case{33.5, "34"}, Case{32.6, "33"}, Case{-0.4, "0"}})
        EXPECT_EQ(WholeDecibelText(c.Value, '.'), c.Whole) << c.Value;
    EXPECT_EQ(CompositeAreaText(0.05, '.'), "5.0E-2");
    EXPECT_EQ(CompositeAreaText(0.0123, ','), "1,2E-2");
    EXPECT_EQ(CompositeAreaText(0.1, '.'), "0.1");
    EXPECT_EQ(CompositeAreaText(0, '.'), "0.0");
    EXPECT_EQ(CompositeAreaText(12.26, ','), "12,3");
}

} // namespace
