#include "tools/outdoor_indoor/typed_expression.h"

#include <gtest/gtest.h>

namespace {

TEST(TypedExpression, AreasAreArithmeticWithTheFirstCommaAsPoint)
{
    struct Case {
        const char* text;
        double value;
    };
    const Case accepted[] = {{"2*5", 10}, {"2,5", 2.5}, {"", 1}, {"   ", 1}, {"3.6*2.7-3.6", 6.12}, {"0", 0}};
    for (const Case& c : accepted) {
        SCOPED_TRACE(c.text);
        const TTypedValue area = EvaluateAreaExpression(c.text);
        ASSERT_TRUE(area.Value.has_value()) << area.Message;
        EXPECT_NEAR(*area.Value, c.value, 1e-12);
        EXPECT_TRUE(area.Message.empty());
    }
}

TEST(TypedExpression, RefusedExpressionsSayWhy)
{
    struct Case {
        const char* text;
        const char* said; // a part of the message; empty: the parser's own words
    };
    const Case refused[] = {{"2*", ""}, {"abc", ""}, {"1/0", "finite"}, {"-3", "at least 0"}, {"2,5,1", ""}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.text);
        const TTypedValue area = EvaluateAreaExpression(c.text);
        EXPECT_FALSE(area.Value.has_value());
        EXPECT_FALSE(area.Message.empty());
        EXPECT_NE(area.Message.find(c.said), std::string::npos) << area.Message;
    }
    const TTypedValue volume = EvaluateVolumeExpression("0");
    EXPECT_FALSE(volume.Value.has_value()) << "a room has a volume";
    EXPECT_NE(volume.Message.find("greater than 0"), std::string::npos) << volume.Message;
    EXPECT_EQ(EvaluateVolumeExpression("").Value, 1.0);
}

} // namespace
