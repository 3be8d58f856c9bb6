#pragma once

// The colours and hatch styles of the faces shown in the materials editor: two slots
// per face (colour, texture). Colours are 0x00BBGGRR values as the lists store them.

#include <array>
#include <cstdint>

constexpr int DisplaySlotCount = 18;

using TDisplaySlots = std::array<std::int32_t, DisplaySlotCount>;
