/*
 * Builds materials reports for the report tests. EmptyReport fills only the header side: the
 * English texts with the editor's title, the sort and region names, the list file, the date, the
 * release and a 4 by 3 floor with a 0.045 joist width. It leaves every record list empty.
 * FilledReport starts from EmptyReport and appends count records to the one list the page draws,
 * using Board for plates and Vinyl for floor coverings. Board and Vinyl start from shared fixtures
 * and overwrite the fields the tests read back, so the drawn values stay the same from test to
 * test.
 */
#pragma once

// Materials reports of the English texts and metric units: empty ones of each page, and
// lists of numbered items ("Item 0", "Item 1", ...) long enough to need several pages.

#include "report_fixture.h"

#include "reports/materials_report.h"
#include "tests/fixtures/floor_coverings.h"
#include "tests/fixtures/profile_ribs.h"

namespace materials_fixture {

// page goes into ActivePage unchecked, so any index gives a report, with every record list empty.
inline TMaterialsReport EmptyReport(int page)
{
    TMaterialsReport report;
    report.ActivePage = page;
    report.Texts = report_fixture::EnglishTexts();
    report.Texts.ReportTexts.Title = report.Texts.txtOrvelMaterialsEditor;
    report.SortNames = {"Isotropic",   "Orthotropic", "ElasticCore",        "InElasticCore",
                        "Trapezoidal", "Corrugated",  "CompositeSteelFloor"};
    report.RegionNames = {"Australia", "Belgium", "Canada",         "Chile",      "China",  "France", "Germany",
                          "HongKong",  "Hungary", "India",          "Italy",      "Korea",  "MiddleEast",
                          "TheNetherlands", "NewZealand", "Poland", "Spain", "Sweden", "UK", "USA"};
    report.ListFile = "/data/Orvel Materials.xml";
    report.Date = QDate(2024, 3, 5);
    report.ProgramRelease = 12;
    report.FloorPartition.FloorLength = 4;
    report.FloorPartition.FloorWidth = 3;
    report.FloorJoist.Width = 0.045;
    return report;
}

inline TPlate Board(const std::string& name, MatType sort = MatType::Isotropic)
{
    TPlate plate = report_fixture::Gypsum();
    plate.Name = name;
    plate.Sort = sort;
    plate.SideA.Colour = 0x0080FF; // orange: red 255, green 128
    plate.SideA.Texture = 4;
    // SideB is copied after SideA is set, so both faces share the colour and the texture.
    plate.SideB = plate.SideA;
    plate.Core.T = 0.001;
    plate.Core.Density = 1100;
    plate.Core.E = 2.5e6;
    plate.Core.eta = 0.3;
    plate.Core.Plateau = 6;
    // The four profile dimensions are in metres; the report test expects them printed in
    // millimetres with one decimal, so 0.035 appears as 35.0.
    SetRibs(plate.Profile, 0.04, 0.2, 0.035, 0.09);
    return plate;
}

inline TFloorCover Vinyl(const std::string& name, OrvelDataSource source)
{
    TFloorCover cover;
    cover.Name = name;
    cover.Source = source;
    cover.Category = FloorCategory::Vinyl;
    floor_coverings::SetSheets(cover, {0.003, 1200, 5e6, 0.2, 1, 0.3, 0x00FF00, 2},
                               {.Colour = 0xFF0000, .Texture = 7});
    return cover;
}

inline TMaterialsReport FilledReport(int page, int count)
{
    TMaterialsReport report = EmptyReport(page);
    // Records are appended in index order, so record k is named "Item k"; the tests rely on this
    // to check the printed order across page breaks.
    for (int k = 0; k < count; ++k) {
        const std::string name = "Item " + std::to_string(k);
        // The page picks the list: Materials and Glazing both fill Plates, and every page not
        // named here, Absorbers included, fills Absorbers.
        switch (page) {
        case MaterialsReportPage::Materials:
        case MaterialsReportPage::Glazing:
            report.Plates.push_back(Board(name));
            break;
        // A profile gets only its name and the Trapezoidal type; every other field keeps its
        // default.
        case MaterialsReportPage::Profiles: {
            TProfile profile;
            profile.Name = name;
            profile.Type = MatType::Trapezoidal;
            report.Profiles.push_back(profile);
            break;
        }
        case MaterialsReportPage::FloorCoverings:
            report.FloorCovers.push_back(Vinyl(name, OrvelDataSource::Measured));
            break;
        default: {
            TInfill absorber;
            absorber.Description = name;
            absorber.Thickness = 0.05;
            report.Absorbers.push_back(absorber);
            break;
        }
        }
    }
    return report;
}

} // namespace materials_fixture
