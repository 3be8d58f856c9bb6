#include "engine/user_numbers.h"

#include "engine/engine_error.h"
#include "engine/text_helpers.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view TrimBlanks(std::string_view text)
{
    return TrimEnds(text, IsBlank);
}

// The decimal mark that is not the user's.
char OtherMark(char separator)
{
    return separator == ',' ? '.' : ',';
}

bool AllDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// `text` without the other mark where it stands between thousands before the decimal part
// ("1.000,5", "1.000.000", "-12.000.000,25" under a decimal comma, "1,000.5" under a decimal
// point): "1000,5", "1000000", "-12000000,25". Empty for any other text, and for a single
// group with no decimal part ("1.500"), which may as well be a decimal.
std::optional<std::string> WithoutThousandsMarks(std::string_view text, char separator)
{
    text = TrimBlanks(text);
    std::string plain;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        plain += text.front();
        text.remove_prefix(1);
    }
    const char mark = OtherMark(separator);
    const std::size_t lead = std::min(text.find(mark), text.size());
    // A group of thousands never leads with a zero: "0.000,5" is no thousands.
    if (lead == 0 || lead > 3 || text.front() == '0' || !AllDigits(text.substr(0, lead)))
        return std::nullopt;
    plain += text.substr(0, lead);
    text.remove_prefix(lead);
    int groups = 0;
    while (text.size() >= 4 && text.front() == mark && AllDigits(text.substr(1, 3))) {
        plain += text.substr(1, 3);
        text.remove_prefix(4);
        ++groups;
    }
    const bool decimals = text.size() >= 2 && text.front() == separator && AllDigits(text.substr(1));
    if (groups == 0 || (!text.empty() && !decimals) || (groups == 1 && !decimals))
        return std::nullopt;
    return plain + std::string(text);
}

} // namespace

std::string ShownFixed(double value, int precision, int decimals, char separator, std::string_view undefined)
{
    if (!std::isfinite(value))
        return std::string(undefined);
    return FormatFixed(value, precision, decimals, separator);
}

std::string ShownGeneral(double value, int precision, char separator, std::string_view undefined)
{
    if (!std::isfinite(value))
        return std::string(undefined);
    return FormatGeneral(value, precision, separator);
}

bool MayBeGroupedNumber(std::string_view text, char separator)
{
    text = TrimBlanks(text);
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
    const auto mark = text.find(OtherMark(separator));
    // A group of thousands never leads with a zero: "0.500" is a half under either mark.
    if (mark == std::string_view::npos || mark == 0 || mark > 3 || text.front() == '0')
        return false;
    const std::string_view groups = text.substr(mark + 1);
    return groups.size() == 3 && AllDigits(text.substr(0, mark)) && AllDigits(groups);
}

bool HasThousandsMarks(std::string_view text, char separator)
{
    return MayBeGroupedNumber(text, separator) || WithoutThousandsMarks(text, separator).has_value();
}

std::optional<double> ParseRealWithSeparator(std::string_view text, char separator)
{
    text = TrimBlanks(text);
    if (MayBeGroupedNumber(text, separator))
        return std::nullopt;
    return ParseBareReal(text, ",.");
}

std::string NotANumberMessage(std::string_view text, char separator)
{
    std::string message = "'" + std::string(text) + "' is not a valid floating point value";
    const bool comma = separator == ',';
    const std::string inUse = std::string(": with the decimal ") + (comma ? "comma" : "point") +
                              " in use, the " + (comma ? "point" : "comma");
    if (const auto plain = WithoutThousandsMarks(text, separator))
        return message + inUse + " between thousands is not accepted. Type " + *plain + ".";
    if (!MayBeGroupedNumber(text, separator))
        return message;
    const std::string_view number = TrimBlanks(text);
    const std::size_t mark = number.find(OtherMark(separator));
    // The two readings it could stand for: a decimal with the user's own mark, trailing
    // zeros dropped, and the whole number without the mark.
    std::string decimal(number);
    decimal[mark] = separator;
    decimal.erase(decimal.find_last_not_of('0') + 1);
    if (decimal.back() == separator)
        decimal.pop_back();
    std::string whole(number);
    whole.erase(mark, 1);
    return message + inUse + " would stand between thousands. Type " + decimal + " or " + whole + ".";
}

double TypedReal(std::string_view text, char separator)
{
    if (const auto value = ParseRealWithSeparator(text, separator))
        return *value;
    throw EngineError(NotANumberMessage(text, separator));
}
