#pragma once

// One leaf of a double or triple construction on its own: its transmission loss
// as a single panel, its surface mass and its critical frequency, from which the
// cavity and bridge models of the whole construction start.

#include "engine/construction_records.h"
#include "engine/frequency_bands.h"
#include "engine/panel_context.h"

struct Leaf {
    FinePoints tl{};
    double m = 0;
    double fc = 0;
};

// The leaf `panel` in the element of `context`; a `stiffnessDivisor` above 1 softens
// its bending stiffness (a large one makes the leaf limp over the whole list).
Leaf LeafTL(const TMultiLayer& panel, const TPanelContext& context, double stiffnessDivisor = 1.0);
