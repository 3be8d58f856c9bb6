#pragma once

// One outdoor-to-indoor calculation: the free-field level outside a facade, up to eight
// facade elements with their transmission loss and facade shape, the receiving room, and
// the results the calculation leaves in it. A value: the calculator window owns one, and
// opening a file builds a new one before it takes its place.

#include "engine/frequency_bands.h"
#include "engine/simple_room.h"

#include <array>
#include <cstdint>
#include <string>

inline constexpr int FacadeElementCount = 8;
// The window edits the first five elements; all eight enter the composite.
inline constexpr int ShownElementCount = 5;

// Bandwidth of a calculation.
inline constexpr std::int32_t OctaveBands = 0;
inline constexpr std::int32_t ThirdOctaveBands = 1;
// The standard the calculation is shown under (the formulas are the same).
inline constexpr std::int32_t StandardEN12354 = 0;
inline constexpr std::int32_t StandardASTME966 = 1;

// Facade shapes (1 plane facade to 10 terrace), line-of-sight and roof-absorption classes.
inline constexpr std::int32_t FirstDesignType = 1;
inline constexpr std::int32_t LastDesignType = 10;
inline constexpr std::int32_t ClassCount = 3;

struct TFacadeElement {
    std::string Description;
    double Area = 0; // m²; 0 or less: the element takes no part
    spectrum R{};    // transmission loss, dB
    // Facade shape level difference (or shielding); a positive value lowers the room level.
    spectrum FacadeShapeLevelDifference{};
    // The element's share of the room level, dB; entry 0 holds its single-number value.
    spectrum LprevElement{};
    OctSpectrum Roct{};                          // carried through the file only
    OctSpectrum FacadeShapeLevelDifferenceOct{}; // carried through the file only
    std::int32_t DesignType = FirstDesignType;   // facade shape 1 to 10
    std::int32_t AbsorptionType = 0;             // roof absorption: < 0.3, 0.3 to 0.9, > 0.9
    std::int32_t LineOfSightHeight = 0;          // < 1.5 m, 1.5 to 2.5 m, > 2.5 m
};

struct TOutdoorIndoorCalc {
    std::string Title;
    std::string Comment;  // lines separated by CR LF
    spectrum Lpinc{};     // incident free-field level outside the facade, dB
    spectrum Lprev{};     // reverberant level in the room, dB (result)
    spectrum T{};         // reverberation times carried through the file, s
    spectrum Rcombined{}; // composite transmission loss of all elements, dB (result)
    spectrum LprevT0{};   // room level normalised to 0.5 s, dB (result)
    OctSpectrum LpincOct{};
    OctSpectrum LprevOct{};
    OctSpectrum TOct{};
    OctSpectrum LprevElementOct{};
    OctSpectrum LprevOctT0{};
    std::array<TFacadeElement, FacadeElementCount> Facade;
    // The calculation uses the volume and the reverberation times; the rest rides along.
    TSimpleRoom TheRoom;
    std::int32_t Bandwidth = OctaveBands;
    std::int32_t Standard = StandardEN12354;
};

// A calculation with the defaults of a new one: levels 0 dB, times 0.5 s, a room of 50 m³,
// eight empty elements (plane facade). The window then gives the first element 10 m².
TOutdoorIndoorCalc NewOutdoorIndoorCalc();

// Whether two calculations are made from the same values: everything but the levels a
// calculation finds (the room levels and each element's share).
bool SameInputs(const TOutdoorIndoorCalc& a, const TOutdoorIndoorCalc& b);
