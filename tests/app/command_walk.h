#pragma once

// The program started as its main starts it, in a folder of its own, and a walk over the
// commands of one of its windows: every menu item and tool button is either offered or
// withheld for a reason the caller states, and every offered one, triggered with each
// dialog and message answered as by Cancel or No, must do something the user sees.

#include "app/main_window.h"
#include "app/message_box_notifier.h"
#include "app/qt_settings_store.h"

#include "widgets/message_box.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class QAction;
class QUrl;

// HOME, the XDG folders and the machine data folder pointed into a temporary folder, with
// the shipped lists, the help and the example projects copied there.
class ProgramHome {
  public:
    ProgramHome();
    ~ProgramHome();
    QString Path(const QString& relative = QString()) const;
    // Every file below the folder with its size and time, to see what a command wrote.
    std::string FilesState() const;

  private:
    QTemporaryDir dir_;
    std::map<std::string, std::optional<std::string>> savedEnvironment_;
};

// The program's own settings store on an INI file, counting the writes that change a value.
class WatchedSettings : public QtSettingsStore {
  public:
    using QtSettingsStore::QtSettingsStore;
    void Write(const std::string& name, const std::string& value) override;
    int Changes = 0;
};

// The seams tests put in place: the message boxes, every window the program shows, the
// desktop's URL opening and the clipboard. Everything asked or shown is noted in Events;
// modal dialogs are left at once as by Cancel, popup menus closed, questions answered No
// unless told otherwise.
class Seams : public QObject, public MessageBoxes {
    Q_OBJECT
  public:
    Seams();
    ~Seams() override;

    void Information(QWidget* parent, const QString& title, const QString& text) override;
    void Error(QWidget* parent, const QString& title, const QString& text) override;
    bool Question(QWidget* parent, const QString& title, const QString& text) override;
    SaveChoice SaveChanges(QWidget* parent, const QString& title, const QString& text) override;
    int Run(QDialog& dialog) override;

    QStringList Events;
    int ClipboardChanges = 0;
    SaveChoice SaveAnswer = SaveChoice::Discard;
    bool QuestionAnswer = false;
    // When set, answers each question by its text in place of QuestionAnswer.
    std::function<bool(const QString& text)> AnswerTo;
    // A window the caller handles itself when it is shown (the materials editor): true
    // when it took it.
    std::function<bool(QWidget* window)> Take;
    // Faults found on the way: a message box beside the program's interface, a dialog
    // whose hooks have no default.
    QStringList Faults;

  public slots:
    void OpenUrl(const QUrl& url);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Shown(QWidget* window);
    MessageBoxes* previous_ = nullptr;
};

// A command withheld (disabled or hidden) and why. A name ending in "*" stands for every
// command whose name starts with the rest.
struct Reason {
    const char* Command;
    const char* Why;
};

// How to walk a window.
struct WalkPlan {
    // The commands withheld throughout the walk, each with its reason.
    std::vector<Reason> Withheld;
    // Commands known to do nothing yet, each with its reason: the walk fails when one does
    // something, so that its entry goes once it is mended.
    std::vector<Reason> Inert;
    // Commands that close the window: walked last, one at a time, each expected to close it;
    // Reopen shows it again before the next.
    std::set<QString> Closing;
    std::function<void()> Reopen;
    // When not empty, only these commands are walked.
    std::set<QString> Only;
    // What the user does before a command, where it works on a choice made first; done
    // before the command is judged offered.
    std::map<QString, std::function<void()>> Before;
};

// The running program: TForm1 with the default start-up services and the program's
// windows, on its own settings and folders.
class RunningProgram {
  public:
    RunningProgram();
    // `beforeStart` prepares the folder and the settings before the program starts.
    explicit RunningProgram(const std::function<void(ProgramHome& home, SettingsStore& settings)>& beforeStart);
    ~RunningProgram();
    TForm1& Window() { return *window_; }
    Seams& Asked() { return seams_; }
    ProgramHome& Home() { return home_; }
    TOrvelState& State() { return state_; }

    // Walks the commands of `window` by `plan`: each offered one is triggered and must show,
    // ask or change something; those withheld at first are tried again after the others.
    // Reports every fault through the test framework, naming the window and the command.
    void Walk(QWidget& window, const WalkPlan& plan);
    // Triggers a command of `window` by its name (an action or a tool button).
    void Trigger(QWidget& window, const QString& command);

  private:
    struct Observation;
    Observation Observe() const;
    QStringList Differences(const Observation& before, const Observation& after) const;
    void Settle() const;
    void CloseWindowsOpenedSince(const std::set<QWidget*>& before) const;

    ProgramHome home_;
    std::unique_ptr<WatchedSettings> settings_;
    Seams seams_;
    MessageBoxNotifier notifier_;
    TOrvelState state_;
    std::unique_ptr<TForm1> window_;
    std::vector<std::unique_ptr<QWidget>> programWindows_;
};
