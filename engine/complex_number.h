#pragma once

#include "engine/complex_arithmetic.h"

#include <cstdint>
#include <limits>
#include <numbers>
#include <string>
#include <string_view>

// How a complex value is written as text and read back: the decimal separator that
// writing uses (reading always takes the point, whatever the process locale) and the
// symbol of the imaginary part.
struct IFormatProvider {
    char DecimalSeparator = '.';
    // The symbol that marks the imaginary part; reading accepts it in either letter case.
    std::string ImaginarySymbol = "i";
    // True: "1 + i2"; false: "1 + 2i".
    bool ImaginarySymbolFirst = false;
};

// A complex number of two doubles. Arithmetic builds its results through From,
// which defuzzes them: each component of magnitude at most 1e-12 becomes
// exactly 0. Every division refuses a divisor whose squared modulus is at most
// 1e-12 ("Division by zero"). The constructors and constants store their values unchanged.
// TUndefuzzedComplex (undefuzzed_complex.h) computes the same without defuzzing.
// The arithmetic operators, Abs, AbsSqr, Exp, Sqrt, CosH and SinH come from ComplexArithmetic.
struct TComplex : ComplexArithmetic<TComplex> {
    double Real = 0.0;
    double Imaginary = 0.0;

    // ---- What the models compute with ----

    // Values built through From are defuzzed; the periodic-stud model, which needs its
    // tiny terms, computes with TUndefuzzedComplex instead.
    static constexpr bool DefuzzComplexAtZero = true;

    constexpr TComplex() = default;
    // The implicit conversion from a real (also from integers): (value, 0), not defuzzed.
    constexpr TComplex(double value) : Real(value) {}
    constexpr TComplex(double real, double imaginary) : Real(real), Imaginary(imaginary) {}

    static TComplex From(double real, double imaginary);

    static const TComplex One;
    static const TComplex OneI;
    static const TComplex NegI;
    static const TComplex Zero;

    // value · value, built through From.
    static TComplex Sqr(const TComplex& value);

    // ---- The rest of the type: the constants, properties and comparisons
    // (complex_number.cpp), the elementary and inverse functions
    // (complex_functions.cpp), the text form, parsing and conversions
    // (complex_conversions.cpp) ----

    static TComplex From(double real);
    static TComplex FromPolar(double modulus, double phase);

    static const TComplex Neg;
    static const TComplex HalfPi;
    // NaN in both components: the value at a pole.
    static const TComplex ComplexInfinity;
    static const TComplex PositiveInfinity;
    static const TComplex NegativeInfinity;

    // The squared modulus x² + y², as AbsSqr.
    double Modulus() const;
    // atan2(y, x).
    double Phase() const;
    // Both components test as zero.
    bool IsZero() const;
    // Either component is infinite.
    bool IsInfinite() const;
    // Both components are NaN.
    bool IsComplexInfinite() const;
    // Exactly one component is NaN.
    bool IsNaN() const;

    // 0 when equal, otherwise -1 (complex values have no order).
    static int Compare(const TComplex& left, const TComplex& right);
    static bool Equals(const TComplex& left, const TComplex& right);

    static double Angle(const TComplex& value);
    static TComplex Sign(const TComplex& value);
    static TComplex Conjugate(const TComplex& value);
    static TComplex Inverse(const TComplex& value);
    static TComplex Ln(const TComplex& value);
    static TComplex Log10(const TComplex& value);
    static TComplex Log2(const TComplex& value);
    static TComplex LogN(const TComplex& value, double base);
    static TComplex Power(const TComplex& value, const TComplex& power);
    static TComplex Cos(const TComplex& value);
    static TComplex Sin(const TComplex& value);
    static TComplex Tan(const TComplex& value);
    static TComplex Cot(const TComplex& value);
    static TComplex Csc(const TComplex& value);
    static TComplex Sec(const TComplex& value);
    static TComplex ArcCos(const TComplex& value);
    static TComplex ArcSin(const TComplex& value);
    static TComplex ArcTan(const TComplex& value);
    static TComplex ArcCot(const TComplex& value);
    static TComplex ArcCsc(const TComplex& value);
    static TComplex ArcSec(const TComplex& value);
    static TComplex TanH(const TComplex& value);
    static TComplex CotH(const TComplex& value);
    static TComplex CscH(const TComplex& value);
    static TComplex SecH(const TComplex& value);
    static TComplex ArcCosH(const TComplex& value);
    static TComplex ArcSinH(const TComplex& value);
    static TComplex ArcTanH(const TComplex& value);
    static TComplex ArcCotH(const TComplex& value);
    static TComplex ArcCscH(const TComplex& value);
    static TComplex ArcSecH(const TComplex& value);

    // Throws unless the imaginary part tests as zero.
    static void AssertImaginaryIsZero(const TComplex& value);
    // The real part after AssertImaginaryIsZero; Round halves to even, Trunc goes toward zero.
    static std::int64_t Round(const TComplex& value);
    static std::int64_t Trunc(const TComplex& value);
    explicit operator double() const;
    // Rounded, half to even; outside the 32-bit range a range error.
    explicit operator std::int32_t() const;
    explicit operator std::int64_t() const;

    // "1 - 2i" (or "1 - i2" with ImaginarySymbolFirst), in the provider's symbol; the
    // provider's decimal separator is not used.
    static TComplex Parse(std::string_view text);
    static TComplex Parse(std::string_view text, const IFormatProvider& provider);

    // The real part in 15 significant digits, the sign and the imaginary part's magnitude:
    // "1.5 - 2i", "3 + 0i".
    std::string ToString() const;
    std::string ToString(const IFormatProvider& provider) const;
    bool ToBoolean() const;
    char ToChar() const;
    char ToChar(const IFormatProvider& provider) const;
    // Days since 30 December 1899.
    double ToDateTime() const;
    double ToDouble() const;
    float ToSingle() const;
    std::uint8_t ToByte() const;
    std::int8_t ToSByte() const;
    std::int16_t ToInt16() const;
    std::uint16_t ToUInt16() const;
    std::int32_t ToInt32() const;
    std::uint32_t ToUInt32() const;
    std::int64_t ToInt64() const;
    // Truncated, not rounded.
    std::uint64_t ToUInt64() const;
};

inline constexpr TComplex TComplex::One{1.0, 0.0};
inline constexpr TComplex TComplex::OneI{0.0, 1.0};
inline constexpr TComplex TComplex::NegI{0.0, -1.0};
inline constexpr TComplex TComplex::Zero{0.0, 0.0};
inline constexpr TComplex TComplex::Neg{-1.0, 0.0};
inline constexpr TComplex TComplex::HalfPi{std::numbers::pi / 2.0, 0.0};
inline constexpr TComplex TComplex::ComplexInfinity{std::numeric_limits<double>::quiet_NaN(),
                                                    std::numeric_limits<double>::quiet_NaN()};
inline constexpr TComplex TComplex::PositiveInfinity{std::numeric_limits<double>::infinity(), 0.0};
inline constexpr TComplex TComplex::NegativeInfinity{-std::numeric_limits<double>::infinity(), 0.0};

// Complex values have no order: < and > are always false, <= and >= mean equal.
bool operator<(const TComplex& left, const TComplex& right);
bool operator>(const TComplex& left, const TComplex& right);
bool operator<=(const TComplex& left, const TComplex& right);
bool operator>=(const TComplex& left, const TComplex& right);

// The elementary functions in the free form.
double ComplexAbsFunc(const TComplex& value);
double ComplexAbsSqrFunc(const TComplex& value);
TComplex ComplexExpFunc(const TComplex& value);
TComplex ComplexSqrFunc(const TComplex& value);
TComplex ComplexSqrtFunc(const TComplex& value);
TComplex ComplexCosFunc(const TComplex& value);
TComplex ComplexCoshFunc(const TComplex& value);
TComplex ComplexSinhFunc(const TComplex& value);
