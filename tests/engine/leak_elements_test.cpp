/*
 * Tests the LeakageParameters element of a project header. Writing must give the children in a
 * fixed order with booleans as -1 and enums as integers, and reading them back must restore the
 * values, the position indices and the leak flag. Each malformed, out-of-range or missing child
 * must raise an EngineError that names the element and leaves the record and flag unchanged.
 * Reading accepts a decimal comma, and CalcLeakTL keeps a stored corner position.
 */
#include "engine/leak_elements.h"

#include "engine/engine_error.h"
#include "tests/engine/child_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class LeakElementTest : public ::testing::Test {
  protected:
    // A project file whose header (root child 0) holds the leak element.
    static std::string Document(const std::string& children)
    {
        // Wraps the given children so that ReadLeakageParametersXml finds them under header index
        // 0.
        return "<OrvelConstruction><Header><LeakageParameters>" + children +
               "</LeakageParameters></Header></OrvelConstruction>";
    }

    static std::string ValidChildren()
    {
        // A complete valid set. PartitionHasLeaks -1 means leaks are present, aperturedepth uses a
        // decimal comma, and LeakSealed uses the word True.
        return "<PartitionHasLeaks>-1</PartitionHasLeaks><aperturedepth>0,05</aperturedepth>"
               "<slitdepth>0.1</slitdepth><height>0.002</height><length>1.5</length><radius>0.004</radius>"
               "<mass1>2.5</mass1><mass2>0</mass2><LeakType>1</LeakType><ApertureModel>1</ApertureModel>"
               "<SlitModel>0</SlitModel><APosition>2</APosition><SPosition>1</SPosition>"
               "<LeakSealed>True</LeakSealed>";
    }
};

} // namespace

TEST_F(LeakElementTest, WritesEveryValueInOrderAndReadsItBack)
{
    const TLeakageParameters lp{.aperturedepth = 0.05,
                                .slitdepth = 0.01,
                                .height = 0.0001,
                                .length = 4.7,
                                .radius = 0.0125,
                                .mass1 = 1.5,
                                .mass2 = 12,
                                .LeakType = SlitLeak,
                                .ApertureModel = MechelModel,
                                .SlitModel = MechelModel,
                                .APosition = 2,
                                .SPosition = 1,
                                .LeakSealed = true};

    pugi::xml_document document;
    pugi::xml_node header = document.append_child("OrvelConstruction").append_child("Header");
    // The flag argument true is written as PartitionHasLeaks -1, the same form as LeakSealed true.
    const pugi::xml_node element = WriteLeakageParametersXml(lp, true, header);
    std::string written;
    for (pugi::xml_node child : element.children())
        written += std::string(child.name()) + "=" + child.text().get() + ";";
    // Numbers appear in their shortest form, such as 0.05, and SlitLeak and MechelModel both
    // appear as 1.
    EXPECT_EQ(written, "PartitionHasLeaks=-1;aperturedepth=0.05;slitdepth=0.01;height=0.0001;length=4.7;"
                       "radius=0.0125;mass1=1.5;mass2=12;LeakType=1;ApertureModel=1;SlitModel=1;APosition=2;"
                       "SPosition=1;LeakSealed=-1;");

    TLeakageParameters read;
    bool hasLeaks = false;
    // The stored APosition and SPosition are read into APositionIndex and SPositionIndex.
    ReadLeakageParametersXml(read, hasLeaks, document, 0);
    EXPECT_TRUE(hasLeaks);
    EXPECT_EQ(read.radius, 0.0125);
    EXPECT_EQ(read.length, 4.7);
    EXPECT_EQ(read.mass2, 12.0);
    EXPECT_EQ(read.LeakType, SlitLeak);
    EXPECT_EQ(read.SlitModel, MechelModel);
    EXPECT_TRUE(read.LeakSealed);
    EXPECT_EQ(read.APositionIndex, 2);
    EXPECT_EQ(read.SPositionIndex, 1);
}

TEST_F(LeakElementTest, AStoredCornerApertureStaysInTheCornerAtTheNextCalculation)
{
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(Document(ValidChildren()).c_str()));
    TLeakageParameters lp;
    bool hasLeaks = false;
    ReadLeakageParametersXml(lp, hasLeaks, document, 0);
    EXPECT_EQ(lp.aperturedepth, 0.05); // a decimal comma reads as well
    TPartition wall;
    wall.Height = 2.7;
    wall.Length = 4;
    lp.LeakType = ApertureLeak;
    lp.ApertureModel = GompertsModel;
    TMechelApertureRecord aperture;
    TMechelSlitRecord slit;
    // CalcLeakTL takes APosition from the APositionIndex that was read, so the stored corner value
    // 2 survives the calculation.
    CalcLeakTL(lp, aperture, slit, wall);
    EXPECT_EQ(lp.APosition, 2);
}

TEST_F(LeakElementTest, MalformedOrUnknownValuesAreFormatErrorsThatChangeNothing)
{
    struct Case {
        const char* child;
        const char* badText; // nullptr: the child is left out
    };
    // Each case spoils one child of the valid set. A child may be missing, not a number, empty,
    // hold two decimal points, be beyond its accepted codes (APosition 3 and SPosition 2 are
    // refused where 2 and 1 pass), hold an unknown boolean, or give a fraction for a code.
    const Case cases[] = {
        {"radius", nullptr},      {"radius", "abc"},       {"height", ""},
        {"mass1", "1.5.2"},       {"ApertureModel", "2"},  {"SlitModel", "255"},
        {"SlitModel", "-1"},      {"LeakType", "2"},       {"APosition", "3"},
        {"SPosition", "2"},       {"LeakSealed", "maybe"}, {"PartitionHasLeaks", nullptr},
        {"ApertureModel", "1.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.child) + " = " + (c.badText ? c.badText : "(missing)"));
        // WithChildText replaces the child's text, or removes the child when the text is null.
        const std::string children = WithChildText(ValidChildren(), c.child, c.badText);
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(Document(children).c_str()));

        TLeakageParameters lp;
        TMechelApertureRecord aperture;
        TMechelSlitRecord slit;
        // Gives the record known values so that `before` can show nothing was overwritten.
        InitLeakParameters(lp, aperture, slit, TInfill{}, 0.0001, 0.01, 4.7, 0.0001, 0.01);
        bool hasLeaks = false;
        const TLeakageParameters before = lp;
        try {
            ReadLeakageParametersXml(lp, hasLeaks, document, 0);
            ADD_FAILURE() << "no error";
        } catch (const EngineError& error) {
            EXPECT_NE(std::string(error.what()).find("LeakageParameters"), std::string::npos) << error.what();
        }
        // PartitionHasLeaks -1 comes first in every spoilt set except one, yet the flag stays
        // false, so it too is only set after the whole element is read.
        EXPECT_FALSE(hasLeaks);
        EXPECT_EQ(lp.radius, before.radius);
        EXPECT_EQ(lp.aperturedepth, before.aperturedepth);
        EXPECT_EQ(lp.LeakType, before.LeakType);
        EXPECT_EQ(lp.ApertureModel, before.ApertureModel);
    }

    pugi::xml_document empty;
    ASSERT_TRUE(empty.load_string("<OrvelConstruction><Header/></OrvelConstruction>"));
    TLeakageParameters lp;
    bool hasLeaks = false;
    // A header without a LeakageParameters element is an error, not a default.
    EXPECT_THROW(ReadLeakageParametersXml(lp, hasLeaks, empty, 0), EngineError);
}
