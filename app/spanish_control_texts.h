#pragma once

#include "engine/interface_texts.h"

class QWidget;

// The Spanish texts: the table, then every window. The switch applies English first, so
// whatever Spanish has no wording for reads English.
void SetSpanishTexts();
// The Spanish texts of one window, with the table entries taken from `t` (which holds the Spanish table).
void SetSpanishWindowTexts(QWidget* window, const TInterfaceTexts& t);
