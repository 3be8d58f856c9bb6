#pragma once

#include "languages/english_texts.h"

// Fills the interface text table with its Polish texts. Polish leaves the floor-covering
// words, several list-editor entries and a few messages as the language applied before
// gave them, and keeps some material-model terms in English.
void SetPolishTableTexts(TInterfaceTexts& texts, const LanguageSettings& settings);
