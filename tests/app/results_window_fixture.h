#pragma once

// A started main window with the small test database, for the tests of the results.

#include "main_window_fixture.h"

#include "app/controls.h"
#include "app/program_settings.h"

#include <QApplication>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>

class ResultsWindowTest : public MainWindowTest {
  protected:
    void SetUp() override { OpenWindow(); }
    QString Cell(const QTableWidget* grid, int row, int column) const
    {
        const QTableWidgetItem* item = grid->item(row, column);
        return item ? item->text() : QString();
    }
    QString Table(int row, int column) const { return Cell(window->SgThirdOctTable, row, column); }
};
