#pragma once

// The materials editor's state for the whole run: its lists and their filtered views, the
// search filters, the undo history and what the list files held when it last read or wrote
// them. The lists and the undo history are tens of megabytes each: they live on the heap and
// are made when first used, so a program state is cheap to make and fits on any stack.

#include "databases/editor_list_files.h"
#include "databases/editor_lists.h"
#include "databases/list_undo.h"

#include <memory>

struct TEditorState {
    TAllLists& Lists();
    TMaterialsListUndoRedo& Undo();

    TMaterialsFilter Filter; // made anew each time the editor is shown
    TListsOnDisk OnDisk;

  private:
    std::unique_ptr<TAllLists> lists_;
    std::unique_ptr<TMaterialsListUndoRedo> undo_;
};
