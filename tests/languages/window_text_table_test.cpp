/*
 * Checks the window text tables and the ExpandText expansion they rely on. Braces name an
 * interface entry, an indexed slot or a nested report field; ":trim" strips spaces, and "|" gives
 * a fallback for an empty entry. {1} and {2} take the two counters, and {Shortcut:...} asks
 * ProgramValues for a command's key. ReferencesResolve tells whether every reference names
 * something real, and the last test runs it over all eight languages' tables.
 */
#include "languages/english_texts.h"
#include "languages/window_text_table.h"

#include <gtest/gtest.h>

#include <string>

using namespace window_texts;

namespace {

// Fills one entry of each kind ExpandText can reach: plain, padded, indexed and nested. txtHelp
// stays empty, which the fallback case relies on.
TInterfaceTexts SomeTexts()
{
    TInterfaceTexts t;
    t.txtCancel = "Annuler";
    t.txtSurfaceMass = "  Masse surfacique  ";
    t.PanelNames[2] = "Paroi 2";
    t.AccuracyTexts[1] = "bonne";
    t.ReportTexts.JobNo = "N° d'affaire";
    return t;
}

TEST(WindowTextTable, ExpandsReferencesAndCounters)
{
    const TInterfaceTexts t = SomeTexts();
    struct Case {
        const char* text;
        int first, second;
        std::string expected;
    };
    // {1} takes the first counter and {2} the second, so "TsLayer{1}{2}" with 3 and 5 gives
    // "TsLayer35".
    const Case cases[] = {
        {"plain text", 0, 0, "plain text"},
        {"{txtCancel}", 0, 0, "Annuler"},
        {"[{txtSurfaceMass:trim}]", 0, 0, "[Masse surfacique]"},
        {"{txtSurfaceMass}", 0, 0, "  Masse surfacique  "},
        {"{txtHelp|Help}", 0, 0, "Help"},         // an empty entry takes the fallback
        {"{txtCancel|Cancel}", 0, 0, "Annuler"},  // a filled one does not
        {"{PanelNames[2]}/{AccuracyTexts[1]}", 0, 0, "Paroi 2/bonne"},
        {"{ReportTexts.JobNo}", 0, 0, "N° d'affaire"},
        {"TsLayer{1}{2}", 3, 5, "TsLayer35"},
        {"{txtCancel} {2}", 1, 6, "Annuler 6"},
        // What names no entry stays as written.
        {"{txtNoSuchEntry} {PanelNames[9]} {", 0, 0, "{txtNoSuchEntry} {PanelNames[9]} {"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExpandText(c.text, t, c.first, c.second), c.expected) << c.text;
}

TEST(WindowTextTable, ExpandsACommandsShortcutFromTheWindow)
{
    ProgramValues values;
    // With no Shortcut function set, the reference expands to an empty string.
    EXPECT_EQ(ExpandText("Paste ({Shortcut:Pastez1})", TInterfaceTexts{}, 0, 0, values), "Paste ()");
    values.Shortcut = [](std::string_view command) { return command == "Pastez1" ? "Ctrl+V" : ""; };
    EXPECT_EQ(ExpandText("Paste ({Shortcut:Pastez1})", TInterfaceTexts{}, 0, 0, values), "Paste (Ctrl+V)");
    EXPECT_EQ(ExpandText("{Shortcut:Other}", TInterfaceTexts{}, 0, 0, values), "");
}

TEST(WindowTextTable, TellsReferencesThatNameNoEntry)
{
    EXPECT_TRUE(ReferencesResolve("{txtCancel} and {1}, {PanelNames[8]}, {ReportTexts.Notes|Notes}"));
    EXPECT_FALSE(ReferencesResolve("{txtCancle}"));
    // Index 8 names a panel slot and index 0 does not. A brace left open or a lone closing brace
    // also fails.
    EXPECT_FALSE(ReferencesResolve("{PanelNames[0]}"));
    EXPECT_FALSE(ReferencesResolve("{txtCancel"));
    EXPECT_FALSE(ReferencesResolve("txtCancel}"));
    EXPECT_TRUE(ReferencesResolve("{Shortcut:Pastez1}"));
    // A Shortcut reference needs a command name after the colon.
    EXPECT_FALSE(ReferencesResolve("{Shortcut:}"));
}

// Every row of every language names entries that exist and counts over real ranges; no
// language has two tables for one window.
TEST(WindowTextTable, EveryLanguagesRowsAreWellFormed)
{
    for (std::uint8_t language = 0; language < 8; ++language)
        for (const WindowTable& table : WindowTables(language)) {
            // Looking up a table by its window must return that same table, which fails when an
            // earlier table names the same window.
            EXPECT_EQ(FindWindowTable(WindowTables(language), table.Window), &table)
                << "two tables for " << table.Window;
            for (const Row& row : table.Rows) {
                const std::string where = std::to_string(language) + " " + table.Window + " " + row.Control;
                EXPECT_TRUE(ReferencesResolve(row.Text)) << where << ": " << row.Text;
                EXPECT_TRUE(ReferencesResolve(row.Control)) << where;
                EXPECT_LE(row.From1, row.To1) << where;
                EXPECT_LE(row.From2, row.To2) << where;
                // A row with no control must be a title row, and a title row must have no control.
                EXPECT_EQ(std::string(row.Control).empty(), row.What == Property::Title) << where;
            }
        }
}

} // namespace
