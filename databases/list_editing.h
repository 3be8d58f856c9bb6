#pragma once

// The editor's commands that change its lists: insert, delete, duplicate,
// move up and down, lock, copy one face onto the other, and a record's
// regions and security setting. Each acts on the active page's kind in the
// working copy and on the record shown in the page grid's current row, both
// taken from the position the window passes (Page and Rows[Page]); the same
// position goes with the undo step. The window refreshes its grids and
// fields afterwards and selects the row the result names.

#include "databases/blank_lists.h"
#include "databases/editor_lists.h"
#include "engine/interface_texts.h"
#include "databases/list_undo.h"

#include <string>

enum class EditOutcome {
    Done,      // the lists were changed
    Refused,   // a rule forbids it; Message says why
    Unchanged, // nothing to do (no record in the row, a protected record, the first row moved up)
};

struct TEditResult {
    EditOutcome Outcome = EditOutcome::Done;
    std::string Message;             // the warning to show for a refusal
    int Row = 1;                     // the row the kind's grid selects afterwards
    bool SwitchedToUserList = false; // duplicate: the page now shows its user list
};

// The index, in the kind's array of the working copy, of the record shown in
// grid row `row` (from 1); nothing when the row shows no record of the view.
std::optional<int> ViewRecordIndex(const TAllLists& lists, MEListCategory kind, int row);

// Number of records in the kind's view.
int ViewCount(const TAllLists& lists, MEListCategory kind);

// A page shows its user (0) or program (1) list: the working copy is
// switched to it and the kind's view rebuilt.
void ShowKindList(MEListCategory kind, int list, TAllLists& lists, const TMaterialsFilter& filter);

// Every command below first takes an undo step, before any check, so even a
// refused command leaves one, as Undo expects one step per command.

// A blank record at the selected record's place (at the start of an empty
// view), with the user's regions and, in a user list, Custom set.
TEditResult InsertRecord(const TListPosition& at, TAllLists& lists, TMaterialsListUndoRedo& undo,
                         const TMaterialsFilter& filter, const TBlankLists& blank, const TInterfaceTexts& texts);

// Removes the selected record; the last record of a view is never deleted.
TEditResult DeleteRecord(const TListPosition& at, TAllLists& lists, TMaterialsListUndoRedo& undo,
                         const TMaterialsFilter& filter, const TBlankLists& blank, const TInterfaceTexts& texts);

// An open user copy of the selected record, its name marked as a copy: before
// the record in a user list, at the end of the user list when the page showed
// the program list (the page then shows its user list).
TEditResult DuplicateRecord(const TListPosition& at, TAllLists& lists, TMaterialsListUndoRedo& undo,
                            const TMaterialsFilter& filter, const TInterfaceTexts& texts);

// The records of the current row and the row above (below) exchange their
// places in the list; the view keeps its rows.
TEditResult MoveRecordUp(const TListPosition& at, TAllLists& lists, TMaterialsListUndoRedo& undo);
TEditResult MoveRecordDown(const TListPosition& at, TAllLists& lists, TMaterialsListUndoRedo& undo);

// Toggles the selected record between open and locked; a protected record stays as it is.
TEditResult LockRecord(const TListPosition& at, TAllLists& lists, TMaterialsListUndoRedo& undo);

// Copies the whole face of side B onto side A (or A onto B) of the selected
// material or glazing; other kinds have no faces to copy.
TEditResult CopyToSideA(const TListPosition& at, TAllLists& lists, TMaterialsListUndoRedo& undo);
TEditResult CopyToSideB(const TListPosition& at, TAllLists& lists, TMaterialsListUndoRedo& undo);

// The region block of a record, as the record-regions dialog edits it.
struct TRecordRegionBlock {
    bool Custom = false;
    bool AllRegions = false;
    RegionSet Region{};
    friend bool operator==(const TRecordRegionBlock&, const TRecordRegionBlock&) = default;
};

// The selected record's region block; nothing when the row shows no record.
std::optional<TRecordRegionBlock> RecordRegions(const TListPosition& at, const TAllLists& lists);

// Gives the selected record `block` when it differs from the record's own;
// the view is rebuilt since the record may now pass or fail the region filter.
// Materials, profiles and glazing take an undo step, floor coverings and
// absorbers none (the change still counts as unsaved: the editor compares its
// lists with the files).
TEditResult SetRecordRegions(const TListPosition& at, const TRecordRegionBlock& block, TAllLists& lists,
                             TMaterialsListUndoRedo& undo, const TMaterialsFilter& filter);

// The expert-security list: the selected record's SecuritySetting := `setting` (0, 1 or 2).
TEditResult SetRecordSecurity(const TListPosition& at, int setting, TAllLists& lists,
                              TMaterialsListUndoRedo& undo);
