#pragma once

#include "widgets/message_box.h"

#include <QDialog>
#include <QString>

#include <cstdio>

// Message boxes for the unattended screenshot programs: a notice would block the run, so it goes to the
// terminal, every question gets the answer given, and a dialog run through the boxes is cancelled.
class PrintedMessages : public MessageBoxes {
  public:
    explicit PrintedMessages(bool answer) : answer_(answer) {}
    void Information(QWidget*, const QString&, const QString& text) override { Print(text); }
    void Error(QWidget*, const QString&, const QString& text) override { Print(text); }
    bool Question(QWidget*, const QString&, const QString& text) override
    {
        Print(text);
        return answer_;
    }
    int Run(QDialog&) override { return QDialog::Rejected; }

  private:
    static void Print(const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    bool answer_;
};
