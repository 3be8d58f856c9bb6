#pragma once

// The materials editor's whole-file operations: building a list file of one
// kind from the editor's lists, loading one into them, saving all ten program
// and user lists, and loading the editor's lists when it is shown. Also the
// record of what the ten files hold, which tells whether the editor's lists
// differ from them.

#include "databases/blank_lists.h"
#include "databases/editor_lists.h"
#include "databases/list_file.h"
#include "engine/file_locations.h"
#include "engine/file_stamp.h"
#include "engine/interface_texts.h"

#include <pugixml.hpp>

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Progress of an operation; any part may be left empty.
struct ListProgress {
    std::function<void(const std::string& text)> Text;
    // Advances the bar by (maximum - minimum) * major * minor.
    std::function<void(double major, double minor)> Increment;
    // Runs `job` (the re-indenting of one file) away from the user-interface thread
    // while the progress window counts behind `displayText`, and returns when it has
    // ended; a failure of the job is raised again. Empty: the job runs in the caller.
    std::function<void(const std::string& displayText, const std::function<void()>& job)> RunWorker;
    // The interface texts the progress is told in; none: no words, only the counts.
    const TInterfaceTexts* Texts = nullptr;
    const TInterfaceTexts& Words() const;
};

// The whole-file writer: `document` holds the whole list of the kind as a list
// file; nothing is written to disk. `majorIncrement` is this file's share of
// the progress bar.
void WriteKindListXml(MEListCategory kind, pugi::xml_document& document, const TMaterialsList& list,
                      double majorIncrement, const ListProgress& progress = {});

// The loader: the kind's records and last index of `list` are replaced by the
// file's records, at most the kind's capacity. The whole file is read before
// anything is stored: a file that is missing, not well-formed or holds a
// record that cannot be read raises ListFileError and leaves the list as it was.
void LoadKindListXml(MEListCategory kind, TMaterialsList& list, const std::filesystem::path& path,
                     double majorIncrement, const ListProgress& progress = {});
// The restores' loader, without progress: as above, except that a file holding more
// records than the kind's capacity raises ListFileError, naming the file, its count and
// the capacity, before any record is read. A list cut to the capacity would be saved over
// the file it replaces, and the records past it lost.
void LoadWholeKindListXml(MEListCategory kind, TMaterialsList& list, const std::filesystem::path& path);
// The cores, up to the editor's 501; no progress.
void LoadCoresListXml(TMaterialsList& list, const std::filesystem::path& path);

// One of the ten list files: a kind and its user or program list.
struct TListFileId {
    MEListCategory Kind;
    int List; // UserListCode or ProgramListCode
};

// The ten files in the order they are saved: the user files of the five kinds, then the program files.
constexpr std::size_t ListFileCount = 10;
extern const std::array<TListFileId, ListFileCount> EditorListFiles;

const std::filesystem::path& ListFilePath(const TFileLocations& files, TListFileId file);

// The list as the editor holds it now: the working copy stands for the list it was taken from.
const TMaterialsList& CurrentList(const TAllLists& lists, int list);

// The text the editor would write for `file` now, byte for byte.
std::string ListFileText(const TAllLists& lists, TListFileId file);

// What the ten files hold as far as the editor knows: the lists it loaded
// from them or last wrote to them, and the stamp of the bytes it read or
// wrote, which tells whether another program (another instance above all)
// has written a file since. A file the editor could not read is marked so
// that saving leaves it alone until its list is changed and the user agrees to
// replace it; a file holding more records than the editor's list takes is marked
// so that saving never writes it.
class TListsOnDisk {
  public:
    // Records every file as holding the lists as they are now.
    void Record(const TAllLists& lists);
    void Record(const TAllLists& lists, std::size_t file);
    // Records `file` as holding `text` (ListFileText of its list).
    void Record(std::size_t file, std::string text);
    void MarkUnreadable(std::size_t file, bool unreadable = true);
    void MarkHeldInPart(std::size_t file, bool heldInPart = true);
    void RecordStamp(std::size_t file, const TFileStamp& stamp) { stamps_.at(file) = stamp; }

    bool Unreadable(std::size_t file) const { return unreadable_[file]; }
    bool HeldInPart(std::size_t file) const { return heldInPart_[file]; }
    // Whether saving would change `file`: the editor's list differs from what the
    // file holds, and the editor holds the file's list whole.
    bool NeedsSaving(const TAllLists& lists, std::size_t file) const;
    // The same for the list whose ListFileText is `text`.
    bool NeedsSaving(std::size_t file, const std::string& text) const;
    // Whether any of the ten files needs saving.
    bool NeedsSaving(const TAllLists& lists) const;
    // What the file at `path` holds now when another program has written it since the
    // editor read or wrote it; nothing when it still holds that, or when the editor has
    // no stamp of it. Each call reads and hashes the file.
    std::optional<TFileStamp> WrittenElsewhere(std::size_t file, const std::filesystem::path& path) const;

  private:
    std::array<std::optional<std::string>, ListFileCount> texts_;
    std::array<std::optional<TFileStamp>, ListFileCount> stamps_;
    std::array<bool, ListFileCount> unreadable_{};
    std::array<bool, ListFileCount> heldInPart_{};
};

struct TListFileFailure {
    std::filesystem::path File;
    std::string Message;
};

// A file the editor could not read, replaced by a save, and the copy of what it held.
struct TKeptCopy {
    std::filesystem::path File;
    std::filesystem::path Copy;
};

struct TSaveAllResult {
    // Files that could not be written, or that another program changed while the
    // editor saved; each still holds its old content.
    std::vector<TListFileFailure> Failures;
    // Files left as they are: files the editor could not read, unless their list changed
    // and the user agreed to replace them; files it holds in part; and files another
    // program has written since the editor read them whose list the editor did not change.
    std::vector<std::filesystem::path> Kept;
    // The files the editor could not read that were replaced, each kept in a copy first.
    std::vector<TKeptCopy> Copies;
};

// What the user agreed to before a save, by EditorListFiles position. Found: the files of
// FilesChangedOnBothSides the user agreed to overwrite, each with what it held when asked
// (one another program changes again after the question is left alone). Unreadable: the
// files of UnreadableFilesToReplace the user agreed to replace.
struct TAgreedOverwrites {
    std::array<std::optional<TFileStamp>, ListFileCount> Found;
    std::array<bool, ListFileCount> Unreadable{};
};

// The positions (in EditorListFiles) of the files whose list the editor changed
// and that another program has written since the editor read them: saving would
// replace the other program's changes. `found` (when given) receives what each of
// them holds now, which is what the user agrees to overwrite when asked about them.
std::vector<std::size_t> FilesChangedOnBothSides(const TAllLists& lists, const TFileLocations& files,
                                                 const TListsOnDisk& disk,
                                                 TAgreedOverwrites* found = nullptr);

// The positions (in EditorListFiles) of the files the editor could not read whose list it
// has changed: saving would replace whatever they hold, which the editor never does unasked.
std::vector<std::size_t> UnreadableFilesToReplace(const TAllLists& lists, const TListsOnDisk& disk);

// Stores the working copy back into its list, then writes the ten files,
// each to a temporary file renamed over the old one. A file that fails is
// reported and the others are still written; every file ends either old or
// new. Each list's text is built once, for the comparison with the file, the
// write and the record. With `disk` a file another program has written since the
// editor read it is never overwritten unasked: left alone when its list is unchanged,
// reported as a failure when it changed too, unless `agreed` holds it as it still is;
// a file the editor could not read is left alone unless `agreed` holds it, and then
// copied beside itself (KeepUnreadableCopy) before it is replaced, once nothing the save
// checks first refuses it (a read-only file leaves no copy); a failure after the copy
// names it. `disk` records each file written.
TSaveAllResult SaveAllLists(TAllLists& lists, const TFileLocations& files, TListsOnDisk* disk,
                            const ListProgress& progress = {}, const TAgreedOverwrites& agreed = {});

// A list file holding more records than the editor's list of its kind takes.
struct TPartlyHeldFile {
    std::size_t File;    // by EditorListFiles position
    std::size_t Records; // in the file
    std::size_t Held;    // the first ones, which the editor shows
};

struct TLoadEditorListsResult {
    std::vector<TListFileFailure> Failures;       // files that could not be read
    std::array<bool, ListFileCount> Unreadable{}; // by EditorListFiles position
    std::array<TFileStamp, ListFileCount> Stamps{}; // what each file held when read (absent: missing)
    std::vector<TPartlyHeldFile> HeldInPart;        // never written back by the editor
};

// Loads the program lists (when the program's materials folder exists), the
// user lists and the cores into `lists`. A missing file gives its kind the
// record of `blank` in slot 0 (with Custom set in a user list); so does a file
// that cannot be read, which is reported.
TLoadEditorListsResult LoadEditorLists(TAllLists& lists, const TFileLocations& files, const TBlankLists& blank,
                                       const ListProgress& progress = {});

// Replaces the kind's entries of `list` with the records of the file at `path`, up to
// the kind's capacity in the editor. Returns false when the file is missing. A file
// that cannot be read whole is reported through the notifier and leaves the kind's
// entries as they were (false as well).
bool ReadEditorListFile(ListKind kind, const std::filesystem::path& path, TMaterialsList& list);

// Takes the working copy from the list the materials page shows (without
// storing the old working copy anywhere), builds each kind's view for the
// list its page shows, and the profile choice list.
void PrepareEditorViews(TAllLists& lists, const TMaterialsFilter& filter);
