/*
 * Converts numbers to and from text without using the process locale. Writers round once with
 * std::to_chars into a digit string and the position of its first digit (Decimal). PlainText or
 * ExponentText then lays those digits out with the chosen decimal mark, while FixedDecimals and
 * PadLeft serve the right-aligned field writers. Readers rewrite the text into a plain form with a
 * point and no '+', and hand it to std::from_chars. Any leftover character, range error or
 * non-finite result gives an empty optional, which TextToReal and TextToInteger turn into
 * EngineError.
 */
#include "engine/number_format.h"

#include "engine/engine_error.h"
#include "engine/text_helpers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace {

// A finite, non-zero magnitude rounded to `digits` significant digits:
// value = 0.d1d2d3... · 10^(exponent + 1), i.e. d1 stands at 10^exponent.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// Takes the digits of the scientific form that std::to_chars writes with digits−1 decimals, then
// parses the exponent after skipping the '+' that from_chars refuses. Example: 2500 at 3 digits is
// "2.50e+03", giving digits "250" and exponent 3. The magnitude must be finite and not negative,
// since no sign is handled; callers ask for at most 20 digits, which fit the buffer.
Decimal RoundToSignificant(double magnitude, int digits)
{
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, digits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    Decimal decimal;
    for (char c : text.substr(0, e))
        if (c != '.')
            decimal.digits.push_back(c);
    int exponent = 0;
    std::string_view exponentText = text.substr(e + 1);
    if (!exponentText.empty() && exponentText.front() == '+')
        exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    decimal.exponent = exponent;
    return decimal;
}

void RequireFinite(double value)
{
    if (!std::isfinite(value))
        throw EngineError("A value that is not a finite number cannot be written as text");
}

// Exponent notation with the trailing zeros of the mantissa removed: "1.5E-7", "1E20".
std::string ExponentText(bool negative, std::string digits, int exponent, char separator)
{
    // At least one digit stays, so digits "1000" at exponent 20 become "1E20". std::to_string
    // writes a negative exponent with its minus and a positive one with no sign.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string text = negative ? "-" : "";
    text += digits.front();
    if (digits.size() > 1) {
        text += separator;
        text.append(digits, 1);
    }
    text += 'E';
    text += std::to_string(exponent);
    return text;
}

// Plain notation of 0.d1d2... · 10^(exponent + 1) with exactly `decimals`
// decimals (-1: as many as the digits need).
std::string PlainText(bool negative, const std::string& digits, int exponent, int decimals, char separator)
{
    std::string integerPart;
    std::string fraction;
    // A non-negative exponent takes the first exponent+1 digits as the integer part and pads with
    // zeros when the digits run out: digits "25" at exponent 9 give "2500000000" and no fraction.
    if (exponent >= 0) {
        for (int i = 0; i <= exponent; ++i)
            integerPart += i < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(i)] : '0';
        if (static_cast<int>(digits.size()) > exponent + 1)
            fraction = digits.substr(static_cast<std::size_t>(exponent + 1));
    } else {
        // Below one, −exponent−1 zeros precede the digits: "125" at exponent −3 gives the fraction
        // "00125", that is 0.00125.
        integerPart = "0";
        fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    // With decimals −1 the trailing zeros are dropped; otherwise the fraction is padded with zeros
    // or cut to exactly `decimals` characters.
    if (decimals < 0) {
        while (!fraction.empty() && fraction.back() == '0')
            fraction.pop_back();
    } else {
        fraction.resize(static_cast<std::size_t>(decimals), '0');
    }
    // A result made only of zeros is written without a minus, so "-0.00" never appears.
    const bool allZero =
        std::all_of(integerPart.begin(), integerPart.end(), [](char c) { return c == '0'; }) &&
        std::all_of(fraction.begin(), fraction.end(), [](char c) { return c == '0'; });
    std::string text = negative && !allZero ? "-" : "";
    text += integerPart;
    if (!fraction.empty()) {
        text += separator;
        text += fraction;
    }
    return text;
}

// Rounds with std::to_chars in fixed notation; 400 characters hold the integer digits of the
// largest double plus the decimals. A result with no non-zero digit, such as "-0.00" for −0.001 at
// two decimals, loses its minus, and the point is replaced by `separator`.
std::string FixedDecimals(double value, int decimals, char separator)
{
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string s(buffer, result.ptr);
    bool allZero = true;
    for (char c : s)
        if (c >= '1' && c <= '9')
            allZero = false;
    if (allZero && !s.empty() && s.front() == '-')
        s.erase(0, 1);
    if (const auto dot = s.find('.'); dot != std::string::npos)
        s[dot] = separator;
    return s;
}

std::string_view Trim(std::string_view text)
{
    // Blanks, tabs, carriage returns and line feeds around a number are passed over by ParseReal,
    // ParseInteger and ParseBoolean.
    return TrimEnds(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::string FormatGeneral(double value, int precision, char decimalSeparator)
{
    // Precision is clamped to 1..17 significant digits, and 17 digits are enough to give any
    // double back. Zero has no leading digit to place, so it returns "0" at once.
    RequireFinite(value);
    precision = std::clamp(precision, 1, 17);
    if (value == 0)
        return "0";
    const Decimal decimal = RoundToSignificant(std::fabs(value), precision);
    // Exponent notation takes over when the first digit stands below 10^−5 or the integer part
    // needs more than `precision` digits. For example, 1.5e−7 has exponent −7 and gives "1.5E-7",
    // and 1e20 at 15 digits gives "1E20", while 0.00001 (exponent −5) stays "0.00001".
    if (decimal.exponent < -5 || decimal.exponent >= precision)
        return ExponentText(value < 0, decimal.digits, decimal.exponent, decimalSeparator);
    return PlainText(value < 0, decimal.digits, decimal.exponent, -1, decimalSeparator);
}

std::string FormatFixed(double value, int precision, int decimals, char decimalSeparator)
{
    RequireFinite(value);
    precision = std::clamp(precision, 1, 17);
    decimals = std::clamp(decimals, 0, 18);
    const double magnitude = std::fabs(value);
    // Decimals are clamped to 0..18. Zero is written as "0" followed by that many zero decimals,
    // for example "0.000" at three.
    if (magnitude == 0)
        return PlainText(false, "0", 0, decimals, decimalSeparator);
    // Round once, at whichever comes first: the last significant digit or the last decimal.
    const int leading = RoundToSignificant(magnitude, 20).exponent;
    // Rounding at 20 digits only locates the first digit. `kept` counts the significant digits up
    // to the last decimal, capped at `precision`: 0.0125 at precision 8 and 5 decimals has leading
    // −2, so kept = min(8, −2+1+5) = 4, digits "1250" and text "0.01250"; 2500 at (8, 1) keeps 5
    // digits and gives "2500.0".
    const int kept = std::min(precision, leading + 1 + decimals);
    if (kept <= 0) {
        // Less than one unit of the last decimal: it rounds to that unit or to zero.
        char buffer[64];
        const auto result =
            std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, decimals);
        // Only the last character tells the two outcomes apart. 0.006 at two decimals has leading
        // −3 and kept 0, and to_chars gives "0.01", which is written as "0.01" with the sign kept;
        // 0.004 gives "0.00" and therefore an unsigned zero.
        const bool roundsUp =
            std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)).back() == '1';
        if (roundsUp)
            return PlainText(value < 0, "1", -decimals, decimals, decimalSeparator);
        return PlainText(false, "0", 0, decimals, decimalSeparator);
    }
    const Decimal decimal = RoundToSignificant(magnitude, kept);
    // This holds only when leading+1 exceeds `precision`, where `kept` already equals `precision`.
    // For example, 123456789 at precision 8 rounds to "12345679" at exponent 8 and is written
    // "1.2345679E8".
    if (decimal.exponent + 1 > precision) {
        const Decimal wide = RoundToSignificant(magnitude, precision);
        return ExponentText(value < 0, wide.digits, wide.exponent, decimalSeparator);
    }
    return PlainText(value < 0, decimal.digits, decimal.exponent, decimals, decimalSeparator);
}

// Counts characters by skipping UTF-8 continuation bytes (10xxxxxx), so a two-byte character
// counts once. Text at or beyond `width` is returned unpadded and is never cut.
std::string PadLeft(std::string_view text, std::size_t width)
{
    std::size_t length = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++length;
    std::string s;
    if (length < width)
        s.append(width - length, ' ');
    s += text;
    return s;
}

std::string FormatField(double value, int width, int decimals)
{
    if (!std::isfinite(value))
        throw EngineError("A number to be written is not finite");
    // The point is always the decimal mark here, whatever the user's number format.
    return PadLeft(FixedDecimals(value, decimals, '.'), static_cast<std::size_t>(width));
}

std::string FormatExactField(double value, int width, int decimals)
{
    std::string text = FormatField(value, width, decimals);
    // ParseReal also passes over the padding, so the field is compared as written. Only a field
    // that reads back as another double falls back, and the fallback carries as many decimals as
    // the value needs.
    if (ParseReal(text, ".") == value)
        return text;
    // The shortest fixed notation that reads back as the same double; the widest (the
    // largest double, the smallest subnormal) has some 330 characters.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return PadLeft(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)),
                   static_cast<std::size_t>(width));
}

std::optional<double> ParseReal(std::string_view text, std::string_view separators)
{
    return ParseBareReal(Trim(text), separators);
}

std::optional<double> ParseBareReal(std::string_view text, std::string_view separators)
{
    std::string plain;
    std::size_t i = 0;
    // A leading '+' is dropped and a '-' kept, because std::from_chars accepts no '+'.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            plain += '-';
        ++i;
    }
    int mantissaDigits = 0;
    bool mark = false;
    // Digits and one decimal mark may come in any order, so "5.", ".5" and "5" pass. The mark
    // becomes a point; a second mark ends the mantissa and is then refused by the end check.
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            plain += c;
            ++mantissaDigits;
        } else if (separators.find(c) != std::string_view::npos && !mark) {
            plain += '.';
            mark = true;
        } else {
            break;
        }
    }
    // A sign or a mark alone, such as "-" or ",", has no digit and is refused.
    if (mantissaDigits == 0)
        return std::nullopt;
    // An exponent needs at least one digit after its optional sign, so "1e" and "1e+" are refused.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            if (text[i] == '-')
                plain += '-';
            ++i;
        }
        int exponentDigits = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i, ++exponentDigits)
            plain += text[i];
        if (exponentDigits == 0)
            return std::nullopt;
    }
    // Any character left over, a blank included, refuses the whole text; ParseReal trims first, so
    // only ParseBareReal callers see blanks refused.
    if (i != text.size())
        return std::nullopt;
    double value = 0;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // from_chars reports result_out_of_range for a value beyond double such as "1e400"; that case
    // and any non-finite value give no result.
    if (result.ec != std::errc() || result.ptr != plain.data() + plain.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double TextToReal(std::string_view text)
{
    if (const auto value = ParseReal(text))
        return *value;
    throw EngineError("'" + std::string(text) + "' is not a valid floating point value");
}

std::optional<std::int32_t> ParseInteger(std::string_view text)
{
    text = Trim(text);
    // A '+' is dropped only before a digit, and what remains must start with a digit or with '-'
    // followed by a digit. So "+-5", "--5" and "-" are refused.
    if (!text.empty() && text.front() == '+' && text.size() > 1 && IsDigit(text[1]))
        text.remove_prefix(1);
    if (text.empty() ||
        !(IsDigit(text.front()) || (text.front() == '-' && text.size() > 1 && IsDigit(text[1]))))
        return std::nullopt;
    std::int32_t value = 0;
    // Parsing into 32 bits makes from_chars refuse values outside the 32-bit range. Trailing
    // characters are refused by the end check.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

long long TextToInteger(std::string_view text)
{
    if (const auto value = ParseInteger(text))
        return *value;
    throw EngineError("'" + std::string(text) + "' is not a valid integer value");
}

std::optional<bool> ParseBoolean(std::string_view text)
{
    text = Trim(text);
    // Only the text is lowered, so the words are given in lower case; "TRUE", "True" and "true"
    // all match.
    const auto equalsIgnoringCase = [text](std::string_view word) {
        return text.size() == word.size() &&
               std::equal(text.begin(), text.end(), word.begin(),
                          [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b; });
    };
    if (equalsIgnoringCase("true"))
        return true;
    if (equalsIgnoringCase("false"))
        return false;
    // A number gives false only for 0; "-1" and "1" both give true, so the text from
    // BoolToMinusOne reads back.
    if (const auto number = ParseInteger(text))
        return *number != 0;
    return std::nullopt;
}

std::string_view BoolToMinusOne(bool value)
{
    return value ? "-1" : "0";
}

std::string_view BoolToTrueFalse(bool value)
{
    return value ? "True" : "False";
}
