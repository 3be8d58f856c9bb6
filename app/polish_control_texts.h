#pragma once

#include "engine/interface_texts.h"

class QWidget;

// The Polish texts: the table, then every window. The switch applies English first, so
// whatever Polish has no wording for reads English.
void SetPolishTexts();
// The Polish texts of one window, with the table entries taken from `t` (which holds the Polish table).
void SetPolishWindowTexts(QWidget* window, const TInterfaceTexts& t);

// The Polish texts of the main window's controls, taken from `t` where they are table
// entries; `t` must hold the Polish table.
void SetPolishMainWindowTexts(QWidget* form, const TInterfaceTexts& t);
