// The main window's small commands: help, printer set-up, the periodic-stud model of the
// expert mode and the flanking-limit switch.

#include "app/batch_test_page.h"
#include "app/controls.h"
#include "app/frame_page.h"
#include "app/glazing_page.h"
#include "app/help_window.h"
#include "app/main_window.h"
#include "app/message_box_notifier.h"
#include "app/settings_dialog.h"
#include "widgets/message_box.h"
#include "widgets/named_widget.h"

#include "engine/double_panel.h"
#include "engine/engine_error.h"
#include "engine/program_state.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include <cmath>

namespace {

constexpr int ConnectionsHelpTopic = 152;
constexpr int FirstBrunskogBand = 4; // 50 Hz

// The box layout of `root` that holds `widget` directly.
QBoxLayout* LayoutHolding(QWidget* root, QWidget* widget)
{
    for (QBoxLayout* layout : root->findChildren<QBoxLayout*>())
        if (layout->indexOf(widget) >= 0)
            return layout;
    return nullptr;
}

} // namespace

void TForm1::BuildWindowCommands()
{
    // Help: the menu, the tool button and the button beside the frame types.
    QMenu* help = AddNamedMenu(menuBar(), "Help1", "Help");
    Help2 = AddGuardedItem(help, "Help2", "Help", [this] { SbHelpClick(); });
    if (auto* bar = findChild<QToolBar*>("ToolBar1"))
        SbHelp = AddToolBarButton(bar, "SbHelp", "?", "Help", [this] { SbHelpClick(); });
    BbHelpConnections = NewNamed<QPushButton>("BbHelpConnections", "Help", Pages[ConstructionPage::Frame1]);
    // Under the resonance, in a row the page's leak button shares: the page stays low
    // enough for a laptop screen.
    if (QBoxLayout* under = LayoutHolding(Pages[ConstructionPage::Frame1], FramePages[0]->Lbfo)) {
        auto* row = new QHBoxLayout;
        row->addWidget(BbHelpConnections);
        row->addStretch();
        under->insertLayout(under->indexOf(FramePages[0]->Lbfo) + 1, row);
    }
    connect(BbHelpConnections, &QPushButton::clicked, this,
            [this] { Guarded([this] { BbHelpConnectionsClick(); }); });
    OpenHelp = [this](int topic) { ShowHelpWindow(topic); };

    // Printer set-up, in the File menu before Exit.
    if (auto* file = findChild<QMenu*>("File2")) {
        MiPrinterSetup = NewNamed<QAction>("MiPrinterSetup", "Printer Setup", file);
        file->insertAction(Exit1, MiPrinterSetup);
        connect(MiPrinterSetup, &QAction::triggered, this,
                [this] { Guarded([this] { MiPrinterSetupClick(); }); });
    }
    ShowPrinterSetup = [](QWidget* parent, QPrinter& printer) {
        QPageSetupDialog dialog(&printer, parent);
        dialog.exec();
    };

    // The periodic-stud model, offered in expert mode beside the calculation settings.
    BtBrunskog = NewNamed<QPushButton>("BtBrunskog", "Brunskog", GbCalcSettings);
    BtBrunskog->setVisible(false);
    if (auto* row = qobject_cast<QBoxLayout*>(GbCalcSettings->layout())) {
        row->insertWidget(row->indexOf(CbFlankingLimit) + 1, BtBrunskog, 0, Qt::AlignTop);
        row->insertWidget(row->indexOf(BtBrunskog) + 1, RgScreenResolution, 0, Qt::AlignTop);
    }
    connect(BtBrunskog, &QPushButton::clicked, this, [this] { Guarded([this] { BtBrunskogClick(); }); });

    connect(CbFlankingLimit, &QCheckBox::clicked, this,
            [this] { Guarded([this] { CbFlankingLimitClick(); }); });
}

void TForm1::ShowExpertControls()
{
    RgScreenResolution->setVisible(state_.Options.ExpertMode);
    BtBrunskog->setVisible(state_.Options.ExpertMode);
    // The model inputs only an expert changes: flow resistivities and argon in the gaps.
    for (QWidget* control : std::initializer_list<QWidget*>{
             FramePages[0]->LbResistance, FramePages[0]->LeResistance, FramePages[0]->LbResistanceUnits, GlazingPage->CbArgon[0], GlazingPage->CbArgon[1], GlazingPage->LbResistanceGlazing,
             GlazingPage->LeResistanceGlazing, GlazingPage->LbResistanceGlazingUnits})
        if (control)
            control->setVisible(state_.Options.ExpertMode);
    if (SbReferenceTestAction)
        SbReferenceTestAction->setVisible(state_.Options.ExpertMode);
    if (BatchTestPage)
        PcResults->setTabVisible(PcResults->indexOf(BatchTestPage), state_.Options.ExpertMode);
}

// ---------------------------------------------------------------------------------------
// Help

void TForm1::ShowHelp(int topic)
{
    if (OpenHelp)
        OpenHelp(topic);
}

THelpWindow* TForm1::ShowHelpWindow(int topic)
{
    // A modal dialog blocks every window but its own: the help then belongs to it.
    QWidget* owner = QApplication::activeModalWidget();
    if (owner == nullptr || owner == helpWindow_)
        owner = this;
    if (!helpWindow_)
        helpWindow_ = new THelpWindow(owner);
    else if (helpWindow_->parentWidget() != owner)
        helpWindow_->setParent(owner, helpWindow_->windowFlags());
    helpWindow_->ShowTopic(topic);
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
    return helpWindow_;
}

void TForm1::SbHelpClick()
{
    ShowHelp(0);
}

void TForm1::BbHelpConnectionsClick()
{
    ShowHelp(ConnectionsHelpTopic);
}

// ---------------------------------------------------------------------------------------
// Printer set-up

void TForm1::MiPrinterSetupClick()
{
    if (!Printer)
        Printer = std::make_shared<QPrinter>();
    if (ShowPrinterSetup)
        ShowPrinterSetup(this, *Printer);
}

// ---------------------------------------------------------------------------------------
// Expert mode and the chart's switches

void TForm1::BtBrunskogClick()
{
    const std::array<double, 21> loss = RunBrunskog(Construction);
    spectrum z2 = DiagnosticSpectra.Z2;
    for (std::size_t i = 0; i < loss.size(); ++i) {
        if (!std::isfinite(loss[i]))
            throw EngineError("The periodic-stud model gave no finite transmission loss.");
        z2[FirstBrunskogBand + i] = loss[i];
    }
    DiagnosticSpectra.Z2 = z2;
    Calculate();
}

void TForm1::CbFlankingLimitClick()
{
    state_.Options.ShowFlanking = CbFlankingLimit->isChecked();
    Calculate();
    // Showing the limit asks which junction it is for.
    if (state_.Options.ShowFlanking && ShowSettingsDialog)
        ShowSettingsDialog(this, SettingsPage::Flanking, -1);
    Chart1->SetInLegend(ChartSeries::FlankingLimit, state_.Options.ShowFlanking);
}
