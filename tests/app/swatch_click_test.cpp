// A colour swatch asks for another colour like a push button: once, when the left button
// comes up over it, and not when the button goes down or is let go elsewhere.

#include "app/swatch.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct SwatchClick {
    const char* name;
    Qt::MouseButton button;
    QPoint releasedAt;
    int expectedClicks;
};

TEST(SwatchClicks, ChooseOnlyOnALeftReleaseOverTheSwatch)
{
    const SwatchClick cases[] = {
        {"left released over it", Qt::LeftButton, QPoint(20, 12), 1},
        {"left moved off before release", Qt::LeftButton, QPoint(60, 12), 0},
        {"right released over it", Qt::RightButton, QPoint(20, 12), 0},
    };
    for (const SwatchClick& click : cases) {
        SCOPED_TRACE(click.name);
        TSwatch swatch("PnColour");
        swatch.resize(48, 22);
        swatch.show();
        QSignalSpy clicks(&swatch, &TSwatch::clicked);

        QTest::mousePress(&swatch, click.button, {}, QPoint(10, 10));
        EXPECT_EQ(clicks.count(), 0) << "a press alone chooses nothing";
        QTest::mouseRelease(&swatch, click.button, {}, click.releasedAt);
        EXPECT_EQ(clicks.count(), click.expectedClicks);
    }
}

} // namespace
