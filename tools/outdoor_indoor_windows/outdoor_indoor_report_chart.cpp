/*
 * Copies the calculator chart's axis titles, level range and each series that has points into a
 * report chart, carrying every series' title, colour and legend visibility and moving each point's
 * x from the chart's band position to the report's frequency position.
 */
#include "tools/outdoor_indoor_windows/outdoor_indoor_report_chart.h"

#include "tools/outdoor_indoor_windows/outdoor_indoor_chart.h"

#include "tools/outdoor_indoor/band_columns.h"

TReportChart OutdoorIndoorReportChart(const TOutdoorIndoorChart& chart, std::int32_t bandwidth)
{
    TReportChart values;
    values.LevelTitle = chart.LevelAxisTitle();
    values.FrequencyTitle = chart.FrequencyAxisTitle();
    values.LevelMinimum = chart.LevelMinimum();
    values.LevelMaximum = chart.LevelMaximum();
    for (int i = 0; i < LevelSeries::Count; ++i) {
        const std::vector<QPointF> points = chart.Points(i);
        if (points.empty())
            continue;
        TReportChartSeries s;
        s.Title = chart.SeriesTitle(i);
        s.Colour = chart.SeriesColour(i);
        s.InLegend = chart.InLegend(i);
        for (const QPointF& p : points)
            s.Points.emplace_back(bandwidth == ThirdOctaveBands ? p.x() + 1 : 2 + 3 * p.x(), p.y());
        values.Series.push_back(std::move(s));
    }
    return values;
}
