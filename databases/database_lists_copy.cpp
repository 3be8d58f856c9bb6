/*
 * Copies the global database lists, with their last-index counts, into a heap record, and writes
 * such a record back field by field. The two functions must name the same fields, so a list added
 * to the globals needs a line in each, or a restore leaves it as the failed reload left it.
 */
#include "databases/database_lists_copy.h"

std::unique_ptr<TDatabaseLists> CopyDatabaseLists()
{
    auto lists = std::make_unique<TDatabaseLists>();
    lists->Materials = Materials;
    lists->MaterialsLast = MaterialsLast;
    lists->Cores = Cores;
    lists->CoresLast = CoresLast;
    lists->Glazings = Glazings;
    lists->GlazingsLast = GlazingsLast;
    lists->Absorbers = Absorbers;
    lists->AbsorbersLast = AbsorbersLast;
    lists->Profiles = Profiles;
    lists->ProfilesLast = ProfilesLast;
    lists->FloorCovers = FloorCovers;
    lists->FloorCoversLast = FloorCoversLast;
    return lists;
}

void RestoreDatabaseLists(const TDatabaseLists& lists)
{
    Materials = lists.Materials;
    MaterialsLast = lists.MaterialsLast;
    Cores = lists.Cores;
    CoresLast = lists.CoresLast;
    Glazings = lists.Glazings;
    GlazingsLast = lists.GlazingsLast;
    Absorbers = lists.Absorbers;
    AbsorbersLast = lists.AbsorbersLast;
    Profiles = lists.Profiles;
    ProfilesLast = lists.ProfilesLast;
    FloorCovers = lists.FloorCovers;
    FloorCoversLast = lists.FloorCoversLast;
}
