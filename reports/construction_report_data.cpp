/*
 * Chooses the cross-section picture kind the report draws for a construction page and a
 * construction type.
 */
#include "reports/construction_report_data.h"

int PictureKindFor(int page, int constructionType, int previous)
{
    if (page == 5)
        return DrawKinds::Glazing;
    if (page == 6)
        return DrawKinds::Porous;
    if (constructionType < 0 || constructionType > 3)
        return previous;
    // Rows follow the page groups of the switch below, columns the construction type; page 3 with
    // type 2, for example, gives ByRow[2][2].
    static constexpr int ByRow[4][4] = {{0, 1, 2, 3}, {4, 5, 6, 8}, {9, 12, 13, 14}, {15, 16, 17, 18}};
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
        return previous;
    }
    return ByRow[row][constructionType];
}
