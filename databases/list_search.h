#pragma once

// The search commands of the editor's pages and what the search dialog
// shows and hands back, apart from its widgets. A search narrows the view of
// the held list of one kind; the other list keeps its own filter.

#include "databases/editor_lists.h"
#include "engine/interface_texts.h"

#include <string>
#include <vector>

// One item of a choice box: its text and the enumeration value it stands for
// (-1 for the "All" item).
struct TSearchChoice {
    std::string Text;
    int Value = 0;
};

struct TSearchBox {
    std::vector<TSearchChoice> Items;
    int Selected = -1; // item position; -1: none
    bool Enabled = false;
};

// The search dialog's content. The window shows it, lets the user change
// SearchString, the Selected items and ManufacturerText, and on OK hands it
// back to StoreSearchDialog.
struct TSearchDialogModel {
    MEListCategory Kind = MEListCategory::MaterialsList;
    std::string SearchString;
    TSearchBox Type;
    TSearchBox Category;
    TSearchBox Profile;
    TSearchBox FloorCover;
    TSearchBox BaseFloorType;
    bool FloorCoverPanelEnabled = false;
    TSearchBox AbsorptionCategory;
    TSearchBox Manufacturer;      // "All" first, then the kind's manufacturers
    std::string ManufacturerText; // what the manufacturer box reads (typed text counts as it stands)
};

// Fills the dialog for `kind` from `set`, offering `manufacturers` and the types named in `names`.
TSearchDialogModel SearchDialogModel(MEListCategory kind, const std::vector<std::string>& manufacturers,
                                     const TFilterSet& set, const TTypeNameTables& names,
                                     const TInterfaceTexts& texts);

// OK: writes every box into `set`, the disabled ones included.
void StoreSearchDialog(const TSearchDialogModel& model, TFilterSet& set);

// The search command, before the dialog: rebuilds the kind's manufacturer
// list from the working copy and returns the dialog for the held list's filter.
TSearchDialogModel BeginSearch(MEListCategory kind, TMaterialsFilter& filter, const TAllLists& lists,
                               const TTypeNameTables& names, const TInterfaceTexts& texts);

// The search dialog closed with OK: its choices become the held list's filter
// of the kind and the kind's view is rebuilt.
void ApplySearch(const TSearchDialogModel& model, TMaterialsFilter& filter, TAllLists& lists);

// The reset command: the held list's filter of the kind returns to its
// unfiltered state and the view is rebuilt.
void ResetSearch(MEListCategory kind, TMaterialsFilter& filter, TAllLists& lists);
