/*
 * Builds the facade shape dialog: nine shape pictures with radio buttons in one button group, an
 * open-fence check box under the ninth, groups for line-of-sight height and absorption, and a
 * result label. Every change of choice calls ChoiceChanged. It maps the controls back to a design
 * type from 1 to 10, recomputes FacadeLevelDifference with FacadeShapeLevelDifference and redraws
 * the label through ShowResult. ShowFor loads an element's values, and after the dialog closes the
 * caller reads DesignType, LineOfSight and Absorption.
 */
#include "tools/outdoor_indoor_windows/facade_factors_form.h"

#include "tools/outdoor_indoor_windows/choice_group.h"
#include "tools/outdoor_indoor_windows/facade_pictures.h"

#include "tools/outdoor_indoor/facade_shapes.h"
#include "widgets/dialog_buttons.h"
#include "widgets/named_widget.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Rb[8] covers two design types, told apart by CbOpenFence: checked gives 9, unchecked gives 10.
// The check box also sits in this grid column, under the button.
constexpr int TerraceButton = 8; // Rb9: shapes 9 (open fence) and 10

} // namespace

TFmFacadeFactors::TFmFacadeFactors(QWidget* parent) : QDialog(parent)
{
    setObjectName("FmFacadeFactors");
    auto* column = new QVBoxLayout(this);

    LbFacadeCrossSections = NewNamed<QLabel>("LbFacadeCrossSections", this);
    column->addWidget(LbFacadeCrossSections);
    auto* shapes = NewNamed<QWidget>("ImFacade", this);
    auto* shapeGrid = new QGridLayout(shapes);
    shapeGrid->setContentsMargins(0, 0, 0, 0);
    auto* group = new QButtonGroup(this);
    // Picture i + 1 sits above button Rb<i+1>, which has id i in the group. Clicking a picture
    // clicks its button, so the picture selects the shape as well.
    for (int i = 0; i < 9; ++i) {
        auto* picture = new TFacadeShapePicture(i + 1, shapes);
        Rb[static_cast<std::size_t>(i)] = NewNamed<QRadioButton>(QString("Rb%1").arg(i + 1), shapes);
        group->addButton(Rb[static_cast<std::size_t>(i)], i);
        shapeGrid->addWidget(picture, 0, i, Qt::AlignHCenter);
        shapeGrid->addWidget(Rb[static_cast<std::size_t>(i)], 1, i, Qt::AlignHCenter);
        connect(picture, &TFacadeShapePicture::clicked, Rb[static_cast<std::size_t>(i)],
                &QRadioButton::click);
    }
    CbOpenFence = NewNamed<QCheckBox>("CbOpenFence", shapes);
    shapeGrid->addWidget(CbOpenFence, 2, TerraceButton, Qt::AlignHCenter);
    // Shape 1 starts checked, so the first ChoiceChanged below computes for design type 1.
    Rb[0]->setChecked(true);
    column->addWidget(shapes);

    auto* lower = new QHBoxLayout;
    auto* illustration = new QVBoxLayout;
    LbIllustration = NewNamed<QLabel>("LbIllustration", this);
    illustration->addWidget(LbIllustration);
    auto* pictureRow = new QHBoxLayout;
    auto* picture = NewNamed<TFacadeParameterPicture>("ImIllustration", this);
    auto* pictureLabels = new QVBoxLayout;
    LbRoofAbsorption = NewNamed<QLabel>("LbRoofAbsorption", this);
    LbLineOfSight = NewNamed<QLabel>("LbLineOfSight", this);
    pictureLabels->addWidget(LbRoofAbsorption);
    pictureLabels->addStretch();
    pictureLabels->addWidget(LbLineOfSight);
    pictureRow->addWidget(picture);
    pictureRow->addLayout(pictureLabels);
    illustration->addLayout(pictureRow);
    lower->addLayout(illustration);

    RgLineOfSight = new TChoiceGroup("RgLineOfSight", {"< 1.5m", "1.5 to 2.5 m", "> 2.5m"}, this);
    RgAbsorption = new TChoiceGroup("RgAbsorption", {"< 0.3", "0.3 to 0.9", "> 0.9"}, this);
    // Both groups start at their first item, which is also what LineOfSight and Absorption return
    // for a negative index.
    RgLineOfSight->SetItemIndex(0);
    RgAbsorption->SetItemIndex(0);
    lower->addWidget(RgLineOfSight, 0, Qt::AlignTop);
    lower->addWidget(RgAbsorption, 0, Qt::AlignTop);

    auto* result = NewNamed<QGroupBox>("PnResult", this);
    auto* resultColumn = new QVBoxLayout(result);
    LbFacadeShapeLevelDiff = NewNamed<QLabel>("LbFacadeShapeLevelDiff", result);
    LbFacadeShapeLevelDiff->setWordWrap(true);
    LbFacadeShapeLevelDiff->setMinimumWidth(200);
    QFont bold = LbFacadeShapeLevelDiff->font();
    bold.setBold(true);
    LbFacadeShapeLevelDiff->setFont(bold);
    LbStandard = NewNamed<QLabel>("LbStandard", "(EN 12354/3)", result);
    resultColumn->addWidget(LbFacadeShapeLevelDiff);
    resultColumn->addWidget(LbStandard);
    resultColumn->addStretch();
    // The result box takes stretch 1, so it absorbs the extra width of the row.
    lower->addWidget(result, 1);
    column->addLayout(lower);

    const TClosingButtons buttons = MakeClosingButtons(this, "BbOk", "BbCancel");
    BbOk = buttons.Accept;
    BbCancel = buttons.Reject;
    column->addLayout(buttons.Row);

    // idToggled fires both for the button turned off and for the one turned on. Reacting only to
    // the checked one recomputes once per switch.
    connect(group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            ChoiceChanged();
    });
    // When one of shapes 1 to 8 is checked, toggling the box leaves DesignType, and so the result,
    // unchanged.
    connect(CbOpenFence, &QCheckBox::toggled, this, [this] { ChoiceChanged(); });
    connect(RgLineOfSight, &TChoiceGroup::ItemClicked, this, [this] { ChoiceChanged(); });
    connect(RgAbsorption, &TChoiceGroup::ItemClicked, this, [this] { ChoiceChanged(); });
    // Computes at once, so the label shows a value before any click; until SetResultText runs, it
    // reads " = N (dB)".
    ChoiceChanged();
}

void TFmFacadeFactors::ShowFor(const TFacadeElement& element)
{
    const std::int32_t shape = element.DesignType;
    // Shapes 1 to 8 check Rb[shape - 1], and shapes 9 and 10 check Rb9 and set the box. Any other
    // value leaves the previous shape checked.
    if (shape >= 1 && shape <= 8) {
        Rb[static_cast<std::size_t>(shape - 1)]->setChecked(true);
    } else if (shape == 9 || shape == 10) {
        Rb[TerraceButton]->setChecked(true);
        CbOpenFence->setChecked(shape == 9);
    }
    RgLineOfSight->SetItemIndex(element.LineOfSightHeight);
    RgAbsorption->SetItemIndex(element.AbsorptionType);
    // The earlier setChecked calls already ran ChoiceChanged with the previous line of sight and
    // absorption, so this call recomputes with all three values in place.
    ChoiceChanged();
}

std::int32_t TFmFacadeFactors::DesignType() const
{
    // The first checked button among Rb1 to Rb8 gives its number, for example 3 for Rb3. If none
    // of them is checked, Rb9 is taken and the box decides between 9 and 10.
    for (int i = 0; i < 8; ++i)
        if (Rb[static_cast<std::size_t>(i)]->isChecked())
            return i + 1;
    return CbOpenFence->isChecked() ? 9 : 10;
}

std::int32_t TFmFacadeFactors::LineOfSight() const
{
    // A negative index from the group is read as 0, the first item.
    return std::max(0, RgLineOfSight->ItemIndex());
}

std::int32_t TFmFacadeFactors::Absorption() const
{
    return std::max(0, RgAbsorption->ItemIndex());
}

void TFmFacadeFactors::ChoiceChanged()
{
    FacadeLevelDifference = FacadeShapeLevelDifference(DesignType(), LineOfSight(), Absorption());
    ShowResult();
}

// Setter of the ResultText property. It redraws the label at once, keeping the current value.
void TFmFacadeFactors::SetResultText(const QString& text)
{
    resultText_ = text;
    ShowResult();
}

void TFmFacadeFactors::ShowResult()
{
    // With the words "Facade" and a difference of -1, the label reads "Facade = -1 (dB)".
    LbFacadeShapeLevelDiff->setText(resultText_ + " = " + QString::number(FacadeLevelDifference) + " (dB)");
}
