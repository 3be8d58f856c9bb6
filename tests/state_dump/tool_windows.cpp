/*
 * Drives the windows that open beside the main window and writes each one, and the dialogs it
 * raises, to a dump folder. Each function presses named controls in a fixed order. The composite
 * calculator is opened and calculated only after three example projects have been added to it. The
 * outdoor-to-indoor calculator gets its inputs and its calculation before it is dumped. The
 * materials editor's own dialogs are dumped from inside the handler that runs while the editor is
 * open. When either calculator window cannot be found by its object name, its function returns
 * without dumping the rest.
 */
#include "tool_windows.h"

#include "dialog_dump.h"
#include "modal_visitor.h"
#include "named_controls.h"
#include "report_dumps.h"
#include "user_commands.h"

#include "app/main_window.h"
#include "tools/windows/composite_tl_form.h"

#include <QApplication>
#include <QInputDialog>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QWidget>

// Builds the path under the source tree's example folder: "steel_stud_wall" gives
// ORVEL_SOURCE_DIR/data/examples/steel_stud_wall.oxl. The name is read as Latin-1.
QString ExampleProject(const char* name)
{
    return QStringLiteral(ORVEL_SOURCE_DIR "/data/examples/") + QString::fromLatin1(name) +
           QStringLiteral(".oxl");
}

void DumpCompositeCalculator(TForm1& window, const DumpFolder& folder, const DumpFolder& reports)
{
    // One element: the example project it comes from and the area text typed into the prompt. The
    // area is kept as text because the prompt takes it as typed.
    struct Element {
        const char* Project;
        const char* Area;
    };
    const Element elements[] = {{"steel_stud_wall", "10.0"},
                                {"timber_stud_wall_resilient_channel", "2.0"},
                                {"double_glazing_6_12_6", "3.2"}};
    for (const Element& element : elements) {
        // Each project is opened and then added to the calculator; a failed open is reported
        // through Problem.
        if (!OpenProject(window, ExampleProject(element.Project)))
            Problem(QStringLiteral("cannot open %1").arg(QString::fromLatin1(element.Project)));
        // The area prompt, answered as a user types it.
        DumpDialog(folder, QStringLiteral("composite-area"),
                   [&] { Press(&window, QStringLiteral("AddtoCompositeTLCalculator1")); },
                   [&](QWidget& dialog) {
                       // Only an input dialog is answered. Its text is set and it is accepted, as
                       // if the user typed the area and pressed OK.
                       if (auto* input = qobject_cast<QInputDialog*>(&dialog)) {
                           input->setTextValue(QString::fromLatin1(element.Area));
                           input->accept();
                       }
                   });
    }
    // Opened only after all three elements are added, so the calculator holds them.
    Press(&window, QStringLiteral("CompositeTLCalculator1"));
    // Null when no such window is open, and then nothing of the calculator is dumped.
    QWidget* calculator = Window(QStringLiteral("CompositeTLForm"));
    if (!calculator)
        return;
    // Pressed before the dump, so the window is captured as it stands after this press.
    Press(calculator, QStringLiteral("Calculatez1"));
    DumpShownWindow(folder, QStringLiteral("composite"), calculator);
    // The reports need the concrete form class; any other window class skips them.
    if (auto* composite = qobject_cast<TCompositeTLForm*>(calculator))
        DumpCompositeReports(*composite, reports);
    // The calculator leaves its preview and PDF dialog to whoever makes it.
    DumpDialogIfAny(folder, QStringLiteral("composite-print-preview"),
                    [&] { Press(calculator, QStringLiteral("Printz2")); });
    DumpDialogIfAny(folder, QStringLiteral("composite-pdf-dialog"),
                    [&] { Press(calculator, QStringLiteral("SaveandPDF1")); });
    // Closing raises the question dumped as composite-close. The hide after it takes the window
    // off the screen whatever that dialog's outcome.
    DumpDialog(folder, QStringLiteral("composite-close"), [&] { calculator->close(); });
    calculator->hide();
}

void DumpOutdoorIndoorCalculator(TForm1& window, const DumpFolder& folder)
{
    Press(&window, QStringLiteral("BbIndoorOutdoorCalc"));
    QWidget* calculator = Window(QStringLiteral("FmIndoorOutDoorCalc"));
    if (!calculator)
        return;
    // BbGetR comes before MiCalc, so the calculation runs on the transmission loss just taken from
    // the main window.
    Press(calculator, QStringLiteral("BbGetR"));
    Press(calculator, QStringLiteral("MiCalc"));
    DumpShownWindow(folder, QStringLiteral("outdoor-indoor"), calculator);
    // Each pair is a dump name and the control that raises that dialog; they are dumped in this
    // order, one DumpDialog each.
    const std::pair<const char*, const char*> dialogs[] = {{"outdoor-indoor-facade-factors", "BbFacade"},
                                                           {"outdoor-indoor-source-spectrum", "BbSources"},
                                                           {"outdoor-indoor-typical-times", "BbRT"},
                                                           {"outdoor-indoor-settings", "MiSettings"},
                                                           {"outdoor-indoor-print-preview", "MiPreview"}};
    for (const auto& [name, control] : dialogs)
        DumpDialog(folder, QString::fromLatin1(name), [&] { Press(calculator, QString::fromLatin1(control)); });
    // The question a change of bandwidth asks (the message log answers No, so the
    // calculation stays as it is).
    VisitModal([&] { Press(calculator, QStringLiteral("MiSettings")); },
               [](QWidget& settings) {
                   // Picks item 1 of the bandwidth group and confirms with BbOk. This visit writes
                   // no dump.
                   ClickItem(&settings, QStringLiteral("RgBandwidth"), 1);
                   Press(&settings, QStringLiteral("BbOk"));
               });
    // Hidden so the window leaves the screen once its dumps are done.
    calculator->hide();
}

void DumpMaterialsEditor(TForm1& window, const DumpFolder& folder)
{
    // The progress window is dumped first, before the editor opens.
    DumpShownWindow(folder, QStringLiteral("progress"), Window(QStringLiteral("ProgressBarForm")));
    // Everything in this handler runs while the editor is still open, so each sub-dialog is dumped
    // over the open editor.
    DumpDialog(folder, QStringLiteral("materials-editor"), [&] { Press(&window, QStringLiteral("MiEditor")); },
               [&](QWidget& editor) {
                   // A record of the user's own list: the program's records are not edited.
                   Press(&editor, QStringLiteral("SBMaterialsUserList"));
                   Press(&editor, QStringLiteral("SBInsert"));
                   DumpDialog(folder, QStringLiteral("editor-texture"),
                              [&] { Press(&editor, QStringLiteral("BTSideATexture")); });
                   // Search buttons are found by an object-name pattern: Bb, then word characters,
                   // then Search. The first whose name lacks Reset is used, so a matching reset
                   // button is passed over.
                   const QList<QPushButton*> searches =
                       editor.findChildren<QPushButton*>(QRegularExpression(QStringLiteral("^Bb\\w+Search$")));
                   const auto search = std::find_if(searches.begin(), searches.end(), [](QPushButton* b) {
                       return !b->objectName().contains(QLatin1String("Reset"));
                   });
                   // When no such button exists, this is reported and the search dialog is
                   // skipped.
                   if (search == searches.end())
                       Problem(QStringLiteral("the editor has no search button"));
                   else
                       DumpDialog(folder, QStringLiteral("editor-search"), [&] { (*search)->click(); });
                   DumpDialog(folder, QStringLiteral("editor-region-settings"),
                              [&] { Press(&editor, QStringLiteral("Regions1")); });
                   // The region list is the first list whose object name matches LIB, then word
                   // characters, then Region.
                   const QList<QListWidget*> lists =
                       editor.findChildren<QListWidget*>(QRegularExpression(QStringLiteral("^LIB\\w+Region$")));
                   QListWidget* regions = lists.isEmpty() ? nullptr : lists.front();
                   // A missing list and an empty one are both reported, since item 0 is needed
                   // below.
                   if (!regions || regions->count() == 0)
                       Problem(QStringLiteral("the editor has no region list"));
                   else
                       DumpDialog(folder, QStringLiteral("editor-record-regions"),
                                  [&] { emit regions->itemClicked(regions->item(0)); });
                   DumpDialog(folder, QStringLiteral("editor-print-preview"),
                              [&] { Press(&editor, QStringLiteral("PrintPreview1")); });
               });
}
