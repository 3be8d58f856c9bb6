#pragma once

// A dialog opened the way the program opens it, written whole while it is open.

#include "dump_text.h"

#include <functional>

class QWidget;

// Runs `open`, which is to open a modal dialog, writes the dialog to `name` in `folder`,
// then runs `inside` while it is still open (for the dialogs it opens in turn); the dialog
// is then left as by Cancel. A dialog that does not open is a problem of the run.
void DumpDialog(const DumpFolder& folder, const QString& name, const std::function<void()>& open,
                const std::function<void(QWidget& dialog)>& inside = {});

// The same for a command that may open no dialog in the program as it stands: the file then
// says so, and the run goes on.
void DumpDialogIfAny(const DumpFolder& folder, const QString& name, const std::function<void()>& open);

// A window that is not modal (a calculator, a picture), written as it is now.
void DumpShownWindow(const DumpFolder& folder, const QString& name, QWidget* window);
