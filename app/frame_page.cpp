// One frame page of the construction: the cavity, the underlay and the frame types.

#include "app/frame_page.h"

#include "app/controls.h"
#include "app/page_controls.h"
#include "widgets/named_widget.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Decimal text of n, appended to object names so that each frame page's controls get distinct
// names; frame 2 gives "EdFrameAirgap2".
QString Num(int n)
{
    return QString::number(n);
}

} // namespace

// Builds one row. On the left is a column holding the cavity group, the underlay group and the
// resonance label; on the right are the two frame-type groups. frame must be 1 to 3, because it
// indexes the three-entry name tables below.
TFramePage::TFramePage(int frame, QWidget* parent) : QWidget(parent)
{
    // Zero-based index into the per-frame name tables; frame 1 gives 0, frame 3 gives 2. A frame
    // outside 1 to 3 reads past the ends of these tables.
    const auto f = static_cast<std::size_t>(frame - 1);
    FrameControls& c = *this;
    // These names do not follow the name-plus-number pattern, so they come from tables; frame 2
    // gives "TsFrame2", "CbAbsorber2", "LbCavity2Absorption" and "LbfoA".
    static const char* pageNames[] = {"FramePage", "TsFrame2", "TsFrame3"};
    static const char* absorberLists[] = {"CBAbsorber1", "CbAbsorber2", "CbAbsorber3"};
    static const char* absorptionLabels[] = {"LbCavityAbsorption", "LbCavity2Absorption",
                                             "LbCavity3Absorption"};
    static const char* foLabels[] = {"Lbfo", "LbfoA", "LbfoB"};
    const QString n = Num(frame);
    QWidget* page = this;
    setObjectName(pageNames[f]);
    auto* row = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    row->addLayout(left, 0);

    c.GbCavityParameters = NewNamed<QGroupBox>("GbCavityParameters" + n, "Cavity Parameters", page);
    auto* grid = new QGridLayout(c.GbCavityParameters);
    c.LbAirgap = NewNamed<QLabel>("LbAirgap" + n, "Air gap", c.GbCavityParameters);
    c.EdFrameAirgap = NumberField("EdFrameAirgap" + n, c.GbCavityParameters, 70);
    c.LbThicknessUnitsAG = NewNamed<QLabel>("LbThicknessUnitsAG" + n, "(mm)", c.GbCavityParameters);
    c.LbStudToStud = NewNamed<QLabel>("LbStudToStud" + n, "Stud spacing", c.GbCavityParameters);
    c.EdStudToStud = NumberField("EdStudToStud" + n, c.GbCavityParameters, 70);
    c.LbThicknessUnitsSS = NewNamed<QLabel>("LbThicknessUnitsSS" + n, "(mm)", c.GbCavityParameters);
    c.LbCavityAbsorption = NewNamed<QLabel>(absorptionLabels[f], "Cavity absorption", c.GbCavityParameters);
    c.CBAbsorber = MakeList(absorberLists[f], c.GbCavityParameters);
    // The tag is 100 times the zero-based frame, so the three absorber lists carry 0, 100 and 200.
    SetTag(c.CBAbsorber, 100 * (frame - 1));
    c.LbAbsorberThickness = NewNamed<QLabel>("LbAbsorberThickness" + n, "Thickness", c.GbCavityParameters);
    c.EdAbsorptionThickness = NumberField("EdAbsorptionThickness" + n, c.GbCavityParameters, 70);
    // The unit label has its own numbering: frame 1 gives "LbThicknessUnitsW2", frame 2 gives
    // 4*2-2 = 6 and frame 3 gives 10.
    c.LbAbsorberThicknessUnits =
        NewNamed<QLabel>("LbThicknessUnitsW" + Num(frame == 1 ? 2 : 4 * frame - 2), "(mm)", c.GbCavityParameters);
    // One value to a row beside the frame types: every label keeps its whole text.
    c.CBAbsorber->setMinimumContentsLength(24);
    grid->addWidget(c.LbAirgap, 0, 0);
    grid->addWidget(c.EdFrameAirgap, 0, 1);
    grid->addWidget(c.LbThicknessUnitsAG, 0, 2);
    grid->addWidget(c.LbStudToStud, 1, 0);
    grid->addWidget(c.EdStudToStud, 1, 1);
    grid->addWidget(c.LbThicknessUnitsSS, 1, 2);
    // The label and the list span columns 0 to 3, which reaches into the stretch column set below.
    grid->addWidget(c.LbCavityAbsorption, 2, 0, 1, 4);
    grid->addWidget(c.CBAbsorber, 3, 0, 1, 4);
    grid->addWidget(c.LbAbsorberThickness, 4, 0);
    grid->addWidget(c.EdAbsorptionThickness, 4, 1);
    grid->addWidget(c.LbAbsorberThicknessUnits, 4, 2);
    // Only frames 1 and 2 get the search buttons. On frame 3, BbSearchAbs and BbResetSearchAbs
    // stay null, so code that reaches them through a frame page must check for null.
    if (frame <= 2) {
        c.BbSearchAbs = NewNamed<QPushButton>("BbSearchAbs" + n, "Search", c.GbCavityParameters);
        c.BbResetSearchAbs =
            MakeToolButton("BbResetSearchAbs" + n, QString::fromUtf8("\u21BA"), c.GbCavityParameters);
        c.BbResetSearchAbs->setEnabled(false);
        auto* search = new QHBoxLayout;
        search->addWidget(c.BbSearchAbs);
        search->addWidget(c.BbResetSearchAbs);
        search->addStretch();
        grid->addLayout(search, 5, 0, 1, 4);
    }
    // Only frame 1 builds the resistivity row, in grid row 6; on frames 2 and 3, LbResistance,
    // LeResistance and LbResistanceUnits stay null. These names carry no frame number because only
    // one such row exists.
    if (frame == 1) {
        // Expert mode: the flow resistivity the cavity model takes for every frame cavity.
        LbResistance = NewNamed<QLabel>("LbResistance", "Flow resistivity", c.GbCavityParameters);
        grid->addWidget(LbResistance, 6, 0);
        LeResistance = NumberField("LeResistance", c.GbCavityParameters, 70);
        LeResistance->setToolTip("Flow resistivity of the cavity model, for every frame cavity");
        grid->addWidget(LeResistance, 6, 1);
        LbResistanceUnits = NewNamed<QLabel>("LbResistanceUnits", "Rayl/m", c.GbCavityParameters);
        grid->addWidget(LbResistanceUnits, 6, 2);
    }
    // Column 3 takes all the spare width, so the fields and unit labels keep their natural size at
    // the left.
    grid->setColumnStretch(3, 1);
    left->addWidget(c.GbCavityParameters);

    c.GbUnderlay = NewNamed<QGroupBox>("GbUnderlay" + n, "Underlay Parameters", page);
    auto* underlay = new QGridLayout(c.GbUnderlay);
    c.CbCoreType = MakeList("CbCoreType" + n, c.GbUnderlay);
    c.CbCoreType->setMinimumContentsLength(22);
    // The core-type lists are tagged 300, 400 and 500 for frames 1 to 3, above the absorber lists'
    // 0 to 200.
    SetTag(c.CbCoreType, 100 * (frame + 2));
    c.EdCoreThickness = NumberField("EdCoreThickness" + n, c.GbUnderlay, 70);
    // This label has an empty object name, unlike the other labels, so no lookup by name reaches
    // it; the "Thickness" caption in row 1 is likewise unnamed.
    c.LbCoreThicknessUnits = NewNamed<QLabel>(QString(), "(mm)", c.GbUnderlay);
    underlay->addWidget(c.CbCoreType, 0, 0, 1, 3);
    underlay->addWidget(NewNamed<QLabel>(QString(), "Thickness", c.GbUnderlay), 1, 0);
    underlay->addWidget(c.EdCoreThickness, 1, 1);
    underlay->addWidget(c.LbCoreThicknessUnits, 1, 2);
    underlay->setColumnStretch(3, 1);
    left->addWidget(c.GbUnderlay);

    c.Lbfo = NewNamed<QLabel>(foLabels[f], "Mass-air-mass resonance", page);
    left->addWidget(c.Lbfo);
    left->addStretch();

    // The frame types of walls and of ceilings; their captions come with the language.
    auto frameTypes = [page](const QString& name, int columns, int items) {
        // Only the item count is fixed here: 19 wall types in two columns and 10 ceiling types in
        // one. The items start empty and get their captions later by index.
        auto* group = new TRadioGroup(name, columns, page);
        group->setTitle("Frame type");
        group->SetItems(QStringList(items, QString()));
        // Item 0 is selected, so a group never starts with no choice.
        group->SetItemIndex(0);
        // The frame types decide how low the page can be: their gaps give way first.
        group->SetClosableGaps(true);
        return group;
    };
    c.RgFrameType = frameTypes("RgFrameType" + n, 2, 19);
    c.RgCeilingFrame = frameTypes("RgCeilingFrame" + n, 1, 10);
    auto* right = new QVBoxLayout;
    right->setSpacing(2);
    right->addWidget(c.RgFrameType);
    right->addWidget(c.RgCeilingFrame);
    right->addStretch();
    // The right column gets stretch 1 against the left's 0, so extra width goes to the frame
    // types.
    row->addLayout(right, 1);
}
