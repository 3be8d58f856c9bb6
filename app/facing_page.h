#pragma once

#include "app/page_widgets.h"

#include <QWidget>

// The porous material page ("FacingPage"): the porous facing, its thickness and whether
// it is added to the construction. The window fills its list and handles its controls.
class TFacingPage : public QWidget {
  public:
    explicit TFacingPage(QWidget* parent = nullptr);

    QGroupBox* GbPorousFacingMaterial = nullptr;
    QLabel* LbFacingMaterial = nullptr;
    QComboBox* CbFacingMaterialNew = nullptr;
    QCheckBox* CbFacingMaterial = nullptr;
    QLabel* LbAbsorberThickness = nullptr;
    QLabel* LbFacingThicknessValue = nullptr;
};
