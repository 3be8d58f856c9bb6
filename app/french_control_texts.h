#pragma once

#include "app/element_dialog_texts.h"

#include "engine/interface_texts.h"

class QWidget;

// The French texts: the table, then every window. The switch applies English first, so
// whatever French has no wording for reads English.
void SetFrenchTexts();
// The French texts of one window, with the table entries taken from `t` (which holds the French table).
void SetFrenchWindowTexts(QWidget* window, const TInterfaceTexts& t);

// The partition dialog's texts on Sewell's correction and edge damping, in French.
TPanelDimensionsTexts FrenchPanelDimensionsTexts();
