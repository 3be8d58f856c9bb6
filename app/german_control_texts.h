#pragma once

#include "app/element_dialog_texts.h"

#include "engine/interface_texts.h"

class QWidget;

// The German texts: the table, then every window.
void SetGermanTexts();
// The German texts of one window, with the table entries taken from `t` (which holds the German table).
void SetGermanWindowTexts(QWidget* window, const TInterfaceTexts& t);

// The partition dialog's texts on Sewell's correction and edge damping, in German.
TPanelDimensionsTexts GermanPanelDimensionsTexts();
