/*
 * Tests the per-record XML writers and readers for materials, glazing, profiles, floor coverings
 * and absorbers. Most tests write a record with a Write…Node function and read it back with the
 * matching Read…Node, sometimes after changing one element first. Sandwich builds a fully filled
 * plate; MaterialXml writes it and can empty, set or remove one element; RecordXml parses that
 * text back into a node for a reader. The tests pin what round-trips exactly, which optional
 * elements fall back to fixed or blank-list values, and which bad values throw ListFileError
 * naming the element. They also pin the element order and root attributes of written files.
 */
#include "databases/blank_lists.h"
#include "databases/list_file.h"
#include "databases/list_records.h"
#include "databases/list_values.h"
#include "engine/program_state.h"
#include "tests/fixtures/floor_coverings.h"
#include "tests/fixtures/member_comparisons.h"
#include "tests/fixtures/profile_ribs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

namespace {

// A record element parsed from text, for readers.
class RecordXml {
  public:
    // A parse failure fails the test. The document lives in this object, so nodes from Node() are
    // only usable while it exists.
    explicit RecordXml(const std::string& xml) { EXPECT_TRUE(document_.load_string(xml.c_str())); }
    pugi::xml_node Node() const { return document_.document_element(); }

  private:
    pugi::xml_document document_;
};

std::string Text(pugi::xml_node record, const char* path)
{
    // The path is slash-separated; a missing step yields a null node, whose text reads as an empty
    // string.
    return record.first_element_by_path(path, '/').text().get();
}

// Sides and core get different values so a reader that mixes them up fails. The sheet moduli carry
// fractions so rounding shows, and the name runs past 45 characters so cutting shows.
TPlate Sandwich()
{
    TPlate plate;
    plate.Name = "Laminated gypsum board 2 x 12.5 mm with a bonding layer, long name over forty-five";
    plate.Sort = MatType::ElasticCore;
    plate.SecuritySetting = 2;
    plate.Category = MaterialCategory::Gypsum;
    plate.Manufacturer = "Generic";
    plate.Notes = "density and modulus: maker's data sheet; loss factor: typical published value";
    plate.Custom = true;
    plate.Region[3] = true;
    plate.Region[19] = true;
    plate.SideA = {{"", 800, 0.012, 2.5e9 + 0.4, 0.22}, 0.0125, 0xFFFFFF, 1};
    plate.SideB = {{"", 790, 0.011, 2.4e9 + 0.6, 0.27}, 0.0125, 0xEEEEEE, 2};
    plate.Core = {"Visco-elastic glue", 1100, 0.3, 1.0e6, 0.45, 12, 0.0005, 0xD8E9FC, 7};
    plate.OrthoRatio = 1.5;
    plate.AnisotropicRatio = 0.4;
    plate.Profile.Name = "Flat";
    SetRibs(plate.Profile, 0.001, 0.076, 0.017, 0.002);
    return plate;
}

// Every value of a material element comes back as written, bit for bit, but the first
// sheet's Young's modulus, which the file keeps whole.
void ExpectSamePlate(const TPlate& read, const TPlate& written)
{
    ExpectEqualMembers(read, written, &TPlate::Name, &TPlate::Sort, &TPlate::SecuritySetting,
                       &TPlate::Manufacturer, &TPlate::Notes, &TPlate::Custom, &TPlate::AllRegions,
                       &TPlate::Region, &TPlate::OrthoRatio);
    // The first sheet's name is not compared with its own written value, which is empty. It must
    // equal the plate name cut to 45 characters.
    EXPECT_EQ(read.SideA.Name.str(), written.Name.substr(0, 45));
    using Sheet = TSheetMaterial;
    ExpectEqualMembers(read.SideA, written.SideA, &Sheet::Density, &Sheet::eta, &Sheet::PoissonsRatio,
                       &Sheet::Thickness, &Sheet::Colour, &Sheet::Texture);
    // SideA's 2.5e9 + 0.4 comes back as the whole number 2500000000, while SideB's 2.4e9 + 0.6
    // must come back exact.
    EXPECT_EQ(read.SideA.YoungsModulus, std::nearbyint(written.SideA.YoungsModulus));
    ExpectEqualMembers(read.SideB, written.SideB, &Sheet::Density, &Sheet::YoungsModulus, &Sheet::eta,
                       &Sheet::PoissonsRatio, &Sheet::Thickness, &Sheet::Colour, &Sheet::Texture);
    using Core = TCoreMaterial;
    ExpectEqualMembers(read.Core, written.Core, &Core::Description, &Core::Density, &Core::E, &Core::eta,
                       &Core::Plateau, &Core::T, &Core::PoissonsRatio, &Core::Colour, &Core::Texture);
    ExpectEqualMembers(read.Profile, written.Profile, &TProfile::Name, &TProfile::RibL, &TProfile::RibH,
                       &TProfile::RibW, &TProfile::RibV);
}

// A material element written by the writer, with one element changed or removed.
std::string MaterialXml(const char* path = nullptr, const char* text = nullptr)
{
    pugi::xml_document document;
    WriteMaterialNode(document, Sandwich());
    // With a path but no text the element is removed. With text it is set, so "" keeps the element
    // but empties it.
    if (path != nullptr) {
        pugi::xml_node node = document.document_element().first_element_by_path(path, '/');
        if (text == nullptr)
            node.parent().remove_child(node);
        else
            node.text().set(text);
    }
    std::ostringstream out;
    document.save(out);
    return out.str();
}

} // namespace

TEST(MaterialRecord, RoundTripKeepsEveryFieldAndRoundsOnlySideAModulus)
{
    const TPlate written = Sandwich();
    pugi::xml_document document;
    WriteMaterialNode(document, written);
    TPlate read;
    read.Lx = 0.6;
    ReadMaterialNode(document.document_element(), read);
    ExpectSamePlate(read, written);
    EXPECT_EQ(read.Category, MaterialCategory::Gypsum);
    EXPECT_EQ(read.AnisotropicRatio, 0.4);
    EXPECT_EQ(read.NumberOfLinings, 1);
    EXPECT_EQ(read.Lx, 0.6); // where the layer sits is not the material's
    EXPECT_EQ(Text(document.document_element(), "Notes"), written.Notes.str());
    // Sheets carry a Plateau element too, written here as 0, matching the core's element list.
    EXPECT_EQ(Text(document.document_element(), "SideA/Plateau"), "0");
}

TEST(MaterialRecord, SecondSheetPoissonsRatioSurvivesAndOldFilesStillRead)
{
    // Written as SideB/PoissonsRatio and read back from there.
    TPlate read;
    ReadMaterialNode(RecordXml(MaterialXml()).Node(), read);
    EXPECT_EQ(read.SideB.PoissonsRatio, 0.27);

    // Older files kept it as Core/PoissonsRatio2.
    RecordXml old(MaterialXml("SideB/PoissonsRatio"));
    old.Node().child("Core").append_child("PoissonsRatio2").text().set("0.31");
    ReadMaterialNode(old.Node(), read);
    EXPECT_EQ(read.SideB.PoissonsRatio, 0.31);

    // The same plate is reused, so 0.3 here shows the fallback overwrites the 0.31 left by the
    // previous read.
    RecordXml neither(MaterialXml("SideB/PoissonsRatio"));
    ReadMaterialNode(neither.Node(), read);
    EXPECT_EQ(read.SideB.PoissonsRatio, 0.3);
}

TEST(MaterialRecord, OptionalElementsTakeTheBlankMaterialsValues)
{
    struct Case {
        const char* path;
        const char* text; // nullptr: removed
        double TPlate::*field;
        double expected;
    };
    // A missing AnisotropicRatio gives 1.0. The values tried below 0.001 (0 and 0.0005) become
    // 0.035, while 0.001 itself is kept. A missing OrthotropicRatio gives 1.0.
    const Case cases[] = {
        {"SideA/AnisotropicRatio", nullptr, &TPlate::AnisotropicRatio, 1.0},
        {"SideA/AnisotropicRatio", "0", &TPlate::AnisotropicRatio, 0.035},
        {"SideA/AnisotropicRatio", "0.0005", &TPlate::AnisotropicRatio, 0.035},
        {"SideA/AnisotropicRatio", "0.001", &TPlate::AnisotropicRatio, 0.001},
        {"SideA/OrthotropicRatio", nullptr, &TPlate::OrthoRatio, 1.0},
    };
    for (const Case& c : cases) {
        TPlate read;
        ReadMaterialNode(RecordXml(MaterialXml(c.path, c.text)).Node(), read);
        EXPECT_EQ(read.*c.field, c.expected) << c.path << " " << (c.text ? c.text : "(absent)");
    }
    TPlate read;
    // Missing Poisson's ratios fall back to 0.3, a missing core name to empty, and an unknown
    // Category to Other rather than an error.
    ReadMaterialNode(RecordXml(MaterialXml("SideA/PoissonsRatio")).Node(), read);
    EXPECT_EQ(read.SideA.PoissonsRatio, 0.3);
    ReadMaterialNode(RecordXml(MaterialXml("Core/PoissonsRatio")).Node(), read);
    EXPECT_EQ(read.Core.PoissonsRatio, 0.3);
    ReadMaterialNode(RecordXml(MaterialXml("Core/Name")).Node(), read);
    EXPECT_EQ(read.Core.Description, "");
    ReadMaterialNode(RecordXml(MaterialXml("Category", "Spaceship")).Node(), read);
    EXPECT_EQ(read.Category, MaterialCategory::Other);
}

TEST(MaterialRecord, BadValuesFailNamingTheElementAndLeaveTheDestination)
{
    struct Case {
        const char* path;
        const char* text; // nullptr: removed
    };
    // The cases cover non-numbers, and missing or empty required numbers. They also cover a
    // decimal comma, an unknown Type, empty or non-boolean region flags, a fractional colour and a
    // missing profile rib; each must throw.
    const Case cases[] = {{"SideA/Density", "abc"},     {"SideA/Density", nullptr}, {"SideA/Density", ""},
                          {"Core/Thickness", "1,5"},    {"Type", "Wobbly"},         {"Region/Custom", ""},
                          {"Region/AllRegions", "yes"}, {"SideB/Colour", "1.5"},    {"Profile/RibV", nullptr},
                          {"Region/Chile", "maybe"}};
    for (const Case& c : cases) {
        // The marked name must survive each failure, showing the reader did not write the name
        // into the destination before failing.
        TPlate destination = Sandwich();
        destination.Name = "untouched";
        try {
            ReadMaterialNode(RecordXml(MaterialXml(c.path, c.text)).Node(), destination);
            ADD_FAILURE() << c.path << " was accepted";
        } catch (const ListFileError& error) {
            // Element() returns the same slash path the case used, and the message text includes
            // it.
            EXPECT_EQ(error.Element(), c.path);
            EXPECT_NE(std::string(error.what()).find(c.path), std::string::npos) << error.what();
        }
        EXPECT_EQ(destination.Name, "untouched") << c.path;
    }
}

// Sandwich writes Chile and USA as true. Read into a fresh plate, an emptied USA leaves Region[19]
// false and a removed Chile leaves Region[3] false, while "TRUE" sets it. Together with the
// "maybe" case, empty or absent flags are skipped, but other text must be a boolean.
TEST(MaterialRecord, RegionCountriesLeftEmptyOrAbsentKeepTheirFlag)
{
    TPlate read;
    ReadMaterialNode(RecordXml(MaterialXml("Region/USA", "")).Node(), read);
    EXPECT_FALSE(read.Region[19]);
    ReadMaterialNode(RecordXml(MaterialXml("Region/Chile")).Node(), read);
    EXPECT_FALSE(read.Region[3]);
    ReadMaterialNode(RecordXml(MaterialXml("Region/Chile", "TRUE")).Node(), read);
    EXPECT_TRUE(read.Region[3]);
}

// 258 is 256 + 2, so keeping the low eight bits gives 2. A 60-character core name is cut to 45.
TEST(MaterialRecord, SecurityKeepsTheLowEightBitsAndLongNamesAreCut)
{
    TPlate read;
    ReadMaterialNode(RecordXml(MaterialXml("SecuritySetting", "258")).Node(), read);
    EXPECT_EQ(read.SecuritySetting, 2);
    ReadMaterialNode(RecordXml(MaterialXml("Core/Name", std::string(60, 'c').c_str())).Node(), read);
    EXPECT_EQ(read.Core.Description.str().size(), 45u);
}

// Glazing is written with Category "Empty" and AnisotropicRatio 1 whatever the plate holds (here
// Gypsum and 0.4). On reading, Category, AnisotropicRatio and NumberOfLinings come from the blank
// glazing.
TEST(GlazingRecord, RoundTripReadsTheLaminatedFormAndKeepsTheBlanksOtherFields)
{
    TPlate written = Sandwich();
    written.Category = MaterialCategory::Glazing;
    pugi::xml_document document;
    WriteGlazingNode(document, written);
    const pugi::xml_node node = document.document_element();
    EXPECT_EQ(Text(node, "Category"), "Empty");
    EXPECT_EQ(Text(node, "Notes"), written.Notes.str());
    EXPECT_EQ(Text(node, "SideA/AnisotropicRatio"), "1");

    TPlate read;
    ReadGlazingNode(node, read);
    ExpectSamePlate(read, written);
    const TPlate& blank = DefaultBlankLists().BlankGlazing;
    EXPECT_EQ(read.Category, blank.Category);
    EXPECT_EQ(read.AnisotropicRatio, blank.AnisotropicRatio);
    EXPECT_EQ(read.NumberOfLinings, blank.NumberOfLinings);
}

TEST(GlazingRecord, PropertiesAloneGiveTheBlankGlazingWithItsFirstSheetReplaced)
{
    // This record has only a Properties group, with no sides, core or profile. -1 reads as true,
    // so UK sets Region[18], and Damping fills the first sheet's eta.
    RecordXml only(R"(<Glazing><Name>Float glass 4 mm</Name><Type>Isotropic</Type>
        <SecuritySetting>0</SecuritySetting><Region><Custom>0</Custom><AllRegions>-1</AllRegions><UK>-1</UK></Region>
        <Properties><Density>2500</Density><YoungsModulus>7E10</YoungsModulus><Damping>0.03</Damping>
        <Thickness>0.004</Thickness><Colour>123</Colour><Texture>3</Texture></Properties></Glazing>)");
    TPlate read;
    ReadGlazingNode(only.Node(), read);
    TPlate expected = DefaultBlankLists().BlankGlazing;
    EXPECT_EQ(read.Name, "Float glass 4 mm");
    EXPECT_TRUE(read.Region[18]);
    EXPECT_EQ(read.Manufacturer, "");
    EXPECT_EQ(read.SideA.YoungsModulus, 7e10);
    EXPECT_EQ(read.SideA.eta, 0.03);
    EXPECT_EQ(read.SideA.Thickness, 0.004);
    EXPECT_EQ(read.SideA.Colour, 123);
    EXPECT_EQ(read.SideA.Texture, 3);
    EXPECT_EQ(read.Profile.RibL, 0.0111);
    EXPECT_EQ(read.SideB.Thickness, expected.SideB.Thickness);
    EXPECT_EQ(read.Core.T, expected.Core.T);

    // With neither Properties nor sides, the first sheet and profile come from the blank glazing,
    // even though the plate still holds the previous record's values.
    RecordXml neither(
        R"(<Glazing><Name>Bare</Name><Type>ElasticCore</Type><SecuritySetting>1</SecuritySetting>
        <Region><Custom>-1</Custom><AllRegions>0</AllRegions></Region></Glazing>)");
    ReadGlazingNode(neither.Node(), read);
    EXPECT_EQ(read.Sort, MatType::ElasticCore);
    EXPECT_EQ(read.SecuritySetting, 1);
    EXPECT_TRUE(read.Custom);
    EXPECT_EQ(read.SideA.Thickness, expected.SideA.Thickness);
    EXPECT_EQ(read.Profile.RibL, expected.Profile.RibL);
}

TEST(ProfileRecord, RoundTripKeepsNotesAndReadsInPlace)
{
    TProfile written;
    written.Name = "Trapezoidal steel deck 35/200";
    written.Notes = "Rib 35 mm high every 200 mm";
    written.Type = MatType::Trapezoidal;
    written.SecuritySetting = 2;
    written.Manufacturer = "Generic";
    written.AllRegions = true;
    written.Region.fill(true);
    SetRibs(written, 0.11, 0.2, 0.035, 0.05);
    pugi::xml_document document;
    WriteProfileNode(document, written);
    // The name is also written inside the nested Profile group, besides the record's own Name
    // element.
    EXPECT_EQ(Text(document.document_element(), "Profile/Name"), written.Name.str());

    TProfile read;
    read.Custom = true; // read from the file
    ReadProfileNode(document.document_element(), read);
    ExpectEqualMembers(read, written, &TProfile::Name, &TProfile::Notes, &TProfile::Type, &TProfile::Region);
    EXPECT_EQ(read.SecuritySetting, 2);
    EXPECT_EQ(read.Manufacturer, "Generic");
    // Custom was true before reading and is false now, so the reader sets it from the file's
    // value.
    EXPECT_FALSE(read.Custom);
    EXPECT_TRUE(read.AllRegions);
    // SetRibs took width first: 0.11, 0.2, 0.035 and 0.05 come back as RibW, RibL, RibH and RibV.
    EXPECT_EQ(read.RibL, 0.2);
    EXPECT_EQ(read.RibH, 0.035);
    EXPECT_EQ(read.RibW, 0.11);
    EXPECT_EQ(read.RibV, 0.05);
}

TEST(FloorCoverRecord, RoundTripFillsBothImprovementsAndKeepsComputedFields)
{
    TFloorCover written;
    written.Name = "Carpet 7 mm on felt underlay";
    written.Notes = "Needle felt";
    written.Category = FloorCategory::Carpet;
    written.Underlay = true;
    written.CoverType = BaseFloor::All;
    written.Source = OrvelDataSource::Calculated;
    written.Manufacturer = "Generic";
    written.Region[6] = true;
    floor_coverings::SetSheets(written, {0.007, 300, 1e7, 0.2, 1.1, 0.35, 0x203040, 5},
                               {0.005, 150, 2e5, 0.25, 1.2, 0.4, 0x506070, 6});
    // Twenty-eight distinct values, from -2 in steps of 1.5, so a shifted or dropped band would
    // show.
    for (int b = 0; b < 28; ++b)
        written.MeasuredDeltaL[static_cast<std::size_t>(b)] = b * 1.5 - 2;
    pugi::xml_document document;
    WriteFloorCoverNode(document, written);

    TFloorCover read;
    // The stiffness is set before reading and must be unchanged afterwards, so the reader leaves
    // this field alone.
    read.DynamicStiffness = 7e6;
    ReadFloorCoverNode(document.document_element(), read);
    using Cover = TFloorCover;
    ExpectEqualMembers(read, written, &Cover::Name, &Cover::Notes, &Cover::Category, &Cover::Region,
                       &Cover::MeasuredDeltaL);
    EXPECT_TRUE(read.Underlay);
    EXPECT_EQ(read.CoverType, BaseFloor::All);
    EXPECT_EQ(read.Source, OrvelDataSource::Calculated);
    // The second sheet given to SetSheets is the underlay: its 2e5, 0.4 and 6 come back as the
    // underlay's modulus, Poisson's ratio and texture.
    EXPECT_EQ(read.UnderlayElasticModulus, 2e5);
    EXPECT_EQ(read.UnderlayPoissonsRatio, 0.4);
    EXPECT_EQ(read.UnderlayTexture, 6);
    // DeltaL is filled from the measured values read from the file.
    EXPECT_EQ(read.DeltaL, written.MeasuredDeltaL);
    EXPECT_EQ(read.DynamicStiffness, 7e6);
}

TEST(FloorCoverRecord, SourceXxxIsMeasuredAndAbsentOptionalsTakeTheBlanksValues)
{
    pugi::xml_document document;
    TFloorCover written;
    written.Source = OrvelDataSource::Calculated;
    WriteFloorCoverNode(document, written);
    pugi::xml_node node = document.document_element();
    // Source text "XXX" reads as Measured. Missing UnderlayDamping and PoissonsRatio fall back to
    // 0.1 and 0.3, and an unknown Category to Miscellaneous.
    node.first_element_by_path("IsolationGain/Source").text().set("XXX");
    node.child("Properties").remove_child("UnderlayDamping");
    node.child("Properties").remove_child("PoissonsRatio");
    node.child("Category").text().set("Hovercraft");
    TFloorCover read;
    ReadFloorCoverNode(node, read);
    EXPECT_EQ(read.Source, OrvelDataSource::Measured);
    EXPECT_EQ(read.UnderlayDamping, 0.1);
    EXPECT_EQ(read.PoissonsRatio, 0.3);
    EXPECT_EQ(read.Category, FloorCategory::Miscellaneous);

    node.child("Underlay").text().set("");
    read.Underlay = true;
    ReadFloorCoverNode(node, read);
    EXPECT_TRUE(read.Underlay); // an empty Underlay leaves the flag

    // Unlike an unknown Category, an unknown CoverType throws.
    node.child("CoverType").text().set("Floating");
    EXPECT_THROW(ReadFloorCoverNode(node, read), ListFileError);
}

TEST(AbsorberRecord, RoundTripStoresTheFlowResistivityUnderDamping)
{
    TInfill written;
    written.Description = "Glass wool 50 mm, 16 kg/m3";
    written.Notes = "Batts";
    written.Category = InfillCategory::FibreGlass;
    written.Manufacturer = "Generic";
    written.Region[0] = true;
    written.Density = 16;
    written.FlowResistivity = 6500;
    written.Thickness = 0.05;
    written.Colour = 0x80FFFF;
    written.Texture = 7;
    pugi::xml_document document;
    WriteAbsorptionNode(document, written);
    // The flow resistivity is written as Properties/Damping, so 6500 appears there as text.
    EXPECT_EQ(Text(document.document_element(), "Properties/Damping"), "6500");

    TInfill read;
    read.Installed = true;
    ReadAbsorptionNode(document.document_element(), read);
    ExpectEqualMembers(read, written, &TInfill::Description, &TInfill::Notes, &TInfill::Category,
                       &TInfill::Manufacturer, &TInfill::Region, &TInfill::Colour);
    EXPECT_EQ(read.Density, 16);
    EXPECT_EQ(read.FlowResistivity, 6500);
    EXPECT_EQ(read.Thickness, 0.05);
    EXPECT_EQ(read.Texture, 7);
    // Installed was set before reading and is still true, so the reader leaves it alone.
    EXPECT_TRUE(read.Installed);

    // "Empty", empty text and a missing Category element all read as AllInfillCategories.
    for (const char* category : {"Empty", ""}) {
        document.document_element().child("Category").text().set(category);
        ReadAbsorptionNode(document.document_element(), read);
        EXPECT_EQ(read.Category, InfillCategory::AllInfillCategories);
    }
    document.document_element().remove_child("Category");
    ReadAbsorptionNode(document.document_element(), read);
    EXPECT_EQ(read.Category, InfillCategory::AllInfillCategories);
}

// The names of the elements a group holds, in file order.
std::string ChildNames(pugi::xml_node group)
{
    // The names are joined with single spaces, with no leading space, so a group with no children
    // gives an empty string.
    std::string names;
    for (pugi::xml_node child : group.children())
        names += (names.empty() ? "" : " ") + std::string(child.name());
    return names;
}

TEST(RecordElements, StandInTheOrderTheListFilesKeep)
{
    // Sheets share a start and an end; only SideA adds OrthotropicRatio and AnisotropicRatio
    // between them. Glazing uses the same layout as materials, and a profile record holds the
    // common elements plus one Profile group.
    const std::string record = "Name Type SecuritySetting Category Manufacturer Notes Region";
    const std::string skinStart = "Density YoungsModulus Damping Plateau Thickness ";
    const std::string skinEnd = "PoissonsRatio Colour Texture";
    const std::string core =
        "Name Density YoungsModulus Damping Plateau Thickness PoissonsRatio Colour Texture";
    const std::string profile = "Name RibL RibH RibW RibV";
    pugi::xml_document material, glazing, profiles;
    WriteMaterialNode(material, Sandwich());
    WriteGlazingNode(glazing, Sandwich());
    TProfile deck;
    SetRibs(deck, 0.11, 0.2, 0.035, 0.05);
    WriteProfileNode(profiles, deck);
    const struct {
        pugi::xml_node Group;
        std::string Children;
    } cases[] = {
        {material.document_element(), record + " SideA Core SideB Profile Measurement"},
        {material.child("Material").child("SideA"),
         skinStart + "OrthotropicRatio AnisotropicRatio " + skinEnd},
        {material.child("Material").child("Core"), core},
        {material.child("Material").child("SideB"), skinStart + skinEnd},
        {material.child("Material").child("Profile"), profile},
        {glazing.document_element(), record + " SideA Core SideB Profile Measurement"},
        {glazing.child("Glazing").child("SideA"), skinStart + "OrthotropicRatio AnisotropicRatio " + skinEnd},
        {glazing.child("Glazing").child("Core"), core},
        {glazing.child("Glazing").child("SideB"), skinStart + skinEnd},
        {glazing.child("Glazing").child("Profile"), profile},
        {profiles.document_element(), record + " Profile"},
        {profiles.child("Profile").child("Profile"), profile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Group.path());
        EXPECT_EQ(ChildNames(c.Group), c.Children);
    }
}

// The attributes are checked by position: xmlns must be first and Release last, with Version among
// them.
TEST(ListDocument, HasTheDeclarationAndARootWithItsThreeAttributes)
{
    pugi::xml_document document;
    const pugi::xml_node root = NewListDocument(document, ListKind::Glazing);
    EXPECT_EQ(document.first_child().type(), pugi::node_declaration);
    EXPECT_STREQ(root.name(), "OrvelGlazing");
    EXPECT_STREQ(root.first_attribute().name(), "xmlns");
    EXPECT_STREQ(root.attribute("Version").value(), "8.0");
    EXPECT_STREQ(root.attribute("Release").value(), "12");
    EXPECT_STREQ(root.last_attribute().name(), "Release");
}
