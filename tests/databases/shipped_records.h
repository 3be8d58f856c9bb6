#pragma once

// The shipped lists of data/materials as the program loads them, and their
// records found by name.

#include "database_test_support.h"

#include "engine/construction.h"
#include "engine/file_locations.h"
#include "engine/loaded_lists.h"

#include <filesystem>
#include <memory>
#include <string_view>

// The locations of the shipped lists, with empty user lists copied into `userLists`.
TFileLocations UseShippedLists(const std::filesystem::path& userLists);

// Loads the shipped lists with every region in view; the user lists start empty in `user`.
std::unique_ptr<TLoadedLists> LoadShippedLists(const ScratchFolder& user);

// The records of loaded lists, found by name. Each lookup throws
// std::out_of_range naming a record that is not in the lists.
class ShippedRecords {
  public:
    explicit ShippedRecords(const TLoadedLists& lists) : lists_(lists) {}
    TPlate Material(std::string_view name) const;
    TPlate Glazing(std::string_view name) const;
    TInfill Absorber(std::string_view name) const;
    TFloorCover FloorCover(std::string_view name) const;

  private:
    const TLoadedLists& lists_;
};
