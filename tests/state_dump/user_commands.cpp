/*
 * Carries out two user actions through the main window's modal dialogs: opening a project and
 * changing the settings. Both press a named control inside VisitModal and answer the dialog from
 * its handler. Both report through Problem when no dialog appears.
 */
#include "user_commands.h"

#include "modal_visitor.h"
#include "named_controls.h"

#include "app/main_window.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

bool OpenProject(TForm1& window, const QString& file)
{
    const bool asked = VisitModal([&] { Press(&window, QStringLiteral("Open1")); },
                                  [&](QWidget& dialog) {
                                      if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
                                          files->selectFile(file);
                                          // Called through QDialog, where accept is public; the
                                          // virtual call still runs the file dialog's own accept.
                                          static_cast<QDialog*>(files)->accept();
                                      }
                                  });
    if (!asked)
        Problem(QStringLiteral("the Open command asked for no file"));
    // Lets the window handle the events queued by the accept before its file name is read.
    QApplication::processEvents();
    // QFileInfo compares files rather than strings, so a relative and an absolute path to one file
    // match.
    return QFileInfo(window.SaveFileName) == QFileInfo(file);
}

void ChangeSettings(TForm1& window, const SettingsClicks& clicks)
{
    // The object name of each radio group paired with the item to click; an empty optional leaves
    // that group as it is.
    const std::pair<const char*, std::optional<int>> items[] = {{"LanguageRadioGroup", clicks.Language},
                                                                {"Evaluationradiogroup", clicks.Standard},
                                                                {"ChooseUnitsRadioGroup", clicks.Units},
                                                                {"RainOutputRadioGroup", clicks.RainOutput},
                                                                {"RainEvaluationRadioGroup", clicks.RainCriterion}};
    const bool opened = VisitModal([&] { Press(&window, QStringLiteral("Settings1")); },
                                   [&](QWidget& dialog) {
                                       for (const auto& [group, item] : items)
                                           if (item)
                                               ClickItem(&dialog, QString::fromLatin1(group), *item);
                                       // OK is pressed even when no item was clicked. A dialog
                                       // still visible afterwards has kept itself open.
                                       Press(&dialog, QStringLiteral("OKBtn"));
                                       if (dialog.isVisible())
                                           Problem(QStringLiteral("the settings dialog refused the choices"));
                                   });
    if (!opened)
        Problem(QStringLiteral("the settings dialog did not open"));
}
