/*
 * The main window: it builds the menus, the construction picture, the tabbed construction pages
 * and the results area, then wires every control to its handler. The constructor runs its steps in
 * a fixed order: build the window, add the listen buttons, apply the English texts, connect the
 * handlers, then FormCreate reads settings, loads the databases and sets up the default
 * construction. The first time the window is shown, FormShow applies the language, runs the
 * first-run region set-up, opens a project named on the command line and calculates. Numeric
 * fields carry a FieldGroup property that eventFilter reads to choose which of Enter, leaving the
 * field or a click runs a calculation. Handlers run inside Guarded, which turns any std::exception
 * into an error message instead of letting it leave the handler.
 */
#include "app/dialog_fields.h"
#include "app/floor_covering_page.h"
#include "app/main_window.h"

#include "app/construction_defaults.h"
#include "app/controls.h"
#include "app/editor_window_texts.h"
#include "app/facing_page.h"
#include "app/floor_pages.h"
#include "app/frame_page.h"
#include "app/glazing_page.h"
#include "app/language_switch.h"
#include "app/leak_depth.h"
#include "app/leak_page.h"
#include "app/locale_number_format.h"
#include "app/message_box_notifier.h"
#include "app/page_controls.h"
#include "app/panel_page.h"
#include "app/picture_splitter.h"
#include "app/program_settings.h"
#include "app/qt_settings_store.h"
#include "app/rain_page.h"
#include "app/results_chart.h"
#include "app/search_prompt.h"
#include "app/tool_bar_pictures.h"
#include "app/window_placement.h"
#include "widgets/compact_tabs.h"
#include "widgets/message_box.h"
#include "widgets/named_widget.h"
#include "widgets/stored_colour.h"

#include "engine/calculation_core.h"
#include "engine/display_units.h"
#include "engine/engine_error.h"
#include "engine/file_locations.h"
#include "engine/interface_texts.h"
#include "engine/job_info.h"
#include "engine/panel_properties.h"
#include "engine/program_state.h"
#include "engine/user_name.h"
#include "languages/english_texts.h"

#ifdef ORVEL_HAVE_DATABASES
#include "databases/editor_lists.h"
#endif
#ifdef ORVEL_HAVE_DATABASE_WINDOWS
#include "databases/windows/database_reload.h"
#include "databases/windows/materials_editor_form.h"
#include "reports/preview_window.h"
#endif

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <utility>

namespace {

QString Num(int n)
{
    return QString::number(n);
}

// The step that one click of a pane's spin button adds to or takes from each skin.
double PaneStepMetres(const TDisplayUnits& units)
{
    return units.UnitsOfMeasurement == 1 ? 0.0015875 : 0.001; // 1/16 inch or 1 mm
}

// One interlayer click changes the core by 0.38 mm; InterlayerStep also uses this as the thinnest
// core allowed.
constexpr double InterlayerStepMetres = 0.00038;
// PaneStep never lets either skin of a pane go thinner than 2 mm.
constexpr double SmallestSkin = 0.002;

// A free field at grazing incidence drives no panel: the angle stops short of it.
constexpr int MaximumIncidentAngle = 85;

// The results page that holds the one-third-octave table.
constexpr int ResultsTablePage = 1;

} // namespace

// The references to the shared state are bound once here; units, settings, lists and texts all
// live in TOrvelState and are shared with other windows.
TForm1::TForm1(TOrvelState& state, SettingsStore& settings, StartupServices services, TUserLocale locale,
               std::vector<std::filesystem::path> arguments, QWidget* parent)
    : QMainWindow(parent), state_(state), units_(state.Units), programSettings_(state.ProgramSettings),
      referenceSpectra_(state.ReferenceSpectra), lists_(state.Lists), texts_(state.Texts), settings_(settings),
      services_(std::move(services)), locale_(std::move(locale)), arguments_(std::move(arguments))
{
    setObjectName("Form1");
    // Returns true only when the prompt is accepted. Either way the typed text is written back to
    // the caller and kept in SearchText.
    AskSearchText = [this](QWidget* owner, QString& text) {
        // The prompt keeps what was typed, even when cancelled, and offers it next time.
        TFmSearchString prompt(text, texts_, state_.Options, owner);
        const bool ok = Messages().Run(prompt) == QDialog::Accepted;
        text = prompt.Text();
        SearchText = text.toStdString();
        return ok;
    };
#ifdef ORVEL_HAVE_DATABASE_WINDOWS
    // A modal materials editor; it returns true when the user accepts it, which
    // SbMaterialsListEditorClick takes as a change to the lists.
    ShowMaterialsEditor = [this](QWidget* owner, SettingsStore& store) {
        TMaterialsEditorForm editor(state_.Editor, store, state_.Files, units_, state_.Options, texts_, owner);
        editor.ProgressWindow = ProgressWindow;
        SetLanguageEditorWindows(&editor, texts_, state_.Options);
        // Its floor coverings are rated on this window's floor.
        editor.RatingFloorPartition = Construction.Partition;
        // The floor rating uses the first joist entry of this window's construction.
        editor.RatingFloorJoist = Construction.Joists[0];
        editor.CustomLogoFile = programSettings_.ProgramFolder + "Logo.bmp";
        editor.Region = programSettings_.LocaleRegion;
        editor.RunPreview = [this](TForm4& preview) {
            SetLanguageWindowTexts(&preview, texts_, state_.Options);
            return preview.exec();
        };
        editor.ShowHelp = [this](int topic) { ShowHelp(topic); };
        return editor.exec() == QDialog::Accepted;
    };
#endif
    // BuildWindow creates the status bar SbOrvel and its label SbOrvelMass, which
    // BuildListenButtons then uses, so this order must stay.
    BuildWindow();
    BuildListenButtons();
    // The window's own texts are the English ones until a language is applied.
    TInterfaceTexts formTexts;
    SetEnglishTableTexts(formTexts, LanguageSettings{});
    SetEnglishMainWindowTexts(this, formTexts, state_.Options);
    ConnectHandlers();
    // FormCreate runs after the handlers are connected, so the values it sets in the controls go
    // through the same wiring as the user's own changes.
    FormCreate();
    BuildOutdoorIndoorCalculator();
    SetToolBarPictures(findChild<QToolBar*>("ToolBar1"));
}

TForm1::~TForm1() = default;

// ---------------------------------------------------------------------------------------
// Building the window

void TForm1::BuildMenus()
{
    QMenu* file = AddNamedMenu(menuBar(), "File2", "File");
    Exit1 = AddNamedAction(file, "Exit1", "Exit");
    connect(Exit1, &QAction::triggered, this, &QWidget::close);
    // The projects saved last close the menu, after a separator.
    file->addSeparator();
    // Five entries for recent projects, hidden until FormCreate gives them names.
    for (int n = 0; n < 5; ++n) {
        RecentFile[static_cast<std::size_t>(n)] = AddNamedAction(file, "RecentFile" + Num(n + 1), QString());
        RecentFile[static_cast<std::size_t>(n)]->setVisible(false);
    }
    BuildFileCommands(file);

    QMenu* tools = AddNamedMenu(menuBar(), "Print1", "Tools");
    Calculate1 = AddGuardedItem(tools, "Calculate1", "Calculate", [this] { Calculate(); });
    Calculate1->setShortcut(Qt::Key_F9);
    MiEditor =
        AddGuardedItem(tools, "MiEditor", "Materials Editor...", [this] { SbMaterialsListEditorClick(); });
    // Copies panel 1's layers onto panel 2, then calculates with the copy in place.
    Copy121 = AddGuardedItem(tools, "Copy121", "Copy 1-2", [this] {
        CopyPanel(1, 2);
        Calculate();
    });
    BuildClipboardCommands(tools);
    BuildComparisonCommands(tools);
    Reset1 = AddGuardedItem(tools, "Reset1", "Reset", [this] { ClearButtonClick(); });
    BuildCompositeCommands(tools);
}

QWidget* TForm1::BuildResultsArea()
{
    auto* area = new QWidget;
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);

    // BuildRatingRow creates PnSTC, so it must run before ShAccuracy is placed inside it.
    column->addWidget(BuildRatingRow(area));
    // The accuracy indicator sits in the rating panel's right edge.
    ShAccuracy = NewNamed<QLabel>("ShAccuracy", QString(), PnSTC);
    // Under the standard's toggle, clear of the adaptation terms and their range.
    ShAccuracy->setGeometry(PnSTC->width() - 16, 24, 12, 12);
    ShAccuracy->setFrameShape(QFrame::Box);

    PcResults = NewNamed<QTabWidget>("PcResults", area);
    PcResults->addTab(BuildGraphPage(), "Graph");
    PcResults->addTab(BuildTablePage(), "Table");
    PcResults->addTab(BuildDescriptionPage(), "Description");

    auto* header = new QWidget;
    header->setObjectName("TabSheet7");
    auto* form = new QFormLayout(header);
    // Each field takes no more than the project file keeps of it.
    const auto fieldLength = [](const auto& field) { return static_cast<int>(field.Capacity); };
    const TJobInfo& job = Construction.CurrentJob;
    TxtJobNo = NewNamed<QLineEdit>("TxtJobNo", header);
    TxtJobNo->setMaxLength(fieldLength(job.JobNo));
    TxtJobName = NewNamed<QLineEdit>("TxtJobName", header);
    TxtJobName->setMaxLength(fieldLength(job.JobName));
    TxtInitials = NewNamed<QLineEdit>("TxtInitials", header);
    TxtInitials->setMaxLength(fieldLength(job.Initials));
    form->addRow(NewNamed<QLabel>("JobNo", "Job No.", header), TxtJobNo);
    form->addRow(NewNamed<QLabel>("Label2", "Job Name", header), TxtJobName);
    form->addRow(NewNamed<QLabel>("Label3", "Initials", header), TxtInitials);
    PcResults->addTab(header, "Header");
    auto* resultsRow = new QHBoxLayout;
    resultsRow->addWidget(PcResults, 1);
    resultsRow->addWidget(BuildSecondResultsTable(area));
    // The table page shows with the narrow table hidden, in that table's room as well: it
    // holds the window no wider than the other pages do.
    QWidget* tablePage = PcResults->widget(ResultsTablePage);
    // Narrow margins around the table: its rows take the page's whole height.
    if (auto* tableColumn = qobject_cast<QBoxLayout*>(tablePage->layout())) {
        tableColumn->setContentsMargins(4, 2, 4, 2);
        tableColumn->setSpacing(2);
    }
    // The table page's least width is its own least width minus Panel5's, and never below 1: 700
    // px less 250 px gives 450 px.
    tablePage->setMinimumWidth(
        std::max(1, tablePage->minimumSizeHint().width() - Panel5->minimumSizeHint().width()));
    column->addLayout(resultsRow, 1);
    // The table page shows what the narrow table shows, and more: the room goes to it.
    connect(PcResults, &QTabWidget::currentChanged, this,
            [this](int page) { Panel5->setVisible(page != ResultsTablePage); });

    GbCalcSettings = NewNamed<QGroupBox>("GbCalcSettings", "Calculation Settings", area);
    GbCalcSettings->setFlat(true);
    auto* settingsRow = new QHBoxLayout(GbCalcSettings);
    settingsRow->setContentsMargins(0, 2, 0, 0);
    RgSoundField = new TRadioGroup("RgSoundField", 2, GbCalcSettings);
    RgSoundField->setTitle("Sound Field");
    RgSoundField->SetItems({"Random", "Free"});
    RgSoundField->SetItemIndex(0);
    RgEvaluationStandard = new TRadioGroup("RgEvaluationStandard", 2, GbCalcSettings);
    RgEvaluationStandard->setTitle("Evaluation Standard");
    RgEvaluationStandard->SetItems({"ISO", "ASTM"});
    // Clicks on the evaluation standard run their handler through Guarded, like the other
    // handlers.
    connect(RgEvaluationStandard, &TRadioGroup::ItemClicked, this,
            [this](int item) { Guarded([this, item] { RgEvaluationStandardClick(item); }); });
    settingsRow->addWidget(RgSoundField);
    // The angle a free field reaches the element at, from the normal.
    PnIncAngle = NewNamed<QWidget>("PnIncAngle", GbCalcSettings);
    auto* angleRow = new QHBoxLayout(PnIncAngle);
    angleRow->setContentsMargins(0, 0, 0, 0);
    angleRow->addWidget(NewNamed<QLabel>("LbIncAngle", "Incident angle (deg)", PnIncAngle));
    SeIncidentAngle = NewNamed<QSpinBox>("SeIncidentAngle", PnIncAngle);
    // 0 to 85 degrees from the normal.
    SeIncidentAngle->setRange(0, MaximumIncidentAngle);
    angleRow->addWidget(SeIncidentAngle);
    angleRow->addStretch();
    // The incident angle panel starts hidden.
    PnIncAngle->setVisible(false);
    settingsRow->addWidget(PnIncAngle);
    settingsRow->addWidget(RgEvaluationStandard);
    settingsRow->addStretch();
    return area;
}

void TForm1::BuildWindow()
{
    // The title starts with no project name.
    ShowProjectName(QString());
    BuildMenus();

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(6, 4, 6, 4);

    // The picture above, the pages and results below; the user sets the picture's height.
    SpPicture = new TPictureSplitter(settings_, central);
    auto* pictureArea = new QWidget(SpPicture);
    Panel1 = NewNamed<QFrame>("Panel1", pictureArea);
    Panel1->setFrameShape(QFrame::StyledPanel);
    // Low enough for a laptop screen with a taskbar; the splitter below gives the picture
    // more where the window has it, and the drawing scales to fit.
    Panel1->setMinimumHeight(96);
    Panel1->setAutoFillBackground(true);
    // A leak's page sits beside the picture, where it takes no room from the pages or the
    // results.
    auto* top = new QHBoxLayout(pictureArea);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(Panel1, 1);
    // The depth lambda is evaluated on each call, so it follows the construction, the calculation
    // kind and the glazing type as they change.
    LeakPage = new TLeakPage(
        Construction, units_, texts_, lists_, ElementDialogs, state_.Options, *this,
        [this] {
            return LeakDepthOfConstruction(Construction, ChooseCalculationKind(), ProgramState.GlazingType);
        },
        this);
    top->addWidget(LeakPage, 0, Qt::AlignTop);
    BuildPicture();

    auto* lower = new QHBoxLayout;
    auto* constructionColumn = new QVBoxLayout;
    constructionColumn->setSpacing(2);
    // SetPartitionType takes the tab index as the ConstructionType and compares it with
    // PartitionType::Glazing, so the tabs' order must match PartitionType's values.
    TsPartitionType = NewNamed<QTabBar>("TsPartitionType", central);
    for (const char* type : {"WALL", "CEILING", "FLOOR", "ROOF", "GLAZING"})
        TsPartitionType->addTab(type);
    TsPartitionType->setExpanding(false);
    constructionColumn->addWidget(TsPartitionType);

    PcConstruction = NewNamed<QTabWidget>("PcConstruction", central);
    // Every page's tab in sight, in any language, in the width the pages need.
    UseCompactTabs(PcConstruction);
    // Built in the order of their tabs, as the texts and the tests find them.
    Pages[ConstructionPage::Panel1] = PanelPages[0] = new TPanelPage(1);
    Pages[ConstructionPage::Frame1] = FramePages[0] = new TFramePage(1);
    Pages[ConstructionPage::Panel2] = PanelPages[1] = new TPanelPage(2);
    Pages[ConstructionPage::Frame2] = FramePages[1] = new TFramePage(2);
    Pages[ConstructionPage::Panel3] = PanelPages[2] = new TPanelPage(3);
    Pages[ConstructionPage::Glazing] = GlazingPage = new TGlazingPage;
    Pages[ConstructionPage::Facing] = FacingPage = new TFacingPage;
    Pages[ConstructionPage::Frame3] = FramePages[2] = new TFramePage(3);
    Pages[ConstructionPage::Panel4] = PanelPages[3] = new TPanelPage(4);
    // Indexed by page number, in the same order as the pages.
    static const char* captions[] = {"Panel 1", "Frame",           "Panel 2", "Frame",  "Panel 3",
                                     "Glazing", "Porous material", "Frame",   "Panel 4"};
    // Each page must already have a layout, since its margins are set through it.
    for (int page = 0; page < ConstructionPage::Count; ++page) {
        QWidget* content = Pages[static_cast<std::size_t>(page)];
        // Narrow margins above and below: height is what a laptop screen lacks.
        content->layout()->setContentsMargins(6, 4, 6, 4);
        PcConstruction->addTab(content, captions[page]);
    }
    constructionColumn->addWidget(PcConstruction, 1);
    // The pages and the results share what a larger window gives; the calculation settings
    // sit under the pages, where the frame types leave room.
    lower->addLayout(constructionColumn, 1);
    FloorCoveringPage = new TFloorCoveringPage;
    lower->addWidget(FloorCoveringPage, 0, Qt::AlignTop);
    RainPage = new TRainPage(Construction, units_, texts_, state_.Options, settings_, *this);
    lower->addWidget(RainPage, 0, Qt::AlignTop);
    BuildFloorPages();
    // BuildResultsArea creates GbCalcSettings, so it must run before the next line adds that group
    // under the pages.
    lower->addWidget(BuildResultsArea(), 1);
    constructionColumn->addWidget(GbCalcSettings);
    // The second pane of the splitter, under the picture.
    auto* lowerArea = new QWidget(SpPicture);
    lowerArea->setLayout(lower);
    lower->setContentsMargins(0, 0, 0, 0);
    column->addWidget(SpPicture, 1);
    setCentralWidget(central);

    SbOrvel = statusBar();
    SbOrvel->setObjectName("SbOrvel");
    SbOrvelMass = NewNamed<QLabel>("SbOrvelMass", QString(), SbOrvel);
    SbOrvelSize = NewNamed<QLabel>("SbOrvelSize", QString(), SbOrvel);
    SbOrvel->addWidget(SbOrvelMass, 1);
    SbOrvel->addWidget(SbOrvelSize, 1);
    BuildWindowCommands();
    // One leak button on each construction page from the first panel to the porous material.
    LeakPage->AddLeakButtons({Pages[0], Pages[1], Pages[2], Pages[3], Pages[4], Pages[5], Pages[6]},
                             {PanelPages[0]->BbSearch, BbHelpConnections, PanelPages[1]->BbSearch, FramePages[1]->Lbfo, PanelPages[2]->BbSearch,
                              GlazingPage->TsGlazing, FacingPage->GbPorousFacingMaterial});
    BuildCompositeButtons();
    BuildElementDialogButtons();
    BuildReportCommands();
    BuildSettingsCommands();
    BuildAboutCommands();
    BuildBatchTestCommands();
    BuildCatalogueExportCommands();
    BuildPropertyCommands();
}

// ---------------------------------------------------------------------------------------
// Handlers

void TForm1::Guarded(const std::function<void()>& handler)
{
    // Only exceptions derived from std::exception are caught. The handler stops at the throw, but
    // code after the Guarded call still runs.
    try {
        handler();
    } catch (const std::exception& error) {
        Messages().Error(this, MessageTitle, QString::fromUtf8(error.what()));
    }
}

// Group 0 is kept for unregistered objects, which eventFilter passes through unchanged. textEdited
// fires only for the user's typing, not for setText, so only typing clears the results.
void TForm1::RegisterNumericField(QLineEdit* field, int group)
{
    field->setProperty("FieldGroup", group);
    field->installEventFilter(this);
    connect(field, &QLineEdit::textEdited, this, [this] { InputParameterChange(); });
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // An object without the property gives an invalid QVariant, which reads as 0.
    const int group = watched->property("FieldGroup").toInt();
    if (group == 0)
        return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The Enter key is consumed here, so the field itself never sees it.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Guarded([this] { Returnkeypress(); });
            return true;
        }
        break;
    }
    // Leaving a field calculates only for LeaveClickEnter fields; EnterOnly fields calculate only
    // on Enter.
    case QEvent::FocusOut:
        if (group == LeaveClickEnter)
            Guarded([this] { Calculate(); });
        break;
    // A click in a ClickEnter or LeaveClickEnter field calculates before the field handles the
    // press.
    case QEvent::MouseButtonPress:
        if (group == LeaveClickEnter || group == ClickEnter)
            Guarded([this] { Calculate(); });
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::ConnectHandlers()
{
    // A choice in a list runs its handler on that list, guarded.
    const auto onChoice = [this](QComboBox* list, void (TForm1::*handler)(QComboBox*)) {
        connect(list, &QComboBox::activated, this,
                [this, list, handler] { Guarded([this, list, handler] { (this->*handler)(list); }); });
    };
    connect(TsPartitionType, &QTabBar::currentChanged, this,
            [this] { Guarded([this] { TsPartitionTypeClick(); }); });
    connect(PcConstruction, &QTabWidget::currentChanged, this,
            [this](int page) { Guarded([this, page] { PcConstructionChange(page); }); });
    connect(GlazingPage->TsGlazing, &QTabBar::currentChanged, this, [this] { Guarded([this] { Calculate(); }); });

    // Four panel pages with six layers each; every layer gets the same wiring.
    for (int p = 1; p <= 4; ++p) {
        for (int l = 1; l <= 6; ++l) {
            LayerControls& c = PanelPages[static_cast<std::size_t>(p - 1)]->Layers[static_cast<std::size_t>(l - 1)];
            RegisterNumericField(c.EdThickness, LeaveClickEnter);
            onChoice(c.CbMaterialList, &TForm1::MaterialListExit);
            onChoice(c.CbCategory, &TForm1::CbCategory11Change);
            connect(c.SeNumLinings, &QSpinBox::valueChanged, this,
                    [this] { Guarded([this] { SeNumLinings11Change(); }); });
        }
        // The search prompt starts with the last search text; the search runs only when the prompt
        // is accepted.
        connect(PanelPages[static_cast<std::size_t>(p - 1)]->BbSearch, &QPushButton::clicked, this, [this] {
            Guarded([this] {
                QString text = QString::fromStdString(SearchText);
                if (AskSearchText && AskSearchText(this, text))
                    SearchLayerList(text);
            });
        });
        connect(PanelPages[static_cast<std::size_t>(p - 1)]->BbResetSearch, &QToolButton::clicked, this,
                [this] { Guarded([this] { BbResetSearch1Click(); }); });
        const TPanelPage& page = *PanelPages[static_cast<std::size_t>(p - 1)];
        // SbCopy and CopyTarget are parallel arrays; an empty entry means that page has no copy
        // button there.
        for (std::size_t k = 0; k < page.SbCopy.size(); ++k)
            if (QToolButton* copy = page.SbCopy[k])
                connect(copy, &QToolButton::clicked, this, [this, p, target = page.CopyTarget[k]] {
                    Guarded([this, p, target] {
                        CopyPanel(p, target);
                        Calculate();
                    });
                });
    }
    connect(PanelPages[0]->BbMaterialsListEditor, &QPushButton::clicked, this,
            [this] { Guarded([this] { SbMaterialsListEditorClick(); }); });
    for (std::size_t f = 0; f < FramePages.size(); ++f) {
        FrameControls& c = *FramePages[f];
        RegisterNumericField(c.EdFrameAirgap, LeaveClickEnter);
        RegisterNumericField(c.EdCoreThickness, LeaveClickEnter);
        RegisterNumericField(c.EdStudToStud, ClickEnter);
        RegisterNumericField(c.EdAbsorptionThickness, ClickEnter);
        onChoice(c.CBAbsorber, &TForm1::CBAbsorber1Change);
        onChoice(c.CbCoreType, &TForm1::CbCoreType1Change);
        connect(c.RgFrameType, &TRadioGroup::ItemClicked, this, [this] { Guarded([this] { Calculate(); }); });
        // Only frames with an absorber search button get search wiring; the reset button is wired
        // only alongside it.
        if (c.BbSearchAbs) {
            connect(c.BbSearchAbs, &QPushButton::clicked, this, [this] {
                Guarded([this] {
                    QString text = QString::fromStdString(SearchText);
                    if (AskSearchText && AskSearchText(this, text))
                        SearchAbsorberList(text);
                });
            });
            connect(c.BbResetSearchAbs, &QToolButton::clicked, this,
                    [this] { Guarded([this] { BbResetSearchAbs1Click(); }); });
        }
    }
    // The three panes are construction panels 5 to 7; PaneStep and InterlayerStep read the panel
    // at pane - 1 and the controls at pane - 5.
    for (int i = 0; i < 3; ++i) {
        PaneControls& c = GlazingPage->Panes[static_cast<std::size_t>(i)];
        RegisterNumericField(c.EdThickness, EnterOnly);
        RegisterNumericField(c.EdInterLayer, EnterOnly);
        onChoice(c.CbMaterialList, &TForm1::CbMaterialList71Change);
        const int pane = 5 + i;
        connect(c.SpbPane, &TSpinButton::UpClicked, this,
                [this, pane] { Guarded([this, pane] { PaneStep(pane, 1); }); });
        connect(c.SpbPane, &TSpinButton::DownClicked, this,
                [this, pane] { Guarded([this, pane] { PaneStep(pane, -1); }); });
        connect(c.SpbInterlayer, &TSpinButton::UpClicked, this,
                [this, pane] { Guarded([this, pane] { InterlayerStep(pane, 1); }); });
        connect(c.SpbInterlayer, &TSpinButton::DownClicked, this,
                [this, pane] { Guarded([this, pane] { InterlayerStep(pane, -1); }); });
    }
    for (QLineEdit* gap : GlazingPage->EdCavityAirgap)
        RegisterNumericField(gap, EnterOnly);
    // The expert inputs.
    RegisterNumericField(FramePages[0]->LeResistance, LeaveClickEnter);
    RegisterNumericField(GlazingPage->LeResistanceGlazing, EnterOnly);
    for (QCheckBox* argon : GlazingPage->CbArgon)
        connect(argon, &QCheckBox::clicked, this, [this] { Guarded([this] { Calculate(); }); });
    // Every change of the angle calculates at once.
    connect(SeIncidentAngle, &QSpinBox::valueChanged, this,
            [this] { Guarded([this] { Calculate(); }); });
    connect(FacingPage->CbFacingMaterialNew, &QComboBox::activated, this,
            [this] { Guarded([this] { CbFacingMaterialNewChange(); }); });
    connect(FacingPage->CbFacingMaterial, &QCheckBox::clicked, this, [this] { Guarded([this] { Calculate(); }); });
    connect(FloorCoveringPage->CbFlooringlist, &QComboBox::activated, this,
            [this] { Guarded([this] { CbFlooringlistexit(); }); });
    connect(RgSoundField, &TRadioGroup::ItemClicked, this,
            [this](int item) { Guarded([this, item] { RgSoundFieldClick(item); }); });
    ConnectFloorHandlers();
    LeakPage->ConnectHandlers();
    ConnectElementDialogs();
}

// ---------------------------------------------------------------------------------------
// Start-up and shutdown

void TForm1::SetDefaultConstruction()
{
    // Uses the first entry of the materials, glazings and absorbers lists, so each list must hold
    // at least one entry here.
    SetStartConstruction(Construction, lists_.Materials[0], lists_.Glazings[0], lists_.Absorbers[0]);
    // The absorber list of every frame page except the third, if it has entries, is set to its
    // first entry.
    for (TFramePage* f : FramePages)
        if (f->CBAbsorber->count() > 0 && f != FramePages[2])
            f->CBAbsorber->setCurrentIndex(0);

    CurrentPanel = 1;
    CurrentLayer = 1;

    // No reference spectra yet: their columns show "-50", no value.
    ClearReference1Click();
}

void TForm1::PlaceOnScreen()
{
    // With no primary screen or an empty available area, the window only takes the preferred size
    // and is not moved.
    const QScreen* screen = QApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    if (available.isEmpty()) {
        resize(PreferredWindowSize);
        return;
    }
    const QRect placed = OpeningGeometry(available, StoredWindowSize(settings_), PreferredWindowSize);
    resize(placed.size());
    move(placed.topLeft());
}

void TForm1::FormCreate()
{
    CalculationSettings.UseLamWindle = false;
    PlaceOnScreen();
    // The third frame and the fourth panel start hidden.
    PcConstruction->setTabVisible(ConstructionPage::Frame3, false);
    PcConstruction->setTabVisible(ConstructionPage::Panel4, false);

    // The folder ends in "/", so file names such as "Logo.bmp" can be appended directly.
    programSettings_.ProgramFolder =
        QDir(QCoreApplication::applicationDirPath()).absolutePath().toStdString() + "/";
    programSettings_.ShowAuralisationButtons = true;

    InitJobInfo(Construction.CurrentJob);
    Construction.CurrentJob.Initials = CurrentUserName();
    TxtInitials->setText(QString::fromStdString(Construction.CurrentJob.Initials));

    InitFileLocations(state_.Files, settings_, QtDataFolders(settings_));

    // The region and the decimal mark come from the two locale names, which may differ.
    programSettings_.LocaleRegion = LocaleRegionFromName(locale_.Region);
    units_.DecimalSeparator = DecimalSeparatorOfLocale(locale_.Numbers);
    // Without a region filter service, FirstRun is false and FormShow skips the first-run set-up.
    programSettings_.FirstRun =
        services_.InitRegionFilter ? services_.InitRegionFilter(state_.Editor, settings_, locale_.Region) : false;
    if (services_.UpgradeUserDatabaseFiles)
        services_.UpgradeUserDatabaseFiles(state_.Files, state_.Editor);

    // Reads the stored settings into the same units, options and program settings that were set
    // from the locale just above.
    ReadProgramSettings(settings_, Construction, units_, programSettings_, state_.Options);
    SetTextConditions();
    QPalette background = Panel1->palette();
    background.setColor(QPalette::Window, ColourOf(programSettings_.BackgroundColour));
    Panel1->setPalette(background);

    // Each visible entry shows its number and the file name alone: a stored path to house.oxl in
    // slot 1 shows as "1 house.oxl". An empty slot stays hidden.
    for (int n = 5; n >= 1; --n) {
        QAction* item = RecentFile[static_cast<std::size_t>(n - 1)];
        const QString name =
            QFileInfo(QString::fromStdString(programSettings_.RecentFiles[static_cast<std::size_t>(n - 1)]))
                .fileName();
        item->setVisible(!name.isEmpty());
        item->setText(name.isEmpty() ? QString() : Num(n) + " " + name);
    }

    // The lists are loaded before UpdateComboBoxes fills the controls and SetDefaultConstruction
    // takes the first entries.
    if (services_.LoadDatabasesAtStart)
        services_.LoadDatabasesAtStart(state_.Lists, state_.Files, state_.Editor);
    UpdateComboBoxes();
    SetDefaultConstruction();
    ChangeUnits(units_.UnitsOfMeasurement);
    SetDefaultFloorPages();
    LeakPage->ShowLeakFields();
    // The pages show only what the new construction uses before the window first appears:
    // the window opens at the least size of those, not of every control a page holds.
    ShowPagesForType();

    std::random_device seed;
    // Seeds std::rand from a random device, so each run starts from a different sequence.
    std::srand(seed());
    // Everything set during start-up counts as unchanged.
    MarkUnchanged();
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // shown_ keeps FormShow to the first show; later shows after a hide do nothing more.
    if (!shown_) {
        shown_ = true;
        Guarded([this] { FormShow(); });
    }
}

void TForm1::FormShow()
{
    ChangeLanguage(state_.Options.Language);
    // On a first run the region settings dialog is offered, then the databases are loaded again
    // and the lists refilled, before FirstRun is cleared.
    if (programSettings_.FirstRun) {
        if (services_.ShowRegionSettings)
            services_.ShowRegionSettings(this, state_.Editor, settings_, texts_, state_.Options);
        if (services_.LoadDatabasesAtStart)
            services_.LoadDatabasesAtStart(state_.Lists, state_.Files, state_.Editor);
        UpdateComboBoxes();
        programSettings_.FirstRun = false;
    }
    // Only the first argument is opened, and only when it is a non-empty path.
    if (!arguments_.empty() && !arguments_.front().empty())
        OpenXMLRoutine(arguments_.front());
    CbFlankingLimit->setChecked(state_.Options.ShowFlanking);
    // The standard in use, whatever the kind: an opened floor or roof rates by it as well.
    RgEvaluationStandard->SetItemIndex(state_.Options.EvaluationStandard != 0 ? 1 : 0);
#ifdef ORVEL_HAVE_DATABASES
    FillTypeNameTables(state_.Editor.TypeNames(), texts_);
#endif
    // The category names are in the interface language now; a project opened above keeps
    // the covering it holds.
    LoadFlooringComboBoxes(CoveringOnRefill::Kept);
    UpdateFloorCoverDeltaLabels();
    // Calculating shows the results for what is open, and marking unchanged afterwards keeps that
    // calculation from counting as an edit.
    Calculate();
    MarkUnchanged();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // One round of questions before any window goes: Cancel to any of them, or a save that
    // fails on the way, leaves every window open with what it holds. The calculators then go
    // before this window does; the program's end would otherwise close them after it, and
    // the composite would ask again then.
    bool goOn = false;
    Guarded([this, &goOn] {
        // The questions stop at the first that returns false; an exception also leaves goOn false,
        // so the close is refused.
        goOn = AskToSaveChanges() && AskToSaveCompositeLines() && AskToSaveOutdoorIndoorCalculation();
    });
    if (!goOn) {
        event->ignore();
        return;
    }
    Guarded([this] { CloseCompositeCalculator(); });
    HideOutdoorIndoorCalculator();
    Guarded([this] { FormClose(); });
    QMainWindow::closeEvent(event);
}

void TForm1::FormClose()
{
    WriteClosingSettings(settings_, programSettings_, state_.Options, Construction);
    // normalGeometry is the size the window has when not maximised, so a maximised window stores
    // its restored size.
    if (normalGeometry().isValid())
        StoreWindowSize(settings_, normalGeometry().size());
}

#ifdef ORVEL_HAVE_DATABASE_WINDOWS
// Bundles the reload callbacks; Load is left empty when no LoadDatabases service is given.
TReloadSteps TForm1::ListReloadSteps(std::function<void()> refill, std::function<void()> reset)
{
    TReloadSteps steps;
    steps.Lists = &state_.Lists;
    if (services_.LoadDatabases)
        steps.Load = [this] { services_.LoadDatabases(state_.Lists, state_.Files, state_.Editor); };
    steps.UpdateComboBoxes = std::move(refill);
    steps.ResetToInitialConditions = std::move(reset);
    steps.Progress = ProgressWindow;
    return steps;
}
#endif

void TForm1::SbMaterialsListEditorClick()
{
    if (!ShowMaterialsEditor)
        return;
    // The window is repainted after the modal editor closes, whatever the result.
    const bool changed = ShowMaterialsEditor(this, settings_);
    repaint();
#ifdef ORVEL_HAVE_DATABASE_WINDOWS
    if (changed) {
        // The lists are refilled; the construction the user works on stays as it was.
        const TReloadSteps steps =
            ListReloadSteps([this] { RefillListsKeepingConstruction(); }, [this] { Calculate(); });
        ReloadDatabases(steps, texts_, 0.5, this);
    } else {
        CloseProgressAfterCancel(ProgressWindow);
    }
#else
    if (changed) {
        if (services_.LoadDatabases)
            services_.LoadDatabases(state_.Lists, state_.Files, state_.Editor);
        RefillListsKeepingConstruction();
        Calculate();
    }
#endif
}

void TForm1::RefillListsKeepingConstruction()
{
    // Each layer, cavity, covering and facing holds its own copy of its material: refilling
    // the lists takes nothing from the construction, and the lists show its names again
    // (a name no longer listed is added where it is shown).
    const TConstruction kept = Construction;
    UpdateComboBoxes();
    Construction = kept;
    ShowProjectControls(false);
}

void TForm1::SetTextConditions()
{
    texts_.RainLevelType = programSettings_.RainLevelType;
    // NorthAmerica is true only for the USA and Canada regions.
    texts_.NorthAmerica = programSettings_.LocaleRegion == CountrySetting::USA ||
                                  programSettings_.LocaleRegion == CountrySetting::Canada;
}

void TForm1::ChangeLanguage(int index)
{
    // The language is stored before the texts are rebuilt, which read it from the options.
    state_.Options.Language = static_cast<std::uint8_t>(index);
    SetTextConditions();
    ::ChangeLanguage(this, texts_, state_.Options);
}

// ---------------------------------------------------------------------------------------
// Pages, construction type and layers

int TForm1::PanelNumber(int page) const
{
    // Each panel with the frame after it; the facing and the third frame go with panel 3,
    // the glazing is panel 5.
    constexpr std::array<int, ConstructionPage::Count> PanelOfPage = {1, 1, 2, 2, 3, 5, 3, 3, 4};
    // For example page 6, the facing page, gives panel 3 and page 5 gives the glazing's panel 5;
    // any page outside the range gives 1.
    return page >= 0 && page < ConstructionPage::Count ? PanelOfPage[static_cast<std::size_t>(page)] : 1;
}

int TForm1::LayerNumber(int page) const
{
    if (page == ConstructionPage::Glazing || page == ConstructionPage::Facing)
        return 1;
    // The glazing sets CurrentPanel to 5, which has no panel page, so it is held to 1 to 4: 5
    // reads the fourth panel page.
    const int panel = std::clamp(CurrentPanel, 1, 4);
    const QTabWidget* layers = PanelPages[static_cast<std::size_t>(panel - 1)]->PcPanelLayer;
    // The layer is the tab's tag divided by 100: tag 300 gives layer 3, and a tag under 100 gives
    // 0, which becomes 1.
    return std::max(1, Tag(layers->currentWidget()) / 100); // no tab shown: the first layer
}

int TForm1::ActivePanel() const
{
    return PanelNumber(PcConstruction->currentIndex());
}

int TForm1::ActiveLayer()
{
    // Updates CurrentPanel as a side effect before the layer is read.
    CurrentPanel = ActivePanel();
    return LayerNumber(PcConstruction->currentIndex());
}

void TForm1::SetPartitionType()
{
    // The type before this change decides whether the roof's rain must be started below.
    const std::uint8_t before = ConstructionType;
    const int page = PcConstruction->currentIndex();
    const int tab = TsPartitionType->currentIndex();
    // The glazing page is current but another type was chosen, so the page goes back to where it
    // was. Signals are blocked so PcConstructionChange does not run, and leftPage_ is kept in step
    // by hand.
    if (page == ConstructionPage::Glazing && tab != PartitionType::Glazing) {
        const QSignalBlocker block(PcConstruction);
        PcConstruction->setCurrentIndex(returnPage_);
        leftPage_ = returnPage_;
    }
    // Remembers the page to go back to when glazing is chosen from another page.
    if (page != ConstructionPage::Glazing && tab == PartitionType::Glazing &&
        ProgramState.ConstructionTab != ConstructionPage::Glazing)
        returnPage_ = ProgramState.ConstructionTab;
    if (tab == PartitionType::Glazing) {
        ConstructionType = PartitionType::Glazing;
        const QSignalBlocker block(PcConstruction);
        PcConstruction->setCurrentIndex(ConstructionPage::Glazing);
        leftPage_ = ConstructionPage::Glazing;
    } else {
        // currentIndex gives -1 when no tab is current; that is read as 0.
        ConstructionType = static_cast<std::uint8_t>(std::max(0, tab));
    }
    // The porous material page sets its own type, whatever the tab says.
    if (PcConstruction->currentIndex() == ConstructionPage::Facing)
        ConstructionType = PartitionType::Porous;
    // However the roof is reached (its tab, or a page left after the tab was chosen on the
    // porous-material page), it starts with rain that falls.
    if (ConstructionType == PartitionType::Roof && before != PartitionType::Roof)
        RainPage->StartRoofRain();
}

void TForm1::TsPartitionTypeClick()
{
    SetPartitionType();
    // Types 1 to 3 show cavities 3 to 5 and the others show cavities 0 to 2: with type 2, the
    // first frame shows Cavities[3].
    const bool ceilingCavities = ConstructionType >= 1 && ConstructionType <= 3;
    for (std::size_t n = 0; n < 3; ++n) {
        const TCavity& cavity = Construction.Cavities[ceilingCavities ? n + 3 : n];
        // The depth is shown in display units, multiplied by LengthFactor and written with one
        // decimal fewer than other thicknesses.
        ShowValue(FramePages[n]->EdFrameAirgap,
                  ShownFixedText(cavity.D * units_.LengthFactor, 15, units_.ThicknessDecimals - 1,
                                 units_.DecimalSeparator));
    }
    Calculate();
}

void TForm1::PcConstructionChange(int page)
{
    // leftPage_ holds the page that was current before this change, so leaving the glazing page
    // can set the tab back to Wall.
    const int left = leftPage_;
    leftPage_ = page;
    // Setting the tab emits QTabBar::currentChanged, which runs TsPartitionTypeClick as well, so a
    // page change can calculate twice.
    if (page == ConstructionPage::Glazing)
        TsPartitionType->setCurrentIndex(PartitionType::Glazing);
    else if (left == ConstructionPage::Glazing)
        TsPartitionType->setCurrentIndex(PartitionType::Wall);
    Calculate();
}

void TForm1::HideTripleGlazing()
{
    GlazingPage->LbInterlayer->setVisible(false);
    // A pane counts as laminated when the first layer of its construction panel is cored; the
    // interlayer heading shows if any pane is laminated.
    std::array<bool, 3> laminated{};
    for (std::size_t i = 0; i < 3; ++i) {
        laminated[i] = IsCored(Construction.Panels[4 + i].Layers[0].Sort);
        if (laminated[i])
            GlazingPage->LbInterlayer->setVisible(true);
    }
    // The glazing tab gives the pane count: 0 shows one pane, 1 shows two with one gap, 2 shows
    // three with two gaps. -1 is stored as GlazingType 0.
    const int kind = GlazingPage->TsGlazing->currentIndex();
    auto showPane = [&](std::size_t i, bool show) {
        PaneControls& c = GlazingPage->Panes[i];
        for (QWidget* w :
             std::initializer_list<QWidget*>{c.LbPane, c.CbMaterialList, c.LbThickness, c.EdThickness,
                                             c.SpbPane, c.LbThicknessUnits, c.LbGlazingfc})
            w->setVisible(show);
        for (QWidget* w :
             std::initializer_list<QWidget*>{c.EdInterLayer, c.SpbInterlayer, c.LbInterlayerUnits})
            w->setVisible(show && laminated[i]);
    };
    auto showGap = [&](std::size_t g, bool show) {
        GlazingPage->LbCavityAirgap[g]->setVisible(show);
        GlazingPage->EdCavityAirgap[g]->setVisible(show);
        GlazingPage->LbCavityAirgapUnits[g]->setVisible(show);
        GlazingPage->LbfoG[g]->setVisible(show);
    };
    showPane(0, true);
    showPane(1, kind >= 1);
    showPane(2, kind >= 2);
    showGap(0, kind >= 1);
    showGap(1, kind >= 2);
    ProgramState.GlazingType = static_cast<std::uint8_t>(std::clamp(kind, 0, 2));
}

void TForm1::PaneStep(int pane, int direction)
{
    const char separator = units_.DecimalSeparator;
    TPlate& layer = Construction.Panels[static_cast<std::size_t>(pane - 1)].Layers[0];
    const double step = PaneStepMetres(units_) * direction;
    // Both skins move by the same step, each held at 2 mm at least: in millimetres, a 4 mm skin
    // stepped down becomes 3 mm, and a 2 mm skin stays 2 mm.
    layer.SideA.Thickness = std::max(SmallestSkin, layer.SideA.Thickness + step);
    layer.SideB.Thickness = std::max(SmallestSkin, layer.SideB.Thickness + step);
    QLineEdit* field = GlazingPage->Panes[static_cast<std::size_t>(pane - 5)].EdThickness;
    // Only isotropic and cored panes have their field updated; other kinds change only in the
    // construction.
    if (layer.Sort == MatType::Isotropic || IsCored(layer.Sort))
        ShowValue(field, FiniteGeneralText(SkinsThickness(layer) * units_.LengthFactor, 3, separator));
    Calculate();
}

void TForm1::InterlayerStep(int pane, int direction)
{
    TPlate& layer = Construction.Panels[static_cast<std::size_t>(pane - 1)].Layers[0];
    // The core never goes below one step: 0.76 mm stepped down gives 0.38 mm, and a further step
    // down stays 0.38 mm.
    layer.Core.T = std::max(InterlayerStepMetres, layer.Core.T + InterlayerStepMetres * direction);
    ShowValue(GlazingPage->Panes[static_cast<std::size_t>(pane - 5)].EdInterLayer,
              FiniteGeneralText(layer.Core.T * units_.LengthFactor, 2, units_.DecimalSeparator));
    Calculate();
}

void TForm1::CopyPanel(int source, int target)
{
    // Turned off before the lining counts are set below, so those spin box changes run no
    // calculation through SeNumLinings11Change.
    liningChangesActive_ = false;
    const auto s = static_cast<std::size_t>(source - 1);
    const auto t = static_cast<std::size_t>(target - 1);
    for (std::size_t l = 0; l < 6; ++l) {
        LayerControls& from = PanelPages[s]->Layers[l];
        LayerControls& to = PanelPages[t]->Layers[l];
        // The material is copied by its position in the list, and only when the target list has
        // that position.
        const int item = from.CbMaterialList->currentIndex();
        if (item >= 0 && item < to.CbMaterialList->count())
            to.CbMaterialList->setCurrentIndex(item);
        ShowValue(to.EdThickness, from.EdThickness->text());
        to.SeNumLinings->setValue(Construction.Panels[s].Layers[l].NumberOfLinings);
        // The construction layer is copied as well, so the model matches the controls even where
        // the list position could not be copied.
        Construction.Panels[t].Layers[l] = Construction.Panels[s].Layers[l];
    }
    RefreshLayerFields();
    // The profile name is copied only between panels 1 to 3.
    if (source <= 3 && target <= 3)
        PanelPages[t]->LbProfileName->setText(PanelPages[s]->LbProfileName->text());
}

void TForm1::SeNumLinings11Change()
{
    if (liningChangesActive_)
        Calculate();
}

void TForm1::InputParameterChange()
{
    // Every figure of the last calculation goes, so that none stands beside a new entry:
    // the headline keeps only its rating's name until the entry is taken.
    LbSTC->setText(QString::fromStdString(programSettings_.RatingName) + " ");
    ClearResultsTables();
    Chart1->setVisible(false);
    for (TFramePage* f : FramePages)
        f->Lbfo->clear();
    for (QLabel* label : GlazingPage->LbfoG)
        label->clear();
}

void TForm1::Returnkeypress()
{
    Calculate();
}

void TForm1::RgSoundFieldClick(int item)
{
    // Only item 1 sets the free field; any other item gives the random field.
    Construction.SoundFieldSettings.TypeOfSoundField = item == 1 ? 1 : 0;
    const QColor panel(0, 90, 138);
    const QColor text(214, 214, 214);
    // The rating panel's colours swap: dark blue with light text for the random field, and the
    // reverse for the free field.
    const bool random = Construction.SoundFieldSettings.TypeOfSoundField == 0;
    QPalette palette = PnSTC->palette();
    palette.setColor(QPalette::Window, random ? panel : text);
    palette.setColor(QPalette::WindowText, random ? text : panel);
    PnSTC->setPalette(palette);
    LbSTC->setPalette(palette);
    Calculate();
}

// The argument is ignored; every step reads the current units from units_.
void TForm1::ChangeUnits(int /*units: the current setting counts*/)
{
    SetUnitLabels(units_, texts_);
    SetRoundCavityDepths(Construction.Cavities, units_);
    // The element dialogs get their own copy of the units, taken as they are now.
    ElementDialogs.Units = units_;
    const QString unit = QString::fromStdString(texts_.txtUnitThicknessBracketed);
    for (TPanelPage* panel : PanelPages)
        for (LayerControls& c : panel->Layers)
            c.LbThicknessUnits->setText(unit);
    for (PaneControls& c : GlazingPage->Panes) {
        c.LbThicknessUnits->setText(unit);
        c.LbInterlayerUnits->setText(unit);
    }
    for (QLabel* label : GlazingPage->LbCavityAirgapUnits)
        label->setText(unit);
    for (TFramePage* f : FramePages)
        for (QLabel* label :
             {f->LbThicknessUnitsAG, f->LbThicknessUnitsSS, f->LbAbsorberThicknessUnits, f->LbCoreThicknessUnits})
            label->setText(unit);
    ShowFloorUnits();
    RefreshLayerFields();
    LeakPage->ShowLeakFields();
    ShowOutdoorIndoorUnits();
}
