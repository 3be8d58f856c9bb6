#include "engine/complex_number.h"

#include "engine/complex_formulas.h"
#include "engine/engine_error.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>


void complex_formulas::DivisionByZero()
{
    throw EngineError("Division by zero");
}

namespace {

using complex_formulas::DivisionByZero;
using complex_formulas::IsZeroReal;
namespace formulas = complex_formulas;

[[noreturn]] void RangeError()
{
    throw EngineError("Range check error");
}

// Rounds half to even; a value outside the 64-bit range (or NaN) is a range error.
std::int64_t RoundToInt64(double x)
{
    const double rounded = std::nearbyint(x);
    if (!(rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0))
        RangeError();
    return static_cast<std::int64_t>(rounded);
}

std::int64_t TruncToInt64(double x)
{
    const double truncated = std::trunc(x);
    if (!(truncated >= -9223372036854775808.0 && truncated < 9223372036854775808.0))
        RangeError();
    return static_cast<std::int64_t>(truncated);
}

template <typename Narrow> Narrow CheckedNarrow(std::int64_t value)
{
    if (value < std::numeric_limits<Narrow>::min() || value > std::numeric_limits<Narrow>::max())
        RangeError();
    return static_cast<Narrow>(value);
}

// General format with 15 significant digits, exponent form for very large and small magnitudes.
std::string FormatGeneral(double x, char decimalSeparator)
{
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, x + 0.0, std::chars_format::general, 15);
    std::string text(buffer, result.ptr);
    for (char& c : text)
        if (c == '.')
            c = decimalSeparator;
    return text;
}

// The text being parsed: what is consumed so far and what is left.
struct ParseCursor {
    std::string_view text;
    std::size_t position = 0;

    std::string_view Rest() const { return text.substr(position); }
    void SkipBlanks()
    {
        while (position < text.size() && text[position] == ' ')
            ++position;
    }
    [[noreturn]] void Fail(const std::string& reason) const
    {
        throw EngineError(reason + " [" + std::string(text.substr(0, position)) + "<?>" +
                          std::string(Rest()) + "]");
    }
};

// The length of the longest prefix of `text` that is a plain number (leading blanks,
// optional sign, digits with an optional point, optional exponent), or 0 when there is none.
std::size_t NumberPrefixLength(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        const std::size_t exponentStart = j;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9')
            ++j;
        if (j > exponentStart)
            i = j;
    }
    return i;
}

// Reads a number at the cursor with the point as decimal separator, whatever the locale.
bool ReadNumber(ParseCursor& cursor, double& value)
{
    const std::string_view rest = cursor.Rest();
    const std::size_t length = NumberPrefixLength(rest);
    if (length == 0)
        return false;
    std::string number;
    for (char c : rest.substr(0, length))
        if (c != ' ' && c != '+')
            number += c;
    // "5." and ".5" are numbers here; give the converter a digit on both sides.
    if (const auto point = number.find('.'); point != std::string::npos) {
        if (point + 1 == number.size() || !(number[point + 1] >= '0' && number[point + 1] <= '9'))
            number.insert(number.begin() + static_cast<std::ptrdiff_t>(point) + 1, '0');
        if (point == 0 || !(number[point - 1] >= '0' && number[point - 1] <= '9'))
            number.insert(number.begin() + static_cast<std::ptrdiff_t>(point), '0');
    }
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec != std::errc() || result.ptr != number.data() + number.size())
        return false;
    cursor.position += length;
    return true;
}

bool StartsWithSymbol(std::string_view text, const std::string& symbol)
{
    if (text.size() < symbol.size())
        return false;
    for (std::size_t i = 0; i < symbol.size(); ++i) {
        const auto a = static_cast<unsigned char>(text[i]);
        const auto b = static_cast<unsigned char>(symbol[i]);
        if (std::tolower(a) != std::tolower(b))
            return false;
    }
    return true;
}

void ReadSymbol(ParseCursor& cursor, const std::string& symbol)
{
    if (!StartsWithSymbol(cursor.Rest(), symbol))
        cursor.Fail("Could not parse required '" + symbol + "' symbol");
    cursor.position += symbol.size();
}

} // namespace

// ---- Construction and properties ----

TComplex TComplex::From(double real)
{
    return From(real, 0.0);
}

TComplex TComplex::From(double real, double imaginary)
{
    formulas::Defuzz(real, imaginary);
    return TComplex(real, imaginary);
}

TComplex TComplex::FromPolar(double modulus, double phase)
{
    return From(modulus * std::cos(phase), modulus * std::sin(phase));
}

double TComplex::Modulus() const
{
    return formulas::Modulus(*this);
}

double TComplex::Phase() const
{
    return std::atan2(Imaginary, Real);
}

bool TComplex::IsZero() const
{
    return formulas::IsZero(*this);
}

bool TComplex::IsInfinite() const
{
    return std::isinf(Real) || std::isinf(Imaginary);
}

bool TComplex::IsComplexInfinite() const
{
    return std::isnan(Real) && std::isnan(Imaginary);
}

bool TComplex::IsNaN() const
{
    return std::isnan(Real) != std::isnan(Imaginary);
}

// ---- Comparisons ----

bool operator<(const TComplex&, const TComplex&)
{
    return false;
}

bool operator>(const TComplex&, const TComplex&)
{
    return false;
}

bool operator<=(const TComplex& left, const TComplex& right)
{
    return left == right;
}

bool operator>=(const TComplex& left, const TComplex& right)
{
    return left == right;
}

// ---- Conversions ----

void TComplex::AssertImaginaryIsZero(const TComplex& value)
{
    if (!IsZeroReal(value.Imaginary))
        throw EngineError("Could not simplify, imaginary part is non-zero [" + value.ToString() + "]");
}

std::int64_t TComplex::Round(const TComplex& value)
{
    AssertImaginaryIsZero(value);
    return RoundToInt64(value.Real);
}

std::int64_t TComplex::Trunc(const TComplex& value)
{
    AssertImaginaryIsZero(value);
    return TruncToInt64(value.Real);
}

TComplex::operator double() const
{
    AssertImaginaryIsZero(*this);
    return Real;
}

TComplex::operator std::int32_t() const
{
    AssertImaginaryIsZero(*this);
    return CheckedNarrow<std::int32_t>(RoundToInt64(Real));
}

TComplex::operator std::int64_t() const
{
    AssertImaginaryIsZero(*this);
    return RoundToInt64(Real);
}

bool TComplex::ToBoolean() const
{
    AssertImaginaryIsZero(*this);
    return Real != 0.0;
}

char TComplex::ToChar() const
{
    return ToString().front();
}

char TComplex::ToChar(const IFormatProvider& provider) const
{
    return ToString(provider).front();
}

double TComplex::ToDateTime() const
{
    return static_cast<double>(*this);
}

double TComplex::ToDouble() const
{
    return static_cast<double>(*this);
}

float TComplex::ToSingle() const
{
    return static_cast<float>(static_cast<double>(*this));
}

std::uint8_t TComplex::ToByte() const
{
    return CheckedNarrow<std::uint8_t>(static_cast<std::int32_t>(*this));
}

std::int8_t TComplex::ToSByte() const
{
    return CheckedNarrow<std::int8_t>(static_cast<std::int32_t>(*this));
}

std::int16_t TComplex::ToInt16() const
{
    return CheckedNarrow<std::int16_t>(static_cast<std::int32_t>(*this));
}

std::uint16_t TComplex::ToUInt16() const
{
    return CheckedNarrow<std::uint16_t>(static_cast<std::int32_t>(*this));
}

std::int32_t TComplex::ToInt32() const
{
    return static_cast<std::int32_t>(*this);
}

std::uint32_t TComplex::ToUInt32() const
{
    return CheckedNarrow<std::uint32_t>(static_cast<std::int64_t>(*this));
}

std::int64_t TComplex::ToInt64() const
{
    return static_cast<std::int64_t>(*this);
}

std::uint64_t TComplex::ToUInt64() const
{
    AssertImaginaryIsZero(*this);
    const double truncated = std::trunc(Real);
    if (!(truncated >= 0.0 && truncated < 18446744073709551616.0))
        RangeError();
    return static_cast<std::uint64_t>(truncated);
}

// ---- Text ----

std::string TComplex::ToString() const
{
    return ToString(IFormatProvider{});
}

std::string TComplex::ToString(const IFormatProvider& provider) const
{
    const std::string real = FormatGeneral(Real, provider.DecimalSeparator);
    const std::string imaginary = FormatGeneral(std::abs(Imaginary), provider.DecimalSeparator);
    const char* sign = Imaginary < 0.0 ? "-" : "+";
    if (provider.ImaginarySymbolFirst)
        return real + " " + sign + " " + provider.ImaginarySymbol + imaginary;
    return real + " " + sign + " " + imaginary + provider.ImaginarySymbol;
}

TComplex TComplex::Parse(std::string_view text)
{
    return Parse(text, IFormatProvider{});
}

TComplex TComplex::Parse(std::string_view text, const IFormatProvider& provider)
{
    ParseCursor cursor{text};
    double real = 0.0;
    if (!ReadNumber(cursor, real))
        cursor.Fail("Could not parse real portion");
    cursor.SkipBlanks();
    if (cursor.Rest().empty())
        return From(real);

    double sign = 1.0;
    if (cursor.Rest().front() == '-')
        sign = -1.0;
    else if (cursor.Rest().front() != '+')
        cursor.Fail("Could not parse required '+' (or '-') symbol");
    ++cursor.position;
    cursor.SkipBlanks();

    if (provider.ImaginarySymbolFirst) {
        ReadSymbol(cursor, provider.ImaginarySymbol);
        cursor.SkipBlanks();
    }
    double imaginary = 0.0;
    if (!ReadNumber(cursor, imaginary))
        cursor.Fail("Could not parse imaginary portion");
    imaginary *= sign;
    if (!provider.ImaginarySymbolFirst) {
        cursor.SkipBlanks();
        ReadSymbol(cursor, provider.ImaginarySymbol);
    }
    cursor.SkipBlanks();
    if (!cursor.Rest().empty())
        cursor.Fail("Unexpected characters");
    return From(real, imaginary);
}

// ---- Elementary functions ----

double TComplex::Angle(const TComplex& value)
{
    return value.Phase();
}

TComplex TComplex::Sign(const TComplex& value)
{
    if (value.IsZero())
        return Zero;
    return value / Abs(value);
}

TComplex TComplex::Conjugate(const TComplex& value)
{
    return From(value.Real, -value.Imaginary);
}

TComplex TComplex::Inverse(const TComplex& value)
{
    const double d = value.Modulus();
    if (IsZeroReal(d))
        DivisionByZero();
    return From(value.Real / d, -value.Imaginary / d);
}

TComplex TComplex::Ln(const TComplex& value)
{
    if (value.IsZero())
        return NegativeInfinity;
    return From(0.5 * std::log(value.Modulus()), value.Phase());
}

TComplex TComplex::Log10(const TComplex& value)
{
    if (value.IsZero())
        return NegativeInfinity;
    return Ln(value) / std::numbers::ln10;
}

TComplex TComplex::Log2(const TComplex& value)
{
    if (value.IsZero())
        return NegativeInfinity;
    return Ln(value) / std::numbers::ln2;
}

TComplex TComplex::LogN(const TComplex& value, double base)
{
    if (value.IsZero() && base > 0.0 && base != 1.0)
        return NegativeInfinity;
    return Ln(value) / Ln(TComplex(base));
}

TComplex TComplex::Sqr(const TComplex& value)
{
    return From(value.Real * value.Real - value.Imaginary * value.Imaginary,
                2.0 * value.Real * value.Imaginary);
}

TComplex TComplex::Power(const TComplex& value, const TComplex& power)
{
    if (!IsZeroReal(value.Modulus()))
        return Exp(power * Ln(value));
    if (IsZeroReal(power.Modulus()))
        return One;
    return Zero;
}

TComplex TComplex::Cos(const TComplex& value)
{
    return From(std::cos(value.Real) * std::cosh(value.Imaginary),
                -std::sin(value.Real) * std::sinh(value.Imaginary));
}

TComplex TComplex::Sin(const TComplex& value)
{
    return From(std::sin(value.Real) * std::cosh(value.Imaginary),
                std::cos(value.Real) * std::sinh(value.Imaginary));
}

TComplex TComplex::Tan(const TComplex& value)
{
    if (value == HalfPi)
        return ComplexInfinity;
    const double q = std::cos(2.0 * value.Real) + std::cosh(2.0 * value.Imaginary);
    if (IsZeroReal(q))
        DivisionByZero();
    return From(std::sin(2.0 * value.Real) / q, std::sinh(2.0 * value.Imaginary) / q);
}

TComplex TComplex::Cot(const TComplex& value)
{
    if (value.IsZero())
        return ComplexInfinity;
    return Cos(value) / Sin(value);
}

TComplex TComplex::Csc(const TComplex& value)
{
    if (value.IsZero())
        return ComplexInfinity;
    return One / Sin(value);
}

TComplex TComplex::Sec(const TComplex& value)
{
    return One / Cos(value);
}

TComplex TComplex::ArcCos(const TComplex& value)
{
    return HalfPi + OneI * Ln(OneI * value + Sqrt(1.0 - Sqr(value)));
}

TComplex TComplex::ArcSin(const TComplex& value)
{
    return NegI * Ln(OneI * value + Sqrt(1.0 - Sqr(value)));
}

TComplex TComplex::ArcTan(const TComplex& value)
{
    const TComplex halfI(0.0, 0.5);
    return halfI * (Ln(1.0 - OneI * value) - Ln(1.0 + OneI * value));
}

TComplex TComplex::ArcCot(const TComplex& value)
{
    return ArcTan(Inverse(value));
}

TComplex TComplex::ArcCsc(const TComplex& value)
{
    if (value.IsZero())
        return ComplexInfinity;
    return ArcSin(Inverse(value));
}

TComplex TComplex::ArcSec(const TComplex& value)
{
    if (value.IsZero())
        return ComplexInfinity;
    return ArcCos(Inverse(value));
}

TComplex TComplex::TanH(const TComplex& value)
{
    if (value.IsZero())
        return Zero;
    return SinH(value) / CosH(value);
}

TComplex TComplex::CotH(const TComplex& value)
{
    if (value.IsZero())
        return ComplexInfinity;
    return Inverse(TanH(value));
}

TComplex TComplex::CscH(const TComplex& value)
{
    if (value.IsZero())
        return ComplexInfinity;
    return Inverse(SinH(value));
}

TComplex TComplex::SecH(const TComplex& value)
{
    return Inverse(CosH(value));
}

TComplex TComplex::ArcCosH(const TComplex& value)
{
    return Ln(value + Sqrt(value - 1.0) * Sqrt(value + 1.0));
}

TComplex TComplex::ArcSinH(const TComplex& value)
{
    return NegI * ArcSin(OneI * value);
}

TComplex TComplex::ArcTanH(const TComplex& value)
{
    if (value == One)
        return PositiveInfinity;
    if (value == Neg)
        return NegativeInfinity;
    return NegI * ArcTan(OneI * value);
}

TComplex TComplex::ArcCotH(const TComplex& value)
{
    if (value == One)
        return PositiveInfinity;
    if (value == Neg)
        return NegativeInfinity;
    return ArcTanH(Inverse(value));
}

TComplex TComplex::ArcCscH(const TComplex& value)
{
    if (value.IsZero())
        return ComplexInfinity;
    return ArcSinH(Inverse(value));
}

TComplex TComplex::ArcSecH(const TComplex& value)
{
    if (value.IsZero())
        return ComplexInfinity;
    return ArcCosH(Inverse(value));
}

int TComplex::Compare(const TComplex& left, const TComplex& right)
{
    return left == right ? 0 : -1;
}

bool TComplex::Equals(const TComplex& left, const TComplex& right)
{
    return left == right;
}

// ---- Free forms ----

double ComplexAbsFunc(const TComplex& value)
{
    return TComplex::Abs(value);
}

double ComplexAbsSqrFunc(const TComplex& value)
{
    return TComplex::AbsSqr(value);
}

TComplex ComplexExpFunc(const TComplex& value)
{
    return TComplex::Exp(value);
}

TComplex ComplexSqrFunc(const TComplex& value)
{
    return TComplex::Sqr(value);
}

TComplex ComplexSqrtFunc(const TComplex& value)
{
    return TComplex::Sqrt(value);
}

TComplex ComplexCosFunc(const TComplex& value)
{
    return TComplex::Cos(value);
}

TComplex ComplexCoshFunc(const TComplex& value)
{
    return TComplex::CosH(value);
}

TComplex ComplexSinhFunc(const TComplex& value)
{
    return TComplex::SinH(value);
}
