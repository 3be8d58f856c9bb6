// Renders the main window offscreen, once per construction type, to PNG files, then its
// element dialogs at their own size, its results chart for a wall, a floor and a roof from
// the example projects, the composite calculator with four elements and its report as PDF
// files, the cross-section of every construction type and of the example projects, the
// construction report of example projects as PDF files, the preview and PDF dialogs, the
// pages of the settings dialog, the about box with its small windows, the material dialogs,
// the comparison page of a batch reference test over the examples, the listening dialogs,
// the outdoor-to-indoor calculator, and the materials editor with its small windows.
// Usage: orvel_screenshot <output folder> [examples folder] [--language=N] [--size=WxH]

#include "app/absorber_dialog.h"
#include "app/base_floor_notice.h"
#include "app/controls.h"
#include "app/cross_section_painter.h"
#include "app/floor_cover_dialog.h"
#include "app/floor_covering_page.h"
#include "app/frame_page.h"
#include "app/glazing_page.h"
#include "app/joist_dialog.h"
#include "app/leak_dialogs.h"
#include "app/leak_picture_window.h"

#include "app/about_box.h"
#include "app/batch_test.h"
#include "app/catalogue_export_dialog.h"
#include "app/editor_window_texts.h"
#include "app/flanking_picture.h"
#include "app/help_window.h"
#include "app/language_switch.h"
#include "app/main_window.h"
#include "app/leak_page.h"
#include "app/material_dialog.h"
#include "app/message_box_notifier.h"
#include "app/partition_dialog.h"
#include "app/properties_grid.h"
#include "app/results_chart.h"
#include "app/search_prompt.h"
#include "app/settings_choices.h"
#include "app/settings_dialog.h"
#include "app/startup_services.h"
#include "app/texture_chooser.h"
#include "app/underlay_dialog.h"
#include "tools/auralisation_windows/audio_source_form.h"
#include "tools/auralisation_windows/receiver_properties_form.h"
#include "tools/outdoor_indoor_windows/calculator_settings_form.h"
#include "tools/outdoor_indoor_windows/facade_factors_form.h"
#include "tools/outdoor_indoor_windows/indoor_outdoor_calc_form.h"
#include "tools/outdoor_indoor_windows/source_spectrum_form.h"
#include "tools/outdoor_indoor_windows/typical_rt_form.h"
#include "tools/windows/composite_tl_close_form.h"
#include "tools/windows/composite_tl_form.h"
#include "app/printed_messages.h"
#include "widgets/message_box.h"

#include "reports/construction_report_data.h"
#include "reports/pdf_dialog.h"
#include "reports/preview_window.h"
#include "reports/print_report.h"

// (after the reports: their parameters share names with the database globals)
#include "databases/regions.h"
#include "databases/windows/material_regions_form.h"
#include "databases/windows/materials_editor_form.h"
#include "databases/windows/region_settings_form.h"
#include "databases/windows/texture_form.h"

#include "engine/loaded_lists.h"
#include "engine/flanking_limits.h"
#include "engine/interface_texts.h"
#include "engine/leak_models.h"
#include "engine/program_state.h"
#include "engine/project_file.h"
#include "engine/settings_store.h"

#ifdef ORVEL_HAVE_OUTDOOR_INDOOR
#include "tools/outdoor_indoor_windows/calculator_settings_form.h"
#include "tools/outdoor_indoor_windows/facade_factors_form.h"
#include "tools/outdoor_indoor_windows/indoor_outdoor_calc_form.h"
#include "tools/outdoor_indoor_windows/source_spectrum_form.h"
#include "tools/outdoor_indoor_windows/typical_rt_form.h"
#include "tools/outdoor_indoor_windows/grid_numbers.h"
#include "app/outdoor_indoor_report_to_pdf.h"
#endif

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>

namespace {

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
        table->item(row, 4)->setText(measured[row - 1] == NoValue ? QString()
                                                                  : QString::number(measured[row - 1]));
    window.SbSetRef1Table->click();
    QApplication::processEvents();
    if (!Save(window, folder + "/main-window-graph-wall.png") ||
        !Save(*window.Chart1, folder + "/chart-wall.png"))
        return false;
    // What the chart's copy command puts on the clipboard.
    window.SBGraphToClipBoardClick();
    const QString copy = folder + "/chart-wall-copy.png";
    if (!QApplication::clipboard()->image().save(copy))
        return false;
    std::printf("%s\n", qPrintable(copy));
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
bool SaveElementDialogs(TForm1& window, const TLoadedLists& lists, const QString& folder)
{
    TConstruction& c = window.Construction;
    const TDialogServices services = window.ElementDialogs;
    bool saved = true;

    TFmAbsorberProperties absorber(services, window.Texts(), window.Options(), &window);
    absorber.FormShow(c.Cavities[0].Absorber);
    saved = SaveWindow(absorber, folder + "/dialog-absorber.png") && saved;

    TFmJoistDialog joist(c.Joists[0], TJoistDialogContext{.Units = window.DisplayUnits()}, window.Texts(),
                         window.Options(), &window);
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
    TFMFloorCoverProperties floorCover(cover, c.Joists[0], c.Partition.FloorLength,
                                       window.ProgramSettings().RatingMode, true, services, window.Texts(),
                                       window.Options(), &window);
    saved = SaveWindow(floorCover, folder + "/dialog-floor-cover.png") && saved;
    floorCover.PCFloorDetails->setCurrentIndex(1);
    saved = SaveWindow(floorCover, folder + "/dialog-floor-cover-underlay.png") && saved;

    TFmUnderlayProperties underlay(c.Cavities[3].Core, window.DisplayUnits(), window.Texts(), &window);
    saved = SaveWindow(underlay, folder + "/dialog-underlay.png") && saved;

    MemorySettingsStore settings;
    TFMChangeBaseFloorType notice(settings, window.Texts(), &window);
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
            dialog = std::make_unique<TSlitform>([] { return MechelModel; }, services, lists, window.Texts(),
                                                 window.Options(), &window);
        else
            dialog = std::make_unique<TApertureform>([] { return MechelModel; }, services, lists,
                                                     window.Texts(), window.Options(), &window);
        dialog->Formactivate(c.LeakageParameters, mechel);
        saved = SaveWindow(*dialog, folder + (slit ? "/dialog-slit.png" : "/dialog-aperture.png")) && saved;
    }

    TFmPanelDimensions partition(c.Partition, c.ReceivingRoom, window.DisplayUnits(), window.Texts(),
                                 window.Options(), &window);
    saved = SaveWindow(partition, folder + "/dialog-partition.png") && saved;

    TLeakageParameters leak = c.LeakageParameters;
    leak.LeakType = SlitLeak;
    leak.height = 0.002;
    leak.slitdepth = 0.1;
    leak.length = 4.7;
    TFmLeakPicture picture(window.Texts(), window.Options());
    picture.DrawLeakPicture(leak, true, '.');
    saved = SaveWindow(picture, folder + "/window-leak-picture.png") && saved;

    // A wall with a slit: the leak page beside the construction pages.
    window.TsPartitionType->setCurrentIndex(0);
    window.PcConstruction->setCurrentIndex(1);
    window.LeakPage->SbSetLeakage1Click();
    window.LeakPage->Leakpagecontrol->setCurrentIndex(1);
    QApplication::processEvents();
    saved = Save(window, folder + "/main-window-leak.png") && saved;
    window.LeakPage->SbSetLeakage1Click();
    return saved;
}

// The construction report of example projects as PDF files, and the report's preview
// and PDF dialogs as pictures.
bool SaveReports(TForm1& window, const QString& examples, const QString& folder)
{
    for (const char* name : {"steel_stud_wall", "timber_joist_floor_with_ceiling", "double_glazing_6_12_6",
                             "trapezoidal_roof_in_rain", "wall_with_slit"}) {
        if (!window.OpenXMLRoutine(examples + "/" + name + ".oxl"))
            return false;
        window.Calculate();
        QApplication::processEvents();
        const TConstructionReport report = window.ConstructionReport();
        TReportBox box;
        const QString pdf = folder + "/report-" + name + ".pdf";
        box.PdfFile = pdf.toStdString();
        try {
            PrintReport(ReportKinds::ConstructionPdf, TReportSources{&report}, box);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return false;
        }
        std::printf("%s\n", qPrintable(pdf));
    }
    const TConstructionReport report = window.ConstructionReport();
    TForm4 preview([&report](QPrinter& printer) {
        TReportBox box;
        box.Printer = &printer;
        PrintReport(ReportKinds::ConstructionPreview, TReportSources{&report}, box);
    });
    SetLanguageWindowTexts(&preview, window.Texts(), window.Options());
    preview.resize(700, 748);
    preview.show();
    QApplication::processEvents();
    TPDFDialog dialog;
    SetLanguageWindowTexts(&dialog, window.Texts(), window.Options());
    dialog.EdFileName->setText("/home/consultant/Projects/steel_stud_wall.pdf");
    dialog.show();
    QApplication::processEvents();
    return Save(preview, folder + "/report-preview.png") && Save(dialog, folder + "/report-pdf-dialog.png");
}

// The composite calculator with four elements: three predicted constructions added from
// the main window and a vent typed in, on both pages; then with a stray row left out of
// the composite, and its report of both pages.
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
        window.AskCompositeArea = [area](QWidget*, const QString&, const QString&, const QString&) {
            return area;
        };
        window.compositetlClick();
        TCompositeTLForm& form = window.CompositeCalculator();
        form.CellTextEdited(CompositeGrid::ThirdOctaves, form.Composite.State.CurrentLine,
                            CompositeColumn::Name, element.Name);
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
    // A stray row, an area without transmission loss, left out of the composite and named.
    form.PageControl2->setCurrentIndex(0);
    form.CellTextEdited(CompositeGrid::ThirdOctaves, 4, CompositeColumn::Name, "Skylight");
    form.CellTextEdited(CompositeGrid::ThirdOctaves, 4, CompositeColumn::Area, "1.5");
    form.CTLCalculate();
    QApplication::processEvents();
    if (!Save(form, folder + "/composite-calculator-left-out.png"))
        return false;
    // Its report of either page as PDF files, the stray row among the elements.
    for (int page : {0, 1}) {
        form.PageControl2->setCurrentIndex(page);
        QApplication::processEvents();
        TReportSources sources;
        const TCompositeReportSource source = form.ReportSource();
        sources.Composite = &source;
        TReportBox box;
        const QString pdf = folder + (page == 0 ? "/report-composite.pdf" : "/report-composite-octaves.pdf");
        box.PdfFile = pdf.toStdString();
        try {
            PrintReport(ReportKinds::CompositePdf, sources, box);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return false;
        }
        std::printf("%s\n", qPrintable(pdf));
    }
    // The question when the calculator closes with data.
    bool keep = false;
    MemorySettingsStore settings;
    TFmCompositeTLClose question(settings, keep, window.Texts(), &form);
    question.FormActivate();
    question.adjustSize();
    return Save(question, folder + "/composite-calculator-close.png");
}

// The cross-section's paint box, as a window tall enough would show it whole.
constexpr QSize PaintBox(1237, 722);

// The drawing at its own scale in the paint box it was made for, and beside it
// ("panel-" before the name) the picture panel as a laptop screen shows it, with the
// buttons over it.
bool SaveCrossSection(TForm1& window, const QString& file)
{
    const QColor background = window.Panel1->palette().color(QPalette::Window);
    const QImage image = RenderCrossSection(window.CrossSection.Shapes, PaintBox, RecordColourOf(background));
    const QFileInfo info(file);
    const QString panelFile = info.dir().filePath("panel-" + info.fileName());
    for (const auto& [picture, name] : {std::pair{image, file}, std::pair{window.Panel1->grab().toImage(), panelFile}}) {
        if (!picture.save(name)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
            return false;
        }
        std::printf("%s\n", qPrintable(name));
    }
    return true;
}

// The picture of every item of a frame group, side by side: the part of each picture in
// `crop`, captioned with the item's text, `columns` to a row.
bool SaveFrameSheet(TForm1& window, TRadioGroup* group, bool ceiling, QRect crop, int columns,
                    const QString& file)
{
    constexpr int caption = 34;
    const int items = group->Count();
    const int rows = (items + columns - 1) / columns;
    QImage sheet(columns * crop.width(), rows * (crop.height() + caption), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    const QColor background = window.Panel1->palette().color(QPalette::Window);
    for (int item = 0; item < items; ++item) {
        group->SetItemIndex(item);
        if (ceiling)
            window.CeilingTypeClick(0, item);
        window.Calculate();
        QApplication::processEvents();
        const QImage picture =
            RenderCrossSection(window.CrossSection.Shapes, PaintBox, RecordColourOf(background));
        const QPoint at((item % columns) * crop.width(), (item / columns) * (crop.height() + caption));
        painter.drawImage(at, picture.copy(crop));
        painter.setPen(Qt::darkGray);
        painter.drawRect(QRect(at, QSize(crop.width() - 1, crop.height() + caption - 1)));
        painter.setPen(Qt::black);
        painter.drawText(QRect(at + QPoint(4, crop.height()), QSize(crop.width() - 8, caption)),
                         Qt::AlignCenter | Qt::TextWordWrap, group->ItemText(item));
    }
    painter.end();
    group->SetItemIndex(0);
    if (!sheet.save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

// Every picture kind of the default construction, then the example projects.
bool SaveCrossSections(TForm1& window, const QString& examples, const QString& folder)
{
    window.ResetToInitialConditions();
    struct Picture {
        const char* name;
        int type;
        int page; // construction page; the glazing page takes the glazing type
        int glazingType;
    };
    const Picture pictures[] = {
        {"wall-single", 0, 0, 0},    {"wall-double", 0, 2, 0},    {"wall-triple", 0, 4, 0},
        {"ceiling-single", 1, 0, 0}, {"ceiling-double", 1, 2, 0}, {"ceiling-triple", 1, 4, 0},
        {"floor-single", 2, 0, 0},   {"floor-double", 2, 2, 0},   {"floor-triple", 2, 4, 0},
        {"roof-single", 3, 0, 0},    {"roof-double", 3, 2, 0},    {"glazing-single", 4, 5, 0},
        {"glazing-double", 4, 5, 1}, {"glazing-triple", 4, 5, 2}, {"porous", 0, 6, 0},
    };
    for (const Picture& p : pictures) {
        if (p.type == 4) {
            window.TsPartitionType->setCurrentIndex(p.type);
            window.GlazingPage->TsGlazing->setCurrentIndex(p.glazingType);
        } else {
            window.TsPartitionType->setCurrentIndex(p.type);
            window.PcConstruction->setCurrentIndex(p.page);
        }
        window.Calculate();
        QApplication::processEvents();
        if (!SaveCrossSection(window, folder + "/cross-section-" + p.name + ".png"))
            return false;
    }
    // A single wall in a free field with a leak; a floor under a covering.
    window.TsPartitionType->setCurrentIndex(0);
    window.PcConstruction->setCurrentIndex(0);
    window.Construction.PartitionHasLeaks = true;
    window.RgSoundField->SetItemIndex(1);
    emit window.RgSoundField->ItemClicked(1);
    QApplication::processEvents();
    const bool marks = SaveCrossSection(window, folder + "/cross-section-wall-free-field-leak.png");
    window.Construction.PartitionHasLeaks = false;
    window.RgSoundField->SetItemIndex(0);
    emit window.RgSoundField->ItemClicked(0);
    if (!marks)
        return false;
    window.TsPartitionType->setCurrentIndex(2);
    window.PcConstruction->setCurrentIndex(2);
    if (window.FloorCoveringPage->CbFlooringlist->count() > 1) {
        window.FloorCoveringPage->CbFlooringlist->setCurrentIndex(1);
        window.CbFlooringlistexit();
    }
    window.Calculate();
    QApplication::processEvents();
    if (!SaveCrossSection(window, folder + "/cross-section-floor-covering.png"))
        return false;

    // The symbols of every frame item, in a wall's and a ceiling's first cavity.
    window.TsPartitionType->setCurrentIndex(0);
    window.PcConstruction->setCurrentIndex(2);
    if (!SaveFrameSheet(window, window.FramePages[0]->RgFrameType, false, QRect(120, 0, 190, 450), 10,
                        folder + "/cross-section-wall-frames.png"))
        return false;
    // A ceiling cavity of 200 mm, deep enough for the hangers and mounts.
    window.ResetToInitialConditions();
    window.TsPartitionType->setCurrentIndex(1);
    window.PcConstruction->setCurrentIndex(2);
    window.FramePages[0]->EdFrameAirgap->setText("200");
    if (!SaveFrameSheet(window, window.FramePages[0]->RgCeilingFrame, true, QRect(0, 75, 620, 190), 2,
                        folder + "/cross-section-ceiling-frames.png"))
        return false;
    // Every shipped example.
    const QStringList projects = QDir(examples).entryList({"*.oxl"}, QDir::Files, QDir::Name);
    for (const QString& project : projects) {
        if (!window.OpenXMLRoutine(examples + "/" + project))
            return false;
        window.Calculate();
        QApplication::processEvents();
        if (!SaveCrossSection(window, folder + "/cross-section-" + QFileInfo(project).completeBaseName() + ".png"))
            return false;
    }
    return true;
}

// Every page of the settings dialog.
bool SaveSettingsPages(TForm1& window, SettingsStore& settings, const QString& folder)
{
    TOrvelSettings dialog(settings, window.DisplayUnits(), window.Texts(), window.Options(), &window);
    // The database buttons and the picture as the main window offers them.
    dialog.OpenMaterialsEditor = dialog.OpenRegionSettings = dialog.OpenUserLists = [](QWidget*) {};
    dialog.ShowFlankingPicture = [](QWidget*, int, const QString&) {};
    dialog.EnableHookButtons();
    dialog.FormActivate(
        CurrentSettingsChoices(window.Construction, window.CalculationSettings, window.DisplayUnits(),
                               window.ProgramSettings(), window.Options()),
        window.Construction.Partition);
    dialog.show();
    struct Page {
        int outer;
        int inner;
        const char* name;
    };
    const Page pages[] = {{0, 0, "properties"},   {0, 1, "roof"},     {0, 2, "leaks"},
                          {0, 3, "evaluation"},   {1, 0, "units"},    {2, 0, "general"},
                          {3, 0, "auralisation"}, {4, 0, "flanking"}, {5, 0, "materials"}};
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
    TAboutBox about(settings, ProgramVersionNumber, window.ProgramSettings(), window.Texts(),
                    window.Options(), window.DisplayUnits(), &window);
    about.show();
    about.BbCheckUpdates->click(); // no service is set up: the box says so
    QApplication::processEvents();
    if (!Save(about, folder + "/about-box.png"))
        return false;
    TFmReleaseNotes notes(
        "8.0.13",
        "Release 8.0.13\n\n- Faster rain-noise prediction.\n- The batch reference test writes "
        "standard comma-separated values.\n",
        &window);
    notes.show();
    QApplication::processEvents();
    if (!Save(notes, folder + "/release-notes.png"))
        return false;
    TContact contact(settings, window.ProgramSettings().LocaleRegion, window.Texts(), window.Options(),
                     &window);
    contact.show();
    QApplication::processEvents();
    if (!Save(contact, folder + "/contact.png"))
        return false;
    return true;
}

// The picture of each junction of the settings dialog's lists and of the custom limit, with
// the caption of its choice.
bool SaveFlankingPictures(TForm1& window, SettingsStore& settings, const QString& folder)
{
    TOrvelSettings dialog(settings, window.DisplayUnits(), window.Texts(), window.Options(), &window);
    dialog.FormActivate(
        CurrentSettingsChoices(window.Construction, window.CalculationSettings, window.DisplayUnits(),
                               window.ProgramSettings(), window.Options()),
        window.Construction.Partition);
    bool saved = true;
    for (const int path : {0, 1, 2, 3, 4, 20, 21, 22, 23, 24, CustomFlankingPath}) {
        TFmFlankingPicture picture(&window);
        picture.ShowPath(path, dialog.JunctionCaption(path));
        picture.show();
        QApplication::processEvents();
        saved = Save(picture, folder + "/flanking-picture-" + QString::number(path) + ".png") && saved;
    }
    return saved;
}

// The help window at its contents and at each topic a window opens.
bool SaveHelpWindow(TForm1& window, const QString& folder)
{
    bool saved = true;
    for (const int topic : {0, 5, 125, 152, 620}) {
        THelpWindow* help = window.ShowHelpWindow(topic);
        QApplication::processEvents();
        saved = Save(*help, folder + "/help-" + QString::number(topic) + ".png") && saved;
    }
    window.ShowHelpWindow(0)->close();
    return saved;
}

// The materials editor on each page with its advanced fields and expert controls, then its
// texture window and its two region windows, in the language in use.
bool SaveEditorWindows(TForm1& window, TEditorState& editorState, const TFileLocations& files,
                       SettingsStore& settings, const QString& folder)
{
    auto shot = [&](QWidget& dialog, const QString& name) {
        dialog.show();
        QApplication::processEvents();
        return Save(dialog, folder + "/" + name + ".png");
    };
    // Built in expert mode, which it leaves before the pictures.
    TProgramOptions options = window.Options();
    options.ExpertMode = true;
    TMaterialsEditorForm editor(editorState, settings, files, window.DisplayUnits(), options, window.Texts(), &window);
    options.ExpertMode = false;
    SetLanguageEditorWindows(&editor, window.Texts(), options);
    editor.show();
    editor.BTSideAShowAdvanced->click();
    editor.BTGlazingSideAShowAdvanced->click();
    editor.BTFloorCoverShowAdvanced->click();
    bool saved = true;
    const char* pages[] = {"materials", "profiles", "glazing", "floor-coverings", "absorbers"};
    for (int page = 0; page < 5; ++page) {
        editor.TFEPageControl->setCurrentIndex(page);
        saved = shot(editor, QString("editor-") + pages[page]) && saved;
    }
    editor.TFEPageControl->setCurrentIndex(0);
    editor.PCMaterial->setCurrentIndex(1);
    saved = shot(editor, "editor-materials-core") && saved;
    editor.Pages[0].RegionShowButton->click();
    saved = shot(editor, "editor-materials-regions") && saved;
    editor.Pages[0].RegionShowButton->click();
    editor.TFEPageControl->setCurrentIndex(3);
    for (int tab = 1; tab < 3; ++tab) {
        editor.PCFloorCoverDetail->setCurrentIndex(tab);
        saved = shot(editor, "editor-floor-coverings-" + QString::number(tab)) && saved;
    }
    for (int tab = 1; tab < 3; ++tab) {
        editor.PCFloorCover->setCurrentIndex(tab);
        saved = shot(editor, "editor-floor-coverings-view-" + QString::number(tab)) && saved;
    }
    editor.hide();

    TTextureForm texture(window.Texts(), &window);
    texture.Colour = 0xD8E9FC;
    texture.Texture = 4;
    SetLanguageWindowTexts(&texture, window.Texts(), window.Options());
    saved = shot(texture, "editor-texture") && saved;
    const bool firstRun = editorState.Regions.FirstRun;
    editorState.Regions.FirstRun = true; // the greeting above the choice
    TFMRegionSettings regions(editorState, settings, window.Texts(), &window);
    SetLanguageWindowTexts(&regions, window.Texts(), window.Options());
    saved = shot(regions, "editor-region-settings") && saved;
    editorState.Regions.FirstRun = firstRun;
    TFMMaterialRegionsProperty record(editorState.TypeNames().CountryNames, window.Texts(), &window);
    SetLanguageWindowTexts(&record, window.Texts(), window.Options());
    return shot(record, "editor-record-regions") && saved;
}

// The audio source dialog for a wall and for a floor, and the receiver dialog.
bool SaveListeningDialogs(TForm1& window, const QString& folder)
{
    window.Auralisation();
    TFormAudioSource& source = *window.FormAudioSource;
    bool saved = true;
    for (const auto& [kind, name] : {std::pair{CalcType::DoublePanelCalc, "audio-source"},
                                     std::pair{CalcType::ImpactCalc, "audio-source-impact"}}) {
        source.FormShow(kind);
        source.show();
        QApplication::processEvents();
        saved = Save(source, folder + "/" + name + ".png") && saved;
        source.hide();
    }
    window.FmreceiverProperties->show();
    QApplication::processEvents();
    saved = Save(*window.FmreceiverProperties, folder + "/receiver-properties.png") && saved;
    window.FmreceiverProperties->hide();
    return saved;
}

// The layer material dialog on each of its pages, the property grid on a layer, a core, an
// absorber and a frame, the texture window and the search prompt.
bool SaveMaterialDialogs(TForm1& window, const TLoadedLists& lists, const QString& folder)
{
    auto shot = [&](QWidget& dialog, const QString& name) {
        dialog.show();
        QApplication::processEvents();
        return Save(dialog, folder + "/" + name + ".png");
    };
    TMultiLayer panel = window.Construction.Panels[0];
    TMaterialDialogContext context;
    context.CategoryNames = {"All",     "Gypsum",          "Masonry",        "Wood", "Fibre cement",
                             "Glazing", "Insulated Panel", "Profiled Metal", "Other"};
    context.UseLamWindle = true;
    context.Units = window.DisplayUnits();
    for (int i = 0; i <= lists.MaterialsLast; ++i)
        if (lists.Materials[static_cast<std::size_t>(i)].Sort == MatType::ElasticCore) {
            panel.Layers[0] = lists.Materials[static_cast<std::size_t>(i)];
            break;
        }
    {
        TFmMaterial dialog(panel, lists, context, window.Texts(), window.Options(), &window);
        const char* names[] = {"material-dialog-side-a", "material-dialog-core", "material-dialog-side-b"};
        for (int tab = 0; tab < 3; ++tab) {
            dialog.PcMaterial->setCurrentIndex(tab);
            if (tab == 0)
                dialog.ToggleColourNumbers();
            if (!shot(dialog, names[tab]))
                return false;
        }
    }
    TConstruction construction = window.Construction;
    construction.Panels[0].Layers[0] = panel.Layers[0];
    TPropertyContext grid;
    grid.CategoryNames = context.CategoryNames;
    grid.Units = window.DisplayUnits();
    {
        TFmProperties properties(construction, lists, grid, window.Texts(), window.Options(), &window);
        if (!shot(properties, "property-grid-side-a"))
            return false;
        properties.ChangeTab(1);
        if (!shot(properties, "property-grid-core"))
            return false;
    }
    if (lists.ProfilesLast >= 0) {
        panel.Layers[0].Sort =
            lists.Profiles[0].Type == MatType::Isotropic ? MatType::Trapezoidal : lists.Profiles[0].Type;
        panel.Layers[0].Profile = lists.Profiles[0];
        TFmMaterial dialog(panel, lists, context, window.Texts(), window.Options(), &window);
        dialog.PcMaterial->setCurrentWidget(dialog.MaterialProfileTab);
        if (!shot(dialog, "material-dialog-profile"))
            return false;
    }
    grid.Target = PropertyTargets::Absorber;
    {
        TFmProperties properties(construction, lists, grid, window.Texts(), window.Options(), &window);
        if (!shot(properties, "property-grid-absorber"))
            return false;
    }
    grid.Target = PropertyTargets::Frame;
    grid.FrameName = window.FramePages[0]->RgFrameType->ItemText(window.FramePages[0]->RgFrameType->ItemIndex());
    {
        TFmProperties properties(construction, lists, grid, window.Texts(), window.Options(), &window);
        if (!shot(properties, "property-grid-frame"))
            return false;
    }
    TFmTextureProperty texture(panel.Layers[0].SideA.Colour, 4, window.Texts(), window.Options(), &window);
    TFmSearchString search("gypsum", window.Texts(), window.Options(), &window);
    return shot(texture, "texture-window") && shot(search, "search-prompt");
}

// The expert comparison page after a batch test over the examples, each given a measured
// spectrum a few decibels from its prediction; `options` are the window's, in expert mode for the picture.
bool SaveBatchTest(TForm1& window, TProgramOptions& options, const QString& examples, const QString& folder)
{
    QTemporaryDir measured;
    if (!measured.isValid())
        return false;
    TBatchSettings batch;
    batch.Calculation = window.CalculationSettings;
    batch.Units = window.DisplayUnits();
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
    options.ExpertMode = true;
    window.Calculate();
    window.AskBatchTestFile = [&](QWidget*, const QString&) { return measured.path() + "/glass_6mm.oxl"; };
    window.SbReferenceTestClick();
    QApplication::processEvents();
    const bool saved = Save(window, folder + "/main-window-batch-comparison.png");
    options.ExpertMode = false;
    window.Calculate();
    return saved;
}

// The catalogue export window for the wall, with its XML shown below the buttons.
bool SaveCatalogueExport(TForm1& window, const QString& folder)
{
    window.TsPartitionType->setCurrentIndex(0);
    window.PcConstruction->setCurrentIndex(0);
    window.Calculate();
    bool saved = false;
    window.RunCatalogueExport = [&](TFmSONexport& export_) {
        export_.show();
        QApplication::processEvents();
        saved = Save(export_, folder + "/catalogue-export.png");
        export_.BtXML->click();
        QApplication::processEvents();
        saved = saved && Save(export_, folder + "/catalogue-export-xml.png");
        export_.hide();
        return int(QDialog::Rejected);
    };
    window.SbSONexportClick();
    return saved;
}

#ifdef ORVEL_HAVE_OUTDOOR_INDOOR
// The outdoor-to-indoor calculator in the language of the run, and its four dialogs.
bool SaveOutdoorIndoorCalculator(TForm1& window, const QString& folder)
{
    TFmIndoorOutDoorCalc& calculator = *window.FmIndoorOutDoorCalc;
    calculator.resize(1366, 768);
    calculator.show();
    QApplication::processEvents();
    bool saved = Save(calculator, folder + "/outdoor-indoor-calculator.png");
    calculator.hide();
    const std::pair<QWidget*, const char*> dialogs[] = {
        {calculator.FmFacadeFactors, "facade-factors"},
        {calculator.FmSourceSpectrumcalculator, "source-spectrum"},
        {calculator.FmSettings, "settings"},
        {calculator.FmRT, "typical-times"}};
    for (const auto& [dialog, name] : dialogs)
        saved = SaveWindow(*dialog, folder + "/outdoor-indoor-" + name + ".png") && saved;

    // Before a source is chosen: transmission losses typed, the room levels far below 0 dB.
    calculator.show();
    QApplication::processEvents();
    for (int c = calculator.Columns.First; c <= calculator.Columns.Last; ++c)
        SetCellText(*calculator.SgPath, c, 0, QString::number(-30 - 5 * c));
    calculator.CalcClick();
    QApplication::processEvents();
    saved = Save(calculator, folder + "/outdoor-indoor-calculator-no-source.png") && saved;
    // Its report in the language of the run, through a printer that writes PDF.
    const QString pdf = folder + "/report-outdoor-indoor.pdf";
    PrintOutdoorIndoorReportTo(calculator, pdf);
    calculator.hide();
    return saved && QFileInfo::exists(pdf);
}
#else
bool SaveOutdoorIndoorCalculator(TForm1&, const QString&)
{
    return true;
}
#endif

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Positional arguments: the output folder and the examples folder; --language=N
    // renders every window in interface language N (0 English, 1 French, ...); --size=WxH
    // renders the main window at that size (default a laptop screen of 1366 x 768).
    QStringList positional;
    QString language = QStringLiteral("0");
    QSize mainSize(1366, 768);
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument.startsWith(QLatin1String("--language="))) {
            language = argument.mid(11);
        } else if (argument.startsWith(QLatin1String("--size="))) {
            const QStringList sides = argument.mid(7).split(QLatin1Char('x'));
            bool wide = false;
            bool high = false;
            const QSize size =
                sides.size() == 2 ? QSize(sides[0].toInt(&wide), sides[1].toInt(&high)) : QSize();
            if (!wide || !high || size.width() < 200 || size.height() < 200 || size.width() > 8000 ||
                size.height() > 8000) {
                std::fprintf(stderr, "orvel_screenshot: --size wants WIDTHxHEIGHT, e.g. 1358x688\n");
                return 2;
            }
            mainSize = size;
        } else {
            positional << argument;
        }
    }
    const QString folder = positional.size() > 0 ? positional[0] : QStringLiteral("screenshots");
    QDir().mkpath(folder);
    PrintedMessages messages(false);
    SetMessages(&messages);

    MemorySettingsStore settings;
    settings.Write("RegionAll", "1"); // not a first run: no region dialog
    settings.Write("Language", language.toStdString());
    TOrvelState state;
    TForm1 window(state, settings, DefaultStartupServices(), "en_AU.UTF-8");
    window.resize(mainSize);
    window.show();
    QApplication::processEvents();

    // Every construction type on its pages, the results table beside the last.
    struct View {
        const char* Name;
        int Type;
        int Page;    // of the construction pages; -1: the glazing tab below
        int Glazing; // double or triple glazing
        int Results; // graph, table or description
    };
    const View views[] = {
        {"wall", 0, 0, 0, 0},         {"wall-frame", 0, 1, 0, 0},
        {"wall-panel-2", 0, 2, 0, 0}, {"wall-triple", 0, 3, 0, 1},
        {"ceiling", 1, 1, 0, 0},      {"floor", 2, 1, 0, 0},
        {"floor-slab", 2, 0, 0, 1},   {"roof", 3, 1, 0, 0},
        {"glazing", 4, -1, 1, 0},     {"glazing-triple", 4, -1, 2, 1},
        {"porous", 0, 6, 0, 2},
    };
    for (const View& view : views) {
        window.TsPartitionType->setCurrentIndex(view.Type);
        if (view.Page >= 0)
            window.PcConstruction->setCurrentIndex(view.Page);
        else
            window.GlazingPage->TsGlazing->setCurrentIndex(view.Glazing);
        window.PcResults->setCurrentIndex(view.Results);
        window.Calculate();
        window.resize(mainSize);
        QApplication::processEvents();
        if (!Save(window, folder + "/main-window-" + view.Name + ".png"))
            return 1;
    }
    window.TsPartitionType->setCurrentIndex(0);
    window.PcConstruction->setCurrentIndex(0);

    const bool elementDialogs = SaveElementDialogs(window, state.Lists, folder);

    const QString examples = positional.size() > 1 ? positional[1] : QStringLiteral(ORVEL_EXAMPLES_DIR);
    const bool graphs = SaveGraphs(window, examples, folder);
    const bool composite = SaveCompositeCalculator(window, examples, folder);
    const bool sections = SaveCrossSections(window, examples, folder);
    const bool reports = SaveReports(window, examples, folder);
    const bool dialogs = SaveSettingsPages(window, settings, folder) &&
                         SaveAboutWindows(window, settings, folder) &&
                         SaveFlankingPictures(window, settings, folder) && SaveHelpWindow(window, folder) &&
                         SaveMaterialDialogs(window, state.Lists, folder);
    const bool batch = SaveBatchTest(window, state.Options, examples, folder) && SaveListeningDialogs(window, folder);
    const bool catalogue =
        SaveCatalogueExport(window, folder) && SaveEditorWindows(window, state.Editor, state.Files, settings, folder);
    const bool calculator = SaveOutdoorIndoorCalculator(window, folder);
    SetMessages(nullptr);
    return graphs && composite && sections && reports && dialogs && elementDialogs && batch && catalogue &&
                   calculator
               ? 0
               : 1;
}
