// The main window's openers of the about box: the tool button and the help menu's item.

#include "app/about_box.h"
#include "app/main_window.h"

#include "engine/program_state.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

void TForm1::BuildAboutCommands()
{
    if (auto* help = findChild<QMenu*>("Help1"))
        HelpAboutORVEL1 =
            AddGuardedItem(help, "HelpAboutORVEL1", "Help About ORVEL", [this] { SbAboutClick(); });
    if (auto* bar = findChild<QToolBar*>("ToolBar1"))
        SbAbout = AddToolBarButton(bar, "SbAbout", "About", "About", [this] { SbAboutClick(); });
    RunAboutBox = [](TAboutBox& box) { box.exec(); };
}

void TForm1::SbAboutClick()
{
    TAboutBox box(settings_, ProgramVersionNumber, programSettings_, texts_, state_.Options, units_, this);
    // The icon is the switch of expert mode; the calculation shows or hides its controls.
    box.ToggleExpertMode = [this] {
        Guarded([this] {
            state_.Options.ExpertMode = !state_.Options.ExpertMode;
            Calculate();
        });
    };
    box.ShowHelp = [this] { Guarded([this] { ShowHelp(0); }); };
    if (RunAboutBox)
        RunAboutBox(box);
}
