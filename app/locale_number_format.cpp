#include "app/locale_number_format.h"

#include <QLocale>
#include <QString>

char DecimalSeparatorOfLocale(std::string_view localeName)
{
    const std::string_view language = localeName.substr(0, localeName.find_first_of(".@"));
    if (language.empty() || language == "C" || language == "POSIX")
        return '.';
    const QLocale locale(QString::fromUtf8(language.data(), static_cast<qsizetype>(language.size())));
    // The windows and files hold one character: any mark but the comma reads as the point.
    return locale.decimalPoint() == QStringLiteral(",") ? ',' : '.';
}
