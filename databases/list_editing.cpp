/*
 * Carries out the list editor's record commands on the working copy of the lists. Each command
 * reads the page, and that page's grid row, from the position. It resolves the row through the
 * kind's view to an index in the working array, pushes an undo step, and edits the array through
 * the kind's traits from VisitListKind. It rebuilds the view when records were added or removed or
 * their regions changed. The result gives the outcome, any warning and the row to select, clamped
 * to the view's count. The shared helpers keep that order: BeginEdit takes the undo step before
 * anything is checked, and Unchanged clamps the cursor.
 */
#include "databases/list_editing.h"

#include "databases/list_kinds.h"
#include "databases/regions.h"

#include <algorithm>
#include <utility>

namespace {

// A page value outside the kinds is clamped to the nearest kind, so a page of -1 acts on the first
// kind instead of indexing outside Rows.
MEListCategory KindAt(const TListPosition& at)
{
    return static_cast<MEListCategory>(std::clamp(at.Page, 0, MEListCategoryCount - 1));
}

int RowAt(const TListPosition& at)
{
    // Each kind keeps its own cursor in Rows, indexed by the kind's value.
    return at.Rows[static_cast<std::size_t>(KindAt(at))];
}

int ClampRow(int row, int count)
{
    // Keeps a 1-based row within 1..count, and an empty view still gives row 1: row 5 with count 3
    // gives 3, and with count 0 gives 1.
    return std::clamp(row, 1, std::max(count, 1));
}

// The refusal when a kind's list has no room left.
std::string FullListMessage(std::size_t capacity, bool insert, const TInterfaceTexts& texts)
{
    // The highest index a full array can hold: a capacity of 100 gives 99.
    const std::string highest = std::to_string(capacity - 1);
    // Only an insert into an array of MaterialsCapacity gets the materials wording; duplicates and
    // other capacities use the interface text.
    if (insert && capacity == MaterialsCapacity)
        return "warning number of materials can not exceed " + highest;
    return texts.txtWarningNumberItemsCannotExceed + highest;
}

} // namespace

std::optional<int> ViewRecordIndex(const TAllLists& lists, MEListCategory kind, int row)
{
    return VisitListKind(kind, [&](auto traits) -> std::optional<int> {
        const auto& view = traits.View(lists.View);
        // Rows count from 1, so the valid rows run from 1 to ViewLast + 1.
        if (row < 1 || row > traits.ViewLast(lists.View) + 1)
            return std::nullopt;
        const int index = view[static_cast<std::size_t>(row - 1)].Index;
        // The view entry must still point into the used part of the working array, 0..Last;
        // otherwise the row counts as showing no record.
        if (index < 0 || index > traits.Last(lists.WorkingList))
            return std::nullopt;
        return index;
    });
}

int ViewCount(const TAllLists& lists, MEListCategory kind)
{
    // ViewLast is the last used view slot, so an empty view gives 0.
    return VisitListKind(kind, [&](auto traits) { return traits.ViewLast(lists.View) + 1; });
}

void ShowKindList(MEListCategory kind, int list, TAllLists& lists, const TMaterialsFilter& filter)
{
    // The working copy must hold the chosen list before the view is rebuilt, since the view stores
    // indexes into it.
    lists.ShownList[static_cast<std::size_t>(kind)] = list;
    SwitchWorkingList(lists, list);
    RebuildKindView(kind, lists, filter);
}

namespace {

// Where an edit acts: the kind's list, the cursor's row and the record the row shows (none
// when it shows no record). The lists are kept for undo before the edit.
struct TEditPlace {
    MEListCategory Kind;
    int Row;
    // Index into the kind's working array; empty when the row shows no record.
    std::optional<int> Record;
};

TEditPlace BeginEdit(const TListPosition& at, TAllLists& lists, TMaterialsListUndoRedo& undo)
{
    // The undo step comes before the row is resolved, so a command that then finds no record still
    // leaves one step.
    PushUndoState(undo, lists, at);
    const MEListCategory kind = KindAt(at);
    const int row = RowAt(at);
    return {kind, row, ViewRecordIndex(lists, kind, row)};
}

// Nothing done; the cursor stays on its row, within the view.
TEditResult Unchanged(const TAllLists& lists, MEListCategory kind, int row)
{
    // The count is read again so that a stale cursor lands inside the view.
    return TEditResult{EditOutcome::Unchanged, "", ClampRow(row, ViewCount(lists, kind)), false};
}

} // namespace

TEditResult InsertRecord(const TListPosition& at, TAllLists& lists, TMaterialsListUndoRedo& undo,
                         const TMaterialsFilter& filter, const TBlankLists& blank, const TInterfaceTexts& texts)
{
    // Taken before the capacity check, so a refused insert still leaves an undo step.
    PushUndoState(undo, lists, at);
    const MEListCategory kind = KindAt(at);
    const int row = RowAt(at);
    return VisitListKind(kind, [&](auto traits) {
        auto& items = traits.Items(lists.WorkingList);
        int& last = traits.Last(lists.WorkingList);
        // Last is the highest used index, so last + 1 slots are in use; the shift below needs one
        // free slot.
        if (static_cast<std::size_t>(last + 1) >= items.size())
            return TEditResult{EditOutcome::Refused, FullListMessage(items.size(), true, texts), row, false};
        const std::optional<int> selected = ViewRecordIndex(lists, kind, row);
        // The blank goes at the selected record's place. With no record selected it goes at index
        // 0 when the view is empty, and otherwise after the last used record.
        const int p = selected ? *selected : (ViewCount(lists, kind) == 0 ? 0 : last + 1);
        // Shifts records p..last up by one: with last = 4 and p = 2, slots 2..4 move to 3..5, slot
        // 2 takes the blank, and last becomes 5.
        std::move_backward(items.begin() + p, items.begin() + last + 1, items.begin() + last + 2);
        auto& record = items[static_cast<std::size_t>(p)];
        record = traits.Blank(blank);
        if (lists.ShownList[static_cast<std::size_t>(kind)] == UserListCode)
            record.Custom = true;
        // The new record takes the regions currently selected in the filter.
        record.Region = filter.Regions().Flags;
        ++last;
        // Rebuilt because every index from p on has moved.
        traits.BuildView(lists.View, lists, filter);
        return TEditResult{EditOutcome::Done, "", ClampRow(row, ViewCount(lists, kind)), false};
    });
}

TEditResult DeleteRecord(const TListPosition& at, TAllLists& lists, TMaterialsListUndoRedo& undo,
                         const TMaterialsFilter& filter, const TBlankLists& blank, const TInterfaceTexts& texts)
{
    const TEditPlace place = BeginEdit(at, lists, undo);
    if (!place.Record)
        return Unchanged(lists, place.Kind, place.Row);
    // A view holding a single record refuses the delete, even when the array holds further records
    // that the filter leaves out of the view.
    if (ViewCount(lists, place.Kind) == 1)
        return TEditResult{EditOutcome::Refused, texts.txtCannotDeleteLastItem, place.Row, false};
    return VisitListKind(place.Kind, [&](auto traits) {
        auto& items = traits.Items(lists.WorkingList);
        // Shifts every slot after the record down by one across the whole array, and the freed
        // last slot is refilled with a blank. Deleting index 2 of records 0..4 moves 3..4 to 2..3,
        // and last drops to 3.
        std::move(items.begin() + *place.Record + 1, items.end(), items.begin() + *place.Record);
        items.back() = traits.Blank(blank);
        --traits.Last(lists.WorkingList);
        traits.BuildView(lists.View, lists, filter);
        return TEditResult{EditOutcome::Done, "", ClampRow(place.Row, ViewCount(lists, place.Kind)), false};
    });
}

TEditResult DuplicateRecord(const TListPosition& at, TAllLists& lists, TMaterialsListUndoRedo& undo,
                            const TMaterialsFilter& filter, const TInterfaceTexts& texts)
{
    const TEditPlace place = BeginEdit(at, lists, undo);
    if (!place.Record)
        return Unchanged(lists, place.Kind, place.Row);
    return VisitListKind(place.Kind, [&](auto traits) {
        // Copied before any switch, because ShowKindList replaces the working copy; after that the
        // index would address the user list.
        auto copy = traits.Items(lists.WorkingList)[static_cast<std::size_t>(*place.Record)];
        TEditResult result{EditOutcome::Done, "", place.Row, false};
        // A program-list record is duplicated into the user list. The page switches there before
        // the capacity check, so a refusal also leaves the user list shown.
        if (lists.ShownList[static_cast<std::size_t>(place.Kind)] == ProgramListCode) {
            ShowKindList(place.Kind, UserListCode, lists, filter);
            result.SwitchedToUserList = true;
        }
        // Fetched again after the possible switch, so they refer to the array now in the working
        // copy.
        auto& items = traits.Items(lists.WorkingList);
        int& last = traits.Last(lists.WorkingList);
        if (static_cast<std::size_t>(last + 1) >= items.size()) {
            result.Outcome = EditOutcome::Refused;
            result.Message = FullListMessage(items.size(), false, texts);
            result.Row = ClampRow(place.Row, ViewCount(lists, place.Kind));
            return result;
        }
        // After a switch the copy is appended after the user list's last record. Otherwise it is
        // inserted at the original's index and the original moves one place down: duplicating
        // index 3 shifts 3..last up and puts the copy at 3.
        int target = last + 1;
        if (!result.SwitchedToUserList) {
            target = *place.Record;
            std::move_backward(items.begin() + target, items.begin() + last + 1, items.begin() + last + 2);
        }
        traits.SetName(copy, traits.Name(copy) + " (" + texts.txtCopy + ")");
        // The copy is made open and a user record, whatever the original's security setting or
        // Custom flag.
        copy.SecuritySetting = Security::Editable;
        copy.Custom = true;
        items[static_cast<std::size_t>(target)] = std::move(copy);
        ++last;
        traits.BuildView(lists.View, lists, filter);
        // After a switch the view's last row is selected, at least 1.
        result.Row = result.SwitchedToUserList ? std::max(ViewCount(lists, place.Kind), 1)
                                               : ClampRow(place.Row, ViewCount(lists, place.Kind));
        return result;
    });
}

namespace {

TEditResult Exchange(const TListPosition& at, TAllLists& lists, TMaterialsListUndoRedo& undo, int step)
{
    const TEditPlace place = BeginEdit(at, lists, undo);
    // The neighbour row is resolved after the undo step. Moving the first row up or the last row
    // down finds no neighbour and leaves the lists unchanged.
    const std::optional<int> to = ViewRecordIndex(lists, place.Kind, place.Row + step);
    if (!place.Record || !to)
        return Unchanged(lists, place.Kind, place.Row);
    VisitListKind(place.Kind, [&](auto traits) {
        auto& items = traits.Items(lists.WorkingList);
        // Only the array slots swap and the view is not rebuilt. Each row keeps its index and so
        // now shows the other record, and the cursor moves by step.
        std::swap(items[static_cast<std::size_t>(*place.Record)], items[static_cast<std::size_t>(*to)]);
    });
    return TEditResult{EditOutcome::Done, "", place.Row + step, false};
}

// Runs `change` on the selected record after the undo step.
template <typename Change>
TEditResult ChangeSelected(const TListPosition& at, TAllLists& lists, TMaterialsListUndoRedo& undo,
                           Change change)
{
    const TEditPlace place = BeginEdit(at, lists, undo);
    if (!place.Record)
        return Unchanged(lists, place.Kind, place.Row);
    // change returns whether it altered the record; false reports Unchanged, though the undo step
    // is already taken.
    const bool changed = VisitListKind(place.Kind, [&](auto traits) {
        return change(traits.Items(lists.WorkingList)[static_cast<std::size_t>(*place.Record)]);
    });
    return TEditResult{changed ? EditOutcome::Done : EditOutcome::Unchanged, "", place.Row, false};
}

TEditResult CopyFace(const TListPosition& at, TAllLists& lists, TMaterialsListUndoRedo& undo, bool toSideA)
{
    const MEListCategory kind = KindAt(at);
    // Other kinds return here, before any undo step is taken.
    if (kind != MEListCategory::MaterialsList && kind != MEListCategory::GlazingList)
        return TEditResult{EditOutcome::Unchanged, "", RowAt(at), false};
    return ChangeSelected(at, lists, undo, [&](auto& record) {
        // The visit instantiates the lambda for every record type, so the side fields are touched
        // only when the record is a TPlate; other types report no change.
        if constexpr (std::is_same_v<std::decay_t<decltype(record)>, TPlate>) {
            if (toSideA)
                record.SideA = record.SideB;
            else
                record.SideB = record.SideA;
            return true;
        } else {
            return false;
        }
    });
}

} // namespace

TEditResult MoveRecordUp(const TListPosition& at, TAllLists& lists, TMaterialsListUndoRedo& undo)
{
    return Exchange(at, lists, undo, -1);
}

TEditResult MoveRecordDown(const TListPosition& at, TAllLists& lists, TMaterialsListUndoRedo& undo)
{
    return Exchange(at, lists, undo, +1);
}

TEditResult LockRecord(const TListPosition& at, TAllLists& lists, TMaterialsListUndoRedo& undo)
{
    return ChangeSelected(at, lists, undo, [](auto& record) {
        // Only Editable and LockedByUser toggle; any other setting is left as it is and reports
        // Unchanged.
        if (record.SecuritySetting == Security::Editable)
            record.SecuritySetting = Security::LockedByUser;
        else if (record.SecuritySetting == Security::LockedByUser)
            record.SecuritySetting = Security::Editable;
        else
            return false;
        return true;
    });
}

TEditResult CopyToSideA(const TListPosition& at, TAllLists& lists, TMaterialsListUndoRedo& undo)
{
    return CopyFace(at, lists, undo, true);
}

TEditResult CopyToSideB(const TListPosition& at, TAllLists& lists, TMaterialsListUndoRedo& undo)
{
    return CopyFace(at, lists, undo, false);
}

std::optional<TRecordRegionBlock> RecordRegions(const TListPosition& at, const TAllLists& lists)
{
    const MEListCategory kind = KindAt(at);
    const std::optional<int> selected = ViewRecordIndex(lists, kind, RowAt(at));
    if (!selected)
        return std::nullopt;
    return VisitListKind(kind, [&](auto traits) {
        const auto& record = traits.Items(lists.WorkingList)[static_cast<std::size_t>(*selected)];
        return TRecordRegionBlock{record.Custom, record.AllRegions, record.Region};
    });
}

TEditResult SetRecordRegions(const TListPosition& at, const TRecordRegionBlock& block, TAllLists& lists,
                             TMaterialsListUndoRedo& undo, const TMaterialsFilter& filter)
{
    const MEListCategory kind = KindAt(at);
    const int row = RowAt(at);
    const std::optional<TRecordRegionBlock> current = RecordRegions(at, lists);
    // Equal blocks change nothing and take no undo step.
    if (!current || *current == block)
        return Unchanged(lists, kind, row);
    // Floor coverings and absorbers have never taken a step for this change.
    if (kind == MEListCategory::MaterialsList || kind == MEListCategory::ProfilesList ||
        kind == MEListCategory::GlazingList)
        PushUndoState(undo, lists, at);
    // The dereference holds because RecordRegions found a record for this same kind and row.
    const int index = *ViewRecordIndex(lists, kind, row);
    VisitListKind(kind, [&](auto traits) {
        auto& record = traits.Items(lists.WorkingList)[static_cast<std::size_t>(index)];
        record.Custom = block.Custom;
        record.AllRegions = block.AllRegions;
        record.Region = block.Region;
        // Rebuilt because the new regions can move the record into or out of the view; the row is
        // then clamped to the new count.
        traits.BuildView(lists.View, lists, filter);
    });
    return TEditResult{EditOutcome::Done, "", ClampRow(row, ViewCount(lists, kind)), false};
}

TEditResult SetRecordSecurity(const TListPosition& at, int setting, TAllLists& lists,
                              TMaterialsListUndoRedo& undo)
{
    return ChangeSelected(at, lists, undo, [&](auto& record) {
        // A setting outside Editable..ProgramProtected reports Unchanged, after the undo step has
        // been taken.
        if (setting < Security::Editable || setting > Security::ProgramProtected)
            return false;
        record.SecuritySetting = static_cast<std::uint8_t>(setting);
        return true;
    });
}
