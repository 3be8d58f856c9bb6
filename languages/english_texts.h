#pragma once

#include "engine/interface_texts.h"

#include <cstdint>
#include <string>

// What a language's table texts depend on besides the table itself.
struct LanguageSettings {
    std::uint8_t EvaluationStandard = 0; // 0 ISO 717, 1 ASTM
    std::uint8_t RainLevelType = 3;      // 0 intensity, 1 input power, 2 output power, 3 pressure
    std::string ProgramVersion;          // e.g. "8.0"
    int ProgramRelease = 0;
    double LengthFactor = 1000; // m to displayed thickness
};

// Fills the interface text table with its English texts. Only the entries English
// names are assigned: the unit labels (but txtUnitFlowResistivity), the entries the
// main window and the reports set while running, PanelNames[8] and AccuracyTexts[4]
// keep what they hold. Unit labels must be set first (SetUnitLabels): the joist
// messages carry txtUnitThickness.
void SetEnglishTableTexts(TInterfaceTexts& texts, const LanguageSettings& settings);
