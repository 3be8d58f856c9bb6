// The titles the platform's message boxes are shown under.

#include "widgets/message_box.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

// The platform adds the program's title to a title that does not end with it, as it
// shows a window.
QString OnScreen(const QString& title)
{
    const QString program = QGuiApplication::applicationDisplayName();
    return title.endsWith(program) ? title : title + QString::fromUtf8(" \u2014 ") + program;
}

// A box titled with the program's name shows it once, with the open project after it; a
// box titled otherwise keeps its own title before the program's.
TEST(MessageBoxTitle, TheProgramIsNamedOnce)
{
    const QString before = QGuiApplication::applicationDisplayName();
    struct Case {
        const char* Program;
        const char* Title;
        const char* Shown;
    };
    const Case cases[] = {
        {"Orvel \u2014 steel_stud_wall.oxl", "Orvel", "Orvel \u2014 steel_stud_wall.oxl"},
        {"Orvel", "Orvel", "Orvel"},
        {"Orvel \u2014 steel_stud_wall.oxl", "Settings", "Settings \u2014 Orvel \u2014 steel_stud_wall.oxl"},
    };
    for (const Case& c : cases) {
        QGuiApplication::setApplicationDisplayName(QString::fromUtf8(c.Program));
        EXPECT_EQ(OnScreen(ShownBoxTitle(QString::fromUtf8(c.Title))), QString::fromUtf8(c.Shown)) << c.Title;
    }
    QGuiApplication::setApplicationDisplayName(before);
}

} // namespace
