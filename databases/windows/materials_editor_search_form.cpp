#include "databases/windows/materials_editor_search_form.h"

#include "engine/interface_texts.h"
#include "widgets/dialog_buttons.h"
#include "widgets/named_widget.h"
#include "widgets/qt_text.h"

namespace {

QLabel* Caption(QWidget* parent, const char* name, const char* text, int y)
{
    return NewPlaced<QLabel>(name, {16, y, 280, 18}, text, parent);
}

QComboBox* Choice(QWidget* parent, const char* name, int x, int y, int w = 282)
{
    return NewPlaced<QComboBox>(name, {x, y, w, 22}, parent);
}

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
    setFixedSize(314, 452);
    LBSearchString = Caption(this, "LBSearchString", "Enter text:", 10);
    EdSearchString = NewPlaced<QLineEdit>("EdSearchString", {16, 30, 282, 22}, this);
    LBType = Caption(this, "LBType", "Type:", 60);
    CbType = Choice(this, "CbType", 16, 80);
    LBCategory = Caption(this, "LBCategory", "Category:", 110);
    CbCategory = Choice(this, "CbCategory", 16, 130);
    LBProfile = Caption(this, "LBProfile", "Profile:", 160);
    CbProfile = Choice(this, "CbProfile", 16, 180);
    PnFloorCoverFilters = NewPlaced<QWidget>("PnFloorCoverFilters", {0, 206, 314, 100}, this);
    LBFloorCover = Caption(PnFloorCoverFilters, "LBFloorCover", "Floor covering:", 4);
    CbFloorCover = Choice(PnFloorCoverFilters, "CbFloorCover", 16, 24);
    LBBaseFloorType = Caption(PnFloorCoverFilters, "LBBaseFloorType", "Base floor:", 52);
    CbBaseFloorType = Choice(PnFloorCoverFilters, "CbBaseFloorType", 16, 72);
    LBAbsorptionCategory = Caption(this, "LBAbsorptionCategory", "Absorber category:", 310);
    CbAbsorptionCategory = Choice(this, "CbAbsorptionCategory", 16, 330);
    LBManufacturer = Caption(this, "LBManufacturer", "Manufacturer:", 360);
    CbManufacturer = Choice(this, "CbManufacturer", 16, 380);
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
    CbManufacturer->setEditText(Q(model.ManufacturerText));
}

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
