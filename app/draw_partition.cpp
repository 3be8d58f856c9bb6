// The main window's cross-section: drawn from the construction and the last calculation's
// assemblies into PictureWindow, redrawn for the rain over roofs and by a click on the
// panel around the picture.

#include "app/cross_section_geometry.h"
#include "app/cross_section_painter.h"
#include "app/main_window.h"
#include "app/picture_window.h"
#include "app/program_settings.h"

#include "engine/display_units.h"
#include "engine/interface_texts.h"

#include <QFrame>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTimer>

namespace {

// The rain's first interval; a drawing of rain sets it by the rain's class.
constexpr int FirstRainInterval = 250;

TCrossSectionAssemblies CurrentAssemblies(const TCalculationResult& result, const TConstruction& construction,
                                          int page)
{
    // A calculation that failed left no assemblies: the picture builds them as it would.
    if (result.State == CalculationState::NotCalculated)
        return AssembliesOf(construction, page == ConstructionPage::Glazing);
    return AssembliesOf(result);
}

} // namespace

void TForm1::BuildPicture()
{
    PictureWindow = new TPictureWindow(Panel1);
    connect(PictureWindow, &TPictureWindow::PanelClicked, this,
            [this] { Guarded([this] { DrawPartition(); }); });
    TimerRain = new QTimer(this);
    TimerRain->setObjectName("TimerRain");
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
    view.LengthFactor = LengthFactor;
    view.ThicknessDecimals = ThicknessDecimals;
    view.UnitThickness = InterfaceTexts.txtUnitThickness;
    view.DecimalSeparator = LocaleDecimalSeparator;
    view.RainfallRateFactor = RainfallRateFactor;
    view.Background = RecordColourOf(Panel1->palette().color(QPalette::Window));
    view.RainSeed = QRandomGenerator::global()->generate();
    CrossSection = DrawCrossSection(Construction, CurrentAssemblies(CurrentResult, Construction, view.Page),
                                    view, CrossSection);
    PictureWindow->SetPicture(CrossSection.Shapes, view.Background);
    if (CrossSection.RainInterval)
        TimerRain->setInterval(*CrossSection.RainInterval);
}

double TForm1::PartitionDepth() const
{
    return ::PartitionDepth(CrossSection.DrawKind, Construction,
                            CurrentAssemblies(CurrentResult, Construction, PcConstruction->currentIndex()));
}

void TForm1::TimerRainTimer()
{
    if (ConstructionType == PartitionType::Roof)
        DrawPartition();
}
