#include "tools/outdoor_indoor/typed_expression.h"

#include "engine/number_format.h"

#include <muParser.h>

#include <cmath>

namespace {

bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

} // namespace

TTypedValue EvaluateTypedExpression(std::string_view text, double emptyValue, double smallest,
                                    bool smallestAllowed, std::string_view what)
{
    if (IsBlank(text))
        return {emptyValue, {}};
    std::string expression(text);
    if (const auto comma = expression.find(','); comma != std::string::npos)
        expression[comma] = '.';
    double value = 0;
    try {
        mu::Parser parser;
        parser.SetExpr(expression);
        value = parser.Eval();
        // "2,5,1" is three expressions to the parser; a field holds one.
        if (parser.GetNumResults() != 1)
            return {std::nullopt, "'" + std::string(text) + "' holds more than one value."};
    } catch (const mu::Parser::exception_type& error) {
        return {std::nullopt, error.GetMsg()};
    }
    const std::string expressionText = "'" + std::string(text) + "'";
    if (!std::isfinite(value))
        return {std::nullopt, "The " + std::string(what) + " " + expressionText + " has no finite value."};
    if (value < smallest || (!smallestAllowed && value == smallest))
        return {std::nullopt, "The " + std::string(what) + " " + expressionText + " gives " +
                                  FormatGeneral(value, 6) + "; it must be " +
                                  (smallestAllowed ? "at least " : "greater than ") +
                                  FormatGeneral(smallest) + "."};
    return {value, {}};
}

TTypedValue EvaluateAreaExpression(std::string_view text)
{
    return EvaluateTypedExpression(text, 1.0, 0.0, true, "area");
}

TTypedValue EvaluateVolumeExpression(std::string_view text)
{
    return EvaluateTypedExpression(text, 1.0, 0.0, false, "volume");
}
