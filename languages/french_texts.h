#pragma once

#include "languages/english_texts.h"

// Fills the interface text table with its French texts. Entries French has no wording
// for (the accuracy hints, a few list and menu words) keep what they hold, so the
// switch applies English first. Unit labels must be set first: the joist messages
// carry txtUnitThickness.
void SetFrenchTableTexts(TInterfaceTexts& texts, const LanguageSettings& settings);
