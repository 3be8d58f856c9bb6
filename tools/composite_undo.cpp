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

namespace {

// Makes the top of `from` the current state and keeps the current one on `to`; the button
// of `to` is enabled, the one of `from` is disabled once `from` is empty.
bool Step(std::array<TCompositeTL, TCompositeTLUndo::Depth>& from, int& fromCount, bool& fromEnabled,
          std::array<TCompositeTL, TCompositeTLUndo::Depth>& to, int& toCount, bool& toEnabled,
          TCompositeTL& current)
{
    const bool stepped = fromCount > 0;
    if (stepped) {
        toEnabled = true;
        PushOnto(to, toCount, current);
        current = PopFrom(from, fromCount);
    }
    if (fromCount == 0)
        fromEnabled = false;
    return stepped;
}

} // namespace

bool CompositeUndoStep(TCompositeTLUndo& undo, TCompositeTL& current)
{
    return Step(undo.Undo, undo.UndoCount, undo.UndoEnabled, undo.Redo, undo.RedoCount, undo.RedoEnabled,
                current);
}

bool CompositeRedoStep(TCompositeTLUndo& undo, TCompositeTL& current)
{
    return Step(undo.Redo, undo.RedoCount, undo.RedoEnabled, undo.Undo, undo.UndoCount, undo.UndoEnabled,
                current);
}

void NameCompositeFile(TCompositeTLUndo& undo, TCompositeTL& current, const std::string& fileName)
{
    const std::string previous = current.State.FileName;
    for (auto* stack : {&undo.Undo, &undo.Redo})
        for (TCompositeTL& step : *stack)
            if (step.State.FileName == previous)
                step.State.FileName = fileName;
    current.State.FileName = fileName;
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
