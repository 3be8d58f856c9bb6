/*
 * Tests the construction record helpers. These cover fixed-length names, clearing and copying
 * plates, the defaults set by the Init functions, the conversion of older material records and the
 * empty state of TLoadedLists. Each test starts from a record with recognisable values and checks
 * which fields a helper keeps or resets.
 */
#include "engine/construction_records.h"
#include "engine/loaded_lists.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
// Non-default values such as density 800, three linings and a 0.6 × 2.7 m size let the tests see
// which fields a helper keeps.
TPlate GypsumBoard()
{
    TPlate plate;
    plate.Name = "Gypsum board";
    plate.SideA.Name = "Gypsum";
    plate.SideA.Density = 800;
    plate.SideA.Thickness = 0.0125;
    plate.NumberOfLinings = 3;
    plate.Lx = 0.6;
    plate.Ly = 2.7;
    return plate;
}
} // namespace

TEST(ShortString, CutsLongTextAtWholeCharacters)
{
    // The limit counts characters, not bytes.
    ShortString<5> name = "abcdefgh";
    EXPECT_EQ(name, "abcde");
    name = "äöüßéè"; // two bytes a character: the cut must not split one
    EXPECT_EQ(name.str(), "äöüßé");
    TSolid solid;
    solid.Name = std::string(60, 'x');
    // A 60-character name is cut to 45.
    EXPECT_EQ(solid.Name.str().size(), 45u);
}

TEST(ConstructionRecords, ClearPlateKeepsSidesAndCore)
{
    TPlate plate = GypsumBoard();
    plate.Core.T = 0.05;
    // Name, kind, ratio and linings are reset, while SideA and Core keep their values.
    ClearPlate(plate);
    EXPECT_EQ(plate.Name, "");
    EXPECT_EQ(plate.Sort, MatType::Orthotropic);
    EXPECT_EQ(plate.OrthoRatio, 1.0);
    EXPECT_EQ(plate.NumberOfLinings, 1);
    EXPECT_EQ(plate.SideA.Density, 800);
    EXPECT_EQ(plate.Core.T, 0.05);
}

TEST(ConstructionRecords, AssignPlateKeepsTheDestinationsPlateSize)
{
    TPlate destination;
    destination.Lx = 1.2;
    destination.Ly = 3.0;
    // Everything is copied except Lx and Ly.
    AssignPlate(destination, GypsumBoard());
    EXPECT_EQ(destination.Name, "Gypsum board");
    EXPECT_EQ(destination.NumberOfLinings, 3);
    EXPECT_EQ(destination.Lx, 1.2);
    EXPECT_EQ(destination.Ly, 3.0);
}

TEST(ConstructionRecords, InitMultiLayerLeavesOnlyLayerZero)
{
    TMultiLayer panel;
    InitMultiLayer(panel, GypsumBoard());
    EXPECT_EQ(panel.Layers[0].NumberOfLinings, 3);
    for (int i = 1; i < LayersPerPanel; ++i) {
        // The other layers still carry the plate's SideA but have no linings.
        EXPECT_EQ(panel.Layers[i].NumberOfLinings, 0);
        EXPECT_EQ(panel.Layers[i].SideA.Density, 800);
    }
}

TEST(ConstructionRecords, DefaultsOfCavityFacingAndInfill)
{
    TCavity cavity;
    cavity.LeftFixing = 3;
    // The cavity gets a depth of 0.1 m, a spacing of 0.6 m and connection code 1, while the
    // fixings keep their values.
    InitCavity(cavity);
    EXPECT_EQ(cavity.D, 0.1);
    EXPECT_EQ(cavity.StudSpacing, 0.6);
    EXPECT_EQ(cavity.Resistance, 2700);
    EXPECT_TRUE(cavity.Absorber.Installed);
    EXPECT_EQ(cavity.Absorber.Colour, 0xB7F0FF);
    EXPECT_EQ(cavity.Absorber.FlowResistivity, 10000);
    EXPECT_EQ(cavity.Connection, 1);
    EXPECT_EQ(cavity.Core.E, 7.0e6);
    EXPECT_EQ(cavity.Core.Colour, 0xFFFF80);
    EXPECT_EQ(cavity.LeftFixing, 3) << "fixings are left as they were";

    TFacingMaterial facing;
    // A zero fourth argument leaves Applied false, and 1.0 sets it.
    InitFacingMaterial(facing, 1, 0.05, 0, 5000);
    EXPECT_FALSE(facing.Applied);
    InitFacingMaterial(facing, 1, 0.05, 1.0, 5000);
    EXPECT_TRUE(facing.Applied);
    EXPECT_EQ(facing.Description, "Facing");

    TInfill source;
    source.Installed = false;
    source.Manufacturer = "kept out";
    TInfill destination;
    destination.Manufacturer = "mine";
    // Installed ends up true even though the source is false, and the destination's manufacturer
    // is kept.
    AssignInfill(destination, source);
    EXPECT_TRUE(destination.Installed);
    EXPECT_EQ(destination.Manufacturer, "mine");
}

TEST(ConstructionRecords, KindTextsAndOlderLayers)
{
    std::string text = "unchanged";
    // A kind outside the known values leaves the text as it was.
    MatTypeText(static_cast<MatType>(7), text);
    EXPECT_EQ(text, "unchanged");
    MatTypeText(MatType::InElasticCore, text);
    EXPECT_EQ(text, "InElastic Core");

    TOldMaterial old;
    old.Sort = MatType::ElasticCore;
    old.SkinT1 = 0.0125;
    old.SkinT2 = 0.0125;
    old.T = 0.05;
    old.thickness = 0.0125;
    // A core kind adds both skins to the core: 0.0125 + 0.0125 + 0.05 = 0.075. An isotropic kind
    // uses the thickness alone.
    EXPECT_DOUBLE_EQ(OldMaterialThickness(old), 0.075);
    old.Sort = MatType::Isotropic;
    EXPECT_DOUBLE_EQ(OldMaterialThickness(old), 0.0125);

    old.Name = "Old board";
    old.CoreColour = 77;
    old.SkinT2Colour = 160000;
    TPlate plate;
    plate.SideA.Texture = 5;
    plate.Name = "caller's";
    // Sides and core come from the old record and the texture is reset to 0, while the plate's own
    // Name is left alone.
    ConvertOldMaterial(old, plate);
    EXPECT_EQ(plate.SideA.Name, "Old board");
    EXPECT_EQ(plate.SideA.Thickness, 0.0125);
    EXPECT_EQ(plate.SideA.Texture, 0);
    EXPECT_EQ(plate.Core.Colour, 77);
    EXPECT_EQ(plate.SideB.Colour, 160000);
    EXPECT_EQ(plate.Name, "caller's");
}

TEST(ConstructionState, ListsStartEmpty)
{
    // Held on the heap; the arrays have 1501, 501 and 501 entries.
    const auto lists = std::make_unique<TLoadedLists>();
    EXPECT_TRUE(ListIsEmpty(lists->MaterialsLast));
    EXPECT_TRUE(ListIsEmpty(lists->FloorCoversLast));
    EXPECT_EQ(lists->Materials.size(), 1501u);
    EXPECT_EQ(lists->Absorbers.size(), 501u);
    EXPECT_EQ(lists->Profiles.size(), 501u);
}
