#pragma once

// The user's region filter: which regions' records the program shows. Read from the
// settings at start-up, changed by the region settings dialog, and handed to the loads
// of the lists and to every list view of the editor.

#include "engine/country_setting.h"

struct TRegionFilter {
    bool Custom = false;   // kept with the others; nothing acts on it
    bool All = false;      // every region is viewed: nothing is filtered out
    RegionSet Flags{};     // the regions the user chose
    bool FirstRun = false; // no region settings were stored when the program started
};

// The region test of the views: all regions are viewed, or the record carries one of
// the chosen regions. The record's own AllRegions flag is not consulted.
bool PassesRegionFilter(const TRegionFilter& filter, const RegionSet& record);
