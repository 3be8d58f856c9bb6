/*
 * Tests of CalcFloorCoverImprovement and its resonance and rating helpers, run on the FloorState
 * fixture's 5 m × 4 m timber-joist floor with two coverings: a vinyl sheet laid directly and a
 * screed that Vinyl() turns into a floating layer on an underlay. The checks are that only the
 * calculated improvement is written, never the user's joist or measured ΔL; that coverings without
 * a model get zeros; that the series-stiffness and zero rules hold; and that the result depends
 * only on the covering on its reference slab, not on the construction's length or edge damping.
 */
#include "engine/floor_cover_improvement.h"

#include "floor_fixtures.h"
#include "tests/fixtures/floor_coverings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace floor_fixtures;

namespace {
// 3 mm vinyl sheet.
TFloorCover Vinyl()
{
    return floor_coverings::Covering("Vinyl", FloorCategory::Vinyl, BaseFloor::HeavyWeight,
                                     OrvelDataSource::Measured, false, {0.003, 1200, 5e6, 0.2, 1, 0.3},
                                     {.OrthotropicRatio = 1, .PoissonsRatio = 0.3});
}

// 50 mm screed floating on 10 mm of resilient underlay.
TFloorCover FloatingScreed()
{
    TFloorCover cover = Vinyl();
    cover.Name = "Screed";
    cover.Category = FloorCategory::Screed;
    cover.Underlay = true;
    // The first tuple replaces the covering's own sheet with the 50 mm screed and the second sets
    // the 10 mm underlay sheet; its second value is 0 where the vinyl sheet had 1200.
    floor_coverings::SetSheets(cover, {0.05, 2000, 2e10, 0.01, 1, 0.3}, {0.01, 0, 2e5, 0.1, 1, 0.3});
    return cover;
}

// True only if every band is exactly zero, with no tolerance, so a tiny leftover value counts as
// an improvement.
bool AllZero(const spectrum& values)
{
    for (double value : values)
        if (value != 0)
            return false;
    return true;
}
} // namespace

// Each covering's result is first filled with 9, so all-zero afterwards shows the function
// overwrote CalculatedDeltaL rather than leaving it alone. The lightweight base, the carpet
// category and the out-of-range base value 255 each take the no-model path.
TEST_F(FloorState, CoveringsWithoutAModelGetNoImprovement)
{
    TFloorCover light = Vinyl();
    light.CoverType = BaseFloor::LightWeight;
    TFloorCover carpet = Vinyl();
    carpet.Category = FloorCategory::Carpet;
    TFloorCover unknownBase = Vinyl();
    unknownBase.CoverType = static_cast<BaseFloor>(255);
    for (TFloorCover* cover : {&light, &carpet, &unknownBase}) {
        cover->CalculatedDeltaL.fill(9);
        CalcFloorCoverImprovement(*cover, floorJoist, element.Partition);
        EXPECT_TRUE(AllZero(cover->CalculatedDeltaL)) << cover->Name.str();
    }
}

TEST_F(FloorState, ImprovementLeavesTheUsersJoistAndDeltaL)
{
    // A copy taken before the call, so that any field the models might write into the passed joist
    // would show up as a difference.
    const TJoist user = floorJoist;
    TFloorCover cover = FloatingScreed();
    cover.DeltaL.fill(3);
    CalcFloorCoverImprovement(cover, floorJoist, element.Partition);
    EXPECT_EQ(floorJoist.Name, user.Name);
    EXPECT_DOUBLE_EQ(floorJoist.Spacing, user.Spacing);
    EXPECT_DOUBLE_EQ(floorJoist.Depth, user.Depth);
    EXPECT_DOUBLE_EQ(floorJoist.Modulus, user.Modulus);
    EXPECT_DOUBLE_EQ(floorJoist.FlexuralRigidity, user.FlexuralRigidity);
    for (double value : cover.DeltaL)
        EXPECT_EQ(value, 3); // choosing measured or calculated is the caller's step
    EXPECT_EQ(cover.Tag, 12);
    EXPECT_DOUBLE_EQ(cover.ReferenceFloor.Panel.Layers[0].SideA.Thickness, 0.12);
    // The dynamic stiffness 2e7 equals the underlay's 2e5 divided by its 0.01 m thickness, and
    // that same value is under the square root on the next line.
    EXPECT_DOUBLE_EQ(cover.DynamicStiffness, 2e7);
    EXPECT_NEAR(cover.ResonanceFrequency, std::sqrt(2e7 / 100.5) / (2 * std::numbers::pi), 1e-9);
}

TEST_F(FloorState, ModelsGiveImprovementAboveResonance)
{
    TFloorCover vinyl = Vinyl();
    TFloorCover layered = Vinyl();
    layered.Category = FloorCategory::Timber;
    layered.Underlay = true;
    layered.UnderlayThickness = 0.003;
    layered.UnderlayElasticModulus = 1e6;
    layered.UnderlayDamping = 0.1;
    TFloorCover screed = FloatingScreed();
    for (TFloorCover* cover : {&vinyl, &layered, &screed}) {
        CalcFloorCoverImprovement(*cover, floorJoist, element.Partition);
        const spectrum& deltaL = cover->CalculatedDeltaL;
        // For each model, bands 0 and 25 to 27 stay exactly zero, and no band falls below −2 dB
        // apart from a 1e-9 rounding allowance.
        for (int b : {0, 25, 26, 27})
            EXPECT_EQ(deltaL[b], 0) << cover->Name.str();
        for (double value : deltaL)
            EXPECT_GE(value, -2.0 - 1e-9) << cover->Name.str();
        // Well above its resonance a covering takes off more than 10 dB, rising with frequency.
        EXPECT_GT(deltaL[20], 10.0) << cover->Name.str();
        EXPECT_GT(deltaL[22], deltaL[16]) << cover->Name.str();
    }
    // The soft underlay under the hard covering resonates low and helps most.
    EXPECT_GT(screed.CalculatedDeltaL[17], vinyl.CalculatedDeltaL[17]);
}

TEST(FloorCoverResonance, ZeroRulesOfTheLayeredModel)
{
    TFloorCover cover = Vinyl();
    cover.UnderlayThickness = 0.003;
    cover.UnderlayElasticModulus = 1e6;
    cover.UnderlayDamping = 0;
    cover.Damping = 0; // either damping 0: the series damping is 1
    const double s1 = 5e6 / 0.003;
    const double s2 = 1e6 / 0.003;
    const double s = 1 / (1 / s1 + 1 / s2);
    // With both damping values at zero, the stored dynamic stiffness is the series sum of the
    // covering's stiffness s1 and the underlay's stiffness s2, each being modulus over thickness:
    // 1 / (1/s1 + 1/s2).
    const double f0 = CoverResonanceLayered(cover);
    EXPECT_NEAR(f0, std::sqrt(0.0014 * s - 3.5e-4 * s) / (2 * std::numbers::pi), 1e-9);
    EXPECT_DOUBLE_EQ(cover.DynamicStiffness, s);

    cover.UnderlayElasticModulus = 0; // a layer without stiffness: s′ = 1
    CoverResonanceLayered(cover);
    EXPECT_DOUBLE_EQ(cover.DynamicStiffness, 1);

    // A zero thickness in the single-sheet and on-underlay forms gives the same stiffness of 1 as
    // an underlay with no modulus.
    TFloorCover single = Vinyl();
    single.Thickness = 0;
    CoverResonanceSingle(single);
    EXPECT_DOUBLE_EQ(single.DynamicStiffness, 1);
    TFloorCover floating = FloatingScreed();
    floating.Thickness = 0;
    EXPECT_DOUBLE_EQ(CoverResonanceOnUnderlay(floating), 1);
}

TEST(FloorCoverRating, DeltaLwAndDeltaIIC)
{
    // An all-zero spectrum rates 0 under both kinds, and the caption puts two spaces between the
    // label and the number.
    const spectrum none{};
    EXPECT_EQ(FloorCoverRatingText(DeltaLwRatingKind, none), 0);
    EXPECT_EQ(FloorCoverRatingCaption(DeltaLwRatingKind, 0), "ΔLw  0");
    EXPECT_EQ(FloorCoverRatingText(DeltaIICRatingKind, none), 0);
    EXPECT_EQ(FloorCoverRatingCaption(DeltaIICRatingKind, 0), "ΔIIC  0");

    spectrum deltaL{};
    // Bands 7 to 22 carry b − 5, so the improvement rises by 1 dB per band and every other band is
    // zero.
    for (int b = 7; b <= 22; ++b)
        deltaL[b] = b - 5; // 2 dB at 100 Hz rising to 17 dB at 3150 Hz
    const int lw = FloorCoverRatingText(DeltaLwRatingKind, deltaL);
    EXPECT_GT(lw, 0);
    EXPECT_EQ(FloorCoverRatingCaption(DeltaLwRatingKind, lw), "ΔLw  " + std::to_string(lw));
    EXPECT_GT(FloorCoverRatingText(DeltaIICRatingKind, deltaL), 0);

    // Any other kind has neither a rating nor a label.
    EXPECT_EQ(FloorCoverRatingText(1, deltaL), 0);
    EXPECT_EQ(FloorCoverRatingCaption(1, lw), "");
}

TEST_F(FloorState, TheImprovementBelongsToTheCoveringOnItsReferenceSlab)
{
    // The models stand the covering on the reference slab and their own
    // placeholder joist: the floor length and edge damping of the construction
    // do not change the improvement, so the length form gives what the
    // partition form gives.
    for (TFloorCover covering : {Vinyl(), FloatingScreed()}) {
        SCOPED_TRACE(covering.Name.str());
        TFloorCover reference = covering;
        CalcFloorCoverImprovement(reference, floorJoist, element.Partition);
        // Three floor lengths, each with edge damping off and on, give six partitions, and each
        // must reproduce the reference result exactly.
        for (double length : {2.5, 5.0, 9.0})
            for (bool damped : {false, true}) {
                TPartition partition = element.Partition;
                partition.FloorLength = length;
                partition.EdgeDamping = damped;
                TFloorCover other = covering;
                CalcFloorCoverImprovement(other, floorJoist, partition);
                EXPECT_EQ(other.CalculatedDeltaL, reference.CalculatedDeltaL) << length << " " << damped;
            }
        TFloorCover byLength = covering;
        // The overload that takes a floor length, here 7.5 m, instead of a partition must match as
        // well.
        CalcFloorCoverImprovement(byLength, floorJoist, 7.5);
        EXPECT_EQ(byLength.CalculatedDeltaL, reference.CalculatedDeltaL);
    }
}
