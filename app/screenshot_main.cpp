// Renders the main window offscreen, once per construction type, to PNG files, then its
// results chart for a wall, a floor and a roof from the example projects, the pages of the
// settings dialog, the about box with its small windows, and the comparison page of a
// batch reference test over the examples.
// Usage: orvel_screenshot <output folder> [examples folder]

#include "app/about_box.h"
#include "app/batch_test.h"
#include "app/flanking_picture.h"
#include "app/main_window.h"
#include "app/settings_choices.h"
#include "app/settings_dialog.h"
#include "widgets/message_box.h"
#include "app/message_box_notifier.h"
#include "app/results_chart.h"
#include "app/startup_services.h"

#include "engine/program_state.h"
#include "engine/project_file.h"
#include "engine/settings_store.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTabBar>
#include <QTabWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <cmath>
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

// Every page of the settings dialog.
bool SaveSettingsPages(TForm1& window, SettingsStore& settings, const QString& folder)
{
    TOrvelSettings dialog(settings, &window);
    // The database buttons and the picture as the main window offers them.
    dialog.OpenMaterialsEditor = dialog.OpenRegionSettings = dialog.OpenUserLists = [](QWidget*) {};
    dialog.ShowFlankingPicture = [](QWidget*, int) {};
    dialog.EnableHookButtons();
    dialog.FormActivate(CurrentSettingsChoices(window.Construction, window.CalculationSettings),
                        window.Construction.Partition);
    dialog.show();
    struct Page {
        int outer;
        int inner;
        const char* name;
    };
    const Page pages[] = {{0, 0, "properties"}, {0, 1, "roof"},  {0, 2, "leaks"},    {0, 3, "evaluation"},
                          {1, 0, "units"},      {2, 0, "general"}, {3, 0, "auralisation"}, {4, 0, "flanking"},
                          {5, 0, "materials"}};
    for (const Page& page : pages) {
        dialog.ShowPage(page.outer, page.inner);
        QApplication::processEvents();
        if (!Save(dialog, folder + "/settings-" + page.name + ".png"))
            return false;
    }
    dialog.ShowPage(SettingsPage::Flanking);
    dialog.PcFlanking->setCurrentIndex(1);
    QApplication::processEvents();
    if (!Save(dialog, folder + "/settings-flanking-masonry.png"))
        return false;
    dialog.PcFlanking->setCurrentIndex(2);
    QApplication::processEvents();
    return Save(dialog, folder + "/settings-flanking-custom.png");
}

// The about box, the release notes, the contact box and the flanking picture.
bool SaveAboutWindows(TForm1& window, SettingsStore& settings, const QString& folder)
{
    TAboutBox about(settings, ProgramVersionNumber, &window);
    about.show();
    about.BbCheckUpdates->click(); // no service is set up: the box says so
    QApplication::processEvents();
    if (!Save(about, folder + "/about-box.png"))
        return false;
    TFmReleaseNotes notes("8.0.13",
                          "Release 8.0.13\n\n- Faster rain-noise prediction.\n- The batch reference test writes "
                          "standard comma-separated values.\n",
                          &window);
    notes.show();
    QApplication::processEvents();
    if (!Save(notes, folder + "/release-notes.png"))
        return false;
    TContact contact(settings, &window);
    contact.show();
    QApplication::processEvents();
    if (!Save(contact, folder + "/contact.png"))
        return false;
    TFmFlankingPicture picture(FlankingPictureFolder(), &window);
    picture.ShowPath(20);
    picture.show();
    QApplication::processEvents();
    return Save(picture, folder + "/flanking-picture.png");
}

// The expert comparison page after a batch test over the examples, each given a measured
// spectrum a few decibels from its prediction.
bool SaveBatchTest(TForm1& window, const QString& examples, const QString& folder)
{
    QTemporaryDir measured;
    if (!measured.isValid())
        return false;
    TBatchSettings batch;
    batch.Calculation = window.CalculationSettings;
    int n = 0;
    for (const std::filesystem::path& file : BatchProjectFiles(examples.toStdString())) {
        TProject project = OpenProjectFile(file, window.Project()).Project;
        TProject predicted = project;
        const TCalculationRequest request = RequestForProject(predicted, batch);
        PrepareProjectForCalculation(predicted, request);
        const TCalculationResult result = Recalculate(predicted.Construction, batch.Calculation, request);
        for (int b = BatchFirstBand; b <= BatchLastBand; ++b)
            project.Construction.UserReference1[static_cast<std::size_t>(b)] =
                std::nearbyint((result.ResultSpectrum[static_cast<std::size_t>(b)] +
                                3.0 * std::sin(0.7 * b + 1.3 * n) + 0.05 * (b - 14)) *
                               10) /
                10;
        SaveProjectFile(std::filesystem::path(measured.path().toStdString()) / file.filename(), project);
        ++n;
    }
    ExpertMode = true;
    window.Calculate();
    window.AskBatchTestFile = [&](QWidget*, const QString&) { return measured.path() + "/glass_6mm.oxl"; };
    window.SbReferenceTestClick();
    QApplication::processEvents();
    const bool saved = Save(window, folder + "/main-window-batch-comparison.png");
    ExpertMode = false;
    window.Calculate();
    return saved;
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
    const bool dialogs = SaveSettingsPages(window, settings, folder) && SaveAboutWindows(window, settings, folder);
    const bool batch = SaveBatchTest(window, examples, folder);
    SetMessages(nullptr);
    return graphs && dialogs && batch ? 0 : 1;
}
