// The materials editor's Print and Print preview: the list of the active page as the
// materials-database report. The report is made from copies of the shown records, so
// printing leaves every list as it was.

// The report writer's headers come first: its scoped report names must be declared before
// the engine's global lists of the same names.
#include "reports/materials_report.h"
#include "reports/print_report.h"
#include "reports/report_output.h"

#include "databases/windows/materials_editor_form.h"

#include "databases/list_values.h"
#include "databases/regions.h"
#include "databases/shown_records.h"

#include "engine/display_units.h"
#include "engine/file_locations.h"
#include "engine/interface_texts.h"
#include "engine/program_state.h"

TMaterialsReport TMaterialsEditorForm::MaterialsReport() const
{
    const MEListCategory kind = ActiveKind();
    TMaterialsReport report;
    report.ActivePage = static_cast<int>(kind);
    TShownRecords shown = ShownRecords(lists_, kind);
    report.Plates = std::move(shown.Plates);
    report.Profiles = std::move(shown.Profiles);
    report.FloorCovers = std::move(shown.FloorCovers);
    report.Absorbers = std::move(shown.Absorbers);

    report.ProgramListShown = lists_.ShownList[static_cast<std::size_t>(kind)] != UserListCode;
    report.ListFile = ShownListFile(files_, kind, report.ProgramListShown).string();
    report.RegionAll = state_.Regions.All;
    report.RegionFlags = state_.Regions.Flags;
    for (std::size_t region = 0; region < report.RegionNames.size(); ++region)
        report.RegionNames[region] = std::string(CountryMemberName(static_cast<int>(region)));

    // The report's title is the editor's; the program's own report labels stay as they are.
    report.Texts = texts_;
    report.Texts.ReportTexts.Title = texts_.txtOrvelMaterialsEditor;
    for (std::size_t sort = 0; sort < report.SortNames.size(); ++sort)
        report.SortNames[sort] = std::string(EnumName(static_cast<MatType>(sort)));
    report.LaminateName =
        state_.TypeNames().GlazingTypeNames[static_cast<std::size_t>(MatType::ElasticCore)].str();
    for (std::size_t source = 0; source < report.DataSourceNames.size(); ++source)
        report.DataSourceNames[source] = state_.TypeNames().DataSourceNames[source].str();
    if (!texts_.txtRestoreFactoryQuestion1.empty())
        report.GlazingCaption = texts_.txtRestoreFactoryQuestion1;
    if (!texts_.txtRestoreFactoryQuestion2.empty())
        report.AbsorberCaption = texts_.txtRestoreFactoryQuestion2;

    report.Units.LengthFactor = units_.LengthFactor;
    report.Units.DensityFactor = units_.DensityFactor;
    report.Units.ModulusFactor = units_.ModulusFactor;
    report.Units.ThicknessDecimals = units_.ThicknessDecimals;
    report.DecimalSeparator = units_.DecimalSeparator;
    report.Astm = options_.EvaluationStandard == 1;
    report.FloorJoist = RatingFloorJoist;
    report.FloorPartition = RatingFloorPartition;

    report.Date = QDate::currentDate();
    report.ProgramVersion = ProgramVersion.str();
    report.ProgramRelease = ProgramRelease;
    report.UseCustomLogo = options_.UseCustomLogo && !CustomLogoFile.empty();
    report.CustomLogoFile = CustomLogoFile;
    return report;
}

void TMaterialsEditorForm::Print1Click()
{
    const TMaterialsReport report = MaterialsReport();
    TReportSources sources;
    sources.Materials = &report;
    PrintWithOptions(this, ReportPrinter(Printer, Region), AskPrintOptions, ReportKinds::MaterialsPrinter,
                     sources);
}

void TMaterialsEditorForm::PrintPreview1Click()
{
    const TMaterialsReport report = MaterialsReport();
    TReportSources sources;
    sources.Materials = &report;
    if (PreviewAsksToPrint(this, RunPreview, ReportKinds::MaterialsPreview, sources, Region))
        Print1Click();
}
