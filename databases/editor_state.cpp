#include "databases/editor_state.h"

namespace {

// A value-initialised record: zero-filled like a record of static storage.
template <typename T> T& MadeOnFirstUse(std::unique_ptr<T>& held)
{
    if (!held)
        held = std::make_unique<T>();
    return *held;
}

} // namespace

TAllLists& TEditorState::Lists()
{
    return MadeOnFirstUse(lists_);
}

TMaterialsListUndoRedo& TEditorState::Undo()
{
    return MadeOnFirstUse(undo_);
}
