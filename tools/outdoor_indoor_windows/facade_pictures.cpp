#include "tools/outdoor_indoor_windows/facade_pictures.h"

#include <QPainter>

namespace {

// Drawn in a 100 × 100 box: the building to the right of x = 60, the street to the left.
void DrawShape(QPainter& p, int shape)
{
    const QBrush wall(QColor(190, 190, 190));
    const QPen edge(Qt::black, 1.5);
    p.setPen(edge);
    p.setBrush(wall);
    auto slab = [&](double x1, double x2, double y) { p.drawRect(QRectF(x1, y, x2 - x1, 5)); };
    auto parapet = [&](double x, double y, double height) { p.drawRect(QRectF(x, y - height, 3, height)); };
    switch (shape) {
    case 1: // plane facade
        p.drawRect(QRectF(60, 5, 35, 90));
        break;
    case 2: // galleries: a walkway under the floor above, open to the street
    case 3:
    case 4:
    case 5: {
        p.drawRect(QRectF(75, 5, 20, 90));
        slab(40, 75, 25);
        slab(40, 75, 65);
        if (shape >= 3)
            parapet(40, 65, shape == 3 ? 12 : 22);
        if (shape == 5)
            p.drawRect(QRectF(40, 30, 3, 10)); // a downstand at the edge of the floor above
        break;
    }
    case 6: // balconies: a slab in front of the facade, with or without a roof above
    case 7:
    case 8:
        p.drawRect(QRectF(60, 5, 35, 90));
        slab(30, 60, 65);
        parapet(30, 65, shape == 6 ? 10 : 20);
        if (shape >= 7)
            slab(30, 60, 25);
        if (shape == 8)
            p.drawRect(QRectF(60 - 3, 30, 3, 35));
        break;
    default: // terrace: the facade set back above a roof
        p.drawRect(QRectF(25, 55, 70, 40));
        p.drawRect(QRectF(65, 5, 30, 50));
        parapet(25, 55, 12);
        break;
    }
    p.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
    p.drawLine(QPointF(2, 97), QPointF(98, 97));
}

} // namespace

TFacadeShapePicture::TFacadeShapePicture(int shape, QWidget* parent)
    : TClickablePicture(parent), shape_(shape)
{
    setCursor(Qt::PointingHandCursor);
    setMinimumSize(64, 64);
}

void TFacadeShapePicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    const double side = std::min(width(), height());
    p.translate((width() - side) / 2, (height() - side) / 2);
    p.scale(side / 100.0, side / 100.0);
    DrawShape(p, shape_);
}

TFacadeParameterPicture::TFacadeParameterPicture(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(130, 110);
}

void TFacadeParameterPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    const double sx = width() / 150.0, sy = height() / 130.0;
    p.scale(sx, sy);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(190, 190, 190));
    p.drawRect(QRectF(110, 5, 35, 120)); // the building
    p.drawRect(QRectF(70, 30, 40, 6));   // the roof over the gallery, absorbing underneath
    p.drawRect(QRectF(70, 90, 40, 6));   // the gallery floor
    p.setPen(QPen(QColor(0, 90, 160), 3));
    p.drawLine(QPointF(72, 37), QPointF(108, 37));
    p.setPen(QPen(Qt::red, 1.2, Qt::DashLine));
    p.drawLine(QPointF(5, 124), QPointF(108, 37)); // from the road to the roof's edge
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(60, 90), QPointF(60, 40));
    p.drawLine(QPointF(56, 44), QPointF(60, 38));
    p.drawLine(QPointF(64, 44), QPointF(60, 38));
}
