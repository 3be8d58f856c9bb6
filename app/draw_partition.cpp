// The main window's cross-section: drawn from the construction and the last calculation's
// assemblies into PictureWindow, redrawn for the rain over roofs and by a click on the
// panel around the picture.

#include "app/cross_section_geometry.h"
#include "app/cross_section_painter.h"
#include "app/main_window.h"
#include "app/picture_window.h"
#include "app/program_settings.h"
#include "widgets/named_widget.h"

#include "engine/display_units.h"
#include "engine/interface_texts.h"

#include <QFrame>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace {

// The rain's first interval; a drawing of rain sets it by the rain's class.
constexpr int FirstRainInterval = 250;
constexpr int ButtonGap = 4;

// The room at the picture's sides that the buttons over it need: the source's listen box
// before a wall's near face; the joist button at a lying construction's left end and
// the listen boxes at its right.
QMargins KeptClear(bool lying, const QWidget* sourceBox, const QWidget* joistButton)
{
    const bool boxes = sourceBox && !sourceBox->isHidden();
    const int boxRoom = boxes ? sourceBox->width() + 2 * ButtonGap : 0;
    if (!lying)
        return QMargins(boxRoom, 0, 0, 0);
    const bool joist = joistButton && !joistButton->isHidden();
    return QMargins(joist ? joistButton->geometry().right() + 1 + ButtonGap : 0, 0, boxRoom, 0);
}

} // namespace

void TForm1::BuildPicture()
{
    PictureWindow = new TPictureWindow(Panel1);
    connect(PictureWindow, &TPictureWindow::PanelClicked, this,
            [this] { Guarded([this] { DrawPartition(); }); });
    TimerRain = NewNamed<QTimer>("TimerRain", this);
    TimerRain->setInterval(FirstRainInterval);
    connect(TimerRain, &QTimer::timeout, this, [this] { Guarded([this] { TimerRainTimer(); }); });
}

void TForm1::DrawPartition()
{
    TCrossSectionView view;
    view.Page = PcConstruction->currentIndex();
    view.ConstructionType = ConstructionType;
    view.GlazingType = ProgramState.GlazingType;
    view.LayerLiningInputs = Gathered.LayerLiningInputs;
    view.FloorJoistDepth2 = Gathered.FloorJoistDepth2;
    view.LengthFactor = units_.LengthFactor;
    view.ThicknessDecimals = units_.ThicknessDecimals;
    view.UnitThickness = texts_.txtUnitThickness;
    view.DecimalSeparator = units_.DecimalSeparator;
    view.RainfallRateFactor = units_.RainfallRateFactor;
    view.Background = RecordColourOf(Panel1->palette().color(QPalette::Window));
    view.RainSeed = QRandomGenerator::global()->generate();
    CrossSection = DrawCrossSection(
        Construction, LastAssemblies(CurrentResult, Construction, view.Page == ConstructionPage::Glazing),
        view, CrossSection);
    const bool lying = ConstructionType >= PartitionType::Ceiling && ConstructionType <= PartitionType::Roof;
    // Fitting the picture places the listen buttons over it (its Refitted signal).
    PictureWindow->SetPicture(CrossSection.Shapes, view.Background, PictureFrameOf(CrossSection),
                              KeptClear(lying, audio_ShowSourcesBox, BbJoistPicture));
    if (CrossSection.RainInterval)
        TimerRain->setInterval(*CrossSection.RainInterval);
}

double TForm1::PartitionDepth() const
{
    return ::PartitionDepth(CrossSection.DrawKind, Construction,
                            LastAssemblies(CurrentResult, Construction,
                                           PcConstruction->currentIndex() == ConstructionPage::Glazing));
}

void TForm1::TimerRainTimer()
{
    if (ConstructionType == PartitionType::Roof)
        DrawPartition();
}
