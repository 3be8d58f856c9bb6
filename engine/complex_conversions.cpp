// TComplex as text and as real and integer values: the text form, its parser, and the
// conversions, which all refuse a value whose imaginary part does not test as zero.

#include "engine/complex_number.h"

#include "engine/complex_formulas.h"
#include "engine/engine_error.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace {

using complex_formulas::IsZeroReal;

// The one error that every out-of-range conversion in this file raises.
[[noreturn]] void RangeError()
{
    throw EngineError("Range check error");
}

// Rounds half to even; a value outside the 64-bit range (or NaN) is a range error.
std::int64_t RoundToInt64(double x)
{
    // nearbyint uses the current rounding mode, so under the default mode 2.5 gives 2 and 3.5
    // gives 4. The negated test also rejects NaN, and 2^63 itself is excluded because it does not
    // fit.
    const double rounded = std::nearbyint(x);
    if (!(rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0))
        RangeError();
    return static_cast<std::int64_t>(rounded);
}

std::int64_t TruncToInt64(double x)
{
    // Truncation goes toward zero, so -2.7 gives -2.
    const double truncated = std::trunc(x);
    if (!(truncated >= -9223372036854775808.0 && truncated < 9223372036854775808.0))
        RangeError();
    return static_cast<std::int64_t>(truncated);
}

template <typename Narrow> Narrow CheckedNarrow(std::int64_t value)
{
    // Both limits are compared in 64-bit, so a narrow type such as uint8 rejects -1 and 256 alike.
    if (value < std::numeric_limits<Narrow>::min() || value > std::numeric_limits<Narrow>::max())
        RangeError();
    return static_cast<Narrow>(value);
}

// General format with 15 significant digits, exponent form for very large and small magnitudes.
std::string FormatGeneral(double x, char decimalSeparator)
{
    char buffer[64];
    // Adding 0.0 turns -0.0 into +0.0, so zero is never written as "-0". The format gives, for
    // example, "0.1" or "1e+20".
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
    // The message marks where parsing stopped. For example, "1 ? 2i" fails after "1 " with "[1
    // <?>? 2i]".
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
    // Counts integer and fraction digits together, so "5." and ".5" pass but a lone "." gives 0.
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
    // An exponent is consumed only when it has digits, so "2e" has length 1 and leaves "e" unread.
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
    // Blanks and '+' are dropped because from_chars accepts neither. A '-' stays.
    for (char c : rest.substr(0, length))
        if (c != ' ' && c != '+')
            number += c;
    // "5." and ".5" are numbers here; give the converter a digit on both sides.
    if (const auto point = number.find('.'); point != std::string::npos) {
        // The checks insert zeros, so "5." becomes "5.0", ".5" becomes "0.5" and "5.e3" becomes
        // "5.0e3".
        if (point + 1 == number.size() || !(number[point + 1] >= '0' && number[point + 1] <= '9'))
            number.insert(number.begin() + static_cast<std::ptrdiff_t>(point) + 1, '0');
        if (point == 0 || !(number[point - 1] >= '0' && number[point - 1] <= '9'))
            number.insert(number.begin() + static_cast<std::ptrdiff_t>(point), '0');
    }
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    // A failed conversion, such as the out-of-range "1e999", returns false and leaves the cursor
    // where it was.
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
        // The comparison is case-insensitive per byte, so "I" matches a symbol "i". An empty
        // symbol always matches.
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

void TComplex::AssertImaginaryIsZero(const TComplex& value)
{
    // IsZeroReal decides what counts as zero, so a tiny imaginary part may pass.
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
    // Rounds first and then narrows, so 2.5 gives 2 and 3e9 is a range error.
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
    // Takes the first character of the text without checking the imaginary part. For example, -1
    // gives '-'.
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
    // Goes through the rounding int32 conversion, so 255.4 gives 255, -0.4 gives 0 and 256 is a
    // range error.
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
    // Converts through int64 so that values above the int32 range, up to 4294967295, still
    // convert.
    return CheckedNarrow<std::uint32_t>(static_cast<std::int64_t>(*this));
}

std::int64_t TComplex::ToInt64() const
{
    return static_cast<std::int64_t>(*this);
}

std::uint64_t TComplex::ToUInt64() const
{
    AssertImaginaryIsZero(*this);
    // Unlike the other integer conversions this one truncates, so 2.9 gives 2. -0.5 truncates to
    // -0.0, passes the test and gives 0, while -1.5 is a range error.
    const double truncated = std::trunc(Real);
    if (!(truncated >= 0.0 && truncated < 18446744073709551616.0))
        RangeError();
    return static_cast<std::uint64_t>(truncated);
}

std::string TComplex::ToString() const
{
    return ToString(IFormatProvider{});
}

std::string TComplex::ToString(const IFormatProvider& provider) const
{
    const std::string real = FormatGeneral(Real, provider.DecimalSeparator);
    const std::string imaginary = FormatGeneral(std::abs(Imaginary), provider.DecimalSeparator);
    // The sign comes from the imaginary part and its magnitude is written separately. For example,
    // 1.5-2i gives "1.5 - 2" followed by the symbol, or the symbol before the 2 when the provider
    // puts it first. A -0.0 imaginary part prints "+".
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
    // Text with no imaginary part, such as "3", is a purely real value.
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
    // ReadNumber keeps a second '-', so "1 - -2i" gives an imaginary part of 2.
    imaginary *= sign;
    if (!provider.ImaginarySymbolFirst) {
        cursor.SkipBlanks();
        ReadSymbol(cursor, provider.ImaginarySymbol);
    }
    // Trailing blanks are allowed, but anything else after the symbol fails.
    cursor.SkipBlanks();
    if (!cursor.Rest().empty())
        cursor.Fail("Unexpected characters");
    return From(real, imaginary);
}

