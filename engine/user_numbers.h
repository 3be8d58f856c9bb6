#pragma once

// The user's numbers: shown in a window, a grid, the clipboard or a printed page, and read
// back as typed or pasted, in the user's number format, whose decimal separator `separator`
// is the point or the comma. Files write their numbers with the point (number_format.h).
//
// Showing has two behaviours:
// - a shown value (ShownFixed, ShownGeneral) never raises: one that is not finite shows as
//   the caller's mark for it;
// - a value the program has just computed or checked, which must be finite, is written with
//   FormatFixed or FormatGeneral and the user's separator: one that is not finite raises
//   EngineError.

#include "engine/number_format.h"

#include <optional>
#include <string>
#include <string_view>

// A shown value in the fixed or the general format with the user's separator; one that is
// not finite shows as `undefined` (an empty field in a window, "-" on a page).
std::string ShownFixed(double value, int precision, int decimals, char separator, std::string_view undefined);
std::string ShownGeneral(double value, int precision, char separator, std::string_view undefined);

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
