#pragma once

#include <cstdint>

// Colour numbers as the settings store them: red in the lowest byte, then green, then blue.
inline constexpr std::int32_t BlackColour = 0x000000;
inline constexpr std::int32_t WhiteColour = 0xFFFFFF;

// The text colour that reads on a background of `colour`: black on light colours
// (2·red + 5·green + blue at least 1024), white on dark ones.
std::int32_t ContrastTextColour(std::int32_t colour);
