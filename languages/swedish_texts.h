#pragma once

#include "languages/english_texts.h"

// Fills the interface text table with its Swedish texts. Swedish covers fewer entries
// than English: the menu words, the list-editor and floor-covering groups and several
// messages keep what the language applied before gave them.
void SetSwedishTableTexts(TInterfaceTexts& texts, const LanguageSettings& settings);
