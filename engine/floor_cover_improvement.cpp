/*
 * Computes the impact-sound improvement ΔL of a floor covering from its layers' stiffness,
 * damping, thickness and density, and rates it against the reference heavyweight floor.
 * CalcFloorCoverImprovement works on a copy of the covering and of the joist. It picks a model by
 * base floor and category: a damped-oscillator model for one resilient layer or two in series, or
 * a force-transfer model through an underlay that uses the floor's driving-point mobility. Each
 * model fills fine frequency points, clamped at -2 dB, and folds them into one-third-octave bands.
 * The resonance helpers store DynamicStiffness and ResonanceFrequency on the covering they are
 * given.
 */
#include "engine/floor_cover_improvement.h"

#include "engine/complex_number.h"
#include "engine/engine_error.h"
#include "engine/floor_response.h"
#include "engine/floor_setup.h"
#include "engine/panel_properties.h"
#include "engine/ratings.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace {
constexpr double Pi = std::numbers::pi;

// A layer of dynamic stiffness s′ under the tapping hammer resonates at ω₀² = 0.0014·s′.
constexpr double HammerStiffnessFactor = 0.0014;

// Gives the damped natural frequency sqrt(0.0014·s′ − (sqrt(0.0014·s′/4)·η)²)/2π. For example, s′
// = 1e8 and η = 0 give sqrt(140000)/2π ≈ 59.6 Hz.
double ResonanceFrom(double stiffness, double eta)
{
    const double damped = std::sqrt(HammerStiffnessFactor / 4.0 * stiffness) * eta;
    return (1.0 / (2.0 * Pi)) * std::sqrt(HammerStiffnessFactor * stiffness - damped * damped);
}

// Stiffness per area of a layer; 1 for a layer without thickness.
double LayerStiffness(double modulus, double ratio, double thickness)
{
    // The value is E·ratio/thickness. For example, E = 2e6, ratio 1 and thickness 0.005 give 4e8.
    return thickness == 0 ? 1.0 : modulus * ratio / thickness;
}

// Series stiffness and damping of covering and underlay.
struct SeriesLayers {
    double Stiffness;
    double Eta;
    bool NoStiffness; // a layer without stiffness: the stiffness was set to 1
};

SeriesLayers Series(const TFloorCover& cover)
{
    const double s1 = LayerStiffness(cover.ElasticModulus, cover.OrthotropicRatio, cover.Thickness);
    const double s2 =
        LayerStiffness(cover.UnderlayElasticModulus, cover.UnderlayOrthotropicRatio, cover.UnderlayThickness);
    // Springs in series combine as 1/(1/s1 + 1/s2), so s1 = s2 = 4e8 gives 2e8. A zero stiffness
    // would make its term infinite, so the pair falls back to 1.
    const bool noStiffness = s1 == 0 || s2 == 0;
    const double stiffness = noStiffness ? 1.0 : 1.0 / (1.0 / s1 + 1.0 / s2);
    // Loss factors combine the same way, and either one being 0 makes η = 1.
    const double eta = cover.Damping == 0 || cover.UnderlayDamping == 0
                           ? 1.0
                           : 1.0 / (1.0 / cover.Damping + 1.0 / cover.UnderlayDamping);
    return {stiffness, eta, noStiffness};
}

// Lowest improvement the models give: a covering cannot raise the level by more than 2 dB.
constexpr double LeastImprovement = -2.0;

// ΔL of the hammer on a resilient layer of spring term k, loss factor η and
// resonance fd, as the response to one blow.
void OscillatorImprovement(double k, double eta, double fd, spectrum& out)
{
    FinePoints points{};
    const double omegaD = std::sqrt(2.0 * k - std::pow(std::sqrt(k / 2.0) * eta, 2));
    const double E = std::exp(-eta * fd / 2.0);
    const double eta2 = eta * eta;
    // Only points from the resonance's index upward are computed. Lower points keep 0, which means
    // no improvement below the resonance.
    for (int p = FrequencyToPointIndex(fd); p < FinePointCount; ++p) {
        const double omega = 2.0 * Pi * FrequencyPoints[p];
        const double Ap = omegaD + omega;
        const double Am = omegaD - omega;
        const double tp = Ap / (2.0 * fd);
        const double tm = Am / (2.0 * fd);
        const double T1 = (eta2 - omegaD * omegaD) / ((eta2 - Ap * Ap) * 2.0 * omegaD) *
                          (E * (-eta * std::sin(tp)) - E * Ap * std::cos(tp) + Ap);
        const double T2 = (eta2 - omegaD * omegaD) / ((eta2 - Am * Am) * 2.0 * omegaD) *
                          (E * (-eta * std::sin(tm)) - E * Am * std::cos(tm) + Am);
        const double T3 = (-eta / (eta2 - Ap * Ap)) * (E * Ap * std::sin(tp) + E * eta * std::cos(tp) - eta);
        const double T4 = (-eta / (eta2 - Am * Am)) * (E * Am * std::sin(tm) + E * eta * std::cos(tm) - eta);
        // ΔL is the level of the inverse of the summed response terms. A NaN result, or any value
        // below -2 dB, becomes LeastImprovement.
        const double deltaL = 20.0 * std::log10(std::fabs(1.0 / (T1 + T2 - T3 - T4)));
        points[p] = std::isnan(deltaL) || deltaL < LeastImprovement ? LeastImprovement : deltaL;
    }
    // The spectrum is cleared before PointsToThirdTL folds the fine points into bands.
    out.fill(0);
    PointsToThirdTL(points, out);
}

void ClearSpectrum(spectrum& out)
{
    out.fill(0);
}
} // namespace

// Indices 7 to 17 rise from 67 dB by 0.5 dB per band to 72 dB. Indices 18 to 22 stay at 72 dB, and
// the rest hold 0.
const spectrum ReferenceFloorLevels = {0,    0,    0,    0,    0,    0,    0,    67.0, 67.5, 68.0,
                                       68.5, 69.0, 69.5, 70.0, 70.5, 71.0, 71.5, 72.0, 72.0, 72.0,
                                       72.0, 72.0, 72.0, 0,    0,    0,    0,    0};

void CalcFloorCoverImprovement(TFloorCover& cover, const TJoist& floorJoist, const TPartition& partition)
{
    // Every step works on this copy, so a throw below leaves the caller's covering unchanged.
    TFloorCover work = cover;
    // The covering models stand on a placeholder timber joist of their own.
    TJoist joist = floorJoist;
    SetFloorCoverProperties(work, joist, partition.FloorLength, 12, FloorCoverProperties(work));

    // deltaL stays all 0 for light-weight base floors, for categories without a model and for
    // unknown base floors, so those coverings get no calculated improvement.
    spectrum deltaL{};
    switch (work.CoverType) {
    case BaseFloor::LightWeight:
        break;
    case BaseFloor::HeavyWeight:
    case BaseFloor::All:
        switch (work.Category) {
        case FloorCategory::Tiled:
        case FloorCategory::Screed:
            // A hard covering on an underlay uses the force-transfer model, which needs the
            // partition and the joist. Without an underlay it is treated as one resilient layer.
            if (work.Underlay)
                CoverImprovementOnUnderlay(work, partition, joist, deltaL);
            else
                CoverImprovementSingleLayer(work, deltaL);
            break;
        case FloorCategory::Timber:
        case FloorCategory::Vinyl:
        case FloorCategory::Cork:
        case FloorCategory::Rubber:
            // With an underlay, the covering and underlay act as two springs in series.
            if (work.Underlay)
                CoverImprovementLayered(work, deltaL);
            else
                CoverImprovementSingleLayer(work, deltaL);
            break;
        default: // no model for carpets, floating and raised floors
            break;
        }
        break;
    default: // an unknown base floor: no improvement is computed
        break;
    }
    // Every band is checked before anything is stored, for example against an infinity or NaN from
    // a zero denominator in a model.
    for (double value : deltaL) {
        if (!std::isfinite(value))
            throw EngineError("The improvement of the floor covering \"" + work.Name.str() +
                              "\" cannot be calculated from its properties.");
    }
    // The stiffness and resonance that the model stored on work reach the caller only here,
    // together with the improvement.
    work.CalculatedDeltaL = deltaL;
    cover = work;
}

void CalcFloorCoverImprovement(TFloorCover& cover, const TJoist& joist, double floorLength)
{
    // Every field of the partition other than the floor length keeps its default.
    TPartition floor;
    floor.FloorLength = floorLength;
    CalcFloorCoverImprovement(cover, joist, floor);
}

bool HasMeasuredImprovement(const TFloorCover& cover)
{
    return std::any_of(cover.MeasuredDeltaL.begin(), cover.MeasuredDeltaL.end(),
                       [](double band) { return band != 0; });
}

double CoverResonanceSingle(TFloorCover& cover)
{
    const double stiffness = LayerStiffness(cover.ElasticModulus, cover.OrthotropicRatio, cover.Thickness);
    const double f0 = ResonanceFrom(stiffness, cover.Damping);
    cover.DynamicStiffness = stiffness;
    cover.ResonanceFrequency = f0;
    return f0;
}

double CoverResonanceLayered(TFloorCover& cover)
{
    const SeriesLayers series = Series(cover);
    const double f0 = ResonanceFrom(series.Stiffness, series.Eta);
    cover.DynamicStiffness = series.Stiffness;
    cover.ResonanceFrequency = f0;
    return f0;
}

double CoverResonanceOnUnderlay(TFloorCover& cover)
{
    // The spring here is the underlay's modulus over its thickness, without the orthotropic ratio.
    // The covering's mass per area is its density times its thickness.
    const double stiffness =
        cover.UnderlayThickness == 0 ? 1.0 : cover.UnderlayElasticModulus / cover.UnderlayThickness;
    const double mass = cover.Density * cover.Thickness;
    // The covering is taken half a kilogram heavier for the hammer resting on it.
    const double f0 = mass == 0 ? 1.0 : (1.0 / (2.0 * Pi)) * std::sqrt(stiffness / (mass + 0.5));
    cover.DynamicStiffness = stiffness;
    cover.ResonanceFrequency = f0;
    return f0;
}

void CoverImprovementSingleLayer(TFloorCover& cover, spectrum& out)
{
    // k = 0.0007·E·ratio/thickness, so a layer stiffness of 4e8 gives k = 280000. A zero thickness
    // gives k = 1.
    const double k = cover.Thickness == 0 ? 1.0
                                          : HammerStiffnessFactor / 2.0 * cover.ElasticModulus *
                                                cover.OrthotropicRatio / cover.Thickness;
    // Besides the resonance, this stores the stiffness and resonance on the covering, which
    // CalcFloorCoverImprovement copies back to the caller.
    const double fd = CoverResonanceSingle(cover);
    OscillatorImprovement(k, cover.Damping, fd, out);
}

void CoverImprovementLayered(TFloorCover& cover, spectrum& out)
{
    const SeriesLayers series = Series(cover);
    const double fd = CoverResonanceLayered(cover);
    // A pair without stiffness falls back to k = 1, as a single layer without thickness does.
    const double k = series.NoStiffness ? 1.0 : HammerStiffnessFactor / 2.0 * series.Stiffness;
    OscillatorImprovement(k, series.Eta, fd, out);
}

void CoverImprovementOnUnderlay(TFloorCover& cover, const TPartition& partition, TJoist& joist, spectrum& out)
{
    // f0 bounds the transfer: UnderlayTransfer leaves the points below it at 0, and those become 0
    // dB below.
    const double f0 = CoverResonanceOnUnderlay(cover);
    FinePoints transfer{};
    UnderlayTransfer(cover.ReferenceFloor, partition, joist, transfer, cover.Thickness, cover.Density,
                     cover.UnderlayDamping, f0);
    FinePoints points{};
    for (int p = 0; p < FinePointCount; ++p) {
        // A transfer of 0 gives 0 dB instead of log10(0), and a transfer of 10 gives 20 dB.
        const double deltaL = transfer[p] > 0 ? 20.0 * std::log10(transfer[p]) : 0.0;
        points[p] = deltaL < LeastImprovement ? LeastImprovement : deltaL;
    }
    ClearSpectrum(out);
    PointsToThirdTL(points, out);
}

void UnderlayTransfer(const TFloor& floor, const TPartition& partition, TJoist& joist, FinePoints& out,
                      double t, double rho, double eta, double f0)
{
    // The driving response is given the critical frequency of side A of the floor panel's first
    // layer.
    const double fc = SheetCriticalFrequency(floor.Panel.Layers[0].SideA);
    FinePoints mobility{};
    FloorDrivingResponse(floor, partition, joist, mobility, fc);
    out.fill(0);
    const TComplex i = TComplex::OneI;
    // Computes |(1 − r² + iηr)/(1 + iηr) + i·2πf·ρt·Y| with r = f/f0. For example, f = 2f0 with η
    // = 0 and Y = 0 gives |1 − 4| = 3, about 9.5 dB.
    for (int p = FrequencyToPointIndex(f0); p < FinePointCount; ++p) {
        const double f = FrequencyPoints[p];
        const double r = f / f0;
        out[p] = TComplex::Abs((1.0 - r * r + i * eta * r) / (1.0 + i * eta * r) +
                               i * 2.0 * Pi * f * rho * t * mobility[p]);
    }
}

int FloorCoverRatingText(std::uint8_t kind, const spectrum& deltaL)
{
    spectrum levels{};
    for (int b = 0; b < static_cast<int>(levels.size()); ++b)
        levels[b] = ReferenceFloorLevels[b] - deltaL[b];
    // The covering's gain: IIC rises with it, Ln,w falls.
    const auto gain = [&](void (*rate)(const spectrum&, int&)) {
        int covered = 0;
        int reference = 0;
        // The covered floor and the bare reference floor are rated with the same function, and
        // only the difference is returned. For example, Ln,w 78 bare and 56 covered gives ΔLw 22.
        rate(levels, covered);
        rate(ReferenceFloorLevels, reference);
        return covered - reference;
    };
    if (kind == DeltaIICRatingKind)
        return gain(IICRating);
    if (kind == DeltaLwRatingKind)
        return -gain(LnwRating);
    return 0;
}

std::string FloorCoverRatingCaption(std::uint8_t kind, int rating)
{
    // The label and the number are separated by two spaces.
    if (kind == DeltaIICRatingKind)
        return "ΔIIC  " + std::to_string(rating);
    if (kind == DeltaLwRatingKind)
        return "ΔLw  " + std::to_string(rating);
    return {};
}
