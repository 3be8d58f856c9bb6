/*
 * Draws a small cross-section sketch of a profile shape into a white pixmap inside a one-pixel
 * grey frame. The trapezoidal and composite steel floor shapes share one two-rib outline, and the
 * composite one adds a concrete fill above the ribs. The corrugated shape is a sine wave, and
 * every other shape is a flat line at mid height. Dashed brown lines mark the pitch and the
 * height. Every coordinate is a fraction of the requested size, so the sketch scales to any size.
 */
#include "databases/windows/profile_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

QPixmap ProfilePicture(MatType shape, QSize size)
{
    QPixmap picture(size);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();
    const QColor steel(0x50, 0x60, 0x78);
    const QColor concrete(0xC8, 0xC8, 0xC0);
    QPen sheet(steel, 3);
    QPen dimension(QColor(0x8A, 0x5A, 0x00), 1, Qt::DashLine);

    // The y axis grows downward, so the sheet lies between 38% (crest) and 72% (valley) of the
    // height; with h = 100, top is 38 and base is 72.
    const double base = h * 0.72;
    const double top = h * 0.38;
    QPainterPath path;
    switch (shape) {
    case MatType::Trapezoidal:
    case MatType::CompositeSteelFloor: {
        // Two ribs: valley, rising web, crest, falling web.
        const double pitch = w * 0.42;
        double x = w * 0.04;
        path.moveTo(x, base);
        for (int rib = 0; rib < 2; ++rib) {
            path.lineTo(x + pitch * 0.25, base);
            path.lineTo(x + pitch * 0.40, top);
            path.lineTo(x + pitch * 0.70, top);
            path.lineTo(x + pitch * 0.85, base);
            x += pitch;
        }
        path.lineTo(w * 0.96, base);
        if (shape == MatType::CompositeSteelFloor) {
            // The slab copies the rib outline and closes it along a top edge at 12% of the height,
            // so the fill covers the ribs' hollows up to that edge. It is filled before the sheet
            // is stroked, so the steel line stays on top.
            QPainterPath slab = path;
            slab.lineTo(w * 0.96, h * 0.12);
            slab.lineTo(w * 0.04, h * 0.12);
            slab.closeSubpath();
            painter.fillPath(slab, concrete);
        }
        painter.setPen(dimension);
        // The dashed line runs 10 px above the crests from the middle of the first crest (0.55
        // pitch) to the same point one pitch later, which marks the pitch; the vertical line at
        // 0.9w marks the height from crest to valley.
        painter.drawLine(QPointF(w * 0.04 + pitch * 0.55, top - 10),
                         QPointF(w * 0.04 + pitch * 1.55, top - 10));
        painter.drawLine(QPointF(w * 0.9, top), QPointF(w * 0.9, base));
        break;
    }
    case MatType::Corrugated: {
        // The wave is half the sheet height up and down about its middle, with a period of 0.3w,
        // sampled every 2 px; with w = 200 the period is 60 px, and the dimension line from 0.04w
        // to 0.34w spans exactly one period.
        const double amplitude = (base - top) / 2;
        const double middle = (base + top) / 2;
        path.moveTo(w * 0.04, middle);
        for (double x = w * 0.04; x <= w * 0.96; x += 2)
            path.lineTo(x, middle - amplitude * std::sin((x - w * 0.04) / (w * 0.3) * 2 * std::numbers::pi));
        painter.setPen(dimension);
        painter.drawLine(QPointF(w * 0.04, top - 10), QPointF(w * 0.34, top - 10));
        painter.drawLine(QPointF(w * 0.9, top), QPointF(w * 0.9, base));
        break;
    }
    default:
        path.moveTo(w * 0.04, (base + top) / 2);
        path.lineTo(w * 0.96, (base + top) / 2);
        break;
    }
    // The outline is stroked last and with no brush, so the closed parts of the path are not
    // filled over the concrete.
    painter.setPen(sheet);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setPen(QColor(0xB0, 0xB0, 0xB0));
    // The half-pixel offsets put the one-pixel frame on pixel centres along the picture's edge.
    painter.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    return picture;
}
