#pragma once

#include "app/element_dialog_texts.h"

#include "engine/interface_texts.h"

class QWidget;

// The Polish texts of the dialogs opened from the construction and the listening
// buttons: the element dialogs, the material dialogs and the source and receiver
// dialogs. `t` must hold the Polish table; false when `window` is none of them.
bool SetPolishDialogTexts(QWidget* window, const TInterfaceTexts& t);

// The partition dialog's texts on Sewell's correction and edge damping, in Polish.
TPanelDimensionsTexts PolishPanelDimensionsTexts();
