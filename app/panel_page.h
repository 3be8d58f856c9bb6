#pragma once

#include "app/page_widgets.h"

#include <QWidget>

#include <array>

// The controls of one layer tab of a panel page.
struct LayerControls {
    QWidget* TsLayer = nullptr;
    QLabel* LbMaterial = nullptr;
    QComboBox* CbMaterialList = nullptr;
    QLabel* LbCategory = nullptr;
    QComboBox* CbCategory = nullptr;
    QLabel* LbThickness = nullptr;
    QLineEdit* EdThickness = nullptr;
    QLabel* LbThicknessUnits = nullptr;
    QLabel* LbNumLinings = nullptr;
    QSpinBox* SeNumLinings = nullptr;
    QPushButton* BbMaterialProps = nullptr;
};

// What a calculation tells of a panel (Lbfdil, LbPanel?f11, Lbfs, LbMaterialType).
struct PanelDataLabels {
    QLabel* Lbfdil = nullptr;
    QLabel* LbPanelf11 = nullptr;
    QLabel* Lbfs = nullptr;
    QLabel* LbMaterialType = nullptr;
};

// One panel of the construction ("Panel_1_Page" .. "Panel_4_Page"): six layer tabs of
// material, category, thickness and number of linings, the search of its layer lists,
// the copy buttons to the other panels and the panel's properties as the last
// calculation found them. The window fills its lists and handles its controls.
class TPanelPage : public QWidget {
  public:
    // `panel` counts from 1 to 4.
    explicit TPanelPage(int panel, QWidget* parent = nullptr);

    QTabWidget* PcPanelLayer = nullptr;
    std::array<LayerControls, 6> Layers{};
    QPushButton* BbSearch = nullptr;
    QToolButton* BbResetSearch = nullptr;
    // The first panel's button that opens the materials editor.
    QPushButton* BbMaterialsListEditor = nullptr;
    // The buttons that copy this panel to another (panels 1 to 3), with the panel each
    // copies to.
    std::array<QToolButton*, 2> SbCopy{};
    std::array<int, 2> CopyTarget{};
    QGroupBox* GbPanelProperties = nullptr;
    QLabel* LbSurfaceMass = nullptr;
    QLabel* LbSurfaceMassValue = nullptr;
    QLabel* LbPanelfc = nullptr;
    QLabel* LbPanelfcValue = nullptr;
    QLabel* LbProfileName = nullptr; // panels 1 to 3: LbProfileNameP1, LbProfilenameP3, LbProfileNameP5
    PanelDataLabels PanelData;
    QLabel* LbPanelSTC = nullptr; // panels 2 and 3

    // The lining counts the spinner of `layer` (from 0) offers: those a user may give it,
    // widened to take `count`, so that a count a project file holds is shown as read.
    void OfferLiningCounts(std::size_t layer, int count);

  private:
    QWidget* BuildLayerTab(int panel, int layer);

    int panel_ = 0;
};
