// The titles the platform's message boxes are shown under.

#include "widgets/message_box.h"
#include "widgets/program_title.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

// The platform adds the application's display name to a title that does not end with it,
// as it shows a window.
QString OnScreen(const QString& title)
{
    const QString name = QGuiApplication::applicationDisplayName();
    return title.endsWith(name) ? title : title + QString::fromUtf8(" \u2014 ") + name;
}

// A box titled with the program's name shows the program's title, which names the open
// project; a box titled otherwise shows its own title, and the platform adds nothing to
// either.
TEST(MessageBoxTitle, TheProgramIsNamedOnce)
{
    // The application object holds the program's title.
    int argc = 1;
    char name[] = "widgets_tests";
    char* argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);
    struct Case {
        const char* Program;
        const char* Title;
        const char* Shown;
    };
    const Case cases[] = {
        {"Orvel \u2014 steel_stud_wall.oxl", "Orvel", "Orvel \u2014 steel_stud_wall.oxl"},
        {"Orvel", "Orvel", "Orvel"},
        {"Orvel \u2014 steel_stud_wall.oxl", "Settings", "Settings"},
    };
    for (const Case& c : cases) {
        SetProgramTitle(QString::fromUtf8(c.Program));
        EXPECT_EQ(OnScreen(ShownBoxTitle(QString::fromUtf8(c.Title))), QString::fromUtf8(c.Shown)) << c.Title;
    }
}

} // namespace
