#pragma once

#include "tools/outdoor_indoor_windows/indoor_outdoor_calc_form.h"
#include "engine/interface_texts.h"
#include "tests/fixtures/scripted_messages.h"

#include <QApplication>

#include <cstdint>
#include <functional>
#include <memory>

// The one application object of the window tests (offscreen), with the English texts and
// metric units.
QApplication& TestApplication();

// The English interface texts with the metric unit labels.
TInterfaceTexts EnglishTexts();

// Message boxes that record what they would show and answer from a script.
using RecordingMessages = ScriptedMessages;

// A calculator window with the criterion it shares, messages recorded and dialogs that
// close as the test tells them.
struct CalculatorFixture {
    CalculatorFixture();
    ~CalculatorFixture();
    // The text of a cell of one of the calculator's grids.
    QString Cell(const QTableWidget* grid, int column, int row) const;
    void Type(QTableWidget* grid, int column, int row, const QString& text) const;
    // Metric (0) or imperial (1) units with the English labels that name them, as the
    // program sets them; the window learns of them when told or when it shows its data.
    void UseUnits(std::uint8_t units);

    std::uint8_t Criterion = 4;
    TDisplayUnits Units;
    // The English texts with the metric unit labels.
    TInterfaceTexts Texts = EnglishTexts();
    RecordingMessages Messages;
    std::unique_ptr<TFmIndoorOutDoorCalc> Window;
    // Runs in place of a modal dialog; returns its result.
    std::function<int(QDialog&)> Dialog = [](QDialog&) { return static_cast<int>(QDialog::Rejected); };
};
