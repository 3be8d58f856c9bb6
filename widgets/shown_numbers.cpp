#include "widgets/shown_numbers.h"

#include "engine/number_text.h"

QString FixedText(double value, int precision, int decimals, char separator)
{
    return QString::fromStdString(ShownFixed(value, precision, decimals, separator, {}));
}

QString GeneralText(double value, int precision, char separator)
{
    return QString::fromStdString(ShownGeneral(value, precision, separator, {}));
}
