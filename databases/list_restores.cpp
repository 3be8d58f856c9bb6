/*
 * Tells the user how a list file that cannot be read can be got back. RestoresOf matches the file
 * against the editor's list files and records which factory copy and backup exist on disk.
 * RestoreCommands turns that record, with the menu words from RestoreWordsOf, into advice.
 * NoRestoreText covers the case where that advice comes back empty.
 */
#include "databases/list_restores.h"

#include "databases/editor_list_files.h"
#include "databases/list_backup.h"

#include <system_error>

namespace {

namespace fs = std::filesystem;

std::optional<fs::path> IfPresent(const fs::path& path)
{
    // The error_code overload keeps a failing query from throwing, so the file then counts as
    // absent, as an empty path does.
    std::error_code error;
    if (path.empty() || !fs::is_regular_file(path, error))
        return std::nullopt;
    return path;
}

} // namespace

std::optional<TListRestores> RestoresOf(const TFileLocations& files, const fs::path& listFile)
{
    for (const TListFileId file : EditorListFiles) {
        // Paths compare lexically, so the same file named another way does not match.
        if (ListFilePath(files, file) != listFile)
            continue;
        TListRestores restores;
        restores.ProgramList = file.List == ProgramListCode;
        if (restores.ProgramList)
            restores.Factory = IfPresent(FactoryFilePath(files, file.Kind));
        restores.Backup = IfPresent(BackupFilePath(files, file.Kind, file.List));
        return restores;
    }
    return std::nullopt;
}

TRestoreWords RestoreWordsOf(const TInterfaceTexts& texts)
{
    TRestoreWords words;
    if (!texts.txtTools.empty())
        words.Tools = texts.txtTools;
    if (!texts.txtRestoreFromBackUpFile.empty())
        words.FromBackUp = texts.txtRestoreFromBackUpFile;
    if (!texts.txtRestoreOrvelFactoryFiles.empty())
        words.Factory = texts.txtRestoreOrvelFactoryFiles;
    return words;
}

std::string RestoreCommands(const TListRestores& restores, const TRestoreWords& words)
{
    std::string commands;
    if (restores.Factory)
        commands = "\"" + words.Factory + "\"";
    if (restores.Backup)
        commands += (commands.empty() ? "" : " or ") + ("\"" + words.FromBackUp + "\" (" +
                                                        restores.Backup->string() + ")");
    return commands.empty() ? commands : words.Tools + " > " + commands;
}

std::string NoRestoreText(const TListRestores& restores)
{
    return std::string(restores.ProgramList ? "Neither a factory copy nor a backup" : "No backup") +
           " of this list exists to restore it from. The file is kept as it is: the Materials Editor "
           "asks before it replaces it and keeps a copy of it.";
}
