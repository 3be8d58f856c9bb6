#pragma once

// The working values of one cross-section on a report page, in section units: walls,
// glazing and porous layers one unit per millimetre across their depth, ceilings, floors
// and roofs one unit per two millimetres. Computed anew for each picture; the cursor
// moves on as the painters draw.

#include "reports/construction_report_data.h"
#include "reports/page_section_canvas.h"

#include <array>
#include <string>

struct ReportSectionContext {
    const TConstructionReport& Report;
    int SectionHeight = 300;

    // By panel 1..7 and layer 1..6: the sheet thickness (mm) and the number of sheets.
    std::array<std::array<int, 7>, 8> LayerThickness{};
    std::array<std::array<int, 7>, 8> LayerLinings{};

    int X = 0; // upright pictures: the near face of the next thing to draw
    int Y = 0; // lying pictures: the top face of the next thing to draw

    int ProfileHeight = 0;
    int WallCavityDepth = 0;
    int FrameGap = 0;
    int GlazingGap1 = 0;
    int GlazingGap2 = 0;
    int Cavity1Depth = 0;
    int Cavity3Depth = 0;
    int Cavity4Depth = 0;
    int Absorber0Thickness = 0;
    int Absorber1Thickness = 0;
    int FacingThickness = 0;
    int JoistDepth = 0;
    int JoistDepth2 = 0;
    int JoistWidth = 0;
    int JoistSpacing = 0;
    int CoverThickness = 0;
    int UnderlayThickness = 0;
    int FloorDepthTotal = 0;

    const TConstruction& Construction() const { return Report.Construction; }
    const TMultiLayer& Panel(int p) const;
    const TPlate& Layer(int p, int l) const;
    const TCavity& Cavity(int k) const;
    // The room layer l of panel p takes across the depth (mm).
    int Extent(int p, int l) const;
    // The right end of a lying picture: 1.6 × the section height.
    int LyingRight() const { return (8 * SectionHeight) / 5; }
    // The periods of a lying trapezoidal sheet: three section heights' worth, at most 22
    // (the outline's reach), none begun beyond the picture's span; at least one.
    int LyingPeriods(int period) const;

    // A length as the dimension lines show it: fixed with 5 digits and the display
    // decimals and the length unit; a cavity in the general format with 3 digits; a
    // profile size fixed with 7 digits and one decimal fewer, without unit.
    std::string LengthText(double metres) const;
    std::string CavityText(double metres) const;
    std::string ProfileText(double metres) const;
};

ReportSectionContext MakeSectionContext(const TConstructionReport& report, int sectionHeight);

// Whole millimetres of a length in metres.
int SectionMm(double metres);
