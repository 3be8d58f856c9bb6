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

// The questions that offer to change the rain type: `before`, the other rain's name, `after`.
void SetRainTypeQuestions(TInterfaceTexts& t, const char* before, const char* after);

// The laboratory rain's note: its name, `drops`, its name again, `area`.
std::string RainTypeNote(const TInterfaceTexts& t, const char* drops, const char* area);

// The region window's greeting: `before`, the version and release ("8.0.12"), `after`.
std::string WelcomeText(const LanguageSettings& settings, const char* before, const char* after);

// The joist-width message: `before`, the least width, `between`, the greatest; each width a
// whole number in the display unit followed by a blank and the thickness unit of `t`.
std::string JoistWidthLimitsMessage(const TInterfaceTexts& t, double lengthFactor, const char* before,
                                    const char* between);

// The Z-girt message: `before` and the least joist width, as in JoistWidthLimitsMessage.
std::string ZGirtJoistWidthMessage(const TInterfaceTexts& t, double lengthFactor, const char* before);
