#pragma once

// The search dialog of the materials editor: text in the name, type, category,
// profile shape, floor-covering category and base floor, absorber category and
// manufacturer. It shows a search model and, on OK, hands the user's choices back in it.

#include "databases/list_search.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class TFmMaterialsEditorSearch : public QDialog {
    Q_OBJECT
  public:
    explicit TFmMaterialsEditorSearch(const TInterfaceTexts& texts, QWidget* parent = nullptr);

    // Fills the controls from `model`.
    void SetModel(const TSearchDialogModel& model);
    // The model with the controls' choices (as written back on OK).
    const TSearchDialogModel& Model() const { return model_; }

    QLabel *LBSearchString, *LBType, *LBCategory, *LBProfile, *LBFloorCover, *LBBaseFloorType,
        *LBAbsorptionCategory, *LBManufacturer;
    QLineEdit* EdSearchString;
    QComboBox *CbType, *CbCategory, *CbProfile;
    QWidget* PnFloorCoverFilters;
    QComboBox *CbFloorCover, *CbBaseFloorType, *CbAbsorptionCategory, *CbManufacturer;
    QPushButton *BTOk, *BTCancel;

  private:
    void BTOkClick();

    TSearchDialogModel model_;
    const TInterfaceTexts& texts_;
};
