/*
 * Opens each dialog of the main window by pressing the control a user would, and writes it while
 * it is open. ShowConstruction first picks the construction type and page a button lives on, and
 * nested DumpDialog calls reach the dialogs that open from inside another. Groups that change the
 * construction set it back to Wall and its first panel page at their end.
 */
#include "main_window_dialogs.h"

#include "dialog_dump.h"
#include "named_controls.h"
#include "widget_dump.h"

#include "app/about_box.h"
#include "app/main_window.h"
#include "app/properties_grid.h"

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Selects a construction type on its tab bar and, unless page is negative, a construction page,
// then lets the window rebuild so the buttons of that page show before one is pressed.
void ShowConstruction(TForm1& window, int type, int page)
{
    Named<QTabBar>(&window, QStringLiteral("TsPartitionType"))->setCurrentIndex(type);
    if (page >= 0)
        Named<QTabWidget>(&window, QStringLiteral("PcConstruction"))->setCurrentIndex(page);
    QApplication::processEvents();
}

// The settings dialog on its pages, the flanking picture it shows and the database dialogs it opens.
void DumpSettingsDialog(TForm1& window, const DumpFolder& folder)
{
    // The inner calls run while settings is still open, each opening a small window from it and
    // writing it under its own name.
    DumpDialog(folder, QStringLiteral("settings"), [&] { Press(&window, QStringLiteral("Settings1")); },
               [&](QWidget& dialog) {
                   DumpDialog(folder, QStringLiteral("flanking-picture"),
                              [&] { Press(&dialog, QStringLiteral("BbShow")); });
                   DumpDialog(folder, QStringLiteral("region-settings"),
                              [&] { Press(&dialog, QStringLiteral("SBRegionSettings")); });
                   DumpDialog(folder, QStringLiteral("user-lists"),
                              [&] { Press(&dialog, QStringLiteral("SBMaterialsUserLists")); });
               });
}

// The about box before and after it looked for a newer release, its contact box and the
// release notes it shows when there is one.
void DumpAboutBox(TForm1& window, const DumpFolder& folder)
{
    DumpDialog(folder, QStringLiteral("about-box"), [&] { Press(&window, QStringLiteral("SbAbout")); },
               [&](QWidget& dialog) {
                   DumpDialog(folder, QStringLiteral("contact"), [&] { Press(&dialog, QStringLiteral("BbContact")); });
                   // Only when the dialog is the about box and its release-notes hook is set;
                   // otherwise no release-notes file is written.
                   if (auto* about = qobject_cast<TAboutBox*>(&dialog); about && about->AskReleaseNotes)
                       DumpDialog(folder, QStringLiteral("release-notes"), [&] {
                           // Calls the hook with a fixed version and text, so the notes dialog
                           // shows the same content on every run.
                           about->AskReleaseNotes(about, QStringLiteral("8.0.13"),
                                                  QStringLiteral("Release 8.0.13\n\n- Faster rain-noise prediction."));
                       });
                   // Pressed after the nested dialogs, so about-box holds the state before the
                   // check and about-box-checked the state after it.
                   Press(&dialog, QStringLiteral("BbCheckUpdates"));
                   QApplication::processEvents();
                   folder.Write(QStringLiteral("about-box-checked"), DumpWindow(&dialog));
               });
}

void DumpElementDialogs(TForm1& window, const DumpFolder& folder)
{
    // Makes the open command for a named button; button is captured by value because the lambda
    // outlives the call to press.
    auto press = [&](const char* button) { return [&window, button] { Press(&window, QString::fromLatin1(button)); }; };
    ShowConstruction(window, PartitionType::Wall, ConstructionPage::Panel1);
    DumpDialog(folder, QStringLiteral("layer-material"), press("BbMaterialProps11"), [&](QWidget& dialog) {
        DumpDialog(folder, QStringLiteral("texture-chooser"), [&] { Press(&dialog, QStringLiteral("BtLeaf1Texture")); });
    });
    DumpDialog(folder, QStringLiteral("search-prompt"), press("BbSearch1"));
    DumpDialog(folder, QStringLiteral("partition"), press("SbSetPartition"));
    ShowConstruction(window, PartitionType::Wall, ConstructionPage::Frame1);
    DumpDialog(folder, QStringLiteral("absorber"), press("BbAbsorberProps1"));
    ShowConstruction(window, PartitionType::Wall, ConstructionPage::Facing);
    DumpDialog(folder, QStringLiteral("absorber-porous"), press("BbAbsorberProperties"));

    // The property grid a right click on the cross-section opens, on each kind of element.
    ShowConstruction(window, PartitionType::Wall, ConstructionPage::Frame1);
    // Each pick names its file and the element clicked; only the target kind differs between them.
    const std::pair<const char*, TPickedElement> picks[] = {
        {"property-grid-layer", {PropertyTargets::Layer, 0, 1, 1}},
        {"property-grid-absorber", {PropertyTargets::Absorber, 0, 1, 1}},
        {"property-grid-frame", {PropertyTargets::Frame, 0, 1, 1}},
        {"property-grid-facing", {PropertyTargets::Facing, 0, 1, 1}}};
    // The loop starts at tab 1, after the file DumpDialog writes as the grid opens; each later tab
    // a user could choose gets a file with its index, as property-grid-layer-tab-2.
    for (const auto& [name, pick] : picks)
        DumpDialog(folder, QString::fromLatin1(name), [&] { window.ShowPropertyGrid(pick); },
                   [&, name = QString::fromLatin1(name)](QWidget& grid) {
                       // A layer's sides and core, each on a tab of its own.
                       auto* tabs = grid.findChild<QTabBar*>(QStringLiteral("TsMaterialType"));
                       // A grid without a TsMaterialType bar writes nothing past its first file.
                       for (int tab = 1; tabs && tab < tabs->count(); ++tab) {
                           if (!tabs->isTabVisible(tab) || !tabs->isTabEnabled(tab))
                               continue;
                           tabs->setCurrentIndex(tab);
                           QApplication::processEvents();
                           folder.Write(name + QStringLiteral("-tab-%1").arg(tab), DumpWindow(&grid));
                       }
                   });

    // The floor buttons are pressed with Floor chosen, the rain type with Roof.
    ShowConstruction(window, PartitionType::Floor, ConstructionPage::Frame1);
    DumpDialog(folder, QStringLiteral("joist"), press("FloorJoistButton"));
    DumpDialog(folder, QStringLiteral("floor-cover"), press("BBFloatingFloorProperties"));
    DumpDialog(folder, QStringLiteral("underlay"), press("BbUnderLayProps1"));
    ShowConstruction(window, PartitionType::Roof, ConstructionPage::Panel1);
    DumpDialog(folder, QStringLiteral("change-rain-type"), press("ChangeRainTypeButton"));
    ShowConstruction(window, PartitionType::Wall, ConstructionPage::Panel1);
}

// The aperture and slit dialogs of the leak page and the picture of the slit's place.
void DumpLeakDialogs(TForm1& window, const DumpFolder& folder)
{
    // Opens the leak page; the same button is pressed again at the end to leave the window as it
    // was.
    Press(&window, QStringLiteral("SbSetLeakage1"));
    auto* pages = Named<QTabWidget>(&window, QStringLiteral("Leakpagecontrol"));
    pages->setCurrentIndex(0);
    DumpDialog(folder, QStringLiteral("aperture"), [&] { Press(&window, QStringLiteral("Aperturepropertiesbutton")); });
    pages->setCurrentIndex(1);
    DumpDialog(folder, QStringLiteral("slit"), [&] { Press(&window, QStringLiteral("Slitpropertiesbutton")); });
    // The help button shows the slit picture as a window that is not modal; it is found among the
    // top-level windows and hidden once written.
    Press(&window, QStringLiteral("Slithelpspeedbutton"));
    QWidget* picture = Window(QStringLiteral("FmLeakPicture"));
    DumpShownWindow(folder, QStringLiteral("leak-picture"), picture);
    if (picture)
        picture->hide();
    pages->setCurrentIndex(0);
    Press(&window, QStringLiteral("SbSetLeakage1"));
}

void DumpCommandDialogs(TForm1& window, const DumpFolder& folder)
{
    DumpDialog(folder, QStringLiteral("pdf-dialog"), [&] { Press(&window, QStringLiteral("SBMakePDF")); });
    DumpDialog(folder, QStringLiteral("print-preview"), [&] { Press(&window, QStringLiteral("SBPrintPreview")); });
    DumpDialog(folder, QStringLiteral("catalogue-export"), [&] { Press(&window, QStringLiteral("SbSONexport")); },
               [&](QWidget& dialog) {
                   // Pressed while the export dialog is open, then written again, so
                   // catalogue-export-xml holds the dialog after the XML choice.
                   Press(&dialog, QStringLiteral("BtXML"));
                   QApplication::processEvents();
                   folder.Write(QStringLiteral("catalogue-export-xml"), DumpWindow(&dialog));
               });
    DumpDialog(folder, QStringLiteral("comparison-name"), [&] { Press(&window, QStringLiteral("SetComparison1")); });
}

// The audio source dialog for a wall and for a floor, and the receiver window.
void DumpListeningDialogs(TForm1& window, const DumpFolder& folder)
{
    // A right-button release on the listen button opens the source dialog; it is opened again with
    // Floor chosen for the impact file.
    DumpDialog(folder, QStringLiteral("audio-source"), [&] { window.BbListenToSourceMouseUp(Qt::RightButton); });
    ShowConstruction(window, PartitionType::Floor, ConstructionPage::Panel1);
    DumpDialog(folder, QStringLiteral("audio-source-impact"),
               [&] { window.BbListenToSourceMouseUp(Qt::RightButton); });
    ShowConstruction(window, PartitionType::Wall, ConstructionPage::Panel1);
    // The receiver window is not modal, so it is written as it stands, found by name.
    DumpShownWindow(folder, QStringLiteral("receiver-properties"), Window(QStringLiteral("FmreceiverProperties")));
}

} // namespace

void DumpMainWindowDialogs(TForm1& window, const DumpFolder& folder)
{
    DumpSettingsDialog(window, folder);
    DumpAboutBox(window, folder);
    DumpElementDialogs(window, folder);
    DumpLeakDialogs(window, folder);
    DumpCommandDialogs(window, folder);
    DumpListeningDialogs(window, folder);
}
