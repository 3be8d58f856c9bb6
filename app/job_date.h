#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

// A date as a project's job header keeps it: the locale's short date with a two-digit year,
// which fits the header's date field whole in every locale.
QString JobDate(const QDate& date, const QLocale& locale);
