#pragma once

// Exporting one record to a list file of its own, and importing up to 15
// records of a list file into the editor's program or user lists. Every path
// comes from the caller (the user's file dialog); nothing inside an imported
// file decides where anything is written, and an import writes no file.

#include "databases/editor_lists.h"
#include "databases/list_undo.h"
#include "engine/interface_texts.h"

#include <pugixml.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The export writer: `document` holds a list file of the kind with record `index`
// of `list` alone, marked as a user record (Custom) and open, so that it comes
// back through an import as a user entry.
void ExportKindListXml(MEListCategory kind, pugi::xml_document& document, const TMaterialsList& list,
                       int index);

// The file name the export offers: "Export User Materials.xml", "Export Orvel Profile.xml".
std::string ExportFileName(MEListCategory kind, int heldList, const TInterfaceTexts& texts);

// Writes the record of the active page's current row alone to `path` (a
// temporary file renamed over it). False when the row shows no record;
// a file that cannot be written raises EngineError.
bool ExportSelectedRecord(const TListPosition& at, const std::filesystem::path& path, const TAllLists& lists);

constexpr int ImportLimit = 15;

// The records of a list file read for an import, before the user confirms.
struct TListImport {
    MEListCategory Kind = MEListCategory::MaterialsList;
    std::vector<TPlate> Materials;
    std::vector<TProfile> Profiles;
    std::vector<TPlate> Glazing;
    std::vector<TFloorCover> FloorCovers;
    std::vector<TInfill> Absorbers;
    int ProgramEntries = 0;
    int UserEntries = 0;
    bool LimitReached = false; // ImportLimit records were read: the user is told that no more can be
};

// "Not a valid Orvel list file"
extern const char* const NotAListFileMessage;

// Reads up to 15 records of `path`, each given the viewed regions of `regions` in
// addition to its own. Nothing when the root is not a list root (letter case
// counts); a file that cannot be read raises ListFileError.
std::optional<TListImport> ReadImportFile(const std::filesystem::path& path, const TRegionFilter& regions);

// The warning shown when the limit was reached.
std::string ImportLimitWarning(const TInterfaceTexts& texts);

// The question asked before the records are added, with one line per list.
std::string ImportQuestion(const TListImport& import, const TInterfaceTexts& texts);

struct TImportResult {
    int Added = 0;
    int LeftOut = 0; // records for which the destination list had no room
    // The page to show: the kind, the list of the last record added (0 user,
    // 1 program) and the row of its grid to select. No list when nothing was added.
    MEListCategory Kind = MEListCategory::MaterialsList;
    std::optional<int> List;
    int Row = 1;
};

// After the user's Yes: takes an undo step, appends each record to the end of
// the user list when its Custom flag is set, else of the program list, and
// has the kind's page show the list of the last record added, with its view
// rebuilt.
TImportResult ApplyImport(const TListImport& import, const TListPosition& at, TAllLists& lists,
                          TMaterialsListUndoRedo& undo, const TMaterialsFilter& filter);
