#pragma once

#include "engine/interface_texts.h"

class QWidget;

// The Spanish texts of the dialogs opened from the construction and the listening
// buttons: the element dialogs, the layer material dialog, the search prompt and the
// source and receiver dialogs. `t` must hold the Spanish table; false when `window` is
// none of them. What Spanish has no wording for keeps the English text the switch applied
// first: the leak picture, the property grid, the texture chooser, the joist dialog's
// buttons, the partition dialog's OK button and its Sewell and edge-damping notes.
bool SetSpanishDialogTexts(QWidget* window, const TInterfaceTexts& t);
