#pragma once

#include "app/page_widgets.h"

#include <QGroupBox>

class TDeltaLChart;

// The floor-covering panel of floors ("PnFloorCovering"): the covering and its category,
// a warning, the improvement it gives with its properties button, the chart of its
// improvement as rated, measured and calculated, and the band width of the impact
// results, and the warning that the impact prediction of a thick light-weight floor is less
// accurate. The window fills its lists and handles the covering's choice.
class TFloorCoveringPage : public QGroupBox {
  public:
    explicit TFloorCoveringPage(QWidget* parent = nullptr);

    QLabel* LbFloorCover = nullptr;
    QComboBox* CbFlooringlist = nullptr;
    QLabel* LbFloorCategory = nullptr;
    QComboBox* CbFloorCategory = nullptr;
    QLabel* LBFloorCoverWarning = nullptr;
    QLabel* LBFloordeltaLn = nullptr;
    QToolButton* BBFloatingFloorProperties = nullptr;
    QCheckBox* CHBFloorCoverMeasured = nullptr;
    QCheckBox* CHBFloorCoverCalculated = nullptr;
    QLabel* LBCheckBoxFloorCoverMeasured = nullptr;
    QLabel* LBCheckBoxFloorCoverCalculated = nullptr;
    TRadioGroup* RGTempImpact = nullptr;
    TDeltaLChart* ChartDeltaLn = nullptr;
    QLabel* LbLightWeightWarning = nullptr;
};
