#pragma once

// Everything the construction report prints, as values the main window hands over:
// its construction and last result, the texts of the language in use, the display
// units and the few window states the report shows. The report reads nothing else.

#include "reports/report_chart.h"
#include "reports/picture_kinds.h"

#include "engine/calculation_result.h"
#include "engine/construction.h"
#include "engine/interface_texts.h"
#include "engine/program_state.h"

#include <QDate>

#include <array>
#include <cstdint>
#include <string>

// Displayed value = SI value × factor.
struct TReportUnits {
    double LengthFactor = 1000; // m to mm or inches
    double DensityFactor = 1;
    double ModulusFactor = 1;
    double SurfaceMassFactor = 1;
    double DimensionFactor = 1;
    double VolumeFactor = 1;
    double RainfallRateFactor = 1;
    double VelocityFactor = 1;
    int ThicknessDecimals = 1;
};

// The note of a calculation of the leak alone.
struct TReportLeakNote {
    bool LeakOnly = false;
    std::string Position;     // "Middle", "Edge", "Corner" or empty
    std::string Mass1Caption; // the seals of a sealed Mechel leak, as the leak dialog shows them
    std::string Mass1Text;
    std::string Mass2Caption;
    std::string Mass2Text;
    std::string AbsorberName; // the infill chosen in the leak dialog
};

// The picture kinds of the cross-section, by the page shown and the construction type.

// The picture kind for a page of the construction pages (0 panel 1, 1 and 2 frame and
// panel 2, 3 and 4 frame 2 and panel 3, 5 glazing, 6 porous material, 7 and 8 frame 3
// and panel 4) and a construction type (0 wall, 1 ceiling, 2 floor, 3 roof); another
// type on a panel page keeps `previous`.
int PictureKindFor(int page, int constructionType, int previous = DrawKinds::SingleWall);

struct TConstructionReport {
    TConstruction Construction;
    TCalculationResult Result;
    std::uint8_t GlazingType = 0; // 0 single, 1 double, 2 triple
    // The picture kind the window last drew: it chooses the accuracy line and the description.
    int DrawKind = DrawKinds::SingleWall;

    TInterfaceTexts Texts;
    // The floor-covering category names of the language in use, by category.
    std::array<std::string, FloorCategoryCount> FloorCategoryNames;
    TReportUnits Units;
    char DecimalSeparator = '.';

    // The chosen items of the wall frame groups 1 and 2 and of the ceiling groups 1 and 2.
    std::array<std::string, 4> FrameTypeNames;
    // "Panel Size 2.7x4 m", as the window shows it.
    std::string PartitionSizeText;
    // The project file (empty before it was saved or opened).
    std::string ProjectFileName;
    QDate Date;
    std::string ProgramVersion = "8.0";
    int ProgramRelease = 0;
    // The custom logo file, when the setting asks for it; otherwise the program's own.
    bool UseCustomLogo = false;
    std::string CustomLogoFile;

    TReportLeakNote Leak;
    TReportChart Chart;
};
