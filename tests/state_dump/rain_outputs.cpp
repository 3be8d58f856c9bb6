/*
 * Opens the roof example, then for each of the three rain output items of the settings dialog
 * writes the text table, the settings dialog, the construction report and the main window on the
 * roof's pages. Each item's files go into a folder named after that item's rain level type. The
 * setting is changed before anything under an item is written, because every dump reads the
 * window's current choice. At the end the rain output is set back to the item of type 3.
 */
#include "rain_outputs.h"

#include "dialog_dump.h"
#include "main_window_views.h"
#include "named_controls.h"
#include "report_dumps.h"
#include "text_table_dump.h"
#include "tool_windows.h"
#include "user_commands.h"

#include "app/main_window.h"
#include "app/settings_choices.h"

#include <QTabBar>
#include <QTabWidget>

void DumpRainOutputs(TForm1& window, const DumpFolder& folder)
{
    // These are items 0 to 2 of the dialog's rain output group; the folder of item n is named
    // after RainLevelTypeOfItem(n), not after n.
    constexpr int OutputItems = 3;
    auto* types = Named<QTabBar>(&window, QStringLiteral("TsPartitionType"));
    auto* pages = Named<QTabWidget>(&window, QStringLiteral("PcConstruction"));
    // The roof example in the window: a project keeps the rain output it was saved with
    // until the settings dialog changes it.
    if (!OpenProject(window, ExampleProject("trapezoidal_roof_in_rain")))
        Problem(QStringLiteral("cannot open the roof example"));
    for (int item = 0; item < OutputItems; ++item) {
        SettingsClicks clicks;
        clicks.RainOutput = item;
        ChangeSettings(window, clicks);
        const DumpFolder output = folder.Below(QStringLiteral("rain-output-%1").arg(RainLevelTypeOfItem(item)));
        output.Write(QStringLiteral("text-table"), TextTableLines(window.Texts()));
        DumpDialog(output, QStringLiteral("settings"), [&] { Press(&window, QStringLiteral("Settings1")); });
        DumpConstructionReport(window, output, QStringLiteral("construction-trapezoidal_roof_in_rain"));
        types->setCurrentIndex(PartitionType::Roof);
        for (int page = 0; page < pages->count(); ++page) {
            // Pages hidden for the roof and the glazing page are skipped; each file is named after
            // the page widget's object name, so renaming a page widget renames its dump.
            if (!pages->isTabVisible(page) || page == ConstructionPage::Glazing)
                continue;
            pages->setCurrentIndex(page);
            output.Write(QStringLiteral("roof-") + pages->widget(page)->objectName(), ShownMainWindow(window));
        }
    }
    // Back to the program's first choice: sound pressure.
    SettingsClicks pressure;
    pressure.RainOutput = ItemOfRainLevelType(3);
    ChangeSettings(window, pressure);
}
