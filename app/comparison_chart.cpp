/*
 * Builds the comparison chart: four line series share a category axis of band positions 0 to 22,
 * labelled at the octave centres, and a symmetric level axis in decibels. The series are made in
 * the order of Styles, so their index in series_ is the place the header's constants name.
 * AddPoint appends to one series and widens the level axis in 5 dB steps, and ClearSeries empties
 * them all and returns the axis to ±10 dB. Below the chart, a legend of icon-and-title rows is
 * laid out in one or two columns by PlaceLegend, at construction and after every resize.
 */
#include "app/comparison_chart.h"

#include "app/results_chart.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

struct SeriesStyle {
    const char* name;
    const char* title;
    QColor colour;
    qreal width;
    bool points;
};

// The order of this table fixes each series' index; only the mean series draws its points.
const SeriesStyle Styles[] = {
    {"LineSeries1", "Mean (ORVEL minus Lab)", QColor(0, 0, 255), 2, true},
    {"LineSeries2", "1.5*Sigma", QColor(0, 128, 128), 2, false},
    {"LineSeries3", "Upper limit (ISO reproducibility)", QColor(255, 0, 0), 2, false},
    {"LineSeries5", "Lower limit (ISO reproducibility)", QColor(255, 0, 0), 1, false},
};

const char* const OctaveLabels[] = {"63", "125", "250", "500", "1000", "2000", "4000"};

// A short stroke of a series' pen, with its point when it shows points.
QPixmap LegendIcon(const SeriesStyle& style)
{
    QPixmap icon(22, 12);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(style.colour, style.width));
    painter.drawLine(QPointF(1, 6), QPointF(21, 6));
    if (style.points) {
        painter.setBrush(style.colour);
        painter.drawEllipse(QPointF(11, 6), 3, 3);
    }
    return icon;
}

} // namespace

TComparisonChart::TComparisonChart(QWidget* parent) : QWidget(parent)
{
    setObjectName("ChComparison");
    View = new QChartView(this);
    View->setRenderHint(QPainter::Antialiasing);
    auto* chart = new QChart;
    chart->setBackgroundRoundness(0);
    chart->legend()->setVisible(false);

    auto* bands = new QCategoryAxis;
    bands->setRange(0, 22);
    bands->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // Label j sits at position 3j+2, three band positions per octave: 63 Hz at 2, 125 at 5, up to
    // 4000 at 20.
    for (int j = 0; j < 7; ++j)
        bands->append(QString::fromLatin1(OctaveLabels[j]), 3 * j + 2);
    bands->setTitleText("frequency (Hz)");
    levels_ = new QValueAxis;
    // The level axis starts at ±10 dB with whole-number labels; AddPoint only ever widens it.
    levels_->setRange(-10, 10);
    levels_->setLabelFormat("%.0f");
    levels_->setTitleText("Difference (dB)");
    chart->addAxis(bands, Qt::AlignBottom);
    chart->addAxis(levels_, Qt::AlignLeft);
    for (const SeriesStyle& style : Styles) {
        auto* series = new QLineSeries;
        series->setObjectName(style.name);
        series->setName(style.title);
        series->setPen(QPen(style.colour, style.width));
        series->setPointsVisible(style.points);
        chart->addSeries(series);
        series->attachAxis(bands);
        series->attachAxis(levels_);
        series_.push_back(series);
    }
    View->setChart(chart);

    // The limits' titles are too long to share a row with more than one other.
    legend_ = new QGridLayout;
    legend_->setContentsMargins(8, 0, 8, 4);
    legend_->setHorizontalSpacing(16);
    // Each entry is built once and kept in entries_; PlaceLegend only moves these layouts between
    // grid cells.
    for (const SeriesStyle& style : Styles) {
        auto* icon = new QLabel(this);
        icon->setPixmap(LegendIcon(style));
        auto* title = new QLabel(style.title, this);
        auto* item = new QHBoxLayout;
        item->addWidget(icon);
        item->addWidget(title);
        item->addStretch();
        entries_.push_back(item);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(View, 1);
    layout->addLayout(legend_);
    // legendColumns_ starts at 0, so this first call always lays out the legend.
    PlaceLegend();
}

void TComparisonChart::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceLegend();
}

void TComparisonChart::PlaceLegend()
{
    // The widest pair of entries side by side, with the legend's margins and spacing.
    int pair = 0;
    // Entries are paired as (0,1) and (2,3); an odd last entry would not count toward the width.
    for (std::size_t e = 0; e + 1 < entries_.size(); e += 2)
        pair = std::max(pair, entries_[e]->sizeHint().width() + entries_[e + 1]->sizeHint().width());
    const QMargins margins = legend_->contentsMargins();
    // Two columns are used only if the widest pair plus the spacing and both margins fits in the
    // widget's width.
    const int columns = pair + legend_->horizontalSpacing() + margins.left() + margins.right() <= width() ? 2 : 1;
    // If the column count is unchanged, nothing is removed or re-added, so ordinary resizes cost
    // only the width sums.
    if (columns == legendColumns_)
        return;
    legendColumns_ = columns;
    for (QLayout* entry : entries_)
        legend_->removeItem(entry);
    for (std::size_t e = 0; e < entries_.size(); ++e) {
        const int n = static_cast<int>(e);
        // Entry e goes to row e / columns and column e % columns. With two columns, entry 3 lands
        // in row 1, column 1.
        legend_->addLayout(entries_[e], n / columns, n % columns);
    }
}

QLineSeries* TComparisonChart::Series(int index) const
{
    // An index outside 0 to 3 gives nullptr instead of reading past the vector.
    return index >= 0 && index < static_cast<int>(series_.size()) ? series_[static_cast<std::size_t>(index)]
                                                                   : nullptr;
}

std::vector<QPointF> TComparisonChart::Points(int index) const
{
    return SeriesPoints(Series(index));
}

void TComparisonChart::ClearSeries()
{
    for (QLineSeries* series : series_)
        series->clear();
    levels_->setRange(-10, 10);
}

void TComparisonChart::AddPoint(int index, int position, double value)
{
    QLineSeries* series = Series(index);
    // An unknown series and non-finite values are ignored, so NaN or infinity never reaches the
    // axis.
    if (!series || !std::isfinite(value))
        return;
    series->append(position, value);
    // The value's size is rounded up to a multiple of 5. A value of -12.3 gives 15, and the axis
    // becomes ±15 dB if it was narrower.
    const double reach = std::ceil(std::abs(value) / 5.0) * 5.0;
    if (reach > levels_->max())
        levels_->setRange(-reach, reach);
}
