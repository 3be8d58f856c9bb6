#pragma once

// The texts the composite calculator reads as it shows its values: the table in use and
// the area column's heading. Its captions, menus and hints are rows of languages/.

#include "engine/interface_texts.h"

#include <QString>

// The texts in use: `texts`, or the English ones while no language has been applied to it.
const TInterfaceTexts& CompositeTextsInUse(const TInterfaceTexts& texts);

// The heading of the area column: "Area (m²)", in the unit the user works in.
QString CompositeAreaHeading(const TInterfaceTexts& t);
