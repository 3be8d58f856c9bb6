#pragma once

// Undo and redo of the editor's lists: up to five steps each way. A step is a
// copy of the whole state of lists together with the page and grid rows the
// user was at; undoing returns the user there.

#include "databases/editor_lists.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// Where the user was: the editor's page, the current row of each of the five
// grids, and the inner pages of the materials and floor-covering pages.
struct TListPosition {
    int Page = 0;
    std::array<int, MEListCategoryCount> Rows{};
    int MaterialsPage = 0;
    int FloorCoverPage = 0;
    friend bool operator==(const TListPosition&, const TListPosition&) = default;
};

// A step's copy of the lists. Only the entries up to each last index are
// kept, which is all the lists hold; the rest of the arrays is not part of
// them.
struct TListsStep {
    struct Lists {
        int LastMaterial = -1, LastCore = -1, LastAbsorber = -1, LastGlazing = -1, LastProfile = -1,
            LastFloorCover = -1;
        std::vector<TPlate> MaterialItems, CoreItems, GlazingItems;
        std::vector<TInfill> AbsorberItems;
        std::vector<TProfile> ProfileItems;
        std::vector<TFloorCover> FloorCoverItems;
    };
    Lists ProgramList, UserList, WorkingList;
    int HeldList = UserListCode;
    std::array<int, MEListCategoryCount> ShownList{};
    std::shared_ptr<const TMaterialsListToView> View;

    static TListsStep Take(const TAllLists& lists);
    void Restore(TAllLists& lists) const;
};

constexpr int UndoSteps = 5;

struct TMaterialsListUndoRedo {
    int UndoCount = 0;
    int RedoCount = 0;
    std::uint8_t EnterPressed = 0;   // the band table's Enter key
    std::uint8_t NewStepPending = 0; // the band table's next edit takes a step
    std::array<TListPosition, 20> UndoPositions{};
    std::array<TListPosition, 20> RedoPositions{};
    int LastFloorDataRow = 0;
    TAllLists ListsAtShow; // the lists when the editor was shown
    std::array<TListsStep, UndoSteps> UndoLists;
    std::array<TListsStep, UndoSteps> RedoLists;

    bool CanUndo() const { return UndoCount > 0; }
    bool CanRedo() const { return RedoCount > 0; }
};

// Records `lists` and `position` as the newest undo step and drops the redo steps.
void PushUndoState(TMaterialsListUndoRedo& undo, const TAllLists& lists, const TListPosition& position);

// Each exchanges `lists` with the newest step of its side and returns the
// position to show; the page's working copy is taken again from its held list.
// With no step on that side nothing changes and nothing is returned.
std::optional<TListPosition> UndoListsStep(TMaterialsListUndoRedo& undo, TAllLists& lists);
std::optional<TListPosition> RedoListsStep(TMaterialsListUndoRedo& undo, TAllLists& lists);
