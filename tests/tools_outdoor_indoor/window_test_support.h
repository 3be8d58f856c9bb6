#pragma once

#include "tools/outdoor_indoor_windows/indoor_outdoor_calc_form.h"
#include "engine/interface_texts.h"
#include "widgets/message_box.h"

#include <QApplication>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

// The one application object of the window tests (offscreen), with the English texts and
// metric units.
QApplication& TestApplication();

// The English interface texts with the metric unit labels.
TInterfaceTexts EnglishTexts();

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
    QStringList Shown;
    QStringList Asked;
    std::deque<bool> Answers;

  private:
    MessageBoxes* previous_ = nullptr;
};

// A calculator window with the criterion it shares, messages recorded and dialogs that
// close as the test tells them.
struct CalculatorFixture {
    CalculatorFixture();
    ~CalculatorFixture();
    // The text of a cell of one of the calculator's grids.
    QString Cell(const QTableWidget* grid, int column, int row) const;
    void Type(QTableWidget* grid, int column, int row, const QString& text) const;

    std::uint8_t Criterion = 4;
    TDisplayUnits Units;
    // The English texts with the metric unit labels.
    TInterfaceTexts Texts = EnglishTexts();
    RecordingMessages Messages;
    std::unique_ptr<TFmIndoorOutDoorCalc> Window;
    // Runs in place of a modal dialog; returns its result.
    std::function<int(QDialog&)> Dialog = [](QDialog&) { return static_cast<int>(QDialog::Rejected); };
};
