#pragma once

// The outline of a drawn button picture: straight edges through the corners, closed
// back to the first one.

#include <QPainterPath>
#include <QPointF>

#include <initializer_list>

inline QPainterPath ClosedOutline(std::initializer_list<QPointF> corners)
{
    QPainterPath outline;
    for (const QPointF& corner : corners) {
        if (outline.elementCount() == 0)
            outline.moveTo(corner);
        else
            outline.lineTo(corner);
    }
    outline.closeSubpath();
    return outline;
}
