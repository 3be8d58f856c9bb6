// What the program sets up between its application object and its main window, made as its
// main makes it, in a process whose C library follows the users' decimal-comma locale.

#include "app/program_startup.h"

#include "engine/file_replace.h"
#include "engine/notifier.h"
#include "engine/save_waiter.h"

#include "tests/fixtures/comma_locale.h"
#include "tests/fixtures/engine_errors.h"
#include "tests/fixtures/save_folder.h"
#include "tests/fixtures/scripted_messages.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

#include <unistd.h>

namespace {

class ProgramStartupTest : public SaveFolderTest {
  protected:
    ProgramStartupTest() : SaveFolderTest("orvel-startup-") {}
    // The process as the other tests find it: their locale and names.
    ~ProgramStartupTest() override
    {
        std::setlocale(LC_NUMERIC, numbers_.c_str());
        QApplication::setApplicationName(name_);
        QApplication::setApplicationDisplayName(displayName_);
        QApplication::setOrganizationName(organisation_);
    }

    // 2.5 as the C library writes it.
    static std::string Printed(double value)
    {
        char text[32];
        std::snprintf(text, sizeof text, "%g", value);
        return text;
    }

  private:
    const std::string numbers_ = std::setlocale(LC_NUMERIC, nullptr);
    const QString name_ = QApplication::applicationName();
    const QString displayName_ = QApplication::applicationDisplayName();
    const QString organisation_ = QApplication::organizationName();
};

// Whatever formats a number through the C library, in the program or a library it uses,
// writes the point of the files.
TEST_F(ProgramStartupTest, TheCLibraryWritesThePoint)
{
    ASSERT_EQ(Printed(2.5), "2,5") << "the tests run under " << CommaLocaleName;
    const ProgramStartup startup;
    EXPECT_EQ(Printed(2.5), "2.5");
}

TEST_F(ProgramStartupTest, TheEnginesNoticesAreShown)
{
    const ScriptedMessages messages;
    const ProgramStartup startup;
    Notify("The damping was limited.");
    EXPECT_EQ(messages.Shown, QStringList{"The damping was limited."});
}

// A save behind another program's save of the file waits in the window that names the file,
// and goes on once the other ends.
TEST_F(ProgramStartupTest, ASaveThatWaitsShowsTheWaitWindow)
{
    const std::filesystem::path file = folder / "project.oxl";
    Write(file, "old");
    int otherSave = HoldSaveLock(folder / "project.oxl.saving-lock");
    const ProgramStartup startup;
    // Without a waiter that shows a window the save would wait half a minute unseen.
    ASSERT_NE(dynamic_cast<SaveWaitFormWaiter*>(InstalledSaveWaiter()), nullptr);

    QString shown;
    QTimer look;
    look.setInterval(5);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* form = qobject_cast<TSaveWaitForm*>(QApplication::activeModalWidget());
        if (form == nullptr || !form->isVisible())
            return;
        look.stop();
        shown = form->LBWaitingText->text();
        ::close(otherSave);
        otherSave = -1;
    });
    look.start();
    EXPECT_EQ(ErrorOf([&] { ReplaceFileContents(file, "new"); }), "");
    if (otherSave >= 0)
        ::close(otherSave);

    EXPECT_TRUE(shown.contains(QString::fromStdString(file.string()))) << shown.toStdString();
    EXPECT_EQ(Contents(file), "new");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
