// Cell edits, line checks, removing, resetting and putting an element into a line.

#include "composite_test_support.h"

#include "tools/composite_editing.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class CompositeCellEdits : public ::testing::Test {
  protected:
    TCellEdit Edit(CompositeGrid grid, int column, int line, const std::string& text, char separator = '.')
    {
        return EditCompositeCell(composite, undo, grid, column, line, text, separator);
    }

    TCompositeTL composite;
    TCompositeTLUndo undo;
};

TEST_F(CompositeCellEdits, NamesAreasAndBandsReachTheirLine)
{
    EXPECT_EQ(Edit(CompositeGrid::ThirdOctaves, CompositeColumn::Name, 3, "Door").Result, TCellEdit::Outcome::Stored);
    EXPECT_EQ(Edit(CompositeGrid::ThirdOctaves, CompositeColumn::Area, 3, "2,5", ',').Result,
              TCellEdit::Outcome::Stored);
    // Column 2 of the one-third-octave grid is 50 Hz (entry 4), of the octave grid 63 Hz (entry 2).
    Edit(CompositeGrid::ThirdOctaves, CompositeColumn::FirstBand, 3, "21");
    Edit(CompositeGrid::ThirdOctaves, CompositeColumn::LastThirdBand, 3, "48");
    EXPECT_EQ(composite.State.ElementNames[3], "Door");
    EXPECT_EQ(composite.Data.Areas[3], 2.5);
    EXPECT_EQ(composite.Data.ThirdOctaveTL[3][4], 21);
    EXPECT_EQ(composite.Data.ThirdOctaveTL[3][24], 48);
    EXPECT_TRUE(composite.State.InUse[3]);
    EXPECT_EQ(composite.State.CurrentLine, 3);
    EXPECT_EQ(composite.Data.CalculationType, CompositeThirdOctaveData);

    Edit(CompositeGrid::Octaves, CompositeColumn::FirstBand, 3, "30");
    EXPECT_EQ(composite.Data.OctaveTL[3][2], 30);
    EXPECT_EQ(composite.Data.CalculationType, CompositeOctaveData); // typed octaves switch for good
}

TEST_F(CompositeCellEdits, DashKeepsABandAndAnEmptyCellClearsIt)
{
    PutFlatLine(composite, 0, "wall", 10, 40);
    EXPECT_EQ(Edit(CompositeGrid::ThirdOctaves, 5, 0, "-").Result, TCellEdit::Outcome::Unchanged);
    EXPECT_EQ(composite.Data.ThirdOctaveTL[0][7], 40);
    Edit(CompositeGrid::ThirdOctaves, 5, 0, "");
    EXPECT_EQ(composite.Data.ThirdOctaveTL[0][7], 0);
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
    const Case cases[] = {
        {CompositeColumn::Area, "4x", TCellEdit::Outcome::NotANumber, "'4x' is not a valid floating point value"},
        {CompositeColumn::Area, "-3", TCellEdit::Outcome::Refused, "An element area cannot be negative: '-3'"},
        {CompositeColumn::Area, "2e6", TCellEdit::Outcome::Refused,
         "An element area cannot be larger than 1000000: '2e6'"},
        {CompositeColumn::FirstBand, "1e999", TCellEdit::Outcome::NotANumber,
         "'1e999' is not a valid floating point value"},
        {CompositeColumn::FirstBand, "-12", TCellEdit::Outcome::Refused,
         "A transmission loss cannot be negative: '-12'"},
        // The user's separator is the comma: a point is a decimal mark only where it cannot
        // separate thousands.
        {CompositeColumn::FirstBand, "1.500", TCellEdit::Outcome::NotANumber,
         "'1.500' is not a valid floating point value"},
    };
    for (const Case& c : cases) {
        const TCellEdit edit = Edit(CompositeGrid::ThirdOctaves, c.Column, 1, c.Text, ',');
        EXPECT_EQ(edit.Result, c.Outcome) << c.Text;
        EXPECT_EQ(edit.Message, c.Message);
    }
    EXPECT_EQ(composite.Data.Areas[1], 4);
    EXPECT_EQ(composite.Data.ThirdOctaveTL[1][4], 30);
}

TEST_F(CompositeCellEdits, LongNamesAreCut)
{
    const TCellEdit edit = Edit(CompositeGrid::Octaves, CompositeColumn::Name, 0, "Sliding glass door");
    EXPECT_EQ(edit.Result, TCellEdit::Outcome::NameCut);
    EXPECT_EQ(edit.Text, "Sliding glass");
    EXPECT_EQ(composite.State.ElementNames[0], "Sliding glass");
}

TEST_F(CompositeCellEdits, LinesOutsideTheFourteenNeverReachTheRecords)
{
    PutFlatLine(composite, 13, "last", 3, 30);
    const TCompositeTL before = composite;
    for (int line : {-1, CompositeLineCount}) {
        for (int column : {CompositeColumn::Name, CompositeColumn::Area, CompositeColumn::FirstBand})
            EXPECT_EQ(Edit(CompositeGrid::ThirdOctaves, column, line, "7").Result, TCellEdit::Outcome::Unchanged);
        composite.State.CurrentLine = line;
        EXPECT_FALSE(RemoveCompositeLine(composite, undo));
        composite.State.CurrentLine = before.State.CurrentLine;
        EXPECT_FALSE(PutCompositeElement(composite, line, 2, FlatThirds(20), FlatOctaves(20)));
    }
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
    composite.State.CurrentLine = 0;
    ASSERT_TRUE(RemoveCompositeLine(composite, undo));
    EXPECT_EQ(undo.UndoCount, 1);
    EXPECT_FALSE(composite.State.InUse[0]);
    EXPECT_EQ(composite.Data.Areas[0], 0);
    EXPECT_EQ(composite.Data.ThirdOctaveTL[0], spectrum{});
    EXPECT_EQ(composite.State.ElementNames[0], "wall");

    const int line = FindFreeLine(composite.State);
    EXPECT_EQ(line, 0);
    ASSERT_TRUE(PutCompositeElement(composite, line, 12, FlatThirds(38), FlatOctaves(38)));
    EXPECT_EQ(composite.State.ElementNames[0], "wall");
    EXPECT_TRUE(composite.State.InUse[0]);

    for (int i = 0; i < CompositeLineCount; ++i)
        composite.State.InUse[static_cast<std::size_t>(i)] = true;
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

TEST(CompositeLines, ResetEmptiesEverythingButTheJobDate)
{
    TCompositeTL composite;
    TCompositeTLUndo undo;
    TJobInfo job = Job("J12", "School", "1/2/24", "AB");
    job.NoteLines[3] = "note";
    PutFlatLine(composite, 4, "roof light", 3, 28);
    composite.Data.MainRating[4] = 30;
    composite.Data.CalculationType = CompositeOctaveData;
    composite.State.AreaEdited = true;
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
