// The outdoor-to-indoor calculator beside the main window: created with it, shown without
// blocking from the calculators' menu and the tool bar, and given the main window's
// current result for its "Get TL".

#include "app/main_window.h"
#include "app/program_settings.h"

#ifdef ORVEL_HAVE_OUTDOOR_INDOOR
#include "tools/outdoor_indoor_windows/indoor_outdoor_calc_form.h"
#endif

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

void TForm1::BuildOutdoorIndoorCalculator()
{
#ifdef ORVEL_HAVE_OUTDOOR_INDOOR
    FmIndoorOutDoorCalc = new TFmIndoorOutDoorCalc(NoiseCriteria, LocaleDecimalSeparator, this);
    FmIndoorOutDoorCalc->MainResult = [this] { return CurrentResult; };

    // The calculators' menu stands before Help.
    auto* calculators = menuBar()->findChild<QMenu*>("Calculator1");
    if (!calculators) {
        calculators = new QMenu("Calculators", menuBar());
        calculators->setObjectName("Calculator1");
        QMenu* help = menuBar()->findChild<QMenu*>("Help1");
        menuBar()->insertMenu(help ? help->menuAction() : nullptr, calculators);
    }
    OutdoorToIndoorCalculator1 = calculators->addAction(FmIndoorOutDoorCalc->windowTitle());
    OutdoorToIndoorCalculator1->setObjectName("OutdoorToIndoorCalculator1");
    connect(OutdoorToIndoorCalculator1, &QAction::triggered, this, [this] { ShowOutdoorIndoorCalculator(); });
    if (auto* bar = findChild<QToolBar*>("ToolBar1")) {
        BbIndoorOutdoorCalc = new QToolButton(bar);
        BbIndoorOutdoorCalc->setObjectName("BbIndoorOutdoorCalc");
        BbIndoorOutdoorCalc->setText("Outdoor/Indoor");
        BbIndoorOutdoorCalc->setToolTip("Outdoor to Indoor Transmission calculation");
        bar->addWidget(BbIndoorOutdoorCalc);
        connect(BbIndoorOutdoorCalc, &QToolButton::clicked, this, [this] { ShowOutdoorIndoorCalculator(); });
    }
#endif
}

void TForm1::ShowOutdoorIndoorCalculator()
{
#ifdef ORVEL_HAVE_OUTDOOR_INDOOR
    FmIndoorOutDoorCalc->show();
    FmIndoorOutDoorCalc->raise();
    FmIndoorOutDoorCalc->activateWindow();
#endif
}
