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

// A real as ParseReal reads it, but with `separator` as the only decimal mark
// (a typed number follows the user's regional setting).
std::optional<double> ParseRealWithSeparator(std::string_view text, char separator);

// ParseReal raising EngineError "'<text>' is not a valid floating point value".
double TextToReal(std::string_view text);

// ParseInteger raising EngineError "'<text>' is not a valid integer value".
long long TextToInteger(std::string_view text);
