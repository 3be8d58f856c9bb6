#include "app/job_date.h"

#include "engine/job_info.h"

namespace {

constexpr qsizetype DateLength = static_cast<qsizetype>(decltype(TJobInfo::Date)::Capacity);

// The field counts characters, not the halves of a surrogate pair.
bool Fits(const QString& text)
{
    return text.toUcs4().size() <= DateLength;
}

} // namespace

QString JobDate(const QDate& date, const QLocale& locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    format.replace(QStringLiteral("yyyy"), QStringLiteral("yy"));
    QString text = locale.toString(date, format);
    if (Fits(text))
        return text;
    // Blanks and direction marks between the numbers ("26. 12. 15.") can go.
    text.removeIf([](QChar c) { return c.isSpace() || c.category() == QChar::Other_Format; });
    if (Fits(text))
        return text;
    // A short date with words in it: the numbers alone, the year first.
    return locale.toString(date, QStringLiteral("yy-MM-dd"));
}
