#pragma once

// The texts the language routines set on the element dialogs: the absorber, joist, leak,
// partition and leak-picture windows. A dialog takes the current language's texts when it
// is made; a change of language sets them on every open one.

#include "engine/interface_texts.h"

class QWidget;

// The current language's texts on `dialog` (found by its object name; another window is
// passed over).
void ApplyElementDialogTexts(QWidget* dialog);

// The English texts, with the table entries taken from `t`.
void SetEnglishElementDialogTexts(QWidget* dialog, const TInterfaceTexts& t);

// The partition dialog's four texts on Sewell's correction and edge damping, in the
// current language.
struct TPanelDimensionsTexts {
    std::string SewellEnabledText;
    std::string SewellDisabledText;
    std::string EdgeDampingEnabledText;
    std::string EdgeDampingDisabledText;
};
TPanelDimensionsTexts PanelDimensionsTexts();
