/*
 * Keeps up to five snapshots of the three lists on each of the undo and redo sides. PushUndoState
 * shifts the undo side one place older, puts the current state at entry 0 and clears redo. Undo
 * and redo both run ExchangeStep. It saves the current state on the opposite side, restores the
 * newest step of its own side, then closes the gap. Snapshots copy only entries 0..Last of each
 * fixed array, with ForEachKind pairing each kind's count and array in the list and in its copy.
 */
#include "databases/list_undo.h"

#include <algorithm>
#include <memory>

namespace {

template <typename T, std::size_t N> std::vector<T> Head(const std::array<T, N>& items, int last)
{
    // Last -1 gives an empty vector and last 4 gives five entries. A last beyond the array is
    // clamped to N.
    const auto count = static_cast<std::size_t>(std::clamp(last + 1, 0, static_cast<int>(N)));
    return std::vector<T>(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(count));
}

template <typename T, std::size_t N> void PutHead(std::array<T, N>& items, const std::vector<T>& head)
{
    // Writes over the front of the array only. Later entries keep stale content, which lies past
    // the restored last index.
    std::copy_n(head.begin(), std::min(head.size(), N), items.begin());
}

// Calls `each(last, items, copiedLast, copiedItems)` for every kind the list holds, with a
// count and the array of `list` and their copy in `copy`.
template <typename List, typename Copy, typename Each> void ForEachKind(List& list, Copy& copy, Each each)
{
    each(list.LastMaterial, list.MaterialItems, copy.LastMaterial, copy.MaterialItems);
    each(list.LastCore, list.CoreItems, copy.LastCore, copy.CoreItems);
    each(list.LastGlazing, list.GlazingItems, copy.LastGlazing, copy.GlazingItems);
    each(list.LastAbsorber, list.AbsorberItems, copy.LastAbsorber, copy.AbsorberItems);
    each(list.LastProfile, list.ProfileItems, copy.LastProfile, copy.ProfileItems);
    each(list.LastFloorCover, list.FloorCoverItems, copy.LastFloorCover, copy.FloorCoverItems);
}

TListsStep::Lists TakeLists(const TMaterialsList& list)
{
    TListsStep::Lists copy;
    // The same lambda shape serves TakeLists and RestoreLists. Only which side is const changes.
    ForEachKind(list, copy, [](int last, const auto& items, int& copiedLast, auto& copiedItems) {
        copiedLast = last;
        copiedItems = Head(items, last);
    });
    return copy;
}

void RestoreLists(const TListsStep::Lists& copy, TMaterialsList& list)
{
    ForEachKind(list, copy, [](int& last, auto& items, int copiedLast, const auto& copiedItems) {
        last = copiedLast;
        PutHead(items, copiedItems);
    });
}

// Entry 0 becomes free: every step moves one place older and the oldest is lost.
template <typename T> void MoveOlder(std::array<T, UndoSteps>& steps)
{
    // Entries 0..N-2 move to 1..N-1 and the oldest is dropped. Entry 0 is left moved-from, so
    // callers write it next.
    std::move_backward(steps.begin(), steps.end() - 1, steps.end());
}

void MoveOlder(std::array<TListPosition, 20>& positions)
{
    // Only the first UndoSteps of the twenty positions take part; the rest are neither shifted nor
    // read here.
    std::copy_backward(positions.begin(), positions.begin() + UndoSteps - 1, positions.begin() + UndoSteps);
}

// The newest step has been taken out: the others move one place newer.
template <typename T> void MoveNewer(T& steps, int count)
{
    // With count 3, entry 1 moves to 0 and entry 2 to 1. The caller then lowers the count to 2,
    // leaving entry 2 stale.
    for (int k = 1; k < count; ++k)
        steps[static_cast<std::size_t>(k - 1)] = std::move(steps[static_cast<std::size_t>(k)]);
}

// The step's page gets its working copy again, from the list that page shows.
// A redo step's lists may have been taken while another page (showing the other
// list) was active, so the held list is not always the page's own.
void RetakeWorkingCopy(TAllLists& lists, const TListPosition& position)
{
    // A page outside the range falls back to the held list.
    if (position.Page >= 0 && position.Page < MEListCategoryCount)
        SwitchWorkingList(lists, lists.ShownList[static_cast<std::size_t>(position.Page)]);
    else
        SwitchWorkingList(lists, lists.HeldList);
}

std::optional<TListPosition> ExchangeStep(TMaterialsListUndoRedo& undo, TAllLists& lists, bool undoing)
{
    // The side references are chosen once, so one body serves both directions.
    int& fromCount = undoing ? undo.UndoCount : undo.RedoCount;
    int& toCount = undoing ? undo.RedoCount : undo.UndoCount;
    auto& fromLists = undoing ? undo.UndoLists : undo.RedoLists;
    auto& toLists = undoing ? undo.RedoLists : undo.UndoLists;
    auto& fromPositions = undoing ? undo.UndoPositions : undo.RedoPositions;
    auto& toPositions = undoing ? undo.RedoPositions : undo.UndoPositions;

    if (fromCount == 0)
        return std::nullopt;
    // The count is capped at five, and MoveOlder drops the oldest step when the side is full.
    toCount = std::min(toCount + 1, UndoSteps);
    MoveOlder(toLists);
    MoveOlder(toPositions);
    // The current state is saved before restoring, so the opposite command can exchange it back.
    toLists[0] = TListsStep::Take(lists);
    // The position is copied out before MoveNewer overwrites entry 0.
    const TListPosition position = fromPositions[0];
    toPositions[0] = position;

    fromLists[0].Restore(lists);
    RetakeWorkingCopy(lists, position);

    MoveNewer(fromLists, fromCount);
    MoveNewer(fromPositions, fromCount);
    --fromCount;
    return position;
}

} // namespace

TListsStep TListsStep::Take(const TAllLists& lists)
{
    TListsStep step;
    step.ProgramList = TakeLists(lists.ProgramList);
    step.UserList = TakeLists(lists.UserList);
    step.WorkingList = TakeLists(lists.WorkingList);
    step.HeldList = lists.HeldList;
    step.ShownList = lists.ShownList;
    // The view is kept in a shared read-only copy. Restore copies it back only when present, so a
    // step without one leaves the view unchanged.
    step.View = std::make_shared<const TMaterialsListToView>(lists.View);
    return step;
}

void TListsStep::Restore(TAllLists& lists) const
{
    RestoreLists(ProgramList, lists.ProgramList);
    RestoreLists(UserList, lists.UserList);
    RestoreLists(WorkingList, lists.WorkingList);
    lists.HeldList = HeldList;
    lists.ShownList = ShownList;
    if (View)
        lists.View = *View;
}

void PushUndoState(TMaterialsListUndoRedo& undo, const TAllLists& lists, const TListPosition& position)
{
    // Any new step drops every redo step.
    undo.RedoCount = 0;
    undo.UndoCount = std::min(undo.UndoCount + 1, UndoSteps);
    MoveOlder(undo.UndoLists);
    MoveOlder(undo.UndoPositions);
    undo.UndoLists[0] = TListsStep::Take(lists);
    undo.UndoPositions[0] = position;
}

std::optional<TListPosition> UndoListsStep(TMaterialsListUndoRedo& undo, TAllLists& lists)
{
    return ExchangeStep(undo, lists, true);
}

std::optional<TListPosition> RedoListsStep(TMaterialsListUndoRedo& undo, TAllLists& lists)
{
    return ExchangeStep(undo, lists, false);
}
