#pragma once

// Everything the construction report prints, as values the main window hands over:
// its construction and last result, the texts of the language in use, the display
// units and the few window states the report shows. The report reads nothing else.

#include "reports/picture_kinds.h"
#include "reports/report_chart.h"
#include "reports/section_assemblies.h"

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

// What the cross-section reads beside the construction: the assemblies the window drew
// from, the frame and joist depths of the first frame page (m), and the leak as the
// window's leak pages show it.
struct TReportSectionInputs {
    TCrossSectionAssemblies Assemblies;
    double FrameAirgap = 0.1;
    double FloorJoistDepth = 0.2;
    double FloorJoistDepth2 = 0.2;
    std::string ApertureCaption = "Aperture"; // the captions of the leak pages
    std::string SlitCaption = "Slit";
    std::string ApertureRadius; // the leak edits as typed
    std::string ApertureDepth;
    std::string SlitHeight;
    std::string SlitLength;
    std::string SlitDepth;
};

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
    TReportSectionInputs Section;
    TReportChart Chart;
};
