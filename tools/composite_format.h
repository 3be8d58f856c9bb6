#pragma once

// How the calculator writes its numbers in the grids, on the clipboard and in the report,
// with the decimal separator of the user's number format.

#include <string>

// An area: "5.0E-2" (two significant digits) between 0 and 0.1, otherwise fixed with one
// decimal; `precision` significant digits before fixed notation gives way to an exponent.
std::string CompositeAreaText(double area, char decimalSeparator, int precision = 15);

// A level or transmission loss rounded to whole decibels, halves to even.
std::string WholeDecibelText(double value, char decimalSeparator);

// Fixed with one decimal.
std::string OneDecimalText(double value, char decimalSeparator);

// Fixed with one decimal, or with as many as the value needs to read back as itself
// ("0.01", "26.909776041774305"): for a text that is read again.
std::string ExactDecimalText(double value, char decimalSeparator);

// Two significant digits in exponent notation, at least one exponent digit ("5.0E-2").
std::string ShortExponentText(double value, char decimalSeparator);
