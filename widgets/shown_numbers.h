#pragma once

// The user's numbers in a window's fields, labels and grids: the texts of engine/user_numbers.h
// as Qt text, with the decimal separator `separator` of the user's number format. Two
// behaviours, each with its own names:
// - a shown value (ShownFixedText, ShownGeneralText): one that is not finite shows as empty;
// - a value the window has just computed or checked (FiniteFixedText, FiniteGeneralText):
//   it must be finite, and one that is not raises EngineError.
// A typed or pasted number is read with the engine's ParseRealWithSeparator (TypedReal
// raises with NotANumberMessage, which says why it is no number).

#include "engine/user_numbers.h"

#include <QString>

// Fixed notation with `precision` significant digits and `decimals` decimals (none below 0).
QString ShownFixedText(double value, int precision, int decimals, char separator);
QString FiniteFixedText(double value, int precision, int decimals, char separator);
// General notation with `precision` significant digits.
QString ShownGeneralText(double value, int precision, char separator);
QString FiniteGeneralText(double value, int precision, char separator);
