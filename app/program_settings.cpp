/*
 * Reads and writes the settings the program keeps between runs through a SettingsStore. Each value
 * is read in a fixed order. Most values missing from the store are written back with their
 * default. An integer outside its accepted set leaves the setting at a preset fallback.
 * ParseFlankingLimit turns the comma-separated limit text into band values. ReadProgramSettings
 * works out the rating mode and name from the evaluation standard at the end, and it reads
 * `program.LocaleRegion`, so the region must be set before the call. WriteClosingSettings writes
 * back only the recent files, the company and four flags.
 */
#include "app/program_settings.h"

#include "engine/display_units.h"
#include "engine/flanking_limits.h"
#include "engine/number_format.h"
#include "engine/program_state.h"
#include "engine/rain_records.h"

#include <algorithm>
#include <functional>

namespace {

// Inclusive spectrum indices for the 50 Hz to 5 kHz bands. That is 21 bands: 20 are read from
// comma pieces and the last takes the rest of the text.
constexpr int FirstTableBand = 4; // 50 Hz
constexpr int LastTableBand = 24; // 5 kHz

// Returns an empty view when the text is empty or all whitespace. Otherwise it returns the span
// from the first to the last non-blank character, so "  3.5 \r\n" gives "3.5".
std::string_view Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// The text form in which ReadBool writes a default and WriteClosingSettings writes a flag.
std::string BoolText(bool value)
{
    return value ? "1" : "0";
}

// A Boolean value: read, or created with its default when missing.
bool ReadBool(SettingsStore& s, const char* name, bool fallback, const char* createAs = nullptr)
{
    // When the value is missing, the default is written under `createAs` if one is given, else
    // under `name`. A stored text that is not a Boolean gives the fallback and is left in the
    // store as it is.
    const auto stored = s.Read(name);
    if (!stored) {
        s.Write(createAs ? createAs : name, BoolText(fallback));
        return fallback;
    }
    return ParseBoolean(*stored).value_or(fallback);
}

// An integer value: read, or created with its default when missing; nullopt when the
// stored text is no integer.
std::optional<std::int32_t> ReadInt(SettingsStore& s, const char* name, std::int32_t fallback)
{
    // When the value is missing, the fallback is written and returned. Text that is not an integer
    // gives nullopt, and each caller then keeps the value it preset.
    const auto stored = s.Read(name);
    if (!stored) {
        s.Write(name, std::to_string(fallback));
        return fallback;
    }
    return ParseInteger(*stored);
}

} // namespace

CountrySetting LocaleRegionFromName(std::string_view locale)
{
    // Strips the codeset and modifier. "en_US.UTF-8" gives "en_US" and "sv_SE@euro" gives "sv_SE".
    // With neither character present, npos keeps the whole name.
    locale = locale.substr(0, locale.find_first_of(".@"));
    // The C and POSIX locales, and an unset one, map to the USA entry.
    if (locale.empty() || locale == "C" || locale == "POSIX")
        locale = "en_US";
    struct Entry {
        std::string_view name;
        CountrySetting region;
    };
    static constexpr Entry table[] = {
        {"en_US", CountrySetting::USA},        {"sv_SE", CountrySetting::Sweden},
        {"en_AU", CountrySetting::Australia},  {"en_CA", CountrySetting::Canada},
        {"en_NZ", CountrySetting::NewZealand}, {"es_CL", CountrySetting::Chile},
    };
    for (const Entry& e : table)
        if (e.name == locale)
            return e.region;
    // Any other name, such as "de_DE", falls here. It gets the same region as "en_AU".
    return CountrySetting::Australia;
}

void ParseFlankingLimit(std::string_view text, char decimalSeparator, spectrum& limit)
{
    // Each band is preset to -50, so a band that gets no piece keeps that value.
    for (int band = FirstTableBand; band <= LastTableBand; ++band)
        limit[static_cast<std::size_t>(band)] = -50;
    const std::string separators(1, decimalSeparator);
    // Each piece is trimmed and read with only the given separator. A piece that does not read as
    // a number stores -50 for its band.
    auto take = [&](std::string_view piece, int band) {
        limit[static_cast<std::size_t>(band)] = ParseReal(Trim(piece), separators).value_or(-50);
    };
    int band = FirstTableBand;
    // Takes one comma-ended piece for each band from 50 Hz to 4 kHz. For "10,20", band 4 gets 10,
    // and then no comma is left, so band 5 gets 20 and bands 6 to 24 stay at -50.
    while (band < LastTableBand) {
        const auto comma = text.find(',');
        if (comma == std::string_view::npos) {
            // A trailing empty piece, as in "10,", adds nothing, and its band stays at -50.
            if (!Trim(text).empty())
                take(text, band);
            return;
        }
        take(text.substr(0, comma), band);
        text.remove_prefix(comma + 1);
        ++band;
    }
    // After 20 commas, the whole remaining text, any further commas included, is read as the 5 kHz
    // value.
    if (!Trim(text).empty())
        take(text, LastTableBand);
}

void ReadProgramSettings(SettingsStore& s, TConstruction& construction, TDisplayUnits& units,
                         TProgramSettings& program, TProgramOptions& options)
{
    // Unlike ReadBool and ReadInt, a missing company is not created in the store. The same holds
    // for the flanking limit, the customer edition and the recent files.
    program.Company = s.Read("Company").value_or("");
    // Both ranges start at 0. Only the Swedish region at the end changes CCorrectionRange.
    program.CCorrectionRange = 0;
    program.CiCorrectionRange = 0;

    // A stored true selects the standard that gives the STC rating below.
    options.EvaluationStandard = ReadBool(s, "Criteria", false) ? 1 : 0;

    // The preset is 0, not the default 4. A stored "9", or text that is no integer, gives 0, while
    // a missing value is created as 4 and gives 4.
    program.NoiseCriteria = 0;
    if (const auto v = ReadInt(s, "NoiseCriteria", 4); v && *v >= 4 && *v <= 7)
        program.NoiseCriteria = static_cast<std::uint8_t>(*v);

    program.RainLevelType = 0;
    // Only 0, 2 and 3 are accepted. A stored 1 falls back to 0.
    if (const auto v = ReadInt(s, "RainLevelType", 3); v && (*v == 0 || *v == 2 || *v == 3))
        program.RainLevelType = static_cast<std::uint8_t>(*v);
    // The construction's rain-noise output follows the program setting, fallback included.
    construction.CurrentRainFall.RainOutPut = program.RainLevelType;

    program.DoubleGlazing = ReadBool(s, "DoubleGlazing", true);
    options.ShowFlanking = ReadBool(s, "ShowFlanking", true);
    construction.Partition.SewellsCorrection = ReadBool(s, "SewellCorrection", true);

    program.BackgroundColour = DefaultBackgroundColour;
    // Any integer is accepted here, with no range check. Only unreadable text keeps the default.
    if (const auto v = ReadInt(s, "BackgroundColour", DefaultBackgroundColour))
        program.BackgroundColour = *v;

    // Stored with the point whatever the user's number format, so a decimal comma cannot split a value.
    ParseFlankingLimit(s.Read("FlankingLimit").value_or(""), '.', options.Flanking.Custom());
    program.OrvelUser = s.Read("OrvelUser").value_or("");

    // Accepts only 0 or 1. Anything else leaves the units at 0.
    units.UnitsOfMeasurement = 0;
    if (const auto v = ReadInt(s, "UnitsOfMeasurement", 0); v && (*v == 0 || *v == 1))
        units.UnitsOfMeasurement = static_cast<std::uint8_t>(*v);

    options.Language = 0;
    // Accepts 0 to 7. Other values, and unreadable text, give 0.
    if (const auto v = ReadInt(s, "Language", 0); v && *v >= 0 && *v <= 7)
        options.Language = static_cast<std::uint8_t>(*v);

    options.UseCustomLogo = ReadBool(s, "UseCustomLogo", false);
    options.UseUnicode = ReadBool(s, "UseUnicode", true, "UseUniCode");

    // Store entries File1 to File5 go to slots 0 to 4. A missing entry leaves its slot as it was
    // and is not created.
    for (std::size_t n = 0; n < program.RecentFiles.size(); ++n)
        if (const auto v = s.Read("File" + std::to_string(n + 1)))
            program.RecentFiles[n] = *v;

    // Worked out after the reads. A standard of 1 gives mode 0 and "STC", and 0 gives mode 1 and
    // "Rw".
    program.RatingMode = options.EvaluationStandard ? 0 : 1;
    program.RatingName = options.EvaluationStandard ? "STC" : "Rw";
    // Depends on LocaleRegion being set before this call. Without it the default Australia
    // applies.
    if (program.LocaleRegion == CountrySetting::Sweden)
        program.CCorrectionRange = 2;
}

void WriteClosingSettings(SettingsStore& s, const TProgramSettings& program, const TProgramOptions& options,
                          const TConstruction& construction)
{
    // All five slots are written, empty ones included, so an empty slot clears the stored entry.
    for (std::size_t n = 0; n < program.RecentFiles.size(); ++n)
        s.Write("File" + std::to_string(n + 1), program.RecentFiles[n]);
    s.Write("Company", std::string(program.Company));
    s.Write("ShowFlanking", BoolText(options.ShowFlanking));
    s.Write("SewellCorrection", BoolText(construction.Partition.SewellsCorrection));
    s.Write("UseCustomLogo", BoolText(options.UseCustomLogo));
    s.Write("UseUnicode", BoolText(options.UseUnicode));
}
