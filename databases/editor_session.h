#pragma once

// One showing of the materials editor: its lists are loaded afresh, its undo
// history starts empty, and it knows whether its lists differ from the files,
// whatever took or took no undo step.

#include "databases/editor_list_files.h"
#include "databases/editor_lists.h"
#include "databases/list_undo.h"
#include "engine/file_locations.h"

// Empties both sides of the undo history and the band table's pending state,
// and takes the lists as they are now as ListsAtShow.
void ResetListsHistory(TMaterialsListUndoRedo& undo, const TAllLists& lists);

// What the editor does with its lists each time it is shown: new unfiltered
// filters (every manufacturer, in the words of `texts`), the lists loaded from the
// files, the views built, an empty undo history, and the files recorded as holding what
// was loaded. Files that could not be read are reported in the result.
TLoadEditorListsResult OpenEditorLists(const TFileLocations& files, TAllLists& lists,
                                       TMaterialsListUndoRedo& undo, TListsOnDisk& disk,
                                       TMaterialsFilter& filter, const TBlankLists& blank,
                                       const TInterfaceTexts& texts, const ListProgress& progress = {});

// Whether OK and File > Save offer to save: the lists differ from the files.
bool ListsNeedSaving(const TAllLists& lists, const TListsOnDisk& disk);
