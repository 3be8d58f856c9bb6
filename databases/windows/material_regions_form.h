#pragma once

// The regions of one database record: the editor copies the record's region block into
// MaterialRegionBlock, shows this dialog and copies the block back afterwards. OK
// writes the checked regions into the block; Cancel leaves it.

#include "engine/country_setting.h"

#include <QCheckBox>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

struct TMaterialRegionBlock {
    bool Custom = false;
    bool AllRegions = false;
    RegionSet Region{};
};

extern TMaterialRegionBlock MaterialRegionBlock;

class TFMMaterialRegionsProperty : public QDialog {
    Q_OBJECT
  public:
    explicit TFMMaterialRegionsProperty(QWidget* parent = nullptr);

    void SetTexts();

    QRadioButton* RBCountryList;
    QListWidget* CLBSetRegions;
    QCheckBox* CHBSelectAll;
    QPushButton* BTOk;
    QPushButton* BTCancel;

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

    bool filling_ = false;
};
