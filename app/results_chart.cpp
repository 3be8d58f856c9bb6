/*
 * Plots a fixed set of styled line and point series over band positions 0 to 21, on a category
 * axis labelled at the octaves, a label-less value axis that draws a grid line at every band, and
 * a level axis. The constructor builds every series once from the style table and keeps them in
 * series_. ShowPlot replaces their points from a TChartPlot gathered beforehand, and ClearSeries
 * empties them. The legend is a set of child widgets, one per series, brought up to date by
 * UpdateLegendEntry and laid out in wrapping rows at the bottom by PlaceLegend. Its height,
 * together with the height of the controls row placed by PlaceControls, sets the chart's margins
 * through ApplyMargins. A click emits ClickSeries with the nearest point, and the value mark that
 * ShowValueMark adds to the scene is deleted by RemoveValueMark before data, range, size or a
 * picture changes.
 */
#include "app/results_chart.h"
#include "widgets/named_widget.h"
#include "widgets/shown_numbers.h"

#include <QBrush>
#include <QCategoryAxis>
#include <QChart>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Line draws only the pen, Points only circle markers, and LineWithCircles both; LegendIcon and
// MakeSeries each branch on it the same way.
enum class Kind { Line, LineWithCircles, Points };

struct SeriesStyle {
    Kind kind;
    const char* title;
    QColor colour;
    // Series and legend icons take their line from this field, while markers and circles take the
    // series colour.
    QColor pen; // the line's own colour where it differs from the series colour
    Qt::PenStyle style;
    // The pen width in pixels; the legend icon caps it at 5 so that the 6-wide flanking band still
    // fits its 12-pixel-high picture.
    qreal width;
};

// Green is also the frame and tick colour of the value mark.
const QColor Green(0, 128, 0);
const QColor Blue(0, 0, 255);
const QColor Magenta(255, 0, 255);
const QColor Lime(0, 255, 0);

// Titles, colours and line styles of the series in list order.
const std::array<SeriesStyle, ChartSeries::Count> Styles = {{
    {Kind::LineWithCircles, "Transmission Loss  ", Green, Green, Qt::SolidLine, 2},
    {Kind::Line, "Rw", Blue, QColor(0, 128, 255), Qt::DotLine, 2},
    {Kind::LineWithCircles, "Comparison", QColor(255, 128, 128), QColor(255, 128, 128), Qt::SolidLine, 2},
    {Kind::Points, "reference", Magenta, Magenta, Qt::SolidLine, 1},
    {Kind::Points, "ref 2", Magenta, Magenta, Qt::SolidLine, 1},
    {Kind::Line, "Ln", Blue, Blue, Qt::SolidLine, 2},
    {Kind::LineWithCircles, "Comparison2", QColor(0, 128, 192), QColor(0, 128, 192), Qt::SolidLine, 2},
    {Kind::Line, "Leak TL", QColor(255, 128, 128), QColor(255, 128, 128), Qt::DotLine, 2},
    {Kind::Points, "", Green, Green, Qt::SolidLine, 1},
    {Kind::Points, "", Blue, Blue, Qt::SolidLine, 1},
    {Kind::Line, "", Lime, Green, Qt::DashLine, 2},
    {Kind::Line, "Sigma", QColor(130, 192, 255), QColor(130, 192, 255), Qt::SolidLine, 2},
    {Kind::Line, "Zb", QColor(255, 166, 210), QColor(255, 166, 210), Qt::SolidLine, 2},
    {Kind::Line, "Z2", QColor(0, 64, 0), QColor(0, 64, 0), Qt::SolidLine, 2},
    {Kind::Line, "Rdelta", QColor(168, 255, 168), QColor(0, 64, 128), Qt::SolidLine, 2},
    {Kind::Line, "Zb&Z2", QColor(255, 128, 0), QColor(255, 128, 0), Qt::SolidLine, 2},
    {Kind::Line, "Rangle", QColor(64, 128, 128), QColor(64, 128, 128), Qt::SolidLine, 2},
    // A broad, light band that lets the curves beneath show through.
    {Kind::Line, "Flanking Limit", QColor(255, 210, 210, 120), QColor(255, 190, 190, 120), Qt::SolidLine, 6},
}};

// The octave labels of the band axis at their positions: 63 Hz is position 2.
const std::array<const char*, 7> OctaveLabelTexts = {"63", "125", "250", "500", "1000", "2000", "4000"};

// A small picture of a series for its legend entry: its line, its circle or both.
QPixmap LegendIcon(const SeriesStyle& style)
{
    // The transparent fill lets the label's background show around the line and circle.
    QPixmap icon(22, 12);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    if (style.kind != Kind::Points) {
        // FlatCap keeps the drawn line between x 1 and 21 instead of extending past its ends.
        p.setPen(QPen(style.pen, std::min<qreal>(style.width, 5), style.style, Qt::FlatCap));
        p.drawLine(QPointF(1, 6), QPointF(21, 6));
    }
    if (style.kind != Kind::Line) {
        p.setPen(QPen(style.colour.darker(130), 1));
        p.setBrush(style.colour);
        // A radius of 3.5 about y 6 spans 2.5 to 9.5, inside the 12-pixel height.
        p.drawEllipse(QPointF(11, 6), 3.5, 3.5);
    }
    return icon;
}

// Returns a new unparented series: a scatter series for Points, otherwise a line series whose pen
// comes from style.pen rather than style.colour; the chart takes ownership when it is added.
QXYSeries* MakeSeries(const SeriesStyle& style)
{
    QXYSeries* series = nullptr;
    if (style.kind == Kind::Points) {
        auto* points = new QScatterSeries;
        points->setMarkerShape(QScatterSeries::MarkerShapeCircle);
        points->setMarkerSize(8);
        points->setColor(style.colour);
        // The border is darkened by the same factor the legend icon uses, so icon and marker
        // match.
        points->setBorderColor(style.colour.darker(130));
        series = points;
    } else {
        auto* line = new QLineSeries;
        QPen pen(style.pen, style.width, style.style);
        // Round caps make a single-point line series still show a dot.
        pen.setCapStyle(Qt::RoundCap);
        line->setPen(pen);
        if (style.kind == Kind::LineWithCircles) {
            line->setPointsVisible(true);
            line->setMarkerSize(6);
        }
        series = line;
    }
    series->setName(QString::fromLatin1(style.title));
    return series;
}

} // namespace

TResultsChart::TResultsChart(QWidget* parent) : QChartView(parent)
{
    setObjectName("Chart1");
    setRenderHint(QPainter::Antialiasing);
    // Markers, round caps and the broad flanking band reach past what the series report
    // as their extent: a partial repaint would leave pieces of the previous plot behind.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    // setChart below hands this chart to the view.
    auto* chart = new QChart;
    chart->setBackgroundRoundness(0);
    // The top margin starts at PlotTop to leave room for the controls row; ApplyMargins recomputes
    // it later from topMargin_ and legendHeight_.
    chart->setMargins(QMargins(4, PlotTop, 8, 2));
    // The legend is drawn by the view below the plot, in as many rows as its entries need.
    chart->legend()->setVisible(false);

    // Labels sit at 3*j+2, so 63 Hz is at 2, 125 at 5 and 4000 at 20; placing them on the value,
    // rather than between category bounds, puts each label under its band.
    bands_ = new QCategoryAxis;
    bands_->setRange(0, 21);
    bands_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (std::size_t j = 0; j < OctaveLabelTexts.size(); ++j)
        bands_->append(QString::fromLatin1(OctaveLabelTexts[j]), static_cast<qreal>(3 * j + 2));
    bands_->setGridLinePen(QPen(QColor(170, 170, 170), 1));
    bands_->setTitleText("frequency (Hz)");
    QFont labels = bands_->labelsFont();
    labels.setPointSizeF(labels.pointSizeF() * 0.85);
    bands_->setLabelsFont(labels);
    // Fainter lines at every band between the octaves.
    bandGrid_ = new QValueAxis;
    // Range 0 to 21 with 22 ticks puts a tick at each integer. No series is attached to this axis,
    // so its range must stay equal to that of bands_ or the faint lines would drift off the bands.
    bandGrid_->setRange(0, 21);
    bandGrid_->setTickCount(22);
    bandGrid_->setLabelsVisible(false);
    bandGrid_->setLineVisible(false);
    bandGrid_->setGridLinePen(QPen(QColor(228, 228, 228), 1));
    bandGrid_->setTitleVisible(false);
    levels_ = new QValueAxis;
    // Dynamic ticks anchored at 0 every 10 fall on multiples of 10 whatever range SetLevelRange
    // sets: a range of -5 to 73 gives ticks at 0, 10, …, 70.
    levels_->setTickType(QValueAxis::TicksDynamic);
    levels_->setTickAnchor(0);
    levels_->setTickInterval(10);
    levels_->setLabelFormat("%.0f");
    levels_->setRange(0, 80);
    levels_->setGridLinePen(QPen(QColor(200, 200, 200), 1));
    // Impact and rain titles are long beside the level axis: a smaller title keeps them whole.
    QFont levelTitle = levels_->titleFont();
    levelTitle.setPointSizeF(levelTitle.pointSizeF() * 0.85);
    levelTitle.setBold(true);
    levels_->setTitleFont(levelTitle);
    chart->addAxis(bandGrid_, Qt::AlignBottom);
    chart->addAxis(bands_, Qt::AlignBottom);
    chart->addAxis(levels_, Qt::AlignLeft);

    // Each series is plotted against bands_ and levels_; the lambda captures i by value so its
    // handler knows which series was clicked.
    for (int i = 0; i < ChartSeries::Count; ++i) {
        QXYSeries* series = MakeSeries(Styles[static_cast<std::size_t>(i)]);
        chart->addSeries(series);
        series->attachAxis(bands_);
        series->attachAxis(levels_);
        series_[static_cast<std::size_t>(i)] = series;
        connect(series, &QXYSeries::clicked, this, [this, i](const QPointF& where) {
            // The point nearest the click along the band axis.
            const QList<QPointF> points = series_[static_cast<std::size_t>(i)]->points();
            int nearest = -1;
            double distance = std::numeric_limits<double>::max();
            // Only x is compared, and the strict < keeps the first of equally near points. For
            // points at 1, 2 and 3 and a click at 2.4, point 1 (x 2) wins. An empty series leaves
            // nearest at -1 and emits nothing.
            for (int k = 0; k < points.size(); ++k)
                if (std::abs(points[k].x() - where.x()) < distance) {
                    distance = std::abs(points[k].x() - where.x());
                    nearest = k;
                }
            if (nearest >= 0)
                emit ClickSeries(i, nearest);
        });
    }
    setChart(chart);
    // Each SetInLegend call also creates that series' entry widget, so every series has one once
    // construction ends.
    for (int i = 0; i < ChartSeries::Count; ++i) {
        const bool listed = i == ChartSeries::Result || i == ChartSeries::RatingContour ||
                            i == ChartSeries::PanelResult || i == ChartSeries::FlankingLimit;
        SetInLegend(i, listed);
    }
}

QXYSeries* TResultsChart::Series(int index) const
{
    // An index outside the list gives null, which Points, ValueAt, SetSeriesTitle and SeriesTitle
    // all treat as "no series".
    if (index < 0 || index >= ChartSeries::Count)
        return nullptr;
    return series_[static_cast<std::size_t>(index)];
}

// Copies the points into a vector; a null series gives an empty one.
std::vector<QPointF> SeriesPoints(const QXYSeries* series)
{
    if (!series)
        return {};
    const QList<QPointF> points = series->points();
    return {points.begin(), points.end()};
}

std::vector<QPointF> TResultsChart::Points(int index) const
{
    return SeriesPoints(Series(index));
}

// x is truncated to int before comparing, and the first matching point wins. An index out of range
// yields no points, so the result is false and value is left untouched.
bool TResultsChart::ValueAt(int index, int position, double& value) const
{
    for (const QPointF& p : Points(index))
        if (static_cast<int>(p.x()) == position) {
            value = p.y();
            return true;
        }
    return false;
}

void TResultsChart::ClearSeries()
{
    // The mark sits at the pixel position of an old point, so it must go before the data does.
    RemoveValueMark();
    for (int i = 0; i < ChartSeries::Count; ++i) {
        series_[static_cast<std::size_t>(i)]->clear();
        // Refreshing one series at a time may place the legend up to Count times here, unlike
        // ShowPlot, which places it once.
        RefreshLegend(i);
    }
}

void TResultsChart::ShowPlot(const TChartPlot& plot)
{
    RemoveValueMark();
    bool legendChanged = false;
    for (int i = 0; i < ChartSeries::Count; ++i) {
        series_[static_cast<std::size_t>(i)]->replace(plot.Points(i));
        // The call comes before || so that no later entry is skipped once one has changed.
        legendChanged = UpdateLegendEntry(i) || legendChanged;
    }
    if (legendChanged)
        PlaceLegend();
}

void TChartPlot::Add(int index, int position, double value)
{
    // Out-of-range indexes and NaN or infinite values are dropped silently. Duplicate positions
    // are kept, and ValueAt then finds the first.
    if (index >= 0 && index < ChartSeries::Count && std::isfinite(value))
        points_[static_cast<std::size_t>(index)].append(QPointF(position, value));
}

void TResultsChart::SetInLegend(int index, bool shown)
{
    if (index < 0 || index >= ChartSeries::Count)
        return;
    inLegend_[static_cast<std::size_t>(index)] = shown;
    RefreshLegend(index);
}

bool TResultsChart::InLegend(int index) const
{
    return index >= 0 && index < ChartSeries::Count && inLegend_[static_cast<std::size_t>(index)];
}

void TResultsChart::RefreshLegend(int index)
{
    if (UpdateLegendEntry(index))
        PlaceLegend();
}

bool TResultsChart::UpdateLegendEntry(int index)
{
    // Every curve drawn has its entry, so that nothing on the plot goes unnamed; the
    // first names the result even before it has points.
    QXYSeries* series = series_[static_cast<std::size_t>(index)];
    // A series with points is listed whatever its flag. Only the Result flag matters when a series
    // is empty, so an empty Result is listed when flagged, while an empty FlankingLimit is not.
    const bool listed =
        series->count() > 0 || (index == ChartSeries::Result && inLegend_[static_cast<std::size_t>(index)]);
    LegendEntry& entry = legend_[static_cast<std::size_t>(index)];
    // With nothing changed the legend keeps its layout. A missing widget on the first call forces
    // the entry to be built.
    if (entry.widget && entry.listed == listed && entry.title == series->name())
        return false;
    entry.listed = listed;
    entry.title = series->name();
    if (!entry.widget) {
        // The entry is a child of the view, placed over it by PlaceLegend, and the view owns and
        // deletes it.
        entry.widget = new QWidget(this);
        auto* row = new QHBoxLayout(entry.widget);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(4);
        auto* icon = new QLabel(entry.widget);
        icon->setPixmap(LegendIcon(Styles[static_cast<std::size_t>(index)]));
        entry.text = new QLabel(entry.widget);
        row->addWidget(icon);
        row->addWidget(entry.text);
    }
    // The full title goes in here; PlaceLegend may shorten it to fit.
    entry.text->setText(entry.title);
    entry.widget->adjustSize();
    // A hidden entry keeps its widget, so listing it again needs no rebuild.
    entry.widget->setVisible(listed);
    return true;
}

bool TResultsChart::LegendShows(int index) const
{
    return index >= 0 && index < ChartSeries::Count && legend_[static_cast<std::size_t>(index)].listed;
}

void TResultsChart::PlaceLegend()
{
    // Entries in list order, left to right, wrapping to a new row when the width is used up.
    const int margin = 12;
    const int gap = 16;
    std::vector<std::vector<QWidget*>> rows(1);
    std::vector<int> rowWidths(1, 0);
    int rowHeight = 0;
    for (LegendEntry& entry : legend_) {
        if (!entry.widget || !entry.listed)
            continue;
        // A title longer than the chart is wide ends in an ellipsis; its hint shows it whole.
        const int room = width() - 2 * margin - (entry.widget->sizeHint().width() - entry.text->sizeHint().width());
        const QString shown = entry.text->fontMetrics().elidedText(entry.title, Qt::ElideRight, std::max(room, 0));
        // The label is only resized when its text actually changes, sparing a layout pass.
        if (shown != entry.text->text()) {
            entry.text->setText(shown);
            entry.widget->adjustSize();
        }
        // Set each time: a title that changed (another language) keeps no hint of the old one.
        entry.text->setToolTip(shown == entry.title ? QString() : entry.title);
        const QSize size = entry.widget->sizeHint();
        rowHeight = std::max(rowHeight, size.height());
        // A row wraps when the next entry would overrun it, but the first entry of a row is always
        // placed even if it is wider than the chart.
        if (!rows.back().empty() && rowWidths.back() + gap + size.width() > width() - 2 * margin) {
            rows.emplace_back();
            rowWidths.push_back(0);
        }
        rowWidths.back() += (rows.back().empty() ? 0 : gap) + size.width();
        rows.back().push_back(entry.widget);
    }
    // Two rows 16 pixels high use 2*(16+3) = 38 pixels; no listed entries use 0.
    const int used = rows.front().empty() ? 0 : static_cast<int>(rows.size()) * (rowHeight + 3);
    int y = height() - used - 6;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Each row is centred, but never starts left of the margin.
        int x = std::max(margin, (width() - rowWidths[r]) / 2);
        for (QWidget* w : rows[r]) {
            w->resize(w->sizeHint());
            w->move(x, y);
            x += w->width() + gap;
        }
        y += rowHeight + 3;
    }
    // Margins are set only when the height changes, and legendHeight_ starts at -1 so the first
    // placement always applies them.
    if (chart() && used != legendHeight_) {
        legendHeight_ = used;
        ApplyMargins();
    }
}

void TResultsChart::SetSeriesTitle(int index, const QString& title)
{
    if (QXYSeries* series = Series(index)) {
        series->setName(title);
        RefreshLegend(index);
    }
}

QString TResultsChart::SeriesTitle(int index) const
{
    const QXYSeries* series = Series(index);
    return series ? series->name() : QString();
}

void TResultsChart::SetLevelAxisTitle(const QString& title)
{
    levels_->setTitleText(title);
}

QString TResultsChart::LevelAxisTitle() const
{
    return levels_->titleText();
}

void TResultsChart::SetFrequencyAxisTitle(const QString& title)
{
    bands_->setTitleText(title);
}

QString TResultsChart::FrequencyAxisTitle() const
{
    return bands_->titleText();
}

void TResultsChart::SetLevelRange(double minimum, double maximum)
{
    // A new range moves every point, so a mark would no longer sit on its point.
    RemoveValueMark();
    levels_->setRange(minimum, maximum);
}

double TResultsChart::LevelMinimum() const
{
    return levels_->min();
}

double TResultsChart::LevelMaximum() const
{
    return levels_->max();
}

double TResultsChart::LargestValue() const
{
    bool any = false;
    double largest = 0;
    for (const QXYSeries* series : series_)
        for (const QPointF& p : series->points()) {
            // The first point seeds the result, so values that are all negative give their own
            // largest rather than 0.
            largest = any ? std::max(largest, p.y()) : p.y();
            any = true;
        }
    return largest;
}

void TResultsChart::ShowValueMark(int index, int pointIndex, char separator)
{
    RemoveValueMark();
    QXYSeries* series = Series(index);
    if (!series || pointIndex < 0 || pointIndex >= series->count())
        return;
    const QPointF value = series->at(pointIndex);
    // The point is mapped to the chart's coordinates, where the mark's items are placed.
    const QPointF at = chart()->mapToPosition(value, series);
    markText_ = ShownFixedText(value.y(), 15, 1, separator);

    const QPen green(Green, 1);
    // A 13-pixel tick rises from the point, with the text 25 pixels above the point and 10 to its
    // left, framed by a white box padded 2 by 1.
    auto* line = new QGraphicsLineItem(at.x(), at.y(), at.x(), at.y() - 13);
    line->setPen(green);
    auto* text = new QGraphicsSimpleTextItem(markText_);
    const QRectF box = text->boundingRect();
    text->setPos(at.x() - 10, at.y() - 25);
    auto* back = new QGraphicsRectItem(QRectF(text->pos(), box.size()).adjusted(-2, -1, 2, 1));
    back->setBrush(Qt::white);
    back->setPen(green);
    // All three share z 1000, above the series; at equal z the later item is drawn on top, so the
    // text must come after its box.
    for (QGraphicsItem* item : std::initializer_list<QGraphicsItem*>{line, back, text}) {
        item->setZValue(1000);
        chart()->scene()->addItem(item);
        mark_.push_back(item);
    }
}

QString TResultsChart::ValueMarkText() const
{
    return markText_;
}

void TResultsChart::RemoveValueMark()
{
    for (QGraphicsItem* item : mark_) {
        if (item->scene())
            item->scene()->removeItem(item);
        // Items are detached from their scene before deletion, and both the list and the text are
        // cleared so that ValueMarkText reports none.
        delete item;
    }
    mark_.clear();
    markText_.clear();
}

QPixmap TResultsChart::Picture(const QString& title)
{
    // The plot as shown, less its controls; the title goes in a band of its own above it.
    RemoveValueMark();
    // Controls are hidden only if they were visible, and shown again only in that case.
    const bool controls = controls_ && controls_->isVisible();
    if (controls)
        controls_->hide();
    // grab renders the view with its child widgets, so the legend rows are in the picture.
    const QPixmap plot = grab();
    if (controls)
        controls_->show();
    QFont bold = font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    // An empty title gives no band, so the picture is the plot alone.
    const int band = title.isEmpty() ? 0 : QFontMetrics(bold).height() + 8;
    QPixmap picture(plot.width(), plot.height() + band);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    if (band > 0) {
        painter.setFont(bold);
        painter.setPen(Qt::black);
        painter.drawText(QRect(0, 0, plot.width(), band), Qt::AlignCenter, title);
    }
    painter.drawPixmap(0, band, plot);
    return picture;
}

void TResultsChart::AddControl(QWidget* control)
{
    // The row is built on the first control. The event filter lets a change in a control's size
    // reflow the row.
    if (!controls_) {
        controls_ = NewNamed<QWidget>("ChartControls", this);
        auto* row = new QHBoxLayout(controls_);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(ControlsRowSpacing);
        controls_->installEventFilter(this);
    }
    control->setParent(controls_);
    controls_->layout()->addWidget(control);
    PlaceControls();
}

void TResultsChart::PlaceControls()
{
    if (!controls_)
        return;
    // One row at the top right. Captions longer than the chart is wide (some languages'
    // words are) go one under the other, and the plot moves down to leave them room.
    auto* box = static_cast<QBoxLayout*>(controls_->layout());
    int rowWidth = 0;
    for (QWidget* control : controls_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!control->isHidden())
            rowWidth += (rowWidth > 0 ? ControlsRowSpacing : 0) + control->sizeHint().width();
    // With a width of 500, the row stays one line while its controls need at most 500 - 2*10 = 480
    // pixels.
    const bool oneRow = rowWidth <= width() - 2 * ControlsEdge;
    const QBoxLayout::Direction direction = oneRow ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (box->direction() != direction) {
        box->setDirection(direction);
        // Stacked controls get no spacing between them.
        box->setSpacing(oneRow ? ControlsRowSpacing : 0);
    }
    controls_->resize(controls_->sizeHint());
    controls_->move(std::max(0, width() - controls_->width() - ControlsEdge), ControlsTop);
    // A stacked row 50 pixels high pushes the plot down to 3 + 50 + 3 = 56; a short row keeps
    // PlotTop.
    const int top = std::max(PlotTop, ControlsTop + controls_->height() + ControlsTop);
    if (top != topMargin_) {
        topMargin_ = top;
        ApplyMargins();
    }
}

bool TResultsChart::eventFilter(QObject* watched, QEvent* event)
{
    // A control's caption changed (the language did): the row takes its new size.
    if (watched == controls_ && event->type() == QEvent::LayoutRequest)
        PlaceControls();
    return QChartView::eventFilter(watched, event);
}

void TResultsChart::ApplyMargins()
{
    // Bottom margin is 2 until a legend has been placed, then 4 plus the legend's height; left and
    // right stay 4 and 8.
    chart()->setMargins(QMargins(4, topMargin_, 8, legendHeight_ < 0 ? 2 : 4 + legendHeight_));
}

QSize TResultsChart::sizeHint() const
{
    return QAbstractScrollArea::sizeHint();
}

void TResultsChart::resizeEvent(QResizeEvent* event)
{
    // The mark belongs to the picture it was drawn on.
    RemoveValueMark();
    QChartView::resizeEvent(event);
    PlaceControls();
    PlaceLegend();
    // A narrow chart names the kilohertz octaves short, so that every label stays whole.
    const bool shortLabels = chart()->plotArea().width() < 360;
    // Whichever form a label has now is swapped for the wanted one. A plot area 300 wide turns
    // 1000 into 1k, and widening past 360 turns it back; a label already in the wanted form is not
    // found and is left alone.
    for (const auto& [full, brief] : {std::pair{"1000", "1k"}, {"2000", "2k"}, {"4000", "4k"}}) {
        const QString from = QString::fromLatin1(shortLabels ? full : brief);
        if (bands_->categoriesLabels().contains(from))
            bands_->replaceLabel(from, QString::fromLatin1(shortLabels ? brief : full));
    }
}
