#include "engine/calculation_core.h"

#include "engine/calculation_kinds.h"
#include "engine/construction_state.h"
#include "engine/double_panel.h"
#include "engine/engine_error.h"
#include "engine/floor_cover_improvement.h"
#include "engine/floor_setup.h"
#include "engine/impact_double_floor.h"
#include "engine/impact_sound.h"
#include "engine/interface_texts.h"
#include "engine/leak_models.h"
#include "engine/noise_criteria.h"
#include "engine/notifier.h"
#include "engine/number_format.h"
#include "engine/panel_properties.h"
#include "engine/porous_layers.h"
#include "engine/rain_noise.h"
#include "engine/ratings.h"
#include "engine/simple_room.h"
#include "engine/single_panel.h"
#include "engine/triple_panel.h"

#include <cmath>
#include <optional>
#include <string>

TCalculationResult CurrentResult;

namespace {

constexpr std::string_view NoImpactModelForConnection =
    "No impact sound model for the connection between this floor and its ceiling";
constexpr std::string_view NoTripleImpactModelForMounts =
    "No impact sound model for a triple floor on floating-floor or isolation-rail mounts";
constexpr std::string_view NoTripleRainModel = "Sorry triple constructions not working yet for rain noise";
constexpr std::string_view BadGlazingType = "Unknown glazing type";

// Glazing gaps narrower than this are widened to it.
constexpr double MinimumGlazingGap = 0.003;
// Above this total the triple-glazing model has not been validated.
constexpr double TripleGlazingGapLimit = 0.3;

// Single-panel transmission loss of `panel` on the fine list and in bands.
void SinglePanelInto(const TMultiLayer& panel, FinePoints& points, spectrum& bands)
{
    double m = 0, B = 0, cs = 0;
    PanelMassStiffness(panel, m, B, cs);
    points.fill(0);
    SinglePanelTL(panel, points, m, B, cs);
    PointsToThirdTL(points, bands);
}

// The panel of the page being edited, alone, with its STC.
void PanelAlone(int number, const TMultiLayer& panel, TCalculationResult& r)
{
    FinePoints points{};
    SinglePanelInto(panel, points, r.PanelResult);
    STCRating(r.PanelResult, r.PanelSTC);
    r.PanelNumber = number;
}

// A porous facing on the construction adds its insertion loss.
void ApplyFacing(TCalculationResult& r)
{
    if (FacingMaterial.Applied)
        ApplyFacingMaterial(FacingMaterial, r.ResultSpectrum);
}

bool NoModel(TCalculationResult& r, std::string_view reason)
{
    r.State = CalculationState::NoModel;
    r.NoModelReason = reason;
    return false;
}

bool SinglePanelCalc(TCalculationResult& r)
{
    const TMultiLayer& panel = Panels[0];
    r.ConstructionMass = SurfaceMass(panel);
    double m = 0, B = 0, cs = 0;
    PanelMassStiffness(panel, m, B, cs);
    SinglePanelTL(panel, r.PointTL, m, B, cs);
    PointsToThirdTL(r.PointTL, r.ResultSpectrum);
    r.PanelResult = r.ResultSpectrum;
    STCRating(r.PanelResult, r.PanelSTC);
    r.PanelNumber = 1;
    if (SoundFieldSettings.TypeOfSoundField == 1) {
        ObliqueIncidenceTL(panel, r.ObliquePointTL, m, B, cs, SoundFieldSettings.IncidentAngle);
        PointsToThirdTL(r.ObliquePointTL, r.ObliqueResult);
        r.HasObliqueResult = true;
    }
    ApplyFacing(r);
    return true;
}

// Two panels on either side of a cavity: a wall (DoublePanels[0]) or a ceiling (DoublePanels[1]).
bool DoublePanelCalc(TDoublePanel& construction, TCalculationResult& r)
{
    PanelAlone(2, Panels[1], r);
    r.ConstructionMass = DoublePanelSurfaceMass(construction);
    DoublePanelTL(construction, r.PointTL);
    PointsToThirdTL(r.PointTL, r.ResultSpectrum);
    ApplyFacing(r);
    return true;
}

// Three panels and two cavities: a wall (TriplePanels[1]) or a ceiling (TriplePanels[2]).
bool TriplePanelCalc(TTriplePanel& construction, bool ceiling, TCalculationResult& r)
{
    PanelAlone(3, Panels[2], r);
    TriplePanelTL(construction, r.PointTL);
    PointsToThirdTL(r.PointTL, r.ResultSpectrum);
    if (ceiling)
        TriplePanelImprovement(construction, r.TripleImprovement);
    r.ConstructionMass = TriplePanelSurfaceMass(construction);
    ApplyFacing(r);
    return true;
}

// Joists of the floor cavities: timber joists for the joisted frames, a steel
// Z-girt for code 17, the joist dialog's own beam when it is a custom one.
enum class JoistSetUp { Floor, Ceiling };

void SetUpJoist(TJoist& joist, std::uint8_t connection, double depth, double spacing, JoistSetUp setUp)
{
    auto set = setUp == JoistSetUp::Floor ? SetJoist : InitJoist;
    if (joist.Beam == 2) {
        set(joist, "Placeholder", 2, joist.Density, joist.Modulus, joist.Eta, joist.Width, depth, spacing);
        return;
    }
    bool timber = false;
    switch (connection) {
    case 0:
    case 1:
    case 2:
    case 4:
    case 7:
    case 10:
        timber = true;
        break;
    case 3:
    case 26:
        timber = setUp == JoistSetUp::Ceiling;
        break;
    default:
        break;
    }
    if (timber)
        set(joist, "Placeholder", 0, 490.0, 4.95e9, 0.035, joist.Width, depth, spacing);
    else if (connection == 17)
        set(joist, "Placeholder", 1, 7800.0, 2.1e11, 0.01, joist.Width, depth, spacing);
}

// Keeps the joist width the user entered through a set-up that may replace it.
class JoistWidthScope {
  public:
    JoistWidthScope() : width_(Joists[0].Width) {}
    ~JoistWidthScope() { Joists[0].Width = width_; }
    JoistWidthScope(const JoistWidthScope&) = delete;
    JoistWidthScope& operator=(const JoistWidthScope&) = delete;

  private:
    double width_;
};

// Floating-floor mounts and isolation rails: no triple-floor model for them.
bool IsResilientMount(std::uint8_t connection)
{
    return connection == 23 || connection == 24;
}

// A thick floor of low density: the impact prediction is less accurate for it.
bool IsLightWeightFloor(const TMultiLayer& floor)
{
    const double t = PanelThickness(floor);
    return t > 0.035 && SurfaceMass(floor) / t < 1000.0;
}

// The porous facing, on a level: its insertion loss lowers the level.
void SubtractFacing(TCalculationResult& r)
{
    if (!FacingMaterial.Applied)
        return;
    spectrum il{};
    ApplyFacingMaterial(FacingMaterial, il);
    for (std::size_t b = 0; b < il.size(); ++b)
        r.ResultSpectrum[b] -= il[b];
}

bool ImpactCalc(const TCalculationRequest& request, TCalculationResult& r)
{
    JoistWidthScope keepWidth;
    SetUpJoist(Joists[0], Cavities[3].Connection, request.FloorJoistDepth, request.StudToStud,
               JoistSetUp::Floor);
    SetUpJoist(Joists[1], Cavities[4].Connection, request.FloorJoistDepth2, request.StudToStud,
               JoistSetUp::Floor);
    const TMultiLayer& floor = DoublePanels[1].Panel1;
    BuildFloorDoublePanel(FloorDoublePanel, floor, DoublePanels[1].Panel2, request.StudToStud,
                          request.FrameAirgap, Cavities[3]);
    r.ConstructionMass = SurfaceMass(floor);
    switch (request.Kind) {
    case CalcType::ImpactCalc:
        ImpactSingleFloor(FloorDoublePanel);
        r.ResultSpectrum = FloorDoublePanel.ImpactLevel;
        break;
    case CalcType::DoubleImpactCalc:
        if (!HasImpactModel(Cavities[3].Connection))
            return NoModel(r, NoImpactModelForConnection);
        ImpactFloorWithConnection(FloorDoublePanel, Cavities[3].Connection, request.StudToStud);
        r.ResultSpectrum = FloorDoublePanel.ImpactLevel;
        r.ConstructionMass = DoublePanelSurfaceMass(DoublePanels[1]);
        break;
    default: {
        // The third panel's improvement over the first, on the single floor.
        if (IsResilientMount(Cavities[3].Connection) || IsResilientMount(Cavities[4].Connection)) {
            Notify(InterfaceTexts.txtTripleImpactCalculationsMasonsFSNMounts);
            return NoModel(r, NoTripleImpactModelForMounts);
        }
        ImpactSingleFloor(FloorDoublePanel);
        TriplePanelImprovement(TriplePanels[2], r.TripleImprovement);
        r.ResultSpectrum = FloorDoublePanel.ImpactLevel;
        for (int b = 1; b <= 24; ++b)
            r.ResultSpectrum[b] -= r.TripleImprovement[b];
        r.ConstructionMass = TriplePanelSurfaceMass(TriplePanels[2]);
        break;
    }
    }
    r.FloorCoverRating = FloorCoverRatingText(r.RatingMode, CurrentFloorCover.DeltaL);
    r.LightWeightFloor = IsLightWeightFloor(floor);
    DoublePanels[1].MassAirMassResonance = JoistFrequencyFactor(FloorDoublePanel.FloorCeiling);
    DoublePanels[1].Cavity.StudSpacing = Joists[0].Spacing;
    SubtractFacing(r);
    return true;
}

// Rain on a roof, alone or over a ceiling on its frame, with the current rain settings.
bool RainCalc(const TCalculationRequest& request, TCalculationResult& r)
{
    JoistWidthScope keepWidth;
    // Natural rain falls at the construction's rainfall rate (the window limits it to 120 mm/h).
    NaturalRainDrops.Rate = CurrentRainFall.RainfallRate;
    SetUpJoist(Joists[0], Cavities[3].Connection, request.FloorJoistDepth, request.StudToStud,
               JoistSetUp::Ceiling);
    const TMultiLayer& roof = DoublePanels[1].Panel1;
    const TMultiLayer& ceiling = DoublePanels[1].Panel2;
    BuildRoofDoublePanel(RoofDoublePanel, roof, ceiling, request.StudToStud, request.FrameAirgap);
    BuildFloorDoublePanel(FloorDoublePanel, roof, ceiling, request.StudToStud, request.FrameAirgap, Cavities[3]);
    RoofDoublePanel.FloorDoublePanel = FloorDoublePanel;

    spectrum level{};
    RainNoiseForConstruction(request.Kind, Cavities[3].Connection, request.StudToStud, RoofDoublePanel, level);
    // The rain models stop at 5 kHz.
    level[25] = level[26] = level[27] = 0;
    r.ResultSpectrum = level;
    r.ConstructionMass =
        request.Kind == CalcType::RainNoiseCalc ? SurfaceMass(roof) : DoublePanelSurfaceMass(DoublePanels[1]);
    SubtractFacing(r);
    return true;
}

// The porous layer alone.
bool PorousCalc(TCalculationResult& r)
{
    r.ResultSpectrum.fill(0);
    ApplyFacingMaterial(FacingMaterial, r.ResultSpectrum);
    r.ConstructionMass = InfillSurfaceMass(FacingMaterial);
    return true;
}

// A leak through a wall, ceiling or glazing: the leak alone, or combined with the element by their areas.
void ApplyLeak(const TCalculationRequest& request, TCalculationResult& r)
{
    if (!PartitionHasLeaks || request.ConstructionType == FloorConstruction ||
        request.ConstructionType == RoofConstruction)
        return;
    const std::optional<double> limitedHeight = CalcLeakTL(LeakageParameters);
    if (limitedHeight)
        r.LimitedSlitHeight = *limitedHeight;
    if (request.LeakOnly)
        r.ResultSpectrum = LeakageParameters.LeakTL;
    else
        CombineWallAndLeakTL(LeakageParameters, r.ResultSpectrum);
    r.LeakApplied = true;
    r.LeakArea = LeakageParameters.LeakArea;
    r.LeakWallArea = LeakageParameters.WallArea;
}

// The glazing models expect one sheet per pane and gaps of at least 3 mm;
// the gaps are filled with air or gas, not with an absorber.
void PrepareGlazing(const TCalculationRequest& request, TCalculationResult& r)
{
    for (int pane = 4; pane <= 6; ++pane)
        Panels[pane].Layers[0].NumberOfLinings = 1;
    if (Cavities[6].D < MinimumGlazingGap) {
        Cavities[6].D = MinimumGlazingGap;
        r.GlazingGap1Widened = true;
    }
    if (Cavities[7].D < MinimumGlazingGap) {
        Cavities[7].D = MinimumGlazingGap;
        r.GlazingGap2Widened = true;
    }
    if (request.GlazingType == 2 && Cavities[6].D + Cavities[7].D > TripleGlazingGapLimit)
        r.TripleGlazingGapsTooWide = true;
    Cavities[6].Absorber.FlowResistivity = 100;
    Cavities[7].Absorber.FlowResistivity = 100;
    if (request.GlazingGapResistance) {
        Cavities[6].Resistance = *request.GlazingGapResistance;
        Cavities[7].Resistance = *request.GlazingGapResistance;
    } else if (request.GlazingType == 2) {
        Cavities[6].Resistance = 4000;
        Cavities[7].Resistance = 4000;
    } else {
        // Laminated panes damp the gap more.
        const bool laminated = Panels[4].Layers[0].Sort == MatType::ElasticCore ||
                               Panels[5].Layers[0].Sort == MatType::ElasticCore;
        Cavities[6].Resistance = laminated ? 3500 : 1200;
    }
    BuildTriplePanel(TriplePanels[0], Panels[4], Panels[5], Panels[6], Cavities[6], Cavities[7]);
    BuildDoublePanel(DoublePanels[0], Panels[4], Panels[5], Cavities[6]);
}

bool GlazingCalc(const TCalculationRequest& request, TCalculationResult& r)
{
    if (request.GlazingType > 2)
        return NoModel(r, BadGlazingType);
    PrepareGlazing(request, r);
    switch (request.GlazingType) {
    case 0:
        r.ConstructionMass = SurfaceMass(Panels[4]);
        SinglePanelInto(Panels[4], r.PointTL, r.ResultSpectrum);
        r.HasAccuracy = true;
        r.AccuracyEstimate = SinglePanelAccuracy(Panels[4]);
        return true;
    case 1:
        r.ConstructionMass = DoublePanelSurfaceMass(DoublePanels[0]);
        DoublePanelTL(DoublePanels[0], r.PointTL);
        PointsToThirdTL(r.PointTL, r.ResultSpectrum);
        r.HasAccuracy = true;
        r.AccuracyEstimate = DoublePanelAccuracy(DoublePanels[0]);
        return true;
    default:
        TriplePanelTL(TriplePanels[0], r.PointTL);
        PointsToThirdTL(r.PointTL, r.ResultSpectrum);
        r.ConstructionMass = TriplePanelSurfaceMass(TriplePanels[0]);
        r.HasAccuracy = true;
        r.AccuracyEstimate = TriplePanelAccuracy(TriplePanels[0]);
        return true;
    }
}

bool RunModels(const TCalculationRequest& request, TCalculationResult& r)
{
    switch (request.Kind) {
    case CalcType::SinglePanelCalc:
        if (!SinglePanelCalc(r))
            return false;
        r.HasAccuracy = true;
        r.AccuracyEstimate = SinglePanelAccuracy(Panels[0]);
        return true;
    case CalcType::DoublePanelCalc:
        DoublePanelCalc(DoublePanels[0], r);
        r.HasAccuracy = true;
        r.AccuracyEstimate = DoublePanelAccuracy(DoublePanels[0]);
        return true;
    case CalcType::CeilingCalc: {
        JoistWidthScope keepWidth;
        SetUpJoist(Joists[0], Cavities[3].Connection, request.FloorJoistDepth, request.StudToStud,
                   JoistSetUp::Ceiling);
        return DoublePanelCalc(DoublePanels[1], r);
    }
    case CalcType::TriplePanelCalc:
        TriplePanelCalc(TriplePanels[1], false, r);
        r.HasAccuracy = true;
        r.AccuracyEstimate = TriplePanelAccuracy(TriplePanels[1]);
        return true;
    case CalcType::TripleCeilingCalc:
        return TriplePanelCalc(TriplePanels[2], true, r);
    case CalcType::GlazingCalc:
        return GlazingCalc(request, r);
    case CalcType::PorousCalc:
        return PorousCalc(r);
    case CalcType::ImpactCalc:
    case CalcType::DoubleImpactCalc:
    case CalcType::TripleImpactCalc:
        return ImpactCalc(request, r);
    case CalcType::RainNoiseCalc:
    case CalcType::DoubleRainNoiseCalc:
        return RainCalc(request, r);
    case CalcType::TripleRainNoiseCalc:
        Notify(std::string(NoTripleRainModel));
        return NoModel(r, NoTripleRainModel);
    }
    throw EngineError("Unknown calculation kind: " + std::to_string(static_cast<int>(request.Kind)));
}

// No value that is not a number may reach a table, a chart or a rating.
void RequireFinite(const spectrum& s, std::string_view what)
{
    for (std::size_t b = 0; b < s.size(); ++b)
        if (!std::isfinite(s[b]))
            throw EngineError("The " + std::string(what) + " is not a number at " +
                              FormatGeneral(ThirdOctaveCentres[b]) + " Hz");
}

// The rounded value of a rating that the rating routines leave as a real.
int Nearest(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

std::uint8_t RatingModeFor(CalcType kind, bool astm, std::uint8_t noiseCriteria)
{
    if (IsRainKind(kind))
        return noiseCriteria;
    if (IsImpactKind(kind))
        return astm ? RatingModeIIC : RatingModeLnw;
    return astm ? RatingModeSTC : RatingModeRw;
}

void RateResult(const TCalculationRequest& request, TCalculationResult& r)
{
    const spectrum& s = r.ResultSpectrum;
    r.OctaveResult.fill(0);
    if (r.RatingMode <= RatingModeRw)
        ThirdToOctaveTL(s, r.OctaveResult);
    else
        ThirdToOctaveLevel(s, r.OctaveResult);
    OITCRating(UserReference1, r.Reference1OITC);
    OITCRating(UserReference2, r.Reference2OITC);

    switch (r.RatingMode) {
    case RatingModeSTC:
        r.RatingName = "STC";
        STCRatingWithFlag(s, r.RatingValue, r.RatingDeviationFlag);
        OITCRating(s, r.RatingOITC);
        r.RatingContourFirst = 5;
        r.RatingContourLast = 20;
        break;
    case RatingModeRw: {
        r.RatingName = "Rw";
        if (request.CCorrectionRange < 0 || request.CCorrectionRange >= AirborneRangeCount)
            throw EngineError("Unknown frequency range of the adaptation terms: " +
                              std::to_string(request.CCorrectionRange));
        bool deviation = false;
        AirborneRatings(r.HasObliqueResult ? r.ObliqueResult : s, request.CCorrectionRange, r.RatingValue,
                        r.RatingC, r.RatingCtr, deviation);
        r.FrequencyRangeLabel = AirborneRangeLabels[request.CCorrectionRange];
        const double area = Partition.Height * Partition.Length;
        const double volume = ReceivingRoom.Volume;
        if (volume > 0 && area > 0) {
            r.RoomTermValid = true;
            r.RoomTerm = 10.0 * std::log10(0.32 * volume / area);
            r.DnTw = Nearest(r.RoomTerm) + r.RatingValue;
            DnTARatings(s, r.RoomTerm, r.DnTAPink, r.DnTATraffic);
        }
        r.RatingContourFirst = 4;
        r.RatingContourLast = 19;
        break;
    }
    case RatingModeIIC:
        r.RatingName = "IIC";
        IICRatingWithFlag(s, r.RatingValue, r.RatingDeviationFlag);
        r.RatingContourFirst = 4;
        r.RatingContourLast = 19;
        break;
    case RatingModeLnw:
        r.RatingName = "Ln,w";
        if (request.CiCorrectionRange != 0 && request.CiCorrectionRange != 1)
            throw EngineError("Unknown frequency range of CI: " + std::to_string(request.CiCorrectionRange));
        LnwRating(s, r.RatingValue);
        CIRating(s, r.RatingValue, request.CiCorrectionRange, r.RatingCI);
        r.FrequencyRangeLabel = request.CiCorrectionRange == 0 ? "100-2500" : "50-2500";
        r.RatingContourFirst = 4;
        r.RatingContourLast = 19;
        break;
    case RatingModeAWeighted: {
        r.RatingName = "A";
        double level = 0;
        AWeightedLevel(s, level);
        r.RatingValue = Nearest(level);
        break;
    }
    case RatingModeNC:
    case RatingModePNC:
    case RatingModeNR: {
        double rating = 0;
        if (r.RatingMode == RatingModeNC) {
            r.RatingName = "NC";
            NCRating(r.OctaveResult, rating, r.CriterionInRange);
        } else if (r.RatingMode == RatingModePNC) {
            r.RatingName = "PNC";
            PNCRating(r.OctaveResult, rating, r.CriterionInRange);
        } else {
            r.RatingName = "NR";
            NRRating(r.OctaveResult, rating, r.CriterionInRange);
        }
        r.RatingValue = Nearest(rating);
        break;
    }
    default:
        throw EngineError("Unknown rating kind: " + std::to_string(r.RatingMode));
    }
}

void Recalculate(const TCalculationRequest& request, TCalculationResult& result)
{
    result = TCalculationResult{};
    result.Kind = request.Kind;
    CalculationType = request.Kind;
    try {
        // The assemblies the models and the reports read.
        BuildDoublePanel(DoublePanels[0], Panels[0], Panels[1], Cavities[0]);
        BuildDoublePanel(DoublePanels[1], Panels[0], Panels[1], Cavities[3]);
        BuildTriplePanel(TriplePanels[1], Panels[0], Panels[1], Panels[2], Cavities[0], Cavities[1]);
        BuildTriplePanel(TriplePanels[2], Panels[0], Panels[1], Panels[2], Cavities[3], Cavities[4]);

        result.RatingMode = RatingModeFor(request.Kind, EvaluationStandard != 0, request.NoiseCriteria);
        if (!RunModels(request, result)) {
            // Nothing computed: nothing of what the models began may stand.
            const std::string_view reason = result.NoModelReason;
            result = TCalculationResult{};
            result.Kind = request.Kind;
            result.State = CalculationState::NoModel;
            result.NoModelReason = reason;
            return;
        }
        ApplyLeak(request, result);

        RequireFinite(result.ResultSpectrum, "predicted spectrum");
        if (result.PanelNumber != 0)
            RequireFinite(result.PanelResult, "spectrum of the single panel");
        if (result.HasObliqueResult)
            RequireFinite(result.ObliqueResult, "free-field spectrum");

        RateResult(request, result);
        if (result.HasAccuracy && result.RatingDeviationFlag)
            result.AccuracyEstimate = 4.625;
        result.State = CalculationState::Calculated;
    } catch (...) {
        result = TCalculationResult{};
        result.Kind = request.Kind;
        throw;
    }
}
