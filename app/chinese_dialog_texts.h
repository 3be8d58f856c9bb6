#pragma once

#include "app/element_dialog_texts.h"

#include "engine/interface_texts.h"

class QWidget;

// The Traditional Chinese texts of the dialogs opened from the construction and the
// listening buttons: the element dialogs, the layer material dialog and the source and
// receiver dialogs. `t` must hold the Chinese table; false when `window` is none of them.
bool SetChineseDialogTexts(QWidget* window, const TInterfaceTexts& t);

// The partition dialog's texts on Sewell's correction and edge damping, in Chinese.
TPanelDimensionsTexts ChinesePanelDimensionsTexts();
