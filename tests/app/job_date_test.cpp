// The date a project's job header keeps: the user's short date, whole in the header's nine
// characters whatever the locale.

#include "app/job_date.h"

#include "engine/job_info.h"

#include <gtest/gtest.h>

#include <string>

namespace {

qsizetype Characters(const QString& text)
{
    return text.toUcs4().size();
}

TEST(JobDate, TheShortDateWithATwoDigitYearInTheLocalesOrder)
{
    struct Case {
        const char* Locale;
        const char* Expected;
    };
    const Case cases[] = {
        {"en_GB", "15/12/26"},  // dd/MM/yyyy: cut to nine it lost the year's last digit
        {"en_US", "12/15/26"},
        {"de_DE", "15.12.26"},
        {"sv_SE", "26-12-15"},
        {"hu_HU", "26.12.15."}, // "yy. MM. dd." loses its blanks
        {"bg_BG", "26-12-15"},  // a year word ("г.") leaves the numbers alone
    };
    for (const Case& c : cases)
        EXPECT_EQ(JobDate(QDate(2026, 12, 15), QLocale(c.Locale)), QString::fromUtf8(c.Expected)) << c.Locale;
}

// In every locale the date fits the field and keeps its day, month and year: another day,
// month or year gives another text.
TEST(JobDate, EveryLocaleFitsTheFieldWithDayMonthAndYear)
{
    const auto capacity = static_cast<qsizetype>(decltype(TJobInfo::Date)::Capacity);
    const QDate date(2026, 12, 15);
    for (const QLocale& locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        const QString text = JobDate(date, locale);
        SCOPED_TRACE(locale.name().toStdString() + " " + text.toStdString());
        EXPECT_LE(Characters(text), capacity);
        EXPECT_NE(text, JobDate(date.addDays(1), locale));
        EXPECT_NE(text, JobDate(date.addMonths(-1), locale));
        EXPECT_NE(text, JobDate(date.addYears(-1), locale));
        TJobInfo job;
        job.Date = text.toStdString();
        EXPECT_EQ(QString::fromStdString(job.Date.str()), text) << "the record keeps it whole";
    }
}

} // namespace
