#include "engine/rain_noise.h"

#include "engine/engine_error.h"
#include "engine/floor_formulas.h"
#include "engine/floor_response.h"
#include "engine/impact_double_floor.h"
#include "engine/impact_sound.h"
#include "engine/panel_properties.h"
#include "engine/rain_drops.h"
#include "engine/simple_room.h"
#include "engine/single_panel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double WaterDensity = 1000.0;
constexpr double RainAirImpedance = 404.74; // ρc of air
constexpr double ReferencePower = 1e-12;    // W
// Share of a point's bandwidth that the level routines weigh each point by.
constexpr double PointBandwidth = 0.0577;
constexpr double LaboratoryRainArea = 1.625; // m²

// The fixed artificial rain.
constexpr double XanArea = 0.64;
constexpr double XanDropsPerSecond = 190;
constexpr double XanVelocity = 7.5;
constexpr double XanDiameter = 0.0058;

double Omega(int p)
{
    return 2.0 * Pi * FrequencyPoints[p];
}

// Water density × cross-section × velocity of a drop.
double DropTerm(double d, double v)
{
    return Pi * WaterDensity * (d / 2.0) * (d / 2.0) * v;
}

[[noreturn]] void NoRainResult(const std::string& why)
{
    throw EngineError("No rain noise result: " + why);
}

// The points that the bands 25 Hz to 5 kHz collect.
void RequireFinite(const FinePoints& level)
{
    for (int p = 2; p <= 97; ++p)
        if (!std::isfinite(level[p]))
            NoRainResult("the level of this roof cannot be calculated (check its thicknesses, masses, sizes "
                         "and joist spacing).");
}

// Offsets −5..+5 of the peaks of the modes (2,2) and (3,3) between joists:
// a positive weight sets the mobility to weight × modal term, a negative one
// blends it half and half with weight × modal term.
using ModeSteps = std::array<double, 11>;
constexpr ModeSteps FirstRoofModeSteps = {-0.05, -0.1, -0.125, 0.15, 0.2,  0.25,
                                          0.2,   0.15, -0.125, -0.1, -0.05};
constexpr ModeSteps SecondRoofModeSteps = {-0.125, -0.2, -0.25, 0.3, 0.4, 0.5, 0.4, 0.3, -0.25, -0.2, -0.125};

void ApplyRoofModeSteps(FinePoints& out, int p, double R, const ModeSteps& steps)
{
    for (int offset = -5; offset <= 5; ++offset) {
        const int i = p + offset;
        if (i < 0 || i >= FinePointCount)
            continue;
        const double w = steps[offset + 5];
        if (w < 0)
            out[i] = (-w * R + out[i]) / 2.0;
        else
            out[i] = w * R;
    }
}

// The coincidence a roof responds by: a profiled sheet by the first of its two.
double RoofCriticalFrequency(const TMultiLayer& panel)
{
    switch (panel.Layers[0].Sort) {
    case MatType::Trapezoidal:
    case MatType::Corrugated:
        return CriticalFrequency1(panel);
    default:
        // Isotropic and cored panels; orthotropic sheets and composite decks are taken alike.
        return CriticalFrequency(panel);
    }
}

// Loss factor and point mobility of a roof (step 2 of the level routines). They
// do not depend on the part of the roof that radiates.
void RoofLossAndMobility(TRoof& roof, const TRainModelInputs& in, FinePoints& eta, FinePoints& Y)
{
    CheckFloorLeaf(roof.Floor);
    const TPartition& partition = in.Context.Partition;
    const double L = partition.FloorLength;
    const double W = partition.FloorWidth;
    const double A = L * W;
    const double P = 2.0 * (L + W);
    const double fc = RoofCriticalFrequency(roof.Floor.Panel);
    FloorResponseSum(roof.Floor, partition.EdgeDamping, eta, P, A, fc);
    RoofDrivingResponse(roof, partition, in.Joist, Y, fc);
}

// Radiation efficiency of the part of a roof of perimeter U and area S.
void RoofRadiation(const TRoof& roof, double U, double S, FinePoints& sigma)
{
    const TMultiLayer& panel = roof.Floor.Panel;
    PanelRadiationSpectrum(roof.Floor, sigma, U, S, RoofCriticalFrequency(panel));
    switch (panel.Layers[0].Sort) {
    case MatType::Trapezoidal:
    case MatType::Corrugated: {
        // A profiled sheet radiates by the better of its two coincidences.
        FinePoints second{};
        PanelRadiationSpectrum(roof.Floor, second, U, S, CriticalFrequency2(panel));
        for (int p = 0; p < FinePointCount; ++p)
            sigma[p] = std::max(sigma[p], second[p]);
        break;
    }
    default:
        break;
    }
}

// Steps 4 and 5 of the level routines, once InputPower and the direct power D are known.
void FinishRoofLevel(TRoof& roof, const TPartition& partition, const FinePoints& eta, const FinePoints& sigma,
                     const FinePoints& D, FinePoints& out)
{
    const double A = partition.FloorLength * partition.FloorWidth;
    const double m = SurfaceMass(roof.Floor.Panel);
    for (int p = 0; p < FinePointCount; ++p) {
        roof.DampingTerm[p] = m * eta[p] * Omega(p) * A;
        roof.RadiationTerm[p] = RainAirImpedance * sigma[p] * A;
    }
    roof.InputPowerCopy = roof.InputPower;
    for (int p = 0; p < FinePointCount; ++p) {
        roof.VelocitySquared[p] = roof.InputPower[p] / roof.DampingTerm[p];
        out[p] = roof.VelocitySquared[p] * roof.RadiationTerm[p] + D[p];
    }
}

// The sound power a drop's squared force radiates directly from a roof of surface mass m.
double DirectlyRadiatedPower(double forceSquared, double m)
{
    return 1.2 * forceSquared * 0.4 / (m * m * 2.0 * Pi * 343.0);
}

// Power fed in and radiated directly by `rate` drops a second of one size, on a
// roof of surface mass m and point mobility 1/inverseY.
void AddDrops(double m, const FinePoints& forceSquared, const FinePoints& inverseY, double rate, double z,
              FinePoints& input, FinePoints& direct)
{
    for (int p = 0; p < FinePointCount; ++p) {
        const double f = FrequencyPoints[p];
        input[p] += f * rate * forceSquared[p] / (inverseY[p] + z) * PointBandwidth;
        direct[p] += f * rate * DirectlyRadiatedPower(forceSquared[p], m) * PointBandwidth;
    }
}

// What the rain does to a roof whatever part of it radiates: the roof's loss factor
// and point mobility, and the power the drops feed in and radiate directly.
struct TRoofRainDrive {
    FinePoints Eta{};
    FinePoints Mobility{};
    FinePoints InverseMobility{};
    double SurfaceMass = 0;
    FinePoints InputPower{};
    FinePoints Direct{};
};

// The roof's part of a drive, before any drop falls.
TRoofRainDrive StillRoof(TRoof& roof, const TRainModelInputs& in)
{
    TRoofRainDrive drive;
    RoofLossAndMobility(roof, in, drive.Eta, drive.Mobility);
    for (int p = 0; p < FinePointCount; ++p)
        drive.InverseMobility[p] = 1.0 / drive.Mobility[p];
    drive.SurfaceMass = SurfaceMass(roof.Floor.Panel);
    return drive;
}

// Steps 3 to 5 of the level routines for the part of the roof of perimeter U and area S.
void RoofRainLevel(TRoof& roof, const TRainModelInputs& in, const TRoofRainDrive& drive, double U, double S,
                   FinePoints& out)
{
    FinePoints sigma{};
    RoofRadiation(roof, U, S, sigma);
    roof.InputPower = drive.InputPower;
    FinishRoofLevel(roof, in.Context.Partition, drive.Eta, sigma, drive.Direct, out);
}

TRoofRainDrive OneSizeRainDrive(TRoof& roof, const TRainModelInputs& in, double rate, double v, double d,
                                const TRainDrops& drops)
{
    TRoofRainDrive drive = StillRoof(roof, in);
    FinePoints forceSquared{};
    DropForceSpectrumOnePhase(drops, forceSquared, v, d);
    AddDrops(drive.SurfaceMass, forceSquared, drive.InverseMobility, rate, DropTerm(d, v), drive.InputPower,
             drive.Direct);
    return drive;
}

// Natural rain's drops come in classes 0.1 mm apart in diameter. A class's
// velocity and force spectrum follow from its diameter alone, so those of the
// classes any plausible rainfall reaches are worked out once.
struct TDropClass {
    double Diameter = 0;
    double Velocity = 0;
    FinePoints ForceSquared{};
};

constexpr int TabulatedDropClasses = 160; // drops up to 16 mm: beyond any rainfall rate a file may hold

TDropClass DropClass(int k)
{
    TDropClass drop;
    drop.Diameter = 0.1 * k / 1000.0;
    drop.Velocity = DropTerminalVelocity(drop.Diameter);
    DropForceSpectrumTwoPhase(TRainDrops{}, drop.ForceSquared, drop.Velocity, drop.Diameter);
    return drop;
}

const std::vector<TDropClass>& TabulatedDropClassList()
{
    static const std::vector<TDropClass> classes = [] {
        std::vector<TDropClass> list;
        list.reserve(TabulatedDropClasses);
        for (int k = 1; k <= TabulatedDropClasses; ++k)
            list.push_back(DropClass(k));
        return list;
    }();
    return classes;
}

TRoofRainDrive NaturalRainDrive(TRoof& roof, const TRainModelInputs& in, TRainDrops& drops)
{
    TRoofRainDrive drive = StillRoof(roof, in);

    // Natural rain falls at the project's rainfall rate, on the whole roof.
    const TPartition& partition = in.Context.Partition;
    drops.Rate = in.Rain.RainfallRate;
    const double A = partition.FloorLength * partition.FloorWidth;
    const double R = drops.Rate;
    drops.Area = A;
    // The largest diameter: where the distribution has fallen to 1.25e-5 of its value at zero.
    drops.Diameter = std::log(1.25e-5) / (-4.1 * std::pow(R, -0.21) * 1000.0);
    drops.DiameterStep = 0.1;
    if (!std::isfinite(drops.Diameter))
        throw EngineError("The rainfall rate gives no drop size: the rain noise cannot be calculated.");
    const int classes = static_cast<int>(std::nearbyint(drops.Diameter * 1000.0 / 0.1));

    const std::vector<TDropClass>& tabulated = TabulatedDropClassList();
    TDropClass larger;
    for (int k = 1; k <= classes; ++k) {
        if (k > TabulatedDropClasses)
            larger = DropClass(k);
        const TDropClass& drop = k <= TabulatedDropClasses ? tabulated[static_cast<std::size_t>(k - 1)] : larger;
        const double d = drop.Diameter;
        const double v = drop.Velocity;
        drops.Velocity = v;
        const double N = DropSizeDistribution(R, d);
        drops.DropsPerSecond = N * 0.1 * v * A;
        AddDrops(drive.SurfaceMass, drop.ForceSquared, drive.InverseMobility, drops.DropsPerSecond, DropTerm(d, v),
                 drive.InputPower, drive.Direct);
    }
    return drive;
}

// The drops of laboratory rain fall on the area the rain settings choose.
TRoofRainDrive LaboratoryRainDrive(TRoof& roof, const TRainModelInputs& in)
{
    TRainDrops& drops = in.LaboratoryDrops;
    switch (in.Rain.RainAreaChoice) {
    case 0:
        drops.Area = LaboratoryRainArea;
        break;
    case 1:
        drops.Area = in.Context.Partition.FloorLength * in.Context.Partition.FloorWidth;
        break;
    case 2:
        drops.Area = in.Rain.CustomRainArea;
        break;
    default:
        break;
    }
    RainDropRate(drops, drops.Rate);
    return OneSizeRainDrive(roof, in, drops.DropsPerSecond, drops.Velocity, drops.Diameter, drops);
}

TRoofRainDrive XanRainDrive(TRoof& roof, const TRainModelInputs& in, TRainDrops& drops)
{
    drops.Area = XanArea;
    drops.DropsPerSecond = XanDropsPerSecond;
    return OneSizeRainDrive(roof, in, XanDropsPerSecond, XanVelocity, XanDiameter, drops);
}

// The rain's sound power per point radiated by the roof alone (W[p] of the roof models).
void RoofRainPower(TRoofDoublePanel& r, const TRainModelInputs& in, FinePoints& power)
{
    const std::uint8_t type = in.Rain.TypeOfRain;
    const TRainDrops& laboratory = in.LaboratoryDrops;
    if (type > ArtificialRain)
        NoRainResult("unknown kind of rain (" + std::to_string(type) + ").");
    if (type == NaturalRain && !(in.Rain.RainfallRate > 0.0))
        NoRainResult("the rainfall rate must be greater than zero.");
    if (type == LaboratoryRain &&
        !(laboratory.Rate > 0.0 && laboratory.Diameter > 0.0 && laboratory.Velocity > 0.0))
        NoRainResult("the laboratory rain has no intensity.");

    // The whole roof and the struck strip differ only in what radiates.
    TRainDrops drops;
    const TRoofRainDrive drive = type == NaturalRain      ? NaturalRainDrive(r.Roof, in, drops)
                                 : type == LaboratoryRain ? LaboratoryRainDrive(r.Roof, in)
                                                          : XanRainDrive(r.Roof, in, drops);

    const TMultiLayer& panel = r.Roof.Floor.Panel;
    FinePoints bendingSpeed{};
    EffectiveBendingSpeed(bendingSpeed, 0.3, 1.0, SurfaceMass(panel), BendingStiffness1(panel));

    const double L = in.Context.Partition.FloorLength;
    const double sj = in.Joist.Spacing;
    FinePoints whole{};
    FinePoints strip{};
    RoofRainLevel(r.Roof, in, drive, r.Perimeter, r.Area, whole);
    // Where the bending wave is shorter than the joist spacing, only a strip
    // along the struck bay responds.
    const double stripWidth = type == ArtificialRain ? sj : 2.0 * sj;
    RoofRainLevel(r.Roof, in, drive, 2.0 * (stripWidth + L), stripWidth * L, strip);
    for (int p = 0; p < FinePointCount; ++p)
        power[p] = bendingSpeed[p] / FrequencyPoints[p] < sj ? strip[p] : whole[p];
}

// Steps 4 to 6 of the roof models: the level per point less the ceiling
// transmission T (zeros for a roof alone), the finite-size correction and the
// core resonance, reduced to bands and converted.
void FinishRainNoise(TRoofDoublePanel& r, const TRainModelInputs& in, const FinePoints& power,
                     const FinePoints& T, spectrum& out)
{
    FinePoints finiteSize{};
    FloorFiniteSizeCorrection(r.FloorDoublePanel, in.Context.Partition, finiteSize);
    FinePoints level{};
    for (int p = 0; p < FinePointCount; ++p)
        level[p] = 10.0 * std::log10(power[p] / ReferencePower) - T[p] - finiteSize[p];

    const TMultiLayer& panel = r.Roof.Floor.Panel;
    if (panel.Layers[0].Sort == MatType::ElasticCore) {
        // K is the change of the panel's insulation at its core resonance: a
        // dip of the insulation raises the rain level, a rise lowers it.
        FinePoints K{};
        ApplyCoreResonanceDip(panel, K);
        for (int p = 0; p < FinePointCount; ++p)
            level[p] -= K[p];
    }
    RequireFinite(level);

    spectrum result = out;
    PointsToThirdLevel(level, result);
    ApplyRainOutput(in, result);
    for (double value : result)
        if (!std::isfinite(value))
            NoRainResult(
                "the output level cannot be calculated (check the roof size and the receiving room).");
    out = result;
}

} // namespace

void RoofDrivingResponse(const TRoof& roof, const TPartition& partition, TJoist& joist, FinePoints& out,
                         double x)
{
    const TFloor& floor = roof.Floor;
    const TJoistedLeafTerms terms = JoistedLeafTerms(floor, partition, joist, x);

    const TMultiLayer& panel = floor.Panel;
    const double t = PanelThickness(panel);
    const double fc = CriticalFrequency(panel);
    FinePoints bendingSpeed{};
    EffectiveBendingSpeed(bendingSpeed, 0.3, 1.0, SurfaceMass(panel), BendingStiffness1(panel));
    const double cL = CriticalFrequencyFromWaveSpeed(t, fc);

    const double spacing = joist.Spacing;
    const std::array<int, 2> modeIndices = {2, 3};
    std::array<double, 2> modeFrequency{};
    std::array<int, 2> modePoint{};
    for (int i = 0; i < 2; ++i) {
        const int k = modeIndices[i];
        modeFrequency[i] = JoistBayModeFrequency(k, t, cL, partition.FloorLength, spacing);
        modePoint[i] = FrequencyToPointIndex(modeFrequency[i]);
    }

    PlateOrJoistMobility(terms, bendingSpeed, spacing, out);

    // Peaks of the first plate modes between joists.
    for (int p = 0; p < FinePointCount; ++p) {
        if (p == modePoint[0] && fc > modeFrequency[0])
            ApplyRoofModeSteps(out, p, terms.Modal[p], FirstRoofModeSteps);
        if (p == modePoint[1] && fc > modeFrequency[1])
            ApplyRoofModeSteps(out, p, terms.Modal[p], SecondRoofModeSteps);
    }
}

TRainDrops NaturalRainRoofLevel(TRoof& roof, const TRainModelInputs& in, FinePoints& out, double U, double S)
{
    TRainDrops drops;
    RoofRainLevel(roof, in, NaturalRainDrive(roof, in, drops), U, S, out);
    return drops;
}

void LaboratoryRainRoofLevel(TRoof& roof, const TRainModelInputs& in, FinePoints& out, double U, double S)
{
    RoofRainLevel(roof, in, LaboratoryRainDrive(roof, in), U, S, out);
}

TRainDrops XanRainRoofLevel(TRoof& roof, const TRainModelInputs& in, FinePoints& out, double U, double S)
{
    TRainDrops drops;
    RoofRainLevel(roof, in, XanRainDrive(roof, in, drops), U, S, out);
    return drops;
}

void BuildRoofDoublePanel(TRoofDoublePanel& r, const TPartition& partition, const TMultiLayer& roofPanel,
                          const TMultiLayer& ceilingPanel, double, double d)
{
    r.Roof.Floor.Panel = roofPanel;
    r.FloorDoublePanel.FloorCeiling.Floor.Panel = roofPanel;
    r.Ceiling.Floor.Panel = ceilingPanel;
    r.FloorDoublePanel.FloorCeiling.Ceiling.Panel = ceilingPanel;
    r.FloorDoublePanel.FloorCeiling.CavityDepth = d;
    r.FloorDoublePanel.FloorCeiling.CavityFactor = 55.0 / d;
    r.Area = partition.FloorLength * partition.FloorWidth;
    r.Perimeter = 2.0 * (partition.FloorLength + partition.FloorWidth);
}

void RainNoiseSingleRoof(TRoofDoublePanel& r, const TRainModelInputs& in, spectrum& out)
{
    FinePoints power{};
    RoofRainPower(r, in, power);
    const FinePoints noCeiling{};
    FinishRainNoise(r, in, power, noCeiling, out);
}

void RainNoiseDoubleRoof(TRoofDoublePanel& r, const TRainModelInputs& in, spectrum& out)
{
    FinePoints power{};
    RoofRainPower(r, in, power);
    FinePoints T{};
    CeilingTransmission(r.FloorDoublePanel.FloorCeiling, in.Context, T);
    FinishRainNoise(r, in, power, T, out);
}

void RainNoiseBridgedRoof(TRoofDoublePanel& r, const TRainModelInputs& in, spectrum& out, double x)
{
    FinePoints power{};
    RoofRainPower(r, in, power);
    FinePoints T{};
    FinePoints bridge{};
    CeilingTransmission(r.FloorDoublePanel.FloorCeiling, in.Context, T);
    BridgedConnectionTransmission(r.FloorDoublePanel.FloorCeiling, bridge, x);
    // The weaker of the two paths sets the level.
    for (int p = 0; p < FinePointCount; ++p)
        T[p] = std::min(T[p], bridge[p]);
    FinishRainNoise(r, in, power, T, out);
}

void ApplyRainOutput(const TRainModelInputs& in, spectrum& out)
{
    switch (in.Rain.RainOutPut) {
    case RainIntensityLevel: {
        const double area = in.Context.Partition.FloorLength * in.Context.Partition.FloorWidth;
        for (double& value : out)
            value -= 10.0 * std::log10(area);
        break;
    }
    case RainPressureLevel: {
        // Diffuse field in the receiving room: Lp = Lw + 10·log10(4·T/(0.161·V)).
        const double G = 4.0 * in.Room.ReverberationTimes[1] / (0.161 * in.Room.Volume);
        for (double& value : out)
            value += 10.0 * std::log10(G);
        break;
    }
    case 1:
        throw EngineError(
            "No rain noise result: the rain output setting 1 is not a level this program gives.");
    default:
        break;
    }
}

void RainNoiseForConstruction(CalcType kind, ConnectionCode connection, double s, TRoofDoublePanel& r,
                              const TRainModelInputs& in, spectrum& out)
{
    if (kind == CalcType::RainNoiseCalc) {
        RainNoiseSingleRoof(r, in, out);
        return;
    }
    if (kind == CalcType::TripleRainNoiseCalc)
        throw EngineError("Sorry triple constructions not working yet for rain noise");
    if (kind != CalcType::DoubleRainNoiseCalc)
        throw EngineError("No rain noise result: the construction is not a roof.");
    using enum ConnectionCode;
    switch (connection) {
    case BondedAbsorberLayer:
    case DoubleSteelStud:
    case SteelSpringHanger:
        RainNoiseDoubleRoof(r, in, out);
        return;
    case TimberStud:
        RainNoiseBridgedRoof(r, in, out, s);
        return;
    case StaggeredTimberStud:
    case SuspendedSteelGrid:
        RainNoiseBridgedRoof(r, in, out, 6.0 * s);
        return;
    case TimberStudResilientRail:
    case SteelStud:
        RainNoiseBridgedRoof(r, in, out, 20.0 * s);
        return;
    case RubberClipSteelStud:
    case ResilientBattenSteelRail:
        RainNoiseBridgedRoof(r, in, out, 30.0 * s);
        return;
    case ButterflyTies:
        RainNoiseBridgedRoof(r, in, out, 2.0 * s);
        return;
    default:
        throw EngineError(
            "No rain noise result: there is no rain model for a roof on this ceiling frame (connection " +
            std::to_string(CodeNumber(connection)) + ").");
    }
}
