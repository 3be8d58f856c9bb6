// The floor-covering panel of floors.

#include "app/floor_covering_page.h"

#include "app/controls.h"
#include "app/delta_l_chart.h"
#include "app/page_controls.h"
#include "widgets/named_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

// Builds every child of the panel on one two-column grid: rows 0 to 8 hold the widgets and row 9
// takes the spare height, so the rows stay packed at the top. The window fills the lists and
// connects the covering's choice.
TFloorCoveringPage::TFloorCoveringPage(QWidget* parent) : QGroupBox(parent)
{
    QWidget* panel = this;
    setObjectName("PnFloorCovering");
    auto* grid = new QGridLayout(panel);
    LbFloorCover = NewNamed<QLabel>("LbFloorCover", "Floor covering", panel);
    CbFlooringlist = MakeList("CbFlooringlist", panel);
    // The minimum contents lengths are counted in characters. They keep both lists wide enough for
    // a name, whatever their items are.
    CbFlooringlist->setMinimumContentsLength(24);
    LbFloorCategory = NewNamed<QLabel>("LbFloorCategory", "Category", panel);
    CbFloorCategory = MakeList("CbFloorCategory", panel);
    CbFloorCategory->setMinimumContentsLength(14);
    grid->addWidget(LbFloorCover, 0, 0, 1, 2);
    grid->addWidget(CbFlooringlist, 1, 0, 1, 2);
    grid->addWidget(LbFloorCategory, 2, 0);
    grid->addWidget(CbFloorCategory, 2, 1);

    // The covering's warning, improvement, properties and chart switches.
    LBFloorCoverWarning = NewNamed<QLabel>("LBFloorCoverWarning", QString(), panel);
    LBFloorCoverWarning->setWordWrap(true);
    LBFloordeltaLn = NewNamed<QLabel>("LBFloordeltaLn", QString(), panel);
    BBFloatingFloorProperties = NewNamed<QToolButton>("BBFloatingFloorProperties", panel);
    BBFloatingFloorProperties->setText(QString::fromUtf8("\u2026"));
    CHBFloorCoverMeasured = NewNamed<QCheckBox>("CHBFloorCoverMeasured", QString(), panel);
    // The measured box starts checked and the calculated one unchecked. This matches series 1
    // shown and series 2 hidden below, so the boxes and the chart agree before either box is
    // toggled.
    CHBFloorCoverMeasured->setChecked(true);
    LBCheckBoxFloorCoverMeasured = NewNamed<QLabel>("LBCheckBoxFloorCoverMeasured", "Measured", panel);
    CHBFloorCoverCalculated = NewNamed<QCheckBox>("CHBFloorCoverCalculated", QString(), panel);
    CHBFloorCoverCalculated->setChecked(false);
    LBCheckBoxFloorCoverCalculated = NewNamed<QLabel>("LBCheckBoxFloorCoverCalculated", "Calculated", panel);
    ChartDeltaLn = NewNamed<TDeltaLChart>("ChartDeltaLn", panel);
    // Series 0, the rated improvement, has no switch. Only series 1 and 2 are tied to the two
    // boxes.
    ChartDeltaLn->ShowSeries(1, true);
    ChartDeltaLn->ShowSeries(2, false);
    RGTempImpact = new TRadioGroup("RGTempImpact", 2, panel);
    RGTempImpact->SetItems({"3rd", "12th"});
    // Item 0 is chosen at start, so the band-width choice always has a value.
    RGTempImpact->SetItemIndex(0);
    grid->addWidget(LBFloorCoverWarning, 3, 0, 1, 2);
    grid->addWidget(LBFloordeltaLn, 4, 0);
    grid->addWidget(BBFloatingFloorProperties, 4, 1, Qt::AlignRight);
    grid->addWidget(ChartDeltaLn, 5, 0, 1, 2);
    auto* measured = new QHBoxLayout;
    measured->addWidget(CHBFloorCoverMeasured);
    measured->addWidget(LBCheckBoxFloorCoverMeasured);
    measured->addStretch();
    grid->addLayout(measured, 6, 0);
    auto* calculated = new QHBoxLayout;
    calculated->addWidget(CHBFloorCoverCalculated);
    calculated->addWidget(LBCheckBoxFloorCoverCalculated);
    calculated->addStretch();
    grid->addLayout(calculated, 6, 1);
    grid->addWidget(RGTempImpact, 7, 0, 1, 2);
    LbLightWeightWarning = NewNamed<QLabel>("LbLightWeightWarning", QString(), panel);
    LbLightWeightWarning->setWordWrap(true);
    grid->addWidget(LbLightWeightWarning, 8, 0, 1, 2);
    grid->setRowStretch(9, 1);
    // The panel starts hidden; other code shows it for the kinds that use it.
    setVisible(false);

    // The chart switches show or hide a curve; nothing is recalculated.
    connect(CHBFloorCoverMeasured, &QCheckBox::toggled, this,
            [this](bool on) { ChartDeltaLn->ShowSeries(1, on); });
    // Each box only switches its own series. Changing either never touches the values the window
    // sets on the chart.
    connect(CHBFloorCoverCalculated, &QCheckBox::toggled, this,
            [this](bool on) { ChartDeltaLn->ShowSeries(2, on); });
}
