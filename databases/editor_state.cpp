/*
 * Builds the editor state's parts. The filter, the disk record, the type names, the blank lists
 * and the start loads are made at construction; the lists and the undo history are made only when
 * first asked for.
 */
#include "databases/editor_state.h"

#include "databases/blank_lists.h"
#include "databases/editor_list_files.h"
#include "databases/editor_lists.h"
#include "databases/list_undo.h"
#include "databases/load_databases.h"

namespace {

// A value-initialised record: zero-filled like a record of static storage.
template <typename T> T& MadeOnFirstUse(std::unique_ptr<T>& held)
{
    // Later calls find the pointer set and return the same object.
    if (!held)
        held = std::make_unique<T>();
    return *held;
}

} // namespace

// Regions is declared before the pointers, so it is built before the filter that keeps its
// address.
TEditorState::TEditorState()
    : filter_(std::make_unique<TMaterialsFilter>(Regions)), onDisk_(std::make_unique<TListsOnDisk>()),
      typeNames_(std::make_unique<TTypeNameTables>()), blank_(std::make_unique<TBlankLists>()),
      startLoads_(std::make_unique<TStartLoads>())
{
}

// Defined here, where the parts' types are complete, as std::unique_ptr's deleter requires.
TEditorState::~TEditorState() = default;

TAllLists& TEditorState::Lists()
{
    return MadeOnFirstUse(lists_);
}

TMaterialsListUndoRedo& TEditorState::Undo()
{
    return MadeOnFirstUse(undo_);
}
