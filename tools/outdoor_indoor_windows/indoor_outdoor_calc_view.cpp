// The calculator's window and its calculation: laying the grids out by bandwidth, reading
// the fields and input cells into the calculation, calculating, and showing it.

#include "tools/outdoor_indoor_windows/indoor_outdoor_calc_form.h"

#include "tools/outdoor_indoor_windows/grid_numbers.h"
#include "tools/outdoor_indoor_windows/outdoor_indoor_chart.h"
#include "widgets/message_box.h"
#include "widgets/qt_text.h"

#include "tools/outdoor_indoor/outdoor_indoor_ranges.h"
#include "tools/outdoor_indoor/typed_expression.h"

#include "engine/display_units.h"
#include "engine/engine_error.h"
#include "engine/interface_texts.h"

#include <QDate>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Rows of the grids.
constexpr int HeadingRow = 0, IncidentRow = 1;                                         // SgLpinc
constexpr int LossRow = 0, FacadeRow = 1, AreaRow = 2, LevelDifferenceRow = 3;         // SgPath
constexpr int VolumeRow = 0, TimeRow = 1, LogTimeRow = 2, ElementRow = 3, RoomRow = 4; // SgCalc

// Area in m² given to element 0 by Initialise; the other elements keep whatever
// NewOutdoorIndoorCalc gives them.
constexpr double DefaultElementArea = 10.0; // m², the first element of a new calculation
// A comment read from a file may be far longer than the memo lets one type. The memo shows
// its beginning (a line of a megabyte takes minutes to lay out); the comment stays whole
// until the memo is edited.
constexpr qsizetype ShownCommentLength = 4096;

// CR LF in the calculation, LF in the memo.
QString MemoText(const std::string& comment)
{
    QString text = Q(comment);
    text.replace("\r\n", "\n");
    return text;
}

// CR LF is first folded to LF so a line that already ends in CR LF does not become CR CR LF;
// "a\r\nb\nc" becomes "a\nb\nc" and then "a\r\nb\r\nc".
std::string CommentText(const QString& memo)
{
    QString text = memo;
    text.replace("\r\n", "\n");
    text.replace('\n', "\r\n");
    return text.toStdString();
}

// A unit label without the blank it begins with.
std::string TrimmedUnit(const std::string& unit)
{
    // Only leading blanks are dropped: " m²" gives "m²", and a label of blanks alone gives an
    // empty string.
    const auto first = unit.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : unit.substr(first);
}

// Names the facade row in the range error of GetDataFromForm: "shielding" under ASTM E966, the
// facade shape level difference under any other standard.
std::string FacadeRowName(std::int32_t standard)
{
    return standard == StandardASTME966 ? "shielding" : "facade shape level difference";
}

// Every value but NC, PNC and NR counts as A-weighted, so a criterion outside 4 to 7 is treated
// like dBA.
bool IsAWeighted(std::uint8_t criterion)
{
    return criterion != CriterionNC && criterion != CriterionPNC && criterion != CriterionNR;
}

// Column 0 holds the labels, columns 1 to `bands` the bands and the last one the single number.
// The fixed size is the sum of the column widths plus the frame on both sides. With label 120,
// band 60, 5 bands and overall 60, the width is 480 plus the frame. The height uses the grid's
// current row count, so rows must be set before this is called.
void SizeGrid(QTableWidget& grid, int labelWidth, int bandWidth, int bands, int overallWidth)
{
    grid.setColumnCount(bands + 2);
    grid.setColumnWidth(0, labelWidth);
    for (int c = 1; c <= bands; ++c)
        grid.setColumnWidth(c, bandWidth);
    grid.setColumnWidth(bands + 1, overallWidth);
    // The same value is set as the minimum too, so rows cannot be squeezed below the font height
    // plus 8.
    const int rowHeight = grid.fontMetrics().height() + 8;
    grid.verticalHeader()->setDefaultSectionSize(rowHeight);
    grid.verticalHeader()->setMinimumSectionSize(rowHeight);
    const int frame = 2 * grid.frameWidth();
    grid.setFixedSize(labelWidth + bands * bandWidth + overallWidth + frame,
                      grid.rowCount() * rowHeight + frame);
}

// The rows of the sizes' terms name the units their logarithms take, whatever units the
// sizes are shown in; the volume's row carries the constant of the room level.
QString AreaTermLabel()
{
    return "+10 Log(A/m²)";
}

QString VolumeTermLabel(char decimalSeparator)
{
    // The constant is shown to two decimals with the user's separator, while the cells of this row
    // show the whole term to one decimal.
    return "-10 Log(V/m³)+" + CellNumber(RoomLevelConstant, 2, decimalSeparator);
}

// Wide enough for the longest row label of the grids, in the language in use, and for the
// name of the source that labels the incident level.
int LabelColumnWidth(const QFontMetrics& metrics, const std::array<std::string, 10>& texts,
                     const QString& source, char decimalSeparator)
{
    // At least 120 pixels, with 14 for padding. Every listed text is measured with a "-" in front,
    // which covers the rows that carry one. Texts 2, 8 and 9 are left out because they do not
    // label rows.
    int width = std::max(120, metrics.horizontalAdvance(source) + 14);
    for (std::size_t i : {0u, 1u, 3u, 4u, 5u, 6u, 7u})
        width = std::max(width, metrics.horizontalAdvance("-" + Q(texts[i])) + 14);
    for (const QString& label :
         {QString("Shielding (dB)"), AreaTermLabel(), VolumeTermLabel(decimalSeparator)})
        width = std::max(width, metrics.horizontalAdvance(label) + 14);
    return width;
}

// Input cells can be typed in; the others show results.
void SetEditable(QTableWidget& grid, int row, bool editable)
{
    // Cells are created where missing so the flags and alignment apply, since clearContents
    // removes them. The label column and the single-number column never become editable, even in
    // an input row.
    for (int c = 0; c < grid.columnCount(); ++c) {
        if (!grid.item(row, c))
            grid.setItem(row, c, new QTableWidgetItem);
        QTableWidgetItem* item = grid.item(row, c);
        const bool input = editable && c > 0 && c < grid.columnCount() - 1;
        item->setFlags(input ? (item->flags() | Qt::ItemIsEditable) : (item->flags() & ~Qt::ItemIsEditable));
        item->setTextAlignment(c == 0 ? (Qt::AlignLeft | Qt::AlignVCenter)
                                      : (Qt::AlignRight | Qt::AlignVCenter));
    }
}

} // namespace

void TFmIndoorOutDoorCalc::Initialise()
{
    // The calculation starts in octave bands, and the grids must then be laid out by
    // ChangeBandwidth for them to match.
    SaveAsNeeded = true;
    Columns = BandColumnsFor(OctaveBands);
    OutdoorIndoorData = NewOutdoorIndoorCalc();
    OutdoorIndoorData.Facade[0].Area = DefaultElementArea;
    CurrentElement = 0;
    // Only the A-weighted criterion sets the normalised room level; New leaves it as it was.
    const double roomSingleNumberT0 = Results.RoomSingleNumberT0;
    Results = TOutdoorIndoorResults{};
    Results.RoomSingleNumberT0 = roomSingleNumberT0;
    ResultsValid = false;
    // The new calculation becomes the saved one, so a fresh calculation counts as unchanged.
    savedCalculation_ = OutdoorIndoorData;
}

QString TFmIndoorOutDoorCalc::CriterionLabel() const
{
    // dBA and any value that is not NC, PNC or NR take the language text CalcTexts[2].
    switch (noiseCriteria_) {
    case CriterionNC:
        return "NC";
    case CriterionPNC:
        return "PNC";
    case CriterionNR:
        return "NR";
    default:
        return Q(CalcTexts[2]);
    }
}

QStringList TFmIndoorOutDoorCalc::CalcTextList() const
{
    QStringList texts;
    for (const std::string& text : CalcTexts)
        texts << Q(text);
    return texts;
}

void TFmIndoorOutDoorCalc::SetCalcTextList(const QStringList& texts)
{
    // The file-name label is kept so the status bar is rewritten only when a new language changes
    // it.
    const std::string fileLabel = CalcTexts[8];
    // Only as many texts as both hold are copied: extra texts are dropped and missing ones keep
    // their old value.
    for (std::size_t i = 0; i < CalcTexts.size() && i < static_cast<std::size_t>(texts.size()); ++i)
        CalcTexts[i] = texts[static_cast<qsizetype>(i)].toStdString();
    GetLanguageStrings();
    if (CalcTexts[8] != fileLabel)
        ShowFileName();
}

void TFmIndoorOutDoorCalc::GetLanguageStrings()
{
    // The previous flag is restored at the end, not cleared, because ChangeBandwidth calls this
    // while it is already filling.
    const bool filling = filling_;
    filling_ = true;
    SetCellText(*SgLpinc, 0, HeadingRow, Q(CalcTexts[0]));
    // The name of a taken standard source replaces the generic incident-level label.
    SetCellText(*SgLpinc, 0, IncidentRow, IncidentSource.isEmpty() ? Q(CalcTexts[1]) : IncidentSource);
    SetCellText(*SgLpinc, Columns.Last + 1, HeadingRow, CriterionLabel());
    // The loss row shows R as a negative level, so its label carries a minus sign.
    SetCellText(*SgPath, 0, LossRow, "-" + Q(CalcTexts[3]));
    SetCellText(*SgPath, 0, FacadeRow, Q(CalcTexts[4]));
    SetCellText(*SgPath, 0, AreaRow, AreaTermLabel());
    SetCellText(*SgCalc, 0, VolumeRow, VolumeTermLabel(units_.DecimalSeparator));
    SetCellText(*SgCalc, 0, TimeRow, Q(CalcTexts[5]));
    SetCellText(*SgCalc, 0, LogTimeRow, "+10 Log(T)");
    SetCellText(*SgCalc, 0, ElementRow, Q(CalcTexts[6]));
    SetCellText(*SgCalc, 0, RoomRow, Q(CalcTexts[7]));
    // The labels of another language may be longer: the label column grows with them.
    const int labelWidth =
        LabelColumnWidth(SgLpinc->fontMetrics(), CalcTexts, IncidentSource, units_.DecimalSeparator);
    for (QTableWidget* grid : {SgLpinc, SgPath, SgCalc}) {
        // The grid's fixed width changes by the difference between the old and new label width, so
        // the band columns keep their size.
        grid->setFixedWidth(grid->width() - grid->columnWidth(0) + labelWidth);
        grid->setColumnWidth(0, labelWidth);
    }
    filling_ = filling;
}

void TFmIndoorOutDoorCalc::ChangeBandwidth()
{
    const bool filling = filling_;
    filling_ = true;
    Columns = BandColumnsFor(OutdoorIndoorData.Bandwidth);
    const bool thirds = OutdoorIndoorData.Bandwidth == ThirdOctaveBands;
    // Wide enough for what the cells show: "-100.0" in a band, the criterion and the labels.
    const QFontMetrics metrics = SgLpinc->fontMetrics();
    // Third-octave bands have more columns and so get a narrower minimum: 30 pixels instead of 60,
    // with less padding.
    const int bandWidth = thirds ? std::max(30, metrics.horizontalAdvance("-100.0") + 10)
                                 : std::max(60, metrics.horizontalAdvance("-100.0") + 14);
    const int overallWidth = std::max(60, metrics.horizontalAdvance(Q(CalcTexts[2])) + 14);
    const int labelWidth = LabelColumnWidth(metrics, CalcTexts, IncidentSource, units_.DecimalSeparator);
    for (QTableWidget* grid : {SgLpinc, SgPath, SgCalc}) {
        // clearContents empties every cell, labels included; SetEditable then recreates the items
        // and GetLanguageStrings writes the labels again.
        grid->clearContents();
        SizeGrid(*grid, labelWidth, bandWidth, Columns.Count(), overallWidth);
    }
    SetEditable(*SgLpinc, HeadingRow, false);
    SetEditable(*SgLpinc, IncidentRow, true);
    // Only the loss and facade rows of the path grid are typed in. The D2m,nT row, when present,
    // is made read-only by PutDataOnForm.
    for (int row = 0; row < SgPath->rowCount(); ++row)
        SetEditable(*SgPath, row, row == LossRow || row == FacadeRow);
    for (int row = 0; row < SgCalc->rowCount(); ++row)
        SetEditable(*SgCalc, row, row == TimeRow);
    GetLanguageStrings();
    filling_ = filling;
}

bool TFmIndoorOutDoorCalc::GetDataFromForm(bool reportRefusals)
{
    // Only what the user changed is read: a value shown rounded stays as it was typed or read.
    TOutdoorIndoorCalc read = OutdoorIndoorData;
    // Everything is read into a copy that replaces OutdoorIndoorData only at the end. A cell out
    // of range throws EngineError from RequireInRange and leaves the calculation as it was, though
    // a refused area or volume may already have been reported.
    if (Edited(*EdTitle))
        read.Title = EdTitle->text().toStdString();
    if (Edited(*MemoCalc))
        read.Comment = CommentText(MemoCalc->toPlainText());
    TFacadeElement& element = read.Facade[static_cast<std::size_t>(CurrentElement)];
    if (Edited(*LeDescription))
        element.Description = LeDescription->text().toStdString();
    const bool sizesRead = ReadSizes(read, reportRefusals);

    namespace Range = OutdoorIndoorRange;
    // A cell's value in its range; `sign` -1 for the rows that show a loss as a negative level.
    const auto input = [this](const QTableWidget& grid, int row, int column, double sign,
                              const TInputRange& range, const std::string& what) {
        // The rows with sign -1 turn a shown "-35.0" into an R of 35. Adding 0.0 turns the -0.0
        // that a shown "0" gives on those rows into +0.0.
        const double value = sign * CellInput(grid, column, row, units_.DecimalSeparator) + 0.0;
        RequireInRange(range, value, what + " at " + Columns.BandName(column, units_.DecimalSeparator),
                       units_.DecimalSeparator);
        return value;
    };
    for (int c = Columns.First; c <= Columns.Last; ++c) {
        // Columns.Index maps a grid column to the band's index in the calculation's arrays.
        const std::size_t b = Columns.Index(c);
        read.Lpinc[b] = input(*SgLpinc, IncidentRow, c, 1, Range::IncidentLevel, "incident sound level");
        element.R[b] = input(*SgPath, LossRow, c, -1, Range::TransmissionLoss, "transmission loss");
        element.FacadeShapeLevelDifference[b] = input(*SgPath, FacadeRow, c, -1,
                                                      Range::FacadeShapeLevelDifference,
                                                      FacadeRowName(read.Standard));
        read.TheRoom.ReverberationTimes[b] = input(*SgCalc, TimeRow, c, 1, Range::ReverberationTime,
                                                   "reverberation time");
    }
    OutdoorIndoorData = std::move(read);
    // False only when an area or volume was refused; the cells were still read and committed.
    return sizesRead;
}

bool TFmIndoorOutDoorCalc::ReadSizes(TOutdoorIndoorCalc& read, bool reportRefusals)
{
    // Typed sizes are read in the units the fields were last shown in, not the program's current
    // ones, while the decimal separator is the current one.
    const ShownSizeUnits& shown = shownSizes_;
    bool allRead = true;
    if (Edited(*LeArea)) {
        const TTypedValue area =
            EvaluateAreaExpression(LeArea->text().toStdString(), shown.Units.AreaFactor(),
                                   TrimmedUnit(shown.AreaUnit), units_.DecimalSeparator);
        // A refused value leaves the old area in place. The message is shown only when reporting
        // is asked for, but the result is false either way.
        if (area.Value)
            read.Facade[static_cast<std::size_t>(CurrentElement)].Area = *area.Value;
        else if (reportRefusals)
            Messages().Error(this, "Orvel", Q(area.Message));
        allRead = allRead && area.Value.has_value();
    }
    if (Edited(*LeVolume)) {
        const TTypedValue volume =
            EvaluateVolumeExpression(LeVolume->text().toStdString(), shown.Units.VolumeFactor,
                                     TrimmedUnit(shown.VolumeUnit), units_.DecimalSeparator);
        if (volume.Value)
            read.TheRoom.Volume = *volume.Value;
        else if (reportRefusals)
            Messages().Error(this, "Orvel", Q(volume.Message));
        allRead = allRead && volume.Value.has_value();
    }
    return allRead;
}

void TFmIndoorOutDoorCalc::ShowSizes()
{
    // The current units and labels are recorded as the shown ones before the fields are filled.
    // After this, whatever is typed is read in them.
    shownSizes_ = {units_, texts_.txtUnitArea, texts_.txtUnitVolume};
    const ShownSizeUnits& shown = shownSizes_;
    const TOutdoorIndoorCalc& calc = OutdoorIndoorData;
    const double area = calc.Facade[static_cast<std::size_t>(CurrentElement)].Area;
    LbAreaUnits->setText(Q(shown.AreaUnit));
    LbVolumeUnits->setText(Q(shown.VolumeUnit));
    // The stored values are in m² and m³. The fields show them multiplied by the shown units'
    // factors, and ReadSizes divides back through the same units.
    ShowFieldText(*LeArea, FieldNumber(area * shown.Units.AreaFactor(), units_.DecimalSeparator));
    ShowFieldText(*LeVolume,
                  FieldNumber(calc.TheRoom.Volume * shown.Units.VolumeFactor, units_.DecimalSeparator));
}

void TFmIndoorOutDoorCalc::ShowUnits()
{
    // Reading comes first: ShowSizes replaces shownSizes_, so text typed under the old units would
    // otherwise be read in the new ones.
    ReadSizes(OutdoorIndoorData);
    ShowSizes();
}

bool TFmIndoorOutDoorCalc::Recalculate()
{
    // The current element goes last. With five elements and CurrentElement 2, the order is 0, 1,
    // 3, 4, 2.
    std::vector<int> elements;
    for (int e = 0; e < FacadeElementCount; ++e)
        if (e != CurrentElement)
            elements.push_back(e);
    elements.push_back(CurrentElement); // its single number is the one shown
    try {
        Results = RecalculateOutdoorIndoor(OutdoorIndoorData, noiseCriteria_, elements, Results,
                                           units_.DecimalSeparator);
        ResultsValid = true;
    } catch (const EngineError& error) {
        ResultsValid = false;
        // On a refusal the previous Results stay in place but are marked invalid, so ShowResults
        // blanks them.
        Messages().Error(this, "Orvel", QString::fromUtf8(error.what()));
    }
    return ResultsValid;
}

bool TFmIndoorOutDoorCalc::ReadAndRecalculate()
{
    // A refused size keeps its old value and the calculation still runs. An EngineError from a
    // cell leaves before calculating. The answer is whether the calculation succeeded.
    GetDataFromForm();
    Recalculate();
    PutDataOnForm();
    return ResultsValid;
}

void TFmIndoorOutDoorCalc::PutDataOnForm()
{
    const bool filling = filling_;
    filling_ = true;
    const TOutdoorIndoorCalc& calc = OutdoorIndoorData;
    const TFacadeElement& element = calc.Facade[static_cast<std::size_t>(CurrentElement)];
    const char sep = units_.DecimalSeparator;

    TsElements->setCurrentIndex(CurrentElement);
    ShowFieldText(*EdTitle, Q(calc.Title));
    // Only the first ShownCommentLength characters go into the memo. The stored comment is
    // replaced only when the memo counts as edited.
    ShowMemoText(*MemoCalc, MemoText(calc.Comment).left(ShownCommentLength));
    ShowFieldText(*LeDescription, Q(element.Description));

    // Every standard but ASTM E966 gets a fourth, read-only D2m,nT row and a facade button. Under
    // ASTM E966 the facade row is relabelled as shielding.
    const bool en = calc.Standard != StandardASTME966;
    SgPath->setRowCount(en ? 4 : 3);
    if (en) {
        SetEditable(*SgPath, LevelDifferenceRow, false);
        SetCellText(*SgPath, 0, FacadeRow, "-" + Q(CalcTexts[4]));
        SetCellText(*SgPath, 0, LevelDifferenceRow, "D2m,nT");
    } else {
        SetCellText(*SgPath, 0, FacadeRow, "Shielding (dB)");
    }
    // The row count may have changed, so the fixed height is recomputed from the default row
    // height.
    SgPath->setFixedHeight(SgPath->rowCount() * SgPath->verticalHeader()->defaultSectionSize() +
                           2 * SgPath->frameWidth());
    BbFacade->setVisible(en);

    for (int c = Columns.First; c <= Columns.Last; ++c) {
        const int band = Columns.Band(c);
        const std::string_view label = calc.Bandwidth == ThirdOctaveBands
                                           ? ThirdOctaveLabels[static_cast<std::size_t>(band + 3)]
                                           : OctaveLabels[static_cast<std::size_t>(band)];
        SetCellText(*SgLpinc, c, HeadingRow,
                    QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size())).trimmed());
    }
    SetCellText(*SgLpinc, Columns.Last + 1, HeadingRow, CriterionLabel());

    // ShowSizes also resets the units the sizes are read in to the program's current ones.
    ShowSizes();

    const double volume = calc.TheRoom.Volume;
    for (int c = Columns.First; c <= Columns.Last; ++c) {
        const std::size_t b = Columns.Index(c);
        ShowCellNumber(*SgLpinc, c, IncidentRow, calc.Lpinc[b], 1, sep);
        // The terms of an element's share of the room level, each as it enters the sum and
        // to the tenth of a decibel, so that the shown rows add up to the shown share.
        ShowCellNumber(*SgPath, c, LossRow, -element.R[b], 1, sep);
        ShowCellNumber(*SgPath, c, FacadeRow, -element.FacadeShapeLevelDifference[b], 1, sep);
        // A size or time of zero or less has no logarithm and shows "-". For example, an area of
        // 10 m² gives +10.0, and a reverberation time of 0.5 s gives -3.0.
        SetCellText(*SgPath, c, AreaRow,
                    element.Area > 0 ? CellNumber(10.0 * std::log10(element.Area), 1, sep) : "-");
        SetCellText(*SgCalc, c, VolumeRow,
                    volume > 0 ? CellNumber(-10.0 * std::log10(volume) + RoomLevelConstant, 1, sep) : "-");
        const double time = calc.TheRoom.ReverberationTimes[b];
        ShowCellNumber(*SgCalc, c, TimeRow, time, 1, sep);
        SetCellText(*SgCalc, c, LogTimeRow, time > 0 ? CellNumber(10.0 * std::log10(time), 1, sep) : "-");
    }
    ShowResults();
    ShowChart();
    filling_ = filling;
}

void TFmIndoorOutDoorCalc::ShowResults()
{
    const TOutdoorIndoorCalc& calc = OutdoorIndoorData;
    const TFacadeElement& element = calc.Facade[static_cast<std::size_t>(CurrentElement)];
    const char sep = units_.DecimalSeparator;
    const int overall = Columns.Last + 1;
    const bool en = calc.Standard != StandardASTME966;
    // Results appear only while valid. Invalid results leave the cells empty, while an element of
    // zero area shows "-" once results are valid.
    const bool shown = ResultsValid;
    const bool elementShown = shown && element.Area > 0;
    for (int c = Columns.First; c <= Columns.Last; ++c) {
        const std::size_t b = Columns.Index(c);
        if (en)
            SetCellText(*SgPath, c, LevelDifferenceRow,
                        shown ? CellNumber(Results.D2mnT[b], 1, sep) : QString());
        SetCellText(*SgCalc, c, ElementRow,
                    elementShown ? CellNumber(element.LprevElement[b], 1, sep) : (shown ? "-" : QString()));
        SetCellText(*SgCalc, c, RoomRow, shown ? CellNumber(calc.Lprev[b], 1, sep) : QString());
    }
    SetCellText(*SgLpinc, overall, IncidentRow,
                shown ? CellNumber(Results.IncidentSingleNumber, 1, sep) : QString());
    // A level difference by a criterion exists for the A-weighted level only.
    if (en)
        SetCellText(*SgPath, overall, LevelDifferenceRow,
                    shown && IsAWeighted(noiseCriteria_)
                        ? CellNumber(Results.IncidentSingleNumber - Results.RoomSingleNumberT0, 1, sep)
                        : (shown ? "-" : QString()));
    SetCellText(*SgCalc, overall, ElementRow,
                elementShown ? CellNumber(element.LprevElement[0], 1, sep) : (shown ? "-" : QString()));
    SetCellText(*SgCalc, overall, RoomRow, shown ? CellNumber(Results.RoomSingleNumber, 1, sep) : QString());
}

void TFmIndoorOutDoorCalc::ShowChart()
{
    const TOutdoorIndoorCalc& calc = OutdoorIndoorData;
    QStringList labels;
    for (int c = Columns.First; c <= Columns.Last; ++c)
        labels << CellText(*SgLpinc, c, HeadingRow);
    ChartLp->Clear(labels);
    for (int c = Columns.First; c <= Columns.Last; ++c) {
        const std::size_t b = Columns.Index(c);
        // The x position is the grid column less one, so the first band column plots at 0.
        const double x = c - 1;
        ChartLp->AddPoint(LevelSeries::Incident, x, calc.Lpinc[b]);
        // The incident level is always plotted. The total and the element levels are plotted only
        // while the results are valid.
        if (!ResultsValid)
            continue;
        ChartLp->AddPoint(LevelSeries::Total, x, calc.Lprev[b]);
        for (int e = 0; e < ShownElementCount; ++e) {
            const TFacadeElement& element = calc.Facade[static_cast<std::size_t>(e)];
            // Only elements with a positive area get points and a legend entry.
            if (element.Area > 0)
                ChartLp->AddPoint(LevelSeries::FirstElement + e, x, element.LprevElement[b]);
        }
    }
    for (int e = 0; e < ShownElementCount; ++e)
        ChartLp->SetInLegend(LevelSeries::FirstElement + e,
                             ResultsValid && calc.Facade[static_cast<std::size_t>(e)].Area > 0);
    const double largest = ChartLp->LargestValue();
    // The level axis ends at the smallest of 60, 80, 100, 120 and 140 that is not below the
    // largest value, and never above 140. A largest value of 85 gives 100, and exactly 80 gives
    // 80.
    double maximum = 60;
    if (largest > 120)
        maximum = 140;
    else if (largest > 100)
        maximum = 120;
    else if (largest > 80)
        maximum = 100;
    else if (largest > 60)
        maximum = 80;
    ChartLp->SetLevelMaximum(maximum);
    ChartLp->setVisible(true);
}

void TFmIndoorOutDoorCalc::BlankResults()
{
    const bool filling = filling_;
    filling_ = true;
    // The element and room rows are cleared up to and including the single-number column. D2m,nT
    // and the incident single number keep their text.
    for (int c = Columns.First; c <= Columns.Last + 1; ++c) {
        SetCellText(*SgCalc, c, ElementRow, QString());
        SetCellText(*SgCalc, c, RoomRow, QString());
    }
    // Only the current element's series is removed from the chart. The other elements' series and
    // the total stay until the next ShowChart.
    ChartLp->ClearSeries(LevelSeries::FirstElement + CurrentElement);
    ResultsValid = false;
    filling_ = filling;
}

TOutdoorIndoorReportInputs TFmIndoorOutDoorCalc::ReportInputs() const
{
    TOutdoorIndoorReportInputs inputs;
    inputs.Calc = OutdoorIndoorData;
    inputs.IncidentSingleNumber = Results.IncidentSingleNumber;
    inputs.RoomSingleNumber = Results.RoomSingleNumber;
    inputs.Comment = OutdoorIndoorData.Comment;
    inputs.FilePath = FileName.toStdString();
    const QDate today = QDate::currentDate();
    inputs.Date = {today.year(), today.month(), today.day()};
    // Label6's current text is passed along, and the criterion label then replaces CalcTexts[2] so
    // the report names the criterion in use.
    inputs.Texts = ReportTextsOf(texts_, CalcTexts, Label6->text().toStdString());
    inputs.Texts.CalcTexts[2] = CriterionLabel().toStdString();
    // The factors and labels are those the fields were last shown in, so the report's sizes match
    // what the window shows.
    inputs.AreaFactor = shownSizes_.Units.AreaFactor();
    inputs.VolumeFactor = shownSizes_.Units.VolumeFactor;
    inputs.Texts.UnitArea = shownSizes_.AreaUnit;
    inputs.Texts.UnitVolume = shownSizes_.VolumeUnit;
    inputs.DecimalSeparator = units_.DecimalSeparator;
    return inputs;
}
