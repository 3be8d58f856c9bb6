/*
 * Exports a single record to a file of its own and imports records from a list file. Export copies
 * the record, marks the copy Custom and Editable, and writes it under the kind's root. Import runs
 * in two steps. ReadImportFile works out the kind from the root name and reads the records into a
 * TListImport buffer without touching the lists. Once the caller has asked ImportQuestion,
 * ApplyImport appends the buffered records to the user or program list under one undo step.
 */
#include "databases/list_import_export.h"

#include "databases/list_editing.h"
#include "databases/list_kinds.h"
#include "databases/list_values.h"
#include "databases/regions.h"

#include <cstring>

const char* const NotAListFileMessage = "Not a valid Orvel list file";

namespace {

// Picks, at compile time, the import vector that matches the traits' kind; any kind not named
// falls through to Absorbers.
template <typename Traits> auto& Buffer(Traits, TListImport& import)
{
    if constexpr (Traits::Kind == MEListCategory::MaterialsList)
        return import.Materials;
    else if constexpr (Traits::Kind == MEListCategory::ProfilesList)
        return import.Profiles;
    else if constexpr (Traits::Kind == MEListCategory::GlazingList)
        return import.Glazing;
    else if constexpr (Traits::Kind == MEListCategory::FloorCoversList)
        return import.FloorCovers;
    else
        return import.Absorbers;
}

template <typename Traits> const auto& Buffer(Traits traits, const TListImport& import)
{
    // Reuses the non-const overload and returns a const reference, so callers can only read
    // through it.
    return Buffer(traits, const_cast<TListImport&>(import));
}

} // namespace

void ExportKindListXml(MEListCategory kind, pugi::xml_document& document, const TMaterialsList& list,
                       int index)
{
    VisitListKind(kind, [&](auto traits) {
        const pugi::xml_node root = NewListDocument(document, traits.File);
        // at throws std::out_of_range for an index outside the array, and working on a copy leaves
        // the stored record as it was.
        auto copy = traits.Items(list).at(static_cast<std::size_t>(index));
        copy.Custom = true;
        copy.SecuritySetting = Security::Editable;
        traits.Write(root, copy);
    });
}

std::string ExportFileName(MEListCategory kind, int heldList, const TInterfaceTexts& texts)
{
    // The held list picks the word: the user list gives txtUser, and any other list gives Orvel.
    const std::string word = heldList == UserListCode ? texts.txtUser : std::string("Orvel");
    return texts.txtExport + " " + word + " " + ListKindName(kind, texts) + ".xml";
}

bool ExportSelectedRecord(const TListPosition& at, const std::filesystem::path& path, const TAllLists& lists)
{
    // The editing commands clamp the page, but here an out-of-range page exports nothing.
    if (at.Page < 0 || at.Page >= MEListCategoryCount)
        return false;
    const auto kind = static_cast<MEListCategory>(at.Page);
    const std::optional<int> index = ViewRecordIndex(lists, kind, at.Rows[static_cast<std::size_t>(at.Page)]);
    if (!index)
        return false;
    pugi::xml_document document;
    ExportKindListXml(kind, document, lists.WorkingList, *index);
    SaveListDocument(document, path);
    return true;
}

std::optional<TListImport> ReadImportFile(const std::filesystem::path& path, const TRegionFilter& regions)
{
    pugi::xml_document document;
    LoadListDocument(document, path);
    const char* root = document.document_element().name();
    std::optional<MEListCategory> kind;
    // Roots are compared exactly with strcmp; if two kinds share a root name, the later one in
    // AllListKinds wins.
    for (const MEListCategory candidate : AllListKinds)
        VisitListKind(candidate, [&](auto traits) {
            if (std::strcmp(root, ListRootName(traits.File)) == 0)
                kind = candidate;
        });
    if (!kind)
        return std::nullopt;

    TListImport import;
    import.Kind = *kind;
    VisitListKind(*kind, [&](auto traits) {
        auto& buffer = Buffer(traits, import);
        typename decltype(traits)::Record scratch{};
        for (const pugi::xml_node node : ListRecordNodes(document)) {
            // Records past ImportLimit are ignored, not reported as an error.
            if (static_cast<int>(buffer.size()) == ImportLimit)
                break;
            try {
                traits.Read(node, scratch);
            } catch (const ListFileError& error) {
                // Adds the 1-based record number to the message, so a failure on the third record
                // reads "record 3: ...".
                throw ListFileError(error.Element(), "record " + std::to_string(buffer.size() + 1) + ": " +
                                                         std::string(error.what()));
            }
            auto record = scratch;
            // The filter's regions are ORed into the record's own, so a region the record already
            // has is never cleared.
            for (int i = 0; i < CountryCount; ++i)
                if (regions.Flags[static_cast<std::size_t>(i)])
                    record.Region[static_cast<std::size_t>(i)] = true;
            // Custom records count as user entries and the rest as program entries, matching where
            // ApplyImport puts them.
            ++(record.Custom ? import.UserEntries : import.ProgramEntries);
            buffer.push_back(std::move(record));
        }
        import.LimitReached = static_cast<int>(buffer.size()) == ImportLimit;
    });
    return import;
}

std::string ImportLimitWarning(const TInterfaceTexts& texts)
{
    return texts.txtMaximumNumberItemsCanImported + " " + std::to_string(ImportLimit);
}

std::string ImportQuestion(const TListImport& import, const TInterfaceTexts& t)
{
    const std::string& label =
        import.Kind == MEListCategory::MaterialsList ? t.txtMaterials : ListKindName(import.Kind, t);
    std::string summary = "\n\n";
    // A list gets its line only when it has entries, so a user-only import shows just the user
    // line.
    if (import.ProgramEntries > 0)
        summary += label + ", " + t.txtOrvel + " " + t.txtList + ": " +
                   std::to_string(import.ProgramEntries) + " " + t.txtItemS + "\n";
    if (import.UserEntries > 0)
        summary +=
            label + ", " + t.txtUserList + ": " + std::to_string(import.UserEntries) + " " + t.txtItemS;
    return t.txtWouldLikeAddFollowingItems + summary;
}

TImportResult ApplyImport(const TListImport& import, const TListPosition& at, TAllLists& lists,
                          TMaterialsListUndoRedo& undo, const TMaterialsFilter& filter)
{
    // The working copy goes back into its list first: the records are appended there.
    SwitchWorkingList(lists, lists.HeldList);
    // One undo step covers the whole import, taken after the working copy is stored back.
    PushUndoState(undo, lists, at);

    TImportResult result;
    result.Kind = import.Kind;
    VisitListKind(import.Kind, [&](auto traits) {
        for (const auto& record : Buffer(traits, import)) {
            TMaterialsList& target = record.Custom ? lists.UserList : lists.ProgramList;
            auto& items = traits.Items(target);
            int& last = traits.Last(target);
            // A full destination skips the record and counts it in LeftOut; later records may
            // still go to the other list.
            if (static_cast<std::size_t>(last + 1) >= items.size()) {
                ++result.LeftOut;
                continue;
            }
            items[static_cast<std::size_t>(++last)] = record;
            ++result.Added;
            // Overwritten for each record added, so it ends as the list of the last one.
            result.List = record.Custom ? UserListCode : ProgramListCode;
        }
    });
    // The working copy is reloaded from the held list so that it holds the appended records.
    lists.WorkingList = lists.HeldList == UserListCode ? lists.UserList : lists.ProgramList;
    if (result.List) {
        ShowKindList(import.Kind, *result.List, lists, filter);
        // The last row of the rebuilt view is selected, at least 1.
        result.Row = std::max(ViewCount(lists, import.Kind), 1);
    }
    return result;
}
