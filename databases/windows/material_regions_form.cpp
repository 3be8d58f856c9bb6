/*
 * A dialog with a checkable list of regions and a select-all box, working on Block. Each time the
 * dialog is shown, showEvent refills the names and check states from Block and widens the window
 * to fit them. When the user changes a check box, MaterialRegionsCheckClicked is set and the
 * select-all box is synced; filling_ suppresses that while code sets the states. BTOkClick copies
 * the states back into Block.Region and accepts, while Cancel leaves Block as it was copied in.
 */
#include "databases/windows/material_regions_form.h"

#include "databases/regions.h"
#include "databases/windows/fitted_texts.h"
#include "engine/interface_texts.h"
#include "widgets/dialog_buttons.h"
#include "widgets/named_widget.h"

#include <QSignalBlocker>

#include <algorithm>

TFMMaterialRegionsProperty::TFMMaterialRegionsProperty(TCountryNames& countryNames,
                                                       const TInterfaceTexts& texts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      countryNames_(countryNames), texts_(texts)
{
    setObjectName("FMMaterialRegionsProperty");
    // These are the design sizes; showEvent widens the window when the columns need more room.
    setFixedSize(407, 248);
    RBCountryList = NewPlaced<QRadioButton>("RBCountryList", {12, 8, 380, 20}, this);
    CLBSetRegions = NewPlaced<QListWidget>("CLBSetRegions", {12, 32, 383, 152}, this);
    CLBSetRegions->setViewMode(QListView::ListMode);
    CLBSetRegions->setFlow(QListView::TopToBottom);
    // Items run down a column and wrap into the next one with no scroll bars, so all regions must
    // fit the list's area.
    CLBSetRegions->setWrapping(true);
    CLBSetRegions->setResizeMode(QListView::Adjust);
    CLBSetRegions->setGridSize(QSize(125, 20));
    CLBSetRegions->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CLBSetRegions->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CHBSelectAll = NewPlaced<QCheckBox>("CHBSelectAll", {12, 190, 200, 20}, this);
    // OK goes through BTOkClick, so the block is written before accept.
    const TClosingButtons buttons = NewClosingButtons(
        this, [this] { BTOkClick(); }, "BTOk", "BTCancel");
    BTOk = buttons.Accept;
    BTOk->setGeometry(172, 214, 108, 25);
    BTCancel = buttons.Reject;
    BTCancel->setGeometry(287, 214, 108, 25);
    connect(RBCountryList, &QRadioButton::clicked, this, &TFMMaterialRegionsProperty::RBCountryListClick);
    connect(CLBSetRegions, &QListWidget::itemChanged, this,
            &TFMMaterialRegionsProperty::CLBSetRegionsClickCheck);
    connect(CHBSelectAll, &QCheckBox::stateChanged, this, &TFMMaterialRegionsProperty::CHBSelectAllClick);
    SetEnglishTexts(texts_);
}

void TFMMaterialRegionsProperty::SetEnglishTexts(const TInterfaceTexts& t)
{
    setWindowTitle(QString::fromStdString(t.txtMaterialRegionProperties));
    CHBSelectAll->setText(QString::fromStdString(t.txtSelectAll));
    RBCountryList->setText(QString::fromStdString(t.txtSelectCountryList));
    BTOk->setText("OK");
    BTCancel->setText("Cancel");
}

bool TFMMaterialRegionsProperty::AllChecked() const
{
    for (int i = 0; i < CLBSetRegions->count(); ++i)
        if (CLBSetRegions->item(i)->checkState() != Qt::Checked)
            return false;
    // Also requires exactly CountryCount items, so an empty or short list never counts as all
    // checked.
    return CLBSetRegions->count() == CountryCount;
}

void TFMMaterialRegionsProperty::SetChecksFromBlock()
{
    // While filling_ is set, itemChanged from these calls is not taken as a user click.
    filling_ = true;
    for (int i = 0; i < CLBSetRegions->count(); ++i)
        CLBSetRegions->item(i)->setCheckState(Block.Region[static_cast<std::size_t>(i)] ? Qt::Checked
                                                                                        : Qt::Unchecked);
    filling_ = false;
}

void TFMMaterialRegionsProperty::showEvent(QShowEvent* event)
{
    // Each showing rebuilds the items from Block, so checks left by an earlier cancelled showing
    // are not carried over.
    RBCountryList->setChecked(true);
    FillCountryNames(countryNames_, texts_);
    filling_ = true;
    CLBSetRegions->clear();
    for (int i = 0; i < CountryCount; ++i) {
        auto* item = new QListWidgetItem(
            QString::fromStdString(std::string(countryNames_[static_cast<std::size_t>(i)])), CLBSetRegions);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Block.Region[static_cast<std::size_t>(i)] ? Qt::Checked : Qt::Unchecked);
    }
    filling_ = false;
    // Any stateChanged this causes only reapplies states the items already have.
    CHBSelectAll->setChecked(AllChecked());
    // Three columns as wide as the longest country name, the window widened to hold them.
    int widest = 0;
    for (int i = 0; i < CLBSetRegions->count(); ++i)
        widest =
            std::max(widest, CLBSetRegions->fontMetrics().horizontalAdvance(CLBSetRegions->item(i)->text()));
    // A column is at least 125 pixels, otherwise the widest name plus 32. For example, a widest
    // name of 120 gives a column of 152 and extra = 3·152 + 8 − 383 = 81, so the window becomes
    // 488 wide, the list 464, and both buttons move 81 to the right.
    const int column = std::max(125, widest + 32);
    CLBSetRegions->setGridSize(QSize(column, 20));
    const int extra = std::max(0, 3 * column + 8 - 383);
    setFixedSize(407 + extra, 248);
    CLBSetRegions->resize(383 + extra, CLBSetRegions->height());
    BTOk->move(172 + extra, BTOk->y());
    BTCancel->move(287 + extra, BTCancel->y());
    // Called after the resize so the fitting works on the final geometry.
    FitTextsToControls(this);
    QDialog::showEvent(event);
}

void TFMMaterialRegionsProperty::RBCountryListClick()
{
    CLBSetRegions->setEnabled(true);
    SetChecksFromBlock();
}

void TFMMaterialRegionsProperty::CLBSetRegionsClickCheck(QListWidgetItem*)
{
    if (filling_)
        return;
    // Marks the select-all change that may follow as caused by a region click, so
    // CHBSelectAllClick does not restore the block's checks.
    MaterialRegionsCheckClicked = true;
    CHBSelectAll->setChecked(AllChecked());
}

void TFMMaterialRegionsProperty::CHBSelectAllClick()
{
    // Checking select-all checks every item. Unchecking it by hand restores the block's states,
    // but unchecking that follows a region click leaves the items as they are.
    if (CHBSelectAll->isChecked()) {
        filling_ = true;
        for (int i = 0; i < CLBSetRegions->count(); ++i)
            CLBSetRegions->item(i)->setCheckState(Qt::Checked);
        filling_ = false;
    } else if (!MaterialRegionsCheckClicked) {
        SetChecksFromBlock();
    }
    MaterialRegionsCheckClicked = false;
}

void TFMMaterialRegionsProperty::BTOkClick()
{
    // Bounded by both CountryCount and the item count, so Block.Region is never indexed past the
    // list.
    for (int i = 0; i < CountryCount && i < CLBSetRegions->count(); ++i)
        Block.Region[static_cast<std::size_t>(i)] = CLBSetRegions->item(i)->checkState() == Qt::Checked;
    accept();
}
