/*
 * Builds a calculation with the default times and room, and compares two calculations by their
 * inputs alone, element by element.
 */
#include "tools/outdoor_indoor/outdoor_indoor_data.h"

#include <algorithm>

namespace {

constexpr double DefaultReverberationTime = 0.5; // s
constexpr double DefaultVolume = 50.0;           // m³
constexpr int FirstCalculationOctave = 2;        // 63 Hz
constexpr int LastCalculationOctave = 8;         // 4 kHz

bool SameElementInputs(const TFacadeElement& a, const TFacadeElement& b)
{
    // Compares every element field except LprevElement, the share a calculation writes.
    return a.Description == b.Description && a.Area == b.Area && a.R == b.R &&
           a.FacadeShapeLevelDifference == b.FacadeShapeLevelDifference && a.Roct == b.Roct &&
           a.FacadeShapeLevelDifferenceOct == b.FacadeShapeLevelDifferenceOct &&
           a.DesignType == b.DesignType && a.AbsorptionType == b.AbsorptionType &&
           a.LineOfSightHeight == b.LineOfSightHeight;
}

} // namespace

TOutdoorIndoorCalc NewOutdoorIndoorCalc()
{
    TOutdoorIndoorCalc calc;
    // T is filled in every entry, but TOct only in octaves 2 to 8 (63 Hz to 4 kHz); its other
    // entries stay 0.
    calc.T.fill(DefaultReverberationTime);
    for (int band = FirstCalculationOctave; band <= LastCalculationOctave; ++band)
        calc.TOct[static_cast<std::size_t>(band)] = DefaultReverberationTime;
    InitSimpleRoom(calc.TheRoom, DefaultVolume, DefaultReverberationTime);
    return calc;
}

bool SameInputs(const TOutdoorIndoorCalc& a, const TOutdoorIndoorCalc& b)
{
    // Leaves out Lprev, Rcombined, LprevT0 and every octave array but TOct, so a recalculation
    // alone never makes two calculations differ.
    return a.Title == b.Title && a.Comment == b.Comment && a.Lpinc == b.Lpinc && a.T == b.T &&
           a.TOct == b.TOct && a.Bandwidth == b.Bandwidth && a.Standard == b.Standard &&
           a.TheRoom == b.TheRoom &&
           std::equal(a.Facade.begin(), a.Facade.end(), b.Facade.begin(), SameElementInputs);
}
