#include "tools/outdoor_indoor/typed_expression.h"

#include "tools/outdoor_indoor/outdoor_indoor_ranges.h"

#include "engine/number_format.h"

#include <muParser.h>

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

} // namespace

TTypedValue EvaluateTypedExpression(std::string_view text, double emptyValue)
{
    if (IsBlank(text))
        return {emptyValue, {}};
    const std::string typed(text);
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
                                  std::string_view what, double factor, std::string_view unit)
{
    TTypedValue typed = EvaluateTypedExpression(text, emptyValue);
    if (!typed.Value)
        return typed;
    const double si = *typed.Value / factor;
    if (!InRange(range, si))
        return {std::nullopt, OutOfRangeMessage(range, si, what, factor, unit)};
    return {si, {}};
}

TTypedValue EvaluateAreaExpression(std::string_view text, double factor, std::string_view unit)
{
    return EvaluateTypedQuantity(text, 1.0, OutdoorIndoorRange::ElementArea, "area", factor, unit);
}

TTypedValue EvaluateVolumeExpression(std::string_view text, double factor, std::string_view unit)
{
    return EvaluateTypedQuantity(text, 1.0, OutdoorIndoorRange::RoomVolume, "room volume", factor, unit);
}
