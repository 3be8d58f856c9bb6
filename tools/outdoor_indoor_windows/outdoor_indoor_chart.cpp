#include "tools/outdoor_indoor_windows/outdoor_indoor_chart.h"

#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const std::array<QColor, LevelSeries::Count> SeriesColours = {
    QColor(200, 30, 30), QColor(20, 20, 160), QColor(0, 130, 0),    QColor(200, 120, 0),
    QColor(130, 0, 160), QColor(0, 140, 150), QColor(110, 110, 110)};

// The steps of the level axis's labels, dB, the finest first.
constexpr std::array<double, 4> LevelSteps = {20, 40, 100, 200};
// The chart gives each label of a vertical axis the axis height shared among the labels,
// less this padding above and below it and a pixel of text margin, and elides every label
// ("...") whose text is taller than that.
constexpr double LabelPadding = 2 * 4 + 1;

} // namespace

TOutdoorIndoorChart::TOutdoorIndoorChart(QWidget* parent) : QChartView(parent)
{
    setObjectName("ChartLp");
    setRenderHint(QPainter::Antialiasing);
    auto* chart = new QChart;
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setBackgroundRoundness(0);
    chart->legend()->setAlignment(Qt::AlignRight);
    bands_ = new QCategoryAxis;
    bands_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    levels_ = new QValueAxis;
    levels_->setLabelFormat("%.0f");
    chart->addAxis(bands_, Qt::AlignBottom);
    chart->addAxis(levels_, Qt::AlignLeft);
    for (int i = 0; i < LevelSeries::Count; ++i) {
        auto* series = new QLineSeries;
        series->setPointsVisible(true);
        QPen pen(SeriesColours[static_cast<std::size_t>(i)]);
        pen.setWidth(i == LevelSeries::Total ? 3 : 2);
        series->setPen(pen);
        chart->addSeries(series);
        series->attachAxis(bands_);
        series->attachAxis(levels_);
        series_[static_cast<std::size_t>(i)] = series;
    }
    setChart(chart);
    // The room a label has changes with the plot's height.
    connect(chart, &QChart::plotAreaChanged, this, [this] { FitLevelTicks(); });
    Clear({});
    SetLevelMaximum(60);
}

void TOutdoorIndoorChart::Clear(const QStringList& bandLabels)
{
    for (QLineSeries* series : series_)
        series->clear();
    for (const QString& label : bands_->categoriesLabels())
        bands_->remove(label);
    // Every band of an octave chart is labelled; one-third octaves at their octaves only.
    const int step = bandLabels.size() > 10 ? 3 : 1;
    const int first = bandLabels.size() > 10 ? 1 : 0;
    for (int i = first; i < bandLabels.size(); i += step)
        bands_->append(bandLabels[i], i);
    bands_->setRange(-0.5, std::max(0.5, bandLabels.size() - 0.5));
}

void TOutdoorIndoorChart::ClearSeries(int index)
{
    if (index >= 0 && index < LevelSeries::Count)
        series_[static_cast<std::size_t>(index)]->clear();
}

void TOutdoorIndoorChart::AddPoint(int index, double x, double value)
{
    if (index >= 0 && index < LevelSeries::Count && std::isfinite(value))
        series_[static_cast<std::size_t>(index)]->append(x, value);
}

std::vector<QPointF> TOutdoorIndoorChart::Points(int index) const
{
    const QList<QPointF> points = series_.at(static_cast<std::size_t>(index))->points();
    return {points.begin(), points.end()};
}

void TOutdoorIndoorChart::SetInLegend(int index, bool shown)
{
    const QList<QLegendMarker*> markers =
        chart()->legend()->markers(series_.at(static_cast<std::size_t>(index)));
    for (QLegendMarker* marker : markers)
        marker->setVisible(shown);
    // The legend cuts each label to the room it had when last laid out, and a marker hidden
    // then had none: lay it out again now, or a marker shown later stands without its name.
    chart()->legend()->layout()->invalidate();
    chart()->legend()->layout()->activate();
}

bool TOutdoorIndoorChart::InLegend(int index) const
{
    const QList<QLegendMarker*> markers =
        chart()->legend()->markers(series_.at(static_cast<std::size_t>(index)));
    return !markers.isEmpty() && markers.front()->isVisible();
}

void TOutdoorIndoorChart::SetSeriesTitle(int index, const QString& title)
{
    series_.at(static_cast<std::size_t>(index))->setName(title);
}

QString TOutdoorIndoorChart::SeriesTitle(int index) const
{
    return series_.at(static_cast<std::size_t>(index))->name();
}

void TOutdoorIndoorChart::SetLevelAxisTitle(const QString& title)
{
    levels_->setTitleText(title);
}

void TOutdoorIndoorChart::SetFrequencyAxisTitle(const QString& title)
{
    bands_->setTitleText(title);
}

QString TOutdoorIndoorChart::LevelAxisTitle() const
{
    return levels_->titleText();
}

QColor TOutdoorIndoorChart::SeriesColour(int index) const
{
    return series_[static_cast<std::size_t>(index)]->pen().color();
}

QString TOutdoorIndoorChart::FrequencyAxisTitle() const
{
    return bands_->titleText();
}

void TOutdoorIndoorChart::SetLevelMaximum(double maximum)
{
    double smallest = 0;
    for (const QLineSeries* series : series_)
        for (const QPointF& point : series->points())
            smallest = std::min(smallest, point.y());
    levels_->setRange(std::floor(smallest / 10.0) * 10.0, maximum);
    levels_->setTickType(QValueAxis::TicksDynamic);
    levels_->setTickAnchor(0);
    FitLevelTicks();
}

// Negative levels lengthen the axis by a label every 20 dB in the same height; the finest
// step whose labels each have room for their text.
void TOutdoorIndoorChart::FitLevelTicks()
{
    const double height = chart()->plotArea().height();
    const double needed = QFontMetricsF(levels_->labelsFont()).height() + LabelPadding;
    double step = LevelSteps.back();
    for (const double candidate : LevelSteps) {
        const double labels =
            std::floor(levels_->max() / candidate) - std::ceil(levels_->min() / candidate) + 1;
        if (height <= 0 || height / labels >= needed) {
            step = candidate;
            break;
        }
    }
    levels_->setTickInterval(step);
}

double TOutdoorIndoorChart::LevelMinimum() const
{
    return levels_->min();
}

double TOutdoorIndoorChart::LevelMaximum() const
{
    return levels_->max();
}

double TOutdoorIndoorChart::LargestValue() const
{
    double largest = -std::numeric_limits<double>::infinity();
    for (const QLineSeries* series : series_)
        for (const QPointF& point : series->points())
            largest = std::max(largest, point.y());
    return std::isfinite(largest) ? largest : 0.0;
}
