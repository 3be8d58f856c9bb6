#pragma once

// The outline of a drawn button picture: straight edges through the corners, closed
// back to the first one.

#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>

#include <initializer_list>

inline QPainterPath ClosedOutline(std::initializer_list<QPointF> corners)
{
    QPainterPath outline;
    outline.addPolygon(QPolygonF(corners));
    outline.closeSubpath();
    return outline;
}
