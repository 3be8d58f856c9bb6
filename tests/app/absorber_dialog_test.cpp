/*
 * Tests the absorber properties dialog opened from the main window's frame and facing pages. Play
 * registers a script that runs on the dialog when it opens, so it must come before the click that
 * opens the dialog, and Dialogs counts how many were opened. Close writes the typed values into
 * the construction and recalculates, while Cancel, a cancelled colour choice or a refused entry
 * leave the Fingerprint unchanged. The dialog's estimator turns fibre type and density into a flow
 * resistivity.
 */
#include "element_dialog_fixture.h"

#include "app/absorber_dialog.h"
#include "app/controls.h"
#include "app/dialog_fields.h"
#include "app/frame_page.h"
#include "app/swatch.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

using AbsorberDialog = ElementDialogWindow;

// The dialog first shows the page's absorber, 75.0 mm at 8000. Thickness is typed in millimetres
// and stored in metres: 50 becomes 0.05. The frame page's own field then reads 50, and the
// recalculated result agrees with the core and differs from the one before.
TEST_F(AbsorberDialog, CloseStoresTheAbsorberOfTheFramePageAndRecalculates)
{
    Show(PartitionType::Wall, ConstructionPage::Frame1);
    ASSERT_EQ(window->CurrentResult.Kind, CalcType::DoublePanelCalc);
    const TCalculationResult before = window->CurrentResult;
    Play<TFmAbsorberProperties>([](TFmAbsorberProperties& d) {
        EXPECT_EQ(d.LeThickness->text(), "75.0");
        EXPECT_EQ(d.LeFlowResistivity->text(), "8000");
        Type(d.LeName, "Dense wool");
        Type(d.LeThickness, "50");
        Type(d.LeDensity, "40");
        Type(d.LeFlowResistivity, "20000");
        d.BbClose->click();
    });
    window->BbAbsorberProps[0]->click();
    EXPECT_EQ(Dialogs, 1);
    // The page's absorber serves its wall cavity and its ceiling cavity alike.
    for (std::size_t k : {0, 3}) {
        const TInfill& a = window->Construction.Cavities[k].Absorber;
        EXPECT_EQ(a.Description, "Dense wool");
        EXPECT_DOUBLE_EQ(a.Thickness, 0.05);
        EXPECT_DOUBLE_EQ(a.Density, 40);
        EXPECT_DOUBLE_EQ(a.FlowResistivity, 20000);
        EXPECT_TRUE(a.Installed);
    }
    EXPECT_EQ(window->FramePages[0]->EdAbsorptionThickness->text(), "50");
    ExpectResultOfTheCore();
    EXPECT_NE(window->CurrentResult.ResultSpectrum, before.ResultSpectrum);
}

// The flow resistivity is set on cavity 3 first; seeing 3000 in the dialog proves that a ceiling's
// frame page edits that cavity, and the new 30000 lands there.
TEST_F(AbsorberDialog, ACeilingFramePageEditsTheCavityTheCeilingIsCalculatedWith)
{
    Show(PartitionType::Ceiling, ConstructionPage::Frame1);
    ASSERT_EQ(window->CurrentResult.Kind, CalcType::CeilingCalc);
    window->Construction.Cavities[3].Absorber.FlowResistivity = 3000;
    const TCalculationResult before = window->CurrentResult;
    Play<TFmAbsorberProperties>([](TFmAbsorberProperties& d) {
        EXPECT_EQ(d.LeFlowResistivity->text(), "3000");
        Type(d.LeFlowResistivity, "30000");
        d.BbClose->click();
    });
    window->BbAbsorberProps[0]->click();
    EXPECT_DOUBLE_EQ(window->Construction.Cavities[3].Absorber.FlowResistivity, 30000);
    ExpectResultOfTheCore();
    EXPECT_NE(window->CurrentResult.ResultSpectrum, before.ResultSpectrum);
}

TEST_F(AbsorberDialog, CancelAndACancelledColourChangeNothing)
{
    Show(PartitionType::Wall, ConstructionPage::Frame1);
    const std::string before = Fingerprint();
    const TCalculationResult result = window->CurrentResult;
    // The colour chooser is stubbed to return no value, as when the user cancels it, so the colour
    // field must keep its text.
    window->ElementDialogs.ChooseColour = [](QWidget*, std::int32_t) { return std::nullopt; };
    Play<TFmAbsorberProperties>([](TFmAbsorberProperties& d) {
        const QString colour = d.LeColour->text();
        d.SbEdit->click();
        EXPECT_EQ(d.LeColour->text(), colour);
        Type(d.LeThickness, "90");
        d.BbCancel->click();
    });
    window->BbAbsorberProps[0]->click();
    EXPECT_TRUE(Fingerprint() == before) << "the construction changed";
    EXPECT_EQ(window->CurrentResult.ResultSpectrum, result.ResultSpectrum);
}

// The chooser is stubbed to return 255. The colour is shown only as the swatch, so no visible line
// edit may carry its stored number, and Close writes 255 to cavity 0's absorber.
TEST_F(AbsorberDialog, AChosenColourIsStoredWithClose)
{
    Show(PartitionType::Wall, ConstructionPage::Frame1);
    window->ElementDialogs.ChooseColour = [](QWidget*, std::int32_t) { return std::int32_t{255}; };
    Play<TFmAbsorberProperties>([](TFmAbsorberProperties& d) {
        // The colour reads as its swatch, never as its stored number.
        const auto* swatch = static_cast<const TSwatch*>(d.PnColour);
        EXPECT_TRUE(swatch->isVisibleTo(&d));
        const QString stored = QString::number(swatch->Colour());
        for (const QLineEdit* field : d.findChildren<QLineEdit*>())
            EXPECT_FALSE(field->isVisibleTo(&d) && field->text() == stored)
                << field->objectName().toStdString();
        d.SbEdit->click();
        EXPECT_EQ(swatch->Colour(), 255);
        d.BbClose->click();
    });
    window->BbAbsorberProps[0]->click();
    EXPECT_EQ(window->Construction.Cavities[0].Absorber.Colour, 255);
}

// Each case types one bad value and clicks Close. The dialog must stay open, show exactly that one
// message and leave the construction untouched. The value 1e999 overflows a double and is refused
// the same way as text that is not a number.
TEST_F(AbsorberDialog, AValueTheModelsCannotTakeIsRefusedByName)
{
    const RefusedEntry cases[] = {
        {"LeThickness", "0", "Thickness must be greater than zero ('0')."},
        {"LeDensity", "-3", "Density must be greater than zero ('-3')."},
        {"LeFlowResistivity", "abc", "Flow Resistivity: 'abc' is not a valid floating point value"},
        {"LeFlowResistivity", "1e999", "Flow Resistivity: '1e999' is not a valid floating point value"},
        {"LeColour", "1.5", "Colour: '1.5' is not a valid integer value"},
    };
    Show(PartitionType::Wall, ConstructionPage::Frame1);
    const std::string before = Fingerprint();
    for (const RefusedEntry& c : cases) {
        SCOPED_TRACE(c.field);
        // Cleared for every case so that the comparison sees only the message of the current
        // entry.
        messages.Shown.clear();
        bool closed = true;
        Play<TFmAbsorberProperties>([&](TFmAbsorberProperties& d) {
            Type(FindControl<QLineEdit>(&d, c.field), c.text);
            d.BbClose->click();
            closed = d.result() == QDialog::Accepted;
        });
        window->BbAbsorberProps[0]->click();
        EXPECT_FALSE(closed);
        EXPECT_EQ(messages.Shown, QStringList{QString(c.message)});
        EXPECT_TRUE(Fingerprint() == before) << "the construction changed";
    }
}

// On the facing page the calculation is porous and the dialog edits the facing material. Its
// description stays "Facing" whatever name is typed, while thickness and flow resistivity are
// taken, 100 mm becoming 0.1 m.
TEST_F(AbsorberDialog, ThePorousLayerKeepsItsNameAndTakesTheRest)
{
    window->PcConstruction->setCurrentIndex(ConstructionPage::Facing);
    window->Calculate();
    ASSERT_EQ(window->CurrentResult.Kind, CalcType::PorousCalc);
    const TCalculationResult before = window->CurrentResult;
    Play<TFmAbsorberProperties>([](TFmAbsorberProperties& d) {
        Type(d.LeName, "Renamed");
        Type(d.LeThickness, "100");
        Type(d.LeFlowResistivity, "12000");
        d.BbClose->click();
    });
    window->BbAbsorberProperties->click();
    const TFacingMaterial& facing = window->Construction.FacingMaterial;
    EXPECT_EQ(facing.Description, "Facing");
    EXPECT_DOUBLE_EQ(facing.Thickness, 0.1);
    EXPECT_DOUBLE_EQ(facing.FlowResistivity, 12000);
    ExpectResultOfTheCore();
    EXPECT_NE(window->CurrentResult.ResultSpectrum, before.ResultSpectrum);
}

// Units 0 and 1 label the density field differently, but both start at the same density, 10 kg/m³
// being about 0.6243 lbs/ft³. Both therefore estimate 4490 for glass fibre.
TEST_F(AbsorberDialog, TheEstimatorStartsAtTheSameDensityInEitherUnits)
{
    struct Case {
        std::uint8_t units;
        const char* label;
        const char* density;
    };
    for (const Case& c : {Case{0, "Density (kg/m3)", "10"}, Case{1, "Density (lbs/ft3)", "0.6243"}}) {
        SCOPED_TRACE(c.label);
        UseUnits(c.units);
        window->ChangeUnits(c.units);
        Show(PartitionType::Wall, ConstructionPage::Frame1);
        Play<TFmAbsorberProperties>([&](TFmAbsorberProperties& d) {
            EXPECT_EQ(EditLabel(d.LeDensityCalculator)->text(), c.label);
            EXPECT_EQ(d.LeDensityCalculator->text(), c.density);
            d.BbCalculate->click();
            EXPECT_EQ(d.LeFlowResistivityCalculator->text(), "4490") << "glass fibre at 10 kg/m³";
            d.BbCancel->click();
        });
        window->BbAbsorberProps[0]->click();
        // Dialogs keeps counting across the loop, so after the second unit system it is 2.
        EXPECT_EQ(Dialogs, c.units + 1);
    }
}

// Builds the dialog directly with default services, texts and options, without a window. Each case
// picks a fibre and density and presses Calculate. Text that is not a number falls back to 10
// kg/m³ and gives the same 4490 as the first case.
TEST(AbsorberEstimator, FlowResistivityOfFibreBlankets)
{
    RecordingMessages messages;
    struct Case {
        int fibre;
        const char* density;
        const char* estimate;
    };
    const Case cases[] = {
        {FibreType::Fibreglass, "10", "4490"}, {FibreType::MineralWool, "40", "14193"},
        {FibreType::Polyester, "20", "3671"},  {FibreType::Fibreglass, "16", "8389"},
        {FibreType::Fibreglass, "x", "4490"}, // no number: 10 kg/m³
    };
    const TInterfaceTexts texts;
    const TProgramOptions options;
    TFmAbsorberProperties dialog(TDialogServices{}, texts, options);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.density);
        dialog.RgFibreType->SetItemIndex(c.fibre);
        dialog.LeDensityCalculator->setText(c.density);
        dialog.BbCalculate->click();
        EXPECT_EQ(dialog.LeFlowResistivityCalculator->text(), c.estimate);
    }
    // A blanket of negative density has no estimate: said, and the last estimate stays.
    dialog.LeDensityCalculator->setText("-10");
    dialog.BbCalculate->click();
    EXPECT_EQ(dialog.LeFlowResistivityCalculator->text(), "4490");
    EXPECT_EQ(messages.Shown.size(), 1);
    // No fibre chosen: the typed value stands.
    dialog.RgFibreType->SetItemIndex(-1);
    dialog.LeDensityCalculator->setText("10");
    dialog.LeFlowResistivityCalculator->setText("777");
    dialog.BbCalculate->click();
    EXPECT_EQ(dialog.LeFlowResistivityCalculator->text(), "777");
}

} // namespace
