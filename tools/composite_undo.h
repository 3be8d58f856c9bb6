#pragma once

// The calculator's undo and redo: ten snapshots of its data and display state each way,
// and the rule that decides when a keystroke in a grid starts a new undo step. The job
// record is not part of a snapshot.

#include "tools/composite_tl_data.h"

#include <array>
#include <string>

struct TCompositeTLUndo {
    static constexpr int Depth = 10;
    int UndoCount = 0;
    int RedoCount = 0;
    // The user pressed Enter in a grid, or the Calculate button, since the last edit.
    bool EnterPressed = false;
    // The next edit of the same cell still makes a new undo step.
    bool PushOnNextEdit = false;
    // Entry 0 is the newest.
    std::array<TCompositeTL, Depth> Undo{};
    std::array<TCompositeTL, Depth> Redo{};
    // The tool buttons: a push enables Undo and leaves Redo as it was, so Redo may stay
    // enabled with nothing to redo until it is pressed once.
    bool UndoEnabled = false;
    bool RedoEnabled = false;
};

// Saves `current` as the newest undo step (the oldest of ten is lost) and empties the
// redo stack.
void PushCompositeUndo(TCompositeTLUndo& undo, const TCompositeTL& current);

// Puts the newest undo step in place of `current`, which becomes the newest redo step.
// Returns false, changing nothing but the Undo button, when there is nothing to undo.
bool CompositeUndoStep(TCompositeTLUndo& undo, TCompositeTL& current);

// The mirror image of the undo step.
bool CompositeRedoStep(TCompositeTLUndo& undo, TCompositeTL& current);

// The lines are saved as `fileName`: the current records take its name, and so do the
// undo and redo steps that named the file they were in, so that an undo after the save
// still names the file the lines are saved in.
void NameCompositeFile(TCompositeTLUndo& undo, TCompositeTL& current, const std::string& fileName);

// Both stacks empty and the Undo button disabled (the calculator window closes).
void ClearCompositeUndo(TCompositeTLUndo& undo);

// The identity of a grid cell for the edit rule: grid 0 the one-third octaves, 1 the octaves.
constexpr int CompositeCellIdentity(int grid, int column, int row)
{
    return grid * 10000 + column * 100 + row;
}

// Called for every change of a cell's text: a keystroke in another cell, or the first
// keystroke after Enter in the same one, pushes a snapshot first; further keystrokes in
// one cell belong to the same step.
void CompositeCellEdited(TCompositeTLUndo& undo, TCompositeTL& current, int cell);
