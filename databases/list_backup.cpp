/*
 * Writes, reads and describes backups and factory copies of one kind's list. The paths come from
 * TFileLocations through OfListKind. Backups write, and restores load into, the working copy, and
 * each restore then rebuilds views through RebuildKindView. The factory restores first call
 * ShowKindList with ProgramListCode, so the records they load replace program records.
 */
#include "databases/list_backup.h"

#include "databases/editor_list_files.h"
#include "databases/list_editing.h"
#include "databases/list_kinds.h"
#include "engine/short_string.h"

#include <memory>
#include <system_error>

namespace {

namespace fs = std::filesystem;

std::string MessageText(const std::string& text)
{
    // Cuts the text to the 300 characters that ShortString<300> holds.
    return ShortString<300>(text).str();
}

bool FileExists(const fs::path& path)
{
    // The error_code overload reports failures as false instead of throwing; a directory also
    // gives false.
    std::error_code error;
    return fs::is_regular_file(path, error);
}

} // namespace

const fs::path& BackupFilePath(const TFileLocations& files, MEListCategory kind, int shownList)
{
    // Any shownList other than UserListCode gives the program-list backups.
    if (shownList == UserListCode)
        return OfListKind(kind, files.FileLocationBackUpUserMaterials, files.FileLocationBackUpUserProfile,
                          files.FileLocationBackUpUserGlazing, files.FileLocationBackUpUserFlooring,
                          files.FileLocationBackUpUserAbsorption);
    return OfListKind(kind, files.FileLocationBackUpOrvelMaterials, files.FileLocationBackUpOrvelProfile,
                      files.FileLocationBackUpOrvelGlazing, files.FileLocationBackUpOrvelFlooring,
                      files.FileLocationBackUpOrvelAbsorption);
}

const fs::path& FactoryFilePath(const TFileLocations& files, MEListCategory kind)
{
    return OfListKind(kind, files.FileLocationFactoryMaterials, files.FileLocationFactoryProfile,
                      files.FileLocationFactoryGlazing, files.FileLocationFactoryFlooring,
                      files.FileLocationFactoryAbsorption);
}

void BackupKindList(MEListCategory kind, const fs::path& path, const TAllLists& lists)
{
    pugi::xml_document document;
    // The working copy is written, whichever list the page shows.
    WriteKindListXml(kind, document, lists.WorkingList, 1.0);
    SaveListDocument(document, path);
}

std::string RestoreListDescription(MEListCategory kind, int shownList, const TInterfaceTexts& texts)
{
    if (shownList == UserListCode)
        return texts.txtUser + " " + ListKindName(kind, texts);
    return "ORVEL " + ListKindName(kind, texts);
}

std::string RestoreFromBackupQuestion(MEListCategory kind, int shownList, const fs::path& path,
                                      const TInterfaceTexts& t)
{
    // CRLF breaks the question into lines; a long path may be cut off by the 300-character limit.
    return MessageText(t.txtDoWantReplace + RestoreListDescription(kind, shownList, t) + t.txtList + "\r\n" +
                       t.txtWithContentsFrom + "\r\n" + path.string());
}

std::string RestoreFactoryQuestion(MEListCategory kind, const TInterfaceTexts& texts)
{
    return MessageText(texts.txtAreSureWantRestoreFactorySettings + " ORVEL " + ListKindName(kind, texts) +
                       "?");
}

std::string RestoreAllFactoryQuestion(const TInterfaceTexts& texts)
{
    return MessageText(texts.txtAreSureWantRestoreFactorySettings2);
}

void RestoreKindFromBackup(MEListCategory kind, const fs::path& path, TAllLists& lists,
                           const TMaterialsFilter& filter)
{
    // Loads straight into the working copy, then rebuilds only this kind's view.
    LoadWholeKindListXml(kind, lists.WorkingList, path);
    RebuildKindView(kind, lists, filter);
}

bool RestoreFactoryList(MEListCategory kind, const TFileLocations& files, TAllLists& lists,
                        const TMaterialsFilter& filter)
{
    // The switch comes before the file check, so a missing factory file still leaves the page on
    // the program list.
    ShowKindList(kind, ProgramListCode, lists, filter);
    const fs::path& factory = FactoryFilePath(files, kind);
    if (!FileExists(factory))
        return false;
    LoadWholeKindListXml(kind, lists.WorkingList, factory);
    RebuildKindView(kind, lists, filter);
    return true;
}

void RestoreAllFactoryLists(MEListCategory activeKind, const TFileLocations& files, TAllLists& lists,
                            const TMaterialsFilter& filter)
{
    ShowKindList(activeKind, ProgramListCode, lists, filter);
    // Every factory file is read before any kind is replaced.
    auto restored = std::make_unique<TMaterialsList>(lists.WorkingList);
    for (const MEListCategory kind : AllListKinds) {
        const fs::path& factory = FactoryFilePath(files, kind);
        // A missing factory file leaves that kind's records in the copy as they were.
        if (FileExists(factory))
            LoadWholeKindListXml(kind, *restored, factory);
    }
    // A single assignment replaces every kind at once.
    lists.WorkingList = *restored;
    // Only pages showing the program list get their views rebuilt; pages on the user list keep
    // theirs.
    for (const MEListCategory kind : AllListKinds)
        if (lists.ShownList[static_cast<std::size_t>(kind)] == ProgramListCode)
            RebuildKindView(kind, lists, filter);
}
