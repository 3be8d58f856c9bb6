/*
 * Drives the leak page of the main window the way a user does, and checks the construction record,
 * the calculated result and the texts shown. The fixture's Enter types into a field and presses
 * Return, which recalculates; ShowDoubleWall sets up the wall whose suggested depths the tests
 * trace (13 + 90 + 13 = 116 mm). Dialog scripts given to Play<T> are set before the button that
 * opens that dialog is clicked, and they act on the dialog once it is open. Fields show
 * millimetres, or inches under imperial units, while the record holds metres: 4700 in a field is
 * 4.7 in the record. Results are also checked with ExpectResultOfTheCore.
 */
#include "element_dialog_fixture.h"

#include "app/controls.h"
#include "app/frame_page.h"
#include "app/glazing_page.h"
#include "app/leak_dialogs.h"
#include "app/leak_page.h"
#include "app/leak_picture_window.h"

#include "engine/interface_texts.h"
#include "engine/notifier.h"
#include "engine/leak_models.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// The fixture the tests below share; they reach the page through window->LeakPage.
class LeakPage : public ElementDialogWindow {
  protected:
    // Types into a field and confirms with Enter, which recalculates.
    static void Enter(QLineEdit* field, const QString& text)
    {
        Type(field, text);
        // Return is what confirms the entry and starts the recalculation; typing alone does not.
        QTest::keyClick(field, Qt::Key_Return);
    }
    // A double wall of two 13 mm boards on a 90 mm cavity.
    void ShowDoubleWall()
    {
        Show(PartitionType::Wall, ConstructionPage::Frame1);
        // With the 90 mm cavity between its two 13 mm boards the wall is 116 mm thick, the depth
        // that later tests expect to be suggested.
        Enter(window->FramePages[0]->EdFrameAirgap, "90");
        // Guards every later expectation: the calculation must have chosen the double panel model.
        ASSERT_EQ(window->CurrentResult.Kind, CalcType::DoublePanelCalc);
    }
    bool ButtonsShow(bool down) const
    {
        // True only when every leak button's checked state equals `down`, so one button out of
        // step fails the check.
        for (QToolButton* button : window->LeakPage->SBSetLeakage)
            if (button->isChecked() != down)
                return false;
        return true;
    }
};

TEST_F(LeakPage, TheSevenLeakButtonsStayInStep)
{
    Show(PartitionType::Wall, ConstructionPage::Panel1);
    ASSERT_TRUE(ButtonsShow(false));
    // Pressing any one of the buttons, here the fourth, turns the leak on, checks all seven and
    // shows the page; pressing the first then turns all of them off and hides the page.
    window->LeakPage->SBSetLeakage[3]->click();
    EXPECT_TRUE(window->Construction.PartitionHasLeaks);
    EXPECT_TRUE(ButtonsShow(true));
    EXPECT_FALSE(window->LeakPage->isHidden());
    window->LeakPage->SBSetLeakage[0]->click();
    EXPECT_FALSE(window->Construction.PartitionHasLeaks);
    EXPECT_TRUE(ButtonsShow(false));
    EXPECT_TRUE(window->LeakPage->isHidden());
    // Floors and roofs have no leak: their buttons rest.
    Show(PartitionType::Floor, ConstructionPage::Panel1);
    // On a floor every one of the seven buttons is disabled.
    for (QToolButton* button : window->LeakPage->SBSetLeakage)
        EXPECT_FALSE(button->isEnabled());
}

TEST_F(LeakPage, TheFirstPressSuggestsTheDepthAndTheLengthLaterOnesKeepTheUsersValues)
{
    // The partition length is set before the page is shown, so the first press suggests 4.7 m as
    // the leak length, shown as 4700 mm.
    window->Construction.Partition.Length = 4.7;
    ShowDoubleWall();
    window->LeakPage->SBSetLeakage[1]->click();
    // The first press suggests the wall's thickness as the depth: 13 + 90 + 13 = 116 mm in both
    // depth fields, and 0.116 m in the record.
    EXPECT_EQ(window->LeakPage->aperturedepthedit->text(), "116.00");
    EXPECT_EQ(window->LeakPage->LeLeakDepth->text(), "116.00");
    EXPECT_EQ(window->LeakPage->LeLeakLength->text(), "4700");
    EXPECT_NEAR(window->Construction.LeakageParameters.aperturedepth, 0.116, 1e-12);
    EXPECT_NEAR(window->Construction.LeakageParameters.length, 4.7, 1e-12);

    Enter(window->LeakPage->aperturedepthedit, "60");
    EXPECT_NEAR(window->Construction.LeakageParameters.aperturedepth, 0.06, 1e-12);
    // Two more presses turn the leak off and on again; the depth the user entered, 60 mm, stays in
    // the field and in the record.
    window->LeakPage->SBSetLeakage[1]->click();
    window->LeakPage->SBSetLeakage[1]->click();
    EXPECT_EQ(window->LeakPage->aperturedepthedit->text(), "60");
    EXPECT_NEAR(window->Construction.LeakageParameters.aperturedepth, 0.06, 1e-12);
}

TEST_F(LeakPage, TheDepthButtonsSuggestTheThicknessTheLeakPassesThrough)
{
    struct Case {
        const char* name;
        int type, page, glazing;
        // The depth both fields should show after the two buttons are pressed.
        const char* depth; // nullptr: the field is left as it was
    };
    // Wall depths add up the layers: a single wall is one 13 mm board, and the triple wall is 13 +
    // 90 + 13 + 100 + 13 = 229 mm, using the 100 mm second cavity entered below.
    const Case cases[] = {
        {"single wall", PartitionType::Wall, ConstructionPage::Panel1, 0, "13.00"},
        {"double wall", PartitionType::Wall, ConstructionPage::Frame1, 0, "116.00"},
        {"triple wall", PartitionType::Wall, ConstructionPage::Frame2, 0, "229.00"},
        {"double glazing", PartitionType::Glazing, ConstructionPage::Glazing, 1, "24.00"},
        {"triple glazing", PartitionType::Glazing, ConstructionPage::Glazing, 2, "42.00"},
        {"porous material", PartitionType::Wall, ConstructionPage::Facing, 0, "50.00"},
        {"floor", PartitionType::Floor, ConstructionPage::Panel1, 0, nullptr},
    };
    ShowDoubleWall();
    Show(PartitionType::Wall, ConstructionPage::Frame2);
    Enter(window->FramePages[1]->EdFrameAirgap, "100");
    window->Construction.Cavities[7].D = 0.012;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Glazing cases choose the partition tab and the glazing tab directly rather than through
        // Show.
        if (c.type == PartitionType::Glazing) {
            window->TsPartitionType->setCurrentIndex(PartitionType::Glazing);
            window->GlazingPage->TsGlazing->setCurrentIndex(c.glazing);
        } else {
            Show(c.type, c.page);
        }
        // Both fields are set to 7 first, so a case that suggests nothing, the floor, is seen to
        // leave 7 in them.
        window->LeakPage->aperturedepthedit->setText("7");
        window->LeakPage->LeLeakDepth->setText("7");
        // The aperture button fills the aperture depth field and the slit button fills the slit
        // depth field; both are pressed for every case.
        window->LeakPage->Aperturedepthbutton->click();
        window->LeakPage->Slitdepthbutton->click();
        EXPECT_EQ(window->LeakPage->aperturedepthedit->text(), c.depth ? c.depth : "7");
        EXPECT_EQ(window->LeakPage->LeLeakDepth->text(), c.depth ? c.depth : "7");
    }
}

TEST_F(LeakPage, ADepthOfNothingBecomesATenthOfAMillimetreWithAMessage)
{
    // A facing of no thickness would suggest a depth of nothing.
    window->Construction.FacingMaterial.Thickness = 0;
    Show(PartitionType::Wall, ConstructionPage::Facing);
    // Cleared so that only the messages of this press are looked at.
    messages.Shown.clear();
    window->LeakPage->Slitdepthbutton->click();
    // The suggested depth of nothing becomes 0.1 mm, which is 0.0001 m in the record, and the
    // depth message is shown.
    EXPECT_EQ(window->LeakPage->LeLeakDepth->text(), "0.10");
    EXPECT_NEAR(window->Construction.LeakageParameters.slitdepth, 0.0001, 1e-15);
    EXPECT_TRUE(
        messages.Shown.contains(QString::fromStdString(state.Texts.txtLeakDepthMustGreaterThanZero)));
}

TEST_F(LeakPage, PagesAndPairedBoxes)
{
    ShowDoubleWall();
    window->LeakPage->SBSetLeakage[1]->click();
    // The second page sets the leak type to a slit and the first sets it back to an aperture.
    window->LeakPage->Leakpagecontrol->setCurrentIndex(1);
    EXPECT_EQ(window->Construction.LeakageParameters.LeakType, SlitLeak);
    window->LeakPage->Leakpagecontrol->setCurrentIndex(0);
    EXPECT_EQ(window->Construction.LeakageParameters.LeakType, ApertureLeak);

    // The two leak-only boxes follow each other, and so do the two plot boxes: clicking one sets
    // the other to the same state.
    window->LeakPage->CBSlitleakonly->click();
    EXPECT_TRUE(window->LeakPage->CBApertureleakonly->isChecked());
    window->LeakPage->CBApertureleakonly->click();
    EXPECT_FALSE(window->LeakPage->CBSlitleakonly->isChecked());
    window->LeakPage->CbPlotLeakTL->click();
    EXPECT_FALSE(window->LeakPage->cbplotleakTL2->isChecked());
    window->LeakPage->cbplotleakTL2->click();
    EXPECT_TRUE(window->LeakPage->CbPlotLeakTL->isChecked());
}

TEST_F(LeakPage, ASlitInAWallChangesTheRatingAsTheLeakModelPredicts)
{
    ShowDoubleWall();
    // A copy, taken before the leak is switched on, because CurrentResult changes with every
    // calculation; the `leaky` reference below follows the latest one.
    const TCalculationResult sealedWall = window->CurrentResult;
    window->LeakPage->SBSetLeakage[1]->click();
    window->LeakPage->Leakpagecontrol->setCurrentIndex(1);
    Enter(window->LeakPage->LeLeakHeight, "2");
    Enter(window->LeakPage->LeLeakLength, "2000");
    Enter(window->LeakPage->LeLeakDepth, "116");
    const TCalculationResult& leaky = window->CurrentResult;
    ASSERT_TRUE(leaky.LeakApplied);
    ExpectResultOfTheCore();
    // A slit 2 mm high and 2000 mm long: 0.002 m × 2 m = 0.004 m², which the label shows to five
    // decimals.
    EXPECT_NEAR(leaky.LeakArea, 0.004, 1e-12);
    EXPECT_EQ(window->LeakPage->Slitleakarealabel->text(), QString::fromUtf8("Leak area  0.00400 m²"));

    // The wall's own loss combined with the slit's by their areas.
    TLeakageParameters leak = window->Construction.LeakageParameters;
    // The combination is rebuilt from the sealed wall's spectrum and the leak values of the leaky
    // result, and bands 4 to 24 must match the window's own result.
    leak.LeakTL = leaky.LeakTL;
    leak.LeakArea = leaky.LeakArea;
    leak.WallArea = leaky.LeakWallArea;
    spectrum combined = sealedWall.ResultSpectrum;
    CombineWallAndLeakTL(leak, combined);
    for (std::size_t b = 4; b <= 24; ++b)
        EXPECT_NEAR(leaky.ResultSpectrum[b], combined[b], 1e-9) << b;
    EXPECT_LT(leaky.RatingValue, sealedWall.RatingValue);

    // The slit alone.
    window->LeakPage->CBSlitleakonly->click();
    EXPECT_EQ(window->CurrentResult.ResultSpectrum, window->CurrentResult.LeakTL);
    ExpectResultOfTheCore();
}

TEST_F(LeakPage, TheApertureDialogSealsWithMassesAndAnAbsorberOfTheList)
{
    ShowDoubleWall();
    window->LeakPage->SBSetLeakage[1]->click();
    const TCalculationResult open = window->CurrentResult;
    int settingsShown = 0;
    // The hook counts how often it is called, checks the indices it is given, and sets the Mechel
    // model as a user's choice in the settings would; the dialog has to follow that choice.
    window->ShowSettingsDialog = [&](QWidget*, int outer, int inner) {
        ++settingsShown;
        EXPECT_EQ(outer, 0);
        EXPECT_EQ(inner, 2);
        window->Construction.LeakageParameters.ApertureModel = MechelModel;
    };
    Play<TApertureform>([](TApertureform& d) {
        // The open-leak model has no seal and no absorber.
        EXPECT_FALSE(d.SealedGroup->isEnabled());
        EXPECT_TRUE(d.AbsorberList->isHidden());
        d.SettingsButton->click();
        EXPECT_TRUE(d.SealedGroup->isEnabled());
        EXPECT_FALSE(d.AbsorberList->isHidden());
        // ItemClicked is emitted after setting the item, so the dialog reacts as it would to a
        // click; only then is the masses field enabled.
        d.SealedGroup->SetItemIndex(0);
        emit d.SealedGroup->ItemClicked(0);
        EXPECT_TRUE(d.massoneedit->isEnabled());
        Type(d.massoneedit, "10");
        Type(d.masstwoedit, "12");
        // The third absorber of the list, which the checks below expect to be Rock wool 100mm with
        // a flow resistivity of 12000.
        d.AbsorberList->setCurrentIndex(2);
        d.PositionGroup->SetItemIndex(2);
        d.OkButton->click();
    });
    window->LeakPage->Aperturepropertiesbutton->click();
    EXPECT_EQ(settingsShown, 1);
    const TLeakageParameters& leak = window->Construction.LeakageParameters;
    const TMechelApertureRecord& aperture = window->Construction.TMechelaperture;
    // Accepting writes the choices into both the Mechel aperture record and the leakage
    // parameters.
    EXPECT_EQ(leak.ApertureModel, MechelModel);
    EXPECT_TRUE(aperture.Sealed);
    EXPECT_DOUBLE_EQ(aperture.Mass1, 10);
    EXPECT_DOUBLE_EQ(aperture.Mass2, 12);
    EXPECT_TRUE(leak.LeakSealed);
    EXPECT_DOUBLE_EQ(leak.mass1, 10);
    EXPECT_DOUBLE_EQ(leak.mass2, 12);
    EXPECT_EQ(leak.APositionIndex, 2);
    EXPECT_EQ(aperture.Infill.Description, "Rock wool 100mm");
    EXPECT_DOUBLE_EQ(aperture.Infill.FlowResistivity, 12000);
    ExpectResultOfTheCore();
    // Sealing the aperture must change the result compared with the open aperture.
    EXPECT_NE(window->CurrentResult.ResultSpectrum, open.ResultSpectrum);

    // Unsealed, the masses are nothing.
    Play<TApertureform>([](TApertureform& d) {
        EXPECT_EQ(d.massoneedit->text(), "10");
        // Choosing unsealed disables the masses; accepting then sets them to nothing in both
        // records.
        d.SealedGroup->SetItemIndex(1);
        emit d.SealedGroup->ItemClicked(1);
        EXPECT_FALSE(d.massoneedit->isEnabled());
        d.OkButton->click();
    });
    window->LeakPage->Aperturepropertiesbutton->click();
    EXPECT_FALSE(window->Construction.TMechelaperture.Sealed);
    EXPECT_EQ(window->Construction.TMechelaperture.Mass1, 0);
    EXPECT_EQ(window->Construction.LeakageParameters.mass2, 0);
}

TEST_F(LeakPage, CancelAndARefusedMassChangeNothing)
{
    ShowDoubleWall();
    window->LeakPage->SBSetLeakage[1]->click();
    window->Construction.LeakageParameters.SlitModel = MechelModel;
    // Fingerprint of the whole construction, compared after a cancelled dialog and a refused one.
    const std::string before = Fingerprint();
    const TMechelSlitRecord slit = window->Construction.TMechelslit;
    Play<TSlitform>([](TSlitform& d) {
        d.SealedGroup->SetItemIndex(0);
        emit d.SealedGroup->ItemClicked(0);
        Type(d.massoneedit, "5");
        d.AbsorberList->setCurrentIndex(1);
        d.CancelButton->click();
    });
    window->LeakPage->Slitpropertiesbutton->click();
    // Cleared so that the refusal's message is the first one recorded.
    messages.Shown.clear();
    Play<TSlitform>([](TSlitform& d) {
        d.SealedGroup->SetItemIndex(0);
        emit d.SealedGroup->ItemClicked(0);
        // A negative mass is refused: OK leaves the dialog open with a message, and the message
        // quotes the entry.
        Type(d.massoneedit, "-1");
        d.OkButton->click();
        EXPECT_NE(d.result(), QDialog::Accepted);
    });
    window->LeakPage->Slitpropertiesbutton->click();
    EXPECT_EQ(messages.Shown.front(), "Mass side 1 must not be negative ('-1').");
    EXPECT_TRUE(Fingerprint() == before) << "the construction changed";
    EXPECT_EQ(window->Construction.TMechelslit.Sealed, slit.Sealed);
    EXPECT_EQ(window->Construction.TMechelslit.Mass1, slit.Mass1);
    EXPECT_EQ(window->Construction.TMechelslit.Infill.Description, slit.Infill.Description);
}

TEST_F(LeakPage, TheSlitsOpenLeakModelShowsItsAbsorberDisabled)
{
    Play<TSlitform>([](TSlitform& d) {
        // Under the slit's starting model the absorber list is shown but disabled, the masses are
        // disabled and there are two positions to choose from.
        EXPECT_FALSE(d.AbsorberList->isHidden());
        EXPECT_FALSE(d.AbsorberList->isEnabled());
        EXPECT_FALSE(d.massoneedit->isEnabled());
        EXPECT_EQ(d.PositionGroup->Count(), 2);
    });
    window->LeakPage->Slitpropertiesbutton->click();
    // Only the one dialog was opened.
    EXPECT_EQ(Dialogs, 1);
}

TEST_F(LeakPage, ResetPutsBackTheLeakFieldsAndBoxes)
{
    ShowDoubleWall();
    window->LeakPage->SBSetLeakage[1]->click();
    window->LeakPage->Leakpagecontrol->setCurrentIndex(1);
    Enter(window->LeakPage->LeLeakLength, "1000");
    window->LeakPage->CBSlitleakonly->click();
    window->LeakPage->cbplotleakTL2->click();
    // Reset puts back every entry made above: the length entered as 1000 returns to 4700, which is
    // 4.7 m in the record, the first page is chosen again, and both plot boxes are checked and
    // both leak-only boxes unchecked.
    window->ClearButtonClick();
    EXPECT_EQ(window->LeakPage->LeLeakDepth->text(), "10.0");
    EXPECT_EQ(window->LeakPage->LeLeakHeight->text(), "0.10");
    EXPECT_EQ(window->LeakPage->LeLeakLength->text(), "4700");
    EXPECT_EQ(window->LeakPage->apertureradiusedit->text(), "0.10");
    EXPECT_EQ(window->LeakPage->aperturedepthedit->text(), "10.0");
    EXPECT_EQ(window->LeakPage->Leakpagecontrol->currentIndex(), 0);
    EXPECT_TRUE(window->LeakPage->CbPlotLeakTL->isChecked());
    EXPECT_TRUE(window->LeakPage->cbplotleakTL2->isChecked());
    EXPECT_FALSE(window->LeakPage->CBApertureleakonly->isChecked());
    EXPECT_FALSE(window->LeakPage->CBSlitleakonly->isChecked());
    // Whether the leak is on after reset, the seven buttons must agree with it.
    EXPECT_TRUE(ButtonsShow(window->Construction.PartitionHasLeaks));
    EXPECT_NEAR(window->Construction.LeakageParameters.length, 4.7, 1e-12);
}

// After a change to imperial units every leak field says and takes inches, and a leak
// too small for five decimals of its area still shows one.
TEST_F(LeakPage, UnderImperialUnitsEveryLeakFieldIsLabelledAndReadInInches)
{
    ShowDoubleWall();
    window->LeakPage->SBSetLeakage[1]->click();
    // A 0.1 mm radius gives π × 0.0001² ≈ 3.14E-8 m²; an area too small for five decimals is
    // written with an exponent.
    EXPECT_EQ(window->LeakPage->Apertureleakarealabel->text(), QString::fromUtf8("Leak area  3.14E-8 m²"))
        << "the 0.1 mm aperture the leak starts with";
    UseUnits(1);
    window->ChangeUnits(1);
    for (QLabel* unit : window->LeakPage->LeakUnitLabels)
        EXPECT_EQ(unit->text(), "(in)") << unit->objectName().toStdString();
    // 0.1 mm / 25.4 ≈ 0.0039 in.
    EXPECT_EQ(window->LeakPage->apertureradiusedit->text(), "0.0039") << "0.1 mm in inches";
    window->Calculate();
    // The same area in square feet: 3.14E-8 × 10.764 ≈ 3.38E-7.
    EXPECT_EQ(window->LeakPage->Apertureleakarealabel->text(), "Leak area  3.38E-7 ft2");

    Enter(window->LeakPage->apertureradiusedit, "0.5");
    const TLeakageParameters& leak = window->Construction.LeakageParameters;
    // Inches are read into metres by dividing by 39.37; a 0.5 in radius gives π × 0.25 ≈ 0.785
    // in², which is 0.785 / 144 ≈ 0.00545 ft².
    EXPECT_NEAR(leak.radius, 0.5 / 39.37, 1e-12);
    EXPECT_EQ(window->LeakPage->Apertureleakarealabel->text(), "Leak area  0.00545 ft2");

    window->LeakPage->Leakpagecontrol->setCurrentIndex(1);
    Enter(window->LeakPage->LeLeakHeight, "0.1");
    Enter(window->LeakPage->LeLeakLength, "40");
    Enter(window->LeakPage->LeLeakDepth, "4");
    EXPECT_NEAR(leak.height, 0.1 / 39.37, 1e-12);
    EXPECT_NEAR(leak.length, 40 / 39.37, 1e-12);
    EXPECT_NEAR(leak.slitdepth, 4 / 39.37, 1e-12);
    // 0.1 in × 40 in = 4 in², and 4 / 144 ≈ 0.02778 ft².
    EXPECT_EQ(window->LeakPage->Slitleakarealabel->text(), "Leak area  0.02778 ft2") << "0.1 in by 40 in";

    // Back to metric: the fields show millimetres again.
    UseUnits(0);
    window->ChangeUnits(0);
    for (QLabel* unit : window->LeakPage->LeakUnitLabels)
        EXPECT_EQ(unit->text(), "(mm)");
    // Back in millimetres, the 0.5 in radius is 12.7 mm and the 40 in length is 1016 mm.
    EXPECT_EQ(window->LeakPage->apertureradiusedit->text(), "12.700");
    EXPECT_EQ(window->LeakPage->LeLeakLength->text(), "1016");
}

TEST_F(LeakPage, ThePictureShowsTheSlit)
{
    ShowDoubleWall();
    window->LeakPage->SBSetLeakage[1]->click();
    window->LeakPage->Leakpagecontrol->setCurrentIndex(1);
    Enter(window->LeakPage->LeLeakHeight, "2");
    Enter(window->LeakPage->LeLeakLength, "2000");
    window->LeakPage->Slithelpspeedbutton->click();
    ASSERT_TRUE(window->LeakPage->FmLeakPicture->isVisible());
    // The picture labels a length of 2000 mm in metres and a height of 2 mm in millimetres.
    EXPECT_EQ(window->LeakPage->FmLeakPicture->LeakPicture->LengthLabel->text(), "2m");
    EXPECT_EQ(window->LeakPage->FmLeakPicture->LeakPicture->heightlabel->text(), "2mm");
    window->LeakPage->FmLeakPicture->hide();
}

TEST_F(LeakPage, AnOpenedProjectShowsItsLeak)
{
    // The file name carries the process id, so runs at the same time each write their own file.
    const std::string file =
        (std::filesystem::temp_directory_path() / ("orvel-leak-" + std::to_string(::getpid()) + ".oxl"))
            .string();
    ShowDoubleWall();
    window->LeakPage->SBSetLeakage[1]->click();
    window->LeakPage->Leakpagecontrol->setCurrentIndex(1);
    Enter(window->LeakPage->LeLeakHeight, "3");
    Enter(window->LeakPage->LeLeakLength, "1200");
    window->SaveXMLRoutine(QString::fromStdString(file));

    window->ClearButtonClick();
    // Makes sure the leak is off before opening, so that the opened project has to turn it back
    // on.
    window->LeakPage->SBSetLeakage[0]->click();
    ASSERT_FALSE(window->Construction.PartitionHasLeaks);
    ASSERT_TRUE(window->OpenXMLRoutine(QString::fromStdString(file)));
    std::filesystem::remove(file);
    EXPECT_EQ(window->LeakPage->Leakpagecontrol->currentIndex(), 1);
    // The opened project brings back the slit page and its height and length, and it turns on all
    // seven buttons and the page.
    EXPECT_EQ(window->LeakPage->LeLeakHeight->text(), "3.000");
    EXPECT_EQ(window->LeakPage->LeLeakLength->text(), "1200");
    EXPECT_TRUE(ButtonsShow(true));
    EXPECT_FALSE(window->LeakPage->isHidden());
}

// The first press of a run suggests the construction's depths; an opened project's leak
// keeps its own.
TEST_F(LeakPage, AFirstPressAfterOpeningKeepsTheProjectsLeak)
{
    const std::string file =
        (std::filesystem::temp_directory_path() / ("orvel-leak-" + std::to_string(::getpid()) + ".oxl"))
            .string();
    ShowDoubleWall();
    window->Construction.PartitionHasLeaks = true;
    window->Construction.LeakageParameters.aperturedepth = 0.03;
    window->SaveXMLRoutine(QString::fromStdString(file));

    // A second window with its own state, on the same settings and services, opens the project;
    // its first press is the first of its run.
    TOrvelState otherState;

    TForm1 other(otherState, settings, services.Services(), "en_AU.UTF-8");
    other.show();
    QApplication::processEvents();
    ASSERT_TRUE(other.OpenXMLRoutine(QString::fromStdString(file)));
    std::filesystem::remove(file);
    // The project's depth of 0.03 m shows as 30.00 mm; after the press turns the leak off, the 116
    // mm suggestion has not replaced it.
    EXPECT_EQ(other.LeakPage->aperturedepthedit->text(), "30.00");
    other.LeakPage->SBSetLeakage[0]->click();
    EXPECT_FALSE(other.Construction.PartitionHasLeaks);
    EXPECT_EQ(other.LeakPage->aperturedepthedit->text(), "30.00");
    EXPECT_NEAR(other.Construction.LeakageParameters.aperturedepth, 0.03, 1e-12);
}

// The Mechel slit takes no gap above 21 mm: the height it calculated with is the slit's.
TEST_F(LeakPage, AMechelSlitTooHighIsLimitedInTheRecordAndTheField)
{
    ShowDoubleWall();
    window->LeakPage->SBSetLeakage[1]->click();
    window->Construction.LeakageParameters.SlitModel = MechelModel;
    window->LeakPage->Leakpagecontrol->setCurrentIndex(1);
    // A MessageBoxNotifier is set only around this entry, and the earlier notifier is put back
    // right after, so the limit message from this entry is counted once among the recorded boxes.
    MessageBoxNotifier notifier;
    Notifier* previous = SetNotifier(&notifier);
    messages.Shown.clear();
    Enter(window->LeakPage->LeLeakHeight, "30");
    SetNotifier(previous);
    EXPECT_EQ(
        messages.Shown.count(QString::fromStdString(SlitHeightLimitMessage(state.Units, state.Texts))), 1);
    // The 30 mm entry is limited to 0.02 m in the record and 20.000 in the field, and a further
    // calculation keeps it there.
    EXPECT_DOUBLE_EQ(window->Construction.LeakageParameters.height, 0.02);
    EXPECT_EQ(window->LeakPage->LeLeakHeight->text(), "20.000");
    window->Calculate();
    EXPECT_EQ(window->LeakPage->LeLeakHeight->text(), "20.000");
    ExpectResultOfTheCore();
}

} // namespace
