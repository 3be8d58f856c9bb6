// The record fields of the editor: showing a record in display units and storing the
// fields the user changed back into it in SI units.

#include "databases/blank_lists.h"
#include "databases/list_kinds.h"
#include "databases/list_undo.h"
#include "databases/regions.h"
#include "databases/windows/labeled_edit.h"
#include "databases/windows/material_regions_form.h"
#include "databases/windows/materials_editor_form.h"
#include "databases/windows/texture_form.h"
#include "databases/windows/texture_painting.h"
#include "engine/display_units.h"
#include "engine/engine_error.h"
#include "engine/floor_cover_improvement.h"
#include "engine/input_ranges.h"
#include "engine/interface_texts.h"
#include "engine/number_format.h"
#include "engine/panel_properties.h"
#include "engine/program_state.h"
#include "engine/user_numbers.h"
#include "widgets/chart_axis_titles.h"
#include "widgets/message_box.h"
#include "widgets/qt_text.h"
#include "widgets/shown_numbers.h"
#include "widgets/stored_colour.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>
#include <cmath>
#include <limits>

namespace {

// Turns a list kind into the index that the per-kind arrays Pages and lists_.ShownList are read
// with.
std::size_t K(MEListCategory kind)
{
    return static_cast<std::size_t>(kind);
}

// The significant digits a record field shows unless it says otherwise.
constexpr int FieldDigits = 6;

// Clearing the modified flag marks a field as shown from the record, not typed. StoreReal and
// StoreColour then skip it, so the stored value survives in full rather than as the rounded text
// the field shows.
void Show(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    edit->setModified(false);
}

// Leading and trailing blanks are trimmed before TypedReal parses the text with the decimal
// separator of the display units.
double ReadReal(const QLineEdit* edit, char separator)
{
    return TypedReal(edit->text().trimmed().toStdString(), separator);
}

// Ratios and the core's plateau: any finite number.
constexpr TInputRange AnyNumber{"value", "", -std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::max()};
// A covering's thicknesses: not negative; their limits reset what is too thick.
constexpr TInputRange CoverThickness{"thickness", "m", 0, std::numeric_limits<double>::max()};

// An edited field is parsed as an integer into the display slot, and text that is no integer
// throws an EngineError quoting it. The colour is then always taken from the slot, so an untouched
// field stores whatever ShowColour or PanelClick last put there. Example: the user types "255",
// slot 12 becomes 255 and the covering's colour becomes 255.
void StoreColour(const QLineEdit* edit, TDisplaySlots& displaySlots, int slot, std::int32_t& colour)
{
    if (edit->isModified()) {
        const auto value = ParseInteger(edit->text().trimmed().toStdString());
        if (!value)
            throw EngineError("'" + edit->text().toStdString() + "' is not a valid integer value");
        displaySlots[static_cast<std::size_t>(slot)] = *value;
    }
    colour = displaySlots[static_cast<std::size_t>(slot)];
}

// Display slots come in pairs, with the colour at slot and the texture at slot + 1. Example: slot
// 12 holds a floor covering's colour and 13 its texture. StoreSkin, StorePlate and the Update*Data
// methods read the texture back from slot + 1.
void ShowColour(QLineEdit* edit, TDisplaySlots& displaySlots, int slot, std::int32_t colour,
                std::int32_t texture)
{
    Show(edit, QString::number(colour));
    displaySlots[static_cast<std::size_t>(slot)] = colour;
    displaySlots[static_cast<std::size_t>(slot + 1)] = texture;
}

// A zero Young's modulus gives "0" with the unit without calling CriticalFrequencyMassProduct.
// Otherwise the product is scaled by the surface-mass factor and shown with 7 significant digits
// and no decimals.
QString FcmText(double youngs, double density, const TDisplayUnits& units, const TInterfaceTexts& texts)
{
    const std::string unit = texts.txtUnitHzTimesMass;
    if (youngs == 0)
        return Q("0 " + unit);
    return ShownFixedText(CriticalFrequencyMassProduct(youngs, density) * units.SurfaceMassFactor, 7, 0,
                          units.DecimalSeparator) +
           " " + Q(unit);
}

// Only elastic cores get a dilatational resonance line; every other sort, and a resonance that is
// not finite, gives an empty label.
QString DilatationText(const TPlate& plate, const TInterfaceTexts& texts, char separator)
{
    if (plate.Sort != MatType::ElasticCore)
        return QString();
    // A record without sides (a core of the cores list) has no resonance to show.
    const double resonance = DilatationalResonance(plate);
    if (!std::isfinite(resonance))
        return QString();
    return Q(texts.txtDilitationalResonance) + " " + ShownFixedText(resonance, 5, 0, separator) + " Hz";
}

// Names of the user's list are drawn in the user list colour and names of any other list in the
// dark grey, matching the colours of the profile choices.
void NameColour(QLineEdit* edit, int shownList)
{
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, ColourOf(shownList == UserListCode ? 0x8A5A00 : 0x3A3A3A));
    edit->setPalette(palette);
}

// An exact match selects its item. Otherwise an editable combo shows the text as typed, and a
// fixed combo shows no selection instead of keeping the previous record's item.
void SetComboText(QComboBox* combo, const QString& text)
{
    const int at = combo->findText(text);
    if (at >= 0)
        combo->setCurrentIndex(at);
    else if (combo->isEditable())
        combo->setEditText(text);
    else
        combo->setCurrentIndex(-1);
}

// Keeps at most the first 45 QChar units, so longer names are cut before they reach a record's
// name or description fields. Shorter text passes whole.
std::string First45(const QString& text)
{
    return text.left(45).toStdString();
}

// An empty view shows its blank record with the controls the grid refresh switched off.
constexpr std::uint8_t EmptyView = 255;

} // namespace

// Stores the field only when the user changed its text: an untouched field keeps the
// stored value in full instead of the rounded value it shows. A value the list files
// cannot hold is refused by name, so that a saved list always reads back.
void TMaterialsEditorForm::StoreReal(const QLineEdit* edit, double& target, const TInputRange& range,
                                     double multiply, double divide) const
{
    // An untouched field returns before parsing, so its text is never checked against the range
    // and the target keeps its full precision.
    if (!edit->isModified())
        return;
    // Display value times multiply, divided by divide, gives the SI value. Example: a Young's
    // modulus field reading 210 with a ModulusFactor of 1 gives 210 × 1e9 / 1 = 2.1e11 Pa.
    const double value = ReadReal(edit, units_.DecimalSeparator) * multiply / divide;
    // The range is checked after the conversion, so every TInputRange used here is in SI units.
    if (!InRange(range, value))
        throw EngineError(OutOfRangeText(range, value, units_.DecimalSeparator));
    // Reached only for a value in range; on a throw the target keeps its earlier value.
    target = value;
}

// Opens or locks a page's fields by the record's security setting: open, locked by
// the user, or protected by the program (open again in expert mode). No record: nothing.
void TMaterialsEditorForm::ApplyRecordSecurity(int index, std::uint8_t security, QLabel* label,
                                               const TPageLocks& locks)
{
    // Without a record the switch runs on EmptyView, which matches no case. The label and controls
    // then stay as the grid refresh left them. A security value other than the three handled falls
    // to the same default.
    switch (index < 0 ? EmptyView : security) {
    case Security::Editable:
        label->clear();
        locks.Open();
        break;
    case Security::LockedByUser:
        locks.Close();
        SetSecurityLabel(label, texts_.txtLocked);
        break;
    case Security::ProgramProtected:
        // In expert mode a program-protected record opens with the expert controls shown and the
        // expert label.
        if (options_.ExpertMode) {
            locks.OpenExpert();
            SetSecurityLabel(label, texts_.txtExpertMode);
        } else {
            // Outside expert mode the expert controls are hidden first and the page is then closed
            // like a user-locked record.
            locks.CloseExpert();
            locks.Close();
            SetSecurityLabel(label, texts_.txtOrvelProtected);
        }
        break;
    default:
        break;
    }
}

// --- common frame

void TMaterialsEditorForm::ShowName(MEListCategory kind, const std::string& name)
{
    // The name colour depends on which list the page is showing, not on the record.
    QLineEdit* edit = Pages[K(kind)].NameEdit;
    NameColour(edit, lists_.ShownList[K(kind)]);
    Show(edit, Q(name));
}

// Sets the lock icon and expert checks first, then opens or closes the fields, then marks the
// record's regions and updates the counter for the row.
void TMaterialsEditorForm::ShowRecordFrame(MEListCategory kind, int index, std::uint8_t security, int row,
                                           const TPageLocks& locks)
{
    ApplySecurityFrame(kind, security);
    ApplyRecordSecurity(index, security, Pages[K(kind)].SecurityLabel, locks);
    ShowRegionFlags(kind);
    UpdateCounterLabel(kind, row);
}

void TMaterialsEditorForm::SetSecurityLabel(QLabel* label, const std::string& text)
{
    label->setText(Q(text));
}

// Gives the lock button one of three standard icons and checks only the expert security item whose
// index equals the security value.
void TMaterialsEditorForm::ApplySecurityFrame(MEListCategory kind, std::uint8_t security)
{
    TPageControls& c = Pages[K(kind)];
    static const QStyle::StandardPixmap glyphs[] = {QStyle::SP_DialogOpenButton, QStyle::SP_MessageBoxWarning,
                                                    QStyle::SP_DialogNoButton};
    // The index is clamped to 2, so any security value above 2 gets the third icon instead of
    // reading past the array.
    c.LockButton->setIcon(style()->standardIcon(glyphs[std::min<int>(security, 2)]));
    for (int item = 0; item < c.ExpertSecurity->count(); ++item)
        c.ExpertSecurity->item(item)->setCheckState(item == security ? Qt::Checked : Qt::Unchecked);
}

// Reads the region set of the grid's current record from the working list, whatever its list kind.
// With no record the set stays empty, so every region item shows plain in the disabled text
// colour.
void TMaterialsEditorForm::ShowRegionFlags(MEListCategory kind)
{
    const int row = CurrentRow(kind);
    const int index = RecordIndex(kind, row);
    RegionSet flags{};
    if (index >= 0) {
        const auto i = static_cast<std::size_t>(index);
        // VisitListKind hands the lambda the traits of the list kind, and traits.Items picks that
        // kind's item array in the working list.
        flags = VisitListKind(kind, [&](auto traits) { return traits.Items(lists_.WorkingList)[i].Region; });
    }
    QListWidget* list = Pages[K(kind)].RegionList;
    // The loop stops at the shorter of the widget's item count and CountryCount, so neither the
    // list nor the flag set is read past its end.
    for (int i = 0; i < list->count() && i < CountryCount; ++i) {
        QListWidgetItem* item = list->item(i);
        QFont font = list->font();
        const bool set = flags[static_cast<std::size_t>(i)];
        font.setBold(set);
        item->setFont(font);
        item->setForeground(set ? ColourOf(0x8A5A00)
                                : list->palette().color(QPalette::Disabled, QPalette::Text));
    }
}

// --- the faces of a plate: side A, core and side B of the materials and glazing pages

TMaterialsEditorForm::TPlateFields TMaterialsEditorForm::PlateFields(MEListCategory kind) const
{
    // The materials page uses display slots 0, 2 and 4 for side A, core and side B, and the
    // glazing page uses 6, 8 and 10; each slot's texture sits in the next slot. Fields given as
    // nullptr (the anisotropic ratio of glazing side A, both ratios of either side B) are skipped
    // by ShowSkin and StoreSkin.
    const int td = units_.ThicknessDecimals;
    if (kind == MEListCategory::GlazingList)
        return {{GlazingSideATab, LEGlazingSideADensity, LEGlazingSideAYoungs, LBGlazingSideAFCMValueAndUnits,
                 LEGlazingSideAThickness, LEGlazingSideADamping, LEGlazingSideAOrthotropicRatio, nullptr,
                 LEGlazingSideAPoissonsRatio, LBGlazingSideAColour, EDGlazingSideAColourNumber,
                 PanelGlazingSideADisplay, BTGlazingSideATexture, 6, 0, 1, 4},
                {GlazingCoreTab, CBGlazingCoreType, LBGlazingCoreType, LEGlazingCoreDensity,
                 LEGlazingCoreThickness, LEGlazingCoreModulus, LEGlazingCoreEta, LEGlazingCorePlateau,
                 LEGlazingCorePoissonsRatio, LBGlazingCoreColour, EDGlazingCoreColourNumber,
                 PanelGlazingCoreDisplay, BTGlazingCoreTexture, LBGlazingDilFreq, 8, td + 1},
                {GlazingSideBTab, LEGlazingSideBDensity, LEGlazingSideBYoungs, LBGlazingSideBFCMValueAndUnits,
                 LEGlazingSideBThickness, LEGlazingSideBDamping, nullptr, nullptr,
                 LEGlazingSideBPoissonsRatio, LBGlazingSideBColour, EDGlazingSideBColourNumber,
                 PanelGlazingSideBDisplay, BTGlazingSideBTexture, 10, td - 1, td, 6},
                SBGlazingCopyToSideA,
                SBGlazingCopyToSideB};
    // The materials table differs from the glazing one in its widgets, slots and decimals, and its
    // side A also carries the anisotropic ratio field.
    return {{SideATab, LESideADensity, LESideAYoungs, LBSideAFCMValueAndUnits, LESideAThickness,
             LESideADamping, LESideAOrthotropicRatio, LESideAAnisotropicRatio, LESideAPoissonsRatio,
             LBSideAColour, EDSideAColourNumber, PanelSideADisplay, BTSideATexture, 0, td, td, 6},
            {CoreTab, CBCoreType, LBCoreType, LECoreDensity, LECoreThickness, LECoreModulus, LECoreEta,
             LECorePlateau, LECorePoissonsRatio, LBCoreColour, EDCoreColourNumber, PanelCoreDisplay,
             BTCoreTexture, LBDilFreq, 2, td},
            {SideBTab, LESideBDensity, LESideBYoungs, LBSideBFCMValueAndUnits, LESideBThickness,
             LESideBDamping, nullptr, nullptr, LESideBPoissonsRatio, LBSideBColour, EDSideBColourNumber,
             PanelSideBDisplay, BTSideBTexture, 4, td - 1, td, 6},
            SBCopyToSideA,
            SBCopyToSideB};
}

// Each field shows the SI value times its display factor: density by DensityFactor, thickness by
// LengthFactor, and Young's modulus by ModulusFactor / 1e9. StoreSkin divides by the same factors.
void TMaterialsEditorForm::ShowSkin(const TSkinFields& fields, const TPlate& plate,
                                    const TSheetMaterial& skin)
{
    const int td = units_.ThicknessDecimals;
    Show(fields.Density, ShownFixedText(skin.Density * units_.DensityFactor, FieldDigits,
                                        fields.DensityDecimals, units_.DecimalSeparator));
    Show(fields.Youngs, ShownFixedText(skin.YoungsModulus * units_.ModulusFactor / 1e9, FieldDigits, td + 2,
                                       units_.DecimalSeparator));
    // The coincidence label is not an edit field, so it is set directly and is never read back by
    // StoreSkin.
    fields.Coincidence->setText("fc.m  " + FcmText(skin.YoungsModulus, skin.Density, units_, texts_));
    Show(fields.Thickness, ShownFixedText(skin.Thickness * units_.LengthFactor, fields.ThicknessPrecision,
                                          fields.ThicknessDecimals, units_.DecimalSeparator));
    Show(fields.Damping, ShownFixedText(skin.eta, FieldDigits, 3, units_.DecimalSeparator));
    // The ratios belong to the plate, not to the side, so a ratio field shows the same plate value
    // whichever side it sits on.
    if (fields.OrthotropicRatio)
        Show(fields.OrthotropicRatio,
             ShownFixedText(plate.OrthoRatio, FieldDigits, 2, units_.DecimalSeparator));
    if (fields.AnisotropicRatio)
        Show(fields.AnisotropicRatio,
             ShownFixedText(plate.AnisotropicRatio, FieldDigits, 3, units_.DecimalSeparator));
    Show(fields.PoissonsRatio, ShownFixedText(skin.PoissonsRatio, FieldDigits, 2, units_.DecimalSeparator));
    // Fills the colour field and both slots of the pair, so a later StoreSkin of an untouched
    // field gives back this colour and texture.
    ShowColour(fields.ColourNumber, DisplaySlots, fields.Slot, skin.Colour, skin.Texture);
    // The panel is repainted after its slots change.
    fields.Panel->update();
}

// Shows side A, then the core, then side B. The core's modulus is scaled by 1e6 where the sides'
// is scaled by 1e9.
void TMaterialsEditorForm::ShowPlate(const TPlateFields& fields, const TPlate& plate)
{
    const int td = units_.ThicknessDecimals;
    const TCoreFields& core = fields.Core;
    ShowSkin(fields.SideA, plate, plate.SideA);
    // The core type combo shows the stored description. A description not among its items shows as
    // typed, or as no selection if the combo is not editable.
    SetComboText(core.Type, Q(plate.Core.Description.str()));
    Show(core.Density, ShownFixedText(plate.Core.Density * units_.DensityFactor, FieldDigits, td - 1,
                                      units_.DecimalSeparator));
    Show(core.Thickness, ShownFixedText(plate.Core.T * units_.LengthFactor, FieldDigits,
                                        core.ThicknessDecimals, units_.DecimalSeparator));
    Show(core.Modulus,
         ShownFixedText(plate.Core.E * units_.ModulusFactor / 1e6, FieldDigits, td, units_.DecimalSeparator));
    Show(core.Eta, ShownFixedText(plate.Core.eta, FieldDigits, 3, units_.DecimalSeparator));
    Show(core.Plateau, ShownFixedText(plate.Core.Plateau, FieldDigits, 0, units_.DecimalSeparator));
    Show(core.PoissonsRatio,
         ShownFixedText(plate.Core.PoissonsRatio, FieldDigits, 2, units_.DecimalSeparator));
    ShowColour(core.ColourNumber, DisplaySlots, core.Slot, plate.Core.Colour, plate.Core.Texture);
    core.Panel->update();
    // The resonance label is set directly, so a non-elastic core or one without a finite resonance
    // leaves it empty.
    core.Dilatation->setText(DilatationText(plate, texts_, units_.DecimalSeparator));
    ShowSkin(fields.SideB, plate, plate.SideB);
}

// The fields are stored in this order: a value refused stops the storing there.
void TMaterialsEditorForm::StoreSkin(const TSkinFields& fields, TPlate& plate, TSheetMaterial& skin)
{
    // Each divisor here undoes the factor ShowSkin multiplied by, so a value typed in display
    // units lands in SI units.
    StoreReal(fields.Density, skin.Density, InputRange::Density, 1, units_.DensityFactor);
    StoreReal(fields.Youngs, skin.YoungsModulus, InputRange::YoungsModulus, 1e9, units_.ModulusFactor);
    StoreReal(fields.Damping, skin.eta, InputRange::LossFactor);
    StoreReal(fields.Thickness, skin.Thickness, InputRange::Thickness, 1, units_.LengthFactor);
    // Both ratios are written to the plate itself. Only side A's fields can set them, because side
    // B has no ratio fields in either table.
    if (fields.OrthotropicRatio)
        StoreReal(fields.OrthotropicRatio, plate.OrthoRatio, AnyNumber);
    if (fields.AnisotropicRatio)
        StoreReal(fields.AnisotropicRatio, plate.AnisotropicRatio, AnyNumber);
    StoreReal(fields.PoissonsRatio, skin.PoissonsRatio, InputRange::PoissonsRatio);
    // The colour comes from the field or the slot, and the texture always from slot + 1, where
    // ShowColour, TextureClick or FillCoreFields left it.
    StoreColour(fields.ColourNumber, DisplaySlots, fields.Slot, skin.Colour);
    skin.Texture = DisplaySlots[static_cast<std::size_t>(fields.Slot + 1)];
}

// Stores side A, the core and side B in that order. A value refused in side A throws before the
// core and side B are stored, while the fields stored before it stay written.
void TMaterialsEditorForm::StorePlate(const TPlateFields& fields, TPlate& plate)
{
    const TCoreFields& core = fields.Core;
    StoreSkin(fields.SideA, plate, plate.SideA);
    // The description is taken on every store, edited or not, cut to 45 characters.
    plate.Core.Description = First45(core.Type->currentText());
    StoreReal(core.Density, plate.Core.Density, InputRange::Density, 1, units_.DensityFactor);
    StoreReal(core.Thickness, plate.Core.T, InputRange::Thickness, 1, units_.LengthFactor);
    // The core modulus is typed on a 1e6 scale, against 1e9 for the sides, matching ShowPlate.
    StoreReal(core.Modulus, plate.Core.E, InputRange::YoungsModulus, 1e6, units_.ModulusFactor);
    StoreReal(core.Eta, plate.Core.eta, InputRange::LossFactor);
    StoreReal(core.Plateau, plate.Core.Plateau, AnyNumber);
    StoreReal(core.PoissonsRatio, plate.Core.PoissonsRatio, InputRange::PoissonsRatio);
    StoreColour(core.ColourNumber, DisplaySlots, core.Slot, plate.Core.Colour);
    plate.Core.Texture = DisplaySlots[static_cast<std::size_t>(core.Slot + 1)];
    StoreSkin(fields.SideB, plate, plate.SideB);
}

// --- materials

void TMaterialsEditorForm::UpdateMaterialsFields(int Row)
{
    // With no record at the row, the page shows the blank material from the program state. r
    // refers to it without copying and is never written.
    const MEListCategory kind = MEListCategory::MaterialsList;
    const int index = RecordIndex(kind, Row);
    const TPlate& r = index >= 0 ? lists_.WorkingList.MaterialItems[static_cast<std::size_t>(index)]
                                 : state_.Blank().BlankMaterial;
    const int td = units_.ThicknessDecimals;
    ShowName(kind, r.Name);
    // The material type combo is indexed directly by the MatType value, so its items must stay in
    // the enum's order.
    CBMaterialType->setCurrentIndex(static_cast<int>(r.Sort));
    // A category the list does not offer (a glazing, underlay or core category) shows as
    // none, not as the previous record's, and storing then leaves it as it is.
    const int category = static_cast<int>(r.Category);
    CbMaterialCategory->setCurrentIndex(category < CbMaterialCategory->count() ? category : -1);
    Show(Pages[K(kind)].ManufacturerEdit, Q(r.Manufacturer));

    ShowPlate(PlateFields(kind), r);

    // The profile combo is emptied and refilled on every show with the choices open to this
    // record's material type. Each item carries its choice index as item data.
    LBMaterialProfileName->setText(Q(texts_.txtProfile + ": " + r.Profile.Name.str()));
    CBMaterialProfile->clear();
    for (const auto& [name, choice] : MaterialProfileChoices(lists_.View, r.Sort)) {
        CBMaterialProfile->addItem(Q(name), choice);
        // The user's profiles in their list colour, the program's in the dark grey.
        const bool custom = choice >= 0 && choice < lists_.View.ProfileChoiceCount &&
                            lists_.View.ProfileChoices[static_cast<std::size_t>(choice)].Custom;
        CBMaterialProfile->setItemData(CBMaterialProfile->count() - 1,
                                       ColourOf(custom ? 0x8A5A00 : 0x3A3A3A), Qt::ForegroundRole);
    }
    // The record's profile name is selected only after the refill, so it is matched against this
    // type's choices.
    SetComboText(CBMaterialProfile, Q(r.Profile.Name.str()));
    // The four rib dimensions show in display length units with one decimal fewer than the
    // thickness fields.
    Show(EDMaterialProfileHeight,
         ShownFixedText(r.Profile.RibH * units_.LengthFactor, FieldDigits, td - 1, units_.DecimalSeparator));
    Show(EDMaterialProfilePeriod,
         ShownFixedText(r.Profile.RibL * units_.LengthFactor, FieldDigits, td - 1, units_.DecimalSeparator));
    Show(EDMaterialProfileRibWidth,
         ShownFixedText(r.Profile.RibW * units_.LengthFactor, FieldDigits, td - 1, units_.DecimalSeparator));
    Show(EDMaterialProfileValleyWidth,
         ShownFixedText(r.Profile.RibV * units_.LengthFactor, FieldDigits, td - 1, units_.DecimalSeparator));

    // The lambda captures r by reference and runs only inside the ShowRecordFrame call below,
    // while r is still valid. Sandwich faces are switched on only for the two core sorts.
    auto openControls = [&] {
        EnableSideA();
        switch (r.Sort) {
        case MatType::Isotropic:
        case MatType::Orthotropic:
            SwitchSandwichFaces(kind, false);
            DisableInsulationProfile();
            break;
        case MatType::ElasticCore:
        case MatType::InElasticCore:
            SwitchSandwichFaces(kind, true);
            DisableInsulationProfile();
            break;
        case MatType::Trapezoidal:
            SwitchSandwichFaces(kind, false);
            EnableTrapezoidal();
            break;
        case MatType::Corrugated:
            SwitchSandwichFaces(kind, false);
            EnableCorrugated();
            break;
        case MatType::CompositeSteelFloor:
            SwitchSandwichFaces(kind, false);
            EnableCompositeSteelFloor();
            break;
        }
    };
    // The four actions are, in order, opening the page, opening it in expert mode, closing it and
    // hiding the expert controls. ApplyRecordSecurity picks among them by the record's security.
    ShowRecordFrame(kind, index, r.SecuritySetting, Row,
                    {openControls,
                     [&] {
                         openControls(); // a protected record is edited like an open one
                         ShowExpertControls(kind, true);
                     },
                     [this] { DisableInsulation(); }, [this, kind] { ShowExpertControls(kind, false); }});
}

// Without a record it returns before PushUndo, so no empty undo step is taken. The undo step comes
// before any write, so a value refused later still leaves the record's previous state on the undo
// stack.
void TMaterialsEditorForm::UpdateMaterialsData()
{
    const MEListCategory kind = MEListCategory::MaterialsList;
    const int row = CurrentRow(kind);
    const int index = RecordIndex(kind, row);
    if (index < 0)
        return;
    PushUndo();
    TPlate& r = lists_.WorkingList.MaterialItems[static_cast<std::size_t>(index)];
    // The full name text goes to the record, while side A's name takes at most 45 characters of
    // it.
    r.Name = LEMaterialName->text().toStdString();
    r.SideA.Name = First45(LEMaterialName->text());
    // The type combo's index is taken as a MatType, mirroring UpdateMaterialsFields.
    if (CBMaterialType->currentIndex() >= 0)
        r.Sort = static_cast<MatType>(CBMaterialType->currentIndex());
    // Only indices 0 to 8 are stored. A category shown as none (index −1) leaves the record's
    // category as it was.
    if (CbMaterialCategory->currentIndex() >= 0 && CbMaterialCategory->currentIndex() <= 8)
        r.Category = static_cast<MaterialCategory>(CbMaterialCategory->currentIndex());
    r.Manufacturer = Pages[K(kind)].ManufacturerEdit->text().toStdString();

    // Plate fields throw EngineError on a refused value, which ends this method before the profile
    // and the view rebuild.
    StorePlate(PlateFields(kind), r);

    // Trapezoidal and composite steel floors store all four rib dimensions and corrugated sheets
    // store two. Every other sort leaves the profile untouched.
    if (r.Sort == MatType::Trapezoidal || r.Sort == MatType::CompositeSteelFloor) {
        StoreReal(EDMaterialProfileHeight, r.Profile.RibH, InputRange::ProfileDimension, 1,
                  units_.LengthFactor);
        StoreReal(EDMaterialProfilePeriod, r.Profile.RibL, InputRange::ProfileDimension, 1,
                  units_.LengthFactor);
        StoreReal(EDMaterialProfileRibWidth, r.Profile.RibW, InputRange::ProfileDimension, 1,
                  units_.LengthFactor);
        StoreReal(EDMaterialProfileValleyWidth, r.Profile.RibV, InputRange::ProfileDimension, 1,
                  units_.LengthFactor);
        r.Profile.Name = First45(CBMaterialProfile->currentText());
    } else if (r.Sort == MatType::Corrugated) {
        StoreReal(EDMaterialProfileHeight, r.Profile.RibH, InputRange::ProfileDimension, 1,
                  units_.LengthFactor);
        StoreReal(EDMaterialProfilePeriod, r.Profile.RibL, InputRange::ProfileDimension, 1,
                  units_.LengthFactor);
        r.Profile.Name = First45(CBMaterialProfile->currentText());
    }
    // The concrete of a composite steel floor stands 60 mm above the ribs.
    if (r.Sort == MatType::CompositeSteelFloor && r.SideA.Thickness < r.Profile.RibH)
        r.SideA.Thickness = r.Profile.RibH + 0.06;
    // The view is rebuilt from the changed lists before the fields are shown again, so the page
    // shows the stored values, rounded, with every modified flag cleared.
    BuildMaterialsView(lists_.View, lists_, filter_);
    // The current row is read again after the rebuild rather than reused from before it.
    UpdateMaterialsFields(CurrentRow(kind));
}

// --- profiles

void TMaterialsEditorForm::UpdateProfileFields(int Row)
{
    // A profile with no record behind the row shows the blank profile. The rib period and height
    // each go into both the corrugated and the trapezoidal field, so both pages agree.
    const MEListCategory kind = MEListCategory::ProfilesList;
    const int index = RecordIndex(kind, Row);
    const TProfile& r = index >= 0 ? lists_.WorkingList.ProfileItems[static_cast<std::size_t>(index)]
                                   : state_.Blank().BlankProfile;
    ShowName(kind, r.Name.str());
    for (QLineEdit* e :
         {static_cast<QLineEdit*>(EDCorrugatedPeriod), static_cast<QLineEdit*>(EDTrapezoidalPeriod)})
        Show(e, ShownFixedText(r.RibL * units_.LengthFactor, 4, 1, units_.DecimalSeparator));
    for (QLineEdit* e :
         {static_cast<QLineEdit*>(EDCorrugatedHeight), static_cast<QLineEdit*>(EDTrapezoidalHeight)})
        Show(e, ShownFixedText(r.RibH * units_.LengthFactor, 4, 1, units_.DecimalSeparator));
    Show(EDTrapezoidalRib, ShownFixedText(r.RibW * units_.LengthFactor, 4, 1, units_.DecimalSeparator));
    Show(EdTrapezoidalValley, ShownFixedText(r.RibV * units_.LengthFactor, 4, 1, units_.DecimalSeparator));
    Show(Pages[K(kind)].ManufacturerEdit, Q(r.Manufacturer));
    // The type is applied here so the radio buttons match the record, and it is applied again
    // inside the open actions after EnableProfile.
    ChangeProfileType(r.Type);

    ShowRecordFrame(kind, index, r.SecuritySetting, Row,
                    {[&] {
                         EnableProfile();
                         ChangeProfileType(r.Type);
                     },
                     [&] {
                         EnableProfile();
                         ChangeProfileType(r.Type);
                         ShowExpertControls(kind, true);
                     },
                     [this] { DisableProfile(); }, [this, kind] { ShowExpertControls(kind, false); }});
}

// The checked radio button decides the type and which edits are read. A flat profile keeps its old
// rib dimensions, and with no button checked the type stays as it was.
void TMaterialsEditorForm::UpdateProfileData()
{
    const MEListCategory kind = MEListCategory::ProfilesList;
    const int index = RecordIndex(kind, CurrentRow(kind));
    if (index < 0)
        return;
    PushUndo();
    TProfile& r = lists_.WorkingList.ProfileItems[static_cast<std::size_t>(index)];
    // The name is cut to 45 characters, as other names are.
    r.Name = First45(Pages[K(kind)].NameEdit->text());
    r.Manufacturer = Pages[K(kind)].ManufacturerEdit->text().toStdString();
    if (RBProfileFlat->isChecked()) {
        r.Type = MatType::Isotropic;
    } else if (RBProfileCorrugated->isChecked()) {
        r.Type = MatType::Corrugated;
        StoreReal(EDCorrugatedPeriod, r.RibL, InputRange::ProfileDimension, 1, units_.LengthFactor);
        StoreReal(EDCorrugatedHeight, r.RibH, InputRange::ProfileDimension, 1, units_.LengthFactor);
    } else if (RBProfileTrapezoidal->isChecked() || RbProfileCompositeSteel->isChecked()) {
        // A composite steel profile shares the trapezoidal edits and differs only in the type
        // stored.
        r.Type = RBProfileTrapezoidal->isChecked() ? MatType::Trapezoidal : MatType::CompositeSteelFloor;
        StoreReal(EDTrapezoidalPeriod, r.RibL, InputRange::ProfileDimension, 1, units_.LengthFactor);
        StoreReal(EDTrapezoidalHeight, r.RibH, InputRange::ProfileDimension, 1, units_.LengthFactor);
        StoreReal(EDTrapezoidalRib, r.RibW, InputRange::ProfileDimension, 1, units_.LengthFactor);
        StoreReal(EdTrapezoidalValley, r.RibV, InputRange::ProfileDimension, 1, units_.LengthFactor);
    }
    // The fields are shown again first, then the profile choice list is rebuilt so that profile
    // combos built from the view see the changed record.
    UpdateProfileFields(CurrentRow(kind));
    BuildProfileChoiceList(lists_.View, lists_, state_.Regions);
}

// --- glazing

void TMaterialsEditorForm::UpdateGlazingFields(int Row)
{
    // A glazing with no record behind the row shows the blank glazing from the program state.
    const MEListCategory kind = MEListCategory::GlazingList;
    const int index = RecordIndex(kind, Row);
    const TPlate& r = index >= 0 ? lists_.WorkingList.GlazingItems[static_cast<std::size_t>(index)]
                                 : state_.Blank().BlankGlazing;
    ShowName(kind, r.Name);
    int item = 0;
    // The combo item is the position of the record's sort in GlazingTypeTable. A sort not in the
    // table shows item 0.
    for (std::size_t i = 0; i < GlazingTypeTable.size(); ++i)
        if (GlazingTypeTable[i] == r.Sort) {
            item = static_cast<int>(i);
            break;
        }
    CBGlazingType->setCurrentIndex(item);
    Show(Pages[K(kind)].ManufacturerEdit, Q(r.Manufacturer));
    ShowPlate(PlateFields(kind), r);

    // Glazing opens side A and switches sandwich faces on only for the two core sorts, like the
    // materials page.
    auto openControls = [&] {
        EnableGlazingSideA();
        SwitchSandwichFaces(kind, r.Sort == MatType::ElasticCore || r.Sort == MatType::InElasticCore);
    };
    ShowRecordFrame(kind, index, r.SecuritySetting, Row,
                    {openControls,
                     [&] {
                         openControls();
                         ShowExpertControls(kind, true);
                     },
                     [this] { DisableGlazing(); }, [this, kind] { ShowExpertControls(kind, false); }});
}

// Stores the page's fields into the current glazing record after taking an undo step, rebuilds the
// glazing view and shows the record again. Without a record it does nothing.
void TMaterialsEditorForm::UpdateGlazingData()
{
    const MEListCategory kind = MEListCategory::GlazingList;
    const int index = RecordIndex(kind, CurrentRow(kind));
    if (index < 0)
        return;
    PushUndo();
    TPlate& r = lists_.WorkingList.GlazingItems[static_cast<std::size_t>(index)];
    r.Name = Pages[K(kind)].NameEdit->text().toStdString();
    r.Manufacturer = Pages[K(kind)].ManufacturerEdit->text().toStdString();
    // The combo index maps back through GlazingTypeTable; an index outside the table leaves the
    // sort unchanged.
    const int item = CBGlazingType->currentIndex();
    if (item >= 0 && item < static_cast<int>(GlazingTypeTable.size()))
        r.Sort = GlazingTypeTable[static_cast<std::size_t>(item)];
    StorePlate(PlateFields(kind), r);
    BuildGlazingView(lists_.View, lists_, filter_);
    UpdateGlazingFields(CurrentRow(kind));
}

// --- absorbers

void TMaterialsEditorForm::UpdateAbsorptionFields(int Row)
{
    // The category item is found by its item data, not its position. A category missing from the
    // combo leaves the previous selection showing.
    const MEListCategory kind = MEListCategory::AbsorptionList;
    const int index = RecordIndex(kind, Row);
    const TInfill& r = index >= 0 ? lists_.WorkingList.AbsorberItems[static_cast<std::size_t>(index)]
                                  : state_.Blank().BlankAbsorber;
    ShowName(kind, r.Description);
    const int item = CbAbsorptionCategory->findData(static_cast<int>(r.Category));
    if (item >= 0)
        CbAbsorptionCategory->setCurrentIndex(item);
    Show(LEAbsorptionDamping, ShownFixedText(r.FlowResistivity, FieldDigits, 0, units_.DecimalSeparator));
    Show(LEAbsorptionThickness,
         ShownFixedText(r.Thickness * units_.LengthFactor, 4, 1, units_.DecimalSeparator));
    // Density is shown with 3 significant digits in general format rather than with fixed
    // decimals.
    Show(LEAbsorptionDensity, ShownGeneralText(r.Density * units_.DensityFactor, 3, units_.DecimalSeparator));
    // Absorbers use the colour slot pair 16 and 17.
    ShowColour(EDAbsorptionColourNumber, DisplaySlots, 16, r.Colour, r.Texture);
    PanelAbsorptionDisplay->update();
    Show(Pages[K(kind)].ManufacturerEdit, Q(r.Manufacturer));

    ShowRecordFrame(kind, index, r.SecuritySetting, Row,
                    {[this] { EnableAbsorption(); },
                     [this, kind] {
                         EnableAbsorption();
                         ShowExpertControls(kind, true);
                     },
                     [this] { DisableAbsorption(); }, [this, kind] { ShowExpertControls(kind, false); }});
}

// Stores the absorber fields after an undo step and shows them again. A refused value throws
// before the later fields, including the manufacturer, are stored.
void TMaterialsEditorForm::UpdateAbsorptionData()
{
    const MEListCategory kind = MEListCategory::AbsorptionList;
    const int index = RecordIndex(kind, CurrentRow(kind));
    if (index < 0)
        return;
    PushUndo();
    TInfill& r = lists_.WorkingList.AbsorberItems[static_cast<std::size_t>(index)];
    r.Description = Pages[K(kind)].NameEdit->text().toStdString();
    if (CbAbsorptionCategory->currentIndex() >= 0)
        r.Category = static_cast<InfillCategory>(CbAbsorptionCategory->currentData().toInt());
    StoreReal(LEAbsorptionDamping, r.FlowResistivity, InputRange::FlowResistivity);
    StoreReal(LEAbsorptionThickness, r.Thickness, InputRange::Thickness, 1, units_.LengthFactor);
    // Absorber density has its own range, checked after division by the density factor.
    StoreReal(LEAbsorptionDensity, r.Density, InputRange::AbsorberDensity, 1, units_.DensityFactor);
    StoreColour(EDAbsorptionColourNumber, DisplaySlots, 16, r.Colour);
    r.Texture = DisplaySlots[17];
    r.Manufacturer = Pages[K(kind)].ManufacturerEdit->text().toStdString();
    UpdateAbsorptionFields(CurrentRow(kind));
}

// --- floor coverings

void TMaterialsEditorForm::UpdateFloorCoverFields(int Row)
{
    // Shows a floor covering, works out its improvement and sets which fields are open. Without a
    // record the blank is copied into a local object, because r is written below. The improvement
    // fields then go to the copy, not to the program state's blank.
    const MEListCategory kind = MEListCategory::FloorCoversList;
    const int index = RecordIndex(kind, Row);
    TFloorCover blank = state_.Blank().BlankFloorCover;
    TFloorCover& r = index >= 0 ? lists_.WorkingList.FloorCoverItems[static_cast<std::size_t>(index)] : blank;
    const int td = units_.ThicknessDecimals;
    ShowName(kind, r.Name.str());
    Show(LEFloorCoverThickness,
         ShownFixedText(r.Thickness * units_.LengthFactor, 4, 1, units_.DecimalSeparator));
    Show(LEUnderlayThickness,
         ShownFixedText(r.UnderlayThickness * units_.LengthFactor, 4, 1, units_.DecimalSeparator));
    // At most the first 11 items are searched. With no matching category data, the last searched
    // item is selected. Example: a combo of 15 items with no match selects item 10; an empty combo
    // gives searched −1 and selects nothing.
    const int searched = std::min(10, CBFlooringType->count() - 1);
    int item = searched;
    for (int i = 0; i <= searched; ++i)
        if (CBFlooringType->itemData(i).toInt() == static_cast<int>(r.Category)) {
            item = i;
            break;
        }
    CBFlooringType->setCurrentIndex(item);
    Show(Pages[K(kind)].ManufacturerEdit, Q(r.Manufacturer));
    // Both underlay combos show the same flag, and item 1 stands for an underlay.
    CBFloorCoverHasUnderlay->setCurrentIndex(r.Underlay ? 1 : 0);
    CBFloorCoverGeneralHasUnderlay->setCurrentIndex(r.Underlay ? 1 : 0);
    // The base floor combo is indexed by the BaseFloor value, as UpdateFloorCoverData reads it
    // back.
    CBBaseFloorType->setCurrentIndex(static_cast<int>(r.CoverType));
    (r.Source == OrvelDataSource::Measured ? RBFloorCoverMeasured : RBFloorCoverCalculated)->setChecked(true);
    // The general tab's thickness fields copy the text just shown, so both tabs agree.
    Show(LEFloorCoverGeneralThickness, LEFloorCoverThickness->text());
    Show(LEUnderlayGeneralThickness, LEUnderlayThickness->text());
    Show(LEFloorCoverDensity,
         ShownFixedText(r.Density * units_.DensityFactor, FieldDigits, td - 1, units_.DecimalSeparator));
    Show(LEUnderlayDensity, ShownFixedText(r.UnderlayDensity * units_.DensityFactor, FieldDigits, td - 1,
                                           units_.DecimalSeparator));
    // The covering's modulus is shown on the 1e9 scale and the underlay's on the 1e6 scale.
    Show(LEFloorCoverYoungs, ShownFixedText(r.ElasticModulus * units_.ModulusFactor / 1e9, FieldDigits,
                                            td + 3, units_.DecimalSeparator));
    Show(LEUnderlayYoungs, ShownFixedText(r.UnderlayElasticModulus * units_.ModulusFactor / 1e6, FieldDigits,
                                          td + 3, units_.DecimalSeparator));
    Show(LEFloorCoverDamping, ShownFixedText(r.Damping, FieldDigits, td + 2, units_.DecimalSeparator));
    Show(LEUnderlayDamping, ShownFixedText(r.UnderlayDamping, FieldDigits, td + 2, units_.DecimalSeparator));
    Show(LEFLoorCoverOrthoRatio,
         ShownFixedText(r.OrthotropicRatio, FieldDigits, td + 2, units_.DecimalSeparator));
    ShowColour(EDFloorCoverColourNumber, DisplaySlots, 12, r.Colour, r.Texture);
    ShowColour(EDUnderlayColourNumber, DisplaySlots, 14, r.UnderlayColour, r.UnderlayTexture);
    PanelFloorCoverDisplay->update();
    PanelUnderlayDisplay->update();

    // The improvement the covering's properties give on the floor coverings are rated on;
    // the one in use follows the covering's source.
    const std::optional<std::string> failure = CalculateCoverImprovement(r);
    // The improvement in use is chosen after the calculation, so a calculated source takes the
    // values just computed. A failed calculation gives the zeroed values CalculateCoverImprovement
    // left.
    r.DeltaL = r.Source == OrvelDataSource::Measured ? r.MeasuredDeltaL : r.CalculatedDeltaL;
    // Ratings are taken once and shared by the labels, the table and the chart.
    const TCoverRatings ratings = CoverRatings(r);
    const QString word = CoverRatingWord();
    LBDeltaLw->setText(word + " " + QString::number(ratings.InUse));
    LBCalculatedDeltaLw->setText(Q(texts_.txtCalculated) + " " + word + " " +
                                 QString::number(ratings.Calculated));
    // A failed calculation puts its message on the calculated label's tooltip; a successful one
    // clears it.
    LBCalculatedDeltaLw->setToolTip(failure ? Q(*failure) : QString());
    LBFloorCoverResFreq->setText(Q(texts_.txtResonantFrequency) + " " +
                                 ShownFixedText(r.ResonanceFrequency, 4, 0, units_.DecimalSeparator) + " Hz");
    SetFloorCoverTable(r, ratings);

    // The hints are cleared before the open actions below, which may set them, and before the
    // failure message is filled in after them.
    LBFloorCoverCalcHints->clear();
    // Without an underlay its thickness fields are switched off. With one, they keep whatever
    // state EnableFlooring gave them.
    auto noUnderlayRule = [this, &r] {
        if (!r.Underlay) {
            LEUnderlayGeneralThickness->setEnabled(false);
            LEUnderlayThickness->setEnabled(false);
        }
    };
    // An open record: the fields its source, base floor and category leave to calculate.
    auto openFlooring = [&] {
        EnableFlooring();
        if (r.Source == OrvelDataSource::Measured) {
            DisableFloorCoverMeasured();
            noUnderlayRule();
            LBFloorCoverCalcHints->setText(Q(texts_.txtNoteCalculationsNotActiveMeasuredSource));
        } else if (r.Source == OrvelDataSource::Calculated) {
            if (r.CoverType == BaseFloor::LightWeight) {
                DisableFloorCoverMeasured();
                noUnderlayRule();
                LBFloorCoverCalcHints->setText(Q(texts_.txtNoteCalculationsNotActiveLightWeight));
            } else if (r.CoverType == BaseFloor::HeavyWeight || r.CoverType == BaseFloor::All) {
                // Category 0 matches no branch and leaves every flooring field open. Categories
                // 1–2 and 3–6 close different field groups depending on the underlay, and 7 and
                // above calculate nothing.
                const int category = static_cast<int>(r.Category);
                if (category == 1 || category == 2) {
                    if (r.Underlay)
                        DisableFloorCoverCha();
                    else
                        DisableFloorCoverElastic();
                } else if (category >= 3 && category <= 6) {
                    if (r.Underlay)
                        DisableFloorCoverDoubleElastic();
                    else
                        DisableFloorCoverElastic();
                } else if (category >= 7) {
                    DisableFloorCoverMeasured();
                    noUnderlayRule();
                    LBFloorCoverCalcHints->setText(Q(texts_.txtNoteCalculationsNotActiveFloorType));
                }
            }
        }
    };
    // The expert action opens all flooring fields without the source and category rules of the
    // ordinary open action.
    ShowRecordFrame(kind, index, r.SecuritySetting, Row,
                    {openFlooring,
                     [this, kind] {
                         ShowExpertControls(kind, true);
                         EnableFlooring();
                     },
                     [this] { DisableFlooring(); }, [this, kind] { ShowExpertControls(kind, false); }});
    // A covering whose properties give no finite improvement says so where the hints go.
    if (failure && LBFloorCoverCalcHints->text().isEmpty())
        LBFloorCoverCalcHints->setText(Q(*failure));
    // The same hint text goes on both advanced group boxes, empty when no hint was set.
    const QString hint = LBFloorCoverCalcHints->text();
    GBFloorCoverAdvanced->setToolTip(hint);
    GBUnderlayAdvanced->setToolTip(hint);
}

// Returns no value when the calculation succeeds and the EngineError message when it fails.
// Exceptions of other types are not caught here.
std::optional<std::string> TMaterialsEditorForm::CalculateCoverImprovement(TFloorCover& cover) const
{
    try {
        // The calculation writes its results into cover, rated on the joist floor and the
        // partition floor used for ratings.
        CalcFloorCoverImprovement(cover, RatingFloorJoist, RatingFloorPartition);
        return std::nullopt;
    } catch (const EngineError& error) {
        // Nothing computed from properties the models cannot take reaches the page.
        cover.CalculatedDeltaL = {};
        cover.DynamicStiffness = 0;
        cover.ResonanceFrequency = 0;
        return std::string(error.what());
    }
}

QString TMaterialsEditorForm::CoverRatingWord() const
{
    // Evaluation standard 1 selects the ΔIIC name and any other value the ΔLw name, matching
    // CoverRatings.
    return options_.EvaluationStandard == 1 ? QString::fromUtf8("ΔIIC") : QString::fromUtf8("ΔLw");
}

TMaterialsEditorForm::TCoverRatings TMaterialsEditorForm::CoverRatings(const TFloorCover& cover) const
{
    // The rating kind follows the same standard test as CoverRatingWord, so the labels and numbers
    // agree.
    const std::uint8_t kind = options_.EvaluationStandard == 1 ? DeltaIICRatingKind : DeltaLwRatingKind;
    // The three ratings are built in the order InUse, Calculated, Measured.
    return {FloorCoverRatingText(kind, cover.DeltaL), FloorCoverRatingText(kind, cover.CalculatedDeltaL),
            FloorCoverRatingText(kind, cover.MeasuredDeltaL)};
}

// Fills rows 1 to 21 with bands 4 to 24 (row + 3) and row 22 with the three ratings. The grid's
// previous signal-blocking state is restored afterwards. Only columns 1 and 2 are recoloured,
// leaving the measured column's colours as they were.
void TMaterialsEditorForm::SetFloorCoverTable(const TFloorCover& cover, const TCoverRatings& ratings)
{
    // Signals are blocked while cells are written, so filling the table emits no grid signals.
    const bool wasBlocked = SGFloorData->blockSignals(true);
    for (int row = 1; row <= 21; ++row) {
        const auto band = static_cast<std::size_t>(row + 3);
        SGFloorData->item(row, 1)->setText(ShownFixedText(cover.DeltaL[band], 4, 1, units_.DecimalSeparator));
        SGFloorData->item(row, 2)->setText(
            ShownFixedText(cover.CalculatedDeltaL[band], 4, 1, units_.DecimalSeparator));
        SGFloorData->item(row, 3)->setText(
            ShownFixedText(cover.MeasuredDeltaL[band], 4, 1, units_.DecimalSeparator));
        for (int column = 1; column <= 2; ++column)
            SGFloorData->item(row, column)->setForeground(ColourOf(0x3A3A3A));
    }
    SGFloorData->item(22, 1)->setText(QString::number(ratings.InUse));
    SGFloorData->item(22, 2)->setText(QString::number(ratings.Calculated));
    SGFloorData->item(22, 3)->setText(QString::number(ratings.Measured));
    SGFloorData->blockSignals(wasBlocked);

    QChart* chart = FloorCoverChart->chart();
    // Every refresh removes the old series and axes and builds them anew, so settings made to the
    // previous ones do not carry over.
    chart->removeAllSeries();
    // The chart gives a removed axis back to its caller: delete it, or every refresh leaks two.
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    // The three series are heap objects. Those added to the chart belong to it, and the others are
    // deleted below.
    auto* inUse = new QLineSeries;
    auto* measured = new QLineSeries;
    auto* calculated = new QLineSeries;
    // The line in use is named after the rating label, which UpdateFloorCoverFields sets before
    // calling this.
    inUse->setName(LBDeltaLw ? LBDeltaLw->text() : QString());
    measured->setName(Q(texts_.txtMeasured));
    calculated->setName(Q(texts_.txtCalculated));
    // x runs 1 to 21 like the table rows and reads the same bands, x + 3.
    for (int x = 1; x <= 21; ++x) {
        const auto band = static_cast<std::size_t>(x + 3);
        inUse->append(x, cover.DeltaL[band]);
        measured->append(x, cover.MeasuredDeltaL[band]);
        calculated->append(x, cover.CalculatedDeltaL[band]);
    }
    inUse->setPen(QPen(ColourOf(0x8A5A00), 2.5));
    measured->setPen(QPen(QColor(0x30, 0x90, 0x30), 1.2, Qt::DashLine));
    calculated->setPen(QPen(QColor(0xC0, 0x40, 0x40), 1.2, Qt::DotLine));
    chart->addSeries(inUse);
    // A covering calculated from its properties has no measured line to draw.
    if (CBChartMeasured->isChecked() && HasMeasuredImprovement(cover))
        chart->addSeries(measured);
    else
        delete measured;
    // An unchecked calculated line is deleted instead of being added.
    if (CBChartCalculated->isChecked())
        chart->addSeries(calculated);
    else
        delete calculated;
    // Octave labels at their bands: 63 Hz is position 2, then every third band.
    auto* x = new QCategoryAxis;
    x->setRange(1, 21);
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // The seven labels land at positions 2, 5, 8, 11, 14, 17 and 20.
    const char* octaves[] = {"63", "125", "250", "500", "1000", "2000", "4000"};
    for (int i = 0; i < 7; ++i)
        x->append(octaves[i], 2 + 3 * i);
    x->setTitleText(ChartAxisTitle(FloorCoverChart, Qt::Horizontal));
    auto* y = new QValueAxis;
    // The level axis runs from −10 to 75 dB with ticks every 10, anchored at 0.
    y->setRange(-10, 75);
    y->setTickType(QValueAxis::TicksDynamic);
    y->setTickAnchor(0);
    y->setTickInterval(10);
    y->setLabelFormat("%.0f");
    y->setTitleText(ChartAxisTitle(FloorCoverChart, Qt::Vertical));
    // Small axis texts: the long level title and ten level labels fit the chart's height.
    QFont small = x->labelsFont();
    small.setPointSizeF(7);
    for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(x), static_cast<QAbstractAxis*>(y)}) {
        axis->setLabelsFont(small);
        axis->setTitleFont(small);
    }
    // Axes are added before any series attaches to them. Only series now in the chart get the
    // axes, so deleted ones are never touched.
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(x);
        series->attachAxis(y);
    }
}

// Stores the floor covering fields after an undo step and shows the record again, which
// recalculates its improvement. Without a record it does nothing.
void TMaterialsEditorForm::UpdateFloorCoverData()
{
    const MEListCategory kind = MEListCategory::FloorCoversList;
    const int index = RecordIndex(kind, CurrentRow(kind));
    if (index < 0)
        return;
    PushUndo();
    TFloorCover& r = lists_.WorkingList.FloorCoverItems[static_cast<std::size_t>(index)];
    const TInterfaceTexts& t = texts_;
    // Floor covering names keep up to 80 characters, not the 45 used for other names.
    r.Name = Pages[K(kind)].NameEdit->text().left(80).toStdString();
    StoreReal(LEFloorCoverThickness, r.Thickness, CoverThickness, 1, units_.LengthFactor);
    // A covering over 0.101 m raises a message and is cut to 0.1 m. Example: a value stored as
    // 0.12 m passes CoverThickness, exceeds 0.101, the message shows 0.1 m in display units and
    // 0.1 is kept.
    if (r.Thickness > 0.101) {
        Messages().Information(
            this, windowTitle(),
            Q(t.txtTheMaximumFloorCoverThicknessExceeded) +
                ShownFixedText(0.1 * units_.LengthFactor, FieldDigits, 0, units_.DecimalSeparator) +
                Q(t.txtUnitThickness));
        r.Thickness = 0.1;
    }
    StoreReal(LEUnderlayThickness, r.UnderlayThickness, CoverThickness, 1, units_.LengthFactor);
    // The underlay limit works the same way: above 0.0901 m it is cut to 0.09 m after a message.
    if (r.UnderlayThickness > 0.0901) {
        Messages().Information(
            this, windowTitle(),
            Q(t.txtTheMaximumUnderlayThicknessExceededThickness) +
                ShownFixedText(0.09 * units_.LengthFactor, FieldDigits, 0, units_.DecimalSeparator) +
                Q(t.txtUnitThickness));
        r.UnderlayThickness = 0.09;
    }
    if (CBFlooringType->currentIndex() >= 0)
        r.Category = static_cast<FloorCategory>(CBFlooringType->currentData().toInt());
    // Item 1 of the underlay combo means an underlay; any other index, including none, means none.
    r.Underlay = CBFloorCoverHasUnderlay->currentIndex() == 1;
    if (CBBaseFloorType->currentIndex() >= 0)
        r.CoverType = static_cast<BaseFloor>(CBBaseFloorType->currentIndex());
    // Any state other than the calculated radio button being checked stores the source as
    // measured.
    r.Source = RBFloorCoverCalculated->isChecked() ? OrvelDataSource::Calculated : OrvelDataSource::Measured;
    r.Manufacturer = Pages[K(kind)].ManufacturerEdit->text().toStdString();
    StoreReal(LEFloorCoverDensity, r.Density, InputRange::Density, 1, units_.DensityFactor);
    StoreReal(LEUnderlayDensity, r.UnderlayDensity, InputRange::Density, 1, units_.DensityFactor);
    StoreReal(LEFloorCoverYoungs, r.ElasticModulus, InputRange::YoungsModulus, 1e9, units_.ModulusFactor);
    StoreReal(LEUnderlayYoungs, r.UnderlayElasticModulus, InputRange::YoungsModulus, 1e6,
              units_.ModulusFactor);
    StoreReal(LEFloorCoverDamping, r.Damping, InputRange::LossFactor);
    StoreReal(LEUnderlayDamping, r.UnderlayDamping, InputRange::LossFactor);
    StoreReal(LEFLoorCoverOrthoRatio, r.OrthotropicRatio, AnyNumber);
    StoreColour(EDFloorCoverColourNumber, DisplaySlots, 12, r.Colour);
    r.Texture = DisplaySlots[13];
    StoreColour(EDUnderlayColourNumber, DisplaySlots, 14, r.UnderlayColour);
    r.UnderlayTexture = DisplaySlots[15];
    // Showing the record again recalculates the improvement from the values just stored.
    UpdateFloorCoverFields(CurrentRow(kind));
}

// Starts a new undo step when the edited row differs from the last edited one or when a step is
// pending after Enter. Example: two edits in row 5 give one step, but after Enter the next edit
// starts another. It then reads all 21 measured cells into bands 4 to 24.
void TMaterialsEditorForm::SGFloorDataSetEditText(int row, int)
{
    const MEListCategory kind = MEListCategory::FloorCoversList;
    const int index = RecordIndex(kind, CurrentRow(kind));
    if (index < 0)
        return;
    TMaterialsListUndoRedo& undo = undo_;
    if (row != undo.LastFloorDataRow || undo.NewStepPending == 1)
        PushUndo();
    if (undo.EnterPressed == 0) {
        undo.NewStepPending = 0;
    } else {
        undo.NewStepPending = 1;
        undo.EnterPressed = 0;
    }
    undo.LastFloorDataRow = row;
    // Only the measured column is read. An empty or "-" cell in the edited row returns after the
    // undo bookkeeping, without writing any band.
    const QString text = SGFloorData->item(row, 3)->text().trimmed();
    if (text.isEmpty() || text == "-")
        return;
    TFloorCover& r = lists_.WorkingList.FloorCoverItems[static_cast<std::size_t>(index)];
    // Every measured cell is read again, not only the edited one, so the record matches the whole
    // column.
    for (int band = 1; band <= 21; ++band) {
        const std::string cell = SGFloorData->item(band, 3)->text().trimmed().toStdString();
        r.MeasuredDeltaL[static_cast<std::size_t>(band + 3)] = TypedReal(cell, units_.DecimalSeparator);
    }
    // Only the measured rating cell is refreshed; the table and chart are not rebuilt.
    ShowMeasuredRating(r);
}

// Writes the measured rating into row 22 with grid signals blocked, so the write emits no grid
// signals.
void TMaterialsEditorForm::ShowMeasuredRating(const TFloorCover& cover)
{
    const bool wasBlocked = SGFloorData->blockSignals(true);
    SGFloorData->item(22, 3)->setText(QString::number(CoverRatings(cover).Measured));
    SGFloorData->blockSignals(wasBlocked);
}

// --- field entry

void TMaterialsEditorForm::FillCoreFields(bool glazing)
{
    // Copies the chosen program core into the core fields and marks them modified, so the
    // Update*Data call that follows stores them. The index is the combo position taken as a
    // position in the program's core list.
    const TCoreFields fields =
        PlateFields(glazing ? MEListCategory::GlazingList : MEListCategory::MaterialsList).Core;
    const TMaterialsList& program = lists_.ProgramList;
    int i = fields.Type->currentIndex();
    // A core without a name stands for the one before it; the first has none before it.
    if (i >= 0 && i <= program.LastCore && program.CoreItems[static_cast<std::size_t>(i)].Name.empty())
        i -= 1;
    // An index still outside 0 to LastCore after the step back, such as −1 from an unnamed first
    // core, leaves the fields unchanged.
    if (i < 0 || i > program.LastCore)
        return;
    const TPlate& core = program.CoreItems[static_cast<std::size_t>(i)];
    const int td = units_.ThicknessDecimals;
    const TCoreMaterial& c = core.Core;
    // Unlike Show, this marks each field modified, so StoreReal and StoreColour take these values
    // instead of skipping them.
    auto set = [](QLineEdit* edit, const QString& text) {
        edit->setText(text);
        edit->setModified(true);
    };
    set(fields.Density,
        ShownFixedText(c.Density * units_.DensityFactor, FieldDigits, td - 1, units_.DecimalSeparator));
    set(fields.Thickness, ShownFixedText(c.T * units_.LengthFactor, FieldDigits, fields.ThicknessDecimals,
                                         units_.DecimalSeparator));
    set(fields.Modulus,
        ShownFixedText(c.E * units_.ModulusFactor / 1e6, FieldDigits, td, units_.DecimalSeparator));
    set(fields.Eta, ShownFixedText(c.eta, FieldDigits, 3, units_.DecimalSeparator));
    set(fields.Plateau, ShownFixedText(c.Plateau, FieldDigits, 0, units_.DecimalSeparator));
    set(fields.ColourNumber, QString::number(c.Colour));
    // Both slots are filled directly, so the texture reaches the record through slot + 1 even
    // though no texture field exists.
    DisplaySlots[static_cast<std::size_t>(fields.Slot)] = c.Colour;
    DisplaySlots[static_cast<std::size_t>(fields.Slot + 1)] = c.Texture;
    fields.Panel->update();
    // The resonance label is worked out from the program core record.
    fields.Dilatation->setText(DilatationText(core, texts_, units_.DecimalSeparator));
}

// The fields must be filled before storing, because UpdateMaterialsData stores only fields marked
// modified.
void TMaterialsEditorForm::CBCoreTypeChange()
{
    FillCoreFields(false);
    UpdateMaterialsData();
}

// Fills the glazing core fields, then stores them into the current glazing record.
void TMaterialsEditorForm::CBGlazingCoreTypeChange()
{
    FillCoreFields(true);
    UpdateGlazingData();
}

// Seeds the texture dialog with the slot pair's colour and texture. An unchanged texture returns
// without storing; a new one is written to slot + 1, the record is stored and focus goes back to
// the grid.
void TMaterialsEditorForm::TextureClick(int colourSlot, MEListCategory kind)
{
    const auto slot = static_cast<std::size_t>(colourSlot);
    TextureForm->Colour = DisplaySlots[slot];
    TextureForm->Texture = DisplaySlots[slot + 1];
    TextureForm->exec();
    if (TextureForm->Texture == DisplaySlots[slot + 1])
        return;
    DisplaySlots[slot + 1] = TextureForm->Texture;
    StoreData(kind);
    Pages[K(kind)].Grid->setFocus();
}

// A cancelled dialog or an unchanged colour returns without storing. Otherwise the slot, the
// colour field and the record are updated in turn.
void TMaterialsEditorForm::PanelClick(int colourSlot, MEListCategory kind)
{
    const auto slot = static_cast<std::size_t>(colourSlot);
    const auto chosen = ChooseColour(ColourOf(DisplaySlots[slot]));
    if (!chosen)
        return;
    const std::int32_t colour = RecordColourOf(*chosen);
    if (colour == DisplaySlots[slot])
        return;
    DisplaySlots[slot] = colour;
    // Colour fields are indexed by half the slot, so colour slots must be even. Example: slot 12
    // updates field 6.
    QLineEdit* number = ColourNumberEdits()[slot / 2];
    number->setText(QString::number(colour));
    // Marking the field modified makes StoreColour parse the new number during StoreData; it
    // equals the slot value just set.
    number->setModified(true);
    StoreData(kind);
}
