/*
 * Tests impact sound levels of a double floor, a deck and a ceiling with a cavity between them,
 * over every connection code. Before each test the DoubleFloor fixture puts a 0.1 m glass fibre
 * absorber in the cavity. Build refills the shared floorRecord from the partition, a given floor,
 * a gypsum ceiling, a 0.4 m stud spacing and a 0.24 m cavity depth, and returns it by reference.
 * Each call therefore overwrites the previous build. Results are rated with Lnw and checked for
 * ranges and orderings. Codes without a model and degenerate constructions must throw EngineError
 * and clear the level.
 */
#include "engine/engine_error.h"
#include "engine/floor_cover_improvement.h"
#include "engine/impact_double_floor.h"
#include "engine/impact_sound.h"
#include "engine/ratings.h"

#include "floor_fixtures.h"
#include "tests/fixtures/floor_coverings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace floor_fixtures;

namespace {
constexpr double StudSpacing = 0.4;
constexpr ConnectionCode ResilientChannelCode = ConnectionCode::TimberStudResilientRail;

// Returns the single-number rating that LnwRating writes into its out parameter.
int Lnw(const spectrum& level)
{
    int lnw = 0;
    LnwRating(level, lnw);
    return lnw;
}

class DoubleFloor : public FloorState {
  protected:
    void SetUp() override
    {
        FloorState::SetUp();
        floorCavity.Absorber = GlassFibre(0.1);
    }
    // Returns the fixture's own record, so references from earlier Build calls see the new build.
    TFloorDoublePanel& Build(const TMultiLayer& floor)
    {
        BuildFloorDoublePanel(floorRecord, element.Partition, floor, GypsumCeiling(), StudSpacing, 0.24,
                              floorCavity);
        return floorRecord;
    }
};
} // namespace

TEST_F(DoubleFloor, EveryConnectionCodeComputesOrReportsNoModel)
{
    for (const TMultiLayer& floor : {TimberDeck(), ConcreteSlab(0.14)}) {
        for (int number = 0; number <= 31; ++number) {
            const auto code = static_cast<ConnectionCode>(number);
            TFloorDoublePanel& r = Build(floor);
            // The preset 70 makes stale output visible: a code with a model must change bands 1 to
            // 24, and one without must leave every band 0.
            r.ImpactLevel.fill(70); // an earlier result
            if (HasImpactModel(code)) {
                ImpactFloorWithConnection(r, Inputs(), code, StudSpacing);
                for (int b = 1; b <= 24; ++b)
                    EXPECT_TRUE(std::isfinite(r.ImpactLevel[b]) && r.ImpactLevel[b] != 70) << number;
                const int lnw = Lnw(r.ImpactLevel);
                // A plausible rating must fall strictly between 15 and 100.
                EXPECT_GT(lnw, 15) << number;
                EXPECT_LT(lnw, 100) << number;
            } else {
                try {
                    ImpactFloorWithConnection(r, Inputs(), code, StudSpacing);
                    ADD_FAILURE() << "code " << number << " computed without a model";
                } catch (const EngineError& error) {
                    EXPECT_NE(std::string(error.what()).find("No impact sound model"), std::string::npos);
                }
                for (double value : r.ImpactLevel)
                    EXPECT_EQ(value, 0) << number; // no stale numbers
            }
        }
    }
    // The codes the ceiling page offers without an impact model.
    EXPECT_FALSE(HasImpactModel(ConnectionCode::PolystyreneCushion));
    // Codes that must have a model regardless of the loop above.
    for (int number : {0, 1, 2, 3, 4, 7, 10, 17, 23, 24, 26, 28, 29})
        EXPECT_TRUE(HasImpactModel(static_cast<ConnectionCode>(number))) << number;
}

TEST_F(DoubleFloor, TimberJoistFloorWithResilientCeiling)
{
    TFloorDoublePanel& r = Build(TimberDeck());
    ImpactSingleFloor(r, Inputs());
    // The bare single floor is the baseline that the resilient ceiling must beat.
    const int bare = Lnw(r.ImpactLevel);
    ImpactFloorWithConnection(r, Inputs(), ResilientChannelCode, StudSpacing);
    const int resilient = Lnw(r.ImpactLevel);
    EXPECT_GE(resilient, 60);
    EXPECT_LE(resilient, 75);
    EXPECT_LT(resilient, bare);
    // Ceiling boards fixed straight to the joists pass more sound than on channels.
    ImpactFloorWithConnection(r, Inputs(), ConnectionCode::TimberStud, StudSpacing);
    EXPECT_GT(Lnw(r.ImpactLevel), resilient);
}

TEST_F(DoubleFloor, CoveringsLowerTheLevel)
{
    TFloorCover screed = floor_coverings::FloatingScreed();
    TFloorCover vinyl;
    vinyl.Category = FloorCategory::Vinyl;
    vinyl.CoverType = BaseFloor::HeavyWeight;
    floor_coverings::SetSheets(vinyl, {0.003, 1200, 5e6, 0.2, 1});

    TFloorDoublePanel& r = Build(ConcreteSlab(0.14));
    ImpactSingleFloor(r, Inputs());
    const int bare = Lnw(r.ImpactLevel);
    for (TFloorCover* covering : {&screed, &vinyl}) {
        // Each covering's calculated improvement is copied into coverInUse.DeltaL, which the
        // single-floor calculation subtracts; each must lower the rating by more than 10.
        CalcFloorCoverImprovement(*covering, floorJoist, element.Partition);
        coverInUse.DeltaL = covering->CalculatedDeltaL;
        ImpactSingleFloor(r, Inputs());
        EXPECT_LT(Lnw(r.ImpactLevel), bare - 10);
    }
}

TEST_F(DoubleFloor, CeilingPathFollowsTheAbsorberFlag)
{
    TFloorCeiling& fc = Build(TimberDeck()).FloorCeiling;
    FinePoints ceiling{};
    FinePoints porous{};
    fc.Absorber.Installed = false;
    // The porous-cavity result is computed with the absorber off, so CeilingTransmission must
    // match it then and differ once the absorber is on.
    FloorCavityTransmission(fc, element.Partition.EdgeDamping, porous);
    CeilingTransmission(fc, element, ceiling);
    EXPECT_EQ(ceiling, porous); // without an absorber: the porous-cavity model
    fc.Absorber.Installed = true;
    CeilingTransmission(fc, element, ceiling);
    EXPECT_NE(ceiling, porous);
    // Below the mass–air–mass resonance the ceiling adds nothing.
    const double f0 = JoistFrequencyFactor(fc);
    // The depth 0.24 is the cavity depth given to BuildFloorDoublePanel in Build.
    EXPECT_NEAR(f0, 85 / std::sqrt(ReducedSurfaceMass(fc) * 0.24), 1e-9);
    // Nine points below f0 is more than two bands under the resonance, where the ceiling term must
    // be exactly zero.
    EXPECT_EQ(ceiling[FrequencyToPointIndex(f0) - 9], 0);
}

TEST(ResilientLinks, LinksAlongASide)
{
    EXPECT_EQ(LinksAlongSide(4.2, 0.6), 7);
    EXPECT_EQ(LinksAlongSide(4.2, 0.55), 8); // 7.636: the remainder takes a link
    EXPECT_EQ(LinksAlongSide(4.0, 0.55), 7); // 7.27: it does not
}

TEST_F(DoubleFloor, DegenerateConstructionsRaise)
{
    TFloorDoublePanel& r = Build(TimberDeck());
    // A zero cavity depth must make the calculation throw, and ImpactLevel must be cleared from
    // the preset 70.
    r.FloorCeiling.CavityDepth = 0;
    r.ImpactLevel.fill(70);
    EXPECT_THROW(ImpactDoubleFloor(r, Inputs()), EngineError);
    EXPECT_EQ(r.ImpactLevel[10], 0);

    // Links farther apart than the floor is long leave no link at all.
    TFloorDoublePanel& linked = Build(TimberDeck());
    EXPECT_THROW(ImpactFloorConnection23(linked, Inputs(), 20), EngineError);
}
