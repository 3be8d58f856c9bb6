#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers as text. Files always carry the decimal point, whatever the locale, and
// readers take the point or the comma, so a file moves between machines unharmed.
// Nothing here depends on the C or C++ locale.

// General format with `digits` significant digits: no trailing zeros, and exponent
// notation ("1E20", "4E-6") when the value needs more than `digits` integer digits
// or is smaller in magnitude than 0.00001.
std::string FormatGeneral(double value, int digits = 15, char separator = '.');

// Fixed notation with `decimals` decimals, at most `precision` significant digits;
// exponent notation (as FormatGeneral with `precision` digits) when the integer
// part needs more than `precision` digits.
std::string FormatFixed(double value, int precision, int decimals, char separator = '.');

// Fixed notation with `decimals` decimals, right-aligned in `width` characters
// (wider when the number needs more), as text sections write their numbers.
std::string FormatField(double value, int width, int decimals);

// Right-aligns `text` in `width` characters (counted as UTF-8 characters).
std::string PadLeft(std::string_view text, std::size_t width);

// A real written as [blanks][sign]digits[separator digits][E[sign]digits][blanks],
// where the separator is any one character of `separators`. Empty when the text
// is not such a number or is not finite.
std::optional<double> ParseReal(std::string_view text, std::string_view separators = ".,");

// A decimal integer with optional sign and surrounding blanks.
std::optional<long long> ParseInteger(std::string_view text);

// ParseReal with the point or the comma, raising EngineError with the platform's
// conversion message "'<text>' is not a valid floating point value".
double TextToReal(std::string_view text);

// ParseInteger raising EngineError "'<text>' is not a valid integer value".
long long TextToInteger(std::string_view text);
