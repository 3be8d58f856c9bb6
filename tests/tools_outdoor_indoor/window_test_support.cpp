#include "tests/tools_outdoor_indoor/window_test_support.h"

#include "tools/outdoor_indoor_windows/grid_numbers.h"

#include "engine/display_units.h"
#include "engine/interface_texts.h"
#include "languages/english_texts.h"

#include <QTableWidget>

QApplication& TestApplication()
{
    static int argc = 1;
    static char name[] = "tools_outdoor_indoor_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* app = new QApplication(argc, argv);
        TDisplayUnits metric;
        SetUnitLabels(metric, InterfaceTexts);
        SetEnglishTableTexts(InterfaceTexts, LanguageSettings{});
        return app;
    }();
    return *application;
}

TInterfaceTexts EnglishTexts()
{
    TInterfaceTexts texts;
    TDisplayUnits metric;
    SetUnitLabels(metric, texts);
    SetEnglishTableTexts(texts, LanguageSettings{});
    return texts;
}

CalculatorFixture::CalculatorFixture()
{
    TestApplication();
    Window = std::make_unique<TFmIndoorOutDoorCalc>(Criterion, Units, Texts, '.');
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
