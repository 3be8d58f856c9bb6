/*
 * Turns range checks into EngineError messages whose numbers carry the caller's decimal mark. It
 * walks a calculation's inputs in a fixed order: element areas first, then the volume, then band
 * by band. The first failure it meets names the value and its band.
 */
#include "tools/outdoor_indoor/outdoor_indoor_ranges.h"

#include "tools/outdoor_indoor/band_columns.h"

#include "engine/engine_error.h"
#include "engine/number_format.h"

#include <cmath>

namespace {

std::string Number(double value, char decimalSeparator)
{
    return FormatGeneral(value, 8, decimalSeparator);
}

std::string ElementName(std::size_t e)
{
    return "element " + std::to_string(e + 1);
}

} // namespace

std::string OutOfRangeMessage(const TInputRange& range, double value, std::string_view what,
                              char decimalSeparator, double factor, std::string_view unit)
{
    // An empty `unit` falls back to the range's own unit. If that is empty too, the numbers stand
    // bare, without a trailing blank.
    const std::string shownUnit(unit.empty() ? range.Unit : unit);
    const auto withUnit = [&shownUnit](const std::string& number) {
        return shownUnit.empty() ? number : number + " " + shownUnit;
    };
    const auto number = [decimalSeparator](double x) { return Number(x, decimalSeparator); };
    // The value and both limits are scaled by the same factor. With factor 0.5, a value of 30 and
    // a range of 1 to 100 show as 15 and 0.5 to 50.
    const double shown = value * factor;
    // A value that is NaN or infinite, or that overflows when scaled, is described in words
    // instead of printed.
    const std::string valueText = std::isfinite(shown) ? withUnit(number(shown)) : "not a finite number";
    return "The " + std::string(what) + " (" + valueText + ") lies outside the plausible range " +
           number(range.Lowest * factor) + " to " + withUnit(number(range.Highest * factor)) + ".";
}

void RequireInRange(const TInputRange& range, double value, std::string_view what, char decimalSeparator)
{
    if (!InRange(range, value))
        throw EngineError(OutOfRangeMessage(range, value, what, decimalSeparator));
}

void RequireOutdoorIndoorRanges(const TOutdoorIndoorCalc& calc, char decimalSeparator)
{
    namespace Range = OutdoorIndoorRange;
    const auto require = [decimalSeparator](const TInputRange& range, double value, const std::string& what) {
        RequireInRange(range, value, what, decimalSeparator);
    };
    const TBandColumns columns = BandColumnsFor(calc.Bandwidth);
    // Every one of the eight areas is checked before any other value, whether or not the window
    // shows that element.
    for (std::size_t e = 0; e < calc.Facade.size(); ++e)
        require(Range::ElementArea, calc.Facade[e].Area, "area of " + ElementName(e));
    require(Range::RoomVolume, calc.TheRoom.Volume, "room volume");
    for (std::size_t b = 0; b < calc.Lpinc.size(); ++b) {
        const bool shown = columns.Shows(b);
        // Octave mode uses no entry beside its seven octaves; the A-weighted level of third
        // octaves sums all 28 bands of the incident and room levels, shown or not.
        if (!shown && calc.Bandwidth != ThirdOctaveBands)
            continue;
        const std::string at = " at " + columns.BandNameAt(b, decimalSeparator);
        require(Range::IncidentLevel, calc.Lpinc[b], "incident sound level" + at);
        // In third-octave mode a band outside the window's columns has only its incident and room
        // levels checked; its time, losses and shape differences are not used.
        if (!shown) {
            require(Range::RoomLevel, calc.Lprev[b], "room sound level" + at);
            continue;
        }
        require(Range::ReverberationTime, calc.TheRoom.ReverberationTimes[b], "reverberation time" + at);
        // Each element's loss and shape difference is checked even when its area is 0, though such
        // an element adds nothing to the composite.
        for (std::size_t e = 0; e < calc.Facade.size(); ++e) {
            const TFacadeElement& element = calc.Facade[e];
            require(Range::TransmissionLoss, element.R[b], "transmission loss of " + ElementName(e) + at);
            require(Range::FacadeShapeLevelDifference, element.FacadeShapeLevelDifference[b],
                    "facade shape level difference of " + ElementName(e) + at);
        }
    }
}
