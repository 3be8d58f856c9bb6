/*
 * Drives the main window through its controls as a user would and checks the records, lists and
 * labels they update. The fixture writes two settings, loads a small test database through
 * counting services and builds a shown window for a locale; Start can rebuild it for another
 * locale. Its helpers find controls by object name, choose list items with the activated signal,
 * type into fields, press Enter and send focus-out events, which the tests use to tell which
 * events recalculate. The tests cover how type tabs and construction pages stay in step, unit
 * conversion, input checks, material filters and search, cavity, floor and glazing lists, copying
 * panels, languages, regional frame names, the sound field and reloading after the materials
 * editor.
 */
#include "window_test_support.h"

#include "app/controls.h"
#include "app/floor_covering_page.h"
#include "app/frame_page.h"
#include "app/glazing_page.h"
#include "app/language_switch.h"
#include "app/panel_page.h"
#include "app/program_settings.h"

#include "engine/loaded_lists.h"
#include "engine/display_units.h"
#include "engine/interface_texts.h"
#include "engine/program_state.h"
#include "engine/project_file.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // These settings are written before Start, so the window reads them when it is built.
        settings.Write("RegionAll", "1");
        settings.Write("ShowMessageChangeBaseFloorWarning", "0");
        // Each later load goes through this function, and services.Loads counts the loads, which
        // the editor test relies on.
        services.Load = FillSmallDatabase;
        Start("en_AU.UTF-8");
    }
    void TearDown() override
    {
        window.reset();
    }
    void Start(const std::string& locale)
    {
        // The old window is destroyed before the new one is built on the same state and settings.
        window.reset();
        window = std::make_unique<TForm1>(state, settings, services.Services(), locale);
        window->show();
        // Lets the show and any queued events run before a test inspects the controls.
        QApplication::processEvents();
    }
    template <typename T> T* Control(const QString& name)
    {
        T* control = FindControl<T>(window.get(), name);
        // A missing control records a failure that names it and returns null.
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control;
    }
    // Chooses an item of a list as a user does.
    void Choose(QComboBox* list, int item)
    {
        list->setCurrentIndex(item);
        emit list->activated(item);
    }
    void Type(const QString& field, const QString& text)
    {
        QLineEdit* edit = Control<QLineEdit>(field);
        // Selecting all first makes the typed keys replace the field's text.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    void PressEnter(const QString& field) { QTest::keyClick(Control<QLineEdit>(field), Qt::Key_Return); }
    void Leave(const QString& field)
    {
        // A synthetic focus-out runs the field's leave handling without moving real focus.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(Control<QLineEdit>(field), &out);
    }

    // Declared before window, so these outlive it: members are destroyed in reverse order, and the
    // window is built from state, settings and services.
    RecordingMessages messages;
    MemorySettingsStore settings;
    CountingServices services;
    TOrvelState state;
    std::unique_ptr<TForm1> window;
};

TEST_F(MainWindowTest, EveryConstructionTypeAndPageSetsTheType)
{
    const int types[] = {PartitionType::Wall, PartitionType::Ceiling, PartitionType::Floor,
                         PartitionType::Roof};
    for (int type : types) {
        window->TsPartitionType->setCurrentIndex(type);
        for (int page : {ConstructionPage::Panel1, ConstructionPage::Frame1, ConstructionPage::Panel2,
                         ConstructionPage::Frame2, ConstructionPage::Panel3}) {
            window->PcConstruction->setCurrentIndex(page);
            EXPECT_EQ(window->ConstructionType, type) << "page " << page;
            EXPECT_EQ(window->ProgramState.ConstructionTab, page);
        }
        window->PcConstruction->setCurrentIndex(ConstructionPage::Facing);
        EXPECT_EQ(window->ConstructionType, PartitionType::Porous);
        // Returns to Panel1 so the next type does not start on the Facing page.
        window->PcConstruction->setCurrentIndex(ConstructionPage::Panel1);
    }
    window->TsPartitionType->setCurrentIndex(PartitionType::Glazing);
    EXPECT_EQ(window->ConstructionType, PartitionType::Glazing);
    EXPECT_EQ(window->PcConstruction->currentIndex(), ConstructionPage::Glazing);

    // The floor shows its covering lists; walls show the wall frames.
    window->TsPartitionType->setCurrentIndex(PartitionType::Floor);
    EXPECT_FALSE(window->FloorCoveringPage->isHidden());
    // Frame visibility is checked on the wall frame group of the first frame page.
    EXPECT_TRUE(window->FramePages[0]->RgFrameType->isHidden());
    window->TsPartitionType->setCurrentIndex(PartitionType::Wall);
    EXPECT_TRUE(window->FloorCoveringPage->isHidden());
    EXPECT_FALSE(window->FramePages[0]->RgFrameType->isHidden());
    // Switching types and pages must show no message.
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
}

TEST_F(MainWindowTest, GlazingRemembersThePageToReturnTo)
{
    window->PcConstruction->setCurrentIndex(ConstructionPage::Panel2);
    window->TsPartitionType->setCurrentIndex(PartitionType::Glazing);
    EXPECT_EQ(window->PcConstruction->currentIndex(), ConstructionPage::Glazing);
    window->TsPartitionType->setCurrentIndex(PartitionType::Wall);
    EXPECT_EQ(window->PcConstruction->currentIndex(), ConstructionPage::Panel2);

    // Leaving the glazing page by its tab makes the construction a wall.
    window->TsPartitionType->setCurrentIndex(PartitionType::Roof);
    // Opening the glazing page by its tab also selects the glazing type, even from a roof.
    window->PcConstruction->setCurrentIndex(ConstructionPage::Glazing);
    EXPECT_EQ(window->TsPartitionType->currentIndex(), PartitionType::Glazing);
    // Leaving glazing for a panel page makes the construction a wall, not the roof it was before.
    window->PcConstruction->setCurrentIndex(ConstructionPage::Panel1);
    EXPECT_EQ(window->TsPartitionType->currentIndex(), PartitionType::Wall);
    EXPECT_EQ(window->ConstructionType, PartitionType::Wall);
}

TEST_F(MainWindowTest, PanelAndLayerNumbersFollowThePages)
{
    // Frame pages map to the panel before them, the glazing page to panel 5, the Facing page to
    // panel 3 and Panel4 to panel 4.
    const std::pair<int, int> panels[] = {{ConstructionPage::Panel1, 1}, {ConstructionPage::Frame1, 1},
                                          {ConstructionPage::Panel2, 2}, {ConstructionPage::Frame2, 2},
                                          {ConstructionPage::Panel3, 3}, {ConstructionPage::Glazing, 5},
                                          {ConstructionPage::Facing, 3}, {ConstructionPage::Panel4, 4}};
    for (const auto& [page, panel] : panels)
        EXPECT_EQ(window->PanelNumber(page), panel) << page;
    window->PanelPages[1]->PcPanelLayer->setCurrentIndex(3);
    window->CurrentPanel = 2;
    // Layer tab index 3 on the second panel page gives layer 4, the index plus one; the glazing
    // page gives layer 1.
    EXPECT_EQ(window->LayerNumber(ConstructionPage::Panel2), 4);
    EXPECT_EQ(window->LayerNumber(ConstructionPage::Glazing), 1);
    // Hidden tabs keep their pages' places.
    EXPECT_FALSE(window->PcConstruction->isTabVisible(ConstructionPage::Frame3));
    // Hiding a tab does not shift the pages after it, so the Facing index still holds FacingPage.
    EXPECT_EQ(window->PcConstruction->widget(ConstructionPage::Facing)->objectName(), "FacingPage");
}

TEST_F(MainWindowTest, UnitsSwitchConvertsTheFields)
{
    Type("EdThickness11", "12.5");
    PressEnter("EdThickness11");
    // 12.5 mm is stored as 0.0125 m.
    EXPECT_DOUBLE_EQ(window->Construction.Panels[0].Layers[0].SideA.Thickness, 0.0125);

    state.Units.UnitsOfMeasurement = 1;
    window->ChangeUnits(1);
    // 0.0125 / 0.0254 = 0.4921 in, shown as "0.492".
    EXPECT_EQ(Control<QLineEdit>("EdThickness11")->text(), "0.492");
    EXPECT_EQ(Control<QLabel>("LbThicknessUnits11")->text(), "(in)");
    EXPECT_EQ(Control<QLabel>("LbThicknessUnitsAG1")->text(), "(in)");
    window->Calculate();
    // Reading "0.492" in back would give 0.0124968 m, so the stored 0.0125 m proves the record was
    // not read back.
    EXPECT_DOUBLE_EQ(window->Construction.Panels[0].Layers[0].SideA.Thickness, 0.0125)
        << "records stay in metres: an untouched field is not read back from its rounded text";

    Type("EdThickness11", "1");
    PressEnter("EdThickness11");
    // 1 in is stored as 0.0254 m, which shows as 25.4 after switching back to millimetres.
    EXPECT_NEAR(window->Construction.Panels[0].Layers[0].SideA.Thickness, 0.0254, 1e-6);

    state.Units.UnitsOfMeasurement = 0;
    window->ChangeUnits(0);
    EXPECT_EQ(Control<QLineEdit>("EdThickness11")->text(), "25.4");
    EXPECT_EQ(Control<QLabel>("LbThicknessUnits11")->text(), "(mm)");
}

TEST_F(MainWindowTest, TypingClearsTheResultsAndEachFieldGroupRecalculatesOnItsOwnEvents)
{
    ASSERT_FALSE(window->Chart1->isHidden());
    const int before = window->CalculationCount();
    Type("EdThickness51", "8");
    EXPECT_TRUE(window->Chart1->isHidden());
    EXPECT_EQ(window->LbSTC->text(), "Rw ");
    Leave("EdThickness51");
    EXPECT_EQ(window->CalculationCount(), before) << "leaving a pane field does not recalculate";
    PressEnter("EdThickness51");
    EXPECT_EQ(window->CalculationCount(), before + 1);

    Type("EdThickness11", "13");
    Leave("EdThickness11");
    EXPECT_EQ(window->CalculationCount(), before + 2) << "leaving a layer field recalculates";
    EXPECT_FALSE(window->Chart1->isHidden());
}

TEST_F(MainWindowTest, TextThatIsNoNumberIsReportedAndTheFieldReset)
{
    Type("EdThickness11", "abc");
    PressEnter("EdThickness11");
    ASSERT_EQ(messages.Shown.size(), 1);
    EXPECT_EQ(messages.Shown[0], "'abc' is not a valid floating point value");
    EXPECT_EQ(Control<QLineEdit>("EdThickness11")->text(), "13");
    EXPECT_DOUBLE_EQ(window->Construction.Panels[0].Layers[0].SideA.Thickness, 0.013);
}

TEST_F(MainWindowTest, CategoryFilterKeepsOnlyIsotropicMaterialsBeyondTheFirstLayer)
{
    window->PanelPages[0]->PcPanelLayer->setCurrentIndex(1); // layer 2
    QComboBox* category = Control<QComboBox>("CbCategory12");
    Choose(category, static_cast<int>(MaterialCategory::InsulatedPanel));
    QComboBox* list = Control<QComboBox>("CbMaterialList12");
    EXPECT_EQ(list->count(), 0) << "the sandwich panel is not isotropic";
    ASSERT_EQ(messages.Shown.size(), 1);
    EXPECT_EQ(messages.Shown[0], "No such material");

    Choose(category, static_cast<int>(MaterialCategory::Gypsum));
    ASSERT_EQ(list->count(), 2);
    EXPECT_TRUE(FindControl<QToolButton>(window.get(), "BbResetSearch1")->isEnabled());
    Choose(list, 1);
    EXPECT_EQ(window->Construction.Panels[0].Layers[1].Name, "Fire-rated plasterboard 16mm");
    EXPECT_EQ(Control<QLineEdit>("EdThickness12")->text(), "16");

    // Layer 1 takes any kind.
    window->PanelPages[0]->PcPanelLayer->setCurrentIndex(0);
    // Layer 1 accepts the insulated panel, whose core type disables the thickness field.
    Choose(Control<QComboBox>("CbCategory11"), static_cast<int>(MaterialCategory::InsulatedPanel));
    EXPECT_EQ(Control<QComboBox>("CbMaterialList11")->count(), 1);
    EXPECT_EQ(window->Construction.Panels[0].Layers[0].Sort, MatType::ElasticCore);
    EXPECT_FALSE(Control<QLineEdit>("EdThickness11")->isEnabled())
        << "a cored layer's thickness follows its parts";

    // Reset lists everything again.
    window->PanelPages[0]->PcPanelLayer->setCurrentIndex(1);
    emit FindControl<QToolButton>(window.get(), "BbResetSearch1")->clicked();
    // Reset lists all four isotropic materials again and returns the category to index 0.
    EXPECT_EQ(list->count(), 4) << "all isotropic materials";
    EXPECT_EQ(Control<QComboBox>("CbCategory12")->currentIndex(), 0);
}

TEST_F(MainWindowTest, SearchFindsMaterialsByPartOfTheirNameAndChoosesTheFirst)
{
    window->PcConstruction->setCurrentIndex(ConstructionPage::Panel2);
    window->AskSearchText = [](QWidget*, QString& text) {
        text = "PLY";
        return true;
    };
    emit FindControl<QPushButton>(window.get(), "BbSearch2")->clicked();
    QComboBox* list = Control<QComboBox>("CbMaterialList21");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(window->Construction.Panels[1].Layers[0].Name, "Plywood 12mm");
    EXPECT_EQ(window->SearchText, "PLY");
    // The test marks this foreground colour as a user entry.
    EXPECT_EQ(list->itemData(0, Qt::ForegroundRole).value<QColor>(), QColor(0, 90, 138)) << "a user entry";

    // A cancelled prompt changes nothing.
    window->AskSearchText = [](QWidget*, QString&) { return false; };
    emit FindControl<QPushButton>(window.get(), "BbSearch2")->clicked();
    EXPECT_EQ(list->count(), 1);
}

TEST_F(MainWindowTest, ChoosingAMaterialCopiesItIntoItsLayerAndSetsTheFixing)
{
    Control<QSpinBox>("SeNumLinings11")->setValue(3);
    window->Construction.Panels[0].Layers[0].SideA.PoissonsRatio = 0.2;
    Choose(Control<QComboBox>("CbMaterialList11"), 2);
    const TPlate& layer = window->Construction.Panels[0].Layers[0];
    EXPECT_EQ(layer.Name, "Concrete 150mm");
    EXPECT_DOUBLE_EQ(layer.SideA.Density, 2300);
    EXPECT_EQ(layer.NumberOfLinings, 3) << "the layer keeps its number of sheets";
    EXPECT_DOUBLE_EQ(layer.SideA.PoissonsRatio, 0.2) << "and its Poisson's ratio";
    EXPECT_EQ(Control<QLineEdit>("EdThickness11")->text(), "150");
    EXPECT_EQ(window->Construction.Cavities[0].LeftFixing, 1);
}

TEST_F(MainWindowTest, AbsorberUnderlayAndFacingListsFeedTheirRecords)
{
    window->PcConstruction->setCurrentIndex(ConstructionPage::Frame1);
    Choose(Control<QComboBox>("CBAbsorber1"), 2);
    EXPECT_EQ(window->Construction.Cavities[0].Absorber.Description, "Rock wool 100mm");
    EXPECT_EQ(window->Construction.Cavities[3].Absorber.Description, "Rock wool 100mm")
        << "copied on to the ceiling cavity";
    EXPECT_EQ(Control<QLineEdit>("EdAbsorptionThickness1")->text(), "100");

    QComboBox* underlays = Control<QComboBox>("CbCoreType1");
    ASSERT_EQ(underlays->count(), 1) << "only cores of the underlay category";
    Choose(underlays, 0);
    EXPECT_EQ(std::string(window->Construction.Cavities[3].Core.Description), "Rubber underlay");
    EXPECT_EQ(Control<QLineEdit>("EdCoreThickness1")->text(), "10");

    Choose(Control<QComboBox>("CbFacingMaterialNew"), 1);
    EXPECT_EQ(window->Construction.FacingMaterial.Description, "Polyester 50mm");
    EXPECT_DOUBLE_EQ(window->Construction.FacingMaterial.FlowResistivity, 5000);
}

TEST_F(MainWindowTest, FloorCoveringsFollowTheBaseFloor)
{
    EXPECT_EQ(window->FloorCoveringPage->CbFlooringlist->count(), 1) << "heavy floors: only the covering for all floors";
    EXPECT_EQ(window->FloorCoveringPage->CbFloorCategory->count(), 2);
    window->OrvelBaseFloorType = BaseFloor::LightWeight;
    window->LoadFlooringComboBoxes(TForm1::CoveringOnRefill::TakenFromList);
    EXPECT_EQ(window->FloorCoveringPage->CbFlooringlist->count(), 2);
    EXPECT_EQ(window->FloorCoveringPage->CbFloorCategory->count(), 3);
    // Only band 22 is set; choosing the covering fills the empty bands 23 and 24 with that value,
    // 30.
    state.Lists.FloorCovers[1].DeltaL[22] = 30; // 3.15 kHz, 4 and 5 kHz empty
    Choose(window->FloorCoveringPage->CbFlooringlist, 1);
    EXPECT_EQ(std::string(window->Construction.CurrentFloorCover.Name), "Timber on battens");
    EXPECT_EQ(window->Construction.CurrentFloorCover.DeltaL[23], 30);
    EXPECT_EQ(window->Construction.CurrentFloorCover.DeltaL[24], 30);
}

TEST_F(MainWindowTest, GlazingPaneAndInterlayerSteps)
{
    window->TsPartitionType->setCurrentIndex(PartitionType::Glazing);
    Choose(Control<QComboBox>("CbMaterialList51"), 1); // laminated, 3 mm skins
    ASSERT_EQ(window->Construction.Panels[4].Layers[0].Sort, MatType::InElasticCore);
    EXPECT_FALSE(Control<QLineEdit>("EdInterLayer51")->isHidden());
    QToolButton* down = Control<QToolButton>("SpbPane51Down");
    down->click();
    down->click();
    EXPECT_DOUBLE_EQ(window->Construction.Panels[4].Layers[0].SideA.Thickness, 0.002);
    EXPECT_DOUBLE_EQ(window->Construction.Panels[4].Layers[0].SideB.Thickness, 0.002);
    EXPECT_EQ(Control<QLineEdit>("EdThickness51")->text(), "4");

    window->Construction.Panels[4].Layers[0].Core.T = 0.00038;
    // A down step from a 0.38 mm interlayer leaves it at 0.38 mm.
    Control<QToolButton>("SpbInterlayer51Down")->click();
    EXPECT_DOUBLE_EQ(window->Construction.Panels[4].Layers[0].Core.T, 0.00038);

    state.Units.UnitsOfMeasurement = 1;
    window->ChangeUnits(1);
    Choose(Control<QComboBox>("CbMaterialList51"), 0); // 6 mm float glass
    Control<QToolButton>("SpbPane51Up")->click();
    // In inches a step is 1/16 in = 0.0015875 m, so the 6 mm pane becomes 0.0075875 m.
    EXPECT_NEAR(window->Construction.Panels[4].Layers[0].SideA.Thickness, 0.006 + 0.0015875, 1e-12)
        << "one sixteenth of an inch";

    // Single glazing hides the second and third panes.
    window->GlazingPage->TsGlazing->setCurrentIndex(0);
    EXPECT_TRUE(Control<QComboBox>("CbMaterialList61")->isHidden());
    window->GlazingPage->TsGlazing->setCurrentIndex(2);
    EXPECT_FALSE(Control<QComboBox>("CbMaterialList71")->isHidden());
    EXPECT_EQ(window->ProgramState.GlazingType, 2);
}

TEST_F(MainWindowTest, CopyingAPanelCopiesLayersAndProfileName)
{
    Choose(Control<QComboBox>("CbMaterialList31"), 2);
    window->PanelPages[2]->LbProfileName->setText("Trimdek");
    // Panel 3 is copied onto panel 1, carrying the material, the list index, the thickness field
    // and the profile name.
    window->CopyPanel(3, 1);
    EXPECT_EQ(window->Construction.Panels[0].Layers[0].Name, "Concrete 150mm");
    EXPECT_EQ(Control<QComboBox>("CbMaterialList11")->currentIndex(), 2);
    EXPECT_EQ(window->PanelPages[0]->LbProfileName->text(), "Trimdek");
    EXPECT_EQ(Control<QLineEdit>("EdThickness11")->text(), "150");
}

TEST_F(MainWindowTest, LiningCountsHaveTheirRanges)
{
    EXPECT_EQ(Control<QSpinBox>("SeNumLinings11")->minimum(), 1);
    EXPECT_EQ(Control<QSpinBox>("SeNumLinings12")->maximum(), 20);
    EXPECT_EQ(Control<QSpinBox>("SeNumLinings13")->maximum(), 4);
    EXPECT_EQ(Control<QSpinBox>("SeNumLinings21")->minimum(), 0);
    const int before = window->CalculationCount();
    Control<QSpinBox>("SeNumLinings12")->setValue(2);
    EXPECT_EQ(window->CalculationCount(), before + 1);
    EXPECT_EQ(window->Construction.Panels[0].Layers[1].NumberOfLinings, 2);
}

TEST_F(MainWindowTest, EnglishTextsByNameAndItemsByPosition)
{
    EXPECT_EQ(window->PanelPages[1]->PcPanelLayer->tabText(2), "Layer 3");
    // Type tab captions keep their padding blanks.
    EXPECT_EQ(window->TsPartitionType->tabText(1), "     CEILING      ");
    EXPECT_EQ(window->PcConstruction->tabText(ConstructionPage::Frame1), "Frame 1");
    EXPECT_EQ(window->PcConstruction->tabText(ConstructionPage::Panel1), "Panel 1");
    EXPECT_EQ(state.Texts.txtNoSuchMaterial, "No such material");

    // Switching to language 0 twice leaves the frame groups and category lists with the same
    // counts.
    SwitchLanguage(state, 0);
    SwitchLanguage(state, 0);
    EXPECT_EQ(window->FramePages[0]->RgFrameType->Count(), 19);
    EXPECT_EQ(window->FramePages[0]->RgCeilingFrame->Count(), 10);
    EXPECT_EQ(Control<QComboBox>("CbCategory46")->count(), 9);
    EXPECT_EQ(Control<QComboBox>("CbCategory46")->itemText(8), "Other");

    // An index naming no language changes nothing; the low seven bits count.
    window->PanelPages[1]->PcPanelLayer->setTabText(2, "changed");
    // Index 8 names no language, so the changed tab text stays.
    SwitchLanguage(state, 8);
    EXPECT_EQ(window->PanelPages[1]->PcPanelLayer->tabText(2), "changed");
    // 128 keeps only its low seven bits, 128 & 127 = 0, which restores the English "Layer 3".
    SwitchLanguage(state, 128);
    EXPECT_EQ(window->PanelPages[1]->PcPanelLayer->tabText(2), "Layer 3");
}

TEST_F(MainWindowTest, SteelStudsAreNamedByGaugeInNorthAmerica)
{
    // With a Canadian locale, frame pages 1 and 2 name steel studs by gauge and frame page 3 by
    // millimetres. With the Australian locale the steel stud is item 3, not item 4.
    Start("en_CA.UTF-8");
    const QString steel = QString::fromStdString(state.Texts.txtConnSteelStud);
    EXPECT_EQ(window->FramePages[0]->RgFrameType->ItemText(4), steel + " (20g-16g)");
    EXPECT_EQ(window->FramePages[1]->RgFrameType->ItemText(4), steel + " (20-16g)");
    EXPECT_EQ(window->FramePages[2]->RgFrameType->ItemText(4), steel + " (1.0-1.6 mm)");
    Start("en_AU.UTF-8");
    EXPECT_EQ(window->FramePages[0]->RgFrameType->ItemText(3), steel + " (0.55mm)");
}

TEST_F(MainWindowTest, SoundFieldSwitchesTheRecordAndTheRatingColours)
{
    // The index is set first because emitting ItemClicked alone does not change the selection.
    window->RgSoundField->SetItemIndex(1);
    emit window->RgSoundField->ItemClicked(1);
    EXPECT_EQ(window->Construction.SoundFieldSettings.TypeOfSoundField, 1);
    // The rating panel colour follows the sound field type: grey for type 1, blue for type 0.
    EXPECT_EQ(window->PnSTC->palette().color(QPalette::Window), QColor(214, 214, 214));
    emit window->RgSoundField->ItemClicked(0);
    EXPECT_EQ(window->Construction.SoundFieldSettings.TypeOfSoundField, 0);
    EXPECT_EQ(window->PnSTC->palette().color(QPalette::Window), QColor(0, 90, 138));
}

TEST(EmptyDatabases, TheWindowStartsWithEmptyListsAndShowsNoResult)
{
    RecordingMessages messages;
    MemorySettingsStore settings;
    settings.Write("RegionAll", "1");
    CountingServices services;
    services.Load = ClearDatabase;
    TOrvelState state;
    TForm1 window(state, settings, services.Services(), "en_AU");
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(FindControl<QComboBox>(&window, "CbMaterialList11")->count(), 0);
    EXPECT_EQ(window.LbSTC->text(), "Rw ");
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
}

} // namespace

namespace {

// OK in the editor refills the lists; the construction on screen stays as it was, each
// record with its own copy of its material.
TEST_F(MainWindowTest, MaterialsEditorReloadsAfterOkAndKeepsTheConstruction)
{
    Choose(Control<QComboBox>("CbMaterialList11"), 2);
    ASSERT_EQ(window->Construction.Panels[0].Layers[0].Name, "Concrete 150mm");
    window->PanelPages[0]->Layers[0].SeNumLinings->setValue(2);
    Choose(Control<QComboBox>("CBAbsorber1"), 1);
    window->Calculate();
    // The project fingerprint and rating taken before the editor opens are compared after the
    // reload.
    const std::string before = ProjectFingerprint(window->Project());
    const int rating = window->CurrentResult.RatingValue;
    const int loads = services.Loads;

    // The editor is replaced by a hook; returning false stands for Cancel and must not trigger a
    // load.
    window->ShowMaterialsEditor = [](QWidget*, SettingsStore&) { return false; };
    window->MiEditor->trigger();
    EXPECT_EQ(services.Loads, loads) << "cancelling the editor does not reload";
    EXPECT_EQ(window->Construction.Panels[0].Layers[0].Name, "Concrete 150mm");

    // The reloaded lists drop one absorber: entry 1 is overwritten by entry 2 and the last index
    // becomes 1.
    services.Load = [](TLoadedLists& lists) {
        FillSmallDatabase(lists);
        lists.Absorbers[1] = lists.Absorbers[2];
        lists.AbsorbersLast = 1; // one absorber fewer
    };
    window->ShowMaterialsEditor = [](QWidget*, SettingsStore&) { return true; };
    // The editor button on the panel page opens the editor just as the menu item does.
    emit window->PanelPages[0]->BbMaterialsListEditor->clicked();
    EXPECT_EQ(services.Loads, loads + 1);
    EXPECT_EQ(window->Construction.Panels[0].Layers[0].Name, "Concrete 150mm") << "the construction stays";
    EXPECT_EQ(window->Construction.Panels[0].Layers[0].NumberOfLinings, 2);
    // The cavity keeps the absorber copy it already holds, even though the new lists lack it.
    EXPECT_EQ(window->Construction.Cavities[0].Absorber.Description, "Polyester 50mm")
        << "an absorber the lists no longer hold is kept";
    EXPECT_EQ(ProjectFingerprint(window->Project()), before);
    EXPECT_EQ(window->CurrentResult.RatingValue, rating);
    EXPECT_EQ(Control<QComboBox>("CbMaterialList11")->currentText(), "Concrete 150mm");
    EXPECT_EQ(window->PanelPages[0]->Layers[0].SeNumLinings->value(), 2);
    EXPECT_EQ(Control<QComboBox>("CBAbsorber1")->currentText(), "Polyester 50mm");
    // After the reload the second absorber list holds two entries, each absorber once.
    EXPECT_EQ(Control<QComboBox>("CbAbsorber2")->count(), 2) << "each absorber once";
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
}

} // namespace
