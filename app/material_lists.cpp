// The material lists of the construction pages: filled from the loaded database lists,
// filtered by category and search, and a chosen entry copied into its construction record.

#include "app/base_floor_rules.h"
#include "app/dialog_fields.h"
#include "app/facing_page.h"
#include "app/floor_covering_page.h"
#include "app/frame_page.h"
#include "app/glazing_page.h"
#include "app/main_window.h"

#include "app/controls.h"
#include "widgets/message_box.h"
#include "widgets/qt_text.h"
#include "app/message_box_notifier.h"
#include "app/panel_page.h"
#include "app/program_settings.h"

#include "engine/loaded_lists.h"
#include "engine/default_cavities.h"
#include "engine/display_units.h"
#include "engine/interface_texts.h"
#include "engine/panel_properties.h"

#ifdef ORVEL_HAVE_DATABASES
#include "databases/blank_lists.h"
#include "databases/editor_lists.h"
#endif

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace {

// The first colour marks entries the user added (Custom), the second the program's own. AddEntry
// paints single items with them and SetListColour paints the text of the closed box.
const QColor UserEntryColour(0, 90, 138);
const QColor ProgramEntryColour(58, 58, 58);

// Adds an entry with its list index; the item is drawn in the colour of its origin.
void AddEntry(QComboBox* list, const QString& name, int index, bool custom)
{
    // The item data holds the entry's index in its loaded list, so a filtered or partial list
    // still maps each item back to its entry through EntryOf.
    list->addItem(name, index);
    list->setItemData(list->count() - 1, custom ? UserEntryColour : ProgramEntryColour, Qt::ForegroundRole);
}

int EntryOf(const QComboBox* list)
{
    const int item = list->currentIndex();
    // Returns -1 when nothing is chosen. Otherwise it returns the item's data, which can also be
    // the negative BlankCoverItem or OwnCoverItem.
    return item < 0 ? -1 : list->itemData(item).toInt();
}

// A list holding more items than its database has entries carries a name a project added
// (a material not in the database): the extra last item goes at the next choice.
void RemoveTrailingItem(QComboBox* list, int entries)
{
    // Example: with MaterialsLast 9 there are 10 entries, so an 11-item list loses item 10. If
    // that item was current, item 9 becomes current first. A filtered list has no more items than
    // entries and is left alone.
    if (list->count() <= entries)
        return;
    const int last = list->count() - 1;
    if (list->currentIndex() == last)
        list->setCurrentIndex(last - 1);
    list->removeItem(last);
}

QString FloorCategoryName([[maybe_unused]] const TTypeNameTables& names,
                          [[maybe_unused]] const TInterfaceTexts& texts, int category)
{
#ifdef ORVEL_HAVE_DATABASES
    // With the databases, the name comes from the type name table indexed by category. Without
    // them, category 0 shows txtAllFloors and every other category shows its number.
    return QString::fromStdString(std::string(names.FloorCategoryNames[static_cast<std::size_t>(category)]));
#else
    return category == 0 ? QString::fromStdString(texts.txtAllFloors) : QString::number(category);
#endif
}

const TFloorCover& BlankFloorCover([[maybe_unused]] TEditorState& editor,
                                   [[maybe_unused]] const TLoadedLists& lists)
{
#ifdef ORVEL_HAVE_DATABASES
    // With the databases the blank covering is the editor's blank record. Without them it is entry
    // 0 of the loaded list.
    return editor.Blank().BlankFloorCover;
#else
    return lists.FloorCovers[0];
#endif
}

// The object of the one item the covering list shows when no covering is offered on the base
// floor: the blank covering, which is no entry of the loaded list (entry 0 may be a covering
// for the other class of floor).
constexpr int BlankCoverItem = -2;
// The object of the item that offers the construction's own covering where the list holds no
// covering of its name: a project from another machine, or one saved before the list changed.
constexpr int OwnCoverItem = -3;

// The porous facing takes a list absorber's name, thickness, flow resistivity, density and colour.
void TakeFacingAbsorber(TFacingMaterial& facing, const TInfill& from)
{
    // Only these five fields are taken; the facing's other fields keep their values.
    facing.Description = from.Description;
    facing.Thickness = from.Thickness;
    facing.FlowResistivity = from.FlowResistivity;
    facing.Density = from.Density;
    facing.Colour = from.Colour;
}

} // namespace

// Copies the material fields of a list entry into a construction layer. Fields not named here keep
// the layer's own values.
void CopyMaterialIntoLayer(TPlate& layer, const TPlate& entry)
{
    layer.Name = entry.Name;
    // Copies the sheet values shared by both sides; only side A's sheet name is copied above.
    auto copySheet = [](TSheetMaterial& to, const TSheetMaterial& from) {
        to.Density = from.Density;
        to.eta = from.eta;
        to.YoungsModulus = from.YoungsModulus;
        to.Thickness = from.Thickness;
        to.Colour = from.Colour;
        to.Texture = from.Texture;
    };
    layer.SideA.Name = entry.SideA.Name;
    copySheet(layer.SideA, entry.SideA);
    copySheet(layer.SideB, entry.SideB);
    layer.Core.Description = entry.Core.Description;
    layer.Core.Density = entry.Core.Density;
    layer.Core.eta = entry.Core.eta;
    layer.Core.E = entry.Core.E;
    layer.Core.Plateau = entry.Core.Plateau;
    layer.Core.T = entry.Core.T;
    layer.Core.Colour = entry.Core.Colour;
    layer.Core.Texture = entry.Core.Texture;
    layer.OrthoRatio = entry.OrthoRatio;
    layer.AnisotropicRatio = entry.AnisotropicRatio;
    layer.Profile = entry.Profile;
    layer.Sort = entry.Sort;
    layer.Custom = entry.Custom;
    layer.AllRegions = entry.AllRegions;
    layer.Region = entry.Region;
    layer.Category = entry.Category;
}

void TForm1::SetListColour(QComboBox* list, bool custom)
{
    // Both roles are set so the chosen text takes the colour whether the box draws it as an edit
    // field or as a button.
    QPalette palette = list->palette();
    const QColor colour = custom ? UserEntryColour : ProgramEntryColour;
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    list->setPalette(palette);
}

QComboBox* TForm1::LayerList(int panel, int layer) const
{
    // Panel and layer are counted from 1.
    return PanelPages[static_cast<std::size_t>(panel - 1)]->Layers[static_cast<std::size_t>(layer - 1)].CbMaterialList;
}

void TForm1::UpdateComboBoxes()
{
    // Every list is emptied first, because the loops below only append.
    for (TPanelPage* panel : PanelPages)
        for (LayerControls& c : panel->Layers)
            c.CbMaterialList->clear();
    for (PaneControls& c : GlazingPage->Panes)
        c.CbMaterialList->clear();
    for (TFramePage* f : FramePages)
        f->CBAbsorber->clear();
    FacingPage->CbFacingMaterialNew->clear();
    FloorCoveringPage->CbFlooringlist->clear();

    // Entries 0 to MaterialsLast inclusive go into every layer list in list order, so item
    // position equals entry index until a list is filtered.
    for (int i = 0; i <= lists_.MaterialsLast; ++i)
        for (TPanelPage* panel : PanelPages)
            for (LayerControls& c : panel->Layers)
                AddEntry(c.CbMaterialList, Q(lists_.Materials[static_cast<std::size_t>(i)].Name), i,
                         lists_.Materials[static_cast<std::size_t>(i)].Custom);
    const TPlate& material0 = lists_.Materials[0];
    for (TPanelPage* panel : PanelPages)
        for (LayerControls& c : panel->Layers) {
            SetListColour(c.CbMaterialList, material0.Custom);
            // The thickness field is editable only when entry 0 is not cored, the same rule
            // MaterialListExit applies to the chosen material.
            c.EdThickness->setEnabled(!IsCored(material0.Sort));
            // An empty list gets -1, so nothing is chosen.
            c.CbMaterialList->setCurrentIndex(c.CbMaterialList->count() > 0 ? 0 : -1);
        }

    for (int i = 0; i <= lists_.GlazingsLast; ++i)
        for (PaneControls& c : GlazingPage->Panes)
            AddEntry(c.CbMaterialList, Q(lists_.Glazings[static_cast<std::size_t>(i)].Name), i,
                     lists_.Glazings[static_cast<std::size_t>(i)].Custom);
    for (PaneControls& c : GlazingPage->Panes) {
        SetListColour(c.CbMaterialList, lists_.Glazings[0].Custom);
        c.CbMaterialList->setCurrentIndex(c.CbMaterialList->count() > 0 ? 0 : -1);
    }

    // Underlays: the cores of the underlay category (the third frame's list stays as it is).
    for (std::size_t f = 0; f < 2; ++f) {
        QComboBox* list = FramePages[f]->CbCoreType;
        list->clear();
        for (int i = 0; i <= lists_.CoresLast; ++i)
            if (lists_.Cores[static_cast<std::size_t>(i)].Category == MaterialCategory::Underlay)
                AddEntry(list, Q(lists_.Cores[static_cast<std::size_t>(i)].SideA.Name), i,
                         lists_.Cores[static_cast<std::size_t>(i)].Custom);
    }

    // Each absorber goes into every frame page's absorber list and into the facing list, all with
    // the same index as data.
    for (int i = 0; i <= lists_.AbsorbersLast; ++i) {
        const TInfill& absorber = lists_.Absorbers[static_cast<std::size_t>(i)];
        for (TFramePage* f : FramePages)
            AddEntry(f->CBAbsorber, Q(absorber.Description), i, absorber.Custom);
        AddEntry(FacingPage->CbFacingMaterialNew, Q(absorber.Description), i, absorber.Custom);
    }
    // Only these three lists get entry 0's colour and are set to their first item.
    for (QComboBox* list : {FramePages[0]->CBAbsorber, FramePages[1]->CBAbsorber, FacingPage->CbFacingMaterialNew}) {
        SetListColour(list, lists_.Absorbers[0].Custom);
        list->setCurrentIndex(list->count() > 0 ? 0 : -1);
    }

    const TInfill& absorber0 = lists_.Absorbers[0];
    // Cavities 0 to 3 and the facing take absorber 0, and cavities 4 and 5 are emptied. The
    // construction then matches the first entries the refilled lists show.
    for (std::size_t k = 0; k <= 3; ++k)
        TakeListAbsorber(Construction.Cavities[k].Absorber, absorber0);
    for (std::size_t k = 4; k <= 5; ++k)
        EmptyCavityAbsorber(Construction.Cavities[k].Absorber);
    TakeFacingAbsorber(Construction.FacingMaterial, absorber0);

    // The construction here is the one the lists start: its covering is the list's.
    LoadFlooringComboBoxes(CoveringOnRefill::TakenFromList);
}

void TForm1::LoadFlooringComboBoxes(CoveringOnRefill covering)
{
    QComboBox* list = FloorCoveringPage->CbFlooringlist;
    // The old own covering is dropped before filling, so FillFlooringList does not append it
    // again.
    OwnFloorCover.reset();
    FillFlooringList(0);
    // Marks each category that has at least one offered covering; the category list below offers
    // only those.
    std::array<bool, FloorCategoryCount> present{};
    for (int item = 0; item < list->count(); ++item)
        if (const int entry = list->itemData(item).toInt(); entry >= 0)
            present[static_cast<std::size_t>(lists_.FloorCovers[static_cast<std::size_t>(entry)].Category)] = true;
    // When no covering is offered on this base floor, the list holds just the blank covering with
    // BlankCoverItem as its data.
    if (list->count() == 0) {
        const TFloorCover& blank = BlankFloorCover(state_.Editor, lists_);
        AddEntry(list, Q(blank.Name), BlankCoverItem, blank.Custom);
    }

    TFloorCover& current = Construction.CurrentFloorCover;
    // Finds the construction's covering by exact name; -1 when the list has none of that name.
    const int named = list->findText(Q(current.Name), Qt::MatchExactly);
    if (covering == CoveringOnRefill::TakenFromList) {
        // The named item is chosen, or item 0 when the name is missing (max turns -1 into 0). The
        // construction then takes that item's covering, which is the blank one if the list only
        // offers the blank item.
        list->setCurrentIndex(std::max(named, 0));
        current = FloorCoverOfItem(EntryOf(list));
    } else if (named >= 0) {
        // The covering is in the list: its item is chosen and the construction's values are kept
        // as they are.
        list->setCurrentIndex(named);
    } else {
        // The list lacks the construction's covering: it is offered beside the list's own,
        // and the construction keeps it.
        OwnFloorCover = current;
        AddEntry(list, Q(current.Name), OwnCoverItem, current.Custom);
        list->setCurrentIndex(list->count() - 1);
        present[static_cast<std::size_t>(current.Category)] = true;
    }
    // The box colour follows whichever covering is now chosen.
    SetListColour(list, FloorCoverOfItem(EntryOf(list)).Custom);

    // Item 0 stands for all categories, then each present category follows in order. The data
    // holds the category number, because positions skip absent categories.
    FloorCoveringPage->CbFloorCategory->clear();
    FloorCoveringPage->CbFloorCategory->addItem(FloorCategoryName(state_.Editor.TypeNames(), texts_, 0), 0);
    for (int category = 1; category < FloorCategoryCount; ++category)
        if (present[static_cast<std::size_t>(category)])
            FloorCoveringPage->CbFloorCategory->addItem(
                FloorCategoryName(state_.Editor.TypeNames(), texts_, category), category);
    FloorCoveringPage->CbFloorCategory->setCurrentIndex(0);
}

void TForm1::FillFlooringList(int category)
{
    QComboBox* list = FloorCoveringPage->CbFlooringlist;
    list->clear();
    // Category 0 accepts every covering, and a covering marked AllFloorCategories belongs to every
    // category.
    auto inCategory = [category](const TFloorCover& cover) {
        return category == 0 || static_cast<int>(cover.Category) == category ||
               cover.Category == FloorCategory::AllFloorCategories;
    };
    for (int i = 0; i <= lists_.FloorCoversLast; ++i) {
        const TFloorCover& cover = lists_.FloorCovers[static_cast<std::size_t>(i)];
        // Only coverings offered on the program's base floor type are listed, each with its index
        // in FloorCovers.
        if (OfferedOnBaseFloor(cover, OrvelBaseFloorType) && inCategory(cover))
            AddEntry(list, Q(cover.Name), i, cover.Custom);
    }
    // The construction's own covering, if any, is appended last in its category, marked
    // OwnCoverItem.
    if (OwnFloorCover && inCategory(*OwnFloorCover))
        AddEntry(list, Q(OwnFloorCover->Name), OwnCoverItem, OwnFloorCover->Custom);
}

void TForm1::CbFloorCategoryChange()
{
    const int item = FloorCoveringPage->CbFloorCategory->currentIndex();
    // The category number is read from the item data, not the position. Example: if only
    // categories 2 and 5 are present, item 2 carries 5.
    const int category = item < 0 ? 0 : FloorCoveringPage->CbFloorCategory->itemData(item).toInt();
    FillFlooringList(category);
    // No covering of this base floor in the category: the current covering stays.
    QComboBox* list = FloorCoveringPage->CbFlooringlist;
    // When the filtered list is empty the current covering stays, but Calculate still runs.
    if (list->count() > 0) {
        list->setCurrentIndex(0);
        Construction.CurrentFloorCover = FloorCoverOfItem(EntryOf(list));
        SetListColour(list, Construction.CurrentFloorCover.Custom);
    }
    Calculate();
}

const TFloorCover& TForm1::FloorCoverOfItem(int object)
{
    // OwnCoverItem with no own covering stored falls through to the blank covering, as does any
    // other negative value.
    if (object == OwnCoverItem && OwnFloorCover)
        return *OwnFloorCover;
    if (object < 0)
        return BlankFloorCover(state_.Editor, lists_);
    // The clamp keeps the index in range; an empty loaded list (FloorCoversLast below 0) still
    // indexes entry 0.
    return lists_.FloorCovers[static_cast<std::size_t>(std::clamp(object, 0, std::max(0, lists_.FloorCoversLast)))];
}

void TForm1::TakeFloorCoverIntoItsEntry()
{
    // The edited covering replaces its entry in the loaded list (not on disk); the
    // construction's own covering is no entry of the list, and the blank one stays blank.
    const int entry = EntryOf(FloorCoveringPage->CbFlooringlist);
    // The blank item and an empty choice (-1) store nothing.
    if (entry == OwnCoverItem)
        OwnFloorCover = Construction.CurrentFloorCover;
    else if (entry >= 0 && entry <= lists_.FloorCoversLast)
        lists_.FloorCovers[static_cast<std::size_t>(entry)] = Construction.CurrentFloorCover;
}

void TForm1::MaterialListExit(QComboBox* list)
{
    // The extra item a project added is removed before the choice is read.
    RemoveTrailingItem(list, lists_.MaterialsLast + 1);
    int entry = EntryOf(list);
    // With nothing chosen the user is told, and entry 0 is used.
    if (entry < 0) {
        Messages().Information(this, MessageTitle, Q(texts_.txtNoSuchMaterial));
        entry = 0;
    }
    SetListColour(list, lists_.Materials[static_cast<std::size_t>(entry)].Custom);
    // The list's tag is panel × 10 + layer, so tag 23 means panel 2, layer 3. Layers above 9
    // cannot be encoded.
    const int panel = Tag(list) / 10;
    const int layer = Tag(list) % 10;
    // An entry with an empty name steps back to the nearest earlier named entry; entry 0 is taken
    // whatever its name. The box colour was already set from the entry actually chosen.
    while (entry > 0 && lists_.Materials[static_cast<std::size_t>(entry)].Name.empty())
        --entry;
    TPlate& target =
        Construction.Panels[static_cast<std::size_t>(panel - 1)].Layers[static_cast<std::size_t>(layer - 1)];
    CopyMaterialIntoLayer(target, lists_.Materials[static_cast<std::size_t>(entry)]);

    QLineEdit* thickness =
        PanelPages[static_cast<std::size_t>(panel - 1)]->Layers[static_cast<std::size_t>(layer - 1)].EdThickness;
    // The thickness field shows the whole sheet thickness in display units.
    ShowValue(thickness,
              FiniteGeneralText(SheetThickness(target) * units_.LengthFactor, 3, units_.DecimalSeparator));
    // The field is disabled for cored materials.
    thickness->setEnabled(!IsCored(target.Sort));

    // One material name selects a different fixing value for cavity 0. Panel 1 sets the left
    // fixing and panel 2 the right; any other name sets them back to 1. Panels 1 to 3 also lose
    // their shown profile name.
    const bool fixedOnWasher =
        lists_.Materials[static_cast<std::size_t>(entry)].Name == "Acoustiblok 16 on roofing washer";
    if (panel == 1) {
        PanelPages[0]->LbProfileName->clear();
        Construction.Cavities[0].LeftFixing = fixedOnWasher ? 3 : 1;
    } else if (panel == 2) {
        PanelPages[1]->LbProfileName->clear();
        Construction.Cavities[0].RightFixing = fixedOnWasher ? 3 : 1;
    } else if (panel == 3) {
        PanelPages[2]->LbProfileName->clear();
    }
    Calculate();
}

void TForm1::CbMaterialList71Change(QComboBox* list)
{
    const char separator = units_.DecimalSeparator;
    RemoveTrailingItem(list, lists_.GlazingsLast + 1);
    // Here the item position is used directly as the glazing index.
    const int entry = list->currentIndex();
    if (entry < 0)
        return; // nothing chosen: nothing to copy
    const TPlate& glazing = lists_.Glazings[static_cast<std::size_t>(entry)];
    SetListColour(list, glazing.Custom);
    // The tag divided by 10 is the pane's panel number. Pane controls count from panel 5, so panel
    // 5 uses Panes[0].
    const int pane = Tag(list) / 10;
    TPlate& layer = Construction.Panels[static_cast<std::size_t>(pane - 1)].Layers[0];
    // The whole layer is replaced by the glazing record, unlike CopyMaterialIntoLayer, which
    // copies selected fields.
    layer = glazing;
    PaneControls& c = GlazingPage->Panes[static_cast<std::size_t>(pane - 5)];
    // The thickness field shows the skins, and the interlayer field shows the core.
    ShowValue(c.EdThickness, FiniteGeneralText(SkinsThickness(layer) * units_.LengthFactor, 3, separator));
    ShowValue(c.EdInterLayer, FiniteGeneralText(layer.Core.T * units_.LengthFactor, 3, separator));
    Calculate();
}

void TForm1::CBAbsorber1Change(QComboBox* list)
{
    RemoveTrailingItem(list, lists_.AbsorbersLast + 1);
    // With nothing chosen, entry 0 is used without a message.
    int entry = std::max(0, EntryOf(list));
    SetListColour(list, lists_.Absorbers[static_cast<std::size_t>(entry)].Custom);
    // An entry with an empty description steps back by one entry only.
    if (entry > 0 && lists_.Absorbers[static_cast<std::size_t>(entry)].Description.empty())
        --entry;
    const TInfill& from = lists_.Absorbers[static_cast<std::size_t>(entry)];
    // The tag divided by 100 gives the cavity index, which is also the frame page index.
    const auto k = static_cast<std::size_t>(Tag(list) / 100);
    TInfill& a = Construction.Cavities[k].Absorber;
    a.Thickness = from.Thickness;
    a.Description = from.Description;
    a.FlowResistivity = from.FlowResistivity;
    a.Density = from.Density;
    a.Colour = from.Colour;
    a.Custom = from.Custom;
    a.AllRegions = from.AllRegions;
    a.Region = from.Region;
    ShowValue(FramePages[k]->EdAbsorptionThickness,
              ShownFixedText(a.Thickness * units_.LengthFactor, 15, 0, units_.DecimalSeparator));
    // The cavity three further on gets the same absorber; for example, cavity 0's absorber is also
    // copied to cavity 3.
    Construction.Cavities[k + 3].Absorber = a;
    Calculate();
}

void TForm1::CbCoreType1Change(QComboBox* list)
{
    const char separator = units_.DecimalSeparator;
    RemoveTrailingItem(list, lists_.CoresLast + 1);
    int entry = EntryOf(list);
    if (entry < 0) {
        Messages().Information(this, MessageTitle, Q(texts_.txtNoSuchMaterial));
        entry = 0;
    }
    const TPlate& core = lists_.Cores[static_cast<std::size_t>(entry)];
    SetListColour(list, core.Custom);
    // The tag divided by 100 is the cavity number. Its frame page is that number minus 3, so
    // cavity 3 uses FramePages[0].
    CurrentCavity = Tag(list) / 100;
    TCoreMaterial& target = Construction.Cavities[static_cast<std::size_t>(CurrentCavity)].Core;
    // Only description, density, loss factor, modulus and thickness are taken; the core's other
    // fields keep their values.
    target.Description = core.Core.Description;
    target.Density = core.Core.Density;
    target.eta = core.Core.eta;
    target.E = core.Core.E;
    target.T = core.Core.T;
    FrameControls& f = *FramePages[static_cast<std::size_t>(CurrentCavity - 3)];
    // The core thickness is shown both as the core thickness and as the frame air gap.
    ShowValue(f.EdCoreThickness, FiniteGeneralText(target.T * units_.LengthFactor, 4, separator));
    ShowValue(f.EdFrameAirgap, FiniteGeneralText(target.T * units_.LengthFactor, 4, separator));
    Calculate();
}

void TForm1::CbFacingMaterialNewChange()
{
    RemoveTrailingItem(FacingPage->CbFacingMaterialNew, lists_.AbsorbersLast + 1);
    // The item position is used as the absorber index.
    const int entry = FacingPage->CbFacingMaterialNew->currentIndex();
    if (entry < 0)
        return;
    const TInfill& from = lists_.Absorbers[static_cast<std::size_t>(entry)];
    SetListColour(FacingPage->CbFacingMaterialNew, from.Custom);
    TakeFacingAbsorber(Construction.FacingMaterial, from);
    // The facing thickness is shown in display units followed by the unit text.
    FacingPage->LbFacingThicknessValue->setText(
        FiniteGeneralText(Construction.FacingMaterial.Thickness * units_.LengthFactor, 3,
                          units_.DecimalSeparator) +
        " " + Q(texts_.txtUnitThicknessBracketed));
    Calculate();
}

void TForm1::CbFlooringlistexit()
{
    // The construction's own covering stays offered until the list is filled anew, so no
    // trailing item is taken away here.
    TFloorCover& cover = Construction.CurrentFloorCover;
    const int item = FloorCoveringPage->CbFlooringlist->currentIndex();
    // With nothing chosen the user is told, the box gets entry 0's colour and the construction's
    // covering is kept.
    if (item < 0) {
        Messages().Information(this, MessageTitle, Q(texts_.txtNoSuchMaterial));
        SetListColour(FloorCoveringPage->CbFlooringlist, lists_.FloorCovers[0].Custom);
    } else {
        cover = FloorCoverOfItem(EntryOf(FloorCoveringPage->CbFlooringlist));
        SetListColour(FloorCoveringPage->CbFlooringlist, cover.Custom);
    }
    // Runs for the current covering in both cases.
    ContinueImprovementFlatTo5kHz(cover.DeltaL);
    Calculate();
}

// Fills one layer list with the entries `accept` passes, chooses the first item and copies it into
// the layer through MaterialListExit. Filtering therefore changes the construction, and an empty
// result falls back to entry 0 after a message. The reset button is enabled only for a filtered
// fill.
void TForm1::FillLayerList(int panel, int layer, const std::function<bool(int)>& accept, bool filtered)
{
    QComboBox* list = LayerList(panel, layer);
    list->clear();
    for (int i = 0; i <= lists_.MaterialsLast; ++i)
        if (accept(i))
            AddEntry(list, Q(lists_.Materials[static_cast<std::size_t>(i)].Name), i,
                     lists_.Materials[static_cast<std::size_t>(i)].Custom);
    list->setCurrentIndex(list->count() > 0 ? 0 : -1);
    MaterialListExit(list);
    PanelPages[static_cast<std::size_t>(panel - 1)]->BbResetSearch->setEnabled(filtered);
}

void TForm1::CbCategory11Change(QComboBox* categoryList)
{
    // The category is the position in the category list, with item 0 meaning every category.
    const int category = std::max(0, categoryList->currentIndex());
    const int panel = ActivePanel();
    // Only panels 1 to 4 have layer lists to filter.
    if (panel < 1 || panel > 4)
        return;
    CurrentPanel = panel;
    const int layer = ActiveLayer();
    FillLayerList(
        panel, layer,
        [&](int i) {
            const TPlate& m = lists_.Materials[static_cast<std::size_t>(i)];
            const bool categoryMatches = category == 0 || static_cast<int>(m.Category) == category;
            // Layers other than layer 1 are offered isotropic materials only.
            return categoryMatches && (layer == 1 || m.Sort == MatType::Isotropic);
        },
        true);
}

void TForm1::SearchLayerList(const QString& text)
{
    const int panel = ActivePanel();
    if (panel < 1 || panel > 4)
        return;
    SearchText = text.toStdString();
    // Matching ignores case through toUpper and is on the name alone. An empty text matches every
    // name, since any string contains the empty string.
    const QString wanted = text.toUpper();
    const int layer = ActiveLayer();
    FillLayerList(
        panel, layer,
        [&](int i) {
            return Q(lists_.Materials[static_cast<std::size_t>(i)].Name).toUpper().contains(wanted);
        },
        true);
}

void TForm1::BbResetSearch1Click()
{
    const int panel = ActivePanel();
    if (panel < 1 || panel > 4)
        return;
    const int layer = ActiveLayer();
    // The category choice goes back to item 0, then the list is refilled with only the layer rule,
    // and the reset button is disabled.
    PanelPages[static_cast<std::size_t>(panel - 1)]->Layers[static_cast<std::size_t>(layer - 1)]
        .CbCategory->setCurrentIndex(0);
    FillLayerList(
        panel, layer,
        [&](int i) {
            return layer == 1 || lists_.Materials[static_cast<std::size_t>(i)].Sort == MatType::Isotropic;
        },
        false);
}

void TForm1::SearchAbsorberList(const QString& text)
{
    const int panel = ActivePanel();
    // Only the first two frame pages have searchable absorber lists.
    if (panel < 1 || panel > 2)
        return;
    SearchText = text.toStdString();
    const QString wanted = text.toUpper();
    FrameControls& f = *FramePages[static_cast<std::size_t>(panel - 1)];
    f.CBAbsorber->clear();
    for (int i = 0; i <= lists_.AbsorbersLast; ++i) {
        const TInfill& a = lists_.Absorbers[static_cast<std::size_t>(i)];
        if (Q(a.Description).toUpper().contains(wanted))
            AddEntry(f.CBAbsorber, Q(a.Description), i, a.Custom);
    }
    f.CBAbsorber->setCurrentIndex(f.CBAbsorber->count() > 0 ? 0 : -1);
    // Copies the first match into the cavity; with no match EntryOf gives -1, which
    // CBAbsorber1Change turns into entry 0.
    CBAbsorber1Change(f.CBAbsorber);
    f.BbResetSearchAbs->setEnabled(true);
}

void TForm1::BbResetSearchAbs1Click()
{
    const int panel = ActivePanel();
    if (panel < 1 || panel > 2)
        return;
    FrameControls& f = *FramePages[static_cast<std::size_t>(panel - 1)];
    // Refills the whole absorber list and copies its first entry into the cavity. The reset
    // button's enabled state is not changed here.
    f.CBAbsorber->clear();
    for (int i = 0; i <= lists_.AbsorbersLast; ++i)
        AddEntry(f.CBAbsorber, Q(lists_.Absorbers[static_cast<std::size_t>(i)].Description), i,
                 lists_.Absorbers[static_cast<std::size_t>(i)].Custom);
    f.CBAbsorber->setCurrentIndex(f.CBAbsorber->count() > 0 ? 0 : -1);
    CBAbsorber1Change(f.CBAbsorber);
}
