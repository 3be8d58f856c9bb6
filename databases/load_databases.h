#pragma once

// Filling the loaded database lists from the list files, and the one-time
// upgrade of user lists written by older releases.

#include "databases/blank_lists.h"

#include <string>
#include <vector>

struct TFileLocations;
struct TLoadedLists;
struct TRegionFilter;

// What the loads of one start have told the user. The program loads the lists when its
// window is made and, at a first start, again once the user has chosen the regions; the
// user is told each notice (a list file that cannot be read above all) once per start.
struct TStartLoads {
    std::vector<std::string> Told;
};

// Fills `lists` from the list files `files` names. For each of the five kinds the user's
// list is read first and the program's list follows it; only records of the regions
// `regions` views are kept, up to the list's capacity. Every file of a kind is read whole
// before the list is replaced: a file that cannot be read is reported (file, record,
// element, and the editor's restores that exist for it), and the kind keeps its previous
// entries or, holding none yet (the first load), takes those of its other file. A record whose values
// lie outside their physical ranges is left out with a notice naming it. Missing files,
// records left out for want of room and empty kinds are reported; an empty kind's slot 0
// receives its record of `blank` while its last index stays -1. The cores come from the
// program's cores list alone, without the region filter. Messages go to the engine's
// notifier. With `start` the load is one of the start's: a kind whose file cannot be read
// goes on with its other file, as the first load does, and a notice `start` has told
// already is not told again.
void LoadDatabases(TLoadedLists& lists, const TFileLocations& files, const TBlankLists& blank,
                   const TRegionFilter& regions, TStartLoads* start = nullptr);

// Rewrites the user lists of `files` older than 8.0 release 10 in the current format,
// adding the regions `regions` views to every record. A file that cannot be read whole
// is left as it is (the load reports it).
void UpgradeUserDatabaseFiles(const TFileLocations& files, const TRegionFilter& regions);
