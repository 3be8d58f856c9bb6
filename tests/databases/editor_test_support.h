#pragma once

// A materials editor's state for the tests: its lists, undo history, filters
// and ten list files in a scratch folder, with records that are easy to tell apart.

#include "database_test_support.h"

#include "databases/blank_lists.h"
#include "databases/editor_list_files.h"
#include "databases/editor_lists.h"
#include "databases/list_undo.h"
#include "engine/file_locations.h"
#include "engine/interface_texts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The list kinds and the countries the editor tests name most.
inline constexpr auto KMaterials = MEListCategory::MaterialsList;
inline constexpr auto KProfiles = MEListCategory::ProfilesList;
inline constexpr auto KGlazing = MEListCategory::GlazingList;
inline constexpr auto KCovers = MEListCategory::FloorCoversList;
inline constexpr auto KAbsorbers = MEListCategory::AbsorptionList;
inline constexpr std::size_t France = static_cast<std::size_t>(CountrySetting::France);
inline constexpr std::size_t UK = static_cast<std::size_t>(CountrySetting::UK);

TPlate EditorPlate(const std::string& name, const std::string& maker = "Generic");
TProfile EditorProfile(const std::string& name);
TFloorCover EditorCover(const std::string& name);
TInfill EditorAbsorber(const std::string& name);

class EditorFixture : public ::testing::Test {
  protected:
    void SetUp() override;

    // Appends a record to the kind's array of `list` and returns it.
    TPlate& AddMaterial(TMaterialsList& list, const std::string& name, const std::string& maker = "Generic");
    TProfile& AddProfile(TMaterialsList& list, const std::string& name);
    TPlate& AddGlazing(TMaterialsList& list, const std::string& name);
    TFloorCover& AddCover(TMaterialsList& list, const std::string& name);
    TInfill& AddAbsorber(TMaterialsList& list, const std::string& name);

    // The page of `kind` shows `list`; the working copy is taken from it and every view is built.
    void Show(MEListCategory kind, int list);
    // Names of the kind's records in view order.
    std::vector<std::string> Shown(MEListCategory kind) const;
    // Names of the kind's records of a list, in list order.
    std::vector<std::string> Names(MEListCategory kind, const TMaterialsList& list) const;
    // The position of `row` on `kind`'s page.
    TListPosition At(MEListCategory kind, int row) const;
    // Everything that identifies the state of the lists.
    std::string Fingerprint() const;

    ScratchFolder folder;
    TFileLocations files;
    std::unique_ptr<TAllLists> lists = std::make_unique<TAllLists>();
    std::unique_ptr<TMaterialsListUndoRedo> undo = std::make_unique<TMaterialsListUndoRedo>();
    // The words the lists are told in.
    TInterfaceTexts texts;
    TRegionFilter regions;
    TMaterialsFilter filter{regions};
    TListsOnDisk disk;
};

using NameList = std::vector<std::string>;
