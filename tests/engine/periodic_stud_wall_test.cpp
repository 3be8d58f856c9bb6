#include "engine/periodic_stud_wall.h"

#include "engine/construction.h"
#include "engine/double_panel.h"
#include "engine/engine_error.h"
#include "tests/engine/wall_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace panel_fixtures;
using namespace wall_fixtures;

namespace {

// The model reads the first two panels and the first cavity of a construction.
class PeriodicStudWall : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // 12.5 mm boards of 700 kg/m³ (8.75 kg/m²) on 90 mm studs at 600 mm.
        wall_.Panels[0] = Panel({Layer(Sheet(700.0, 2.5e9, 0.0125, 0.01))});
        wall_.Panels[1] = wall_.Panels[0];
        wall_.Cavities[0] = Cavity(0.09, 1);
    }

    std::array<double, PeriodicStudResultCount> Run() const
    {
        const std::array<double, 21> all = RunBrunskog(wall_);
        EXPECT_EQ(all[20], 0.0);
        std::array<double, PeriodicStudResultCount> r{};
        std::copy_n(all.begin(), PeriodicStudResultCount, r.begin());
        return r;
    }

    TConstruction wall_;
};

const std::array<double, 5> Wavenumbers = {-20.0, -10.0, 0.5, 10.5, 21.0};

} // namespace

TEST_F(PeriodicStudWall, LowestBandIsTheMassAirMassResonance)
{
    const auto tl = Run();
    for (int b = 0; b < PeriodicStudBandCount; ++b)
        ASSERT_TRUE(std::isfinite(tl[b])) << b;
    // 8.75 kg/m² leaves on 90 mm: about 100 Hz (band 3).
    const int lowest =
        static_cast<int>(std::min_element(tl.begin(), tl.begin() + PeriodicStudBandCount) - tl.begin());
    EXPECT_EQ(lowest, 3);
    // The curve rises again above the resonance.
    EXPECT_GT(tl[10], tl[3] + 15.0);
    for (int b = PeriodicStudBandCount; b < PeriodicStudResultCount; ++b)
        EXPECT_EQ(tl[b], 0.0) << b;
    // The model itself on the same leaves and cavity.
    const auto direct = BrunskogDoubleWall(wall_.Panels[0], wall_.Panels[1], 0.09, 0.6);
    EXPECT_TRUE(std::equal(direct.begin(), direct.end(), tl.begin()));
}

// The model's formulas evaluated on their own, outside this program, in double
// precision: leaf and stud impedances, the 8 × 8 system with its conditioning and the
// solver's pivoting, the radiated power and the direction average, with air of
// 1.29 kg/m³ and sound at 343 m/s. A wrong constant moves bands by several dB (air of
// 1.21 kg/m³ lifts 316 Hz by 4.8 dB and 251 Hz by 3.5 dB); the two evaluations agree
// to rounding.
TEST(PeriodicStudWallValues, MatchTheFormulasWorkedOutApart)
{
    const struct {
        const char* Name;
        double Modulus, Thickness, Density1, Density2, Depth, Spacing;
        std::array<double, PeriodicStudBandCount> Expected;
    } cases[] = {
        {"equal 8.75 kg/m² leaves, 90 mm, studs at 600 mm",
         2.5e9, 0.0125, 700, 700, 0.09, 0.6,
         {17.1708, 17.3421, 17.9814, 7.7854, 10.9449, 14.6247, 19.0837, 22.3655, 15.9735, 20.4030, 32.6103}},
        {"a second leaf twice as heavy, studs at 400 mm",
         3.0e9, 0.0125, 700, 1400, 0.09, 0.4,
         {21.2058, 21.9680, 22.5473, 22.3576, 17.5801, 14.1396, 18.7139, 26.6742, 22.9718, 33.2309, 30.5567}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TMultiLayer leaf1 = Panel({Layer(Sheet(c.Density1, c.Modulus, c.Thickness, 0.01))});
        const TMultiLayer leaf2 = Panel({Layer(Sheet(c.Density2, c.Modulus, c.Thickness, 0.01))});
        const auto tl = BrunskogDoubleWall(leaf1, leaf2, c.Depth, c.Spacing);
        for (int b = 0; b < PeriodicStudBandCount; ++b)
            EXPECT_NEAR(tl[b], c.Expected[b], 0.01) << "band " << b;
    }
}

TEST_F(PeriodicStudWall, SecondRunGivesIdenticalResults)
{
    const auto first = Run();
    EXPECT_EQ(Run(), first);
}

TEST_F(PeriodicStudWall, ReadsOnlyTheSheetsDepthAndSpacing)
{
    const auto reference = Run();
    // The second leaf takes the stiffness of the first: its modulus does not count.
    wall_.Panels[1].Layers[0].SideA.YoungsModulus *= 3.0;
    EXPECT_EQ(Run(), reference);
    // Nor do the cavity's absorber and connection, or the other cavities and panels.
    wall_.Cavities[0].Absorber = GlassWool(0.05, false);
    wall_.Cavities[0].Connection = 4;
    wall_.Cavities[1] = Cavity(0.2, 7, 0.3);
    wall_.Panels[2] = Panel({Layer(Sheet(2500.0, 7e10, 0.006, 0.005))});
    EXPECT_EQ(Run(), reference);
    // The second sheet's surface mass does.
    wall_.Panels[1].Layers[0].SideA.Density *= 2.0;
    EXPECT_NE(Run(), reference);
}

TEST_F(PeriodicStudWall, DeeperCavityLowersTheResonanceBand)
{
    wall_.Cavities[0].D = 0.05;
    const auto shallow = Run();
    wall_.Cavities[0].D = 0.3;
    const auto deep = Run();
    const auto lowestBand = [](const std::array<double, PeriodicStudResultCount>& tl) {
        return std::min_element(tl.begin(), tl.begin() + PeriodicStudBandCount) - tl.begin();
    };
    EXPECT_LT(lowestBand(deep), lowestBand(shallow));
}

TEST_F(PeriodicStudWall, ARunLeavesTheDefuzzingOfTheOtherModelsOn)
{
    EXPECT_EQ(TComplex::From(1e-13, 0.0).Real, 0.0);
    Run();
    EXPECT_EQ(TComplex::From(1e-13, 0.0).Real, 0.0);
    EXPECT_EQ(TUndefuzzedComplex::From(1e-13, 0.0).Real, 1e-13);
}

TEST_F(PeriodicStudWall, MissingDepthOrSpacingIsRefusedAndChangesNothing)
{
    const auto reference = Run();
    wall_.Cavities[0].StudSpacing = 0.0;
    EXPECT_THROW(RunBrunskog(wall_), EngineError);
    wall_.Cavities[0].StudSpacing = 0.6;
    wall_.Cavities[0].D = 0.0;
    EXPECT_THROW(RunBrunskog(wall_), EngineError);
    // A failed run leaves nothing behind for the next.
    wall_.Cavities[0].D = 0.09;
    EXPECT_EQ(Run(), reference);
}

TEST_F(PeriodicStudWall, CouplingSumsSkipOnlyTheTermsThatCannotBeEvaluated)
{
    const double l = 0.6;
    std::array<TUndefuzzedComplex, 5> Z;
    Z.fill(TUndefuzzedComplex(2.0e4, 300.0));
    // One wavenumber sits exactly on the cavity mode m = 1 (π/l): its term of
    // sum A has a zero denominator and counts 0; removing it from the list
    // must not change the sum.
    std::array<double, 5> k = Wavenumbers;
    k[3] = std::numbers::pi / l;
    const TUndefuzzedComplex withPole = BrunskogHarmonicSumA(k, Z, 1, l);
    EXPECT_TRUE(std::isfinite(withPole.Real));
    const std::array<double, 4> others = {k[0], k[1], k[2], k[4]};
    const std::array<TUndefuzzedComplex, 4> Zothers = {Z[0], Z[1], Z[2], Z[4]};
    const TUndefuzzedComplex without = BrunskogHarmonicSumA(others, Zothers, 1, l);
    EXPECT_NEAR(withPole.Real, without.Real, 1e-12 * std::abs(without.Real));
    EXPECT_NEAR(withPole.Imaginary, without.Imaginary, 1e-12 * std::abs(without.Imaginary) + 1e-300);

    // One term of sum A written out.
    const double kn = 10.5;
    const std::array<double, 1> single = {kn};
    const std::array<TUndefuzzedComplex, 1> Zs = {Z[0]};
    const double q = 2.0 * std::numbers::pi / l;
    const TComplex edge = TComplex::OneI * kn * (1.0 - TComplex::Exp(TComplex(0.0, kn * l)));
    const TComplex expected = edge / (kn * kn - q * q) / static_cast<TComplex>(Zs[0]);
    const TUndefuzzedComplex term = BrunskogHarmonicSumA(single, Zs, 2, l);
    EXPECT_NEAR(term.Real, expected.Real, 1e-12 * TComplex::Abs(expected));
    EXPECT_NEAR(term.Imaginary, expected.Imaginary, 1e-12 * TComplex::Abs(expected));

    // Sum B drops a term whose denominator is below 1e-10, sum C a term whose
    // second factor has a zero denominator.
    const double sinTheta = 0.5;
    const double cosPhi = 0.25;
    const double k0 = std::numbers::pi / l / (sinTheta * cosPhi); // harmonic 0 on mode 1
    const double kx = k0 * sinTheta * cosPhi;
    std::array<double, 5> harmonics{};
    for (int n = 0; n < 5; ++n)
        harmonics[n] = 2.0 * std::numbers::pi * (n - 2.0) / l + kx;
    const TUndefuzzedComplex b = BrunskogHarmonicSumB(harmonics, Z, 1.0, sinTheta, cosPhi, k0, l);
    EXPECT_TRUE(std::isfinite(b.Real) && std::isfinite(b.Imaginary));
    EXPECT_LT(TUndefuzzedComplex::Abs(b), 1.0);
    std::array<double, 5> onMode = harmonics;
    onMode[1] = std::numbers::pi / l; // kₙ² = (jπ/l)² for j = 1
    const TUndefuzzedComplex c = BrunskogHarmonicSumC(onMode, Z, 1, 0.0, l);
    EXPECT_TRUE(std::isfinite(c.Real) && std::isfinite(c.Imaginary));
    EXPECT_LT(TUndefuzzedComplex::Abs(c), 1.0);
}
