#pragma once

#include "app/element_dialog_texts.h"

#include "engine/interface_texts.h"

class QWidget;

// The Swedish texts of the dialogs opened from the construction and the listening
// buttons: the element dialogs, the layer material dialog and the source and receiver
// dialogs. `t` must hold the Swedish table; false when `window` is none of them.
bool SetSwedishDialogTexts(QWidget* window, const TInterfaceTexts& t);

// The partition dialog's texts on Sewell's correction and edge damping, in Swedish.
TPanelDimensionsTexts SwedishPanelDimensionsTexts();
