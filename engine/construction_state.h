#pragma once

// The program's evaluation standard. A calculation does not read it: it takes
// the standard from its settings.

#include "engine/loaded_lists.h"

#include <cstdint>

// The standard the program rates by: 0 ISO 717, 1 ASTM. The window copies it
// into the settings of each calculation.
extern std::uint8_t EvaluationStandard;
