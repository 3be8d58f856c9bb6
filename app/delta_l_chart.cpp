/*
 * Draws up to three impact-sound reduction spectra as lines inside a frame, with a level grid,
 * octave labels, a rotated level title and a legend. The setters only store a series or a title
 * and call update(); paintEvent reads that state on each paint and lays everything out from the
 * font's metrics. The value axis grows in steps of ten to hold every drawn value, and the
 * frequency axis runs past the last data band so the last octave label has room.
 */
#include "app/delta_l_chart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr int FirstBand = 4;      // 50 Hz
constexpr int LastBand = 24;      // 5 kHz
constexpr int LabelLastBand = 26; // the octave labels run to 8 kHz

// Colours follow the series' position, so a series keeps its colour when the others are hidden.
const QColor SeriesColours[] = {QColor(0, 90, 138), QColor(200, 60, 40), QColor(40, 140, 60)};

} // namespace

TDeltaLChart::TDeltaLChart(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(220, 210);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    // The third series, the calculated one, starts hidden.
    series_[2].Shown = false;
}

void TDeltaLChart::SetSeries(int series, const spectrum& values, const QString& title, bool hasValues)
{
    Series& s = series_.at(static_cast<std::size_t>(series));
    s.Values = values;
    s.Title = title;
    s.HasValues = hasValues;
    update();
}

void TDeltaLChart::ShowSeries(int series, bool shown)
{
    series_.at(static_cast<std::size_t>(series)).Shown = shown;
    update();
}

void TDeltaLChart::SetAxisTitles(const QString& value, const QString& frequency)
{
    valueTitle_ = value;
    frequencyTitle_ = frequency;
    update();
}

void TDeltaLChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics(font());
    // The left margin holds the rotated title and the widest tick label, taken as "-10", plus a
    // gap. The bottom holds three text rows: the octave labels, the frequency title and the
    // legend.
    const int left = metrics.height() * 2 + metrics.horizontalAdvance("-10") + 4;
    const int bottom = metrics.height() * 3 + 12;
    const QRectF plot(left, 8, width() - left - 10, height() - bottom - 8);
    if (plot.width() < 40 || plot.height() < 40)
        return;

    // The axis always spans at least 0..30, so the scale below never divides by zero. For example,
    // values from -3 to 34 give an axis from -10 to 40.
    double low = 0;
    double high = 30;
    for (const Series& s : series_)
        if (s.Shown && s.HasValues)
            for (int b = FirstBand; b <= LastBand; ++b) {
                low = std::min(low, s.Values[static_cast<std::size_t>(b)]);
                high = std::max(high, s.Values[static_cast<std::size_t>(b)]);
            }
    const double bottomValue = std::floor(low / 10) * 10;
    const double topValue = std::ceil(high / 10) * 10;
    auto x = [&](int band) {
        // Band 4 sits at the left edge and band 26 at the right, so the data, which ends at band
        // 24, fills 20/22 of the width.
        return plot.left() + plot.width() * (band - FirstBand) / (LabelLastBand - FirstBand);
    };
    auto y = [&](double v) {
        return plot.bottom() - plot.height() * (v - bottomValue) / (topValue - bottomValue);
    };

    painter.setPen(QColor(225, 225, 225));
    for (double v = bottomValue; v <= topValue; v += 10)
        painter.drawLine(QPointF(plot.left(), y(v)), QPointF(plot.right(), y(v)));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(plot);
    for (double v = bottomValue; v <= topValue; v += 10) {
        const QString label = QString::number(v, 'f', 0);
        painter.drawText(
            QPointF(plot.left() - metrics.horizontalAdvance(label) - 4, y(v) + metrics.ascent() / 2.0),
            label);
    }
    // Octave labels, 63 Hz to 8 kHz.
    for (int band = FirstBand + 1; band <= LabelLastBand; band += 3) {
        // The label table is indexed three places after the chart's band number, and a label is
        // drawn at every third band from 5 to 26.
        const std::string_view text = ThirdOctaveLabels[static_cast<std::size_t>(band + 3)];
        const QString label = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        painter.drawText(
            QPointF(x(band) - metrics.horizontalAdvance(label) / 2.0, plot.bottom() + metrics.height()),
            label);
    }
    painter.drawText(
        QRectF(plot.left(), plot.bottom() + metrics.height() + 4, plot.width(), metrics.height()),
        Qt::AlignCenter, frequencyTitle_);
    // The level title is long beside a short axis: a smaller font, and cut at its end
    // rather than at both ends when it still does not fit.
    painter.save();
    QFont titleFont = font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 0.85);
    painter.setFont(titleFont);
    const QFontMetrics titleMetrics(titleFont);
    // The origin moves to the middle of the column left of the plot; after the rotation, the box
    // centred on it runs along the plot's height.
    painter.translate(metrics.height() / 2.0 + 2, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height() / 2, -metrics.height() / 2.0, plot.height(), metrics.height()),
                     Qt::AlignCenter,
                     titleMetrics.elidedText(valueTitle_, Qt::ElideRight, static_cast<int>(plot.height())));
    painter.restore();

    qreal legend = plot.left();
    const qreal legendY = plot.bottom() + 2.5 * metrics.height() + 8;
    for (std::size_t i = 0; i < series_.size(); ++i) {
        const Series& s = series_[i];
        // Hidden or empty series get neither a line nor a legend entry, and they leave no gap in
        // the legend.
        if (!s.Shown || !s.HasValues)
            continue;
        QPainterPath line;
        for (int b = FirstBand; b <= LastBand; ++b) {
            const QPointF point(x(b), y(s.Values[static_cast<std::size_t>(b)]));
            if (b == FirstBand)
                line.moveTo(point);
            else
                line.lineTo(point);
        }
        painter.setPen(QPen(SeriesColours[i], 2));
        painter.drawPath(line);
        painter.drawLine(QPointF(legend, legendY), QPointF(legend + 14, legendY));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QPointF(legend + 18, legendY + metrics.ascent() / 2.0 - 1), s.Title);
        // The next entry starts past this one's 14-pixel stroke, 4-pixel gap and title, plus 8
        // pixels of space.
        legend += 26 + metrics.horizontalAdvance(s.Title);
    }
}
