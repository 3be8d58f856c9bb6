/*
 * Unpacks and packs the three bytes and drops alpha: 0x0000FF80 gives red 128, green 255 and blue
 * 0, and it packs back unchanged.
 */
#include "widgets/stored_colour.h"

QColor ColourOf(std::uint32_t colour)
{
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

std::uint32_t RecordColourOf(const QColor& colour)
{
    return static_cast<std::uint32_t>(colour.red()) | (static_cast<std::uint32_t>(colour.green()) << 8) |
           (static_cast<std::uint32_t>(colour.blue()) << 16);
}
