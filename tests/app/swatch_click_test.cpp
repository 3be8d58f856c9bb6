// A colour swatch asks for another colour, and a texture sample chooses its texture, like a
// push button: once, when the left button comes up over it, and not when the button goes
// down or is let go elsewhere.

#include "app/swatch.h"
#include "app/texture_chooser.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct PictureClick {
    const char* name;
    Qt::MouseButton button;
    QPoint releasedAt;
    int expectedClicks;
};

// Each click on a fresh picture made by `make`, pressed inside it at (10, 10).
void ExpectClicksOnlyOnALeftReleaseOver(const std::function<std::unique_ptr<TClickablePicture>()>& make,
                                        QPoint outside)
{
    const PictureClick cases[] = {
        {"left released over it", Qt::LeftButton, QPoint(20, 12), 1},
        {"left moved off before release", Qt::LeftButton, outside, 0},
        {"right released over it", Qt::RightButton, QPoint(20, 12), 0},
    };
    for (const PictureClick& click : cases) {
        SCOPED_TRACE(click.name);
        const std::unique_ptr<TClickablePicture> picture = make();
        picture->show();
        QSignalSpy clicks(picture.get(), &TClickablePicture::clicked);

        QTest::mousePress(picture.get(), click.button, {}, QPoint(10, 10));
        EXPECT_EQ(clicks.count(), 0) << "a press alone chooses nothing";
        QTest::mouseRelease(picture.get(), click.button, {}, click.releasedAt);
        EXPECT_EQ(clicks.count(), click.expectedClicks);
    }
}

TEST(SwatchClicks, ChooseOnlyOnALeftReleaseOverTheSwatch)
{
    ExpectClicksOnlyOnALeftReleaseOver(
        [] {
            auto swatch = std::make_unique<TSwatch>("PnColour");
            swatch->resize(48, 22);
            return swatch;
        },
        QPoint(60, 12));
}

TEST(SwatchClicks, ATextureSampleChoosesOnlyOnALeftReleaseOverIt)
{
    ExpectClicksOnlyOnALeftReleaseOver([] { return std::make_unique<TTextureSampleBox>(3, 0x00FF00, nullptr); },
                                       QPoint(200, 12));
}

} // namespace
