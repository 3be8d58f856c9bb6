#pragma once

// The materials-database report: the list the materials editor shows on its active page,
// as a ruled table over as many pages as it needs, under a header naming the list file
// and the regions viewed. The editor hands its records over as values; printing changes
// none of them.

#include "reports/construction_report_data.h"
#include "reports/page_canvas.h"
#include "reports/report_page.h"

#include "engine/construction_records.h"
#include "engine/country_setting.h"
#include "engine/floor_records.h"
#include "engine/interface_texts.h"

#include <QDate>
#include <QImage>

#include <array>
#include <string>
#include <vector>

// The editor's pages, in page order; each prints its own table.
namespace MaterialsReportPage {
constexpr int Materials = 0;
constexpr int Profiles = 1;
constexpr int Glazing = 2;
constexpr int FloorCoverings = 3;
constexpr int Absorbers = 4;
} // namespace MaterialsReportPage

struct TMaterialsReport {
    int ActivePage = MaterialsReportPage::Materials;
    // The records of the active page as the editor shows them, in its order.
    std::vector<TPlate> Plates; // materials or glazing
    std::vector<TProfile> Profiles;
    std::vector<TFloorCover> FloorCovers;
    std::vector<TInfill> Absorbers;

    // The full path of the list file the page shows.
    std::string ListFile;
    // Whether the page shows the program's list (the user's otherwise), and the regions viewed.
    bool ProgramListShown = true;
    bool RegionAll = true;
    RegionSet RegionFlags{};
    // The regions' names as the files spell them, by region.
    std::array<std::string, CountryCount> RegionNames;

    // The texts of the language in use; ReportTexts.Title is the report's title.
    TInterfaceTexts Texts;
    // The material types' names as the files spell them ("Isotropic", ...), by type.
    std::array<std::string, MatTypeCount> SortNames;
    // The glazing type name of laminated panes, and the names of the two data sources.
    std::string LaminateName = "Laminate";
    std::array<std::string, OrvelDataSourceCount> DataSourceNames{"Measured", "Calculated"};
    // Captions of the glazing and porous-material pages and of the profile's height and period.
    std::string GlazingCaption = "Glazing";
    std::string AbsorberCaption = "Porous Material";
    std::string ProfileHeightCaption = "Height (mm)";
    std::string ProfilePeriodCaption = "Period (mm)";

    TReportUnits Units;
    char DecimalSeparator = '.';
    // Coverings are rated as ΔIIC under the ASTM standard, as ΔLw otherwise.
    bool Astm = false;
    // The floor each printed covering's improvement is computed for, on a copy of the covering.
    TJoist FloorJoist;
    TPartition FloorPartition;

    QDate Date;
    std::string ProgramVersion = "8.0";
    int ProgramRelease = 0;
    bool UseCustomLogo = false;
    std::string CustomLogoFile;
};

// The title line, the logo, the header block and the table of the active page.
void DrawMaterialsReport(TPageCanvas& canvas, const TMaterialsReport& report, const TReportPage& page);

// The date, the list file and the regions, below the title line.
void PrintMaterialsHeader(TPageCanvas& canvas, const TMaterialsReport& report, int left);
// The table of the active page, with its page breaks; another page prints nothing.
void PrintMaterialsList(TPageCanvas& canvas, const TMaterialsReport& report, const TReportPage& page,
                        const QImage& logo);

// The regions line of the header: the names of the regions viewed, each after a blank, or
// the all-regions text; the user-list text whenever the user's list is shown.
std::string MaterialsReportRegionText(const TMaterialsReport& report);

// The swatch of a colour and texture on the text line at `y`: the colour, the texture's
// hatch in black over it and the colour's number at `numberX`.
void PrintColourSwatch(TPageCanvas& canvas, int left, int y, int numberX, std::int32_t colour,
                       std::int32_t texture);

// The hatch a stored texture number is drawn with; none for solid, clear and unknown numbers.
PageHatch TextureHatch(std::int32_t texture);
