#pragma once

// The materials editor's state for the whole run: its lists and their filtered views, the
// region filter, the search filters, the undo history, what the list files held when it last read or wrote
// them, the names of the record types and regions in the interface language, and the default
// records; beside them, what the start's loads of the lists have told the user.
// The lists and the undo history are tens of megabytes each: they live on the heap and are
// made when first used, so a program state is cheap to make and fits on any stack. The
// parts are only named here, so that the program state does not bring the editor's headers
// (and the loaded lists' names) into every file that holds it.

#include "databases/region_filter.h"

#include <memory>

struct TAllLists;
struct TBlankLists;
struct TMaterialsListUndoRedo;
struct TStartLoads;
class TMaterialsFilter;
class TListsOnDisk;
struct TTypeNameTables;

struct TEditorState {
    TEditorState();
    ~TEditorState();
    TEditorState(const TEditorState&) = delete;
    TEditorState& operator=(const TEditorState&) = delete;

    // Which regions' records the loads keep and the editor's views show; the search
    // filter applies it beside the searches.
    TRegionFilter Regions;

    TAllLists& Lists();
    TMaterialsListUndoRedo& Undo();
    // Made anew each time the editor is shown.
    TMaterialsFilter& Filter() { return *filter_; }
    TListsOnDisk& OnDisk() { return *onDisk_; }
    // Filled from the interface texts when the main window, the editor or the region
    // settings are shown, not when the language changes.
    TTypeNameTables& TypeNames() { return *typeNames_; }
    // Zero-filled until the editor is first made, which fills them; the loads of the
    // databases before then give an empty kind a zero-filled record.
    TBlankLists& Blank() { return *blank_; }
    // The notices the loads of this start have given, each told once.
    TStartLoads& StartLoads() { return *startLoads_; }

  private:
    std::unique_ptr<TAllLists> lists_;
    std::unique_ptr<TMaterialsListUndoRedo> undo_;
    std::unique_ptr<TMaterialsFilter> filter_;
    std::unique_ptr<TListsOnDisk> onDisk_;
    std::unique_ptr<TTypeNameTables> typeNames_;
    std::unique_ptr<TBlankLists> blank_;
    std::unique_ptr<TStartLoads> startLoads_;
};
