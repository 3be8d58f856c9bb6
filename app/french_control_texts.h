#pragma once

#include "engine/interface_texts.h"

class QWidget;

// The French texts: the table, then every window. The switch applies English first, so
// whatever French has no wording for reads English.
void SetFrenchTexts();
// The French texts of one window, with the table entries taken from `t` (which holds the French table).
void SetFrenchWindowTexts(QWidget* window, const TInterfaceTexts& t);

// The French texts of the main window's, the settings dialog's, the about box's and
// the composite calculator's controls, taken from `t` where they are table entries.
void SetFrenchMainWindowTexts(QWidget* form, const TInterfaceTexts& t);
void SetFrenchSettingsTexts(QWidget* dialog, const TInterfaceTexts& t);
void SetFrenchAboutTexts(QWidget* box, const TInterfaceTexts& t);
// The French texts of the print preview and of both PDF dialogs.
void SetFrenchReportDialogTexts(QWidget* window, const TInterfaceTexts& t);
void SetFrenchCompositeTexts(QWidget* form, const TInterfaceTexts& t, bool astm);
