#pragma once

// Areas and volumes are typed as arithmetic expressions ("2*5", "3.2*2.7-1.5") in the
// unit the window shows.

#include "engine/input_ranges.h"

#include <optional>
#include <string>
#include <string_view>

struct TTypedValue {
    std::optional<double> Value; // empty when refused
    std::string Message;         // why it was refused
};

// Evaluates `text` with its numbers read in the user's number format, whose decimal mark
// is `decimalSeparator`. Under a decimal comma every number is read as a typed number is
// (ParseRealWithSeparator: "1,5+1,5" is 3, "12.5" is 12.5) and a function's arguments are
// separated by semicolons ("max(1,5;2)"). Under a decimal point the first comma is taken as
// the point ("2,5" is 2.5), and an expression whose commas could as well separate a
// function's arguments ("sum(1,2,3)", "max(2,5)") is refused as ambiguous. An empty text
// gives `emptyValue` without a message; an expression the parser rejects gives the
// parser's message. An expression that holds more than one value or has no finite value is
// refused, and so is a number that carries or may carry a group separator ("1.500" or
// "1.000,5" under a decimal comma, "1,500" or "1,000.5" under a decimal point), saying why
// (NotANumberMessage). The result keeps
// twelve significant digits, so that 2.4*1.5 is 3.6 and not 3.5999999999999996.
TTypedValue EvaluateTypedExpression(std::string_view text, double emptyValue, char decimalSeparator = '.');

// A typed value in a displayed unit (the SI value times `factor`) turned into SI and
// checked against `range`; a value outside it is refused naming it in `unit`.
TTypedValue EvaluateTypedQuantity(std::string_view text, double emptyValue, const TInputRange& range,
                                  std::string_view what, double factor, std::string_view unit,
                                  char decimalSeparator = '.');

// An element area in m² from its displayed unit (m² times `factor`): empty gives 1, 0 is
// allowed (the element takes no part).
TTypedValue EvaluateAreaExpression(std::string_view text, double factor = 1, std::string_view unit = "m²",
                                   char decimalSeparator = '.');
// A room volume in m³ from its displayed unit: empty gives 1.
TTypedValue EvaluateVolumeExpression(std::string_view text, double factor = 1, std::string_view unit = "m³",
                                     char decimalSeparator = '.');
