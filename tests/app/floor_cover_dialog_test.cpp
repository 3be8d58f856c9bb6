/*
 * Exercises the floor-covering and underlay property dialogs, both those built directly by Open
 * and those reached through the main window's buttons. A dialog reached by a button is handled by
 * the callback given to Play, which is set up before the click that opens it. The tests then read
 * the window's construction, its result and the messages the fixture collects. A Fingerprint taken
 * before and compared after shows that Cancel and refused values leave the construction as it was.
 * Values are typed in the dialog's units and checked as stored figures, so several cases also
 * trace a unit conversion.
 */
#include "element_dialog_fixture.h"

#include "app/base_floor_notice.h"
#include "app/controls.h"
#include "app/floor_cover_dialog.h"
#include "app/floor_covering_page.h"
#include "app/swatch.h"
#include "app/underlay_dialog.h"

#include "engine/calculation_result.h"
#include "engine/interface_texts.h"

#include "tests/fixtures/floor_coverings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// A timber floor on a resilient underlay, calculated for heavy base floors.
TFloorCover TimberOnUnderlay()
{
    // Every test that needs another kind, source, base floor or underlay starts from this covering
    // and overwrites only those fields.
    return floor_coverings::Covering("Timber on foam", FloorCategory::Timber, BaseFloor::HeavyWeight,
                                     OrvelDataSource::Calculated, true, {0.014, 700, 1e10, 0.02, 1, 0, 0, 4},
                                     {0.005, 30, 5e4, 0.1, 1});
}

// Adds two things to the element-dialog fixture: a way to build the covering dialog on its own,
// and a floor slab whose covering dialog the window's button opens.
class FloorCoverDialog : public ElementDialogWindow {
  protected:
    // Builds the dialog outside the window, with default-constructed services and the window's
    // texts and options. The caller owns the dialog and reads the edited covering from its
    // FFLoorCover.
    std::unique_ptr<TFMFloorCoverProperties> Open(const TFloorCover& cover)
    {
        return std::make_unique<TFMFloorCoverProperties>(cover, TimberJoist(), 2.4, RatingModeRw, true,
                                                         TDialogServices{}, window->Texts(), state.Options);
    }
    // A concrete slab under a calculated timber covering, its impact level predicted.
    void ShowCoveredSlab()
    {
        // The slab goes into the construction and the fields are refreshed from it before Show, so
        // the page and the calculation Show runs agree on the layer.
        window->Construction.Panels[0].Layers[0] = state.Lists.Materials[2];
        window->Construction.Panels[0].Layers[0].NumberOfLinings = 1;
        window->RefreshLayerFields();
        Show(PartitionType::Floor, ConstructionPage::Panel1);
        // The covering is set after Show and Calculate runs again, so the result asserted below is
        // an impact calculation with this covering.
        window->Construction.CurrentFloorCover = TimberOnUnderlay();
        window->Calculate();
        ASSERT_EQ(window->CurrentResult.Kind, CalcType::ImpactCalc);
    }
};

TEST_F(FloorCoverDialog, ThicknessesAboveTheirLimitsAreResetWithAMessage)
{
    struct Case {
        const char* field;
        const char* typed;
        double stored;
        const char* messageEnd; // nullptr: no message
    };
    // Thicknesses are typed in millimetres and stored in metres, so 100.5 becomes 0.1005. A value
    // past its limit is stored as the limit with one message: 102 gives 0.1 with "reset to 100
    // mm", and 95 gives 0.09 with "reset to 90 mm". 100.5 and 90 pass untouched.
    const Case cases[] = {
        {"LEFloorCoverThickness", "100.5", 0.1005, nullptr},
        {"LEFloorCoverThickness", "102", 0.1, "The thickness will be reset to 100 mm"},
        {"LEUnderlayThickness", "90", 0.09, nullptr},
        {"LEUnderlayThickness", "95", 0.09, "The thickness will be reset to 90 mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The list is cleared for each case, so a message counts only for the value typed in that
        // case.
        messages.Shown.clear();
        // A new dialog for each case, so no case starts from a value an earlier one typed.
        auto dialog = Open(TimberOnUnderlay());
        FindControl<QLineEdit>(dialog.get(), c.field)->setText(c.typed);
        // A value over its limit is reset, not refused, so ReadFields still succeeds.
        ASSERT_TRUE(dialog->ReadFields());
        const TFloorCover& cover = dialog->FFLoorCover;
        EXPECT_NEAR(std::string(c.field) == "LEUnderlayThickness" ? cover.UnderlayThickness : cover.Thickness,
                    c.stored, 1e-12);
        if (c.messageEnd) {
            ASSERT_EQ(messages.Shown.size(), 1);
            EXPECT_TRUE(messages.Shown.front().endsWith(c.messageEnd))
                << messages.Shown.front().toStdString();
        } else {
            EXPECT_TRUE(messages.Shown.isEmpty());
        }
    }
}

TEST_F(FloorCoverDialog, OnlyTheFieldsTheCoveringsKindCalculatesWithAreEnabled)
{
    struct Case {
        OrvelDataSource source;
        BaseFloor base;
        FloorCategory category;
        bool underlay;
        bool coverDensity, coverYoungs, underlayThickness, underlayYoungs;
        const std::string* note;
    };
    const TInterfaceTexts& t = window->Texts();
    // For cases with no note, both advanced boxes must carry an empty tooltip.
    const std::string none;
    const auto M = OrvelDataSource::Measured;
    const auto C = OrvelDataSource::Calculated;
    // Each row gives source, base floor, category and underlay, then whether cover density, cover
    // modulus, underlay thickness and underlay modulus are enabled. For example, a measured timber
    // covering with an underlay enables only the underlay thickness and notes the measured source.
    // A calculated tiled one on a heavy floor enables all but the cover modulus, with no note.
    const Case cases[] = {
        {M, BaseFloor::HeavyWeight, FloorCategory::Timber, true, false, false, true, false,
         &t.txtNoteCalculationsNotActiveMeasuredSource},
        {M, BaseFloor::HeavyWeight, FloorCategory::Timber, false, false, false, false, false,
         &t.txtNoteCalculationsNotActiveMeasuredSource},
        {C, BaseFloor::LightWeight, FloorCategory::Timber, true, false, false, true, false,
         &t.txtNoteCalculationsNotActiveLightWeight},
        {C, BaseFloor::All, FloorCategory::AllFloorCategories, false, true, true, true, true, &none},
        {C, BaseFloor::HeavyWeight, FloorCategory::Tiled, true, true, false, true, true, &none},
        {C, BaseFloor::HeavyWeight, FloorCategory::Screed, false, false, true, false, false, &none},
        {C, BaseFloor::HeavyWeight, FloorCategory::Vinyl, true, false, true, true, true, &none},
        {C, BaseFloor::HeavyWeight, FloorCategory::Cork, false, false, true, false, false, &none},
        {C, BaseFloor::HeavyWeight, FloorCategory::Carpet, true, false, false, true, false,
         &t.txtNoteCalculationsNotActiveFloorType},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.category));
        TFloorCover cover = TimberOnUnderlay();
        cover.Source = c.source;
        cover.CoverType = c.base;
        cover.Category = c.category;
        cover.Underlay = c.underlay;
        auto dialog = Open(cover);
        EXPECT_EQ(dialog->LEFloorCoverDensity->isEnabled(), c.coverDensity);
        EXPECT_EQ(dialog->LEFloorCoverYoungs->isEnabled(), c.coverYoungs);
        EXPECT_EQ(dialog->LEUnderlayThickness->isEnabled(), c.underlayThickness);
        EXPECT_EQ(dialog->LEUnderlayYoungs->isEnabled(), c.underlayYoungs);
        // Dynamic stiffness stays editable in every case, whatever the source or category.
        EXPECT_TRUE(dialog->LeDynamicStiffness->isEnabled());
        EXPECT_EQ(dialog->GBFloorCoverAdvanced->toolTip().toStdString(), *c.note);
        EXPECT_EQ(dialog->GBUnderlayAdvanced->toolTip().toStdString(), *c.note);
    }
}

TEST_F(FloorCoverDialog, DynamicStiffnessAndTheUnderlaysModulusFollowEachOther)
{
    auto dialog = Open(TimberOnUnderlay());
    // The typed stiffness rewrites the modulus field with six decimals.
    Type(dialog->LeDynamicStiffness, "10");
    EXPECT_EQ(dialog->LEUnderlayYoungs->text(), "0.050000");
    // The stiffness a typed modulus gives leaves the typed modulus as it was typed.
    Type(dialog->LEUnderlayYoungs, "0.052");
    emit dialog->LEUnderlayYoungs->editingFinished();
    EXPECT_EQ(dialog->LeDynamicStiffness->text(), "10");
    EXPECT_EQ(dialog->LEUnderlayYoungs->text(), "0.052");
    ASSERT_TRUE(dialog->ReadFields());
    // The modulus field is in units a million times those stored: 0.052 typed is 5.2e4 stored.
    EXPECT_DOUBLE_EQ(dialog->FFLoorCover.UnderlayElasticModulus, 5.2e4);
}

TEST_F(FloorCoverDialog, OkReplacesTheCoveringAndTheImpactLevelFollows)
{
    ShowCoveredSlab();
    const TCalculationResult before = window->CurrentResult;
    ASSERT_TRUE(window->FloorCoveringPage->BBFloatingFloorProperties->isEnabled());
    // The callback runs on the dialog opened by the button click below, so it must be registered
    // first.
    Play<TFMFloorCoverProperties>([](TFMFloorCoverProperties& d) {
        Type(d.LEFloorCoverThickness, "22");
        Type(d.LEUnderlayThickness, "3");
        d.BbOk->click();
    });
    window->FloorCoveringPage->BBFloatingFloorProperties->click();
    EXPECT_EQ(Dialogs, 1);
    const TFloorCover& cover = window->Construction.CurrentFloorCover;
    // Thicknesses typed in millimetres arrive in metres: 22 becomes 0.022 and 3 becomes 0.003.
    EXPECT_DOUBLE_EQ(cover.Thickness, 0.022);
    EXPECT_DOUBLE_EQ(cover.UnderlayThickness, 0.003);
    // The covering is a calculated one, so the improvement in use must be its calculated spectrum.
    EXPECT_EQ(cover.DeltaL, cover.CalculatedDeltaL);
    ExpectResultOfTheCore();
    // A spectrum equal to the earlier one would mean the new covering never reached the
    // calculation.
    EXPECT_NE(window->CurrentResult.ResultSpectrum, before.ResultSpectrum);
}

// The covering's kind, base floor and underlay read as words, its colours as swatches.
TEST_F(FloorCoverDialog, TheCoveringIsDescribedInWordsAndItsColoursAsSwatches)
{
    struct Case {
        FloorCategory category;
        BaseFloor base;
        bool underlay;
        const char* type;
        const char* baseFloor;
        const char* hasUnderlay;
    };
    const Case cases[] = {
        {FloorCategory::Timber, BaseFloor::HeavyWeight, true, "Type: Timber", "Base Floor Type: Heavy Weight",
         "Underlay: True"},
        {FloorCategory::AllFloorCategories, BaseFloor::All, false, "Type: All floors", "Base Floor Type: All",
         "Underlay: False"},
        {FloorCategory::RaisedAccess, BaseFloor::LightWeight, false, "Type: Raised access floor",
         "Base Floor Type: Light Weight", "Underlay: False"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        TFloorCover cover = TimberOnUnderlay();
        cover.Category = c.category;
        cover.CoverType = c.base;
        cover.Underlay = c.underlay;
        // The colours are compared only as numbers. The loop below checks that neither number
        // appears as text in a field.
        cover.Colour = 8454143;
        cover.UnderlayColour = 12639424;
        const auto d = Open(cover);
        EXPECT_EQ(d->LBFlooringType->text(), c.type);
        EXPECT_EQ(d->LBBaseFloorType->text(), c.baseFloor);
        EXPECT_EQ(d->LBFloorCoverGeneralHasUnderlay->text(), c.hasUnderlay);
        EXPECT_EQ(d->CBFloorCoverHasUnderlay->itemText(0), "False");
        EXPECT_EQ(d->CBFloorCoverHasUnderlay->itemText(1), "True");
        EXPECT_EQ(d->CBFloorCoverHasUnderlay->currentIndex(), c.underlay ? 1 : 0);
        EXPECT_EQ(d->PanelFloorCoverDisplay->Colour(), 8454143);
        EXPECT_EQ(d->PanelUnderlayDisplay->Colour(), 12639424);
        // No stored colour number is left anywhere in the dialog.
        for (const QLineEdit* field : d->findChildren<QLineEdit*>())
            EXPECT_FALSE(field->text().contains("8454143") || field->text().contains("12639424"))
                << field->objectName().toStdString();
        // The colours come back through OK as they went in.
        ASSERT_TRUE(d->ReadFields());
        EXPECT_EQ(d->FFLoorCover.Colour, 8454143);
        EXPECT_EQ(d->FFLoorCover.UnderlayColour, 12639424);
    }
    // A colour chosen in the colour dialog reaches the covering through its swatch.
    TDialogServices choosing;
    // This chooser answers 255 whatever parent and colour it gets, so the value that must arrive
    // is known.
    choosing.ChooseColour = [](QWidget*, std::int32_t) { return std::optional<std::int32_t>(255); };
    TFMFloorCoverProperties d(TimberOnUnderlay(), TimberJoist(), 2.4, RatingModeRw, true, choosing,
                              window->Texts(), state.Options);
    // ColourClick(true) acts on the underlay: both its swatch and UnderlayColour take the chosen
    // 255.
    d.ColourClick(true);
    EXPECT_EQ(d.PanelUnderlayDisplay->Colour(), 255);
    EXPECT_EQ(d.FFLoorCover.UnderlayColour, 255);
}

// Whether the covering lies on an underlay is said in the words of the language in use.
TEST_F(FloorCoverDialog, TheUnderlayIsAnsweredInTheLanguageInUse)
{
    struct Case {
        std::uint8_t language;
        const char* without;
        const char* with;
    };
    // Each case switches the language before opening a new dialog, so the words shown come from
    // the language then in use.
    for (const Case& c : {Case{1, "Faux", "Vrai"}, Case{0, "False", "True"}}) {
        SCOPED_TRACE(c.with);
        SwitchLanguage(state, c.language);
        const auto d = Open(TimberOnUnderlay());
        EXPECT_EQ(d->CBFloorCoverHasUnderlay->itemText(0), c.without);
        EXPECT_EQ(d->CBFloorCoverHasUnderlay->itemText(1), c.with);
        // The current item is the "with" word because this covering lies on an underlay.
        EXPECT_EQ(d->CBFloorCoverHasUnderlay->currentText(), c.with);
        EXPECT_TRUE(d->LBFloorCoverGeneralHasUnderlay->text().endsWith(QString(": ") + c.with))
            << d->LBFloorCoverGeneralHasUnderlay->text().toStdString();
    }
}

TEST_F(FloorCoverDialog, CancelAndACancelledColourChangeNothing)
{
    ShowCoveredSlab();
    const std::string before = Fingerprint();
    const TCalculationResult result = window->CurrentResult;
    // A chooser answering nullopt acts like a colour dialog the user cancelled. The texture
    // chooser always answers 6.
    window->ElementDialogs.ChooseColour = [](QWidget*, std::int32_t) { return std::nullopt; };
    window->ElementDialogs.ChooseTexture = [](QWidget*, std::int32_t, std::int32_t) {
        return std::int32_t{6};
    };
    Play<TFMFloorCoverProperties>([](TFMFloorCoverProperties& d) {
        emit d.PanelFloorCoverDisplay->clicked();
        EXPECT_EQ(d.PanelFloorCoverDisplay->Colour(), 0);
        d.BTFloorCoverTexture->click();
        // The texture 6 does reach the swatch inside the dialog, so only Cancel keeps it out of
        // the construction.
        EXPECT_EQ(d.PanelFloorCoverDisplay->Texture(), 6);
        Type(d.LEFloorCoverThickness, "30");
        // The index is set and ItemClicked is emitted, as a user's click on the radio group does
        // both.
        d.RGFloorCoverSource->SetItemIndex(0);
        emit d.RGFloorCoverSource->ItemClicked(0);
        d.BbCancel->click();
    });
    window->FloorCoveringPage->BBFloatingFloorProperties->click();
    // Fingerprint covers the construction, so any field the dialog wrote back would show here.
    EXPECT_TRUE(Fingerprint() == before) << "the construction changed";
    EXPECT_EQ(window->CurrentResult.ResultSpectrum, result.ResultSpectrum);
}

TEST_F(FloorCoverDialog, ARefusedValueIsNamedAndTheDialogStaysOpen)
{
    ShowCoveredSlab();
    const std::string before = Fingerprint();
    messages.Shown.clear();
    Play<TFMFloorCoverProperties>([](TFMFloorCoverProperties& d) {
        // A zero thickness is refused. OK leaves the dialog unaccepted, and the message quotes the
        // value typed.
        Type(d.LEFloorCoverThickness, "0");
        d.BbOk->click();
        EXPECT_NE(d.result(), QDialog::Accepted);
    });
    window->FloorCoveringPage->BBFloatingFloorProperties->click();
    EXPECT_EQ(messages.Shown, QStringList{"Thickness must be greater than zero ('0')."});
    EXPECT_TRUE(Fingerprint() == before) << "the construction changed";
}

TEST_F(FloorCoverDialog, TheBaseFloorNoticeStopsWhenItsBoxIsUnchecked)
{
    // The notice opens during the Show below, so its callback is registered first.
    Play<TFMChangeBaseFloorType>([this](TFMChangeBaseFloorType& d) {
        EXPECT_TRUE(d.CBAlwaysShow->isChecked());
        EXPECT_EQ(d.LBChangeBaseFloorHeading->text().toStdString(), window->Texts().txtBaseFloorTypeChanging);
        d.CBAlwaysShow->click();
        d.BTOk->click();
    });
    // Plasterboard is a light base floor: the class changes from the heavy one of the start.
    Show(PartitionType::Floor, ConstructionPage::Panel1);
    EXPECT_EQ(Dialogs, 1);
    // Unchecking the box stores "0" under this setting. Afterwards, the change of slab and the
    // calculation below open no second notice.
    EXPECT_EQ(settings.Read(ShowMessageChangeBaseFloorWarningSetting), "0");
    window->Construction.Panels[0].Layers[0] = state.Lists.Materials[2];
    window->RefreshLayerFields();
    window->Calculate();
    EXPECT_EQ(window->OrvelBaseFloorType, BaseFloor::HeavyWeight);
    EXPECT_EQ(Dialogs, 1);
}

TEST_F(FloorCoverDialog, TheUnderlayOfAFloorCavity)
{
    Show(PartitionType::Floor, ConstructionPage::Frame1);
    const std::string before = Fingerprint();
    // Cancel, and a refused value, leave the core as it was.
    Play<TFmUnderlayProperties>([](TFmUnderlayProperties& d) {
        Type(d.LeCoreModulusProps, "9");
        d.BbCancel->click();
    });
    window->BbUnderLayProps[0]->click();
    Play<TFmUnderlayProperties>([](TFmUnderlayProperties& d) {
        Type(d.LeCoreModulusProps, "0");
        d.BbOk->click();
    });
    // The list is cleared after the callback is registered but before the click whose message is
    // checked.
    messages.Shown.clear();
    window->BbUnderLayProps[0]->click();
    EXPECT_EQ(messages.Shown, QStringList{"Modulus must be greater than zero ('0')."});
    EXPECT_TRUE(Fingerprint() == before) << "the construction changed";

    Play<TFmUnderlayProperties>([](TFmUnderlayProperties& d) {
        Type(d.LeCoreDensityProps, "500");
        Type(d.LeCoreModulusProps, "2");
        Type(d.LeCoreEta, "0.3");
        d.BbOk->click();
    });
    window->BbUnderLayProps[0]->click();
    // The first frame page's underlay belongs to cavity 3, and opening its dialog makes that the
    // window's current cavity.
    const TCoreMaterial& core = window->Construction.Cavities[3].Core;
    EXPECT_EQ(window->CurrentCavity, 3);
    EXPECT_DOUBLE_EQ(core.Density, 500);
    // A modulus typed as 2 is stored as 2e6, the same factor of a million as the covering's
    // underlay modulus.
    EXPECT_DOUBLE_EQ(core.E, 2e6);
    EXPECT_DOUBLE_EQ(core.eta, 0.3);
    ExpectResultOfTheCore();
}

} // namespace
