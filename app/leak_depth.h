#pragma once

// The depth a leak runs through: the thickness of the construction the calculation kind
// predicts, which the leak page's depth buttons suggest.

#include "engine/construction.h"

#include <cstdint>
#include <optional>

// Metres through the panels and cavities of `kind` (glazing: its panes and gaps by
// `glazingType`, 0 single, 1 double, 2 triple; the porous material: its layer); none for
// floors and roofs, which have no leak.
std::optional<double> LeakDepthOfConstruction(const TConstruction& construction, CalcType kind,
                                              std::uint8_t glazingType);
