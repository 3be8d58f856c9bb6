/*
 * A fixed-size search dialog with a text field and seven filter combo boxes, all placed at
 * absolute pixel positions. SetModel keeps a copy of the model and fills each combo from its
 * TSearchBox: items, selected index and enabled state. On OK, BTOkClick writes the typed text,
 * each combo's current index and the manufacturer text back into that copy and accepts, and
 * callers then read it through Model(). A cancelled dialog leaves the copy exactly as SetModel
 * stored it.
 */
#include "databases/windows/materials_editor_search_form.h"

#include "engine/interface_texts.h"
#include "widgets/dialog_buttons.h"
#include "widgets/named_widget.h"
#include "widgets/qt_text.h"

#include <tuple>

namespace {

QLabel* Caption(QWidget* parent, const QString& name, const char* text, int y)
{
    return NewPlaced<QLabel>(name, {16, y, 280, 18}, text, parent);
}

// A filter: its caption at `y` and its choice below it, named after the filter.
std::tuple<QLabel*, QComboBox*> FilterRow(QWidget* parent, const QString& filter, const char* caption, int y)
{
    // The widgets are named "LB" and "Cb" plus the filter, so "Type" yields LBType and CbType. The
    // combo sits 20 px under its caption, and callers space rows 50 px apart.
    auto* label = Caption(parent, "LB" + filter, caption, y);
    auto* choice = NewPlaced<QComboBox>("Cb" + filter, {16, y + 20, 282, 22}, parent);
    return {label, choice};
}

// The combo is cleared first so that repeated SetModel calls do not pile up items. The selection
// and enabled state are applied after the items exist, and each item's Value is kept as its item
// data.
void Fill(QComboBox* combo, const TSearchBox& box)
{
    combo->clear();
    for (const TSearchChoice& item : box.Items)
        combo->addItem(Q(item.Text), item.Value);
    combo->setCurrentIndex(box.Selected);
    combo->setEnabled(box.Enabled);
}

} // namespace

TFmMaterialsEditorSearch::TFmMaterialsEditorSearch(const TInterfaceTexts& texts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      texts_(texts)
{
    setObjectName("FmMaterialsEditorSearch");
    // Every control below is positioned in pixels inside this 314 by 452 area, with the buttons at
    // y 418.
    setFixedSize(314, 452);
    LBSearchString = Caption(this, "LBSearchString", "Enter text:", 10);
    EdSearchString = NewPlaced<QLineEdit>("EdSearchString", {16, 30, 282, 22}, this);
    std::tie(LBType, CbType) = FilterRow(this, "Type", "Type:", 60);
    std::tie(LBCategory, CbCategory) = FilterRow(this, "Category", "Category:", 110);
    std::tie(LBProfile, CbProfile) = FilterRow(this, "Profile", "Profile:", 160);
    // The two floor-cover combos are children of this panel, so their y values of 4 and 52 land at
    // 210 and 258 in the dialog. Enabling or disabling the panel switches both together.
    PnFloorCoverFilters = NewPlaced<QWidget>("PnFloorCoverFilters", {0, 206, 314, 100}, this);
    std::tie(LBFloorCover, CbFloorCover) = FilterRow(PnFloorCoverFilters, "FloorCover", "Floor covering:", 4);
    std::tie(LBBaseFloorType, CbBaseFloorType) =
        FilterRow(PnFloorCoverFilters, "BaseFloorType", "Base floor:", 52);
    std::tie(LBAbsorptionCategory, CbAbsorptionCategory) =
        FilterRow(this, "AbsorptionCategory", "Absorber category:", 310);
    std::tie(LBManufacturer, CbManufacturer) = FilterRow(this, "Manufacturer", "Manufacturer:", 360);
    // The manufacturer can be typed freely, and NoInsert keeps typed names out of the item list,
    // so the text can differ from the selected item.
    CbManufacturer->setEditable(true);
    CbManufacturer->setInsertPolicy(QComboBox::NoInsert);
    const TClosingButtons buttons = NewClosingButtons(
        this, [this] { BTOkClick(); }, "BTOk", "BTCancel", "OK", "Cancel");
    BTOk = buttons.Accept;
    BTOk->setGeometry(84, 418, 100, 25);
    BTCancel = buttons.Reject;
    BTCancel->setGeometry(196, 418, 100, 25);
    setWindowTitle(Q(texts_.txtSearch));
}

void TFmMaterialsEditorSearch::SetModel(const TSearchDialogModel& model)
{
    model_ = model;
    // The title is read again from texts_, which is a reference, so the dialog picks up the
    // current interface texts each time it is filled.
    setWindowTitle(Q(texts_.txtSearch));
    EdSearchString->setText(Q(model.SearchString));
    Fill(CbType, model.Type);
    Fill(CbCategory, model.Category);
    Fill(CbProfile, model.Profile);
    Fill(CbFloorCover, model.FloorCover);
    Fill(CbBaseFloorType, model.BaseFloorType);
    PnFloorCoverFilters->setEnabled(model.FloorCoverPanelEnabled);
    Fill(CbAbsorptionCategory, model.AbsorptionCategory);
    Fill(CbManufacturer, model.Manufacturer);
    // This must come after Fill, because Fill's setCurrentIndex replaces the edit text with the
    // selected item's text.
    CbManufacturer->setEditText(Q(model.ManufacturerText));
}

// Only the indices are read back and the items stay as the model gave them. An empty combo reports
// -1.
void TFmMaterialsEditorSearch::BTOkClick()
{
    model_.SearchString = EdSearchString->text().toStdString();
    model_.Type.Selected = CbType->currentIndex();
    model_.Category.Selected = CbCategory->currentIndex();
    model_.Profile.Selected = CbProfile->currentIndex();
    model_.FloorCover.Selected = CbFloorCover->currentIndex();
    model_.BaseFloorType.Selected = CbBaseFloorType->currentIndex();
    model_.AbsorptionCategory.Selected = CbAbsorptionCategory->currentIndex();
    model_.Manufacturer.Selected = CbManufacturer->currentIndex();
    // A typed manufacturer counts as it stands.
    model_.ManufacturerText = CbManufacturer->currentText().toStdString();
    accept();
}
