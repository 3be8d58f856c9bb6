/*
 * Emits clicked for the left button, either as it goes down or, in Release mode, as it comes up
 * inside the widget.
 */
#include "widgets/clickable_picture.h"

#include <QMouseEvent>

TClickablePicture::TClickablePicture(QWidget* parent, ClickOn on) : QWidget(parent), on_(on) {}

void TClickablePicture::mousePressEvent(QMouseEvent* event)
{
    // Release mode leaves the press to QWidget's own handler.
    if (on_ == ClickOn::Release)
        QWidget::mousePressEvent(event);
    else if (event->button() == Qt::LeftButton)
        emit clicked();
}

void TClickablePicture::mouseReleaseEvent(QMouseEvent* event)
{
    if (on_ == ClickOn::Release && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}
