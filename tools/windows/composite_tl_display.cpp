// What the calculator window shows after a calculation: the grids, the rating panel and
// the chart.

#include "tools/windows/composite_tl_form.h"

#include "tools/composite_format.h"
#include "tools/windows/composite_tl_texts.h"

#include "engine/interface_texts.h"
#include "widgets/qt_text.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QStringList>
#include <QTabWidget>
#include <QTableWidget>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <array>

namespace {

QString Num(int value)
{
    return QString::number(value);
}

// Grey used for lines that have an area but no transmission loss; see MarkLeftOutLines.
const QColor LeftOutTextColour(150, 150, 150);

// Writes only to existing items. A cell without an item is left alone rather than created.
void SetCell(QTableWidget* grid, int row, int column, const QString& text)
{
    if (QTableWidgetItem* item = grid->item(row, column))
        item->setText(text);
}

// Header items are created on first use, so headings can be set on a grid that has none yet.
void SetHeading(QTableWidget* grid, int column, const QString& text)
{
    QTableWidgetItem* item = grid->horizontalHeaderItem(column);
    if (!item) {
        item = new QTableWidgetItem;
        grid->setHorizontalHeaderItem(column, item);
    }
    item->setText(text);
}

// The range of C and Ctr as the panel names it, by page; range 4 has no label here.
QString RangeLabel(CompositePage page, int range)
{
    // Labels below 100 Hz carry a leading space, which keeps every label eight characters wide.
    static constexpr TRangeLabels thirds = {"100-3150", " 50-5000", " 50-3150", "100-5000"};
    static constexpr TRangeLabels octaves = {"125-2000", " 63-4000", " 63-2000", "125-4000"};
    return PageRangeLabel(page, range, thirds, octaves);
}

// The axis maximum: the largest value shown, rounded up to a round level when autoscaled.
double LevelAxisMaximum(double largest, bool autoscale)
{
    // Without autoscale the axis is fixed at 80, whatever values are shown.
    if (!autoscale)
        return 80;
    // For example, a largest value of 85 gives 100, exactly 60 gives 60, and 60.5 gives 80.
    if (largest > 100)
        return 120;
    if (largest > 80)
        return 100;
    if (largest > 60)
        return 80;
    return 60;
}

} // namespace

void TCompositeTLForm::UpdateGridHeadings()
{
    const TCompositeTLData& values = Composite.Data;
    const QString name = Q(std::string(CompositeRatingName(values)));
    // The second rating column is headed OITC under ASTM, else C;Ctr, in both grids alike.
    const QString second = CompositeRatedByASTM(values) ? "OITC" : "C;Ctr";
    SetHeading(CTLthirdOctaveSG, CompositeColumn::ThirdMainRating, name);
    SetHeading(CTLthirdOctaveSG, CompositeColumn::ThirdSecondRating, second);
    SetHeading(CTLoctaveSG, CompositeColumn::OctaveMainRating, name);
    SetHeading(CTLoctaveSG, CompositeColumn::OctaveSecondRating, second);
    const QString area = CompositeAreaHeading(CompositeTextsInUse(texts_));
    SetHeading(CTLthirdOctaveSG, CompositeColumn::Area, area);
    SetHeading(CTLoctaveSG, CompositeColumn::Area, area);
    for (int column = CompositeColumn::FirstBand; column <= CompositeColumn::LastThirdBand; ++column) {
        // Third-octave columns map to bands through CompositeBandOfColumn. The label table is read
        // three entries further on, so band 0 takes entry 3.
        const int band = CompositeBandOfColumn(CompositeGrid::ThirdOctaves, column);
        SetHeading(CTLthirdOctaveSG, column, Q(std::string(ThirdOctaveLabels[static_cast<std::size_t>(band + 3)])));
    }
    for (int column = CompositeColumn::FirstBand; column <= CompositeColumn::LastOctaveBand; ++column)
        SetHeading(CTLoctaveSG, column, Q(std::string(OctaveLabels[static_cast<std::size_t>(column)])).trimmed());
}

void TCompositeTLForm::CTLUpdateStringGrids()
{
    const TCompositeTLData& values = Composite.Data;
    const TCompositeTLState& state = Composite.State;
    const char separator = units_.DecimalSeparator;
    const double areaFactor = units_.AreaFactor();
    auto whole = [separator](double value) { return Q(WholeDecibelText(value, separator)); };
    // While this is set, CellTextEdited returns at once, so nothing written here is taken as an
    // edit.
    refreshing_ = true;
    for (int line = 0; line < CompositeLineCount; ++line) {
        const auto i = static_cast<std::size_t>(line);
        // Names as the records hold them, so that an undo or an opened file shows its own;
        // a removed line keeps its name.
        const QString name = Q(state.ElementNames[i].str());
        for (QTableWidget* grid : {CTLthirdOctaveSG, CTLoctaveSG})
            SetCell(grid, line, CompositeColumn::Name, name);
        // A line not in use shows only its name; every other cell is blanked in both grids.
        if (!state.InUse[i]) {
            for (int column = CompositeColumn::Area; column < CompositeColumn::ThirdCount; ++column)
                SetCell(CTLthirdOctaveSG, line, column, QString());
            for (int column = CompositeColumn::Area; column < CompositeColumn::OctaveCount; ++column)
                SetCell(CTLoctaveSG, line, column, QString());
            continue;
        }
        // The stored area is multiplied by the unit factor only for display.
        const QString area = Q(CompositeAreaText(values.Areas[i] * areaFactor, separator));
        for (QTableWidget* grid : {CTLthirdOctaveSG, CTLoctaveSG})
            SetCell(grid, line, CompositeColumn::Area, area);
        for (int column = CompositeColumn::FirstBand; column <= CompositeColumn::LastThirdBand; ++column)
            SetCell(CTLthirdOctaveSG, line, column,
                    whole(values.ThirdOctaveTL[i][static_cast<std::size_t>(
                        CompositeBandOfColumn(CompositeGrid::ThirdOctaves, column))]));
        for (int column = CompositeColumn::FirstBand; column <= CompositeColumn::LastOctaveBand; ++column)
            SetCell(CTLoctaveSG, line, column, whole(values.OctaveTL[i][static_cast<std::size_t>(column)]));
        // Element rows use the same number for the grid row and the records line.
        SetRatingCells(CTLthirdOctaveSG, CTLoctaveSG, line, line);
    }

    const QString area = Q(CompositeAreaText(values.CompositeArea * areaFactor, separator));
    SetCell(CTLthirdOctaveTotalSG, 0, CompositeColumn::Area, area);
    SetCell(CTLOctaveTotalSG, 0, CompositeColumn::Area, area);
    // With no values on a page, the totals row shows "-" in each band of that page.
    const bool thirdValues = HasValuesOnPage(values, CompositePage::ThirdOctaves, CompositeEntry);
    for (int column = CompositeColumn::FirstBand; column <= CompositeColumn::LastThirdBand; ++column)
        SetCell(CTLthirdOctaveTotalSG, 0, column,
                thirdValues ? whole(values.CompositeThirdOctaveTL[static_cast<std::size_t>(
                                  CompositeBandOfColumn(CompositeGrid::ThirdOctaves, column))])
                            : "-");
    const bool octaveValues = HasValuesOnPage(values, CompositePage::Octaves, CompositeEntry);
    for (int column = CompositeColumn::FirstBand; column <= CompositeColumn::LastOctaveBand; ++column)
        SetCell(CTLOctaveTotalSG, 0, column,
                octaveValues ? whole(values.CompositeOctaveTL[static_cast<std::size_t>(column)]) : "-");
    // The totals row is grid row 0, but it reads the composite entry's records.
    SetRatingCells(CTLthirdOctaveTotalSG, CTLOctaveTotalSG, 0, CompositeEntry);
    // These run after the values are written. For octave data the third-octave bands are
    // overwritten with "-", and the left-out marks override the default colours.
    ClearCompositeBandCells();
    MarkLeftOutLines();
    refreshing_ = false;
}

// Fills the rating columns of one grid row from records line `line`. With no ratings for a page,
// both of that page's columns show "-". Under ASTM the third-octave second column shows one
// number; otherwise C and Ctr are joined, as in "-1;-5". The octave second column always shows C
// and Ctr.
void TCompositeTLForm::SetRatingCells(QTableWidget* thirdGrid, QTableWidget* octaveGrid, int row, int line)
{
    const TCompositeTLData& values = Composite.Data;
    const auto i = static_cast<std::size_t>(line);
    const bool astm = CompositeRatedByASTM(values);
    const bool thirds = HasRatingsOnPage(values, CompositePage::ThirdOctaves, line);
    SetCell(thirdGrid, row, CompositeColumn::ThirdMainRating, thirds ? Num(values.MainRating[i]) : "-");
    SetCell(thirdGrid, row, CompositeColumn::ThirdSecondRating,
            !thirds ? "-"
            : astm  ? Num(values.SecondRating[i])
                    : Num(values.SecondRating[i]) + ";" + Num(values.CtrRating[i]));
    const bool octaves = HasRatingsOnPage(values, CompositePage::Octaves, line);
    SetCell(octaveGrid, row, CompositeColumn::OctaveMainRating, octaves ? Num(values.OctaveRw[i]) : "-");
    SetCell(octaveGrid, row, CompositeColumn::OctaveSecondRating,
            octaves ? Num(values.OctaveC[i]) + ";" + Num(values.OctaveCtr[i]) : "-");
}

// Greys every cell of each in-use line that LeftOutOfComposite reports, adds a tooltip to the
// columns up to the area, and lists those lines on the label. Other lines get the default brush
// and no tooltip, which undoes earlier marks.
void TCompositeTLForm::MarkLeftOutLines()
{
    const TCompositeTLData& values = Composite.Data;
    const QString why = "An area but no transmission loss: left out of the composite";
    QStringList named;
    for (int line = 0; line < CompositeLineCount; ++line) {
        const auto i = static_cast<std::size_t>(line);
        const bool leftOut = Composite.State.InUse[i] && LeftOutOfComposite(values, line);
        for (QTableWidget* grid : {CTLthirdOctaveSG, CTLoctaveSG})
            for (int column = 0; column < grid->columnCount(); ++column) {
                QTableWidgetItem* item = grid->item(line, column);
                item->setForeground(leftOut ? QBrush(LeftOutTextColour) : QBrush());
                item->setToolTip(leftOut && column <= CompositeColumn::Area ? why : QString());
            }
        if (leftOut) {
            const QString name = Q(Composite.State.ElementNames[i].str());
            named << (name.isEmpty() ? QString("row %1").arg(line + 1) : QString("%1 (row %2)").arg(name).arg(line + 1));
        }
    }
    LbLeftOut->setText(named.isEmpty() ? QString()
                                       : "Left out of the composite, no transmission loss: " + named.join(", "));
}

void TCompositeTLForm::ClearCompositeBandCells()
{
    // With octave data, every third-octave column from the first band on shows "-" on each row and
    // on the totals. Both third-octave grids are disabled then and enabled otherwise.
    const bool octaveData = Composite.Data.CalculationType == CompositeOctaveData;
    if (octaveData) {
        for (int column = CompositeColumn::FirstBand; column < CompositeColumn::ThirdCount; ++column) {
            for (int row = 0; row < CompositeLineCount; ++row)
                SetCell(CTLthirdOctaveSG, row, column, "-");
            SetCell(CTLthirdOctaveTotalSG, 0, column, "-");
        }
    }
    CTLthirdOctaveSG->setEnabled(!octaveData);
    CTLthirdOctaveTotalSG->setEnabled(!octaveData);
}

void TCompositeTLForm::CTLUpdatePlotandTables()
{
    UpdateRatingPanel();
    UpdateChart();
}

void TCompositeTLForm::UpdateRatingPanel()
{
    const TCompositeTLData& values = Composite.Data;
    const QString name = Q(std::string(CompositeRatingName(values)));
    const QString label = Q(Composite.State.SecondRatingLabel);
    const bool astm = CompositeRatedByASTM(values);
    const CompositePage page = CurrentPage();
    // Without a rating-settings service the range is 0.
    const int range = services_.RatingSettings ? services_.RatingSettings().CCorrectionRange : 0;
    const auto e = static_cast<std::size_t>(CompositeEntry);
    // With no ratings on the page, the panel shows the names followed by "-" and clears Ctr and
    // the range.
    if (!HasRatingsOnPage(values, page, CompositeEntry)) {
        TxtSTC->setText(name + " -");
        LbCp->setText(label + " -");
        LbCtr->clear();
        LbFreqRange->clear();
        return;
    }
    const bool thirds = page == CompositePage::ThirdOctaves;
    TxtSTC->setText(name + " " + Num(thirds ? values.MainRating[e] : values.OctaveRw[e]));
    LbCp->setText(label + " " + Num(thirds ? values.SecondRating[e] : values.OctaveC[e]));
    // ASTM ratings have no Ctr or range on the panel.
    if (astm) {
        LbCtr->clear();
        LbFreqRange->clear();
        return;
    }
    LbCtr->setText("Ctr " + Num(thirds ? values.CtrRating[e] : values.OctaveCtr[e]));
    // Range 4 has no label on the panel: the last one stays.
    if (const QString text = RangeLabel(page, range); !text.isEmpty())
        LbFreqRange->setText(text);
}

void TCompositeTLForm::UpdateChart()
{
    const TCompositeTLData& values = Composite.Data;
    const TCompositeTLState& state = Composite.State;
    const CompositePage page = CurrentPage();
    const bool thirds = page == CompositePage::ThirdOctaves;
    const int points = thirds ? LastEditedThirdBand - FirstEditedThirdBand + 1 : LastEditedOctave - FirstEditedOctave + 1;
    const int firstBand = thirds ? FirstEditedThirdBand : FirstEditedOctave;

    // The old category labels are removed before the seven octave labels are added again, so
    // repeated updates never stack labels.
    for (const QString& label : frequencyAxis_->categoriesLabels())
        frequencyAxis_->remove(label);
    // The octave centres label the axis: every third one-third-octave band from 63 Hz.
    static const int labelled[] = {63, 125, 250, 500, 1000, 2000, 4000};
    for (int k = 0; k < 7; ++k)
        frequencyAxis_->append(QString::number(labelled[k]), thirds ? 2 + 3 * k : 1 + k);
    // Points sit at x = 1 up to points, which leaves half a unit of margin at each end.
    frequencyAxis_->setRange(0.5, points + 0.5);
    // The frequency axis keeps the title the language gave the window.
    const TInterfaceTexts& texts = CompositeTextsInUse(texts_);
    levelAxis_->setTitleText(Q(texts.txtCurrentTLAxisTitle));

    // Holds the greatest value over every series filled, for autoscaling. It starts at 0, so with
    // nothing drawn the autoscaled maximum is 60.
    double largest = 0;
    auto fill = [&](QLineSeries* series, auto valueAt) {
        QList<QPointF> list;
        for (int k = 0; k < points; ++k) {
            // Point k+1 holds band firstBand+k of the records.
            const double value = valueAt(static_cast<std::size_t>(firstBand + k));
            list.append(QPointF(k + 1, value));
            largest = std::max(largest, value);
        }
        series->replace(list);
    };

    // series_[0] is the composite, series_[1] is always hidden here, and series_[i+2] holds
    // element line i.
    QLineSeries* composite = series_[0];
    composite->setName(Q(texts.txtCompositeTL));
    composite->clear();
    if (HasValuesOnPage(values, page, CompositeEntry))
        fill(composite, [&](std::size_t b) { return thirds ? values.CompositeThirdOctaveTL[b] : values.CompositeOctaveTL[b]; });
    composite->setVisible(composite->count() > 0);
    series_[1]->clear();
    series_[1]->setVisible(false);

    for (int line = 0; line < CompositeLineCount; ++line) {
        const auto i = static_cast<std::size_t>(line);
        QLineSeries* series = series_[i + 2];
        series->clear();
        // Names come from the third-octave grid's name column, which PageControl2Change copies to
        // the octave grid.
        series->setName(CTLthirdOctaveSG->item(line, CompositeColumn::Name)->text());
        // An element is drawn only when element plots are on, the line takes part in the
        // composite, and it has values on this page.
        const bool shown = state.ShowElementPlots && TakesPartInComposite(values, line) &&
                           HasValuesOnPage(values, page, line);
        if (shown)
            fill(series, [&](std::size_t b) { return thirds ? values.ThirdOctaveTL[i][b] : values.OctaveTL[i][b]; });
        series->setVisible(shown);
    }
    // Legend markers follow their series' visibility, so hidden series leave no legend entry.
    for (QLegendMarker* marker : chart_->legend()->markers())
        marker->setVisible(marker->series()->isVisible());
    const double maximum = LevelAxisMaximum(largest, CTLCBAutoscale->isChecked());
    levelAxis_->setRange(0, maximum);
    // Ticks fall every 20 above 80, so a maximum of 100 gives six labels and 120 gives seven.
    levelAxis_->setTickInterval(maximum > 80 ? 20 : 10);
}
