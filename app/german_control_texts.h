#pragma once

#include "engine/interface_texts.h"

class QWidget;

// The German texts: the table, then every window.
void SetGermanTexts();
// The German texts of one window, with the table entries taken from `t` (which holds the German table).
void SetGermanWindowTexts(QWidget* window, const TInterfaceTexts& t);

// The German texts of the main window's controls, taken from `t` where they are table
// entries; `t` must hold the German table.
void SetGermanMainWindowTexts(QWidget* form, const TInterfaceTexts& t);
