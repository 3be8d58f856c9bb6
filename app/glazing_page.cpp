// The glazing page of the construction: its panes, interlayers and gaps.

#include "app/glazing_page.h"

#include "app/controls.h"
#include "app/page_controls.h"
#include "widgets/named_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

QString Num(int n)
{
    return QString::number(n);
}

} // namespace

// Builds one grid. A header row comes first. Each pane then takes a material row and a thickness
// row, and the first two panes each add a gap row. The flow resistivity row closes the grid, and
// the warning labels sit below it.
TGlazingPage::TGlazingPage(QWidget* parent) : QWidget(parent)
{
    QWidget* page = this;
    setObjectName("DoubleGlazingPage");
    auto* column = new QVBoxLayout(page);
    TsGlazing = NewNamed<QTabBar>("TsGlazing", page);
    SetTag(TsGlazing, 5);
    TsGlazing->addTab("Single");
    TsGlazing->addTab("double");
    TsGlazing->addTab("triple");
    TsGlazing->setExpanding(false);
    // The panes' tabs share their row with the leak button.
    auto* tabs = new QHBoxLayout;
    tabs->addWidget(TsGlazing);
    tabs->addStretch();
    column->addLayout(tabs);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    LbGlass = NewNamed<QLabel>("LbGlass", "Glass", page);
    LbInterlayer = NewNamed<QLabel>("LbInterlayer", "Interlayer", page);
    grid->addWidget(LbGlass, 0, 2);
    grid->addWidget(LbInterlayer, 0, 5);
    static const char* paneNames[] = {"Inner pane", "Outer pane", "Third pane"};
    // The row count traced: pane 1 takes rows 1 and 2 and gap 3, pane 2 takes rows 4 and 5 and gap
    // 6, pane 3 takes rows 7 and 8, and the resistance row is 9.
    int row = 1;
    for (int i = 0; i < 3; ++i) {
        PaneControls& c = Panes[static_cast<std::size_t>(i)];
        // The name suffix and the tag agree. For i = 0, n is "51", the list is "CbMaterialList51"
        // and its tag is 10 × 5 + 1 = 51; the next panes use 61 and 71.
        const QString n = Num(5 + i) + "1";
        c.LbPane = NewNamed<QLabel>("LbPane" + n, paneNames[i], page);
        c.CbMaterialList = MakeList("CbMaterialList" + n, page);
        SetTag(c.CbMaterialList, 10 * (5 + i) + 1);
        // The list spans the narrow thickness columns; where a language's longer captions
        // leave less room, it shortens the glass's name rather than widen the page.
        c.CbMaterialList->setMinimumWidth(c.CbMaterialList->minimumSizeHint().width() * 3 / 4);
        c.LbThickness = NewNamed<QLabel>("LbThickness" + n, "Thickness", page);
        c.EdThickness = NumberField("EdThickness" + n, page, 60);
        c.SpbPane = new TSpinButton("SpbPane" + n, page);
        // The thickness units labels take their own numbering, 7 + i, which gives
        // LbThicknessUnitsP7 to LbThicknessUnitsP9 rather than the n suffix.
        c.LbThicknessUnits = NewNamed<QLabel>("LbThicknessUnitsP" + Num(7 + i), "(mm)", page);
        c.EdInterLayer = NumberField("EdInterLayer" + n, page, 60);
        c.SpbInterlayer = new TSpinButton("SpbInterlayer" + n, page);
        // Only the first two panes' interlayer units labels get names (Label27 and Label43); the
        // third pane's label is left unnamed.
        c.LbInterlayerUnits = NewNamed<QLabel>(i == 0 ? "Label27" : (i == 1 ? "Label43" : QString()), "(mm)", page);
        // The per-pane label starts empty; its text is set from outside this page.
        c.LbGlazingfc = NewNamed<QLabel>("LbGlazingfc" + Num(i + 1), QString(), page);
        grid->addWidget(c.LbPane, row, 0);
        // The material list spans columns 1 to 6, over the thickness and interlayer columns of the
        // row below.
        grid->addWidget(c.CbMaterialList, row, 1, 1, 6);
        ++row;
        grid->addWidget(c.LbThickness, row, 0);
        grid->addWidget(c.EdThickness, row, 2);
        grid->addWidget(c.SpbPane, row, 3);
        grid->addWidget(c.LbThicknessUnits, row, 4);
        grid->addWidget(c.EdInterLayer, row, 5);
        grid->addWidget(c.SpbInterlayer, row, 6);
        grid->addWidget(c.LbInterlayerUnits, row, 7);
        grid->addWidget(c.LbGlazingfc, row, 8);
        ++row;
        // Only two gaps exist, between panes 1 and 2 and between panes 2 and 3, so the third pane
        // adds no gap row.
        if (i < 2) {
            const auto g = static_cast<std::size_t>(i);
            LbCavityAirgap[g] = NewNamed<QLabel>(i == 0 ? "Label24" : "Label47", "Space between panes", page);
            EdCavityAirgap[g] = NumberField("EdCavityAirgap" + Num(6 + i), page, 60);
            LbCavityAirgapUnits[g] = NewNamed<QLabel>(QString(), "(mm)", page);
            LbfoG[g] = NewNamed<QLabel>(i == 0 ? "LbfoGA" : "LbfoGB", "Hz", page);
            // Expert mode: the gap filled with argon in place of air.
            auto* argon = NewNamed<QCheckBox>(i == 0 ? "CbArgon1" : "CbArgon2", "Argon filled", page);
            CbArgon[g] = argon;
            grid->addWidget(LbCavityAirgap[g], row, 0, 1, 2);
            grid->addWidget(EdCavityAirgap[g], row, 2);
            grid->addWidget(LbCavityAirgapUnits[g], row, 4);
            // The argon box spans columns 5 and 6, and the resonance label spans columns 7 and 8.
            grid->addWidget(argon, row, 5, 1, 2);
            grid->addWidget(LbfoG[g], row, 7, 1, 2);
            ++row;
        }
    }
    // Expert mode: the gaps' flow resistivity in place of the model's; empty, the model's own.
    auto* resistance = new QHBoxLayout;
    LbResistanceGlazing = NewNamed<QLabel>("LbResistanceGlazing", "Flow resistivity of the gaps", page);
    resistance->addWidget(LbResistanceGlazing);
    LeResistanceGlazing = NumberField("LeResistanceGlazing", page, 70);
    LeResistanceGlazing->setPlaceholderText("model");
    resistance->addWidget(LeResistanceGlazing);
    LbResistanceGlazingUnits = NewNamed<QLabel>("LbResistanceGlazingUnits", "Rayl/m", page);
    resistance->addWidget(LbResistanceGlazingUnits);
    resistance->addStretch();
    // The resistance row spans columns 0 to 8. Column 9 takes all spare width, which keeps the
    // controls packed to the left.
    grid->addLayout(resistance, row, 0, 1, 9);
    grid->setColumnStretch(9, 1);
    column->addLayout(grid);
    // The gap and warning labels start empty. They are coloured red and stacked under the grid,
    // and show only the text the window gives them.
    LbGlazingGap[0] = NewNamed<QLabel>("LbGlazingGap1", QString(), page);
    LbGlazingGap[1] = NewNamed<QLabel>("LbGlazingGap2", QString(), page);
    LbGlazingWarning = NewNamed<QLabel>("LbGlazingWarning", QString(), page);
    LbGlazingWarning->setWordWrap(true);
    for (QLabel* warning : {LbGlazingGap[0], LbGlazingGap[1], LbGlazingWarning}) {
        warning->setStyleSheet("color: #b00000;");
        column->addWidget(warning);
    }
    // The stretch keeps the controls at the top when the page is taller than they need.
    column->addStretch();
}
