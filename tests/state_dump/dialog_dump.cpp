/*
 * Writes windows to dump files while they are open. DumpDialog and DumpDialogIfAny pass the
 * opening command to VisitModal, which calls back with the dialog once it is modal, and
 * DumpShownWindow takes a window already showing. Each lets pending events run first, so the
 * layout read is the one a user would see.
 */
#include "dialog_dump.h"

#include "modal_visitor.h"
#include "named_controls.h"
#include "widget_dump.h"

#include <QApplication>
#include <QWidget>

void DumpDialog(const DumpFolder& folder, const QString& name, const std::function<void()>& open,
                const std::function<void(QWidget& dialog)>& inside)
{
    const bool opened = VisitModal(open, [&](QWidget& dialog) {
        QApplication::processEvents();
        folder.Write(name, DumpWindow(&dialog));
        if (inside)
            inside(dialog);
    });
    if (!opened)
        Problem(QStringLiteral("the dialog %1 did not open").arg(name));
}

void DumpDialogIfAny(const DumpFolder& folder, const QString& name, const std::function<void()>& open)
{
    const bool opened = VisitModal(open, [&](QWidget& dialog) {
        QApplication::processEvents();
        folder.Write(name, DumpWindow(&dialog));
    });
    // A dialog that does not open is no problem here; the file holds one line saying so.
    if (!opened)
        folder.Write(name, {QStringLiteral("no dialog opened")});
}

void DumpShownWindow(const DumpFolder& folder, const QString& name, QWidget* window)
{
    if (!window)
        return;
    QApplication::processEvents();
    folder.Write(name, DumpWindow(window));
}
