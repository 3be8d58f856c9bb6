/*
 * Opens the editor's lists for one showing and resets the undo history, recording what the files
 * hold so that ListsNeedSaving can compare against it later.
 */
#include "databases/editor_session.h"

void ResetListsHistory(TMaterialsListUndoRedo& undo, const TAllLists& lists)
{
    undo.UndoCount = 0;
    undo.RedoCount = 0;
    undo.EnterPressed = 0;
    undo.NewStepPending = 0;
    undo.UndoPositions = {};
    undo.RedoPositions = {};
    // Drop the copies themselves, not only the counts.
    undo.UndoLists = {};
    undo.RedoLists = {};
    // ListsAtShow takes a copy of the lists as they stand, the starting point of this showing.
    undo.ListsAtShow = lists;
}

TLoadEditorListsResult OpenEditorLists(const TFileLocations& files, TAllLists& lists,
                                       TMaterialsListUndoRedo& undo, TListsOnDisk& disk,
                                       TMaterialsFilter& filter, const TBlankLists& blank,
                                       const TInterfaceTexts& texts, const ListProgress& progress)
{
    // The new filter keeps the same region filter and uses txtAll2 as the every-manufacturer word,
    // so every earlier search setting is dropped.
    filter = TMaterialsFilter(filter.Regions(), texts.txtAll2);
    TLoadEditorListsResult result = LoadEditorLists(lists, files, blank, progress);
    PrepareEditorViews(lists, filter);
    // The history is reset after the load and the views, so that ListsAtShow holds the loaded
    // lists.
    ResetListsHistory(undo, lists);
    disk.Record(lists);
    for (std::size_t i = 0; i < ListFileCount; ++i) {
        disk.MarkUnreadable(i, result.Unreadable[i]);
        // Each file's partly-held mark is cleared first and then set again, below, only for the
        // files the result names.
        disk.MarkHeldInPart(i, false);
        disk.RecordStamp(i, result.Stamps[i]);
    }
    for (const TPartlyHeldFile& partly : result.HeldInPart)
        disk.MarkHeldInPart(partly.File);
    return result;
}

bool ListsNeedSaving(const TAllLists& lists, const TListsOnDisk& disk)
{
    return disk.NeedsSaving(lists);
}
