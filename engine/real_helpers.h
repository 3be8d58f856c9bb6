#pragma once

#include <cmath>

// x·x, as the panel models square their terms.
inline double Square(double x)
{
    return x * x;
}

// Real-valued wrappers used beside the complex types by the periodic-stud wall.
inline double RealSqr(double x)
{
    return std::pow(x, 2.0);
}

inline double RealSin(double x)
{
    return std::sin(x);
}

inline double RealCos(double x)
{
    return std::cos(x);
}

inline double RealAbs(double x)
{
    return std::abs(x);
}
