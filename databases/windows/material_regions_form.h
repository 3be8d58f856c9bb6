#pragma once

// The regions of one database record: the editor copies the record's region block into
// the dialog's Block, shows the dialog and copies the block back afterwards. OK
// writes the checked regions into the block; Cancel leaves it.

#include "databases/regions.h"
#include "engine/country_setting.h"
#include "engine/interface_texts.h"

#include <QCheckBox>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

struct TInterfaceTexts;

struct TMaterialRegionBlock {
    bool Custom = false;
    bool AllRegions = false;
    RegionSet Region{};
};

class TFMMaterialRegionsProperty : public QDialog {
    Q_OBJECT
  public:
    // The regions are named in `countryNames`, refilled from the interface texts when shown.
    TFMMaterialRegionsProperty(TCountryNames& countryNames, const TInterfaceTexts& texts, QWidget* parent = nullptr);

    // The English captions, from the interface texts `t` where they are its entries; the
    // OK and Cancel buttons keep the words of the window's design.
    void SetEnglishTexts(const TInterfaceTexts& t);

    QRadioButton* RBCountryList;
    QListWidget* CLBSetRegions;
    QCheckBox* CHBSelectAll;
    QPushButton* BTOk;
    QPushButton* BTCancel;

    // The record's regions while the dialog is open.
    TMaterialRegionBlock Block;

    // Set when the user has just clicked a region's check box.
    bool MaterialRegionsCheckClicked = false;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void RBCountryListClick();
    void CLBSetRegionsClickCheck(QListWidgetItem* item);
    void CHBSelectAllClick();
    void BTOkClick();
    bool AllChecked() const;
    void SetChecksFromBlock();

    TCountryNames& countryNames_;
    const TInterfaceTexts& texts_;
    bool filling_ = false;
};
