#pragma once

#include <cstdint>

// Picture kinds of the cross-section, by construction page and construction type; the
// header notes of a report follow them too.
namespace DrawKinds {
constexpr std::uint8_t SingleWall = 0;
constexpr std::uint8_t SingleCeiling = 1;
constexpr std::uint8_t SingleFloor = 2;
constexpr std::uint8_t SingleRoof = 3;
constexpr std::uint8_t DoubleWall = 4;
constexpr std::uint8_t DoubleCeiling = 5;
constexpr std::uint8_t DoubleFloor = 6;
constexpr std::uint8_t Glazing = 7;
constexpr std::uint8_t DoubleRoof = 8;
constexpr std::uint8_t TripleWall = 9;
constexpr std::uint8_t PorousMaterial = 10;
constexpr std::uint8_t Porous = PorousMaterial;
constexpr std::uint8_t TripleCeiling = 12;
constexpr std::uint8_t TripleFloor = 13;
constexpr std::uint8_t TripleRoof = 14;
constexpr std::uint8_t FourPanelWall = 15;
constexpr std::uint8_t FourPanelCeiling = 16;
constexpr std::uint8_t FourPanelFloor = 17;
constexpr std::uint8_t FourPanelRoof = 18;
} // namespace DrawKinds
