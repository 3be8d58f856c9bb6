#pragma once

// What gathering keeps of the main window's entries besides its construction: the layer
// entries as typed (display units), the first frame page's dimensions and the joist depths
// (metres), which the input checks fall back on and the floor and roof set-ups use.

#include "engine/display_units.h"
#include "engine/input_ranges.h"
#include "engine/interface_texts.h"

#include <QString>

#include <array>
#include <string>

struct TGatheredInputs {
    // Thickness entries of the layer fields in display units, one row of 10 per panel
    // number (rows 1..4 the panels, 5..7 the glazing panes; columns 1..6 the layers).
    std::array<std::array<double, 10>, 8> LayerThicknessInputs{};
    // Number of sheets of each layer, laid out as LayerThicknessInputs (1 for each pane).
    std::array<std::array<int, 10>, 8> LayerLiningInputs{};

    // The stud or joist spacing and the air gap of the first frame page, with the copies
    // the roof checks fall back on.
    double StudToStud = 0.6;
    double FrameAirgap = 0.1;
    double StudToStudCopy = 0.6;
    double FrameAirgapCopy = 0.1;

    // Joist depths of the first and second floor cavity as gathered from their fields,
    // and the first read the way the field is typed (a whole number and a fraction allowed).
    double FloorJoistDepth = 0.25;
    double FloorJoistDepth2 = 0.25;
    double FloorJoistDepthCopy = 0.25;
};

// The connection code of an item of the wall frame-type groups (frame page 1..3); no
// code for an item beyond the list, or none chosen. `fixedOnWasher`: a panel of the
// first cavity is fixed on washers, which turns a timber stud of page 1 into code 22.
int WallConnectionCode(int item, int page, bool fixedOnWasher, int current);
// The connection code of an item of the ceiling frame groups; `current` when there is none.
int CeilingConnectionCode(int item, int current);

// Below this flow resistivity (rayl/m) an absorber counts as air: not installed.
inline constexpr double InstalledAbsorberResistivity = 150;
// Lengths typed in display units come back in metres with a rounding error of their own.
inline constexpr double RangeTolerance = 1e-9;
// Whether a typed length (metres) lies within its range, the limits themselves allowed.
bool InTypedRange(const TInputRange& range, double metres);
// The message refusing a typed length outside its range, in display units: "<name> must
// be greater than zero", "... must be at least 25 mm" or "... must be at most 1000 mm".
QString RangeRefusal(const std::string& name, const TInputRange& range, double metres,
                     const TDisplayUnits& units, const TInterfaceTexts& texts);
// The thickness unit of the display as a message writes it after a number (" mm", " in").
QString LengthUnitText(const TInterfaceTexts& texts);
