#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The short month names a printed date uses in each interface language, January first.
using TMonthNames = std::array<std::string_view, 12>;

// The short month names of interface language `language` (numbered as the language
// switch numbers them; the high bit is ignored). A language without names of its own gets
// the English ones.
const TMonthNames& ShortMonthNames(std::uint8_t language);
