#pragma once

// The colours the lists, the projects and the settings store: 0x00BBGGRR numbers, red in
// the low byte.

#include <QColor>

#include <cstdint>

// A stored colour as the screen's colour; the stored value itself never changes.
QColor ColourOf(std::uint32_t colour);
// The stored colour of a screen colour.
std::uint32_t RecordColourOf(const QColor& colour);
