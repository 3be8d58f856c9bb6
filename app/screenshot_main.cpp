// Renders the main window offscreen, once per construction type, to PNG files, then its
// element dialogs at their own size, and its results chart for a wall, a floor and a roof
// from the example projects.
// Usage: orvel_screenshot <output folder> [examples folder]

#include "app/absorber_dialog.h"
#include "app/base_floor_notice.h"
#include "app/controls.h"
#include "app/floor_cover_dialog.h"
#include "app/joist_dialog.h"
#include "app/leak_dialogs.h"
#include "app/leak_picture_window.h"
#include "app/main_window.h"
#include "app/message_box_notifier.h"
#include "app/partition_dialog.h"
#include "app/results_chart.h"
#include "app/startup_services.h"
#include "app/underlay_dialog.h"
#include "widgets/message_box.h"

#include "engine/construction_state.h"
#include "engine/leak_models.h"
#include "engine/settings_store.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include <cstdio>
#include <memory>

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
    int Run(QDialog&) override { return QDialog::Rejected; }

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

// A window at the size its layout gives it.
bool SaveWindow(QWidget& window, const QString& file)
{
    window.adjustSize();
    window.show();
    QApplication::processEvents();
    const bool saved = Save(window, file);
    window.hide();
    return saved;
}

// The element dialogs on the main window's construction: absorber, joist, floor covering
// (both pages), underlay, base-floor notice, aperture and slit (Mechel model), partition,
// the leak picture, and the main window with its leak page.
bool SaveElementDialogs(TForm1& window, const QString& folder)
{
    TConstruction& c = window.Construction;
    const TDialogServices services = window.ElementDialogs;
    bool saved = true;

    TFmAbsorberProperties absorber(services, &window);
    absorber.FormShow(c.Cavities[0].Absorber);
    saved = SaveWindow(absorber, folder + "/dialog-absorber.png") && saved;

    TFmJoistDialog joist(c.Joists[0], TJoistDialogContext{}, &window);
    joist.JoistTypeRadioGroup->SetItemIndex(1);
    joist.JoistToggle();
    joist.BTBendingStiffnessClick();
    saved = SaveWindow(joist, folder + "/dialog-joist.png") && saved;

    TFloorCover cover = c.CurrentFloorCover;
    cover.Source = OrvelDataSource::Calculated;
    cover.CoverType = BaseFloor::HeavyWeight;
    cover.Category = FloorCategory::Timber;
    cover.Underlay = true;
    cover.UnderlayThickness = 0.005;
    cover.UnderlayElasticModulus = 5e4;
    cover.UnderlayDamping = 0.1;
    TFMFloorCoverProperties floorCover(cover, c.Joists[0], c.Partition.FloorLength, true, services, &window);
    saved = SaveWindow(floorCover, folder + "/dialog-floor-cover.png") && saved;
    floorCover.PCFloorDetails->setCurrentIndex(1);
    saved = SaveWindow(floorCover, folder + "/dialog-floor-cover-underlay.png") && saved;

    TFmUnderlayProperties underlay(c.Cavities[3].Core, &window);
    saved = SaveWindow(underlay, folder + "/dialog-underlay.png") && saved;

    MemorySettingsStore settings;
    TFMChangeBaseFloorType notice(settings, &window);
    saved = SaveWindow(notice, folder + "/dialog-base-floor.png") && saved;

    for (const LeakKind kind : {LeakKind::Aperture, LeakKind::Slit}) {
        const bool slit = kind == LeakKind::Slit;
        TMechelApertureRecord mechel =
            slit ? static_cast<TMechelApertureRecord>(c.TMechelslit) : c.TMechelaperture;
        mechel.Sealed = true;
        mechel.Mass1 = 10;
        mechel.Mass2 = 10;
        std::unique_ptr<TLeakDialog> dialog;
        if (slit)
            dialog = std::make_unique<TSlitform>([] { return MechelModel; }, services, &window);
        else
            dialog = std::make_unique<TApertureform>([] { return MechelModel; }, services, &window);
        dialog->Formactivate(c.LeakageParameters, mechel);
        saved = SaveWindow(*dialog, folder + (slit ? "/dialog-slit.png" : "/dialog-aperture.png")) && saved;
    }

    TFmPanelDimensions partition(c.Partition, c.ReceivingRoom, &window);
    saved = SaveWindow(partition, folder + "/dialog-partition.png") && saved;

    TLeakageParameters leak = c.LeakageParameters;
    leak.LeakType = SlitLeak;
    leak.height = 0.002;
    leak.slitdepth = 0.1;
    leak.length = 4.7;
    TFmLeakPicture picture;
    picture.DrawLeakPicture(leak, true);
    saved = SaveWindow(picture, folder + "/window-leak-picture.png") && saved;

    // A wall with a slit: the leak page beside the construction pages.
    window.TsPartitionType->setCurrentIndex(0);
    window.PcConstruction->setCurrentIndex(1);
    window.SbSetLeakage1Click();
    window.Leakpagecontrol->setCurrentIndex(1);
    QApplication::processEvents();
    saved = Save(window, folder + "/main-window-leak.png") && saved;
    window.SbSetLeakage1Click();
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

    const bool dialogs = SaveElementDialogs(window, folder);

    const QString examples = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(ORVEL_EXAMPLES_DIR);
    const bool graphs = SaveGraphs(window, examples, folder);
    SetMessages(nullptr);
    return graphs && dialogs ? 0 : 1;
}
