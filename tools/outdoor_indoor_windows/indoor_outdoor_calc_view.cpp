// The calculator's window and its calculation: laying the grids out by bandwidth, reading
// the fields and input cells into the calculation, calculating, and showing it.

#include "tools/outdoor_indoor_windows/indoor_outdoor_calc_form.h"

#include "tools/outdoor_indoor_windows/grid_numbers.h"
#include "tools/outdoor_indoor_windows/outdoor_indoor_chart.h"
#include "widgets/message_box.h"

#include "tools/outdoor_indoor/typed_expression.h"

#include "engine/display_units.h"
#include "engine/engine_error.h"
#include "engine/interface_texts.h"
#include "engine/number_format.h"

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

constexpr double DefaultElementArea = 10.0; // m², the first element of a new calculation

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// CR LF in the calculation, LF in the memo.
QString MemoText(const std::string& comment)
{
    QString text = Text(comment);
    text.replace("\r\n", "\n");
    return text;
}

std::string CommentText(const QString& memo)
{
    QString text = memo;
    text.replace("\r\n", "\n");
    text.replace('\n', "\r\n");
    return text.toStdString();
}

bool IsAWeighted(std::uint8_t criterion)
{
    return criterion != CriterionNC && criterion != CriterionPNC && criterion != CriterionNR;
}

void SizeGrid(QTableWidget& grid, int labelWidth, int bandWidth, int bands, int overallWidth)
{
    grid.setColumnCount(bands + 2);
    grid.setColumnWidth(0, labelWidth);
    for (int c = 1; c <= bands; ++c)
        grid.setColumnWidth(c, bandWidth);
    grid.setColumnWidth(bands + 1, overallWidth);
    const int rowHeight = grid.fontMetrics().height() + 8;
    grid.verticalHeader()->setDefaultSectionSize(rowHeight);
    grid.verticalHeader()->setMinimumSectionSize(rowHeight);
    const int frame = 2 * grid.frameWidth();
    grid.setFixedSize(labelWidth + bands * bandWidth + overallWidth + frame,
                      grid.rowCount() * rowHeight + frame);
}

// Wide enough for the longest row label of the grids, in the language in use.
int LabelColumnWidth(const QFontMetrics& metrics, const std::array<std::string, 10>& texts)
{
    int width = 120;
    for (std::size_t i : {0u, 1u, 3u, 4u, 5u, 6u, 7u})
        width = std::max(width, metrics.horizontalAdvance("-" + Text(texts[i])) + 14);
    return std::max(width, metrics.horizontalAdvance("Shielding (dB)") + 14);
}

// Input cells can be typed in; the others show results.
void SetEditable(QTableWidget& grid, int row, bool editable)
{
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
    SaveAsNeeded = true;
    Columns = BandColumnsFor(OctaveBands);
    OutdoorIndoorData = NewOutdoorIndoorCalc();
    OutdoorIndoorData.Facade[0].Area = DefaultElementArea;
    CurrentElement = 0;
    Results = TOutdoorIndoorResults{};
    ResultsValid = false;
}

QString TFmIndoorOutDoorCalc::CriterionLabel() const
{
    switch (noiseCriteria_) {
    case CriterionNC:
        return "NC";
    case CriterionPNC:
        return "PNC";
    case CriterionNR:
        return "NR";
    default:
        return Text(CalcTexts[2]);
    }
}

void TFmIndoorOutDoorCalc::GetLanguageStrings()
{
    const bool filling = filling_;
    filling_ = true;
    SetCellText(*SgLpinc, 0, HeadingRow, Text(CalcTexts[0]));
    SetCellText(*SgLpinc, 0, IncidentRow, Text(CalcTexts[1]));
    SetCellText(*SgLpinc, Columns.Last + 1, HeadingRow, CriterionLabel());
    SetCellText(*SgPath, 0, LossRow, "-" + Text(CalcTexts[3]));
    SetCellText(*SgPath, 0, FacadeRow, Text(CalcTexts[4]));
    SetCellText(*SgPath, 0, AreaRow, "+10 Log(A)");
    SetCellText(*SgCalc, 0, VolumeRow, "-10 Log(V)+14");
    SetCellText(*SgCalc, 0, TimeRow, Text(CalcTexts[5]));
    SetCellText(*SgCalc, 0, LogTimeRow, "+10 Log(T)");
    SetCellText(*SgCalc, 0, ElementRow, Text(CalcTexts[6]));
    SetCellText(*SgCalc, 0, RoomRow, Text(CalcTexts[7]));
    // The labels of another language may be longer: the label column grows with them.
    const int labelWidth = LabelColumnWidth(SgLpinc->fontMetrics(), CalcTexts);
    for (QTableWidget* grid : {SgLpinc, SgPath, SgCalc}) {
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
    // Wide enough for what the cells show: "-100" in a band, the criterion and the labels.
    const QFontMetrics metrics = SgLpinc->fontMetrics();
    const int bandWidth = thirds ? std::max(30, metrics.horizontalAdvance("100.0") + 10)
                                 : std::max(60, metrics.horizontalAdvance("-100.0") + 14);
    const int overallWidth = std::max(60, metrics.horizontalAdvance(Text(CalcTexts[2])) + 14);
    const int labelWidth = LabelColumnWidth(metrics, CalcTexts);
    for (QTableWidget* grid : {SgLpinc, SgPath, SgCalc}) {
        grid->clearContents();
        SizeGrid(*grid, labelWidth, bandWidth, Columns.Count(), overallWidth);
    }
    SetEditable(*SgLpinc, HeadingRow, false);
    SetEditable(*SgLpinc, IncidentRow, true);
    for (int row = 0; row < SgPath->rowCount(); ++row)
        SetEditable(*SgPath, row, row == LossRow || row == FacadeRow);
    for (int row = 0; row < SgCalc->rowCount(); ++row)
        SetEditable(*SgCalc, row, row == TimeRow);
    GetLanguageStrings();
    filling_ = filling;
}

void TFmIndoorOutDoorCalc::GetDataFromForm()
{
    TOutdoorIndoorCalc read = OutdoorIndoorData;
    read.Title = EdTitle->text().toStdString();
    read.Comment = CommentText(MemoCalc->toPlainText());
    TFacadeElement& element = read.Facade[static_cast<std::size_t>(CurrentElement)];
    element.Description = LeDescription->text().toStdString();

    const TTypedValue area = EvaluateAreaExpression(LeArea->text().toStdString());
    if (area.Value)
        element.Area = *area.Value / (DimensionFactor * DimensionFactor);
    else
        Messages().Error(this, "Orvel", Text(area.Message));
    const TTypedValue volume = EvaluateVolumeExpression(LeVolume->text().toStdString());
    if (volume.Value)
        read.TheRoom.Volume = *volume.Value / VolumeFactor;
    else
        Messages().Error(this, "Orvel", Text(volume.Message));

    for (int c = Columns.First; c <= Columns.Last; ++c) {
        const std::size_t b = Columns.Index(c);
        read.Lpinc[b] = CellValue(CellText(*SgLpinc, c, IncidentRow), decimalSeparator_);
        element.FacadeShapeLevelDifference[b] =
            -CellValue(CellText(*SgPath, c, FacadeRow), decimalSeparator_) + 0.0;
        element.R[b] = -CellValue(CellText(*SgPath, c, LossRow), decimalSeparator_) + 0.0;
        read.TheRoom.ReverberationTimes[b] = CellValue(CellText(*SgCalc, c, TimeRow), decimalSeparator_);
    }
    OutdoorIndoorData = std::move(read);
}

bool TFmIndoorOutDoorCalc::Recalculate()
{
    std::vector<int> elements;
    for (int e = 0; e < FacadeElementCount; ++e)
        if (e != CurrentElement)
            elements.push_back(e);
    elements.push_back(CurrentElement); // its single number is the one shown
    try {
        Results = RecalculateOutdoorIndoor(OutdoorIndoorData, noiseCriteria_, elements, Results);
        ResultsValid = true;
    } catch (const EngineError& error) {
        ResultsValid = false;
        Messages().Error(this, "Orvel", QString::fromUtf8(error.what()));
    }
    return ResultsValid;
}

bool TFmIndoorOutDoorCalc::ReadAndRecalculate()
{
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
    const char sep = decimalSeparator_;

    TsElements->setCurrentIndex(CurrentElement);
    EdTitle->setText(Text(calc.Title));
    if (MemoCalc->toPlainText() != MemoText(calc.Comment))
        MemoCalc->setPlainText(MemoText(calc.Comment));
    LeDescription->setText(Text(element.Description));

    const bool en = calc.Standard != StandardASTME966;
    SgPath->setRowCount(en ? 4 : 3);
    if (en) {
        SetEditable(*SgPath, LevelDifferenceRow, false);
        SetCellText(*SgPath, 0, FacadeRow, "-" + Text(CalcTexts[4]));
        SetCellText(*SgPath, 0, LevelDifferenceRow, "D2m,nT");
    } else {
        SetCellText(*SgPath, 0, FacadeRow, "Shielding (dB)");
    }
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

    LeArea->setText(
        QString::fromStdString(FormatFixed(element.Area * DimensionFactor * DimensionFactor, 5, 1, sep)));
    LeVolume->setText(QString::fromStdString(FormatFixed(calc.TheRoom.Volume * VolumeFactor, 5, 1, sep)));

    const double volume = calc.TheRoom.Volume;
    for (int c = Columns.First; c <= Columns.Last; ++c) {
        const std::size_t b = Columns.Index(c);
        SetCellText(*SgLpinc, c, IncidentRow, CellNumber(calc.Lpinc[b], 1, sep));
        SetCellText(*SgPath, c, LossRow, CellNumber(-element.R[b], 0, sep));
        SetCellText(*SgPath, c, FacadeRow, CellNumber(-element.FacadeShapeLevelDifference[b], 0, sep));
        SetCellText(*SgPath, c, AreaRow,
                    element.Area > 0 ? CellNumber(10.0 * std::log10(element.Area), 1, sep) : "-");
        SetCellText(*SgCalc, c, VolumeRow,
                    volume > 0 ? CellNumber(-10.0 * std::log10(volume) + 14.0, 0, sep) : "-");
        const double time = calc.TheRoom.ReverberationTimes[b];
        SetCellText(*SgCalc, c, TimeRow, CellNumber(time, 1, sep));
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
    const char sep = decimalSeparator_;
    const int overall = Columns.Last + 1;
    const bool en = calc.Standard != StandardASTME966;
    const bool shown = ResultsValid;
    const bool elementShown = shown && element.Area > 0;
    for (int c = Columns.First; c <= Columns.Last; ++c) {
        const std::size_t b = Columns.Index(c);
        if (en)
            SetCellText(*SgPath, c, LevelDifferenceRow,
                        shown ? CellNumber(Results.D2mnT[b], 1, sep) : QString());
        SetCellText(*SgCalc, c, ElementRow,
                    elementShown ? CellNumber(element.LprevElement[b], 0, sep) : (shown ? "-" : QString()));
        SetCellText(*SgCalc, c, RoomRow, shown ? CellNumber(calc.Lprev[b], 0, sep) : QString());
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
        const double x = c - 1;
        ChartLp->AddPoint(LevelSeries::Incident, x, calc.Lpinc[b]);
        if (!ResultsValid)
            continue;
        ChartLp->AddPoint(LevelSeries::Total, x, calc.Lprev[b]);
        for (int e = 0; e < ShownElementCount; ++e) {
            const TFacadeElement& element = calc.Facade[static_cast<std::size_t>(e)];
            if (element.Area > 0)
                ChartLp->AddPoint(LevelSeries::FirstElement + e, x, element.LprevElement[b]);
        }
    }
    for (int e = 0; e < ShownElementCount; ++e)
        ChartLp->SetInLegend(LevelSeries::FirstElement + e,
                             ResultsValid && calc.Facade[static_cast<std::size_t>(e)].Area > 0);
    const double largest = ChartLp->LargestValue();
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
    for (int c = Columns.First; c <= Columns.Last + 1; ++c) {
        SetCellText(*SgCalc, c, ElementRow, QString());
        SetCellText(*SgCalc, c, RoomRow, QString());
    }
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
    inputs.Comment = CommentText(MemoCalc->toPlainText());
    inputs.FilePath = FileName.toStdString();
    const QDate today = QDate::currentDate();
    inputs.Date = {today.year(), today.month(), today.day()};
    inputs.Texts = ReportTextsOf(InterfaceTexts, CalcTexts, Label6->text().toStdString());
    inputs.Texts.CalcTexts[2] = CriterionLabel().toStdString();
    inputs.DimensionFactor = DimensionFactor;
    inputs.VolumeFactor = VolumeFactor;
    inputs.DecimalSeparator = decimalSeparator_;
    return inputs;
}
