#include "engine/connection_transmission.h"

#include "engine/complex_number.h"
#include "engine/engine_error.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double SpeedOfSound = 343.0;
constexpr double AirImpedance = 411.6;

// 10·log10(8·ρ0c0²): the reference of every transmission loss here.
const double ReferenceLevel = 10.0 * std::log10(8.0 * AirImpedance * AirImpedance);

// Floating point would carry an infinity on; the calculation stops instead.
double Quotient(double numerator, double denominator)
{
    if (denominator == 0.0)
        throw EngineError("Floating point division by zero");
    return numerator / denominator;
}

// A level from a zero, negative or infinite quantity is a fault, never a result.
double Level(double factor, double quantity)
{
    const double level = factor * std::log10(quantity);
    if (!std::isfinite(level))
        throw EngineError("Invalid floating point operation in the connection transfer");
    return level;
}

// Impedance of a spring of compliance Ct with resistance r at angular frequency ω.
TComplex SpringImpedance(double r, double omega, double Ct)
{
    return TComplex::From(r, -Quotient(1.0, omega * Ct));
}

// Line-connection impedance of a leaf of surface mass m and critical frequency fc.
TComplex LineImpedance(double m, double f, double fc)
{
    const double magnitude = 2.0 * SpeedOfSound * m * std::sqrt(Quotient(f, fc));
    return TComplex::From(magnitude, magnitude);
}

// Radiation factor of point connections: (c0/fc2)²·8/π³.
double RadiationPointFactor(double fc2)
{
    const double ratio = Quotient(SpeedOfSound, fc2);
    return ratio * ratio * (8.0 / (Pi * Pi * Pi));
}

bool IsPointConnection(ConnectionCode code)
{
    return code == ConnectionCode::DoubleTimberStud || code == ConnectionCode::TimberStudPointFixed;
}

} // namespace

void ConnectionTransmission(FinePoints& airborne, FinePoints& bridge, ConnectionCode connectionCode,
                            double m1, double m2, double Ct, double r, double fc1, double fc2, double N)
{
    const bool point = IsPointConnection(connectionCode);
    const double pointFactor = 4.0 * SpeedOfSound * SpeedOfSound / Pi;
    const double G = point ? RadiationPointFactor(fc2) : Quotient(2.0 * SpeedOfSound / Pi, fc2);
    for (int k = 1; k < FinePointCount; ++k) {
        const double f = FrequencyPoints[k];
        const double omega = 2.0 * Pi * f;
        const TComplex Y1 = TComplex::From(0.0, omega * m1);
        const TComplex Y2 = TComplex::From(0.0, omega * m2);
        const TComplex Z = SpringImpedance(r, omega, Ct);

        // Force on leaf 1 per unit velocity of leaf 2, and per unit velocity of leaf 1.
        const TComplex S = Y2 + Y1 * (Y2 + Z) / Z;
        const TComplex V = S * Z / (Y2 + Z);
        airborne[k] = Level(20.0, TComplex::Abs(S)) - ReferenceLevel;

        TComplex U;
        if (point) {
            const double a = pointFactor * Quotient(m1, fc1);
            const double b = pointFactor * Quotient(m2, fc2);
            U = Quotient(a, a + b) / V;
        } else {
            const TComplex a = LineImpedance(m1, f, fc1);
            const TComplex b = LineImpedance(m2, f, fc2);
            U = (a / (a + b)) / V;
        }
        bridge[k] = -Level(10.0, TComplex::AbsSqr(U) * N * G) - ReferenceLevel;
    }
}

void ConnectionTransmissionTriple(FinePoints& airborne, FinePoints& bridgeCavity2, FinePoints& bridgeCavity1,
                                  FinePoints& bridgeBoth, double m1, double m2, double m3, double Ct1,
                                  double Ct2, double r1, double r2, double fc1, double fc2, double fc3,
                                  double N1, double N2)
{
    const double N = (N1 + N2) / 2.0;
    const double G = Quotient(2.0 * SpeedOfSound / Pi, fc3);
    for (int k = 1; k < FinePointCount; ++k) {
        const double f = FrequencyPoints[k];
        const double omega = 2.0 * Pi * f;
        const TComplex Y1 = TComplex::From(0.0, omega * m1);
        const TComplex Y2 = TComplex::From(0.0, omega * m2);
        const TComplex Y3 = TComplex::From(0.0, omega * m3);
        const TComplex Z1 = SpringImpedance(r1, omega, Ct1);
        const TComplex Z2 = SpringImpedance(r2, omega, Ct2);

        // Force on leaf 1 per unit velocity of leaf 3 (S), of leaf 2 (S2) and of leaf 1 (S1).
        const TComplex chain = (Z2 + Y3) * (Y2 + Z1) / (Z1 * Z2) + Y3 / Z1;
        const TComplex S = Y1 * chain + Y2 * (Z2 + Y3) / Z2 + Y3;
        const TComplex S2 = S * Z2 / (Z2 + Y3);
        const TComplex S1 = S / chain;
        // The same chain seen from leaf 3.
        const TComplex SR = Y3 * ((Z1 + Y1) * (Y2 + Z2) / (Z1 * Z2) + Y1 / Z2) + Y2 * (Z1 + Y1) / Z1 + Y1;
        const TComplex SR2 = SR * Z1 / (Z1 + Y1);

        airborne[k] = Level(20.0, TComplex::Abs(S)) - ReferenceLevel;

        const TComplex a = LineImpedance(m1, f, fc1);
        TComplex b = LineImpedance(m2, f, fc2);
        const TComplex c = LineImpedance(m3, f, fc3);
        // Above half its critical frequency the middle leaf is a much softer line support.
        if (f > fc2 / 2.0)
            b = b / 5.0;

        const double through2 =
            (1.0 / TComplex::Abs(S2) - 1.0 / TComplex::Abs(S)) * TComplex::Abs(b / (b + c));
        bridgeCavity2[k] = -Level(10.0, through2 * through2 * N * G) - ReferenceLevel;

        const TComplex U = (a / S1 + b / S2 - (a + b) / S) / (a + b + c);
        bridgeBoth[k] = -Level(10.0, TComplex::AbsSqr(U) * N * G) - ReferenceLevel;

        const double through1 =
            (1.0 / TComplex::Abs(SR2) - 1.0 / TComplex::Abs(SR)) * TComplex::Abs(b / (b + a));
        bridgeCavity1[k] = -Level(10.0, through1 * through1 * N * G) - ReferenceLevel;
    }
}
