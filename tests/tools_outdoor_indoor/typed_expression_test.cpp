/*
 * Checks how typed area and volume expressions are read into SI values. The tests cover the
 * decimal mark in use and commas versus semicolons between function arguments. They also cover the
 * plausible ranges, conversion from another unit and the wording of refusals. In every case shown,
 * an accepted expression carries a value and an empty Message, and a refused one carries no value
 * and a Message saying why.
 */
#include "tools/outdoor_indoor/typed_expression.h"

#include <gtest/gtest.h>

namespace {

TEST(TypedExpression, AreasAreArithmeticWithTheFirstCommaAsPoint)
{
    struct Case {
        const char* text;
        double value;
    };
    // Without a separator argument the first comma is a decimal point. In "2,5*max(1,2)" it makes
    // 2.5, and the comma inside max then separates arguments, giving 2.5 × 2 = 5. Empty or blank
    // text reads as 1.
    const Case accepted[] = {{"2*5", 10},        {"2,5", 2.5},         {"", 1},
                             {"   ", 1},         {"3.6*2.7-3.6", 6.12}, {"0", 0},
                             {"(2,5+1)*2", 7},   {"2,5*max(1,2)", 5},  {"10000", 10000}};
    for (const Case& c : accepted) {
        SCOPED_TRACE(c.text);
        const TTypedValue area = EvaluateAreaExpression(c.text);
        ASSERT_TRUE(area.Value.has_value()) << area.Message;
        EXPECT_NEAR(*area.Value, c.value, 1e-12);
        EXPECT_TRUE(area.Message.empty());
    }
    // What binary fractions add to a product is not part of what was typed.
    EXPECT_EQ(EvaluateAreaExpression("2.4*1.5").Value, 3.6);
    // Both comparisons are exact, so the result must be the double nearest the typed value and not
    // whatever 2.4 × 1.5 leaves in binary.
    EXPECT_EQ(EvaluateAreaExpression("0.05").Value, 0.05);
}

TEST(TypedExpression, RefusedExpressionsSayWhy)
{
    struct Case {
        const char* text;
        const char* said; // a part of the message; empty: the parser's own words
    };
    const Case refused[] = {
        {"2*", ""},
        {"abc", ""},
        {"1/0", "finite"},
        {"-3", "The area (-3 m²) lies outside the plausible range 0 to 10000 m²."},
        {"10000.5", "plausible range 0 to 10000 m²"},
        {"1e300", "plausible range"},
        {"2,5,1", "more than one value"},
        // With a comma for the decimal point these read as something else than the sum
        // or the larger of the values typed.
        {"sum(1,2,3)", "'sum(1,2,3)' is ambiguous"},
        {"max(2,5)", "ambiguous"},
        {"min(1, 5)", "ambiguous"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.text);
        const TTypedValue area = EvaluateAreaExpression(c.text);
        EXPECT_FALSE(area.Value.has_value());
        EXPECT_FALSE(area.Message.empty());
        // An empty said is found at position 0 of any message, so those cases only require that
        // some message is given.
        EXPECT_NE(area.Message.find(c.said), std::string::npos) << area.Message;
    }
}

TEST(TypedExpression, NoNumberIsReadWithAGroupSeparator)
{
    struct Case {
        const char* text;
        char separator; // of the user's number format
        double value;   // 0: refused
    };
    // Under a comma, "0.500*2" and "1.500e3" are read with the point as decimal mark, while
    // "1.500" and "12.000" are refused. A value of 0 marks a refused case.
    const Case cases[] = {
        {"2,5*1.5", ',', 3.75}, {"1,500", ',', 1.5}, {"0.500*2", ',', 1}, {"1.500e3", ',', 1500},
        {"1.5*2", '.', 3},      {"1.500", '.', 1.5}, {"1.500*2", ',', 0}, {"2*(12.000-1)", ',', 0},
        {"1,500", '.', 0},      {"3*1,250", '.', 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " under " + c.separator);
        // The second and third arguments are the unit factor and its label. The fourth is the
        // decimal separator of the user's number format.
        const TTypedValue area = EvaluateAreaExpression(c.text, 1, "m²", c.separator);
        if (c.value == 0) {
            EXPECT_FALSE(area.Value.has_value());
            EXPECT_NE(area.Message.find("would stand between thousands"), std::string::npos) << area.Message;
        } else {
            ASSERT_TRUE(area.Value.has_value()) << area.Message;
            EXPECT_NEAR(*area.Value, c.value, 1e-12);
        }
    }
    // A comma that can only stand between thousands, never taken for the decimal point.
    const TTypedValue grouped = EvaluateAreaExpression("1,000.5*2", 1, "m²", '.');
    EXPECT_FALSE(grouped.Value.has_value());
    EXPECT_EQ(grouped.Message,
              "'1,000.5' is not a valid floating point value: with the decimal point in use, the "
              "comma between thousands is not accepted. Type 1000.5.");
}

// Under a decimal comma each number of an expression is read as a typed number is: every
// comma is a decimal mark, a point is taken where it cannot stand between thousands, and a
// function's arguments are separated by semicolons.
TEST(TypedExpression, UnderADecimalCommaEveryCommaIsADecimalMark)
{
    struct Case {
        const char* text;
        double value;
    };
    // Under the decimal comma ",5*4" reads as 0.5 × 4 = 2. Semicolons split the arguments of max
    // and sum, so sum(1,5;2,5;1) = 1.5 + 2.5 + 1 = 5.
    const Case accepted[] = {
        {"1,5+1,5", 3},       {"2,5*1,2", 3},         {"12.5+1,5", 14}, {"(0,5+0,25)*4", 3},
        {"1,5e1*2", 30},      {"max(1,5;2)", 2},      {",5*4", 2},      {"sum(1,5;2,5;1)", 5},
        {"log10(1000)*1,5", 4.5},
    };
    for (const Case& c : accepted) {
        SCOPED_TRACE(c.text);
        const TTypedValue area = EvaluateAreaExpression(c.text, 1, "m²", ',');
        ASSERT_TRUE(area.Value.has_value()) << area.Message;
        EXPECT_NEAR(*area.Value, c.value, 1e-12);
    }
    struct Refused {
        const char* text;
        const char* said;
    };
    // A semicolon outside a function call leaves two values, which is refused like "2,5,1" under
    // the default reading.
    const Refused refused[] = {
        {"1.500+1", "'1.500' is not a valid floating point value: with the decimal comma in use, the point "
                    "would stand between thousands. Type 1,5 or 1500."},
        {"1,5,2*2", "'1,5,2' is not a valid floating point value"},
        {"1.000.000,5*2", "'1.000.000,5' is not a valid floating point value: with the decimal comma in use, "
                          "the point between thousands is not accepted. Type 1000000,5."},
        {"2*1,5.5", "'1,5.5' is not a valid floating point value"},
        {"1,5;2", "holds more than one value"},
    };
    for (const Refused& c : refused) {
        SCOPED_TRACE(c.text);
        const TTypedValue area = EvaluateAreaExpression(c.text, 1, "m²", ',');
        EXPECT_FALSE(area.Value.has_value());
        EXPECT_NE(area.Message.find(c.said), std::string::npos) << area.Message;
    }
}

TEST(TypedExpression, VolumesLieBetweenABoxRoomAndALargeHall)
{
    // Volumes default to 1 when left empty and must lie between 1 and 1000000 m³. Here 0 and 0.001
    // fall below that range, and 1000001 and 1e300 fall above it.
    EXPECT_EQ(EvaluateVolumeExpression("").Value, 1.0);
    EXPECT_EQ(EvaluateVolumeExpression("1").Value, 1.0);
    EXPECT_EQ(EvaluateVolumeExpression("1e6").Value, 1e6);
    for (const char* text : {"0", "0.001", "1e300", "1000001"}) {
        SCOPED_TRACE(text);
        const TTypedValue volume = EvaluateVolumeExpression(text);
        EXPECT_FALSE(volume.Value.has_value());
        EXPECT_NE(volume.Message.find("The room volume"), std::string::npos) << volume.Message;
        EXPECT_NE(volume.Message.find("plausible range 1 to 1000000 m³"), std::string::npos) << volume.Message;
    }
}

TEST(TypedExpression, AValueTypedInAnotherUnitIsTurnedIntoSIAndRefusedInItsOwnUnit)
{
    // The factor is the square of feet per metre, about 10.7639, so 100 ft² divided by it gives
    // 9.290304 m².
    const double squareFeet = 3.28083989501312 * 3.28083989501312; // per m²
    const TTypedValue area = EvaluateAreaExpression("100", squareFeet, "ft²");
    ASSERT_TRUE(area.Value.has_value()) << area.Message;
    EXPECT_NEAR(*area.Value, 9.290304, 1e-9);
    // The bound is reported in the typed unit: 10000 m² × 10.7639 ≈ 107639.1 ft².
    const TTypedValue tooLarge = EvaluateAreaExpression("200000", squareFeet, "ft²");
    EXPECT_NE(tooLarge.Message.find("(200000 ft²) lies outside the plausible range 0 to 107639.1 ft²"),
              std::string::npos)
        << tooLarge.Message;
}

} // namespace
