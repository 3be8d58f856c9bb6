#pragma once

// The plausible range of each value an outdoor-to-indoor calculation is made from. The
// window refuses a value outside its range when it is typed, the file reader when it is
// read, and the calculation never works with one: a room of a litre or of 1e300 m³ gives
// a room level that means nothing.

#include "tools/outdoor_indoor/outdoor_indoor_data.h"

#include "engine/input_ranges.h"

#include <string>
#include <string_view>

namespace OutdoorIndoorRange {
// 0 takes an element out of the facade; the largest is the facade of a large building.
inline constexpr TInputRange ElementArea{"area", "m²", 0, 10000};
// From a box room to a large hall.
inline constexpr TInputRange RoomVolume{"room volume", "m³", 1, 1.0e6};
// From a room lined with absorber to a stone church.
inline constexpr TInputRange ReverberationTime{"reverberation time", "s", 0.05, 30};
// Levels in dB; the standard source spectra reach -65 dB in a band at 0 dB(A).
inline constexpr TInputRange IncidentLevel{"incident sound level", "dB", -100, 200};
// The room level a file carries in the bands the window does not show, which the
// A-weighted level of a third-octave calculation sums with the others.
inline constexpr TInputRange RoomLevel{"room sound level", "dB", -100, 200};
inline constexpr TInputRange TransmissionLoss{"transmission loss", "dB", -100, 200};
inline constexpr TInputRange FacadeShapeLevelDifference{"facade shape level difference", "dB", -100, 100};
} // namespace OutdoorIndoorRange

// "The <what> (<value> <unit>) lies outside the plausible range <lowest> to <highest>
// <unit>." with the value and the limits times `factor`, in `unit` (the range's own unit
// when empty), written with the decimal mark `decimalSeparator`: a window names a value
// in the unit and the number format it shows.
std::string OutOfRangeMessage(const TInputRange& range, double value, std::string_view what,
                              char decimalSeparator, double factor = 1, std::string_view unit = {});

// Raises EngineError with OutOfRangeMessage when `value` (in the range's unit) is outside it.
void RequireInRange(const TInputRange& range, double value, std::string_view what, char decimalSeparator);

// Every value of `calc` that the calculation uses: each element's area, the room volume,
// and in the bands of its bandwidth the incident level, each element's transmission loss
// and facade shape level difference and the reverberation times; in third-octave mode
// also the incident and room levels of the bands outside the window's 21, which the
// A-weighted level sums. The first value outside its range raises EngineError naming it
// and its band, its numbers with the decimal mark `decimalSeparator`.
void RequireOutdoorIndoorRanges(const TOutdoorIndoorCalc& calc, char decimalSeparator);
