// Every way a user opens a project shows what the engine predicts of the file itself, and a
// save writes back the floor covering the file holds, whether this machine's list offers that
// covering, lacks it or holds one of its name with other values.

#include "main_window_fixture.h"

#include "app/floor_covering_page.h"

#include "engine/calculation_core.h"
#include "engine/calculation_result.h"
#include "engine/project_file.h"

#include "tests/fixtures/example_files.h"
#include "tests/fixtures/floor_coverings.h"
#include "tests/fixtures/temporary_folder.h"

#include <QAction>
#include <QComboBox>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

enum class Route { CommandLineAtFirstStart, CommandLineAtRestart, FileMenu, ToolBar, RecentFile, BatchTest };

const char* RouteName(Route route)
{
    switch (route) {
    case Route::CommandLineAtFirstStart:
        return "command line at a first start";
    case Route::CommandLineAtRestart:
        return "command line at a restart";
    case Route::FileMenu:
        return "File > Open";
    case Route::ToolBar:
        return "tool bar Open";
    case Route::RecentFile:
        return "recent file";
    case Route::BatchTest:
        return "batch reference test";
    }
    return "";
}

std::string TextOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const fs::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary) << text;
}

// The covering as the file writes it.
std::string CoveringElement(const fs::path& file)
{
    const std::string text = TextOf(file);
    const std::size_t begin = text.find("<FloorCovering>");
    const std::size_t end = text.find("</FloorCovering>");
    if (begin == std::string::npos || end == std::string::npos)
        return {};
    return text.substr(begin, end - begin);
}

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

class ProjectOpeningRoutes : public MainWindowTest {
  protected:
    // The list holds the slab example's screed, with the small database's timber on battens,
    // a covering for light floors only, ahead of it: in a heavy floor's list the screed's item
    // is not its entry. A heavy-floor covering follows it.
    ProjectOpeningRoutes()
    {
        const TFloorCover screed =
            OpenProjectFile(examples::ExampleFilePath("concrete_slab_floating_floor"), TProject{})
                .Project.Construction.CurrentFloorCover;
        services.Load = [screed](TLoadedLists& lists) {
            FillSmallDatabase(lists);
            EXPECT_EQ(lists.FloorCovers[1].CoverType, BaseFloor::LightWeight);
            lists.FloorCovers[static_cast<std::size_t>(++lists.FloorCoversLast)] = screed;
            lists.FloorCovers[static_cast<std::size_t>(++lists.FloorCoversLast)] = floor_coverings::SingleSheet(
                "Natural stone tiles 20 mm", FloorCategory::Tiled, BaseFloor::HeavyWeight,
                {.Thickness = 0.02, .Density = 2600, .ElasticModulus = 5e10, .Damping = 0.01,
                 .OrthotropicRatio = 1, .PoissonsRatio = 0.2});
        };
    }

    // The shipped examples, a colleague's concrete floor whose screed this machine's list does
    // not hold, the slab example with the list's screed on a stiffer underlay than the list's,
    // and a timber floor saved with a covering the list offers on heavy floors only.
    std::vector<fs::path> Projects() const
    {
        std::vector<fs::path> projects;
        for (const auto& entry : fs::directory_iterator(fs::path(ORVEL_SOURCE_DIR) / "data" / "examples"))
            if (entry.path().extension() == ".oxl")
                projects.push_back(entry.path());

        const std::string slab = TextOf(examples::ExampleFilePath("concrete_slab_floating_floor"));
        const std::string screed = "<Description>Sand-cement screed 50 mm on 25 mm mineral wool impact board</Description>";
        const fs::path colleague = folder_ / "colleague_floor.oxl";
        WriteText(colleague, Replaced(slab, screed, "<Description>Screed of a colleague, 60 mm on 30 mm board</Description>"));
        projects.push_back(colleague);

        const fs::path stiffer = folder_ / "slab_with_stiffer_underlay.oxl";
        WriteText(stiffer, Replaced(slab, "<UnderlayElasticModulus>250000</UnderlayElasticModulus>",
                                    "<UnderlayElasticModulus>5000000</UnderlayElasticModulus>"));
        projects.push_back(stiffer);

        const std::string start = "<FloorCovering>";
        const std::string covering = slab.substr(slab.find(start), slab.find("</FloorCovering>") - slab.find(start));
        const std::string laminate = Replaced(covering, screed, "<Description>Laminate 8 mm on 2 mm foam</Description>");
        const std::string timber = TextOf(examples::ExampleFilePath("timber_joist_floor_with_ceiling"));
        const std::string blank = timber.substr(timber.find(start), timber.find("</FloorCovering>") - timber.find(start));
        const fs::path light = folder_ / "timber_floor_with_laminate.oxl";
        WriteText(light, Replaced(timber, blank, laminate));
        projects.push_back(light);
        return projects;
    }

    // The window with `file` opened by `route`. The batch test opens the last file of its folder
    // once it has compared its prediction with the file's measurement: there it opens a copy,
    // alone in a folder and given a measured spectrum. `Opened` is the file opened.
    TForm1& OpenBy(Route route, const fs::path& file)
    {
        window.reset();
        settings = MemorySettingsStore();
        if (route != Route::CommandLineAtFirstStart)
            settings.Write("RegionAll", "1");
        if (route == Route::RecentFile)
            settings.Write("File1", file.string());
        Opened = file;
        if (route == Route::BatchTest) {
            Opened = folder_ / "batch" / file.filename();
            fs::remove_all(Opened.parent_path());
            fs::create_directories(Opened.parent_path());
            TProject measured = OpenProjectFile(file, TProject{}).Project;
            for (std::size_t band = 4; band <= 24; ++band)
                measured.Construction.UserReference1[band] = 30.0 + static_cast<double>(band);
            SaveProjectFile(Opened, measured);
        }
        const fs::path alone = Opened;
        const auto answerPrompts = [&](TForm1& form) {
            form.AskOpenFileName = [file](QWidget*, const QString&) { return QString::fromStdString(file.string()); };
            form.AskBatchTestFile = [alone](QWidget*, const QString&) { return QString::fromStdString(alone.string()); };
            form.AskSaveFileName = [this](QWidget*, const QString&, const QString&) {
                return QString::fromStdString((folder_ / "saved.oxl").string());
            };
        };
        const bool named = route == Route::CommandLineAtFirstStart || route == Route::CommandLineAtRestart;
        TForm1& form = OpenWindow("en_AU", answerPrompts, named ? std::vector<fs::path>{file} : std::vector<fs::path>{});
        switch (route) {
        case Route::FileMenu:
            form.Open1->trigger();
            break;
        case Route::ToolBar:
            form.SbXMLOpen->click();
            break;
        case Route::RecentFile:
            form.RecentFile[0]->trigger();
            break;
        case Route::BatchTest: // its tool button shows in expert mode only
            form.SbReferenceTestClick();
            break;
        default:
            break;
        }
        return form;
    }

    // What the engine predicts of the file itself, under the window's settings.
    TCalculationResult EngineResult(const fs::path& file) const
    {
        const TBatchSettings batch = WindowBatchSettings();
        TProject project = OpenProjectFile(file, window->Project()).Project;
        const TCalculationRequest request = RequestForProject(project, batch);
        PrepareProjectForCalculation(project, request);
        return Recalculate(project.Construction, batch.Calculation, request);
    }

    fs::path Folder() const { return folder_; }
    fs::path Opened;

  private:
    const TemporaryFolder folder_{"orvel_opening_"};
};

TEST_F(ProjectOpeningRoutes, EveryRouteShowsWhatTheFileHoldsAndSavesItsCoveringBack)
{
    const Route routes[] = {Route::CommandLineAtFirstStart, Route::CommandLineAtRestart, Route::FileMenu,
                            Route::ToolBar, Route::RecentFile, Route::BatchTest};
    for (const fs::path& file : Projects()) {
        const TProject held = OpenProjectFile(file, TProject{}).Project;
        const std::string covering = held.Construction.CurrentFloorCover.Name.str();
        for (const Route route : routes) {
            SCOPED_TRACE(file.filename().string() + ", " + RouteName(route));
            messages.Shown.clear();
            TForm1& form = OpenBy(route, file);
            ASSERT_EQ(form.ProjectFileName.toStdString(), Opened.string()) << messages.Shown.join("\n").toStdString();

            EXPECT_EQ(form.FloorCoveringPage->CbFlooringlist->currentText().toStdString(), covering);
            EXPECT_EQ(form.Construction.CurrentFloorCover.Name.str(), covering);
            const TCalculationResult expected = EngineResult(Opened);
            EXPECT_EQ(form.CurrentResult.Kind, expected.Kind);
            EXPECT_EQ(form.CurrentResult.RatingValue, expected.RatingValue);
            EXPECT_EQ(form.CurrentResult.ResultSpectrum, expected.ResultSpectrum);
            EXPECT_FALSE(form.ConstructionChanged()) << "Exit would ask about a project nobody changed";
            EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();

            form.SaveAs1->trigger();
            EXPECT_EQ(CoveringElement(Folder() / "saved.oxl"), CoveringElement(Opened));
        }
    }
}

// A covering the list lacks stays on offer beside the list's own: the user may try another and
// come back to it, and editing its properties never writes into a list entry.
TEST_F(ProjectOpeningRoutes, TheProjectsOwnCoveringStaysOnOfferBesideTheList)
{
    Projects(); // writes the colleague's floor
    const fs::path colleague = Folder() / "colleague_floor.oxl";
    TForm1& form = OpenBy(Route::CommandLineAtRestart, colleague);
    QComboBox* list = form.FloorCoveringPage->CbFlooringlist;
    const TFloorCover own = form.Construction.CurrentFloorCover;
    const TFloorCover firstEntry = state.Lists.FloorCovers[0];
    ASSERT_EQ(list->currentIndex(), list->count() - 1);

    list->setCurrentIndex(0);
    form.CbFlooringlistexit();
    EXPECT_EQ(form.Construction.CurrentFloorCover.Name.str(), firstEntry.Name.str());
    ASSERT_EQ(list->itemText(list->count() - 1).toStdString(), own.Name.str()) << "the own covering left the list";

    list->setCurrentIndex(list->count() - 1);
    form.CbFlooringlistexit();
    EXPECT_EQ(form.Construction.CurrentFloorCover.Name.str(), own.Name.str());
    EXPECT_EQ(form.Construction.CurrentFloorCover.Thickness, own.Thickness);
    EXPECT_EQ(form.CurrentResult.RatingValue, EngineResult(colleague).RatingValue);

    // Its properties accepted: the list's entries are as they were.
    form.ShowFloorCoverProperties = [&form](QWidget*) {
        form.Construction.CurrentFloorCover.Thickness = 0.07;
        return true;
    };
    form.BBFloatingFloorPropertiesClick();
    EXPECT_EQ(state.Lists.FloorCovers[0].Name.str(), firstEntry.Name.str());
    EXPECT_EQ(state.Lists.FloorCovers[0].Thickness, firstEntry.Thickness);
    list->setCurrentIndex(0);
    form.CbFlooringlistexit();
    list->setCurrentIndex(list->count() - 1);
    form.CbFlooringlistexit();
    EXPECT_EQ(form.Construction.CurrentFloorCover.Thickness, 0.07);
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
}

} // namespace
