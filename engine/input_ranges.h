#pragma once

// The plausible physical range of each value a construction is built from, in SI
// units. A value outside its range is refused wherever it comes from (typed in the
// main window, read from a project file or from a list record) and never calculated
// with: a layer of a kilometre or a modulus of 1e308 Pa gives a rating that means
// nothing. The file ranges include zero where an unused record holds it (a layer
// without sheets, a core that is not there); the typed ranges say what a user may
// enter for a part in use.

#include "engine/construction_records.h"
#include "engine/floor_records.h"
#include "engine/leak_models.h"

#include <string>
#include <string_view>

struct TInputRange {
    std::string_view Name; // what the value is, as a message names it
    std::string_view Unit; // the SI unit, as a file message shows it
    double Lowest;
    double Highest;
    bool LowestAllowed = true; // false: only values above Lowest
};

namespace InputRange {
// Sheets, cores and coverings: from a film to a thick masonry leaf.
inline constexpr TInputRange Thickness{"thickness", "m", 0, 1.0};
// From an empty core to lead and beyond.
inline constexpr TInputRange Density{"density", "kg/m³", 0, 25000};
inline constexpr TInputRange YoungsModulus{"Young's modulus", "Pa", 0, 1.0e12};
inline constexpr TInputRange LossFactor{"loss factor", "", 0, 1.0};
inline constexpr TInputRange PoissonsRatio{"Poisson's ratio", "", 0, 0.5};
// Identical sheets in one layer.
inline constexpr TInputRange Linings{"number of linings", "", 0, 20};
// The ribs of a profiled sheet.
inline constexpr TInputRange ProfileDimension{"profile dimension", "m", 0, 2.0};
// Cavities: the gap between the leaves, the spacing of studs or joists, the flow
// resistivity of the absorber and of the connection model.
inline constexpr TInputRange AirGap{"air gap", "m", 0, 3.0};
inline constexpr TInputRange StudSpacing{"stud spacing", "m", 0, 10.0};
inline constexpr TInputRange AbsorberDensity{"absorber density", "kg/m³", 0, 2000};
inline constexpr TInputRange FlowResistivity{"flow resistivity", "Pa·s/m²", 0, 1.0e6};
// The element: height and length of a wall, width and length of a floor.
inline constexpr TInputRange ElementDimension{"element dimension", "m", 0, 100, false};
// A free field reaches the element between normal and grazing incidence.
inline constexpr TInputRange IncidentAngle{"incident angle", "rad", 0, 1.5707963267948966};
// Joists and leaks.
inline constexpr TInputRange JoistDimension{"joist dimension", "m", 0, 10.0};
inline constexpr TInputRange LeakDimension{"leak dimension", "m", 0, 100.0};
inline constexpr TInputRange SealMass{"seal mass", "kg/m²", 0, 10000};
// Rain from a drizzle to beyond the heaviest cloudburst recorded.
inline constexpr TInputRange RainfallRate{"rainfall rate", "mm/h", 0, 1000};
// The receiving room.
inline constexpr TInputRange RoomVolume{"room volume", "m³", 0, 1.0e6, false};
inline constexpr TInputRange RoomDimension{"room dimension", "m", 0, 1000};
inline constexpr TInputRange RoomSurfaceArea{"room surface area", "m²", 0, 1.0e6};
inline constexpr TInputRange ReverberationTime{"reverberation time", "s", 0, 100};
// A reference spectrum, with -50 dB standing for a band without a value.
inline constexpr TInputRange ReferenceLevel{"reference level", "dB", -1000, 1000};

// What the main window accepts for the parts in use, in metres.
inline constexpr TInputRange LayerThickness{"thickness", "m", 0, 1.0, false};
inline constexpr TInputRange PaneThickness{"pane thickness", "m", 0, 0.1, false};
inline constexpr TInputRange InterlayerThickness{"interlayer thickness", "m", 0, 0.02, false};
inline constexpr TInputRange GlazingGap{"space between panes", "m", 0, 1.0};
inline constexpr TInputRange TypedAirGap{"air gap", "m", 0, 3.0, false};
inline constexpr TInputRange TypedStudSpacing{"stud spacing", "m", 0, 10.0, false};
// The porous absorber model holds from 25 mm to 400 mm.
inline constexpr TInputRange AbsorberThickness{"absorber thickness", "m", 0.025, 0.4};
inline constexpr TInputRange UnderlayThickness{"underlay thickness", "m", 0, 0.5};
inline constexpr TInputRange JoistDepth{"joist depth", "m", 0, 2.0, false};
inline constexpr TInputRange TypedFlowResistivity{"flow resistivity", "Pa·s/m²", 0, 1.0e6, false};
} // namespace InputRange

// The range without its lowest end: what a user may type for a part in use (a density
// of zero is no material), within what a file may hold.
constexpr TInputRange AboveLowest(TInputRange range)
{
    range.LowestAllowed = false;
    return range;
}

// Whether `value` is a finite number within the range.
bool InRange(const TInputRange& range, double value);

// "<name> <value> <unit> lies outside the plausible range <lowest> to <highest> <unit>",
// the numbers with the decimal separator `decimalSeparator` (a window passes the user's).
std::string OutOfRangeText(const TInputRange& range, double value, char decimalSeparator = '.');

// Raises EngineError "Format error in <where>: <name> <value> ... lies outside ..."
// when `value` is outside the range.
void CheckRange(const TInputRange& range, double value, std::string_view where);

// The checks of whole records as a file holds them; `where` names the record, and
// each message adds the value's own element name.
void CheckSheetRanges(const TSheetMaterial& sheet, std::string_view where);
void CheckCoreRanges(const TCoreMaterial& core, std::string_view where);
void CheckProfileRanges(const TProfile& profile, std::string_view where);
void CheckPlateRanges(const TPlate& plate, std::string_view where);
void CheckAbsorberRanges(const TInfill& absorber, std::string_view where);
void CheckCavityRanges(const TCavity& cavity, std::string_view where);
void CheckPartitionRanges(const TPartition& partition, std::string_view where);
void CheckJoistRanges(const TJoist& joist, std::string_view where);
void CheckFloorCoverRanges(const TFloorCover& cover, std::string_view where);
void CheckLeakRanges(const TLeakageParameters& leak, std::string_view where);
