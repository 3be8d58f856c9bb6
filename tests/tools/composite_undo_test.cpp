// Undo and redo of the calculator: ten steps each way, the buttons, and the rule that
// makes one undo step of the keystrokes in one cell.

#include "composite_test_support.h"

#include "tools/composite_editing.h"
#include "tools/composite_undo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A composite marked by the area of its first line.
TCompositeTL Marked(double mark)
{
    TCompositeTL composite;
    PutFlatLine(composite, 0, "step", mark, 30);
    composite.State.CurrentLine = static_cast<int>(mark) % CompositeLineCount;
    return composite;
}

// Pushes the composites marked 0 to steps - 1 in turn; gives the current one, marked `steps`.
TCompositeTL AfterSteps(TCompositeTLUndo& undo, int steps)
{
    TCompositeTL current = Marked(0);
    for (int step = 1; step <= steps; ++step) {
        PushCompositeUndo(undo, current);
        current = Marked(step);
    }
    return current;
}

TEST(CompositeUndo, TenStepsBackAndForth)
{
    TCompositeTLUndo undo;
    TCompositeTL current = AfterSteps(undo, 10);
    EXPECT_EQ(undo.UndoCount, 10);
    for (int step = 9; step >= 0; --step) {
        ASSERT_TRUE(CompositeUndoStep(undo, current));
        EXPECT_EQ(current.Data.Areas[0], step);
        EXPECT_EQ(current.State.CurrentLine, step); // the selection comes back with the data
    }
    EXPECT_FALSE(undo.UndoEnabled);
    EXPECT_EQ(undo.RedoCount, 10);
    for (int step = 1; step <= 10; ++step) {
        ASSERT_TRUE(CompositeRedoStep(undo, current));
        EXPECT_EQ(current.Data.Areas[0], step);
    }
    EXPECT_FALSE(undo.RedoEnabled);
    EXPECT_TRUE(undo.UndoEnabled);
    EXPECT_EQ(undo.UndoCount, 10);
}

TEST(CompositeUndo, TheEleventhPushLosesTheOldest)
{
    TCompositeTLUndo undo;
    TCompositeTL current = AfterSteps(undo, 11);
    EXPECT_EQ(undo.UndoCount, 10);
    while (CompositeUndoStep(undo, current)) {
    }
    EXPECT_EQ(current.Data.Areas[0], 1); // step 0 is gone
}

// The file the lines are in goes with them through undo and redo; a save names it in the
// steps of the same file too, so an undo after the save keeps naming the saved file.
TEST(CompositeUndo, TheFileOfTheLinesFollowsTheirSteps)
{
    TCompositeTLUndo undo;
    TCompositeTL current = Marked(1);
    current.State.FileName = "/work/a.crv";
    PushCompositeUndo(undo, current); // opening b.crv
    current = Marked(2);
    current.State.FileName = "/work/b.crv";
    PushCompositeUndo(undo, current); // an edit of b
    current = Marked(3);
    current.State.FileName = "/work/b.crv";
    NameCompositeFile(undo, current, "/work/c.crv"); // b saved as c
    EXPECT_EQ(current.State.FileName, "/work/c.crv");

    TJobInfo job;
    ResetComposite(current, job, undo);
    EXPECT_EQ(current.State.FileName, "") << "a reset leaves lines in no file";
    const std::vector<std::string> names = {"/work/c.crv", "/work/c.crv", "/work/a.crv"};
    for (const std::string& name : names) {
        ASSERT_TRUE(CompositeUndoStep(undo, current));
        EXPECT_EQ(current.State.FileName, name);
    }
    ASSERT_TRUE(CompositeRedoStep(undo, current));
    EXPECT_EQ(current.State.FileName, "/work/c.crv");
}

TEST(CompositeUndo, EmptyStacksChangeNothingButTheirButtons)
{
    TCompositeTLUndo undo;
    TCompositeTL current = Marked(3);
    undo.UndoEnabled = true;
    EXPECT_FALSE(CompositeUndoStep(undo, current));
    EXPECT_FALSE(undo.UndoEnabled);
    EXPECT_EQ(current.Data.Areas[0], 3);

    // A push after an undo empties the redo stack; Redo stays enabled until pressed.
    PushCompositeUndo(undo, current);
    current = Marked(4);
    ASSERT_TRUE(CompositeUndoStep(undo, current));
    PushCompositeUndo(undo, current);
    EXPECT_EQ(undo.RedoCount, 0);
    EXPECT_TRUE(undo.RedoEnabled);
    EXPECT_FALSE(CompositeRedoStep(undo, current));
    EXPECT_FALSE(undo.RedoEnabled);

    ClearCompositeUndo(undo);
    EXPECT_EQ(undo.UndoCount, 0);
    EXPECT_FALSE(undo.UndoEnabled);
}

class CompositeEditRule : public ::testing::Test {
  protected:
    void Type(int column, const std::string& text)
    {
        EditCompositeCell(composite, undo, CompositeGrid::ThirdOctaves, column, 2, text, '.', 1);
    }
    // Enter in the grid, after its calculation.
    void Enter() { undo.EnterPressed = true; }
    double Area() const { return composite.Data.Areas[2]; }

    TCompositeTL composite;
    TCompositeTLUndo undo;
};

TEST_F(CompositeEditRule, KeystrokesInOneCellMakeOneStep)
{
    Type(CompositeColumn::Area, "4");
    Type(CompositeColumn::Area, "45");
    EXPECT_EQ(undo.UndoCount, 1);
    EXPECT_EQ(Area(), 45);
    CompositeUndoStep(undo, composite);
    EXPECT_EQ(Area(), 0);
    EXPECT_EQ(composite.State.LastEditedCell, -1);
}

TEST_F(CompositeEditRule, AfterEnterTheSecondKeystrokeStartsANewStep)
{
    Type(CompositeColumn::Area, "4");
    Type(CompositeColumn::Area, "45");
    Enter();
    Type(CompositeColumn::Area, "5");
    Type(CompositeColumn::Area, "50");
    EXPECT_EQ(undo.UndoCount, 2);
    CompositeUndoStep(undo, composite);
    EXPECT_EQ(Area(), 5); // the step began at the 0 of 50
    CompositeUndoStep(undo, composite);
    EXPECT_EQ(Area(), 0);
}

TEST_F(CompositeEditRule, AnotherCellStartsANewStep)
{
    Type(CompositeColumn::Area, "12");
    Type(CompositeColumn::FirstBand, "33");
    Type(CompositeColumn::FirstBand + 1, "35");
    EXPECT_EQ(undo.UndoCount, 3);
    CompositeUndoStep(undo, composite);
    EXPECT_EQ(composite.Data.ThirdOctaveTL[2][5], 0);
    EXPECT_EQ(composite.Data.ThirdOctaveTL[2][4], 33);
}

} // namespace
