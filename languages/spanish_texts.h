#pragma once

#include "languages/english_texts.h"

// Fills the interface text table with its Spanish texts. Entries Spanish has no wording
// for keep what they hold (the switch applies English first). Unit labels must be set
// first: the joist messages carry txtUnitThickness.
void SetSpanishTableTexts(TInterfaceTexts& texts, const LanguageSettings& settings);
