#include "engine/periodic_stud_wall.h"

#include "engine/construction_state.h"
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

// The model reads the first double panel and the first cavity of the global
// construction and switches complex defuzzing off; each test puts them back.
class PeriodicStudWall : public ::testing::Test {
  protected:
    void SetUp() override
    {
        savedPanel_ = DoublePanels[0];
        savedCavity_ = Cavities[0];
        savedDefuzz_ = DefuzzComplexAtZero;
        // 12.5 mm boards of 700 kg/m³ (8.75 kg/m²) on 90 mm studs at 600 mm.
        DoublePanels[0].Panel1 = Panel({Layer(Sheet(700.0, 2.5e9, 0.0125, 0.01))});
        DoublePanels[0].Panel2 = DoublePanels[0].Panel1;
        Cavities[0] = Cavity(0.09, 1);
    }
    void TearDown() override
    {
        DoublePanels[0] = savedPanel_;
        Cavities[0] = savedCavity_;
        DefuzzComplexAtZero = savedDefuzz_;
    }

    static std::array<double, PeriodicStudResultCount> Run()
    {
        RunBrunskog();
        std::array<double, PeriodicStudResultCount> r{};
        std::copy_n(BrunskogResult.begin(), PeriodicStudResultCount, r.begin());
        return r;
    }

  private:
    TDoublePanel savedPanel_;
    TCavity savedCavity_;
    bool savedDefuzz_ = true;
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
    EXPECT_EQ(BrunskogResult[20], 0.0);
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
    DoublePanels[0].Panel2.Layers[0].SideA.YoungsModulus *= 3.0;
    EXPECT_EQ(Run(), reference);
    // Nor do the cavity's absorber and connection, or the copy of the cavity in the double panel.
    Cavities[0].Absorber = GlassWool(0.05, false);
    Cavities[0].Connection = 4;
    DoublePanels[0].Cavity = Cavity(0.2, 7, 0.3);
    EXPECT_EQ(Run(), reference);
    // The second sheet's surface mass does.
    DoublePanels[0].Panel2.Layers[0].SideA.Density *= 2.0;
    EXPECT_NE(Run(), reference);
}

TEST_F(PeriodicStudWall, DeeperCavityLowersTheResonanceBand)
{
    Cavities[0].D = 0.05;
    const auto shallow = Run();
    Cavities[0].D = 0.3;
    const auto deep = Run();
    const auto lowestBand = [](const std::array<double, PeriodicStudResultCount>& tl) {
        return std::min_element(tl.begin(), tl.begin() + PeriodicStudBandCount) - tl.begin();
    };
    EXPECT_LT(lowestBand(deep), lowestBand(shallow));
}

TEST_F(PeriodicStudWall, DefuzzingStaysOffAfterARun)
{
    DefuzzComplexAtZero = true;
    EXPECT_EQ(TComplex::From(1e-13, 0.0).Real, 0.0);
    Run();
    EXPECT_FALSE(DefuzzComplexAtZero);
    EXPECT_EQ(TComplex::From(1e-13, 0.0).Real, 1e-13);
}

TEST_F(PeriodicStudWall, MissingDepthOrSpacingIsRefusedAndEarlierBandsAreKept)
{
    const auto reference = Run();
    Cavities[0].StudSpacing = 0.0;
    EXPECT_THROW(RunBrunskog(), EngineError);
    Cavities[0].StudSpacing = 0.6;
    Cavities[0].D = 0.0;
    EXPECT_THROW(RunBrunskog(), EngineError);
    for (int b = 0; b < PeriodicStudBandCount; ++b)
        EXPECT_EQ(PeriodicStudTL[b], reference[b]);
}

TEST_F(PeriodicStudWall, CouplingSumsSkipOnlyTheTermsThatCannotBeEvaluated)
{
    const double l = 0.6;
    std::array<TComplex, 5> Z;
    Z.fill(TComplex(2.0e4, 300.0));
    // One wavenumber sits exactly on the cavity mode m = 1 (π/l): its term of
    // sum A has a zero denominator and counts 0; removing it from the list
    // must not change the sum.
    std::array<double, 5> k = Wavenumbers;
    k[3] = std::numbers::pi / l;
    const TComplex withPole = BrunskogHarmonicSumA(k, Z, 1, l);
    EXPECT_TRUE(std::isfinite(withPole.Real));
    const std::array<double, 4> others = {k[0], k[1], k[2], k[4]};
    const std::array<TComplex, 4> Zothers = {Z[0], Z[1], Z[2], Z[4]};
    const TComplex without = BrunskogHarmonicSumA(others, Zothers, 1, l);
    EXPECT_NEAR(withPole.Real, without.Real, 1e-12 * std::abs(without.Real));
    EXPECT_NEAR(withPole.Imaginary, without.Imaginary, 1e-12 * std::abs(without.Imaginary) + 1e-300);

    // One term of sum A written out.
    const double kn = 10.5;
    const std::array<double, 1> single = {kn};
    const std::array<TComplex, 1> Zs = {Z[0]};
    const double q = 2.0 * std::numbers::pi / l;
    const TComplex edge = TComplex::OneI * kn * (1.0 - TComplex::Exp(TComplex(0.0, kn * l)));
    const TComplex expected = edge / (kn * kn - q * q) / Zs[0];
    const TComplex term = BrunskogHarmonicSumA(single, Zs, 2, l);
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
    const TComplex b = BrunskogHarmonicSumB(harmonics, Z, 1.0, sinTheta, cosPhi, k0, l);
    EXPECT_TRUE(std::isfinite(b.Real) && std::isfinite(b.Imaginary));
    EXPECT_LT(TComplex::Abs(b), 1.0);
    std::array<double, 5> onMode = harmonics;
    onMode[1] = std::numbers::pi / l; // kₙ² = (jπ/l)² for j = 1
    const TComplex c = BrunskogHarmonicSumC(onMode, Z, 1, 0.0, l);
    EXPECT_TRUE(std::isfinite(c.Real) && std::isfinite(c.Imaginary));
    EXPECT_LT(TComplex::Abs(c), 1.0);
}
