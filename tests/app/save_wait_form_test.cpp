// A save that meets another program's save of the same file waits in a window that names
// the file, keeps the program's windows painting and can be cancelled.

#include "app/save_wait_form.h"

#include "engine/file_replace.h"
#include "engine/save_waiter.h"

#include "tests/fixtures/engine_errors.h"
#include "tests/fixtures/temporary_folder.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class SaveWaitFormTest : public ::testing::Test {
  protected:
    SaveWaitFormTest() : previous_(SetSaveWaiter(&waiter_))
    {
        std::ofstream(file, std::ios::binary) << "old";
        // Another program's save under way: it holds the lock on the file beside the target.
        otherSave_ =
            ::open((folder / "project.oxl.saving-lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
        EXPECT_EQ(::flock(otherSave_, LOCK_EX), 0);
        ticker_.setInterval(5);
        QObject::connect(&ticker_, &QTimer::timeout, [this] { ++ticks_; });
        ticker_.start();
    }
    ~SaveWaitFormTest() override
    {
        EndOtherSave();
        SetSaveWaiter(previous_);
    }

    void EndOtherSave()
    {
        if (otherSave_ >= 0)
            ::close(otherSave_);
        otherSave_ = -1;
    }
    std::string Contents() const
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Saves "new" over the file; `act` runs on the waiting window once a timer of the program
    // has fired a few times while it is shown. Returns the save's error ("" when it saved).
    std::string SaveAndThen(const std::function<void(TSaveWaitForm&)>& act)
    {
        int ticksAtShow = -1;
        QTimer look;
        look.setInterval(5);
        QObject::connect(&look, &QTimer::timeout, [&] {
            auto* form = qobject_cast<TSaveWaitForm*>(QApplication::activeModalWidget());
            if (form == nullptr || !form->isVisible())
                return;
            if (ticksAtShow < 0)
                ticksAtShow = ticks_;
            if (ticks_ >= ticksAtShow + 3) {
                look.stop();
                shownText = form->LBWaitingText->text();
                act(*form);
            }
        });
        look.start();
        return ErrorOf([&] { ReplaceFileContents(file, "new"); });
    }

    const TemporaryFolder folder{"orvel-save-wait-"};
    const fs::path file = folder / "project.oxl";
    QString shownText;

  private:
    SaveWaitFormWaiter waiter_;
    SaveWaiter* previous_;
    int otherSave_ = -1;
    QTimer ticker_;
    int ticks_ = 0;
};

TEST_F(SaveWaitFormTest, CancelWritesNothing)
{
    const std::string error = SaveAndThen([](TSaveWaitForm& form) { form.CancelButton->click(); });
    EXPECT_EQ(error, "Cannot write " + file.string() +
                         ": the save was cancelled while another program was saving the file");
    EXPECT_TRUE(shownText.contains(QString::fromStdString(file.string()))) << shownText.toStdString();
    EXPECT_EQ(Contents(), "old");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(SaveWaitFormTest, TheSaveGoesOnOnceTheOtherEnds)
{
    const std::string error = SaveAndThen([this](TSaveWaitForm&) { EndOtherSave(); });
    EXPECT_EQ(error, "");
    EXPECT_TRUE(shownText.contains(QString::fromStdString(file.string()))) << shownText.toStdString();
    EXPECT_EQ(Contents(), "new");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << "no lock file left";
}

} // namespace
