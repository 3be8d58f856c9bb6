/*
 * Builds the calculator-window fixture. The offscreen application is made first, then the window
 * over the fixture's criterion, units and texts. Modal dialogs are routed through the fixture's
 * Dialog member.
 */
#include "tests/tools_outdoor_indoor/window_test_support.h"

#include "app/window_text_applier.h"
#include "tools/outdoor_indoor_windows/grid_numbers.h"

#include "engine/display_units.h"

#include "tests/fixtures/offscreen_application.h"

#include <QTableWidget>

QApplication& TestApplication()
{
    return OffscreenApplication("tools_outdoor_indoor_tests");
}

TInterfaceTexts EnglishTexts()
{
    return EnglishInterfaceTexts(LanguageSettings{});
}

CalculatorFixture::CalculatorFixture()
{
    // The application object must exist before any widget is created.
    TestApplication();
    Window = std::make_unique<TFmIndoorOutDoorCalc>(Criterion, Units, Texts, ApplyFirstEnglishTexts);
    // The lambda captures this, so a test may replace Dialog after construction and the window
    // still calls the new one.
    Window->ExecDialog = [this](QDialog& dialog) { return Dialog(dialog); };
    Window->show();
    QApplication::processEvents();
}

CalculatorFixture::~CalculatorFixture()
{
    Window->hide();
}

QString CalculatorFixture::Cell(const QTableWidget* grid, int column, int row) const
{
    return CellText(*grid, column, row);
}

void CalculatorFixture::Type(QTableWidget* grid, int column, int row, const QString& text) const
{
    SetCellText(*grid, column, row, text);
}

void CalculatorFixture::UseUnits(std::uint8_t units)
{
    Units.UnitsOfMeasurement = units;
    // Only the labels are updated here; the window is not told.
    SetUnitLabels(Units, Texts);
}
