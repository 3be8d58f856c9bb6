#pragma once

#include "engine/interface_texts.h"

class QWidget;

// The Swedish texts: the table, then every window.
void SetSwedishTexts();
// The Swedish texts of one window, with the table entries taken from `t` (which holds the Swedish table).
void SetSwedishWindowTexts(QWidget* window, const TInterfaceTexts& t);

// The Swedish texts of the main window's controls, taken from `t` where they are table
// entries; `t` must hold the Swedish table.
void SetSwedishMainWindowTexts(QWidget* form, const TInterfaceTexts& t);
