#include "app/swatch.h"

#include "app/dialog_services.h"

#include <QMouseEvent>
#include <QPainter>

TSwatch::TSwatch(const QString& name, QWidget* parent) : QWidget(parent)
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

void TSwatch::mouseReleaseEvent(QMouseEvent* event)
{
    if (isEnabled() && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}
