/*
 * Tests that the window's generated construction description, and the memo that shows it, follow
 * the construction type: walls list panels, frames and cavities; floors and roofs lead with the
 * ceiling frame; glazing copies its typed fields; the porous page names the heading and facing.
 * The fixture builds on ResultsWindowTest and clears the facing material before each test.
 * Description() both returns the generated text and checks that the memo shows it. Several tests
 * also check that ConstructionMass matches a hand-computed surface density or the matching
 * double-panel record.
 */
#include "app/facing_page.h"
#include "app/floor_covering_page.h"
#include "app/frame_page.h"
#include "app/glazing_page.h"
#include "results_window_fixture.h"

#include "engine/calculation_core.h"
#include "engine/display_units.h"
#include "engine/double_panel.h"
#include "engine/program_state.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>

namespace {

class DescriptionTest : public ResultsWindowTest {
  protected:
    void SetUp() override
    {
        ResultsWindowTest::SetUp();
        // Each test starts with no facing material applied; the porous test clears it again after
        // its own calculation.
        window->Construction.FacingMaterial.Applied = false;
    }
    std::string Description()
    {
        std::string text;
        window->GenerateDescription(text);
        // Every call also asserts that the memo shows exactly the generated text, so a mismatch
        // fails the calling test.
        EXPECT_EQ(window->MmDescription->toPlainText().toStdString(), text);
        return text;
    }
    std::string WallFrame() const
    {
        const TRadioGroup* frame = window->FramePages[0]->RgFrameType;
        // Caption of the item selected in the wall frame group of the first frame page, which
        // walls put at the head of their description.
        return frame->ItemText(frame->ItemIndex()).toStdString();
    }
    void Choose(const QString& name, int item)
    {
        auto* list = FindControl<QComboBox>(window.get(), name);
        ASSERT_NE(list, nullptr);
        list->setCurrentIndex(item);
        // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice,
        // so it is emitted by hand to run the window's choice handling.
        emit list->activated(item);
    }
};

TEST_F(DescriptionTest, WallsListTheirPanelsFramesAndCavities)
{
    // One panel of one 13 mm sheet: the frame, the construction's tab and the layer.
    const std::string frame = WallFrame();
    const std::string tab = "WALL: "; // the tab's caption without its padding
    EXPECT_EQ(Description(), frame + " " + tab + "1 x 13.0 mm Plasterboard 13mm");

    // Two panels with an absorber in the cavity (one blank before its name).
    window->PcConstruction->setCurrentIndex(ConstructionPage::Frame1);
    FindControl<QSpinBox>(window.get(), "SeNumLinings21")->setValue(1);
    Choose("CBAbsorber1", 2);
    window->Calculate();
    ASSERT_TRUE(window->Construction.Cavities[0].Absorber.Installed);
    EXPECT_EQ(Description(), frame + " " + tab + "1 x 13.0 mm Plasterboard 13mm + " + frame +
                                 " + 100.0 mm Rock wool 100mm + 1 x 13.0 mm Plasterboard 13mm");
    // Two 13 mm sheets at 680 kg/m³ give 2 × 0.013 × 680 = 17.68 kg/m², and 100 mm of rock wool at
    // 14 kg/m³ adds 1.4, so 19.08 in all.
    EXPECT_NEAR(window->ConstructionMass(), 2 * 0.013 * 680 + 0.1 * 14, 1e-9);

    // An empty cavity follows the frame directly; a second layer joins its panel, and a
    // first layer without sheets still opens its panel.
    window->Construction.Cavities[0].Absorber.Installed = false;
    // Layer 2 of panel 1 becomes a copy of layer 1 with two sheets, so the first panel lists two
    // entries.
    window->Construction.Panels[0].Layers[1] = window->Construction.Panels[0].Layers[0];
    window->Construction.Panels[0].Layers[1].NumberOfLinings = 2;
    // With zero sheets, the first layer of panel 2 still shows as "0 x" and opens that panel.
    window->Construction.Panels[1].Layers[0].NumberOfLinings = 0;
    EXPECT_EQ(Description(), frame + " " + tab +
                                 "1 x 13.0 mm Plasterboard 13mm + 2 x 13.0 mm Plasterboard 13mm + " + frame +
                                 " (Empty cavity) + 0 x 13.0 mm Plasterboard 13mm");
}

TEST_F(DescriptionTest, FloorsNameTheirCeilingFrameAndCovering)
{
    window->TsPartitionType->setCurrentIndex(PartitionType::Floor);
    window->Calculate();
    const TRadioGroup* frame = window->FramePages[0]->RgCeilingFrame;
    const std::string support = frame->ItemText(frame->ItemIndex()).toStdString();
    const std::string covering = window->FloorCoveringPage->CbFlooringlist->currentText().toStdString();
    ASSERT_FALSE(covering.empty());
    // The covering comes after a comma, not a plus sign.
    EXPECT_EQ(Description(), support + " FLOOR: 1 x 13.0 mm Plasterboard 13mm, " + covering);
    // Ceilings, floors and roofs weigh what their second double-panel record weighs.
    EXPECT_DOUBLE_EQ(window->ConstructionMass(),
                     DoublePanelSurfaceMass(window->CurrentResult.DoublePanels[1]));
}

// A roof has no floor covering: its description ends with its panels, though the covering
// list still shows an entry.
TEST_F(DescriptionTest, RoofsNameNoFloorCovering)
{
    window->TsPartitionType->setCurrentIndex(PartitionType::Roof);
    window->Calculate();
    const TRadioGroup* frame = window->FramePages[0]->RgCeilingFrame;
    const std::string support = frame->ItemText(frame->ItemIndex()).toStdString();
    ASSERT_FALSE(window->FloorCoveringPage->CbFlooringlist->currentText().isEmpty());
    EXPECT_EQ(Description(), support + " ROOF: 1 x 13.0 mm Plasterboard 13mm");
}

TEST_F(DescriptionTest, ThicknessesFollowTheUnitsAndLeadingNumbersAreStripped)
{
    // The leading "13" of this name is stripped, leaving "mm Plasterboard".
    window->Construction.Panels[0].Layers[0].Name = "13 mm Plasterboard";
    state.Units.UnitsOfMeasurement = 1;
    window->ChangeUnits(1);
    // 0.013 m / 0.0254 = 0.51 in, shown to one decimal as 0.5.
    EXPECT_EQ(Description(), WallFrame() + " WALL: 1 x 0.5 in mm Plasterboard");
}

TEST_F(DescriptionTest, GlazingCopiesTheTypedFieldsAsTheyStand)
{
    window->TsPartitionType->setCurrentIndex(PartitionType::Glazing);
    window->GlazingPage->TsGlazing->setCurrentIndex(1);
    window->Calculate();
    ASSERT_EQ(window->ProgramState.GlazingType, 1);
    // The fields are copied as typed: "6,38" keeps its comma and "12" gets no decimal.
    window->GlazingPage->Panes[0].EdThickness->setText("6.0");
    window->GlazingPage->EdCavityAirgap[0]->setText("12");
    window->GlazingPage->Panes[1].EdThickness->setText("6,38");
    EXPECT_EQ(Description(), "GLAZING: 6.0 mm " + window->Construction.Panels[4].Layers[0].Name +
                                 " / 12 mm airgap / 6,38 mm " +
                                 window->Construction.Panels[5].Layers[0].Name);
    // A glazing weighs what its panes and their gap weigh, the first double-panel record.
    ASSERT_EQ(window->CurrentResult.DoublePanels[0].Panel2.Layers[0].Name,
              window->Construction.Panels[5].Layers[0].Name);
    // Glazing uses record 0, whose second panel is the second pane (Panels[5]); floors use record
    // 1.
    EXPECT_DOUBLE_EQ(window->ConstructionMass(),
                     DoublePanelSurfaceMass(window->CurrentResult.DoublePanels[0]));
    EXPECT_GT(window->ConstructionMass(), 0);
}

TEST_F(DescriptionTest, PorousPageDescribesTheHeadingAndTheFacing)
{
    window->PcConstruction->setCurrentIndex(ConstructionPage::Facing);
    window->Calculate();
    ASSERT_EQ(window->CurrentResult.Kind, CalcType::PorousCalc);
    window->Construction.FacingMaterial.Applied = false;
    const std::string heading =
        window->TsPartitionType->tabText(window->TsPartitionType->currentIndex()).trimmed().toStdString();
    // The trimmed tab caption, then ": + ", the facing's description, a comma and the thickness
    // label's text.
    EXPECT_EQ(Description(), heading + ": + " + window->Construction.FacingMaterial.Description + ", " +
                                 window->FacingPage->LbFacingThicknessValue->text().toStdString());
    window->Construction.FacingMaterial.Thickness = 0.05;
    window->Construction.FacingMaterial.Density = 32;
    // 0.05 m × 32 kg/m³ = 1.6 kg/m².
    EXPECT_DOUBLE_EQ(window->ConstructionMass(), 1.6);
}

} // namespace
