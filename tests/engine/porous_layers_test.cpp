#include "engine/porous_layers.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(ResonanceDips, DepthAndTransmissibilityAroundResonance)
{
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
    const Case cases[] = {{120, 108, 108}, {4, 0, 12}, {60, 52, 68}, {104, 96, 108}};
    for (const auto& c : cases) {
        FinePoints points{};
        SubtractResonanceDip(points, 2000.0, 20.0, FrequencyPoints[c.resonancePoint]);
        for (int k = 0; k < FinePointCount; ++k) {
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
