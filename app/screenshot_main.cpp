// Renders the main window offscreen, once per construction type, to PNG files, then its
// results chart for a wall, a floor and a roof from the example projects, the composite
// calculator with four elements, the construction report of example projects as PDF
// files, and the preview and PDF dialogs.
// Usage: orvel_screenshot <output folder> [examples folder]

#include "app/main_window.h"
#include "widgets/message_box.h"
#include "app/message_box_notifier.h"
#include "app/results_chart.h"
#include "app/startup_services.h"
#include "tools/windows/composite_tl_close_form.h"
#include "tools/windows/composite_tl_form.h"

#include "reports/construction_report_data.h"
#include "reports/pdf_dialog.h"
#include "reports/preview_window.h"
#include "reports/print_report.h"

#include "engine/interface_texts.h"
#include "engine/settings_store.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include <cstdio>

namespace {

// Notices would block an unattended run: they go to the terminal instead.
class PrintedMessages : public MessageBoxes {
  public:
    void Information(QWidget*, const QString&, const QString& text) override { Print(text); }
    void Error(QWidget*, const QString&, const QString& text) override { Print(text); }
    bool Question(QWidget*, const QString&, const QString& text) override
    {
        Print(text);
        return false;
    }

  private:
    static void Print(const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); }
};

bool Save(QWidget& widget, const QString& file)
{
    if (!widget.grab().save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

// The results chart of example projects: a wall beside a stored single board and a
// measured reference, a floor, a roof in rain.
bool SaveGraphs(TForm1& window, const QString& examples, const QString& folder)
{
    window.PcResults->setCurrentIndex(0);
    window.AskComparisonName = [](QWidget*, const QString&, const QString&, QString& text) {
        text = "12.5 mm board";
        return true;
    };
    auto open = [&](const char* name) {
        const bool opened = window.OpenXMLRoutine(examples + "/" + name);
        window.Calculate();
        QApplication::processEvents();
        return opened;
    };
    if (!open("gypsum_board_12mm.oxl"))
        return false;
    window.SbSetComparison1->click();
    if (!open("steel_stud_wall.oxl"))
        return false;
    // A measured spectrum from 100 Hz in the first reference column.
    const double measured[] = {-50, -50, -50, 28, 33, 37, 41, 45, 47, 50, 52,
                               54,  56,  57,  58, 58, 56, 52, 51, 55, 58};
    QTableWidget* table = window.SgThirdOctTable;
    for (int row = 1; row <= 21; ++row)
        table->item(row, 4)->setText(QString::number(measured[row - 1]));
    window.SbSetRef1Table->click();
    QApplication::processEvents();
    if (!Save(window, folder + "/main-window-graph-wall.png") ||
        !Save(*window.Chart1, folder + "/chart-wall.png"))
        return false;
    window.MiClearComparisons->trigger();
    window.SbSetRef1Table->click();

    if (!open("concrete_slab_floating_floor.oxl") || !Save(*window.Chart1, folder + "/chart-floor.png"))
        return false;
    if (!open("timber_joist_floor_with_ceiling.oxl") ||
        !Save(*window.Chart1, folder + "/chart-floor-with-ceiling.png"))
        return false;
    if (!open("trapezoidal_roof_in_rain.oxl") || !Save(*window.Chart1, folder + "/chart-roof.png"))
        return false;
    return Save(window, folder + "/main-window-graph-roof.png");
}

// The construction report of example projects as PDF files, and the report's preview
// and PDF dialogs as pictures.
bool SaveReports(TForm1& window, const QString& examples, const QString& folder)
{
    for (const char* name : {"steel_stud_wall", "timber_joist_floor_with_ceiling", "double_glazing_6_12_6"}) {
        if (!window.OpenXMLRoutine(examples + "/" + name + ".oxl"))
            return false;
        window.Calculate();
        QApplication::processEvents();
        const TConstructionReport report = window.ConstructionReport();
        TReportBox box;
        box.PdfFileName = folder + "/report-" + name + ".pdf";
        try {
            PrintReport(ReportKinds::ConstructionPdf, TReportSources{&report}, box);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return false;
        }
        std::printf("%s\n", qPrintable(box.PdfFileName));
    }
    const TConstructionReport report = window.ConstructionReport();
    TForm4 preview(InterfaceTexts, [&report](QPrinter& printer) {
        TReportBox box;
        box.Printer = &printer;
        PrintReport(ReportKinds::ConstructionPreview, TReportSources{&report}, box);
    });
    preview.resize(700, 748);
    preview.show();
    QApplication::processEvents();
    TPDFDialog dialog(InterfaceTexts);
    dialog.EdFileName->setText("/home/consultant/Projects/steel_stud_wall.pdf");
    dialog.show();
    QApplication::processEvents();
    return Save(preview, folder + "/report-preview.png") && Save(dialog, folder + "/report-pdf-dialog.png");
}

// The composite calculator with four elements: three predicted constructions added from
// the main window and a vent typed in, on both pages.
bool SaveCompositeCalculator(TForm1& window, const QString& examples, const QString& folder)
{
    struct Element {
        const char* Project;
        const char* Name;
        const char* Area;
    };
    const Element elements[] = {{"steel_stud_wall.oxl", "Wall", "10.0"},
                                {"timber_stud_wall_resilient_channel.oxl", "Door", "2.0"},
                                {"double_glazing_6_12_6.oxl", "Window", "3.2"}};
    for (const Element& element : elements) {
        if (!window.OpenXMLRoutine(examples + "/" + element.Project))
            return false;
        const QString area = element.Area;
        window.AskCompositeArea = [area](QWidget*, const QString&, const QString&, const QString&) { return area; };
        window.compositetlClick();
        TCompositeTLForm& form = window.CompositeCalculator();
        form.CellTextEdited(CompositeGrid::ThirdOctaves, form.Composite.State.CurrentLine, CompositeColumn::Name,
                            element.Name);
    }
    TCompositeTLForm& form = window.CompositeCalculator();
    form.CellTextEdited(CompositeGrid::ThirdOctaves, 3, CompositeColumn::Name, "Vent");
    form.CellTextEdited(CompositeGrid::ThirdOctaves, 3, CompositeColumn::Area, "0.05");
    for (int column = CompositeColumn::FirstBand; column <= CompositeColumn::LastThirdBand; ++column)
        form.CellTextEdited(CompositeGrid::ThirdOctaves, 3, column, QString::number(12 + column));
    form.CalculateButtonClick();
    form.CTLCalculate();
    form.move(0, 0);
    QApplication::processEvents();
    if (!Save(form, folder + "/composite-calculator.png"))
        return false;
    form.PageControl2->setCurrentIndex(1);
    QApplication::processEvents();
    if (!Save(form, folder + "/composite-calculator-octaves.png"))
        return false;
    // The question when the calculator closes with data.
    bool keep = false;
    MemorySettingsStore settings;
    TFmCompositeTLClose question(settings, keep, &form);
    question.FormActivate();
    question.adjustSize();
    return Save(question, folder + "/composite-calculator-close.png");
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(folder);
    PrintedMessages messages;
    SetMessages(&messages);

    MemorySettingsStore settings;
    settings.Write("RegionAll", "1"); // not a first run: no region dialog
    TForm1 window(settings, DefaultStartupServices(), "en_AU.UTF-8");
    window.resize(1366, 800);
    window.show();
    QApplication::processEvents();

    const char* names[] = {"wall", "ceiling", "floor", "roof", "glazing"};
    for (int type = 0; type < 5; ++type) {
        window.TsPartitionType->setCurrentIndex(type);
        if (type < 4)
            window.PcConstruction->setCurrentIndex(type == 0 ? 2 : 1);
        else
            window.TsGlazing->setCurrentIndex(1);
        QApplication::processEvents();
        const QString file = folder + "/main-window-" + names[type] + ".png";
        if (!window.grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
        std::printf("%s\n", qPrintable(file));
    }
    window.TsPartitionType->setCurrentIndex(0);
    window.PcConstruction->setCurrentIndex(6);
    QApplication::processEvents();
    const QString porous = folder + "/main-window-porous.png";
    window.grab().save(porous);
    std::printf("%s\n", qPrintable(porous));

    const QString examples = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(ORVEL_EXAMPLES_DIR);
    const bool graphs = SaveGraphs(window, examples, folder);
    const bool composite = SaveCompositeCalculator(window, examples, folder);
    const bool reports = SaveReports(window, examples, folder);
    SetMessages(nullptr);
    return graphs && composite && reports ? 0 : 1;
}
