// The main window's catalogue export: the export window shown for the construction and
// the result of its last calculation, without recalculating first.

#include "app/catalogue_export_dialog.h"
#include "app/main_window.h"
#include "app/program_settings.h"

#include "engine/calculation_core.h"
#include "engine/catalogue_export.h"
#include "engine/engine_error.h"

#include <QToolBar>
#include <QToolButton>

namespace {

// The calculation of the ceiling that a floor's calculation stands for.
CalcType CeilingKindOf(CalcType floorKind)
{
    // Each impact kind maps to the ceiling kind with the same number of panels. Every other kind,
    // rain kinds included, comes back unchanged.
    switch (floorKind) {
    case CalcType::ImpactCalc:
        return CalcType::SinglePanelCalc;
    case CalcType::DoubleImpactCalc:
        return CalcType::CeilingCalc;
    case CalcType::TripleImpactCalc:
        return CalcType::TripleCeilingCalc;
    default:
        return floorKind;
    }
}

} // namespace

void TForm1::BuildCatalogueExportCommands()
{
    // The export window runs through this member, which by default shows it modally. The click
    // skips the run when the member is empty.
    RunCatalogueExport = [](TFmSONexport& window) { return window.exec(); };
    if (auto* bar = findChild<QToolBar*>("ToolBar1"))
        SbSONexport =
            AddToolBarButton(bar, "SbSONexport", "Export", "Export data to a room acoustics catalogue",
                             [this] { SbSONexportClick(); });
}

TFmSONexport& TForm1::CatalogueExportWindow()
{
    // The window is made once, owned by the main window, and reused. Its fields therefore keep
    // what the last export left in them.
    if (!FmSONexport)
        FmSONexport = new TFmSONexport(this);
    return *FmSONexport;
}

spectrum TForm1::CatalogueTransmissionLoss() const
{
    // For a floor, the stored result is an impact result. The floor is therefore recalculated as a
    // ceiling with the last request, and that is not stored.
    if (ConstructionType != PartitionType::Floor || CurrentResult.State != CalculationState::Calculated)
        return CurrentResult.ResultSpectrum;
    TCalculationRequest ceiling = LastRequest;
    ceiling.ConstructionType = PartitionType::Ceiling;
    ceiling.Kind = CeilingKindOf(LastRequest.Kind);
    const TCalculationResult result = Recalculate(Construction, CalculationSettings, ceiling);
    if (result.State != CalculationState::Calculated)
        throw EngineError("The transmission loss of this floor cannot be predicted for the catalogue.");
    return result.ResultSpectrum;
}

void TForm1::SbSONexportClick()
{
    TFmSONexport& window = CatalogueExportWindow();
    TCatalogueConstruction shown;
    // WindowMass decides the light-element box. SurfaceMass is the figure shown in the mass field.
    shown.WindowMass = ConstructionMass();
    shown.SurfaceMass = CurrentResult.ConstructionMass;
    shown.Thickness = PartitionDepth();
    GenerateDescription(shown.Description);
    shown.ConstructionType = ConstructionType;
    shown.DecimalSeparator = units_.DecimalSeparator;
    // Element must be set before the window builds any XML, because GenerateXML reads it.
    window.Element = CatalogueElementOf(Construction, CurrentResult, CatalogueTransmissionLoss(), PartitionDepth());
    window.ShowConstruction(shown);
    if (RunCatalogueExport)
        RunCatalogueExport(window);
}
