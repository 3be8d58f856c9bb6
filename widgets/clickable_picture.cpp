#include "widgets/clickable_picture.h"

#include <QMouseEvent>

void TClickablePicture::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
}
