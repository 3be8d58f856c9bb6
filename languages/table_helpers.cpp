#include "languages/table_helpers.h"

#include "engine/number_format.h"

void SetEnglishWording(TInterfaceTexts& t, const LanguageSettings& settings,
                       std::span<const TextEntry> entries)
{
    TInterfaceTexts english;
    english.txtUnitThickness = t.txtUnitThickness;
    SetEnglishTableTexts(english, settings);
    for (const TextEntry entry : entries)
        t.*entry = english.*entry;
}

void CopyRepeatedEntries(TInterfaceTexts& t)
{
    t.txtSaveCopy = t.txtSave;
    t.txtFlowResistivityCopy = t.txtFlowResistivity;
    t.txtEditCopy = t.txtEdit;
    t.txtInsertCopy = t.txtInsert;
    t.txtDeleteCopy = t.txtDelete;
}

void ChooseCurrentPowerLevelTitle(TInterfaceTexts& t, std::uint8_t rainLevelType)
{
    switch (rainLevelType) {
    case 0:
        t.txtCurrentPowerLevelTitle = t.txtSoundIntensityLevelDB;
        break;
    case 1:
        t.txtCurrentPowerLevelTitle = t.txtSoundPowerLevelInputDB;
        break;
    case 2:
        t.txtCurrentPowerLevelTitle = t.txtSoundPowerLevelOutputDB;
        break;
    case 3:
        t.txtCurrentPowerLevelTitle = t.txtSoundPressureLevelLprevDB;
        break;
    default:
        break;
    }
}

std::string JoistWidthLimit(double metres, double lengthFactor)
{
    return FormatFixed(lengthFactor * metres, 6, 0);
}
