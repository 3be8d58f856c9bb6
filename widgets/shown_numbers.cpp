/*
 * Converts the UTF-8 texts of the engine's number formatters to QString through Q: the Shown names
 * call ShownFixed and ShownGeneral, and the Finite names call FormatFixed and FormatGeneral.
 */
#include "widgets/shown_numbers.h"

#include "widgets/qt_text.h"

QString ShownFixedText(double value, int precision, int decimals, char separator)
{
    return Q(ShownFixed(value, precision, decimals, separator, {}));
}

QString FiniteFixedText(double value, int precision, int decimals, char separator)
{
    return Q(FormatFixed(value, precision, decimals, separator));
}

QString ShownGeneralText(double value, int precision, char separator)
{
    return Q(ShownGeneral(value, precision, separator, {}));
}

QString FiniteGeneralText(double value, int precision, char separator)
{
    return Q(FormatGeneral(value, precision, separator));
}
