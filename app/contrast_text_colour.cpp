/*
 * Picks black or white text for a background colour from a weighted sum of its three colour bytes.
 */
#include "app/contrast_text_colour.h"

std::int32_t ContrastTextColour(std::int32_t colour)
{
    const auto c = static_cast<std::uint32_t>(colour);
    const std::uint32_t red = c & 0xFF;
    const std::uint32_t green = (c >> 8) & 0xFF;
    const std::uint32_t blue = (c >> 16) & 0xFF;
    return 2 * red + 5 * green + blue >= 1024 ? BlackColour : WhiteColour;
}
