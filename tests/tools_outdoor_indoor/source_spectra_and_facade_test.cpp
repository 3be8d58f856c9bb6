/*
 * Checks the source spectra and the facade-shape table. A 65 dB(A) traffic source must give fixed
 * octave levels. Choosing no spectrum must give equal levels in every band of the bandwidth. Each
 * stored octave spectrum must sum to 0 dB(A), and FacadeShapeLevelDifference must accept or refuse
 * the shape and class arguments shown, refusals raising EngineError.
 */
#include "tools/outdoor_indoor/facade_shapes.h"
#include "tools/outdoor_indoor/source_spectra.h"

#include "engine/engine_error.h"
#include "engine/ratings.h"

#include <gtest/gtest.h>

namespace {

TEST(SourceSpectra, TrafficAt65DecibelsAInOctaves)
{
    const TSourceLevels traffic = SourceLevels(65, 0, OctaveBands);
    const double expected[] = {72.9, 66.8, 63.3, 60.9, 60.7, 57.5, 52.7};
    // The seven octave levels sit at indices 2 to 8 of Levels, so expected[b - 2] pairs index 2
    // with the first expected value.
    for (std::size_t b = 2; b <= 8; ++b)
        EXPECT_NEAR(traffic.Levels[b], expected[b - 2], 1e-9) << "octave " << b;
    EXPECT_NEAR(traffic.Overall, 65, 0.1);
}

TEST(SourceSpectra, NoChoiceIsPinkOfTheBandwidth)
{
    const TSourceLevels pink = SourceLevels(65, -1, ThirdOctaveBands);
    // With -1 every third-octave band from index 4 to 24 gets the same level, while indices 3 and
    // 25 just outside that span stay 0.
    for (std::size_t b = 4; b <= 24; ++b)
        EXPECT_NEAR(pink.Levels[b], 54.0, 1e-9) << "band " << b;
    EXPECT_EQ(pink.Levels[3], 0.0);
    EXPECT_EQ(pink.Levels[25], 0.0);
    EXPECT_NEAR(SourceLevels(65, -1, OctaveBands).Levels[5], 58.7, 1e-9);
}

TEST(SourceSpectra, EveryOctaveSpectrumIsNormalisedToZeroDecibelsA)
{
    for (int s = 0; s < SourceSpectrumCount; ++s) {
        OctSpectrum octaves{};
        // Adding 100 to each relative value and A-weighting the result must come back to 100
        // within 0.25 dB, which holds only if the stored spectrum is normalised to 0 dB(A).
        for (std::size_t k = 0; k < 7; ++k)
            octaves[k + 2] = 100 + OctaveSourceSpectra[static_cast<std::size_t>(s)][k];
        double level = 0;
        AWeightedLevelOct(octaves, level);
        EXPECT_NEAR(level, 100, 0.25) << SourceSpectrumNames[static_cast<std::size_t>(s)];
    }
}

TEST(FacadeShapes, TheTerraceWithAndWithoutAnOpenFence)
{
    EXPECT_EQ(FacadeShapeLevelDifference(9, 2, 2), 5);
    EXPECT_EQ(FacadeShapeLevelDifference(10, 2, 2), 7);
    // Corners of the table.
    EXPECT_EQ(FacadeShapeLevelDifference(1, 0, 0), 0);
    EXPECT_EQ(FacadeShapeLevelDifference(2, 0, 0), -1);
    EXPECT_EQ(FacadeShapeLevelDifference(5, 2, 2), 6);
    EXPECT_EQ(FacadeShapeLevelDifference(10, 0, 0), 3);
    EXPECT_EQ(FacadeShapeLevelDifference(6, 1, 2), 3);
}

TEST(FacadeShapes, ShapesAndClassesOutsideTheTableAreRefused)
{
    // Shape 0 or 11, a second argument of 3 and a negative third argument each lie outside the
    // table.
    EXPECT_THROW(FacadeShapeLevelDifference(0, 0, 0), EngineError);
    EXPECT_THROW(FacadeShapeLevelDifference(11, 0, 0), EngineError);
    EXPECT_THROW(FacadeShapeLevelDifference(1, 3, 0), EngineError);
    EXPECT_THROW(FacadeShapeLevelDifference(1, 0, -1), EngineError);
}

} // namespace
