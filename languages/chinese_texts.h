#pragma once

#include "languages/english_texts.h"

// Fills the interface text table with its Traditional Chinese texts. Chinese covers fewer
// entries than English: the region names, the floor-covering categories, the list
// editor's words and several messages keep what the language applied before gave them.
void SetChineseTableTexts(TInterfaceTexts& texts, const LanguageSettings& settings);
