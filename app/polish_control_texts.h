#pragma once

#include "app/element_dialog_texts.h"

#include "engine/interface_texts.h"

class QWidget;

// The Polish texts: the table, then every window. The switch applies English first, so
// whatever Polish has no wording for reads English.
void SetPolishTexts();
// The Polish texts of one window, with the table entries taken from `t` (which holds the Polish table).
void SetPolishWindowTexts(QWidget* window, const TInterfaceTexts& t);

// The partition dialog's texts on Sewell's correction and edge damping, in Polish.
TPanelDimensionsTexts PolishPanelDimensionsTexts();
