#pragma once

// A bare complex pair for the porous-layer models: no defuzzing and no tolerance on
// divisors. Only the faults that floating point itself raises are reported: a zero
// divisor in CDiv and the square root of (0, 0) in CSqrt.
struct TCmplx {
    double re = 0.0;
    double im = 0.0;
};

TCmplx CMake(double re, double im);
TCmplx CAdd(TCmplx a, TCmplx b);
TCmplx CSub(TCmplx a, TCmplx b);
TCmplx CMul(TCmplx a, TCmplx b);
TCmplx CDiv(TCmplx a, TCmplx b);
double CAbs(TCmplx a);
// Principal root; its real part is never negative.
TCmplx CSqrt(TCmplx a);
TCmplx CCosh(TCmplx a);
TCmplx CSinh(TCmplx a);
