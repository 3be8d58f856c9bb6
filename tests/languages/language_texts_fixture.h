// What every language's tests of the interface text table share: the settings the
// window passes, the table as start-up leaves it, and the checks each language must pass
// (entries it leaves alone keep the previous language, applying twice changes nothing).
#pragma once

#include "engine/display_units.h"
#include "engine/interface_texts.h"
#include "languages/english_texts.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <map>
#include <set>
#include <span>
#include <string>
#include <utility>

namespace language_texts {

using T = TInterfaceTexts;
using SetTexts = void (*)(TInterfaceTexts&, const LanguageSettings&);

// Version 8.0 release 12; lengths shown in mm unless a factor is given.
inline LanguageSettings Settings(std::uint8_t evaluationStandard = 0, std::uint8_t rainLevelType = 3,
                                 double lengthFactor = 1000)
{
    return {evaluationStandard, rainLevelType, "8.0", 12, lengthFactor};
}

// A fresh table with the unit labels of `units`, as at start-up.
inline TInterfaceTexts StartUp(std::uint8_t units)
{
    TDisplayUnits display;
    display.UnitsOfMeasurement = units;
    TInterfaceTexts table;
    SetUnitLabels(display, table);
    return table;
}

// A fresh table with only the thickness label set, the one unit the joist messages read.
inline TInterfaceTexts ThicknessLabelOnly(const char* label = " mm ")
{
    TInterfaceTexts t;
    t.txtUnitThickness = label;
    return t;
}

// `start` with each language of `languages` applied in turn.
inline TInterfaceTexts Applied(TInterfaceTexts start, std::initializer_list<SetTexts> languages,
                               const LanguageSettings& settings = Settings())
{
    for (SetTexts set : languages)
        set(start, settings);
    return start;
}

// `set` applied over English on a table with only the thickness label set.
inline TInterfaceTexts OverEnglish(SetTexts set, const LanguageSettings& settings = Settings())
{
    return Applied(ThicknessLabelOnly(), {SetEnglishTableTexts, set}, settings);
}

inline std::map<std::string, std::string> Named(const TInterfaceTexts& t)
{
    std::map<std::string, std::string> texts;
    for (const auto& e : InterfaceTextEntries())
        texts[std::string(e.Name)] = t.*e.Text;
    return texts;
}

// The report's texts field by field: its title, the accuracy notes of the airborne, impact and
// rain predictions, then the headings in the order the report prints them.
inline void ExpectReport(const TPrintOut& report, const TPrintOut& expected)
{
    const std::pair<std::string TPrintOut::*, const char*> fields[] = {
        {&TPrintOut::Title, "Title"},
        {&TPrintOut::AccuracyNote, "AccuracyNote"},
        {&TPrintOut::ImpactAccuracyNote, "ImpactAccuracyNote"},
        {&TPrintOut::RainAccuracyNote, "RainAccuracyNote"},
        {&TPrintOut::JobName, "JobName"},
        {&TPrintOut::JobNo, "JobNo"},
        {&TPrintOut::Date, "Date"},
        {&TPrintOut::FileName, "FileName"},
        {&TPrintOut::PageNo, "PageNo"},
        {&TPrintOut::Initials, "Initials"},
        {&TPrintOut::Notes, "Notes"},
    };
    for (const auto& [field, name] : fields)
        EXPECT_EQ(report.*field, expected.*field) << name;
}

// An entry's text as a language left it, and the wording it must have.
using QuotedText = std::pair<std::string, std::string>;

// Each entry reads as quoted; a failure names the row of the table.
inline void ExpectQuotedTexts(std::span<const QuotedText> cases)
{
    for (std::size_t row = 0; row < cases.size(); ++row)
        EXPECT_EQ(cases[row].first, cases[row].second) << "row " << row;
}

// An entry a language leaves alone, with the text English gives it.
using UntouchedEntry = std::pair<std::string T::*, const char*>;

// Over English the entries keep their English texts; on a fresh table they stay empty.
inline void ExpectUntouchedEntriesKeepThePreviousLanguage(SetTexts set, std::span<const UntouchedEntry> untouched,
                                                          const TInterfaceTexts& start)
{
    const TInterfaceTexts afterEnglish = Applied(start, {SetEnglishTableTexts, set});
    const TInterfaceTexts first = Applied(start, {set});
    for (const auto& [entry, english] : untouched) {
        EXPECT_EQ(afterEnglish.*entry, english);
        EXPECT_EQ(first.*entry, "") << english;
    }
}

// A panel beyond the third keeps the name it has: no language names those.
inline void ExpectPanelNameKept(SetTexts set, int panel, TInterfaceTexts start = ThicknessLabelOnly())
{
    start.PanelNames[panel] = "kept";
    set(start, Settings());
    EXPECT_EQ(start.PanelNames[panel], "kept");
}

// The entries English sets that `set` leaves empty on a fresh table; no entry English
// leaves alone (nor any unit label) is touched by it either.
inline std::set<std::string> EntriesLeftToEnglish(SetTexts set)
{
    const auto english = Named(Applied(StartUp(0), {SetEnglishTableTexts}));
    const auto language = Named(Applied(StartUp(0), {set}));
    std::set<std::string> unset;
    for (const auto& [name, text] : english) {
        if (!text.empty() && language.at(name).empty())
            unset.insert(name);
        if (text.empty() || name.starts_with("txtUnit")) {
            EXPECT_EQ(language.at(name), text) << name;
        }
    }
    return unset;
}

// Applied over English, the entries of `englishOnly` keep English's texts.
inline TInterfaceTexts ExpectEnglishOnlyEntriesKept(SetTexts set, const std::set<std::string>& englishOnly)
{
    TInterfaceTexts t = Applied(StartUp(0), {SetEnglishTableTexts});
    const auto english = Named(t);
    set(t, Settings());
    const auto language = Named(t);
    for (const std::string& name : englishOnly)
        EXPECT_EQ(language.at(name), english.at(name)) << name;
    return t;
}

// The rain level type 0-3 picks the power level title; any other type keeps the previous one.
inline void ExpectPowerLevelTitles(SetTexts set, const std::array<const char*, 4>& titles, TInterfaceTexts t = {})
{
    for (std::uint8_t type = 0; type < 4; ++type) {
        set(t, Settings(0, type));
        EXPECT_EQ(t.txtCurrentPowerLevelTitle, titles[type]);
    }
    for (std::uint8_t other : {4, 7}) {
        t.txtCurrentPowerLevelTitle = "previous";
        set(t, Settings(0, other));
        EXPECT_EQ(t.txtCurrentPowerLevelTitle, "previous");
    }
}

// The axis title follows the evaluation standard; the reference curve's name is given
// under ISO 717 only and kept when ASTM is chosen after it.
inline void ExpectAxisTitlesAndIsoReferenceCurve(SetTexts set, const char* isoAxis, const char* astmAxis,
                                                 const char* referenceCurve)
{
    TInterfaceTexts t = ThicknessLabelOnly();
    t.txtReferenceCurve = "previous";
    set(t, Settings(1));
    EXPECT_EQ(t.txtCurrentTLAxisTitle, astmAxis);
    EXPECT_EQ(t.txtReferenceCurve, "previous");
    set(t, Settings(0));
    EXPECT_EQ(t.txtCurrentTLAxisTitle, isoAxis);
    EXPECT_EQ(t.txtReferenceCurve, referenceCurve);
    set(t, Settings(1));
    EXPECT_EQ(t.txtReferenceCurve, referenceCurve);
}

// An evaluation standard with the transmission loss axis title and impact title it gives.
struct StandardTitles {
    std::uint8_t standard;
    const char* axis;
    const char* impact;
};

// Applied in turn on one table, each standard picks its titles; the reference curve's name
// is the same under all of them.
inline void ExpectStandardTitles(SetTexts set, std::span<const StandardTitles> cases, const char* referenceCurve)
{
    TInterfaceTexts t;
    for (const StandardTitles& c : cases) {
        set(t, Settings(c.standard));
        EXPECT_EQ(t.txtCurrentTLAxisTitle, c.axis);
        EXPECT_EQ(t.txtNormalisedImpactSoundPressureLevelDB, c.impact);
        EXPECT_EQ(t.txtReferenceCurve, referenceCurve);
    }
}

// Under imperial units the joist messages give the width's limits in inches.
inline void ExpectImperialJoistMessages(SetTexts set, const char* zGirtWidth, const char* widthLimits)
{
    const TInterfaceTexts imperial = Applied(ThicknessLabelOnly(" in "), {set}, Settings(0, 3, 39.37));
    EXPECT_EQ(imperial.txtZGirtJoistSelectedJoistWidth, zGirtWidth);
    EXPECT_EQ(imperial.txtJoistWidthMustGreaterThan, widthLimits);
}

inline void ExpectSameTexts(const TInterfaceTexts& actual, const TInterfaceTexts& expected)
{
    for (const auto& e : InterfaceTextEntries())
        EXPECT_EQ(actual.*e.Text, expected.*e.Text) << e.Name;
}

// Applying a language a second time leaves the table as the first time left it.
inline void ExpectApplyingTwiceChangesNothing(SetTexts set, const TInterfaceTexts& once)
{
    ExpectSameTexts(Applied(once, {set}), once);
}

} // namespace language_texts
