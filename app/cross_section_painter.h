#pragma once

// Renders the cross-section's shapes with QPainter: into a painter of the caller's (a
// report's page), or into an image of a given size on the picture's background colour.
// What lies outside the image is clipped.

#include "app/cross_section_canvas.h"

#include <QColor>
#include <QImage>
#include <QSize>

#include <cstdint>
#include <vector>

class QPainter;

QColor ColourOf(std::uint32_t colour);
std::uint32_t RecordColourOf(const QColor& colour);

void PaintCrossSection(QPainter& painter, const std::vector<DrawShape>& shapes);
QImage RenderCrossSection(const std::vector<DrawShape>& shapes, QSize size, std::uint32_t background);
