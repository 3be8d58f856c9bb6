#include "database_test_support.h"

#include "databases/blank_lists.h"
#include "databases/list_records.h"
#include "databases/load_databases.h"
#include "databases/regions.h"
#include "databases/user_list_setup.h"
#include "engine/construction_state.h"
#include "engine/file_locations.h"
#include "engine/panel_properties.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

const std::filesystem::path Shipped = std::filesystem::path(ORVEL_SOURCE_DIR) / "data" / "materials";

class ShippedListsTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        TFileLocations& f = FileLocations;
        f.OrvelMaterialsFile = Shipped / "Orvel Materials.xml";
        f.OrvelProfileFile = Shipped / "Orvel Profile.xml";
        f.OrvelGlazingFile = Shipped / "Orvel Glazing.xml";
        f.OrvelFlooringFile = Shipped / "Orvel Flooring.xml";
        f.OrvelAbsorptionFile = Shipped / "Orvel Absorption.xml";
        f.OrvelCoresFile = Shipped / "Orvel Cores.xml";
        f.FileLocationUserMaterials = user / "Materials" / "User Materials.xml";
        f.FileLocationUserProfile = user / "Materials" / "User Profile.xml";
        f.FileLocationUserGlazing = user / "Materials" / "User Glazing.xml";
        f.FileLocationUserFlooring = user / "Materials" / "User Flooring.xml";
        f.FileLocationUserAbsorption = user / "Materials" / "User Absorption.xml";
        CopyMissingUserLists(f, Shipped / "user");
        InitBlankLists(BlankLists);
    }

    static int Records(const char* name)
    {
        pugi::xml_document document;
        LoadListDocument(document, Shipped / name);
        return static_cast<int>(ListRecordNodes(document).size());
    }

    ScratchFolder user;
    RecordingNotifier notices;
};

} // namespace

TEST_F(ShippedListsTest, EveryRegionSeesEveryGenericProductWithoutAMessage)
{
    const int materials = Records("Orvel Materials.xml");
    EXPECT_GE(materials, 40);
    EXPECT_GE(Records("Orvel Glazing.xml"), 15);
    EXPECT_GE(Records("Orvel Profile.xml"), 10);
    EXPECT_GE(Records("Orvel Flooring.xml"), 15);
    EXPECT_GE(Records("Orvel Absorption.xml"), 15);
    EXPECT_GE(Records("Orvel Cores.xml"), 5);

    for (int region = -1; region < CountryCount; ++region) {
        RegionAll = region < 0;
        RegionFlags.fill(false);
        if (region >= 0)
            RegionFlags[static_cast<std::size_t>(region)] = true;
        LoadDatabases();
        EXPECT_TRUE(notices.Messages.empty()) << region << ": " << notices.Messages.front();
        notices.Messages.clear();
        EXPECT_EQ(MaterialsLast + 1, materials) << region;
        EXPECT_EQ(GlazingsLast + 1, Records("Orvel Glazing.xml")) << region;
        EXPECT_EQ(ProfilesLast + 1, Records("Orvel Profile.xml")) << region;
        EXPECT_EQ(FloorCoversLast + 1, Records("Orvel Flooring.xml")) << region;
        EXPECT_EQ(AbsorbersLast + 1, Records("Orvel Absorption.xml")) << region;
        EXPECT_EQ(CoresLast + 1, Records("Orvel Cores.xml")) << region;
    }
}

TEST_F(ShippedListsTest, ProductsHavePlausibleCriticalFrequencies)
{
    RegionAll = true;
    LoadDatabases();
    ASSERT_TRUE(notices.Messages.empty());
    auto find = [](const auto& list, int last, const std::string& name) -> const TPlate& {
        for (int i = 0; i <= last; ++i)
            if (list[static_cast<std::size_t>(i)].Name == name)
                return list[static_cast<std::size_t>(i)];
        ADD_FAILURE() << name << " is not shipped";
        return list[0];
    };
    struct Case {
        const char* name;
        double low, high; // Hz
    };
    const Case materials[] = {
        {"Gypsum board 12.5 mm standard", 2400, 3300}, {"Gypsum board 15 mm standard", 2000, 2800},
        {"Plywood 18 mm softwood", 900, 1600},         {"Dense concrete 150 mm", 100, 150},
        {"Clay brick 102.5 mm solid", 150, 250},       {"Steel sheet 1 mm", 11000, 13500}};
    for (const Case& c : materials) {
        const double fc = SheetCriticalFrequency(find(Materials, MaterialsLast, c.name).SideA);
        EXPECT_GE(fc, c.low) << c.name;
        EXPECT_LE(fc, c.high) << c.name;
    }
    const double glass = SheetCriticalFrequency(find(Glazings, GlazingsLast, "Float glass 6 mm").SideA);
    EXPECT_GE(glass, 1900);
    EXPECT_LE(glass, 2300);

    for (int i = 0; i <= MaterialsLast; ++i) {
        const TPlate& plate = Materials[static_cast<std::size_t>(i)];
        const double fc = SheetCriticalFrequency(plate.SideA);
        EXPECT_GT(fc, 20) << plate.Name;
        EXPECT_LT(fc, 40000) << plate.Name; // a lead sheet is limp: about 30 kHz
        EXPECT_EQ(plate.Manufacturer, "Generic");
        EXPECT_EQ(plate.SecuritySetting, 2);
    }
    for (int i = 0; i <= AbsorbersLast; ++i) {
        const TInfill& absorber = Absorbers[static_cast<std::size_t>(i)];
        EXPECT_GT(absorber.FlowResistivity, 1000) << absorber.Description;
        EXPECT_LT(absorber.FlowResistivity, 100000) << absorber.Description;
    }
}

TEST_F(ShippedListsTest, FactoryCopiesMatchTheProgramListsAndUserListsStartEmpty)
{
    for (const char* kind : {"Materials", "Profile", "Glazing", "Flooring", "Absorption"}) {
        EXPECT_EQ(ReadWholeFile(Shipped / (std::string("Orvel ") + kind + ".xml")),
                  ReadWholeFile(Shipped / "Program files" / (std::string("Factory ") + kind + ".xml")))
            << kind;
        pugi::xml_document document;
        LoadListDocument(document, Shipped / "user" / (std::string("User ") + kind + ".xml"));
        EXPECT_TRUE(ListRecordNodes(document).empty()) << kind;
    }
    // The copies are in place and a second start leaves them alone.
    std::ofstream(FileLocations.FileLocationUserGlazing, std::ios::app) << "<!-- edited -->";
    CopyMissingUserLists(FileLocations, Shipped / "user");
    EXPECT_NE(ReadWholeFile(FileLocations.FileLocationUserGlazing).find("edited"), std::string::npos);
}

TEST_F(ShippedListsTest, ShippedRecordsSurviveTheProgramsOwnWriters)
{
    pugi::xml_document shipped;
    LoadListDocument(shipped, Shipped / "Orvel Materials.xml");
    for (pugi::xml_node node : ListRecordNodes(shipped)) {
        TPlate first;
        ReadMaterialNode(node, first);
        pugi::xml_document again;
        WriteMaterialNode(again, first);
        TPlate second;
        ReadMaterialNode(again.document_element(), second);
        EXPECT_EQ(second.Name, first.Name);
        EXPECT_EQ(second.SideA.YoungsModulus, first.SideA.YoungsModulus);
        EXPECT_EQ(second.Core.E, first.Core.E);
        EXPECT_EQ(second.Profile.RibH, first.Profile.RibH);
        EXPECT_EQ(second.Region, first.Region);
    }
}
