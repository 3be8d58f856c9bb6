/*
 * Tests the joist dialog TFmJoistDialog in two ways. Some tests build it directly from a joist and
 * a context. Others open it from the main window's floor-joist button, with Play giving the steps
 * to run on the dialog that the following click opens. The tests cover the width limits and their
 * message in both unit settings, the timber defaults, what OK stores in the floor's joist and
 * depth and its effect on the result, that Cancel and a refused value leave the construction's
 * Fingerprint unchanged, a depth linked to the air gap, and the automatic joists chosen by the
 * ceiling frame.
 */
#include "element_dialog_fixture.h"

#include "app/controls.h"
#include "app/joist_dialog.h"

#include "engine/interface_texts.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

using JoistDialog = ElementDialogWindow;

TEST_F(JoistDialog, TheWidthIsKeptWithinItsLimitsInEitherUnit)
{
    // width is in the display unit and messages is the number of messages expected. The limits
    // shown are 19 to 300 with units 0 and 1 to 12 with units 1; a value outside them is set to
    // the limit and gives one message.
    struct Case {
        std::uint8_t units;
        const char* typed;
        const char* shown;
        double width; // in the display unit
        int messages;
    };
    const Case cases[] = {
        {0, "10", "19", 19, 1},        {0, "350", "300", 300, 1}, {0, "45", "45", 45, 0},
        {1, "0.5", "1", 1, 1},         {1, "13", "12", 12, 1},    {1, "12", "12", 12, 0},
        {1, "1 1/2", "1 1/2", 1.5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        UseUnits(c.units);
        // The shown messages build up across dialogs, so each case clears them first.
        messages.Shown.clear();
        TFmJoistDialog dialog(TimberJoist(), TJoistDialogContext{.Units = state.Units}, window->Texts(),
                              state.Options);
        Type(dialog.JoistWidthEdit, c.typed);
        // A width outside the limits is corrected, not refused: the dialog still closes with
        // Accepted.
        dialog.OKBtn->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.JoistWidthEdit->text(), c.shown);
        // The joist stores the width in its own unit; multiplying by LengthFactor gives the
        // display value. For example, "1 1/2" is stored so that this gives 1.5.
        EXPECT_NEAR(dialog.Joist.Width * state.Units.LengthFactor, c.width, 1e-9);
        // ASSERT, because front() below needs a message when one is expected.
        ASSERT_EQ(messages.Shown.size(), c.messages);
        if (c.messages > 0) {
            EXPECT_EQ(messages.Shown.front().toStdString(), window->Texts().txtJoistWidthMustGreaterThan);
        }
    }
}

TEST_F(JoistDialog, TimberDefaultsInEitherUnit)
{
    struct Case {
        std::uint8_t units;
        const char* density;
        const char* modulus;
    };
    // The defaults with units 0 and units 1; the damping of 0.035 is the same in both.
    for (const Case& c : {Case{0, "490", "4.950"}, Case{1, "31", "0.718"}}) {
        UseUnits(c.units);
        TJoist custom = TimberJoist();
        // A custom joist with a density of 700 keeps the density field enabled and shows whether
        // the default button resets it.
        custom.Beam = 2;
        custom.Density = 700;
        TFmJoistDialog dialog(custom, TJoistDialogContext{.Units = state.Units}, window->Texts(),
                              state.Options);
        EXPECT_TRUE(dialog.JoistDensityEdit->isEnabled());
        dialog.JoistDefaultButton->click();
        EXPECT_EQ(dialog.JoistDensityEdit->text(), c.density);
        EXPECT_EQ(dialog.JoistYoungsEdit->text(), c.modulus);
        EXPECT_EQ(dialog.JoistDampingEdit->text(), "0.035");
    }
}

TEST_F(JoistDialog, OkGivesTheFloorItsCustomJoistAndDepth)
{
    Show(PartitionType::Floor, ConstructionPage::Frame1);
    // With the link off, the depth typed in the dialog reaches EdFloorJoistDepth instead of being
    // put back.
    window->CheckBoxLinktoAirGap->click(); // the depth is the user's own
    ASSERT_EQ(window->CurrentResult.Kind, CalcType::DoubleImpactCalc);
    const TCalculationResult before = window->CurrentResult;
    ASSERT_TRUE(window->FloorJoistButton->isEnabled());
    Play<TFmJoistDialog>([](TFmJoistDialog& d) {
        // The item is set and its click signal is emitted, so the dialog reacts as it would to a
        // user choosing item 1, the custom joist.
        d.JoistTypeRadioGroup->SetItemIndex(1);
        emit d.JoistTypeRadioGroup->ItemClicked(1);
        EXPECT_TRUE(d.JoistDensityEdit->isEnabled());
        Type(d.JoistDensityEdit, "600");
        Type(d.JoistYoungsEdit, "9");
        Type(d.JoistWidthEdit, "90");
        Type(d.JoistDepthEdit, "300");
        d.BTBendingStiffnessClick();
        emit d.JoistWidthEdit->editingFinished();
        // EI of a 90 × 300 mm section of 9 GPa.
        EXPECT_EQ(d.LBBendingStiffness->text(), "1822500");
        d.OKBtn->click();
    });
    // This click opens the dialog, and the steps given to Play run on it.
    window->FloorJoistButton->click();
    const TJoist& joist = window->Construction.Joists[0];
    EXPECT_EQ(joist.Beam, 2);
    EXPECT_DOUBLE_EQ(joist.Density, 600);
    // The modulus typed as 9 in the dialog's unit is stored as 9e9, and 90 and 300 become 0.09 and
    // 0.3 in the stored values.
    EXPECT_DOUBLE_EQ(joist.Modulus, 9e9);
    EXPECT_DOUBLE_EQ(joist.Width, 0.09);
    EXPECT_EQ(window->EdFloorJoistDepth->text(), "300");
    EXPECT_NEAR(window->Gathered.FloorJoistDepth, 0.3, 1e-12);
    ExpectResultOfTheCore();
    // Along with the result of the core, the spectrum must differ from the one before the dialog.
    EXPECT_NE(window->CurrentResult.ResultSpectrum, before.ResultSpectrum);
}

TEST_F(JoistDialog, CancelChangesNothing)
{
    Show(PartitionType::Floor, ConstructionPage::Frame1);
    window->CheckBoxLinktoAirGap->click();
    // A snapshot of the construction, compared after the dialog is cancelled.
    const std::string before = Fingerprint();
    const QString depth = window->EdFloorJoistDepth->text();
    Play<TFmJoistDialog>([](TFmJoistDialog& d) {
        d.JoistTypeRadioGroup->SetItemIndex(1);
        emit d.JoistTypeRadioGroup->ItemClicked(1);
        // An out-of-range width and a new depth are typed, but Cancel must discard both.
        Type(d.JoistWidthEdit, "10");
        Type(d.JoistDepthEdit, "120");
        emit d.JoistWidthEdit->editingFinished();
        d.CancelBtn->click();
    });
    window->FloorJoistButton->click();
    EXPECT_TRUE(Fingerprint() == before) << "the construction changed";
    EXPECT_EQ(window->EdFloorJoistDepth->text(), depth);
}

TEST_F(JoistDialog, ARefusedValueIsNamedAndNothingStored)
{
    Show(PartitionType::Floor, ConstructionPage::Frame1);
    const std::string before = Fingerprint();
    messages.Shown.clear();
    Play<TFmJoistDialog>([](TFmJoistDialog& d) {
        d.JoistTypeRadioGroup->SetItemIndex(1);
        emit d.JoistTypeRadioGroup->ItemClicked(1);
        // A non-numeric density is refused at OK, and the message names the field.
        Type(d.JoistDensityEdit, "heavy");
        Type(d.JoistWidthEdit, "80");
        d.OKBtn->click();
        // The refusal keeps the dialog from accepting, so nothing reaches the construction.
        EXPECT_NE(d.result(), QDialog::Accepted);
    });
    window->FloorJoistButton->click();
    EXPECT_EQ(messages.Shown, QStringList{"Density: 'heavy' is not a valid floating point value"});
    EXPECT_TRUE(Fingerprint() == before) << "the construction changed";
}

TEST_F(JoistDialog, ADepthLinkedToTheAirGapIsPutBack)
{
    TJoist linked = TimberJoist();
    linked.LinkToAirgap = true;
    TJoistDialogContext context;
    context.CeilingFrameChosen = true;
    // The dialog is built directly with a context that has a ceiling frame chosen and the joist
    // linked to the air gap.
    TFmJoistDialog dialog(linked, context, window->Texts(), state.Options);
    Type(dialog.JoistDepthEdit, "400");
    dialog.OKBtn->click();
    // The typed 400 is replaced by 250 on OK, the joist gets 0.25, and the linked-depth message is
    // shown.
    EXPECT_EQ(dialog.JoistDepthEdit->text(), "250");
    EXPECT_DOUBLE_EQ(dialog.Joist.Depth, 0.25);
    // No depth text is passed back, so the main window's depth field keeps its own value.
    EXPECT_FALSE(dialog.FloorJoistDepthText.has_value());
    EXPECT_EQ(messages.Shown,
              QStringList{QString::fromStdString(window->Texts().txtJoistDephLinkedAirGapDepth)});
}

TEST_F(JoistDialog, AutomaticJoistsFollowTheCeilingFrame)
{
    TJoist custom = TimberJoist();
    custom.Beam = 2;
    // Without a Z-girt ceiling the automatic choice is beam 0, with one it is beam 1, whatever
    // custom beam the joist had.
    for (const auto& [zGirt, beam] : {std::pair{false, 0}, std::pair{true, 1}}) {
        TJoistDialogContext context;
        context.ZGirtCeiling = zGirt;
        TFmJoistDialog dialog(custom, context, window->Texts(), state.Options);
        dialog.JoistTypeRadioGroup->SetItemIndex(0);
        emit dialog.JoistTypeRadioGroup->ItemClicked(0);
        EXPECT_EQ(dialog.Joist.Beam, beam);
        // For automatic joists the density field and the defaults button are both disabled.
        EXPECT_FALSE(dialog.JoistDensityEdit->isEnabled());
        EXPECT_FALSE(dialog.JoistDefaultButton->isEnabled());
    }
}

} // namespace
