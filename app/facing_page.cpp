// The porous material page of the construction.

#include "app/facing_page.h"

#include "app/page_controls.h"
#include "widgets/named_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

// The page is a single group box in a column, with a stretch below that keeps the box at the top.
// Row 0 holds the material label and list, row 1 the thickness label and its value, and row 2 the
// check box across both columns.
TFacingPage::TFacingPage(QWidget* parent) : QWidget(parent)
{
    QWidget* page = this;
    setObjectName("FacingPage");
    auto* column = new QVBoxLayout(page);
    GbPorousFacingMaterial =
        NewNamed<QGroupBox>("GbPorousFacingMaterial", "Porous Material properties", page);
    auto* grid = new QGridLayout(GbPorousFacingMaterial);
    LbFacingMaterial = NewNamed<QLabel>("LbFacingMaterial", "Porous material", GbPorousFacingMaterial);
    CbFacingMaterialNew = MakeList("CbFacingMaterialNew", GbPorousFacingMaterial);
    CbFacingMaterial =
        NewNamed<QCheckBox>("CbFacingMaterial", "Add to overall construction", GbPorousFacingMaterial);
    LbAbsorberThickness = NewNamed<QLabel>("LbAbsorberThickness", "Thickness", GbPorousFacingMaterial);
    // The thickness value label starts with no text.
    LbFacingThicknessValue = NewNamed<QLabel>("LbFacingThicknessValue", QString(), GbPorousFacingMaterial);
    grid->addWidget(LbFacingMaterial, 0, 0);
    grid->addWidget(CbFacingMaterialNew, 0, 1);
    grid->addWidget(LbAbsorberThickness, 1, 0);
    grid->addWidget(LbFacingThicknessValue, 1, 1);
    grid->addWidget(CbFacingMaterial, 2, 0, 1, 2);
    // Column 2 holds no widget and takes all the spare width, so the label and list columns keep
    // their natural sizes.
    grid->setColumnStretch(2, 1);
    column->addWidget(GbPorousFacingMaterial);
    column->addStretch();
}
