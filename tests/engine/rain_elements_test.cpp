/*
 * Tests the RainFallParameters element: six children written in a fixed order, a decimal comma and
 * True read back, and bad values refused with an EngineError that names the element and leaves the
 * record as it was.
 */
#include "engine/rain_elements.h"

#include "engine/engine_error.h"
#include "tests/engine/child_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Document(const std::string& children)
{
    // Wraps the children in the header path the reader looks under, after an empty JobInfo
    // sibling.
    return "<OrvelConstruction><Header><JobInfo/><RainFallParameters>" + children +
           "</RainFallParameters></Header></OrvelConstruction>";
}

// Every child here is accepted; each failing case swaps out or removes exactly one of them.
const std::string ValidChildren =
    "<RainHasCeiling>True</RainHasCeiling><ISORainHasCeiling>0</ISORainHasCeiling>"
    "<RainfallRate>25,5</RainfallRate><ISORainIntensity>3</ISORainIntensity>"
    "<TypeOfRain>1</TypeOfRain><RainOutPut>0</RainOutPut>";

} // namespace

TEST(RainElement, WritesSixValuesInOrderAndReadsThemBack)
{
    TRainFallParameters rain;
    InitRainFallParameters(rain);
    rain.RainHasCeiling = true;
    rain.RainfallRate = 12.5;
    rain.TypeOfRain = ArtificialRain;
    rain.RainOutPut = RainPressureLevel;
    rain.CustomRainArea = 7; // the user's setting, not stored
    rain.RainAreaChoice = 2;

    pugi::xml_document document;
    pugi::xml_node header = document.append_child("OrvelConstruction").append_child("Header");
    const pugi::xml_node element = WriteRainFallParametersXml(rain, header);
    std::string written;
    for (pugi::xml_node child : element.children())
        written += std::string(child.name()) + "=" + child.text().get() + ";";
    // True is written as -1; ISORainIntensity is never set here, so 2 is what
    // InitRainFallParameters left; ArtificialRain and RainPressureLevel are written as codes 2 and
    // 3.
    EXPECT_EQ(written,
              "RainHasCeiling=-1;ISORainHasCeiling=0;RainfallRate=12.5;ISORainIntensity=2;TypeOfRain=2;"
              "RainOutPut=3;");

    TRainFallParameters read;
    // Read into a record that InitRainFallParameters never touched; RainAreaChoice comes back as 0
    // although it was set to 2.
    ReadRainFallParametersXml(read, document, 0);
    EXPECT_TRUE(read.RainHasCeiling);
    EXPECT_EQ(read.RainfallRate, 12.5);
    EXPECT_EQ(read.ISORainIntensity, 2);
    EXPECT_EQ(read.TypeOfRain, ArtificialRain);
    EXPECT_EQ(read.RainOutPut, RainPressureLevel);
    EXPECT_EQ(read.RainAreaChoice, 0);
}

TEST(RainElement, ReadsADecimalCommaAndTrueFalse)
{
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(Document(ValidChildren).c_str()));
    TRainFallParameters rain;
    ReadRainFallParametersXml(rain, document, 0);
    EXPECT_TRUE(rain.RainHasCeiling);
    EXPECT_EQ(rain.RainfallRate, 25.5);
    // Code 1 reads as LaboratoryRain, and output code 0 reads as RainIntensityLevel.
    EXPECT_EQ(rain.TypeOfRain, LaboratoryRain);
    EXPECT_EQ(rain.RainOutPut, RainIntensityLevel);
}

TEST(RainElement, UnknownRainOrOutputAndMalformedValuesAreFormatErrorsThatChangeNothing)
{
    struct Case {
        const char* child;
        const char* badText; // nullptr: left out
    };
    // 258 is 256 + 2, so a code cut to eight bits would look like the accepted code 2.
    const Case cases[] = {{"TypeOfRain", "3"},       {"TypeOfRain", "258"},     {"RainOutPut", "1"},
                          {"RainOutPut", "4"},       {"RainOutPut", "-1"},      {"RainfallRate", "fast"},
                          {"RainfallRate", nullptr}, {"RainHasCeiling", "yes"}, {"ISORainIntensity", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.child) + " = " + (c.badText ? c.badText : "(missing)"));
        const std::string children = WithChildText(ValidChildren, c.child, c.badText);
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(Document(children).c_str()));

        TRainFallParameters rain;
        // Initialised so the checks after the catch can tell whether anything was applied; the
        // valid children would set RainHasCeiling to true and the rate to 25.5.
        InitRainFallParameters(rain);
        try {
            ReadRainFallParametersXml(rain, document, 0);
            // Reaching this line means the bad value was accepted.
            ADD_FAILURE() << "no error";
        } catch (const EngineError& error) {
            EXPECT_NE(std::string(error.what()).find("RainFallParameters"), std::string::npos)
                << error.what();
        }
        // Whether the bad child comes before or after the good ones, none of them was applied, so
        // a read stores nothing unless every value parses.
        EXPECT_FALSE(rain.RainHasCeiling);
        EXPECT_EQ(rain.RainfallRate, 40.0);
        EXPECT_EQ(rain.TypeOfRain, NaturalRain);
    }
}
