/*
 * Computes the transmission loss of a leak in a wall, either a circular aperture or a slit, by one
 * of two models for each kind. The Gomperts models use closed-form expressions per band; the slit
 * version averages three fine points per band. The Mechel models derive the complex wavenumber and
 * impedance of the infill, add the seals' mass reactance to the radiation impedance, and pass
 * sound through a layer as deep as the leak. CalcLeakTL validates the inputs, runs the chosen
 * model and stores LeakTL, LeakArea and WallArea in lp. CombineWallAndLeakTL later merges these
 * with the wall's loss by area weighting. The Mechel TL routines need InitMechelAperture or
 * InitMechelSlit to have run first, which CalcLeakTL ensures.
 */
#include "engine/leak_models.h"

#include "engine/display_units.h"
#include "engine/engine_error.h"
#include "engine/interface_texts.h"
#include "engine/number_format.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double LeakSpeedOfSound = 343.0;
// This equals LeakAirDensity times LeakSpeedOfSound: 1.18 · 343 = 404.74.
constexpr double LeakAirImpedance = 404.74; // ρ0·c0 of air (Pa·s/m)
constexpr double LeakAirDensity = 1.18;
// Constants of the infill model and Euler's constant of the slit radiation.
constexpr double InfillPorosityTerm = 0.95;
constexpr double InfillAdiabaticTerm = 1.403;
constexpr double EulerGamma = 0.57721;

// The Mechel slit model holds only for gaps up to about 2 cm.
constexpr double MechelSlitHeightLimit = 0.021;
// InitMechelSlit replaces a height above 0.021 m with 0.02 m.
constexpr double MechelSlitLimitedHeight = 0.02;

// Each series stops after 10000 terms, or earlier once the ratio between successive terms falls
// below 1e-7 in magnitude.
constexpr int SeriesStepLimit = 10000;
constexpr double SeriesEndRatio = 1e-7;

double Wavenumber(double f)
{
    // k = 2πf/c. At 1000 Hz the wavelength is 0.343 m, so k ≈ 18.3 rad/m.
    return 2.0 * Pi / (LeakSpeedOfSound / f);
}

// Wavenumbers of the band centres.
const std::array<double, 28>& BandWavenumbers()
{
    // The table is built once, on the first call, as a static local.
    static const std::array<double, 28> k = [] {
        std::array<double, 28> values{};
        for (int b = 0; b < 28; ++b)
            values[b] = Wavenumber(ThirdOctaveCentres[b]);
        return values;
    }();
    return k;
}

double Squared(double x)
{
    return x * x;
}

double TransmissionLoss(double tau)
{
    // A tau of 0.01 gives 20 dB. A tau of zero gives an infinite loss, which RequireFiniteTL
    // refuses.
    return 10.0 * std::log10(1.0 / tau);
}

void RequirePositive(double value, const char* what)
{
    // The negated comparison also rejects NaN.
    if (!(value > 0.0))
        throw EngineError(std::string("The ") + what + " of the leak must be greater than zero.");
}

void RequireFiniteTL(const spectrum& tl)
{
    for (double value : tl)
        if (!std::isfinite(value))
            throw EngineError("The transmission loss of the leak cannot be calculated for these dimensions.");
}

const TMechelApertureRecord& MechelRecordInUse(const TLeakageParameters& lp,
                                               const TMechelApertureRecord& aperture,
                                               const TMechelSlitRecord& slit)
{
    // The slit record is returned through its aperture-record base, so callers reach Infill in
    // either case.
    if (lp.LeakType == ApertureLeak)
        return aperture;
    return slit;
}

} // namespace

// There are 87 points. Band b of the slit model averages points 3b+3 to 3b+5, whose middle point
// is 20 Hz for b = 0 and 10000 Hz for b = 27.
const std::array<double, LeakFinePointCount> LeakFineFrequencies = {
    14.8,   16.0,   17.3,   18.6,   20.0,   21.6,   23.3,   25.0,    27.0,   29.3,   31.5,   34.3,   37.0,
    40.0,   43.3,   46.6,   50.0,   54.3,   58.6,   63.0,   68.6,    74.3,   80.0,   86.6,   93.3,   100.0,
    108.3,  116.6,  125.0,  136.6,  148.3,  160.0,  173.3,  186.6,   200.0,  216.6,  233.3,  250.0,  271.6,
    293.3,  315.0,  343.3,  371.6,  400.0,  433.3,  466.6,  500.0,   543.3,  586.6,  630.0,  686.6,  743.3,
    800.0,  866.6,  933.3,  1000.0, 1083.0, 1166.0, 1250.0, 1366.0,  1483.0, 1600.0, 1733.0, 1866.0, 2000.0,
    2166.0, 2333.0, 2500.0, 2716.0, 2933.0, 3150.0, 3433.0, 3716.0,  4000.0, 4333.0, 4666.0, 5000.0, 5433.0,
    5866.0, 6300.0, 6866.0, 7433.0, 8000.0, 8666.0, 9333.0, 10000.0, 10833.0};

namespace {

// Wavenumbers of the slit points.
const std::array<double, LeakFinePointCount>& FineWavenumbers()
{
    static const std::array<double, LeakFinePointCount> k = [] {
        std::array<double, LeakFinePointCount> values{};
        for (int p = 0; p < LeakFinePointCount; ++p)
            values[p] = Wavenumber(LeakFineFrequencies[p]);
        return values;
    }();
    return k;
}

} // namespace

void InitLeakParameters(TLeakageParameters& lp, TMechelApertureRecord& aperture, TMechelSlitRecord& slit,
                        const TInfill& firstAbsorber, double radius, double aperturedepth, double length,
                        double height, double slitdepth)
{
    // The defaults are an aperture, Gomperts models for both kinds and first positions. Both
    // Mechel records start unsealed, with zero seal masses and the infill of the first absorber.
    lp.radius = radius;
    lp.aperturedepth = aperturedepth;
    lp.length = length;
    lp.height = height;
    lp.slitdepth = slitdepth;
    lp.LeakType = ApertureLeak;
    lp.ApertureModel = GompertsModel;
    lp.SlitModel = GompertsModel;
    lp.APositionIndex = 0;
    lp.SPositionIndex = 0;
    for (TMechelApertureRecord* leak :
         {static_cast<TMechelApertureRecord*>(&aperture), static_cast<TMechelApertureRecord*>(&slit)}) {
        leak->Sealed = false;
        leak->Mass1 = 0;
        leak->Mass2 = 0;
        leak->Infill.Description = firstAbsorber.Description;
        leak->Infill.Thickness = firstAbsorber.Thickness;
        leak->Infill.FlowResistivity = firstAbsorber.FlowResistivity;
    }
}

void TakeLeakPosition(TLeakageParameters& lp)
{
    // A dialog index outside the position range leaves the stored position unchanged.
    if (lp.LeakType == ApertureLeak) {
        if (lp.APositionIndex >= 0 && lp.APositionIndex <= 2)
            lp.APosition = static_cast<std::uint8_t>(lp.APositionIndex);
    } else if (lp.LeakType == SlitLeak) {
        if (lp.SPositionIndex >= 0 && lp.SPositionIndex <= 1)
            lp.SPosition = static_cast<std::uint8_t>(lp.SPositionIndex);
    }
}

std::optional<double> CalcLeakTL(TLeakageParameters& lp, TMechelApertureRecord& aperture,
                                 TMechelSlitRecord& slit, const TPartition& partition)
{
    // Kind and model are checked before anything is computed, so an unknown value changes nothing
    // in lp.
    if (lp.LeakType != ApertureLeak && lp.LeakType != SlitLeak)
        throw EngineError("Unknown kind of leak (" + std::to_string(lp.LeakType) + ").");
    const std::uint8_t model = lp.LeakType == ApertureLeak ? lp.ApertureModel : lp.SlitModel;
    if (model != GompertsModel && model != MechelModel)
        throw EngineError("Unknown leak calculation model (" + std::to_string(model) + ").");

    if (lp.LeakType == ApertureLeak) {
        RequirePositive(lp.radius, "radius");
        RequirePositive(lp.aperturedepth, "depth");
    } else {
        RequirePositive(lp.height, "height");
        RequirePositive(lp.length, "length");
        RequirePositive(lp.slitdepth, "depth");
    }
    // MechelAbsorberProperties divides by the flow resistivity, so it must be above zero.
    if (model == MechelModel)
        RequirePositive(MechelRecordInUse(lp, aperture, slit).Infill.FlowResistivity,
                        "infill's flow resistivity");

    // Positions are taken before any model runs, because the Gomperts models and InitMechel* read
    // APosition and SPosition.
    TakeLeakPosition(lp);
    // For example, a radius of 0.01 m gives π·1e-4 ≈ 3.14e-4 m². A slit's area is its height times
    // its length.
    const double leakArea = lp.LeakType == ApertureLeak ? Pi * lp.radius * lp.radius : lp.height * lp.length;
    const double wallArea = partition.Height * partition.Length;

    std::optional<double> limitedHeight;
    spectrum tl{};
    if (lp.LeakType == ApertureLeak) {
        if (model == GompertsModel) {
            GompertsApertureTL(lp, tl);
        } else {
            InitMechelAperture(lp);
            MechelApertureTL(lp, aperture);
            tl = aperture.TL;
        }
    } else {
        if (model == GompertsModel) {
            GompertsSlitTL(lp, tl);
        } else {
            // InitMechelSlit may lower lp.height to 0.02 m, and returns that height so the caller
            // can report the change.
            limitedHeight = InitMechelSlit(lp, slit);
            MechelSlitTL(lp, slit);
            tl = slit.TL;
        }
    }
    // LeakArea, WallArea and LeakTL change only when every band is finite.
    RequireFiniteTL(tl);
    lp.LeakArea = leakArea;
    lp.WallArea = wallArea;
    lp.LeakTL = tl;
    return limitedHeight;
}

void CombineWallAndLeakTL(const TLeakageParameters& lp, spectrum& tl)
{
    const double leakArea = lp.LeakArea;
    const double wallArea = lp.WallArea;
    // The negated tests also reject NaN. A leak area of zero is allowed and leaves the wall's loss
    // unchanged.
    if (!(leakArea >= 0.0) || !(wallArea > 0.0))
        throw EngineError("The element and its leak need a positive area to be combined.");
    for (int b = 0; b < 28; ++b) {
        // Transmitted power is summed by area. For example, a wall of 10 m² at 40 dB with a leak
        // of 0.001 m² at 0 dB gives 0.001 + 10·1e-4 = 0.002, and 10·log10(10.001/0.002) ≈ 37.0 dB.
        const double transmitted =
            leakArea * std::pow(10.0, -lp.LeakTL[b] / 10.0) + wallArea * std::pow(10.0, -tl[b] / 10.0);
        tl[b] = 10.0 * std::log10((leakArea + wallArea) / transmitted);
    }
}

double GompertsApertureEndCorrection(double x)
{
    // The end correction is piecewise constant in x = k·r and falls as x grows.
    if (x < 0.125)
        return 0.8217;
    if (x < 0.375)
        return 0.798;
    if (x < 0.75)
        return 0.739;
    if (x < 1.25)
        return 0.606;
    if (x < 1.75)
        return 0.503;
    return 0.428;
}

void GompertsApertureTL(const TLeakageParameters& lp, spectrum& tl)
{
    const double r = lp.radius;
    const double c = lp.aperturedepth / r;
    // Any APosition other than 1 or 2 keeps the middle value 2.
    double e = 2.0; // middle of the element
    if (lp.APosition == 1)
        e = 1.0; // at an edge
    else if (lp.APosition == 2)
        e = 0.5; // in a corner
    constexpr double n = 16.0;
    for (int b = 0; b < 28; ++b) {
        // x is the band wavenumber times the radius, and c is the depth measured in radii.
        const double x = BandWavenumbers()[b] * r;
        const double epsilon = GompertsApertureEndCorrection(x);
        const double sinXc2 = Squared(std::sin(x * c));
        const double N = n * x * x * sinXc2;
        const double A = Squared(std::cos(x * (c + epsilon))) / Squared(std::cos(x * epsilon));
        const double B = std::pow(x, 4) * sinXc2 / (e * e);
        const double tau = N / (e * e * (Squared(A + B) - 2.0 * (A - B) + 1.0));
        tl[b] = TransmissionLoss(tau);
    }
}

void GompertsSlitTL(const TLeakageParameters& lp, spectrum& tl)
{
    const double h = lp.height;
    const double c = lp.slitdepth / h;
    // SPosition 1 halves e; any other position uses 1.
    const double e = lp.SPosition == 1 ? 0.5 : 1.0;
    constexpr double n = 8.0;
    std::array<double, LeakFinePointCount> Q{};
    for (int p = 0; p < LeakFinePointCount; ++p) {
        const double x = FineWavenumbers()[p] * h;
        // The end correction takes the decimal logarithm and 0.57722.
        const double epsilon = (std::log10(8.0 / x) - 0.57722) / Pi;
        const double A = Squared(std::sin(x * (2.0 * epsilon + c))) / Squared(std::cos(x * epsilon));
        const double B = (std::cos(x * (2.0 * epsilon + c)) * std::cos(x * c) + 1.0) * x * x / (2.0 * e * e);
        const double C = n * x * Squared(std::cos(x * epsilon));
        Q[p] = 2.0 * e * e * (A + B) / C;
    }
    for (int b = 0; b < 28; ++b) {
        // The three fine-point values are averaged linearly before conversion to dB.
        tl[b] = 10.0 * std::log10((Q[3 * b + 3] + Q[3 * b + 4] + Q[3 * b + 5]) / 3.0);
        // Below the slit's first length resonance the slit radiates from both ends alike.
        const double f = ThirdOctaveCentres[b];
        // For example, a slit 1 m long gives c/length = 343 Hz, so every band below 343 Hz gets 3
        // dB more.
        if (f < LeakSpeedOfSound / lp.length && f < 1000.0)
            tl[b] += 3.0;
    }
}

TMechelAbsorptionRecord MechelAbsorberProperties(const TInfill& infill)
{
    TMechelAbsorptionRecord absorption;
    const double sigma = infill.FlowResistivity;
    absorption.Infill = infill;
    absorption.Rho0c0 = LeakAirImpedance;
    for (int b = 0; b < 28; ++b) {
        const double f = ThirdOctaveCentres[b];
        // X = ρ0·f/σ. At 1000 Hz with σ = 10000 Pa·s/m², X = 1.18·1000/10000 = 0.118.
        const double X = LeakAirDensity * f / sigma;
        absorption.FlowParameter[b] = X;
        const TComplex lowP = TComplex::Sqrt(TComplex::From(-1.0, 0.0) +
                                             TComplex::From(0.0, InfillAdiabaticTerm / (2.0 * Pi * X)));
        const TComplex highP = TComplex::From(0.208 * std::pow(X, -0.619), 1.0 + 0.109 * std::pow(X, -0.673));
        // The real and imaginary parts switch formulas at different X. At X = 0.02, for example,
        // the real part comes from lowP and the imaginary part from highP.
        const TComplex P =
            TComplex::From(X <= 0.04 ? lowP.Real : highP.Real, X <= 0.008 ? lowP.Imaginary : highP.Imaginary);
        absorption.Gamma[b] = BandWavenumbers()[b] * P;
        const TComplex lowZ = P * TComplex::NegI / (InfillAdiabaticTerm * InfillPorosityTerm);
        const TComplex highZ =
            TComplex::From(1.0 + 0.0608 * std::pow(X, -0.717), -0.132 * std::pow(X, -0.66));
        // The impedance parts switch at X = 0.006 and X = 0.02, independently of the propagation
        // thresholds above.
        const TComplex ratio =
            TComplex::From(X <= 0.006 ? lowZ.Real : highZ.Real, X <= 0.02 ? lowZ.Imaginary : highZ.Imaginary);
        absorption.Zc[b] = LeakAirImpedance * ratio;
    }
    return absorption;
}

void InitMechelAperture(TLeakageParameters& lp)
{
    // Image sources: an opening at an edge radiates into half the space, in a corner into a quarter.
    if (lp.APosition == 0)
        lp.APositionFactor = 1.0;
    else if (lp.APosition == 1)
        lp.APositionFactor = 2.0;
    else if (lp.APosition == 2)
        lp.APositionFactor = 4.0;
}

double MechelRadiationResistance(double z)
{
    // Above z = 5 an asymptotic form is used. Below it, each term is the previous one times g. At
    // z = 2 the first term is 0.5, and g = −4/24 gives the next term, −0.0833.
    if (z > 5.0)
        return 1.0 - (2.0 / z) * std::sqrt(2.0 / (Pi * z)) * std::sin(z - Pi / 4.0);
    // 1 − 2·J1(z)/z = z²/8 − z⁴/192 + z⁶/9216 − …
    double term = z * z / 8.0;
    double sum = term;
    for (int i = 1; i <= SeriesStepLimit; ++i) {
        const double g = -z * z / (4.0 * (i + 1) * (i + 2));
        term *= g;
        sum += term;
        if (std::abs(g) < SeriesEndRatio)
            break;
    }
    return sum;
}

double MechelRadiationReactance(double z)
{
    if (z > 5.0)
        return (1.0 - std::sqrt(2.0 / z) * std::sin(z + Pi / 4.0)) * 4.0 / (Pi * z);
    // 2·H1(z)/z = (4/π)·(z/3 − z³/45 + z⁵/1575 − …)
    double term = z / 3.0;
    double sum = term;
    for (int i = 1; i <= SeriesStepLimit; ++i) {
        // At z = 3 the first term is 1, and g = −9/15 = −0.6 gives the next term, −0.6, matching
        // z³/45.
        const double g = -z * z / ((2.0 * i + 1) * (2.0 * i + 3));
        term *= g;
        sum += term;
        if (std::abs(g) < SeriesEndRatio)
            break;
    }
    return 4.0 / Pi * sum;
}

namespace {

// Band b of a leak's impedances: the radiation impedance Zr (resistance R, reactance Xr)
// and the impedances A and B that the seals of masses m1 and m2 (kg/m²) add to it.
void StoreSealedImpedance(TMechelImpedanceRecord& impedance, int b, double R, double Xr,
                          const TComplex& Zr, double m1, double m2)
{
    // Each seal adds a mass reactance of iωm. A zero mass leaves A or B equal to Zr.
    const double omega = 2.0 * Pi * ThirdOctaveCentres[b];
    impedance.Resistance[b] = R;
    impedance.Reactance[b] = Xr;
    impedance.Zr[b] = Zr;
    impedance.A[b] = Zr + TComplex::From(0.0, omega * m1);
    impedance.B[b] = Zr + TComplex::From(0.0, omega * m2);
}

} // namespace

TMechelImpedanceRecord MechelApertureRadiationImpedance(const TLeakageParameters& lp,
                                                        const TMechelApertureRecord& aperture)
{
    TMechelImpedanceRecord impedance;
    const double m1 = aperture.Mass1;
    const double m2 = aperture.Mass2;
    for (int b = 0; b < 28; ++b) {
        // An aperture at an edge (pf = 2) radiates as if its radius were √2 times larger.
        const double z = 2.0 * BandWavenumbers()[b] * lp.radius * std::sqrt(lp.APositionFactor);
        const double R = MechelRadiationResistance(z);
        const double Xr = MechelRadiationReactance(z);
        StoreSealedImpedance(impedance, b, R, Xr, LeakAirImpedance * TComplex::From(R, Xr), m1, m2);
    }
    return impedance;
}

void MechelApertureTL(const TLeakageParameters& lp, TMechelApertureRecord& aperture)
{
    const TMechelAbsorptionRecord absorption = MechelAbsorberProperties(aperture.Infill);
    const TMechelImpedanceRecord impedance = MechelApertureRadiationImpedance(lp, aperture);
    const double l = lp.aperturedepth;
    const double pf = lp.APositionFactor;
    for (int b = 0; b < 28; ++b) {
        const TComplex& Zc = absorption.Zc[b];
        const TComplex& A = impedance.A[b];
        const TComplex& B = impedance.B[b];
        // D combines Zc and the two end impedances A and B through cosh and sinh of Γ times the
        // depth.
        const TComplex GammaL = absorption.Gamma[b] * l;
        const TComplex D =
            Zc * (A + B) * TComplex::CosH(GammaL) + (TComplex::Sqr(Zc) + A * B) * TComplex::SinH(GammaL);
        const double tau =
            Pi * LeakAirImpedance * impedance.Zr[b].Real * Squared(TComplex::Abs(2.0 * pf * Zc / D));
        aperture.TL[b] = TransmissionLoss(tau);
    }
}

std::string SlitHeightLimitMessage(const TDisplayUnits& units, const TInterfaceTexts& texts)
{
    // The limit is shown in the display unit. A LengthFactor of 1000 gives 21, written with width
    // 5 and three decimals.
    return "Slit height must be less than " +
           FormatFixed(MechelSlitHeightLimit * units.LengthFactor, 5, 3, units.DecimalSeparator) + " " +
           texts.txtUnitThicknessBracketed;
}

std::optional<double> InitMechelSlit(TLeakageParameters& lp, TMechelSlitRecord& slit)
{
    // With both angles at π/4, Kx = k·sin(π/4), so the transverse wavenumber in
    // MechelSlitRadiationImpedance becomes k·cos(π/4) ≈ 0.707k.
    slit.Theta1 = Pi / 4.0;
    slit.Theta2 = Pi / 4.0;
    for (int b = 0; b < 28; ++b)
        slit.Kx[b] = BandWavenumbers()[b] * std::sin(slit.Theta1);
    // An SPosition other than 0 or 1 leaves the factor unchanged.
    if (lp.SPosition == 0)
        lp.SPositionFactor = 1.0;
    else if (lp.SPosition == 1)
        lp.SPositionFactor = 2.0;
    // For example, a height of 0.03 m becomes 0.02 m and is returned. A height of 0.021 m or less
    // is kept, and nullopt is returned.
    if (lp.height > MechelSlitHeightLimit) {
        lp.height = MechelSlitLimitedHeight;
        return lp.height;
    }
    return std::nullopt;
}

TMechelImpedanceRecord MechelSlitRadiationImpedance(const TLeakageParameters& lp,
                                                    const TMechelSlitRecord& slit)
{
    TMechelImpedanceRecord impedance;
    const double h = lp.height;
    const double m1 = slit.Mass1;
    const double m2 = slit.Mass2;
    for (int b = 0; b < 28; ++b) {
        const double k = BandWavenumbers()[b];
        const double q = std::sqrt(k * k - Squared(slit.Kx[b]));
        const double x = q * h;
        const double x2 = x * x;
        const double x3 = x2 * x;
        const double x4 = x2 * x2;
        const double x5 = x4 * x;
        // The natural logarithm of x/2 plus Euler's constant feeds both the resistance and
        // reactance series.
        const double logTerm = std::log(x / 2.0) + EulerGamma;

        // R and Xr are truncated polynomial expressions in x = q·h. Unlike the aperture, the
        // slit's Zr is stored without the air impedance factor.
        const double r1 = x * (x4 / 64.0 + 1.0 - x2 / 4.0) * (x4 / 45.0 + 1.0 - x2 / 3.0);
        const double s1 = x * (x4 / 192.0 + 0.5 - x2 / 16.0);
        const double R = r1 - s1 * (x4 / 9.0 + 1.0 - x2);

        const double u = x4 + 1.0 - x2 / 3.0;
        const double v = logTerm * x * (x4 / 64.0 + 1.0 - x2 / 4.0) + x3 / 4.0;
        const double w = 1.0 / x - u * (v - 3.0 * x5 / 128.0);
        const double s3 = x4 / 9.0 + 1.0 - x2;
        const double p = logTerm * x * (x4 / 192.0 + 0.5 - x2 / 16.0) - 1.0 / x - x / 4.0 + 5.0 * x3 / 64.0;
        const double Xr = (2.0 / Pi) * (w + s3 * (p - 18.0 * x5 / 2304.0));

        StoreSealedImpedance(impedance, b, R, Xr, TComplex::From(R, Xr), m1, m2);
    }
    return impedance;
}

void MechelSlitTL(const TLeakageParameters& lp, TMechelSlitRecord& slit)
{
    const TMechelAbsorptionRecord absorption = MechelAbsorberProperties(slit.Infill);
    const TMechelImpedanceRecord impedance = MechelSlitRadiationImpedance(lp, slit);
    const double c1 = std::cos(slit.Theta1);
    const double c2 = std::cos(slit.Theta2);
    const double ps = lp.SPositionFactor;
    for (int b = 0; b < 28; ++b) {
        const TComplex& Zc = absorption.Zc[b];
        const TComplex& A = impedance.A[b];
        const TComplex& B = impedance.B[b];
        // The characteristic impedance is divided by cos θ2 and the propagation length is
        // multiplied by it, so the infill is crossed at the angle Theta2.
        const TComplex Y = Zc / c2;
        const TComplex G = absorption.Gamma[b] * (lp.slitdepth * c2);
        const TComplex D = Y * (A + B) * TComplex::CosH(G) + (TComplex::Sqr(Y) + A * B) * TComplex::SinH(G);
        // The slit's tau takes the air impedance divided by cos θ1, ps², Re(Zr) and the ratio of
        // the magnitudes of 2·Zc/cos θ2 and D.
        const double tau = (LeakAirImpedance / c1) * ps * ps * impedance.Zr[b].Real *
                           TComplex::Abs(2.0 * Zc / c2) / TComplex::Abs(D);
        slit.TL[b] = TransmissionLoss(tau);
    }
}
