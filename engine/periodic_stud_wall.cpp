/*
 * Predicts the transmission loss of a double-leaf wall with periodic studs, band by band. For each
 * band it averages over incidence angles; at each angle it builds cavity-mode transfer terms and
 * the leaf impedances of five space harmonics, fills an eight-unknown complex system from the
 * three harmonic sums, solves it and adds up the power the second leaf radiates. The sums work
 * only on the wavenumbers and impedances passed in, and drop any term whose evaluation throws
 * EngineError.
 */
#include "engine/periodic_stud_wall.h"

#include "engine/complex_solver.h"
#include "engine/engine_error.h"
#include "engine/panel_properties.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

using Complex = TUndefuzzedComplex;

constexpr double pi = std::numbers::pi;
constexpr double AirDensity = 1.29;
constexpr double SoundSpeed = 343.0;
// Damping of the leaves and of the cavity air, as imaginary parts.
constexpr double LeafLossFactor = 0.009;
constexpr double CavityLoss = 0.003;
// Timber stud: Young's modulus, density and width; its depth is the cavity's.
constexpr double StudModulus = 9.8e9;
constexpr double StudDensity = 550.0;
constexpr double StudWidth = 0.05;
// Stiffness of the spring joining the stud to each leaf.
constexpr double StudSpring = 1e10;
// Harmonic index n stands for order n − 2, so n = 2 is order 0.
constexpr int Harmonics = 5; // orders -2 .. +2
constexpr int Modes = 3;
// Two stud-line displacements plus a pressure pair for each cavity mode: 8 unknowns.
constexpr int Unknowns = 2 + 2 * Modes;
// Scale of numerator and real denominators of a coupling term, so that only a
// vanishing denominator is refused.
constexpr double TermScale = 1e20;

// (−1)ᵐ.
double Parity(double m)
{
    // Callers pass whole-number orders, so the result is ±1.
    return std::pow(-1.0, m);
}

// i·k·(1 − (−1)ᵐ·e^{±i k l}).
Complex EdgeTerm(double k, double m, double l, double sign)
{
    return Complex::OneI * k * (1.0 - Parity(m) * Complex::Exp(Complex(0.0, sign * k * l)));
}

// num·s / (den·s) with s = 1e20, then divided by Z.
Complex ScaledTerm(const Complex& numerator, double denominator, const Complex& Z)
{
    // Scaling numerator and real denominator alike leaves the value unchanged; callers catch the
    // EngineError thrown when a term is refused.
    return numerator * TermScale / (denominator * TermScale) / Z;
}

} // namespace

Complex BrunskogHarmonicSumA(std::span<const double> k, std::span<const Complex> Z, int m, double l)
{
    const double q = m * pi / l;
    Complex sum = 0.0;
    for (std::size_t n = 0; n < k.size(); ++n) {
        // A term whose evaluation throws EngineError is left out of the sum.
        try {
            sum = sum + ScaledTerm(EdgeTerm(k[n], m, l, 1.0), k[n] * k[n] - q * q, Z[n]);
        } catch (const EngineError&) {
        }
    }
    return sum;
}

Complex BrunskogHarmonicSumB(std::span<const double> k, std::span<const Complex> Z, double m, double sinTheta,
                             double cosPhi, double k0, double l)
{
    const double q = m * pi / l;
    Complex sum = 0.0;
    for (std::size_t n = 0; n < k.size(); ++n) {
        // trace reproduces the caller's kn[n] = 2π(n − 2)/l + kx, so the explicit check drops
        // terms where it meets the mode wavenumber q.
        const double trace = 2.0 * pi * (static_cast<double>(n) - 2.0) / l + k0 * sinTheta * cosPhi;
        const double denominator = q * q - trace * trace;
        if (std::abs(denominator) < 1e-10)
            continue;
        try {
            sum = sum + ScaledTerm(EdgeTerm(k[n], m, l, -1.0), denominator, Z[n]);
        } catch (const EngineError&) {
        }
    }
    return sum;
}

Complex BrunskogHarmonicSumC(std::span<const double> k, std::span<const Complex> Z, int j, double m, double l)
{
    const double qm = m * pi / l;
    const double qj = j * pi / l;
    Complex sum = 0.0;
    for (std::size_t n = 0; n < k.size(); ++n) {
        try {
            // Each term multiplies a SumB-like factor for mode m, divided by Z, by a SumA-like
            // factor for mode j without Z.
            const Complex first = ScaledTerm(EdgeTerm(k[n], m, l, -1.0), qm * qm - k[n] * k[n], Z[n]);
            const Complex second =
                EdgeTerm(k[n], j, l, 1.0) * TermScale / ((k[n] * k[n] - qj * qj) * TermScale);
            sum = sum + first * second;
        } catch (const EngineError&) {
        }
    }
    return sum;
}

std::array<double, PeriodicStudResultCount>
BrunskogDoubleWall(const TMultiLayer& panel1, const TMultiLayer& panel2, double depth, double studSpacing)
{
    const TSheetMaterial& sheet1 = panel1.Layers[0].SideA;
    const TSheetMaterial& sheet2 = panel2.Layers[0].SideA;
    const double h = sheet1.Thickness;
    // Both leaves take the bending stiffness of the first leaf's sheet.
    const Complex B = sheet1.YoungsModulus * Complex(1.0, LeafLossFactor) * (h * h * h) / 12.0;
    const double m1 = SheetSurfaceMass(sheet1);
    const double m2 = SheetSurfaceMass(sheet2);
    const double d = depth;
    const double l = studSpacing;
    // The negated tests also reject a NaN depth or spacing.
    if (!(d > 0.0) || !(l > 0.0))
        throw EngineError(
            "The periodic-stud model needs a cavity depth and a stud spacing greater than zero.");
    const double studStiffness = StudModulus * StudWidth * d * d * d / 12.0;
    const double studMass = StudDensity * StudWidth * d;
    const Complex rhoCavity = AirDensity * Complex(1.0, CavityLoss);
    const double K = StudSpring;
    constexpr std::array<double, Modes> c = {0.5, 1.0, 1.0};
    // w[0] is unused; w[p] weights mode p − 1 in the cavity rows.
    constexpr std::array<double, 4> w = {0.0, 1.0, 2.0, 2.0}; // indexed by p = 1..3

    std::array<double, PeriodicStudResultCount> result{};
    UndefuzzedMatrix A(Unknowns, UndefuzzedArray(Unknowns));
    UndefuzzedArray rhs(Unknowns);
    std::array<double, Harmonics> kn{};
    std::array<Complex, Harmonics> Z1{};
    std::array<Complex, Harmonics> Z2{};
    std::array<Complex, Modes> T{};
    std::array<Complex, Modes> I{};
    std::array<Complex, Modes> SA1{}, SA2{}, SB1{}, SB2{};
    std::array<std::array<Complex, Modes>, Modes> SC1{}, SC2{}; // [j][m]

    for (int band = 0; band < PeriodicStudBandCount; ++band) {
        // Bands are one-third octaves: band 0 is 10^1.7 ≈ 50 Hz, band 10 is 10^2.7 ≈ 501 Hz.
        const double f = std::pow(10.0, (17.0 + band) / 10.0);
        const double omega = 2.0 * pi * f;
        const double omega2 = omega * omega;
        const double k0 = omega / SoundSpeed;
        const Complex kc = omega * Complex(1.0, CavityLoss) / SoundSpeed;
        // Low bands use six azimuths 1 rad apart, the others eleven 0.5 rad apart; both span φ = 1
        // to 6 rad.
        const int azimuths = band <= 4 ? 6 : 11;
        const double azimuthStep = band <= 4 ? 1.0 : 0.5;
        double Acc = 0.0;

        for (int q = 0; q < 8; ++q) {
            // Eight polar angles, θ = 0 to 1.4 rad in 0.2 rad steps.
            const double theta = 0.2 * q;
            const double sinTheta = std::sin(theta);
            for (int t = 0; t < azimuths; ++t) {
                const double phi = 1.0 + azimuthStep * t;
                const double cosPhi = std::cos(phi);
                const double kx = k0 * sinTheta * cosPhi;
                const double ky = k0 * sinTheta * std::sin(phi);

                // Cross modes of the stud bay.
                for (int m = 0; m < Modes; ++m) {
                    const double qm = m * pi / l;
                    const Complex mu = Complex::Sqrt(qm * qm + ky * ky - kc * kc);
                    T[m] = -omega2 * rhoCavity / (mu * Complex::SinH(mu * d));
                    I[m] = T[m] * Complex::CosH(mu * d);
                }
                // Space harmonics of the leaves.
                for (int n = 0; n < Harmonics; ++n) {
                    // Order n − 2 adds 2π(n − 2)/l to the trace wavenumber kx; each leaf impedance
                    // is bending less mass less that harmonic's air load R.
                    kn[n] = 2.0 * pi * (n - 2.0) / l + kx;
                    const Complex g = Complex::Sqrt(kn[n] * kn[n] + ky * ky - k0 * k0);
                    const Complex R = omega2 * AirDensity / g;
                    const double k2 = kn[n] * kn[n] + ky * ky;
                    Z1[n] = B * (k2 * k2) - omega2 * m1 - R;
                    Z2[n] = B * (k2 * k2) - omega2 * m2 - R;
                }
                // Stud line impedance: stud bending stiffness times ky⁴ less stud mass times ω².
                const double Zs = studStiffness * std::pow(ky, 4.0) - studMass * omega2;
                Complex S1 = 0.0;
                Complex S2 = 0.0;
                for (int n = 0; n < Harmonics; ++n) {
                    S1 = S1 + 1.0 / Z1[n];
                    S2 = S2 + 1.0 / Z2[n];
                }
                for (int m = 0; m < Modes; ++m) {
                    SA1[m] = BrunskogHarmonicSumA(kn, Z1, m, l);
                    SA2[m] = BrunskogHarmonicSumA(kn, Z2, m, l);
                    SB1[m] = BrunskogHarmonicSumB(kn, Z1, m, sinTheta, cosPhi, k0, l);
                    SB2[m] = BrunskogHarmonicSumB(kn, Z2, m, sinTheta, cosPhi, k0, l);
                    for (int j = 0; j < Modes; ++j) {
                        SC1[j][m] = BrunskogHarmonicSumC(kn, Z1, j, m, l);
                        SC2[j][m] = BrunskogHarmonicSumC(kn, Z2, j, m, l);
                    }
                }

                // Rows 0 and 1: the stud lines on leaves 1 and 2; rows 2 + 2m and
                // 3 + 2m: the pressure pair of cavity mode m.
                A[0][0] = 1.0 + (Zs + K) * S1 / l;
                A[0][1] = -K * S1 / l;
                A[1][0] = -K * S2 / l;
                A[1][1] = 1.0 + K * S2 / l;
                for (int m = 0; m < Modes; ++m) {
                    A[0][2 * m + 2] = c[m] * I[m] * SA1[m] / l;
                    A[0][2 * m + 3] = -c[m] * T[m] * SA1[m] / l;
                    A[1][2 * m + 2] = -c[m] * T[m] * SA2[m] / l;
                    A[1][2 * m + 3] = c[m] * I[m] * SA2[m] / l;
                }
                const double l2 = l * l;
                for (int mr = 0; mr < Modes; ++mr) {
                    const int r1 = 2 + 2 * mr;
                    const int r2 = 3 + 2 * mr;
                    A[r1][0] = 2.0 * SB1[mr] * (Zs + K) / l2;
                    A[r1][1] = -2.0 * SB1[mr] * K / l2;
                    A[r2][0] = -2.0 * SB2[mr] * K / l2;
                    A[r2][1] = 2.0 * SB2[mr] * K / l2;
                    for (int p = 1; p <= Modes; ++p) {
                        // delta1 and delta2 put 1 on the diagonal: 2p equals 2 + 2mr only when p =
                        // mr + 1, the row's own mode.
                        const double delta1 = (2 * p == r1) ? 1.0 : 0.0;
                        const double delta2 = (2 * p + 1 == r2) ? 1.0 : 0.0;
                        A[r1][2 * p] = delta1 + w[p] * I[p - 1] * SC1[p - 1][mr] / l2;
                        A[r1][2 * p + 1] = -w[p] * T[p - 1] * SC1[p - 1][mr] / l2;
                        A[r2][2 * p] = -w[p] * T[p - 1] * SC2[p - 1][mr] / l2;
                        A[r2][2 * p + 1] = delta2 + w[p] * I[p - 1] * SC2[p - 1][mr] / l2;
                    }
                }

                // The incident wave drives leaf 1.
                const double kxy2 = kx * kx + ky * ky;
                const Complex gamma0 = Complex::Sqrt(kxy2 - k0 * k0);
                // Zp equals Z1 of order 0, with gamma0 in place of g.
                const Complex Zp = B * (kxy2 * kxy2) - omega2 * m1 - omega2 * AirDensity / gamma0;
                rhs[0] = 2.0 / Zp;
                rhs[1] = 0.0;
                for (int m = 0; m < Modes; ++m) {
                    const double qm = m * pi / l;
                    try {
                        // A mode whose term is refused gets no drive instead of stopping the
                        // solve.
                        rhs[2 * m + 2] = 4.0 * EdgeTerm(kx, m, l, -1.0) / (l * Zp * (qm * qm - kx * kx));
                    } catch (const EngineError&) {
                        rhs[2 * m + 2] = 0.0;
                    }
                    rhs[2 * m + 3] = 0.0;
                }

                // Conditioning: scaled, and small entries dropped before the solve.
                for (UndefuzzedArray& row : A)
                    for (Complex& a : row) {
                        // Entries below 0.01 before the ×100 scaling (|a| < 1 after it) become
                        // zero; scaling the right side alike keeps the solution's scale.
                        a = a * 100.0;
                        if (Complex::Abs(a) < 1.0)
                            a = 0.0;
                    }
                for (Complex& v : rhs)
                    v = v * 100.0;

                const UndefuzzedArray x = SolveComplexSystem(A, rhs, Unknowns);
                const Complex& u1 = x[0];
                const Complex& u2 = x[1];

                // Radiated power of the second leaf: order 0 and the radiating orders +1, +2.
                double sigma = 0.0;
                for (int n = 0; n < Harmonics; ++n) {
                    Complex modal = 0.0;
                    for (int m = 0; m < Modes; ++m) {
                        const double qm = m * pi / l;
                        Complex H = 0.0;
                        try {
                            // H is the edge factor for order n and mode m, set to 0 when it cannot
                            // be evaluated.
                            H = EdgeTerm(kn[n], m, l, 1.0) / (kn[n] * kn[n] - qm * qm);
                        } catch (const EngineError&) {
                            H = 0.0;
                        }
                        modal = modal + c[m] * H * (T[m] * x[2 * m + 2] - I[m] * x[2 * m + 3]);
                    }
                    // wn is leaf 2's response in order n − 2, driven by the spring on u1 − u2 and
                    // by the cavity modes, over that order's impedance.
                    const Complex wn = -(K * (u1 - u2) + modal) / (l * Z2[n]);
                    // Order 0 always counts; orders +1 and +2 count only when gamma has a nonzero
                    // imaginary part, which the square root gives when kp² + ky² < k0²; orders −1
                    // and −2 never count.
                    if (n == 2) {
                        sigma += Complex::AbsSqr(wn) / Complex::Abs(gamma0);
                    } else if (n > 2) {
                        const double kp = kx + 2.0 * pi * (n - 2) / l;
                        const Complex gamma = Complex::Sqrt(kp * kp + ky * ky - k0 * k0);
                        if (gamma.Imaginary != 0.0)
                            sigma += Complex::AbsSqr(wn) / Complex::Abs(gamma);
                    }
                }
                // sinθ weights each polar angle in the average over directions.
                Acc += AirDensity * AirDensity * omega2 * omega2 * sigma * sinTheta / k0;
            }
        }

        // The divisor counts 8 polar angles times the azimuths of this band.
        const double average = pi * std::abs(Acc) / (8.0 * azimuths);
        const double tl = -5.0 * std::log(average) + 5.0 - 10.0 * std::log10(std::log(std::sqrt(10.0) * k0)) +
                          20.0 * std::log10(1.0 - (f / 2816.0) * (f / 2816.0));
        if (!std::isfinite(tl))
            throw EngineError("The periodic-stud model gave no finite result at " +
                              std::to_string(static_cast<int>(std::nearbyint(f))) + " Hz.");
        result[static_cast<std::size_t>(band)] = tl;
    }
    return result;
}
