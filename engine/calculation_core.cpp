#include "engine/calculation_core.h"

#include "engine/calculation_kinds.h"
#include "engine/connection_codes.h"
#include "engine/double_panel.h"
#include "engine/engine_error.h"
#include "engine/floor_cover_improvement.h"
#include "engine/floor_setup.h"
#include "engine/impact_double_floor.h"
#include "engine/impact_sound.h"
#include "engine/interface_texts.h"
#include "engine/leak_models.h"
#include "engine/noise_criteria.h"
#include "engine/number_format.h"
#include "engine/panel_properties.h"
#include "engine/porous_layers.h"
#include "engine/rain_noise.h"
#include "engine/ratings.h"
#include "engine/simple_room.h"
#include "engine/single_panel.h"
#include "engine/tapping_machine.h"
#include "engine/triple_panel.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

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

// Joists of the floor cavities: timber joists for the joisted frames, a steel
// Z-girt for the butterfly-tie code, the joist dialog's own beam when it is a
// custom one. The floor set-up keeps a zero width, the ceiling set-up gives it 50 mm.
enum class JoistSetUp { Floor, Ceiling };

void SetUpJoist(TJoist& joist, double floorLength, ConnectionCode connection, double depth, double spacing,
                JoistSetUp setUp)
{
    auto set = setUp == JoistSetUp::Floor ? SetJoist : InitJoist;
    if (joist.Beam == 2) {
        set(joist, floorLength, "Placeholder", 2, joist.Density, joist.Modulus, joist.Eta, joist.Width, depth,
            spacing);
        return;
    }
    using enum ConnectionCode;
    bool timber = false;
    switch (connection) {
    case BondedAbsorberLayer:
    case TimberStud:
    case StaggeredTimberStud:
    case SteelStud:
    case DoubleSteelStud:
    case RubberClipSteelStud:
        timber = true;
        break;
    case TimberStudResilientRail:
    case SuspendedSteelGrid:
        timber = setUp == JoistSetUp::Ceiling;
        break;
    default:
        break;
    }
    if (timber)
        set(joist, floorLength, "Placeholder", 0, 490.0, 4.95e9, 0.035, joist.Width, depth, spacing);
    else if (connection == ButterflyTies)
        set(joist, floorLength, "Placeholder", 1, 7800.0, 2.1e11, 0.01, joist.Width, depth, spacing);
}

// Keeps the joist width the user entered through a set-up that may replace it,
// also when a model fails.
class JoistWidthScope {
  public:
    explicit JoistWidthScope(TJoist& joist) : joist_(joist), width_(joist.Width) {}
    ~JoistWidthScope() { joist_.Width = width_; }
    JoistWidthScope(const JoistWidthScope&) = delete;
    JoistWidthScope& operator=(const JoistWidthScope&) = delete;

  private:
    TJoist& joist_;
    double width_;
};

// Floating-floor mounts and isolation rails: no triple-floor model for them.
bool IsResilientMount(ConnectionCode connection)
{
    return connection == ConnectionCode::FloatingFloorMount ||
           connection == ConnectionCode::IsolationRailSystem;
}

// A thick floor of low density: the impact prediction is less accurate for it.
bool IsLightWeightFloor(const TMultiLayer& floor)
{
    const double t = PanelThickness(floor);
    return t > 0.035 && SurfaceMass(floor) / t < 1000.0;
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

// One calculation of one kind on a construction it may set up for its models: the
// construction to prepare itself, or a read-only one of which the set-ups change a copy,
// made at the first change (the wall kinds change nothing and copy nothing).
class Calculation {
  public:
    Calculation(TConstruction& work, const TCalculationSettings& settings, const TCalculationRequest& request)
        : c_(&work), work_(&work), request_(request), context_{work.Partition, settings.UseLamWindle},
          astm_(settings.EvaluationStandard != 0)
    {
    }
    Calculation(const TConstruction& construction, const TCalculationSettings& settings,
                const TCalculationRequest& request)
        : c_(&construction), request_(request), context_{construction.Partition, settings.UseLamWindle},
          astm_(settings.EvaluationStandard != 0)
    {
    }

    // The copy the set-ups changed; none when they changed nothing.
    std::optional<TConstruction> TakeChangedCopy() { return std::move(copy_); }

    // Fills `r`, a result as default-constructed. The assemblies are built in
    // place in it, not aside and moved in: they are most of its 55 kB.
    void Run(TCalculationResult& r)
    {
        r.Kind = request_.Kind;
        // The assemblies the models and the reports read.
        BuildDoublePanel(r.DoublePanels[0], c_->Panels[0], c_->Panels[1], c_->Cavities[0]);
        BuildDoublePanel(r.DoublePanels[1], c_->Panels[0], c_->Panels[1], c_->Cavities[3]);
        BuildTriplePanel(r.TriplePanels[1], c_->Panels[0], c_->Panels[1], c_->Panels[2], c_->Cavities[0],
                         c_->Cavities[1]);
        BuildTriplePanel(r.TriplePanels[2], c_->Panels[0], c_->Panels[1], c_->Panels[2], c_->Cavities[3],
                         c_->Cavities[4]);

        r.RatingMode = RatingModeFor(request_.Kind, astm_, request_.NoiseCriteria);
        if (!RunModels(r)) {
            // Nothing computed: nothing of what the models began may stand but the assemblies.
            TCalculationResult blank;
            blank.Kind = request_.Kind;
            blank.State = CalculationState::NoModel;
            blank.NoModelReason = r.NoModelReason;
            blank.DoublePanels = std::move(r.DoublePanels);
            blank.TriplePanels = std::move(r.TriplePanels);
            blank.FloorDoublePanel = std::move(r.FloorDoublePanel);
            r = std::move(blank);
            r.Notices = std::move(notices_);
            return;
        }
        ApplyLeak(r);

        RequireFinite(r.ResultSpectrum, "predicted spectrum");
        if (r.PanelNumber != 0)
            RequireFinite(r.PanelResult, "spectrum of the single panel");
        if (r.HasObliqueResult)
            RequireFinite(r.ObliqueResult, "free-field spectrum");

        RateResult(r);
        if (r.HasAccuracy && r.RatingDeviationFlag)
            r.AccuracyEstimate = 4.625;
        r.State = CalculationState::Calculated;
        r.Notices = std::move(notices_);
    }

  private:
    bool NoModel(TCalculationResult& r, std::string_view reason)
    {
        r.State = CalculationState::NoModel;
        r.NoModelReason = reason;
        return false;
    }

    // Single-panel transmission loss of `panel` on the fine list and in bands.
    void SinglePanelInto(const TMultiLayer& panel, FinePoints& points, spectrum& bands) const
    {
        double m = 0, B = 0, cs = 0;
        PanelMassStiffness(panel, m, B, cs);
        points.fill(0);
        SinglePanelTL(panel, context_, points, m, B, cs);
        PointsToThirdTL(points, bands);
    }

    // The panel of the page being edited, alone, with its STC.
    void PanelAlone(int number, const TMultiLayer& panel, TCalculationResult& r) const
    {
        FinePoints points{};
        SinglePanelInto(panel, points, r.PanelResult);
        STCRating(r.PanelResult, r.PanelSTC);
        r.PanelNumber = number;
    }

    // A porous facing on the construction adds its insertion loss.
    void ApplyFacing(TCalculationResult& r) const
    {
        if (c_->FacingMaterial.Applied)
            ApplyFacingMaterial(c_->FacingMaterial, r.ResultSpectrum);
    }

    // The porous facing, on a level: its insertion loss lowers the level.
    void SubtractFacing(TCalculationResult& r) const
    {
        if (!c_->FacingMaterial.Applied)
            return;
        spectrum il{};
        ApplyFacingMaterial(c_->FacingMaterial, il);
        for (std::size_t b = 0; b < il.size(); ++b)
            r.ResultSpectrum[b] -= il[b];
    }

    bool SinglePanelCalc(TCalculationResult& r) const
    {
        const TMultiLayer& panel = c_->Panels[0];
        r.ConstructionMass = SurfaceMass(panel);
        double m = 0, B = 0, cs = 0;
        PanelMassStiffness(panel, m, B, cs);
        SinglePanelTL(panel, context_, r.PointTL, m, B, cs);
        PointsToThirdTL(r.PointTL, r.ResultSpectrum);
        r.PanelResult = r.ResultSpectrum;
        STCRating(r.PanelResult, r.PanelSTC);
        r.PanelNumber = 1;
        const TSoundFieldSettings& field = c_->SoundFieldSettings;
        if (field.TypeOfSoundField == 1) {
            ObliqueIncidenceTL(panel, c_->Partition, r.ObliquePointTL, m, B, cs, field.IncidentAngle);
            PointsToThirdTL(r.ObliquePointTL, r.ObliqueResult);
            r.HasObliqueResult = true;
        }
        ApplyFacing(r);
        return true;
    }

    // Two panels on either side of a cavity: a wall (double 0) or a ceiling (double 1).
    bool DoublePanelCalc(TDoublePanel& construction, TCalculationResult& r) const
    {
        PanelAlone(2, c_->Panels[1], r);
        r.ConstructionMass = DoublePanelSurfaceMass(construction);
        DoublePanelTL(construction, context_, r.PointTL);
        PointsToThirdTL(r.PointTL, r.ResultSpectrum);
        ApplyFacing(r);
        return true;
    }

    // Three panels and two cavities: a wall (triple 1) or a ceiling (triple 2).
    bool TriplePanelCalc(TTriplePanel& construction, bool ceiling, TCalculationResult& r) const
    {
        PanelAlone(3, c_->Panels[2], r);
        TriplePanelTL(construction, context_, r.PointTL);
        PointsToThirdTL(r.PointTL, r.ResultSpectrum);
        if (ceiling)
            TriplePanelImprovement(construction, context_, r.TripleImprovement);
        r.ConstructionMass = TriplePanelSurfaceMass(construction);
        ApplyFacing(r);
        return true;
    }

    bool ImpactCalc(TCalculationResult& r)
    {
        const double length = c_->Partition.FloorLength;
        const ConnectionCode floorFrame = ConnectionOf(c_->Cavities[3]);
        const ConnectionCode secondFrame = ConnectionOf(c_->Cavities[4]);
        TConstruction& work = Work();
        JoistWidthScope keepWidth(work.Joists[0]);
        SetUpJoist(work.Joists[0], length, floorFrame, request_.FloorJoistDepth, request_.StudToStud,
                   JoistSetUp::Floor);
        SetUpJoist(work.Joists[1], length, secondFrame, request_.FloorJoistDepth2, request_.StudToStud,
                   JoistSetUp::Floor);
        TDoublePanel& floorAndCeiling = r.DoublePanels[1];
        TFloorDoublePanel& floors = r.FloorDoublePanel;
        const TMultiLayer& floor = floorAndCeiling.Panel1;
        BuildFloorDoublePanel(floors, c_->Partition, floor, floorAndCeiling.Panel2, request_.StudToStud,
                              request_.FrameAirgap, c_->Cavities[3]);
        r.ConstructionMass = SurfaceMass(floor);
        const spectrum& deltaL = c_->CurrentFloorCover.DeltaL;
        const TImpactModelInputs in{context_, work.Joists[0], deltaL};
        switch (request_.Kind) {
        case CalcType::ImpactCalc:
            ImpactSingleFloor(floors, in);
            r.ResultSpectrum = floors.ImpactLevel;
            break;
        case CalcType::DoubleImpactCalc:
            if (!HasImpactModel(floorFrame))
                return NoModel(r, NoImpactModelForConnection);
            ImpactFloorWithConnection(floors, in, floorFrame, request_.StudToStud);
            r.ResultSpectrum = floors.ImpactLevel;
            r.ConstructionMass = DoublePanelSurfaceMass(floorAndCeiling);
            break;
        default: {
            // The third panel's improvement over the first, on the single floor.
            if (IsResilientMount(floorFrame) || IsResilientMount(secondFrame)) {
                notices_.push_back(CalculationNotice::TripleImpactOnResilientMounts);
                return NoModel(r, NoTripleImpactModelForMounts);
            }
            ImpactSingleFloor(floors, in);
            TriplePanelImprovement(r.TriplePanels[2], context_, r.TripleImprovement);
            r.ResultSpectrum = floors.ImpactLevel;
            for (int b = 1; b <= 24; ++b)
                r.ResultSpectrum[b] -= r.TripleImprovement[b];
            r.ConstructionMass = TriplePanelSurfaceMass(r.TriplePanels[2]);
            break;
        }
        }
        r.FloorCoverRating = FloorCoverRatingText(r.RatingMode, deltaL);
        r.FloorCoverRatingLabel = FloorCoverRatingCaption(r.RatingMode, r.FloorCoverRating);
        // The hammer's contact with the floor surface, as the tapping force took it.
        FinePoints force{};
        const TCoverContact contact = RunResilientCoverTransfer(floors.FloorCeiling.Floor, force);
        r.CoverResonanceText = contact.ResonanceText;
        r.CoverResonanceFrequency = contact.ResonanceFrequency;
        r.LightWeightFloor = IsLightWeightFloor(floor);
        floorAndCeiling.MassAirMassResonance = JoistFrequencyFactor(floors.FloorCeiling);
        floorAndCeiling.Cavity.StudSpacing = c_->Joists[0].Spacing;
        SubtractFacing(r);
        return true;
    }

    // Rain on a roof, alone or over a ceiling on its frame, with the construction's rain settings.
    bool RainCalc(TCalculationResult& r)
    {
        const ConnectionCode frame = ConnectionOf(c_->Cavities[3]);
        TConstruction& work = Work();
        JoistWidthScope keepWidth(work.Joists[0]);
        SetUpJoist(work.Joists[0], work.Partition.FloorLength, frame, request_.FloorJoistDepth,
                   request_.StudToStud, JoistSetUp::Ceiling);
        const TDoublePanel& roofAndCeiling = r.DoublePanels[1];
        const TMultiLayer& roof = roofAndCeiling.Panel1;
        const TMultiLayer& ceiling = roofAndCeiling.Panel2;
        TRoofDoublePanel roofs;
        BuildRoofDoublePanel(roofs, c_->Partition, roof, ceiling, request_.StudToStud, request_.FrameAirgap);
        BuildFloorDoublePanel(r.FloorDoublePanel, c_->Partition, roof, ceiling, request_.StudToStud,
                              request_.FrameAirgap, c_->Cavities[3]);
        roofs.FloorDoublePanel = r.FloorDoublePanel;

        // Natural rain falls at the construction's rainfall rate (the window limits it to 120 mm/h).
        const TRainModelInputs in{context_, work.Joists[0], work.CurrentRainFall, work.LaboratoryRainDrops,
                                  work.ReceivingRoom};
        spectrum level{};
        RainNoiseForConstruction(request_.Kind, frame, request_.StudToStud, roofs, in, level);
        // The rain models stop at 5 kHz.
        level[25] = level[26] = level[27] = 0;
        r.ResultSpectrum = level;
        r.ConstructionMass = request_.Kind == CalcType::RainNoiseCalc
                                 ? SurfaceMass(roof)
                                 : DoublePanelSurfaceMass(roofAndCeiling);
        SubtractFacing(r);
        return true;
    }

    // The porous layer alone.
    bool PorousCalc(TCalculationResult& r) const
    {
        r.ResultSpectrum.fill(0);
        ApplyFacingMaterial(c_->FacingMaterial, r.ResultSpectrum);
        r.ConstructionMass = InfillSurfaceMass(c_->FacingMaterial);
        r.NothingToRate = !(c_->FacingMaterial.Thickness > 0);
        return true;
    }

    // A leak through a wall, ceiling or glazing: the leak alone, or combined with the element by their areas.
    void ApplyLeak(TCalculationResult& r)
    {
        if (!c_->PartitionHasLeaks || request_.ConstructionType == FloorConstruction ||
            request_.ConstructionType == RoofConstruction)
            return;
        TConstruction& work = Work();
        TLeakageParameters& leak = work.LeakageParameters;
        const std::optional<double> limitedHeight =
            CalcLeakTL(leak, work.TMechelaperture, work.TMechelslit, work.Partition);
        if (limitedHeight) {
            notices_.push_back(CalculationNotice::SlitHeightLimited);
            r.LimitedSlitHeight = *limitedHeight;
        }
        if (request_.LeakOnly) {
            r.ResultSpectrum = leak.LeakTL;
            r.NothingToRate = false;
        } else {
            CombineWallAndLeakTL(leak, r.ResultSpectrum);
        }
        r.LeakApplied = true;
        r.LeakArea = leak.LeakArea;
        r.LeakWallArea = leak.WallArea;
        r.LeakTL = leak.LeakTL;
    }

    // The glazing models expect one sheet per pane and gaps of at least 3 mm;
    // the gaps are filled with air or gas, not with an absorber.
    void PrepareGlazing(TCalculationResult& r)
    {
        TConstruction& work = Work();
        std::array<TMultiLayer, 7>& panels = work.Panels;
        TCavity& gap1 = work.Cavities[6];
        TCavity& gap2 = work.Cavities[7];
        for (int pane = 4; pane <= 6; ++pane)
            panels[pane].Layers[0].NumberOfLinings = 1;
        if (gap1.D < MinimumGlazingGap) {
            gap1.D = MinimumGlazingGap;
            r.GlazingGap1Widened = true;
        }
        if (gap2.D < MinimumGlazingGap) {
            gap2.D = MinimumGlazingGap;
            r.GlazingGap2Widened = true;
        }
        if (request_.GlazingType == 2 && gap1.D + gap2.D > TripleGlazingGapLimit)
            r.TripleGlazingGapsTooWide = true;
        gap1.Absorber.FlowResistivity = 100;
        gap2.Absorber.FlowResistivity = 100;
        if (request_.GlazingGapResistance) {
            gap1.Resistance = *request_.GlazingGapResistance;
            gap2.Resistance = *request_.GlazingGapResistance;
        } else if (request_.GlazingType == 2) {
            gap1.Resistance = 4000;
            gap2.Resistance = 4000;
        } else {
            // Laminated panes damp the gap more.
            const bool laminated = panels[4].Layers[0].Sort == MatType::ElasticCore ||
                                   panels[5].Layers[0].Sort == MatType::ElasticCore;
            gap1.Resistance = laminated ? 3500 : 1200;
        }
        BuildTriplePanel(r.TriplePanels[0], panels[4], panels[5], panels[6], gap1, gap2);
        BuildDoublePanel(r.DoublePanels[0], panels[4], panels[5], gap1);
    }

    bool GlazingCalc(TCalculationResult& r)
    {
        if (request_.GlazingType > 2)
            return NoModel(r, BadGlazingType);
        PrepareGlazing(r);
        const TMultiLayer& pane = c_->Panels[4];
        switch (request_.GlazingType) {
        case 0:
            r.ConstructionMass = SurfaceMass(pane);
            SinglePanelInto(pane, r.PointTL, r.ResultSpectrum);
            r.HasAccuracy = true;
            r.AccuracyEstimate = SinglePanelAccuracy(pane);
            return true;
        case 1:
            r.ConstructionMass = DoublePanelSurfaceMass(r.DoublePanels[0]);
            DoublePanelTL(r.DoublePanels[0], context_, r.PointTL);
            PointsToThirdTL(r.PointTL, r.ResultSpectrum);
            r.HasAccuracy = true;
            r.AccuracyEstimate = DoublePanelAccuracy(r.DoublePanels[0], request_.Kind);
            return true;
        default:
            TriplePanelTL(r.TriplePanels[0], context_, r.PointTL);
            PointsToThirdTL(r.PointTL, r.ResultSpectrum);
            r.ConstructionMass = TriplePanelSurfaceMass(r.TriplePanels[0]);
            r.HasAccuracy = true;
            r.AccuracyEstimate = TriplePanelAccuracy(r.TriplePanels[0], request_.Kind);
            return true;
        }
    }

    bool RunModels(TCalculationResult& r)
    {
        switch (request_.Kind) {
        case CalcType::SinglePanelCalc:
            if (!SinglePanelCalc(r))
                return false;
            r.HasAccuracy = true;
            r.AccuracyEstimate = SinglePanelAccuracy(c_->Panels[0]);
            return true;
        case CalcType::DoublePanelCalc:
            DoublePanelCalc(r.DoublePanels[0], r);
            r.HasAccuracy = true;
            r.AccuracyEstimate = DoublePanelAccuracy(r.DoublePanels[0], request_.Kind);
            return true;
        case CalcType::CeilingCalc: {
            TConstruction& work = Work();
            JoistWidthScope keepWidth(work.Joists[0]);
            SetUpJoist(work.Joists[0], work.Partition.FloorLength, ConnectionOf(work.Cavities[3]),
                       request_.FloorJoistDepth, request_.StudToStud, JoistSetUp::Ceiling);
            return DoublePanelCalc(r.DoublePanels[1], r);
        }
        case CalcType::TriplePanelCalc:
            TriplePanelCalc(r.TriplePanels[1], false, r);
            r.HasAccuracy = true;
            r.AccuracyEstimate = TriplePanelAccuracy(r.TriplePanels[1], request_.Kind);
            return true;
        case CalcType::TripleCeilingCalc:
            return TriplePanelCalc(r.TriplePanels[2], true, r);
        case CalcType::GlazingCalc:
            return GlazingCalc(r);
        case CalcType::PorousCalc:
            return PorousCalc(r);
        case CalcType::ImpactCalc:
        case CalcType::DoubleImpactCalc:
        case CalcType::TripleImpactCalc:
            return ImpactCalc(r);
        case CalcType::RainNoiseCalc:
        case CalcType::DoubleRainNoiseCalc:
            return RainCalc(r);
        case CalcType::TripleRainNoiseCalc:
            notices_.push_back(CalculationNotice::NoTripleRainModel);
            return NoModel(r, NoTripleRainModel);
        }
        throw EngineError("Unknown calculation kind: " + std::to_string(static_cast<int>(request_.Kind)));
    }

    // Rates r.ResultSpectrum (or ObliqueResult for Rw in a free field) by
    // r.RatingMode and fills the rating fields and OctaveResult.
    void RateResult(TCalculationResult& r) const
    {
        const spectrum& s = r.ResultSpectrum;
        r.OctaveResult.fill(0);
        if (r.RatingMode <= RatingModeRw)
            ThirdToOctaveTL(s, r.OctaveResult);
        else
            ThirdToOctaveLevel(s, r.OctaveResult);
        OITCRating(c_->UserReference1, r.Reference1OITC);
        OITCRating(c_->UserReference2, r.Reference2OITC);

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
            if (request_.CCorrectionRange < 0 || request_.CCorrectionRange >= AirborneRangeCount)
                throw EngineError("Unknown frequency range of the adaptation terms: " +
                                  std::to_string(request_.CCorrectionRange));
            bool deviation = false;
            AirborneRatings(r.HasObliqueResult ? r.ObliqueResult : s, request_.CCorrectionRange,
                            r.RatingValue, r.RatingC, r.RatingCtr, deviation);
            r.FrequencyRangeLabel = AirborneRangeLabels[request_.CCorrectionRange];
            const double area = c_->Partition.Height * c_->Partition.Length;
            const double volume = c_->ReceivingRoom.Volume;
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
            if (request_.CiCorrectionRange != 0 && request_.CiCorrectionRange != 1)
                throw EngineError("Unknown frequency range of CI: " +
                                  std::to_string(request_.CiCorrectionRange));
            LnwRating(s, r.RatingValue);
            CIRating(s, r.RatingValue, request_.CiCorrectionRange, r.RatingCI);
            r.FrequencyRangeLabel = request_.CiCorrectionRange == 0 ? "100-2500" : "50-2500";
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
            const TNoiseCriterion& criterion = NoiseCriterionOf(r.RatingMode);
            r.RatingName = criterion.Name;
            double rating = 0;
            criterion.Rating(r.OctaveResult, rating, r.CriterionInRange);
            r.RatingValue = Nearest(rating);
            break;
        }
        default:
            throw EngineError("Unknown rating kind: " + std::to_string(r.RatingMode));
        }
    }

    // The construction as the models see it, and the one the set-ups change: the same
    // once either the caller's or the copy is being changed.
    TConstruction& Work()
    {
        if (work_ == nullptr) {
            copy_.emplace(*c_);
            work_ = &*copy_;
            c_ = work_;
        }
        return *work_;
    }

    const TConstruction* c_;
    TConstruction* work_ = nullptr;
    std::optional<TConstruction> copy_;
    const TCalculationRequest& request_;
    const TPanelContext context_;
    const bool astm_;
    std::vector<CalculationNotice> notices_;
};

// Puts back every value of a new result of `kind` into `result`. Moving a new
// result over it keeps the storage of its texts (a new result's texts are empty),
// so a result recalculated again and again allocates nothing for its assemblies.
void ResetResult(TCalculationResult& result, CalcType kind)
{
    TCalculationResult blank;
    blank.Kind = kind;
    result = std::move(blank);
}

// Fills `result`, as new, by the calculation `calculate` runs into it; a calculation
// that fails leaves it not calculated.
template <typename Calculate>
void IntoKeptResult(TCalculationResult& result, const TCalculationRequest& request, Calculate calculate)
{
    ResetResult(result, request.Kind);
    try {
        calculate();
    } catch (...) {
        ResetResult(result, request.Kind);
        throw;
    }
}

// One calculation into `result`, a new one; `construction` takes the set-ups the models made.
void RunAndPrepare(TConstruction& construction, const TCalculationSettings& settings,
                   const TCalculationRequest& request, TCalculationResult& result)
{
    Calculation calculation(std::as_const(construction), settings, request);
    calculation.Run(result);
    if (std::optional<TConstruction> changed = calculation.TakeChangedCopy())
        construction = std::move(*changed);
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

void Recalculate(const TConstruction& construction, const TCalculationSettings& settings,
                 const TCalculationRequest& request, TCalculationResult& result)
{
    IntoKeptResult(result, request, [&] { Calculation(construction, settings, request).Run(result); });
}

TCalculationResult Recalculate(const TConstruction& construction, const TCalculationSettings& settings,
                               const TCalculationRequest& request)
{
    TCalculationResult result;
    Calculation(construction, settings, request).Run(result);
    return result;
}

void RecalculateAndPrepare(TConstruction& construction, const TCalculationSettings& settings,
                           const TCalculationRequest& request, TCalculationResult& result)
{
    IntoKeptResult(result, request, [&] { RunAndPrepare(construction, settings, request, result); });
}

TCalculationResult RecalculateAndPrepare(TConstruction& construction, const TCalculationSettings& settings,
                                         const TCalculationRequest& request)
{
    TCalculationResult result;
    RunAndPrepare(construction, settings, request, result);
    return result;
}

void PrepareForModels(TConstruction& construction, const TCalculationRequest& request)
{
    // The set-ups the calculation leaves in its records, as far as it got.
    try {
        TCalculationResult unused;
        Calculation(construction, TCalculationSettings{}, request).Run(unused);
    } catch (const EngineError&) {
    }
}

std::string NoticeText(CalculationNotice notice, const TDisplayUnits& units, const TInterfaceTexts& texts)
{
    switch (notice) {
    case CalculationNotice::TripleImpactOnResilientMounts:
        return texts.txtTripleImpactCalculationsMasonsFSNMounts;
    case CalculationNotice::NoTripleRainModel:
        return std::string(NoTripleRainModel);
    case CalculationNotice::SlitHeightLimited:
        return SlitHeightLimitMessage(units, texts);
    }
    return {};
}
