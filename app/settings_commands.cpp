// The main window's openers of the settings dialog (the tool button, the menu item, the
// adaptation-term labels and the flanking-limit box) and what the dialog's OK or Apply
// changes in the window.

#include "app/controls.h"
#include "app/flanking_picture.h"
#include "app/language_switch.h"
#include "app/main_window.h"
#include "app/program_settings.h"
#include "app/results_chart.h"
#include "app/settings_choices.h"
#include "app/settings_dialog.h"
#include "widgets/message_box.h"
#include "widgets/stored_colour.h"

#include "engine/display_units.h"
#include "engine/file_locations.h"
#include "engine/program_state.h"
#include "tools/windows/composite_tl_form.h"

#ifdef ORVEL_HAVE_DATABASE_WINDOWS
#include "databases/windows/database_reload.h"
#include "databases/windows/materials_user_lists_form.h"
#include "databases/windows/region_settings_form.h"
#endif

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

void TForm1::BuildSettingsCommands()
{
    // The menu item and the toolbar button are added only when their parents exist, and both open
    // the dialog on the remembered pages.
    if (auto* tools = findChild<QMenu*>("Print1"))
        Settings1 = AddGuardedItem(tools, "Settings1", "Settings...", [this] { SettingsClick(); });
    if (auto* bar = findChild<QToolBar*>("ToolBar1"))
        SbSettings = AddToolBarButton(bar, "SbSettings", "Settings", QString(), [this] { SettingsClick(); });
    // Other code can open the dialog on a chosen page pair through this hook; the widget argument
    // is ignored.
    ShowSettingsDialog = [this](QWidget*, int outerPage, int innerPage) { SettingsClick(outerPage, innerPage); };
    RunSettingsDialog = [](TOrvelSettings& dialog) { dialog.exec(); };
}

void TForm1::SettingsClick(int outerPage, int innerPage)
{
    // The dialog is local to this call, and the changes reach the window only through
    // ApplyChoices.
    TOrvelSettings dialog(settings_, units_, texts_, state_.Options, this);
    dialog.ApplyChoices = [this](const TSettingsChoices& choices) { Guarded([&] { ApplySettings(choices); }); };
    dialog.ShowFlankingPicture = [](QWidget* parent, int path, const QString& junction) {
        TFmFlankingPicture picture(parent);
        picture.ShowPath(path, junction);
        Messages().Run(picture);
    };
#ifdef ORVEL_HAVE_DATABASE_WINDOWS
    // A database dialog that closes with OK reloads the lists, refills the window's lists
    // and resets the construction.
    auto reloadSteps = [this] {
        // Every call builds fresh steps that first refill the window's lists and then reset the
        // construction.
        return ListReloadSteps([this] { UpdateComboBoxes(); }, [this] { ResetToInitialConditions(); });
    };
    // The editor button is wired only when the window has an editor hook.
    if (ShowMaterialsEditor)
        dialog.OpenMaterialsEditor = [this, reloadSteps](QWidget* parent) {
            Guarded([&] {
                const bool changed = ShowMaterialsEditor(parent, settings_);
                parent->repaint();
                // When the editor reports no change, the databases stay as they are and only the
                // progress window is closed.
                if (changed)
                    ReloadDatabases(reloadSteps(), texts_, 0.6, parent);
                else
                    CloseProgressAfterCancel(ProgressWindow);
            });
        };
    dialog.OpenRegionSettings = [this, reloadSteps](QWidget* parent) {
        Guarded([&] {
            TFMRegionSettings regions(state_.Editor, settings_, texts_, parent);
            SetLanguageWindowTexts(&regions, texts_, state_.Options);
            ShowThenReload(regions, reloadSteps(), texts_, 0.5);
        });
    };
    dialog.OpenUserLists = [this, reloadSteps](QWidget* parent) {
        Guarded([&] {
            TFMMaterialsUserLists lists(settings_, state_.Files, texts_, parent);
            lists.ReloadSteps = reloadSteps();
            lists.exec();
        });
    };
#endif
    dialog.EnableHookButtons();
    // The dialog edits a snapshot of the current choices gathered here, together with the
    // partition.
    dialog.FormActivate(CurrentSettingsChoices(Construction, CalculationSettings, units_, programSettings_, state_.Options),
                        Construction.Partition);
    // A negative outer page reopens on the pages last left, and the given inner page is used only
    // with a given outer page; for example, SettingsClick(-1, 3) ignores the 3.
    dialog.ShowPage(outerPage >= 0 ? outerPage : settingsPage_, outerPage >= 0 ? innerPage : settingsInnerPage_);
    // When the hook is empty, the dialog is prepared but never shown.
    if (RunSettingsDialog)
        RunSettingsDialog(dialog);
    // The pages are remembered however the dialog closed.
    settingsPage_ = dialog.PageControl1->currentIndex();
    settingsInnerPage_ = dialog.PageControl2->currentIndex();

    // The audio boxes follow the setting after every close, whether or not anything was applied.
    for (const char* name : {"audio_ShowSourcesBox", "audio_ListenFilteredBox"})
        if (auto* box = NamedControl<QWidget>(name))
            box->setVisible(programSettings_.ShowAuralisationButtons);
    // The window recalculates after every close, even when nothing changed.
    Calculate();
}

void TForm1::ApplySettings(const TSettingsChoices& choices)
{
    // The units are compared before storing because StoreSettingsChoices overwrites units_.
    const bool unitsChanged = choices.Units != units_.UnitsOfMeasurement;
    StoreSettingsChoices(choices, Construction, CalculationSettings, units_, programSettings_, state_.Options,
                         settings_);
    SetTextConditions();
    if (unitsChanged)
        ChangeUnits(units_.UnitsOfMeasurement);
    // The texts follow the language, the units, the standard and the rain level.
    ChangeLanguage(state_.Options.Language);
    // The radio group selects item 1 for any non-zero standard.
    RgEvaluationStandard->SetItemIndex(state_.Options.EvaluationStandard != 0 ? 1 : 0);
    CbFlankingLimit->setChecked(state_.Options.ShowFlanking);
    Chart1->SetInLegend(ChartSeries::FlankingLimit, state_.Options.ShowFlanking);
    // The panel's palette is copied, given the stored colour, set back and then repainted.
    QPalette background = Panel1->palette();
    background.setColor(QPalette::Window, ColourOf(programSettings_.BackgroundColour));
    Panel1->setPalette(background);
    Panel1->update();
    Calculate();
    // The composite calculator rates by the same standard and range, in the same language and units.
    if (CompositeTLForm)
        CompositeTLForm->CTLCalculate();
}
