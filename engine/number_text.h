#pragma once

#include "engine/number_format.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Numbers in text sections and typed fields, beside the general and fixed formats.

// Fixed notation with `decimals` decimals and the point, right-aligned in `width`
// characters (wider when the number needs more), as text sections write their numbers.
std::string FormatField(double value, int width, int decimals);

// FormatField, with more decimals when `decimals` would not give the value back exactly
// ("0.05" for 0.05 at one decimal), so that a file read back holds what was written.
std::string FormatExactField(double value, int width, int decimals);

// Right-aligns `text` in `width` characters (counted as UTF-8 characters).
std::string PadLeft(std::string_view text, std::size_t width);

// A number typed or pasted in the user's number format, whose decimal mark `separator`
// is the point or the comma. The other of the two is taken as the decimal mark too, as
// text from elsewhere carries it, except where it may stand between groups of thousands:
// "1.500" under a decimal comma and "1,500" under a decimal point are refused, never read
// as 1.5 or as 1500. One mark at most, no group separators, an optional signed exponent;
// blanks and tabs around the number are passed over, a line end is not.
std::optional<double> ParseRealWithSeparator(std::string_view text, char separator);

// Whether `text` may be a whole number written with the mark that is not `separator`
// between groups of three digits ("1.500", "-12.000" under a decimal comma, "1,500"
// under a decimal point).
bool MayBeGroupedNumber(std::string_view text, char separator);

// Whether `text` carries the mark that is not `separator` between thousands, as a number
// ParseRealWithSeparator refuses: MayBeGroupedNumber, and the other mark between groups of
// three digits before the decimal part or in more than one place ("1.000,5", "1.000.000"
// under a decimal comma, "1,000.5" under a decimal point).
bool HasThousandsMarks(std::string_view text, char separator);

// Why `text` is refused as a number in the user's number format: "'<text>' is not a valid
// floating point value", and for a number HasThousandsMarks finds, what the other mark is
// taken for and what to type instead, written with `separator`: for a number
// MayBeGroupedNumber refuses that the mark would stand between thousands there ("Type 1,5 or
// 1500."), for any other that a mark between thousands is not accepted ("Type 1000,5.").
std::string NotANumberMessage(std::string_view text, char separator);

// ParseRealWithSeparator raising EngineError with NotANumberMessage.
double TypedReal(std::string_view text, char separator);

// ParseReal raising EngineError "'<text>' is not a valid floating point value".
double TextToReal(std::string_view text);

// ParseInteger raising EngineError "'<text>' is not a valid integer value".
long long TextToInteger(std::string_view text);
