#include "databases/load_databases.h"

#include "databases/blank_lists.h"
#include "databases/list_file.h"
#include "databases/list_records.h"
#include "databases/list_restores.h"
#include "databases/list_values.h"
#include "databases/regions.h"
#include "engine/file_locations.h"
#include "engine/loaded_lists.h"
#include "engine/notifier.h"
#include "engine/text_helpers.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A path that cannot even be examined counts as absent.
bool FileExists(const fs::path& path)
{
    std::error_code error;
    return fs::exists(path, error);
}

struct KindTexts {
    const char* Label; // in messages: "the <label> list"
    const char* UserMissing;
    const char* ProgramMissing;
    const char* Empty;
};

constexpr KindTexts MaterialsTexts{"materials", "User Materials file not found. See Help file",
                                   "ORVEL materials file not found. See Help file",
                                   "No Insulation files have been found"};
constexpr KindTexts ProfilesTexts{"profiles", "User profiles file not found. See Help file",
                                  "ORVEL Profiles file not found. See Help file",
                                  "No Profile files have been found. See Help file"};
constexpr KindTexts GlazingTexts{"glazing", "User glazing file not found. See Help file",
                                 "ORVEL Glazing file not found. See Help file",
                                 "No Glazing files have been found"};
constexpr KindTexts FlooringTexts{"floor coverings", "User Flooring file not found. See Help file",
                                  "ORVEL Flooring file not found. See Help file",
                                  "No Flooring files have been found"};
constexpr KindTexts AbsorbersTexts{"absorbers", "User absorbers file not found. See Help file",
                                   "ORVEL Absorbers file not found. See Help file",
                                   "No Absorption files have been found"};
constexpr KindTexts CoresTexts{"cores", "", "", ""};

// A record element passes when all regions are viewed or when one of the
// viewed regions is marked true in it. Its own AllRegions and Custom flags
// play no part.
bool PassesRegionRule(const TRegionFilter& regions, pugi::xml_node record)
{
    if (regions.All)
        return true;
    const pugi::xml_node block = record.child("Region");
    for (int i = 0; i < CountryCount; ++i) {
        if (!regions.Flags[static_cast<std::size_t>(i)])
            continue;
        const std::string name(CountryMemberName(i));
        const std::string text = block.child(name.c_str()).text().get();
        if (text.empty())
            continue;
        const auto value = ParseListBoolean(text);
        if (!value)
            throw ListFileError("Region/" + name, "<" + std::string(record.name()) + "> Region/" + name +
                                                      ": '" + text + "' is not a boolean");
        if (*value)
            return true;
    }
    return false;
}

// Passes the notices of one load to the user; the loads of a start tell each notice once.
class Teller {
  public:
    explicit Teller(TStartLoads* start) : start_(start) {}
    // Whether the load is one of the start's.
    bool AtStart() const { return start_ != nullptr; }
    void operator()(const std::string& notice) const
    {
        if (start_ != nullptr) {
            if (std::find(start_->Told.begin(), start_->Told.end(), notice) != start_->Told.end())
                return;
            start_->Told.push_back(notice);
        }
        Notify(notice);
    }

  private:
    TStartLoads* start_;
};

// The name a record element carries, as a notice shows it.
std::string RecordName(pugi::xml_node record)
{
    return ValidUtf8(record.child("Name").text().get());
}

// What becomes of a list whose file cannot be read.
std::string ListAfterFailure(const KindTexts& texts, bool keepsItsEntries)
{
    return " The " + std::string(texts.Label) +
           (keepsItsEntries ? " list keeps its previous entries." : " list is loaded without it.");
}

// What the user can do about a list file that cannot be read: only the editor's restores
// that exist for it are named.
std::string HowToGetItBack(const TFileLocations& files, const fs::path& path)
{
    const std::optional<TListRestores> restores = RestoresOf(files, path);
    if (!restores)
        return {};
    const std::string commands = RestoreCommands(*restores, TRestoreWords{});
    if (commands.empty())
        return " " + NoRestoreText(*restores);
    return " To get it back, open the Materials Editor and choose " + commands + ".";
}

// Reads the records of one file into `loaded`, at most `capacity` in all, keeping only
// those that pass `regionRule` when there is one. Returns false, after reporting with
// `afterFailure` appended, when the file cannot be read whole.
template <typename Record, typename Read>
bool ReadKindFile(const fs::path& path, const KindTexts& texts, const TRegionFilter* regionRule,
                  std::size_t capacity, Read read, std::vector<Record>& loaded,
                  const std::string& afterFailure, const Teller& tell)
{
    int index = 0;
    try {
        pugi::xml_document document;
        LoadListDocument(document, path);
        // The readers that fill in place carry a field a record lacks over
        // from the file's previous record, as they always have.
        Record scratch{};
        int leftOut = 0;
        for (pugi::xml_node node : ListRecordNodes(document)) {
            ++index;
            if (regionRule && !PassesRegionRule(*regionRule, node))
                continue;
            if (loaded.size() >= capacity) {
                ++leftOut;
                continue;
            }
            const Record before = scratch;
            try {
                read(node, scratch);
            } catch (const ListRecordRangeError& error) {
                // An implausible record is left out on its own; its neighbours still load.
                scratch = before;
                tell("Record " + std::to_string(index) + " (\"" + RecordName(node) + "\") of " +
                       path.string() + " was not loaded: " + error.what() + ".");
                continue;
            }
            loaded.push_back(scratch);
        }
        if (leftOut > 0)
            tell(std::to_string(leftOut) + (leftOut == 1 ? " record" : " records") + " of " +
                   path.string() + " could not be loaded: the " + texts.Label + " list holds at most " +
                   std::to_string(capacity) + " entries.");
        return true;
    } catch (const ListFileError& error) {
        const std::string where = index > 0 ? ", record " + std::to_string(index) : std::string();
        tell("The file " + path.string() + " could not be read" + where + ": " + error.what() + "." +
               afterFailure);
        return false;
    }
}

// Loads one kind from the user's and the program's file into `list`.
template <typename Record, std::size_t N, typename Read, typename Store, typename SetDefault>
void LoadKind(const KindTexts& texts, const TRegionFilter& regions, const TFileLocations& locations,
              const fs::path& userFile,
              const fs::path& programFile, std::array<Record, N>& list, int& last, Read read, Store store,
              SetDefault setDefault, const Teller& tell)
{
    std::vector<Record> loaded;
    bool whole = true;
    const std::pair<const fs::path*, const char*> files[] = {{&userFile, texts.UserMissing},
                                                             {&programFile, texts.ProgramMissing}};
    // A reload keeps the entries in use when a file cannot be read; the loads of the start go
    // on with the other file, so that a broken user list leaves the program's records in use
    // (after the region choice of a first start, in the regions chosen).
    const bool keepEntriesInUse = !tell.AtStart() && last >= 0;
    for (const auto& [file, missing] : files) {
        const fs::path& path = *file;
        if (!FileExists(path)) {
            tell(missing);
            continue;
        }
        const std::string afterFailure =
            ListAfterFailure(texts, keepEntriesInUse) + HowToGetItBack(locations, path);
        const std::size_t before = loaded.size();
        if (!ReadKindFile(path, texts, &regions, N, read, loaded, afterFailure, tell)) {
            whole = false;
            loaded.resize(before);
            if (keepEntriesInUse)
                return;
        }
    }
    for (std::size_t i = 0; i < loaded.size(); ++i)
        store(list[i], loaded[i]);
    last = static_cast<int>(loaded.size()) - 1;
    if (loaded.empty()) {
        if (whole)
            tell(texts.Empty);
        setDefault(list[0]);
    }
}

void DefaultPlate(TPlate& plate)
{
    plate.Sort = MatType::Isotropic;
    plate.SideA.Density = 1.0;
    plate.SideA.YoungsModulus = 1.0e9;
    plate.SideA.eta = 0.001;
    plate.SideA.Thickness = 0.001;
    plate.SideA.Colour = 0xFFFFFF;
    plate.SideB.Thickness = 0;
    plate.Core.Density = 40.0;
    plate.Core.E = 1.4e7;
    plate.Core.eta = 0.1;
    plate.Core.T = 0;
    plate.OrthoRatio = 1.0;
}

void AssignPlateTo(TPlate& slot, const TPlate& record)
{
    AssignPlate(slot, record);
}

template <typename Record> void WholeCopy(Record& slot, const Record& record)
{
    slot = record;
}

// ---- upgrade ----

enum class UpgradeDecision { Upgrade, Keep };

UpgradeDecision Decide(pugi::xml_node root)
{
    const pugi::xml_attribute release = root.attribute("Release");
    if (!release)
        return UpgradeDecision::Upgrade;
    const auto version = ParseListReal(root.attribute("Version").value());
    if (!version)
        return UpgradeDecision::Keep; // not a version we can judge: leave the file to the load
    if (*version < 8)
        return UpgradeDecision::Upgrade;
    if (*version == 8) {
        const auto number = ParseListInteger(release.value());
        if (number && *number < 10)
            return UpgradeDecision::Upgrade;
    }
    return UpgradeDecision::Keep;
}

template <typename Record> void AddViewedRegions(const TRegionFilter& regions, Record& record)
{
    record.AllRegions = regions.All;
    for (int i = 0; i < CountryCount; ++i)
        if (regions.Flags[static_cast<std::size_t>(i)])
            record.Region[static_cast<std::size_t>(i)] = true;
}

template <typename Record, typename Read, typename Write>
void UpgradeFile(const TRegionFilter& regions, const fs::path& path, ListKind kind, Read read, Write write)
{
    if (!FileExists(path))
        return;
    try {
        pugi::xml_document old;
        LoadListDocument(old, path);
        if (Decide(old.document_element()) == UpgradeDecision::Keep)
            return;
        const std::vector<pugi::xml_node> nodes = ListRecordNodes(old);
        std::vector<Record> records(nodes.size());
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            read(nodes[i], records[i]);
            AddViewedRegions(regions, records[i]);
        }
        pugi::xml_document upgraded;
        const pugi::xml_node root = NewListDocument(upgraded, kind);
        for (const Record& record : records)
            write(root, record);
        try {
            SaveListDocument(upgraded, path);
        } catch (const EngineError& error) {
            Notify(error.what()); // the old file is still whole
        }
    } catch (const EngineError&) {
        // The file stays as it was; loading it reports what is wrong.
    }
}

} // namespace

void LoadDatabases(TLoadedLists& lists, const TFileLocations& files, const TBlankLists& blank,
                   const TRegionFilter& regions, TStartLoads* start)
{
    const Teller tell(start);
    LoadKind(MaterialsTexts, regions, files, files.FileLocationUserMaterials, files.OrvelMaterialsFile,
             lists.Materials, lists.MaterialsLast, ReadMaterialNode, AssignPlateTo, DefaultPlate, tell);
    LoadKind(ProfilesTexts, regions, files, files.FileLocationUserProfile, files.OrvelProfileFile, lists.Profiles,
             lists.ProfilesLast, ReadProfileNode, WholeCopy<TProfile>,
             [&blank](TProfile& slot) { slot = blank.BlankProfile; }, tell);
    LoadKind(GlazingTexts, regions, files, files.FileLocationUserGlazing, files.OrvelGlazingFile, lists.Glazings,
             lists.GlazingsLast, ReadGlazingNode, AssignPlateTo, DefaultPlate, tell);
    LoadKind(FlooringTexts, regions, files, files.FileLocationUserFlooring, files.OrvelFlooringFile,
             lists.FloorCovers, lists.FloorCoversLast, ReadFloorCoverNode, WholeCopy<TFloorCover>,
             [&blank](TFloorCover& slot) { slot = blank.BlankFloorCover; }, tell);
    LoadKind(
        AbsorbersTexts, regions, files, files.FileLocationUserAbsorption, files.OrvelAbsorptionFile,
        lists.Absorbers, lists.AbsorbersLast, ReadAbsorptionNode, AssignInfill,
        [&blank](TInfill& slot) {
            slot = blank.BlankAbsorber;
            slot.Thickness = 0.001;
            slot.FlowResistivity = 1.0;
            slot.Density = 1.0;
        },
        tell);

    // The cores: the program's list alone, every record, and no message when it is missing.
    if (FileExists(files.OrvelCoresFile)) {
        std::vector<TPlate> cores;
        if (ReadKindFile(files.OrvelCoresFile, CoresTexts, nullptr, lists.Cores.size(), ReadMaterialNode,
                         cores, ListAfterFailure(CoresTexts, true), tell)) {
            for (std::size_t i = 0; i < cores.size(); ++i)
                AssignPlate(lists.Cores[i], cores[i]);
            lists.CoresLast = static_cast<int>(cores.size()) - 1;
        }
    } else {
        lists.CoresLast = -1;
    }
}

void UpgradeUserDatabaseFiles(const TFileLocations& files, const TRegionFilter& regions)
{
    UpgradeFile<TPlate>(regions, files.FileLocationUserMaterials, ListKind::Materials, ReadMaterialNode,
                        WriteMaterialNode);
    UpgradeFile<TProfile>(regions, files.FileLocationUserProfile, ListKind::Profiles, ReadProfileNode,
                          WriteProfileNode);
    // Glazing records are rewritten as material elements; the glazing reader reads them.
    UpgradeFile<TPlate>(regions, files.FileLocationUserGlazing, ListKind::Glazing, ReadMaterialNode,
                        WriteMaterialNode);
    UpgradeFile<TFloorCover>(regions, files.FileLocationUserFlooring, ListKind::FloorCovers, ReadFloorCoverNode,
                             WriteFloorCoverNode);
    UpgradeFile<TInfill>(regions, files.FileLocationUserAbsorption, ListKind::Absorbers, ReadAbsorptionNode,
                         WriteAbsorptionNode);
}
