// The page canvas over a painter: a turned text's cell turns with it.

#include "reports/painter_canvas.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

TEST(PainterCanvas, ATurnedTextFillsItsTurnedCellOnly)
{
    // 254 dots per inch: one dot a tenth of a millimetre.
    QImage image(1000, 1000, QImage::Format_RGB32);
    image.setDotsPerMeterX(10000);
    image.setDotsPerMeterY(10000);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        TPainterCanvas canvas(painter, 1000, 1000);
        canvas.Brush.Clear = false;
        canvas.Brush.Colour = Qt::white;
        canvas.Font.Size = 20;
        canvas.Font.Colour = Qt::white;
        canvas.Font.Angle = 90; // reads upwards from (500, 600)
        canvas.TextOut(500, 600, QStringLiteral("WWWWWW"));
        EXPECT_GT(canvas.TextWidth(QStringLiteral("WWWWWW")), 200);
    }
    // The cell stands above the point, right of it; nothing below the point is filled.
    EXPECT_EQ(image.pixelColor(510, 420), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(600, 620), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(700, 610), QColor(Qt::black));
}

} // namespace
