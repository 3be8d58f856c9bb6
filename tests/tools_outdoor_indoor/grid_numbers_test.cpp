// The calculator's numbers as its grids and fields show them: the user's separator, four
// significant digits in a cell, one decimal in a field unless it would hide the value.

#include "tools/outdoor_indoor_windows/grid_numbers.h"

#include "engine/engine_error.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(GridNumbers, CellsAndFieldsShowTheUsersNumbers)
{
    struct Case {
        double value;
        int decimals;
        char separator;
        const char* cell;
        const char* field;
    };
    const Case cases[] = {
        {12.345, 1, ',', "12,3", "12,345"},
        {12.0, 1, '.', "12.0", "12.0"},
        {0.05, 1, ',', "0,1", "0,05"},
        {-27.46, 1, ',', "-27,5", "-27,46"},
        {12345.6, 1, '.', "1.235E4", "12346.0"},
        {123456.0, 0, ',', "1,235E5", "1,2346E5"},
        // What rounds to zero shows as zero, without a sign.
        {-0.04, 1, ',', "0,0", "-0,04"},
        {-0.4, 0, '.', "0", "-0.4"},
        {-0.0, 2, ',', "0,00", "0,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(CellNumber(c.value, c.decimals, c.separator), c.cell);
        EXPECT_EQ(FieldNumber(c.value, c.separator), c.field);
    }
}

TEST(GridNumbers, AValueThatIsNotFiniteIsNeverShown)
{
    for (double value : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        EXPECT_THROW(CellNumber(value, 1, ','), EngineError);
        EXPECT_THROW(FieldNumber(value, ','), EngineError);
    }
}

} // namespace
