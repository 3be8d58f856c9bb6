// A save that meets another program's save of the same file waits in a window that names
// the file, keeps the program's windows painting and can be cancelled.

#include "app/save_wait_form.h"

#include "engine/file_replace.h"
#include "engine/save_waiter.h"

#include "tests/fixtures/engine_errors.h"
#include "tests/fixtures/save_folder.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class SaveWaitFormTest : public SaveFolderTest {
  protected:
    SaveWaitFormTest() : SaveFolderTest("orvel-save-wait-"), previous_(SetSaveWaiter(&waiter_))
    {
        Write(file, "old");
        otherSave_ = HoldSaveLock(folder / "project.oxl.saving-lock");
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
    EXPECT_EQ(Contents(file), "old");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(SaveWaitFormTest, TheSaveGoesOnOnceTheOtherEnds)
{
    const std::string error = SaveAndThen([this](TSaveWaitForm&) { EndOtherSave(); });
    EXPECT_EQ(error, "");
    EXPECT_TRUE(shownText.contains(QString::fromStdString(file.string()))) << shownText.toStdString();
    EXPECT_EQ(Contents(file), "new");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Names(), std::set<std::string>{"project.oxl"}) << "no lock file left";
}

} // namespace
