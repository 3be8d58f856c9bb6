/*
 * Edits a working copy of a floor covering, FFLoorCover, with a tab for the covering and one for
 * its underlay. FillFields writes the copy into the fields, recomputes the impact improvement and
 * enables only the fields that FloorCoverEnabling says the covering's kind calculates with. A
 * change of source, underlay choice or colour calls ReadFields. That reads the fields into a copy
 * through ReadInto, checks and recomputes it, and keeps and refills it only on success. The
 * filling_ flag turns off reading while FillFields runs. EditFloorCover runs the dialog and copies
 * the working copy back only when it is accepted.
 */
#include "app/floor_cover_dialog.h"

#include "app/controls.h"
#include "app/dialog_fields.h"
#include "app/material_value_checks.h"
#include "app/message_box_notifier.h"
#include "widgets/named_widget.h"
#include "app/program_settings.h"
#include "app/swatch.h"
#include "widgets/dialog_buttons.h"
#include "widgets/message_box.h"
#include "widgets/qt_text.h"

#include "engine/calculation_result.h"
#include "engine/display_units.h"
#include "engine/engine_error.h"
#include "engine/floor_cover_improvement.h"
#include "engine/floor_cover_words.h"
#include "engine/interface_texts.h"
#include "engine/number_format.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Labels that only inform the user.
const QColor InformationColour(58, 58, 58);
// Calculated results, when the covering's kind has a model.
const QColor ResultColour(0, 90, 138);
// Calculated results, when it has none.
const QColor GreyedColour(128, 128, 128);

// The style sheet is replaced as a whole, so any other style the label had is lost.
void Colour(QLabel* label, const QColor& colour)
{
    label->setStyleSheet("color: " + colour.name() + ";");
}

QLineEdit* MakeEdit(const QString& name, QWidget* parent)
{
    auto* edit = NewNamed<QLineEdit>(name, parent);
    edit->setMaximumWidth(90);
    return edit;
}

// Thickness, density and elastic fields in the display unit's decimals.
int Decimals(int offset, const TDisplayUnits& units)
{
    // The thickness decimals shifted by `offset`, never below zero. With one thickness decimal,
    // density (offset -1) shows 0 decimals, moduli (offset 3) show 4 and damping (offset 2) shows
    // 3.
    return std::max(0, units.ThicknessDecimals + offset);
}

// A row of a grid: label, field, unit label.
void AddRow(QGridLayout* grid, int row, QLabel* label, QLineEdit* field, QLabel* unit)
{
    // The buddy lets the label's mnemonic move focus to the field.
    label->setBuddy(field);
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    // Value rows pass no unit and leave column 2 empty.
    if (unit)
        grid->addWidget(unit, row, 2);
}

// A row of a grid for a value without a unit: label "LB<name>" and field "LE<name>".
QLineEdit* AddValueRow(QGridLayout* grid, int row, QWidget* parent, const QString& name)
{
    QLineEdit* field = MakeEdit("LE" + name, parent);
    AddRow(grid, row, NewNamed<QLabel>("LB" + name, parent), field, nullptr);
    return field;
}

// A row of a grid for a value with a unit: label "LB<name>", field "LE<name>" and unit
// label "LB<name>Unit", made in the order field, unit, label.
QLineEdit* AddUnitRow(QGridLayout* grid, int row, QWidget* parent, const QString& name, QLabel*& unit)
{
    QLineEdit* field = MakeEdit("LE" + name, parent);
    unit = NewNamed<QLabel>("LB" + name + "Unit", parent);
    AddRow(grid, row, NewNamed<QLabel>("LB" + name, parent), field, unit);
    return field;
}

// A layer's colour row: label, swatch (the colour shows as itself, not as its stored number)
// and texture button, named after the layer ("FloorCover", "Underlay").
QHBoxLayout* AddColourRow(QWidget* parent, const QString& layer, QLabel*& label, TSwatch*& swatch,
                          QPushButton*& texture)
{
    label = NewNamed<QLabel>("LB" + layer + "Colour", parent);
    swatch = new TSwatch("Panel" + layer + "Display", parent);
    texture = NewNamed<QPushButton>("BT" + layer + "Texture", parent);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(swatch);
    row->addWidget(texture);
    row->addStretch();
    return row;
}

// A layer's thickness in row `row` of its basic rows "LE<layer>Thickness", then below the
// rows the button "BT<layer>ShowAdvanced" that shows its advanced values and their group
// "GB<layer>Advanced", whose grid is returned.
QGridLayout* AddThicknessAndAdvancedGroup(QVBoxLayout* page, QGridLayout* basicRows, int row, QWidget* parent,
                                          const QString& layer, QLineEdit*& thickness, QLabel*& thicknessUnit,
                                          QPushButton*& show, QGroupBox*& advanced)
{
    // The thickness goes into the caller's grid at `row`, so the underlay page can keep its row 0
    // for the underlay choice.
    thickness = AddUnitRow(basicRows, row, parent, layer + "Thickness", thicknessUnit);
    // Stretching an empty fourth column keeps the label, field and unit packed to the left.
    basicRows->setColumnStretch(3, 1);
    page->addLayout(basicRows);
    show = NewNamed<QPushButton>("BT" + layer + "ShowAdvanced", parent);
    page->addWidget(show, 0, Qt::AlignLeft);
    advanced = NewNamed<QGroupBox>("GB" + layer + "Advanced", parent);
    // The group owns the grid, and the caller adds the advanced rows to it.
    return new QGridLayout(advanced);
}

// The rest of a layer's page: its advanced group and its colour row.
void EndLayerPage(QVBoxLayout* page, QGridLayout* advancedRows, QGroupBox* advanced, QHBoxLayout* colourRow)
{
    advancedRows->setColumnStretch(3, 1);
    page->addWidget(advanced);
    page->addLayout(colourRow);
    // The stretch holds every row at the top of the tab.
    page->addStretch();
}

} // namespace

// Precedence: a measured source comes first, then a light-weight base floor, then the category.
// The first two return at once with their note. Flags that no branch turns off keep the values
// TFloorCoverEnabling starts with.
TFloorCoverEnabling FloorCoverEnabling(const TFloorCover& cover, const TInterfaceTexts& t)
{
    TFloorCoverEnabling e;
    // Turns off every material value and the results. The underlay thickness stays editable only
    // while there is an underlay.
    auto disableMeasuredSet = [&] {
        e.CoverDensity = e.CoverYoungs = e.CoverDamping = e.CoverOrthoRatio = false;
        e.UnderlayDensity = e.UnderlayYoungs = e.UnderlayDamping = false;
        e.ResultsActive = false;
        if (!cover.Underlay)
            e.UnderlayThickness = false;
    };
    // For a covering without underlay: the covering's density and all underlay values go off, and
    // the results stay active.
    auto disableSingleLayer = [&] {
        e.CoverDensity = false;
        e.UnderlayThickness = false;
        e.UnderlayDensity = e.UnderlayYoungs = e.UnderlayDamping = false;
    };
    // A measured improvement is not calculated, so none of the material values count.
    if (cover.Source == OrvelDataSource::Measured) {
        disableMeasuredSet();
        e.Note = t.txtNoteCalculationsNotActiveMeasuredSource;
        return e;
    }
    if (cover.CoverType == BaseFloor::LightWeight) {
        disableMeasuredSet();
        e.Note = t.txtNoteCalculationsNotActiveLightWeight;
        return e;
    }
    switch (cover.Category) {
    // No category chosen: nothing is turned off.
    case FloorCategory::AllFloorCategories:
        break;
    case FloorCategory::Tiled:
    case FloorCategory::Screed:
        // With an underlay, a tiled or screed covering keeps only its density. The underlay keeps
        // its thickness, modulus and damping.
        if (cover.Underlay) {
            e.CoverYoungs = e.CoverDamping = e.CoverOrthoRatio = false;
            e.UnderlayDensity = false;
        } else {
            disableSingleLayer();
        }
        break;
    case FloorCategory::Timber:
    case FloorCategory::Vinyl:
    case FloorCategory::Cork:
    case FloorCategory::Rubber:
        // With an underlay, these coverings lose their density but keep modulus, damping and
        // orthotropic ratio.
        if (cover.Underlay) {
            e.CoverDensity = false;
            e.UnderlayDensity = false;
        } else {
            disableSingleLayer();
        }
        break;
    default: // carpets, floating and raised floors: no model
        disableMeasuredSet();
        e.Note = t.txtNoteCalculationsNotActiveFloorType;
        break;
    }
    return e;
}

// The cover is copied into FFLoorCover. The caller's covering changes only through EditFloorCover
// after the dialog is accepted.
TFMFloorCoverProperties::TFMFloorCoverProperties(const TFloorCover& cover, const TJoist& joist,
                                                 double floorLength, std::uint8_t ratingMode,
                                                 bool advancedShown, TDialogServices services,
                                                 const TInterfaceTexts& texts, const TProgramOptions& options,
                                                 QWidget* parent)
    : QDialog(parent), FFLoorCover(cover), joist_(joist), floorLength_(floorLength), ratingMode_(ratingMode),
      advancedShown_(advancedShown), services_(std::move(services)), texts_(texts), options_(options)
{
    setObjectName("FMFloorCoverProperties");

    auto* general = new QGridLayout;
    auto* nameLabel = NewNamed<QLabel>("LBFloorCoverName", this);
    nameLabel->setText("Name");
    LEFloorCoverName = NewNamed<QLineEdit>("LEFloorCoverName", this);
    LEFloorCoverName->setMaxLength(80);
    LEFloorCoverName->setMinimumWidth(320);
    nameLabel->setBuddy(LEFloorCoverName);
    general->addWidget(nameLabel, 0, 0);
    general->addWidget(LEFloorCoverName, 0, 1, 1, 2);
    LBFloorCoverSource = NewNamed<QLabel>("LBFloorCoverSource", this);
    // Item 0 is Measured and item 1 is Calculated. FillFields uses the source's integer value as
    // the index, and ReadInto maps index 1 back to Calculated, so this order must match that enum.
    RGFloorCoverSource = new TRadioGroup("RGFloorCoverSource", 2, this);
    RGFloorCoverSource->SetItems({"Measured", "Calculated"});
    general->addWidget(LBFloorCoverSource, 1, 0);
    general->addWidget(RGFloorCoverSource, 1, 1, 1, 2);
    LBFlooringType = NewNamed<QLabel>("LBFlooringType", this);
    LBBaseFloorType = NewNamed<QLabel>("LBBaseFloorType", this);
    LBFloorCoverGeneralHasUnderlay = NewNamed<QLabel>("LBFloorCoverGeneralHasUnderlay", this);
    LBDeltaLw = NewNamed<QLabel>("LBDeltaLw", this);
    QFont bold = LBDeltaLw->font();
    bold.setBold(true);
    LBDeltaLw->setFont(bold);
    general->addWidget(LBFlooringType, 2, 0, 1, 2);
    // The rating sits at the right of the flooring type's row.
    general->addWidget(LBDeltaLw, 2, 2, Qt::AlignRight);
    general->addWidget(LBBaseFloorType, 3, 0, 1, 3);
    general->addWidget(LBFloorCoverGeneralHasUnderlay, 4, 0, 1, 3);
    general->setColumnStretch(1, 1);

    PCFloorDetails = NewNamed<QTabWidget>("PCFloorDetails", this);

    // The covering's page.
    FloorSurfaceTab = NewNamed<QWidget>("FloorSurfaceTab");
    auto* surface = new QVBoxLayout(FloorSurfaceTab);
    auto* thicknessRow = new QGridLayout;
    auto* coverGrid = AddThicknessAndAdvancedGroup(surface, thicknessRow, 0, FloorSurfaceTab, "FloorCover",
                                                   LEFloorCoverThickness, LBFloorCoverThicknessUnit,
                                                   BTFloorCoverShowAdvanced, GBFloorCoverAdvanced);
    LEFloorCoverDensity =
        AddUnitRow(coverGrid, 0, GBFloorCoverAdvanced, "FloorCoverDensity", LBFloorCoverDensityUnit);
    LEFloorCoverYoungs =
        AddUnitRow(coverGrid, 1, GBFloorCoverAdvanced, "FloorCoverYoungs", LBFloorCoverYoungsUnit);
    LEFloorCoverDamping = AddValueRow(coverGrid, 2, GBFloorCoverAdvanced, "FloorCoverDamping");
    // The object names made here, odd spelling included, must match the names SetCaptions and
    // Enable look up, because FindControl finds labels by name.
    LEFLoorCoverOrthoRatio = AddValueRow(coverGrid, 3, GBFloorCoverAdvanced, "FLoorCoverOrthoRatio");
    LBCalculatedDeltaLw = NewNamed<QLabel>("LBCalculatedDeltaLw", GBFloorCoverAdvanced);
    LBFloorCoverResFreq = NewNamed<QLabel>("LBFloorCoverResFreq", GBFloorCoverAdvanced);
    coverGrid->addWidget(LBCalculatedDeltaLw, 4, 0, 1, 3);
    coverGrid->addWidget(LBFloorCoverResFreq, 5, 0, 1, 3);
    EndLayerPage(surface, coverGrid, GBFloorCoverAdvanced,
                 AddColourRow(FloorSurfaceTab, "FloorCover", LBFloorCoverColour, PanelFloorCoverDisplay,
                              BTFloorCoverTexture));
    PCFloorDetails->addTab(FloorSurfaceTab, "Floor Cover");

    // The underlay's page.
    UnderlayTab = NewNamed<QWidget>("UnderlayTab");
    auto* underlay = new QVBoxLayout(UnderlayTab);
    auto* underlayRows = new QGridLayout;
    LBFloorCoverHasUnderlay = NewNamed<QLabel>("LBFloorCoverHasUnderlay", UnderlayTab);
    CBFloorCoverHasUnderlay = NewNamed<QComboBox>("CBFloorCoverHasUnderlay", UnderlayTab);
    // Index 0 means no underlay and index 1 means an underlay, the mapping FillFields and ReadInto
    // both use.
    CBFloorCoverHasUnderlay->addItems({QString(), QString()}); // named by SetCaptions
    LBFloorCoverHasUnderlay->setBuddy(CBFloorCoverHasUnderlay);
    underlayRows->addWidget(LBFloorCoverHasUnderlay, 0, 0);
    underlayRows->addWidget(CBFloorCoverHasUnderlay, 0, 1);
    auto* underlayGrid = AddThicknessAndAdvancedGroup(underlay, underlayRows, 1, UnderlayTab, "Underlay",
                                                      LEUnderlayThickness, LBUnderlayThicknessUnit,
                                                      BTUnderlayShowAdvanced, GBUnderlayAdvanced);
    LEUnderlayYoungs =
        AddUnitRow(underlayGrid, 0, GBUnderlayAdvanced, "UnderlayYoungs", LBUnderlayYoungsUnit);
    // Built by hand rather than with AddUnitRow: its label and unit carry fixed texts that
    // SetCaptions does not set.
    LeDynamicStiffness = MakeEdit("LeDynamicStiffness", GBUnderlayAdvanced);
    auto* stiffnessLabel = NewNamed<QLabel>("LBDynamicStiffness", GBUnderlayAdvanced);
    stiffnessLabel->setText("Dynamic Stiffness");
    auto* stiffnessUnit = NewNamed<QLabel>("LBDynamicStiffnessUnit", GBUnderlayAdvanced);
    stiffnessUnit->setText("(MN/m3)");
    AddRow(underlayGrid, 1, stiffnessLabel, LeDynamicStiffness, stiffnessUnit);
    LEUnderlayDamping = AddValueRow(underlayGrid, 2, GBUnderlayAdvanced, "UnderlayDamping");
    // The underlay's density has no model that reads it: kept, never shown.
    LEUnderlayDensity = MakeEdit("LEUnderlayDensity", GBUnderlayAdvanced);
    LBUnderlayDensityUnit = NewNamed<QLabel>("LBUnderlayDensityUnit", GBUnderlayAdvanced);
    LEUnderlayDensity->setVisible(false);
    LBUnderlayDensityUnit->setVisible(false);
    EndLayerPage(
        underlay, underlayGrid, GBUnderlayAdvanced,
        AddColourRow(UnderlayTab, "Underlay", LBUnderlayColour, PanelUnderlayDisplay, BTUnderlayTexture));
    PCFloorDetails->addTab(UnderlayTab, "Underlay");

    // OK runs BbOkClick, which accepts the dialog only after the fields read without a refusal.
    const TClosingButtons buttons =
        MakeCheckedClosingButtons(this, [this] { BbOkClick(); }, "BbOk", "BbCancel", "OK", "Cancel");
    BbOk = buttons.Accept;
    BbCancel = buttons.Reject;

    auto* column = new QVBoxLayout(this);
    column->addLayout(general);
    column->addWidget(PCFloorDetails, 1);
    column->addLayout(buttons.Row);

    // The groups start as the caller last left them.
    GBFloorCoverAdvanced->setVisible(advancedShown_);
    GBUnderlayAdvanced->setVisible(advancedShown_);

    // A new source or underlay choice is read at once, so the enabling and the results follow it.
    connect(RGFloorCoverSource, &TRadioGroup::ItemClicked, this, [this] { ReadFields(); });
    connect(CBFloorCoverHasUnderlay, &QComboBox::activated, this, [this] { ReadFields(); });
    // A new colour goes through ReadFields, which takes it from the swatch; a new texture is
    // written into the copy by TextureClick itself.
    connect(PanelFloorCoverDisplay, &TSwatch::clicked, this, [this] { ColourClick(false); });
    connect(PanelUnderlayDisplay, &TSwatch::clicked, this, [this] { ColourClick(true); });
    connect(BTFloorCoverTexture, &QPushButton::clicked, this, [this] { TextureClick(false); });
    connect(BTUnderlayTexture, &QPushButton::clicked, this, [this] { TextureClick(true); });
    connect(BTFloorCoverShowAdvanced, &QPushButton::clicked, this, [this] { AdvancedClick(); });
    connect(BTUnderlayShowAdvanced, &QPushButton::clicked, this, [this] { AdvancedClick(); });
    // Only what the user types in the dynamic stiffness runs its rule, so that the stiffness
    // shown after leaving the modulus does not round the typed modulus in turn.
    connect(LeDynamicStiffness, &QLineEdit::textEdited, this, [this] { LeDynamicStiffnessChange(); });
    // editingFinished fires on leaving the field or pressing Return, not on each key, so a
    // half-typed modulus does not recompute the stiffness.
    connect(LEUnderlayYoungs, &QLineEdit::editingFinished, this, [this] { LEUnderlayYoungsExit(); });

    // FillFields runs last, once every widget it writes to or enables exists.
    SetCaptions();
    PCFloorDetails->setCurrentIndex(0);
    FillFields();
}

void TFMFloorCoverProperties::SetCaptions()
{
    const TInterfaceTexts& t = texts_;
    setWindowTitle(Q(t.txtFloorCoverProperties));
    PCFloorDetails->setTabText(0, Q(t.txtFloorCover));
    PCFloorDetails->setTabText(1, Q(t.txtUnderlay));
    const std::pair<const char*, QString> labels[] = {
        {"LBFloorCoverThickness", Q(t.txtThickness)},
        {"LBUnderlayThickness", Q(t.txtThickness)},
        {"LBFloorCoverDensity", Q(t.txtDensity)},
        {"LBFloorCoverYoungs", Q(t.txtYoungsModulus)},
        {"LBFloorCoverDamping", Q(t.txtDamping)},
        {"LBFLoorCoverOrthoRatio", Q(t.txtOrthotropicRatio)},
        {"LBUnderlayYoungs", Q(t.txtYoungsModulus)},
        {"LBUnderlayDamping", Q(t.txtDamping)},
        {"LBFloorCoverHasUnderlay", Q(t.txtUnderlay)},
        {"LBFloorCoverColour", Q(t.txtColour)},
        {"LBUnderlayColour", Q(t.txtColour)},
        {"LBFloorCoverSource", Q(t.txtSource)},
        {"LBFloorCoverThicknessUnit", Q(t.txtUnitThicknessBracketed)},
        {"LBUnderlayThicknessUnit", Q(t.txtUnitThicknessBracketed)},
        {"LBFloorCoverDensityUnit", Q(t.txtUnitDensityBracketed).trimmed()},
        {"LBUnderlayDensityUnit", Q(t.txtUnitDensityBracketed).trimmed()},
        {"LBFloorCoverYoungsUnit", Q(t.txtUnitModulusBracketed)},
        {"LBUnderlayYoungsUnit", Q(t.txtUnitCoreModulus)},
    };
    // A name with no label here is skipped, not an error.
    for (const auto& [name, text] : labels)
        if (auto* label = FindControl<QLabel>(this, name))
            label->setText(text.trimmed());
    BTFloorCoverTexture->setText(Q(t.txtTexture) + "...");
    BTUnderlayTexture->setText(Q(t.txtTexture) + "...");
    RGFloorCoverSource->SetItemText(0, Q(t.txtMeasured));
    RGFloorCoverSource->SetItemText(1, Q(t.txtCalculated));
    CBFloorCoverHasUnderlay->setItemText(0, Q(UnderlayText(false, t)));
    CBFloorCoverHasUnderlay->setItemText(1, Q(UnderlayText(true, t)));
    ShowAdvancedCaptions();
}

void TFMFloorCoverProperties::ShowAdvancedCaptions()
{
    const TInterfaceTexts& t = texts_;
    // Each showing starts with the "Show" caption, whatever the groups show.
    const QString caption = Q(t.txtShow) + " " + Q(t.txtAdvanced) + "...";
    BTFloorCoverShowAdvanced->setText(caption);
    BTUnderlayShowAdvanced->setText(caption);
}

// The engine's error becomes a message box and a false return, which callers use to refuse or keep
// the reading. On success, DeltaL takes the measured or the calculated improvement according to
// the covering's source.
bool TFMFloorCoverProperties::Recompute(TFloorCover& cover)
{
    try {
        CalcFloorCoverImprovement(cover, joist_, floorLength_);
    } catch (const EngineError& error) {
        Messages().Error(this, MessageTitle, QString::fromUtf8(error.what()));
        return false;
    }
    cover.DeltaL = cover.Source == OrvelDataSource::Measured ? cover.MeasuredDeltaL : cover.CalculatedDeltaL;
    return true;
}

// Lengths are shown as the stored SI value times LengthFactor, and densities times DensityFactor.
// The covering's modulus is scaled by ModulusFactor and then divided by 1e9, the underlay's by
// 1e6. ReadInto's checks and the stiffness handlers use the same divisors.
bool TFMFloorCoverProperties::FillFields()
{
    const char separator = services_.Units.DecimalSeparator;
    const TInterfaceTexts& t = texts_;
    // Set first, so any ReadFields that the writes below set off returns at once instead of
    // reading half-filled fields.
    filling_ = true;
    TFloorCover& c = FFLoorCover;
    LEFloorCoverName->setText(Q(c.Name.str()));
    LEFloorCoverThickness->setText(
        ShownFixedText(c.Thickness * services_.Units.LengthFactor, 4, 1, separator));
    LEUnderlayThickness->setText(
        ShownFixedText(c.UnderlayThickness * services_.Units.LengthFactor, 4, 1, separator));
    LBFlooringType->setText(Q(t.txtType2) + ": " + Q(FloorCategoryText(c.Category, t)));
    LBBaseFloorType->setText(Q(t.txtBaseFloorType) + ": " + Q(BaseFloorText(c.CoverType, t)));
    LBFloorCoverGeneralHasUnderlay->setText(Q(t.txtUnderlay) + ": " + Q(UnderlayText(c.Underlay, t)));
    CBFloorCoverHasUnderlay->setCurrentIndex(c.Underlay ? 1 : 0);
    RGFloorCoverSource->SetItemIndex(static_cast<int>(c.Source));

    LEFloorCoverDensity->setText(ShownFixedText(c.Density * services_.Units.DensityFactor, 6,
                                                Decimals(-1, services_.Units), separator));
    LEUnderlayDensity->setText(ShownFixedText(c.UnderlayDensity * services_.Units.DensityFactor, 6,
                                              Decimals(-1, services_.Units), separator));
    LEFloorCoverYoungs->setText(ShownFixedText(c.ElasticModulus * services_.Units.ModulusFactor / 1e9, 6,
                                               Decimals(3, services_.Units), separator));
    LEUnderlayYoungs->setText(ShownFixedText(c.UnderlayElasticModulus * services_.Units.ModulusFactor / 1e6,
                                             6, Decimals(3, services_.Units), separator));
    LEFloorCoverDamping->setText(ShownFixedText(c.Damping, 6, Decimals(2, services_.Units), separator));
    LEUnderlayDamping->setText(ShownFixedText(c.UnderlayDamping, 6, Decimals(2, services_.Units), separator));
    LEFLoorCoverOrthoRatio->setText(
        ShownFixedText(c.OrthotropicRatio, 6, Decimals(2, services_.Units), separator));

    PanelFloorCoverDisplay->Show(c.Colour, c.Texture);
    PanelUnderlayDisplay->Show(c.UnderlayColour, c.UnderlayTexture);

    // The recompute runs on the working copy itself, so the stiffness, ratings and resonance shown
    // next come from it. A failed recompute still fills the rest, and its result is returned.
    const bool computed = Recompute(c);
    // Stored in SI and shown divided by 1e6 with no decimals, to match the "(MN/m3)" unit label.
    LeDynamicStiffness->setText(ShownFixedText(c.DynamicStiffness / 1e6, 6, 0, separator));

    // The rating kind follows the evaluation standard, while the caption prefix follows the rating
    // mode passed in.
    const std::uint8_t kind = options_.EvaluationStandard == 1 ? DeltaIICRatingKind : DeltaLwRatingKind;
    const QString prefix = QString::fromUtf8(ratingMode_ == RatingModeIIC ? "\u0394IIC" : "\u0394Lw");
    LBDeltaLw->setText(prefix + " " + QString::number(FloorCoverRatingText(kind, c.DeltaL)));
    LBCalculatedDeltaLw->setText(Q(t.txtCalculated) + " " + prefix + " " +
                                 QString::number(FloorCoverRatingText(kind, c.CalculatedDeltaL)));
    LBFloorCoverResFreq->setText(Q(t.txtResonantFrequency).trimmed() + " " +
                                 ShownFixedText(c.ResonanceFrequency, 4, 0, separator) + " Hz");
    Enable(FloorCoverEnabling(c, texts_));
    filling_ = false;
    return computed;
}

// The always-enabled set includes LEUnderlayThickness, but its own flag is applied after it, so
// that flag decides.
void TFMFloorCoverProperties::Enable(const TFloorCoverEnabling& e)
{
    const auto enable = [](std::initializer_list<QWidget*> widgets, bool on) {
        for (QWidget* w : widgets)
            w->setEnabled(on);
    };
    const auto buddy = [this](const char* name) { return FindControl<QLabel>(this, name); };
    enable({LEFloorCoverName, RGFloorCoverSource, LEFloorCoverThickness, LEUnderlayThickness,
            PanelFloorCoverDisplay, PanelUnderlayDisplay, BTFloorCoverTexture, BTUnderlayTexture,
            LeDynamicStiffness},
           true);
    enable({LEFloorCoverDensity, LBFloorCoverDensityUnit, buddy("LBFloorCoverDensity")}, e.CoverDensity);
    enable({LEFloorCoverYoungs, LBFloorCoverYoungsUnit, buddy("LBFloorCoverYoungs")}, e.CoverYoungs);
    enable({LEFloorCoverDamping, buddy("LBFloorCoverDamping")}, e.CoverDamping);
    enable({LEFLoorCoverOrthoRatio, buddy("LBFLoorCoverOrthoRatio")}, e.CoverOrthoRatio);
    enable({LEUnderlayThickness, LBUnderlayThicknessUnit, buddy("LBUnderlayThickness")}, e.UnderlayThickness);
    enable({LEUnderlayDensity, LBUnderlayDensityUnit}, e.UnderlayDensity);
    enable({LEUnderlayYoungs, LBUnderlayYoungsUnit, buddy("LBUnderlayYoungs")}, e.UnderlayYoungs);
    enable({LEUnderlayDamping, buddy("LBUnderlayDamping")}, e.UnderlayDamping);
    for (QLabel* label : {LBFlooringType, LBBaseFloorType, LBFloorCoverGeneralHasUnderlay, LBFloorCoverSource,
                          LBFloorCoverColour, LBUnderlayColour})
        Colour(label, InformationColour);
    // Results are greyed rather than disabled, so they stay readable when the kind has no model.
    for (QLabel* label : {LBCalculatedDeltaLw, LBFloorCoverResFreq})
        Colour(label, e.ResultsActive ? ResultColour : GreyedColour);
    // The note, which explains why calculations are not active, shows as the tooltip of both
    // advanced groups.
    const QString note = Q(e.Note);
    GBFloorCoverAdvanced->setToolTip(note);
    GBUnderlayAdvanced->setToolTip(note);
}

// The enabling comes from `cover` as it stands, before this reading applies the source and
// underlay choices now in the dialog. A changed choice therefore decides the enabling from the
// refill that follows.
bool TFMFloorCoverProperties::ReadInto(TFloorCover& cover)
{
    const char separator = services_.Units.DecimalSeparator;
    // Only the fields the covering's kind calculates with are read; a disabled field keeps
    // the covering's own value, unrounded by its display. The underlay's density, never
    // shown, is kept as well.
    const TFloorCoverEnabling e = FloorCoverEnabling(cover, texts_);
    // A field is named by its label's current caption, or by the label's object name when no such
    // label is found.
    const auto name = [this](const char* label) {
        auto* l = FindControl<QLabel>(this, label);
        return FieldName(l ? l->text() : QString(label));
    };
    const bool hasUnderlay = CBFloorCoverHasUnderlay->currentIndex() == 1;
    TFieldReader reader(separator);
    // The covering's thickness is always read and must be above zero.
    const double thickness =
        reader.Number(LEFloorCoverThickness, name("LBFloorCoverThickness"), ValueRule::Positive);
    // With an underlay its thickness must be above zero, and without one zero is allowed. A
    // disabled field's kept value is put into display units here because it is divided by
    // LengthFactor with the typed value below. For example, 0.003 m with a factor of 1000 becomes
    // 3 and then 0.003 again.
    const double underlayThickness =
        e.UnderlayThickness ? reader.Number(LEUnderlayThickness, Q(texts_.txtUnderlayThickness),
                                            hasUnderlay ? ValueRule::Positive : ValueRule::NotNegative)
                            : cover.UnderlayThickness * services_.Units.LengthFactor;
    // Values in SI units, within the ranges a project file's reader checks.
    auto optional = [&](bool enabled, QLineEdit* field, const QString& label, const TValueCheck& check,
                        double kept) { return enabled ? reader.Number(field, label, check) : kept; };
    const TInterfaceTexts& t = texts_;
    const QString underlay = Q(t.txtUnderlay) + " ";
    // Loss factors are plain numbers: factor 1 and no unit.
    const TValueCheck loss{InputRange::LossFactor, 1, QString()};
    // Each check's factor is the one FillFields multiplied by, so the reader returns SI values, as
    // the kept values already are.
    const double density =
        optional(e.CoverDensity, LEFloorCoverDensity, name("LBFloorCoverDensity"),
                 TValueCheck{MaterialRange::Density, services_.Units.DensityFactor, Q(t.txtUnitDensity).trimmed()}, cover.Density);
    const double modulus =
        optional(e.CoverYoungs, LEFloorCoverYoungs, name("LBFloorCoverYoungs"),
                 TValueCheck{MaterialRange::YoungsModulus, services_.Units.ModulusFactor / 1e9, Q(t.txtUnitModulus).trimmed()},
                 cover.ElasticModulus);
    const double underlayModulus = optional(
        e.UnderlayYoungs, LEUnderlayYoungs, underlay + name("LBUnderlayYoungs"),
        TValueCheck{MaterialRange::YoungsModulus, services_.Units.ModulusFactor / 1e6, Q(t.txtUnitCoreModulus).trimmed()},
        cover.UnderlayElasticModulus);
    const double damping =
        optional(e.CoverDamping, LEFloorCoverDamping, name("LBFloorCoverDamping"), loss, cover.Damping);
    const double underlayDamping = optional(e.UnderlayDamping, LEUnderlayDamping,
                                            underlay + name("LBUnderlayDamping"), loss, cover.UnderlayDamping);
    const double ratio = optional(e.CoverOrthoRatio, LEFLoorCoverOrthoRatio, name("LBFLoorCoverOrthoRatio"),
                                  TValueCheck{MaterialRange::StiffnessRatio, 1, QString()}, cover.OrthotropicRatio);
    // Any refusal is shown and nothing is changed.
    if (ShowRefusal(this, reader))
        return false;

    // Starting from `cover` carries over what this reading does not touch, such as the dynamic
    // stiffness and the hidden underlay density.
    TFloorCover read = cover;
    read.Name = LEFloorCoverName->text().toStdString();
    // A thickness above its largest is set back to `reset`, with a message that names it.
    const auto withinLargest = [&](double typed, double largest, double reset, const std::string& exceeded) {
        if (!(typed > largest))
            return typed;
        Messages().Information(this, MessageTitle,
                               (Q(exceeded) +
                                ShownFixedText(reset * services_.Units.LengthFactor, 6, 0, separator) +
                                Q(texts_.txtUnitThickness))
                                   .trimmed());
        return reset;
    };
    read.Thickness = withinLargest(thickness / services_.Units.LengthFactor, LargestFloorCoverThickness,
                                   FloorCoverThicknessReset, texts_.txtTheMaximumFloorCoverThicknessExceeded);
    read.UnderlayThickness =
        withinLargest(underlayThickness / services_.Units.LengthFactor, LargestUnderlayThickness,
                      UnderlayThicknessReset, texts_.txtTheMaximumUnderlayThicknessExceededThickness);
    read.Underlay = hasUnderlay;
    read.Source =
        RGFloorCoverSource->ItemIndex() == 1 ? OrvelDataSource::Calculated : OrvelDataSource::Measured;
    read.Density = density;
    read.ElasticModulus = modulus;
    read.UnderlayElasticModulus = underlayModulus;
    read.Damping = damping;
    read.UnderlayDamping = underlayDamping;
    read.OrthotropicRatio = ratio;
    read.Colour = PanelFloorCoverDisplay->Colour();
    read.UnderlayColour = PanelUnderlayDisplay->Colour();
    read.Texture = PanelFloorCoverDisplay->Texture();
    read.UnderlayTexture = PanelUnderlayDisplay->Texture();
    // `cover` is replaced only when the recompute succeeds, so a failed reading leaves it as it
    // was.
    if (!Recompute(read))
        return false;
    cover = read;
    return true;
}

bool TFMFloorCoverProperties::ReadFields()
{
    // A call made while FillFields runs reads nothing and counts as a success.
    if (filling_)
        return true;
    TFloorCover read = FFLoorCover;
    // On failure the working copy keeps its values, and the choices are set back to match it.
    if (!ReadInto(read)) {
        // The choices that started the reading go back to the working copy's.
        const QSignalBlocker blockUnderlay(CBFloorCoverHasUnderlay);
        CBFloorCoverHasUnderlay->setCurrentIndex(FFLoorCover.Underlay ? 1 : 0);
        RGFloorCoverSource->SetItemIndex(static_cast<int>(FFLoorCover.Source));
        return false;
    }
    // The refill shows the values as stored and rounded, and applies the enabling for the new
    // choices.
    FFLoorCover = read;
    FillFields();
    return true;
}

// The typed stiffness is in MN/m3, and the underlay modulus shown is stiffness times the copy's
// underlay thickness. For example, 10 typed with a 0.005 m underlay and a ModulusFactor of 1 gives
// 1e7 N/m3 and a modulus shown as 0.05. Only the modulus field's text changes here; the modulus
// reaches the copy when the fields are next read or the modulus field is left.
void TFMFloorCoverProperties::LeDynamicStiffnessChange()
{
    const char separator = services_.Units.DecimalSeparator;
    // Text that is no number yet changes nothing while it is typed.
    const std::optional<double> stiffness =
        ParseRealWithSeparator(LeDynamicStiffness->text().toStdString(), separator);
    if (!stiffness || !std::isfinite(*stiffness))
        return;
    FFLoorCover.DynamicStiffness = *stiffness * 1e6;
    LEUnderlayYoungs->setText(ShownFixedText(FFLoorCover.DynamicStiffness * services_.Units.ModulusFactor *
                                                 FFLoorCover.UnderlayThickness / 1e6,
                                             6, 6, separator));
}

void TFMFloorCoverProperties::LEUnderlayYoungsExit()
{
    const char separator = services_.Units.DecimalSeparator;
    const std::optional<double> modulus =
        ParseRealWithSeparator(LEUnderlayYoungs->text().toStdString(), separator);
    if (!modulus || !std::isfinite(*modulus))
        return; // refused by name when the dialog is accepted
    // The shown modulus goes back to SI by the inverse of the scaling FillFields used.
    FFLoorCover.UnderlayElasticModulus = *modulus * 1e6 / services_.Units.ModulusFactor;
    // With no underlay thickness the stiffness cannot be derived, so it keeps its earlier value.
    if (FFLoorCover.UnderlayThickness == 0)
        return;
    // The reverse of LeDynamicStiffnessChange: 5e4 Pa over 0.005 m gives 1e7 N/m3, shown as 10.
    FFLoorCover.DynamicStiffness = FFLoorCover.UnderlayElasticModulus / FFLoorCover.UnderlayThickness;
    LeDynamicStiffness->setText(ShownFixedText(FFLoorCover.DynamicStiffness / 1e6, 6, 0, separator));
}

void TFMFloorCoverProperties::ColourClick(bool underlay)
{
    // Without a colour chooser, clicking the swatch does nothing.
    if (!services_.ChooseColour)
        return;
    const std::int32_t current = underlay ? FFLoorCover.UnderlayColour : FFLoorCover.Colour;
    const std::optional<std::int32_t> chosen = services_.ChooseColour(this, current);
    // A cancelled or unchanged choice causes no reading.
    if (!chosen || *chosen == current)
        return;
    TSwatch* swatch = underlay ? PanelUnderlayDisplay : PanelFloorCoverDisplay;
    // The swatch keeps its texture, and ReadInto takes the new colour from it.
    swatch->Show(*chosen, swatch->Texture());
    ReadFields();
}

void TFMFloorCoverProperties::TextureClick(bool underlay)
{
    if (!services_.ChooseTexture)
        return;
    // The texture is changed in the working copy through this reference, without a reading or a
    // recompute.
    std::int32_t& texture = underlay ? FFLoorCover.UnderlayTexture : FFLoorCover.Texture;
    const std::int32_t colour = underlay ? FFLoorCover.UnderlayColour : FFLoorCover.Colour;
    const std::optional<std::int32_t> chosen = services_.ChooseTexture(this, colour, texture);
    if (!chosen || *chosen == texture)
        return;
    texture = *chosen;
    (underlay ? PanelUnderlayDisplay : PanelFloorCoverDisplay)->Show(colour, texture);
}

void TFMFloorCoverProperties::AdvancedClick()
{
    const TInterfaceTexts& t = texts_;
    // The caption offers the opposite of the state the groups are about to take.
    const QString caption = advancedShown_ ? Q(t.txtShow) + " " + Q(t.txtAdvanced) + "..."
                                           : "<< " + Q(t.txtHide) + " " + Q(t.txtAdvanced);
    // Both groups are toggled together, so either tab's button shows or hides both.
    GBFloorCoverAdvanced->setVisible(!advancedShown_);
    GBUnderlayAdvanced->setVisible(!advancedShown_);
    BTFloorCoverShowAdvanced->setText(caption);
    BTUnderlayShowAdvanced->setText(caption);
    advancedShown_ = !advancedShown_;
}

void TFMFloorCoverProperties::BbOkClick()
{
    // A refused or failed reading keeps the dialog open with the working copy unchanged.
    if (ReadFields())
        accept();
}

bool EditFloorCover(QWidget* parent, TFloorCover& cover, const TJoist& joist, double floorLength,
                    std::uint8_t ratingMode, bool& advancedShown, const TDialogServices& services,
                    const TInterfaceTexts& texts, const TProgramOptions& options)
{
    TFMFloorCoverProperties dialog(cover, joist, floorLength, ratingMode, advancedShown, services, texts,
                                   options, parent);
    const int result = RunDialog(services, dialog);
    // The advanced state goes back to the caller whether or not the dialog is accepted.
    advancedShown = dialog.AdvancedShown();
    if (result != QDialog::Accepted)
        return false;
    // Only an accepted dialog changes the caller's covering.
    cover = dialog.FFLoorCover;
    return true;
}
