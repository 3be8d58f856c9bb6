#include "app/locale_number_format.h"

#include <QLocale>
#include <QString>

#include <cstdlib>
#include <initializer_list>

char DecimalSeparatorOfLocale(std::string_view localeName)
{
    const std::string_view language = localeName.substr(0, localeName.find_first_of(".@"));
    if (language.empty() || language == "C" || language == "POSIX")
        return '.';
    const QLocale locale(QString::fromUtf8(language.data(), static_cast<qsizetype>(language.size())));
    // The windows and files hold one character: any mark but the comma reads as the point.
    return locale.decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

namespace {

// The first of `variables` the environment sets to a name.
std::string FirstSet(std::initializer_list<const char*> variables)
{
    for (const char* variable : variables)
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    return {};
}

} // namespace

TUserLocale UserLocaleOfEnvironment()
{
    return {FirstSet({"LC_ALL", "LC_CTYPE", "LANG"}), FirstSet({"LC_ALL", "LC_NUMERIC", "LC_CTYPE", "LANG"})};
}
