#pragma once

// The colours and hatch styles of the faces shown in the materials editor: two slots
// per face (colour, texture), and in slots 18 and 19 the pair handed to and taken
// from the texture dialog. Colours are 0x00BBGGRR values as the lists store them.

#include <array>
#include <cstdint>

constexpr int DisplaySlotCount = 20;
constexpr int TextureDialogColourSlot = 18;
constexpr int TextureDialogTextureSlot = 19;

extern std::array<std::int32_t, DisplaySlotCount> DisplaySlots;
