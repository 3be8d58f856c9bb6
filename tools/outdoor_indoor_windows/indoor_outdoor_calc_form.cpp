/*
 * Builds the calculator's main window and wires its commands. The constructor installs default
 * callbacks for the file dialogs, running a dialog and fetching the main window's result, then
 * makes the four dialogs. It builds the layout, then the commands that use its widgets, then the
 * edit signals, and fills the form from a fresh calculation. Every command runs through Guarded,
 * which drops a command started while another runs and shows any std::exception as an error.
 * filling_ marks changes the code makes itself, so edit signals neither blank the results nor
 * switch elements.
 */
#include "tools/outdoor_indoor_windows/indoor_outdoor_calc_form.h"

#include "tools/outdoor_indoor_windows/calculator_settings_form.h"
#include "tools/outdoor_indoor_windows/facade_factors_form.h"
#include "tools/outdoor_indoor_windows/outdoor_indoor_chart.h"
#include "tools/outdoor_indoor_windows/source_spectrum_form.h"
#include "tools/outdoor_indoor_windows/typical_rt_form.h"
#include "widgets/message_box.h"

#include "engine/display_units.h"
#include "engine/interface_texts.h"
#include "widgets/named_widget.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The memo's handler in ConnectEdits cuts typed text to this many characters.
constexpr int CommentLimit = 260; // characters the comment memo holds

QTableWidget* MakeGrid(const QString& name, int rows, QWidget* parent)
{
    // Every grid has nine columns. Single selection gives Copy and Paste one current cell to work
    // from.
    auto* grid = NewNamed<QTableWidget>(name, rows, 9, parent);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return grid;
}

QLineEdit* MakeField(const QString& name, QWidget* parent, int width)
{
    auto* field = NewNamed<QLineEdit>(name, parent);
    field->setMaximumWidth(width);
    return field;
}

// A panel's heading: a label in the bold face of its font.
QLabel* MakeHeading(const QString& name, QWidget* parent)
{
    auto* label = NewNamed<QLabel>(name, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// A framed panel of the window and the column its rows stack in.
struct FramedPanel {
    QFrame* Frame;
    QVBoxLayout* Column;
};

FramedPanel MakeFramedPanel(const QString& name)
{
    // The frame has no parent here. It takes one when the caller adds it to a layout.
    auto* frame = NewNamed<QFrame>(name);
    frame->setFrameShape(QFrame::StyledPanel);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(6, 4, 6, 6);
    column->setSpacing(4);
    return {frame, column};
}

} // namespace

TFmIndoorOutDoorCalc::TFmIndoorOutDoorCalc(std::uint8_t& noiseCriteria, const TDisplayUnits& units,
                                           const TInterfaceTexts& texts,
                                           const std::function<void(QWidget* window)>& setTexts,
                                           QWidget* parent)
    : QMainWindow(parent), noiseCriteria_(noiseCriteria), units_(units), texts_(texts)
{
    setObjectName("FmIndoorOutDoorCalc");
    setWindowFlag(Qt::Window);
    // These callbacks are plain members and can be replaced. Until then they use the Qt file
    // dialogs, exec and a default-constructed result.
    AskOpenFileName = [](QWidget* owner, const QString& name) {
        return QFileDialog::getOpenFileName(owner, QString(), name,
                                            "Orvel Outdoor to Indoor calculation (*.orz);;All files (*)");
    };
    // The window asks before it replaces a file (through Messages(), which tests answer).
    AskSaveFileName = [](QWidget* owner, const QString& name) {
        // The dialog's own overwrite question is switched off because Save asks it through
        // Messages().
        return QFileDialog::getSaveFileName(owner, "Outdoor to Indoor Calc", name,
                                            "Orvel Outdoor to Indoor (*.orz)", nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    };
    ExecDialog = [](QDialog& dialog) { return dialog.exec(); };
    MainResult = [] { return TCalculationResult{}; };

    // The dialogs are children of the window, so Qt deletes them with it. They must exist before
    // the setTexts loop below.
    FmSourceSpectrumcalculator = new TFmSourceSpectrumcalculator(texts_, units_, this);
    FmFacadeFactors = new TFmFacadeFactors(this);
    FmSettings = new TFmSettings(this);
    FmRT = new TFmRT(this);
    BuildWindow();
    // BuildCommands connects widgets and uses ChartLp, so it must follow BuildWindow.
    BuildCommands();
    ConnectEdits();

    // The caller's texts, when given, are applied to the window and to each of the four dialogs.
    if (setTexts)
        for (QWidget* window : std::initializer_list<QWidget*>{this, FmFacadeFactors,
                                                               FmSourceSpectrumcalculator, FmSettings, FmRT})
            setTexts(window);
    if (units_.UnitsOfMeasurement == 1)
        ChartLp->SetFrequencyAxisTitle("Frequency (Hz)");

    // Data first, then the layout for its bandwidth, then the texts, and then the form is filled
    // from the data.
    Initialise();
    ChangeBandwidth();
    GetLanguageStrings();
    PutDataOnForm();
    ShowFileName();
    UpdatePrintCommands();
}

TFmIndoorOutDoorCalc::~TFmIndoorOutDoorCalc() = default;

void TFmIndoorOutDoorCalc::BuildWindow()
{
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(6);

    // Title and comment on the left, the chart on the right.
    auto* top = new QHBoxLayout;
    auto* details = new QGridLayout;
    auto* titleLabel = NewNamed<QLabel>("Label1", central);
    EdTitle = NewNamed<QLineEdit>("EdTitle", central);
    auto* commentLabel = NewNamed<QLabel>("Label2", central);
    MemoCalc = NewNamed<QPlainTextEdit>("MemoCalc", central);
    MemoCalc->setTabChangesFocus(true);
    MemoCalc->setMinimumWidth(280);
    // Room for the five lines the report prints, and a few more.
    MemoCalc->setFixedHeight(MemoCalc->fontMetrics().lineSpacing() * 7 + 12);
    BbSources = NewNamed<QPushButton>("BbSources", central);
    details->addWidget(titleLabel, 0, 0);
    details->addWidget(EdTitle, 0, 1);
    details->addWidget(commentLabel, 1, 0, Qt::AlignTop);
    details->addWidget(MemoCalc, 1, 1);
    details->addWidget(BbSources, 2, 1, Qt::AlignLeft);
    // The stretch on the empty fourth row keeps the title, memo and button packed at the top.
    details->setRowStretch(3, 1);
    // The details and the chart share the width in the ratio 2 to 3.
    top->addLayout(details, 2);
    ChartLp = new TOutdoorIndoorChart(central);
    ChartLp->setMinimumSize(420, 200);
    top->addWidget(ChartLp, 3);
    column->addLayout(top, 1);

    SgLpinc = MakeGrid("SgLpinc", 2, central);
    column->addWidget(SgLpinc);
    column->addWidget(BuildPathPanel());
    column->addWidget(BuildRoomPanel());
    setCentralWidget(central);

    StatusPanel = NewNamed<QLabel>("StatusBar1", this);
    statusBar()->addWidget(StatusPanel, 1);
}

QWidget* TFmIndoorOutDoorCalc::BuildPathPanel()
{
    const auto [panel, column] = MakeFramedPanel("PanelPath");

    auto* heading = new QHBoxLayout;
    Label6 = MakeHeading("Label6", panel);
    TsElements = NewNamed<QTabBar>("TsElements", panel);
    TsElements->setExpanding(false);
    TsElements->setDrawBase(false);
    // One empty-titled tab for each shown element. Tab index e is element e, as CurrentElement
    // counts them.
    for (int e = 1; e <= ShownElementCount; ++e)
        TsElements->addTab(QString());
    heading->addWidget(Label6);
    heading->addSpacing(12);
    heading->addWidget(TsElements);
    heading->addStretch();
    column->addLayout(heading);

    auto* fields = new QHBoxLayout;
    auto* descriptionLabel = NewNamed<QLabel>("LbDescription", panel);
    LeDescription = MakeField("LeDescription", panel, 260);
    auto* areaLabel = NewNamed<QLabel>("LbArea", panel);
    LeArea = MakeField("LeArea", panel, 110);
    LeArea->setText("1");
    LbAreaUnits = NewNamed<QLabel>("LbAreaUnits", panel);
    BbGetR = NewNamed<QPushButton>("BbGetR", panel);
    BbGetR->setText("Get TL");
    BbFacade = NewNamed<QPushButton>("BbFacade", panel);
    BbFacade->setText("Facade shape");
    descriptionLabel->setBuddy(LeDescription);
    areaLabel->setBuddy(LeArea);
    fields->addWidget(descriptionLabel);
    fields->addWidget(LeDescription, 1);
    fields->addSpacing(12);
    fields->addWidget(areaLabel);
    fields->addWidget(LeArea);
    fields->addWidget(LbAreaUnits);
    fields->addSpacing(12);
    fields->addWidget(BbGetR);
    fields->addWidget(BbFacade);
    fields->addStretch();
    column->addLayout(fields);

    SgPath = MakeGrid("SgPath", 4, panel);
    column->addWidget(SgPath);
    return panel;
}

QWidget* TFmIndoorOutDoorCalc::BuildRoomPanel()
{
    const auto [panel, column] = MakeFramedPanel("PanelReceiveRoom");

    auto* fields = new QHBoxLayout;
    auto* heading = MakeHeading("Label3", panel);
    auto* volumeLabel = NewNamed<QLabel>("LbVolume", panel);
    LeVolume = MakeField("LeVolume", panel, 110);
    LeVolume->setText("50");
    LbVolumeUnits = NewNamed<QLabel>("LbVolumeUnits", panel);
    BbRT = NewNamed<QPushButton>("BbRT", panel);
    BbRT->setText("Typical RTs");
    volumeLabel->setBuddy(LeVolume);
    fields->addWidget(heading);
    fields->addSpacing(24);
    fields->addWidget(volumeLabel);
    fields->addWidget(LeVolume);
    fields->addWidget(LbVolumeUnits);
    fields->addSpacing(12);
    fields->addWidget(BbRT);
    fields->addStretch();
    column->addLayout(fields);

    SgCalc = MakeGrid("SgCalc", 5, panel);
    column->addWidget(SgCalc);
    return panel;
}

void TFmIndoorOutDoorCalc::BuildCommands()
{
    // A null menu gives an action owned by the window, with no menu item. MiPreview is reached
    // only through its tool button. The handler is called through the member pointer.
    auto action = [this](QMenu* menu, const char* name, const QKeySequence& key,
                         void (TFmIndoorOutDoorCalc::*handler)()) {
        // A command without a menu item still needs an action for its tool button.
        QAction* a = menu ? menu->addAction(QString()) : new QAction(this);
        a->setObjectName(name);
        if (!key.isEmpty())
            a->setShortcut(key);
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return a;
    };
    QMenu* file = AddNamedMenu(menuBar(), "MiFile", QString());
    MiNew = action(file, "MiNew", QKeySequence(Qt::CTRL | Qt::Key_N), &TFmIndoorOutDoorCalc::NewClick);
    MiOpen = action(file, "MiOpen", QKeySequence(Qt::CTRL | Qt::Key_O), &TFmIndoorOutDoorCalc::OpenClick);
    MiSave = action(file, "MiSave", QKeySequence(Qt::CTRL | Qt::Key_S), &TFmIndoorOutDoorCalc::SaveClick);
    MiSaveAs = action(file, "MiSaveAs", {}, &TFmIndoorOutDoorCalc::SaveAsClick);
    MiPrint = action(file, "MiPrint", QKeySequence(Qt::CTRL | Qt::Key_P), &TFmIndoorOutDoorCalc::PrintClick);
    MiPreview = action(nullptr, "MiPreview", {}, &TFmIndoorOutDoorCalc::PrintPreviewClick);
    file->addSeparator();
    MiExit = AddNamedAction(file, "MiExit", QString());
    // Exit goes through close(), so closeEvent decides whether the window closes.
    connect(MiExit, &QAction::triggered, this, &QWidget::close);

    QMenu* edit = AddNamedMenu(menuBar(), "MiEdit", QString());
    MiCopy = action(edit, "MiCopy", QKeySequence(Qt::CTRL | Qt::Key_C), &TFmIndoorOutDoorCalc::CopyClick);
    MiPaste = action(edit, "MiPaste", QKeySequence(Qt::CTRL | Qt::Key_V), &TFmIndoorOutDoorCalc::PasteClick);
    MiCopyGraph = action(edit, "MiCopyGraph", {}, &TFmIndoorOutDoorCalc::CopyGraphClick);

    QMenu* tools = AddNamedMenu(menuBar(), "MiTools", QString());
    MiCalc = action(tools, "MiCalc", QKeySequence(Qt::Key_F9), &TFmIndoorOutDoorCalc::CalcClick);
    MiSettings = action(tools, "MiSettings", {}, &TFmIndoorOutDoorCalc::SettingsClick);

    // The grids take their own Ctrl+C and Ctrl+V: the window's commands handle them.
    for (QAction* a : {MiCopy, MiPaste})
        a->setShortcutContext(Qt::WindowShortcut);

    QToolBar* bar = addToolBar("Calculator");
    bar->setObjectName("ToolBar1");
    bar->setMovable(false);
    // Each button triggers its action, so button and menu run the same handler. Enabling is
    // separate, which is why UpdatePrintCommands sets both.
    auto button = [this, bar](const char* name, const QString& text, QAction* command) {
        auto* b = NewNamed<QToolButton>(name, bar);
        b->setText(text);
        b->setAutoRaise(true);
        connect(b, &QToolButton::clicked, command, &QAction::trigger);
        bar->addWidget(b);
        return b;
    };
    SbNew = button("SbNew", "New", MiNew);
    SbOpen = button("SbOpen", "Open", MiOpen);
    SbSave = button("SbSave", "Save", MiSave);
    bar->addSeparator();
    SbPrint = button("SbPrint", "Print", MiPrint);
    SBPrintPreview = button("SBPrintPreview", "Preview", MiPreview);
    bar->addSeparator();
    SbCalc = button("SbCalc", "Calculate", MiCalc);
    SbCopy = button("SbCopy", "Copy", MiCopy);
    SbPaste = button("SbPaste", "Paste", MiPaste);
    SbCopyGraph = button("SbCopyGraph", "Copy graph", MiCopyGraph);
    SbSettings = button("SbSettings", "Settings", MiSettings);
    // Right-clicking the chart offers the Copy graph action.
    ChartLp->setContextMenuPolicy(Qt::ActionsContextMenu);
    ChartLp->addAction(MiCopyGraph);

    // The tool buttons would take the focus from the grid whose row they copy.
    for (QToolButton* b : {SbCopy, SbPaste, SbCopyGraph})
        b->setFocusPolicy(Qt::NoFocus);

    connect(BbGetR, &QPushButton::clicked, this, [this] { GetRClick(); });
    connect(BbFacade, &QPushButton::clicked, this, [this] { FacadeClick(); });
    connect(BbSources, &QPushButton::clicked, this, [this] { SourcesClick(); });
    connect(BbRT, &QPushButton::clicked, this, [this] { RTClick(); });
    connect(TsElements, &QTabBar::currentChanged, this, [this](int index) {
        // Tab changes made under filling_ are only the code's own and do not switch elements.
        if (!filling_)
            ElementTabClick(index);
    });
}

void TFmIndoorOutDoorCalc::ConnectEdits()
{
    for (QTableWidget* grid : {SgLpinc, SgPath, SgCalc})
        connect(grid, &QTableWidget::itemChanged, this, [this] {
            // A user's change to any grid cell blanks the results. Changes made while filling do
            // not.
            if (!filling_)
                BlankResults();
        });
    for (QLineEdit* field : {LeDescription, LeArea, LeVolume})
        connect(field, &QLineEdit::textEdited, this, [this] { BlankResults(); });
    // The memo limits what is typed; a comment read from a file is kept whole.
    connect(MemoCalc, &QPlainTextEdit::textChanged, this, [this] {
        if (filling_)
            return;
        const QString text = MemoCalc->toPlainText();
        // The cut keeps the cursor where it was, clamped to the limit. With 265 characters and the
        // cursor at the end, the text becomes 260 characters with the cursor at 260. The
        // textChanged that setPlainText raises finds 260 characters and stops.
        if (text.size() > CommentLimit) {
            QTextCursor cursor = MemoCalc->textCursor();
            const int position = std::min(cursor.position(), CommentLimit);
            MemoCalc->setPlainText(text.left(CommentLimit));
            cursor.setPosition(position);
            MemoCalc->setTextCursor(cursor);
        }
    });
}

void TFmIndoorOutDoorCalc::Guarded(const std::function<void()>& handler)
{
    // A command started while another runs, for example from a signal fired during a dialog, is
    // dropped silently.
    if (handling_)
        return;
    handling_ = true;
    try {
        handler();
    } catch (const std::exception& error) {
        Messages().Error(this, "Orvel", QString::fromUtf8(error.what()));
    }
    handling_ = false;
}

void TFmIndoorOutDoorCalc::UpdatePrintCommands()
{
    // The print and preview commands are enabled only when a PrintReport callback is set.
    const bool printing = static_cast<bool>(PrintReport);
    for (QAction* a : {MiPrint, MiPreview})
        a->setEnabled(printing);
    for (QToolButton* b : {SbPrint, SBPrintPreview})
        b->setEnabled(printing);
}

void TFmIndoorOutDoorCalc::showEvent(QShowEvent* event)
{
    // Each time the window is shown, its texts, form and print commands are refreshed.
    GetLanguageStrings();
    PutDataOnForm();
    UpdatePrintCommands();
    QMainWindow::showEvent(event);
}

void TFmIndoorOutDoorCalc::closeEvent(QCloseEvent* event)
{
    // What was typed stays with the calculation while the window is hidden; a cell that
    // is not a number keeps the window open.
    bool read = false;
    // The read runs through Guarded, so a failure is shown as an error. If a command is already
    // running, Guarded skips the read, read stays false and the close is ignored.
    Guarded([this, &read] {
        GetDataFromForm();
        read = true;
    });
    if (read)
        event->accept();
    else
        event->ignore();
}
