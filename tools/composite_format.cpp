#include "tools/composite_format.h"

#include "engine/engine_error.h"
#include "engine/number_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

std::string CompositeAreaText(double area, char decimalSeparator, int precision)
{
    if (area > 0 && area < 0.1)
        return ShortExponentText(area, decimalSeparator);
    return FormatFixed(area, precision, 1, decimalSeparator);
}

std::string WholeDecibelText(double value, char decimalSeparator)
{
    // Adding zero turns a rounded -0 into 0.
    return FormatFixed(std::nearbyint(value) + 0.0, 15, 0, decimalSeparator);
}

std::string OneDecimalText(double value, char decimalSeparator)
{
    return FormatFixed(value, 15, 1, decimalSeparator);
}

std::string ShortExponentText(double value, char decimalSeparator)
{
    if (!std::isfinite(value))
        throw EngineError("A number to be shown is not finite");
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1E", value);
    std::string text(buffer);
    const std::size_t e = text.find('E');
    std::string mantissa = text.substr(0, e);
    if (const std::size_t point = mantissa.find('.'); point != std::string::npos)
        mantissa[point] = decimalSeparator;
    const int exponent = std::atoi(text.c_str() + e + 1);
    return mantissa + "E" + (exponent < 0 ? "-" : "+") + std::to_string(std::abs(exponent));
}
