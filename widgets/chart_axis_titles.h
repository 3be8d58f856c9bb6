#pragma once

// The titles of a chart view's axes, held on the view itself: a chart drawn again (new
// axes for another record) takes them from there, and the window texts set and read them
// by the view's name like any other caption.

#include <QAbstractAxis>
#include <QChart>
#include <QChartView>
#include <QString>
#include <QVariant>

// Vertical: the level axis; horizontal: the frequency axis.
inline const char* ChartAxisTitleProperty(Qt::Orientation orientation)
{
    return orientation == Qt::Vertical ? "levelAxisTitle" : "frequencyAxisTitle";
}

inline QString ChartAxisTitle(const QChartView* view, Qt::Orientation orientation)
{
    return view->property(ChartAxisTitleProperty(orientation)).toString();
}

inline void SetChartAxisTitle(QChartView* view, Qt::Orientation orientation, const QString& title)
{
    view->setProperty(ChartAxisTitleProperty(orientation), title);
    for (QAbstractAxis* axis : view->chart()->axes(orientation))
        axis->setTitleText(title);
}
