#pragma once

// What the airborne panel models read beside the panels themselves: the size
// of the element (finite-size correction, radiation at an angle), Sewell's
// correction and the damping of its edges (loss factors), and whether a
// trapezoidal sheet within the rib model's range takes that model.

#include "engine/construction_records.h"

struct TPanelContext {
    TPartition Partition;
    bool UseLamWindle = false;
};
