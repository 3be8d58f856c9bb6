/*
 * Fills entries of a TInterfaceTexts table for the language tables in several ways: literal texts
 * set through member pointers, English wording borrowed from a freshly built English table, copies
 * of and choices among entries already set, and composed strings for questions, notes, greetings
 * and joist-width messages. Several helpers read entries of `t` that must already hold the
 * language's words. Callers therefore set the base entries first, and call CopyRepeatedEntries,
 * the Choose functions, SetRainTypeQuestions, RainTypeNote and SetReportTexts after.
 */
#include "languages/table_helpers.h"

#include "engine/number_format.h"

#include <iterator>
#include <utility>

// Each pair assigns its C string to a std::string member, so the text is copied and need only live
// through the call; a later pair naming the same entry overwrites an earlier one.
void SetLiterals(TInterfaceTexts& t, std::span<const TextLiteral> literals)
{
    for (const auto& [entry, text] : literals)
        t.*entry = text;
}

void SetEnglishWording(TInterfaceTexts& t, const LanguageSettings& settings,
                       std::initializer_list<std::span<const TextEntry>> lists)
{
    // The English table starts default-built and takes only txtUnitThickness from `t`, so English
    // texts built from that unit show this language's unit.
    TInterfaceTexts english;
    english.txtUnitThickness = t.txtUnitThickness;
    SetEnglishTableTexts(english, settings);
    // Only the listed entries change; the rest of `t` keeps its language's text.
    for (const std::span<const TextEntry> entries : lists)
        for (const TextEntry entry : entries)
            t.*entry = english.*entry;
}

void CopyRepeatedEntries(TInterfaceTexts& t)
{
    // Value copies: a later change to a source entry does not reach its copy, so call this after
    // the sources are final.
    t.txtSaveCopy = t.txtSave;
    t.txtFlowResistivityCopy = t.txtFlowResistivity;
    t.txtEditCopy = t.txtEdit;
    t.txtInsertCopy = t.txtInsert;
    t.txtDeleteCopy = t.txtDelete;
}

void ChooseCurrentTLAxisTitle(TInterfaceTexts& t, std::uint8_t evaluationStandard)
{
    // Only standard 1 picks the transmission-loss title; 0 and any other value pick the sound
    // reduction index.
    t.txtCurrentTLAxisTitle = evaluationStandard == 1 ? t.txtTransmissionLossDB : t.txtSoundReductionIndexDB;
}

void ChooseCurrentPowerLevelTitle(TInterfaceTexts& t, std::uint8_t rainLevelType)
{
    // Intensity, input power, output power, pressure.
    const TextEntry titles[] = {
        &TInterfaceTexts::txtSoundIntensityLevelDB, &TInterfaceTexts::txtSoundPowerLevelInputDB,
        &TInterfaceTexts::txtSoundPowerLevelOutputDB, &TInterfaceTexts::txtSoundPressureLevelLprevDB};
    // Types 0 to 3 index the array, e.g. type 2 copies txtSoundPowerLevelOutputDB; the title
    // copies the entry's text as it stands at this call.
    if (rainLevelType < std::size(titles))
        t.txtCurrentPowerLevelTitle = t.*titles[rainLevelType];
}

void SetRainTypeQuestions(TInterfaceTexts& t, const char* before, const char* after)
{
    // The rain names must already be set, or the question holds an empty name between `before` and
    // `after`.
    t.txtWouldLikeChangeLaboratoryRainfall = before + t.txtLaboratoryRainfallISO14018 + after;
    t.txtWouldLikeChangeNaturalRain = before + t.txtNaturalRain + after;
}

std::string RainTypeNote(const TInterfaceTexts& t, const char* drops, const char* area)
{
    return t.txtLaboratoryRainfallISO14018 + drops + t.txtLaboratoryRainfallISO14018 + area;
}

std::string WelcomeText(const LanguageSettings& settings, const char* before, const char* after)
{
    // With ProgramVersion "8.0" and ProgramRelease 12 this yields `before` + "8.0.12" + `after`.
    return before + settings.ProgramVersion + "." + std::to_string(settings.ProgramRelease) + after;
}

namespace {

// Joists are 19 mm to 300 mm wide.
constexpr double LeastJoistWidth = 0.019;
constexpr double GreatestJoistWidth = 0.3;

// A joist width in the display unit, as a whole number, then a blank and the thickness unit.
std::string JoistWidth(const TInterfaceTexts& t, double metres, double lengthFactor)
{
    // lengthFactor turns metres into the display unit: a factor of 1000 gives 19 and 300 for the
    // two limits.
    return FormatFixed(lengthFactor * metres, 6, 0) + " " + t.txtUnitThickness;
}

} // namespace

std::string JoistWidthLimitsMessage(const TInterfaceTexts& t, double lengthFactor, const char* before,
                                    const char* between)
{
    return before + JoistWidth(t, LeastJoistWidth, lengthFactor) + between +
           JoistWidth(t, GreatestJoistWidth, lengthFactor);
}

std::string ZGirtJoistWidthMessage(const TInterfaceTexts& t, double lengthFactor, const char* before)
{
    return before + JoistWidth(t, LeastJoistWidth, lengthFactor);
}

void NamePanels(TInterfaceTexts& t, const std::string& word)
{
    // Only indexes 1 to 3 of PanelNames are written, e.g. word "Panel " gives "Panel 1"; any other
    // index keeps its text.
    for (int panel = 1; panel <= 3; ++panel)
        t.PanelNames[panel] = word + std::to_string(panel);
}

void SetUntranslatedAccuracyTexts(TInterfaceTexts& t)
{
    t.AccuracyTexts[0] = "Estimated Accuracy Good";
    t.AccuracyTexts[1] = "Estimated Accuracy Moderate";
    t.AccuracyTexts[2] = "Estimated Accuracy Poor";
    t.AccuracyTexts[3] = "Estimated Accuracy Unknown";
}

void SetReportTexts(TInterfaceTexts& t, std::string accuracyNote, std::string impactAccuracyNote,
                    std::string rainAccuracyNote, const ReportWords& words)
{
    // `r` refers into `t`, so the title copies txtSoundInsulationPrediction as it stands now. The
    // notes are taken by value and moved in.
    TPrintOut& r = t.ReportTexts;
    r.Title = t.txtSoundInsulationPrediction;
    r.AccuracyNote = std::move(accuracyNote);
    r.ImpactAccuracyNote = std::move(impactAccuracyNote);
    r.RainAccuracyNote = std::move(rainAccuracyNote);
    r.JobName = words.JobName;
    r.JobNo = words.JobNo;
    r.Date = words.Date;
    r.FileName = words.FileName;
    r.PageNo = words.PageNo;
    r.Initials = words.Initials;
    r.Notes = words.Notes;
}
