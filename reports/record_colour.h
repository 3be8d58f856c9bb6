#pragma once

// The records' colours (0x00BBGGRR: red in the low byte) and the platform's.

#include <QColor>

#include <cstdint>

QColor ColourOf(std::uint32_t colour);
std::uint32_t RecordColourOf(const QColor& colour);
