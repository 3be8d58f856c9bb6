#pragma once

// What a right click on the cross-section hits: the interval along the depth (a layer of
// a panel or a cavity) and across it (between studs or on one), read from the bounds the
// last drawing left, and the element the property grid then edits.

#include "app/cross_section_geometry.h"

#include <QPoint>

// The intervals hit by the last click: along the depth 1..21, across 1..8; 0 before
// any. A click outside every interval keeps the previous one.
struct TPick {
    int Index = 0;
    int CrossIndex = 0;
    bool operator==(const TPick&) const = default;
};

TPick PickAt(const TCrossSection& drawing, int constructionType, QPoint position, TPick previous);

// The element a pick stands for: a target of the property grid (0 layer, 1 absorber,
// 2 frame, 3 facing), the cavity record of an absorber or frame, the layer's panel and
// layer (from 1).
struct TPickedElement {
    int Target = 0;
    int Cavity = 0;
    int Panel = 1;
    int Layer = 1;
    bool operator==(const TPickedElement&) const = default;
};

// `current` is the element the grid opens on when the pick names none (its panel and
// layer). Ceilings, floors and roofs name their own cavity records, which their
// calculations read.
TPickedElement PickedElement(TPick pick, int constructionType, TPickedElement current);
