// Which controls of the editor are enabled, shown or hidden for the shown record.

#include "databases/windows/labeled_edit.h"
#include "databases/windows/materials_editor_form.h"
#include "databases/windows/profile_pictures.h"
#include "databases/windows/texture_painting.h"

#include <QChartView>

namespace {

// Sets the same enabled state on each listed widget. An empty list changes nothing.
void On(std::initializer_list<QWidget*> widgets, bool enabled)
{
    for (QWidget* w : widgets)
        w->setEnabled(enabled);
}

// An open record's region list: its button and the list enabled, the list shown or hidden
// as the user left it.
void OpenRegionList(TMaterialsEditorForm::TPageControls& c, bool shown)
{
    On({c.RegionShowButton, c.RegionList}, true);
    c.RegionList->setVisible(shown);
}

} // namespace

// The Delete speed button and the Delete menu item are always switched together.
void TMaterialsEditorForm::OfferDelete(bool offered)
{
    SBDelete->setEnabled(offered);
    Delete1->setEnabled(offered);
}

// --- the faces of a plate

void TMaterialsEditorForm::SwitchSandwichFaces(MEListCategory kind, bool on)
{
    // Works on the core and side-B controls of the page `kind`. Their tabs are enabled only when
    // switching on and are never disabled here, so switching off leaves a tab clickable with its
    // fields greyed. The colour swatches are hidden while off and repainted when shown again.
    const TPlateFields f = PlateFields(kind);
    const TCoreFields& core = f.Core;
    const TSkinFields& sideB = f.SideB;
    auto showSwatch = [on](QWidget* panel) {
        if (on) {
            panel->show();
            panel->update();
        } else {
            panel->hide();
        }
    };
    if (on)
        core.Tab->setEnabled(true);
    On({core.Type, core.TypeLabel, core.Dilatation, core.ColourLabel, core.ColourNumber, core.Texture,
        core.Panel, core.Density, core.Thickness, core.Modulus, core.Eta, core.Plateau, core.PoissonsRatio},
       on);
    showSwatch(core.Panel);
    if (on)
        sideB.Tab->setEnabled(true);
    On({sideB.ColourLabel, sideB.ColourNumber, sideB.Panel, sideB.Texture, sideB.Density, sideB.Thickness,
        sideB.Youngs, sideB.Damping, sideB.PoissonsRatio, sideB.Coincidence, f.CopyToSideA, f.CopyToSideB},
       on);
    showSwatch(sideB.Panel);
}

// --- materials

void TMaterialsEditorForm::EnableSideA()
{
    OfferDelete(true);
    On({LEMaterialName, CBMaterialType, CbMaterialCategory, LBMaterialType, LbMaterialCategory,
        LESideADensity, LESideAYoungs, LESideAThickness, LESideADamping, LESideAAnisotropicRatio,
        LESideAPoissonsRatio, LBSideAColour, EDSideAColourNumber, BTSideATexture, PanelSideADisplay,
        LBSideAFCMValueAndUnits},
       true);
    // The combo index is compared directly with the MatType value, so the type combo's items must
    // follow MatType order.
    LESideAOrthotropicRatio->setEnabled(CBMaterialType->currentIndex() ==
                                        static_cast<int>(MatType::Orthotropic));
    // Page 0 is the materials page, and its region list is shown or hidden as
    // lists_.View.RegionListShown[0] records.
    OpenRegionList(Pages[0], lists_.View.RegionListShown[0]);
}

void TMaterialsEditorForm::DisableSideA()
{
    // This also disables SBCopyToSideB, which EnableSideA does not turn on, and it leaves the
    // region list untouched.
    On({LEMaterialName, CBMaterialType, CbMaterialCategory, LBMaterialType, LbMaterialCategory,
        LESideADensity, LESideAYoungs, LESideAThickness, LESideADamping, LESideAOrthotropicRatio,
        LESideAAnisotropicRatio, LESideAPoissonsRatio, LBSideAColour, EDSideAColourNumber, BTSideATexture,
        PanelSideADisplay, LBSideAFCMValueAndUnits, SBCopyToSideB},
       false);
}

namespace {

// The offsets are measured from the picture's top-left, so the edit lands on its dimension in the
// drawing. For an image at (10, 40), offsets (160, 5) give (170, 45). raise keeps the edit above
// the picture.
void Place(TLabeledEdit* edit, QLabel* image, int left, int top)
{
    edit->move(image->x() + left, image->y() + top);
    edit->show();
    edit->setEnabled(true);
    edit->raise();
}

} // namespace

// The picture is lowered so the four dimension edits are drawn over it.
void TMaterialsEditorForm::EnableTrapezoidal()
{
    MaterialProfileImage->setPixmap(ProfilePicture(MatType::Trapezoidal, MaterialProfileImage->size()));
    MaterialProfileImage->lower();
    On({MaterialProfileTab, CBMaterialProfile, LBMaterialProfileName, BTChangeMaterialProfile}, true);
    Place(EDMaterialProfilePeriod, MaterialProfileImage, 160, 5);
    Place(EDMaterialProfileHeight, MaterialProfileImage, 275, 30);
    Place(EDMaterialProfileRibWidth, MaterialProfileImage, 62, 42);
    Place(EDMaterialProfileValleyWidth, MaterialProfileImage, 175, 106);
}

void TMaterialsEditorForm::EnableCompositeSteelFloor()
{
    // The trapezoidal setup is reused, then the picture is replaced and the height and valley
    // edits are moved to where the composite drawing shows those dimensions. Period and rib keep
    // their trapezoidal positions. Calling EnableTrapezoidal afterwards would undo this.
    EnableTrapezoidal();
    MaterialProfileImage->setPixmap(
        ProfilePicture(MatType::CompositeSteelFloor, MaterialProfileImage->size()));
    Place(EDMaterialProfileHeight, MaterialProfileImage, 282, 58);
    Place(EDMaterialProfileValleyWidth, MaterialProfileImage, 175, 132);
}

void TMaterialsEditorForm::EnableCorrugated()
{
    On({MaterialProfileTab, CBMaterialProfile, LBMaterialProfileName, BTChangeMaterialProfile}, true);
    MaterialProfileImage->setPixmap(ProfilePicture(MatType::Corrugated, MaterialProfileImage->size()));
    MaterialProfileImage->lower();
    Place(EDMaterialProfilePeriod, MaterialProfileImage, 101, 20);
    Place(EDMaterialProfileHeight, MaterialProfileImage, 237, 20);
    // A corrugated profile has only a period and a height, so the rib and valley edits are hidden.
    for (TLabeledEdit* e : {EDMaterialProfileRibWidth, EDMaterialProfileValleyWidth}) {
        e->setEnabled(false);
        e->hide();
    }
}

void TMaterialsEditorForm::DisableInsulationProfile()
{
    On({MaterialProfileTab, CBMaterialProfile, LBMaterialProfileName, BTChangeMaterialProfile}, false);
    for (TLabeledEdit* e : {EDMaterialProfilePeriod, EDMaterialProfileHeight, EDMaterialProfileRibWidth,
                            EDMaterialProfileValleyWidth}) {
        e->setEnabled(false);
        e->hide();
    }
    MaterialProfileImage->setPixmap(ProfilePicture(MatType::Isotropic, MaterialProfileImage->size()));
    // The chooser flag is cleared before ToggleMaterialProfileShow runs, so the toggle runs with
    // it false.
    lists_.View.ProfileChooserShown = false;
    ToggleMaterialProfileShow();
}

void TMaterialsEditorForm::DisableInsulation()
{
    // Turns off, in order, Delete, side A, the core and side-B faces of the materials page, and
    // the profile controls.
    OfferDelete(false);
    DisableSideA();
    SwitchSandwichFaces(MEListCategory::MaterialsList, false);
    DisableInsulationProfile();
}

namespace {

// The grid is 420 px high with the expert controls shown and 470 px without them, so it fills the
// freed space; its width is unchanged.
void Expert(TMaterialsEditorForm::TPageControls& c, bool on, std::initializer_list<QWidget*> more = {})
{
    c.ExpertSecurity->setEnabled(on);
    for (QWidget* w : {static_cast<QWidget*>(c.ExpertSecurity), static_cast<QWidget*>(c.ExpertSecurityLabel),
                       static_cast<QWidget*>(c.ManufacturerEdit), static_cast<QWidget*>(c.SearchGroup)})
        w->setVisible(on);
    for (QWidget* w : more)
        w->setVisible(on);
    c.Grid->resize(c.Grid->width(), on ? 420 : 470);
}

} // namespace

void TMaterialsEditorForm::ShowExpertControls(MEListCategory kind, bool shown)
{
    TPageControls& c = Pages[static_cast<std::size_t>(kind)];
    // Only the absorber page adds its category caption and combo to the expert controls.
    if (kind == MEListCategory::AbsorptionList)
        Expert(c, shown, {LbAbsorptionCategory, CbAbsorptionCategory});
    else
        Expert(c, shown);
}

// --- profiles

void TMaterialsEditorForm::EnableProfile()
{
    OfferDelete(true);
    On({LEProfileName, GBProfile, LBProfileType, CBProfileType, RBProfileFlat, RBProfileCorrugated,
        RBProfileTrapezoidal, RbProfileCompositeSteel, EDCorrugatedPeriod, EDCorrugatedHeight,
        EDTrapezoidalPeriod, EDTrapezoidalHeight, EDTrapezoidalRib, EdTrapezoidalValley},
       true);
    // Page 1 is the profiles page.
    OpenRegionList(Pages[1], lists_.View.RegionListShown[1]);
}

void TMaterialsEditorForm::DisableProfile()
{
    On({LEProfileName, GBProfile, LBProfileType, CBProfileType, RBProfileFlat, RBProfileCorrugated,
        RBProfileTrapezoidal, RbProfileCompositeSteel, EDCorrugatedPeriod, EDCorrugatedHeight,
        EDTrapezoidalPeriod, EDTrapezoidalHeight, EDTrapezoidalRib, EdTrapezoidalValley},
       false);
}

// Trapezoidal and composite steel share the four trapezoidal edits and differ only in the checked
// button. Any other shape, isotropic included, counts as flat with every dimension edit disabled.
// The picture is redrawn for every shape.
void TMaterialsEditorForm::ChangeProfileType(MatType ProfileShape)
{
    switch (ProfileShape) {
    case MatType::Trapezoidal:
    case MatType::CompositeSteelFloor:
        (ProfileShape == MatType::Trapezoidal ? RBProfileTrapezoidal : RbProfileCompositeSteel)
            ->setChecked(true);
        On({EDTrapezoidalPeriod, EDTrapezoidalHeight, EDTrapezoidalRib, EdTrapezoidalValley}, true);
        On({EDCorrugatedPeriod, EDCorrugatedHeight}, false);
        break;
    case MatType::Corrugated:
        RBProfileCorrugated->setChecked(true);
        On({EDCorrugatedPeriod, EDCorrugatedHeight}, true);
        On({EDTrapezoidalPeriod, EDTrapezoidalHeight, EDTrapezoidalRib, EdTrapezoidalValley}, false);
        break;
    default:
        RBProfileFlat->setChecked(true);
        On({EDCorrugatedPeriod, EDCorrugatedHeight, EDTrapezoidalPeriod, EDTrapezoidalHeight,
            EDTrapezoidalRib, EdTrapezoidalValley},
           false);
        break;
    }
    ProfileImage->setPixmap(ProfilePicture(ProfileShape, ProfileImage->size()));
}

// --- glazing

void TMaterialsEditorForm::EnableGlazingSideA()
{
    // Unlike the other pages, enabling glazing does not touch a region list.
    OfferDelete(true);
    On({LEGlazingName, CBGlazingType, LBGlazingType, LEGlazingSideADensity, LEGlazingSideAYoungs,
        LEGlazingSideAThickness, LEGlazingSideADamping, LEGlazingSideAOrthotropicRatio,
        LEGlazingSideAPoissonsRatio, LBGlazingSideAColour, EDGlazingSideAColourNumber, BTGlazingSideATexture,
        PanelGlazingSideADisplay, LBGlazingSideAFCMValueAndUnits},
       true);
}

// This also disables SBGlazingCopyToSideB, which EnableGlazingSideA does not turn on.
void TMaterialsEditorForm::DisableGlazingSideA()
{
    On({LEGlazingName, CBGlazingType, LBGlazingType, LEGlazingSideADensity, LEGlazingSideAYoungs,
        LEGlazingSideAThickness, LEGlazingSideADamping, LEGlazingSideAOrthotropicRatio,
        LEGlazingSideAPoissonsRatio, LBGlazingSideAColour, EDGlazingSideAColourNumber, BTGlazingSideATexture,
        PanelGlazingSideADisplay, LBGlazingSideAFCMValueAndUnits, SBGlazingCopyToSideB},
       false);
}

void TMaterialsEditorForm::DisableGlazing()
{
    OfferDelete(false);
    DisableGlazingSideA();
    SwitchSandwichFaces(MEListCategory::GlazingList, false);
}

// --- floor coverings

void TMaterialsEditorForm::SetFlooringFieldsEnabled(bool enabled)
{
    // One list serves both enabling and disabling, so the two directions always cover the same
    // controls.
    On({LEFloorCoverName,
        CBFlooringType,
        LBFlooringType,
        LEFloorCoverGeneralThickness,
        LEUnderlayGeneralThickness,
        CBFloorCoverGeneralHasUnderlay,
        LBFloorCoverGeneralHasUnderlay,
        CBBaseFloorType,
        LBBaseFloorType,
        RGFloorCoverSource,
        LBFloorCoverSource,
        LEFloorCoverThickness,
        LEUnderlayThickness,
        LEFloorCoverDensity,
        LEFloorCoverYoungs,
        LEFloorCoverDamping,
        LEFLoorCoverOrthoRatio,
        CBFloorCoverHasUnderlay,
        LBFloorCoverHasUnderlay,
        LEUnderlayDensity,
        LEUnderlayYoungs,
        LEUnderlayDamping,
        PanelFloorCoverDisplay,
        PanelUnderlayDisplay,
        BTFloorCoverTexture,
        BTUnderlayTexture,
        LBFloorCoverColour,
        LBUnderlayColour,
        SBFloorCoverEdit,
        SGFloorData,
        LBCalculatedDeltaLw,
        LBFloorCoverResFreq,
        LBDeltaLw},
       enabled);
}

void TMaterialsEditorForm::EnableFlooring()
{
    OfferDelete(true);
    SetFlooringFieldsEnabled(true);
    // Only enabling touches the chart, so DisableFlooring leaves it enabled.
    FloorCoverChart->setEnabled(true);
    for (QLabel* l : {LBCalculatedDeltaLw, LBFloorCoverResFreq})
        l->setStyleSheet("color: #8A5A00;");
    SGFloorData->setStyleSheet("QTableWidget { color: #8A5A00; }");
    // Page 3 is the floor-cover page.
    OpenRegionList(Pages[3], lists_.View.RegionListShown[3]);
}

void TMaterialsEditorForm::DisableFlooring()
{
    OfferDelete(false);
    SetFlooringFieldsEnabled(false);
    for (QLabel* l : {LBCalculatedDeltaLw, LBFloorCoverResFreq})
        l->setStyleSheet("");
    SGFloorData->setStyleSheet("QTableWidget { color: #808080; }");
}

// Like the other DisableFloorCover methods, this only switches controls off, so it assumes
// SetFlooringFieldsEnabled(true) ran first.
void TMaterialsEditorForm::DisableFloorCoverMeasured()
{
    On({LEFloorCoverDensity, LEFloorCoverYoungs, LEFloorCoverDamping, LEFLoorCoverOrthoRatio,
        LEUnderlayDensity, LEUnderlayYoungs, LEUnderlayDamping},
       false);
    for (QLabel* l : {LBCalculatedDeltaLw, LBFloorCoverResFreq}) {
        l->setStyleSheet("color: #808080;");
    }
}

void TMaterialsEditorForm::DisableFloorCoverElastic()
{
    On({LEFloorCoverDensity, LEFloorCoverGeneralThickness, LEUnderlayGeneralThickness, LEUnderlayThickness,
        LEUnderlayDensity, LEUnderlayYoungs, LEUnderlayDamping},
       false);
}

void TMaterialsEditorForm::DisableFloorCoverDoubleElastic()
{
    On({LEFloorCoverDensity, LEUnderlayDensity}, false);
}

void TMaterialsEditorForm::DisableFloorCoverCha()
{
    On({LEFloorCoverYoungs, LEFloorCoverDamping, LEFLoorCoverOrthoRatio, LEUnderlayDensity}, false);
    // The density edit itself stays enabled; only its unit label is greyed.
    LEFloorCoverDensity->UnitLabel->setEnabled(false);
}

// --- absorbers

void TMaterialsEditorForm::EnableAbsorption()
{
    OfferDelete(true);
    // GBAbsorption is enabled here, but DisableAbsorption leaves it as it is.
    On({LEAbsorptionName, GBAbsorption, LEAbsorptionDensity, LEAbsorptionDamping, LEAbsorptionThickness,
        Pages[4].ManufacturerEdit, PanelAbsorptionDisplay, EDAbsorptionColourNumber, BTAbsorptionTexture,
        LBAbsorptionColour},
       true);
    OpenRegionList(Pages[4], lists_.View.RegionListShown[4]);
}

void TMaterialsEditorForm::DisableAbsorption()
{
    On({LEAbsorptionName, LEAbsorptionDensity, LEAbsorptionDamping, LEAbsorptionThickness,
        Pages[4].ManufacturerEdit, PanelAbsorptionDisplay, EDAbsorptionColourNumber, BTAbsorptionTexture,
        LBAbsorptionColour},
       false);
}

// R is a row of the active page's grid, and row 1 counts as the first record. Down is disabled on
// the last row: with 5 rows, R = 4 disables it.
void TMaterialsEditorForm::RefreshUpDownSBs(int R)
{
    TPageControls& c = Pages[static_cast<std::size_t>(ActiveKind())];
    c.UpButton->setEnabled(R != 1);
    Moveup1->setEnabled(R != 1);
    const bool notLast = R + 1 != c.Grid->rowCount();
    c.DownButton->setEnabled(notLast);
    Movedown1->setEnabled(notLast);
}
