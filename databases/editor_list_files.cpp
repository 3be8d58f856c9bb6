/*
 * Reads and writes the editor's ten list files, five kinds each for the user and the program
 * lists. It also tracks what is on disk, so that a save does not silently drop another program's
 * change or overwrite a file the editor could not read or holds only in part. Work for each kind
 * goes through VisitListKind, which hands a traits object to templated loaders and writers.
 * TListsOnDisk keeps, for each file, the text last read or written, a stamp, and the unreadable
 * and held-in-part flags. LoadEditorLists reports stamps and flags, FilesChangedOnBothSides finds
 * conflicts, and SaveAllLists writes under a lock and updates the record.
 */
#include "databases/editor_list_files.h"

#include "databases/list_kinds.h"
#include "databases/list_values.h"
#include "databases/unreadable_list_copy.h"
#include "engine/engine_error.h"
#include "engine/file_replace.h"
#include "engine/file_size_limit.h"
#include "engine/notifier.h"

#include <chrono>
#include <system_error>
#include <utility>
#include <vector>

// A position in this table is the file index used everywhere: in TListsOnDisk, in
// TAgreedOverwrites and in the load results. User files are 0–4 and program files 5–9, in the same
// kind order.
const std::array<TListFileId, ListFileCount> EditorListFiles = {{
    {MEListCategory::MaterialsList, UserListCode},
    {MEListCategory::ProfilesList, UserListCode},
    {MEListCategory::GlazingList, UserListCode},
    {MEListCategory::FloorCoversList, UserListCode},
    {MEListCategory::AbsorptionList, UserListCode},
    {MEListCategory::MaterialsList, ProgramListCode},
    {MEListCategory::ProfilesList, ProgramListCode},
    {MEListCategory::GlazingList, ProgramListCode},
    {MEListCategory::FloorCoversList, ProgramListCode},
    {MEListCategory::AbsorptionList, ProgramListCode},
}};

namespace {

namespace fs = std::filesystem;

// The error_code overload turns a path that cannot be checked into "no file" instead of an
// exception; a directory also counts as no file.
bool FileExists(const fs::path& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

template <typename Traits>
void WriteList(Traits traits, pugi::xml_document& document, const TMaterialsList& list, double weight,
               const ListProgress& progress)
{
    const pugi::xml_node root = NewListDocument(document, traits.File);
    const int last = traits.Last(list);
    // The progress step for each record is 1/last, or 1 when last is 0 or −1, which avoids
    // dividing by zero. For example, last 4 gives 0.25.
    const double minor = 1.0 / (last > 0 ? last : 1);
    const TInterfaceTexts& t = progress.Words();
    const std::string prefix = t.txtSaveCopy + " " + ListKindProgressLabel(traits.Kind, t) + " ";
    // Writes records 0 through last inclusive, so an empty list (last −1) writes a document with
    // no records.
    for (int i = 0; i <= last; ++i) {
        traits.Write(root, traits.Items(list)[static_cast<std::size_t>(i)]);
        if (progress.Text)
            progress.Text(prefix + std::to_string(i));
        if (progress.Increment)
            progress.Increment(weight, minor);
    }
}

// Reads the records of a loaded document, at most `capacity`. The readers
// that fill in place carry a value a record lacks over from the record before
// it, as the files have always been read.
template <typename Record, typename Read>
std::vector<Record> ReadRecords(const std::vector<pugi::xml_node>& nodes, std::size_t capacity, Read read,
                                const std::function<void(std::size_t, std::size_t)>& stored)
{
    std::vector<Record> records;
    Record scratch{};
    // Reading stops at capacity: nodes past it are never read, so a bad record beyond the limit
    // raises nothing.
    for (std::size_t i = 0; i < nodes.size() && i < capacity; ++i) {
        try {
            read(nodes[i], scratch);
        } catch (const ListFileError& error) {
            // Rethrown with the 1-based record number in front of the reader's message, keeping
            // the element the reader named.
            throw ListFileError(error.Element(),
                                "record " + std::to_string(i + 1) + ": " + std::string(error.what()));
        }
        records.push_back(scratch);
        if (stored)
            stored(i, nodes.size());
    }
    return records;
}

// What a loader does with a file holding more records than the list takes.
enum class LongerFile { Cut, Refuse };

// Returns the number of records the file holds, which may be more than the list takes.
template <typename Traits>
std::size_t LoadList(Traits traits, TMaterialsList& list, const fs::path& path, double weight,
                     const ListProgress& progress, LongerFile longer, TFileStamp* stamp = nullptr)
{
    pugi::xml_document document;
    LoadListDocument(document, path, stamp);
    const std::vector<pugi::xml_node> nodes = ListRecordNodes(document);
    auto& items = traits.Items(list);
    // Checked before any record is read, so a file that is too long leaves the list exactly as it
    // was.
    if (longer == LongerFile::Refuse && nodes.size() > items.size())
        throw ListFileError("", path.string() + " holds " + std::to_string(nodes.size()) +
                                    " records, more than the editor can take (" +
                                    std::to_string(items.size()) + "); the list is left as it was.");
    const TInterfaceTexts& t = progress.Words();
    const std::string prefix = t.txtLoading + " " + ListKindProgressLabel(traits.Kind, t) + " ";
    const auto records = ReadRecords<typename Traits::Record>(
        nodes, items.size(), [&](pugi::xml_node node, auto& record) { traits.Read(node, record); },
        [&](std::size_t i, std::size_t count) {
            if (progress.Text)
                progress.Text(prefix + std::to_string(i));
            if (progress.Increment)
                progress.Increment(weight, 1.0 / static_cast<double>(count));
        });
    // Records are stored only after every one has been read, so a failing record throws before the
    // list is touched.
    for (std::size_t i = 0; i < records.size(); ++i)
        traits.Store(items[i], records[i]);
    // An empty file gives −1, the mark of an empty list.
    traits.Last(list) = static_cast<int>(records.size()) - 1;
    // The count in the file is returned, so a caller can compare it with Last + 1 to find records
    // that were cut off.
    return nodes.size();
}

template <typename Traits>
void PutBlank(Traits traits, TMaterialsList& list, bool custom, const TBlankLists& blank)
{
    // Slot 0 becomes the kind's blank and Last becomes 0, so the list shows exactly one record;
    // later slots keep their old contents.
    auto& slot = traits.Items(list)[0];
    slot = traits.Blank(blank);
    slot.Custom = custom;
    traits.Last(list) = 0;
}

// The list file's text, re-indented on the worker when the caller offers one.
std::string FormattedText(const pugi::xml_document& document, MEListCategory kind,
                          const ListProgress& progress)
{
    const TInterfaceTexts& t = progress.Words();
    const std::string displayText = t.txtFormating + " " + ListKindProgressLabel(kind, t);
    std::string text;
    auto format = [&] { text = ListDocumentText(document); };
    // `text` is returned right after RunWorker, so RunWorker must have run `format` by the time it
    // returns.
    if (progress.RunWorker) {
        progress.RunWorker(displayText, format);
    } else {
        if (progress.Text)
            progress.Text(displayText);
        format();
    }
    return text;
}

const std::string ChangedElsewhereMessage =
    "another program has changed the file since the editor read it; it is not overwritten";

// The text the editor writes for `file`: the kind's list file, built with progress and
// re-indented as FormattedText does.
std::string BuiltListFileText(const TAllLists& lists, TListFileId file, double weight,
                              const ListProgress& progress)
{
    pugi::xml_document document;
    WriteKindListXml(file.Kind, document, CurrentList(lists, file.List), weight, progress);
    return FormattedText(document, file.Kind, progress);
}

} // namespace

const TInterfaceTexts& ListProgress::Words() const
{
    // With no texts supplied, a static default-constructed set is used, so labels come out empty
    // instead of failing.
    static const TInterfaceTexts none;
    return Texts != nullptr ? *Texts : none;
}

void WriteKindListXml(MEListCategory kind, pugi::xml_document& document, const TMaterialsList& list,
                      double majorIncrement, const ListProgress& progress)
{
    VisitListKind(kind, [&](auto traits) { WriteList(traits, document, list, majorIncrement, progress); });
}

void LoadKindListXml(MEListCategory kind, TMaterialsList& list, const fs::path& path, double majorIncrement,
                     const ListProgress& progress)
{
    // Cut: a longer file fills the list to capacity and the rest is dropped without an error.
    VisitListKind(
        kind, [&](auto traits) { LoadList(traits, list, path, majorIncrement, progress, LongerFile::Cut); });
}

void LoadWholeKindListXml(MEListCategory kind, TMaterialsList& list, const fs::path& path)
{
    // Refuse with zero weight and no progress: the whole file must fit, or the list is left
    // unchanged.
    VisitListKind(kind, [&](auto traits) { LoadList(traits, list, path, 0, {}, LongerFile::Refuse); });
}

// Cores have no traits here. The material reader fills CoreItems through ReadRecords, so a value
// missing from a record carries over from the record before, and a failure throws before any core
// is stored.
void LoadCoresListXml(TMaterialsList& list, const fs::path& path)
{
    pugi::xml_document document;
    LoadListDocument(document, path);
    const auto cores =
        ReadRecords<TPlate>(ListRecordNodes(document), list.CoreItems.size(), ReadMaterialNode, {});
    for (std::size_t i = 0; i < cores.size(); ++i)
        list.CoreItems[i] = cores[i];
    list.LastCore = static_cast<int>(cores.size()) - 1;
}

const fs::path& ListFilePath(const TFileLocations& files, TListFileId file)
{
    // Any list code other than UserListCode selects the program files.
    if (file.List == UserListCode)
        return OfListKind(file.Kind, files.FileLocationUserMaterials, files.FileLocationUserProfile,
                          files.FileLocationUserGlazing, files.FileLocationUserFlooring,
                          files.FileLocationUserAbsorption);
    return OfListKind(file.Kind, files.OrvelMaterialsFile, files.OrvelProfileFile, files.OrvelGlazingFile,
                      files.OrvelFlooringFile, files.OrvelAbsorptionFile);
}

const TMaterialsList& CurrentList(const TAllLists& lists, int list)
{
    // The held list is being edited in WorkingList, so its current contents come from there and
    // not from the stored copy.
    if (lists.HeldList == list)
        return lists.WorkingList;
    return list == UserListCode ? lists.UserList : lists.ProgramList;
}

std::string ListFileText(const TAllLists& lists, TListFileId file)
{
    pugi::xml_document document;
    // Built with zero weight and no progress, so nothing is reported. This is the text compared
    // with the recorded disk text.
    WriteKindListXml(file.Kind, document, CurrentList(lists, file.List), 0);
    return ListDocumentText(document);
}

void TListsOnDisk::Record(const TAllLists& lists)
{
    for (std::size_t i = 0; i < ListFileCount; ++i)
        Record(lists, i);
}

void TListsOnDisk::Record(const TAllLists& lists, std::size_t file)
{
    // Records the list's present text as what its file now holds; `at` throws for an index of
    // ListFileCount or more.
    Record(file, ListFileText(lists, EditorListFiles.at(file)));
}

void TListsOnDisk::Record(std::size_t file, std::string text)
{
    texts_.at(file) = std::move(text);
}

void TListsOnDisk::MarkUnreadable(std::size_t file, bool unreadable)
{
    unreadable_.at(file) = unreadable;
}

void TListsOnDisk::MarkHeldInPart(std::size_t file, bool heldInPart)
{
    heldInPart_.at(file) = heldInPart;
}

bool TListsOnDisk::NeedsSaving(const TAllLists& lists, std::size_t file) const
{
    // A file held in part never needs saving. That flag is tested first, so its text is not built
    // at all.
    return !heldInPart_.at(file) && NeedsSaving(file, ListFileText(lists, EditorListFiles.at(file)));
}

bool TListsOnDisk::NeedsSaving(std::size_t file, const std::string& text) const
{
    const auto& recorded = texts_.at(file);
    // A file with no recorded text always counts as changed.
    return !heldInPart_.at(file) && (!recorded || *recorded != text);
}

bool TListsOnDisk::NeedsSaving(const TAllLists& lists) const
{
    for (std::size_t i = 0; i < ListFileCount; ++i)
        if (NeedsSaving(lists, i))
            return true;
    return false;
}

std::optional<TFileStamp> TListsOnDisk::WrittenElsewhere(std::size_t file, const fs::path& path) const
{
    // With no stamp recorded there is nothing to compare with, so the file is never reported as
    // written elsewhere.
    const auto& stamp = stamps_.at(file);
    if (!stamp)
        return std::nullopt;
    TFileStamp found = StampOfFile(path, ListFileSizeLimit);
    if (found == *stamp)
        return std::nullopt;
    // The new stamp is returned so that a caller can later check that the file still has the stamp
    // the user agreed to overwrite.
    return found;
}

std::vector<std::size_t> FilesChangedOnBothSides(const TAllLists& lists, const TFileLocations& files,
                                                 const TListsOnDisk& disk, TAgreedOverwrites* found)
{
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < ListFileCount; ++i) {
        // The file is looked at first: building the list's text is the dearer question, and
        // seldom needed.
        const auto now = disk.WrittenElsewhere(i, ListFilePath(files, EditorListFiles[i]));
        // A conflict needs both: a change on disk and a change in the editor. A change on one side
        // only is left out.
        if (!now || !disk.NeedsSaving(lists, i))
            continue;
        changed.push_back(i);
        if (found != nullptr)
            found->Found[i] = now;
    }
    return changed;
}

std::vector<std::size_t> UnreadableFilesToReplace(const TAllLists& lists, const TListsOnDisk& disk)
{
    std::vector<std::size_t> files;
    for (std::size_t i = 0; i < ListFileCount; ++i)
        if (disk.Unreadable(i) && disk.NeedsSaving(lists, i))
            files.push_back(i);
    return files;
}

TSaveAllResult SaveAllLists(TAllLists& lists, const TFileLocations& files, TListsOnDisk* disk,
                            const ListProgress& progress, const TAgreedOverwrites& agreed)
{
    SwitchWorkingList(lists, lists.HeldList);

    double total = 0;
    // File sizes set each file's share of the progress. For example, a 300-byte and a 100-byte
    // file out of a 400-byte total weigh 0.75 and 0.25; with a total of 0, each file weighs 1/10.
    for (std::size_t k = 0; k < 5; ++k)
        total += static_cast<double>(files.UserFileSizes[k]) + static_cast<double>(files.ProgramFileSizes[k]);

    // One time is taken for the whole save, so every copy of an unreadable file made in it carries
    // the same time.
    const auto now = std::chrono::system_clock::now();
    TSaveAllResult result;
    for (std::size_t i = 0; i < ListFileCount; ++i) {
        const TListFileId file = EditorListFiles[i];
        const fs::path& path = ListFilePath(files, file);
        const std::size_t k = static_cast<std::size_t>(file.Kind);
        const double size = file.List == UserListCode ? files.UserFileSizes[k] : files.ProgramFileSizes[k];
        const double weight = total > 0 ? size / total : 1.0 / ListFileCount;
        // What an unreadable file held, once copied aside.
        std::optional<fs::path> copy;
        try {
            // Built once: the same text is compared with the file's, written and recorded.
            std::string text = BuiltListFileText(lists, file, weight, progress);
            // Without a disk record, every file counts as changed and unread checks are skipped.
            const bool listChanged = disk == nullptr || disk->NeedsSaving(i, text);
            const bool unreadable = disk != nullptr && disk->Unreadable(i);
            // A file the editor could not read is replaced only with the user's yes, a file
            // it holds in part never.
            const bool kept = disk != nullptr &&
                              (disk->HeldInPart(i) || (unreadable && !(listChanged && agreed.Unreadable[i])));
            if (kept) {
                result.Kept.push_back(path);
                continue;
            }
            // Another instance's changes to a list this one did not touch are kept; over
            // a list both changed only the user decides. The file is looked at once, under the
            // save's lock: another program's save between the look and the rename would
            // otherwise be lost.
            auto mayReplace = [&] {
                if (disk == nullptr)
                    return true;
                const std::optional<TFileStamp> found = disk->WrittenElsewhere(i, path);
                // Replace when the file is as last seen, or when the editor changed the list and
                // the file's stamp is still the one the user agreed to overwrite.
                return !found || (listChanged && found == agreed.Found[i]);
            };
            // What an unreadable file held is copied aside under the same lock, and only once
            // the save can write it: a file that may not be replaced leaves no copy behind.
            auto keepUnreadable = [&] {
                if (unreadable)
                    copy = KeepUnreadableCopy(path, now);
            };
            // A false return is treated as the file being left in place, so the text is neither
            // recorded nor stamped.
            if (!ReplaceFileContentsIf(path, text, mayReplace, keepUnreadable)) {
                // A refusal with the editor's change pending is a failure; a refusal with no
                // change just keeps the other program's file.
                if (listChanged)
                    result.Failures.push_back({path, ChangedElsewhereMessage});
                else
                    result.Kept.push_back(path);
                continue;
            }
            if (copy)
                result.Copies.push_back({path, *copy});
            if (disk != nullptr) {
                // The stamp of the bytes just written, so the next WrittenElsewhere sees this save
                // as the editor's own.
                disk->RecordStamp(i, StampOfBytes(text));
                disk->Record(i, std::move(text));
                disk->MarkUnreadable(i, false);
            }
        } catch (const EngineError& error) {
            // Catches only EngineError; other exceptions leave the loop and the whole save.
            std::string message = error.what();
            // The copy stays where the save failed after it was made; the user is told where.
            if (copy)
                message += "; what it held is kept in a copy: " + copy->string();
            result.Failures.push_back({path, std::move(message)});
        }
    }
    if (progress.Text)
        progress.Text(progress.Words().txtPreparingOrvel + " 1");
    return result;
}

TLoadEditorListsResult LoadEditorLists(TAllLists& lists, const TFileLocations& files,
                                       const TBlankLists& blank, const ListProgress& progress)
{
    TLoadEditorListsResult result;
    double total = 0;
    for (std::size_t k = 0; k < 5; ++k)
        total += static_cast<double>(files.UserFileSizes[k]) + static_cast<double>(files.ProgramFileSizes[k]);

    std::error_code error;
    // Without a program folder, the program lists are skipped completely: not read and not
    // blanked.
    const bool programFolder = fs::is_directory(files.MaterialsFolder, error);
    // Program lists first, then user lists.
    for (const int list : {ProgramListCode, UserListCode}) {
        if (list == ProgramListCode && !programFolder)
            continue;
        TMaterialsList& target = list == UserListCode ? lists.UserList : lists.ProgramList;
        for (std::size_t i = 0; i < ListFileCount; ++i) {
            const TListFileId file = EditorListFiles[i];
            if (file.List != list)
                continue;
            const fs::path& path = ListFilePath(files, file);
            const std::size_t k = static_cast<std::size_t>(file.Kind);
            const double size = list == UserListCode ? files.UserFileSizes[k] : files.ProgramFileSizes[k];
            const double weight = total > 0 ? size / total : 1.0 / ListFileCount;
            VisitListKind(file.Kind, [&](auto traits) {
                if (!FileExists(path)) {
                    PutBlank(traits, target, list == UserListCode, blank);
                    // Missing, or something that is no file: whatever stands there later tells.
                    result.Stamps[i] = StampOfFile(path, ListFileSizeLimit);
                    return;
                }
                try {
                    const std::size_t records =
                        LoadList(traits, target, path, weight, progress, LongerFile::Cut, &result.Stamps[i]);
                    // Records held = Last + 1. For example, a file of 600 records read into a list
                    // of 500 reports {i, 600, 500}.
                    const auto held = static_cast<std::size_t>(traits.Last(target) + 1);
                    if (records > held)
                        result.HeldInPart.push_back({i, records, held});
                } catch (const ListFileError& failure) {
                    result.Failures.push_back({path, failure.what()});
                    // The list gets a blank slot 0, and the flag tells the caller the file was not
                    // read.
                    result.Unreadable[i] = true;
                    PutBlank(traits, target, list == UserListCode, blank);
                }
            });
        }
    }

    if (progress.Text)
        progress.Text(progress.Words().txtLoading + " " + progress.Words().txtCore);
    TMaterialsList& program = lists.ProgramList;
    // Cores are loaded only into the program list. A missing or failing cores file leaves a single
    // core, the blank material.
    auto blankCore = [&] {
        program.CoreItems[0] = blank.BlankMaterial;
        program.LastCore = 0;
    };
    if (FileExists(files.OrvelCoresFile)) {
        try {
            LoadCoresListXml(program, files.OrvelCoresFile);
        } catch (const ListFileError& failure) {
            result.Failures.push_back({files.OrvelCoresFile, failure.what()});
            blankCore();
        }
    } else {
        blankCore();
    }
    if (progress.Text)
        progress.Text(progress.Words().txtPreparingOpen);
    return result;
}

void PrepareEditorViews(TAllLists& lists, const TMaterialsFilter& filter)
{
    const int materialsPage = lists.ShownList[static_cast<std::size_t>(MEListCategory::MaterialsList)];
    lists.HeldList = materialsPage;
    // The list shown on the materials page becomes the held list, and a copy of it becomes the
    // working list.
    lists.WorkingList = materialsPage == UserListCode ? lists.UserList : lists.ProgramList;
    for (const MEListCategory kind : AllListKinds) {
        // Each kind's view is built from the list shown on that kind's own page, then the
        // materials page's list is switched back in.
        SwitchWorkingList(lists, lists.ShownList[static_cast<std::size_t>(kind)]);
        RebuildKindView(kind, lists, filter);
    }
    SwitchWorkingList(lists, materialsPage);
    BuildProfileChoiceList(lists.View, lists, filter.Regions());
}

namespace {

// Each record starts from the kind's blank.
template <typename Record, typename Items, typename Read>
bool ReadInto(const std::filesystem::path& path, Items& items, int& last, const Record& blank, Read read)
{
    std::error_code missing;
    // A missing path, or a failed existence check, returns false without any message.
    if (!std::filesystem::exists(path, missing))
        return false;
    std::vector<Record> loaded;
    try {
        pugi::xml_document document;
        LoadListDocument(document, path);
        for (const pugi::xml_node node : ListRecordNodes(document)) {
            if (loaded.size() >= items.size())
                break;
            // Unlike ReadRecords, each record starts from the blank, so a value missing from a
            // record never carries over from the one before it.
            Record record = blank;
            read(node, record);
            loaded.push_back(std::move(record));
        }
    } catch (const std::exception& error) {
        Notify(path.filename().string() + ": " + error.what());
        return false;
    }
    // The items are replaced only after the whole file has been read.
    for (std::size_t i = 0; i < loaded.size(); ++i)
        items[i] = std::move(loaded[i]);
    last = static_cast<int>(loaded.size()) - 1;
    return true;
}

} // namespace

bool ReadEditorListFile(ListKind kind, const std::filesystem::path& path, TMaterialsList& list)
{
    const TBlankLists& blank = DefaultBlankLists();
    switch (kind) {
    case ListKind::Materials:
        return ReadInto(path, list.MaterialItems, list.LastMaterial, blank.BlankMaterial, ReadMaterialNode);
    case ListKind::Cores:
        // Cores use the material reader and the material blank.
        return ReadInto(path, list.CoreItems, list.LastCore, blank.BlankMaterial, ReadMaterialNode);
    case ListKind::Glazing:
        return ReadInto(path, list.GlazingItems, list.LastGlazing, blank.BlankGlazing, ReadGlazingNode);
    case ListKind::Profiles:
        return ReadInto(path, list.ProfileItems, list.LastProfile, blank.BlankProfile, ReadProfileNode);
    case ListKind::FloorCovers:
        return ReadInto(path, list.FloorCoverItems, list.LastFloorCover, blank.BlankFloorCover,
                        ReadFloorCoverNode);
    case ListKind::Absorbers:
        return ReadInto(path, list.AbsorberItems, list.LastAbsorber, blank.BlankAbsorber, ReadAbsorptionNode);
    }
    // Reached only for a `kind` value outside the listed enumerators.
    return false;
}
