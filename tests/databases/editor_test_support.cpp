/*
 * Builds records and a materials editor state for the editor tests. Each record factory starts
 * from the default blank of its kind, gives it a name, and marks it for the UK region. SetUp fills
 * the texts the tests check, views all regions, and sets up file locations and their folders in
 * the scratch folder. It then points every page and the held list at the program list. The Add
 * helpers append records to a list. Show selects the list a page displays and builds the views.
 * Names, Shown and Fingerprint read the resulting state back so tests can compare it before and
 * after a command.
 */
#include "editor_test_support.h"

#include "databases/list_kinds.h"
#include "databases/regions.h"
#include "engine/interface_texts.h"
#include "engine/program_state.h"
#include "engine/settings_store.h"

#include <sstream>

TPlate EditorPlate(const std::string& name, const std::string& maker)
{
    // Starting from the blank keeps every field the test does not set at its default. The UK flag
    // keeps the record shown when a test narrows the viewed regions to UK.
    TPlate plate = DefaultBlankLists().BlankMaterial;
    plate.Name = name;
    plate.Manufacturer = maker;
    plate.Region[UK] = true;
    return plate;
}

TProfile EditorProfile(const std::string& name)
{
    TProfile profile = DefaultBlankLists().BlankProfile;
    profile.Name = name;
    profile.RibL = 0.2;
    profile.Region[UK] = true;
    return profile;
}

TFloorCover EditorCover(const std::string& name)
{
    TFloorCover cover = DefaultBlankLists().BlankFloorCover;
    cover.Name = name;
    cover.Region[UK] = true;
    return cover;
}

TInfill EditorAbsorber(const std::string& name)
{
    TInfill absorber = DefaultBlankLists().BlankAbsorber;
    absorber.Description = name;
    absorber.Region[UK] = true;
    return absorber;
}

void EditorFixture::SetUp()
{
    // Edit results, copy names and region groups are built from these texts, and tests compare
    // against them: "Copy" yields names such as "user bravo (Copy)".
    texts.txtAll2 = "All";
    texts.txtCopy = "Copy";
    texts.txtMaterials = "Materials";
    texts.txtProfile = "Profile";
    texts.txtRestoreFactoryQuestion1 = "Glazing";
    texts.txtFloorCover = "Floor Cover";
    texts.txtRestoreFactoryQuestion2 = "Porous material";
    // The regions are set before the filter is rebuilt from them, so every record is viewed until
    // a test narrows them.
    regions.All = true;
    filter = TMaterialsFilter(regions, texts.txtAll2);
    MemorySettingsStore settings;
    std::filesystem::create_directories(folder / "machine");
    // The file locations are derived from three subfolders of the scratch folder: user, machine
    // and program.
    InitFileLocations(files, settings, DataFolders{folder / "user", folder / "machine", folder / "program"});
    // The materials, user materials, backup and factory folders must exist before files are
    // written there; writing a backup into a missing folder throws.
    std::filesystem::create_directories(files.MaterialsFolder);
    std::filesystem::create_directories(files.UserMaterialsFolder);
    std::filesystem::create_directories(files.BackupFolder);
    std::filesystem::create_directories(files.FileLocationFactoryMaterials.parent_path());
    // Every page and the held list start on the program list code; each test then calls Show for
    // the list it needs.
    lists->ShownList.fill(ProgramListCode);
    lists->HeldList = ProgramListCode;
}

namespace {

// Pre-increments the last index and writes the record into that slot, so the last index always
// names the final filled slot. at() throws std::out_of_range when the array is already full.
template <typename Record, std::size_t N>
Record& Append(std::array<Record, N>& items, int& last, Record record)
{
    items.at(static_cast<std::size_t>(++last)) = std::move(record);
    return items[static_cast<std::size_t>(last)];
}

} // namespace

TPlate& EditorFixture::AddMaterial(TMaterialsList& list, const std::string& name, const std::string& maker)
{
    return Append(list.MaterialItems, list.LastMaterial, EditorPlate(name, maker));
}

TProfile& EditorFixture::AddProfile(TMaterialsList& list, const std::string& name)
{
    return Append(list.ProfileItems, list.LastProfile, EditorProfile(name));
}

TPlate& EditorFixture::AddGlazing(TMaterialsList& list, const std::string& name)
{
    TPlate pane = DefaultBlankLists().BlankGlazing;
    pane.Name = name;
    pane.Region[UK] = true;
    return Append(list.GlazingItems, list.LastGlazing, pane);
}

TFloorCover& EditorFixture::AddCover(TMaterialsList& list, const std::string& name)
{
    return Append(list.FloorCoverItems, list.LastFloorCover, EditorCover(name));
}

TInfill& EditorFixture::AddAbsorber(TMaterialsList& list, const std::string& name)
{
    return Append(list.AbsorberItems, list.LastAbsorber, EditorAbsorber(name));
}

// The page's list is recorded before the views are prepared and the working list is switched, so
// both act on the list the page now shows; the kind's view is rebuilt last from the new working
// copy.
void EditorFixture::Show(MEListCategory kind, int list)
{
    lists->ShownList[static_cast<std::size_t>(kind)] = list;
    PrepareEditorViews(*lists, filter);
    SwitchWorkingList(*lists, list);
    RebuildKindView(kind, *lists, filter);
}

std::vector<std::string> EditorFixture::Names(MEListCategory kind, const TMaterialsList& list) const
{
    // VisitListKind passes a traits object for the kind, which gives the last index, the item
    // array and a record's name; records 0 through Last are read in array order.
    return VisitListKind(kind, [&](auto traits) {
        std::vector<std::string> names;
        for (int i = 0; i <= traits.Last(list); ++i)
            names.push_back(traits.Name(traits.Items(list)[static_cast<std::size_t>(i)]));
        return names;
    });
}

std::vector<std::string> EditorFixture::Shown(MEListCategory kind) const
{
    // Each view row holds an Index into the working list. Shown therefore reports records in the
    // order the grid shows them, after any filtering, rather than in array order.
    return VisitListKind(kind, [&](auto traits) {
        std::vector<std::string> names;
        const auto& view = traits.View(lists->View);
        for (int r = 0; r <= traits.ViewLast(lists->View); ++r)
            names.push_back(traits.Name(traits.Items(
                lists->WorkingList)[static_cast<std::size_t>(view[static_cast<std::size_t>(r)].Index)]));
        return names;
    });
}

// Rows are 1-based: At(KMaterials, 3) addresses the working record at index 2. Every other page's
// row is set to 1, and Page is the kind's number.
TListPosition EditorFixture::At(MEListCategory kind, int row) const
{
    TListPosition position;
    position.Page = static_cast<int>(kind);
    position.Rows.fill(1);
    position.Rows[static_cast<std::size_t>(kind)] = row;
    return position;
}

// Builds one string from the held and shown list codes, the raw XML of every kind of the working
// list, and the text of every editor list file. Two equal fingerprints mean a command changed none
// of these.
std::string EditorFixture::Fingerprint() const
{
    std::string text = "held " + std::to_string(lists->HeldList) + " shown";
    for (const int shown : lists->ShownList)
        text += " " + std::to_string(shown);
    for (const MEListCategory kind : AllListKinds) {
        pugi::xml_document document;
        WriteKindListXml(kind, document, lists->WorkingList, 0);
        std::ostringstream out;
        document.save(out, "", pugi::format_raw);
        text += "\n" + out.str();
    }
    for (const TListFileId file : EditorListFiles)
        text += "\n" + ListFileText(*lists, file);
    return text;
}
