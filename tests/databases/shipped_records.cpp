/*
 * Gives tests the shipped lists: UseShippedLists points file locations at them with user lists in
 * a given folder, LoadShippedLists loads every region into a new TLoadedLists, and ShippedRecords
 * looks records up by name.
 */
#include "shipped_records.h"

#include "databases/blank_lists.h"
#include "databases/load_databases.h"
#include "databases/regions.h"
#include "databases/user_list_setup.h"
#include "engine/file_locations.h"

#include <stdexcept>
#include <string>

namespace {

const std::filesystem::path Shipped = std::filesystem::path(ORVEL_SOURCE_DIR) / "data" / "materials";

// Searches from index 0 through last and returns the first match; a missing name throws
// std::out_of_range naming the kind, so the calling test fails at once.
template <typename Record, typename Name>
const Record& Find(const Record* list, int last, std::string_view name, Name nameOf, const char* kind)
{
    for (int i = 0; i <= last; ++i)
        if (nameOf(list[i]) == name)
            return list[i];
    throw std::out_of_range(std::string(kind) + " \"" + std::string(name) + "\" is not shipped");
}

} // namespace

TFileLocations UseShippedLists(const std::filesystem::path& userLists)
{
    TFileLocations f;
    PointListFiles(f, Shipped, userLists);
    // Copies the user list templates into the user folder, so user lists exist even in a new
    // folder.
    CopyMissingUserLists(f, Shipped / "user");
    return f;
}

std::unique_ptr<TLoadedLists> LoadShippedLists(const ScratchFolder& user)
{
    const TFileLocations files = UseShippedLists(user.Path());
    TRegionFilter regions;
    regions.All = true;
    auto lists = std::make_unique<TLoadedLists>();
    LoadDatabases(*lists, files, DefaultBlankLists(), regions);
    return lists;
}

// Returns a copy, so callers can change the record without touching lists_.
TPlate ShippedRecords::Material(std::string_view name) const
{
    return Find(
        lists_.Materials.data(), lists_.MaterialsLast, name, [](const TPlate& p) { return p.Name; },
        "Material");
}

TPlate ShippedRecords::Glazing(std::string_view name) const
{
    return Find(
        lists_.Glazings.data(), lists_.GlazingsLast, name, [](const TPlate& p) { return p.Name; }, "Glazing");
}

TInfill ShippedRecords::Absorber(std::string_view name) const
{
    return Find(
        lists_.Absorbers.data(), lists_.AbsorbersLast, name, [](const TInfill& a) { return a.Description; },
        "Absorber");
}

TFloorCover ShippedRecords::FloorCover(std::string_view name) const
{
    return Find(
        lists_.FloorCovers.data(), lists_.FloorCoversLast, name,
        [](const TFloorCover& f) { return f.Name.str(); }, "Floor covering");
}
