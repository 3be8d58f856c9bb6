#pragma once

#include "app/page_widgets.h"

#include <QWidget>

// The controls of a frame page.
struct FrameControls {
    QGroupBox* GbCavityParameters = nullptr;
    QLabel* LbAirgap = nullptr;
    QLineEdit* EdFrameAirgap = nullptr;
    QLabel* LbThicknessUnitsAG = nullptr;
    QLabel* LbStudToStud = nullptr;
    QLineEdit* EdStudToStud = nullptr;
    QLabel* LbThicknessUnitsSS = nullptr;
    QLabel* LbCavityAbsorption = nullptr;
    QComboBox* CBAbsorber = nullptr;
    QPushButton* BbSearchAbs = nullptr;
    QToolButton* BbResetSearchAbs = nullptr;
    QLabel* LbAbsorberThickness = nullptr;
    QLineEdit* EdAbsorptionThickness = nullptr;
    QLabel* LbAbsorberThicknessUnits = nullptr;
    QGroupBox* GbUnderlay = nullptr;
    QComboBox* CbCoreType = nullptr;
    QLineEdit* EdCoreThickness = nullptr;
    QLabel* LbCoreThicknessUnits = nullptr;
    TRadioGroup* RgFrameType = nullptr;
    TRadioGroup* RgCeilingFrame = nullptr;
    QLabel* Lbfo = nullptr;
};

// One frame of the construction ("FramePage", "TsFrame2", "TsFrame3"): the cavity's air
// gap, stud spacing and absorber, the underlay, the mass-air-mass resonance and the frame
// types of walls and of ceilings. The window fills its lists and handles its controls.
class TFramePage : public QWidget, public FrameControls {
  public:
    // `frame` counts from 1 to 3.
    explicit TFramePage(int frame, QWidget* parent = nullptr);

    // The first frame's expert input: the flow resistivity the cavity model takes for
    // every frame cavity.
    QLabel* LbResistance = nullptr;
    QLineEdit* LeResistance = nullptr;
    QLabel* LbResistanceUnits = nullptr;
};
