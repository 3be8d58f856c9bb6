/*
 * Edits one absorber layer of a construction. EditAbsorber maps the current page to the facing or
 * a frame cavity, loads that infill into TFmAbsorberProperties with FormShow and runs the dialog.
 * On acceptance it writes EditedAbsorber back. The dialog shows thickness and density in the
 * program's display units and keeps the colour in a hidden field mirrored by a swatch. On Close it
 * reads and range-checks every field before accepting. A separate estimator group computes a flow
 * resistivity from fibre type and density by a power law, without touching the edited absorber.
 */
#include "app/absorber_dialog.h"

#include "app/controls.h"
#include "app/dialog_fields.h"
#include "app/element_dialog_texts.h"
#include "app/main_window.h"
#include "app/material_value_checks.h"
#include "app/message_box_notifier.h"
#include "app/swatch.h"
#include "widgets/dialog_buttons.h"
#include "widgets/message_box.h"
#include "widgets/named_widget.h"
#include "widgets/qt_text.h"

#include "engine/display_units.h"
#include "engine/interface_texts.h"
#include "engine/number_format.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <cmath>

namespace {

// σ = a·ρ^b for glass fibre, mineral wool and polyester blankets.
struct FibreLaw {
    double Factor;
    double Exponent;
};
// Indexed in the fibre type radio group's item order, which matches the order of materials named
// above.
constexpr FibreLaw FibreLaws[] = {{210, 1.33}, {70, 1.44}, {77, 1.29}};

// The estimator's fall-backs for a text that is no number (the density in the unit shown).
constexpr double UntypedFlowResistivity = 1000;
constexpr double UntypedDensity = 10;
// The density the estimator starts at, kg/m³: a light glass-fibre blanket.
constexpr double StartingDensity = 10;

} // namespace

// An index outside FibreLaws returns typed unchanged; density must be in kg/m³. For fibreglass at
// 10 kg/m³ the result is 210·10^1.33 ≈ 210·21.38 ≈ 4490.
double EstimatedFlowResistivity(int fibreType, double density, double typed)
{
    if (fibreType < 0 || fibreType >= static_cast<int>(std::size(FibreLaws)))
        return typed;
    const FibreLaw& law = FibreLaws[fibreType];
    return law.Factor * std::pow(density, law.Exponent);
}

TFmAbsorberProperties::TFmAbsorberProperties(TDialogServices services, const TInterfaceTexts& texts,
                                             const TProgramOptions& options, QWidget* parent)
    : QDialog(parent), services_(std::move(services)), texts_(texts)
{
    setObjectName("FmAbsorberProperties");
    setWindowTitle("Absorber Properties");

    auto* properties = NewNamed<QGroupBox>("GbProperties", "Properties", this);
    auto* grid = new QGridLayout(properties);
    LeName = AddLabelledEdit(grid, 0, 0, "LeName", "Name", properties);
    grid->addWidget(LeName, 0, 1, 1, 3);
    LeThickness = AddLabelledEdit(grid, 1, 0, "LeThickness", "Thickness", properties);
    LBAbsorptionThicknessUnits = NewNamed<QLabel>("LBAbsorptionThicknessUnits", "(mm)", properties);
    grid->addWidget(LBAbsorptionThicknessUnits, 1, 2);
    LeDensity = AddLabelledEdit(grid, 2, 0, "LeDensity", "Density", properties);
    LBAbsorptionDensityUnits = NewNamed<QLabel>("LBAbsorptionDensityUnits", "(kg/m3)", properties);
    grid->addWidget(LBAbsorptionDensityUnits, 2, 2);
    LeFlowResistivity = AddLabelledEdit(grid, 3, 0, "LeFlowResistivity", "Flow Resistivity", properties);
    LBAbsorptionDampingUnits = NewNamed<QLabel>("LBAbsorptionDampingUnits", "(Pa.s/m2)", properties);
    grid->addWidget(LBAbsorptionDampingUnits, 3, 2);
    LeColour = AddLabelledEdit(grid, 4, 0, "LeColour", "Colour", properties);
    // The colour shows as its swatch; its stored number, which the dialog reads and the
    // languages name the row by, stays out of sight.
    LeColour->setVisible(false);
    auto* colourRow = new QHBoxLayout;
    auto* swatch = new TSwatch("PnColour", properties);
    PnColour = swatch;
    SbEdit = NewNamed<QToolButton>("SbEdit", properties);
    SbEdit->setText(QString::fromUtf8("\u2026"));
    colourRow->addWidget(swatch);
    colourRow->addWidget(SbEdit);
    colourRow->addStretch();
    grid->addLayout(colourRow, 4, 1, 1, 3);
    for (QLineEdit* field : {LeThickness, LeDensity, LeFlowResistivity})
        field->setMaximumWidth(90);
    grid->setColumnStretch(3, 1);

    auto* estimator = NewNamed<QGroupBox>("GbRFCalc", "Flow Resistivity Estimator", this);
    auto* estimatorGrid = new QGridLayout(estimator);
    RgFibreType = new TRadioGroup("RgFibreType", 1, estimator);
    RgFibreType->setTitle("Fibre Type");
    RgFibreType->SetItems({"Fibreglass", "Mineral Wool", "Polyester"});
    RgFibreType->SetItemIndex(FibreType::Fibreglass);
    estimatorGrid->addWidget(RgFibreType, 0, 0, 3, 1);
    LeDensityCalculator =
        AddLabelledEdit(estimatorGrid, 0, 1, "LeDensityCalculator", "Density (kg/m3)", estimator);
    // The starting density is held in kg/m³ and multiplied by DensityFactor to show it in the
    // user's unit; BbCalculateClick divides by the same factor to go back.
    LeDensityCalculator->setText(ShownGeneralText(StartingDensity * services_.Units.DensityFactor, 4,
                                                  services_.Units.DecimalSeparator));
    LeFlowResistivityCalculator = AddLabelledEdit(estimatorGrid, 1, 1, "LeFlowResistivityCalculator",
                                                  "Flow Resistivity (Rayls/m)", estimator);
    LeFlowResistivityCalculator->setText("100");
    for (QLineEdit* field : {LeDensityCalculator, LeFlowResistivityCalculator})
        field->setMaximumWidth(90);
    BbCalculate = NewNamed<QPushButton>("BbCalculate", "Calculate", estimator);
    estimatorGrid->addWidget(BbCalculate, 2, 2, Qt::AlignLeft);
    estimatorGrid->setColumnStretch(3, 1);

    // The accept button calls BbCloseClick, which accepts only after ReadFields succeeds.
    const TClosingButtons buttons = MakeCheckedClosingButtons(
        this, [this] { BbCloseClick(); }, "BbClose", "BbCancel", "&Close", "Cancel");
    BbClose = buttons.Accept;
    BbCancel = buttons.Reject;
    StackAboveClosingButtons(this, {properties, estimator}, buttons);

    connect(BbCalculate, &QPushButton::clicked, this, [this] { BbCalculateClick(); });
    connect(SbEdit, &QToolButton::clicked, this, [this] { SbEditClick(); });
    connect(swatch, &TSwatch::clicked, this, [this] { SbEditClick(); });
    ApplyElementDialogTexts(this, texts_, options);
}

void TFmAbsorberProperties::FormShow(const TInfill& absorber)
{
    // Labels and unit captions are reset from the language texts on each call, so the units shown
    // match the factors used below.
    const char separator = services_.Units.DecimalSeparator;
    const TInterfaceTexts& t = texts_;
    if (QLabel* label = EditLabel(LeThickness))
        label->setText(Q(t.txtThickness).trimmed());
    LBAbsorptionThicknessUnits->setText(Q(t.txtUnitThicknessBracketed));
    if (QLabel* label = EditLabel(LeDensity))
        label->setText(Q(t.txtDensity));
    if (QLabel* label = EditLabel(LeDensityCalculator))
        label->setText(Q(t.txtDensity) + " " + Q(t.txtUnitDensityBracketed).trimmed());
    LBAbsorptionDensityUnits->setText(Q(t.txtUnitDensityBracketed).trimmed());
    LBAbsorptionDampingUnits->setText("(" + Q(t.txtUnitFlowResistivity).trimmed() + ")");

    // The whole infill is kept, so fields the dialog does not show pass into EditedAbsorber
    // unchanged.
    EditedAbsorber = absorber;
    LeName->setText(Q(absorber.Description));
    // Density and thickness are converted to display units. Flow resistivity is shown as stored,
    // matching the factor 1 that ReadFields uses for it.
    LeDensity->setText(ShownFixedText(absorber.Density * services_.Units.DensityFactor, 5, 2, separator));
    LeFlowResistivity->setText(ShownFixedText(absorber.FlowResistivity, 5, 0, separator));
    LeThickness->setText(ShownFixedText(absorber.Thickness * services_.Units.LengthFactor, 5, 1, separator));
    ShowColour(absorber.Colour);
}

void TFmAbsorberProperties::ShowColour(std::int32_t colour)
{
    // The hidden edit holds the colour number that ReadFields reads back; the swatch only displays
    // it.
    LeColour->setText(QString::number(colour));
    static_cast<TSwatch*>(PnColour)->Show(colour, 0);
}

bool TFmAbsorberProperties::ReadFields()
{
    // Within the ranges a project file's reader checks.
    const TInterfaceTexts& t = texts_;
    // All four fields are read before ShowRefusal decides. EditedAbsorber changes only after it
    // reports no refusal, so a refused Close leaves the loaded values intact.
    TFieldReader reader(services_.Units.DecimalSeparator);
    const double thickness =
        reader.Number(LeThickness, FieldName(EditLabel(LeThickness)->text()),
                      TValueCheck{MaterialRange::Thickness, services_.Units.LengthFactor, Q(t.txtUnitThickness).trimmed()});
    const double density =
        reader.Number(LeDensity, FieldName(EditLabel(LeDensity)->text()),
                      TValueCheck{MaterialRange::AbsorberDensity, services_.Units.DensityFactor, Q(t.txtUnitDensity).trimmed()});
    const double flowResistivity = reader.Number(
        LeFlowResistivity, FieldName(EditLabel(LeFlowResistivity)->text()),
        TValueCheck{AboveLowest(InputRange::FlowResistivity), 1, Q(t.txtUnitFlowResistivity).trimmed()});
    const std::int32_t colour = reader.Integer(LeColour, FieldName(EditLabel(LeColour)->text()));
    if (ShowRefusal(this, reader))
        return false;
    EditedAbsorber.Description = LeName->text().toStdString();
    EditedAbsorber.Density = density;
    EditedAbsorber.FlowResistivity = flowResistivity;
    EditedAbsorber.Thickness = thickness;
    EditedAbsorber.Colour = colour;
    return true;
}

void TFmAbsorberProperties::BbCalculateClick()
{
    const char separator = services_.Units.DecimalSeparator;
    // Texts that do not parse fall back to 1000 and 10. The density is parsed in the shown unit
    // and divided by DensityFactor to reach kg/m³.
    const double typed = ParseRealWithSeparator(LeFlowResistivityCalculator->text().toStdString(), separator)
                             .value_or(UntypedFlowResistivity);
    const double density = ParseRealWithSeparator(LeDensityCalculator->text().toStdString(), separator)
                               .value_or(UntypedDensity) /
                           services_.Units.DensityFactor;
    // A blanket without mass has no flow resistivity to estimate.
    if (!(density > 0) || !std::isfinite(density)) {
        // Zero, negative, NaN (which fails density > 0) and infinite densities all end here, with
        // an error naming the field and the text typed.
        Messages().Error(this, MessageTitle,
                         FieldName(EditLabel(LeDensityCalculator)->text()) + " must be greater than zero ('" +
                             LeDensityCalculator->text() + "').");
        return;
    }
    // The typed flow resistivity comes back only when the fibre index is out of range. The result
    // is shown with no decimals: about 4490 for fibreglass at 10 kg/m³.
    const double estimate = EstimatedFlowResistivity(RgFibreType->ItemIndex(), density, typed);
    LeFlowResistivityCalculator->setText(ShownFixedText(estimate, 6, 0, separator));
}

void TFmAbsorberProperties::SbEditClick()
{
    // The hidden field's number is preferred, with the loaded colour used when it does not parse.
    // Without a ChooseColour service nothing happens, and an empty result keeps the colour.
    const std::int32_t current = ParseInteger(LeColour->text().toStdString()).value_or(EditedAbsorber.Colour);
    if (!services_.ChooseColour)
        return;
    if (const std::optional<std::int32_t> chosen = services_.ChooseColour(this, current))
        ShowColour(*chosen);
}

void TFmAbsorberProperties::BbCloseClick()
{
    // The dialog stays open while any field is refused.
    if (ReadFields())
        accept();
}

std::optional<std::size_t> AbsorberCavityOfPage(int page)
{
    // Only the three frame pages have a cavity absorber, numbered 0 to 2; every other page gives
    // no cavity.
    switch (page) {
    case ConstructionPage::Frame1:
        return 0;
    case ConstructionPage::Frame2:
        return 1;
    case ConstructionPage::Frame3:
        return 2;
    default:
        return std::nullopt;
    }
}

bool EditAbsorber(QWidget* parent, TConstruction& construction, int page, bool ceilingCavities,
                  const TDialogServices& services, const TInterfaceTexts& texts,
                  const TProgramOptions& options)
{
    const std::optional<std::size_t> cavity = AbsorberCavityOfPage(page);
    const bool facing = page == ConstructionPage::Facing;
    // A page with neither a frame cavity nor the facing opens no dialog and reports no change.
    if (!cavity && !facing)
        return false;
    TFmAbsorberProperties dialog(services, texts, options, parent);
    // The cast gives both arms of the conditional the same type. With ceilingCavities the dialog
    // loads the cavity three places further on, so Frame2 loads Cavities[4].
    dialog.FormShow(facing ? static_cast<const TInfill&>(construction.FacingMaterial)
                           : construction.Cavities[*cavity + (ceilingCavities ? 3 : 0)].Absorber);
    const int result = RunDialog(services, dialog);
    // Anything but acceptance leaves the construction untouched and returns false.
    if (result != QDialog::Accepted)
        return false;
    const TInfill& a = dialog.EditedAbsorber;
    if (facing) {
        // The facing keeps its own name.
        InitFacingMaterial(construction.FacingMaterial, a.Colour, a.Thickness, a.Density, a.FlowResistivity);
    } else {
        // The edit goes to both the cavity and the one three places on. For Frame2 both
        // Cavities[1] and Cavities[4] receive it, whichever one was loaded.
        for (std::size_t k : {*cavity, *cavity + 3})
            SetInfill(construction.Cavities[k].Absorber, a.Description, a.Colour, a.Thickness, a.Density,
                      a.FlowResistivity);
    }
    return true;
}
