// The user's numbers as a window shows them: a shown value that is not finite shows as an
// empty field, a value the window has just computed must be finite.

#include "widgets/shown_numbers.h"

#include "engine/engine_error.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(ShownNumbers, FiniteValuesShowTheSameUnderEitherName)
{
    struct Case {
        double value;
        int precision, decimals;
        char separator;
        const char* fixed;
        const char* general;
    };
    // Fixed text rounds to the given decimals, and general text keeps up to precision significant
    // digits. So -0.04 with one decimal shows as "0.0" without a sign, while 123456 at precision 5
    // turns into "1,2346E5" in both forms.
    const Case cases[] = {
        {52.04, 5, 1, ',', "52,0", "52,04"},
        {123456.0, 5, 1, ',', "1,2346E5", "1,2346E5"},
        {-0.04, 4, 1, '.', "0.0", "-0.04"},
        {1.5e-7, 15, 2, ',', "0,00", "1,5E-7"},
        {0.0, 4, 0, ',', "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The Shown and Finite variants must agree on every finite value.
        EXPECT_EQ(ShownFixedText(c.value, c.precision, c.decimals, c.separator), c.fixed);
        EXPECT_EQ(FiniteFixedText(c.value, c.precision, c.decimals, c.separator), c.fixed);
        EXPECT_EQ(ShownGeneralText(c.value, c.precision, c.separator), c.general);
        EXPECT_EQ(FiniteGeneralText(c.value, c.precision, c.separator), c.general);
    }
}

TEST(ShownNumbers, AShownValueThatIsNotFiniteIsEmptyAComputedOneRaises)
{
    for (double value : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                         -std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(value);
        // A non-finite value shows as an empty QString, while the Finite variants throw
        // EngineError for the same input.
        EXPECT_EQ(ShownFixedText(value, 4, 1, ','), QString());
        EXPECT_EQ(ShownGeneralText(value, 4, ','), QString());
        EXPECT_THROW(FiniteFixedText(value, 4, 1, ','), EngineError);
        EXPECT_THROW(FiniteGeneralText(value, 4, ','), EngineError);
    }
}

} // namespace
