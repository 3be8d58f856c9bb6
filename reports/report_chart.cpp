/*
 * Draws a band-level chart onto a report page canvas: grid, level and octave labels, frame, axis
 * titles, series and a wrapping legend. DrawReportChart first measures the legend and the widest
 * level label to size the plot area, then maps band positions and levels through PlotArea to page
 * points. LegendHeight and DrawLegend lay out entries with the same width formula, so the measured
 * height matches what is drawn. The canvas's font, pen and brush are restored at the end.
 */
#include "reports/report_chart.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int FirstPosition = 0; // the band axis runs from 0 to 21: 50 Hz stands at 1
constexpr int LastPosition = 21;
// The octave bands labelled on the band axis, at their positions.
constexpr std::array<std::pair<int, const char*>, 7> OctaveLabels = {
    {{2, "63"}, {5, "125"}, {8, "250"}, {11, "500"}, {14, "1k"}, {17, "2k"}, {20, "4k"}}};

constexpr int LegendRowHeight = 45;
constexpr int LegendSample = 70;

struct PlotArea {
    TPageRect Rect;
    double Minimum;
    double Maximum;
    // Positions 0 to 21 spread linearly over the width: with a width of 1050, position 2 lands 100
    // to the right of Left.
    int X(double position) const
    {
        return Rect.Left + static_cast<int>(std::lround((position - FirstPosition) * Rect.Width() /
                                                        (LastPosition - FirstPosition)));
    }
    int Y(double level) const
    {
        // Levels are clamped before mapping; with 0 to 80 and a height of 800, level 40 lands 400
        // above Bottom and 95 stays on the top edge.
        const double clamped = std::clamp(level, Minimum, Maximum);
        return Rect.Bottom -
               static_cast<int>(std::lround((clamped - Minimum) * Rect.Height() / (Maximum - Minimum)));
    }
};

// Level grid step: about eight divisions of a round number of decibels.
double LevelStep(double span)
{
    // Takes the first step giving at most ten divisions: a span of 80 gives 16 with 5, so 10 is
    // chosen; spans over 500 get 100.
    for (double step : {5.0, 10.0, 20.0, 50.0})
        if (span / step <= 10)
            return step;
    return 100;
}

std::vector<const TReportChartSeries*> LegendEntries(const TReportChart& chart)
{
    std::vector<const TReportChartSeries*> entries;
    for (const TReportChartSeries& s : chart.Series)
        if (s.InLegend && !s.Title.trimmed().isEmpty())
            entries.push_back(&s);
    return entries;
}

void DrawMark(TPageCanvas& canvas, TPagePoint at, const QColor& colour)
{
    canvas.Pen = {2, colour.darker(130), PagePenStyle::Solid};
    canvas.Brush = {false, colour};
    canvas.Ellipse({at.X - 9, at.Y - 9, at.X + 9, at.Y + 9});
    // The fill is cleared again so later shapes are drawn unfilled.
    canvas.Brush.Clear = true;
}

void DrawSeries(TPageCanvas& canvas, const PlotArea& plot, const TReportChartSeries& series)
{
    std::vector<TPagePoint> points;
    for (const QPointF& p : series.Points)
        if (std::isfinite(p.x()) && std::isfinite(p.y()))
            points.push_back({plot.X(p.x()), plot.Y(p.y())});
    if (points.empty())
        return;
    if (series.Line && points.size() > 1) {
        // Doubles the screen width for the page, at least 2.
        canvas.Pen = {std::max(2, series.Width * 2), series.Colour, series.Style};
        canvas.Polyline(points);
    }
    // A series drawn without a line gets a mark at each point.
    if (series.Marks || !series.Line)
        for (const TPagePoint& p : points)
            DrawMark(canvas, p, series.Colour);
}

// The legend's rows beneath the plot; returns the rows' total height.
int LegendHeight(TPageCanvas& canvas, const std::vector<const TReportChartSeries*>& entries, int width)
{
    int rows = entries.empty() ? 0 : 1;
    int used = 0;
    for (const TReportChartSeries* s : entries) {
        const int w = LegendSample + 15 + canvas.TextWidth(s->Title.trimmed()) + 40;
        // A new row starts only after something is on the current one, so an entry wider than the
        // width still takes one row.
        if (used > 0 && used + w > width) {
            ++rows;
            used = 0;
        }
        used += w;
    }
    return rows * LegendRowHeight;
}

void DrawLegend(TPageCanvas& canvas, const std::vector<const TReportChartSeries*>& entries,
                const TPageRect& area)
{
    int x = area.Left;
    int y = area.Top;
    for (const TReportChartSeries* s : entries) {
        const QString title = s->Title.trimmed();
        const int w = LegendSample + 15 + canvas.TextWidth(title) + 40;
        if (x > area.Left && x + w > area.Right) {
            x = area.Left;
            y += LegendRowHeight;
        }
        const int middle = y + LegendRowHeight / 2;
        if (s->Line) {
            canvas.Pen = {std::max(2, s->Width * 2), s->Colour, s->Style};
            canvas.Line({x, middle}, {x + LegendSample, middle});
        }
        if (s->Marks || !s->Line)
            DrawMark(canvas, {x + LegendSample / 2, middle}, s->Colour);
        canvas.Font.Colour = Qt::black;
        canvas.TextOut(x + LegendSample + 15, middle - canvas.TextHeight(title) / 2, title);
        x += w;
    }
}

} // namespace

void DrawReportChart(TPageCanvas& canvas, const TPageRect& rect, const TReportChart& chart)
{
    const TPageFont savedFont = canvas.Font;
    const TPagePen savedPen = canvas.Pen;
    const TPageBrush savedBrush = canvas.Brush;
    canvas.Brush.Clear = true;
    canvas.Font.Size = 8;
    canvas.Font.Bold = false;
    canvas.Font.Underline = false;
    canvas.Font.Colour = Qt::black;

    const std::vector<const TReportChartSeries*> legend = LegendEntries(chart);
    // The font is set before measuring, so label and legend widths match what is drawn.
    const int labelHeight = canvas.TextHeight(QStringLiteral("0"));
    const int legendHeight = LegendHeight(canvas, legend, rect.Width() - 40);

    double minimum = chart.LevelMinimum;
    double maximum = chart.LevelMaximum;
    // An inverted, empty or non-finite range falls back to 0 to 80.
    if (!std::isfinite(minimum) || !std::isfinite(maximum) || maximum <= minimum) {
        minimum = 0;
        maximum = 80;
    }
    const double step = LevelStep(maximum - minimum);

    // Room on the left for the level title and labels, below for the band labels,
    // the frequency title and the legend.
    int widest = 0;
    // Starts at the first multiple of the step at or above the minimum; the small tolerance keeps
    // a top label that rounding would lose.
    for (double level = std::ceil(minimum / step) * step; level <= maximum + 1e-9; level += step)
        widest = std::max(widest, canvas.TextWidth(QString::number(level, 'f', 0)));
    // Left room holds the rotated level title, the widest label and gaps; bottom room holds band
    // labels, the frequency title and the legend.
    PlotArea plot{{rect.Left + labelHeight + 25 + widest + 15, rect.Top + 30, rect.Right - 20,
                   rect.Bottom - legendHeight - 2 * labelHeight - 45},
                  minimum,
                  maximum};

    canvas.Pen = {1, QColor(200, 200, 200), PagePenStyle::Solid};
    for (int position = FirstPosition; position <= LastPosition; ++position)
        canvas.Line({plot.X(position), plot.Rect.Top}, {plot.X(position), plot.Rect.Bottom});
    for (double level = std::ceil(minimum / step) * step; level <= maximum + 1e-9; level += step) {
        const int y = plot.Y(level);
        canvas.Pen = {1, QColor(200, 200, 200), PagePenStyle::Solid};
        canvas.Line({plot.Rect.Left, y}, {plot.Rect.Right, y});
        const QString label = QString::number(level, 'f', 0);
        canvas.TextOut(plot.Rect.Left - 12 - canvas.TextWidth(label), y - labelHeight / 2, label);
    }
    for (const auto& [position, text] : OctaveLabels) {
        const QString label = QString::fromLatin1(text);
        canvas.TextOut(plot.X(position) - canvas.TextWidth(label) / 2, plot.Rect.Bottom + 10, label);
    }
    canvas.Pen = {2, Qt::black, PagePenStyle::Solid};
    canvas.Rectangle(plot.Rect);

    canvas.TextOut((plot.Rect.Left + plot.Rect.Right - canvas.TextWidth(chart.FrequencyTitle)) / 2,
                   plot.Rect.Bottom + labelHeight + 20, chart.FrequencyTitle);
    canvas.Font.Angle = 90;
    // The y offset of half the title's width centres the rotated title against the plot's height.
    canvas.TextOut(rect.Left + 5, (plot.Rect.Top + plot.Rect.Bottom + canvas.TextWidth(chart.LevelTitle)) / 2,
                   chart.LevelTitle);
    canvas.Font.Angle = 0;

    // Series go on after the grid and frame, so they lie above them.
    for (const TReportChartSeries& s : chart.Series)
        DrawSeries(canvas, plot, s);

    // The legend area has the width given to LegendHeight, rect less 40, so its rows wrap the same
    // way.
    DrawLegend(canvas, legend,
               {rect.Left + 20, plot.Rect.Bottom + 2 * labelHeight + 40, rect.Right - 20, rect.Bottom});

    canvas.Font = savedFont;
    canvas.Pen = savedPen;
    canvas.Brush = savedBrush;
}
