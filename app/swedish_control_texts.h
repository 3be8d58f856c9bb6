#pragma once

#include "app/element_dialog_texts.h"

#include "engine/interface_texts.h"

class QWidget;

// The Swedish texts: the table, then every window.
void SetSwedishTexts();
// The Swedish texts of one window, with the table entries taken from `t` (which holds the Swedish table).
void SetSwedishWindowTexts(QWidget* window, const TInterfaceTexts& t);

// The partition dialog's texts on Sewell's correction and edge damping, in Swedish.
TPanelDimensionsTexts SwedishPanelDimensionsTexts();
