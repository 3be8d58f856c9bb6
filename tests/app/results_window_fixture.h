#pragma once

// A started main window with the small test database, for the tests of the results.

#include "window_test_support.h"

#include "app/controls.h"
#include "app/program_settings.h"

#include "engine/display_units.h"
#include "engine/interface_texts.h"

#include <QApplication>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>

class ResultsWindowTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        LocaleDecimalSeparator = '.';
        settings.Write("RegionAll", "1");
        services.Load = FillSmallDatabase;
        window = std::make_unique<TForm1>(state, settings, services.Services(), "en_AU.UTF-8");
        window->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        window.reset();
        LocaleDecimalSeparator = '.';
        TDisplayUnits metric; // the text table is still the process's
        SetUnitLabels(metric, InterfaceTexts);
    }
    QString Cell(const QTableWidget* grid, int row, int column) const
    {
        const QTableWidgetItem* item = grid->item(row, column);
        return item ? item->text() : QString();
    }
    QString Table(int row, int column) const { return Cell(window->SgThirdOctTable, row, column); }

    RecordingMessages messages;
    MemorySettingsStore settings;
    CountingServices services;
    TOrvelState state;
    std::unique_ptr<TForm1> window;
};
