#pragma once

// Labelled sections of the junctions whose flanking limits the program holds: the five
// light-weight junctions (paths 0 to 4) and the five masonry junctions (paths 20 to 24).

#include <QImage>
#include <QSize>

// Whether a flanking path has a drawing of its junction.
bool HasJunctionDrawing(int flankingPath);

// The junction of a flanking path, drawn to fill `size` (device-independent pixels) at
// the screen's `pixelRatio`; a null image for a path without a drawing.
QImage DrawFlankingJunction(int flankingPath, QSize size, qreal pixelRatio = 1);
