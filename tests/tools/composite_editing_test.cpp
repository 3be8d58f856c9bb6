// Cell edits, line checks, removing, resetting and putting an element into a line.

#include "composite_test_support.h"

#include "tools/composite_editing.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Gives each test a fresh calculator and undo record. Edit forwards a text to EditCompositeCell,
// by default with the decimal point and areas in m².
class CompositeCellEdits : public ::testing::Test {
  protected:
    // Areas in square metres unless `areaFactor` says another unit.
    TCellEdit Edit(CompositeGrid grid, int column, int line, const std::string& text, char separator = '.',
                   double areaFactor = 1)
    {
        // Every call goes through the same undo record, so a test can count the steps its edits
        // took.
        return EditCompositeCell(composite, undo, grid, column, line, text, separator, areaFactor);
    }

    TCompositeTL composite;
    TCompositeTLUndo undo;
};

TEST_F(CompositeCellEdits, NamesAreasAndBandsReachTheirLine)
{
    EXPECT_EQ(Edit(CompositeGrid::ThirdOctaves, CompositeColumn::Name, 3, "Door").Result, TCellEdit::Outcome::Stored);
    // With the comma as separator, "2,5" is stored as 2.5.
    EXPECT_EQ(Edit(CompositeGrid::ThirdOctaves, CompositeColumn::Area, 3, "2,5", ',').Result,
              TCellEdit::Outcome::Stored);
    // Column 2 of the one-third-octave grid is 50 Hz (entry 4), of the octave grid 63 Hz (entry 2).
    Edit(CompositeGrid::ThirdOctaves, CompositeColumn::FirstBand, 3, "21");
    // The last one-third-octave column goes to band entry 24, which is 5 kHz.
    Edit(CompositeGrid::ThirdOctaves, CompositeColumn::LastThirdBand, 3, "48");
    EXPECT_EQ(composite.State.ElementNames[3], "Door");
    EXPECT_EQ(composite.Data.Areas[3], 2.5);
    EXPECT_EQ(composite.Data.ThirdOctaveTL[3][4], 21);
    EXPECT_EQ(composite.Data.ThirdOctaveTL[3][24], 48);
    // An edit puts its line in use and makes it the current line.
    EXPECT_TRUE(composite.State.InUse[3]);
    EXPECT_EQ(composite.State.CurrentLine, 3);
    EXPECT_EQ(composite.Data.CalculationType, CompositeThirdOctaveData);

    // The first band column of the octave grid goes to octave entry 2.
    Edit(CompositeGrid::Octaves, CompositeColumn::FirstBand, 3, "30");
    EXPECT_EQ(composite.Data.OctaveTL[3][2], 30);
    EXPECT_EQ(composite.Data.CalculationType, CompositeOctaveData); // typed octaves switch for good
}

TEST_F(CompositeCellEdits, DashKeepsABandAndAnEmptyCellClearsIt)
{
    PutFlatLine(composite, 0, "wall", 10, 40);
    // One-third-octave column 5 is band entry 7 (column + 2). A dash leaves its 40 dB as it was
    // and reports Unchanged.
    EXPECT_EQ(Edit(CompositeGrid::ThirdOctaves, 5, 0, "-").Result, TCellEdit::Outcome::Unchanged);
    EXPECT_EQ(composite.Data.ThirdOctaveTL[0][7], 40);
    // An empty cell clears the band to 0.
    Edit(CompositeGrid::ThirdOctaves, 5, 0, "");
    EXPECT_EQ(composite.Data.ThirdOctaveTL[0][7], 0);
    // An empty name is not stored; the line keeps "wall".
    EXPECT_EQ(Edit(CompositeGrid::ThirdOctaves, CompositeColumn::Name, 0, "").Result, TCellEdit::Outcome::Unchanged);
    EXPECT_EQ(composite.State.ElementNames[0], "wall");
}

TEST_F(CompositeCellEdits, TextsThatAreNoValueLeaveTheStoredValue)
{
    PutFlatLine(composite, 1, "window", 4, 30);
    struct Case {
        int Column;
        const char* Text;
        TCellEdit::Outcome Outcome;
        const char* Message;
    };
    // Each case gives an outcome and message: NotANumber for text that does not read as a finite
    // number, Refused for a number outside the limits. The stored values are checked after the
    // loop.
    const Case cases[] = {
        {CompositeColumn::Area, "4x", TCellEdit::Outcome::NotANumber,
         "'4x' is not a valid floating point value"},
        {CompositeColumn::Area, "-3", TCellEdit::Outcome::Refused,
         "An element area cannot be negative: '-3'"},
        {CompositeColumn::Area, "2e6", TCellEdit::Outcome::Refused,
         "An element area cannot be larger than 1000000: '2e6'"},
        {CompositeColumn::FirstBand, "1e999", TCellEdit::Outcome::NotANumber,
         "'1e999' is not a valid floating point value"},
        {CompositeColumn::FirstBand, "-12", TCellEdit::Outcome::Refused,
         "A transmission loss cannot be negative: '-12'"},
        // A transmission coefficient of 1e-20 is the least any element lets through.
        {CompositeColumn::FirstBand, "1e308", TCellEdit::Outcome::Refused,
         "A transmission loss cannot be larger than 200 dB: '1e308'"},
        {CompositeColumn::FirstBand + 1, "200,01", TCellEdit::Outcome::Refused,
         "A transmission loss cannot be larger than 200 dB: '200,01'"},
        // The user's separator is the comma: a point is a decimal mark only where it cannot
        // separate thousands.
        {CompositeColumn::FirstBand, "1.500", TCellEdit::Outcome::NotANumber,
         "'1.500' is not a valid floating point value: with the decimal comma in use, the point would stand "
         "between thousands. Type 1,5 or 1500."},
    };
    for (const Case& c : cases) {
        const TCellEdit edit = Edit(CompositeGrid::ThirdOctaves, c.Column, 1, c.Text, ',');
        EXPECT_EQ(edit.Result, c.Outcome) << c.Text;
        EXPECT_EQ(edit.Message, c.Message);
    }
    EXPECT_EQ(composite.Data.Areas[1], 4);
    EXPECT_EQ(composite.Data.ThirdOctaveTL[1][4], 30);
    EXPECT_EQ(composite.Data.ThirdOctaveTL[1][5], 30);
    // 200 dB lies exactly at the limit and is stored.
    EXPECT_EQ(Edit(CompositeGrid::ThirdOctaves, CompositeColumn::FirstBand, 1, "200").Result,
              TCellEdit::Outcome::Stored);
}

// The calculator keeps its areas in square metres whatever unit they are typed in, so that
// a change of units leaves every result as it was.
TEST_F(CompositeCellEdits, AnAreaIsTypedInTheUnitInUseAndKeptInSquareMetres)
{
    // Square feet per square metre. A typed area is divided by this factor before it is stored.
    constexpr double SquareFeet = 3.2808 * 3.2808;
    EXPECT_EQ(Edit(CompositeGrid::ThirdOctaves, CompositeColumn::Area, 0, "107.6", '.', SquareFeet).Result,
              TCellEdit::Outcome::Stored);
    // 107.6 / 10.76365 = 9.9966 m².
    EXPECT_NEAR(composite.Data.Areas[0], 9.997, 0.0005);
    // The stored value is exactly the quotient, with no rounding added.
    EXPECT_EQ(composite.Data.Areas[0], 107.6 / SquareFeet);
    // The largest area is a size in square metres: 2e6 ft² is well below it.
    EXPECT_EQ(Edit(CompositeGrid::Octaves, CompositeColumn::Area, 1, "2e6", '.', SquareFeet).Result,
              TCellEdit::Outcome::Stored);
    // 2e7 ft² / 10.76365 = 1.86e6 m², above the 1e6 m² limit, so it is refused and the 2e6 ft²
    // stored before remains.
    EXPECT_EQ(Edit(CompositeGrid::Octaves, CompositeColumn::Area, 1, "2e7", '.', SquareFeet).Result,
              TCellEdit::Outcome::Refused);
    EXPECT_EQ(composite.Data.Areas[1], 2e6 / SquareFeet);
}

// A line weighs in the composite once a transmission loss was typed into it, whatever its
// value: 0 dB is an opening, which limits the composite to 10·log10(S_total / S_line). A
// line given an area and nothing else is left out.
TEST_F(CompositeCellEdits, ATypedZeroIsAnOpeningAndALineNeverTypedIsLeftOut)
{
    // On the one-third-octave grid, a band's column is its entry minus 2, so 500 Hz is column 12.
    const int column500 = 14 - 2; // 500 Hz is band entry 14
    struct Case {
        const char* What;
        std::vector<std::pair<int, const char*>> Typed; // into the vent's band columns
        bool TakesPart;
        double At500;
    };
    // Texts of "0" for every band column, from the first to the last one-third octave.
    std::vector<std::pair<int, const char*>> everyBand;
    for (int column = CompositeColumn::FirstBand; column <= CompositeColumn::LastThirdBand; ++column)
        everyBand.emplace_back(column, "0");
    // 10·log10(1001 / (1000·10^−5 + 1)) = 29.96
    const Case cases[] = {
        {"0 dB in every band", everyBand, true, 29.96},
        {"0 dB at 500 Hz alone", {{column500, "0"}}, true, 29.96},
        {"0,0 dB in the user's format", {{column500, "0,0"}}, true, 29.96},
        {"nothing but the area", {}, false, 50.0},
        {"a dash, which changes nothing", {{column500, "-"}}, false, 50.0},
    };
    ASSERT_EQ(CompositeBandOfColumn(CompositeGrid::ThirdOctaves, column500), 14);
    for (const Case& c : cases) {
        // Each case starts from an empty calculator: a 1000 m² wall at 50 dB in every band, and a
        // 1 m² vent given only an area.
        composite = TCompositeTL{};
        Edit(CompositeGrid::ThirdOctaves, CompositeColumn::Area, 0, "1000");
        for (int column = CompositeColumn::FirstBand; column <= CompositeColumn::LastThirdBand; ++column)
            Edit(CompositeGrid::ThirdOctaves, column, 0, "50");
        Edit(CompositeGrid::ThirdOctaves, CompositeColumn::Name, 1, "Vent");
        Edit(CompositeGrid::ThirdOctaves, CompositeColumn::Area, 1, "1");
        for (const auto& [column, text] : c.Typed)
            Edit(CompositeGrid::ThirdOctaves, column, 1, text, ',');
        CompositeCalculate(composite, {0, 0});
        EXPECT_EQ(TakesPartInComposite(composite.Data, 1), c.TakesPart) << c.What;
        EXPECT_EQ(LeftOutOfComposite(composite.Data, 1), !c.TakesPart) << c.What;
        // A vent that takes part gives 1001 / (0.01 + 1) = 991.1, which is 29.96 dB. A vent left
        // out leaves the wall's 50 dB over 1000 m².
        EXPECT_NEAR(composite.Data.CompositeThirdOctaveTL[14], c.At500, 0.005) << c.What;
        EXPECT_DOUBLE_EQ(composite.Data.CompositeArea, c.TakesPart ? 1001 : 1000) << c.What;
    }
    // Removed and typed again, the line starts without a transmission loss.
    Edit(CompositeGrid::ThirdOctaves, column500, 1, "0");
    ASSERT_TRUE(TakesPartInComposite(composite.Data, 1));
    composite.State.CurrentLine = 1;
    // Removing the line also clears its typed-loss flag, so a later area alone leaves the line out
    // again.
    RemoveCompositeLine(composite, undo);
    Edit(CompositeGrid::ThirdOctaves, CompositeColumn::Area, 1, "1");
    EXPECT_TRUE(LeftOutOfComposite(composite.Data, 1));
}

// Each keystroke goes into the records; an entry refused or cancelled at its end puts back
// what the cell held when its editor opened, not the last keystrokes that read.
TEST_F(CompositeCellEdits, ARefusedEntryPutsBackWhatTheCellHeld)
{
    PutFlatLine(composite, 2, "Door", 2.5, 30);
    struct Case {
        const char* What;
        CompositeGrid Grid;
        int Line;
        int Column;
        std::vector<const char*> Keystrokes;
    };
    const Case cases[] = {
        {"1.500 over a door's area",
         CompositeGrid::ThirdOctaves,
         2,
         CompositeColumn::Area,
         {"1", "1.", "1.5", "1.50", "1.500"}},
        {"an area typed into a free line",
         CompositeGrid::ThirdOctaves,
         4,
         CompositeColumn::Area,
         {"3", "3x"}},
        {"an octave over a one-third-octave line",
         CompositeGrid::Octaves,
         2,
         CompositeColumn::FirstBand + 1,
         {"4", "4.", "4.000"}},
        {"a name typed and cancelled", CompositeGrid::ThirdOctaves, 5, CompositeColumn::Name, {"V", "Ve"}},
    };
    for (const Case& c : cases) {
        // The snapshot stands for the cell as it was when its editor opened. Each keystroke below
        // is a full edit and may store an interim value.
        const TCompositeTL before = composite;
        for (const char* text : c.Keystrokes)
            Edit(c.Grid, c.Column, c.Line, text, ',');
        // Only the one cell is put back from the snapshot, and that includes the typed-loss flag
        // and the data type a band keystroke may have changed.
        RestoreCompositeCell(composite, before, c.Grid, c.Column, c.Line);
        // SameLines does not cover TLEntered, so the flag is compared on its own.
        EXPECT_TRUE(SameLines(composite, before)) << c.What;
        EXPECT_EQ(composite.Data.TLEntered, before.Data.TLEntered) << c.What;
    }
    EXPECT_EQ(composite.Data.Areas[2], 2.5);
    // The octave keystrokes would have switched to octave data, and restoring the cell put the
    // one-third-octave type back.
    EXPECT_EQ(composite.Data.CalculationType, CompositeThirdOctaveData);
}

TEST_F(CompositeCellEdits, LongNamesAreCut)
{
    // The name is cut to its first 13 characters, "Sliding glass". The shortened text is both
    // returned and stored.
    const TCellEdit edit = Edit(CompositeGrid::Octaves, CompositeColumn::Name, 0, "Sliding glass door");
    EXPECT_EQ(edit.Result, TCellEdit::Outcome::NameCut);
    EXPECT_EQ(edit.Text, "Sliding glass");
    EXPECT_EQ(composite.State.ElementNames[0], "Sliding glass");
}

TEST_F(CompositeCellEdits, LinesOutsideTheFourteenNeverReachTheRecords)
{
    PutFlatLine(composite, 13, "last", 3, 30);
    const TCompositeTL before = composite;
    // -1 and CompositeLineCount are the nearest lines outside the range on each side.
    for (int line : {-1, CompositeLineCount}) {
        for (int column : {CompositeColumn::Name, CompositeColumn::Area, CompositeColumn::FirstBand})
            EXPECT_EQ(Edit(CompositeGrid::ThirdOctaves, column, line, "7").Result, TCellEdit::Outcome::Unchanged);
        // The current line is pointed out of range for the removal and then set back.
        composite.State.CurrentLine = line;
        EXPECT_FALSE(RemoveCompositeLine(composite, undo));
        composite.State.CurrentLine = before.State.CurrentLine;
        EXPECT_FALSE(PutCompositeElement(composite, line, 2, FlatThirds(20), FlatOctaves(20)));
    }
    // No out-of-range call took an undo step or touched an area, a line in use or the last edited
    // cell.
    EXPECT_EQ(undo.UndoCount, 0);
    EXPECT_EQ(composite.Data.Areas, before.Data.Areas);
    EXPECT_EQ(composite.State.InUse, before.State.InUse);
    EXPECT_EQ(composite.State.LastEditedCell, -1);
}

TEST(CompositeLines, RemoveKeepsTheNameWhichAFreeLineThenReuses)
{
    TCompositeTL composite;
    TCompositeTLUndo undo;
    PutFlatLine(composite, 0, "wall", 10, 40);
    PutFlatLine(composite, 1, "door", 2, 25);
    // The current line is the one that is removed, and removing it takes one undo step.
    composite.State.CurrentLine = 0;
    ASSERT_TRUE(RemoveCompositeLine(composite, undo));
    EXPECT_EQ(undo.UndoCount, 1);
    EXPECT_FALSE(composite.State.InUse[0]);
    EXPECT_EQ(composite.Data.Areas[0], 0);
    EXPECT_EQ(composite.Data.ThirdOctaveTL[0], spectrum{});
    EXPECT_EQ(composite.State.ElementNames[0], "wall");

    // FindFreeLine returns the first line not in use, here the line just freed.
    const int line = FindFreeLine(composite.State);
    EXPECT_EQ(line, 0);
    // Putting an element in sets the area and spectra and keeps the name the line already had.
    ASSERT_TRUE(PutCompositeElement(composite, line, 12, FlatThirds(38), FlatOctaves(38)));
    EXPECT_EQ(composite.State.ElementNames[0], "wall");
    EXPECT_TRUE(composite.State.InUse[0]);

    for (int i = 0; i < CompositeLineCount; ++i)
        composite.State.InUse[static_cast<std::size_t>(i)] = true;
    // With every line in use, FindFreeLine returns CompositeLineCount, one past the last line.
    EXPECT_EQ(FindFreeLine(composite.State), CompositeLineCount);
}

TEST(CompositeLines, PuttingAnElementRefusesANegativeAreaOrAValueThatIsNoNumber)
{
    TCompositeTL composite;
    EXPECT_FALSE(PutCompositeElement(composite, 0, -1, FlatThirds(30), FlatOctaves(30)));
    spectrum broken = FlatThirds(30);
    broken[7] = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(PutCompositeElement(composite, 0, 1, broken, FlatOctaves(30)));
    EXPECT_FALSE(composite.State.InUse[0]);
}

// A result above the largest transmission loss in any band would go into a file that could
// not be opened again; a loss below zero (a leak's result at 6.3 kHz) and one at the largest
// go in.
TEST(CompositeLines, PuttingAnElementRefusesALossAboveTheLargestInAnyBand)
{
    struct Case {
        bool Octave;
        std::size_t Band;
        double Value;
        const char* Refusal; // empty: put in
    };
    // One-third-octave entries run from 20 Hz (0) to 10 kHz (27), and octave entries from 16 Hz
    // (0) to 16 kHz (10). A slightly negative loss and one exactly at MaximumElementTL are both
    // accepted.
    const Case cases[] = {
        {false, 0, 200.5, "the one-third octave of 20 Hz"},
        {false, 24, 304, "the one-third octave of 5000 Hz"},
        {false, 27, 1.797e308, "the one-third octave of 10000 Hz"},
        {true, 0, 200.5, "the octave of 16 Hz"},
        {true, 10, 200.5, "the octave of 16000 Hz"},
        {false, 24, MaximumElementTL, ""},
        {false, 25, -0.00011356372673322015, ""},
        {true, 8, MaximumElementTL, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Refusal);
        spectrum thirds = FlatThirds(40);
        OctSpectrum octaves = FlatOctaves(40);
        (c.Octave ? octaves[c.Band] : thirds[c.Band]) = c.Value;
        TCompositeTL composite;
        // An empty refusal text marks a case whose element is put in.
        const bool refused = *c.Refusal != '\0';
        EXPECT_EQ(PutCompositeElement(composite, 2, 5, thirds, octaves), !refused);
        EXPECT_EQ(composite.State.InUse[2], !refused);
        // ResultRefusal checks the same spectra without a calculator and names the band over the
        // limit.
        const std::optional<std::string> refusal = ResultRefusal(thirds, octaves);
        if (refused)
            EXPECT_EQ(
                refusal.value_or(""),
                std::string("A transmission loss cannot be larger than 200 dB: the result has more in ") +
                    c.Refusal);
        else
            EXPECT_FALSE(refusal.has_value()) << *refusal;
    }
}

TEST(CompositeLines, ResetEmptiesEverythingButTheJobDate)
{
    TCompositeTL composite;
    TCompositeTLUndo undo;
    TJobInfo job = Job("J12", "School", "1/2/24", "AB");
    job.NoteLines[3] = "note";
    PutFlatLine(composite, 4, "roof light", 3, 28);
    // A rating set by hand, so the test can see Reset clear it.
    composite.Data.MainRating[4] = 30;
    composite.Data.CalculationType = CompositeOctaveData;
    composite.State.AreaEdited = true;
    // Reset takes one undo step, clears the lines, names, ratings, data type and area flag, and
    // empties the job record except its date.
    ResetComposite(composite, job, undo);
    EXPECT_EQ(undo.UndoCount, 1);
    EXPECT_FALSE(composite.State.InUse[4]);
    EXPECT_EQ(composite.State.ElementNames[4], "");
    EXPECT_EQ(composite.Data.Areas[4], 0);
    EXPECT_EQ(composite.Data.MainRating[4], 0);
    EXPECT_EQ(composite.Data.CalculationType, CompositeThirdOctaveData);
    EXPECT_FALSE(composite.State.AreaEdited);
    EXPECT_EQ(job.JobNo, "");
    EXPECT_EQ(job.JobName, "");
    EXPECT_EQ(job.Initials, "");
    EXPECT_EQ(job.NoteLines[3], "");
    EXPECT_EQ(job.Date, "1/2/24");
    // Undo brings the data back; the job record is not part of a step.
    CompositeUndoStep(undo, composite);
    EXPECT_EQ(composite.State.ElementNames[4], "roof light");
    EXPECT_EQ(job.JobNo, "");
}

} // namespace
