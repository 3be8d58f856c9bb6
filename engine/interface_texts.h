#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The interface text table: every translatable text that code shows or prints outside
// the windows' own captions. All entries start empty; SetUnitLabels fills the unit
// labels and the language routines the rest. Readers take an entry when they show it.

// The labels of the printed reports.
struct TPrintOut {
    std::string Title;
    std::string AccuracyNote;
    std::string ImpactAccuracyNote;
    std::string RainAccuracyNote;
    std::string JobName;
    std::string JobNo;
    std::string Date;
    std::string FileName;
    std::string PageNo;
    std::string Initials;
    std::string Notes;
};

// The panel names, indexed by panel number 1 to 8.
class TPanelNames {
  public:
    static constexpr int First = 1;
    static constexpr int Last = 8;
    std::string& operator[](int panel) { return names_.at(static_cast<std::size_t>(panel - First)); }
    const std::string& operator[](int panel) const
    {
        return names_.at(static_cast<std::size_t>(panel - First));
    }

  private:
    std::array<std::string, Last - First + 1> names_;
};

struct TInterfaceTexts {
#define ORVEL_TEXT(group, name) std::string name;
#include "engine/interface_text_list.h"
#undef ORVEL_TEXT
    TPanelNames PanelNames;
    // Hints of the accuracy indicator: high, good, moderate, unknown; entry 4 unused.
    std::array<std::string, 5> AccuracyTexts;
    TPrintOut ReportTexts;
    // The last complete language put into the table, which a partial translation lies
    // over; none before the first language is applied.
    std::optional<std::uint8_t> FullLanguage;
    // Metres to the thickness unit of the unit labels, set with them: the texts that quote a
    // length limit write it in that unit.
    double UnitLengthFactor = 1000;
    // The settings the texts were set under, which windows opened later read them with:
    // the rain-noise output the rain titles name (0 intensity, 2 output power, 3 pressure)
    // and whether the user's region is in North America.
    std::uint8_t RainLevelType = 3;
    bool NorthAmerica = false;
};

// One entry of the table by name, for code that walks the whole table.
struct InterfaceTextEntry {
    std::string_view Name;
    char Group; // 'A' to 'F'
    std::string TInterfaceTexts::*Text;
};

// Every named entry in declaration order (the panel names, accuracy texts and report
// labels are not among them).
std::span<const InterfaceTextEntry> InterfaceTextEntries();
