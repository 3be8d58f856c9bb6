#include "tools/outdoor_indoor/typed_expression.h"

#include "tools/outdoor_indoor/outdoor_indoor_ranges.h"

#include "engine/number_format.h"
#include "engine/number_text.h"

#include <muParser.h>

#include <cctype>
#include <cmath>

namespace {

bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// The value of an expression of exactly one value, or the parser's message.
TTypedValue Evaluate(const std::string& expression, std::string_view typed)
{
    try {
        mu::Parser parser;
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

// The first number of `text` that may carry a group separator, as ParseRealWithSeparator
// refuses it; empty when there is none.
std::string_view GroupedNumber(std::string_view text, char decimalSeparator)
{
    const auto isNumberPart = [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == ','; };
    std::size_t i = 0;
    while (i < text.size()) {
        if (!isNumberPart(text[i]) || (i > 0 && IsNamePart(text[i - 1]))) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && isNumberPart(text[end]))
            ++end;
        const std::string_view number = text.substr(i, end - i);
        // Digits run on into an exponent or a name are no number of their own.
        if ((end == text.size() || !IsNamePart(text[end])) && MayBeGroupedNumber(number, decimalSeparator))
            return number;
        i = end;
    }
    return {};
}

} // namespace

TTypedValue EvaluateTypedExpression(std::string_view text, double emptyValue, char decimalSeparator)
{
    if (IsBlank(text))
        return {emptyValue, {}};
    const std::string typed(text);
    if (const std::string_view grouped = GroupedNumber(typed, decimalSeparator); !grouped.empty())
        return {std::nullopt, "'" + std::string(grouped) +
                                  "' may be a number with a group separator. Type numbers without one."};
    std::string expression = typed;
    const auto comma = expression.find(',');
    if (comma != std::string::npos) {
        // Read with its commas between arguments, the text may mean something else than
        // with the first comma as the decimal point: then neither reading can be trusted.
        if (Evaluate(typed, typed).Value)
            return {std::nullopt, "'" + typed +
                                      "' is ambiguous: its first comma would be read as a decimal point, but "
                                      "it may as well separate a function's arguments. Type decimals with a "
                                      "point and leave the commas out."};
        expression[comma] = '.';
    }
    TTypedValue result = Evaluate(expression, typed);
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
