/*
 * Computes the transmission loss of single panels whose bending stiffness differs along two axes.
 * OrthotropicPanelTL averages the plate transmission coefficient over 16 in-plane angles between
 * the two critical frequencies and over incidence, takes each incidence integral with 16-point
 * Gauss-Legendre, and writes the loss in dB at each fine point. ProfiledPanelTL uses the
 * Lam-Windle model for a profiled sheet whose rib shape lies in range. That model builds a
 * third-octave base curve from the first critical frequency and surface mass, lowers it by dips at
 * five strip modes and spreads it over the fine points; otherwise the panel falls back to the
 * orthotropic model.
 */
#include "engine/orthotropic_panels.h"

#include "engine/acoustic_constants.h"
#include "engine/panel_properties.h"
#include "engine/real_helpers.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
// Twice the air impedance 1.18·343 used by this model.
constexpr double TwiceAirImpedance = 809.48;

// The 16-point Gauss-Legendre rule on [-1, 1]: nodes ±x and their weights.
constexpr std::array<double, 8> GaussNodes = {0.0950125098376374, 0.2816035507792589, 0.4580167776572274,
                                              0.6178762444026438, 0.7554044083550030, 0.8656312023878318,
                                              0.9445750230732326, 0.9894009349916499};
constexpr std::array<double, 8> GaussWeights = {0.1894506104550685, 0.1826034150449236,  0.1691565193950025,
                                                0.1495959888165767, 0.1246289712555339,  0.0951585116824928,
                                                0.0622535239386479, 0.027152459411754096};

// Weight of a dip by the distance kb (in bands) of the band above the rib mode.
struct DipShape {
    int lowest; // kb of weights[0]
    std::array<double, 7> weights;
};

constexpr std::array<DipShape, 5> DipShapes = {{
    {-3, {1.0 / 6, 1.0 / 3, 2.0 / 3, 1.0, 2.0 / 3, 1.0 / 3, 1.0 / 6}},
    {-2, {1.0 / 4, 1.0 / 2, 1.0, 1.0 / 2, 1.0 / 4, 0.0, 0.0}},
    {-1, {1.0 / 4, 1.0, 0.0, 1.0 / 2, 0.0, 0.0, 0.0}},
    {-1, {1.0 / 2, 1.0, 0.0, 1.0 / 2, 0.0, 0.0, 0.0}},
    {-1, {1.0 / 2, 1.0, 1.0 / 2, 1.0 / 2, 0.0, 0.0, 0.0}},
}};

double DipWeight(int dip, double fm, double f)
{
    // A rib mode without a frequency lies no band near any band.
    if (!(fm > 0.0))
        return 0.0;
    // `dip` must be 1 to 5. The band distance kb indexes the seven weights from `lowest`: for dip
    // 3 (lowest −1), kb −1 gives 1/4, kb 0 gives 1 and kb 2 gives 1/2, and a kb outside −1..5
    // gives 0.
    const DipShape& shape = DipShapes[dip - 1];
    const std::int64_t kb = FrequencyToBandNumber(f) - FrequencyToBandNumber(fm);
    const std::int64_t slot = kb - shape.lowest;
    if (slot < 0 || slot >= static_cast<std::int64_t>(shape.weights.size()))
        return 0.0;
    return shape.weights[static_cast<std::size_t>(slot)];
}

} // namespace

double PlateTransmissionCoefficient(double x, double omegaMass, double eta, double v)
{
    // Z = iωm''·(1 − (1 + iη)·v²·x²) seen through cosθ against twice the air impedance.
    const double cosTheta = std::sqrt(1.0 - x);
    // x is sin²θ (cosθ = √(1−x)), so it must stay within [0, 1].
    const double trace = v * v * x * x;
    const double scale = omegaMass * cosTheta / TwiceAirImpedance;
    // The η part of the stiffness term is real and adds to the 1, while the rest is imaginary, so
    // the result is 1/|1 + Z·cosθ/(2ρc)|².
    const double re = 1.0 + scale * eta * trace;
    const double im = scale * (1.0 - trace);
    return 1.0 / (re * re + im * im);
}

double GaussLegendreIntegrate(double a, double omegaMass, double eta, double v)
{
    // Maps the nodes from [−1, 1] onto [0, a] with h = a/2. The rule is symmetric, so each
    // tabulated node serves both +x and −x, and 8 entries give 16 points.
    const double h = a / 2.0;
    double sum = 0.0;
    for (std::size_t j = 0; j < GaussNodes.size(); ++j)
        sum += GaussWeights[j] * (PlateTransmissionCoefficient(h + h * GaussNodes[j], omegaMass, eta, v) +
                                  PlateTransmissionCoefficient(h - h * GaussNodes[j], omegaMass, eta, v));
    return h * sum;
}

void OrthotropicPanelTL(FinePoints& tl, double m, double fc1, double fc2, double eta)
{
    // Index 0 of tl is not written here. φ runs over i·π/32 for i = 1..16, so it reaches π/2 but
    // not 0; v mixes f/fc1 and f/fc2 by cos²φ and sin²φ.
    for (int k = 1; k < FinePointCount; ++k) {
        const double f = FrequencyPoints[k];
        const double omegaMass = 2.0 * pi * f * m;
        double sum = 0.0;
        for (int i = 1; i <= 16; ++i) {
            const double phi = i * (pi / 2.0) / 16.0;
            const double v = Square(std::cos(phi)) * (f / fc1) + Square(std::sin(phi)) * (f / fc2);
            // The sum of the integrals up to j/16, as the model was fitted with.
            for (int j = 1; j <= 16; ++j)
                sum += GaussLegendreIntegrate(j / 16.0, omegaMass, eta, v);
        }
        // The accumulated 256 integrals are divided by 256 and scaled by 8/π; the loss is
        // −10·log10 of that mean coefficient.
        tl[k] = -10.0 * std::log10((8.0 / pi) * sum / 256.0);
    }
}

void OrthotropicSinglePanelTL(const TMultiLayer& panel, bool edgeDamping, FinePoints& tl, double /*m*/,
                              double /*B*/)
{
    // m and B are not used. The mass, both critical frequencies and the loss factor come from the
    // panel itself, and the loss factor is taken at 1000 Hz for every frequency.
    OrthotropicPanelTL(tl, SurfaceMass(panel), CriticalFrequency1(panel), CriticalFrequency2(panel),
                       PanelLossFactor(panel, 1000.0, edgeDamping));
}

void LamWindleBaseTL(spectrum& bands, double fc1, double m)
{
    constexpr double AirTerm = 131.01634915324823; // 411.6/π
    const int bc = FrequencyToBandIndex(fc1);
    // Below the first critical frequency; also carried down to 25 Hz, where the
    // model itself gives no value.
    const double ln4 = std::log(4.0);
    // Bands up to the one holding fc1 follow a line rising 13.288 dB per decade of f/fc1. At f =
    // fc1 this line equals the formula above fc1, so the two parts meet.
    for (int b = 1; b <= bc && b <= 24; ++b) {
        const double f = ThirdOctaveCentres[b];
        bands[b] = -10.0 * std::log10(ln4 * ln4 * AirTerm / (2.0 * pi * fc1) / m) + 5.0 +
                   13.288 * std::log10(f / fc1);
    }
    // The band holding fc1 is written by both loops; this loop runs last, so that band keeps the
    // above-critical value. Both loops stop at band 24.
    for (int b = bc; b <= 24; ++b) {
        const double f = ThirdOctaveCentres[b];
        bands[b] =
            -10.0 * std::log10(Square(std::log(4.0 * f / fc1)) * AirTerm / (2.0 * pi * f) / m * fc1 / f) +
            5.0;
    }
}

double LamWindleModeCoefficient(int mode, double x)
{
    // Any mode other than 0 to 3 takes the last polynomial; ProfiledPanelTL asks for modes 0 to 4.
    switch (mode) {
    case 0:
        return 1.04 + 0.12 * x;
    case 1:
        return 1.044 + 0.157 * x + 0.503 * x * x - 0.121 * x * x * x;
    case 2:
        return -1.798 + 9.773 * x - 7.459 * x * x + 2.572 * std::pow(x, 3) - 0.319 * std::pow(x, 4);
    case 3:
        return -24.3 + 40.3 * x - 19.1 * x * x + 3.08 * std::pow(x, 3);
    default:
        return -27.1 + 57.9 * x - 39.3 * x * x + 11.9 * std::pow(x, 3) - 1.35 * std::pow(x, 4);
    }
}

double LamWindleStripFrequency(double E, double density, double t, double W, double lambda)
{
    // The frequency grows with the thickness and with the square of lambda/W, so doubling W
    // quarters it.
    return std::sqrt(E / (12.0 * density)) * (pi * t / 2.0) * Square(lambda / W);
}

double LamWindleDip1(double fm, double f, double /*t*/, double R)
{
    // Each dip returns minus its depth times DipWeight, so a positive depth lowers the loss near
    // its mode. All five depths depend on R, and dips 2 to 4 also on 1000·t.
    return -(3.45 * R - 0.9) * DipWeight(1, fm, f);
}

double LamWindleDip2(double fm, double f, double t, double R)
{
    return -(3.74 * 1000.0 * t + 29.4 * R - 30.5) * DipWeight(2, fm, f);
}

double LamWindleDip3(double fm, double f, double t, double R)
{
    return -(2.81 * R - 6.15 * 1000.0 * t + 4.73) * DipWeight(3, fm, f);
}

double LamWindleDip4(double fm, double f, double t, double R)
{
    return -(7.13 * 1000.0 * t + 21.3 * R - 27.4) * DipWeight(4, fm, f);
}

double LamWindleDip5(double fm, double f, double /*t*/, double R)
{
    return -(5.09 - 0.864 * R) * DipWeight(5, fm, f);
}

void ProfiledPanelTL(const TMultiLayer& panel, const TPanelContext& context, FinePoints& tl, double m,
                     double B)
{
    const TPlate& first = panel.Layers[0];
    const TProfile& p = first.Profile;
    // web is the slanted length of one rib side, from RibH and half the horizontal run left by
    // RibW and RibV in one period RibL. R is two webs plus RibW and RibV, divided by RibL.
    const double web = std::sqrt(Square(p.RibH) + Square((p.RibL - p.RibW - p.RibV) / 2.0));
    const double R = (2.0 * web + p.RibW + p.RibV) / p.RibL;
    const double x = p.RibW / web;
    // Because the test is negated, an x that is not a number also goes to the orthotropic model,
    // and an infinite x fails x < 3 and goes there too.
    if (!(x > 0.5 && x < 3.0 && context.UseLamWindle)) {
        OrthotropicSinglePanelTL(panel, context.Partition.EdgeDamping, tl, m, B);
        return;
    }

    spectrum bands{};
    // The base curve is built on third-octave bands; the five strip frequencies then come from the
    // first layer's SideA sheet and the rib width.
    LamWindleBaseTL(bands, CriticalFrequency1(panel), SurfaceMass(panel));

    const TSheetMaterial& sheet = first.SideA;
    std::array<double, 5> fm{};
    for (int i = 0; i < 5; ++i)
        fm[i] = LamWindleStripFrequency(sheet.YoungsModulus, sheet.Density, sheet.Thickness, p.RibW,
                                        LamWindleModeCoefficient(i, x));
    using Dip = double (*)(double, double, double, double);
    constexpr std::array<Dip, 5> dips = {LamWindleDip1, LamWindleDip2, LamWindleDip3, LamWindleDip4,
                                         LamWindleDip5};
    const double t = sheet.Thickness;
    // Dips are added from band 4 upward, so bands 1 to 3 keep the base curve.
    for (int b = 4; b <= 24; ++b) {
        const double f = ThirdOctaveCentres[b];
        for (int i = 0; i < 5; ++i)
            bands[b] += dips[i](fm[i], f, t, R);
    }

    // Each band b fills the four fine points 4b−2 to 4b+1, so band 1 fills points 2 to 5 and band
    // 24 fills points 94 to 97. Points below 2 are not written here.
    for (int b = 1; b <= 24; ++b)
        for (int k = 4 * b - 2; k <= 4 * b + 1; ++k)
            tl[k] = bands[b];
}
