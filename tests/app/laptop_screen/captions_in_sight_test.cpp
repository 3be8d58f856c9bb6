// Captions a user reads whole on a laptop screen: the tabs of a floor's pages, of the layers
// on them and of the settings dialog all in sight, with no scroll buttons, in every language; the octave
// table's band headings unshortened beside either standard's accuracy note.

#include "tests/app/laptop_screen/started_window.h"

#include "app/settings_dialog.h"

#include <QFontMetricsF>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <string>

namespace {

// Every tab shown lies within the bar: none is scrolled out of sight.
void ExpectEveryTabInSight(const QTabBar* bar)
{
    SCOPED_TRACE(
        (bar->objectName().isEmpty() ? bar->parent()->objectName() : bar->objectName()).toStdString());
    for (int tab = 0; tab < bar->count(); ++tab) {
        if (bar->isTabVisible(tab)) {
            EXPECT_TRUE(bar->rect().contains(bar->tabRect(tab)))
                << bar->tabText(tab).toStdString() << " is out of sight";
        }
    }
}

TEST(CaptionsInSight, EveryTabOfTheFloorPagesAndOfTheSettingsDialogInEveryLanguage)
{
    for (const std::uint8_t language : AvailableLanguages()) {
        SCOPED_TRACE("language " + std::to_string(language));
        MemorySettingsStore settings = EarlierRunSettings(language);
        StartedWindow started(settings, {ExampleProject("timber_joist_floor_with_ceiling")});
        TForm1& window = *started.Window;
        // Each page of the floor in turn (as shown, not chosen: the glazing page would make
        // a glazing of it), with the tab rows on it.
        QTabWidget* pages = window.PcConstruction;
        const QSignalBlocker quiet(pages);
        for (int page = 0; page < pages->count(); ++page) {
            if (!pages->isTabVisible(page))
                continue;
            pages->setCurrentIndex(page);
            QApplication::processEvents();
            ExpectEveryTabInSight(pages->tabBar());
            for (const QTabBar* bar : pages->widget(page)->findChildren<QTabBar*>())
                if (bar->isVisible())
                    ExpectEveryTabInSight(bar);
        }

        // Each page of the dialog in turn, with the pages within it.
        int pagesSeen = 0;
        window.RunSettingsDialog = [&pagesSeen](TOrvelSettings& dialog) {
            dialog.show();
            for (int page = 0; page < dialog.PageControl1->count(); ++page) {
                dialog.PageControl1->setCurrentIndex(page);
                QApplication::processEvents();
                ExpectEveryTabInSight(dialog.PageControl1->tabBar());
                for (const QTabBar* bar : dialog.PageControl1->widget(page)->findChildren<QTabBar*>())
                    ExpectEveryTabInSight(bar);
                ++pagesSeen;
            }
        };
        window.ShowSettingsDialog(&window, 0, 0);
        EXPECT_EQ(pagesSeen, 6);
    }
}

TEST(CaptionsInSight, TheOctaveHeadingsOfAFloorUnderEitherStandard)
{
    for (const bool astm : {false, true}) {
        SCOPED_TRACE(astm ? "ASTM" : "ISO");
        MemorySettingsStore settings = EarlierRunSettings(0, astm);
        StartedWindow started(settings, {ExampleProject("timber_joist_floor_with_ceiling")});
        const QTableWidget* table = started.Window->OctTable;
        // What a cell shows of its text: its width less the style's margin each side.
        const int margins =
            2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
        const QFontMetricsF metrics(table->font());
        for (int column = 0; column < table->columnCount(); ++column) {
            const QTableWidgetItem* heading = table->item(0, column);
            ASSERT_NE(heading, nullptr);
            const int room = table->visualItemRect(heading).width() - margins;
            EXPECT_EQ(metrics.elidedText(heading->text(), Qt::ElideRight, room).toStdString(),
                      heading->text().toStdString());
        }
    }
}

} // namespace
