// The calculation driver: checks and gathers the window's fields, picks the calculation
// kind from the construction type and the page, lets the engine's calculation core
// predict, and shows the result with the panel data, resonances and accuracy.

#include "app/dialog_fields.h"
#include "app/floor_covering_page.h"
#include "app/frame_page.h"
#include "app/gathered_inputs.h"

#include "app/controls.h"
#include "app/glazing_page.h"
#include "app/main_window.h"
#include "app/leak_page.h"
#include "widgets/message_box.h"
#include "widgets/qt_text.h"
#include "widgets/stored_colour.h"
#include "app/message_box_notifier.h"
#include "app/panel_page.h"
#include "app/program_settings.h"
#include "app/results_chart.h"

#include "engine/calculation_core.h"
#include "engine/calculation_kinds.h"
#include "engine/display_units.h"
#include "engine/interface_texts.h"
#include "engine/loaded_lists.h"
#include "engine/notifier.h"
#include "engine/panel_properties.h"
#include "engine/program_state.h"
#include "engine/project_file.h"
#include "engine/rain_records.h"
#include "engine/ratings.h"
#include "engine/text_helpers.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

namespace {

// A frequency in whole hertz; "-" for one that does not exist (a massless leaf puts the
// mass-air-mass resonance at infinity).
QString Hertz(double frequency, char separator)
{
    // NaN, infinity, zero and negative frequencies all show "-". For example, 0 gives "-", while
    // 125.4 is shown in whole hertz.
    return std::isfinite(frequency) && frequency > 0 ? ShownFixedText(frequency, 15, 0, separator) + " Hz"
                                                     : QStringLiteral("-");
}

// Calculation kinds by the first-panel, double and triple pages (rows) and the
// construction types wall, ceiling, floor and roof (columns).
constexpr CalcType KindsByPage[3][4] = {
    {CalcType::SinglePanelCalc, CalcType::SinglePanelCalc, CalcType::ImpactCalc, CalcType::RainNoiseCalc},
    {CalcType::DoublePanelCalc, CalcType::CeilingCalc, CalcType::DoubleImpactCalc,
     CalcType::DoubleRainNoiseCalc},
    {CalcType::TriplePanelCalc, CalcType::TripleCeilingCalc, CalcType::TripleImpactCalc,
     CalcType::TripleRainNoiseCalc},
};

// The accuracy classes from the best down: estimate limit (dB), hint and colour (0xBBGGRR).
struct AccuracyClass {
    // An estimate strictly below this limit falls into the class.
    double Below;
    // This is an index into texts_.AccuracyTexts, not the text itself.
    std::size_t Text;
    std::uint32_t Colour;
};
// The limits must fall from entry to entry, because ShowAccuracy keeps the last class that
// matches.
constexpr AccuracyClass AccuracyClasses[] = {
    {5.0, 3, 4112639}, {3.2, 2, 11598847}, {2.7, 1, 11599797}, {2.0, 0, 16769968}};

} // namespace

CalcType TForm1::ChooseCalculationKind() const
{
    const int page = PcConstruction->currentIndex();
    const int type = ConstructionType;
    // The kind starts as the one last calculated. Pages the table does not cover, other than
    // glazing and facing, keep that kind.
    CalcType kind = CurrentResult.Kind;
    // Panel1 gives row 0, Frame1 or Panel2 gives row 1, Frame2 or Panel3 gives row 2, and every
    // other page gives -1.
    const int row = page == ConstructionPage::Panel1                                         ? 0
                    : (page == ConstructionPage::Frame1 || page == ConstructionPage::Panel2) ? 1
                    : (page == ConstructionPage::Frame2 || page == ConstructionPage::Panel3) ? 2
                                                                                             : -1;
    // The construction type is used directly as the column. The range check keeps types outside
    // Wall..Roof from indexing the table.
    if (row >= 0 && type >= PartitionType::Wall && type <= PartitionType::Roof)
        kind = KindsByPage[row][type];
    // The glazing and facing pages set their kind whatever the construction type is.
    if (page == ConstructionPage::Glazing)
        kind = CalcType::GlazingCalc;
    if (page == ConstructionPage::Facing)
        kind = CalcType::PorousCalc;
    // A second or third panel without sheets is no panel.
    auto unlined = [this](int panel) {
        const auto p = static_cast<std::size_t>(panel - 1);
        return PanelPages[p]->Layers[0].SeNumLinings->value() == 0 && PanelPages[p]->Layers[1].SeNumLinings->value() == 0;
    };
    // On a double page, an unlined second panel drops to the single-panel kind. On a triple page,
    // an unlined third panel drops to the double-panel kind.
    if (row == 1 && unlined(2))
        kind = CalcType::SinglePanelCalc;
    if (row == 2 && unlined(3))
        kind = CalcType::DoublePanelCalc;
    return kind;
}

int TForm1::PanelsInUse() const
{
    // These are the same pages as rows 1 and 2 in ChooseCalculationKind. Panel1 and every other
    // page give 0.
    switch (PcConstruction->currentIndex()) {
    case ConstructionPage::Frame1:
    case ConstructionPage::Panel2:
        return 1;
    case ConstructionPage::Frame2:
    case ConstructionPage::Panel3:
        return 2;
    default:
        return 0;
    }
}

void TForm1::ClearResults()
{
    InputParameterChange();
    ClearResultsTables();
    Chart1->ClearSeries();
}

// The old results are cleared first, so the reason is the only thing the chart and status bar
// show.
void TForm1::ShowNoPrediction(const QString& reason)
{
    ClearResults();
    LbSTC->setText(QString());
    Chart1->chart()->setTitle(reason);
    // Said where it shows whatever page of the results is open.
    SbOrvelMass->setText(reason);
    SbOrvelSize->clear();
    // The chart is made visible even if it was hidden, because its title carries the reason.
    Chart1->setVisible(true);
}

void TForm1::Calculate()
{
    // A call made while a calculation is running returns at once and is not counted.
    if (calculating_)
        return;
    calculating_ = true;
    ++calculations_;
    // The destructor lowers the flag on every return and on every exception, so no early exit can
    // block later calculations.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{calculating_};

    try {
        // A warning speaks of the calculation that raised it only.
        FloorCoveringPage->LbLightWeightWarning->clear();
        SetPartitionType();
        // Without loaded lists the construction is made of blank records: nothing to predict.
        if (ListIsEmpty(lists_.MaterialsLast) || ListIsEmpty(lists_.GlazingsLast)) {
            CurrentResult = TCalculationResult{};
            ClearResults();
            DrawPartition();
            return;
        }
        CheckInputData();
        GatherInputs();
        CheckForNonIsotropiclayers();
        ShowCavityControls();

        // Joist depths that follow the air gap, and the view of the calculation kind.
        for (std::size_t k = 0; k < 2; ++k)
            if (Construction.Joists[k].LinkToAirgap)
                CoordinateJoistDepth(static_cast<int>(k));
        // The joists and ceiling variables are coordinated before the kind is chosen. The view is
        // then switched to match that kind.
        CoordCeilingVariables();
        const CalcType kind = ChooseCalculationKind();
        ShowViewForKind(kind);

        TCalculationRequest request;
        request.Kind = kind;
        request.ConstructionType = ConstructionType;
        request.GlazingType = ProgramState.GlazingType;
        // Only for impact kinds in the Swedish region with C range 2, the Ci range is forced to 1.
        // The change is written into the program settings, so it lasts beyond this calculation.
        if (IsImpactKind(request.Kind) && programSettings_.LocaleRegion == CountrySetting::Sweden &&
            programSettings_.CCorrectionRange == 2)
            programSettings_.CiCorrectionRange = 1;
        request.CCorrectionRange = programSettings_.CCorrectionRange;
        request.CiCorrectionRange = programSettings_.CiCorrectionRange;
        // Any NoiseCriteria below RatingModeAWeighted is sent as RatingModeAWeighted. Higher
        // values pass through unchanged.
        request.NoiseCriteria = programSettings_.NoiseCriteria >= RatingModeAWeighted
                                    ? programSettings_.NoiseCriteria
                                    : RatingModeAWeighted;
        request.LeakOnly = LeakOnly();
        request.StudToStud = Gathered.StudToStud;
        request.FrameAirgap = Gathered.FrameAirgap;
        request.FloorJoistDepth = Gathered.FloorJoistDepth;
        request.FloorJoistDepth2 = Gathered.FloorJoistDepth2;
        request.GlazingGapResistance = ExpertGlazingGapResistance();
        // The base floor rules are applied after the request is built and before the
        // recalculation, which reads the construction.
        if (IsImpactKind(request.Kind))
            ApplyBaseFloorRules();

        CalculationSettings.EvaluationStandard = state_.Options.EvaluationStandard;
        // CatalogueTransmissionLoss later copies this request when it recalculates a floor as a
        // ceiling.
        LastRequest = request;
        // What the pages show and a project saves is what was calculated: the joists set
        // up for their frame, the glazing gaps widened. The kept result's storage is reused.
        RecalculateAndPrepare(Construction, CalculationSettings, request, CurrentResult);
        WallTriple = CurrentResult.TriplePanels[ProjectTriplePanel];
        // Notices are shown before the state is checked, so a calculation with no model still
        // reports its notices.
        for (const CalculationNotice notice : CurrentResult.Notices)
            Notify(NoticeText(notice, units_, texts_));
        if (CurrentResult.State != CalculationState::Calculated) {
            // No model for this construction and kind: nothing may look like its result.
            const QString reason = CurrentResult.NoModelReason.empty()
                                       ? QStringLiteral("This construction cannot be predicted")
                                       : Q(CurrentResult.NoModelReason);
            ShowNoPrediction(reason);
            DrawPartition();
            RefreshLayerFields();
            return;
        }
        // A rain-noise rating says which level it rates: intensity, power or pressure.
        if (IsRainKind(CurrentResult.Kind)) {
            // Any other output setting leaves the prefix the result already has.
            switch (Construction.CurrentRainFall.RainOutPut) {
            case RainIntensityLevel:
                CurrentResult.RatingPrefix = "Li";
                break;
            case RainPowerLevel:
                CurrentResult.RatingPrefix = "Lw";
                break;
            case RainPressureLevel:
                CurrentResult.RatingPrefix = "Lp";
                break;
            default:
                break;
            }
        }
        ShowResults();
        // The labels and the status bar only describe the result: one that cannot be
        // shown stays empty and never stops or undoes the calculation.
        const auto quietly = [](auto&& view) {
            try {
                view();
            } catch (const std::exception&) {
            }
        };
        // The views run in this order. Each one is wrapped on its own, so a failure in one does
        // not skip the ones after it.
        for (void (TForm1::*view)() : {&TForm1::ShowAccuracy, &TForm1::ShowPanelData, &TForm1::ShowResonances,
                                       &TForm1::ShowCalculationWarnings, &TForm1::DrawPartition})
            quietly([this, view] { (this->*view)(); });
        quietly([this] { LeakPage->ShowLeakResults(CurrentResult); });
        quietly([this] { RefreshLayerFields(); });
    } catch (const std::exception& error) {
        // A failed prediction leaves no result standing.
        CurrentResult = TCalculationResult{};
        ShowNoPrediction(QString::fromUtf8(error.what()));
        DrawPartition();
        // The error box comes after the window already shows the reason, which keeps the reason
        // visible once the box closes.
        Messages().Error(this, MessageTitle, QString::fromUtf8(error.what()));
    }
}

bool TForm1::LeakOnly()
{
    return LeakPage->LeakOnly();
}

void TForm1::ShowAccuracy()
{
    const TCalculationResult& r = CurrentResult;
    if (!r.HasAccuracy)
        return;
    // A later, narrower class overrides a wider one; at 5 dB and above nothing changes.
    const AccuracyClass* shown = nullptr;
    for (const AccuracyClass& c : AccuracyClasses)
        if (r.AccuracyEstimate < c.Below)
            shown = &c;
    if (!shown)
        return;
    ShAccuracy->setToolTip(Q(texts_.AccuracyTexts[shown->Text]));
    // A style sheet set anew restyles the lamp even when it is the same: set only a change.
    const QString sheet = "background-color: " + ColourOf(shown->Colour).name() + ";";
    if (ShAccuracy->styleSheet() != sheet)
        ShAccuracy->setStyleSheet(sheet);
}

void TForm1::ShowPanelData()
{
    const char separator = units_.DecimalSeparator;
    // Four panels are handled: Panels[0..3] are each shown on the panel page with the same index.
    for (std::size_t p = 0; p < 4; ++p) {
        const TMultiLayer& panel = Construction.Panels[p];
        const TPlate& first = panel.Layers[0];
        PanelDataLabels& labels = PanelPages[p]->PanelData;
        labels.Lbfdil->clear();
        labels.LbPanelf11->clear();
        const double mass = SurfaceMass(panel);
        // A panel with no mass or no stiffness shows no critical frequency at all.
        const bool rigid = mass > 0 && BendingStiffness(panel) > 0;
        QString fc;
        // The four ribbed or profiled sorts show two critical frequencies, one for each direction.
        // Every other sort shows one.
        switch (first.Sort) {
        case MatType::Orthotropic:
        case MatType::Trapezoidal:
        case MatType::Corrugated:
        case MatType::CompositeSteelFloor:
            if (rigid)
                fc = Hertz(CriticalFrequency1(panel), separator) + ", " +
                     Hertz(CriticalFrequency2(panel), separator);
            break;
        default:
            if (rigid)
                fc = Hertz(CriticalFrequency(panel), separator);
            break;
        }
        PanelPages[p]->LbPanelfcValue->setText(fc);
        // The dilatational resonance is shown only for an elastic core with positive thickness,
        // and only when it is finite and below 5000 Hz.
        if (first.Sort == MatType::ElasticCore && first.Core.T > 0) {
            const double dilatation = PanelDilatationalResonance(panel);
            if (std::isfinite(dilatation) && dilatation < 5000)
                labels.Lbfdil->setText(Q(texts_.txtDilitationalResonance) + " " +
                                       ShownFixedText(dilatation, 15, 0, separator) + " Hz");
        }
        PanelPages[p]->LbSurfaceMassValue->setText(
            ShownFixedText(mass * units_.SurfaceMassFactor, 15, 1, separator) + Q(texts_.txtUnitSurfaceMass));
        // The shear frequency comes from side A, and only when its density is positive. It is
        // shown only strictly between 0 and 3000 Hz.
        const double shear = first.SideA.Density > 0 ? ShearFrequency(first.SideA) : 0;
        labels.Lbfs->setText(shear > 0 && shear < 3000
                                 ? "Shear freq " + ShownFixedText(shear, 15, 0, separator) + " Hz"
                                 : QString());
        // The (1,1) plate mode is shown only for an isotropic plate of at most 65 surface mass
        // with positive sizes and thickness.
        if (first.Sort == MatType::Isotropic && PlateSurfaceMass(first) <= 65 && first.Lx > 0 &&
            first.Ly > 0 && first.SideA.Thickness > 0) {
            const double f11 = PlateModeFrequency(first, 1, 1);
            if (std::isfinite(f11))
                labels.LbPanelf11->setText(Q(texts_.txtPanelMode11) + ShownFixedText(f11, 15, 0, separator) +
                                           " Hz");
        }
        std::string type;
        MatTypeText(first.Sort, type);
        labels.LbMaterialType->setText(Q(texts_.txtMaterialType) + " =  " + Q(type));
        // The material type is hidden for isotropic plates.
        labels.LbMaterialType->setVisible(first.Sort != MatType::Isotropic);
    }
    // The panel alone, rated as the construction is: Rw under ISO, STC under ASTM.
    const TCalculationResult& r = CurrentResult;
    QString panelRating;
    // Any nonzero standard gives STC. Standard 0 gives Rw, whose C range is clamped to 0..4, so a
    // range of 7 is rated as 4. The C, Ctr and deviation outputs are not used.
    if (state_.Options.EvaluationStandard != 0) {
        panelRating = "STC " + QString::number(r.PanelSTC);
    } else {
        int rw = 0;
        int c = 0;
        int ctr = 0;
        bool deviation = false;
        AirborneRatings(r.PanelResult, std::clamp(programSettings_.CCorrectionRange, 0, 4), rw, c, ctr,
                        deviation);
        panelRating = "Rw " + QString::number(rw);
    }
    // PanelNumber 2 labels PanelPages[1] and 3 labels PanelPages[2]. Any other value blanks both
    // labels.
    for (std::size_t n = 0; n < 2; ++n)
        PanelPages[n + 1]->LbPanelSTC->setText(r.PanelNumber == static_cast<int>(n) + 2 ? panelRating : QString());
}

void TForm1::ShowResonances()
{
    const TCalculationResult& r = CurrentResult;
    const char separator = units_.DecimalSeparator;
    auto massAirMass = [this, separator](double f) { return Q(texts_.txtMassAirMass) + Hertz(f, separator); };
    // The result keeps the triple units of the glazing first, then of the wall and of the ceiling.
    switch (ProgramState.GlazingType) {
    // Glazing type 2 puts the first triple resonance on LbfoG[1] and the second on LbfoG[0]. Other
    // glazing types leave both labels as they were.
    case 1:
        GlazingPage->LbfoG[0]->setText(massAirMass(r.DoublePanels[0].MassAirMassResonance));
        break;
    case 2:
        GlazingPage->LbfoG[1]->setText(massAirMass(r.TriplePanels[0].MassAirMassResonance1));
        GlazingPage->LbfoG[0]->setText(massAirMass(r.TriplePanels[0].MassAirMassResonance2));
        break;
    default:
        break;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        // The three glazing panes are Panels[4..6].
        const TMultiLayer& pane = Construction.Panels[4 + i];
        const bool rigid = SurfaceMass(pane) > 0 && BendingStiffness(pane) > 0;
        // Named as on the panel pages: one quantity, one label.
        GlazingPage->Panes[i].LbGlazingfc->setText(rigid ? PanelPages[0]->LbPanelfc->text().trimmed() + " " +
                                                               Hertz(CriticalFrequency(pane), separator)
                                                         : QString());
    }
    // A wall reads DoublePanels[0] and TriplePanels[1]. Every other type reads DoublePanels[1] and
    // TriplePanels[2].
    const bool wall = ConstructionType == PartitionType::Wall;
    const TDoublePanel& twin = r.DoublePanels[wall ? 0 : 1];
    const TTriplePanel& triple = r.TriplePanels[wall ? 1 : 2];
    // A glazing calculation leaves the frame pages' resonance labels untouched.
    if (r.Kind != CalcType::GlazingCalc) {
        FramePages[0]->Lbfo->setText(massAirMass(twin.MassAirMassResonance));
        FramePages[1]->Lbfo->setText(massAirMass(triple.MassAirMassResonance1));
        FramePages[2]->Lbfo->setText(massAirMass(triple.MassAirMassResonance2));
    }
    SbOrvelMass->setText(Q(texts_.txtMass) +
                         ShownFixedText(r.ConstructionMass * units_.SurfaceMassFactor, 15, 1, separator) +
                         Q(texts_.txtUnitSurfaceMass));
    // Impact and rain kinds show the floor's width by length. Every other kind shows height by
    // length. Without Sewell's correction the size is shown as infinite.
    const bool floorSize = IsImpactKind(r.Kind) || IsRainKind(r.Kind);
    const TPartition& partition = Construction.Partition;
    const double height = floorSize ? partition.FloorWidth : partition.Height;
    const double length = floorSize ? partition.FloorLength : partition.Length;
    SbOrvelSize->setText(partition.SewellsCorrection
                             ? Q(texts_.txtPanelSize) +
                                   FiniteGeneralText(height * units_.DimensionFactor, 2, separator) + "x" +
                                   FiniteGeneralText(length * units_.DimensionFactor, 2, separator) +
                                   Q(texts_.txtUnitLength)
                             : Q(texts_.txtPanelSize) + "infinite");
}

void TForm1::ShowCalculationWarnings()
{
    const TCalculationResult& r = CurrentResult;
    // The glazing labels are cleared on every call, so a warning shows only while the current
    // result raises it.
    GlazingPage->LbGlazingGap[0]->clear();
    GlazingPage->LbGlazingGap[1]->clear();
    GlazingPage->LbGlazingWarning->clear();
    if (r.Kind == CalcType::GlazingCalc) {
        // A widened gap also rewrites the air gap field with the depth actually used, converted to
        // the user's length unit.
        if (r.GlazingGap1Widened) {
            GlazingPage->LbGlazingGap[0]->setText(Q(texts_.txtMinimumAirGap3mm));
            ShowValue(GlazingPage->EdCavityAirgap[0],
                      FiniteGeneralText(Construction.Cavities[6].D * units_.LengthFactor, 2,
                                        units_.DecimalSeparator));
        }
        if (r.GlazingGap2Widened) {
            GlazingPage->LbGlazingGap[1]->setText("Minimum air gap is 3mm");
            ShowValue(GlazingPage->EdCavityAirgap[1],
                      FiniteGeneralText(Construction.Cavities[7].D * units_.LengthFactor, 2,
                                        units_.DecimalSeparator));
        }
        if (r.TripleGlazingGapsTooWide)
            GlazingPage->LbGlazingWarning->setText(Q(texts_.txtTripleGlazingNotValidatedGlazingThickness));
    }
    if (IsImpactKind(r.Kind) && r.LightWeightFloor)
        FloorCoveringPage->LbLightWeightWarning->setText(Q(texts_.txtPleaseNoteLessAccurateThick));
    // The covering's single-number improvement on the reference floor.
    if (IsImpactKind(r.Kind) && (r.RatingMode == RatingModeIIC || r.RatingMode == RatingModeLnw))
        FloorCoveringPage->LBFloordeltaLn->setText(QString(r.RatingMode == RatingModeIIC ? "\u0394IIC  " : "\u0394Lw  ") +
                                QString::number(r.FloorCoverRating));
}
