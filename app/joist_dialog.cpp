/*
 * Edits a copy of a joist in a dialog. The constructor builds three groups: the type choice, the
 * custom material fields and the dimensions. It then runs FormActivate, which fills the fields
 * from Joist. Choosing a type sets Joist.Beam and enables or disables the material fields.
 * Finishing an edit of the depth or width reads every field into a copy, runs CalcJoist on it,
 * keeps the copy and updates the flexural rigidity label. OK reads the fields again and accepts
 * only if they pass. EditJoist returns the joist and the typed depth text only when the dialog is
 * accepted.
 */
#include "app/joist_dialog.h"

#include "app/controls.h"
#include "app/dialog_fields.h"
#include "app/material_value_checks.h"
#include "app/element_dialog_texts.h"
#include "app/message_box_notifier.h"
#include "widgets/named_widget.h"
#include "app/program_settings.h"
#include "widgets/dialog_buttons.h"
#include "widgets/message_box.h"
#include "widgets/qt_text.h"

#include "engine/display_units.h"
#include "engine/engine_error.h"
#include "engine/floor_response.h"
#include "engine/interface_texts.h"
#include "engine/text_helpers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <tuple>

namespace {

// Whole numbers in the display unit, as the width and depth fields show them.
QString Whole(double value, char separator)
{
    // Zero decimal places, so a length shows in whole display units whatever fraction it has.
    return ShownFixedText(value, 15, 0, separator);
}

// A row of a group's grid: a label, a number field and (when named) its unit label, made
// in that order.
std::tuple<QLabel*, QLineEdit*, QLabel*> AddNumberRow(QGridLayout* grid, int row, QWidget* group,
                                                      const char* label, const char* field, const char* unit)
{
    // The three widgets come back as a tuple so the constructor can std::tie them to its members.
    // A row made without a unit gives nullptr in the third place, which the damping row drops
    // through std::ignore.
    auto* labelWidget = NewNamed<QLabel>(label, group);
    QLineEdit* fieldWidget = NumberField(field, group, 80);
    QLabel* unitWidget = unit ? NewNamed<QLabel>(unit, group) : nullptr;
    grid->addWidget(labelWidget, row, 0);
    grid->addWidget(fieldWidget, row, 1);
    if (unitWidget)
        grid->addWidget(unitWidget, row, 2);
    return {labelWidget, fieldWidget, unitWidget};
}

// Timber, the joist of the automatic choice.
constexpr double TimberDensity = 490;     // kg/m³
// Given in GPa, unlike Joist.Modulus, which holds pascals: FormActivate divides by 1e9 before
// applying ModulusFactor, and this constant gets no such division.
constexpr double TimberModulusGPa = 4.95; // GPa
constexpr double TimberEta = 0.035;

} // namespace

TFmJoistDialog::TFmJoistDialog(const TJoist& joist, TJoistDialogContext context, const TInterfaceTexts& texts,
                               const TProgramOptions& options, QWidget* parent)
    : QDialog(parent), Joist(joist), context_(context), texts_(texts)
{
    setObjectName("FmJoistDialog");
    setWindowTitle("Joist properties");

    // Item 0 is the automatic joist and item 1 the custom one; JoistToggle and ReadFields test for
    // index 1.
    JoistTypeRadioGroup = new TRadioGroup("JoistTypeRadioGroup", 1, this);
    JoistTypeRadioGroup->setTitle("Type");
    JoistTypeRadioGroup->SetItems({"Automatic (Timber joists or ZGirt)", "Custom Joists"});

    CustomJoistsGroupBox = NewNamed<QGroupBox>("CustomJoistsGroupBox", "Custom Joists", this);
    auto* custom = new QGridLayout(CustomJoistsGroupBox);
    std::tie(JoistDensityLabel, JoistDensityEdit, DensityUnitLabel) = AddNumberRow(
        custom, 0, CustomJoistsGroupBox, "JoistDensityLabel", "JoistDensityEdit", "DensityUnitLabel");
    std::tie(JoistYoungsLabel, JoistYoungsEdit, YoungsUnitLabel) = AddNumberRow(
        custom, 1, CustomJoistsGroupBox, "JoistYoungsLabel", "JoistYoungsEdit", "YoungsUnitLabel");
    std::tie(JoistDampingLabel, JoistDampingEdit, std::ignore) =
        AddNumberRow(custom, 2, CustomJoistsGroupBox, "JoistDampingLabel", "JoistDampingEdit", nullptr);
    JoistDefaultButton =
        NewNamed<QPushButton>("JoistDefaultButton", "Change to default", CustomJoistsGroupBox);
    JoistDefaultLabel = NewNamed<QLabel>("JoistDefaultLabel", CustomJoistsGroupBox);
    JoistDefaultLabel->setText("The default joist type is timber.");
    custom->addWidget(JoistDefaultButton, 3, 0);
    custom->addWidget(JoistDefaultLabel, 3, 1, 1, 3);
    custom->setColumnStretch(3, 1);

    JoistDimensionsGroupBox = NewNamed<QGroupBox>("JoistDimensionsGroupBox", "Dimensions", this);
    auto* dimensions = new QGridLayout(JoistDimensionsGroupBox);
    std::tie(JoistDepthLabel, JoistDepthEdit, Label42) =
        AddNumberRow(dimensions, 0, JoistDimensionsGroupBox, "JoistDepthLabel", "JoistDepthEdit", "Label42");
    std::tie(JoistWidthLabel, JoistWidthEdit, Label43) =
        AddNumberRow(dimensions, 1, JoistDimensionsGroupBox, "JoistWidthLabel", "JoistWidthEdit", "Label43");
    JoistLengthLabel = NewNamed<QLabel>("JoistLengthLabel", JoistDimensionsGroupBox);
    BTBendingStiffness = NewNamed<QPushButton>("BTBendingStiffness", JoistDimensionsGroupBox);
    LBBendingStiffness = NewNamed<QLabel>("LBBendingStiffness", JoistDimensionsGroupBox);
    Label1 = NewNamed<QLabel>("Label1", JoistDimensionsGroupBox);
    Label1->setText(QString::fromUtf8("N\u00B7m\u00B2"));
    dimensions->addWidget(JoistLengthLabel, 2, 0, 1, 4);
    auto* rigidity = new QHBoxLayout;
    rigidity->addWidget(BTBendingStiffness);
    rigidity->addWidget(LBBendingStiffness);
    rigidity->addWidget(Label1);
    rigidity->addStretch();
    dimensions->addLayout(rigidity, 3, 0, 1, 4);
    dimensions->setColumnStretch(3, 1);

    // OK goes through OKBtnClick, which accepts only when every field reads.
    const TClosingButtons buttons =
        MakeCheckedClosingButtons(this, [this] { OKBtnClick(); }, "OKBtn", "CancelBtn", "OK", "Cancel");
    OKBtn = buttons.Accept;
    CancelBtn = buttons.Reject;
    StackAboveClosingButtons(this, {JoistTypeRadioGroup, CustomJoistsGroupBox, JoistDimensionsGroupBox},
                             buttons);

    connect(JoistTypeRadioGroup, &TRadioGroup::ItemClicked, this,
            [this](int item) { JoistTypeRadioGroupClick(item); });
    connect(JoistDefaultButton, &QPushButton::clicked, this, [this] { JoistDefaultButtonClick(); });
    // Only textEdited sets the flag, and setText from the code does not fire it. So the warning in
    // ReadFields about a depth tied to the air gap appears only after the user typed a depth.
    connect(JoistDepthEdit, &QLineEdit::textEdited, this, [this] { depthEdited_ = true; });
    // Both dimension fields lead to the same full read and recalculation when editing finishes.
    for (QLineEdit* field : {JoistDepthEdit, JoistWidthEdit})
        connect(field, &QLineEdit::editingFinished, this, [this] { JoistDepthEditExit(); });
    connect(BTBendingStiffness, &QPushButton::clicked, this, [this] { BTBendingStiffnessClick(); });
    // FormActivate runs after the shared texts are applied, so the labels and button text it sets
    // stand.
    ApplyElementDialogTexts(this, texts_, options);
    FormActivate();
}

void TFmJoistDialog::FormActivate()
{
    const char separator = context_.Units.DecimalSeparator;
    const TInterfaceTexts& t = texts_;
    BTBendingStiffness->setText(Q(t.txtShow) + " " + Q(t.txtFlexuralRigidity));
    LBBendingStiffness->setVisible(false);
    Label1->setVisible(false);
    JoistDensityEdit->setText(Whole(Joist.Density * context_.Units.DensityFactor, separator));
    JoistYoungsEdit->setText(
        ShownFixedText(Joist.Modulus / 1e9 * context_.Units.ModulusFactor, 15, 3, separator));
    JoistDampingEdit->setText(ShownFixedText(Joist.Eta, 15, 3, separator));
    JoistDepthLabel->setText(Q(t.txtJoistDepth));
    JoistWidthLabel->setText(Q(t.txtJoistWidth));
    JoistDepthEdit->setText(Whole(Joist.Depth * context_.Units.LengthFactor, separator));
    JoistWidthEdit->setText(Whole(Joist.Width * context_.Units.LengthFactor, separator));
    Label42->setText(Q(t.txtUnitThickness));
    Label43->setText(Q(t.txtUnitThickness));
    JoistLengthLabel->setText(Q(t.txtJoistLength) + " " +
                              Whole(Joist.Length * context_.Units.LengthFactor, separator) +
                              Q(t.txtUnitThickness));
    // The fields were just filled by setText, so no typed depth is pending.
    depthEdited_ = false;
    // Beam values 0 and 1 are both shown as automatic. Any other value except 2 leaves the radio
    // group's index as it was.
    if (Joist.Beam == 0 || Joist.Beam == 1)
        JoistTypeRadioGroup->SetItemIndex(0);
    else if (Joist.Beam == 2)
        JoistTypeRadioGroup->SetItemIndex(1);
    JoistToggle();
}

void TFmJoistDialog::JoistTypeRadioGroupClick(int item)
{
    // The automatic choice becomes 1 when the context reports a ZGirt ceiling, otherwise 0.
    if (item == 0)
        Joist.Beam = context_.ZGirtCeiling ? 1 : 0;
    else if (item == 1)
        Joist.Beam = 2;
    JoistToggle();
}

void TFmJoistDialog::JoistToggle()
{
    // The material fields and the default button can be used only for custom joists.
    const bool custom = JoistTypeRadioGroup->ItemIndex() == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{
             JoistDensityLabel, JoistDensityEdit, DensityUnitLabel, JoistYoungsLabel, JoistYoungsEdit,
             YoungsUnitLabel, JoistDampingLabel, JoistDampingEdit, JoistDefaultButton, JoistDefaultLabel})
        w->setEnabled(custom);
}

// Only the fields change here. Joist takes the timber values the next time the fields are read.
void TFmJoistDialog::JoistDefaultButtonClick()
{
    const char separator = context_.Units.DecimalSeparator;
    JoistDensityEdit->setText(Whole(TimberDensity * context_.Units.DensityFactor, separator));
    JoistYoungsEdit->setText(
        ShownFixedText(TimberModulusGPa * context_.Units.ModulusFactor, 15, 3, separator));
    JoistDampingEdit->setText(ShownFixedText(TimberEta, 15, 3, separator));
}

// Takes a width in metres and returns it clamped. A refused width is replaced in the field by the
// limit as shown, with a message.
double TFmJoistDialog::CheckJoistWidth(double width)
{
    const char separator = context_.Units.DecimalSeparator;
    // The limits as the field shows them; a width typed as the shown limit is within it.
    const QString smallestText = Whole(SmallestJoistWidth * context_.Units.LengthFactor, separator);
    const QString largestText = Whole(LargestJoistWidth * context_.Units.LengthFactor, separator);
    // The limits are parsed back from their shown whole-number text. For example, with a factor of
    // 1000 and a smallest width of 0.0384, the field shows "38" and smallestShown is 0.038. A
    // typed 38 reads as 0.038, which is not below min(0.0384, 0.038), so it passes.
    const double smallestShown = ParseRealWithSeparator(smallestText.toStdString(), separator).value_or(0) /
                                 context_.Units.LengthFactor;
    const double largestShown = ParseRealWithSeparator(largestText.toStdString(), separator).value_or(0) /
                                context_.Units.LengthFactor;
    const QString message = Q(texts_.txtJoistWidthMustGreaterThan);
    // The same message is used for both the lower and the upper limit.
    if (width < std::min(SmallestJoistWidth, smallestShown)) {
        JoistWidthEdit->setText(smallestText);
        width = smallestShown;
        Messages().Information(this, MessageTitle, message);
    }
    if (width > std::max(LargestJoistWidth, largestShown)) {
        JoistWidthEdit->setText(largestText);
        width = largestShown;
        Messages().Information(this, MessageTitle, message);
    }
    return width;
}

bool TFmJoistDialog::ReadFields(TJoist& joist)
{
    const char separator = context_.Units.DecimalSeparator;
    // The depth is taken from the air gap only when the joist is linked to it and a ceiling frame
    // is chosen.
    const bool depthFollowsAirgap = joist.LinkToAirgap && context_.CeilingFrameChosen;
    // Automatic joists take their material from the frame: the disabled fields keep the joist's.
    const bool custom = JoistTypeRadioGroup->ItemIndex() == 1;
    // The reader collects any refusal. Each Number call still returns a value, and nothing is
    // stored until ShowRefusal finds no refusal.
    TFieldReader reader(separator);
    double density = joist.Density;
    double modulus = joist.Modulus;
    double eta = joist.Eta;
    // Within the ranges a project file's reader checks; values in SI units but the width.
    const TInterfaceTexts& t = texts_;
    if (custom) {
        density = reader.Number(JoistDensityEdit, FieldName(JoistDensityLabel->text()),
                                TValueCheck{MaterialRange::Density, context_.Units.DensityFactor, Q(t.txtUnitDensity).trimmed()});
        modulus = reader.Number(
            JoistYoungsEdit, FieldName(JoistYoungsLabel->text()),
            TValueCheck{MaterialRange::YoungsModulus, context_.Units.ModulusFactor / 1e9, Q(t.txtUnitModulus).trimmed()});
        eta = reader.Number(JoistDampingEdit, FieldName(JoistDampingLabel->text()),
                            TValueCheck{InputRange::LossFactor, 1, QString()});
    }
    const double width =
        reader.Number(JoistWidthEdit, FieldName(JoistWidthLabel->text()), ValueRule::Positive, true);
    // The 0 is only a placeholder. When the depth follows the air gap it is never stored, and the
    // field is not read at all.
    const double depth =
        depthFollowsAirgap ? 0
                           : reader.Number(JoistDepthEdit, FieldName(JoistDepthLabel->text()),
                                           TValueCheck{AboveLowest(InputRange::JoistDimension), context_.Units.LengthFactor,
                                                       Q(t.txtUnitThickness).trimmed()},
                                           true);
    // A refused field leaves `joist` untouched and keeps the dialog open.
    if (ShowRefusal(this, reader))
        return false;

    joist.Density = density;
    joist.Modulus = modulus;
    joist.Eta = eta;
    joist.Width = CheckJoistWidth(width / context_.Units.LengthFactor);
    if (!depthFollowsAirgap) {
        joist.Depth = depth;
        // The typed depth text is kept as typed for the caller, which receives it through
        // EditJoist.
        FloorJoistDepthText = JoistDepthEdit->text();
    } else {
        // The depth follows the air gap: a typed depth is put back.
        JoistDepthEdit->setText(Whole(joist.Depth * context_.Units.LengthFactor, separator));
        if (depthEdited_) {
            // The flag is cleared so the warning appears once for each typed edit.
            depthEdited_ = false;
            Messages().Information(this, MessageTitle, Q(texts_.txtJoistDephLinkedAirGapDepth));
        }
    }
    return true;
}

void TFmJoistDialog::ShowFlexuralRigidity()
{
    // Shows the value as stored, in whole numbers, with no unit factor applied.
    LBBendingStiffness->setText(Whole(Joist.FlexuralRigidity, context_.Units.DecimalSeparator));
}

void TFmJoistDialog::JoistDepthEditExit()
{
    // Works on a copy: a failed read leaves Joist unchanged.
    TJoist read = Joist;
    if (!ReadFields(read))
        return;
    FinePoints mobility{};
    // The mobility buffer is only needed by the call and is dropped afterwards. The copy, as
    // CalcJoist leaves it, becomes Joist.
    CalcJoist(read, mobility);
    Joist = read;
    ShowFlexuralRigidity();
}

void TFmJoistDialog::BTBendingStiffnessClick()
{
    // The label's visibility decides whether this click shows or hides; the unit label follows it.
    const bool show = LBBendingStiffness->isHidden();
    LBBendingStiffness->setVisible(show);
    Label1->setVisible(show);
    const TInterfaceTexts& t = texts_;
    BTBendingStiffness->setText(show ? "<< " + Q(t.txtHide) + " " + Q(t.txtFlexuralRigidity)
                                     : Q(t.txtShow) + " " + Q(t.txtFlexuralRigidity));
    ShowFlexuralRigidity();
}

void TFmJoistDialog::OKBtnClick()
{
    // Reads into a copy so that a refusal keeps both Joist and the open dialog unchanged.
    TJoist read = Joist;
    if (!ReadFields(read))
        return;
    Joist = read;
    accept();
}

std::optional<TJoistEdit> EditJoist(QWidget* parent, const TJoist& joist, TJoistDialogContext context,
                                    const TDialogServices& services, const TInterfaceTexts& texts,
                                    const TProgramOptions& options)
{
    TFmJoistDialog dialog(joist, context, texts, options, parent);
    // Any result other than Accepted, such as Cancel, gives std::nullopt, and the caller keeps its
    // joist.
    const int result = RunDialog(services, dialog);
    if (result != QDialog::Accepted)
        return std::nullopt;
    return TJoistEdit{dialog.Joist, dialog.FloorJoistDepthText};
}
