/*
 * Turns the calculator's numbers into text with the user's decimal separator: areas in fixed
 * notation or, below 0.1, a short exponent; levels rounded to whole decibels; one decimal; or as
 * many decimals as reading back needs. ShortExponentText builds its mantissa and exponent from
 * std::to_chars itself.
 */
#include "tools/composite_format.h"

#include "engine/engine_error.h"
#include "engine/number_format.h"
#include "engine/user_numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

std::string CompositeAreaText(double area, char decimalSeparator, int precision)
{
    // Zero and negative areas take fixed notation; only a positive area under 0.1 takes the
    // exponent, e.g. 0.05 gives "5.0E-2".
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

std::string ExactDecimalText(double value, char decimalSeparator)
{
    std::string text = FormatExactField(value, 0, 1);
    // FormatExactField writes a point; only its first point is swapped for the separator.
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text[point] = decimalSeparator;
    return text;
}

std::string ShortExponentText(double value, char decimalSeparator)
{
    if (!std::isfinite(value))
        throw EngineError("A number to be shown is not finite");
    char buffer[32];
    // One digit after the point gives two significant digits: 0.05 becomes "5.0e-02".
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 1);
    const std::string text(buffer, written.ptr);
    const std::size_t e = text.find('e');
    std::string mantissa = text.substr(0, e);
    if (const std::size_t point = mantissa.find('.'); point != std::string::npos)
        mantissa[point] = decimalSeparator;
    // The exponent is read back as a number so that its leading zeros drop: "e-02" becomes "E-2".
    const int exponent = std::atoi(text.c_str() + e + 1);
    return mantissa + "E" + (exponent < 0 ? "-" : "+") + std::to_string(std::abs(exponent));
}
