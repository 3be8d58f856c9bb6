/*
 * Draws the listen button's six 32-pixel pictures and reports left and right mouse releases as
 * Released. ListenIcon reads the index two ways: odd indices mean playing and are drawn in green
 * with waves or strike marks, and the range picks the picture. 4 and above is the hammer, 2 and 3
 * the speaker behind a wall, and 0 and 1 the plain speaker. SetImageIndex redraws only when the
 * index changes.
 */
#include "tools/auralisation_windows/listen_button.h"

#include "widgets/closed_outline.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr int Side = 32;

// A loudspeaker facing right, with sound waves while it plays.
void DrawSpeaker(QPainter& p, const QColor& colour, bool playing)
{
    p.setPen(QPen(colour, 1.5));
    p.setBrush(colour);
    p.drawPath(ClosedOutline({{5, 12}, {10, 12}, {17, 6}, {17, 26}, {10, 20}, {5, 20}}));
    if (playing) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colour, 2));
        for (int r : {5, 9, 13})
            p.drawArc(QRectF(17 - r, 16 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    }
}

// A hammer striking a floor: the tapping machine.
void DrawHammer(QPainter& p, const QColor& colour, bool playing)
{
    p.setPen(QPen(colour, 2));
    p.drawLine(3, 28, 29, 28);
    p.setBrush(colour);
    p.drawRect(QRectF(12, 14, 8, 12));
    p.drawLine(16, 14, 16, 4);
    if (playing) {
        p.drawLine(6, 24, 9, 21);
        p.drawLine(26, 24, 23, 21);
    }
}

QIcon ListenIcon(int index)
{
    QPixmap pixmap(Side, Side);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // For example, index 3 is playing and at least ReceivingIdle, so it gives a green speaker with
    // waves behind the brown wall line.
    const bool playing = index % 2 == 1;
    const QColor colour = playing ? QColor(0, 140, 60) : QColor(60, 60, 60);
    if (index >= ListenImage::ImpactIdle) {
        DrawHammer(p, colour, playing);
    } else {
        DrawSpeaker(p, colour, playing);
        if (index >= ListenImage::ReceivingIdle) { // heard through a wall
            p.setPen(QPen(QColor(138, 90, 0), 3));
            p.drawLine(2, 4, 2, 28);
        }
    }
    return QIcon(pixmap);
}

} // namespace

TListenButton::TListenButton(const QString& name, QWidget* parent) : QToolButton(parent)
{
    setObjectName(name);
    setIconSize(QSize(Side, Side));
    setAutoRaise(true);
}

void TListenButton::SetImageIndex(int index)
{
    if (index == image_)
        return;
    image_ = index;
    setIcon(ListenIcon(index));
}

void TListenButton::mousePressEvent(QMouseEvent* event)
{
    // A right press stays with the button, so that its release comes here too.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QToolButton::mousePressEvent(event);
}

void TListenButton::mouseReleaseEvent(QMouseEvent* event)
{
    const Qt::MouseButton button = event->button();
    // The base class never sees a right release, so a right click never clicks the button. A left
    // release reaches the base class first and is then reported as well.
    if (button != Qt::RightButton)
        QToolButton::mouseReleaseEvent(event);
    if (button == Qt::LeftButton || button == Qt::RightButton)
        emit Released(button);
}
