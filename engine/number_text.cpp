/*
 * Writes and reads numbers as text independently of the locale. ToDecimal rounds a value once with
 * std::to_chars into a sign, trimmed digits and an exponent, which ExponentForm or FormatGeneral
 * then lays out. FormatFixed rounds with FixedDecimals and fills zeros beyond the significant
 * digits. Readers trim blanks and tabs, rebuild the text with a point and hand it to
 * std::from_chars, returning an empty optional on any leftover character or range error.
 * TextToReal and TextToInteger raise EngineError instead.
 */
#include "engine/number_text.h"

#include "engine/engine_error.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace {

// Decimal digits and exponent of `value` rounded to `digits` significant digits:
// value = d0.d1d2... x 10^exponent. Trailing zeros of the digits are dropped.
struct Decimal {
    bool negative = false;
    std::string digits; // at least one digit, "0" for zero
    int exponent = 0;
};

// Example: 0.00125 at 15 digits is "1.25000000000000e-03", giving digits "125" once the zeros are
// trimmed and exponent −3. std::atoi accepts the signed exponent text as it stands.
Decimal ToDecimal(double value, int digits)
{
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits - 1);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    Decimal d;
    if (!text.empty() && text.front() == '-') {
        d.negative = true;
        text.remove_prefix(1);
    }
    const auto e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.')
            d.digits += c;
    d.exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    // A value that rounds to the digit "0" is never written with a minus.
    if (d.digits == "0")
        d.negative = false;
    return d;
}

std::string ExponentForm(const Decimal& d, char separator)
{
    std::string s = d.negative ? "-" : "";
    s += d.digits[0];
    if (d.digits.size() > 1) {
        s += separator;
        s += d.digits.substr(1);
    }
    s += 'E';
    // The exponent carries a minus when negative and never a plus: 1.5e−7 gives "1.5E-7" and 1e20
    // gives "1E20".
    if (d.exponent < 0)
        s += '-';
    s += std::to_string(std::abs(d.exponent));
    return s;
}

// Rounds in fixed notation; a result with no non-zero digit loses its minus, so −0.001 at two
// decimals gives "0.00".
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

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::string FormatGeneral(double value, int digits, char separator)
{
    if (!std::isfinite(value))
        throw EngineError("A number to be written is not finite");
    if (value == 0.0)
        return "0";
    const Decimal d = ToDecimal(value, digits);
    // Exponent form is used when the integer part needs more than `digits` digits or the first
    // digit lies below 10^−5. At 15 digits, 1e20 (exponent 20) and 1.5e−7 (exponent −7) go there,
    // while 0.00001 (exponent −5) does not.
    if (d.exponent >= digits || d.exponent < -5)
        return ExponentForm(d, separator);
    std::string s = d.negative ? "-" : "";
    // Below one, the text is "0", the mark, −exponent−1 zeros and the digits, so 0.00125 gives
    // "0.00125".
    if (d.exponent < 0) {
        s += '0';
        s += separator;
        s.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        s += d.digits;
        return s;
    }
    const auto integerDigits = static_cast<std::size_t>(d.exponent) + 1;
    // When all digits fall in the integer part, zeros fill up to the decimal point: 2.5e9 at 15
    // digits has digits "25" and 10 integer digits, giving "2500000000". Otherwise the mark splits
    // the digits, so "125" at exponent 0 gives "1.25".
    if (d.digits.size() <= integerDigits) {
        s += d.digits;
        s.append(integerDigits - d.digits.size(), '0');
    } else {
        s += d.digits.substr(0, integerDigits);
        s += separator;
        s += d.digits.substr(integerDigits);
    }
    return s;
}

std::string FormatFixed(double value, int precision, int decimals, char separator)
{
    if (!std::isfinite(value))
        throw EngineError("A number to be written is not finite");
    if (value != 0.0) {
        const Decimal d = ToDecimal(value, precision);
        // An integer part needing more than `precision` digits switches to exponent form with up
        // to `precision` digits.
        if (d.exponent >= precision)
            return ExponentForm(d, separator);
        // Only `precision` significant digits survive; the further decimals are zeros.
        const int kept = precision - 1 - d.exponent;
        // `kept` is how many decimals still carry significant digits; when it is fewer than
        // `decimals`, the value is rounded at `kept` decimals and zeros fill the rest. Example:
        // 123456.7 at precision 6 and 2 decimals has exponent 5 and kept 0, which gives "123457".
        // The mark is then added, because FixedDecimals wrote none, followed by "00", giving
        // "123457.00".
        if (kept < decimals) {
            std::string s = FixedDecimals(value, kept, separator);
            if (kept == 0)
                s += separator;
            s.append(static_cast<std::size_t>(decimals - kept), '0');
            return s;
        }
    }
    // Zero, and values with room for all their decimals, are simply rounded at `decimals`.
    return FixedDecimals(value, decimals, separator);
}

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
    return PadLeft(FixedDecimals(value, decimals, '.'), static_cast<std::size_t>(width));
}

std::optional<double> ParseReal(std::string_view text, std::string_view separators)
{
    // Only blanks and tabs are trimmed, not line ends, so "1\n" is refused.
    text = TrimBlanks(text);
    std::string plain;
    std::size_t i = 0;
    // A sign is copied here, and a '+' is skipped just before from_chars, which refuses it.
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        plain += text[i++];
    std::size_t mantissaDigits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        plain += text[i++];
        ++mantissaDigits;
    }
    // At most one decimal mark is taken, after the integer digits. Digits on either side count
    // toward the mantissa, so "5." and ".5" pass but "." does not.
    if (i < text.size() && separators.find(text[i]) != std::string_view::npos) {
        plain += '.';
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            plain += text[i++];
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    // An exponent needs at least one digit after its optional sign, so "1e" and "1e-" are refused.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            plain += text[i++];
        std::size_t exponentDigits = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            plain += text[i++];
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    const char* first = plain.data();
    if (*first == '+')
        ++first;
    double value = 0.0;
    const auto result = std::from_chars(first, plain.data() + plain.size(), value);
    // from_chars reports result_out_of_range for a value beyond double; that case, a partial read
    // and a non-finite value give no result.
    if (result.ec != std::errc() || result.ptr != plain.data() + plain.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<long long> ParseInteger(std::string_view text)
{
    text = TrimBlanks(text);
    // A '+' is removed because from_chars accepts only '-'. An empty text, trailing characters and
    // values outside long long are refused.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    long long value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

double TextToReal(std::string_view text)
{
    if (const auto value = ParseReal(text))
        return *value;
    throw EngineError("'" + std::string(text) + "' is not a valid floating point value");
}

long long TextToInteger(std::string_view text)
{
    if (const auto value = ParseInteger(text))
        return *value;
    throw EngineError("'" + std::string(text) + "' is not a valid integer value");
}
