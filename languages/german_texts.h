#pragma once

#include "languages/english_texts.h"

// Fills the interface text table with its German texts. Entries German leaves alone
// (the fibre names, the search and paste words, Hungary, the accuracy hints, panels 4
// to 8) keep what the language applied before gave them; several entries keep their
// English wording on purpose (brand names, the floor-covering group, region names).
void SetGermanTableTexts(TInterfaceTexts& texts, const LanguageSettings& settings);
