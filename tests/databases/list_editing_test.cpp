/*
 * Tests the editor's record commands on the working list: insert, delete, duplicate, move, lock,
 * side copies, region and security edits. Each test starts with four named user and four program
 * materials, and one record of each other kind, on the materials page of the user list. Positions
 * come from At with 1-based rows; views are rebuilt through the filter. Refused commands leave the
 * fingerprint unchanged. Every command that changes state adds an undo step that restores the
 * whole state and the position.
 */
#include "editor_test_support.h"

#include "databases/list_editing.h"
#include "databases/list_kinds.h"
#include "databases/regions.h"
#include "engine/interface_texts.h"

#include <functional>

namespace {

class ListEditingTest : public EditorFixture {
  protected:
    // The user list has one profile, one pane, one cover and one absorber; the program list has
    // only a cover and an absorber besides its materials.
    void SetUp() override
    {
        EditorFixture::SetUp();
        for (const char* name : {"alpha", "bravo", "charlie", "delta"}) {
            AddMaterial(lists->UserList, std::string("user ") + name);
            AddMaterial(lists->ProgramList, std::string("program ") + name);
        }
        AddProfile(lists->UserList, "user profile");
        AddGlazing(lists->UserList, "user pane");
        AddCover(lists->UserList, "user cover");
        AddAbsorber(lists->UserList, "user absorber");
        AddCover(lists->ProgramList, "program cover");
        AddAbsorber(lists->ProgramList, "program absorber");
        Show(KMaterials, UserListCode);
    }

    // Working-list material at a 0-based index; At rows are 1-based, so row 3 is Working(2).
    TPlate& Working(int index) { return lists->WorkingList.MaterialItems[static_cast<std::size_t>(index)]; }
};

} // namespace

TEST_F(ListEditingTest, InsertPutsAUserBlankWithTheViewedRegionsAtTheSelectedPlace)
{
    // The view narrows to UK and France, and the inserted blank must carry exactly those region
    // flags.
    regions.All = false;
    regions.Flags[UK] = true;
    regions.Flags[France] = true;
    RebuildKindView(KMaterials, *lists, filter);

    // Row 3 inserts at index 2, before "user charlie". The new row is 3, and the new record is a
    // user record with the blank's other fields.
    const TEditResult result = InsertRecord(At(KMaterials, 3), *lists, *undo, filter, DefaultBlankLists(), texts);
    EXPECT_EQ(result.Outcome, EditOutcome::Done);
    EXPECT_EQ(result.Row, 3);
    EXPECT_EQ(Names(KMaterials, lists->WorkingList),
              (NameList{"user alpha", "user bravo", "", "user charlie", "user delta"}));
    EXPECT_TRUE(Working(2).Custom);
    EXPECT_EQ(Working(2).Region, regions.Flags);
    EXPECT_EQ(Working(2).AllRegions, DefaultBlankLists().BlankMaterial.AllRegions);
    EXPECT_EQ(Working(2).SideA.Density, DefaultBlankLists().BlankMaterial.SideA.Density);
    EXPECT_EQ(Shown(KMaterials).size(), 5u); // the view was rebuilt
    EXPECT_EQ(undo->UndoCount, 1);

    // On the program list the new record is not a user record.
    Show(KMaterials, ProgramListCode);
    // Inserting at row 1 of the program list puts the new record at index 0, and on this list it
    // is not marked Custom.
    InsertRecord(At(KMaterials, 1), *lists, *undo, filter, DefaultBlankLists(), texts);
    EXPECT_FALSE(Working(0).Custom);
}

TEST_F(ListEditingTest, AFullListRefusesInsertAndDuplicateButStillTakesAStep)
{
    // Raising the last index fills the materials list to its 1500 capacity.
    lists->WorkingList.LastMaterial = MaterialsCapacity - 1;
    RebuildKindView(KMaterials, *lists, filter);
    const std::string before = Fingerprint();

    TEditResult result = InsertRecord(At(KMaterials, 2), *lists, *undo, filter, DefaultBlankLists(), texts);
    EXPECT_EQ(result.Outcome, EditOutcome::Refused);
    EXPECT_EQ(result.Message, "warning number of materials can not exceed 1500");
    EXPECT_TRUE(Fingerprint() == before);
    // The refused insert still added an undo step.
    EXPECT_EQ(undo->UndoCount, 1);

    texts.txtWarningNumberItemsCannotExceed = "Warning: Number of items cannot exceed ";
    // Once the item-limit text is set, the refusal message is that text followed by the capacity.
    result = DuplicateRecord(At(KMaterials, 2), *lists, *undo, filter, texts);
    EXPECT_EQ(result.Outcome, EditOutcome::Refused);
    EXPECT_EQ(result.Message, "Warning: Number of items cannot exceed 1500");
    EXPECT_TRUE(Fingerprint() == before);

    Show(KProfiles, UserListCode);
    // Profiles hold 500, so the message ends in 500.
    lists->WorkingList.LastProfile = ProfilesCapacity - 1;
    RebuildKindView(KProfiles, *lists, filter);
    const std::string profilesBefore = Fingerprint();
    result = InsertRecord(At(KProfiles, 1), *lists, *undo, filter, DefaultBlankLists(), texts);
    EXPECT_EQ(result.Outcome, EditOutcome::Refused);
    EXPECT_EQ(result.Message, "Warning: Number of items cannot exceed 500");
    EXPECT_TRUE(Fingerprint() == profilesBefore);
}

TEST_F(ListEditingTest, DeleteClosesTheGapAndBlanksTheLastSlotOfTheCapacity)
{
    // Three materials remain; deleting row 1 shifts bravo and charlie down. The slot at the
    // capacity's end becomes a blank, so nothing stale is left past the records.
    lists->WorkingList.LastMaterial = 2; // alpha, bravo, charlie
    RebuildKindView(KMaterials, *lists, filter);
    const TEditResult result = DeleteRecord(At(KMaterials, 1), *lists, *undo, filter, DefaultBlankLists(), texts);
    EXPECT_EQ(result.Outcome, EditOutcome::Done);
    EXPECT_EQ(lists->WorkingList.LastMaterial, 1);
    EXPECT_EQ(Names(KMaterials, lists->WorkingList), (NameList{"user bravo", "user charlie"}));
    EXPECT_EQ(lists->WorkingList.MaterialItems.back().Name, DefaultBlankLists().BlankMaterial.Name);
    EXPECT_EQ(lists->WorkingList.MaterialItems.back().SideA.Density, DefaultBlankLists().BlankMaterial.SideA.Density);

    // Deleting the last record of a view goes further down the rows.
    EXPECT_EQ(DeleteRecord(At(KMaterials, 2), *lists, *undo, filter, DefaultBlankLists(), texts).Row, 1);
}

TEST_F(ListEditingTest, TheLastRecordOfAViewIsNeverDeletedEvenWhenASearchLeftIt)
{
    // The search leaves one row while the list still holds four records. The delete is refused
    // because it is the view's last row, and LastMaterial stays 3.
    filter.UserMaterialFilter.SearchString = "bravo";
    RebuildKindView(KMaterials, *lists, filter);
    ASSERT_EQ(Shown(KMaterials), (NameList{"user bravo"}));
    texts.txtCannotDeleteLastItem = "Cannot Delete Last Item";
    const TEditResult result = DeleteRecord(At(KMaterials, 1), *lists, *undo, filter, DefaultBlankLists(), texts);
    EXPECT_EQ(result.Outcome, EditOutcome::Refused);
    EXPECT_EQ(result.Message, "Cannot Delete Last Item");
    EXPECT_EQ(lists->WorkingList.LastMaterial, 3);
}

TEST_F(ListEditingTest, DuplicatingAProgramRecordAppendsAnOpenUserCopyAndShowsTheUserList)
{
    Show(KMaterials, ProgramListCode);
    // The original is protected on the program list, yet its copy must be editable and custom.
    lists->WorkingList.MaterialItems[1].SecuritySetting = Security::ProgramProtected;
    const std::string program = Fingerprint().substr(0, 0);

    const TEditResult result = DuplicateRecord(At(KMaterials, 2), *lists, *undo, filter, texts);
    EXPECT_EQ(result.Outcome, EditOutcome::Done);
    EXPECT_TRUE(result.SwitchedToUserList);
    EXPECT_EQ(lists->HeldList, UserListCode);
    EXPECT_EQ(lists->ShownList[0], UserListCode);
    // The user list holds four materials, so the copy is appended as the fifth: row 5, index 4.
    // The program list is unchanged.
    EXPECT_EQ(result.Row, 5); // the copy is the last row of the user list
    EXPECT_EQ(Shown(KMaterials).back(), "program bravo (Copy)");
    EXPECT_EQ(Working(4).SecuritySetting, Security::Editable);
    EXPECT_TRUE(Working(4).Custom);
    EXPECT_EQ(Names(KMaterials, lists->ProgramList),
              (NameList{"program alpha", "program bravo", "program charlie", "program delta"}));
    EXPECT_EQ(lists->ProgramList.MaterialItems[1].SecuritySetting, Security::ProgramProtected);
}

TEST_F(ListEditingTest, DuplicatingInTheUserListPutsTheCopyBeforeItsOriginal)
{
    Working(1).SecuritySetting = Security::LockedByUser;
    // In the user list, the copy of row 2 is inserted at index 1, before the original. The copy is
    // open, and the original keeps its lock.
    const TEditResult result = DuplicateRecord(At(KMaterials, 2), *lists, *undo, filter, texts);
    EXPECT_FALSE(result.SwitchedToUserList);
    EXPECT_EQ(result.Row, 2);
    EXPECT_EQ(Names(KMaterials, lists->WorkingList),
              (NameList{"user alpha", "user bravo (Copy)", "user bravo", "user charlie", "user delta"}));
    EXPECT_EQ(Working(1).SecuritySetting, Security::Editable);
    EXPECT_EQ(Working(2).SecuritySetting, Security::LockedByUser);

    // A profile name already at its 45 characters has no room for the mark.
    const std::string full(45, 'P');
    Show(KProfiles, UserListCode);
    lists->WorkingList.ProfileItems[0].Name = full;
    // The one profile is copied to index 0 with its name unchanged, because the 45-character limit
    // leaves no room for the mark; LastProfile becomes 1.
    DuplicateRecord(At(KProfiles, 1), *lists, *undo, filter, texts);
    EXPECT_EQ(lists->WorkingList.ProfileItems[0].Name.str(), full);
    EXPECT_EQ(lists->WorkingList.LastProfile, 1);
}

TEST_F(ListEditingTest, MovingInAFilteredViewExchangesTheTwoShownRecordsWherePutTheyLie)
{
    // Only alpha, charlie and delta contain "l". They are view rows 1 to 3, at array indexes 0, 2
    // and 3.
    filter.UserMaterialFilter.SearchString = "l"; // alpha, charlie, delta
    RebuildKindView(KMaterials, *lists, filter);
    ASSERT_EQ(Shown(KMaterials), (NameList{"user alpha", "user charlie", "user delta"}));

    // Moving charlie up swaps it with alpha, the previous shown record, two slots away; bravo
    // stays at index 1 and the row becomes 1.
    TEditResult result = MoveRecordUp(At(KMaterials, 2), *lists, *undo);
    EXPECT_EQ(result.Row, 1);
    EXPECT_EQ(Names(KMaterials, lists->WorkingList),
              (NameList{"user charlie", "user bravo", "user alpha", "user delta"}));
    EXPECT_EQ(Shown(KMaterials), (NameList{"user charlie", "user alpha", "user delta"}));

    // Moving alpha, now at row 2, down swaps it with delta at index 3, and the row becomes 3.
    result = MoveRecordDown(At(KMaterials, 2), *lists, *undo);
    EXPECT_EQ(result.Row, 3);
    EXPECT_EQ(Shown(KMaterials), (NameList{"user charlie", "user delta", "user alpha"}));

    // Neither end moves further, though each still took its step.
    EXPECT_EQ(MoveRecordUp(At(KMaterials, 1), *lists, *undo).Outcome, EditOutcome::Unchanged);
    EXPECT_EQ(MoveRecordDown(At(KMaterials, 3), *lists, *undo).Outcome, EditOutcome::Unchanged);
    // Two moves and two unchanged attempts make four undo steps.
    EXPECT_EQ(undo->UndoCount, 4);
}

TEST_F(ListEditingTest, LockTogglesOpenAndLockedAndLeavesAProtectedRecord)
{
    struct Case {
        std::uint8_t before, after;
        EditOutcome outcome;
    };
    // Settings 0 and 1 swap with each other, and setting 2 stays as it is with an Unchanged
    // outcome.
    for (const Case c :
         {Case{0, 1, EditOutcome::Done}, Case{1, 0, EditOutcome::Done}, Case{2, 2, EditOutcome::Unchanged}}) {
        Working(0).SecuritySetting = c.before;
        EXPECT_EQ(LockRecord(At(KMaterials, 1), *lists, *undo).Outcome, c.outcome);
        EXPECT_EQ(Working(0).SecuritySetting, c.after) << int(c.before);
    }
}

TEST_F(ListEditingTest, FaceCopiesCarryTheWholeFaceOfMaterialsAndGlazing)
{
    // Side A gets values that differ from side B, so the copy must overwrite side B's thickness.
    Working(0).SideA.Thickness = 0.0125;
    Working(0).SideA.Colour = 0x123456;
    Working(0).SideB.Thickness = 0.009;
    CopyToSideB(At(KMaterials, 1), *lists, *undo);
    EXPECT_EQ(Working(0).SideB.Thickness, 0.0125);
    EXPECT_EQ(Working(0).SideB.Colour, 0x123456);

    Show(KGlazing, UserListCode);
    TPlate& pane = lists->WorkingList.GlazingItems[0];
    pane.SideB.Thickness = 0.01;
    pane.SideB.Texture = 5;
    CopyToSideA(At(KGlazing, 1), *lists, *undo);
    EXPECT_EQ(pane.SideA.Thickness, 0.01);
    EXPECT_EQ(pane.SideA.Texture, 5);

    // Absorbers have no sides, so a side copy reports Unchanged.
    EXPECT_EQ(CopyToSideA(At(KAbsorbers, 1), *lists, *undo).Outcome, EditOutcome::Unchanged);
}

TEST_F(ListEditingTest, EachCommandIsUndoneAndRedoneWholeWithItsPosition)
{
    using Command = std::function<TEditResult(const TListPosition&)>;
    struct Case {
        const char* name;
        int row;
        Command run;
    };
    const Case cases[] = {
        {"insert", 2, [&](const TListPosition& at) { return InsertRecord(at, *lists, *undo, filter, DefaultBlankLists(), texts); }},
        {"delete", 2, [&](const TListPosition& at) { return DeleteRecord(at, *lists, *undo, filter, DefaultBlankLists(), texts); }},
        {"duplicate", 3, [&](const TListPosition& at) { return DuplicateRecord(at, *lists, *undo, filter, texts); }},
        {"move up", 3, [&](const TListPosition& at) { return MoveRecordUp(at, *lists, *undo); }},
        {"move down", 1, [&](const TListPosition& at) { return MoveRecordDown(at, *lists, *undo); }},
        {"lock", 2, [&](const TListPosition& at) { return LockRecord(at, *lists, *undo); }},
        {"copy to side A", 2, [&](const TListPosition& at) { return CopyToSideA(at, *lists, *undo); }},
        {"copy to side B", 2, [&](const TListPosition& at) { return CopyToSideB(at, *lists, *undo); }},
        {"security", 2, [&](const TListPosition& at) { return SetRecordSecurity(at, 2, *lists, *undo); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts on the program list with a fresh undo history. UndoListsStep then
        // reverts just this command, and the returned position must equal the one the command was
        // given.
        Show(KMaterials, ProgramListCode); // duplicate then switches the page to the user list
        // Different side thicknesses make the side copies change something, so each case can
        // assert Done.
        Working(1).SideA.Thickness = 0.01;
        Working(1).SideB.Thickness = 0.02;
        undo = std::make_unique<TMaterialsListUndoRedo>();
        const TListPosition at = At(KMaterials, c.row);
        const std::string before = Fingerprint();
        ASSERT_EQ(c.run(at).Outcome, EditOutcome::Done);
        const std::string after = Fingerprint();
        // Each command must change the fingerprint; otherwise the undo check would prove nothing.
        ASSERT_FALSE(after == before);

        const auto undone = UndoListsStep(*undo, *lists);
        ASSERT_TRUE(undone.has_value());
        EXPECT_EQ(*undone, at);
        EXPECT_TRUE(Fingerprint() == before);
        const auto redone = RedoListsStep(*undo, *lists);
        ASSERT_TRUE(redone.has_value());
        EXPECT_TRUE(Fingerprint() == after);
    }
}

TEST_F(ListEditingTest, RegionEditsRebuildTheViewAndStepOnlyForThreeKinds)
{
    // Only UK is viewed. Moving a record from UK to France drops it from the grid, so the row
    // count falls by one.
    regions.All = false;
    regions.Flags[UK] = true;
    struct Case {
        MEListCategory kind;
        int steps;
    };
    // Materials, profiles and glazing edits add one undo step; cover and absorber edits add none.
    for (const Case c : {Case{KMaterials, 1}, Case{KProfiles, 1}, Case{KGlazing, 1}, Case{KCovers, 0},
                         Case{KAbsorbers, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        Show(c.kind, UserListCode);
        undo = std::make_unique<TMaterialsListUndoRedo>();
        const TListPosition at = At(c.kind, 1);
        std::optional<TRecordRegionBlock> block = RecordRegions(at, *lists);
        ASSERT_TRUE(block.has_value());
        const std::size_t before = Shown(c.kind).size();

        // The dialog returned what the record has: nothing happens.
        EXPECT_EQ(SetRecordRegions(at, *block, *lists, *undo, filter).Outcome, EditOutcome::Unchanged);

        block->Region[UK] = false;
        block->Region[France] = true;
        EXPECT_EQ(SetRecordRegions(at, *block, *lists, *undo, filter).Outcome, EditOutcome::Done);
        EXPECT_EQ(undo->UndoCount, c.steps);
        EXPECT_EQ(Shown(c.kind).size(), before - 1); // out of the viewed regions, out of the grid
        // A record is found at row 1 afterwards only if the view held more than one row before.
        EXPECT_EQ(RecordRegions(At(c.kind, 1), *lists).has_value(), before > 1);
    }
}

TEST_F(ListEditingTest, SecurityListSetsAnyOfTheThreeValues)
{
    for (const int setting : {2, 0, 1}) {
        EXPECT_EQ(SetRecordSecurity(At(KMaterials, 3), setting, *lists, *undo).Outcome, EditOutcome::Done);
        EXPECT_EQ(Working(2).SecuritySetting, setting);
    }
    // 3 is not one of the three settings, so the outcome is Unchanged. The three valid settings
    // and the refused one make four undo steps.
    EXPECT_EQ(SetRecordSecurity(At(KMaterials, 3), 3, *lists, *undo).Outcome, EditOutcome::Unchanged);
    EXPECT_EQ(undo->UndoCount, 4);
}
