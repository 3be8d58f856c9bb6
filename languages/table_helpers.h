#pragma once

#include "languages/english_texts.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>

// Pieces the language tables share.

using TextEntry = std::string TInterfaceTexts::*;
// An entry and the fixed text a language gives it.
using TextLiteral = std::pair<TextEntry, const char*>;

// Gives each entry of `literals` its text.
void SetLiterals(TInterfaceTexts& t, std::span<const TextLiteral> literals);

// Gives the entries of `lists` their English wording (the unit labels of `t` stand in the
// joist texts).
void SetEnglishWording(TInterfaceTexts& t, const LanguageSettings& settings,
                       std::initializer_list<std::span<const TextEntry>> lists);

// The entries a second menu or box shows again (save, flow resistivity, edit, insert,
// delete), each given the words of its source.
void CopyRepeatedEntries(TInterfaceTexts& t);

// The level axis title of the evaluation standard: transmission loss under ASTM E413, the
// sound reduction index under ISO 717.
void ChooseCurrentTLAxisTitle(TInterfaceTexts& t, std::uint8_t evaluationStandard);

// The rain-noise title that follows the rain level type; any other type keeps the title.
void ChooseCurrentPowerLevelTitle(TInterfaceTexts& t, std::uint8_t rainLevelType);

// The first three panels' names: `word` and the panel's number.
void NamePanels(TInterfaceTexts& t, const std::string& word);

// The accuracy texts of the languages that leave them untranslated (in words English no
// longer uses).
void SetUntranslatedAccuracyTexts(TInterfaceTexts& t);

// The report's field names in one language.
struct ReportWords {
    const char *JobName, *JobNo, *Date, *FileName, *PageNo, *Initials, *Notes;
};

// The report's texts: its title is the airborne prediction's name; the accuracy notes of the
// airborne, impact and rain predictions; its field names.
void SetReportTexts(TInterfaceTexts& t, std::string accuracyNote, std::string impactAccuracyNote,
                    std::string rainAccuracyNote, const ReportWords& words);

// A joist-width limit in the display unit, as a whole number.
std::string JoistWidthLimit(double metres, double lengthFactor);
