#pragma once

// Renders the cross-section's shapes with QPainter, at the drawing's own scale or as the
// panel shows it (a fit: scaled as one piece and placed), into a painter of the caller's
// or into an image of a given size on the picture's background colour. What lies outside
// the image, or beyond where the picture's frame cuts the drawing, is clipped.

#include "app/cross_section_canvas.h"
#include "app/cross_section_fit.h"
#include "widgets/stored_colour.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

#include <cstdint>
#include <vector>

class QPainter;

void PaintCrossSection(QPainter& painter, const std::vector<DrawShape>& shapes, const TPictureFrame& frame = {},
                       const TPictureFit& fit = {});
QImage RenderCrossSection(const std::vector<DrawShape>& shapes, QSize size, std::uint32_t background,
                          const TPictureFrame& frame = {}, const TPictureFit& fit = {});

// A text of the drawing as it is set in widget pixels: its font, the box it fills and
// whether it reads upwards. A shrunk drawing keeps its texts legible: they grow from
// the side that faces what they label (a dimension's text stands on its line).
struct TTextCell {
    QString Text;
    QFont Font;
    QRectF Box;
    bool Upwards = false;
};
TTextCell TextCellOf(const DrawShape& text, const TPictureFit& fit);
