/*
 * Moves the settings dialog's choices between the places each is kept and one TSettingsChoices
 * value. CurrentSettingsChoices gathers them from the construction, calculation settings, units,
 * program settings and options. CheckSettingsChoices refuses a custom rain area or flanking curve
 * outside its limits, or an unknown flanking path. StoreSettingsChoices writes the value back and
 * persists some entries to the settings store, so the order is gather, edit, check, store. Helpers
 * turn the flanking curve into text, detect switched-off prompts and map rain level types to
 * dialog items and back.
 */
#include "app/settings_choices.h"

#include "app/program_settings.h"

#include "engine/display_units.h"
#include "engine/flanking_limits.h"
#include "engine/frequency_bands.h"
#include "engine/number_format.h"
#include "engine/program_state.h"

#include <cmath>

namespace {

// These are band indices into a spectrum, and the flanking curve uses only these 21 bands, both
// ends included.
constexpr int FirstBand = 4; // 50 Hz
constexpr int LastBand = 24; // 5 kHz
// A band holding exactly this value has no custom limit and skips the range check.
constexpr double NoLimit = -50;

std::string BoolText(bool value)
{
    // Boolean settings are stored as "1" or "0".
    return value ? "1" : "0";
}

bool ValidPath(int path)
{
    // The accepted junctions are 0 to 4, 20 to 24 and the custom-curve path, so for example 5 or
    // 19 is refused.
    return (path >= 0 && path <= 4) || (path >= 20 && path <= 24) || path == CustomFlankingPath;
}

} // namespace

TSettingsChoices CurrentSettingsChoices(const TConstruction& construction, const TCalculationSettings& calculation,
                                        const TDisplayUnits& units, const TProgramSettings& program,
                                        const TProgramOptions& options)
{
    TSettingsChoices c;
    c.SewellsCorrection = construction.Partition.SewellsCorrection;
    c.EdgeDamping = construction.Partition.EdgeDamping;
    c.UseLamWindle = calculation.UseLamWindle;
    // The level type is read from the construction's rainfall, one of the three places
    // StoreSettingsChoices writes it.
    c.RainLevelType = construction.CurrentRainFall.RainOutPut;
    c.NoiseCriteria = program.NoiseCriteria;
    c.RainAreaChoice = construction.CurrentRainFall.RainAreaChoice;
    c.CustomRainArea = construction.CurrentRainFall.CustomRainArea;
    c.ApertureModel = construction.LeakageParameters.ApertureModel;
    c.SlitModel = construction.LeakageParameters.SlitModel;
    c.EvaluationStandard = options.EvaluationStandard;
    c.CCorrectionRange = program.CCorrectionRange;
    c.CiCorrectionRange = program.CiCorrectionRange;
    c.Units = units.UnitsOfMeasurement;
    c.Company = program.Company.str();
    c.Language = options.Language;
    c.BackgroundColour = program.BackgroundColour;
    c.UseCustomLogo = options.UseCustomLogo;
    c.UseUnicode = options.UseUnicode;
    c.ShowAuralisationButtons = program.ShowAuralisationButtons;
    c.ShowFlanking = options.ShowFlanking;
    c.FlankingPath = options.Flanking.Path;
    c.CustomFlankingLimit = options.Flanking.Custom();
    return c;
}

std::optional<std::string> CheckSettingsChoices(const TSettingsChoices& c, char separator)
{
    // Limits in the messages are printed with the user's decimal separator.
    const auto limit = [separator](double value) { return FormatGeneral(value, 15, separator); };
    // The custom area is checked only when it is in use (choice 2), and NaN or infinity fails
    // isfinite.
    if (c.RainAreaChoice == 2 &&
        !(std::isfinite(c.CustomRainArea) && c.CustomRainArea >= SmallestRainArea &&
          c.CustomRainArea <= LargestRainArea))
        return "The custom rain area must lie between " + limit(SmallestRainArea) + " and " +
               limit(LargestRainArea) + " m².";
    // Bands are checked in order and only the first bad one is reported.
    for (int band = FirstBand; band <= LastBand; ++band) {
        const double value = c.CustomFlankingLimit[static_cast<std::size_t>(band)];
        if (value == NoLimit)
            continue;
        // Any value except exactly -50, including NaN or infinity, must lie between the two
        // limits.
        if (!std::isfinite(value) || value < LowestFlankingLimit || value > HighestFlankingLimit)
            return "The custom flanking limit at " +
                   std::string(ThirdOctaveLabels[static_cast<std::size_t>(band + 3)]) +
                   " Hz must lie between " + limit(LowestFlankingLimit) + " and " +
                   limit(HighestFlankingLimit) + " dB (-50 for no value).";
    }
    // The path is checked last, so a bad rain area or curve is reported instead of it.
    if (!ValidPath(c.FlankingPath))
        return "There is no flanking path " + std::to_string(c.FlankingPath) + ".";
    return std::nullopt;
}

double RainAreaInUse(const TSettingsChoices& c, const TPartition& partition)
{
    // Choice 1 takes the roof's floor, so a 3 m by 4 m floor gives 12 m²; any choice other than 1
    // or 2 gives the laboratory area.
    switch (c.RainAreaChoice) {
    case 1:
        return partition.FloorWidth * partition.FloorLength;
    case 2:
        return c.CustomRainArea;
    default:
        return LaboratoryRainArea;
    }
}

void StoreSettingsChoices(const TSettingsChoices& c, TConstruction& construction, TCalculationSettings& calculation,
                          TDisplayUnits& units, TProgramSettings& program, TProgramOptions& options,
                          SettingsStore& settings)
{
    construction.Partition.SewellsCorrection = c.SewellsCorrection;
    construction.Partition.EdgeDamping = c.EdgeDamping;
    calculation.UseLamWindle = c.UseLamWindle;
    construction.LeakageParameters.ApertureModel = c.ApertureModel;
    construction.LeakageParameters.SlitModel = c.SlitModel;

    // The standard is kept in both the options and the calculation settings, and the store keeps
    // only whether it is non-zero.
    options.EvaluationStandard = c.EvaluationStandard;
    calculation.EvaluationStandard = c.EvaluationStandard;
    settings.Write("Criteria", BoolText(c.EvaluationStandard != 0));
    program.CCorrectionRange = c.CCorrectionRange;
    program.CiCorrectionRange = c.CiCorrectionRange;

    units.UnitsOfMeasurement = c.Units;
    settings.Write("UnitsOfMeasurement", std::to_string(c.Units));
    options.Language = c.Language;
    settings.Write("Language", std::to_string(c.Language));

    TRainFallParameters& rain = construction.CurrentRainFall;
    rain.RainAreaChoice = c.RainAreaChoice;
    // A custom area entered while another choice is selected is dropped, and the stored one is
    // kept.
    if (c.RainAreaChoice == 2)
        rain.CustomRainArea = c.CustomRainArea;
    // The level type goes to the program settings, the rainfall and the store.
    program.RainLevelType = c.RainLevelType;
    rain.RainOutPut = c.RainLevelType;
    settings.Write("RainLevelType", std::to_string(c.RainLevelType));
    // A value of 0 means no criterion is known yet, so the current one stays.
    if (c.NoiseCriteria != 0)
        program.NoiseCriteria = c.NoiseCriteria;

    program.Company = c.Company;
    program.BackgroundColour = c.BackgroundColour;
    settings.Write("BackgroundColour", std::to_string(c.BackgroundColour));
    options.UseCustomLogo = c.UseCustomLogo;
    settings.Write("UseCustomLogo", BoolText(c.UseCustomLogo));
    options.UseUnicode = c.UseUnicode;
    // When RestorePrompts is unset nothing is written, so a switched-off prompt stays off.
    if (c.RestorePrompts) {
        settings.Write(CompositeCloseQuestionSetting, BoolText(true));
        settings.Write(RainTypeQuestionSetting, BoolText(true));
    }
    program.ShowAuralisationButtons = c.ShowAuralisationButtons;

    options.ShowFlanking = c.ShowFlanking;
    options.Flanking.Path = c.FlankingPath;
    options.Flanking.Custom() = c.CustomFlankingLimit;
    // The whole curve is stored, with the bands that have no value written as -50.
    settings.Write("FlankingLimit", FlankingLimitText(c.CustomFlankingLimit));
}

std::string FlankingLimitText(const spectrum& limit)
{
    std::string text;
    for (int band = FirstBand; band <= LastBand; ++band) {
        // A comma goes before every band but the first, which gives 21 values and 20 commas.
        if (band > FirstBand)
            text += ',';
        // A fixed '.' keeps the stored text independent of the user's separator.
        text += FormatGeneral(limit[static_cast<std::size_t>(band)], 15, '.');
    }
    return text;
}

bool PromptsSwitchedOff(const SettingsStore& settings)
{
    // This returns true as soon as either prompt is stored as false; a missing entry, or one that
    // does not parse to false, counts as on.
    for (const char* name : {CompositeCloseQuestionSetting, RainTypeQuestionSetting})
        if (const auto stored = settings.Read(name); stored && ParseBoolean(*stored) == false)
            return true;
    return false;
}

std::uint8_t RainLevelTypeOfItem(int item)
{
    // Item 0 gives output power (2), item 1 intensity (0) and item 2 pressure (3); any item
    // outside 0 to 2 gives pressure.
    static constexpr std::uint8_t types[] = {2, 0, 3};
    return item >= 0 && item < 3 ? types[item] : 3;
}

int ItemOfRainLevelType(std::uint8_t rainLevelType)
{
    // This is the inverse of RainLevelTypeOfItem for 2, 0 and 3, and any other type, such as 1,
    // gives -1.
    switch (rainLevelType) {
    case 2:
        return 0;
    case 0:
        return 1;
    case 3:
        return 2;
    default:
        return -1;
    }
}
