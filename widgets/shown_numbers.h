#pragma once

// Numbers a window shows in its fields, labels and grids: the engine's shown formats with
// the decimal separator `separator` of the user's number format, as text for Qt. A value
// that is not finite shows as empty.

#include <QString>

// Fixed notation with `precision` significant digits and `decimals` decimals (none below 0).
QString FixedText(double value, int precision, int decimals, char separator);
// General notation with `precision` significant digits.
QString GeneralText(double value, int precision, char separator);
