#pragma once

// Facade shape level differences of EN 12354-3 (whole dB) by the shape of the facade in
// front of an element (1 plane facade, 2 to 5 galleries, 6 to 8 balconies, 9 terrace with
// an open fence, 10 terrace), the height of the line of sight and the absorption under the
// roof above it. A positive difference lowers the level reaching the element.

#include <cstdint>

// Raises EngineError when a shape lies outside 1 to 10 or a class outside 0 to 2.
int FacadeShapeLevelDifference(std::int32_t designType, std::int32_t lineOfSight, std::int32_t absorption);
