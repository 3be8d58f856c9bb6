#pragma once

// The English texts of the composite calculator window: captions, menu texts and hints,
// the hints of the tool buttons ending with the shortcut of their menu item.

#include "engine/interface_texts.h"

class QWidget;

// `astm`: the evaluation standard is ASTM (the rating labels' hints follow it).
void SetEnglishCompositeTexts(QWidget* form, const TInterfaceTexts& t, bool astm);
