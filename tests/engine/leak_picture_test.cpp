/*
 * Checks how a leak is drawn. Slit sizes in millimetres map to drawn sizes that shrink in steps as
 * the size grows. LeakPictureGeometry shows a picture only for a slit leak, and writes its labels
 * with the decimal separator the caller passes.
 */
#include "engine/leak_picture.h"

#include <gtest/gtest.h>

TEST(LeakPicture, SlitSizesAreCompressedByRange)
{
    struct Case {
        int mm;
        int drawn;
    };
    // Each pair is a height in millimetres and its expected drawn size: anything up to 2 mm is
    // drawn as 2, sizes up to 35 are drawn as they are, larger sizes grow more slowly, and 1000 mm
    // is drawn as 97.
    for (Case c : {Case{0, 2}, Case{1, 2}, Case{2, 2}, Case{34, 34}, Case{35, 35}, Case{69, 52}, Case{70, 57},
                   Case{74, 59}, Case{75, 60}, Case{124, 72}, Case{125, 76}, Case{1000, 97}})
        EXPECT_EQ(LeakPictureSlitHeight(c.mm), c.drawn) << c.mm << " mm high";
    // Depths up to 20 mm are drawn as they are, 21 mm is still drawn as 20, and 2000 mm only
    // reaches 119, so deeper slits are compressed.
    for (Case c : {Case{0, 0}, Case{20, 20}, Case{21, 20}, Case{199, 64}, Case{200, 65}, Case{449, 114},
                   Case{450, 115}, Case{2000, 119}})
        EXPECT_EQ(LeakPictureSlitDepth(c.mm), c.drawn) << c.mm << " mm deep";
}

TEST(LeakPicture, OnlyASlitIsDrawnWithMetricLabels)
{
    TLeakageParameters lp;
    lp.height = 0.0125; // 12.5 mm rounds to 12 (halves to even)
    lp.slitdepth = 0.05;
    lp.length = 4.7;
    lp.SPosition = 1;
    // Every dimension is filled in, but LeakType is not SlitLeak, so nothing is shown.
    EXPECT_FALSE(LeakPictureGeometry(lp, '.').Shown);

    lp.LeakType = SlitLeak;
    const TLeakPicture picture = LeakPictureGeometry(lp, '.');
    EXPECT_TRUE(picture.Shown);
    EXPECT_EQ(picture.SlitHeight, 12);
    EXPECT_EQ(picture.SlitDepth, 27);
    EXPECT_FALSE(picture.SlitCentred);
    EXPECT_EQ(picture.SlitCentreY, 175);
    // With a length of 4.7 m this is (1 − 1/5.7)·0.9 + 0.1, about 0.858.
    EXPECT_DOUBLE_EQ(picture.RecedingScale, (1 - 1 / 5.7) * 0.9 + 0.1);
    EXPECT_TRUE(picture.HeightDimension);
    EXPECT_EQ(picture.LengthLabel, "4.7m");
    EXPECT_EQ(picture.DepthLabel, "50mm");
    // The label keeps the unrounded 12.5 mm, while SlitHeight above holds the rounded 12.
    EXPECT_EQ(picture.HeightLabel, "12.5mm");
    // In the user's number format.
    EXPECT_EQ(LeakPictureGeometry(lp, ',').LengthLabel, "4,7m");
    EXPECT_EQ(LeakPictureGeometry(lp, ',').HeightLabel, "12,5mm");

    lp.height = 0.01;
    // A 10 mm slit gets no height dimension, while 12.5 mm did.
    EXPECT_FALSE(LeakPictureGeometry(lp, '.').HeightDimension);
}
