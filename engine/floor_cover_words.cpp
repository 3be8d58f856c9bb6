/*
 * Turns a covering's category, base floor and underlay flag into the interface-language words.
 * Each result is a reference into the given TInterfaceTexts, so it lives only as long as that
 * object.
 */
#include "engine/floor_cover_words.h"

#include <array>
#include <cstddef>

const std::string& FloorCategoryText(FloorCategory category, const TInterfaceTexts& t)
{
    const std::array<const std::string*, FloorCategoryCount> words = {
        &t.txtAllFloors,    &t.txtTile,   &t.txtScreed, &t.txtTimber,        &t.txtVinyl,
        &t.txtCork,         &t.txtRubber, &t.txtCarpet, &t.txtFloatingFloor, &t.txtRaisedAccessFloor,
        &t.txtMiscellaneous};
    const auto i = static_cast<std::size_t>(category);
    // A category value past the end of the table falls to the last word, the one for
    // miscellaneous.
    return *words[i < words.size() ? i : words.size() - 1];
}

const std::string& BaseFloorText(BaseFloor base, const TInterfaceTexts& t)
{
    switch (base) {
    case BaseFloor::HeavyWeight:
        return t.txtHeavyWeight;
    case BaseFloor::LightWeight:
        return t.txtLightWeight;
    case BaseFloor::All:
        break;
    }
    // All, and any value outside the enumeration, get the word for all.
    return t.txtAll;
}

const std::string& UnderlayText(bool underlay, const TInterfaceTexts& t)
{
    return underlay ? t.txtTrue : t.txtFalse;
}
