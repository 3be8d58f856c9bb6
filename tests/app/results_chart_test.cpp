// The results chart as the screen shows it: a new plot leaves nothing of the last one.

#include "app/results_chart.h"

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// What the screen holds of the chart now, after every pending repaint.
QImage OnScreen(TResultsChart& chart)
{
    QApplication::sendPostedEvents();
    QApplication::processEvents();
    QApplication::processEvents();
    return chart.screen()->grabWindow(chart.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The chart drawn afresh from what it holds.
QImage Drawn(TResultsChart& chart)
{
    return chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Curves of one plot: the result from 50 Hz, the panel alone (dashed) and the broad flanking band.
TChartPlot Plot(double result, bool panel)
{
    TChartPlot plot;
    for (int p = 1; p <= 21; ++p) {
        plot.Add(ChartSeries::Result, p, result + p);
        if (panel) {
            plot.Add(ChartSeries::PanelResult, p, result - 10 + p);
            plot.Add(ChartSeries::FlankingLimit, p, result + 20 + p);
        }
    }
    return plot;
}

// A recalculation, or another construction, repaints every curve: no marker or piece of a
// dashed line of the previous plot stays on the screen.
TEST(ResultsChart, ANewPlotLeavesNothingOfTheLastOnScreen)
{
    TResultsChart chart;
    chart.resize(500, 320);
    chart.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
    chart.ShowPlot(Plot(30, true));
    chart.SetLevelRange(0, 80);
    OnScreen(chart);

    chart.ShowPlot(Plot(10, false));
    chart.SetLevelRange(0, 80);
    const QImage shown = OnScreen(chart);
    const QImage drawn = Drawn(chart);
    ASSERT_EQ(shown.size(), drawn.size());
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            differing += shown.pixel(x, y) != drawn.pixel(x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0) << "pixels of the previous plot left on the screen";
}

} // namespace
