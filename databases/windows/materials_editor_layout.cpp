// The controls of the materials editor and where they stand.

#include "databases/windows/labeled_edit.h"
#include "databases/windows/materials_editor_form.h"
#include "databases/windows/texture_painting.h"
#include "widgets/named_widget.h"

#include <QAbstractItemView>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QHeaderView>
#include <QStyle>

#include <tuple>

namespace {

// X position of the right-hand column on every page. The list grid spans x 8 to 308, so the name,
// type row, field area and region list all start 17 px to its right.
constexpr int RightColumn = 325;
constexpr int FieldLabelWidth = 150;
constexpr int FieldWidth = 90;
// Vertical pitch of a field row. Row n of a tab sits at y = 10 + n * 26; for example, row 4 is at
// 114 and row 8 is at 218. The helpers, the colour rows and the advanced groups all place
// themselves with this formula.
constexpr int RowStep = 26;
// Where a page's fields stand, right of its grid and below its type row.
constexpr QRect FieldArea{RightColumn, 92, 440, 282};

// The default height of 22 matches the combos, the colour numbers and the swatches, so a caption
// lines up with the control beside it on the same row.
QLabel* Label(QWidget* parent, const QString& name, int x, int y, int w, int h = 22)
{
    return NewPlaced<QLabel>(name, {x, y, w, h}, parent);
}

QComboBox* Combo(QWidget* parent, const QString& name, int x, int y, int w)
{
    return NewPlaced<QComboBox>(name, {x, y, w, 22}, parent);
}

QToolButton* ToolButton(QWidget* parent, const QString& name, int x, int y, int w, int h)
{
    return NewPlaced<QToolButton>(name, {x, y, w, h}, parent);
}

// No button of the editor is pressed by Enter: Enter confirms the field typed in, and
// only a click on OK offers to save and closes.
QPushButton* Button(QWidget* parent, const QString& name, int x, int y, int w, int h = 24)
{
    // The default height of 24 is 2 px taller than a 22-px row. Callers that put a button on a
    // field row start it one pixel higher, as ColourRow does.
    auto* button = NewPlaced<QPushButton>(name, {x, y, w, h}, parent);
    button->setAutoDefault(false);
    return button;
}

TLabeledEdit* Field(QWidget* parent, const QString& name, int row, bool withUnit = true)
{
    // Puts field `row` at x 10 and y 10 + row * 26. It passes the shared label width 150 and edit
    // width 90, and `withUnit` false for ratios and damping-like values.
    return new TLabeledEdit(parent, name, 10, 10 + row * RowStep, FieldLabelWidth, FieldWidth, withUnit);
}

QLineEdit* ColourNumber(QWidget* parent, const QString& name, int x, int y)
{
    // Colour numbers start 70 wide. BuildDisplayToggles later takes their left 28 px for the
    // show/hide button.
    return NewPlaced<QLineEdit>(name, {x, y, 70, 22}, parent);
}

TDisplayPanel* Panel(QWidget* parent, const QString& name, const TDisplaySlots& displaySlots, int slot, int x,
                     int y)
{
    // The swatch is tied to one display slot. The callers give each face its own even slot: 0 to 4
    // for the material faces, 6 to 10 for glazing, 12 and 14 for the floor and underlay, and 16
    // for absorption.
    return NewPlaced<TDisplayPanel>(name, {x, y, 56, 22}, displaySlots, slot, parent);
}

// The fields every face of a plate begins with, named after the face: density, Young's
// modulus, the line of the coincidence frequency, thickness and damping.
std::tuple<TLabeledEdit*, TLabeledEdit*, QLabel*, TLabeledEdit*, TLabeledEdit*>
FaceFields(QWidget* tab, const QString& face)
{
    // Density and Young's modulus take rows 0 and 1. The coincidence-frequency line takes row 2 as
    // a 400-wide label, thickness row 3 and damping row 4 (no unit). Rows from 4 down are later
    // moved into the face's advanced group.
    auto* density = Field(tab, "LE" + face + "Density", 0);
    auto* youngs = Field(tab, "LE" + face + "Youngs", 1);
    auto* coincidence = Label(tab, "LB" + face + "FCMValueAndUnits", 10, 10 + 2 * RowStep, 400);
    auto* thickness = Field(tab, "LE" + face + "Thickness", 3);
    auto* damping = Field(tab, "LE" + face + "Damping", 4, false);
    return {density, youngs, coincidence, thickness, damping};
}

// The core's tab of a page (`page` "" or "Glazing"): the core type, the core's fields and the
// line of its dilatational frequency.
std::tuple<QLabel*, QComboBox*, TLabeledEdit*, TLabeledEdit*, TLabeledEdit*, TLabeledEdit*, TLabeledEdit*,
           TLabeledEdit*, QLabel*>
CoreFields(QWidget* tab, const QString& page)
{
    // With `page` empty the names come out as "LECoreDensity" and so on; with "Glazing" they come
    // out as "LEGlazingCoreDensity". The dilatational label is named from `page` alone, giving
    // "LBDilFreq" or "LBGlazingDilFreq".
    const QString core = page + "Core";
    auto* typeLabel = Label(tab, "LB" + core + "Type", 10, 10, 146);
    auto* type = Combo(tab, "CB" + core + "Type", 160, 10, 250);
    type->setEditable(true); // shows a record's core description even when the cores list lacks it
    // Row 0 holds the type combo at x 160, the same x as a colour row's swatch. The numeric fields
    // fill rows 1 to 6, and the dilatational line sits on row 7 at y 192.
    auto* density = Field(tab, "LE" + core + "Density", 1);
    auto* thickness = Field(tab, "LE" + core + "Thickness", 2);
    auto* modulus = Field(tab, "LE" + core + "Modulus", 3);
    auto* eta = Field(tab, "LE" + core + "Eta", 4, false);
    auto* plateau = Field(tab, "LE" + core + "Plateau", 5);
    auto* poisson = Field(tab, "LE" + core + "PoissonsRatio", 6, false);
    auto* dilatational = Label(tab, "LB" + page + "DilFreq", 10, 10 + 7 * RowStep, 400);
    return {typeLabel, type, density, thickness, modulus, eta, plateau, poisson, dilatational};
}

// The type row at the top of a page, named after the page's kind; its choice `width` wide.
std::tuple<QLabel*, QComboBox*> TypeRow(QWidget* page, const QString& kind, int width)
{
    // The caption is 88 wide at x 325, and the choice starts 92 px further at x 417. The same
    // offset is used for the label width of a page's name and manufacturer edits.
    auto* caption = Label(page, "LB" + kind + "Type", RightColumn, 36, 88);
    auto* choice = Combo(page, "CB" + kind + "Type", RightColumn + 92, 36, width);
    return {caption, choice};
}

// The colour row of a face on field row `row`: its caption, the swatch of display slot
// `slot`, the colour number and the texture button, named after the face.
std::tuple<QLabel*, TDisplayPanel*, QLineEdit*, QPushButton*>
ColourRow(QWidget* parent, const QString& face, const TDisplaySlots& displaySlots, int slot, int row)
{
    // Worked layout on row 8 (y 218): caption 10 to 156, swatch 160 to 216, number 220 to 290,
    // texture button 296 to 386. The button starts at y 217 because it is 24 tall against the
    // 22-px row.
    const int y = 10 + row * RowStep;
    auto* caption = Label(parent, "LB" + face + "Colour", 10, y, 146);
    auto* swatch = Panel(parent, "Panel" + face + "Display", displaySlots, slot, 160, y);
    auto* number = ColourNumber(parent, "ED" + face + "ColourNumber", 220, y);
    auto* texture = Button(parent, "BT" + face + "Texture", 296, y - 1, 90);
    return {caption, swatch, number, texture};
}

// The button on a face's tab that copies the face to the other side, its arrow pointing there.
QToolButton* CopyButton(QWidget* tab, const QString& name, Qt::ArrowType arrow)
{
    // Sits on row 8, at y 217 = 9 + 8 * 26, at x 392, just right of the texture button that ends
    // at 386. The arrow is the only thing that tells the two copy directions apart.
    QToolButton* button = ToolButton(tab, name, 392, 9 + 8 * RowStep, 28, 24);
    button->setArrowType(arrow);
    return button;
}

QWidget* Tab(QTabWidget* tabs, const char* name)
{
    // The tab's text is set to the same string as the object name.
    auto* page = NewNamed<QWidget>(name);
    tabs->addTab(page, name);
    return page;
}

QListWidget* RegionList(QWidget* parent, const QString& name)
{
    // The list is 80 px tall at 15 px a row, which gives five entries per column. Wrapping fills
    // 108-px columns top to bottom, and four whole columns fit in 440 px. Scroll bars are off, so
    // only what fits is shown. Entries are not selectable and the list takes no focus, so it acts
    // as a display only.
    auto* list = NewPlaced<QListWidget>(name, {RightColumn, 406, 440, 80}, parent);
    list->setFlow(QListView::TopToBottom);
    list->setWrapping(true);
    list->setGridSize(QSize(108, 15));
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    list->setToolTip("");
    return list;
}

} // namespace

// Builds the whole window in one pass. The menu, toolbar, page tabs and OK/Cancel come first. Then
// the controls common to every page are built, then each page's own controls. The display toggles
// come last because they read the colour-number geometry that the page builders set.
void TMaterialsEditorForm::BuildLayout()
{
    setObjectName("MaterialsEditorForm");
    // The size is fixed because every control below is placed at absolute coordinates. The tab
    // widget ends at y 638, and OK and Cancel take y 644 to 669 in the 676-px height.
    setFixedSize(784, 676);
    setStyleSheet("QLabel { color: #3A3A3A; } QLabel:disabled { color: #808080; }");

    // The menu bar takes y 0 to 24 and the toolbar takes y 24 to 72. The page tabs start at y 74.
    MainMenu = NewPlaced<QMenuBar>("MainMenu", {0, 0, 784, 24}, this);
    File1 = AddNamedMenu(MainMenu, "File1", "File");
    Save1 = AddNamedAction(File1, "Save1", "Save", QKeySequence("Ctrl+S"));
    Print1 = AddNamedAction(File1, "Print1", "Print", QKeySequence("Ctrl+P"));
    PrintPreview1 = AddNamedAction(File1, "PrintPreview1", "Print preview");
    File1->addSeparator();
    Exit1 = AddNamedAction(File1, "Exit1", "Exit");
    Edit1 = AddNamedMenu(MainMenu, "Edit1", "Edit");
    Undo1 = AddNamedAction(Edit1, "Undo1", "Undo", QKeySequence("Ctrl+Z"));
    Redo1 = AddNamedAction(Edit1, "Redo1", "Redo", QKeySequence("Ctrl+Y"));
    Edit1->addSeparator();
    Insert1 = AddNamedAction(Edit1, "Insert1", "Insert", QKeySequence("Ctrl+I"));
    Delete1 = AddNamedAction(Edit1, "Delete1", "Delete");
    Moveup1 = AddNamedAction(Edit1, "Moveup1", "Move up");
    Movedown1 = AddNamedAction(Edit1, "Movedown1", "Move down");
    Lock1 = AddNamedAction(Edit1, "Lock1", "Lock", QKeySequence("Ctrl+L"));
    Tools1 = AddNamedMenu(MainMenu, "Tools1", "Tools");
    Regions1 = AddNamedAction(Tools1, "Regions1", "Regions", QKeySequence("Ctrl+R"));
    Import1 = AddNamedAction(Tools1, "Import1", "Import...");
    Export1 = AddNamedAction(Tools1, "Export1", "Export...");
    BackupActiveFile1 = AddNamedAction(Tools1, "Backup1", "Backup active file");
    RestoreFromBackUp1 = AddNamedAction(Tools1, "RestoreFromBackUp1", "Restore...from backup");
    OrvelFactorySettings1 = AddNamedMenu(Tools1, "OrvelFactorySettings1", "Factory files");
    // The names serve as both object name and action text. The table is indexed by the same k as
    // RestoreFactoryActions, so it must hold at least as many names as that array has slots.
    static const char* factoryItems[] = {"RestoreORVELInsulationmaterials1", "RestoreORVELProfiles1",
                                         "RestoreORVELGlazing1", "RestoreORVELFloorCovers1",
                                         "RestoreOrvelAbsorption1"};
    for (std::size_t k = 0; k < RestoreFactoryActions.size(); ++k) {
        RestoreFactoryActions[k] = AddNamedAction(OrvelFactorySettings1, factoryItems[k], factoryItems[k]);
    }
    RestoreALL1 = AddNamedAction(OrvelFactorySettings1, "RestoreALL1", "Restore all");
    // Help is an action placed straight on the menu bar rather than a menu.
    Help1 = AddNamedAction(MainMenu, "Help1", "Help");

    // Toolbar
    auto* toolbar = NewPlaced<QWidget>("ToolBar", {0, 24, 784, 48}, this);
    auto* style = this->style();
    // The 45-px buttons stand in three groups: undo/redo at x 4 and 50, insert/delete at 104 and
    // 150, and region settings at 204. A 9-px gap separates the groups.
    SBUndo = ToolButton(toolbar, "SBUndo", 4, 1, 45, 45);
    SBUndo->setIcon(style->standardIcon(QStyle::SP_ArrowBack));
    SBRedo = ToolButton(toolbar, "SBRedo", 50, 1, 45, 45);
    SBRedo->setIcon(style->standardIcon(QStyle::SP_ArrowForward));
    SBInsert = ToolButton(toolbar, "SBInsert", 104, 1, 45, 45);
    SBInsert->setIcon(style->standardIcon(QStyle::SP_FileIcon));
    SBDelete = ToolButton(toolbar, "SBDelete", 150, 1, 45, 45);
    SBDelete->setIcon(style->standardIcon(QStyle::SP_TrashIcon));
    SBRegionSettings = ToolButton(toolbar, "SBRegionSettings", 204, 1, 45, 45);
    SBRegionSettings->setIcon(style->standardIcon(QStyle::SP_DriveNetIcon));
    // The 28-px icons sit in the 45-px buttons. Auto-raise draws the frame only under the mouse.
    for (QToolButton* b : {SBUndo, SBRedo, SBInsert, SBDelete, SBRegionSettings}) {
        b->setIconSize(QSize(28, 28));
        b->setAutoRaise(true);
    }

    // The five pages must exist before BuildCommonPageControls and the page builders run, since
    // those place their controls on these widgets.
    TFEPageControl = NewPlaced<QTabWidget>("TFEPageControl", {4, 74, 776, 564}, this);
    InsulationTab = Tab(TFEPageControl, "InsulationTab");
    ProfileTab = Tab(TFEPageControl, "ProfileTab");
    GlazingTab = Tab(TFEPageControl, "GlazingTab");
    FloorCoverTab = Tab(TFEPageControl, "FloorCoverTab");
    AbsorptionTab = Tab(TFEPageControl, "AbsorptionTab");

    // OK ends at x 660 and Cancel at 776, matching the right edge of the tab widget at 4 + 776 =
    // 780 within 4 px.
    BTOk = Button(this, "BTOk", 552, 644, 108, 25);
    BTCancel = Button(this, "BTCancel", 668, 644, 108, 25);

    // Each call fills Pages[k], where k is the category's numeric value. The argument order here
    // matches the order of the tabs.
    BuildCommonPageControls(MEListCategory::MaterialsList, InsulationTab, "Material", "LEMaterialName");
    BuildCommonPageControls(MEListCategory::ProfilesList, ProfileTab, "Profile", "LEProfileName");
    BuildCommonPageControls(MEListCategory::GlazingList, GlazingTab, "Glazing", "LEGlazingName");
    BuildCommonPageControls(MEListCategory::FloorCoversList, FloorCoverTab, "FloorCover", "LEFloorCoverName");
    BuildCommonPageControls(MEListCategory::AbsorptionList, AbsorptionTab, "Absorption", "LEAbsorptionName");
    // These indices assume MaterialsList to AbsorptionList map to 0 to 4 in this order, the same
    // order the name tables in BuildCommonPageControls rely on.
    LEMaterialName = Pages[0].NameEdit;
    LEProfileName = Pages[1].NameEdit;
    LEGlazingName = Pages[2].NameEdit;
    LEFloorCoverName = Pages[3].NameEdit;
    LEAbsorptionName = Pages[4].NameEdit;
    BuildMaterialsPage();
    BuildProfilesPage();
    BuildGlazingPage();
    BuildFloorCoverPage();
    BuildAbsorptionPage();
    BuildDisplayToggles();
}

void TMaterialsEditorForm::BuildCommonPageControls(MEListCategory kind, QWidget* page, const char* prefix,
                                                   const char* nameEdit)
{
    // The Part's names differ a little from page to page; these tables hold them.
    static const char* userButtons[] = {"SBMaterialsUserList", "SBProfileUserList", "SBGlazingUserList",
                                        "SBFloorCoverUserList", "SBAbsorptionUserList"};
    static const char* orvelButtons[] = {"SBMaterialsOrvelList", "SBProfileOrvelList", "SBGlazingOrvelList",
                                         "SBFloorCoverOrvelList", "SBAbsorptionOrvelList"};
    static const char* grids[] = {"SGMaterials", "SGProfiles", "SGGlazing", "SGFloorCover", "SGAbsorption"};
    static const char* counts[] = {"LBInsulationCount", "LBProfileCount", "LBGlazingCount", "LBFlooringCount",
                                   "LBAbsorptionCount"};
    static const char* experts[] = {"Insulation", "Profile", "Glazing", "FloorCover", "Absorption"};
    static const char* manufacturers[] = {"LEMaterialManufacturer", "LEProfileManufacturer",
                                          "LEGlazingManufacturer", "LEFloorCoverManufacturer",
                                          "LeAbsorptionManufacturer"};
    static const char* duplicates[] = {"SBDuplicateMaterial", "SBDuplicateProfile", "SBDuplicateGlazing",
                                       "SBDuplicateFloorCover", "SBDuplicateAbsorption"};
    // Every name table below is indexed by k, so the enumerator values must stay 0 to 4 in the
    // table order. A value of 5 or more would read past the five-entry arrays and past Pages.
    const auto k = static_cast<std::size_t>(kind);
    TPageControls& c = Pages[k];
    const QString p(prefix);
    const QString expert(experts[k]);

    // The two list buttons, each 148 wide, sit side by side above the grid, which also spans x 8
    // to 308.
    c.UserListButton = ToolButton(page, userButtons[k], 8, 6, 148, 26);
    c.OrvelListButton = ToolButton(page, orvelButtons[k], 160, 6, 148, 26);
    c.ListButtons = new QButtonGroup(page);
    c.ListButtons->setExclusive(true);
    for (QToolButton* b : {c.UserListButton, c.OrvelListButton}) {
        b->setCheckable(true);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    // The group is exclusive and both buttons are checkable, so checking one unchecks the other.
    // Clicking the checked one does not uncheck it. The ids let a handler tell which list was
    // chosen.
    c.ListButtons->addButton(c.UserListButton, UserListCode);
    c.ListButtons->addButton(c.OrvelListButton, ProgramListCode);

    // The grid has a single column stretched to the full width, rows 20 px high and no row header.
    // Cells are read-only and one whole row is selected at a time.
    c.Grid = NewPlaced<QTableWidget>(grids[k], {8, 38, 300, 470}, page);
    c.Grid->setColumnCount(1);
    c.Grid->verticalHeader()->hide();
    c.Grid->horizontalHeader()->setStretchLastSection(true);
    c.Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    c.Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    c.Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    c.Grid->verticalHeader()->setDefaultSectionSize(20);
    c.Grid->setStyleSheet("QTableWidget { color: #3A3A3A; }");

    // The count label and the up/down arrows share the strip at y 511 to 535 below the grid. The
    // arrows end at 308, the grid's right edge.
    c.CountLabel = Label(page, counts[k], 10, 512, 180);
    c.UpButton = ToolButton(page, "SB" + p + "Up", 246, 511, 30, 24);
    c.UpButton->setArrowType(Qt::UpArrow);
    c.DownButton = ToolButton(page, "SB" + p + "Down", 278, 511, 30, 24);
    c.DownButton->setArrowType(Qt::DownArrow);

    // Button positions are relative to the group box: 8 and 152, each 136 wide, inside its 300-px
    // width.
    c.SearchGroup = NewPlaced<QGroupBox>("GB" + p + "Search", {8, 462, 300, 46}, page);
    c.SearchButton = Button(c.SearchGroup, "Bb" + p + "Search", 8, 16, 136, 24);
    c.ResetSearchButton = Button(c.SearchGroup, "Bb" + p + "ResetSearch", 152, 16, 136, 24);

    // The page's name row sits at the top of the right column. The lock and duplicate buttons at x
    // 702 and 730 stand at its far end.
    c.NameEdit = new TLabeledEdit(page, nameEdit, RightColumn, 8, 92, 278, false);
    c.LockButton = ToolButton(page, "SB" + p + "Lock", 702, 7, 24, 24);
    c.DuplicateButton = ToolButton(page, duplicates[k], 730, 7, 24, 24);
    c.DuplicateButton->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    // The label spans x 620 to 760 and is right-aligned, so its text ends at 760 whatever its
    // length.
    c.SecurityLabel = Label(page, "LB" + p + "Security", 620, 64, 140);
    c.SecurityLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    c.ManufacturerEdit = new TLabeledEdit(page, manufacturers[k], RightColumn, 64, 92, 200, false);

    // The region button at y 380 sits just below FieldArea, which ends at 92 + 282 = 374. The
    // region list follows at y 406.
    c.RegionShowButton = ToolButton(page, "BT" + p + "RegionShow", RightColumn, 380, 200, 22);
    c.RegionShowButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    c.RegionList = RegionList(page, "LIB" + p + "Region");

    c.ExpertSecurityLabel =
        Label(page, "LB" + expert + "ExpertModeSecuritySetting", RightColumn, 488, 300, 18);
    // The list has three items, each in a 145-px cell laid left to right. That totals 435 px and
    // fits one row of the 440-px list, which is 26 px tall.
    c.ExpertSecurity =
        NewPlaced<QListWidget>("CLB" + expert + "ExpertSecurity", {RightColumn, 506, 440, 26}, page);
    c.ExpertSecurity->setFlow(QListView::LeftToRight);
    c.ExpertSecurity->setGridSize(QSize(145, 22));
    c.ExpertSecurity->setSelectionMode(QAbstractItemView::NoSelection);
    // Items can be enabled and checked but not selected, and each starts unchecked. Only the check
    // marks carry a state.
    for (const char* item : {"Open", "User locked", "Orvel protected"}) {
        auto* entry = new QListWidgetItem(item, c.ExpertSecurity);
        entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        entry->setCheckState(Qt::Unchecked);
    }
}

void TMaterialsEditorForm::BuildMaterialsPage()
{
    QWidget* page = InsulationTab;
    // The type choice is 140 wide, from x 417 to 557. That leaves room for the category label at
    // 566 and its combo from 630 to 756 on the same row.
    std::tie(LBMaterialType, CBMaterialType) = TypeRow(page, "Material", 140);
    LbMaterialCategory = Label(page, "LbMaterialCategory", 566, 36, 64);
    CbMaterialCategory = Combo(page, "CbMaterialCategory", 630, 36, 126);
    // The categories in their order; "Other" is appended by the texts.
    CbMaterialCategory->addItems(
        {"All", "Gypsum", "Masonry", "Wood", "Fibre cement", "Glazing", "Insulated Panel", "Profiled Metal"});
    // With the buddy set, the label's mnemonic moves focus to the type combo.
    LBMaterialType->setBuddy(CBMaterialType);

    // The four sub-tabs share FieldArea. Their rows from y 10 run in the tab's own coordinates.
    PCMaterial = NewPlaced<QTabWidget>("PCMaterial", FieldArea, page);
    SideATab = Tab(PCMaterial, "SideATab");
    CoreTab = Tab(PCMaterial, "CoreTab");
    SideBTab = Tab(PCMaterial, "SideBTab");
    MaterialProfileTab = Tab(PCMaterial, "MaterialProfileTab");

    std::tie(LESideADensity, LESideAYoungs, LBSideAFCMValueAndUnits, LESideAThickness, LESideADamping) =
        FaceFields(SideATab, "SideA");
    // Face A adds three ratio rows, 5 to 7, below damping. All four rows, 4 to 7, then move into
    // GBSideAAdvanced.
    LESideAOrthotropicRatio = Field(SideATab, "LESideAOrthotropicRatio", 5, false);
    LESideAAnisotropicRatio = Field(SideATab, "LESideAAnisotropicRatio", 6, false);
    LESideAPoissonsRatio = Field(SideATab, "LESideAPoissonsRatio", 7, false);
    std::tie(LBSideAColour, PanelSideADisplay, EDSideAColourNumber, BTSideATexture) =
        ColourRow(SideATab, "SideA", DisplaySlots, 0, 8);
    // The copy button goes on row 8 beside the texture button. Side B's button points the other
    // way.
    SBCopyToSideB = CopyButton(SideATab, "SBCopyToSideB", Qt::RightArrow);

    // The empty page prefix gives the unprefixed core names such as "CBCoreType" and "LBDilFreq".
    std::tie(LBCoreType, CBCoreType, LECoreDensity, LECoreThickness, LECoreModulus, LECoreEta, LECorePlateau,
             LECorePoissonsRatio, LBDilFreq) = CoreFields(CoreTab, "");
    // The core's colour row uses row 8, below the dilatational line on row 7.
    std::tie(LBCoreColour, PanelCoreDisplay, EDCoreColourNumber, BTCoreTexture) =
        ColourRow(CoreTab, "Core", DisplaySlots, 2, 8);

    std::tie(LESideBDensity, LESideBYoungs, LBSideBFCMValueAndUnits, LESideBThickness, LESideBDamping) =
        FaceFields(SideBTab, "SideB");
    // Side B has only a Poisson's ratio after damping, so its advanced group holds two rows.
    LESideBPoissonsRatio = Field(SideBTab, "LESideBPoissonsRatio", 5, false);
    std::tie(LBSideBColour, PanelSideBDisplay, EDSideBColourNumber, BTSideBTexture) =
        ColourRow(SideBTab, "SideB", DisplaySlots, 4, 8);
    SBCopyToSideA = CopyButton(SideBTab, "SBCopyToSideA", Qt::LeftArrow);

    // The profile tab uses its own coordinates: name caption at y 8, choice and change button at y
    // 32, and a 412 by 176 image from y 64.
    LBMaterialProfileName = Label(MaterialProfileTab, "LBMaterialProfileName", 10, 8, 300);
    CBMaterialProfile = Combo(MaterialProfileTab, "CBMaterialProfile", 10, 32, 240);
    CBMaterialProfile->view()->setMinimumWidth(200);
    BTChangeMaterialProfile = Button(MaterialProfileTab, "BTChangeMaterialProfile", 258, 31, 100);
    MaterialProfileImage = Label(MaterialProfileTab, "MaterialProfileImage", 10, 64, 412, 176);
    // The four period/height/rib/valley edits are all created at (10, 64) with a label width of 0
    // and an edit width of 56.
    EDMaterialProfilePeriod =
        new TLabeledEdit(MaterialProfileTab, "EDMaterialProfilePeriod", 10, 64, 0, 56, false);
    EDMaterialProfileHeight =
        new TLabeledEdit(MaterialProfileTab, "EDMaterialProfileHeight", 10, 64, 0, 56, false);
    EDMaterialProfileRibWidth =
        new TLabeledEdit(MaterialProfileTab, "EDMaterialProfileRibWidth", 10, 64, 0, 56, false);
    EDMaterialProfileValleyWidth =
        new TLabeledEdit(MaterialProfileTab, "EDMaterialProfileValleyWidth", 10, 64, 0, 56, false);
}

void TMaterialsEditorForm::BuildProfilesPage()
{
    QWidget* page = ProfileTab;
    // The type row is still built so that LBProfileType and CBProfileType point at live widgets.
    // Both stay hidden on this page.
    std::tie(LBProfileType, CBProfileType) = TypeRow(page, "Profile", 150);
    LBProfileType->hide();
    CBProfileType->hide();
    // The group box takes the whole FieldArea. The radio buttons and edits below are placed in the
    // box's coordinates.
    GBProfile = NewPlaced<QGroupBox>("GBProfile", FieldArea, page);
    RBProfileFlat = NewPlaced<QRadioButton>("RBProfileFlat", {12, 24, 100, 20}, GBProfile);
    RBProfileCorrugated = NewPlaced<QRadioButton>("RBProfileCorrugated", {116, 24, 110, 20}, GBProfile);
    RBProfileTrapezoidal = NewPlaced<QRadioButton>("RBProfileTrapezoidal", {230, 24, 100, 20}, GBProfile);
    RbProfileCompositeSteel =
        NewPlaced<QRadioButton>("RbProfileCompositeSteel", {12, 48, 300, 20}, GBProfile);
    ProfileImage = Label(GBProfile, "ProfileImage", 12, 74, 416, 92);
    // Corrugations on the left, trapezoids on the right.
    EDCorrugatedPeriod = new TLabeledEdit(GBProfile, "EDCorrugatedPeriod", 12, 174, 76, 56, true);
    // The corrugated edits, with label width 76, share rows y 174 and 200 with the trapezoidal
    // period and height at x 222, label width 92. The rib and valley continue that column at 226
    // and 252.
    EDCorrugatedHeight = new TLabeledEdit(GBProfile, "EDCorrugatedHeight", 12, 200, 76, 56, true);
    EDTrapezoidalPeriod = new TLabeledEdit(GBProfile, "EDTrapezoidalPeriod", 222, 174, 92, 56, true);
    EDTrapezoidalHeight = new TLabeledEdit(GBProfile, "EDTrapezoidalHeight", 222, 200, 92, 56, true);
    EDTrapezoidalRib = new TLabeledEdit(GBProfile, "EDTrapezoidalRib", 222, 226, 92, 56, true);
    EdTrapezoidalValley = new TLabeledEdit(GBProfile, "EdTrapezoidalValley", 222, 252, 92, 56, true);
    // All six profile edits are built with a unit, and their unit labels are set to 50 by 22 after
    // construction.
    for (TLabeledEdit* e : {EDCorrugatedPeriod, EDCorrugatedHeight, EDTrapezoidalPeriod, EDTrapezoidalHeight,
                            EDTrapezoidalRib, EdTrapezoidalValley})
        e->UnitLabel->resize(50, 22);
}

void TMaterialsEditorForm::BuildGlazingPage()
{
    QWidget* page = GlazingTab;
    // Glazing follows the material page's layout without the category row and the profile tab.
    std::tie(LBGlazingType, CBGlazingType) = TypeRow(page, "Glazing", 150);
    PCGlazing = NewPlaced<QTabWidget>("PCGlazing", FieldArea, page);
    GlazingSideATab = Tab(PCGlazing, "GlazingSideATab");
    GlazingCoreTab = Tab(PCGlazing, "GlazingCoreTab");
    GlazingSideBTab = Tab(PCGlazing, "GlazingSideBTab");

    // The glazing face A has two ratio rows, 5 and 6, after damping; the material face A has
    // three. GBGlazingSideAAdvanced therefore holds three edits rather than four.
    std::tie(LEGlazingSideADensity, LEGlazingSideAYoungs, LBGlazingSideAFCMValueAndUnits,
             LEGlazingSideAThickness, LEGlazingSideADamping) = FaceFields(GlazingSideATab, "GlazingSideA");
    LEGlazingSideAOrthotropicRatio = Field(GlazingSideATab, "LEGlazingSideAOrthotropicRatio", 5, false);
    LEGlazingSideAPoissonsRatio = Field(GlazingSideATab, "LEGlazingSideAPoissonsRatio", 6, false);
    std::tie(LBGlazingSideAColour, PanelGlazingSideADisplay, EDGlazingSideAColourNumber,
             BTGlazingSideATexture) = ColourRow(GlazingSideATab, "GlazingSideA", DisplaySlots, 6, 8);
    SBGlazingCopyToSideB = CopyButton(GlazingSideATab, "SBGlazingCopyToSideB", Qt::RightArrow);

    // The "Glazing" prefix names the core controls "CBGlazingCoreType" through
    // "LEGlazingCorePoissonsRatio" and the frequency label "LBGlazingDilFreq".
    std::tie(LBGlazingCoreType, CBGlazingCoreType, LEGlazingCoreDensity, LEGlazingCoreThickness,
             LEGlazingCoreModulus, LEGlazingCoreEta, LEGlazingCorePlateau, LEGlazingCorePoissonsRatio,
             LBGlazingDilFreq) = CoreFields(GlazingCoreTab, "Glazing");
    std::tie(LBGlazingCoreColour, PanelGlazingCoreDisplay, EDGlazingCoreColourNumber, BTGlazingCoreTexture) =
        ColourRow(GlazingCoreTab, "GlazingCore", DisplaySlots, 8, 8);

    std::tie(LEGlazingSideBDensity, LEGlazingSideBYoungs, LBGlazingSideBFCMValueAndUnits,
             LEGlazingSideBThickness, LEGlazingSideBDamping) = FaceFields(GlazingSideBTab, "GlazingSideB");
    LEGlazingSideBPoissonsRatio = Field(GlazingSideBTab, "LEGlazingSideBPoissonsRatio", 5, false);
    std::tie(LBGlazingSideBColour, PanelGlazingSideBDisplay, EDGlazingSideBColourNumber,
             BTGlazingSideBTexture) = ColourRow(GlazingSideBTab, "GlazingSideB", DisplaySlots, 10, 8);
    SBGlazingCopyToSideA = CopyButton(GlazingSideBTab, "SBGlazingCopyToSideA", Qt::LeftArrow);
}

void TMaterialsEditorForm::BuildFloorCoverPage()
{
    QWidget* page = FloorCoverTab;
    // The type choice is 180 wide, wider than the other pages' choices.
    std::tie(LBFlooringType, CBFlooringType) = TypeRow(page, "Flooring", 180);

    PCFloorCover = NewPlaced<QTabWidget>("PCFloorCover", FieldArea, page);
    FloorCoverDetailTab = Tab(PCFloorCover, "FloorCoverDetailTab");
    FloorCoverChartTab = Tab(PCFloorCover, "FloorCoverChartTab");
    FloorCoverTableTab = Tab(PCFloorCover, "FloorCoverTableTab");

    // The inner tab widget is 430 by 248, placed 2 px in from the corner of the detail tab.
    PCFloorCoverDetail = NewPlaced<QTabWidget>("PCFloorCoverDetail", {2, 2, 430, 248}, FloorCoverDetailTab);
    FloorCoverGeneralTab = Tab(PCFloorCoverDetail, "FloorCoverGeneralTab");
    FloorSurfaceTab = Tab(PCFloorCoverDetail, "FloorSurfaceTab");
    UnderlayTab = Tab(PCFloorCoverDetail, "UnderlayTab");

    QWidget* general = FloorCoverGeneralTab;
    // General rows: the two thicknesses on rows 0 and 1, the underlay choice on row 2 at y 62 and
    // the base floor type on row 3 at y 88.
    LEFloorCoverGeneralThickness = Field(general, "LEFloorCoverGeneralThickness", 0);
    LEUnderlayGeneralThickness = Field(general, "LEUnderlayGeneralThickness", 1);
    LBFloorCoverGeneralHasUnderlay =
        Label(general, "LBFloorCoverGeneralHasUnderlay", 10, 10 + 2 * RowStep, 146);
    CBFloorCoverGeneralHasUnderlay =
        Combo(general, "CBFloorCoverGeneralHasUnderlay", 160, 10 + 2 * RowStep, 90);
    LBBaseFloorType = Label(general, "LBBaseFloorType", 10, 10 + 3 * RowStep, 146);
    CBBaseFloorType = Combo(general, "CBBaseFloorType", 160, 10 + 3 * RowStep, 130);
    // The label is at 12 + 104 = 116. The flat group starts at 110, and its radio buttons sit 6 px
    // down inside it, also at 116, so the caption and buttons line up.
    LBFloorCoverSource = Label(general, "LBFloorCoverSource", 10, 12 + 4 * RowStep, 146);
    RGFloorCoverSource = NewPlaced<QGroupBox>("RGFloorCoverSource", {160, 6 + 4 * RowStep, 250, 30}, general);
    RGFloorCoverSource->setFlat(true);
    RBFloorCoverMeasured =
        NewPlaced<QRadioButton>("RBFloorCoverMeasured", {0, 6, 110, 20}, RGFloorCoverSource);
    RBFloorCoverCalculated =
        NewPlaced<QRadioButton>("RBFloorCoverCalculated", {115, 6, 120, 20}, RGFloorCoverSource);
    // The rating in use and the calculated one share a row, so that the hint below the
    // resonance has two lines of the tab to itself.
    LBDeltaLw = Label(general, "LBDeltaLw", 10, 12 + 5 * RowStep, 146);
    LBCalculatedDeltaLw = Label(general, "LBCalculatedDeltaLw", 160, 12 + 5 * RowStep, 250);
    // The resonance line is at 8 + 156 = 164. The hint label starts at 4 + 182 = 186 and is 34
    // tall, ending at 220. Word wrap with top alignment lets a long hint run onto its second line.
    LBFloorCoverResFreq = Label(general, "LBFloorCoverResFreq", 10, 8 + 6 * RowStep, 400);
    LBFloorCoverCalcHints = Label(general, "LBFloorCoverCalcHints", 10, 4 + 7 * RowStep, 410, 34);
    LBFloorCoverCalcHints->setStyleSheet("color: #8A5A00;");
    LBFloorCoverCalcHints->setWordWrap(true);
    LBFloorCoverCalcHints->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The group fills the tab at 224 by 220. BuildDisplayToggles later cuts its height to 192 to
    // keep the show-advanced button outside it.
    GBFloorCoverAdvanced = NewPlaced<QGroupBox>("GBFloorCoverAdvanced", {0, 0, 424, 220}, FloorSurfaceTab);
    GBFloorCoverAdvanced->setFlat(true);
    LEFloorCoverThickness = Field(GBFloorCoverAdvanced, "LEFloorCoverThickness", 0);
    LEFloorCoverDensity = Field(GBFloorCoverAdvanced, "LEFloorCoverDensity", 1);
    LEFloorCoverYoungs = Field(GBFloorCoverAdvanced, "LEFloorCoverYoungs", 2);
    LEFloorCoverDamping = Field(GBFloorCoverAdvanced, "LEFloorCoverDamping", 3, false);
    LEFLoorCoverOrthoRatio = Field(GBFloorCoverAdvanced, "LEFLoorCoverOrthoRatio", 4, false);
    // The floor colour row goes on row 6 (y 166). It ends at 188, inside the 192 px the group
    // keeps.
    std::tie(LBFloorCoverColour, PanelFloorCoverDisplay, EDFloorCoverColourNumber, BTFloorCoverTexture) =
        ColourRow(GBFloorCoverAdvanced, "FloorCover", DisplaySlots, 12, 6);

    // The underlay tab starts with its own underlay choice on row 0, so its fields begin at row 1.
    GBUnderlayAdvanced = NewPlaced<QGroupBox>("GBUnderlayAdvanced", {0, 0, 424, 220}, UnderlayTab);
    GBUnderlayAdvanced->setFlat(true);
    LBFloorCoverHasUnderlay = Label(GBUnderlayAdvanced, "LBFloorCoverHasUnderlay", 10, 10, 146);
    CBFloorCoverHasUnderlay = Combo(GBUnderlayAdvanced, "CBFloorCoverHasUnderlay", 160, 10, 90);
    LEUnderlayThickness = Field(GBUnderlayAdvanced, "LEUnderlayThickness", 1);
    LEUnderlayDensity = Field(GBUnderlayAdvanced, "LEUnderlayDensity", 2);
    LEUnderlayYoungs = Field(GBUnderlayAdvanced, "LEUnderlayYoungs", 3);
    LEUnderlayDamping = Field(GBUnderlayAdvanced, "LEUnderlayDamping", 4, false);
    std::tie(LBUnderlayColour, PanelUnderlayDisplay, EDUnderlayColourNumber, BTUnderlayTexture) =
        ColourRow(GBUnderlayAdvanced, "Underlay", DisplaySlots, 14, 6);

    auto* chart = new QChart;
    // The legend beside the plot leaves its height to the level axis and its long title.
    chart->legend()->setAlignment(Qt::AlignRight);
    // Small margins and zero layout margins let the plot fill the 430 by 226 view. A roundness of
    // 0 gives square corners.
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setBackgroundRoundness(0);
    // The view sits 2 px in from the tab's corner and ends at y 228. The two series checkboxes
    // follow at y 230.
    FloorCoverChart = NewPlaced<QChartView>("FloorCoverChart", {2, 2, 430, 226}, chart, FloorCoverChartTab);
    FloorCoverChart->setRenderHint(QPainter::Antialiasing);
    CBChartMeasured = NewPlaced<QCheckBox>("CHBFloorCoverMeasured", {10, 230, 140, 20}, FloorCoverChartTab);
    CBChartCalculated =
        NewPlaced<QCheckBox>("CHBFloorCoverCalculated", {160, 230, 140, 20}, FloorCoverChartTab);
    // Only the measured series starts checked.
    CBChartMeasured->setChecked(true);
    CBChartCalculated->setChecked(false); // the calculated series starts inactive

    // The table has 23 rows and 4 columns, with both headers hidden. Setting the row height on the
    // hidden vertical header still makes each row 20 px.
    SGFloorData = NewPlaced<QTableWidget>("SGFloorData", {2, 2, 396, 248}, 23, 4, FloorCoverTableTab);
    SGFloorData->horizontalHeader()->hide();
    SGFloorData->verticalHeader()->hide();
    SGFloorData->verticalHeader()->setDefaultSectionSize(20);
    SGFloorData->setColumnWidth(0, 82);
    // Column 0 is 82 wide and columns 1 to 3 are 96 each. That makes 370 px of the table's 396.
    for (int column = 1; column < 4; ++column)
        SGFloorData->setColumnWidth(column, 96);
    // The edit, copy and paste buttons stand in a column at x 402, right of the table, at y 4, 34
    // and 64. Only the edit button is checkable, so it stays down while it is on.
    SBFloorCoverEdit = ToolButton(FloorCoverTableTab, "SBFloorCoverEdit", 402, 4, 28, 26);
    SBFloorCoverEdit->setCheckable(true);
    SBFloorCoverEdit->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    SBFloorCoverCopy = ToolButton(FloorCoverTableTab, "SBFloorCoverCopy", 402, 34, 28, 26);
    SbFloorCoverPaste = ToolButton(FloorCoverTableTab, "SbFloorCoverPaste", 402, 64, 28, 26);
}

void TMaterialsEditorForm::BuildAbsorptionPage()
{
    QWidget* page = AbsorptionTab;
    // Absorption has a category row in place of a type row, built with the same positions that
    // TypeRow uses.
    LbAbsorptionCategory = Label(page, "LbAbsorptionCategory", RightColumn, 36, 88);
    CbAbsorptionCategory = Combo(page, "CbAbsorptionCategory", RightColumn + 92, 36, 150);
    // The group is 180 tall rather than FieldArea's 282 because its rows stop at row 5.
    GBAbsorption = NewPlaced<QGroupBox>("GBAbsorption", {RightColumn, 92, 440, 180}, page);
    // Row 0 is left empty; the fields start on row 1.
    LEAbsorptionDensity = Field(GBAbsorption, "LEAbsorptionDensity", 1);
    LEAbsorptionDamping = Field(GBAbsorption, "LEAbsorptionDamping", 2);
    LEAbsorptionThickness = Field(GBAbsorption, "LEAbsorptionThickness", 3);
    std::tie(LBAbsorptionColour, PanelAbsorptionDisplay, EDAbsorptionColourNumber, BTAbsorptionTexture) =
        ColourRow(GBAbsorption, "Absorption", DisplaySlots, 16, 5);
    BTAbsorptionTexture->hide(); // the absorber's face has no texture button
}

void TMaterialsEditorForm::BuildDisplayToggles()
{
    // A "..." button before each colour number shows or hides the numbers of every face.
    static const char* names[] = {
        "SBSideAShowColourNumber",        "SBCoreShowColourNumber",        "SBSideBShowColourNumber",
        "SBGlazingSideAShowColourNumber", "SBGlazingCoreShowColourNumber", "SBGlazingSideBShowColourNumber",
        "SBFloorCoverShowColourNumber",   "SBUnderlayShowColourNumber",    "SBAbsorptionShowColourNumber"};
    // ColourNumberEdits must return the edits in the order of `names`: the material faces, the
    // glazing faces, floor cover, underlay, absorption. Each button takes the name at the same
    // index.
    const std::array<QLineEdit*, 9> numbers = ColourNumberEdits();
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        QLineEdit* number = numbers[i];
        const QRect at = number->geometry();
        // The button takes the number's left 26 px at the same height. The number then moves right
        // by 28 and shrinks by 28. For example, a number at x 220 that is 70 wide becomes x 248
        // and 42 wide, with the button at 220 to 246.
        ColourNumberButtons[i] =
            ToolButton(number->parentWidget(), names[i], at.x(), at.y(), 26, at.height());
        number->setGeometry(at.x() + 28, at.y(), at.width() - 28, at.height());
    }
    // The advanced groups of the material and glazing faces: the rows below the thickness.
    auto group = [](QWidget* tab, const char* name, std::initializer_list<TLabeledEdit*> edits) {
        // The box starts at y 112, 2 px above row 4 at y 114. It is 296 wide and 26 px tall per
        // edit plus 2. Four edits give 106 px, spanning 112 to 218.
        auto* box = NewNamed<QGroupBox>(name, tab);
        box->setFlat(true);
        box->setStyleSheet("QGroupBox { border: 0; }");
        box->setGeometry(0, 10 + 4 * RowStep - 2, 296, static_cast<int>(edits.size()) * RowStep + 2);
        for (TLabeledEdit* edit : edits)
            for (QWidget* w : {static_cast<QWidget*>(edit), static_cast<QWidget*>(edit->EditLabel),
                               static_cast<QWidget*>(edit->UnitLabel)}) {
                if (!w)
                    continue;
                // A widget's position moves from the tab's coordinates into the box's. For
                // example, a field at (10, 114) becomes (10, 2), so it stays in place on screen.
                const QPoint at = w->pos() - box->pos();
                // Null label pointers are skipped above. Reparenting hides a widget in Qt, so each
                // one is shown again after the move.
                w->setParent(box);
                w->move(at);
                w->show();
            }
        return box;
    };
    // Each face's group gathers the rows below thickness. Leaving out an edit from a list here
    // keeps it on the tab itself, where it is not shown or hidden with the group.
    GBSideAAdvanced =
        group(SideATab, "GBSideAAdvanced",
              {LESideADamping, LESideAOrthotropicRatio, LESideAAnisotropicRatio, LESideAPoissonsRatio});
    GBCoreAdvanced = group(CoreTab, "GBCoreAdvanced", {LECoreEta, LECorePlateau, LECorePoissonsRatio});
    GBSideBAdvanced = group(SideBTab, "GBSideBAdvanced", {LESideBDamping, LESideBPoissonsRatio});
    GBGlazingSideAAdvanced =
        group(GlazingSideATab, "GBGlazingSideAAdvanced",
              {LEGlazingSideADamping, LEGlazingSideAOrthotropicRatio, LEGlazingSideAPoissonsRatio});
    GBGlazingCoreAdvanced = group(GlazingCoreTab, "GBGlazingCoreAdvanced",
                                  {LEGlazingCoreEta, LEGlazingCorePlateau, LEGlazingCorePoissonsRatio});
    GBGlazingSideBAdvanced = group(GlazingSideBTab, "GBGlazingSideBAdvanced",
                                   {LEGlazingSideBDamping, LEGlazingSideBPoissonsRatio});
    // The toggles sit on row 4 at x 300, just right of the 296-wide groups. Their parent is the
    // tab, so hiding a group does not hide its button.
    const int toggleTop = 10 + 4 * RowStep;
    BTSideAShowAdvanced = Button(SideATab, "BTSideAShowAdvanced", 300, toggleTop, 130);
    BTCoreShowAdvanced = Button(CoreTab, "BTCoreShowAdvanced", 300, toggleTop, 130);
    BTSideBShowAdvanced = Button(SideBTab, "BTSideBShowAdvanced", 300, toggleTop, 130);
    BTGlazingSideAShowAdvanced = Button(GlazingSideATab, "BTGlazingSideAShowAdvanced", 300, toggleTop, 130);
    BTGlazingCoreShowAdvanced = Button(GlazingCoreTab, "BTGlazingCoreShowAdvanced", 300, toggleTop, 130);
    BTGlazingSideBShowAdvanced = Button(GlazingSideBTab, "BTGlazingSideBShowAdvanced", 300, toggleTop, 130);

    // The floor covering's and the underlay's advanced groups, shown and hidden together.
    BTFloorCoverShowAdvanced = Button(FloorSurfaceTab, "BTFloorCoverShowAdvanced", 250, 196, 170);
    // The buttons are at y 196, and the groups, cut from 220 to 192 tall, end above them. Because
    // the buttons belong to the tabs, they stay visible when their groups are hidden.
    BTUnderlayShowAdvanced = Button(UnderlayTab, "BTUnderlayShowAdvanced", 250, 196, 170);
    for (QGroupBox* g : {GBFloorCoverAdvanced, GBUnderlayAdvanced})
        g->resize(g->width(), 192);
}
