/*
 * Tests reading and writing floor coverings and joist properties as XML elements under an
 * OrvelConstruction root. Helpers build a reference covering, wrap element text in a root for
 * parsing, and serialize a covering to unindented text. The tests check the written layout,
 * round-tripped values, and how unknown names, empty texts and comma decimals are read. A
 * malformed or missing value must raise EngineError naming the element path and leave the target
 * record as it was. Readers find their element by its position among the root's children.
 */
#include "engine/engine_error.h"
#include "engine/floor_xml.h"
#include "tests/fixtures/floor_coverings.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <sstream>
#include <string>

namespace {
// Reference covering; each measured band holds 0.5·b + 0.25 so bands are told apart, e.g. band 4
// is 2.25 and band 17 is 8.75.
TFloorCover Covering()
{
    TFloorCover cover = floor_coverings::Covering(
        "Oak parquet on foam", FloorCategory::Timber, BaseFloor::All, OrvelDataSource::Calculated, true,
        {0.014, 700, 1.2e10, 0.05, 0.5, 0.35, 0x0033AA, 4}, {0.003, 30, 4.5e5, 0.2, 1, 0.25, 0xFFFFFF, 7});
    for (int b = 0; b < 28; ++b)
        cover.MeasuredDeltaL[b] = 0.5 * b + 0.25;
    return cover;
}

// A document whose root holds one element of the given text at position 0.
void Parse(pugi::xml_document& document, const std::string& element)
{
    ASSERT_TRUE(document.load_string(("<OrvelConstruction>" + element + "</OrvelConstruction>").c_str()));
}

// Serializes without indentation so a test can search the text for an exact element such as
// "<CoverType>1</CoverType>".
std::string Written(const TFloorCover& cover)
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("OrvelConstruction");
    WriteFloorCoveringXml(cover, root);
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return text.str();
}
} // namespace

TEST(FloorCoveringXml, RoundTrip)
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("OrvelConstruction");
    TFloorCover cover = Covering();
    // A whole value in a written band shows the number format: 7 is written as "7.0".
    cover.MeasuredDeltaL[24] = 7;
    const pugi::xml_node element = WriteFloorCoveringXml(cover, root);
    EXPECT_STREQ(element.name(), "FloorCovering");
    EXPECT_STREQ(element.first_child().name(), "Description");
    EXPECT_STREQ(element.child("CoverType").text().get(), "All");
    EXPECT_STREQ(element.child("Underlay").text().get(), "True");
    EXPECT_STREQ(element.child("Damping").text().get(), "0.05");
    const pugi::xml_node reduction = element.child("ImpactSoundReduction");
    // Only bands 4 to 24 are written, 21 elements from F50 to F5k in that order.
    EXPECT_STREQ(reduction.first_child().name(), "F50");
    EXPECT_STREQ(reduction.last_child().name(), "F5k");
    EXPECT_STREQ(reduction.child("F5k").text().get(), "7.0"); // one decimal
    // Band 17 holds 0.5·17 + 0.25 = 8.75.
    EXPECT_STREQ(reduction.child("F1k").text().get(), "8.75"); // kept whole: one decimal would lose it
    int bands = 0;
    for (pugi::xml_node band : reduction.children())
        bands += band ? 1 : 0;
    EXPECT_EQ(bands, 21);

    TFloorCover read;
    // The −1 fill reveals which bands reading leaves alone, and Notes shows that notes are not
    // read from the element.
    read.MeasuredDeltaL.fill(-1);
    read.Notes = "kept";
    ReadFloorCoveringXml(read, document, 0);
    EXPECT_EQ(read.Name, cover.Name);
    EXPECT_EQ(read.CoverType, BaseFloor::All);
    EXPECT_EQ(read.Category, FloorCategory::Timber);
    EXPECT_TRUE(read.Underlay);
    EXPECT_EQ(read.Source, OrvelDataSource::Calculated);
    EXPECT_DOUBLE_EQ(read.Thickness, 0.014);
    EXPECT_DOUBLE_EQ(read.UnderlayThickness, 0.003);
    EXPECT_DOUBLE_EQ(read.ElasticModulus, 1.2e10);
    EXPECT_DOUBLE_EQ(read.UnderlayPoissonsRatio, 0.25);
    EXPECT_EQ(read.Colour, 0x0033AA);
    EXPECT_EQ(read.UnderlayTexture, 7);
    EXPECT_EQ(read.Notes, "kept");
    // Bands outside 50 Hz..5 kHz are not in the file: the record keeps its own.
    EXPECT_EQ(read.MeasuredDeltaL[3], -1);
    EXPECT_EQ(read.MeasuredDeltaL[25], -1);
    // Band 4 is the F50 element, read back as 0.5·4 + 0.25.
    EXPECT_EQ(read.MeasuredDeltaL[4], 2.25);
    // DeltaL is expected to equal MeasuredDeltaL in every band, kept outer ones included, so band
    // 27 shows the −1 that was never read.
    EXPECT_DOUBLE_EQ(read.DeltaL[10], read.MeasuredDeltaL[10]);
    EXPECT_EQ(read.DeltaL[27], -1);
}

TEST(FloorCoveringXml, UnknownNamesAndAbsentValues)
{
    pugi::xml_document document;
    std::string bands;
    for (const char* band :
         {"F50",  "F63",  "F80", "F100",  "F125", "F160", "F200", "F250",  "F315", "F400", "F500",
          "F630", "F800", "F1k", "F1k25", "F1k6", "F2k",  "F2k5", "F3k15", "F4k",  "F5k"})
        bands += std::string("<") + band + ">1,5</" + band + ">";
    // Unknown names for the cover type, category and source, plus an empty Underlay, test the
    // fallback of each field.
    Parse(document, "<FloorCovering><Description>Old</Description><CoverType>Concrete</CoverType>"
                    "<Category>Linoleum</Category><Underlay></Underlay><Thickness>0,004</Thickness>"
                    "<UnderLayThickness>0</UnderLayThickness><Density>1300</Density>"
                    "<UnderlayDensity>0</UnderlayDensity><Source>XXX</Source>"
                    "<ImpactSoundReduction>" +
                        bands + "</ImpactSoundReduction></FloorCovering>");
    // Starting from the reference covering makes it visible which fields reading overwrites and
    // which it keeps.
    TFloorCover read = Covering();
    ReadFloorCoveringXml(read, document, 0);
    // An unknown cover type reads as the raw value 255, an unknown category as Miscellaneous, and
    // an unknown source as Measured.
    EXPECT_EQ(static_cast<int>(read.CoverType), 255);
    EXPECT_EQ(read.Category, FloorCategory::Miscellaneous);
    EXPECT_TRUE(read.Underlay); // an empty text keeps the flag
    EXPECT_EQ(read.Source, OrvelDataSource::Measured);
    EXPECT_DOUBLE_EQ(read.Thickness, 0.004); // a comma reads too
    EXPECT_DOUBLE_EQ(read.MeasuredDeltaL[12], 1.5);
    // Absent moduli and loss factors take the blank covering's values.
    EXPECT_DOUBLE_EQ(read.Damping, 0.01);
    EXPECT_DOUBLE_EQ(read.ElasticModulus, 9.0e9);
    EXPECT_DOUBLE_EQ(read.UnderlayElasticModulus, 6.0e5);
    EXPECT_DOUBLE_EQ(read.UnderlayPoissonsRatio, 0.3);
    EXPECT_EQ(read.Colour, 0x0033AA); // absent: kept

    // A base floor read from an unknown name is written back as "1".
    EXPECT_NE(Written(read).find("<CoverType>1</CoverType>"), std::string::npos);
}

TEST(FloorCoveringXml, MalformedValueNamesTheElementAndKeepsTheRecord)
{
    pugi::xml_document written;
    WriteFloorCoveringXml(Covering(), written.append_child("OrvelConstruction"));
    // Each pass puts "abc" into one element of a fresh copy, and reading must throw with
    // "FloorCovering (position 0)/" plus that element's name in the message.
    for (const char* name : {"Thickness", "Damping", "Colour", "Underlay", "Source"}) {
        pugi::xml_document document;
        // reset copies the valid written document so each pass changes only one element.
        document.reset(written);
        document.document_element().first_child().child(name).text().set("abc");
        TFloorCover read;
        read.Name = "unchanged";
        try {
            ReadFloorCoveringXml(read, document, 0);
            // ADD_FAILURE records the failure without leaving the loop, so every name is still
            // checked.
            ADD_FAILURE() << name << " was accepted";
        } catch (const EngineError& error) {
            EXPECT_NE(std::string(error.what()).find(std::string("FloorCovering (position 0)/") + name),
                      std::string::npos)
                << error.what();
        }
        // The throw must come before anything is stored, so the preset name survives.
        EXPECT_EQ(read.Name, "unchanged");
    }
    // A required band that is missing.
    pugi::xml_document document;
    document.reset(written);
    pugi::xml_node reduction = document.document_element().first_child().child("ImpactSoundReduction");
    // With F2k removed a band inside the required 50 Hz to 5 kHz range is missing.
    reduction.remove_child("F2k");
    TFloorCover read;
    EXPECT_THROW(ReadFloorCoveringXml(read, document, 0), EngineError);
    // The root has a single child, so position 3 finds no element.
    EXPECT_THROW(ReadFloorCoveringXml(read, document, 3), EngineError); // no element there
}

TEST(JoistPropertiesXml, RoundTripAndStrictReading)
{
    const TJoist joist{.Name = "I-joist",
                       .Density = 600,
                       .Modulus = 1.1e10,
                       .Eta = 0.03,
                       .Width = 0.019,
                       .Depth = 0.3,
                       .Flange = 0.0889,
                       .Spacing = 0.45,
                       .Beam = 1,
                       .LinkToAirgap = true};

    pugi::xml_document document;
    pugi::xml_node root = document.append_child("OrvelConstruction");
    // A Header child comes first so the joist element sits at position 1, which every read below
    // uses.
    root.append_child("Header");
    const pugi::xml_node element = WriteJoistPropertiesXml(joist, root);
    // A true flag is written as "-1", the modulus as whole-number text, and no Name element is
    // written, so reading keeps "kept".
    EXPECT_STREQ(element.child("LinkToAirgap").text().get(), "-1");
    EXPECT_STREQ(element.child("Modulus").text().get(), "11000000000");
    EXPECT_FALSE(element.child("Name"));

    TJoist read;
    read.Name = "kept";
    ReadJoistPropertiesXml(read, document, 1);
    EXPECT_EQ(read.Name, "kept");
    EXPECT_DOUBLE_EQ(read.Modulus, 1.1e10);
    EXPECT_DOUBLE_EQ(read.Flange, 0.0889);
    EXPECT_DOUBLE_EQ(read.Spacing, 0.45);
    EXPECT_EQ(read.Beam, 1);
    EXPECT_TRUE(read.LinkToAirgap);

    // Every child is required; a bad one leaves the joist as it was.
    root.last_child().child("Width").text().set("0,05");
    ReadJoistPropertiesXml(read, document, 1);
    EXPECT_DOUBLE_EQ(read.Width, 0.05);
    root.last_child().remove_child("Flange");
    const TJoist before = read;
    // With Flange missing the read must throw and leave Width and Flange at their earlier values.
    EXPECT_THROW(ReadJoistPropertiesXml(read, document, 1), EngineError);
    EXPECT_DOUBLE_EQ(read.Width, before.Width);
    EXPECT_DOUBLE_EQ(read.Flange, before.Flange);
}
