// The "Graph" page of the results: the chart rebuilt after every calculation, the
// user's reference spectra read from the results table and rated, the two stored
// comparisons with their buttons and commands, and the value written where a point is
// clicked.

#include "app/controls.h"
#include "app/leak_page.h"
#include "app/main_window.h"
#include "app/program_settings.h"
#include "app/reference_spectra.h"
#include "app/results_chart.h"
#include "app/results_tables.h"
#include "widgets/named_widget.h"
#include "widgets/shown_numbers.h"

#include "engine/calculation_core.h"
#include "engine/calculation_kinds.h"
#include "engine/flanking_limits.h"
#include "engine/interface_texts.h"
#include "engine/leak_models.h"
#include "engine/noise_criteria.h"
#include "engine/program_state.h"
#include "engine/rain_records.h"
#include "engine/ratings.h"
#include "engine/user_numbers.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <tuple>

// Draws the current result on the chart beside the user's two reference spectra and two stored
// comparisons, and builds the buttons and commands that drive them. Spectra use indices 4 to 24
// for the bands that chart and table number 1 to 21, with NoValue marking a band left out.
// SetUpReferenceSpectra parses and rates the reference columns of SgThirdOctTable; PlotResults
// then gathers every curve into one TChartPlot and sets the level range. A comparison copies the
// result spectrum with its LevelQuantity and is drawn only while that matches the result; its menu
// item, toolbar and table buttons mirror one another and end in FollowComparisonTableButton.
spectrum EmptyComparison()
{
    spectrum s{};
    // Only the chart bands 4 to 24 become NoValue; indices outside that range keep the zero of the
    // value-initialised spectrum.
    for (int b = 4; b <= 24; ++b)
        s[static_cast<std::size_t>(b)] = NoValue;
    return s;
}

// Impact kinds are tested before rain kinds, so a kind counted as both is an impact level. For
// rain, rainOutput selects the level, and any code other than the intensity or pressure one falls
// to the power level; every other kind is a transmission loss. No path returns
// LevelQuantity::None, so a comparison tagged None never matches a result.
LevelQuantity QuantityOf(CalcType kind, std::uint8_t rainOutput)
{
    if (IsImpactKind(kind))
        return LevelQuantity::ImpactLevel;
    if (!IsRainKind(kind))
        return LevelQuantity::TransmissionLoss;
    switch (rainOutput) {
    case RainIntensityLevel:
        return LevelQuantity::RainIntensity;
    case RainPressureLevel:
        return LevelQuantity::RainPressure;
    default:
        return LevelQuantity::RainPower;
    }
}

// Checks an inclusive range of spectrum indices, e.g. 8 to 23 for STC; a single NoValue makes the
// range unusable for a rating. An empty range, first above last, counts as holding values because
// the loop never runs.
bool HoldsValues(const spectrum& s, int first, int last)
{
    for (int b = first; b <= last; ++b)
        if (s[static_cast<std::size_t>(b)] == NoValue)
            return false;
    return true;
}

namespace {

constexpr int FirstBand = 4; // 50 Hz, chart position 1
constexpr int LastBand = 24; // 5 kHz, chart position 21
using ResultsTable::ComparisonColumn1;
using ResultsTable::DifferenceColumn;
using ResultsTable::RatingRow;
using ResultsTable::ReferenceColumn1;

std::size_t Band(int b)
{
    return static_cast<std::size_t>(b);
}

// std::nearbyint rounds in the current floating-point mode, halves to the even integer by default:
// 2.5 gives 2 and 3.5 gives 4.
int Nearest(double x)
{
    return static_cast<int>(std::nearbyint(x));
}

QString IntText(int n)
{
    return QString::number(n);
}

QString WholeDecibels(double value, char separator)
{
    return ShownFixedText(value, 15, 0, separator);
}

// A cell of the results table by column and row (rows 1 to 21 are the bands 50 Hz to
// 5 kHz, 22 onwards the ratings).
QTableWidgetItem* Cell(QTableWidget* table, int column, int row)
{
    // The argument order is column before row, the reverse of the Cell helper of the results
    // tables.
    const int r = row;
    // Growth happens only when the cell lies outside the table; then every itemless cell of the
    // whole table, not only the new ones, is given a centred item, so the caller can set text on
    // what comes back.
    if (table->rowCount() <= r || table->columnCount() <= column) {
        // Grown to hold the cell, every new cell with an item of its own.
        table->setRowCount(std::max(table->rowCount(), r + 1));
        table->setColumnCount(std::max(table->columnCount(), column + 1));
        for (int i = 0; i < table->rowCount(); ++i)
            for (int j = 0; j < table->columnCount(); ++j)
                if (!table->item(i, j)) {
                    auto* item = new QTableWidgetItem;
                    item->setTextAlignment(Qt::AlignCenter);
                    table->setItem(i, j, item);
                }
    }
    return table->item(r, column);
}

// A cell without an item reads as empty text rather than failing.
QString CellText(const QTableWidget* table, int column, int row)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

// The frequency ranges (spectrum indices) the adaptation terms read, by range type.
constexpr std::array<std::pair<int, int>, 5> CRanges = {{{7, 22}, {4, 24}, {4, 22}, {7, 24}, {4, 21}}};

// True when any band 4 to 24 differs from zero, so a diagnostic spectrum of all zeros is taken as
// never filled.
bool Filled(const spectrum& s)
{
    return std::any_of(s.begin() + FirstBand, s.begin() + LastBand + 1, [](double v) { return v != 0; });
}

// Null buttons are ignored. setChecked emits toggled but not clicked, so setting a button here
// never re-enters the click handlers connected in this file.
void SetDown(QToolButton* button, bool down)
{
    if (button)
        button->setChecked(down);
}

bool IsDown(const QToolButton* button)
{
    return button && button->isChecked();
}

} // namespace

// ---------------------------------------------------------------------------------------
// Building the page and the commands

QWidget* TForm1::BuildGraphPage()
{
    auto* graph = new QWidget;
    graph->setObjectName("TabSheet3");
    auto* layout = new QVBoxLayout(graph);
    layout->setContentsMargins(2, 2, 2, 2);
    Chart1 = new TResultsChart(graph);
    Chart1->setToolTip("Click on point to show value");
    Chart1->setMinimumHeight(260);
    layout->addWidget(Chart1);

    CBAutoscale = NewNamed<QCheckBox>("CBAutoscale", "autoscale");
    CBAutoscale->setToolTip("autoscale TL axis");
    // Autoscale starts on, so the top of the level axis is picked from the plotted values until
    // the user clears it.
    CBAutoscale->setChecked(true);
    Chart1->AddControl(CBAutoscale);
    CbFlankingLimit = NewNamed<QCheckBox>("CbFlankingLimit", "Show flanking limit");
    CbFlankingLimit->setChecked(true);
    Chart1->AddControl(CbFlankingLimit);

    // Toggling autoscale recalculates, because the level range is only chosen at the end of
    // PlotResults.
    connect(CBAutoscale, &QCheckBox::clicked, this, [this] { Guarded([this] { Calculate(); }); });
    // A clicked point goes to Chart1ClickSeries, which marks its value with the user's decimal
    // separator.
    connect(Chart1, &TResultsChart::ClickSeries, this,
            [this](int series, int point) { Chart1ClickSeries(Chart1, series, point); });
    return graph;
}

QWidget* TForm1::BuildTableButtons()
{
    auto* row = new QWidget;
    row->setObjectName("PnTableButtons");
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Each toggle is checkable: the handlers read the checked state after the click rather than
    // the click itself.
    auto toggle = [&](const char* name, const QString& text, const QString& hint) {
        auto* b = NewNamed<QToolButton>(name, row);
        b->setText(text);
        b->setToolTip(hint);
        b->setCheckable(true);
        layout->addWidget(b);
        return b;
    };
    SbSetRef1Table = toggle("SbSetRef1Table", "Ref", "Display ref spectrum 1");
    SbSetRef2Table = toggle("SbSetRef2Table", "Ref2", "Display ref spectrum 2");
    SbSetComp1Table = toggle("SbSetComp1Table", "Cm1", "Set comparison");
    SbSetComp2Table = toggle("SbSetComp2Table", "Cm2", "Set comparison 2");
    // Both reference buttons share SbSetRefTableClick, which rereads both states, so either click
    // updates both flags.
    connect(SbSetRef1Table, &QToolButton::clicked, this,
            [this] { Guarded([this] { SbSetRefTableClick(); }); });
    connect(SbSetRef2Table, &QToolButton::clicked, this,
            [this] { Guarded([this] { SbSetRefTableClick(); }); });
    // The comparison buttons lead to FollowComparisonTableButton with k = 1 or 2.
    connect(SbSetComp1Table, &QToolButton::clicked, this, [this] { Guarded([this] { SetCompClick(); }); });
    connect(SbSetComp2Table, &QToolButton::clicked, this,
            [this] { Guarded([this] { SbSetComp2TableClick(); }); });
    return row;
}

void TForm1::BuildComparisonCommands(QMenu* tools)
{
    // The name prompt is kept as a replaceable function that returns false when the dialog is
    // cancelled; SetComparison then falls back to a numbered default name.
    AskComparisonName = [](QWidget* parent, const QString& caption, const QString& prompt, QString& text) {
        bool ok = false;
        text = QInputDialog::getText(parent, caption, prompt, QLineEdit::Normal, QString(), &ok);
        return ok;
    };
    // The menu items flip the table buttons and then take the same path as a click on them.
    SetComparison1 =
        AddGuardedItem(tools, "SetComparison1", "Set Comparison", [this] { SetComparison1Click(); });
    SetComparison21 =
        AddGuardedItem(tools, "SetComparison21", "Set Comparison 2", [this] { SetComparison21Click(); });
    MiClearComparisons = AddGuardedItem(tools, "MiClearComparisons", "Clear Comparisons",
                                        [this] { MiClearComparisonsClick(); });

    // The toolbar buttons join ToolBar1 when it exists, else a toolbar made here.
    QToolBar* bar = findChild<QToolBar*>("ToolBar1");
    if (!bar)
        bar = addToolBar("Comparisons");
    bar->addSeparator();
    SbSetComparison1 = AddToolBarButton(bar, "SbSetComparison1", "Cm1", "Set comparison",
                                        [this] { SbSetComparison1Click(); });
    SbSetComparison2 = AddToolBarButton(bar, "SbSetComparison2", "Cm2", "Set comparison 2",
                                        [this] { SbSetComparison2Click(); });
    // Checkable so that their state can mirror the table buttons and ComparisonSet.
    SbSetComparison1->setCheckable(true);
    SbSetComparison2->setCheckable(true);
}

// ---------------------------------------------------------------------------------------
// The chart

void TForm1::ShowChartTitles()
{
    QString level;
    // Floors are titled as impact sound pressure levels, roofs as power levels, everything else
    // with the current transmission-loss title, which ChangeEvaluationCriteria swaps between the
    // ISO and ASTM wording.
    if (ConstructionType == PartitionType::Floor)
        level = QString::fromStdString(texts_.txtNormalisedImpactSoundPressureLevelDB);
    else if (ConstructionType == PartitionType::Roof)
        level = QString::fromStdString(texts_.txtCurrentPowerLevelTitle);
    else
        level = QString::fromStdString(texts_.txtCurrentTLAxisTitle);
    Chart1->SetLevelAxisTitle(level);
    QString first = level;
    const TSoundFieldSettings& field = Construction.SoundFieldSettings;
    // Only a construction that is neither floor nor roof, in a free field (TypeOfSoundField 1),
    // gets the angle, converted from radians and rounded: an IncidentAngle of 0.7854 gives "
    // @45°".
    if (ConstructionType != PartitionType::Floor && ConstructionType != PartitionType::Roof &&
        field.TypeOfSoundField == 1)
        first += " @" + QString::number(Nearest(field.IncidentAngle * 180.0 / M_PI)) + "°";
    Chart1->SetSeriesTitle(ChartSeries::Result, first);
    // In a free field the result is drawn as the free-field curve; in expert mode it is
    // drawn beside the random-incidence result.
    Chart1->SetSeriesTitle(ChartSeries::Rangle,
                           field.TypeOfSoundField == 1 ? first : QStringLiteral("free field"));
    // The rating contour's title and legend entry as the evaluation left them; the frequency
    // title is the language's, or the evaluation's when the standard changed since.
    Chart1->SetSeriesTitle(ChartSeries::RatingContour, QString::fromStdString(RatingContourTitle));
    Chart1->SetInLegend(ChartSeries::RatingContour, RatingContourInLegend);
}

// Points for every series are first gathered band by band into a TChartPlot; the chart receives
// them in one ShowPlot, and the level range is set afterwards from those same points.
void TForm1::PlotResults()
{
    using namespace ChartSeries;
    TResultsChart* chart = Chart1;
    const TCalculationResult& r = CurrentResult;
    TChartPlot plot;

    // Free field when TypeOfSoundField is 1; the oblique result then stands in for the normal one.
    const bool freeField = Construction.SoundFieldSettings.TypeOfSoundField == 1;
    const int type = ConstructionType;
    // Leaks are drawn only for constructions that are neither floor nor roof.
    const bool leakable =
        Construction.PartitionHasLeaks && type != PartitionType::Floor && type != PartitionType::Roof;
    // The leak page's boxes start checked ("Plot") and cleared (leak only).
    const bool plotLeakTL = LeakPage->CbPlotLeakTL->isChecked();
    const bool leakOnly = LeakPage->CBSlitleakonly->isChecked();
    const int page = PcConstruction->currentIndex();
    // The single-panel curve belongs only to a wall or ceiling whose second or third panel page is
    // shown.
    const bool panelShown = (type == PartitionType::Wall || type == PartitionType::Ceiling) &&
                            (page == ConstructionPage::Panel2 || page == ConstructionPage::Panel3);
    // An airborne flanking limit means nothing beside impact or rain-noise levels.
    const bool flanking = state_.Options.ShowFlanking && !IsImpactKind(r.Kind) && !IsRainKind(r.Kind);
    const spectrum& limit = FlankingLimitOf(state_.Options.Flanking, state_.Options.Flanking.Path);
    const spectrum& leakTL = r.LeakTL;

    // Only curves of the result's own quantity share its level axis: a comparison stored
    // from another kind of result, or the diagnostic transmission losses beside an impact
    // or rain-noise level, are left off.
    const LevelQuantity quantity = QuantityOf(r.Kind, Construction.CurrentRainFall.RainOutPut);
    const bool airborne = quantity == LevelQuantity::TransmissionLoss;
    // A diagnostic spectrum that nothing has filled holds only zeros: nothing to draw.
    const TDiagnosticSpectra& diagnostics = DiagnosticSpectra;
    const bool zb = airborne && Filled(diagnostics.Zb);
    const bool z2 = airborne && Filled(diagnostics.Z2);
    const bool comparison1 = referenceSpectra_.ComparisonQuantity[0] == quantity;
    const bool comparison2 = referenceSpectra_.ComparisonQuantity[1] == quantity;

    // The leak curve leaves the legend first and returns further down only when it is drawn.
    chart->SetInLegend(LeakTL, false);
    // p is the chart position 1 to 21 and p + 3 the spectrum index: p = 1 reads index 4 (50 Hz), p
    // = 21 reads index 24 (5 kHz).
    for (int p = 1; p <= 21; ++p) {
        const auto b = Band(p + 3);
        if (flanking && limit[b] != NoValue)
            plot.Add(FlankingLimit, p, limit[b]);
        // A construction with nothing to rate has no curve of its own to draw.
        if (!r.NothingToRate)
            plot.Add(freeField ? Rangle : Result, p, freeField ? r.ObliqueResult[b] : r.ResultSpectrum[b]);
        // References and comparisons are drawn where they hold values.
        const std::tuple<int, const spectrum*, bool> stored[] = {
            {FirstComparison, &referenceSpectra_.Comparison1, comparison1},
            {FirstReference, &Construction.UserReference1, true},
            {SecondReference, &Construction.UserReference2, true},
            {SecondComparison, &referenceSpectra_.Comparison2, comparison2}};
        for (const auto& [series, values, drawn] : stored)
            if (drawn && (*values)[b] != NoValue)
                plot.Add(series, p, (*values)[b]);
        if (panelShown)
            plot.Add(PanelResult, p, r.PanelResult[b]);
        if (zb)
            plot.Add(Zb, p, diagnostics.Zb[b]);
        if (z2)
            plot.Add(Z2, p, diagnostics.Z2[b]);
        if (leakable && plotLeakTL)
            plot.Add(LeakTL, p, leakTL[b]);
        if (state_.Options.ExpertMode) {
            if (airborne && Filled(diagnostics.Sigma))
                plot.Add(Sigma, p, diagnostics.Sigma[b]);
            if (airborne && Filled(diagnostics.Rdelta))
                plot.Add(Rdelta, p, diagnostics.Rdelta[b]);
            if (airborne && Filled(diagnostics.ZbZ2))
                plot.Add(ZbZ2, p, diagnostics.ZbZ2[b]);
            // Outside a free field, expert mode adds the oblique result under Rangle beside the
            // random-incidence one; in a free field it is already the main curve.
            if (!freeField && r.HasObliqueResult)
                plot.Add(Rangle, p, r.ObliqueResult[b]);
        }
    }
    chart->SetInLegend(PanelResult, panelShown);
    // The panel of the page shown, on its own.
    chart->SetSeriesTitle(PanelResult,
                          "Panel " + QString::number(page == ConstructionPage::Panel2 ? 2 : 3) + " alone");
    if (leakable && plotLeakTL)
        chart->SetInLegend(LeakTL, true);

    // The level axis reaches down to a leak's own loss when that is shown.
    double minimum = 0;
    // m starts at 0, so only negative leak losses lower the axis: a lowest loss of -20 dB gives a
    // minimum of -25, one of -60 dB stops at -45, and losses that are all non-negative keep 0.
    if (leakable && (plotLeakTL || leakOnly)) {
        double m = 0;
        for (int b = FirstBand; b <= LastBand; ++b)
            m = std::min(m, leakTL[Band(b)]);
        if (m <= -45)
            minimum = -45;
        else if (m < 0)
            minimum = m - 5;
    }

    // The rating contour or the criterion curve; none for a construction with nothing to rate.
    if (!r.NothingToRate) {
        switch (r.RatingMode) {
        case RatingModeSTC:
        case RatingModeRw:
            // The loop stops at the first position outside 1 to 21 or past RatingContourLast.
            // Contour = rating + table offset: Rw 50 gives 50 at position 11 and 43 at position 8.
            for (int c = r.RatingContourFirst; c >= 1 && c <= r.RatingContourLast && c <= 21; ++c)
                plot.Add(RatingContour, c, r.RatingValue + AirborneContour[static_cast<std::size_t>(c)]);
            break;
        case RatingModeIIC:
            // The IIC contour runs the other way, table entry minus the rating: IIC 50 gives 110 -
            // 50 = 60 at position 11.
            for (int c = r.RatingContourFirst; c >= 1 && c <= r.RatingContourLast && c <= 21; ++c)
                plot.Add(RatingContour, c, -r.RatingValue + IICContour[static_cast<std::size_t>(c)]);
            break;
        case RatingModeLnw:
            // Ln,w adds the rating to its table: Ln,w 60 gives 60 at position 11 and 62 at
            // positions 4 to 9.
            for (int c = r.RatingContourFirst; c >= 1 && c <= r.RatingContourLast && c <= 21; ++c)
                plot.Add(RatingContour, c, r.RatingValue + LnwContour[static_cast<std::size_t>(c)]);
            break;
        case RatingModeNC:
        case RatingModePNC:
        case RatingModeNR: {
            double rating = 0;
            bool inRange = true;
            OctSpectrum curve{};
            const TNoiseCriterion& criterion = NoiseCriterionOf(r.RatingMode);
            // The curve is rebuilt from the rating of the octave result itself, not from
            // RatingValue.
            criterion.Rating(r.OctaveResult, rating, inRange);
            criterion.Curve(rating, curve);
            // Octaves 63 Hz (index 2) to 4 kHz (index 8) at positions 2, 5, .., 20.
            for (int j = 0; j < 7; ++j)
                plot.Add(RatingContour, 3 * j + 2, curve[static_cast<std::size_t>(j + 2)]);
            break;
        }
        default:
            break;
        }
    }

    // Whatever else is drawn below 0 dB, a negative rain-noise level for one, stays on the
    // chart: the axis reaches down to the next ten below it.
    for (int series = 0; series < ChartSeries::Count; ++series) {
        // The leak curve is skipped here because its floor, with its -45 dB limit, was set above.
        if (series == LeakTL)
            continue;
        for (const QPointF& point : plot.Points(series))
            minimum = std::min(minimum, 10 * std::floor(point.y() / 10));
    }

    chart->ShowPlot(plot);
    // Without autoscale the top is fixed at 80 dB. With it, a largest value of 85 gives 110, 70
    // gives 80 and 50 gives 60.
    double maximum = 80;
    if (CBAutoscale->isChecked()) {
        const double largest = chart->LargestValue();
        maximum = largest > 80 ? 110 : (largest > 60 ? 80 : 60);
    }
    chart->SetLevelRange(minimum, maximum);
    // Clears the title that ShowResults sets to the reason when no result could be calculated.
    chart->chart()->setTitle(QString());
    chart->setVisible(true);
}

void TForm1::Chart1ClickSeries(TResultsChart* chart, int series, int pointIndex)
{
    if (chart)
        chart->ShowValueMark(series, pointIndex, units_.DecimalSeparator);
}

// ---------------------------------------------------------------------------------------
// Reference spectra

void TForm1::SbSetRefTableClick()
{
    // Both flags are reread from their buttons before the recalculation; SetUpReferenceSpectra
    // reads them to decide which references to parse.
    ReferenceShown1 = IsDown(SbSetRef1Table);
    ReferenceShown2 = IsDown(SbSetRef2Table);
    Calculate();
}

// For each reference, either empties its spectrum and legend entry, or parses rows 1 to 21 of its
// table column, rates it by the current rating mode, writes the rating and terms into its rating
// rows and titles its chart series.
void TForm1::SetUpReferenceSpectra()
{
    // Bundles, per reference, where its values, table column, chart series and per-reference terms
    // live.
    struct Reference {
        bool shown;
        spectrum* values;
        int column;
        int series;
        const char* prefix;
        int* oitc;
        int* c;
        int* ctr;
        double* ci;
    };
    // Both entries write their headline rating into the single ReferenceRating field; each is put
    // into its table cell and series title before the next reference is rated, so the second does
    // not alter what the first shows.
    const Reference references[] = {
        {ReferenceShown1, &Construction.UserReference1, ReferenceColumn1, ChartSeries::FirstReference,
         "ref1 ", &CurrentResult.Reference1OITC, &referenceSpectra_.ReferenceC1,
         &referenceSpectra_.ReferenceCtr1, &referenceSpectra_.ReferenceCI1},
        {ReferenceShown2, &Construction.UserReference2, ReferenceColumn1 + 1, ChartSeries::SecondReference,
         "ref 2 ", &CurrentResult.Reference2OITC, &referenceSpectra_.ReferenceC2,
         &referenceSpectra_.ReferenceCtr2, &referenceSpectra_.ReferenceCI2},
    };
    const char separator = units_.DecimalSeparator;
    for (const Reference& ref : references) {
        spectrum& s = *ref.values;
        // A hidden reference loses its values, so PlotResults, which skips NoValue bands, draws
        // nothing for it.
        if (!ref.shown) {
            for (int b = FirstBand; b <= LastBand; ++b)
                s[Band(b)] = NoValue;
            Chart1->SetInLegend(ref.series, false);
            // The second reference is the last entry, so returning ends the loop as continue
            // would.
            if (ref.series == ChartSeries::SecondReference)
                return;
            continue;
        }
        // An empty cell holds no value.
        for (int p = 1; p <= 21; ++p)
            s[Band(p + 3)] = ParseRealWithSeparator(
                                 CellText(SgThirdOctTable, ref.column, p).trimmed().toStdString(), separator)
                                 .value_or(NoValue);

        // Bands without a value ("-50") are not rated: a rating needs every band it reads.
        const int mode = programSettings_.RatingMode;
        bool rated = true;
        // The four rating rows are emptied first, so terms of an earlier rating mode or of an
        // unrated spectrum do not stay.
        for (int row = RatingRow; row <= RatingRow + 3; ++row)
            Cell(SgThirdOctTable, ref.column, row)->setText(QString());
        switch (mode) {
        case RatingModeSTC:
            // STC needs indices 8 to 23; OITC is checked separately on 6 to 23 and written to row
            // 23 even when STC could not be rated.
            rated = HoldsValues(s, 8, 23);
            if (rated)
                STCRating(s, referenceSpectra_.ReferenceRating);
            if (HoldsValues(s, 6, 23)) {
                OITCRating(s, *ref.oitc);
                Cell(SgThirdOctTable, ref.column, 23)->setText(IntText(*ref.oitc));
            }
            break;
        case RatingModeRw: {
            // The range uses the same clamp that AirborneRatings gets, so the check below covers
            // the bands C and Ctr were computed over.
            const auto range =
                CRanges[static_cast<std::size_t>(std::clamp(programSettings_.CCorrectionRange, 0, 4))];
            rated = HoldsValues(s, 7, 22);
            if (rated) {
                bool deviation = false;
                AirborneRatings(s, std::clamp(programSettings_.CCorrectionRange, 0, 4),
                                referenceSpectra_.ReferenceRating, *ref.c, *ref.ctr, deviation);
                // C and Ctr go to rows 24 and 25 only when their whole range holds values,
                // although the rating itself needed only 7 to 22.
                if (HoldsValues(s, range.first, range.second)) {
                    Cell(SgThirdOctTable, ref.column, 24)->setText(IntText(*ref.c));
                    Cell(SgThirdOctTable, ref.column, 25)->setText(IntText(*ref.ctr));
                }
                // The room term is the result's own: a RoomTerm of 3.4 with a reference rating of
                // 45 writes 48 in row 23.
                if (CurrentResult.RoomTermValid)
                    Cell(SgThirdOctTable, ref.column, 23)
                        ->setText(
                            IntText(Nearest(CurrentResult.RoomTerm) + referenceSpectra_.ReferenceRating));
            }
            break;
        }
        case RatingModeIIC:
            rated = HoldsValues(s, 7, 22);
            if (rated)
                IICRating(s, referenceSpectra_.ReferenceRating);
            break;
        case RatingModeLnw:
            rated = HoldsValues(s, 7, 22);
            if (rated) {
                LnwRating(s, referenceSpectra_.ReferenceRating);
                // CI range 1 reads from index 4 (50 Hz), any other from index 7 (100 Hz), both up
                // to 21 (2500 Hz); CI is written rounded to row 23.
                if (HoldsValues(s, programSettings_.CiCorrectionRange == 1 ? 4 : 7, 21)) {
                    CIRating(s, referenceSpectra_.ReferenceRating,
                             programSettings_.CiCorrectionRange == 1 ? 1 : 0, *ref.ci);
                    Cell(SgThirdOctTable, ref.column, 23)->setText(IntText(Nearest(*ref.ci)));
                }
            }
            break;
        case RatingModeAWeighted: {
            // Levels: a band without a value adds no sound, but one band at least must hold one.
            rated = std::any_of(s.begin() + FirstBand, s.begin() + LastBand + 1,
                                [](double v) { return v != NoValue; });
            if (rated) {
                // A copy with NoValue turned into 0 goes to AWeightedLevel, so the spectrum drawn
                // on the chart keeps its NoValue marks.
                spectrum levels = s;
                for (double& v : levels)
                    if (v == NoValue)
                        v = 0;
                double level = 0;
                AWeightedLevel(levels, level);
                referenceSpectra_.ReferenceRating = Nearest(level);
            }
            break;
        }
        case RatingModeNC:
        case RatingModePNC:
        case RatingModeNR: {
            // Criterion ratings need every band from 4 to 24 before they are combined into
            // octaves.
            rated = HoldsValues(s, FirstBand, LastBand);
            if (rated) {
                OctSpectrum octaves{};
                ThirdToOctaveLevel(s, octaves);
                double value = 0;
                bool inRange = true;
                NoiseCriterionOf(mode).Rating(octaves, value, inRange);
                referenceSpectra_.ReferenceRating = Nearest(value);
            }
            break;
        }
        default:
            // Any other mode leaves the reference unrated; it is still drawn, titled by its prefix
            // alone.
            rated = false;
            break;
        }
        // The prefix ends in a space that trimmed() removes when nothing is appended: an unrated
        // first reference is titled "ref1", a rated one e.g. "ref1 Rw 52".
        QString title = QString::fromLatin1(ref.prefix);
        if (rated) {
            Cell(SgThirdOctTable, ref.column, RatingRow)->setText(IntText(referenceSpectra_.ReferenceRating));
            title += QString::fromStdString(programSettings_.RatingName) + " " +
                     IntText(referenceSpectra_.ReferenceRating);
        }
        Chart1->SetSeriesTitle(ref.series, title.trimmed());
        Chart1->SetInLegend(ref.series, true);
    }
}

// Clears both references, not only the first: the band values and the cells of rows 1 to 21 in
// both reference columns. Their rating rows are left as they are.
void TForm1::ClearReference1Click()
{
    // A cleared column holds no values: its cells are empty.
    const QString empty;
    for (int b = FirstBand; b <= LastBand; ++b) {
        Construction.UserReference1[Band(b)] = NoValue;
        Construction.UserReference2[Band(b)] = NoValue;
    }
    for (int p = 1; p <= 21; ++p) {
        Cell(SgThirdOctTable, ReferenceColumn1, p)->setText(empty);
        Cell(SgThirdOctTable, ReferenceColumn1 + 1, p)->setText(empty);
    }
}

// ---------------------------------------------------------------------------------------
// Comparisons

void TForm1::SetComparison(int k)
{
    // k must be 1 or 2; any other value is ignored.
    if (k != 1 && k != 2)
        return;
    spectrum& comparison = k == 1 ? referenceSpectra_.Comparison1 : referenceSpectra_.Comparison2;
    // Without a current result, or one of a construction with nothing to rate, there is
    // nothing to store: the comparison holds no values.
    const bool held = CurrentResult.State == CalculationState::Calculated && !CurrentResult.NothingToRate;
    const spectrum& result = CurrentResult.ResultSpectrum;
    for (int b = FirstBand; b <= LastBand; ++b)
        comparison[Band(b)] = held ? result[Band(b)] : NoValue;
    // Stored empty, the comparison is tagged None, which QuantityOf never returns, so PlotResults
    // never draws it.
    referenceSpectra_.ComparisonQuantity[static_cast<std::size_t>(k - 1)] =
        held ? QuantityOf(CurrentResult.Kind, Construction.CurrentRainFall.RainOutPut) : LevelQuantity::None;
    // The copy holds only the bands 50 Hz to 5 kHz; its rating is taken from them.
    spectrum copy{};
    for (int b = FirstBand; b <= LastBand; ++b)
        copy[Band(b)] = comparison[Band(b)];
    // The rating starts as the result's own and stays so for modes without a case below, e.g.
    // A-weighted or the criteria; an empty comparison takes the A-weighted branch, so no rating
    // function is called.
    int rating = CurrentResult.RatingValue;
    switch (held ? programSettings_.RatingMode : RatingModeAWeighted) {
    case RatingModeSTC:
        STCRating(copy, rating);
        break;
    case RatingModeRw: {
        bool deviation = false;
        int c = 0;
        int ctr = 0;
        AirborneRatings(copy, std::clamp(programSettings_.CCorrectionRange, 0, 4), rating, c, ctr, deviation);
        break;
    }
    case RatingModeIIC:
        IICRating(copy, rating);
        break;
    case RatingModeLnw:
        LnwRating(copy, rating);
        break;
    default:
        break;
    }

    QString name;
    // A missing prompt or a cancelled dialog leaves the name empty, and an empty name becomes
    // "comparison 1" or "comparison 2".
    if (!AskComparisonName ||
        !AskComparisonName(this, QString::fromStdString(texts_.txtInputCaption2),
                           QString::fromStdString(texts_.txtCaptionConstruction2), name))
        name.clear();
    if (name.isEmpty())
        name = "comparison " + IntText(k);
    const int series = k == 1 ? ChartSeries::FirstComparison : ChartSeries::SecondComparison;
    // Only a held comparison gets the rating in its title, e.g. "wall A Rw 48".
    Chart1->SetSeriesTitle(series, held ? name + " " + QString::fromStdString(programSettings_.RatingName) +
                                              " " + IntText(rating)
                                        : name);
    Chart1->SetInLegend(series, true);

    const int column = ComparisonColumn1 + k - 1;
    // Row p shows band p + 3; an empty comparison blanks its column and rating cell.
    for (int p = 1; p <= 21; ++p)
        Cell(SgThirdOctTable, column, p)
            ->setText(held ? WholeDecibels(comparison[Band(p + 3)], units_.DecimalSeparator) : QString());
    Cell(SgThirdOctTable, column, RatingRow)->setText(held ? IntText(rating) : QString());

    // The comparison counts as set even when it was stored empty.
    referenceSpectra_.ComparisonSet[static_cast<std::size_t>(k - 1)] = true;
    if (referenceSpectra_.ComparisonSet[0] && referenceSpectra_.ComparisonSet[1]) {
        // The difference column is filled only when both comparisons hold every band: 45 dB in the
        // first and 48 dB in the second shows 3. Otherwise its cells are emptied.
        const bool both = HoldsValues(referenceSpectra_.Comparison1, FirstBand, LastBand) &&
                          HoldsValues(referenceSpectra_.Comparison2, FirstBand, LastBand);
        for (int p = 1; p <= 21; ++p)
            Cell(SgThirdOctTable, DifferenceColumn, p)
                ->setText(both ? WholeDecibels(referenceSpectra_.Comparison2[Band(p + 3)] -
                                                   referenceSpectra_.Comparison1[Band(p + 3)],
                                               units_.DecimalSeparator)
                               : QString());
    }
}

// Empties comparison k and its table column and hides its legend entry; the shared difference
// column is cleared whichever comparison goes. ComparisonQuantity keeps its value, but with every
// band at NoValue nothing is drawn.
void TForm1::ClearComparisons(int k)
{
    if (k != 1 && k != 2)
        return;
    spectrum& comparison = k == 1 ? referenceSpectra_.Comparison1 : referenceSpectra_.Comparison2;
    for (int b = FirstBand; b <= LastBand; ++b)
        comparison[Band(b)] = NoValue;
    const int column = ComparisonColumn1 + k - 1;
    for (int p = 1; p <= 21; ++p) {
        Cell(SgThirdOctTable, column, p)->setText(QString());
        Cell(SgThirdOctTable, DifferenceColumn, p)->setText(QString());
    }
    Chart1->SetInLegend(k == 1 ? ChartSeries::FirstComparison : ChartSeries::SecondComparison, false);
}

// The menu item flips the table button and then runs that button's handler, so all three controls
// of comparison 1 stay in step.
void TForm1::SetComparison1Click()
{
    SetDown(SbSetComp1Table, !IsDown(SbSetComp1Table));
    SetCompClick();
}

void TForm1::SetComparison21Click()
{
    SetDown(SbSetComp2Table, !IsDown(SbSetComp2Table));
    SbSetComp2TableClick();
}

// k must be 1 or 2: unlike SetComparison this does not check, and it indexes ComparisonSet with k
// - 1.
void TForm1::FollowComparisonTableButton(int k)
{
    bool& set = referenceSpectra_.ComparisonSet[static_cast<std::size_t>(k - 1)];
    // The table button's state is the one that counts; the toolbar button is made to match it
    // after storing or clearing.
    set = IsDown(k == 1 ? SbSetComp1Table : SbSetComp2Table);
    if (set)
        SetComparison(k);
    else
        ClearComparisons(k);
    SetDown(k == 1 ? SbSetComparison1 : SbSetComparison2, set);
    // A full recalculation redraws the chart and tables with the new comparison.
    Calculate();
}

void TForm1::SetCompClick()
{
    FollowComparisonTableButton(1);
}

void TForm1::SbSetComp2TableClick()
{
    FollowComparisonTableButton(2);
}

// The toolbar button pushes its state onto the table button, then takes the table button's path,
// which rereads that state.
void TForm1::SbSetComparison1Click()
{
    referenceSpectra_.ComparisonSet[0] = IsDown(SbSetComparison1);
    SetDown(SbSetComp1Table, referenceSpectra_.ComparisonSet[0]);
    SetCompClick();
}

void TForm1::SbSetComparison2Click()
{
    referenceSpectra_.ComparisonSet[1] = IsDown(SbSetComparison2);
    SetDown(SbSetComp2Table, referenceSpectra_.ComparisonSet[1]);
    SbSetComp2TableClick();
}

void TForm1::MiClearComparisonsClick()
{
    // Every button of both comparisons comes up, so that the next press stores anew.
    for (QToolButton* button : {SbSetComparison1, SbSetComparison2, SbSetComp1Table, SbSetComp2Table})
        SetDown(button, false);
    // Both flags drop before the clears, so the difference column is filled again only after both
    // comparisons are stored anew.
    referenceSpectra_.ComparisonSet = {false, false};
    ClearComparisons(1);
    ClearComparisons(2);
    Calculate();
}

// Brings every comparison and reference button up and resets their flags, without clearing the
// stored spectra or recalculating; SetUpReferenceSpectra empties the references on its next run,
// since both now read as hidden.
void TForm1::ReleaseComparisonButtons()
{
    referenceSpectra_.ComparisonSet = {false, false};
    for (QToolButton* button : {SbSetComparison1, SbSetComparison2, SbSetComp1Table, SbSetComp2Table,
                                SbSetRef1Table, SbSetRef2Table})
        SetDown(button, false);
    ReferenceShown1 = false;
    ReferenceShown2 = false;
}
