#pragma once

// Numbers as the reports print them: the shown formats in the user's decimal separator.
// A value that is not finite, or beyond 1e15 (more digits than a column holds), prints as
// "-": nothing undefined reaches the page.

#include <string>

// Nearest integer, halves to the even neighbour.
int ReportRound(double value);
// General format with `precision` significant digits.
std::string ReportGeneral(double value, int precision, char separator);
// Fixed format with `decimals` decimals (none below 0) and `precision` digits at most.
std::string ReportFixed(double value, int precision, int decimals, char separator);
