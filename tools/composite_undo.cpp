#include "tools/composite_undo.h"

#include <algorithm>

namespace {

// Puts `snapshot` on top of a stack, moving the others down; the bottom one is lost.
void PushOnto(std::array<TCompositeTL, TCompositeTLUndo::Depth>& stack, int& count, const TCompositeTL& snapshot)
{
    std::move_backward(stack.begin(), stack.end() - 1, stack.end());
    stack.front() = snapshot;
    count = std::min(count + 1, TCompositeTLUndo::Depth);
}

// Takes the top of a stack, moving the others up.
TCompositeTL PopFrom(std::array<TCompositeTL, TCompositeTLUndo::Depth>& stack, int& count)
{
    TCompositeTL top = std::move(stack.front());
    std::move(stack.begin() + 1, stack.begin() + count, stack.begin());
    --count;
    return top;
}

} // namespace

void PushCompositeUndo(TCompositeTLUndo& undo, const TCompositeTL& current)
{
    undo.RedoCount = 0;
    undo.UndoEnabled = true;
    PushOnto(undo.Undo, undo.UndoCount, current);
}

bool CompositeUndoStep(TCompositeTLUndo& undo, TCompositeTL& current)
{
    const bool stepped = undo.UndoCount > 0;
    if (stepped) {
        undo.RedoEnabled = true;
        PushOnto(undo.Redo, undo.RedoCount, current);
        current = PopFrom(undo.Undo, undo.UndoCount);
    }
    if (undo.UndoCount == 0)
        undo.UndoEnabled = false;
    return stepped;
}

bool CompositeRedoStep(TCompositeTLUndo& undo, TCompositeTL& current)
{
    const bool stepped = undo.RedoCount > 0;
    if (stepped) {
        undo.UndoEnabled = true;
        PushOnto(undo.Undo, undo.UndoCount, current);
        current = PopFrom(undo.Redo, undo.RedoCount);
    }
    if (undo.RedoCount == 0)
        undo.RedoEnabled = false;
    return stepped;
}

void ClearCompositeUndo(TCompositeTLUndo& undo)
{
    undo.UndoCount = 0;
    undo.RedoCount = 0;
    undo.UndoEnabled = false;
}

void CompositeCellEdited(TCompositeTLUndo& undo, TCompositeTL& current, int cell)
{
    if (cell != current.State.LastEditedCell || undo.PushOnNextEdit)
        PushCompositeUndo(undo, current);
    undo.PushOnNextEdit = undo.EnterPressed;
    undo.EnterPressed = false;
    current.State.LastEditedCell = cell;
}
