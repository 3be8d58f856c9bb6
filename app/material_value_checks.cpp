/*
 * Turns text typed in a dialog into an SI value and, when the value cannot be used, into a refusal
 * that names the field. ReadCheckedValue parses the text with the given separator and divides by
 * the check's Factor to get an SI value. It then asks RangeRefusal, which reports the broken end
 * of the range in display units through Limit. ReadCheckedInteger checks whole numbers against
 * inclusive bounds. Each reader returns either a value with an empty refusal or no value with a
 * refusal.
 */
#include "app/material_value_checks.h"

#include "engine/number_format.h"
#include "engine/user_numbers.h"

#include <cmath>
#include <string>

namespace {

// Converts an SI range end back to display units (SI times Factor). The unit text is added only
// when it is not blank, so no trailing space appears.
QString Limit(double si, const TValueCheck& check, char separator)
{
    const QString number = ShownGeneralText(si * check.Factor, 6, separator);
    const QString unit = check.Unit.trimmed();
    return unit.isEmpty() ? number : number + " " + unit;
}

} // namespace

TCheckedValue ReadCheckedValue(const QString& text, const QString& name, const TValueCheck& check,
                               char separator)
{
    const auto typed = ParseRealWithSeparator(text.toStdString(), separator);
    if (!typed)
        return {std::nullopt, QString::fromStdString(NotANumberMessage(text.toStdString(), separator))};
    // Display units divided by Factor give SI: with Factor 1000, a typed 70 becomes 0.07.
    const double si = *typed / check.Factor;
    const QString refusal = RangeRefusal(si, name, check, separator);
    if (refusal.isEmpty())
        return {si, {}};
    return {std::nullopt, refusal};
}

QString RangeRefusal(double si, const QString& name, const TValueCheck& check, char separator)
{
    const TInputRange& range = check.Range;
    if (InRange(range, si))
        return {};
    const QString what = name.simplified();
    // An excluded lowest end is checked before an included one. Any other refused value is
    // reported against Highest.
    if (si <= range.Lowest && !range.LowestAllowed)
        return what + " must be greater than " + Limit(range.Lowest, check, separator);
    if (si < range.Lowest)
        return what + " must be at least " + Limit(range.Lowest, check, separator);
    return what + " must be at most " + Limit(range.Highest, check, separator);
}

TCheckedInteger ReadCheckedInteger(const QString& text, const QString& name, std::int32_t lowest,
                                   std::int32_t highest)
{
    const auto typed = ParseInteger(text.toStdString());
    if (!typed)
        return {std::nullopt, "'" + text + "' is not a valid integer value"};
    // Both bounds are inclusive: with 0 and 7, a typed 7 is taken and 8 is refused.
    if (*typed < lowest || *typed > highest)
        return {std::nullopt, name.simplified() + " must lie between " + QString::number(lowest) + " and " +
                                  QString::number(highest)};
    return {*typed, {}};
}
