/*
 * Tests the floor and roof parts of the main window. These are the panels each construction type
 * shows, and impact and rain results that must equal the calculation core's. They also include the
 * rain page's types, rates and prompt, the joist depth tied to the air gap, the ceiling supports,
 * the covering list filtered by category and base floor, and the improvement chart. FloorPages
 * opens a shown window on the small database and replaces the rain-type prompt with one that
 * counts its calls in Prompts and answers with Confirm. Show picks the type tab, then the page,
 * then calculates, so each test reads a result of that choice. FloorCategories adds coverings to
 * the loaded list, while ShippedFloorCoverings loads the program's shipped lists for tests that
 * need real entries.
 */
#include "main_window_fixture.h"

#include "app/controls.h"
#include "app/delta_l_chart.h"
#include "app/floor_covering_page.h"
#include "app/floor_pages.h"
#include "app/frame_page.h"
#include "app/panel_page.h"
#include "app/program_settings.h"
#include "app/rain_page.h"

#include "databases/blank_lists.h"
#include "databases/load_databases.h"
#include "databases/region_filter.h"
#include "engine/calculation_core.h"
#include "engine/display_units.h"
#include "engine/file_locations.h"
#include "engine/interface_texts.h"
#include "engine/loaded_lists.h"
#include "engine/project_file.h"
#include "engine/rain_records.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <unistd.h>

namespace {

// A shown main window on the small database, its rain-type prompt answered by the test.
class FloorPages : public MainWindowTest {
  protected:
    // Opens the window under the en_AU.UTF-8 locale and, in the callback given the shown window,
    // replaces the rain page's prompt. The new prompt counts each call in Prompts and answers with
    // Confirm, so a test sets Confirm before the click that asks.
    void SetUp() override
    {
        OpenWindow("en_AU.UTF-8", [this](TForm1& shown) {
            shown.RainPage->AskChangeRainType = [this](QWidget*, SettingsStore&) {
                ++Prompts;
                return Confirm;
            };
        });
    }
    // Chooses a construction type and a construction page as the user does.
    void Show(int type, int page)
    {
        // Calculate runs after both changes, so the result read next belongs to this type and page
        // whatever the tab changes did on their own.
        window->TsPartitionType->setCurrentIndex(type);
        window->PcConstruction->setCurrentIndex(page);
        window->Calculate();
    }
    // Replaces the field's whole text. selectAll first makes the key clicks overwrite rather than
    // append, and Return ends the edit as a user's would.
    void Type(QLineEdit* field, const QString& text)
    {
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    // Sets the item on the given frame page's radio group and emits ItemClicked, as a user's click
    // does both. group indexes FramePages and must lie within it.
    void ClickCeilingFrame(int group, int item)
    {
        window->FramePages[static_cast<std::size_t>(group)]->RgCeilingFrame->SetItemIndex(item);
        emit window->FramePages[static_cast<std::size_t>(group)]->RgCeilingFrame->ItemClicked(item);
    }
    // The calculation core run as for a floor: the frame's cavity as the construction holds
    // it, single glazing and no leak alone.
    TCalculationResult FloorCoreResult() const
    {
        TCalculationRequest request = CoreRequest();
        request.GlazingType = 0;
        request.StudToStud = window->Construction.Cavities[3].StudSpacing;
        request.FrameAirgap = window->Construction.Cavities[3].D;
        request.LeakOnly = false;
        return CoreResult(request);
    }
    // The names the floor-covering list offers, in order.
    QStringList Listed() const
    {
        // Items are read in combo order, so Listed checks both which coverings are offered and
        // their order. The blank item reads as an empty string.
        QStringList names;
        for (int i = 0; i < window->FloorCoveringPage->CbFlooringlist->count(); ++i)
            names << window->FloorCoveringPage->CbFlooringlist->itemText(i);
        return names;
    }

    // Number of times the rain-type prompt was asked; tests reset it before the click they count.
    int Prompts = 0;
    // The prompt's answer. It stays true unless a test sets it.
    bool Confirm = true;
};

TEST_F(FloorPages, EachConstructionTypeShowsItsOwnPanels)
{
    struct Case {
        int type;
        bool floorCovering, rain, joists, ceilingFrames;
        const std::string* title;
    };
    // Each row gives the type, which of the covering, rain, joist and ceiling-frame panels show,
    // and the report title. A roof, for example, shows rain, joists and ceiling frames but no
    // floor covering, and is titled as a rainfall prediction.
    const Case cases[] = {
        {PartitionType::Wall, false, false, false, false, &state.Texts.txtSoundInsulationPrediction},
        {PartitionType::Ceiling, false, false, false, true, &state.Texts.txtSoundInsulationPrediction},
        {PartitionType::Floor, true, false, true, true, &state.Texts.txtImpactSoundPrediction},
        {PartitionType::Roof, false, true, true, true, &state.Texts.txtRainfallNoisePrediction},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Show(c.type, ConstructionPage::Panel1);
        // isHidden reads the widget's own hide flag, so the check does not depend on whether its
        // parent page is visible.
        EXPECT_EQ(!window->FloorCoveringPage->isHidden(), c.floorCovering);
        EXPECT_EQ(!window->RainPage->isHidden(), c.rain);
        for (QGroupBox* group : window->GbJoistProperties)
            EXPECT_EQ(!group->isHidden(), c.joists);
        // Only the first frame page's ceiling-frame group is checked.
        EXPECT_EQ(!window->FramePages[0]->RgCeilingFrame->isHidden(), c.ceilingFrames);
        EXPECT_EQ(state.Texts.ReportTexts.Title, *c.title);
    }
    // The joist section button belongs to the frame pages of ceilings, floors and roofs.
    Show(PartitionType::Floor, ConstructionPage::Frame1);
    // The joist picture button shows on the frame page of a floor but not on its panel page.
    EXPECT_FALSE(window->BbJoistPicture->isHidden());
    Show(PartitionType::Floor, ConstructionPage::Panel1);
    EXPECT_TRUE(window->BbJoistPicture->isHidden());
}

TEST_F(FloorPages, ImpactAndRainFromThePagesEqualTheCalculationCore)
{
    struct Case {
        int type, page;
        CalcType kind;
    };
    // The panel page gives the single calculation of its kind and the frame page the double one,
    // for impact and for rain alike.
    const Case cases[] = {
        {PartitionType::Floor, ConstructionPage::Panel1, CalcType::ImpactCalc},
        {PartitionType::Floor, ConstructionPage::Frame1, CalcType::DoubleImpactCalc},
        {PartitionType::Roof, ConstructionPage::Panel1, CalcType::RainNoiseCalc},
        {PartitionType::Roof, ConstructionPage::Frame1, CalcType::DoubleRainNoiseCalc},
    };
    // A concrete slab as the floor or roof.
    window->Construction.Panels[0].Layers[0] = state.Lists.Materials[2];
    window->Construction.Panels[0].Layers[0].NumberOfLinings = 1;
    // The fields are refreshed from the construction so the pages show the slab the calculations
    // use.
    window->RefreshLayerFields();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        Show(c.type, c.page);
        ASSERT_EQ(window->CurrentResult.State, CalculationState::Calculated);
        ASSERT_EQ(window->CurrentResult.Kind, c.kind);
        const TCalculationResult shown = window->CurrentResult;
        // The core runs on the same construction, so equal spectra and ratings show the pages pass
        // it through unchanged.
        const TCalculationResult core = FloorCoreResult();
        EXPECT_EQ(shown.ResultSpectrum, core.ResultSpectrum);
        EXPECT_EQ(shown.RatingValue, core.RatingValue);
        // Band 12 must be positive, so an all-zero spectrum on both sides cannot pass.
        EXPECT_GT(shown.ResultSpectrum[12], 0.0);
    }
}

TEST_F(FloorPages, LaboratoryRainfallFallsAtTheChosenIntensity)
{
    Show(PartitionType::Roof, ConstructionPage::Panel1);
    const spectrum natural = window->CurrentResult.ResultSpectrum;
    // With Confirm left true, the button switches the rain to laboratory rain.
    window->RainPage->ChangeRainTypeButton->click();
    ASSERT_EQ(window->Construction.CurrentRainFall.TypeOfRain, LaboratoryRain);
    window->RainPage->ISORainRateRadioGroup->SetItemIndex(3);
    // Item 3 of the rate group gives velocity 7, diameter 0.007 and rate 120, and its index
    // becomes ISORainIntensity.
    emit window->RainPage->ISORainRateRadioGroup->ItemClicked(3);
    EXPECT_EQ(window->Construction.LaboratoryRainDrops.Velocity, 7);
    EXPECT_EQ(window->Construction.LaboratoryRainDrops.Diameter, 0.007);
    EXPECT_EQ(window->Construction.LaboratoryRainDrops.Rate, 120);
    EXPECT_EQ(window->Construction.CurrentRainFall.ISORainIntensity, 3);
    ASSERT_EQ(window->CurrentResult.State, CalculationState::Calculated);
    EXPECT_EQ(window->CurrentResult.ResultSpectrum, FloorCoreResult().ResultSpectrum);
    // The laboratory spectrum must differ from the natural rain shown before the switch.
    EXPECT_NE(window->CurrentResult.ResultSpectrum, natural);
    EXPECT_FALSE(window->RainPage->ISORainLabel->isHidden());
}

TEST_F(FloorPages, ANaturalRainfallAbove120IsLimitedWithOneMessage)
{
    Show(PartitionType::Roof, ConstructionPage::Panel1);
    messages.Shown.clear();
    // 150 is over the 120 allowed: the rate is cut to 120, the field is rewritten as "120.0" and
    // one message is shown.
    Type(window->RainPage->RainRateEdit, "150");
    EXPECT_EQ(messages.Shown.size(), 1);
    EXPECT_EQ(window->Construction.CurrentRainFall.RainfallRate, 120);
    EXPECT_EQ(window->RainPage->RainRateEdit->text(), "120.0");
    // 60 lies within the limit, so the message count stays at one.
    Type(window->RainPage->RainRateEdit, "60");
    EXPECT_EQ(messages.Shown.size(), 1);
    EXPECT_EQ(window->Construction.CurrentRainFall.RainfallRate, 60);
}

// A project of another construction type stores no rainfall: a roof chosen after opening
// one starts with the rain page's own rain, and a roof's own rain stays when the type
// changes back and forth.
TEST_F(FloorPages, ARoofChosenAfterAWallProjectStartsWithTheDefaultRain)
{
    const std::string wall = std::string(ORVEL_SOURCE_DIR) + "/data/examples/steel_stud_wall.oxl";
    ASSERT_TRUE(window->OpenXMLRoutine(QString::fromStdString(wall)));
    ASSERT_EQ(window->Construction.CurrentRainFall.RainfallRate, 0) << "what the wall project stores";
    messages.Shown.clear();
    Show(PartitionType::Roof, ConstructionPage::Panel1);
    // Reaching the roof from a wall project must raise no message; the page puts in natural rain
    // at 40.
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
    EXPECT_EQ(window->Construction.CurrentRainFall.RainfallRate, 40);
    EXPECT_EQ(window->Construction.CurrentRainFall.TypeOfRain, NaturalRain);
    EXPECT_EQ(window->RainPage->RainRateEdit->text(), "40.0");
    EXPECT_EQ(window->CurrentResult.Kind, CalcType::RainNoiseCalc);
    EXPECT_GT(window->CurrentResult.RatingValue, 0);

    // A typed 80 is the roof's own rain: switching to Wall and back keeps it, and the field keeps
    // the typed text rather than "80.0".
    Type(window->RainPage->RainRateEdit, "80");
    Show(PartitionType::Wall, ConstructionPage::Panel1);
    Show(PartitionType::Roof, ConstructionPage::Panel1);
    EXPECT_EQ(window->Construction.CurrentRainFall.RainfallRate, 80);
    EXPECT_EQ(window->RainPage->RainRateEdit->text(), "80");
}

// The roof starts with rain that falls however it is reached after a wall project: by its
// tab, or by its tab chosen on the porous-material page and a panel page after it.
TEST_F(FloorPages, EveryWayToTheRoofStartsWithTheDefaultRain)
{
    const QString wall = QString(ORVEL_SOURCE_DIR) + "/data/examples/concrete_wall_200mm.oxl";
    struct Case {
        const char* way;
        std::function<void()> choose;
    };
    const Case cases[] = {
        {"the roof tab", [this] { window->TsPartitionType->setCurrentIndex(PartitionType::Roof); }},
        {"the roof tab on the porous-material page",
         [this] {
             // The porous-material page first, then the roof tab, then a panel page, in that
             // order.
             window->PcConstruction->setCurrentIndex(ConstructionPage::Facing);
             window->TsPartitionType->setCurrentIndex(PartitionType::Roof);
             window->PcConstruction->setCurrentIndex(ConstructionPage::Panel1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        ASSERT_TRUE(window->OpenXMLRoutine(wall));
        ASSERT_EQ(window->Construction.CurrentRainFall.RainfallRate, 0) << "what the wall project stores";
        messages.Shown.clear();
        c.choose();
        // Lets queued handlers of the tab and page changes run before the checks.
        QApplication::processEvents();
        EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
        EXPECT_EQ(window->ConstructionType, PartitionType::Roof);
        EXPECT_EQ(window->Construction.CurrentRainFall.RainfallRate, 40);
        EXPECT_EQ(window->RainPage->RainRateEdit->text(), "40.0");
        EXPECT_EQ(window->CurrentResult.State, CalculationState::Calculated);
        // Back on Wall, so the next case's choice of Roof is a change of index; Qt's tab widgets
        // emit no signal for the index they already have.
        window->TsPartitionType->setCurrentIndex(PartitionType::Wall);
    }
}

TEST_F(FloorPages, TheJoistDepthFollowsTheAirGapWhileLinked)
{
    for (int type : {PartitionType::Floor, PartitionType::Roof}) {
        SCOPED_TRACE(type);
        Show(type, ConstructionPage::Frame1);
        // A resilient clip takes 12 mm of the cavity.
        ClickCeilingFrame(0, 2);
        // The connection code is set directly after the click, so the cavity holds code 3 whatever
        // the click itself stored.
        window->Construction.Cavities[3].Connection = 3;
        Type(window->FramePages[0]->EdFrameAirgap, "100");
        // The depth is the air gap less the clip's 12 mm: 100 gives 88 on screen and 0.088 m
        // gathered.
        EXPECT_EQ(window->EdFloorJoistDepth->text(), "88");
        EXPECT_NEAR(window->Gathered.FloorJoistDepth, 0.088, 1e-12);
        EXPECT_FALSE(window->EdFloorJoistDepth->isEnabled());
    }
    // Unlinked, the depth keeps its own value whatever the air gap, and is typed in.
    window->CheckBoxLinktoAirGap->click();
    EXPECT_FALSE(window->Construction.Joists[0].LinkToAirgap);
    EXPECT_TRUE(window->EdFloorJoistDepth->isEnabled());
    Type(window->FramePages[0]->EdFrameAirgap, "150");
    // Unlinked, the depth no longer follows: a 150 air gap leaves it at 88.
    EXPECT_EQ(window->EdFloorJoistDepth->text(), "88");
    Type(window->EdFloorJoistDepth, "200");
    // A typed 200 mm is gathered as 0.2 m.
    EXPECT_NEAR(window->Gathered.FloorJoistDepth, 0.2, 1e-12);
    // The second floor cavity has its own link.
    EXPECT_TRUE(window->Construction.Joists[1].LinkToAirgap);
    window->CbLinkToAirgap2->click();
    EXPECT_FALSE(window->Construction.Joists[1].LinkToAirgap);
    EXPECT_TRUE(window->EdFloorJoistDepth2->isEnabled());
}

// A joist depth typed in one window belongs to that window: another window's depth never
// reaches its calculation.
TEST_F(FloorPages, AnotherWindowsJoistDepthStaysOutOfTheCalculation)
{
    Show(PartitionType::Floor, ConstructionPage::Frame1);
    window->CheckBoxLinktoAirGap->click();
    Type(window->EdFloorJoistDepth, "300");
    const TCalculationResult first = window->CurrentResult;
    ASSERT_EQ(first.State, CalculationState::Calculated);
    ASSERT_EQ(first.Kind, CalcType::DoubleImpactCalc);

    // The second window has its own state but shares the fixture's settings and services with the
    // first.
    TOrvelState otherState;

    TForm1 other(otherState, settings, services.Services(), "en_AU.UTF-8");
    other.show();
    // Lets the shown window finish its start-up before its controls are used.
    QApplication::processEvents();
    other.TsPartitionType->setCurrentIndex(PartitionType::Floor);
    other.PcConstruction->setCurrentIndex(ConstructionPage::Frame1);
    other.CheckBoxLinktoAirGap->click();
    Type(other.EdFloorJoistDepth, "100");
    ASSERT_EQ(other.CurrentResult.State, CalculationState::Calculated);
    // The two depths give different spectra, so the final check would catch the other window's
    // depth if it reached this window.
    EXPECT_NE(other.CurrentResult.ResultSpectrum, first.ResultSpectrum) << "the depth matters";

    window->Calculate();
    // Recalculated, the first window still gathers its own 300 mm and gives its earlier spectrum.
    EXPECT_NEAR(window->Gathered.FloorJoistDepth, 0.3, 1e-12);
    EXPECT_EQ(window->CurrentResult.ResultSpectrum, first.ResultSpectrum);
}

TEST_F(FloorPages, TheJoistLabelsNameTheJoistTheCalculationSetsUp)
{
    struct Case {
        int type, item, code;
        std::uint8_t beam;
        const std::string* label;
    };
    // Item 0 with code 1 reads as timber joists and item 5 with code 17 as Z girts. Beam 2 turns
    // the label to custom joists even with code 1.
    const Case cases[] = {
        {PartitionType::Floor, 0, 1, 0, &state.Texts.txtTimberJoists},
        {PartitionType::Floor, 5, 17, 0, &state.Texts.txtZGirtJoists},
        {PartitionType::Roof, 2, 3, 0, &state.Texts.txtTimberJoists},
        {PartitionType::Floor, 0, 1, 2, &state.Texts.txtCustomJoists},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The beam is set before Show so the calculation it runs already sees it.
        window->Construction.Joists[0].Beam = c.beam;
        Show(c.type, ConstructionPage::Frame1);
        ClickCeilingFrame(0, c.item);
        window->Construction.Cavities[3].Connection = static_cast<std::uint8_t>(c.code);
        window->Calculate();
        // The label is the joist text followed by one space.
        EXPECT_EQ(window->LbFloorBeamType[0]->text().toStdString(), *c.label + " ");
    }
}

TEST_F(FloorPages, CeilingSupportChoices)
{
    Show(PartitionType::Floor, ConstructionPage::Frame1);
    // The Z girt notice: once per choice of it.
    messages.Shown.clear();
    ClickCeilingFrame(0, 5);
    // Choosing the Z girt again while it is already chosen shows no second notice.
    ClickCeilingFrame(0, 5);
    EXPECT_EQ(messages.Shown.size(), 1);
    EXPECT_EQ(messages.Shown.value(0).toStdString(), state.Texts.txtZGirtJoistSelectedJoistWidth);
    ClickCeilingFrame(0, 1);
    ClickCeilingFrame(0, 5);
    // Choosing another item and then the Z girt again shows the notice a second time.
    EXPECT_EQ(messages.Shown.size(), 2);
    // The floating-floor mount empties the cavity of its page.
    window->Construction.Cavities[4].Absorber.FlowResistivity = 8000;
    ClickCeilingFrame(1, 6);
    EXPECT_EQ(window->Construction.Cavities[4].Absorber.FlowResistivity, 100);
    EXPECT_EQ(window->CeilingFrameItemIndex, 6);
    EXPECT_TRUE(window->CeilingFrameChosen);
    EXPECT_TRUE(window->Construction.CurrentRainFall.RainHasCeiling);
    // The third frame page keeps the window's own items, with the polystyrene cushion.
    EXPECT_EQ(window->FramePages[2]->RgCeilingFrame->Count(), 11);
    EXPECT_EQ(window->FramePages[2]->RgCeilingFrame->ItemText(10), "Polystyrene cushion");
}

TEST_F(FloorPages, TheJoistShapeChangesTheDrawingOnly)
{
    Show(PartitionType::Floor, ConstructionPage::Frame1);
    // Count taken before the menu actions, so any calculation they started would show.
    const int calculations = window->CalculationCount();
    window->MiLVL->trigger();
    EXPECT_EQ(window->Construction.Cavities[0].JoistShape, 1);
    EXPECT_TRUE(window->MiLVL->isChecked());
    window->MiEngJoist->trigger();
    // The engineered joist sets shape 3 and unchecks LVL, so the two menu items exclude each
    // other.
    EXPECT_EQ(window->Construction.Cavities[0].JoistShape, 3);
    EXPECT_FALSE(window->MiLVL->isChecked());
    EXPECT_EQ(window->CalculationCount(), calculations);
}

// Adds four coverings after the loaded ones and refills the covering boxes so the category tests
// have known entries. Each new covering is a copy of the first loaded covering with a new name,
// category and base floor. ChooseCategory picks a category as a user would.
class FloorCategories : public FloorPages {
  protected:
    void SetUp() override
    {
        FloorPages::SetUp();
        auto add = [this](const char* name, FloorCategory category, BaseFloor base) {
            TFloorCover cover = state.Lists.FloorCovers[0];
            cover.Name = name;
            cover.Category = category;
            cover.CoverType = base;
            // The pre-increment puts each copy just past the last loaded covering and raises the
            // count by one. With the small database, Sand screed lands at index 3, the index later
            // tests use.
            state.Lists.FloorCovers[static_cast<std::size_t>(++state.Lists.FloorCoversLast)] = cover;
        };
        add("Vinyl tile", FloorCategory::Vinyl, BaseFloor::HeavyWeight);
        add("Sand screed", FloorCategory::Screed, BaseFloor::HeavyWeight);
        add("Cushioned vinyl", FloorCategory::Vinyl, BaseFloor::HeavyWeight);
        add("Light vinyl", FloorCategory::Vinyl, BaseFloor::LightWeight);
        window->LoadFlooringComboBoxes(TForm1::CoveringOnRefill::TakenFromList);
    }
    void ChooseCategory(FloorCategory category)
    {
        const int item = window->FloorCoveringPage->CbFloorCategory->findData(static_cast<int>(category));
        // A category missing from the box is added as an "absent" item carrying it, so it can
        // still be chosen.
        if (item < 0)
            window->FloorCoveringPage->CbFloorCategory->addItem("absent", static_cast<int>(category));
        // The index is looked up again because the added item may have changed it.
        window->FloorCoveringPage->CbFloorCategory->setCurrentIndex(
            window->FloorCoveringPage->CbFloorCategory->findData(static_cast<int>(category)));
        // setCurrentIndex emits no activated signal, so the user's pick is completed by emitting
        // it.
        emit window->FloorCoveringPage->CbFloorCategory->activated(window->FloorCoveringPage->CbFloorCategory->currentIndex());
    }
};

TEST_F(FloorCategories, ACategoryListsItsCoveringsOfTheBaseFloor)
{
    // Vinyl on the heavy floor lists the two heavy vinyls in list order, leaves out the light one,
    // and makes the first listed current.
    ChooseCategory(FloorCategory::Vinyl);
    EXPECT_EQ(Listed(), QStringList({"Vinyl tile", "Cushioned vinyl"}));
    EXPECT_EQ(window->Construction.CurrentFloorCover.Name.str(), "Vinyl tile");
    ChooseCategory(FloorCategory::AllFloorCategories);
    // All categories list every covering of the heavy floor in list order, the light vinyl still
    // excluded.
    EXPECT_EQ(Listed(), QStringList({"Carpet on underlay", "Vinyl tile", "Sand screed", "Cushioned vinyl"}));
    EXPECT_EQ(window->Construction.CurrentFloorCover.Name.str(), "Carpet on underlay");
}

TEST_F(FloorCategories, ACoveringForEveryCategoryIsAlwaysListed)
{
    // A covering of every category joins each category's list at its own place in the list order.
    state.Lists.FloorCovers[3].Category = FloorCategory::AllFloorCategories; // the screed
    ChooseCategory(FloorCategory::Vinyl);
    EXPECT_EQ(Listed(), QStringList({"Vinyl tile", "Sand screed", "Cushioned vinyl"}));
}

TEST_F(FloorCategories, AnEmptyCategoryKeepsTheCurrentCovering)
{
    // The screed is chosen first so that it is the current covering when Cork turns out empty.
    ChooseCategory(FloorCategory::Screed);
    ASSERT_EQ(window->Construction.CurrentFloorCover.Name.str(), "Sand screed");
    ChooseCategory(FloorCategory::Cork);
    EXPECT_TRUE(Listed().isEmpty());
    EXPECT_EQ(window->Construction.CurrentFloorCover.Name.str(), "Sand screed");
}

TEST_F(FloorCategories, AcceptedCoveringPropertiesStayInTheLoadedList)
{
    // An accepting stub: its edit to the current covering must be copied back into the loaded
    // list.
    window->ShowFloorCoverProperties = [this](QWidget*) {
        window->Construction.CurrentFloorCover.Thickness = 0.05;
        return true;
    };
    ChooseCategory(FloorCategory::Screed);
    window->BBFloatingFloorPropertiesClick();
    // The accepted thickness reaches FloorCovers[3], the screed chosen above.
    EXPECT_EQ(state.Lists.FloorCovers[3].Thickness, 0.05);
    // A refusing stub: its edit must not reach the list, which keeps 0.05.
    window->ShowFloorCoverProperties = [this](QWidget*) {
        window->Construction.CurrentFloorCover.Thickness = 0.07;
        return false;
    };
    window->BBFloatingFloorPropertiesClick();
    EXPECT_EQ(state.Lists.FloorCovers[3].Thickness, 0.05);
}

TEST_F(FloorPages, TheRainTypePrompt)
{
    struct Case {
        const char* stored; // nullptr: no value stored yet
        bool confirm;
        int prompts;
        std::uint8_t rain;
    };
    // A missing setting asks once and a confirmation switches the rain to laboratory rain. "1"
    // asks, and a refusal leaves natural rain. "0" does not ask and switches anyway.
    const Case cases[] = {
        {nullptr, true, 1, LaboratoryRain},
        {"1", false, 1, NaturalRain},
        {"0", false, 0, LaboratoryRain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "missing");
        // Each case starts again from natural rain on the roof page.
        window->Construction.CurrentRainFall.TypeOfRain = NaturalRain;
        window->RainPage->SetRainFallParameters();
        Show(PartitionType::Roof, ConstructionPage::Panel1);
        MemorySettingsStore fresh;
        // The fixture's store is replaced by an empty one, so each case sees only the values
        // written below.
        settings = fresh;
        settings.Write("RegionAll", "1");
        if (c.stored)
            settings.Write("ShowMessageChangeRainType", c.stored);
        Prompts = 0;
        Confirm = c.confirm;
        window->RainPage->ChangeRainTypeButton->click();
        EXPECT_EQ(Prompts, c.prompts);
        EXPECT_EQ(window->Construction.CurrentRainFall.TypeOfRain, c.rain);
        // In every case the setting exists after the click, including when none was stored before.
        EXPECT_TRUE(settings.Read("ShowMessageChangeRainType").has_value());
        const bool laboratory = c.rain == LaboratoryRain;
        EXPECT_EQ(window->RainPage->RainTypeLabel->text().toStdString(),
                  laboratory ? state.Texts.txtLaboratoryRainfallISO14018 : state.Texts.txtNaturalRain);
        // Laboratory rain shows the rate group and hides the rate field; natural rain does the
        // reverse.
        EXPECT_EQ(window->RainPage->ISORainRateRadioGroup->isHidden(), !laboratory);
        EXPECT_EQ(window->RainPage->RainRateEdit->isHidden(), laboratory);
    }
}

TEST_F(FloorPages, AnOpenedProjectShowsItsJoistsAndRain)
{
    Show(PartitionType::Roof, ConstructionPage::Frame1);
    window->CheckBoxLinktoAirGap->click();
    Type(window->EdFloorJoistDepth, "300");
    window->RainPage->ChangeRainTypeButton->click();
    window->RainPage->ISORainRateRadioGroup->SetItemIndex(1);
    emit window->RainPage->ISORainRateRadioGroup->ItemClicked(1);
    const auto file =
        std::filesystem::temp_directory_path() / ("orvel_floor_pages_" + std::to_string(::getpid()) + ".oxl");
    window->SaveXMLRoutine(QString::fromStdString(file.string()));

    // The window is reset and given other values, so the checks after opening can pass only if the
    // file restores them.
    window->ResetToInitialConditions();
    window->Construction.CurrentRainFall.TypeOfRain = NaturalRain;
    window->Construction.CurrentRainFall.ISORainIntensity = 2;
    window->Construction.Joists[0].Depth = 0.1;
    window->Construction.Joists[0].LinkToAirgap = true;
    window->RefreshFloorFields();
    // The window shows the reset depth before the file is opened.
    ASSERT_EQ(window->EdFloorJoistDepth->text(), "100");

    ASSERT_TRUE(window->OpenXMLRoutine(QString::fromStdString(file.string())));
    // The file is removed as soon as it has been read.
    std::filesystem::remove(file);
    EXPECT_EQ(window->EdFloorJoistDepth->text(), "300");
    EXPECT_FALSE(window->CheckBoxLinktoAirGap->isChecked());
    EXPECT_TRUE(window->EdFloorJoistDepth->isEnabled());
    EXPECT_EQ(window->Construction.CurrentRainFall.TypeOfRain, LaboratoryRain);
    EXPECT_EQ(window->RainPage->ISORainRateRadioGroup->ItemIndex(), 1);
    // Item 1 of the rate group gives a rate of 15.
    EXPECT_EQ(window->Construction.LaboratoryRainDrops.Rate, 15);
    EXPECT_FALSE(window->RainPage->ISORainRateRadioGroup->isHidden());
}

TEST_F(FloorCategories, TheImprovementChartShowsTheSpectrumOfTheCoveringsSource)
{
    // Only band 12 differs between the two spectra: 20 measured and 10 calculated.
    window->Construction.CurrentFloorCover.MeasuredDeltaL.fill(0);
    window->Construction.CurrentFloorCover.MeasuredDeltaL[12] = 20;
    window->Construction.CurrentFloorCover.CalculatedDeltaL.fill(0);
    window->Construction.CurrentFloorCover.CalculatedDeltaL[12] = 10;
    const std::pair<OrvelDataSource, double> cases[] = {{OrvelDataSource::Measured, 20},
                                                        {OrvelDataSource::Calculated, 10}};
    for (const auto& [source, expected] : cases) {
        window->Construction.CurrentFloorCover.Source = source;
        window->UpdateFloorCoverDeltaLabels();
        EXPECT_EQ(window->Construction.CurrentFloorCover.DeltaL[12], expected);
        EXPECT_EQ(window->FloorCoveringPage->ChartDeltaLn->SeriesValues(0)[12], expected);
        // Series 0 is the spectrum in use, titled with the Greek capital delta followed by "Lw ".
        EXPECT_TRUE(window->FloorCoveringPage->ChartDeltaLn->SeriesTitle(0).startsWith(QString::fromUtf8("\u0394Lw ")));
    }
    // Series 1 holds the measured spectrum and series 2 the calculated one, whichever source is in
    // use.
    EXPECT_EQ(window->FloorCoveringPage->ChartDeltaLn->SeriesValues(1)[12], 20);
    EXPECT_EQ(window->FloorCoveringPage->ChartDeltaLn->SeriesValues(2)[12], 10);
    // The switches show and hide the measured and calculated curves without a calculation.
    ASSERT_TRUE(window->FloorCoveringPage->ChartDeltaLn->SeriesShown(1));
    ASSERT_FALSE(window->FloorCoveringPage->ChartDeltaLn->SeriesShown(2));
    const int calculations = window->CalculationCount();
    // Each click flips its switch: measured goes off and calculated comes on.
    window->FloorCoveringPage->CHBFloorCoverMeasured->click();
    window->FloorCoveringPage->CHBFloorCoverCalculated->click();
    EXPECT_FALSE(window->FloorCoveringPage->ChartDeltaLn->SeriesShown(1));
    EXPECT_TRUE(window->FloorCoveringPage->ChartDeltaLn->SeriesShown(2));
    EXPECT_EQ(window->CalculationCount(), calculations);
}

// A covering calculated from its properties has no measured improvement: no "Measured" line
// at 0 is drawn for it, only its own curve.
TEST_F(FloorCategories, ACalculatedCoveringWithoutMeasurementDrawsNoMeasuredLine)
{
    TFloorCover& cover = window->Construction.CurrentFloorCover;
    cover.Source = OrvelDataSource::Calculated;
    cover.CalculatedDeltaL.fill(0);
    cover.CalculatedDeltaL[12] = 10;
    const TDeltaLChart& chart = *window->FloorCoveringPage->ChartDeltaLn;
    for (const double measured : {0.0, 20.0}) {
        SCOPED_TRACE(measured);
        cover.MeasuredDeltaL.fill(0);
        cover.MeasuredDeltaL[12] = measured;
        window->UpdateFloorCoverDeltaLabels();
        ASSERT_TRUE(chart.SeriesShown(1));
        // SeriesShown is the switch, while SeriesDrawn says whether the curve is painted. The
        // switch stays on while a measured curve of zeros is left out.
        EXPECT_EQ(chart.SeriesDrawn(1), measured != 0);
        EXPECT_TRUE(chart.SeriesDrawn(0));
        EXPECT_EQ(chart.SeriesValues(0)[12], 10);
    }
}

// The main window on the program's own lists as they ship.
class ShippedFloorCoverings : public FloorPages {
  protected:
    // Replaces the fixture's loader before the window opens in SetUp. The window then loads the
    // lists in data/materials with their user folder and every region, rather than the small
    // database.
    ShippedFloorCoverings()
    {
        services.Load = [](TLoadedLists& lists) {
            const std::filesystem::path shipped =
                std::filesystem::path(ORVEL_SOURCE_DIR) / "data" / "materials";
            TFileLocations files;
            PointListFiles(files, shipped, shipped / "user");
            TRegionFilter everywhere;
            everywhere.All = true;
            LoadDatabases(lists, files, DefaultBlankLists(), everywhere);
        };
    }
    // Opens data/examples/<name>.oxl in the window and stops this helper if the open fails.
    void OpenExample(const std::string& name)
    {
        const std::string file = std::string(ORVEL_SOURCE_DIR) + "/data/examples/" + name + ".oxl";
        ASSERT_TRUE(window->OpenXMLRoutine(QString::fromStdString(file)));
    }
    // Picks the item whose text matches exactly, then emits activated as a user's pick would.
    void ChooseCovering(const QString& name)
    {
        QComboBox* list = window->FloorCoveringPage->CbFlooringlist;
        const int item = list->findText(name);
        ASSERT_GE(item, 0) << name.toStdString();
        list->setCurrentIndex(item);
        emit list->activated(item);
    }
};

// The laminate's improvement was calculated on the heavy reference slab: it is offered there,
// and the timber joist floor, on which it would gain far less, is not offered it at all.
TEST_F(ShippedFloorCoverings, ACoveringIsOfferedOnTheFloorItsImprovementHoldsOn)
{
    const QString laminate = "Laminate flooring 8 mm on 5 mm wood fibre underlay";
    OpenExample("concrete_slab_floating_floor");
    ChooseCovering(laminate);
    // On the concrete slab the laminate is listed, and its improvement rating is at least 15.
    EXPECT_GE(window->CurrentResult.FloorCoverRating, 15);

    OpenExample("timber_joist_floor_with_ceiling");
    // The joist floor's rating is asserted before the covering list is checked.
    ASSERT_EQ(window->CurrentResult.RatingValue, 68);
    // No shipped covering holds on a light floor: the list shows the blank covering alone.
    EXPECT_EQ(Listed().join(" | ").toStdString(), "");
    EXPECT_EQ(window->FloorCoveringPage->CbFlooringlist->count(), 1);
    // Its one item is the blank covering, not the first covering of the heavy floors.
    ChooseCovering("");
    EXPECT_EQ(window->Construction.CurrentFloorCover.Name.str(), "");
    EXPECT_EQ(window->CurrentResult.FloorCoverRating, 0);
    // The bare floor keeps the rating of 68 it had before the blank covering was chosen.
    EXPECT_EQ(window->CurrentResult.RatingValue, 68);
}

// A slab changed for a light one leaves the floor bare: the covering of the heavy floor goes,
// and no covering of the list is applied under the blank name.
TEST_F(ShippedFloorCoverings, ALightSlabTakesNoCoveringOfTheHeavyFloors)
{
    OpenExample("concrete_slab_floating_floor");
    ASSERT_GT(window->CurrentResult.FloorCoverRating, 0);
    QComboBox* slab = window->PanelPages[0]->Layers[0].CbMaterialList;
    // Particleboard is chosen to make the slab light.
    const int particleboard = slab->findText("Particleboard 22 mm flooring");
    ASSERT_GE(particleboard, 0);
    slab->setCurrentIndex(particleboard);
    emit slab->activated(particleboard);
    // The base floor class must turn light before the list is checked.
    ASSERT_EQ(window->OrvelBaseFloorType, BaseFloor::LightWeight);
    EXPECT_EQ(Listed().join(" | ").toStdString(), "");
    EXPECT_EQ(window->FloorCoveringPage->CbFlooringlist->count(), 1);
    EXPECT_EQ(window->Construction.CurrentFloorCover.Name.str(), "");
    EXPECT_EQ(window->CurrentResult.FloorCoverRating, 0);

    // Properties given to the blank covering stay with the floor: no list entry takes them.
    const TFloorCover first = state.Lists.FloorCovers[0];
    window->ShowFloorCoverProperties = [this](QWidget*) {
        window->Construction.CurrentFloorCover.Thickness = 0.05;
        return true;
    };
    window->BBFloatingFloorPropertiesClick();
    EXPECT_EQ(window->Construction.CurrentFloorCover.Thickness, 0.05);
    // The accepted thickness stays on the floor's covering; the first list entry keeps its name
    // and thickness.
    EXPECT_EQ(state.Lists.FloorCovers[0].Name.str(), first.Name.str());
    EXPECT_EQ(state.Lists.FloorCovers[0].Thickness, first.Thickness);
}

} // namespace
