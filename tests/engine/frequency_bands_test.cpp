/*
 * Tests the frequency tables and conversions. They cover the fine point grid, with four points per
 * third-octave band and indices up to 120, and frequency-to-band and frequency-to-point mapping
 * with clamping outside the range. They also cover energy reductions from points to thirds and
 * from thirds to octaves, which write only the inner bands. The remaining checks are the clamp
 * helpers and the band element names and labels.
 */
#include "engine/frequency_bands.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(FrequencyBands, FrequencyMapsToBandAndPoint)
{
    struct Case {
        double f;
        int band;
        int point;
    };
    // Frequencies below 20 Hz map to band 1 and point 0, and frequencies above 20 kHz to band 27
    // and point 120.
    const Case cases[] = {
        {20, 1, 0},     {25, 1, 4},     {31.5, 1, 8},   {50, 3, 16},      {100, 7, 28},     {125, 7, 32},
        {1000, 17, 68}, {1250, 17, 72}, {5000, 23, 96}, {20000, 27, 120}, {25000, 27, 120}, {10, 1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FrequencyToBandIndex(c.f), c.band) << c.f;
        EXPECT_EQ(FrequencyToPointIndex(c.f), c.point) << c.f;
    }
    EXPECT_EQ(FrequencyToBandNumber(1000), 17);
    // Unlike the index, the band number is not clamped: 10 Hz gives −3.
    EXPECT_EQ(FrequencyToBandNumber(10), -3);
}

TEST(FrequencyBands, FinePointsRoundTripAndSitAtBandCentres)
{
    EXPECT_DOUBLE_EQ(FrequencyPoints[0], 20.0);
    // Grid points sit at rounded values near the nominal centres, e.g. 100.2 for 100 Hz.
    EXPECT_DOUBLE_EQ(FrequencyPoints[28], 100.2);
    EXPECT_DOUBLE_EQ(FrequencyPoints[68], 1002.4);
    EXPECT_DOUBLE_EQ(FrequencyPoints[108], 10023.7);
    EXPECT_DOUBLE_EQ(FrequencyPoints[120], 20000.0);
    for (int p = 0; p < FinePointCount; ++p)
        EXPECT_EQ(FrequencyToPointIndex(FrequencyPoints[p]), p);
    for (int b = 0; b < 28; ++b)
        EXPECT_EQ(FrequencyToPointIndex(ThirdOctaveCentres[b]), 4 * b);
}

TEST(FrequencyBands, ReductionsAverageEnergyAndLeaveOuterBandsAlone)
{
    FinePoints flat;
    flat.fill(30.0);
    spectrum bands;
    bands.fill(-7.0);
    // PointsToThirdTL writes only bands 1 to 24, so the −7 in the outer bands must survive.
    PointsToThirdTL(flat, bands);
    for (int b = 1; b <= 24; ++b)
        EXPECT_NEAR(bands[b], 30.0, 1e-12);
    for (int b : {0, 25, 26, 27})
        EXPECT_EQ(bands[b], -7.0);

    PointsToThirdLevel(flat, bands);
    // A level reduction sums the energy of four points: 30 + 10·log10(4) ≈ 36.02 dB.
    EXPECT_NEAR(bands[10], 30.0 + 10.0 * std::log10(4.0), 1e-12);

    spectrum thirds{};
    thirds[4] = 20;
    thirds[5] = 30;
    thirds[6] = 40;
    OctSpectrum octaves;
    octaves.fill(-1.0);
    ThirdToOctaveTL(thirds, octaves);
    // A TL reduction averages transmission: 20, 30 and 40 dB give 0.01, 0.001 and 0.0001, a mean
    // of 0.0037, or about 24.32 dB.
    EXPECT_NEAR(octaves[2], -10.0 * std::log10((0.01 + 0.001 + 0.0001) / 3), 1e-12);
    EXPECT_EQ(octaves[0], -1.0);
    EXPECT_EQ(octaves[9], -1.0);

    thirds.fill(60.0);
    ThirdToOctaveLevel(thirds, octaves);
    // Three equal thirds at 60 dB sum to 60 + 10·log10(3) ≈ 64.77 dB.
    EXPECT_NEAR(octaves[5], 64.77, 0.005);
}

TEST(FrequencyBands, ClampsAndNames)
{
    EXPECT_EQ(ClampInt(5, 10, 1), 10);
    EXPECT_EQ(ClampInt(-3, 0, 4), 0);
    EXPECT_EQ(ClampReal(7.5, 0, 5), 5.0);
    EXPECT_EQ(MaxReal(2, 3), 3.0);
    EXPECT_EQ(BandElementName(4), "F50");
    EXPECT_EQ(BandElementName(18), "F1k25");
    EXPECT_EQ(BandElementName(21), "F2k5");
    EXPECT_EQ(BandElementName(22), "F3k15");
    EXPECT_EQ(BandElementName(24), "F5k");
    // The labels array is offset by three places from the band index that BandElementName takes.
    EXPECT_EQ(ThirdOctaveLabels[4 + 3], "50");
    EXPECT_EQ(OctaveLabels[6], " 1k");
}
