#pragma once

// What a page of the materials editor shows, as values: its records in the order of its
// grid, and the list file they come from. The printed list is made of these.

#include "databases/editor_lists.h"

#include "engine/file_locations.h"

#include <filesystem>
#include <vector>

struct TShownRecords {
    std::vector<TPlate> Plates; // materials or glazing
    std::vector<TProfile> Profiles;
    std::vector<TFloorCover> FloorCovers;
    std::vector<TInfill> Absorbers;
};

// The records of `kind`'s view, row by row, taken from the list that kind's page shows.
TShownRecords ShownRecords(const TAllLists& lists, MEListCategory kind);

// The program's or the user's list file of a kind.
std::filesystem::path ShownListFile(const TFileLocations& locations, MEListCategory kind, bool programList);
