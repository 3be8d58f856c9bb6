#pragma once

// The colours the lists, the projects and the settings store: 0x00BBGGRR numbers.

#include <QColor>

#include <cstdint>

// A stored 0x00BBGGRR colour as the screen's colour; the stored value itself never changes.
QColor WindowsColour(std::int32_t colour);
// The stored colour of a screen colour.
std::int32_t WindowsColourValue(const QColor& colour);
