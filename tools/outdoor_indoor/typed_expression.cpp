#include "tools/outdoor_indoor/typed_expression.h"

#include "tools/outdoor_indoor/outdoor_indoor_ranges.h"

#include "engine/number_format.h"
#include "engine/user_numbers.h"

#include <muParser.h>

#include <cctype>
#include <cmath>
#include <vector>

namespace {

bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// The value of an expression of exactly one value, or the parser's message.
TTypedValue Evaluate(const std::string& expression, std::string_view typed, char argumentSeparator)
{
    try {
        mu::Parser parser;
        parser.SetArgSep(argumentSeparator);
        parser.SetExpr(expression);
        const double value = parser.Eval();
        // "2,5,1" is three expressions to the parser; a field holds one.
        if (parser.GetNumResults() != 1)
            return {std::nullopt, "'" + std::string(typed) + "' holds more than one value."};
        return {value, {}};
    } catch (const mu::Parser::exception_type& error) {
        return {std::nullopt, error.GetMsg()};
    }
}

bool IsNamePart(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Where a number stands in an expression.
struct TNumberPlace {
    std::size_t Start = 0;
    std::size_t Length = 0;
};

// The numbers of `text`: runs of digits and marks with their exponent, except digits that
// belong to a name ("10" in "log10").
std::vector<TNumberPlace> NumberPlaces(std::string_view text)
{
    const auto isNumberPart = [](char c) { return IsDigit(c) || c == '.' || c == ','; };
    std::vector<TNumberPlace> places;
    std::size_t i = 0;
    while (i < text.size()) {
        const bool starts =
            IsDigit(text[i]) || (isNumberPart(text[i]) && i + 1 < text.size() && IsDigit(text[i + 1]));
        if (!starts || (i > 0 && IsNamePart(text[i - 1]))) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && isNumberPart(text[end]))
            ++end;
        if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
            std::size_t digits = end + 1;
            if (digits < text.size() && (text[digits] == '+' || text[digits] == '-'))
                ++digits;
            if (digits < text.size() && IsDigit(text[digits])) {
                end = digits;
                while (end < text.size() && IsDigit(text[end]))
                    ++end;
            }
        }
        places.push_back({i, end - i});
        i = end;
    }
    return places;
}

// The first number of `text` that carries, or may carry, a mark between thousands, as
// ParseRealWithSeparator refuses it; empty when there is none.
std::string_view GroupedNumber(std::string_view text, char decimalSeparator)
{
    for (const TNumberPlace& place : NumberPlaces(text)) {
        const std::string_view number = text.substr(place.Start, place.Length);
        if (HasThousandsMarks(number, decimalSeparator))
            return number;
    }
    return {};
}

// Under a decimal comma every number is read as a typed number is (ParseRealWithSeparator)
// and handed to the parser with the point; a function's arguments are then separated by
// semicolons, as a comma could not tell them apart from decimals.
TTypedValue EvaluateWithDecimalCommas(const std::string& typed)
{
    std::string expression = typed;
    for (const TNumberPlace& place : NumberPlaces(typed)) {
        const std::string_view number = std::string_view(typed).substr(place.Start, place.Length);
        if (!ParseRealWithSeparator(number, ','))
            return {std::nullopt, NotANumberMessage(number, ',')};
        for (std::size_t i = place.Start; i < place.Start + place.Length; ++i)
            if (expression[i] == ',')
                expression[i] = '.';
    }
    return Evaluate(expression, typed, ';');
}

// Under a decimal point the first comma is taken as the point ("2,5" is 2.5), unless the
// text could as well mean its commas to separate a function's arguments.
TTypedValue EvaluateWithFirstCommaAsPoint(const std::string& typed)
{
    std::string expression = typed;
    const auto comma = expression.find(',');
    if (comma != std::string::npos) {
        // Read with its commas between arguments, the text may mean something else than
        // with the first comma as the decimal point: then neither reading can be trusted.
        if (Evaluate(typed, typed, ',').Value)
            return {std::nullopt, "'" + typed +
                                      "' is ambiguous: its first comma would be read as a decimal point, but "
                                      "it may as well separate a function's arguments. Type decimals with a "
                                      "point and leave the commas out."};
        expression[comma] = '.';
    }
    return Evaluate(expression, typed, ',');
}

} // namespace

TTypedValue EvaluateTypedExpression(std::string_view text, double emptyValue, char decimalSeparator)
{
    if (IsBlank(text))
        return {emptyValue, {}};
    const std::string typed(text);
    if (const std::string_view grouped = GroupedNumber(typed, decimalSeparator); !grouped.empty())
        return {std::nullopt, NotANumberMessage(grouped, decimalSeparator)};
    TTypedValue result =
        decimalSeparator == ',' ? EvaluateWithDecimalCommas(typed) : EvaluateWithFirstCommaAsPoint(typed);
    if (!result.Value)
        return result;
    if (!std::isfinite(*result.Value))
        return {std::nullopt, "'" + typed + "' has no finite value."};
    // What the arithmetic of binary fractions adds beyond twelve digits is not typed.
    if (*result.Value != 0)
        result.Value = ParseReal(FormatGeneral(*result.Value, 12), ".");
    return result;
}

TTypedValue EvaluateTypedQuantity(std::string_view text, double emptyValue, const TInputRange& range,
                                  std::string_view what, double factor, std::string_view unit,
                                  char decimalSeparator)
{
    TTypedValue typed = EvaluateTypedExpression(text, emptyValue, decimalSeparator);
    if (!typed.Value)
        return typed;
    const double si = *typed.Value / factor;
    if (!InRange(range, si))
        return {std::nullopt, OutOfRangeMessage(range, si, what, decimalSeparator, factor, unit)};
    return {si, {}};
}

TTypedValue EvaluateAreaExpression(std::string_view text, double factor, std::string_view unit,
                                   char decimalSeparator)
{
    return EvaluateTypedQuantity(text, 1.0, OutdoorIndoorRange::ElementArea, "area", factor, unit,
                                 decimalSeparator);
}

TTypedValue EvaluateVolumeExpression(std::string_view text, double factor, std::string_view unit,
                                     char decimalSeparator)
{
    return EvaluateTypedQuantity(text, 1.0, OutdoorIndoorRange::RoomVolume, "room volume", factor, unit,
                                 decimalSeparator);
}
