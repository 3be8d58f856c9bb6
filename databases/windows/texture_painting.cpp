/*
 * Turns texture numbers into Qt hatch brushes and paints face boxes: first a colour fill with a
 * grey outline, then, if the texture has a hatch, a second pass with black hatch lines over it.
 * TDisplayPanel paints from two neighbouring display slots, the colour at its colour slot and the
 * texture in the next one. It paints solid grey while disabled and repaints when its enabled state
 * changes.
 */
#include "databases/windows/texture_painting.h"

#include "widgets/stored_colour.h"

#include <QPaintEvent>

std::optional<Qt::BrushStyle> HatchStyle(std::int32_t texture)
{
    switch (texture) {
    case 2:
        return Qt::HorPattern;
    case 3:
        return Qt::VerPattern;
    case 4:
        return Qt::FDiagPattern; // falling from left to right
    case 5:
        return Qt::BDiagPattern; // rising from left to right
    case 6:
        return Qt::CrossPattern;
    case 7:
        return Qt::DiagCrossPattern;
    // Solid (0), clear (1) and any other number get no hatch, so the box shows only its colour
    // fill.
    default:
        return std::nullopt;
    }
}

void PaintTexturedBox(QPainter& painter, const QRect& box, std::int32_t colour, std::int32_t texture)
{
    // QRect's right and bottom edges are inclusive, so shrinking by one keeps the one-pixel
    // outline inside the widget; for a 20×10 box the outline covers x 0..19 and y 0..9.
    const QRect inside = box.adjusted(0, 0, -1, -1);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.setBrush(ColourOf(colour));
    painter.drawRect(inside);
    if (const auto hatch = HatchStyle(texture)) {
        // A pattern brush paints only its lines, so the colour fill shows between them; the same
        // grey pen draws the outline again.
        painter.setBrush(QBrush(Qt::black, *hatch));
        painter.drawRect(inside);
    }
}

void PaintDisabledBox(QPainter& painter, const QRect& box)
{
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.setBrush(QColor(0x80, 0x80, 0x80));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
}

TDisplayPanel::TDisplayPanel(const TDisplaySlots& displaySlots, int colourSlot, QWidget* parent)
    : TClickablePicture(parent, ClickOn::Release), slots_(displaySlots), colourSlot_(colourSlot)
{
    setCursor(Qt::PointingHandCursor);
}

void TDisplayPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (isEnabled())
        PaintTexturedBox(painter, rect(), slots_.at(static_cast<std::size_t>(colourSlot_)),
                         slots_.at(static_cast<std::size_t>(colourSlot_ + 1)));
    else
        PaintDisabledBox(painter, rect());
}

void TDisplayPanel::changeEvent(QEvent* event)
{
    // Painting depends on isEnabled, so a change of the enabled state needs a repaint.
    if (event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}
