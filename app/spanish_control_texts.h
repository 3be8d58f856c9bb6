#pragma once

#include "engine/interface_texts.h"

class QWidget;

// The Spanish texts: the table, then every window. The switch applies English first, so
// whatever Spanish has no wording for reads English.
void SetSpanishTexts();
// The Spanish texts of one window, with the table entries taken from `t` (which holds the Spanish table).
void SetSpanishWindowTexts(QWidget* window, const TInterfaceTexts& t);

// The Spanish texts of the main window's, the settings dialog's, the about box's and
// the composite calculator's controls, taken from `t` where they are table entries.
void SetSpanishMainWindowTexts(QWidget* form, const TInterfaceTexts& t);
void SetSpanishSettingsTexts(QWidget* dialog, const TInterfaceTexts& t);
void SetSpanishAboutTexts(QWidget* box, const TInterfaceTexts& t);
void SetSpanishCompositeTexts(QWidget* form, const TInterfaceTexts& t, bool astm);
