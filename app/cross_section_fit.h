#pragma once

// The cross-section as the main window's panel shows it: the drawing, made to its own
// pixel scale, shrunk as one piece (the same scale both ways, so its proportions stay)
// until all of it fits the room the panel gives, and placed at the room's top left
// corner. Texts keep a legible size however small the drawing is. A drawing that fits at
// its own size is shown at that size.

#include "app/cross_section_canvas.h"
#include "app/cross_section_geometry.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QTransform>

#include <optional>
#include <vector>

// What of the drawing plane a picture is. Walls and floors are longer than any picture:
// an upright picture ends below the stretch of wall a copy takes, a lying one at the
// width of the picture it was drawn for. Across the depth the picture is whole. The rain
// field over a roof counts as drawn wherever the drops fall, so the picture stands still
// while the rain is redrawn.
struct TPictureFrame {
    std::optional<int> CutBelow; // y where an upright picture ends
    std::optional<int> CutRight; // x where a lying picture ends
    std::optional<QRect> Kept;   // a region the picture always takes in
};

TPictureFrame PictureFrameOf(const TCrossSection& drawing);

// Where the drawing stands in the panel: a drawing point p shows at Origin + Scale · p.
struct TPictureFit {
    double Scale = 1;
    QPointF Origin;

    QPointF ToWidget(QPointF drawing) const { return Origin + drawing * Scale; }
    // The drawing point under a widget pixel.
    QPoint ToDrawing(QPointF widget) const;
    QTransform Transform() const { return QTransform(Scale, 0, 0, Scale, Origin.x(), Origin.y()); }
};

// The bounds of what the drawing paints when shown with `fit`, in widget pixels; empty
// for an empty drawing.
QRectF DrawnBounds(const std::vector<DrawShape>& shapes, const TPictureFrame& frame, const TPictureFit& fit);

// The largest fit, no larger than the drawing's own scale, that shows all of it inside
// `room`, its top left corner at the room's.
TPictureFit FitPicture(const std::vector<DrawShape>& shapes, const TPictureFrame& frame, QRect room);
