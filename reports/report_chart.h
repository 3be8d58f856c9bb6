#pragma once

// The results chart as values: the series the window's chart shows, its level range
// and axis titles. The report draws it straight onto the page.

#include "reports/page_canvas.h"

#include <QPointF>

#include <vector>

struct TReportChartSeries {
    QString Title;
    QColor Colour = Qt::black;
    int Width = 2; // screen pixels of the window's chart
    PagePenStyle Style = PagePenStyle::Solid;
    bool Line = true;   // joined by a line
    bool Marks = false; // each point marked with a circle
    bool InLegend = true;
    std::vector<QPointF> Points; // (band position 1 = 50 Hz .. 21 = 5 kHz, level)
};

struct TReportChart {
    QString LevelTitle;
    QString FrequencyTitle;
    double LevelMinimum = 0;
    double LevelMaximum = 80;
    std::vector<TReportChartSeries> Series;
};

// Draws the chart inside `rect`: frame, grid, band and level labels, the series and a
// legend beneath the plot. Values outside the level range are clipped to it.
void DrawReportChart(TPageCanvas& canvas, const TPageRect& rect, const TReportChart& chart);
