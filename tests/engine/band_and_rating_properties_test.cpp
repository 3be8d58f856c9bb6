// Properties of the band and rating layer that any correct prediction keeps, each
// derived from the physics or from the rating rules rather than from the code: a
// band value sits where the band's centre says, and a flat spectrum rates as the
// rules of the standards give for it.

#include "engine/engine_error.h"
#include "engine/frequency_bands.h"
#include "engine/leak_models.h"
#include "engine/panel_properties.h"
#include "engine/ratings.h"
#include "engine/single_panel.h"
#include "tests/engine/panel_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Field-incidence mass law of a panel of surface mass m (kg/m²) at f (Hz).
double MassLaw(double f, double m)
{
    return 20.0 * std::log10(f * m) - 47.0;
}

// A band collects the quarter-band points from half a band below its centre to a
// quarter above; over a mass law (6 dB per octave) their mean transmission lies at
// most 0.4 dB under the law at the centre, never above it.
constexpr double LowestBandOffset = -0.4;

TEST(BandProperties, AMassLawOnTheFinePointsGivesTheMassLawAtEachBandCentre)
{
    for (const double m : {2.5, 10.0, 400.0}) {
        FinePoints points{};
        for (int p = 0; p < FinePointCount; ++p)
            points[p] = MassLaw(FrequencyPoints[p], m);
        spectrum bands{};
        PointsToThirdTL(points, bands);
        for (int b = 1; b <= 24; ++b) {
            const double offset = bands[b] - MassLaw(ThirdOctaveCentres[b], m);
            EXPECT_LE(offset, 0.0) << ThirdOctaveCentres[b] << " Hz, " << m << " kg/m²";
            EXPECT_GE(offset, LowestBandOffset) << ThirdOctaveCentres[b] << " Hz, " << m << " kg/m²";
        }
        for (int b = 1; b + 3 <= 24; ++b)
            EXPECT_NEAR(bands[b + 3] - bands[b], 6.0, 0.15) << ThirdOctaveCentres[b] << " Hz";
    }
}

// A limp sheet (its coincidence far above the audible range) follows the mass law:
// its bands rise by 6 dB from each band centre to the one an octave above.
TEST(BandProperties, APanelBelowCoincidenceRisesSixDecibelsPerOctaveAtTheBandCentres)
{
    TMultiLayer panel;
    TPlate& layer = panel.Layers[0];
    layer.NumberOfLinings = 1;
    layer.SideA = panel_fixtures::Sheet(1000, 1.0e5, 0.01, 0.1);
    TPanelContext context;
    context.Partition.Height = 2.7;
    context.Partition.Length = 4.0;
    double m = 0;
    double B = 0;
    double cs = 0;
    PanelMassStiffness(panel, m, B, cs);
    ASSERT_NEAR(m, 10.0, 1e-9);
    FinePoints points{};
    SinglePanelTL(panel, context, points, m, B, cs);
    spectrum bands{};
    PointsToThirdTL(points, bands);
    // Each octave from 160 Hz to 5 kHz (the lowest bands carry the finite-size term).
    for (int b = 9; b + 3 <= 24; ++b)
        EXPECT_NEAR(bands[b + 3] - bands[b], 6.0, 0.25) << ThirdOctaveCentres[b] << " Hz";
}

// A deep, narrow slit at low frequencies (kd and kh far below 1) lets through
// sound in proportion to 1/(k·h·c²), c = depth/height: its reduction rises 3 dB per
// octave, and each band's value is that law at the band's centre.
TEST(BandProperties, ADeepNarrowSlitFollowsItsLowFrequencyLawAtEachBandCentre)
{
    TLeakageParameters slit;
    slit.height = 0.0001;
    slit.slitdepth = 0.05;
    slit.length = 1000; // its length resonance far below the bands
    slit.SPosition = 0;
    spectrum tl{};
    GompertsSlitTL(slit, tl);
    const double c = slit.slitdepth / slit.height;
    constexpr double n = 8.0; // both ends radiate into a half space
    for (int b = 4; b <= 10; ++b) { // 50 Hz to 200 Hz
        const double k = 2.0 * M_PI * ThirdOctaveCentres[b] / 343.0;
        const double law = 10.0 * std::log10(2.0 * c * c * k * slit.height / n);
        EXPECT_NEAR(tl[b], law, 0.2) << ThirdOctaveCentres[b] << " Hz";
    }
    for (int b = 4; b + 3 <= 10; ++b)
        EXPECT_NEAR(tl[b + 3] - tl[b], 3.0, 0.2) << ThirdOctaveCentres[b] << " Hz";
}

// A transmission loss of T dB in every band.
spectrum Flat(double T)
{
    spectrum tl{};
    tl.fill(T);
    return tl;
}

// Flat spectra from x.0 to x.9 dB. Rw: the reference curve may rise until its
// unfavourable deviations reach 32 dB; for a flat spectrum they are 26 + 9·D dB,
// D the curve's 500 Hz value above T, so Rw is the largest whole R with R − T <= 2/3.
// STC: each band is first rounded to a whole decibel (halves to even), and the
// contour at that level has deficiencies of 30 dB, one step higher 40 dB, so STC is
// T rounded. OITC: the source spectrum's A-weighted
// level is 100.13 dB, so OITC is T + 0.01 rounded.
TEST(RatingProperties, FlatSpectraRateAsTheRulesSay)
{
    for (int whole : {20, 35, 52}) {
        for (int tenth = 0; tenth <= 9; ++tenth) {
            const double T = whole + tenth / 10.0;
            SCOPED_TRACE(std::to_string(T) + " dB");
            int rw = 0;
            int c = 0;
            int ctr = 0;
            bool deviation = false;
            AirborneRatings(Flat(T), 0, rw, c, ctr, deviation);
            EXPECT_EQ(rw, tenth <= 3 ? whole : whole + 1);
            EXPECT_FALSE(deviation);
            int stc = 0;
            STCRating(Flat(T), stc);
            EXPECT_EQ(stc, static_cast<int>(std::nearbyint(T)));
            int oitc = 0;
            OITCRating(Flat(T), oitc);
            EXPECT_EQ(oitc, tenth <= 4 ? whole : whole + 1);
        }
    }
}

} // namespace
