/*
 * Builds a dialog that edits one part of its own copy of a construction: a layer's sheet sides,
 * core or profile, an absorber or facing infill, or a cavity frame, as chosen by the context. The
 * constructor first fills the material box and tab bar with FillList and LabelTabs; ShowPage then
 * fills an 11-row table from the Field list that Fields builds for the current page, and records
 * each shown text in shown_. ReadPage rebuilds the same Field list and parses only rows whose text
 * differs from shown_. It writes through the Field pointers into construction_ only when every
 * changed row passes its check; both ChangeTab and accept go through it. Picking a listed material
 * copies that entry into the edited part and redraws from the first tab, while the colour and
 * texture rows go through chooser callbacks and are drawn by SwatchDelegate from item data roles.
 */
#include "app/properties_grid.h"

#include "app/controls.h"
#include "app/language_switch.h"
#include "app/layer_category.h"
#include "app/layer_descriptions.h"
#include "app/main_window.h"
#include "app/material_value_checks.h"
#include "app/program_settings.h"
#include "app/texture_chooser.h"
#include "widgets/dialog_buttons.h"
#include "widgets/message_box.h"
#include "widgets/named_widget.h"
#include "widgets/qt_text.h"
#include "widgets/stored_colour.h"

#include "databases/windows/texture_painting.h"

#include "engine/loaded_lists.h"
#include "engine/display_units.h"
#include "engine/interface_texts.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The table always has this many rows, and pages leave the rows they do not use empty; every Field
// row must stay below it, because ShowPage and ReadPage index the items and shown_ by row.
constexpr int Rows = 11;
// The spin button sits in column 2 of this row. Only on the SideA page do ReadPage and StepLinings
// clamp this row's integer to LiningRange.
constexpr int LiningsRow = 4;
constexpr int ColourRow = 8;
constexpr int TextureRow = 9;
// Minimum row height in FitRows, even when a row's text needs less.
constexpr int RowHeight = 24;
// Width of the value column; FitRows also wraps text to this width minus 8 and uses it for the
// table's fixed width.
constexpr int ValueColumnWidth = 250;
// Cavities are drawn in one fixed colour (red 255, green 240, blue 183).
constexpr std::int32_t CavityColour = 12054783;
// Item data roles read by SwatchDelegate: a value item whose colour role holds a valid value is
// painted as a swatch instead of text.
constexpr int SwatchColourRole = Qt::UserRole;
constexpr int SwatchTextureRole = Qt::UserRole + 1;

// The regions listed for a record; a long list may wrap after each comma.
QString RegionNames(const RegionSet& regions, const TInterfaceTexts& texts)
{
    return RegionNameList(regions, texts).replace(',', QStringLiteral(",\u200B"));
}

// The colour row is filled with its colour (a colour reads as itself, not as its stored
// number); the texture row shows a swatch of the texture.
class SwatchDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Items with no colour role are painted as ordinary text. With both roles (the texture row),
    // the cell is cleared to the base colour and a textured box is drawn. With only a colour (the
    // colour row), the whole cell is filled. save/restore keeps the painter state unchanged for
    // the cells painted after this one.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QVariant colour = index.data(SwatchColourRole);
        if (!colour.isValid()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QVariant texture = index.data(SwatchTextureRole);
        painter->save();
        if (texture.isValid()) {
            painter->fillRect(option.rect, option.palette.base());
            // The box is inset 2 px and capped at 78 by 18; for a 250 by 24 cell it is 78 wide
            // (min of 78 and 246) and 18 high (min of 18 and 20).
            const QRect box(option.rect.left() + 2, option.rect.top() + 2,
                            std::min(78, option.rect.width() - 4), std::min(18, option.rect.height() - 4));
            PaintTexturedBox(*painter, box, colour.toInt(), texture.toInt());
        } else {
            painter->fillRect(option.rect, ColourOf(colour.toInt()));
        }
        painter->restore();
    }
};

} // namespace

// One row of a page: its label, the text shown and where a changed value goes.
struct TFmProperties::Field {
    // Table row the field fills; ShowPage and ReadPage both index by it.
    int Row = 0;
    QString Label;
    QString Text;
    // Points into construction_ when the row holds a decimal value; ReadPage parses the row with
    // ReadCheckedValue and Check only when this is set.
    double* Number = nullptr;
    TValueCheck Check{};
    // Used instead of Number for integer rows, which are checked against Lowest and Highest. A
    // field with neither pointer is display-only text.
    std::int32_t* Integer = nullptr;
    std::int32_t Lowest = 0;
    std::int32_t Highest = 0;
    // Decides the item flags in ShowPage and whether ReadPage looks at the row at all.
    bool Editable = false;
};

// The construction is moved into construction_, so all edits go to the dialog's own copy. The cell
// items must exist before ShowPage runs at the end, and FillList must run before it so that
// findText can select the current name.
TFmProperties::TFmProperties(TConstruction construction, const TLoadedLists& lists, TPropertyContext context,
                             const TInterfaceTexts& texts, const TProgramOptions& options, QWidget* parent)
    : QDialog(parent), construction_(std::move(construction)), lists_(lists), texts_(texts),
      options_(options), context_(std::move(context))
{
    setObjectName("FmProperties");
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    TsMaterialType = NewNamed<QTabBar>("TsMaterialType", this);
    TsMaterialType->setExpanding(false);
    CbMaterialList = NewNamed<QComboBox>("CbMaterialList", this);
    // With NoInsert, a typed name is never added to the list; pressing Enter only sends it to
    // ChooseMaterial.
    CbMaterialList->setEditable(true);
    CbMaterialList->setInsertPolicy(QComboBox::NoInsert);
    SgProperties = NewNamed<QTableWidget>("SgProperties", Rows, 3, this);
    SgProperties->horizontalHeader()->hide();
    SgProperties->verticalHeader()->hide();
    // Only the value column gets the swatch delegate, so the labels in column 0 always paint as
    // text.
    SgProperties->setItemDelegateForColumn(1, new SwatchDelegate(SgProperties));
    SgProperties->setColumnWidth(1, ValueColumnWidth);
    SgProperties->setColumnWidth(2, 22);
    SgProperties->setWordWrap(true);
    SgProperties->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SgProperties->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Only columns 0 and 1 get items; column 2 holds just the spin cell widget, which is why Value
    // and Label check for a null item.
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < 2; ++column)
            SgProperties->setItem(row, column, new QTableWidgetItem);
    // The view shows its cell widgets itself: the spin button is hidden inside one.
    auto* spinCell = new QWidget(SgProperties);
    auto* spinLayout = new QVBoxLayout(spinCell);
    spinLayout->setContentsMargins(0, 0, 0, 0);
    SbNumber = new TSpinButton("SbNumber", spinCell);
    spinLayout->addWidget(SbNumber);
    // ShowPage hides the spin button on every page except SideA.
    SgProperties->setCellWidget(LiningsRow, 2, spinCell);
    BbClose = NewNamed<QPushButton>("BbClose", this);
    // Enter names a material in the list or ends a cell's edit; it never closes the grid.
    BbClose->setAutoDefault(false);
    BbCancel = NewNamed<QPushButton>("BbCancel", this);
    BbCancel->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TsMaterialType);
    layout->addWidget(CbMaterialList);
    layout->addWidget(SgProperties);
    layout->addLayout(RightAlignedRow({BbClose, BbCancel}));

    // Close goes through the accept override, which validates the page; Cancel rejects directly
    // without calling ReadPage.
    connect(BbClose, &QPushButton::clicked, this, &TFmProperties::accept);
    connect(BbCancel, &QPushButton::clicked, this, &QDialog::reject);
    // ChangeTab's result is not used here; a refused value is handled inside ChangeTab by moving
    // the tab bar back.
    connect(TsMaterialType, &QTabBar::currentChanged, this, [this](int tab) { ChangeTab(tab); });
    connect(CbMaterialList, &QComboBox::activated, this,
            [this](int item) { ChooseMaterial(CbMaterialList->itemText(item)); });
    connect(CbMaterialList->lineEdit(), &QLineEdit::returnPressed, this,
            [this] { ChooseMaterial(CbMaterialList->currentText()); });
    // Every click on a value cell reaches PickCell, which acts only on the colour and texture
    // rows.
    connect(SgProperties, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (column == 1)
            PickCell(row);
    });
    connect(SbNumber, &TSpinButton::UpClicked, this, [this] { StepLinings(1); });
    connect(SbNumber, &TSpinButton::DownClicked, this, [this] { StepLinings(-1); });

    // Both choosers are replaceable callables; PickCell does nothing when one is empty. These are
    // the defaults.
    ChooseColour = AskColour;
    ChooseTexture = [this](QWidget* owner, std::int32_t colour, std::int32_t texture) {
        return AskPropertyTexture(owner, colour, texture, texts_, options_);
    };
    SetLanguageWindowTexts(this, texts_, options_);
    // LabelTabs sets index 0 while signals are blocked, so ChangeTab does not run here;
    // ShowPage(0) is what sets tab_.
    FillList();
    LabelTabs();
    ShowPage(0);
}

TPlate& TFmProperties::EditedLayer()
{
    // Panel and Layer are 1-based in the context. They are clamped to 1..7 and 1..6 before the
    // shift to a 0-based index, so Panel 0 gives index 0 and Layer 9 gives index 5.
    const auto panel = static_cast<std::size_t>(std::clamp(context_.Panel, 1, 7) - 1);
    const auto layer = static_cast<std::size_t>(std::clamp(context_.Layer, 1, 6) - 1);
    return construction_.Panels[panel].Layers[layer];
}

// Returns null for Layer and Frame targets, which callers take to mean that a layer or a frame is
// edited. Cavity is 0-based and clamped to 0..7.
TInfill* TFmProperties::EditedInfill()
{
    if (context_.Target == PropertyTargets::Facing)
        return &construction_.FacingMaterial;
    if (context_.Target == PropertyTargets::Absorber)
        return &construction_.Cavities[static_cast<std::size_t>(std::clamp(context_.Cavity, 0, 7))].Absorber;
    return nullptr;
}

// Absorber, Frame and Facing targets have one page whatever the tab. For a layer, tab 1 is Profile
// for profiled sorts and Core otherwise, tab 2 is SideB, and any other tab is SideA. The
// const_cast only lets the non-const EditedLayer read Sort.
TFmProperties::Page TFmProperties::PageOfTab(int tab) const
{
    switch (context_.Target) {
    case PropertyTargets::Absorber:
        return Page::Absorber;
    case PropertyTargets::Frame:
        return Page::Frame;
    case PropertyTargets::Facing:
        return Page::Facing;
    default:
        break;
    }
    const MatType sort = const_cast<TFmProperties*>(this)->EditedLayer().Sort;
    if (tab == 1)
        return IsProfiledSort(sort) ? Page::Profile : Page::Core;
    if (tab == 2)
        return Page::SideB;
    return Page::SideA;
}

// The tab count must agree with PageOfTab: cored sorts get three tabs, profiled sorts two, and all
// others one. The blocker stops the removal and addition of tabs from sending currentChanged into
// ChangeTab.
void TFmProperties::LabelTabs()
{
    const TInterfaceTexts& t = texts_;
    QStringList tabs{Q(t.txtProperties)};
    if (context_.Target == PropertyTargets::Layer) {
        const MatType sort = EditedLayer().Sort;
        if (IsCored(sort))
            tabs = {Q(t.txtSide), Q(t.txtCore), Q(t.txtSideB)};
        else if (IsProfiledSort(sort))
            tabs = {Q(t.txtProperties), Q(t.txtProfile)};
    }
    const QSignalBlocker quiet(TsMaterialType);
    while (TsMaterialType->count() > 0)
        TsMaterialType->removeTab(0);
    for (const QString& tab : tabs)
        TsMaterialType->addTab(tab);
    TsMaterialType->setCurrentIndex(0);
}

// The Last values are inclusive last indices: MaterialsLast 2 adds three names, and -1 adds none.
// Absorber and Facing targets both fall to the default branch and list absorber descriptions.
void TFmProperties::FillList()
{
    const QSignalBlocker quiet(CbMaterialList);
    CbMaterialList->clear();
    switch (context_.Target) {
    case PropertyTargets::Layer:
        if (context_.GlazingList)
            for (int i = 0; i <= lists_.GlazingsLast; ++i)
                CbMaterialList->addItem(Q(lists_.Glazings[static_cast<std::size_t>(i)].Name));
        else
            for (int i = 0; i <= lists_.MaterialsLast; ++i)
                CbMaterialList->addItem(Q(lists_.Materials[static_cast<std::size_t>(i)].Name));
        break;
    case PropertyTargets::Frame:
        // A frame is not chosen from a list: the box names it.
        CbMaterialList->setEnabled(false);
        break;
    default:
        for (int i = 0; i <= lists_.AbsorbersLast; ++i)
            CbMaterialList->addItem(Q(lists_.Absorbers[static_cast<std::size_t>(i)].Description));
        break;
    }
}

// ShowPage and ReadPage each call this, and ReadPage relies on getting the same rows and the same
// target pointers for the page again. Shown values are scaled by the unit factors, and each check
// carries the factor used for its row's display; for Young's modulus that factor is also divided
// by 1e9.
std::vector<TFmProperties::Field> TFmProperties::Fields(Page page)
{
    const char separator = context_.Units.DecimalSeparator;
    const TInterfaceTexts& t = texts_;
    const QString L = Q(t.txtUnitThicknessBracketed);
    const QString D = Q(t.txtUnitDensityBracketed);
    const QString M = Q(t.txtUnitModulusBracketed);
    const int TD = context_.Units.ThicknessDecimals;
    const QString lengthUnit = Q(t.txtUnitThickness);
    const QString densityUnit = Q(t.txtUnitDensity);
    const QString modulusUnit = Q(t.txtUnitModulus);
    const TValueCheck length{MaterialRange::Thickness, context_.Units.LengthFactor, lengthUnit};
    const TValueCheck density{MaterialRange::Density, context_.Units.DensityFactor, densityUnit};
    const TValueCheck modulus{MaterialRange::YoungsModulus, context_.Units.ModulusFactor / 1e9, modulusUnit};
    const TValueCheck loss{MaterialRange::LossFactor, 1, {}};
    std::vector<Field> f;
    auto number = [&f](int row, const QString& label, const QString& text, double& value,
                       const TValueCheck& check) {
        Field field;
        field.Row = row;
        field.Label = label;
        field.Text = text;
        field.Number = &value;
        field.Check = check;
        // Because row 0 is never editable, the thickness or air gap at the top of a page is
        // display-only. ShowPage paints row 0 in the button colour, and ReadPage skips it.
        field.Editable = row > 0; // the first row is the grid's title row
        f.push_back(field);
    };
    auto integer = [&f](int row, const QString& label, std::int32_t& value, std::int32_t lowest,
                        std::int32_t highest) {
        Field field;
        field.Row = row;
        field.Label = label;
        field.Text = QString::number(value);
        field.Integer = &value;
        field.Lowest = lowest;
        field.Highest = highest;
        field.Editable = true;
        f.push_back(field);
    };
    // Text fields have no target and keep Editable false, so ReadPage never reads them.
    auto text = [&f](int row, const QString& label, const QString& value) {
        Field field;
        field.Row = row;
        field.Label = label;
        field.Text = value;
        f.push_back(field);
    };

    // Taken even for infill and frame pages; the clamping in EditedLayer means a layer is always
    // there to return.
    TPlate& layer = EditedLayer();
    switch (page) {
    case Page::SideA: {
        TSheetMaterial& a = layer.SideA;
        number(0, Q(t.txtThickness) + L,
               ShownFixedText(a.Thickness * context_.Units.LengthFactor, 4, TD, separator), a.Thickness,
               length);
        number(1, Q(t.txtDensity) + D,
               ShownFixedText(a.Density * context_.Units.DensityFactor, 4, TD - 1, separator), a.Density,
               density);
        number(2, Q(t.txtYoungsModulus) + M,
               ShownGeneralText(a.YoungsModulus * context_.Units.ModulusFactor / 1e9, 3, separator),
               a.YoungsModulus, modulus);
        number(3, Q(t.txtDamping), ShownFixedText(a.eta, 4, 3, separator), a.eta, loss);
        // Any count in this wide range parses, and ReadPage then clamps it to the range
        // LiningRange gives for the layer.
        integer(LiningsRow, Q(t.txtNumberLinings), layer.NumberOfLinings, -1000000, 1000000);
        // Only orthotropic layers fill row 5; for the others the row stays empty.
        if (layer.Sort == MatType::Orthotropic)
            number(5, Q(t.txtOrthotropicRatio), ShownFixedText(layer.OrthoRatio, 4, 1, separator),
                   layer.OrthoRatio, TValueCheck{MaterialRange::StiffnessRatio, 1, {}});
        std::string kind;
        MatTypeText(layer.Sort, kind);
        text(6, Q(t.txtMaterialType), Q(kind));
        text(7, "Category", ListedCategoryName(layer, lists_, context_.CategoryNames));
        text(ColourRow, Q(t.txtColour), {}); // shown as its swatch
        // The texture number can be typed or set through the picker in PickCell.
        integer(TextureRow, Q(t.txtTexture), a.Texture, 0, HighestTexture);
        // The region list can be long; FitRows makes row 10 as tall as its wrapped text needs.
        text(10, Q(t.txtRegions), RegionNames(layer.Region, t));
        break;
    }
    case Page::Core: {
        TCoreMaterial& c = layer.Core;
        number(0, Q(t.txtThickness) + L,
               ShownFixedText(c.T * context_.Units.LengthFactor, 4, TD + 1, separator), c.T, length);
        number(1, Q(t.txtDensity) + D,
               ShownFixedText(c.Density * context_.Units.DensityFactor, 4, TD - 1, separator), c.Density,
               density);
        number(2, Q(t.txtYoungsModulus) + M,
               ShownFixedText(c.E * context_.Units.ModulusFactor / 1e9, 7, TD + 3, separator), c.E, modulus);
        number(3, Q(t.txtDamping), ShownFixedText(c.eta, 4, 2, separator), c.eta, loss);
        text(ColourRow, Q(t.txtColour), {}); // shown as its swatch
        integer(TextureRow, Q(t.txtTexture), c.Texture, 0, HighestTexture);
        text(10, Q(t.txtRegions), {});
        break;
    }
    // Rib width and valley are checked against ProfileWidth, while rib period and height are
    // checked against ProfileSpan.
    case Page::Profile: {
        TProfile& p = layer.Profile;
        text(0, "Profile Name", Q(std::string(p.Name)));
        const TValueCheck span{MaterialRange::ProfileSpan, context_.Units.LengthFactor, lengthUnit};
        const TValueCheck width{MaterialRange::ProfileWidth, context_.Units.LengthFactor, lengthUnit};
        number(1, "Rib Width " + L,
               ShownFixedText(p.RibW * context_.Units.LengthFactor, 4, TD - 1, separator), p.RibW, width);
        number(2, "Rib Period " + L,
               ShownFixedText(p.RibL * context_.Units.LengthFactor, 4, TD - 1, separator), p.RibL, span);
        number(3, "Rib Valley " + L,
               ShownFixedText(p.RibV * context_.Units.LengthFactor, 4, TD - 1, separator), p.RibV, width);
        number(4, "Rib Height " + L,
               ShownFixedText(p.RibH * context_.Units.LengthFactor, 4, TD - 1, separator), p.RibH, span);
        text(10, Q(t.txtRegions), {});
        break;
    }
    case Page::SideB: {
        TSheetMaterial& b = layer.SideB;
        number(0, Q(t.txtThickness) + L,
               ShownFixedText(b.Thickness * context_.Units.LengthFactor, 4, TD, separator), b.Thickness,
               length);
        number(1, Q(t.txtDensity) + D,
               ShownFixedText(b.Density * context_.Units.DensityFactor, 4, TD - 1, separator), b.Density,
               density);
        number(2, Q(t.txtYoungsModulus) + M,
               ShownFixedText(b.YoungsModulus * context_.Units.ModulusFactor / 1e9, 4, TD, separator),
               b.YoungsModulus, modulus);
        number(3, Q(t.txtDamping), ShownFixedText(b.eta, 4, 3, separator), b.eta, loss);
        text(ColourRow, Q(t.txtColour), {}); // shown as its swatch
        integer(TextureRow, Q(t.txtTexture), b.Texture, 0, HighestTexture);
        break;
    }
    case Page::Absorber:
    case Page::Facing: {
        // Non-null here, because PageOfTab gives these pages only for Absorber and Facing targets,
        // which EditedInfill resolves.
        TInfill& a = *EditedInfill();
        number(0, Q(t.txtThickness) + L,
               ShownFixedText(a.Thickness * context_.Units.LengthFactor, 4, TD, separator), a.Thickness,
               TValueCheck{InputRange::AbsorberThickness, context_.Units.LengthFactor, lengthUnit});
        // Flow resistivity is shown and checked with factor 1, in its own unit rather than in the
        // scaled length or density units.
        number(1, Q(t.txtFlowResistivityCopy) + Q(t.txtUnitFlowResistivity),
               ShownFixedText(a.FlowResistivity, 5, TD, separator), a.FlowResistivity,
               TValueCheck{InputRange::TypedFlowResistivity, 1, Q(t.txtUnitFlowResistivity)});
        number(2, Q(t.txtDensity) + D,
               ShownFixedText(a.Density * context_.Units.DensityFactor, 4, TD - 1, separator), a.Density,
               TValueCheck{MaterialRange::AbsorberDensity, context_.Units.DensityFactor, densityUnit});
        text(ColourRow, Q(t.txtColour), {}); // shown as its swatch
        text(10, Q(t.txtRegions), page == Page::Absorber ? RegionNames(a.Region, t) : QString());
        break;
    }
    case Page::Frame: {
        // The cavity index is clamped to 0..7, as in EditedInfill.
        TCavity& cavity = construction_.Cavities[static_cast<std::size_t>(std::clamp(context_.Cavity, 0, 7))];
        number(0, Q(t.txtAirgap) + L,
               ShownFixedText(cavity.D * context_.Units.LengthFactor, 5, TD, separator), cavity.D,
               TValueCheck{InputRange::TypedAirGap, context_.Units.LengthFactor, lengthUnit});
        // Glazing constructions have no stud spacing row, so row 1 stays empty for them.
        if (context_.ConstructionType != PartitionType::Glazing)
            number(1, Q(t.txtStudSpacing) + L,
                   ShownFixedText(cavity.StudSpacing * context_.Units.LengthFactor, 5, TD, separator),
                   cavity.StudSpacing,
                   TValueCheck{InputRange::TypedStudSpacing, context_.Units.LengthFactor, lengthUnit});
        text(ColourRow, Q(t.txtColour), {}); // shown as its swatch
        break;
    }
    }
    return f;
}

namespace {

// The number of sheets the main window's lining field of the layer allows.
std::pair<int, int> LiningRange(int panel, int layer)
{
    // Panel and layer are 1-based. The first layer of panel 1 allows 1 to 20 sheets, layers 3 and
    // up of panel 1 allow 0 to 4, and every other layer allows 0 to 20. For example, panel 1,
    // layer 4 with 7 typed is stored as 4.
    if (panel == 1 && layer == 1)
        return {1, 20};
    if (panel == 1 && layer >= 3)
        return {0, 4};
    return {0, 20};
}

} // namespace

void TFmProperties::ShowPage(int tab)
{
    // tab_ is set first, because EditedPartLook and ShowSwatches read it.
    tab_ = tab;
    const Page page = PageOfTab(tab);
    {
        const QSignalBlocker quiet(CbMaterialList);
        const TInfill* infill = EditedInfill();
        if (context_.Target == PropertyTargets::Frame) {
            CbMaterialList->setEditText(context_.ConstructionType == PartitionType::Glazing
                                            ? Q(texts_.txtCavity)
                                            : context_.FrameName);
        } else {
            const QString name = infill ? Q(infill->Description) : Q(EditedLayer().Name);
            // MatchFixedString compares without regard to case. When the name is not listed,
            // findText gives -1, which clears the selection, and setEditText still puts the name
            // in the box.
            const int item = CbMaterialList->findText(name, Qt::MatchFixedString);
            CbMaterialList->setCurrentIndex(item);
            CbMaterialList->setEditText(name);
        }
    }
    SbNumber->setVisible(page == Page::SideA);
    // Rows a page does not use stay empty.
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < 2; ++column) {
            QTableWidgetItem* item = SgProperties->item(row, column);
            item->setText({});
            item->setData(SwatchColourRole, {});
            item->setData(SwatchTextureRole, {});
            item->setFlags(Qt::ItemIsEnabled);
        }
        shown_[static_cast<std::size_t>(row)].clear();
    }
    for (const Field& field : Fields(page)) {
        SgProperties->item(field.Row, 0)->setText(field.Label);
        QTableWidgetItem* value = SgProperties->item(field.Row, 1);
        value->setText(field.Text);
        value->setFlags(field.Editable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                                       : Qt::ItemIsEnabled);
        // ReadPage compares each row's text with this to tell typed changes from untouched values.
        shown_[static_cast<std::size_t>(field.Row)] = field.Text;
    }
    SgProperties->item(0, 0)->setBackground(palette().button());
    SgProperties->item(0, 1)->setBackground(palette().button());
    // Swatches are set after the roles were cleared above. FitRows runs last, because it measures
    // the texts just written.
    ShowSwatches();
    FitRows();
}

void TFmProperties::FitRows()
{
    // Every row in view: a long list of regions takes the lines it needs.
    const QFontMetrics metrics(SgProperties->font());
    // The starting height is the top and bottom frames; each row's height is then added to it.
    int height = 2 * SgProperties->frameWidth();
    for (int row = 0; row < Rows; ++row) {
        const QRect text =
            metrics.boundingRect(QRect(0, 0, ValueColumnWidth - 8, 1000), Qt::TextWordWrap, Value(row));
        // Room for the texture swatch and the spin button.
        SgProperties->setRowHeight(row, std::max(text.height() + 8, RowHeight));
        height += SgProperties->rowHeight(row);
    }
    SgProperties->setFixedHeight(height);
    // Only the label column is sized to its contents; the other two keep the widths set in the
    // constructor.
    SgProperties->resizeColumnToContents(0);
    SgProperties->setFixedWidth(SgProperties->columnWidth(0) + ValueColumnWidth +
                                SgProperties->columnWidth(2) + 2 * SgProperties->frameWidth());
}

void TFmProperties::ShowSwatches()
{
    const Page page = PageOfTab(tab_);
    QTableWidgetItem* colour = SgProperties->item(ColourRow, 1);
    QTableWidgetItem* texture = SgProperties->item(TextureRow, 1);
    const PartLook look = EditedPartLook();
    // The frame page always shows the fixed CavityColour, because a frame has no colour of its own
    // to edit.
    if (page == Page::Frame)
        colour->setData(SwatchColourRole, CavityColour);
    else if (look.colour)
        colour->setData(SwatchColourRole, *look.colour);
    if (look.texture) {
        // Every look that has a texture also has a colour, so this dereference pairs the texture
        // with its part's colour.
        texture->setData(SwatchColourRole, *look.colour);
        texture->setData(SwatchTextureRole, *look.texture);
    }
}

// The pointers point into construction_. Frame and Profile pages get an empty look, so PickCell
// ignores their colour and texture rows, and infills have a colour but no texture.
TFmProperties::PartLook TFmProperties::EditedPartLook()
{
    switch (PageOfTab(tab_)) {
    case Page::SideA:
        return {&EditedLayer().SideA.Colour, &EditedLayer().SideA.Texture};
    case Page::Core:
        return {&EditedLayer().Core.Colour, &EditedLayer().Core.Texture};
    case Page::SideB:
        return {&EditedLayer().SideB.Colour, &EditedLayer().SideB.Texture};
    case Page::Absorber:
    case Page::Facing:
        return {&EditedInfill()->Colour, nullptr};
    default:
        return {};
    }
}

bool TFmProperties::ReadPage()
{
    // Only values the user changed are read, so a value never loses precision to its
    // rounded display; every one is checked before any is stored.
    std::vector<std::pair<double*, double>> numbers;
    std::vector<std::pair<std::int32_t*, std::int32_t>> integers;
    for (const Field& field : Fields(PageOfTab(tab_))) {
        const QString typed = Value(field.Row);
        // Text that matches what was shown is skipped, even if it was retyped, so the stored
        // full-precision value is kept.
        if (!field.Editable || typed == shown_[static_cast<std::size_t>(field.Row)])
            continue;
        QString refusal;
        if (field.Number) {
            const TCheckedValue v =
                ReadCheckedValue(typed, field.Label, field.Check, context_.Units.DecimalSeparator);
            if (v.Value)
                numbers.emplace_back(field.Number, *v.Value);
            refusal = v.Refusal;
        } else if (field.Integer) {
            const TCheckedInteger v = ReadCheckedInteger(typed, field.Label, field.Lowest, field.Highest);
            if (v.Value) {
                std::int32_t value = *v.Value;
                // The linings count is clamped without a message. A typed 50 for panel 1, layer 1
                // is stored as 20.
                if (field.Row == LiningsRow && PageOfTab(tab_) == Page::SideA) {
                    const auto [lowest, highest] = LiningRange(context_.Panel, context_.Layer);
                    value = std::clamp(value, lowest, highest);
                }
                integers.emplace_back(field.Integer, value);
            }
            refusal = v.Refusal;
        }
        // The first refusal stops the read: an error is shown, the offending cell is selected, and
        // construction_ is left as it was.
        if (!refusal.isEmpty()) {
            Messages().Error(this, windowTitle(), refusal);
            SgProperties->setCurrentCell(field.Row, 1);
            return false;
        }
    }
    // Values are stored only here, after every changed row has passed its check.
    for (const auto& [target, value] : numbers)
        *target = value;
    for (const auto& [target, value] : integers)
        *target = value;
    return true;
}

bool TFmProperties::ChangeTab(int tab)
{
    // A tab outside the bar or the current tab is not read again; the result only reports whether
    // the requested tab is the one shown.
    if (tab < 0 || tab >= TsMaterialType->count() || tab == tab_)
        return tab == tab_;
    // The page shown is read back before another is shown; a refused value keeps it.
    const bool read = ReadPage();
    // The blocker keeps setCurrentIndex from running ChangeTab again through currentChanged. When
    // a value is refused, the bar is moved back to tab_, because the user's click had already
    // moved it.
    const QSignalBlocker quiet(TsMaterialType);
    TsMaterialType->setCurrentIndex(read ? tab : tab_);
    if (read)
        ShowPage(tab);
    return read;
}

void TFmProperties::accept()
{
    SgProperties->setCurrentCell(-1, -1); // commits the cell being typed in
    // On a refused value the dialog stays open, with the offending cell selected.
    if (ReadPage())
        QDialog::accept();
}

// Gives an empty string for a row or column without an item.
QString TFmProperties::Value(int row) const
{
    const QTableWidgetItem* item = SgProperties->item(row, 1);
    return item ? item->text() : QString();
}

QString TFmProperties::Label(int row) const
{
    const QTableWidgetItem* item = SgProperties->item(row, 0);
    return item ? item->text() : QString();
}

// shown_ is not updated, so text set here, such as a step of the spin button, counts as a change
// when ReadPage runs.
void TFmProperties::SetValue(int row, const QString& text)
{
    if (QTableWidgetItem* item = SgProperties->item(row, 1))
        item->setText(text);
}

void TFmProperties::ChooseMaterial(const QString& name)
{
    // The frame box is disabled and its name is not a list entry, so nothing is chosen for a
    // frame.
    if (context_.Target == PropertyTargets::Frame)
        return;
    bool found = false;
    if (TInfill* infill = EditedInfill()) {
        for (int i = 0; i <= lists_.AbsorbersLast && !found; ++i) {
            const TInfill& entry = lists_.Absorbers[static_cast<std::size_t>(i)];
            // Names match without regard to case, and the loop stops at the first match.
            if (Q(entry.Description).compare(name, Qt::CaseInsensitive) == 0) {
                // The thickness is saved before AssignInfill so that it can be put back afterwards
                // for an absorber; a facing takes the listed entry's thickness.
                const double thickness = infill->Thickness;
                AssignInfill(*infill, entry);
                // The cavity keeps the absorber thickness its frame page shows.
                if (context_.Target == PropertyTargets::Absorber)
                    infill->Thickness = thickness;
                found = true;
            }
        }
    } else {
        const int last = context_.GlazingList ? lists_.GlazingsLast : lists_.MaterialsLast;
        for (int i = 0; i <= last && !found; ++i) {
            const TPlate& entry = context_.GlazingList ? lists_.Glazings[static_cast<std::size_t>(i)]
                                                       : lists_.Materials[static_cast<std::size_t>(i)];
            if (Q(entry.Name).compare(name, Qt::CaseInsensitive) == 0) {
                CopyMaterialIntoLayer(EditedLayer(), entry);
                found = true;
            }
        }
    }
    // With no match the part is unchanged, but the page is still redrawn from construction_, so
    // any values typed and not yet read are replaced.
    if (!found)
        Messages().Information(this, windowTitle(), Q(texts_.txtNoSuchMaterial));
    // LabelTabs runs because a copied material can change the layer's sort and so its set of tabs;
    // the page then returns to the first tab.
    LabelTabs();
    ShowPage(0);
}

void TFmProperties::PickCell(int row)
{
    if (row == ColourRow) {
        std::int32_t* colour = EditedPartLook().colour;
        if (!colour || !ChooseColour)
            return;
        // The chooser returns no value when nothing is chosen; a chosen colour is written straight
        // into the part, with no ReadPage step.
        if (const auto chosen = ChooseColour(this, *colour)) {
            *colour = *chosen;
            ShowSwatches();
        }
    } else if (row == TextureRow) {
        const PartLook look = EditedPartLook();
        if (!look.texture || !ChooseTexture)
            return;
        if (const auto chosen = ChooseTexture(this, *look.colour, *look.texture)) {
            *look.texture = *chosen;
            // The text and shown_ are updated together, so ReadPage does not parse the texture
            // number again as a typed change.
            SetValue(TextureRow, QString::number(*chosen));
            shown_[TextureRow] = Value(TextureRow);
            ShowSwatches();
        }
    }
}

void TFmProperties::StepLinings(int step)
{
    if (PageOfTab(tab_) != Page::SideA)
        return;
    // The cell's current text is read, so a step builds on a typed value that has not yet been
    // stored; text that does not parse gives an error and no step.
    const TCheckedInteger v = ReadCheckedInteger(Value(LiningsRow), Label(LiningsRow), -1000000, 1000000);
    if (!v.Value) {
        Messages().Error(this, windowTitle(), v.Refusal);
        return;
    }
    const auto [lowest, highest] = LiningRange(context_.Panel, context_.Layer);
    // For panel 1, layer 1 with value 1, a step of -1 clamps to 1. The new value is stored in
    // construction_ only when ReadPage later finds it different from shown_.
    SetValue(LiningsRow, QString::number(std::clamp(*v.Value + step, lowest, highest)));
}
