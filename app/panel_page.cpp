// One panel page of the construction: its six layer tabs, the search and copy commands
// and the panel's properties.

#include "app/panel_page.h"

#include "app/controls.h"
#include "app/page_controls.h"
#include "widgets/compact_tabs.h"
#include "widgets/named_widget.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

QString Num(int n)
{
    return QString::number(n);
}

// The lining counts a user may give a layer (both counted from 1): panel 1 keeps at least
// one sheet in its first layer and at most four in layers 3 to 6.
std::pair<int, int> TypedLiningCounts(int panel, int layer)
{
    // Examples: panel 1 layer 1 gives 1 to 20, panel 1 layer 4 gives 0 to 4, and panel 2 layer 1
    // gives 0 to 20.
    return {(panel == 1 && layer == 1) ? 1 : 0, (panel == 1 && layer >= 3) ? 4 : 20};
}

} // namespace

QWidget* TPanelPage::BuildLayerTab(int panel, int layer)
{
    // layer counts from 1, so layer 1 fills Layers[0].
    LayerControls& c = Layers[static_cast<std::size_t>(layer - 1)];
    // The panel and layer digits are joined, so panel 2 layer 3 gives "23" and names such as
    // "CbMaterialList23".
    const QString pl = Num(panel) + Num(layer);
    auto* tab = new QWidget;
    tab->setObjectName("TsLayer" + pl);
    // The tab's tag is 100 times the layer (layer 3 gives 300). The material list's tag is 10
    // times the panel plus the layer (panel 2 layer 3 gives 23).
    SetTag(tab, 100 * layer);
    c.TsLayer = tab;

    auto* grid = new QGridLayout(tab);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    // Panel 4's material label and thickness-units label get no object name, so a lookup by name
    // finds them only on panels 1 to 3.
    if (panel <= 3)
        c.LbMaterial = NewNamed<QLabel>("LbMaterial" + pl, "Material", tab);
    else
        c.LbMaterial = new QLabel("Material", tab);
    c.CbMaterialList = MakeList("CbMaterialList" + pl, tab);
    SetTag(c.CbMaterialList, 10 * panel + layer);
    c.LbCategory = NewNamed<QLabel>("LbCategory" + pl, "Category", tab);
    c.CbCategory = MakeList("CbCategory" + pl, tab);
    c.CbCategory->setMinimumContentsLength(14);
    c.CbCategory->addItems({"All", "Gypsum", "Masonry", "Wood", "Fibre cement", "Glazing", "Insulated Panel",
                            "Profiled Metal", "Other"});
    c.LbThickness = NewNamed<QLabel>("LbThickness" + pl, "Thickness", tab);
    c.EdThickness = NumberField("EdThickness" + pl, tab, 70);
    c.LbThicknessUnits = NewNamed<QLabel>(panel <= 3 ? "LbThicknessUnits" + pl : QString(), "(mm)", tab);
    c.LbNumLinings = NewNamed<QLabel>("LbNumLinings" + pl, "Number of linings", tab);
    c.SeNumLinings = NewNamed<QSpinBox>("SeNumLinings" + pl, tab);
    c.SeNumLinings->setAlignment(Qt::AlignCenter);
    const auto [lowest, highest] = TypedLiningCounts(panel, layer);
    c.SeNumLinings->setRange(lowest, highest);
    // Layer 1 starts with one lining and the others with none. Both values lie inside every range
    // TypedLiningCounts gives.
    c.SeNumLinings->setValue(layer == 1 ? 1 : 0);
    c.BbMaterialProps = NewNamed<QPushButton>("BbMaterialProps" + pl, "Material Properties", tab);

    // Row 0 holds the material list across columns 1 to 4, row 1 the category, row 2 the thickness
    // and the lining count, and row 3 the properties button. Stretching column 4 and row 4 keeps
    // the controls packed at the top left.
    grid->addWidget(c.LbMaterial, 0, 0);
    grid->addWidget(c.CbMaterialList, 0, 1, 1, 4);
    grid->addWidget(c.LbCategory, 1, 0);
    grid->addWidget(c.CbCategory, 1, 1, 1, 2);
    grid->addWidget(c.LbThickness, 2, 0);
    auto* thickness = new QHBoxLayout;
    thickness->addWidget(c.EdThickness);
    thickness->addWidget(c.LbThicknessUnits);
    thickness->addStretch();
    grid->addLayout(thickness, 2, 1);
    grid->addWidget(c.LbNumLinings, 2, 2, Qt::AlignRight);
    grid->addWidget(c.SeNumLinings, 2, 3);
    grid->addWidget(c.BbMaterialProps, 3, 1, 1, 2, Qt::AlignLeft);
    grid->setColumnStretch(4, 1);
    grid->setRowStretch(4, 1);
    return tab;
}

TPanelPage::TPanelPage(int panel, QWidget* parent) : QWidget(parent), panel_(panel)
{
    // panel counts from 1 and indexes four-entry name tables, so it must lie between 1 and 4.
    const auto p = static_cast<std::size_t>(panel - 1);
    static const char* pageNames[] = {"Panel_1_Page", "Panel_2_Page", "Panel_3_Page", "Panel_4_Page"};
    static const char* layerControlNames[] = {"PcPanel1Layer", "PcPanel2Layer", "PcPanel3layer",
                                              "PcPanel4layer"};
    QWidget* page = this;
    setObjectName(pageNames[p]);
    auto* column = new QVBoxLayout(page);

    PcPanelLayer = NewNamed<QTabWidget>(layerControlNames[p], page);
    // All six layers' tabs in sight, in any language.
    UseCompactTabs(PcPanelLayer);
    for (int layer = 1; layer <= 6; ++layer)
        PcPanelLayer->addTab(BuildLayerTab(panel, layer), "Layer " + Num(layer));
    column->addWidget(PcPanelLayer);

    auto* commands = new QHBoxLayout;
    BbSearch = NewNamed<QPushButton>("BbSearch" + Num(panel), "Search", page);
    BbResetSearch = MakeToolButton("BbResetSearch" + Num(panel), QString::fromUtf8("\u21BA"), page);
    // Reset starts disabled.
    BbResetSearch->setEnabled(false);
    commands->addWidget(BbSearch);
    commands->addWidget(BbResetSearch);
    if (panel == 1) {
        BbMaterialsListEditor = NewNamed<QPushButton>("BbMaterialsListEditor", "Materials List Editor", page);
        commands->addWidget(BbMaterialsListEditor);
    }
    commands->addStretch();
    // Each of panels 1 to 3 gets buttons that copy to the other two: panel 2 gets "SbCopy2to1" and
    // "SbCopy2to3". SbCopy[k] and CopyTarget[k] share an index, so a handler can find its target
    // panel. Panel 4 gets no copy buttons.
    static const std::array<int, 2> copyTargets[3] = {{2, 3}, {1, 3}, {1, 2}};
    if (panel <= 3)
        for (std::size_t k = 0; k < 2; ++k) {
            const int target = copyTargets[p][k];
            QToolButton* copy = MakeToolButton("SbCopy" + Num(panel) + "to" + Num(target),
                                               Num(panel) + QString::fromUtf8(" \u2192 ") + Num(target), page);
            copy->setToolTip("copy panel " + Num(panel) + " parameters to panel " + Num(target));
            commands->addWidget(copy);
            SbCopy[k] = copy;
            CopyTarget[k] = target;
        }
    column->addLayout(commands);

    GbPanelProperties = NewNamed<QGroupBox>("GbPanelProperties" + Num(panel), "Panel Properties", page);
    auto* properties = new QGridLayout(GbPanelProperties);
    LbSurfaceMass = NewNamed<QLabel>("LbSurfaceMass" + Num(panel), "Surface mass", GbPanelProperties);
    LbSurfaceMassValue = NewNamed<QLabel>("LbSurfaceMassValue" + Num(panel), QString(), GbPanelProperties);
    LbPanelfc = NewNamed<QLabel>("LbPanelfc" + Num(panel), "Critical frequency", GbPanelProperties);
    LbPanelfcValue = NewNamed<QLabel>("LbPanelfcValue" + Num(panel), QString(), GbPanelProperties);
    properties->addWidget(LbSurfaceMass, 0, 0);
    properties->addWidget(LbSurfaceMassValue, 0, 1);
    properties->addWidget(LbPanelfc, 0, 2);
    properties->addWidget(LbPanelfcValue, 0, 3);
    if (panel <= 3) {
        // Only panels 1 to 3 get a profile-name label, each under its own name from this table.
        static const char* profileNames[] = {"LbProfileNameP1", "LbProfilenameP3", "LbProfileNameP5"};
        LbProfileName = NewNamed<QLabel>(profileNames[p], QString(), GbPanelProperties);
        properties->addWidget(LbProfileName, 1, 0, 1, 4);
    }
    PanelDataLabels& labels = PanelData;
    labels.Lbfdil = NewNamed<QLabel>("Lbfdil" + Num(panel), QString(), GbPanelProperties);
    labels.LbPanelf11 = NewNamed<QLabel>("LbPanel" + Num(panel) + "f11", QString(), GbPanelProperties);
    labels.Lbfs = NewNamed<QLabel>("Lbfs" + Num(panel), QString(), GbPanelProperties);
    labels.LbMaterialType = NewNamed<QLabel>("LbMaterialType" + Num(panel), QString(), GbPanelProperties);
    // The material-type label is made and placed but starts hidden.
    labels.LbMaterialType->setVisible(false);
    properties->addWidget(labels.LbPanelf11, 2, 0, 1, 2);
    properties->addWidget(labels.Lbfs, 2, 2, 1, 2);
    properties->addWidget(labels.Lbfdil, 3, 0, 1, 2);
    properties->addWidget(labels.LbMaterialType, 3, 2, 1, 2);
    // Only panels 2 and 3 get an STC label.
    if (panel == 2 || panel == 3) {
        LbPanelSTC = NewNamed<QLabel>("LbPanelSTC" + Num(panel), QString(), GbPanelProperties);
        properties->addWidget(LbPanelSTC, 4, 0, 1, 2);
    }
    properties->setColumnStretch(1, 1);
    properties->setColumnStretch(3, 1);
    column->addWidget(GbPanelProperties);
}

void TPanelPage::OfferLiningCounts(std::size_t layer, int count)
{
    // Here layer counts from 0, so it is converted back to a 1-based layer for the lookup.
    const auto [lowest, highest] = TypedLiningCounts(panel_, static_cast<int>(layer) + 1);
    QSpinBox* spinner = Layers[layer].SeNumLinings;
    // The count itself is shown by whoever offers it; a narrower range must not reach the
    // construction through the spinner's change signal meanwhile.
    const QSignalBlocker quiet(spinner);
    // The range widens to take a count outside the usual limits: panel 1, layer index 3, count 6
    // gives 0 to 6 instead of 0 to 4.
    spinner->setRange(std::min(lowest, count), std::max(highest, count));
}
