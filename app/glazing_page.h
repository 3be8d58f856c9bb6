#pragma once

#include "app/page_widgets.h"

#include <QWidget>

#include <array>

// The controls of one pane of the glazing page.
struct PaneControls {
    QLabel* LbPane = nullptr;
    QComboBox* CbMaterialList = nullptr;
    QLabel* LbThickness = nullptr;
    QLineEdit* EdThickness = nullptr;
    TSpinButton* SpbPane = nullptr;
    QLabel* LbThicknessUnits = nullptr;
    QLineEdit* EdInterLayer = nullptr;
    TSpinButton* SpbInterlayer = nullptr;
    QLabel* LbInterlayerUnits = nullptr;
    QLabel* LbGlazingfc = nullptr;
};

// The glazing page ("DoubleGlazingPage"): single, double or triple glazing, each pane's
// glass and interlayer, the spaces between the panes with their resonances and the
// warnings on gaps and thicknesses. The window fills its lists and handles its controls.
class TGlazingPage : public QWidget {
  public:
    explicit TGlazingPage(QWidget* parent = nullptr);

    QTabBar* TsGlazing = nullptr;
    QLabel* LbGlass = nullptr;
    QLabel* LbInterlayer = nullptr;
    std::array<PaneControls, 3> Panes{};        // panes 5, 6, 7
    std::array<QLineEdit*, 2> EdCavityAirgap{}; // EdCavityAirgap6, EdCavityAirgap7
    std::array<QLabel*, 2> LbCavityAirgap{};    // Label24, Label47
    std::array<QLabel*, 2> LbCavityAirgapUnits{};
    std::array<QLabel*, 2> LbfoG{}; // LbfoGA, LbfoGB
    // Expert inputs: argon in the gaps, and the gaps' flow resistivity.
    std::array<QCheckBox*, 2> CbArgon{}; // CbArgon1, CbArgon2
    QLabel* LbResistanceGlazing = nullptr;
    QLineEdit* LeResistanceGlazing = nullptr;
    QLabel* LbResistanceGlazingUnits = nullptr;
    std::array<QLabel*, 2> LbGlazingGap{}; // LbGlazingGap1, LbGlazingGap2
    QLabel* LbGlazingWarning = nullptr;
};
