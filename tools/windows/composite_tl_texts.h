#pragma once

// The English texts of the composite calculator window: captions, menu texts and hints,
// the hints of the tool buttons ending with the shortcut of their menu item.

#include "engine/interface_texts.h"

#include <QString>

class QWidget;

// `astm`: the evaluation standard is ASTM (the rating labels' hints follow it).
void SetEnglishCompositeTexts(QWidget* form, const TInterfaceTexts& t, bool astm);

// The texts in use: the program's, or the English ones while no language has been applied.
const TInterfaceTexts& CompositeTextsInUse();

// The heading of the area column: "Area (m²)", in the unit the user works in.
QString CompositeAreaHeading(const TInterfaceTexts& t);
