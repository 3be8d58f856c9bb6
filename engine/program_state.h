#pragma once

#include "engine/flanking_limits.h"
#include "engine/short_string.h"

#include <cstdint>
#include <string>

// The program's identity, the record of the main window's state that a project
// file keeps, and the display options that live for the whole run.

// The pages and choices of the main window, saved with a project.
struct TProgramState {
    int ConstructionTab = 0;
    int ResultsTab = 0;
    std::uint8_t ConstructionType = 0;
    std::uint8_t GlazingType = 0;
    bool EvaluationASTM_or_ISO = false;
    std::uint8_t Units = 0;
    int ISOcorrectionsFreqRange = 0; // the C and Ctr range type
};

// The program's version and release, which files it writes carry.
inline const ShortString<4> ProgramVersion{"8.0"};
inline constexpr int ProgramRelease = 12;
// The version as one number (8.0 release 12), which the update check compares.
inline constexpr int ProgramVersionNumber = 8012;

// The options the program runs under, read from the settings at start and changed by the
// settings dialog.
struct TProgramOptions {
    bool ShowFlanking = false; // the flanking limit is drawn beside an airborne prediction
    bool UseCustomLogo = false; // reports carry the user's logo instead of the program's
    bool UseUnicode = false;
    // Expert mode: records protected as program records may be edited. Off at start, never saved.
    bool ExpertMode = false;
    TFlankingLimits Flanking;
    // Interface language: 0 English, 1 French, 2 German, 3 Spanish, 4 Swedish, 5 Polish,
    // 6 Traditional Chinese, 7 Hungarian.
    std::uint8_t Language = 0;
    // The standard the program rates by: 0 ISO 717, 1 ASTM. The window copies it into the
    // settings of each calculation.
    std::uint8_t EvaluationStandard = 0;
};

