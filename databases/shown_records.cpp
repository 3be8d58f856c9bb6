/*
 * Collects, as plain values, the records a materials-editor page shows, in the row order of its
 * grid. ShownList picks which of the three held lists the page draws from, and InViewOrder maps
 * each view row's Index into that list. ShownRecords fills the one vector matching the kind and
 * leaves the others empty.
 */
#include "databases/shown_records.h"

#include "databases/editor_list_files.h"

#include <cstddef>

namespace {

// The list a page shows: the working copy when it was taken from that list, else the
// list itself, where the working copy last stored it.
const TMaterialsList& ShownList(const TAllLists& lists, MEListCategory kind)
{
    const int shown = lists.ShownList[static_cast<std::size_t>(kind)];
    // A page whose list code equals HeldList reads the working copy. Otherwise, any code other
    // than UserListCode means the program list.
    if (shown == lists.HeldList)
        return lists.WorkingList;
    return shown == UserListCode ? lists.UserList : lists.ProgramList;
}

template <typename Record, std::size_t N, std::size_t M>
std::vector<Record> InViewOrder(const std::array<TViewRow, N>& view, int viewLast,
                                const std::array<Record, M>& records, int recordsLast)
{
    std::vector<Record> shown;
    // Rows beyond the view array are skipped without a report, as are view entries whose Index is
    // negative, past recordsLast or past the record array. Example: Indexes {2, -1, 5} with
    // recordsLast 4 yield record 2 only.
    for (int row = 0; row <= viewLast && row < static_cast<int>(N); ++row) {
        const int index = view[static_cast<std::size_t>(row)].Index;
        if (index >= 0 && index <= recordsLast && index < static_cast<int>(M))
            shown.push_back(records[static_cast<std::size_t>(index)]);
    }
    return shown;
}

} // namespace

TShownRecords ShownRecords(const TAllLists& lists, MEListCategory kind)
{
    const TMaterialsList& list = ShownList(lists, kind);
    const TMaterialsListToView& v = lists.View;
    TShownRecords shown;
    switch (kind) {
    case MEListCategory::MaterialsList:
        shown.Plates =
            InViewOrder(v.MaterialsView, v.MaterialsViewLast, list.MaterialItems, list.LastMaterial);
        break;
    case MEListCategory::ProfilesList:
        shown.Profiles = InViewOrder(v.ProfilesView, v.ProfilesViewLast, list.ProfileItems, list.LastProfile);
        break;
    case MEListCategory::GlazingList:
        shown.Plates = InViewOrder(v.GlazingView, v.GlazingViewLast, list.GlazingItems, list.LastGlazing);
        break;
    case MEListCategory::FloorCoversList:
        shown.FloorCovers =
            InViewOrder(v.FloorCoversView, v.FloorCoversViewLast, list.FloorCoverItems, list.LastFloorCover);
        break;
    case MEListCategory::AbsorptionList:
        shown.Absorbers =
            InViewOrder(v.AbsorptionView, v.AbsorptionViewLast, list.AbsorberItems, list.LastAbsorber);
        break;
    }
    return shown;
}

std::filesystem::path ShownListFile(const TFileLocations& locations, MEListCategory kind, bool programList)
{
    return ListFilePath(locations, {kind, programList ? ProgramListCode : UserListCode});
}
