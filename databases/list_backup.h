#pragma once

// Backing up the list of the active page, restoring it from a backup, and
// restoring the program lists from the factory copies installed with the
// program. The paths come from the caller (the user's file dialogs) or from
// the file locations. The restores take no undo step; the editor still knows
// their lists differ from the files and offers to save them.

#include "databases/editor_lists.h"
#include "engine/interface_texts.h"
#include "engine/file_locations.h"

#include <filesystem>
#include <string>

// The backup file a kind's list is offered under: the user-list backup for
// `shownList` 0, the program-list backup for 1.
const std::filesystem::path& BackupFilePath(const TFileLocations& files, MEListCategory kind, int shownList);
const std::filesystem::path& FactoryFilePath(const TFileLocations& files, MEListCategory kind);

// Writes the working copy's records of `kind` to `path` (a temporary file
// renamed over it). Raises EngineError when the file cannot be written; the
// lists are not changed.
void BackupKindList(MEListCategory kind, const std::filesystem::path& path, const TAllLists& lists);

// "User Materials" or "ORVEL Materials": the list a restore replaces.
std::string RestoreListDescription(MEListCategory kind, int shownList, const TInterfaceTexts& texts);

// The question before a restore from a backup, cut to 300 characters.
std::string RestoreFromBackupQuestion(MEListCategory kind, int shownList, const std::filesystem::path& path,
                                      const TInterfaceTexts& texts);

// The warnings before the factory restores, cut to 300 characters.
std::string RestoreFactoryQuestion(MEListCategory kind, const TInterfaceTexts& texts);
std::string RestoreAllFactoryQuestion(const TInterfaceTexts& texts);

// Replaces the working copy's records of `kind` by those of `path` and rebuilds
// the kind's view. A file that cannot be read, or holds more records than the
// kind's capacity, raises ListFileError and changes nothing.
void RestoreKindFromBackup(MEListCategory kind, const std::filesystem::path& path, TAllLists& lists,
                           const TMaterialsFilter& filter);

// The working copy is switched to the program list and the kind's page shows
// it; when the factory copy exists it replaces the kind's program records.
// The view is rebuilt either way, so that no edit made through the old view
// reaches a record of the other list. Returns whether the factory file was
// there. A factory file that cannot be read, or holds more records than the
// kind's capacity, raises ListFileError after the switch, with the kind's
// records unchanged.
bool RestoreFactoryList(MEListCategory kind, const TFileLocations& files, TAllLists& lists,
                        const TMaterialsFilter& filter);

// The same for every kind, in page order; a missing factory file skips its
// kind. `activeKind`'s page shows the program list afterwards, its view rebuilt
// first; the views of every page that shows the program list are rebuilt. Every
// factory file is read before any kind is replaced: one that cannot be read, or
// holds more records than its kind's capacity, raises ListFileError after the
// switch and leaves the records as they were.
void RestoreAllFactoryLists(MEListCategory activeKind, const TFileLocations& files, TAllLists& lists,
                            const TMaterialsFilter& filter);
