// The composite calculator window: its controls and its commands.

#include "tools/windows/composite_tl_form.h"

#include "tools/windows/composite_cell_delegate.h"
#include "tools/windows/composite_tl_close_form.h"
#include "tools/windows/composite_tl_texts.h"

#include "engine/interface_texts.h"
#include "engine/number_format.h"
#include "engine/settings_store.h"
#include "widgets/message_box.h"
#include "widgets/named_widget.h"
#include "widgets/qt_text.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

namespace {

// Widths in pixels. MakeGrid also sums them to fix each grid's total width.
constexpr int NameWidth = 104;
constexpr int AreaWidth = 84; // room for the heading with its unit ("Surface (ft2)")
constexpr int ThirdBandWidth = 35;
constexpr int OctaveBandWidth = 72;
constexpr int RatingWidth = 40;
constexpr int SecondRatingWidth = 52;
constexpr int RowHeight = 20;

// Chooses a width by the column's role: the name, the area, any band column (a non-negative band
// index from CompositeBandOfColumn), and otherwise a rating column. Of the rating columns, only
// the page's second one is wider.
int ColumnWidth(CompositeGrid grid, int column)
{
    const bool thirds = grid == CompositeGrid::ThirdOctaves;
    if (column == CompositeColumn::Name)
        return NameWidth;
    if (column == CompositeColumn::Area)
        return AreaWidth;
    if (CompositeBandOfColumn(grid, column) >= 0)
        return thirds ? ThirdBandWidth : OctaveBandWidth;
    const bool second =
        column == (thirds ? CompositeColumn::ThirdSecondRating : CompositeColumn::OctaveSecondRating);
    return second ? SecondRatingWidth : RatingWidth;
}

// Builds a grid with fixed row heights and column widths, no scroll bars, and an item in every
// cell from the start. Its width is fixed to the sum of the column widths plus both frame edges:
// columns summing 500 with a 1-pixel frame give 502.
QTableWidget* MakeGrid(const QString& name, CompositeGrid grid, int rows, QWidget* parent)
{
    const int columns = CompositeColumnCount(grid);
    auto* table = NewNamed<QTableWidget>(name, rows, columns, parent);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(RowHeight);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setMinimumSectionSize(20);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    int width = 0;
    for (int column = 0; column < columns; ++column) {
        table->setColumnWidth(column, ColumnWidth(grid, column));
        width += ColumnWidth(grid, column);
    }
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            auto* item = new QTableWidgetItem;
            // Names are left-aligned and all numbers right-aligned, each centred vertically.
            item->setTextAlignment(column == CompositeColumn::Name ? Qt::AlignLeft | Qt::AlignVCenter
                                                                   : Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(row, column, item);
        }
    table->setFixedWidth(width + 2 * table->frameWidth());
    return table;
}

// Adds a text-only button under an object name, so texts and handlers can find it by that name.
QToolButton* MakeToolButton(QToolBar* bar, const QString& name, const QString& text)
{
    auto* button = NewNamed<QToolButton>(name, bar);
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addWidget(button);
    return button;
}

} // namespace

// BuildMenus and BuildToolBar run first because they create Undoz, Redoz, UndoSB and RedoSB.
// UpdateUndoButtons dereferences these at the end of the constructor.
TCompositeTLForm::TCompositeTLForm(SettingsStore& settings, const TInterfaceTexts& texts,
                                   const TDisplayUnits& units, TCompositeWindowServices services,
                                   QWidget* parent)
    : QMainWindow(parent, Qt::Window), settings_(settings), texts_(texts), units_(units),
      services_(std::move(services))
{
    setObjectName("CompositeTLForm");
    setWindowTitle("Composite TL Calculator");
    BuildMenus();
    BuildToolBar();

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(6, 4, 6, 4);
    PageControl2 = NewNamed<QTabWidget>("PageControl2", central);
    // BuildPage also stores each page's two grids in the members; the object names are set on the
    // pages afterwards.
    ThirdOctaveTabSheet = BuildPage(CompositeGrid::ThirdOctaves);
    ThirdOctaveTabSheet->setObjectName("ThirdOctaveTabSheet");
    OctaveTabSheet = BuildPage(CompositeGrid::Octaves);
    OctaveTabSheet->setObjectName("OctaveTabSheet");
    PageControl2->addTab(ThirdOctaveTabSheet, "1/3 Octaves");
    PageControl2->addTab(OctaveTabSheet, "1/1 Octaves");
    // The tabs keep their fixed width at the left. The ratings and chart row takes the remaining
    // height through its stretch factor of 1.
    column->addWidget(PageControl2, 0, Qt::AlignLeft);
    column->addWidget(BuildRatingsAndChart(), 1);
    setCentralWidget(central);
    // Two status-bar labels share the width equally: one for cell warnings, one naming the lines
    // left out.
    LbCellWarning = NewNamed<QLabel>("LbCellWarning", this);
    LbCellWarning->setStyleSheet("color: #a00000");
    statusBar()->addWidget(LbCellWarning, 1);
    LbLeftOut = NewNamed<QLabel>("LbLeftOut", this);
    LbLeftOut->setStyleSheet("color: #8a5a00");
    statusBar()->addWidget(LbLeftOut, 1);

    // The default prompts open Qt's file dialogs at the given name with a .crv filter. An empty
    // result is taken as a cancel.
    AskSaveFileName = [](QWidget* owner, const QString& name) {
        return QFileDialog::getSaveFileName(owner, QString(), name,
                                            "Orvel composite data file (.crv) (*.crv)");
    };
    AskOpenFileName = [](QWidget* owner, const QString& name) {
        return QFileDialog::getOpenFileName(owner, QString(), name,
                                            "Orvel Composite data file (.crv) (*.crv)");
    };
    // Run as every other question of the program is.
    ShowCloseDialog = [](TFmCompositeTLClose& dialog) { Messages().Run(dialog); };

    // The window's own texts are the English ones until a language is applied.
    if (services_.SetEnglishTexts)
        services_.SetEnglishTexts(this);

    // Every signal handler goes through Guarded, so an exception from a tab change is shown
    // instead of reaching Qt's event loop.
    connect(PageControl2, &QTabWidget::currentChanged, this,
            [this] { Guarded([this] { PageControl2Change(); }); });
    // Without a RatingSettings service, the labels are named for standard 0.
    UpdateCompositeRatingLabels(Composite,
                                services_.RatingSettings ? services_.RatingSettings().EvaluationStandard : 0);
    // Headings, empty band cells and the undo buttons are set to match the records before the
    // window is first shown.
    UpdateGridHeadings();
    ClearCompositeBandCells();
    UpdateUndoButtons();
    // The chart stands titled and scaled from the start, before any calculation.
    UpdateChart();
    // The window keeps the size its contents need.
    adjustSize();
    // The size found by adjustSize is fixed, so the user cannot resize the window.
    setFixedSize(sizeHint());
}

TCompositeTLForm::~TCompositeTLForm() = default;

void TCompositeTLForm::BuildMenus()
{
    // Each action is wrapped so that an exception from its handler is shown by Guarded.
    auto guarded = [this](QAction* action, std::function<void()> handler) {
        connect(action, &QAction::triggered, this, [this, handler] { Guarded(handler); });
    };
    QMenu* file = AddNamedMenu(menuBar(), "File1", "File");
    guarded(AddNamedAction(file, "Openz1", "Open", QKeySequence(Qt::CTRL | Qt::Key_O)),
            [this] { OpenSpeedButtonClick(); });
    guarded(AddNamedAction(file, "Savez1", "Save", QKeySequence(Qt::CTRL | Qt::Key_S)),
            [this] { CTLSave1click(); });
    // The reports need the program's job header.
    const bool reports = static_cast<bool>(services_.ReportHeader);
    // Report actions are still connected, but they are disabled when the program supplies no
    // ReportHeader.
    auto report = [&](QAction* action, std::function<void()> handler) {
        action->setEnabled(reports);
        guarded(action, std::move(handler));
    };
    report(AddNamedAction(file, "SaveandPDF1", "Save and PDF"), [this] { SBMakePDFClick(); });
    QMenu* print = AddNamedMenu(file, "Printz1", "Print...");
    report(AddNamedAction(print, "Printz2", "Print Preview"), [this] { PrintPreviewSpeedButtonClick(); });
    report(AddNamedAction(print, "Printz3", "Print", QKeySequence(Qt::CTRL | Qt::Key_P)),
           [this] { PrintSpeedButtonClick(); });
    report(AddNamedAction(print, "SaveandPDFz1", "Save and PDF"), [this] { SBMakePDFClick(); });
    guarded(AddNamedAction(file, "Exitz1", "Exit and clear data"), [this] { Exitandcleardataz1Click(); });

    QMenu* tools = AddNamedMenu(menuBar(), "Tools1", "Tools");
    // F9 calls CTLCalculate directly. Unlike the toolbar's Calculate and the Enter key, it leaves
    // Undo.EnterPressed unchanged.
    guarded(AddNamedAction(tools, "Calculatez1", "Calculate", Qt::Key_F9), [this] { CTLCalculate(); });
    guarded(AddNamedAction(tools, "ReturnToOrvelz1", "Return to Orvel", Qt::Key_F2),
            [this] { CTLReturntoORVELclick(); });
    // Undo and Redo are kept as members so UpdateUndoButtons can enable them together with their
    // toolbar buttons.
    Undoz = AddNamedAction(tools, "Undoz", "Undo", QKeySequence(Qt::CTRL | Qt::Key_Z));
    guarded(Undoz, [this] { CompositeUndoClick(); });
    Redoz = AddNamedAction(tools, "Redoz", "Redo", QKeySequence(Qt::CTRL | Qt::Key_Y));
    guarded(Redoz, [this] { CompositeRedoClick(); });
    QMenu* copy = AddNamedMenu(tools, "Copyz1", "Copy...");
    guarded(AddNamedAction(copy, "Copyz3", "Copy", QKeySequence(Qt::CTRL | Qt::Key_C)),
            [this] { CopySpeedButtonClick(); });
    guarded(AddNamedAction(copy, "Copyz2", "Copy selected row"), [this] { Copyz2Click(); });
    guarded(AddNamedAction(copy, "CopyAll1", "Copy all", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)),
            [this] { CopyAllClick(); });
    guarded(AddNamedAction(tools, "Pastez1", "Paste", QKeySequence(Qt::CTRL | Qt::Key_V)),
            [this] { Pastez1Click(); });
    guarded(AddNamedAction(tools, "DeleteALinez1", "Delete a line", Qt::Key_F6), [this] { CTLRemoveLine(); });
    guarded(AddNamedAction(tools, "Resetz1", "Reset", Qt::Key_F12), [this] { CTLClearlist(); });
    guarded(AddNamedAction(tools, "STCRwTogglez1", "STC/Rw Toggle"), [this] { STC_Rw_ToggleButtonClick(); });
    guarded(AddNamedAction(tools, "Showhideelementplotz1", "Show/hide element plots", Qt::Key_F4),
            [this] { CTLPlotToggleClick(); });
    QAction* settingsItem =
        AddNamedAction(tools, "Settings1", "Settings", QKeySequence(Qt::CTRL | Qt::Key_Comma));
    // Settings is offered only when the program supplies ShowSettings, and Settings1Click checks
    // again before calling it.
    settingsItem->setEnabled(static_cast<bool>(services_.ShowSettings));
    guarded(settingsItem, [this] { Settings1Click(); });

    QMenu* help = AddNamedMenu(menuBar(), "Help1", "Help");
    // Without a ShowHelp service, Help does nothing.
    guarded(AddNamedAction(help, "Helpz1", "Help", Qt::Key_F1), [this] {
        if (services_.ShowHelp)
            services_.ShowHelp(CompositeHelpTopic);
    });
    QAction* about = AddNamedAction(help, "HelpaboutOrvelz1", "About");
    // About is enabled only when the program supplies ShowAbout.
    about->setEnabled(static_cast<bool>(services_.ShowAbout));
    guarded(about, [this] { services_.ShowAbout(); });
}

void TCompositeTLForm::BuildToolBar()
{
    ToolBar1 = addToolBar("Tools");
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setMovable(false);
    // A button given an empty handler is created disabled but keeps its place in the bar.
    auto button = [this](const QString& name, const QString& text, std::function<void()> handler) {
        QToolButton* b = MakeToolButton(ToolBar1, name, text);
        if (handler)
            connect(b, &QToolButton::clicked, this, [this, handler] { Guarded(handler); });
        else
            b->setEnabled(false);
        return b;
    };
    button("openspeedbutton", "Open", [this] { OpenSpeedButtonClick(); });
    button("savespeedbutton", "Save", [this] { CTLSave1click(); });
    const bool reports = static_cast<bool>(services_.ReportHeader);
    auto report = [&](const QString& name, const QString& text, std::function<void()> handler) {
        // Without ReportHeader the handler is replaced by an empty one, so the PDF, Preview and
        // Print buttons appear disabled.
        button(name, text, reports ? std::move(handler) : std::function<void()>());
    };
    report("SBMakePDF", "PDF", [this] { SBMakePDFClick(); });
    report("SBPrintPreview", "Preview", [this] { PrintPreviewSpeedButtonClick(); });
    report("printspeedbutton", "Print", [this] { PrintSpeedButtonClick(); });
    ToolBar1->addSeparator();
    // The toolbar's Calculate goes through CalculateButtonClick, which also marks the edit as
    // ended for the undo rule.
    button("calculatespeedbutton", "Calculate", [this] { CalculateButtonClick(); });
    button("ReturnToOrvelSB", "Return", [this] { CTLReturntoORVELclick(); });
    UndoSB = button("UndoSB", "Undo", [this] { CompositeUndoClick(); });
    RedoSB = button("RedoSB", "Redo", [this] { CompositeRedoClick(); });
    ToolBar1->addSeparator();
    button("SpeedButton2", "Copy", [this] { CopySpeedButtonClick(); });
    button("SbPasteToGrid", "Paste", [this] { Pastez1Click(); });
    button("removelinespeedbutton", "Delete line", [this] { CTLRemoveLine(); });
    button("clearallspeedbutton", "Reset", [this] { CTLClearlist(); });
    ToolBar1->addSeparator();
    STC_Rw_ToggleButton = button("STC_Rw_ToggleButton", "STC/Rw", [this] { STC_Rw_ToggleButtonClick(); });
    button("ctlplotspeedbutton", "Element plots", [this] { CTLPlotToggleClick(); });
    button("CtlHelpButton", "Help", [this] {
        if (services_.ShowHelp)
            services_.ShowHelp(CompositeHelpTopic);
    });
}

// The element grid's height is the header plus one RowHeight per line plus both frame edges, so
// every line shows without scrolling. With 14 lines, that is 280 pixels below the header.
QWidget* TCompositeTLForm::BuildPage(CompositeGrid grid)
{
    const bool thirds = grid == CompositeGrid::ThirdOctaves;
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(2);
    QTableWidget* elements =
        MakeGrid(thirds ? "CTLthirdOctaveSG" : "CTLoctaveSG", grid, CompositeLineCount, page);
    elements->setFixedHeight(elements->horizontalHeader()->sizeHint().height() +
                             CompositeLineCount * RowHeight + 2 * elements->frameWidth());
    elements->setItemDelegate(new TCompositeCellDelegate(this, grid, elements));
    // Editing starts on a double-click, the platform's edit key, or any typed key.
    elements->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed);
    elements->setTabKeyNavigation(true);
    // The filter lets eventFilter turn Enter on the grid into Returnkeypress.
    elements->installEventFilter(this);
    // The totals grid is a single read-only row with no header, as tall as one element row.
    QTableWidget* totals = MakeGrid(thirds ? "CTLthirdOctaveTotalSG" : "CTLOctaveTotalSG", grid, 1, page);
    totals->horizontalHeader()->hide();
    totals->setEditTriggers(QAbstractItemView::NoEditTriggers);
    totals->setFixedHeight(RowHeight + 2 * totals->frameWidth());
    column->addWidget(elements);
    column->addWidget(totals);
    // ElementGrid and FocusedGrid later find the grids through these members.
    if (thirds) {
        CTLthirdOctaveSG = elements;
        CTLthirdOctaveTotalSG = totals;
    } else {
        CTLoctaveSG = elements;
        CTLOctaveTotalSG = totals;
    }
    // A row chosen by the mouse or the keyboard selects its line.
    connect(elements, &QTableWidget::currentCellChanged, this,
            [this, grid](int row, int, int previousRow, int) {
                // Only a change of row selects a line; moving between columns of the same row does
                // nothing.
                if (row != previousRow)
                    Guarded([this, grid, row] { SelectRow(grid, row); });
            });
    return page;
}

QWidget* TCompositeTLForm::BuildRatingsAndChart()
{
    auto* area = new QWidget(this);
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);

    auto* side = new QVBoxLayout;
    // The panel and its labels are watched by eventFilter. A click on the panel or the STC text
    // toggles the standard, and a click on the C, Ctr or range labels opens the settings on the
    // evaluation page.
    STCPanel = NewNamed<QFrame>("STCPanel", area);
    STCPanel->setFrameShape(QFrame::StyledPanel);
    STCPanel->setMinimumWidth(170);
    STCPanel->installEventFilter(this);
    auto* panel = new QVBoxLayout(STCPanel);
    TxtSTC = NewNamed<QLabel>("TxtSTC", STCPanel);
    QFont big = TxtSTC->font();
    // The rating is shown at 1.8 times the default size and bold: a 9-point font becomes 16.2
    // points.
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    TxtSTC->setFont(big);
    TxtSTC->installEventFilter(this);
    LbCp = NewNamed<QLabel>("LbCp", STCPanel);
    LbCtr = NewNamed<QLabel>("LbCtr", STCPanel);
    LbFreqRange = NewNamed<QLabel>("LbFreqRange", STCPanel);
    QFont rating = LbCp->font();
    rating.setPointSizeF(rating.pointSizeF() * 1.3);
    for (QLabel* label : {LbCp, LbCtr, LbFreqRange}) {
        label->setFont(rating);
        label->installEventFilter(this);
    }
    panel->addWidget(TxtSTC);
    panel->addWidget(LbCp);
    panel->addWidget(LbCtr);
    panel->addWidget(LbFreqRange);
    panel->addStretch();
    side->addWidget(STCPanel, 1);
    CTLCBAutoscale = NewNamed<QCheckBox>("CTLCBAutoscale", "autoscale", area);
    // Autoscale starts on. Each click recalculates, so the chart is drawn again with the new
    // choice.
    CTLCBAutoscale->setChecked(true);
    connect(CTLCBAutoscale, &QCheckBox::clicked, this, [this] { Guarded([this] { CTLCalculate(); }); });
    side->addWidget(CTLCBAutoscale);
    row->addLayout(side);

    chart_ = new QChart;
    chart_->setMargins(QMargins(4, 4, 4, 4));
    chart_->legend()->setAlignment(Qt::AlignRight);
    frequencyAxis_ = new QCategoryAxis;
    frequencyAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    levelAxis_ = new QValueAxis;
    levelAxis_->setLabelFormat("%d");
    levelAxis_->setTickType(QValueAxis::TicksDynamic);
    // Level ticks are placed dynamically from an anchor at 0, with labels shown as whole numbers.
    levelAxis_->setTickAnchor(0);
    // Axis titles a little smaller than the labels, so that the level title stands whole
    // beside the plot.
    QFont title = levelAxis_->titleFont();
    title.setPointSizeF(title.pointSizeF() * 0.85);
    title.setBold(false);
    levelAxis_->setTitleFont(title);
    frequencyAxis_->setTitleFont(title);
    chart_->addAxis(frequencyAxis_, Qt::AlignBottom);
    chart_->addAxis(levelAxis_, Qt::AlignLeft);
    // Series 0 the composite, 1 unused, 2 to 15 the lines.
    static const char* colours[CompositeLineCount] = {"#1f77b4", "#ff7f0e", "#2ca02c", "#d62728", "#9467bd",
                                                      "#8c564b", "#e377c2", "#7f7f7f", "#bcbd22", "#17becf",
                                                      "#393b79", "#637939", "#8c6d31", "#843c39"};
    // std::max keeps series 1 inside the array and gives it the first colour. A line series s
    // takes colours[s - 2], so series 2 takes the first colour and series 15 the fourteenth.
    for (int s = 0; s < CompositeLineCount + 2; ++s) {
        auto* series = new QLineSeries(chart_);
        QPen pen(s == 0 ? QColor(Qt::black) : QColor(colours[std::max(0, s - 2)]));
        pen.setWidthF(s == 0 ? 2.5 : 1.2);
        series->setPen(pen);
        series->setPointsVisible(s == 0);
        chart_->addSeries(series);
        series->attachAxis(frequencyAxis_);
        series->attachAxis(levelAxis_);
        // Every series starts hidden, so a chart with no data draws no lines.
        series->setVisible(false);
        series_.push_back(series);
    }
    CompositeChart = NewNamed<QChartView>("CompositeChart", chart_, area);
    CompositeChart->setRenderHint(QPainter::Antialiasing);
    // Low enough that the window, with its frame, fits a 1366 x 728 screen.
    CompositeChart->setMinimumHeight(240);
    // Mouse presses on the chart's viewport reach eventFilter, where a click toggles the element
    // plots.
    CompositeChart->viewport()->installEventFilter(this);
    row->addWidget(CompositeChart, 1);
    return area;
}

// Only std::exception is caught and shown with the window title as caption; any other thrown type
// still propagates.
void TCompositeTLForm::Guarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        Messages().Error(this, windowTitle(), QString::fromUtf8(error.what()));
    }
}

bool TCompositeTLForm::eventFilter(QObject* watched, QEvent* event)
{
    // Handled presses return true, so the watched widget never receives them.
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == STCPanel || watched == TxtSTC) {
            Guarded([this] { STC_Rw_ToggleButtonClick(); });
            return true;
        }
        if (watched == LbCp || watched == LbCtr || watched == LbFreqRange) {
            Guarded([this] { LbFreqRangeClick(); });
            return true;
        }
        // CompositeChart is tested first because the filter is already installed on the panel and
        // labels while it is still null.
        if (CompositeChart && watched == CompositeChart->viewport()) {
            Guarded([this] { CTLPlotToggleClick(); });
            return true;
        }
    }
    // Only keys sent to an element grid itself arrive here; an open cell editor receives its own
    // keys. Enter and keypad Enter are consumed, and all other keys pass on to the grid.
    if (event->type() == QEvent::KeyPress && (watched == CTLthirdOctaveSG || watched == CTLoctaveSG)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Guarded([this] { Returnkeypress(); });
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

QTableWidget* TCompositeTLForm::ElementGrid(CompositeGrid grid) const
{
    return grid == CompositeGrid::ThirdOctaves ? CTLthirdOctaveSG : CTLoctaveSG;
}

// Returns the grid that has focus or contains the focused widget, such as an open cell editor,
// checking the totals grids too. Returns null when nothing is focused or the focus is elsewhere.
QTableWidget* TCompositeTLForm::FocusedGrid() const
{
    QWidget* focus = QApplication::focusWidget();
    for (QTableWidget* grid : {CTLthirdOctaveSG, CTLthirdOctaveTotalSG, CTLoctaveSG, CTLOctaveTotalSG})
        if (focus && (focus == grid || grid->isAncestorOf(focus)))
            return grid;
    return nullptr;
}

CompositePage TCompositeTLForm::CurrentPage() const
{
    // The octave page is tab 1 because it was added second; any other index, including -1, counts
    // as third octaves.
    return PageControl2->currentIndex() == 1 ? CompositePage::Octaves : CompositePage::ThirdOctaves;
}

// ---------------------------------------------------------------------------------------
// Commands

void TCompositeTLForm::CTLCalculate()
{
    // Without a RatingSettings service, default-constructed settings are used.
    const TCompositeRatingSettings settings =
        services_.RatingSettings ? services_.RatingSettings() : TCompositeRatingSettings{};
    try {
        // If the calculation throws, the grids and the chart show what was computed and the error
        // is rethrown to the caller, usually Guarded. The headings and title are then left as they
        // were.
        CompositeCalculate(Composite, settings);
    } catch (...) {
        // Show what was computed before the failure, then report it.
        CTLUpdateStringGrids();
        CTLUpdatePlotandTables();
        throw;
    }
    UpdateGridHeadings();
    CTLUpdateStringGrids();
    CTLUpdatePlotandTables();
    ShowTitle();
}

void TCompositeTLForm::CalculateButtonClick()
{
    // This differs from CTLCalculate only in flagging Enter for the undo rule. The flag is set
    // only when the calculation does not throw.
    CTLCalculate();
    Undo.EnterPressed = true;
}

void TCompositeTLForm::Returnkeypress()
{
    CTLCalculate();
    Undo.EnterPressed = true;
}

void TCompositeTLForm::CTLRemoveLine()
{
    // The removal records its undo step before the buttons are updated and the composite is
    // calculated again.
    RemoveCompositeLine(Composite, Undo);
    UpdateUndoButtons();
    CTLCalculate();
}

void TCompositeTLForm::CTLClearlist()
{
    ResetComposite(Composite, CompositeJobInfo, Undo);
    // Refused cell texts are forgotten, so no warning for a cleared cell is reported later.
    refusedCells_.clear();
    UpdateUndoButtons();
    CTLCalculate();
}

void TCompositeTLForm::CompositeUndoClick()
{
    // The page is redrawn from the restored records before recalculating. Redo below follows the
    // same order.
    CompositeUndoStep(Undo, Composite);
    UpdateUndoButtons();
    ShowPageOfData();
    CTLCalculate();
}

void TCompositeTLForm::CompositeRedoClick()
{
    CompositeRedoStep(Undo, Composite);
    UpdateUndoButtons();
    ShowPageOfData();
    CTLCalculate();
}

void TCompositeTLForm::UpdateUndoButtons()
{
    // The toolbar buttons and menu actions mirror the same two flags.
    UndoSB->setEnabled(Undo.UndoEnabled);
    Undoz->setEnabled(Undo.UndoEnabled);
    RedoSB->setEnabled(Undo.RedoEnabled);
    Redoz->setEnabled(Undo.RedoEnabled);
}

void TCompositeTLForm::CTLPlotToggleClick()
{
    // The flag lives in the records' state; the recalculation then draws the chart with or without
    // the element lines.
    Composite.State.ShowElementPlots = !Composite.State.ShowElementPlots;
    CTLCalculate();
}

void TCompositeTLForm::STC_Rw_ToggleButtonClick()
{
    if (services_.ToggleStandard)
        services_.ToggleStandard();
    // The program's standard is toggled first, then the labels are renamed for it, and the
    // recalculation rates the composite under the new standard.
    UpdateCompositeRatingLabels(Composite,
                                services_.RatingSettings ? services_.RatingSettings().EvaluationStandard : 0);
    CTLCalculate();
}

void TCompositeTLForm::Settings1Click()
{
    if (services_.ShowSettings)
        services_.ShowSettings(false);
    CTLCalculate();
}

void TCompositeTLForm::LbFreqRangeClick()
{
    if (services_.ShowSettings)
        services_.ShowSettings(true);
    CTLCalculate();
}

void TCompositeTLForm::CTLReturntoORVELclick()
{
    // Return only hides the window. The records, the undo stacks and the file names all stay.
    hide();
}

void TCompositeTLForm::Exitandcleardataz1Click()
{
    // FormClose runs here, and again from closeEvent when close() is handled.
    CTLClearlist();
    FormClose();
    close();
}

// ---------------------------------------------------------------------------------------
// Closing

void TCompositeTLForm::closeEvent(QCloseEvent* event)
{
    // FormClose runs before the base handler. Its errors are shown, and the base handler runs
    // either way.
    Guarded([this] { FormClose(); });
    QMainWindow::closeEvent(event);
}

void TCompositeTLForm::FormClose()
{
    // The in-use check is made before anything is cleared, and the undo stacks are emptied on
    // every close.
    const bool anyInUse = AnyLineInUse(Composite.State);
    ClearCompositeUndo(Undo);
    UpdateUndoButtons();
    bool ask = false;
    // The dialog is considered only when a line is in use. A stored value decides, and one that
    // does not parse still asks. With no stored value, "1" is written and the dialog is shown.
    if (anyInUse) {
        ask = true;
        if (const auto stored = settings_.Read(ShowMessageCompositeTLCloseFormSetting))
            ask = ParseBoolean(*stored).value_or(true);
        else
            settings_.Write(ShowMessageCompositeTLCloseFormSetting, "1");
    }
    if (ask) {
        // The dialog is given KeepCompositeData, which the lines below read once it has run.
        // Without ShowCloseDialog it is built but never shown.
        TFmCompositeTLClose dialog(settings_, KeepCompositeData, texts_, this);
        dialog.FormActivate();
        if (ShowCloseDialog)
            ShowCloseDialog(dialog);
    }
    // When the dialog is not shown, KeepCompositeData keeps its earlier value, so data kept at a
    // past close stay kept. Otherwise the calculator is reset.
    if (KeepCompositeData)
        return;
    CTLClearlist();
}
