#pragma once

// A window's texts in one language as data: rows of (control, property, text, condition),
// grouped per window. The rows name controls by their object name; the program's window
// code applies them (app/window_text_applier.h).
//
// A row's text is a literal that may refer to the interface text table and to counters:
//   {txtCancel}              the table entry of that name (see InterfaceTextEntries())
//   {txtSurfaceMass:trim}    the entry without its leading and trailing blanks
//   {txtCancel|Cancel}       the entry, or the text after '|' where the entry is empty
//   {PanelNames[2]}          a panel's name; also {AccuracyTexts[n]} and {ReportTexts.JobNo}
//   {1} {2}                  the counters of a row that runs over a range (see Each)
//   {Version}                the program's version and release, e.g. "8.0.12"
//   {Shortcut:Pastez1}       the key of the window's command of that name, as the system writes it
// The counters are substituted in the control's name too, so one row covers a numbered
// family of controls ("TsLayer{1}{2}" for every panel and layer).

#include "engine/interface_texts.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace window_texts {

// What a row sets on its control.
enum class Property : std::uint8_t {
    Caption,       // a label's or button's text, a group's title, a menu's text, a page's tab text
    Hint,          // the tool tip
    Label,         // the label of a labelled edit
    Item,          // a list, radio-group or tab item at Index (Index = count appends to a list)
    Title,         // the window's own title (the row's control is empty)
    Placeholder,   // an edit's grey prompt
    Heading,       // a table's column heading at Index
    LevelAxis,     // a chart's level (vertical) axis title
    FrequencyAxis, // a chart's frequency axis title
    Series,        // a chart's series title at Index
    Cell,          // a table's cell at row Index, column Column
    Held,          // a text the window keeps for its own use (a grid row's label, a question):
                   // item Index of the window's list property named by the row's control, or
                   // the whole of a text property of that name
};

// When a row applies: every flag it names must hold. Rows without flags always apply.
enum Condition : std::uint32_t {
    Always = 0,
    Iso = 1u << 0,                 // ISO 717 evaluation
    Astm = 1u << 1,                // ASTM E413 evaluation
    NorthAmerica = 1u << 2,        // the user's locale is in the USA or Canada
    OutsideNorthAmerica = 1u << 3, // any other locale
};

struct Row {
    const char* Control = ""; // object name, matched without regard to case; empty for the window
    Property What = Property::Caption;
    int Index = 0;            // item, heading or series position
    const char* Text = "";    // see the top of this file
    std::uint32_t When = Always;
    // A row that runs over counters applies once for every {1} in [From1, To1] and,
    // within it, every {2} in [From2, To2]. A row without counters applies once.
    int From1 = 0, To1 = 0, From2 = 0, To2 = 0;
    int Column = 0; // a cell's column
    // The item (or series) position counts up with {1}: Index for From1, Index + 1 for the next.
    bool CountsItems = false;
};

constexpr Row Caption(const char* control, const char* text, std::uint32_t when = Always)
{
    return {control, Property::Caption, 0, text, when};
}
constexpr Row Hint(const char* control, const char* text, std::uint32_t when = Always)
{
    return {control, Property::Hint, 0, text, when};
}
constexpr Row Label(const char* control, const char* text, std::uint32_t when = Always)
{
    return {control, Property::Label, 0, text, when};
}
constexpr Row Item(const char* control, int index, const char* text, std::uint32_t when = Always)
{
    return {control, Property::Item, index, text, when};
}
constexpr Row Title(const char* text, std::uint32_t when = Always)
{
    return {"", Property::Title, 0, text, when};
}
constexpr Row Placeholder(const char* control, const char* text, std::uint32_t when = Always)
{
    return {control, Property::Placeholder, 0, text, when};
}
constexpr Row Heading(const char* control, int column, const char* text, std::uint32_t when = Always)
{
    return {control, Property::Heading, column, text, when};
}
constexpr Row LevelAxis(const char* chart, const char* text)
{
    return {chart, Property::LevelAxis, 0, text};
}
constexpr Row FrequencyAxis(const char* chart, const char* text)
{
    return {chart, Property::FrequencyAxis, 0, text};
}
constexpr Row Series(const char* chart, int series, const char* text)
{
    return {chart, Property::Series, series, text};
}

constexpr Row Cell(const char* table, int row, int column, const char* text, std::uint32_t when = Always)
{
    Row cell{table, Property::Cell, row, text, when};
    cell.Column = column;
    return cell;
}

constexpr Row Held(const char* property, int index, const char* text)
{
    return {property, Property::Held, index, text};
}

// The row once for every {1} from `from` to `to`.
constexpr Row Each(int from, int to, Row row)
{
    row.From1 = from;
    row.To1 = to;
    row.From2 = row.To2 = 0;
    return row;
}
// The row for every {1} from `from1` to `to1` and, within it, every {2} from `from2` to `to2`.
constexpr Row Each(int from1, int to1, int from2, int to2, Row row)
{
    row.From1 = from1;
    row.To1 = to1;
    row.From2 = from2;
    row.To2 = to2;
    return row;
}

// The row once for every {1} from `from` to `to`, at item (or series) Index, Index + 1, …:
// a numbered family of items of one control.
constexpr Row EachItem(int from, int to, Row row)
{
    row = Each(from, to, row);
    row.CountsItems = true;
    return row;
}

// `first` and then `second` as one list: a block of rows several tables share, and a table's own.
template <typename T, std::size_t N, std::size_t M>
constexpr std::array<T, N + M> Joined(const std::array<T, N>& first, const std::array<T, M>& second)
{
    std::array<T, N + M> joined{};
    std::size_t i = 0;
    for (const T& t : first)
        joined[i++] = t;
    for (const T& t : second)
        joined[i++] = t;
    return joined;
}

// A text a language leaves as the language beneath it left it, when the English rows are
// read again with this language's table.
struct Kept {
    const char* Control;
    Property What;
    int Index = 0;  // an item's position, or EveryItem; a cell's row
    int Column = 0; // a cell's column
    // The item (or series) position counts up with {1}: Index for From1, Index + 1 for the next.
    bool CountsItems = false;
};
// A Kept item position: every item the control has.
constexpr int EveryItem = -1;

// One window's rows in one language.
struct WindowTable {
    const char* Window; // the window's object name
    std::span<const Row> Rows;
    // Whether the English rows are first applied again with this language's table, so
    // the rows that are table entries read in this language; the language's own rows follow.
    bool OverEnglish = true;
    std::span<const Kept> Keeps = {};
};

// The table of `window` among `tables`, or nullptr.
const WindowTable* FindWindowTable(std::span<const WindowTable> tables, std::string_view window);

// What the running program puts into a row besides the text table.
struct ProgramValues {
    std::string Version; // version and release
    // The key of the window's command of that name, empty when it has none.
    std::function<std::string(std::string_view command)> Shortcut;
};

// A row's text with its references resolved and its counters put in. A reference to no
// entry stays as written, braces and all (the tables' tests look for those).
std::string ExpandText(std::string_view text, const TInterfaceTexts& table, int first = 0, int second = 0,
                       const ProgramValues& values = {});

// Whether every reference in `text` names an entry of the table.
bool ReferencesResolve(std::string_view text);

// The tables of each language that has them; empty for one that has none yet.
std::span<const WindowTable> WindowTables(std::uint8_t language);

} // namespace window_texts
