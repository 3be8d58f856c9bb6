#pragma once

#include "languages/english_texts.h"

#include <cstdint>
#include <span>
#include <string>

// Pieces the language tables share.

using TextEntry = std::string TInterfaceTexts::*;

// Gives `entries` their English wording (the unit labels of `t` stand in the joist texts).
void SetEnglishWording(TInterfaceTexts& t, const LanguageSettings& settings,
                       std::span<const TextEntry> entries);

// The entries a second menu or box shows again (save, flow resistivity, edit, insert,
// delete), each given the words of its source.
void CopyRepeatedEntries(TInterfaceTexts& t);

// The rain-noise title that follows the rain level type; any other type keeps the title.
void ChooseCurrentPowerLevelTitle(TInterfaceTexts& t, std::uint8_t rainLevelType);

// A joist-width limit in the display unit, as a whole number.
std::string JoistWidthLimit(double metres, double lengthFactor);
