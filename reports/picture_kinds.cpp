/*
 * Chooses the cross-section picture kind from the construction page shown and the construction
 * type.
 */
#include "reports/picture_kinds.h"

namespace {
// Pages of the construction page control.
constexpr int GlazingPage = 5;
constexpr int FacingPage = 6;
} // namespace

std::uint8_t PictureKindFor(int page, int constructionType, std::uint8_t previous)
{
    if (page == GlazingPage)
        return DrawKinds::Glazing;
    if (page == FacingPage)
        return DrawKinds::PorousMaterial;
    // Rows follow groups of pages and columns the construction type 0 to 3; page 3 with type 2
    // gives kinds[2][2], which is TripleFloor.
    constexpr std::uint8_t kinds[4][4] = {{0, 1, 2, 3}, {4, 5, 6, 8}, {9, 12, 13, 14}, {15, 16, 17, 18}};
    int row = -1;
    switch (page) {
    case 0:
        row = 0;
        break;
    case 1:
    case 2:
        row = 1;
        break;
    case 3:
    case 4:
        row = 2;
        break;
    case 7:
    case 8:
        row = 3;
        break;
    default:
        break;
    }
    // Other pages or out-of-range types keep the previous kind.
    if (row < 0 || constructionType < 0 || constructionType > 3)
        return previous;
    return kinds[row][constructionType];
}
