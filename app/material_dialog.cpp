/*
 * Edits one layer of a multi-layer panel in a dialog with tabs for side A, the core, side B and
 * the profile. The constructor clamps the panel and layer numbers, copies that layer into layer_,
 * builds every tab and calls Show. Show fills each control from layer_ and hides the tabs that the
 * material sort does not use. Choosing a core, profile, colour or texture writes layer_ at once
 * and refreshes the affected controls. Typed numbers are read only on OK, when CopyBack collects
 * the edited fields through ChangedValues and stores all of them or none. Derived values such as
 * surface masses and critical frequencies are recomputed from layer_ by ShowDerivedValues.
 */
#include "app/material_dialog.h"

#include "app/controls.h"
#include "app/dialog_services.h"
#include "app/language_switch.h"
#include "app/layer_category.h"
#include "app/layer_descriptions.h"
#include "app/material_value_checks.h"
#include "app/program_settings.h"
#include "app/texture_chooser.h"
#include "widgets/message_box.h"
#include "widgets/named_widget.h"
#include "widgets/qt_text.h"

#include "databases/windows/profile_pictures.h"
#include "databases/windows/texture_painting.h"

#include "engine/loaded_lists.h"
#include "engine/display_units.h"
#include "engine/interface_texts.h"
#include "engine/panel_properties.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

// A part's swatch: its colour with its texture's hatch; a click asks for another colour.
class TColourBox : public QWidget {
  public:
    // The object name lets the swatch be looked up like the other named controls, and the fixed 60
    // by 22 size keeps it from stretching with its row.
    TColourBox(const QString& name, QWidget* parent) : QWidget(parent)
    {
        setObjectName(name);
        setFixedSize(60, 22);
    }
    // The box keeps its own copy of both values, so callers must pass a part's current colour and
    // texture again after either changes; update() schedules the repaint.
    void Show(std::int32_t colour, std::int32_t texture)
    {
        colour_ = colour;
        texture_ = texture;
        update();
    }
    // Set by the owner; while it is empty, a click does nothing.
    std::function<void()> Clicked;

  protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        PaintTexturedBox(painter, rect(), colour_, texture_);
    }
    // Only a release of the left button counts; other buttons are ignored.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && Clicked)
            Clicked();
    }

  private:
    // Both values stay 0 until the first Show call.
    std::int32_t colour_ = 0;
    std::int32_t texture_ = 0;
};

namespace {

// A derived value that cannot be formed shows as 0.
double Derived(double value)
{
    // A NaN or an infinity returned by a formula becomes 0, so labels never show such text.
    return std::isfinite(value) ? value : 0.0;
}

// Every edit in the dialog is made here, so all share the 110-pixel width cap; callers widen it
// where needed, as the material name does.
QLineEdit* Edit(const QString& name, QWidget* parent)
{
    auto* edit = NewNamed<QLineEdit>(name, parent);
    edit->setMaximumWidth(110);
    return edit;
}

// A labelled edit in a row of a grid: its label (named after the edit), the edit and a unit label.
QLineEdit* AddEdit(QGridLayout* grid, int row, const QString& name, const QString& unit, QWidget* parent)
{
    // The label and units names are the edit's object name plus "Label" and "Units";
    // ChangedValues::Name and the tab code find them by exactly these suffixes, so renaming the
    // edit alone breaks those lookups.
    QLineEdit* edit = Edit(name, parent);
    QLabel* label = NewNamed<QLabel>(name + "Label", QString(), parent);
    label->setBuddy(edit);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    // Only a null unit (QString()) skips the units label; an empty but non-null string would still
    // add one.
    if (!unit.isNull())
        grid->addWidget(NewNamed<QLabel>(name + "Units", unit, parent), row, 2);
    return edit;
}

void SetValue(QLineEdit* field, const QString& text)
{
    // Moving the cursor to 0 keeps the start of a long value visible in the narrow field rather
    // than its end.
    ShowValue(field, text);
    field->setCursorPosition(0);
}

// Reads the fields the user changed; the first refused one is kept with its message and
// nothing is stored.
class ChangedValues {
  public:
    // Numbers are typed with the decimal separator `separator`.
    explicit ChangedValues(char separator) : separator_(separator) {}

    // The field is skipped when a refusal is already held, so only the first refused field in call
    // order is reported, and also when its text was not edited since it was shown, so its stored
    // value stays as it was.
    void Number(QLineEdit* field, double& target, const TValueCheck& check)
    {
        if (!refusal_.isEmpty() || !ValueEdited(field))
            return;
        // The field's label text plus its units name the value in any refusal message.
        const TCheckedValue v = ReadCheckedValue(field->text(), Name(field), check, separator_);
        // A value that passes is only queued with its target; nothing is written until Store.
        if (v.Value)
            numbers_.emplace_back(&target, *v.Value);
        else
            Refuse(field, v.Refusal);
    }
    void Integer(QLineEdit* field, std::int32_t& target, std::int32_t lowest, std::int32_t highest,
                 const QString& name)
    {
        if (!refusal_.isEmpty() || !ValueEdited(field))
            return;
        // Same rules as Number, but checked against lowest..highest and named by the caller,
        // because colour-number edits carry no label for Name to find.
        const TCheckedInteger v = ReadCheckedInteger(field->text(), name, lowest, highest);
        if (v.Value)
            integers_.emplace_back(&target, *v.Value);
        else
            Refuse(field, v.Refusal);
    }
    // Shows the refusal and puts the focus in its field; false when something was refused.
    bool Store(QWidget* dialog)
    {
        // All or nothing: with a refusal, no queued value is written, so the layer keeps every old
        // value.
        if (!refusal_.isEmpty()) {
            Messages().Error(dialog, dialog->windowTitle(), refusal_);
            refused_->setFocus();
            refused_->selectAll();
            return false;
        }
        // Targets are written in queue order, so a target queued twice ends with the later value.
        for (const auto& [target, value] : numbers_)
            *target = value;
        for (const auto& [target, value] : integers_)
            *target = value;
        return true;
    }

  private:
    // The labels are searched among the children of the field's parent; a field without a matching
    // label falls back to its object name.
    static QString Name(const QLineEdit* field)
    {
        const auto* label = field->parentWidget()->findChild<QLabel*>(field->objectName() + "Label");
        QString name = label ? label->text() : field->objectName();
        if (const auto* unit = field->parentWidget()->findChild<QLabel*>(field->objectName() + "Units"))
            name += " " + unit->text();
        return name;
    }
    // Called only while no refusal is held, so the refusal kept is always the first one.
    void Refuse(QLineEdit* field, const QString& message)
    {
        refusal_ = message;
        refused_ = field;
    }
    char separator_;
    // Pairs of target address and checked value waiting for Store; the targets point into the
    // dialog's layer copy.
    std::vector<std::pair<double*, double>> numbers_;
    std::vector<std::pair<std::int32_t*, std::int32_t>> integers_;
    QString refusal_;
    // The field Store focuses and selects; null while nothing is refused.
    QLineEdit* refused_ = nullptr;
};

} // namespace

TFmMaterial::TFmMaterial(const TMultiLayer& panel, const TLoadedLists& lists, TMaterialDialogContext context,
                         const TInterfaceTexts& texts, const TProgramOptions& options, QWidget* parent)
    : QDialog(parent), panel_(panel), lists_(lists), texts_(texts), options_(options),
      context_(std::move(context))
{
    setObjectName("FmMaterial");
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Out-of-range panel and layer numbers are pulled into 1..7 and 1..6, so the Layers index
    // below stays in range; for example Layer 0 becomes 1 and reads Layers[0].
    context_.Panel = std::clamp(context_.Panel, 1, 7);
    context_.Layer = std::clamp(context_.Layer, 1, 6);
    // The dialog edits this copy; panel_ itself is only read in this file.
    layer_ = panel_.Layers[static_cast<std::size_t>(context_.Layer - 1)];
    // Both choosers are replaceable members with defaults; if one is left empty, its swatch or
    // button does nothing.
    ChooseColour = AskColour;
    ChooseTexture = [this](QWidget* owner, std::int32_t colour, std::int32_t texture) {
        return AskListTexture(owner, colour, texture, texts_, options_);
    };

    auto* top = new QGridLayout;
    // Only the name edit may stretch, and its 45-character limit matches the cut made in CopyBack.
    LeMaterialName = AddEdit(top, 0, "LeMaterialName", QString(), this);
    LeMaterialName->setMaximumWidth(QWIDGETSIZE_MAX);
    LeMaterialName->setMaxLength(45);
    StMaterialType = NewNamed<QLabel>("StMaterialType", QString(), this);
    LbRegions = NewNamed<QLabel>("LbRegions", QString(), this);
    LbRegions->setWordWrap(true);
    top->addWidget(StMaterialType, 1, 0, 1, 2);
    top->addWidget(LbRegions, 2, 0, 1, 2);

    PcMaterial = NewNamed<QTabWidget>("PcMaterial", this);
    SideATab = NewNamed<QWidget>("SideATab");
    CoreTab = NewNamed<QWidget>("CoreTab");
    SideBTab = NewNamed<QWidget>("SideBTab");
    MaterialProfileTab = NewNamed<QWidget>("MaterialProfileTab");
    PcMaterial->addTab(SideATab, QString());
    PcMaterial->addTab(CoreTab, QString());
    PcMaterial->addTab(SideBTab, QString());
    PcMaterial->addTab(MaterialProfileTab, QString());
    // Every tab is built before Show runs, because Show fills every control these builders create.
    BuildSideTab(SideATab, SideA, Leaf1);
    BuildCoreTab();
    BuildSideTab(SideBTab, SideB, Leaf2);
    BuildProfileTab();

    BbOk = NewNamed<QPushButton>("BbOk", this);
    BbOk->setDefault(true);
    BbHelp = NewNamed<QPushButton>("BbHelp", this);
    BbCancel = NewNamed<QPushButton>("BbCancel", this);
    connect(BbOk, &QPushButton::clicked, this, &TFmMaterial::accept);
    connect(BbCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Help opens only when a ShowHelp handler is set; it is passed 125.
    connect(BbHelp, &QPushButton::clicked, this, [this] {
        if (ShowHelp)
            ShowHelp(125);
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BbOk);
    buttons->addWidget(BbHelp);
    buttons->addWidget(BbCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(PcMaterial);
    layout->addLayout(buttons);

    // Show runs after the language texts are applied, so the labels Show sets itself keep Show's
    // text.
    SetLanguageWindowTexts(this, texts_, options_);
    Show();
}

TFmMaterial::~TFmMaterial() = default;

void TFmMaterial::BuildSideTab(QWidget* tab, Part part, SideControls& c)
{
    const TInterfaceTexts& t = texts_;
    // Side A's controls are named with Leaf1 and side B's with Leaf2; other code finds labels and
    // units by these names.
    const QString n = part == SideA ? "Leaf1" : "Leaf2";
    auto* grid = new QGridLayout(tab);
    c.Thickness = AddEdit(grid, 0, "Le" + n + "Thickness", Q(t.txtUnitThicknessBracketed), tab);
    c.Density = AddEdit(grid, 1, "Le" + n + "Density", Q(t.txtUnitDensityBracketed), tab);
    c.SurfaceMass = NewNamed<QLabel>("LbSurfaceMass" + QString(part == SideA ? "1" : "2"), QString(), tab);
    grid->addWidget(c.SurfaceMass, 2, 0, 1, 2);
    c.CopyToOther = NewNamed<QToolButton>(part == SideA ? "SBCopyToSideB" : "SBCopyToSideA", tab);
    c.CopyToOther->setText(part == SideA ? "A → B" : "B → A");
    c.CopyToOther->setToolTip(part == SideA ? "copy panel 1 parameters to panel 2"
                                            : "copy panel 2 parameters to panel 1");
    grid->addWidget(c.CopyToOther, 2, 2);
    // The part is captured by value, so each tab's button copies from its own side.
    connect(c.CopyToOther, &QToolButton::clicked, this, [this, part] { CopySide(part); });
    int row = 3;
    // Only side A carries the category line, which moves its later rows down by one: side A's
    // group sits in row 4 and its colour row in 5, while side B's sit in 3 and 4.
    if (part == SideA) {
        LbCategory = NewNamed<QLabel>("LbCategory", QString(), tab);
        grid->addWidget(LbCategory, row++, 0, 1, 3);
    }
    auto* advanced = NewNamed<QGroupBox>(part == SideA ? "GbLeaf1Advanced" : "GBSideBAdvanced", tab);
    auto* a = new QGridLayout(advanced);
    c.Youngs = AddEdit(a, 0, "Le" + n + "Youngs", Q(t.txtUnitModulusBracketed), advanced);
    a->addWidget(NewNamed<QLabel>(part == SideA ? "LBSideAFCM" : "LBSideBFCM", "fc.m", advanced), 1, 0);
    c.FcmValueAndUnits = NewNamed<QLabel>("Lb" + n + "FCMValueAndUnits", QString(), advanced);
    a->addWidget(c.FcmValueAndUnits, 1, 1, 1, 2);
    c.Damping = AddEdit(a, 2, "Le" + n + "Damping", QString(), advanced);
    int advancedRow = 3;
    if (part == SideA) {
        // The two ratio edits exist only on side A; Show and CopyBack reach them through their own
        // members, not through SideControls.
        LELeaf1AnisotropicRatio = AddEdit(a, advancedRow++, "LELeaf1AnisotropicRatio", QString(), advanced);
        LeLeaf1OrthotropicRatio = AddEdit(a, advancedRow++, "LeLeaf1OrthotropicRatio", QString(), advanced);
    }
    c.PoissonsRatio = AddEdit(a, advancedRow, "Le" + n + "PoissonsRatio", QString(), advanced);
    // Poisson's ratio is carried through, never shown.
    for (QWidget* w : {static_cast<QWidget*>(c.PoissonsRatio),
                       advanced->findChild<QWidget*>(c.PoissonsRatio->objectName() + "Label")})
        w->hide();
    grid->addWidget(advanced, row++, 0, 1, 3);
    BuildColourRow(tab, grid, row, part);
    // The colour row fills rows row and row + 1 (swatch line, then texture button), so the stretch
    // goes below both.
    grid->setRowStretch(row + 2, 1);
}

void TFmMaterial::BuildColourRow(QWidget* tab, QGridLayout* grid, int row, Part part)
{
    // The name tables are listed side A, core, side B and indexed by the part's numeric value, so
    // their order must follow Part's.
    static const char* colourLabels[] = {"LbSideAColour", "LbCoreColour", "LBSideBColour"};
    static const char* boxes[] = {"PbLeaf1Display", "PbCoreDisplay", "PbLeaf2Display"};
    static const char* toggles[] = {"SbLeaf1ShowColourNumber", "SBCoreShowColourNumber",
                                    "SBSideBShowColourNumber"};
    static const char* numbers[] = {"EdLeaf1ColourNumber", "EdCoreColourNumber", "EdLeaf2ColourNumber"};
    static const char* textures[] = {"BtLeaf1Texture", "BtCoreTexture", "BtLeaf2Texture"};
    const auto p = static_cast<std::size_t>(part);
    auto* line = new QHBoxLayout;
    line->addWidget(NewNamed<QLabel>(colourLabels[p], QString(), tab));
    ColourBoxes[p] = new TColourBox(boxes[p], tab);
    ColourBoxes[p]->Clicked = [this, part] { ChoosePartColour(part); };
    line->addWidget(ColourBoxes[p]);
    ShowColourNumberButtons[p] = NewNamed<QToolButton>(toggles[p], tab);
    ShowColourNumberButtons[p]->setText("...");
    // One handler serves all three toggles, so opening or closing the numbers acts on every part
    // at once.
    connect(ShowColourNumberButtons[p], &QToolButton::clicked, this, &TFmMaterial::ToggleColourNumbers);
    line->addWidget(ShowColourNumberButtons[p]);
    ColourNumbers[p] = Edit(numbers[p], tab);
    ColourNumbers[p]->setMaximumWidth(90);
    // The number edits start hidden; ToggleColourNumbers shows them.
    ColourNumbers[p]->hide();
    line->addWidget(ColourNumbers[p]);
    line->addStretch();
    grid->addLayout(line, row, 0, 1, 3);
    TextureButtons[p] = NewNamed<QPushButton>(textures[p], tab);
    connect(TextureButtons[p], &QPushButton::clicked, this, [this, part] { ChoosePartTexture(part); });
    grid->addWidget(TextureButtons[p], row + 1, 0, Qt::AlignLeft);
}

void TFmMaterial::BuildCoreTab()
{
    const TInterfaceTexts& t = texts_;
    auto* grid = new QGridLayout(CoreTab);
    auto* coreLabel = NewNamed<QLabel>("LBCoreType", Q(t.txtCoreType), CoreTab);
    CbCoreType = NewNamed<QComboBox>("CbCoreType", CoreTab);
    coreLabel->setBuddy(CbCoreType);
    grid->addWidget(coreLabel, 0, 0);
    grid->addWidget(CbCoreType, 0, 1, 1, 2);
    LeCoreThicknessProps = AddEdit(grid, 1, "LeCoreThicknessProps", Q(t.txtUnitThicknessBracketed), CoreTab);
    LeCoreDensityProps = AddEdit(grid, 2, "LeCoreDensityProps", Q(t.txtUnitDensityBracketed), CoreTab);
    LbSurfaceMassCore = NewNamed<QLabel>("LbSurfaceMassCore", QString(), CoreTab);
    grid->addWidget(LbSurfaceMassCore, 3, 0, 1, 3);
    auto* advanced = NewNamed<QGroupBox>("GBCoreAdvanced", CoreTab);
    auto* a = new QGridLayout(advanced);
    LeCoreModulusProps = AddEdit(a, 0, "LeCoreModulusProps", Q(t.txtUnitCoreModulus), advanced);
    LeCoreEta = AddEdit(a, 1, "LeCoreEta", QString(), advanced);
    LeCorePlateau = AddEdit(a, 2, "LeCorePlateau", Q(t.txtUnitDecibel), advanced);
    LeCorePoissonsRatio = AddEdit(a, 3, "LeCorePoissonsRatio", QString(), advanced);
    // Poisson's ratio is hidden here too, but Show still fills it and CopyBack still reads it.
    LeCorePoissonsRatio->hide();
    advanced->findChild<QWidget*>("LeCorePoissonsRatioLabel")->hide();
    LbDilFreq = NewNamed<QLabel>("LbDilFreq", QString(), advanced);
    a->addWidget(LbDilFreq, 4, 0, 1, 3);
    grid->addWidget(advanced, 4, 0, 1, 3);
    BuildColourRow(CoreTab, grid, 5, Core);
    grid->setRowStretch(7, 1);
    // These labels get fixed English captions in place of the empty text AddEdit gave them.
    for (auto [field, text] :
         {std::pair{LeCoreThicknessProps, "Thickness"}, std::pair{LeCoreDensityProps, "Density"},
          std::pair{LeCoreModulusProps, "Modulus"}})
        CoreTab->findChild<QLabel*>(field->objectName() + "Label")->setText(text);
    // activated fires only on a user's choice, so Show's setCurrentIndex never loads a core.
    connect(CbCoreType, &QComboBox::activated, this, &TFmMaterial::ChooseCore);
}

void TFmMaterial::BuildProfileTab()
{
    const TInterfaceTexts& t = texts_;
    const QString L = Q(t.txtUnitThicknessBracketed);
    auto* grid = new QGridLayout(MaterialProfileTab);
    MaterialProfileImage = NewNamed<QLabel>("MaterialProfileImage", QString(), MaterialProfileTab);
    // ApplyProfileLayout draws the profile picture at this fixed size.
    MaterialProfileImage->setFixedSize(240, 90);
    grid->addWidget(MaterialProfileImage, 0, 0, 1, 3, Qt::AlignHCenter);
    EdMaterialProfilePeriod = AddEdit(grid, 1, "EdMaterialProfilePeriod", L, MaterialProfileTab);
    EdMaterialProfileHeight = AddEdit(grid, 2, "EdMaterialProfileHeight", L, MaterialProfileTab);
    EdMaterialProfileRibWidth = AddEdit(grid, 3, "EdMaterialProfileRibWidth", L, MaterialProfileTab);
    EdMaterialProfileValleyWidth = AddEdit(grid, 4, "EdMaterialProfileValleyWidth", L, MaterialProfileTab);
    const std::pair<QLineEdit*, const char*> names[] = {{EdMaterialProfilePeriod, "Period"},
                                                        {EdMaterialProfileHeight, "Height"},
                                                        {EdMaterialProfileRibWidth, "Rib width"},
                                                        {EdMaterialProfileValleyWidth, "Valley width"}};
    for (const auto& [field, text] : names)
        MaterialProfileTab->findChild<QLabel*>(field->objectName() + "Label")->setText(text);
    LbProfileName = NewNamed<QLabel>("LbProfileName", QString(), MaterialProfileTab);
    grid->addWidget(LbProfileName, 5, 0, 1, 3);
    auto* profileLabel = NewNamed<QLabel>("LBMaterialProfileName", QString(), MaterialProfileTab);
    CbProfile = NewNamed<QComboBox>("CbProfile", MaterialProfileTab);
    CbProfile->setMaxVisibleItems(16);
    profileLabel->setBuddy(CbProfile);
    grid->addWidget(profileLabel, 6, 0);
    grid->addWidget(CbProfile, 6, 1, 1, 2);
    EdFc1 = Edit("EdFc1", MaterialProfileTab);
    EdFc2 = Edit("EdFc2", MaterialProfileTab);
    // fc1 and fc2 are written by ShowDerivedValues, not typed, so they are read-only and CopyBack
    // never reads them.
    for (QLineEdit* fc : {EdFc1, EdFc2})
        fc->setReadOnly(true);
    grid->addWidget(NewNamed<QLabel>("Lbfc1", "fc1 (Hz)", MaterialProfileTab), 7, 0);
    grid->addWidget(EdFc1, 7, 1);
    grid->addWidget(NewNamed<QLabel>("Lbfc2", "fc2 (Hz)", MaterialProfileTab), 8, 0);
    grid->addWidget(EdFc2, 8, 1);
    // This panel of model labels is shown only for trapezoidal profiles.
    PnLamWindle = NewNamed<QWidget>("PnLamWindle", MaterialProfileTab);
    auto* model = new QVBoxLayout(PnLamWindle);
    model->setContentsMargins(0, 0, 0, 0);
    LbLcLw = NewNamed<QLabel>("LbLcLw", QString(), PnLamWindle);
    LbLcLw->setToolTip("ratio of crown to web dimensions");
    LbAlgorithm = NewNamed<QLabel>("LbAlgorithm", QString(), PnLamWindle);
    LbAlgorithm->setToolTip("Calculation model");
    model->addWidget(LbLcLw);
    model->addWidget(LbAlgorithm);
    grid->addWidget(PnLamWindle, 9, 0, 1, 3);
    grid->setRowStretch(10, 1);
    // As with the core list, only a user's choice loads a profile.
    connect(CbProfile, &QComboBox::activated, this, &TFmMaterial::ChooseProfile);
}

// Returns a reference into layer_, so callers can assign through it; any part that is neither
// SideA nor Core maps to side B.
std::int32_t& TFmMaterial::PartColour(Part part)
{
    return part == SideA ? layer_.SideA.Colour : part == Core ? layer_.Core.Colour : layer_.SideB.Colour;
}

// Same mapping as PartColour, for the texture.
std::int32_t& TFmMaterial::PartTexture(Part part)
{
    return part == SideA ? layer_.SideA.Texture : part == Core ? layer_.Core.Texture : layer_.SideB.Texture;
}

void TFmMaterial::Show()
{
    const char separator = context_.Units.DecimalSeparator;
    const TInterfaceTexts& t = texts_;
    const int TD = context_.Units.ThicknessDecimals;
    // The lists as loaded now.
    CbCoreType->clear();
    // The combo holds CoresLast + 1 entries indexed like lists_.Cores, which ChooseCore relies on
    // when it maps an item back to a list entry.
    for (int i = 0; i <= lists_.CoresLast; ++i)
        CbCoreType->addItem(Q(lists_.Cores[static_cast<std::size_t>(i)].SideA.Name));
    CbProfile->clear();
    // At least one entry is added even when ProfilesLast is negative, matching the bound
    // ChooseProfile checks.
    for (int i = 0; i <= std::max(lists_.ProfilesLast, 0); ++i)
        CbProfile->addItem(Q(std::string(lists_.Profiles[static_cast<std::size_t>(i)].Name)));
    // No profile is preselected, so opening the dialog never looks like a new choice.
    CbProfile->setCurrentIndex(-1);

    // The anisotropic ratio can be edited only on layer 1 of panel 1.
    LELeaf1AnisotropicRatio->setEnabled(context_.Panel == 1 && context_.Layer == 1);
    // ApplyProfileLayout may have disabled these for a composite deck; enabling them first lets it
    // decide again for the current sort.
    Leaf1.Density->setEnabled(true);
    Leaf1.Youngs->setEnabled(true);

    SetValue(LeMaterialName, Q(std::string(layer_.SideA.Name)));
    const std::pair<SideControls*, const TSheetMaterial*> sides[] = {{&Leaf1, &layer_.SideA},
                                                                     {&Leaf2, &layer_.SideB}};
    for (const auto& [c, sheet] : sides) {
        SetValue(c->Thickness,
                 ShownGeneralText(sheet->Thickness * context_.Units.LengthFactor, 3, separator));
        SetValue(c->Density,
                 ShownFixedText(sheet->Density * context_.Units.DensityFactor, 4, TD - 1, separator));
        // The modulus is shown after the unit factor and divided by 1e9; CopyBack checks it with
        // the same factor over 1e9.
        SetValue(c->Youngs,
                 ShownGeneralText(sheet->YoungsModulus * context_.Units.ModulusFactor / 1e9, 3, separator));
        SetValue(c->Damping, ShownFixedText(sheet->eta, 4, 3, separator));
        SetValue(c->PoissonsRatio, ShownFixedText(sheet->PoissonsRatio, 4, 1, separator));
    }
    SetValue(LeLeaf1OrthotropicRatio, ShownFixedText(layer_.OrthoRatio, 4, 1, separator));
    SetValue(LELeaf1AnisotropicRatio, ShownFixedText(layer_.AnisotropicRatio, 4, 3, separator));
    // MatchFixedString compares without regard to case; when nothing matches, findText gives -1
    // and the combo shows no selection.
    CbCoreType->setCurrentIndex(
        CbCoreType->findText(Q(std::string(layer_.Core.Description)), Qt::MatchFixedString));
    SetValue(LeCoreThicknessProps,
             ShownFixedText(layer_.Core.T * context_.Units.LengthFactor, 4, TD, separator));
    SetValue(LeCoreDensityProps,
             ShownFixedText(layer_.Core.Density * context_.Units.DensityFactor, 4, TD - 1, separator));
    // The core modulus is scaled by 1e6, unlike the sheets' 1e9, and CopyBack reads it back with
    // the same 1e6 scale.
    SetValue(LeCoreModulusProps,
             ShownFixedText(layer_.Core.E * context_.Units.ModulusFactor / 1e6, 4, TD - 1, separator));
    SetValue(LeCoreEta, ShownFixedText(layer_.Core.eta, 4, 3, separator));
    SetValue(LeCorePlateau, ShownFixedText(layer_.Core.Plateau, 4, 3, separator));
    SetValue(LeCorePoissonsRatio, ShownFixedText(layer_.Core.PoissonsRatio, 4, 3, separator));
    for (Part part : {SideA, Core, SideB}) {
        const auto p = static_cast<std::size_t>(part);
        SetValue(ColourNumbers[p], QString::number(PartColour(part)));
        ColourBoxes[p]->Show(PartColour(part), PartTexture(part));
    }
    ShowProfile();

    std::string kind;
    MatTypeText(layer_.Sort, kind);
    StMaterialType->setText(Q(t.txtMaterialType) + " =  " + Q(kind));
    LbCategory->setText(Q(t.txtCategory) + ": " + ListedCategoryName(layer_, lists_, context_.CategoryNames));
    LbProfileName->setText(Q(std::string(layer_.Profile.Name)));
    // A break may follow each comma, so the list wraps between regions rather than inside
    // the heading (Chinese text may break after any character).
    const QString regions =
        Q(t.txtRegions) + ":" + RegionNameList(layer_.Region, t).replace(',', QStringLiteral(",\u200B"));
    LbRegions->setText(regions);
    ShowDerivedValues();

    // The orthotropic ratio and its label show only for orthotropic materials.
    LeLeaf1OrthotropicRatio->setVisible(layer_.Sort == MatType::Orthotropic);
    SideATab->findChild<QWidget*>("LeLeaf1OrthotropicRatioLabel")
        ->setVisible(layer_.Sort == MatType::Orthotropic);
    // The core and side B tabs appear only for cored sorts and the profile tab only for profiled
    // sorts; every Show starts on side A.
    PcMaterial->setTabVisible(PcMaterial->indexOf(CoreTab), IsCored(layer_.Sort));
    PcMaterial->setTabVisible(PcMaterial->indexOf(SideBTab), IsCored(layer_.Sort));
    PcMaterial->setTabVisible(PcMaterial->indexOf(MaterialProfileTab), IsProfiledSort(layer_.Sort));
    PcMaterial->setCurrentWidget(SideATab);
}

void TFmMaterial::ShowDerivedValues()
{
    const char separator = context_.Units.DecimalSeparator;
    const TInterfaceTexts& t = texts_;
    const QString mass = Q(t.txtUnitSurfaceMass);
    // Each derived value comes from layer_, so it reflects the stored values, not text still being
    // typed in the edits.
    Leaf1.SurfaceMass->setText(
        Q(t.txtMass) +
        ShownFixedText(Derived(SheetSurfaceMass(layer_.SideA)) * context_.Units.SurfaceMassFactor, 6, 1,
                       separator) +
        mass);
    Leaf2.SurfaceMass->setText(
        Q(t.txtMass) +
        ShownFixedText(Derived(SheetSurfaceMass(layer_.SideB)) * context_.Units.SurfaceMassFactor, 6, 1,
                       separator) +
        mass);
    LbSurfaceMassCore->setText(
        Q(t.txtMass) +
        ShownFixedText(Derived(CoreSurfaceMass(layer_.Core)) * context_.Units.SurfaceMassFactor, 6, 1,
                       separator) +
        mass);
    for (const auto& [c, sheet] : {std::pair{&Leaf1, &layer_.SideA}, std::pair{&Leaf2, &layer_.SideB}}) {
        const double fcm = Derived(CriticalFrequencyMassProduct(sheet->YoungsModulus, sheet->Density));
        c->FcmValueAndUnits->setText(ShownFixedText(fcm * context_.Units.SurfaceMassFactor, 7, 0, separator) +
                                     " " + Q(t.txtUnitHzTimesMass));
    }
    LbDilFreq->setText(Q(t.txtDilitationalResonance) + " = " +
                       ShownFixedText(Derived(DilatationalResonance(layer_)), 5, 0, separator) + " Hz");
    // The critical frequencies need the whole panel, so they use a copy of panel_ with this layer
    // swapped in; panel_ stays unchanged.
    TMultiLayer panel = panel_;
    panel.Layers[static_cast<std::size_t>(context_.Layer - 1)] = layer_;
    SetValue(EdFc1, ShownFixedText(Derived(CriticalFrequency1(panel)), 6, 0, separator));
    SetValue(EdFc2, ShownFixedText(Derived(CriticalFrequency2(panel)), 6, 0, separator));
}

void TFmMaterial::ShowProfile()
{
    const char separator = context_.Units.DecimalSeparator;
    const TProfile& p = layer_.Profile;
    SetValue(EdMaterialProfileHeight, ShownGeneralText(p.RibH * context_.Units.LengthFactor, 3, separator));
    SetValue(EdMaterialProfilePeriod, ShownGeneralText(p.RibL * context_.Units.LengthFactor, 3, separator));
    SetValue(EdMaterialProfileRibWidth, ShownGeneralText(p.RibW * context_.Units.LengthFactor, 3, separator));
    SetValue(EdMaterialProfileValleyWidth,
             ShownGeneralText(p.RibV * context_.Units.LengthFactor, 3, separator));
    // The layout and model labels depend on the stored sort and profile, so they run after the
    // edits are filled.
    ApplyProfileLayout();
    ShowModelLabels();
}

void TFmMaterial::ApplyProfileLayout()
{
    // Non-profiled sorts keep the layout last applied; Show hides their profile tab anyway.
    if (!IsProfiledSort(layer_.Sort))
        return;
    MaterialProfileImage->setPixmap(ProfilePicture(layer_.Sort, MaterialProfileImage->size()));
    const bool trapezoidal = layer_.Sort == MatType::Trapezoidal;
    const bool composite = layer_.Sort == MatType::CompositeSteelFloor;
    // Every profiled sort except corrugated shows the rib and valley widths with their labels and
    // units.
    const bool ribs = layer_.Sort != MatType::Corrugated;
    for (QLineEdit* field : {EdMaterialProfileRibWidth, EdMaterialProfileValleyWidth}) {
        field->setVisible(ribs);
        MaterialProfileTab->findChild<QWidget*>(field->objectName() + "Label")->setVisible(ribs);
        MaterialProfileTab->findChild<QWidget*>(field->objectName() + "Units")->setVisible(ribs);
    }
    PnLamWindle->setVisible(trapezoidal);
    // A composite floor hides the profile list and its label, so no other profile can be chosen
    // while it is shown.
    CbProfile->setVisible(!composite);
    MaterialProfileTab->findChild<QWidget*>("LBMaterialProfileName")->setVisible(!composite);
    // A composite deck's density and stiffness are the deck's own.
    if (composite) {
        Leaf1.Density->setEnabled(false);
        Leaf1.Youngs->setEnabled(false);
    }
}

void TFmMaterial::ShowModelLabels()
{
    const TProfile& p = layer_.Profile;
    // slope is the horizontal run of one web (the period less the rib and valley widths, split
    // over two webs), and web is that web's length; for example RibL 0.2, RibW 0.06, RibV 0.04 and
    // RibH 0.05 give slope 0.05, web about 0.0707 and a ratio of about 0.85.
    const double slope = (p.RibL - p.RibW - p.RibV) / 2;
    const double web = std::sqrt(slope * slope + p.RibH * p.RibH);
    // A web shorter than a micrometre is no web: what the subtraction leaves of a profile
    // whose period is its rib and valley widths.
    const double ratio = web < 1e-6 ? 0 : Derived(p.RibW / web);
    LbLcLw->setText("Lc/Lw = " + ShownFixedText(ratio, 5, 2, context_.Units.DecimalSeparator));
    // The rib model is chosen only for a ratio strictly between 0.5 and 3 and only when
    // UseLamWindle is set; the 0.85 example qualifies, while a ratio of 0 never does.
    const bool ribModel = ratio > 0.5 && ratio < 3 && context_.UseLamWindle;
    LbAlgorithm->setText(ribModel ? "Lam + Windle algorithms" : "Heckl  algorithms");
}

void TFmMaterial::ChooseCore(int item)
{
    const char separator = context_.Units.DecimalSeparator;
    // Out-of-range items, including -1, are ignored.
    if (item < 0 || item > lists_.CoresLast)
        return;
    auto index = static_cast<std::size_t>(item);
    // An entry with an empty name uses the entry before it, except at index 0.
    if (lists_.Cores[index].SideA.Name.empty() && index > 0)
        --index;
    // Only the description, density, thickness, modulus, loss and plateau are taken; the core's
    // colour, texture and Poisson's ratio stay as they were.
    const TCoreMaterial& entry = lists_.Cores[index].Core;
    TCoreMaterial& core = layer_.Core;
    core.Description = entry.Description;
    core.Density = entry.Density;
    core.T = entry.T;
    core.E = entry.E;
    core.eta = entry.eta;
    core.Plateau = entry.Plateau;
    const int TD = context_.Units.ThicknessDecimals;
    // layer_ already holds the new core, so the edits are refilled from it before the derived
    // values are recomputed.
    SetValue(LeCoreDensityProps,
             ShownFixedText(core.Density * context_.Units.DensityFactor, 6, TD - 1, separator));
    SetValue(LeCoreThicknessProps,
             ShownFixedText(core.T * context_.Units.LengthFactor, 6, TD + 1, separator));
    SetValue(LeCoreModulusProps,
             ShownFixedText(core.E * context_.Units.ModulusFactor / 1e6, 6, TD, separator));
    SetValue(LeCoreEta, ShownFixedText(core.eta, 6, 3, separator));
    SetValue(LeCorePlateau, ShownFixedText(core.Plateau, 6, 0, separator));
    ShowDerivedValues();
}

void TFmMaterial::ChooseProfile(int item)
{
    // Same bound as the list Show builds, so item indexes lists_.Profiles directly.
    if (item < 0 || item > std::max(lists_.ProfilesLast, 0))
        return;
    const TProfile& profile = lists_.Profiles[static_cast<std::size_t>(item)];
    layer_.Profile = profile;
    // The profile's type becomes the layer's sort, which ShowProfile uses to choose the picture
    // and which fields are shown.
    layer_.Sort = profile.Type;
    layer_.Name = std::string(profile.Name);
    // The copy back names both sides after the profile.
    layer_.SideA.Name = profile.Name;
    layer_.SideB.Name = profile.Name;
    SetValue(LeMaterialName, Q(std::string(profile.Name)));
    ShowProfile();
    ShowDerivedValues();
    std::string kind;
    MatTypeText(layer_.Sort, kind);
    StMaterialType->setText(Q(texts_.txtMaterialType) + " =  " + Q(kind));
    LbProfileName->setText(Q(std::string(profile.Name)));
}

void TFmMaterial::ChoosePartColour(Part part)
{
    if (!ChooseColour)
        return;
    // An empty result means no colour was chosen, and nothing changes.
    if (const auto chosen = ChooseColour(this, PartColour(part))) {
        const auto p = static_cast<std::size_t>(part);
        PartColour(part) = *chosen;
        SetValue(ColourNumbers[p], QString::number(*chosen));
        ColourBoxes[p]->Show(PartColour(part), PartTexture(part));
    }
}

void TFmMaterial::ChoosePartTexture(Part part)
{
    if (!ChooseTexture)
        return;
    // Without a chosen texture, the part keeps its old one.
    if (const auto chosen = ChooseTexture(this, PartColour(part), PartTexture(part)))
        PartTexture(part) = *chosen;
    // All three swatches are repainted whether or not a texture was chosen.
    for (Part each : {SideA, Core, SideB})
        ColourBoxes[static_cast<std::size_t>(each)]->Show(PartColour(each), PartTexture(each));
}

void TFmMaterial::ToggleColourNumbers()
{
    if (showColourNumbers_) {
        // The typed numbers become the parts' colours; a refused one keeps the boxes open.
        ChangedValues typed(context_.Units.DecimalSeparator);
        // Each part's number must lie in 0..HighestColour; one refused number means none of the
        // three is stored.
        for (Part part : {SideA, Core, SideB})
            typed.Integer(ColourNumbers[static_cast<std::size_t>(part)], PartColour(part), 0, HighestColour,
                          Q(texts_.txtColour));
        if (!typed.Store(this))
            return;
        // Refilling from the stored colours makes each field show the number actually kept for its
        // part.
        for (Part part : {SideA, Core, SideB}) {
            const auto p = static_cast<std::size_t>(part);
            SetValue(ColourNumbers[p], QString::number(PartColour(part)));
            ColourBoxes[p]->Show(PartColour(part), PartTexture(part));
        }
    }
    // Reached when opening, or when closing with every typed number accepted.
    showColourNumbers_ = !showColourNumbers_;
    for (std::size_t p = 0; p < 3; ++p) {
        ColourNumbers[p]->setVisible(showColourNumbers_);
        ShowColourNumberButtons[p]->setText(showColourNumbers_ ? "<< " : "... ");
    }
}

void TFmMaterial::CopySide(Part from)
{
    // Side A copies to side B and side B to side A; the five fields are paired with a member
    // pointer so that each edit and its stored value move together.
    const SideControls& source = from == SideA ? Leaf1 : Leaf2;
    SideControls& target = from == SideA ? Leaf2 : Leaf1;
    const TSheetMaterial& a = from == SideA ? layer_.SideA : layer_.SideB;
    TSheetMaterial& b = from == SideA ? layer_.SideB : layer_.SideA;
    const std::tuple<QLineEdit*, QLineEdit*, double TSheetMaterial::*> fields[] = {
        {source.Thickness, target.Thickness, &TSheetMaterial::Thickness},
        {source.Density, target.Density, &TSheetMaterial::Density},
        {source.Youngs, target.Youngs, &TSheetMaterial::YoungsModulus},
        {source.Damping, target.Damping, &TSheetMaterial::eta},
        {source.PoissonsRatio, target.PoissonsRatio, &TSheetMaterial::PoissonsRatio}};
    for (const auto& [in, out, value] : fields) {
        if (ValueEdited(in)) {
            // Typed and not yet checked: copied as typed, read back with the other side.
            out->setText(in->text());
        } else {
            // Shown unchanged: copied at full precision.
            b.*value = a.*value;
            SetValue(out, in->text());
        }
    }
}

bool TFmMaterial::CopyBack()
{
    const TInterfaceTexts& t = texts_;
    // Each check pairs a range with the same factor Show uses to display that value, plus the unit
    // named in a refusal.
    const TValueCheck length{MaterialRange::Thickness, context_.Units.LengthFactor, Q(t.txtUnitThickness)};
    const TValueCheck density{MaterialRange::Density, context_.Units.DensityFactor, Q(t.txtUnitDensity)};
    const TValueCheck modulus{MaterialRange::YoungsModulus, context_.Units.ModulusFactor / 1e9, Q(t.txtUnitModulus)};
    const TValueCheck loss{MaterialRange::LossFactor, 1, {}};
    const TValueCheck poisson{MaterialRange::PoissonsRatio, 1, {}};
    ChangedValues typed(context_.Units.DecimalSeparator);
    // The calls run in tab order, so when several fields are refused, the first of them in this
    // order is the one reported.
    for (const auto& [c, sheet] : {std::pair{&Leaf1, &layer_.SideA}, std::pair{&Leaf2, &layer_.SideB}}) {
        typed.Number(c->Thickness, sheet->Thickness, length);
        typed.Number(c->Density, sheet->Density, density);
        typed.Number(c->Youngs, sheet->YoungsModulus, modulus);
        typed.Number(c->Damping, sheet->eta, loss);
        typed.Number(c->PoissonsRatio, sheet->PoissonsRatio, poisson);
    }
    typed.Number(LeLeaf1OrthotropicRatio, layer_.OrthoRatio,
                 TValueCheck{MaterialRange::StiffnessRatio, 1, {}});
    typed.Number(LELeaf1AnisotropicRatio, layer_.AnisotropicRatio,
                 TValueCheck{MaterialRange::AnisotropicRatio, 1, {}});
    TCoreMaterial& core = layer_.Core;
    typed.Number(LeCoreThicknessProps, core.T, length);
    typed.Number(LeCoreDensityProps, core.Density, density);
    typed.Number(LeCoreModulusProps, core.E,
                 TValueCheck{MaterialRange::YoungsModulus, context_.Units.ModulusFactor / 1e6, Q(t.txtUnitCoreModulus)});
    typed.Number(LeCoreEta, core.eta, loss);
    typed.Number(LeCorePlateau, core.Plateau, TValueCheck{MaterialRange::Plateau, 1, "dB"});
    typed.Number(LeCorePoissonsRatio, core.PoissonsRatio, poisson);
    // Colour numbers that were typed but not yet confirmed with the toggle are read here too.
    for (Part part : {SideA, Core, SideB})
        typed.Integer(ColourNumbers[static_cast<std::size_t>(part)], PartColour(part), 0, HighestColour,
                      Q(t.txtColour));
    TProfile& profile = layer_.Profile;
    // The profile height and period share one range, and the rib and valley widths another; all
    // four are shown in thickness units.
    const TValueCheck span{MaterialRange::ProfileSpan, context_.Units.LengthFactor, Q(t.txtUnitThickness)};
    const TValueCheck width{MaterialRange::ProfileWidth, context_.Units.LengthFactor, Q(t.txtUnitThickness)};
    typed.Number(EdMaterialProfileHeight, profile.RibH, span);
    typed.Number(EdMaterialProfilePeriod, profile.RibL, span);
    typed.Number(EdMaterialProfileRibWidth, profile.RibW, width);
    typed.Number(EdMaterialProfileValleyWidth, profile.RibV, width);
    // A refusal leaves layer_ untouched, the name below included, and keeps the dialog open.
    if (!typed.Store(this))
        return false;
    if (ValueEdited(LeMaterialName)) {
        // The name is cut to 45 characters, the edit's own limit, and given to both sides.
        const std::string name = LeMaterialName->text().left(45).toStdString();
        layer_.SideA.Name = name;
        layer_.SideB.Name = name;
    }
    return true;
}

void TFmMaterial::accept()
{
    // The dialog is accepted only when every edited field passed its check.
    if (CopyBack())
        QDialog::accept();
}
