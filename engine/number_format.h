#pragma once

// Numbers as text, independent of the process locale. Files always carry the
// point as decimal mark; the readers also take a comma, so a file saved under
// a decimal-comma setting by an older release still opens. The user's numbers
// (shown in the user's number format, and typed) are in user_numbers.h, which
// builds on the two formats here.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// General format: the shortest of fixed and exponent notation with at most
// `precision` significant digits and no trailing zeros ("0.5", "2500000000",
// "1.5E-7", "1E20"). Exponent notation is used below 0.00001 and when the
// integer part needs more than `precision` digits. Throws EngineError for
// NaN or infinity.
std::string FormatGeneral(double value, int precision = 15, char decimalSeparator = '.');

// Fixed format: `decimals` decimals (none below 0), the value rounded to at most `precision`
// significant digits ("2500.0" for Fixed(8, 1), "0.01250" for Fixed(8, 5)).
// When the integer part needs more than `precision` digits the value falls
// back to exponent notation with `precision` significant digits. Throws
// EngineError for NaN or infinity.
std::string FormatFixed(double value, int precision, int decimals, char decimalSeparator = '.');

// Fixed notation with `decimals` decimals and the point, right-aligned in `width`
// characters (wider when the number needs more), as text sections write their numbers.
std::string FormatField(double value, int width, int decimals);

// FormatField, with more decimals when `decimals` would not give the value back exactly
// ("0.05" for 0.05 at one decimal), so that a file read back holds what was written.
std::string FormatExactField(double value, int width, int decimals);

// Right-aligns `text` in `width` characters (counted as UTF-8 characters).
std::string PadLeft(std::string_view text, std::size_t width);

// A real in plain or exponent notation whose decimal mark is any one character
// of `separators` (the point or the comma unless told), surrounded by optional
// blanks. No group separators, no "inf" or "nan"; a value out of the range of
// double is refused.
std::optional<double> ParseReal(std::string_view text, std::string_view separators = ".,");

// As ParseReal, but the number alone: a blank or line end around it is refused.
std::optional<double> ParseBareReal(std::string_view text, std::string_view separators);

// ParseReal raising EngineError "'<text>' is not a valid floating point value".
double TextToReal(std::string_view text);

// A decimal integer of 32 bits with an optional sign, surrounded by optional blanks.
std::optional<std::int32_t> ParseInteger(std::string_view text);

// ParseInteger raising EngineError "'<text>' is not a valid integer value".
long long TextToInteger(std::string_view text);

// "True" or "False" in any case, or an integer (0 false, any other true).
std::optional<bool> ParseBoolean(std::string_view text);

// The two ways files write a Boolean: "-1"/"0" and "True"/"False".
std::string_view BoolToMinusOne(bool value);
std::string_view BoolToTrueFalse(bool value);
