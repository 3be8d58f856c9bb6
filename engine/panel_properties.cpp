/*
 * Turns sheet, layer and panel records into the quantities the transmission models read. Sheet
 * helpers give the mass, stiffness and loss of one material sheet. Layer functions switch on Sort
 * to handle cored sandwiches, trapezoidal and corrugated profiles and composite decks. Panel
 * functions sum over the six layers, skipping any with no sheets, and the critical and shear
 * frequencies are built from those sums and CoincidenceConstant, so a change to a layer formula
 * moves every panel quantity derived from it.
 */
#include "engine/panel_properties.h"

#include "engine/acoustic_constants.h"
#include "engine/real_helpers.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

double Cube(double x)
{
    return x * x * x;
}

// Edge losses into the surrounding structure: D is smaller when the edges are damped.
double EdgeLossDivisor(bool edgeDamping)
{
    // The edge term m''/D/√f is added to the material loss factor: for m'' = 10 kg/m² at 100 Hz it
    // is 0.002 with damped edges and about 0.00083 without.
    return edgeDamping ? 500.0 : 1200.0;
}

// Second moment of area per metre of the composite slab, in the units of the
// deck design tables: the mean of the cracked and the uncracked section.
double CompositeDeckStiffness(const TPlate& plate, bool alongRibs)
{
    constexpr double SteelModulus = 203000.0; // MPa
    constexpr double ConcreteDensity = 2350.0;
    constexpr double ConcreteStrength = 25.0; // MPa
    constexpr double DeckArea = 0.00095;      // m² of steel per metre width
    // The concrete modulus follows from the fixed density and strength; n is the modular ratio
    // that turns steel area into equivalent concrete in the sums below.
    const double concreteModulus = 0.043 * std::pow(ConcreteDensity, 1.5) * std::sqrt(ConcreteStrength);
    const double n = SteelModulus / concreteModulus;

    const double t = plate.SideA.Thickness;
    const double W = plate.Profile.RibW;
    const double L = plate.Profile.RibL;
    const double H = plate.Profile.RibH;
    const double V = plate.Profile.RibV;

    double hr, tc, tt, dd;
    // bo·hr/L appears below beside the topping depth tc and the steel term n·DeckArea as the rib
    // concrete per metre width; it drops out when hr is 0.
    const double bo = (L - W + V) / 2.0;
    // Along the ribs the section is the full depth t with ribs of height H; across them only the
    // topping t − H counts, and the steel sits at that same depth.
    if (alongRibs) {
        hr = H;
        tc = t - H;
        tt = t;
        dd = t - CompositeDeckWidthRatio(W, L, V) * H;
    } else {
        hr = 0.0;
        tt = t - H;
        tc = tt;
        dd = tt;
    }

    const double rn = DeckArea / dd * n;
    // Cracked section: ycc is the neutral-axis depth from the steel ratio rn, capped at tc so that
    // it never goes below the concrete taken into account.
    double ycc = (std::sqrt(2.0 * rn + rn * rn) - rn) * dd;
    if (ycc > tc)
        ycc = tc;
    const double cracked = Cube(ycc) / (3.0 * n) + DeckArea * Square(dd - ycc);

    // Uncracked section: yu is the centroid of concrete, transformed steel and ribs, and each part
    // then adds its own second moment and its parallel-axis term about yu.
    const double yu = (tc * tc / 2.0 + n * DeckArea * dd + bo * hr * (tt - hr / 2.0) / L) /
                      (tc + n * DeckArea + bo * hr / L);
    const double uncracked = Cube(tc) / (12.0 * n) + tc * Square(yu - tc / 2.0) / n +
                             DeckArea * Square(dd - yu) +
                             (hr * hr / 12.0 + Square(tt - yu - hr / 2.0)) * bo * hr / (n * L);

    // The factor 1e6 turns MPa into Pa, so the mean second moment times the steel modulus comes
    // out in N·m like the other bending stiffnesses.
    return SteelModulus * (cracked + uncracked) / 2.0 * 1e6;
}

} // namespace

double SheetSurfaceMass(const TSheetMaterial& sheet)
{
    return sheet.Density * sheet.Thickness;
}

double SheetBendingStiffness(const TSheetMaterial& sheet)
{
    return sheet.YoungsModulus * Cube(sheet.Thickness) / 12.0;
}

double SheetCriticalFrequency(const TSheetMaterial& sheet)
{
    // fc grows with √(m''/B); since B goes with t³ and m'' with t, doubling the thickness halves
    // fc.
    return CoincidenceConstant * std::sqrt(SheetSurfaceMass(sheet) / SheetBendingStiffness(sheet));
}

double ShearFrequency(const TSheetMaterial& sheet)
{
    // The shear-wave speed uses the modulus reduced by ShearModulusDivisor; the shear frequency is
    // fc scaled by (cs/c)².
    const double cs = std::sqrt(sheet.YoungsModulus / ShearModulusDivisor / sheet.Density);
    return SheetCriticalFrequency(sheet) * Square(cs / SpeedOfSound);
}

double SheetLossFactor(const TSheetMaterial& sheet, double f, bool edgeDamping)
{
    return sheet.eta + SheetSurfaceMass(sheet) / EdgeLossDivisor(edgeDamping) / std::sqrt(f);
}

double CriticalFrequencyMassProduct(double YoungsModulus, double Density)
{
    // fc·m'' depends only on E and density because fc goes with 1/t and m'' with t, so one value
    // serves every thickness of a material.
    return std::sqrt(3.0 * std::pow(SpeedOfSound, 4) * Cube(Density) / YoungsModulus) / pi;
}

double YoungsModulusFromCoincidence(double Density, double fcm)
{
    // Exact inverse of CriticalFrequencyMassProduct: square π·fcm = √(3c⁴ρ³/E) and solve for E.
    return 3.0 * std::pow(SpeedOfSound, 4) * Cube(Density) / Square(pi * fcm);
}

double SheetThickness(const TPlate& plate)
{
    if (IsCored(plate.Sort))
        return plate.SideA.Thickness + plate.Core.T + plate.SideB.Thickness;
    return plate.SideA.Thickness;
}

double SkinsThickness(const TPlate& plate)
{
    if (IsCored(plate.Sort))
        return plate.SideA.Thickness + plate.SideB.Thickness;
    return plate.SideA.Thickness;
}

double PlateSurfaceMass(const TPlate& plate)
{
    const TSheetMaterial& a = plate.SideA;
    const TProfile& p = plate.Profile;
    const double N = plate.NumberOfLinings;
    switch (plate.Sort) {
    case MatType::ElasticCore:
    case MatType::InElasticCore:
        return (SheetSurfaceMass(a) + SheetSurfaceMass(plate.SideB) + CoreSurfaceMass(plate.Core)) * N;
    case MatType::Trapezoidal: {
        // Developed length of one pitch over the pitch.
        const double slope = std::sqrt(Square(p.RibH) + Square((p.RibL - p.RibV - p.RibW) / 2.0));
        // Example: L = 0.2, W = 0.05, V = 0.03, H = 0.04 give webs of 0.072 m each, a developed
        // length of 0.224 m and 1.12 times the flat sheet's mass.
        return SheetSurfaceMass(a) * (2.0 * slope + p.RibW + p.RibV) / p.RibL * N;
    }
    case MatType::CompositeSteelFloor:
        // The slab less the voids of the ribs.
        return SheetSurfaceMass(a) *
               (1.0 - ((p.RibW + p.RibL - p.RibV) * p.RibH / p.RibL) / 2.0 / a.Thickness) * N;
    default:
        return SheetSurfaceMass(a) * N;
    }
}

double PlateSheetBendingStiffness(const TPlate& plate)
{
    const TSheetMaterial& A = plate.SideA;
    const TSheetMaterial& B = plate.SideB;
    const TCoreMaterial& C = plate.Core;
    switch (plate.Sort) {
    case MatType::InElasticCore:
        // Skins rigidly bonded to the core; skin B taken equal to skin A.
        return C.E * Cube(C.T) / 12.0 + A.YoungsModulus * A.Thickness * Square(A.Thickness + C.T) / 2.0;
    case MatType::ElasticCore: {
        // The core deforms in shear: effective stiffness of the sandwich at 1 kHz.
        const double tA = A.Thickness, tB = B.Thickness, T = C.T;
        const double K1 = A.YoungsModulus * tA;
        const double Kc = C.E * T;
        const double K2 = B.YoungsModulus * tB;
        const double Gc = C.E / (2.0 * (1.0 + C.PoissonsRatio));
        const double d = tA / 2.0 + T + tB / 2.0;
        const double e = tA / 2.0 + T / 2.0;
        const double k = 2.0 * pi * 1000.0 / SpeedOfSound;
        // k is the air wavenumber at 1 kHz; g grows with the core shear modulus and falls with k²,
        // the outer skin's stiffness K2 and the core depth.
        const double g = Gc / (k * k * K2 * T);
        // Positions run from skin A's mid-plane, with the core at e and skin B at d. As g grows, a
        // tends to (Kc·e + K2·d)/(K1 + Kc + K2) and F to zero, leaving the fully composite section
        // about a.
        const double a = ((e - d / 2.0) * Kc + (Kc * e + K2 * d) * g) / (Kc / 2.0 + K1 + g * (K1 + Kc + K2));
        const double F = (d - a) / (g + 1.0);
        return K1 * tA * tA / 12.0 + Kc * T * T / 12.0 + K2 * tB * tB / 12.0 - Kc * T * F / 12.0 +
               K1 * a * a + Kc * Square(e - a) + K2 * Square(d - a) - F * (Kc * (e - a) / 2.0 + K2 * (d - a));
    }
    default:
        // Every other sort, trapezoidal and composite included, uses skin A as a flat sheet;
        // profiles enter only through the Strong and Weak functions.
        return SheetBendingStiffness(A);
    }
}

double TrapezoidCentroidHeight(double L, double t, double H, double W)
{
    // Height of the pitch's centroid, from the areas L·t, 2·H·t and W·t over their sum; the strong
    // stiffness takes parallel-axis terms about it.
    return 0.5 * (L * t * t + 2.0 * t * H * H + W * H * t) / (2.0 * H * t + L * t + W * t);
}

double CompositeDeckWidthRatio(double W, double L, double V)
{
    const double s2 = L - W - V;
    // The ratio sets the steel depth dd = t − ratio·H used along the ribs.
    return (W + s2) / (2.0 * s2 + W + V);
}

double CompositeDeckStiffnessStrong(const TPlate& plate)
{
    return CompositeDeckStiffness(plate, true);
}

double CompositeDeckStiffnessWeak(const TPlate& plate)
{
    return CompositeDeckStiffness(plate, false);
}

double PlateBendingStiffnessStrong(const TPlate& plate)
{
    const TSheetMaterial& a = plate.SideA;
    const TProfile& p = plate.Profile;
    switch (plate.Sort) {
    case MatType::Trapezoidal: {
        // One pitch: a flat sheet of length L, two webs of height H and a flange of width W at H.
        const double L = p.RibL, H = p.RibH, W = p.RibW, t = a.Thickness;
        const double yc = TrapezoidCentroidHeight(L, t, H, W);
        // Each part's own second moment plus its parallel-axis term about yc, divided by L to give
        // a value per metre width.
        const double I = (L * Cube(t) / 12.0 + 2.0 * t * Cube(H) / 12.0 + W * Cube(t) / 12.0 +
                          L * t * yc * yc + W * t * Square(H - yc) + 2.0 * t * H * Square(H / 2.0 - yc)) /
                         L;
        return a.YoungsModulus * I;
    }
    case MatType::Corrugated: {
        const double h = p.RibH / 2.0;
        // As h/(2L) grows the bracket tends to 1, so the stiffness tends to E·h²·t/2.
        return a.YoungsModulus * h * h * a.Thickness / 2.0 *
               (1.0 - 0.81 / (1.0 + 2.5 * Square(h / (2.0 * p.RibL))));
    }
    case MatType::CompositeSteelFloor:
        return CompositeDeckStiffnessStrong(plate);
    default:
        return PlateSheetBendingStiffness(plate);
    }
}

double PlateBendingStiffnessWeak(const TPlate& plate)
{
    const TProfile& p = plate.Profile;
    switch (plate.Sort) {
    case MatType::Trapezoidal: {
        // Across the ribs the sheet bends nearly like the flat sheet; the
        // corners of the webs stiffen it slightly.
        const double tA = plate.SideA.Thickness;
        // The factor is just above 1: L = 0.2, t = 0.001 and H = 0.04 give 0.2/0.198, about 1 %
        // stiffer than the flat sheet.
        return PlateSheetBendingStiffness(plate) * p.RibL / (p.RibL - 2.0 * tA * (1.0 - Cube(tA / p.RibH)));
    }
    case MatType::Corrugated:
        // Corrugation lowers the stiffness across the ribs: πH/(2L) = 0.5 divides it by 1.25.
        return PlateSheetBendingStiffness(plate) / (1.0 + Square(pi * p.RibH / (2.0 * p.RibL)));
    case MatType::CompositeSteelFloor:
        return CompositeDeckStiffnessWeak(plate);
    default:
        return PlateSheetBendingStiffness(plate);
    }
}

double PlateShearStiffness(const TPlate& plate)
{
    const TSheetMaterial& A = plate.SideA;
    // Extensional stiffness E·t of one sheet's build-up, cored layers adding the core and skin B,
    // then reduced by fixed divisors.
    double EA = A.YoungsModulus * A.Thickness;
    if (IsCored(plate.Sort))
        EA += plate.Core.E * plate.Core.T + plate.SideB.YoungsModulus * plate.SideB.Thickness;
    return EA / 2.0 / 1.3 / 1.4;
}

double PlateLossFactor(const TPlate& plate, double f, bool edgeDamping)
{
    const TSheetMaterial& A = plate.SideA;
    // Every sort but ElasticCore takes skin A's loss factor with the edge term, whatever its other
    // sheets or sheet count.
    if (plate.Sort != MatType::ElasticCore)
        return A.eta + SheetSurfaceMass(A) / EdgeLossDivisor(edgeDamping) / std::sqrt(f);

    // Sandwich damping at the critical frequency of skin A.
    const TSheetMaterial& B = plate.SideB;
    const TCoreMaterial& C = plate.Core;
    const double Gc = C.E / (2.0 * (1.0 + C.PoissonsRatio));
    const double D1 = Cube(A.Thickness) * A.YoungsModulus / 12.0;
    const double D2 = Cube(B.Thickness) * B.YoungsModulus / 12.0;
    const double d = (A.Thickness + B.Thickness) / 2.0 + C.T;
    const double k = 2.0 * pi * SheetCriticalFrequency(A) / SpeedOfSound;
    const double compliance = 1.0 / (A.YoungsModulus * A.Thickness) + 1.0 / (B.YoungsModulus * B.Thickness);
    const double Y = (D1 + D2) / (d * d) * compliance;
    const double g = Gc / (k * k * C.T) * compliance;
    const double X = g / Y;
    const double etaC = C.eta;
    return etaC * X / ((etaC * etaC + 1.0) * g * X + Square(1.0 + g) + Square(g * etaC)) +
           (A.eta + B.eta) / 2.0;
}

double DilatationalResonance(const TPlate& plate)
{
    const double mA = SheetSurfaceMass(plate.SideA);
    const double mB = SheetSurfaceMass(plate.SideB);
    // Skins enter through their reduced mass: equal skins of 10 kg/m² give μ = 5 kg/m².
    const double mu = mA * mB / (mA + mB);
    const TCoreMaterial& C = plate.Core;
    return 1.0 / (2.0 * pi) * std::sqrt(4.0 * C.E / (C.T * (4.0 * mu + C.Density * C.T / 3.0)));
}

double PlateModeFrequency(const TPlate& plate, int m, int n)
{
    // Order enters as (m/Lx)² + (n/Ly)²: with n = 0, m = 2 is four times m = 1, and m = n = 0
    // gives 0.
    return 2.34 * std::sqrt(PlateSheetBendingStiffness(plate) / PlateSurfaceMass(plate)) *
           (Square(m / plate.Lx) + Square(n / plate.Ly));
}

double CoreSurfaceMass(const TCoreMaterial& core)
{
    return core.Density * core.T;
}

double InfillSurfaceMass(const TInfill& infill)
{
    return infill.Thickness * infill.Density;
}

// Panel sums run over the six layers; an absent layer (no sheets) adds nothing.
double SurfaceMass(const TMultiLayer& panel)
{
    double m = 0.0;
    for (const TPlate& layer : panel.Layers)
        if (layer.NumberOfLinings != 0)
            m += PlateSurfaceMass(layer);
    return m;
}

namespace {
// Σ over layers first..5 of the sheet stiffness times the sheet count.
double LayerStiffnessSum(const TMultiLayer& panel, int first)
{
    double B = 0.0;
    // first is 0 for the full sum and 1 when layer 0 is counted apart by its profile stiffness.
    for (int i = first; i < LayersPerPanel; ++i) {
        const TPlate& layer = panel.Layers[i];
        if (layer.NumberOfLinings != 0)
            B += PlateSheetBendingStiffness(layer) * layer.NumberOfLinings;
    }
    return B;
}
} // namespace

double BendingStiffness(const TMultiLayer& panel)
{
    return LayerStiffnessSum(panel, 0);
}

// The profiled layer 0 counts once whatever its sheet count.
double BendingStiffness1(const TMultiLayer& panel)
{
    return PlateBendingStiffnessStrong(panel.Layers[0]) + LayerStiffnessSum(panel, 1);
}

double BendingStiffness2(const TMultiLayer& panel)
{
    return PlateBendingStiffnessWeak(panel.Layers[0]) + LayerStiffnessSum(panel, 1);
}

double ShearStiffness(const TMultiLayer& panel)
{
    double S = 0.0;
    for (const TPlate& layer : panel.Layers)
        if (layer.NumberOfLinings != 0)
            S += PlateShearStiffness(layer) * layer.NumberOfLinings;
    return S;
}

double CriticalFrequency(const TMultiLayer& panel)
{
    return CoincidenceConstant * std::sqrt(SurfaceMass(panel) / BendingStiffness(panel));
}

double CriticalFrequency1(const TMultiLayer& panel)
{
    const TPlate& first = panel.Layers[0];
    // Cored first layers give 0, orthotropic ones divide by √OrthoRatio (an OrthoRatio of 4 halves
    // fc), and profiled or composite ones use the stiffness along the ribs.
    switch (first.Sort) {
    case MatType::Isotropic:
        return CriticalFrequency(panel);
    case MatType::Orthotropic:
        return CriticalFrequency(panel) / std::sqrt(first.OrthoRatio);
    case MatType::ElasticCore:
    case MatType::InElasticCore:
        return 0.0;
    default:
        return CoincidenceConstant * std::sqrt(SurfaceMass(panel) / BendingStiffness1(panel));
    }
}

double CriticalFrequency2(const TMultiLayer& panel)
{
    // Unlike CriticalFrequency1, an orthotropic first layer gets the plain critical frequency;
    // profiled or composite ones use the stiffness across the ribs.
    switch (panel.Layers[0].Sort) {
    case MatType::Isotropic:
    case MatType::Orthotropic:
        return CriticalFrequency(panel);
    case MatType::ElasticCore:
    case MatType::InElasticCore:
        return 0.0;
    default:
        return CoincidenceConstant * std::sqrt(SurfaceMass(panel) / BendingStiffness2(panel));
    }
}

double PanelShearFrequency(const TMultiLayer& panel)
{
    const double cs = std::sqrt(ShearStiffness(panel) / SurfaceMass(panel));
    // Panel form of ShearFrequency, with cs from the summed shear stiffness over the summed mass.
    return CriticalFrequency(panel) * Square(cs / SpeedOfSound);
}

double ShearCorrection(const TMultiLayer& panel, double f)
{
    const double fs = PanelShearFrequency(panel);
    // Below half the shear frequency there is no correction; above it the value is negative, e.g.
    // fs = 4000 Hz at f = 4000 Hz gives 10·log10(0.5) ≈ −3 dB.
    if (fs / 2.0 > f)
        return 0.0;
    return 10.0 * std::log10(fs / (2.0 * f));
}

double PanelLossFactor(const TMultiLayer& panel, double f, bool edgeDamping)
{
    double sum = 0.0;
    for (const TPlate& layer : panel.Layers)
        if (layer.NumberOfLinings != 0)
            sum += PlateLossFactor(layer, f, edgeDamping) * PlateSurfaceMass(layer);
    // Mass-weighted mean: layers of 10 and 30 kg/m² with 0.01 and 0.03 give (0.1 + 0.9)/40 =
    // 0.025.
    return sum / SurfaceMass(panel);
}

double PanelThickness(const TMultiLayer& panel)
{
    double t = 0.0;
    for (const TPlate& layer : panel.Layers)
        if (layer.NumberOfLinings != 0)
            t += SheetThickness(layer) * layer.NumberOfLinings;
    return t;
}

void PanelMassStiffness(const TMultiLayer& panel, double& m, double& B, double& cs)
{
    m = SurfaceMass(panel);
    B = BendingStiffness(panel);
    // m is set first because cs is computed from it.
    cs = std::sqrt(ShearStiffness(panel) / m);
}

double PanelDilatationalResonance(const TMultiLayer& panel)
{
    return DilatationalResonance(panel.Layers[0]);
}

bool IsHeavyPanel(const TMultiLayer& panel)
{
    // Strictly above 50 kg/m²; exactly 50 is not heavy.
    return SurfaceMass(panel) > 50.0;
}

double ConnectionWidth(ConnectionCode code)
{
    using enum ConnectionCode;
    switch (code) {
    case StaggeredTimberStud:
        return 0.025;
    case TimberStudResilientRail:
    case SteelStud:
    case ResilientBattenSteelRail:
        return 0.012;
    case DoubleSteelStud:
        return 0.07;
    case RubberClipSteelStud:
    case AcousticStud:
        return 0.034;
    default:
        return 0.0;
    }
}

double ConnectionWidth(int code)
{
    // Numbers outside 0..ConnectionCodeCount − 1 give 0 before any cast to the enum.
    if (code < 0 || code >= ConnectionCodeCount)
        return 0.0;
    return ConnectionWidth(static_cast<ConnectionCode>(code));
}
