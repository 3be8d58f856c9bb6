#pragma once

// The cross-section of a construction as plain data: the walk along a wall (upright
// pictures: walls, glazing, porous material) or down a lying construction (ceilings,
// floors, roofs) that places every layer, cavity, frame, covering and facing, the
// dimension line, the leak marker, rain drops over roofs and the incidence arrow, and the
// values other commands read from the last drawing: where the layers and studs lie for
// picking, the rectangle a copy takes, the receiving face and the depth of the
// construction. Pixels run from the picture's top left corner; upright pictures draw
// one pixel per millimetre across the depth, lying pictures one per two millimetres,
// and the element's length one per two millimetres in both.

#include "app/cross_section_canvas.h"
#include "reports/picture_kinds.h"
#include "reports/section_assemblies.h"

#include "engine/calculation_result.h"
#include "engine/construction.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the picture is of and how it is labelled, besides the construction.
struct TCrossSectionView {
    int Page = 0;             // the active construction page, 0..8
    int ConstructionType = 0; // 0 wall, 1 ceiling, 2 floor, 3 roof, 4 glazing, 5 porous material
    int GlazingType = 0;      // 0 single, 1 double, 2 triple
    // Sheets of each layer as typed, by panel 1..7 and layer 1..6; they place the layers.
    std::array<std::array<int, 10>, 8> LayerLiningInputs{};
    double FloorJoistDepth2 = 0; // metres
    // The dimension texts: display unit per metre, decimals, unit text and decimal mark.
    double LengthFactor = 1000;
    int ThicknessDecimals = 0;
    std::string UnitThickness = "mm";
    char DecimalSeparator = '.';
    double RainfallRateFactor = 1;
    std::uint32_t Background = DrawColour::White; // the colour behind the picture
    std::uint32_t RainSeed = 0;                   // where the rain drops fall
};

// Where the receiving room's listen button stands after a drawing: parked out of the
// picture, or beside the receiving face; lying pictures put it left of the leak panel.
struct TListenPlacement {
    int Left = 1050;
    int Top = 1010;
    bool LeftOfLeakPanel = false;
    bool operator==(const TListenPlacement&) const = default;
};

// One drawing of the cross-section. The values stay as they are until the next drawing,
// which changes only those its picture kind sets.
struct TCrossSection {
    std::uint8_t DrawKind = 0;
    // Along the depth (x upright, y lying): 0 the near face of panel 1, 1..6 the ends of
    // its layers, 7 the near face of panel 2, 8..13 its layers' ends, 14 the near face of
    // panel 3, 15..20 its layers' ends.
    std::array<int, 22> LayerBounds{};
    // Across the depth: 0 the start, then the near and far edge of each of the first four
    // studs or joists.
    std::array<int, 9> CrossBounds{};
    // The rectangle a copy of the picture takes; width and height less 20 pixels each.
    int CopyLeft = 150;
    int CopyTop = 1;
    int CopyWidth = 0;
    int CopyHeight = 413;
    // The receiving face: x of an upright picture, y of a lying one.
    int ReceiveX = 0;
    int ReceiveY = 0;
    // Total depth of the drawn construction (m).
    double Depth = 0;

    TListenPlacement ListenFiltered;
    std::optional<int> ListenSourcesTop; // the source's listen button, beside the incidence arrow
    std::optional<int> RainInterval;     // ms between rain redraws, set by the rain's class
    std::vector<DrawShape> Shapes;
};

// Draws the construction; `previous` is the last drawing, whose values a picture kind
// that does not set them keeps.
TCrossSection DrawCrossSection(const TConstruction& construction, const TCrossSectionAssemblies& assemblies,
                               const TCrossSectionView& view, const TCrossSection& previous = {});

// Where the rain drops over a roof can fall, whatever their random places: the top left
// and bottom right corners of the box around every drop.
struct TDrawArea {
    DrawPoint TopLeft;
    DrawPoint BottomRight;
};
TDrawArea RainField();

// The total depth of the construction a picture kind shows (m); 0 for the kinds without one.
double PartitionDepth(std::uint8_t drawKind, const TConstruction& construction,
                      const TCrossSectionAssemblies& assemblies);
