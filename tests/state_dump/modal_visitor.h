#pragma once

// Dialogs opened the way the program opens them (modally, through exec()), visited while
// they are open and then left as by Cancel; and every notice and question the program
// shows, written down instead of waiting for a click.

#include "dump_text.h"

#include "widgets/message_box.h"

#include <functional>

class QWidget;

// Runs `open`, which is to open a modal dialog, and calls `visit` with the dialog while
// it is open; the dialog is then closed as by its Cancel button. False when no dialog
// opened.
bool VisitModal(const std::function<void()>& open, const std::function<void(QWidget& dialog)>& visit);

// Closes a modal window as its Cancel button or border would.
void CloseModal(QWidget* window);

// Every notice, question and unexpected dialog in the order they came, each with the step
// of the run it came in. Questions are answered No; a dialog no visit expects is written
// down whole and closed as by Cancel.
class MessageLog : public MessageBoxes {
  public:
    MessageLog();
    ~MessageLog() override;
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    void Information(QWidget* parent, const QString& title, const QString& text) override;
    void Error(QWidget* parent, const QString& title, const QString& text) override;
    bool Question(QWidget* parent, const QString& title, const QString& text) override;
    SaveChoice SaveChanges(QWidget* parent, const QString& title, const QString& text) override;

    // The step of the run that later messages belong to.
    void SetStep(const QString& step) { step_ = step; }
    const DumpLines& Lines() const { return lines_; }

  private:
    void Add(const QString& kind, const QString& title, const QString& text);
    // Looks for a modal window that no visit waits for.
    void CatchStrayDialog();

    QString step_;
    DumpLines lines_;
    MessageBoxes* previous_ = nullptr;
    class QTimer* watch_ = nullptr;
};
