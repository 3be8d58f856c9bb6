// Renders the windows of the materials databases offscreen into PNG files, so that
// anyone can look at them: window_shots <folder with the lists> <output folder>.

#include "databases/regions.h"
#include "databases/windows/material_regions_form.h"
#include "databases/windows/materials_editor_form.h"
#include "databases/windows/progress_bar_form.h"
#include "databases/windows/region_settings_form.h"
#include "databases/windows/texture_form.h"
#include "engine/display_units.h"
#include "engine/file_locations.h"
#include "engine/interface_texts.h"
#include "engine/program_state.h"
#include "engine/settings_store.h"
#include "languages/english_texts.h"

#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <QTableWidget>
#include <QToolButton>
#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Pending layout and paint events run first, so the grab shows the page just chosen; the saved
// path is printed to standard output.
void Save(QWidget* window, const QString& folder, const QString& name)
{
    QApplication::processEvents();
    window->grab().save(folder + "/" + name + ".png");
    std::printf("%s/%s.png\n", qPrintable(folder), qPrintable(name));
}

} // namespace

int main(int argc, char* argv[])
{
    // The platform is set before QApplication is constructed, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The arguments are checked after QApplication has removed the options it recognises; too few
    // leaves with code 2.
    if (argc < 3) {
        std::fprintf(stderr, "usage: window_shots <lists folder> <output folder>\n");
        return 2;
    }
    const fs::path lists = argv[1];
    const QString out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out);

    TDisplayUnits units;
    TInterfaceTexts texts;
    SetUnitLabels(units, texts);
    LanguageSettings language;
    // Fixed version values feed the English table texts, so the pictures do not depend on the
    // build.
    language.ProgramVersion = "8.0";
    language.ProgramRelease = 12;
    SetEnglishTableTexts(texts, language);
    TProgramOptions options;
    // An optional third argument "expert" adds "-expert" to every name and stops the run after the
    // editor's pictures and prints.
    options.ExpertMode = argc > 3 && std::string(argv[3]) == "expert";

    TFileLocations f;
    f.MaterialsFolder = lists;
    // The user lists are taken from the "user" subfolder of the lists folder.
    PointListFiles(f, lists, lists / "user");

    MemorySettingsStore settings;
    TProgressBarForm progress(texts);
    TEditorState editorState;
    editorState.Regions.All = true;
    TMaterialsEditorForm editor(editorState, settings, f, units, options, texts);
    editor.ProgressWindow = &progress;
    editor.show();
    const QString suffix = options.ExpertMode ? "-expert" : "";
    const char* pages[] = {"materials", "profiles", "glazing", "floor-coverings", "absorbers"};
    // The page indices follow the order of the pages array, which also gives the file names.
    for (int page = 0; page < 5; ++page) {
        editor.TFEPageControl->setCurrentIndex(page);
        Save(&editor, out, QString("editor-") + pages[page] + suffix);
    }
    // A sandwich material on its core page and a profiled one on its profile page.
    editor.TFEPageControl->setCurrentIndex(0);
    // Selects each grid row in turn, starting at row 1, and saves the chosen tab for the first row
    // whose material type combo shows `type`; if no row matches, no picture is written.
    auto saveFirstOfType = [&](int type, int tab, const QString& name) {
        for (int row = 1; row < editor.Pages[0].Grid->rowCount(); ++row) {
            editor.Pages[0].Grid->setCurrentCell(row, 0);
            if (editor.CBMaterialType->currentIndex() == type) {
                editor.PCMaterial->setCurrentIndex(tab);
                Save(&editor, out, name);
                return;
            }
        }
    };
    saveFirstOfType(2, 1, "editor-materials-core" + suffix);
    saveFirstOfType(4, 3, "editor-materials-profile" + suffix);
    // The record's regions shown below its fields.
    editor.TFEPageControl->setCurrentIndex(2);
    // The second click hides the regions again, so the later pictures do not show them.
    editor.Pages[2].RegionShowButton->click();
    Save(&editor, out, "editor-glazing-regions" + suffix);
    editor.Pages[2].RegionShowButton->click();
    // A covering on an underlay, whose calculated improvement fills the chart and the table.
    editor.TFEPageControl->setCurrentIndex(3);
    // The first row whose underlay combo shows index 1 stays selected; if none does, the last row
    // stays selected and the three pictures are still saved.
    for (int row = 1; row < editor.Pages[3].Grid->rowCount(); ++row) {
        editor.Pages[3].Grid->setCurrentCell(row, 0);
        if (editor.CBFloorCoverHasUnderlay->currentIndex() == 1)
            break;
    }
    Save(&editor, out, "editor-floor-underlay" + suffix);
    editor.PCFloorCover->setCurrentIndex(1);
    Save(&editor, out, "editor-floor-chart" + suffix);
    editor.PCFloorCover->setCurrentIndex(2);
    Save(&editor, out, "editor-floor-table" + suffix);

    // The printed list of each page, as PDF files (pdftoppm turns them into pictures).
    editor.Printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    editor.Printer->setOutputFormat(QPrinter::PdfFormat);
    // The print options are accepted without asking, so printing runs unattended and goes to the
    // PDF file named for each page.
    editor.AskPrintOptions = [](QWidget*, QPrinter&) { return true; };
    editor.RatingFloorPartition.FloorLength = 4;
    editor.RatingFloorPartition.FloorWidth = 3;
    editor.RatingFloorJoist.Width = 0.045;
    for (int page = 0; page < 5; ++page) {
        editor.TFEPageControl->setCurrentIndex(page);
        const QString file = out + "/printed-" + pages[page] + suffix + ".pdf";
        // The file name is set before each trigger, so each page prints to its own file.
        editor.Printer->setOutputFileName(file);
        editor.Print1->trigger();
        std::printf("%s\n", qPrintable(file));
    }
    editor.hide();
    if (options.ExpertMode)
        return 0;

    TTextureForm texture(texts);
    // The dialog opens on texture 4, so its fourth row is checked.
    texture.Colour = 0xD8E9FC;
    texture.Texture = 4;
    texture.show();
    Save(&texture, out, "texture-dialog");
    texture.hide();

    // With All off and FirstRun on, the picture shows the greeting and the enabled list with one
    // country checked.
    editorState.Regions.All = false;
    editorState.Regions.FirstRun = true;
    editorState.Regions.Flags[static_cast<std::size_t>(CountrySetting::Australia)] = true;
    TFMRegionSettings regions(editorState, settings, texts);
    regions.show();
    Save(&regions, out, "region-settings");
    regions.hide();

    // The record regions dialog is shown with two regions checked.
    TFMMaterialRegionsProperty recordRegions(editorState.TypeNames().CountryNames, texts);
    recordRegions.Block.Region[static_cast<std::size_t>(CountrySetting::UK)] = true;
    recordRegions.Block.Region[static_cast<std::size_t>(CountrySetting::Sweden)] = true;
    recordRegions.show();
    Save(&recordRegions, out, "record-regions");
    recordRegions.hide();

    progress.show();
    // 0.45 of the range puts the bar at 4500 of 10000.
    progress.UpdateProgress(0.45);
    progress.UpdateProgressText(QString::fromStdString(texts.txtLoading + "  3"));
    Save(&progress, out, "progress");
    // Saving: each file is re-indented while the window counts.
    progress.UpdateProgressText(
        QString::fromStdString(texts.txtFormating + " " + texts.txtRestoreFactoryQuestion2 + " 7"));
    Save(&progress, out, "progress-formatting");
    return 0;
}
