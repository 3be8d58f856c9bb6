// The outdoor-to-indoor calculator beside the main window: created with it, shown without
// blocking from the calculators' menu and the tool bar, given the main window's current
// result for its "Get TL", shown in the program's units as they change, and printed through
// the report writer with the job's initials.

#include "app/language_switch.h"
#include "app/main_window.h"
#include "app/program_settings.h"
#include "app/window_text_applier.h"
#include "widgets/named_widget.h"

#ifdef ORVEL_HAVE_OUTDOOR_INDOOR
#include "reports/outdoor_indoor_report_page.h"
#include "reports/preview_window.h"
#include "reports/report_output.h"
#include "tools/outdoor_indoor_windows/indoor_outdoor_calc_form.h"
#include "tools/outdoor_indoor_windows/outdoor_indoor_report_chart.h"

#include "engine/interface_texts.h"
#include "engine/program_state.h"
#include "languages/month_names.h"
#endif

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#ifdef ORVEL_HAVE_OUTDOOR_INDOOR
void TForm1::PrintOutdoorIndoorReport(const TOutdoorIndoorReportInputs& inputs, int kind)
{
    GetHeader();
    TOutdoorIndoorReportSource source;
    source.Inputs = inputs;
    // The job's initials and the language's month names replace whatever the calculator passed in
    // its inputs.
    source.Inputs.Initials = Construction.CurrentJob.Initials.str();
    source.Inputs.Texts.MonthNames = ShortMonthNames(state_.Options.Language);
    source.ProgramVersion = std::string(ProgramVersion);
    source.ProgramRelease = ProgramRelease;
    source.UseCustomLogo = state_.Options.UseCustomLogo;
    // The logo path is set even when UseCustomLogo is off.
    source.CustomLogoFile = programSettings_.ProgramFolder + "Logo.bmp";
    // The chart is copied from the calculator's own chart, in the bandwidth of the inputs.
    source.Chart = OutdoorIndoorReportChart(*FmIndoorOutDoorCalc->ChartLp, inputs.Calc.Bandwidth);
    // Laid out once first: a calculation that cannot be printed is refused before any output.
    OutdoorIndoorReportPage(source.Inputs, 0);
    // sources points at the local source, which lives only until this method returns, and both the
    // preview and the print use it within that time.
    TReportSources sources;
    sources.OutdoorIndoor = &source;
    // The preview gets the current language's texts before it runs. Without a RunPreview hook, the
    // preview counts as rejected, so nothing is printed.
    const RunPreviewFunction run = [this](TForm4& preview) {
        SetLanguageWindowTexts(&preview, texts_, state_.Options);
        return RunPreview ? RunPreview(preview) : static_cast<int>(QDialog::Rejected);
    };
    // For the preview kind, printing goes ahead only if the preview asks to print. Any other kind
    // prints at once. The printer kind is always used for the actual print.
    if (kind == ReportKinds::OutdoorIndoorPreview &&
        !PreviewAsksToPrint(FmIndoorOutDoorCalc, run, kind, sources, programSettings_.LocaleRegion))
        return;
    PrintWithOptions(FmIndoorOutDoorCalc, ReportPrinter(Printer, programSettings_.LocaleRegion),
                     AskPrintOptions, ReportKinds::OutdoorIndoorPrinter, sources);
}
#endif

void TForm1::BuildOutdoorIndoorCalculator()
{
#ifdef ORVEL_HAVE_OUTDOOR_INDOOR
    // English until a language is applied.
    FmIndoorOutDoorCalc = new TFmIndoorOutDoorCalc(programSettings_.NoiseCriteria, units_, texts_,
                                                   ApplyFirstEnglishTexts, this);
    // The calculator reads CurrentResult each time it asks, not a copy taken when it was built.
    FmIndoorOutDoorCalc->MainResult = [this] { return CurrentResult; };
    FmIndoorOutDoorCalc->PrintReport = [this](const TOutdoorIndoorReportInputs& inputs, int kind) {
        PrintOutdoorIndoorReport(inputs, kind);
    };

    // The calculators' menu stands before Help.
    auto* calculators = menuBar()->findChild<QMenu*>("Calculator1");
    // The menu is made only when it is missing. It goes before Help, or at the end of the menu bar
    // when there is no Help menu.
    if (!calculators) {
        calculators = NewNamed<QMenu>("Calculator1", "Calculators", menuBar());
        QMenu* help = menuBar()->findChild<QMenu*>("Help1");
        menuBar()->insertMenu(help ? help->menuAction() : nullptr, calculators);
    }
    // The menu item takes the calculator's window title. The item and the tool button open the
    // same window.
    OutdoorToIndoorCalculator1 =
        AddGuardedItem(calculators, "OutdoorToIndoorCalculator1", FmIndoorOutDoorCalc->windowTitle(),
                       [this] { ShowOutdoorIndoorCalculator(); });
    // The tool button is added only when a tool bar named ToolBar1 exists.
    if (auto* bar = findChild<QToolBar*>("ToolBar1"))
        BbIndoorOutdoorCalc = AddToolBarButton(bar, "BbIndoorOutdoorCalc", "Outdoor/Indoor",
                                               "Outdoor to Indoor Transmission calculation",
                                               [this] { ShowOutdoorIndoorCalculator(); });
#endif
}

void TForm1::ShowOutdoorIndoorCalculator()
{
#ifdef ORVEL_HAVE_OUTDOOR_INDOOR
    // Shows the one existing window without blocking and brings it to the front. No new calculator
    // is created.
    FmIndoorOutDoorCalc->show();
    FmIndoorOutDoorCalc->raise();
    FmIndoorOutDoorCalc->activateWindow();
#endif
}

bool TForm1::AskToSaveOutdoorIndoorCalculation()
{
#ifdef ORVEL_HAVE_OUTDOOR_INDOOR
    // Without a calculator there is nothing to save, so the caller may go on.
    return !FmIndoorOutDoorCalc || FmIndoorOutDoorCalc->AskToSaveCalculation();
#else
    return true;
#endif
}

void TForm1::HideOutdoorIndoorCalculator()
{
#ifdef ORVEL_HAVE_OUTDOOR_INDOOR
    // The null check allows for the calculator not having been built.
    if (FmIndoorOutDoorCalc)
        FmIndoorOutDoorCalc->hide();
#endif
}

void TForm1::ShowOutdoorIndoorUnits()
{
#ifdef ORVEL_HAVE_OUTDOOR_INDOOR
    if (FmIndoorOutDoorCalc)
        FmIndoorOutDoorCalc->ShowUnits();
#endif
}
