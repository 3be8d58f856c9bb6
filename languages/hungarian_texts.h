#pragma once

#include "languages/english_texts.h"

// Fills the construction vocabulary, the prediction titles and the report labels with
// their Hungarian texts. Hungarian is a partial translation: every other entry keeps what
// the language applied before left in it.
void SetHungarianTableTexts(TInterfaceTexts& texts, const LanguageSettings& settings);
