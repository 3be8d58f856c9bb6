/*
 * Tests the field reader that turns a line edit's text into a number under a value rule, keeping a
 * refusal message when the text breaks the rule. They also test ShowRefusal, which shows a
 * reader's refusal, and FieldName, which trims a field's label. The first test runs a table of
 * texts and separators, each through its own reader, and checks the refusal text and, when taken,
 * the value. The second test feeds one reader two bad fields and checks that only the first is
 * kept and shown through RecordingMessages.
 */
#include "window_test_support.h"

#include "app/dialog_fields.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

TEST(DialogFields, EachRuleRefusesWhatTheModelsCannotTake)
{
    struct Case {
        const char* text;
        char separator; // of the user's number format
        ValueRule rule;
        // Passed as Number's fourth argument; with it set a whole part may be followed by a
        // fraction, so "1 1/2" gives 1.5 and, with the comma separator, "1 1,5/2" gives 1 + 1.5/2
        // = 1.75.
        bool fraction;
        const char* refusal; // empty: taken
        // Checked only when the row is taken; refused rows carry 0, which is never compared.
        double value;
    };
    const Case cases[] = {
        {"12.5", '.', ValueRule::Positive, false, "", 12.5},
        {" 3 ", '.', ValueRule::Positive, false, "", 3},
        {"0", '.', ValueRule::Positive, false, "Size must be greater than zero ('0').", 0},
        {"0", '.', ValueRule::NotNegative, false, "", 0},
        {"-1", '.', ValueRule::NotNegative, false, "Size must not be negative ('-1').", 0},
        {"-1", '.', ValueRule::Finite, false, "", -1},
        {"abc", '.', ValueRule::Finite, false, "Size: 'abc' is not a valid floating point value", 0},
        {"1e400", '.', ValueRule::Finite, false, "Size: '1e400' is not a valid floating point value", 0},
        {"nan", '.', ValueRule::Finite, false, "Size: 'nan' is not a valid floating point value", 0},
        {"1 1/2", '.', ValueRule::Positive, true, "", 1.5},
        {"1/0", '.', ValueRule::Positive, true, "Size: '1/0' is not a valid floating point value", 0},
        // The user's decimal separator and the other mark are taken, the other never where it
        // may separate thousands.
        {"12,5", '.', ValueRule::Positive, false, "", 12.5},
        {"1,500", '.', ValueRule::Positive, false,
         "Size: '1,500' is not a valid floating point value: with the decimal point in use, the comma would "
         "stand between thousands. Type 1.5 or 1500.",
         0},
        {"1.500", ',', ValueRule::Positive, false,
         "Size: '1.500' is not a valid floating point value: with the decimal comma in use, the point would "
         "stand between thousands. Type 1,5 or 1500.",
         0},
        {"1.000,5", ',', ValueRule::Positive, false,
         "Size: '1.000,5' is not a valid floating point value: with the decimal comma in use, the point "
         "between thousands is not accepted. Type 1000,5.",
         0},
        {"12,5", ',', ValueRule::Positive, false, "", 12.5},
        {"12.5", ',', ValueRule::Positive, false, "", 12.5},
        {"1 1,5/2", ',', ValueRule::Positive, true, "", 1.75},
    };
    for (const Case& c : cases) {
        // Names the row and its separator, so a failure points at the case that broke.
        SCOPED_TRACE(std::string(c.text) + " with " + c.separator);
        QLineEdit field(c.text);
        // A fresh reader per row, so a refusal kept from an earlier row cannot show up in a later
        // one.
        TFieldReader reader(c.separator);
        const double value = reader.Number(&field, "Size", c.rule, c.fraction);
        EXPECT_EQ(reader.Refusal(), QString(c.refusal));
        if (!reader.Refused()) {
            EXPECT_DOUBLE_EQ(value, c.value);
        }
    }
}

TEST(DialogFields, TheFirstRefusalIsShownAndFocused)
{
    RecordingMessages messages;
    QWidget dialog;
    auto* first = new QLineEdit("x", &dialog);
    auto* second = new QLineEdit("-2", &dialog);
    TFieldReader reader('.');
    reader.Number(first, "Density", ValueRule::Positive);
    // "-2" is also refused under Positive, yet the reader keeps pointing at the first field.
    reader.Number(second, "Thickness", ValueRule::Positive);
    EXPECT_EQ(reader.RefusedField(), first);
    EXPECT_TRUE(ShowRefusal(&dialog, reader));
    EXPECT_EQ(messages.Shown, QStringList{"Density: 'x' is not a valid floating point value"});
    // A reader with no refusal shows no message and returns false.
    EXPECT_FALSE(ShowRefusal(&dialog, TFieldReader('.')));
}

TEST(DialogFields, NamesLoseTheirTrailingBlanksAndColons)
{
    EXPECT_EQ(FieldName("Thickness "), "Thickness");
    // Several blanks before the colon go as well, while the space inside the name stays.
    EXPECT_EQ(FieldName("Flow Resistivity  :"), "Flow Resistivity");
}

} // namespace
