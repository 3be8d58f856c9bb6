/*
 * Draws one spectrum as a line with a dot per band from band index 4 to 24, on a white background.
 * SetSpectrum stores the values and both axis titles, clears any note and marks the chart as
 * shown. Clear hides the line and keeps a note to write instead. Both request a repaint, so all
 * drawing happens in paintEvent. paintEvent sizes the margins from the font metrics and scales the
 * value axis from 0 to a multiple of 10, never below 60. It then draws the grid, the labels and
 * both titles, and last either the note or the line.
 */
#include "app/spectrum_chart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Index into the spectrum array; the bands before it and after LastBand are not drawn.
constexpr int FirstBand = 4; // 50 Hz
constexpr int LastBand = 24; // 5 kHz
// 24 − 4 + 1 = 21 bands, so the x axis has 20 equal steps.
constexpr int BandCount = LastBand - FirstBand + 1;

} // namespace

TSpectrumChart::TSpectrumChart(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(260, 180);
    // Together with the palette below, fills the widget white before each paint.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

void TSpectrumChart::SetSpectrum(const spectrum& values, const QString& valueTitle,
                                 const QString& frequencyTitle)
{
    values_ = values;
    note_.clear();
    valueTitle_ = valueTitle;
    frequencyTitle_ = frequencyTitle;
    // Makes paintEvent draw the line and scale to the values instead of writing the note.
    shown_ = true;
    update();
}

void TSpectrumChart::Clear(const QString& note)
{
    shown_ = false;
    note_ = note;
    update();
}

void TSpectrumChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics(font());
    // The left margin holds the rotated value title (two text heights), the widest tick label
    // "100" and a 4 px gap.
    const int left = metrics.height() * 2 + metrics.horizontalAdvance("100") + 4;
    const int bottom = metrics.height() * 2 + 8;
    const QRectF plot(left, 10, width() - left - 14, height() - bottom - 14);
    // When the plot area would be under 40 px either way, nothing but the background is drawn.
    if (plot.width() < 40 || plot.height() < 40)
        return;

    // The scale never drops below 60, so a quiet spectrum keeps a readable axis. When nothing is
    // shown, the axis stays at 60.
    double high = 60;
    if (shown_)
        for (int b = FirstBand; b <= LastBand; ++b)
            high = std::max(high, values_[static_cast<std::size_t>(b)]);
    // Rounds up to a multiple of 10: a peak of 73.2 gives top 80, and a peak of exactly 60 stays
    // 60.
    const double top = std::ceil(high / 10) * 10;
    // Band 4 maps to the left edge and band 24 to the right; band 14 lands at the middle (10 of 20
    // steps).
    auto x = [&](int band) { return plot.left() + plot.width() * (band - FirstBand) / (BandCount - 1); };
    // Values below 0 sit on the bottom edge; none can exceed top, since top is at least the
    // highest value.
    auto y = [&](double value) { return plot.bottom() - plot.height() * std::clamp(value, 0.0, top) / top; };

    painter.setPen(QColor(225, 225, 225));
    for (double v = 0; v <= top; v += 10)
        painter.drawLine(QPointF(plot.left(), y(v)), QPointF(plot.right(), y(v)));
    // Vertical gridlines at every third band: 4, 7, 10, 13, 16, 19 and 22. The right edge is drawn
    // by the frame.
    for (int b = FirstBand; b <= LastBand; b += 3)
        painter.drawLine(QPointF(x(b), plot.top()), QPointF(x(b), plot.bottom()));

    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(plot);
    for (double v = 0; v <= top; v += 10) {
        const QString label = QString::number(v, 'f', 0);
        painter.drawText(
            QPointF(plot.left() - metrics.horizontalAdvance(label) - 4, y(v) + metrics.ascent() / 2.0),
            label);
    }
    for (int b = FirstBand; b <= LastBand; b += 3) {
        // The label table is read three entries ahead of the spectrum index, so band b uses label
        // b + 3.
        const std::string_view text = ThirdOctaveLabels[static_cast<std::size_t>(b + 3)];
        const QString label = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        painter.drawText(
            QPointF(x(b) - metrics.horizontalAdvance(label) / 2.0, plot.bottom() + metrics.height()), label);
    }
    painter.drawText(
        QRectF(plot.left(), plot.bottom() + metrics.height() + 4, plot.width(), metrics.height()),
        Qt::AlignCenter, frequencyTitle_);
    painter.save();
    // Moves the origin to the left margin, centred on the plot's height, so the title drawn after
    // the rotation runs bottom to top.
    painter.translate(metrics.height() / 2.0 + 2, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height() / 2, -metrics.height() / 2.0, plot.height(), metrics.height()),
                     Qt::AlignCenter, valueTitle_);
    painter.restore();

    // With no spectrum, the note is written word-wrapped inside the plot with a 20 px inset, and
    // no line is drawn.
    if (!shown_) {
        painter.setPen(QColor(90, 90, 90));
        painter.drawText(plot.adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap, note_);
        return;
    }
    QPainterPath line;
    // The path starts at the first band with moveTo and joins every later band with lineTo.
    for (int b = FirstBand; b <= LastBand; ++b) {
        const QPointF point(x(b), y(values_[static_cast<std::size_t>(b)]));
        if (b == FirstBand)
            line.moveTo(point);
        else
            line.lineTo(point);
    }
    painter.setPen(QPen(QColor(0, 90, 138), 2));
    painter.drawPath(line);
    painter.setBrush(QColor(0, 90, 138));
    // Filled dots of radius 2.5 at each band, drawn over the line.
    for (int b = FirstBand; b <= LastBand; ++b)
        painter.drawEllipse(QPointF(x(b), y(values_[static_cast<std::size_t>(b)])), 2.5, 2.5);
}
