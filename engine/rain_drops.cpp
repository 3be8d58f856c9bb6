/*
 * Rain-drop formulas: terminal velocity and size distribution by diameter, drop rate from
 * rainfall, and one drop's squared force spectrum, in one-phase or two-phase form, at each fine
 * frequency point.
 */
#include "engine/rain_drops.h"

#include <cmath>
#include <numbers>

namespace {
constexpr double Pi = std::numbers::pi;
constexpr double WaterDensity = 1000.0;
} // namespace

double DropTerminalVelocity(double d)
{
    // 1000·d converts metres to millimetres. The velocity is zero at d = 0 and approaches 9.58 m/s
    // for large drops.
    return 9.58 * (1.0 - std::exp(-std::pow(1000.0 * d / 1.77, 1.147)));
}

// At d = 0 this gives 8000. A higher rate R makes R^-0.21 smaller, so the count falls off more
// slowly with diameter.
double DropSizeDistribution(double R, double d)
{
    // An exponential distribution over the diameter in mm.
    return 8000.0 * std::exp(-4.1 * std::pow(R, -0.21) * 1000.0 * d);
}

// For example, R = 36 mm/h is 1e-5 m/s. On 1 m² with 2 mm drops, each drop holds about 4.19e-9 m³,
// giving about 2390 drops per second.
void RainDropRate(TRainDrops& drops, double R)
{
    const double radius = drops.Diameter / 2.0;
    const double dropVolume = 4.0 / 3.0 * Pi * radius * radius * radius;
    // Water per second on the wetted area over the volume of one drop.
    drops.DropsPerSecond = (R / (3600.0 * 1000.0)) * drops.Area / dropVolume;
}

// The drop record is unused. A = ρπr²v² scales the force, and the output at each point is the
// squared magnitude |A·(X + iY)|².
void DropForceSpectrumTwoPhase(const TRainDrops&, FinePoints& out, double v, double d)
{
    const double r = d / 2.0;
    const double A = Pi * WaterDensity * r * r * v * v;
    const double vr = v / r;
    for (int p = 0; p < FinePointCount; ++p) {
        const double w = 2.0 * Pi * FrequencyPoints[p];
        const double a = 2.0 * w * r / (3.0 * v);
        const double b = 5.0 * w * r / (3.0 * v);
        const double X =
            (2.0 / (w * w * w)) * vr * vr * (std::sin(b) - std::sin(a)) - (2.0 / (w * w)) * vr * std::cos(b);
        const double Y = (2.0 / (w * w * w)) * vr * vr * (std::cos(b) - std::cos(a)) +
                         (2.0 / (w * w)) * vr * std::sin(b) - 1.0 / w;
        out[p] = (A * X) * (A * X) + (A * Y) * (A * Y);
    }
}

void DropForceSpectrumOnePhase(const TRainDrops&, FinePoints& out, double v, double d)
{
    const double r = d / 2.0;
    const double A = Pi * WaterDensity * r * r * v * v;
    for (int p = 0; p < FinePointCount; ++p) {
        const double w = 2.0 * Pi * FrequencyPoints[p];
        const double c = 8.0 * w * r / (3.0 * v);
        const double X = (1.0 - std::cos(c)) * 3.0 * v / (8.0 * r * w * w);
        const double Y = (std::sin(c) * 3.0 * v / (8.0 * r * w) - 1.0) / w;
        out[p] = (A * X) * (A * X) + (A * Y) * (A * Y);
    }
}
