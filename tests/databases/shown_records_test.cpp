// The records a page of the materials editor shows, as the printed list takes them.

#include "databases/shown_records.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::vector<std::string> Names(const std::vector<TPlate>& plates)
{
    std::vector<std::string> names;
    for (const TPlate& p : plates)
        names.push_back(p.Name);
    return names;
}

void AddMaterial(TMaterialsList& list, const std::string& name)
{
    list.MaterialItems[static_cast<std::size_t>(++list.LastMaterial)].Name = name;
}

void ShowRows(TMaterialsListToView& view, const std::vector<int>& indices)
{
    view.MaterialsViewLast = static_cast<int>(indices.size()) - 1;
    for (std::size_t r = 0; r < indices.size(); ++r)
        view.MaterialsView[r] = TViewRow{static_cast<int>(r) + 1, indices[r]};
}

} // namespace

TEST(ShownRecords, FollowTheViewsOrderFromTheListThePageShows)
{
    auto lists = std::make_unique<TAllLists>();
    for (const char* name : {"Brick", "Concrete", "Gypsum"})
        AddMaterial(lists->UserList, name);
    AddMaterial(lists->WorkingList, "Working copy only");
    ShowRows(lists->View, {2, 0});

    struct Case {
        const char* Name;
        int Shown;
        int Held;
        std::vector<std::string> Expected;
    };
    const Case cases[] = {
        // The page shows the user's list, which the working copy was not taken from.
        {"user list, working copy of the program list", UserListCode, ProgramListCode, {"Gypsum", "Brick"}},
        // The working copy holds the newest state of the list it was taken from.
        {"user list held as the working copy", UserListCode, UserListCode, {"Working copy only"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        lists->ShownList[static_cast<std::size_t>(MEListCategory::MaterialsList)] = c.Shown;
        lists->HeldList = c.Held;
        // A view row past the list's end is not shown.
        EXPECT_EQ(Names(ShownRecords(*lists, MEListCategory::MaterialsList).Plates), c.Expected);
    }
}

TEST(ShownRecords, AnEmptyViewShowsNothing)
{
    auto lists = std::make_unique<TAllLists>();
    AddMaterial(lists->WorkingList, "Brick");
    lists->View.MaterialsViewLast = -1;
    const TShownRecords shown = ShownRecords(*lists, MEListCategory::MaterialsList);
    EXPECT_TRUE(shown.Plates.empty());
    EXPECT_TRUE(shown.FloorCovers.empty());
}

TEST(ShownRecords, TheListFileIsTheProgramsOrTheUsersOfTheKind)
{
    TFileLocations files;
    files.OrvelFlooringFile = "/program/Orvel FloorCovers.xml";
    files.FileLocationUserFlooring = "/user/User FloorCovers.xml";
    files.OrvelAbsorptionFile = "/program/Orvel Absorption.xml";
    EXPECT_EQ(ShownListFile(files, MEListCategory::FloorCoversList, true), files.OrvelFlooringFile);
    EXPECT_EQ(ShownListFile(files, MEListCategory::FloorCoversList, false), files.FileLocationUserFlooring);
    EXPECT_EQ(ShownListFile(files, MEListCategory::AbsorptionList, true), files.OrvelAbsorptionFile);
}
