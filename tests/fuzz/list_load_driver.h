#pragma once

// Loads one list file as the program loads its databases at start-up: the same
// text stands for the user's list of every kind and for the cores, and the
// program's lists are missing. Checks what loading promises on any input: it
// ends, every list keeps to its capacity, and every record it stored lies within
// the physical ranges (one outside them is left out with a notice). Shared by
// the fuzz target and the corpus test.

#include "databases/blank_lists.h"
#include "databases/load_databases.h"
#include "databases/regions.h"
#include "engine/engine_error.h"
#include "engine/file_locations.h"
#include "engine/input_ranges.h"
#include "engine/loaded_lists.h"
#include "engine/notifier.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace list_load_driver {

struct Outcome {
    int stored = 0;    // records stored in the lists
    int notices = 0;   // notices the load gave
    std::string fault; // a broken promise, empty when none
};

class CountingNotifier : public Notifier {
  public:
    void Notify(const std::string&) override { ++count; }
    int count = 0;
};

// Checks the stored records of one list with `check`, which raises EngineError on a value
// outside its range.
template <typename List, typename Check>
void CheckList(Outcome& outcome, const char* name, const List& list, int last, Check check)
{
    if (last < -1 || last >= static_cast<int>(list.size())) {
        outcome.fault = std::string(name) + " has a last index of " + std::to_string(last);
        return;
    }
    for (int i = 0; i <= last && outcome.fault.empty(); ++i) {
        ++outcome.stored;
        try {
            check(list[static_cast<std::size_t>(i)], name);
        } catch (const EngineError& error) {
            outcome.fault = std::string(name) + " stored a record outside the ranges: " + error.what();
        }
    }
}

// `file` receives the text; `regionRule` chooses between every region and the region filter.
inline Outcome LoadEverything(const std::uint8_t* data, std::size_t size, const std::filesystem::path& file,
                              bool regionRule)
{
    Outcome outcome;
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const std::filesystem::path missing = file.parent_path() / "missing program list.xml";
    TFileLocations f;
    f.FileLocationUserMaterials = f.FileLocationUserProfile = f.FileLocationUserGlazing = file;
    f.FileLocationUserFlooring = f.FileLocationUserAbsorption = f.OrvelCoresFile = file;
    f.OrvelMaterialsFile = f.OrvelProfileFile = f.OrvelGlazingFile = missing;
    f.OrvelFlooringFile = f.OrvelAbsorptionFile = missing;
    TRegionFilter regions;
    regions.All = !regionRule;
    regions.Flags[0] = regionRule;
    const auto lists = std::make_unique<TLoadedLists>();

    CountingNotifier notices;
    Notifier* previous = SetNotifier(&notices);
    try {
        LoadDatabases(*lists, f, DefaultBlankLists(), regions);
    } catch (const std::exception& error) {
        outcome.fault = std::string("the load raised an error: ") + error.what();
    }
    SetNotifier(previous);
    outcome.notices = notices.count;
    if (!outcome.fault.empty())
        return outcome;

    CheckList(outcome, "Materials", lists->Materials, lists->MaterialsLast, CheckPlateRanges);
    CheckList(outcome, "Glazings", lists->Glazings, lists->GlazingsLast, CheckPlateRanges);
    CheckList(outcome, "Cores", lists->Cores, lists->CoresLast, CheckPlateRanges);
    CheckList(outcome, "Profiles", lists->Profiles, lists->ProfilesLast, CheckProfileRanges);
    CheckList(outcome, "FloorCovers", lists->FloorCovers, lists->FloorCoversLast, CheckFloorCoverRanges);
    CheckList(outcome, "Absorbers", lists->Absorbers, lists->AbsorbersLast, CheckAbsorberRanges);
    return outcome;
}

} // namespace list_load_driver
