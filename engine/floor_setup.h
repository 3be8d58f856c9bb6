#pragma once

// Setting up joists and floor coverings before the floor models run.

#include "engine/floor_records.h"

#include <cstdint>
#include <string_view>

// Fills a joist spanning a floor of length `floorLength` (m). Beam 1 (I-beam)
// takes a 19 mm web and an 88.9 mm flange whatever the width; a width that
// ends up 0 becomes 50 mm.
void InitJoist(TJoist& joist, double floorLength, std::string_view name, std::uint8_t beam, double density,
               double modulus, double eta, double width, double depth, double spacing);

// As InitJoist, without the 50 mm default for a zero width.
void SetJoist(TJoist& joist, double floorLength, std::string_view name, std::uint8_t beam, double density,
              double modulus, double eta, double width, double depth, double spacing);

// The twelve properties as the covering holds them.
TFloorCoverProperties FloorCoverProperties(const TFloorCover& cover);

// Puts the twelve properties into the covering as they are, zeros included.
void SetCoverProperties(TFloorCover& cover, const TFloorCoverProperties& properties);

// The 120 mm concrete slab on which a covering's improvement is computed.
constexpr double ReferenceSlabDensity = 2340;
constexpr double ReferenceSlabEta = 0.01;
constexpr double ReferenceSlabModulus = 1.1e10;
constexpr double ReferenceSlabThickness = 0.12;

// Sets a covering's properties (a ratio or Poisson's ratio of exactly 0 keeps
// the stored value), stores the tag, clears CalculatedDeltaL, sets the
// reference slab and initialises `joist` as the placeholder timber joist of a
// floor `floorLength` long that the covering models work with (keeping the
// joist's width).
void SetFloorCoverProperties(TFloorCover& cover, TJoist& joist, double floorLength, std::int32_t tag,
                             const TFloorCoverProperties& properties);
