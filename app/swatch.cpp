/*
 * Shows a colour and texture as a clickable picture. When enabled, it hands both to PaintSwatch;
 * when disabled, it draws a grey-outlined box in the disabled window colour. Show stores both
 * values and repaints.
 */
#include "app/swatch.h"

#include "app/dialog_services.h"

#include <QPainter>

// The click registers on mouse release.
TSwatch::TSwatch(const QString& name, QWidget* parent) : TClickablePicture(parent, ClickOn::Release)
{
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
    setMinimumSize(36, 20);
}

void TSwatch::Show(std::int32_t colour, std::int32_t texture)
{
    colour_ = colour;
    texture_ = texture;
    update();
}

void TSwatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (isEnabled()) {
        PaintSwatch(painter, rect(), colour_, texture_);
    } else {
        painter.setPen(QColor(0x80, 0x80, 0x80));
        painter.setBrush(palette().color(QPalette::Disabled, QPalette::Window));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
