#include "engine/porous_layers.h"

#include <cmath>

namespace {
double Square(double x)
{
    return x * x;
}
} // namespace

double ResonanceDipDepth(double zeta, double f0, double f)
{
    const double damping = Square(2.0 * zeta * f / f0);
    return 5.0 * std::log10((1.0 + damping) / (Square(1.0 - Square(f / f0)) + damping));
}

double CoreResonanceTransmissibility(double eta, double f0, double f)
{
    const double damping = Square(2.0 * eta * f / f0);
    return 20.0 * std::log10((1.0 + damping) / (Square(1.0 - Square(f / f0)) + damping));
}

void SubtractResonanceDip(FinePoints& points, double r, double m, double f0)
{
    const double zeta = 1.55 * std::sqrt(r / m);
    const int k0 = FrequencyToPointIndex(f0);
    const int last = ClampInt(k0 + 8, 0, 108);
    for (int k = ClampInt(k0 - 8, 0, 108); k <= last; ++k)
        points[k] -= ResonanceDipDepth(zeta, f0, FrequencyPoints[k]);
}
