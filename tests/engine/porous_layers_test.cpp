/*
 * Exercises the porous-layer engine: resonance dips and their transmissibility, and the
 * subtraction of a dip on the fine frequency grid, which is cut at point 108. It also covers the
 * limits of the fibrous absorber model, the band and point impedance and propagation constant, the
 * impedance mismatch loss, the insertion loss of a facing in its thin, interpolated and thick
 * ranges, the bands ApplyFacingMaterial changes, and the cavity term of a double leaf. The helpers
 * build a layer through MakePorousLayer with only flow resistivity, B and thickness varied. A
 * facing's insertion loss is taken from the band properties of a layer made of the facing's own
 * material.
 */
#include "engine/porous_layers.h"

#include <gtest/gtest.h>

#include "engine/engine_error.h"

#include <cmath>

TEST(ResonanceDips, DepthAndTransmissibilityAroundResonance)
{
    // For each damping both quantities are zero far below 200 Hz (at 1e-3), positive at 200 and
    // negative far above it (at 5000).
    for (double damping : {0.01, 0.1, 0.5}) {
        EXPECT_NEAR(ResonanceDipDepth(damping, 200.0, 1e-3), 0.0, 1e-6);
        EXPECT_NEAR(CoreResonanceTransmissibility(damping, 200.0, 1e-3), 0.0, 1e-6);
        EXPECT_GT(ResonanceDipDepth(damping, 200.0, 200.0), 0.0);
        EXPECT_GT(CoreResonanceTransmissibility(damping, 200.0, 200.0), 0.0);
        EXPECT_LT(ResonanceDipDepth(damping, 200.0, 5000.0), 0.0);
        EXPECT_LT(CoreResonanceTransmissibility(damping, 200.0, 5000.0), 0.0);
    }
    // The transmissibility is four times the dip depth in decibels.
    EXPECT_NEAR(CoreResonanceTransmissibility(0.1, 200.0, 150.0), 4.0 * ResonanceDipDepth(0.1, 200.0, 150.0),
                1e-12);
}

TEST(ResonanceDips, SubtractedDipStaysBelowPoint108)
{
    struct Case {
        int resonancePoint;
        int first;
        int last;
    };
    // Each case gives the resonance point and the first and last points the dip may write. A
    // resonance at point 120, beyond the cut, still writes point 108 alone, and one at point 4
    // reaches down to point 0.
    const Case cases[] = {{120, 108, 108}, {4, 0, 12}, {60, 52, 68}, {104, 96, 108}};
    for (const auto& c : cases) {
        FinePoints points{};
        SubtractResonanceDip(points, 2000.0, 20.0, FrequencyPoints[c.resonancePoint]);
        for (int k = 0; k < FinePointCount; ++k) {
            // Points outside first to last must stay zero and both ends must be written; inside
            // the range only the resonance point's sign is checked.
            if (k < c.first || k > c.last) {
                EXPECT_EQ(points[k], 0.0) << c.resonancePoint << " " << k;
            } else if (k == c.resonancePoint) {
                EXPECT_LT(points[k], 0.0) << c.resonancePoint;
            }
        }
        EXPECT_NE(points[c.last], 0.0) << c.resonancePoint;
        EXPECT_NE(points[c.first], 0.0) << c.resonancePoint;
    }
}

namespace {

// Flag 1 and A, C, E at 1.0 are fixed.
TPorousLayer Layer(double sigma, double b, double t)
{
    TPorousLayer layer;
    MakePorousLayer(layer, 1, sigma, 1.0, b, 1.0, 1.0, t);
    return layer;
}

TFacingMaterial Facing(double thickness, double density, double sigma)
{
    TFacingMaterial facing;
    facing.Thickness = thickness;
    facing.Density = density;
    facing.FlowResistivity = sigma;
    facing.Applied = true;
    return facing;
}

// B is 0.95, and the facing's flow resistivity and thickness build the layer, so Zc and gamma
// describe the facing material itself.
spectrum InsertionLoss(const TFacingMaterial& facing)
{
    BandComplex Zc{}, gamma{};
    PorousLayerBandProperties(Layer(facing.FlowResistivity, 0.95, facing.Thickness), Zc, gamma);
    spectrum IL{};
    FacingInsertionLoss(Zc, gamma, facing, IL);
    return IL;
}

} // namespace

TEST(PorousLayers, RecordKeepsItsFieldsInOrder)
{
    TPorousLayer layer;
    // Arguments go flag, flow resistivity, A, B, C, E, thickness; distinct values show that each
    // lands in its own field.
    MakePorousLayer(layer, 7, 10000.0, 2.0, 0.95, 3.0, 4.0, 0.05);
    EXPECT_EQ(layer.FlowResistivity, 10000.0);
    EXPECT_EQ(layer.A, 2.0);
    EXPECT_EQ(layer.B, 0.95);
    EXPECT_EQ(layer.C, 3.0);
    EXPECT_EQ(layer.E, 4.0);
    EXPECT_EQ(layer.Thickness, 0.05);
    EXPECT_EQ(layer.Flag, 7);
}

TEST(PorousLayers, FibrousModelTendsToAirAndToIsothermalCompression)
{
    // Far above the flow-resistivity frequency the absorber is air: density
    // 1.2, adiabatic modulus 1.4·p0; far below, compression is isothermal.
    const TCmplx rhoHigh = EffectiveDensityFibrousCmplx(1e4);
    EXPECT_NEAR(rhoHigh.re, 1.2, 0.01);
    EXPECT_NEAR(BulkModulusFibrousCmplx(1e4).re / 101325.0, 1.4, 0.01);
    EXPECT_NEAR(BulkModulusFibrousCmplx(1e-6).re / 101325.0, 1.0, 0.01);
    // Flow resistance makes the absorber heavy at low X.
    EXPECT_GT(CAbs(EffectiveDensityFibrousCmplx(0.01)), 10.0);
}

TEST(PorousLayers, BandAndPointPropertiesAgreeAndLightLayersCarrySound)
{
    const TPorousLayer layer = Layer(500.0, 0.95, 0.05);
    BandComplex bandZc{}, bandGamma{};
    PorousLayerBandProperties(layer, bandZc, bandGamma);
    PointComplex pointZc{}, pointGamma{};
    PorousLayerPointProperties(layer, pointZc, pointGamma);
    EXPECT_EQ(bandZc[0].re, 0.0); // band 0 is not written
    // Point 68 (1002.4 Hz) sits at index 67, next to band 17 (1 kHz).
    EXPECT_NEAR(pointGamma[67].im, bandGamma[17].im, 0.005 * bandGamma[17].im);
    EXPECT_NEAR(pointZc[67].re, bandZc[17].re, 0.005 * bandZc[17].re);
    // A light absorber at 10 kHz: the impedance of air over b, and the air wavenumber.
    EXPECT_NEAR(bandZc[27].re, 1.0 / 0.95, 0.05);
    EXPECT_NEAR(bandGamma[27].im, 2.0 * 3.14159265 * 10000.0 / 343.0, 5.0);
    EXPECT_GT(bandGamma[27].re, 0.0);
    // A zero flow resistivity is refused with EngineError.
    EXPECT_THROW(PorousLayerBandProperties(Layer(0.0, 0.95, 0.05), bandZc, bandGamma), EngineError);
}

TEST(PorousLayers, MismatchLossIsZeroForAirAndGrowsWithMismatch)
{
    EXPECT_NEAR(ImpedanceMismatchLoss(CMake(1.0, 0.0)), 0.0, 1e-12);
    // For z = 2 the loss is −10·log10(1 − 1/9) ≈ 0.51 dB, the 1/9 being r² for r = (2 − 1)/(2 +
    // 1); z = 1 gives no reflection and no loss.
    EXPECT_NEAR(ImpedanceMismatchLoss(CMake(2.0, 0.0)), -10.0 * std::log10(1.0 - 1.0 / 9.0), 1e-12);
    EXPECT_GT(ImpedanceMismatchLoss(CMake(5.0, -3.0)), ImpedanceMismatchLoss(CMake(2.0, -1.0)));
}

TEST(PorousLayers, ThinFacingUsesTheLimpLayerFormula)
{
    // 2 mm of felt is thin at every band.
    const TFacingMaterial facing = Facing(0.002, 50.0, 20000.0);
    const spectrum IL = InsertionLoss(facing);
    // P is the flow resistance σ·t over 411.6, the ρc of air; q adds 1 to ωM/411.6, with M the
    // surface mass 50 · 0.002 = 0.1 kg/m².
    const double P = 20000.0 * 0.002 / 411.6;
    for (int b = 1; b <= 26; ++b) {
        const double q = 2.0 * 3.141592653589793 * ThirdOctaveCentres[b] * 0.1 / 411.6 + 1.0; // M = 0.1 kg/m²
        EXPECT_NEAR(IL[b], 10.0 * std::log10(1.0 + q * q * P * (P + 4.0) / (4.0 * (P * P + q * q))), 1e-12)
            << b;
    }
}

TEST(PorousLayers, ThickFacingInterpolatesBetweenItsLimits)
{
    const TFacingMaterial facing = Facing(0.1, 40.0, 10000.0);
    BandComplex Zc{}, gamma{};
    PorousLayerBandProperties(Layer(10000.0, 0.95, 0.1), Zc, gamma);
    spectrum IL{};
    FacingInsertionLoss(Zc, gamma, facing, IL);
    // a is the last band where a tenth of the wavelength, 2π/γ'' over 10, exceeds the 0.1 m
    // thickness; s is the lowest band where the attenuation γ'·t exceeds 1 neper. Between them the
    // loss must climb in equal steps.
    int a = 1, s = 27;
    for (int i = 1; i <= 27; ++i)
        if ((2.0 * 3.141592653589793 / 10.0) / gamma[i].im > 0.1)
            a = i;
    for (int i = 27; i >= 1; --i)
        if (gamma[i].re * 0.1 > 1.0)
            s = i;
    ASSERT_GT(s - a, 2);
    for (int b = a + 1; b < s; ++b)
        EXPECT_NEAR(IL[b] - IL[b - 1], (IL[s] - IL[a]) / (s - a), 1e-9) << b;
    // From s upwards the loss is 8.69 dB per neper of attenuation through the 0.1 m, plus twice
    // the mismatch loss, once per face.
    for (int b = s; b <= 27; ++b)
        EXPECT_NEAR(IL[b], 8.69 * gamma[b].re * 0.1 + 2.0 * ImpedanceMismatchLoss(Zc[b]), 1e-12) << b;
}

TEST(PorousLayers, FacingAddsToBands50HzTo5kHzOnly)
{
    spectrum tl;
    // A flat 30 dB curve makes the added insertion loss readable band by band.
    tl.fill(30.0);
    ApplyFacingMaterial(Facing(0.05, 40.0, 10000.0), tl);
    for (int b : {0, 1, 2, 3, 25, 26, 27})
        EXPECT_EQ(tl[b], 30.0) << b;
    for (int b = 4; b <= 24; ++b)
        EXPECT_GT(tl[b], 30.0) << b;
    // 50 mm of mineral wool: a few decibels at low frequencies, a good deal more at high.
    EXPECT_LT(tl[4] - 30.0, 5.0);
    EXPECT_GT(tl[24] - tl[4], 3.0);
    EXPECT_LT(tl[24] - 30.0, 40.0);
}

TEST(PorousLayers, CavityTermIsSymmetricInTheLeavesAndDecouplesThemAtHighFrequency)
{
    const TPorousLayer layer = Layer(8000.0, 0.95, 0.1);
    PointComplex Zc{}, gamma{};
    PorousLayerPointProperties(layer, Zc, gamma);
    const double m1 = 10.0, m2 = 25.0, d = 0.1;
    // The cavity term plus the mass law of the first leaf, 20·log10(ωm/823.2), must not change
    // when the leaves swap; this is checked at points 20 to 108 in steps of 8.
    for (int p = 20; p <= 108; p += 8) {
        // The properties of point p sit at index p − 1, as with point 68 at index 67 above.
        const double f = FrequencyPoints[p];
        const double omega = 2.0 * 3.141592653589793 * f;
        const double total12 =
            DoubleLeafCavityTL(gamma[p - 1], f, m1, m2, d) + 20.0 * std::log10(omega * m1 / 823.2);
        const double total21 =
            DoubleLeafCavityTL(gamma[p - 1], f, m2, m1, d) + 20.0 * std::log10(omega * m2 / 823.2);
        EXPECT_NEAR(total12, total21, 1e-9) << f;
        ASSERT_TRUE(std::isfinite(total12)) << f;
    }
    // Well above the mass-air-mass resonance the two leaves do far better than one of their total mass.
    const int p = 88; // 3.2 kHz
    const double f = FrequencyPoints[p];
    const double omega = 2.0 * 3.141592653589793 * f;
    const double total =
        DoubleLeafCavityTL(gamma[p - 1], f, m1, m2, d) + 20.0 * std::log10(omega * m1 / 823.2);
    // The reference is the mass law of a single 35 kg/m² leaf, with a 15 dB margin.
    EXPECT_GT(total, 20.0 * std::log10(omega * (m1 + m2) / 823.2) + 15.0);
}
