#pragma once

#include "engine/display_units.h"
#include "engine/interface_texts.h"
#include "widgets/message_box.h"

#include <QApplication>
#include <QString>
#include <QStringList>
#include <deque>

// The one application object of the window tests (offscreen), with the English texts.
QApplication& TestApplication();

// The English interface texts with the unit labels of `units` (metric unless told).
TInterfaceTexts EnglishTexts(const TDisplayUnits& units = {});

// Message boxes that record what they would show and answer questions from a script
// (Yes when the script is empty).
class RecordingMessages : public MessageBoxes {
  public:
    RecordingMessages() { previous_ = SetMessages(this); }
    ~RecordingMessages() override { SetMessages(previous_); }
    void Information(QWidget*, const QString&, const QString& text) override { Shown << text; }
    void Error(QWidget*, const QString&, const QString& text) override { Shown << text; }
    bool Question(QWidget*, const QString&, const QString& text) override
    {
        Asked << text;
        if (Answers.empty())
            return true;
        const bool answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
    // Save, discard or cancel: answered from SaveAnswers, Discard when none is left.
    SaveChoice SaveChanges(QWidget*, const QString&, const QString& text) override
    {
        Asked << text;
        if (SaveAnswers.empty())
            return SaveChoice::Discard;
        const SaveChoice answer = SaveAnswers.front();
        SaveAnswers.pop_front();
        return answer;
    }
    QStringList Shown;
    QStringList Asked;
    std::deque<bool> Answers;
    std::deque<SaveChoice> SaveAnswers;

  private:
    MessageBoxes* previous_ = nullptr;
};
