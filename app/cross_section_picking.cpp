/*
 * Maps a click on the cross-section to what the property grid edits. PickAt reads the interval
 * numbers under the point from the bounds the drawing left, and PickedElement turns them into a
 * target, cavity record, panel and layer. Both start from the previous result, so a miss keeps the
 * last pick.
 */
#include "app/cross_section_picking.h"

namespace {

constexpr int Wall = 0;
constexpr int Glazing = 4;
constexpr int Porous = 5;

bool Upright(int constructionType)
{
    return constructionType == Wall || constructionType == Glazing || constructionType == Porous;
}

// The last interval [bounds[i-1], bounds[i]) holding `position`, from 1; `none` when none does.
template <std::size_t N> int Interval(const std::array<int, N>& bounds, int position, int none)
{
    // The last match wins. With bounds {0, 10, 20, 30}, position 15 gives 2, and position 30 gives
    // `none` because each interval is open at its end.
    int hit = none;
    for (std::size_t i = 1; i < N; ++i)
        if (bounds[i - 1] <= position && position < bounds[i])
            hit = static_cast<int>(i);
    return hit;
}

// Between studs or joists (odd intervals) the cavity's absorber; on one, its frame.
int CavityTarget(int crossIndex)
{
    // A cross index of 0, before any click, counts as even and gives the frame.
    return crossIndex % 2 == 1 ? 1 : 2;
}

} // namespace

TPick PickAt(const TCrossSection& drawing, int constructionType, QPoint position, TPick previous)
{
    const bool upright = Upright(constructionType);
    TPick pick = previous;
    pick.Index = Interval(drawing.LayerBounds, upright ? position.x() : position.y(), previous.Index);
    // Glazing and porous types keep their previous CrossIndex; walls read it along y, the other
    // types along x.
    if (constructionType != Glazing && constructionType != Porous)
        pick.CrossIndex = Interval(
            drawing.CrossBounds, constructionType == Wall ? position.y() : position.x(), previous.CrossIndex);
    return pick;
}

TPickedElement PickedElement(TPick pick, int constructionType, TPickedElement current)
{
    TPickedElement e = current;
    // Only the target is reset, so an index that no case below takes leaves the current panel and
    // layer, opened as a layer.
    e.Target = 0;
    const int i = pick.Index;
    if (constructionType <= 3) {
        // Walls calculate with cavity records 0 and 1, the lying types with 3 and 4.
        const int firstCavity = constructionType == Wall ? 0 : 3;
        if (i >= 1 && i <= 6) {
            e.Panel = 1;
            e.Layer = i;
        } else if (i == 7) {
            e.Target = CavityTarget(pick.CrossIndex);
            e.Cavity = firstCavity;
        } else if (i >= 8 && i <= 13) {
            e.Panel = 2;
            e.Layer = i - 7;
        } else if (i == 14) {
            e.Target = CavityTarget(pick.CrossIndex);
            e.Cavity = firstCavity + 1;
        } else if (i >= 15 && i <= 20) {
            e.Panel = 3;
            e.Layer = i - 14;
        }
    } else if (constructionType == Glazing) {
        e.Layer = 1;
        if (i == 1) {
            e.Panel = 5;
        } else if (i == 2) {
            e.Target = 2;
            e.Cavity = 6;
        } else if (i == 3) {
            e.Panel = 6;
        } else if (i == 4) {
            e.Target = 2;
            e.Cavity = 7;
        } else if (i >= 5 && i <= 8) {
            e.Panel = 7;
        }
    } else if (constructionType == Porous && i == 1) {
        e.Target = 3;
    }
    return e;
}
