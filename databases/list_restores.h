#pragma once

// What the user is told about getting back a list file that cannot be read: only the
// materials editor's restores that exist for that file. The factory copy is installed for
// the program's lists alone, and a backup exists only once the user has made one.

#include "engine/interface_texts.h"

#include <filesystem>
#include <optional>
#include <string>

struct TFileLocations;

struct TListRestores {
    bool ProgramList = false;                     // the file is one of the program's lists
    std::optional<std::filesystem::path> Factory; // the factory copy, when installed
    std::optional<std::filesystem::path> Backup;  // the list's backup, when one was made
};

// The restores of the list file at `listFile`; nothing when it is none of the ten the
// editor keeps (the cores list, which the editor neither restores nor writes).
std::optional<TListRestores> RestoresOf(const TFileLocations& files, const std::filesystem::path& listFile);

// The names of the editor's menu and commands the advice quotes; English unless taken
// from the interface texts.
struct TRestoreWords {
    std::string Tools = "Tools";
    std::string FromBackUp = "Restore: From back up file";
    std::string Factory = "Restore: Orvel factory files";
};
TRestoreWords RestoreWordsOf(const TInterfaceTexts& texts);

// The commands that bring the file back, for example
// Tools > "Restore: From back up file" (/…/User Flooring Backup.xml); empty when none exists.
std::string RestoreCommands(const TListRestores& restores, const TRestoreWords& words);

// What becomes of a list file that cannot be read and has no restore: it is kept as it is.
std::string NoRestoreText(const TListRestores& restores);
