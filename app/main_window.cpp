#include "app/main_window.h"

#include "app/construction_defaults.h"
#include "app/controls.h"
#include "app/floor_pages.h"
#include "app/editor_window_texts.h"
#include "app/language_switch.h"
#include "app/leak_depth.h"
#include "app/leak_page.h"
#include "widgets/message_box.h"
#include "app/message_box_notifier.h"
#include "app/picture_splitter.h"
#include "app/program_settings.h"
#include "app/qt_settings_store.h"
#include "app/results_chart.h"
#include "app/search_prompt.h"
#include "app/tool_bar_pictures.h"
#include "app/window_placement.h"

#include "engine/calculation_core.h"
#include "engine/display_units.h"
#include "engine/engine_error.h"
#include "engine/file_locations.h"
#include "engine/interface_texts.h"
#include "engine/job_info.h"
#include "engine/number_format.h"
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
#include <cmath>
#include <random>

namespace {

QString Num(int n)
{
    return QString::number(n);
}

QString General(double value, int precision)
{
    return QString::fromStdString(FormatGeneral(value, precision, LocaleDecimalSeparator));
}

QString Fixed(double value, int decimals)
{
    return QString::fromStdString(FormatFixed(value, 15, std::max(0, decimals), LocaleDecimalSeparator));
}

bool IsCored(const TPlate& plate)
{
    return plate.Sort == MatType::ElasticCore || plate.Sort == MatType::InElasticCore;
}

double PaneStepMetres(const TDisplayUnits& units)
{
    return units.UnitsOfMeasurement == 1 ? 0.0015875 : 0.001; // 1/16 inch or 1 mm
}

constexpr double InterlayerStepMetres = 0.00038;
constexpr double SmallestSkin = 0.002;

// A free field at grazing incidence drives no panel: the angle stops short of it.
constexpr int MaximumIncidentAngle = 85;

// The results page that holds the one-third-octave table.
constexpr int ResultsTablePage = 1;

QLabel* MakeLabel(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QLineEdit* MakeField(const QString& name, QWidget* parent, int width = 70)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setMaximumWidth(width);
    field->setAlignment(Qt::AlignRight);
    return field;
}

QComboBox* MakeList(const QString& name, QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(28);
    list->setMaxVisibleItems(20);
    return list;
}

QPushButton* MakeButton(const QString& name, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

QToolButton* MakeToolButton(const QString& name, const QString& text, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    return button;
}

} // namespace

TForm1::TForm1(TOrvelState& state, SettingsStore& settings, StartupServices services, std::string localeName,
               QStringList arguments, QWidget* parent)
    : QMainWindow(parent), state_(state), units_(state.Units), programSettings_(state.ProgramSettings),
      referenceSpectra_(state.ReferenceSpectra), lists_(state.Lists), texts_(InterfaceTexts), settings_(settings),
      services_(std::move(services)), localeName_(std::move(localeName)), arguments_(std::move(arguments))
{
    setObjectName("Form1");
    AskSearchText = [this](QWidget* owner, QString& text) {
        // The prompt keeps what was typed, even when cancelled, and offers it next time.
        TFmSearchString prompt(text, state_.Options, owner);
        const bool ok = Messages().Run(prompt) == QDialog::Accepted;
        text = prompt.Text();
        SearchText = text.toStdString();
        return ok;
    };
#ifdef ORVEL_HAVE_DATABASE_WINDOWS
    ShowMaterialsEditor = [this](QWidget* owner, SettingsStore& store) {
        TMaterialsEditorForm editor(state_.Editor, store, units_, state_.Options, texts_, owner);
        editor.ProgressWindow = ProgressWindow;
        SetLanguageEditorWindows(&editor, state_.Options);
        // Its floor coverings are rated on this window's floor.
        editor.RatingFloorPartition = Construction.Partition;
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
    BuildWindow();
    BuildListenButtons();
    // The window's own texts are the English ones until a language is applied.
    TInterfaceTexts formTexts;
    SetEnglishTableTexts(formTexts, LanguageSettings{});
    SetEnglishMainWindowTexts(this, formTexts, state_.Options);
    ConnectHandlers();
    FormCreate();
    BuildOutdoorIndoorCalculator();
    SetToolBarPictures(findChild<QToolBar*>("ToolBar1"));
}

TForm1::~TForm1() = default;

// ---------------------------------------------------------------------------------------
// Building the window

void TForm1::BuildMenus()
{
    QMenu* file = menuBar()->addMenu("File");
    file->setObjectName("File2");
    for (int n = 0; n < 5; ++n) {
        RecentFile[static_cast<std::size_t>(n)] = file->addAction(QString());
        RecentFile[static_cast<std::size_t>(n)]->setObjectName("RecentFile" + Num(n + 1));
        RecentFile[static_cast<std::size_t>(n)]->setVisible(false);
    }
    file->addSeparator();
    Exit1 = file->addAction("Exit");
    Exit1->setObjectName("Exit1");
    connect(Exit1, &QAction::triggered, this, &QWidget::close);
    BuildFileCommands(file);

    QMenu* tools = menuBar()->addMenu("Tools");
    tools->setObjectName("Print1");
    Calculate1 = tools->addAction("Calculate");
    Calculate1->setObjectName("Calculate1");
    Calculate1->setShortcut(Qt::Key_F9);
    connect(Calculate1, &QAction::triggered, this, [this] { Guarded([this] { Calculate(); }); });
    MiEditor = tools->addAction("Materials Editor...");
    MiEditor->setObjectName("MiEditor");
    connect(MiEditor, &QAction::triggered, this,
            [this] { Guarded([this] { SbMaterialsListEditorClick(); }); });
    Copy121 = tools->addAction("Copy 1-2");
    Copy121->setObjectName("Copy121");
    connect(Copy121, &QAction::triggered, this, [this] {
        Guarded([this] {
            CopyPanel(1, 2);
            Calculate();
        });
    });
    BuildClipboardCommands(tools);
    BuildComparisonCommands(tools);
    BuildCompositeCommands(tools);
}

QWidget* TForm1::BuildLayerTab(int panel, int layer)
{
    LayerControls& c = Layers[static_cast<std::size_t>(panel - 1)][static_cast<std::size_t>(layer - 1)];
    const QString pl = Num(panel) + Num(layer);
    auto* tab = new QWidget;
    tab->setObjectName("TsLayer" + pl);
    SetTag(tab, 100 * layer);
    c.TsLayer = tab;

    auto* grid = new QGridLayout(tab);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    if (panel <= 3)
        c.LbMaterial = MakeLabel("LbMaterial" + pl, "Material", tab);
    else
        c.LbMaterial = new QLabel("Material", tab);
    c.CbMaterialList = MakeList("CbMaterialList" + pl, tab);
    SetTag(c.CbMaterialList, 10 * panel + layer);
    c.LbCategory = MakeLabel("LbCategory" + pl, "Category", tab);
    c.CbCategory = MakeList("CbCategory" + pl, tab);
    c.CbCategory->setMinimumContentsLength(14);
    c.CbCategory->addItems({"All", "Gypsum", "Masonry", "Wood", "Fibre cement", "Glazing", "Insulated Panel",
                            "Profiled Metal", "Other"});
    c.LbThickness = MakeLabel("LbThickness" + pl, "Thickness", tab);
    c.EdThickness = MakeField("EdThickness" + pl, tab);
    c.LbThicknessUnits = MakeLabel(panel <= 3 ? "LbThicknessUnits" + pl : QString(), "(mm)", tab);
    c.LbNumLinings = MakeLabel("LbNumLinings" + pl, "Number of linings", tab);
    c.SeNumLinings = new QSpinBox(tab);
    c.SeNumLinings->setObjectName("SeNumLinings" + pl);
    c.SeNumLinings->setAlignment(Qt::AlignCenter);
    // Panel 1 keeps at least one sheet in its first layer and at most four in layers 3 to 6.
    const int lowest = (panel == 1 && layer == 1) ? 1 : 0;
    const int highest = (panel == 1 && layer >= 3) ? 4 : 20;
    c.SeNumLinings->setRange(lowest, highest);
    c.SeNumLinings->setValue(layer == 1 ? 1 : 0);
    c.BbMaterialProps = MakeButton("BbMaterialProps" + pl, "Material Properties", tab);

    grid->addWidget(c.LbMaterial, 0, 0);
    grid->addWidget(c.CbMaterialList, 0, 1, 1, 4);
    grid->addWidget(c.LbCategory, 1, 0);
    grid->addWidget(c.CbCategory, 1, 1, 1, 2);
    grid->addWidget(c.LbThickness, 2, 0);
    auto* thickness = new QHBoxLayout;
    thickness->addWidget(c.EdThickness);
    thickness->addWidget(c.LbThicknessUnits);
    thickness->addStretch();
    grid->addLayout(thickness, 2, 1);
    grid->addWidget(c.LbNumLinings, 2, 2, Qt::AlignRight);
    grid->addWidget(c.SeNumLinings, 2, 3);
    grid->addWidget(c.BbMaterialProps, 3, 1, 1, 2, Qt::AlignLeft);
    grid->setColumnStretch(4, 1);
    grid->setRowStretch(4, 1);
    return tab;
}

QWidget* TForm1::BuildPanelPage(int panel)
{
    const auto p = static_cast<std::size_t>(panel - 1);
    static const char* pageNames[] = {"Panel_1_Page", "Panel_2_Page", "Panel_3_Page", "Panel_4_Page"};
    static const char* layerControlNames[] = {"PcPanel1Layer", "PcPanel2Layer", "PcPanel3layer",
                                              "PcPanel4layer"};
    auto* page = new QWidget;
    page->setObjectName(pageNames[p]);
    auto* column = new QVBoxLayout(page);

    PcPanelLayer[p] = new QTabWidget(page);
    PcPanelLayer[p]->setObjectName(layerControlNames[p]);
    for (int layer = 1; layer <= 6; ++layer)
        PcPanelLayer[p]->addTab(BuildLayerTab(panel, layer), "Layer " + Num(layer));
    column->addWidget(PcPanelLayer[p]);

    auto* commands = new QHBoxLayout;
    BbSearch[p] = MakeButton("BbSearch" + Num(panel), "Search", page);
    BbResetSearch[p] = MakeToolButton("BbResetSearch" + Num(panel), QString::fromUtf8("\u21BA"), page);
    BbResetSearch[p]->setEnabled(false);
    commands->addWidget(BbSearch[p]);
    commands->addWidget(BbResetSearch[p]);
    if (panel == 1) {
        BbMaterialsListEditor = MakeButton("BbMaterialsListEditor", "Materials List Editor", page);
        commands->addWidget(BbMaterialsListEditor);
        connect(BbMaterialsListEditor, &QPushButton::clicked, this,
                [this] { Guarded([this] { SbMaterialsListEditorClick(); }); });
    }
    commands->addStretch();
    static const int copyTargets[3][2] = {{2, 3}, {1, 3}, {1, 2}};
    if (panel <= 3)
        for (int target : copyTargets[p]) {
            auto* copy = MakeToolButton("SbCopy" + Num(panel) + "to" + Num(target),
                                        Num(panel) + QString::fromUtf8(" \u2192 ") + Num(target), page);
            copy->setToolTip("copy panel " + Num(panel) + " parameters to panel " + Num(target));
            commands->addWidget(copy);
            connect(copy, &QToolButton::clicked, this, [this, panel, target] {
                Guarded([this, panel, target] {
                    CopyPanel(panel, target);
                    Calculate();
                });
            });
        }
    column->addLayout(commands);

    GbPanelProperties[p] = new QGroupBox("Panel Properties", page);
    GbPanelProperties[p]->setObjectName("GbPanelProperties" + Num(panel));
    auto* properties = new QGridLayout(GbPanelProperties[p]);
    LbSurfaceMass[p] = MakeLabel("LbSurfaceMass" + Num(panel), "Surface mass", GbPanelProperties[p]);
    LbSurfaceMassValue[p] = MakeLabel("LbSurfaceMassValue" + Num(panel), QString(), GbPanelProperties[p]);
    LbPanelfc[p] = MakeLabel("LbPanelfc" + Num(panel), "Critical frequency", GbPanelProperties[p]);
    LbPanelfcValue[p] = MakeLabel("LbPanelfcValue" + Num(panel), QString(), GbPanelProperties[p]);
    properties->addWidget(LbSurfaceMass[p], 0, 0);
    properties->addWidget(LbSurfaceMassValue[p], 0, 1);
    properties->addWidget(LbPanelfc[p], 0, 2);
    properties->addWidget(LbPanelfcValue[p], 0, 3);
    if (panel <= 3) {
        static const char* profileNames[] = {"LbProfileNameP1", "LbProfilenameP3", "LbProfileNameP5"};
        LbProfileName[p] = MakeLabel(profileNames[p], QString(), GbPanelProperties[p]);
        properties->addWidget(LbProfileName[p], 1, 0, 1, 4);
    }
    PanelDataLabels& labels = PanelData[p];
    labels.Lbfdil = MakeLabel("Lbfdil" + Num(panel), QString(), GbPanelProperties[p]);
    labels.LbPanelf11 = MakeLabel("LbPanel" + Num(panel) + "f11", QString(), GbPanelProperties[p]);
    labels.Lbfs = MakeLabel("Lbfs" + Num(panel), QString(), GbPanelProperties[p]);
    labels.LbMaterialType = MakeLabel("LbMaterialType" + Num(panel), QString(), GbPanelProperties[p]);
    labels.LbMaterialType->setVisible(false);
    properties->addWidget(labels.LbPanelf11, 2, 0, 1, 2);
    properties->addWidget(labels.Lbfs, 2, 2, 1, 2);
    properties->addWidget(labels.Lbfdil, 3, 0, 1, 2);
    properties->addWidget(labels.LbMaterialType, 3, 2, 1, 2);
    if (panel == 2 || panel == 3) {
        LbPanelSTC[p - 1] = MakeLabel("LbPanelSTC" + Num(panel), QString(), GbPanelProperties[p]);
        properties->addWidget(LbPanelSTC[p - 1], 4, 0, 1, 2);
    }
    properties->setColumnStretch(1, 1);
    properties->setColumnStretch(3, 1);
    column->addWidget(GbPanelProperties[p]);
    return page;
}

QWidget* TForm1::BuildFramePage(int frame)
{
    const auto f = static_cast<std::size_t>(frame - 1);
    FrameControls& c = Frames[f];
    static const char* pageNames[] = {"FramePage", "TsFrame2", "TsFrame3"};
    static const char* absorberLists[] = {"CBAbsorber1", "CbAbsorber2", "CbAbsorber3"};
    static const char* absorptionLabels[] = {"LbCavityAbsorption", "LbCavity2Absorption",
                                             "LbCavity3Absorption"};
    static const char* foLabels[] = {"Lbfo", "LbfoA", "LbfoB"};
    const QString n = Num(frame);
    auto* page = new QWidget;
    page->setObjectName(pageNames[f]);
    auto* row = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    row->addLayout(left, 0);

    c.GbCavityParameters = new QGroupBox("Cavity Parameters", page);
    c.GbCavityParameters->setObjectName("GbCavityParameters" + n);
    auto* grid = new QGridLayout(c.GbCavityParameters);
    c.LbAirgap = MakeLabel("LbAirgap" + n, "Air gap", c.GbCavityParameters);
    c.EdFrameAirgap = MakeField("EdFrameAirgap" + n, c.GbCavityParameters);
    c.LbThicknessUnitsAG = MakeLabel("LbThicknessUnitsAG" + n, "(mm)", c.GbCavityParameters);
    c.LbStudToStud = MakeLabel("LbStudToStud" + n, "Stud spacing", c.GbCavityParameters);
    c.EdStudToStud = MakeField("EdStudToStud" + n, c.GbCavityParameters);
    c.LbThicknessUnitsSS = MakeLabel("LbThicknessUnitsSS" + n, "(mm)", c.GbCavityParameters);
    c.LbCavityAbsorption = MakeLabel(absorptionLabels[f], "Cavity absorption", c.GbCavityParameters);
    c.CBAbsorber = MakeList(absorberLists[f], c.GbCavityParameters);
    SetTag(c.CBAbsorber, 100 * (frame - 1));
    c.LbAbsorberThickness = MakeLabel("LbAbsorberThickness" + n, "Thickness", c.GbCavityParameters);
    c.EdAbsorptionThickness = MakeField("EdAbsorptionThickness" + n, c.GbCavityParameters);
    c.LbAbsorberThicknessUnits =
        MakeLabel("LbThicknessUnitsW" + Num(frame == 1 ? 2 : 4 * frame - 2), "(mm)", c.GbCavityParameters);
    // One value to a row beside the frame types: every label keeps its whole text.
    c.CBAbsorber->setMinimumContentsLength(24);
    grid->addWidget(c.LbAirgap, 0, 0);
    grid->addWidget(c.EdFrameAirgap, 0, 1);
    grid->addWidget(c.LbThicknessUnitsAG, 0, 2);
    grid->addWidget(c.LbStudToStud, 1, 0);
    grid->addWidget(c.EdStudToStud, 1, 1);
    grid->addWidget(c.LbThicknessUnitsSS, 1, 2);
    grid->addWidget(c.LbCavityAbsorption, 2, 0, 1, 4);
    grid->addWidget(c.CBAbsorber, 3, 0, 1, 4);
    grid->addWidget(c.LbAbsorberThickness, 4, 0);
    grid->addWidget(c.EdAbsorptionThickness, 4, 1);
    grid->addWidget(c.LbAbsorberThicknessUnits, 4, 2);
    if (frame <= 2) {
        c.BbSearchAbs = MakeButton("BbSearchAbs" + n, "Search", c.GbCavityParameters);
        c.BbResetSearchAbs =
            MakeToolButton("BbResetSearchAbs" + n, QString::fromUtf8("\u21BA"), c.GbCavityParameters);
        c.BbResetSearchAbs->setEnabled(false);
        auto* search = new QHBoxLayout;
        search->addWidget(c.BbSearchAbs);
        search->addWidget(c.BbResetSearchAbs);
        search->addStretch();
        grid->addLayout(search, 5, 0, 1, 4);
    }
    if (frame == 1) {
        // Expert mode: the flow resistivity the cavity model takes for every frame cavity.
        LbResistance = MakeLabel("LbResistance", "Flow resistivity", c.GbCavityParameters);
        grid->addWidget(LbResistance, 6, 0);
        LeResistance = MakeField("LeResistance", c.GbCavityParameters);
        LeResistance->setToolTip("Flow resistivity of the cavity model, for every frame cavity");
        grid->addWidget(LeResistance, 6, 1);
        LbResistanceUnits = MakeLabel("LbResistanceUnits", "Rayl/m", c.GbCavityParameters);
        grid->addWidget(LbResistanceUnits, 6, 2);
    }
    grid->setColumnStretch(3, 1);
    left->addWidget(c.GbCavityParameters);

    c.GbUnderlay = new QGroupBox("Underlay Parameters", page);
    c.GbUnderlay->setObjectName("GbUnderlay" + n);
    auto* underlay = new QGridLayout(c.GbUnderlay);
    c.CbCoreType = MakeList("CbCoreType" + n, c.GbUnderlay);
    c.CbCoreType->setMinimumContentsLength(22);
    SetTag(c.CbCoreType, 100 * (frame + 2));
    c.EdCoreThickness = MakeField("EdCoreThickness" + n, c.GbUnderlay);
    c.LbCoreThicknessUnits = MakeLabel(QString(), "(mm)", c.GbUnderlay);
    underlay->addWidget(c.CbCoreType, 0, 0, 1, 3);
    underlay->addWidget(MakeLabel(QString(), "Thickness", c.GbUnderlay), 1, 0);
    underlay->addWidget(c.EdCoreThickness, 1, 1);
    underlay->addWidget(c.LbCoreThicknessUnits, 1, 2);
    underlay->setColumnStretch(3, 1);
    left->addWidget(c.GbUnderlay);

    c.Lbfo = MakeLabel(foLabels[f], "Mass-air-mass resonance", page);
    left->addWidget(c.Lbfo);
    left->addStretch();

    c.RgFrameType = new TRadioGroup("RgFrameType" + n, 2, page);
    c.RgFrameType->setTitle("Frame type");
    QStringList frameItems;
    for (int i = 0; i < 19; ++i)
        frameItems << QString();
    c.RgFrameType->SetItems(frameItems);
    c.RgFrameType->SetItemIndex(0);
    c.RgCeilingFrame = new TRadioGroup("RgCeilingFrame" + n, 1, page);
    c.RgCeilingFrame->setTitle("Frame type");
    QStringList ceilingItems;
    for (int i = 0; i < 10; ++i)
        ceilingItems << QString();
    c.RgCeilingFrame->SetItems(ceilingItems);
    c.RgCeilingFrame->SetItemIndex(0);
    // The frame types decide how low the page can be: their gaps give way first.
    c.RgFrameType->SetClosableGaps(true);
    c.RgCeilingFrame->SetClosableGaps(true);
    auto* right = new QVBoxLayout;
    right->setSpacing(2);
    right->addWidget(c.RgFrameType);
    right->addWidget(c.RgCeilingFrame);
    right->addStretch();
    row->addLayout(right, 1);
    return page;
}

QWidget* TForm1::BuildGlazingPage()
{
    auto* page = new QWidget;
    page->setObjectName("DoubleGlazingPage");
    auto* column = new QVBoxLayout(page);
    TsGlazing = new QTabBar(page);
    TsGlazing->setObjectName("TsGlazing");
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
    LbGlass = MakeLabel("LbGlass", "Glass", page);
    LbInterlayer = MakeLabel("LbInterlayer", "Interlayer", page);
    grid->addWidget(LbGlass, 0, 2);
    grid->addWidget(LbInterlayer, 0, 5);
    static const char* paneNames[] = {"Inner pane", "Outer pane", "Third pane"};
    int row = 1;
    for (int i = 0; i < 3; ++i) {
        PaneControls& c = Panes[static_cast<std::size_t>(i)];
        const QString n = Num(5 + i) + "1";
        c.LbPane = MakeLabel("LbPane" + n, paneNames[i], page);
        c.CbMaterialList = MakeList("CbMaterialList" + n, page);
        SetTag(c.CbMaterialList, 10 * (5 + i) + 1);
        // The list spans the narrow thickness columns; where a language's longer captions
        // leave less room, it shortens the glass's name rather than widen the page.
        c.CbMaterialList->setMinimumWidth(c.CbMaterialList->minimumSizeHint().width() * 3 / 4);
        c.LbThickness = MakeLabel("LbThickness" + n, "Thickness", page);
        c.EdThickness = MakeField("EdThickness" + n, page, 60);
        c.SpbPane = new TSpinButton("SpbPane" + n, page);
        c.LbThicknessUnits = MakeLabel("LbThicknessUnitsP" + Num(7 + i), "(mm)", page);
        c.EdInterLayer = MakeField("EdInterLayer" + n, page, 60);
        c.SpbInterlayer = new TSpinButton("SpbInterlayer" + n, page);
        c.LbInterlayerUnits = MakeLabel(i == 0 ? "Label27" : (i == 1 ? "Label43" : QString()), "(mm)", page);
        c.LbGlazingfc = MakeLabel("LbGlazingfc" + Num(i + 1), QString(), page);
        grid->addWidget(c.LbPane, row, 0);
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
        if (i < 2) {
            const auto g = static_cast<std::size_t>(i);
            LbCavityAirgap[g] = MakeLabel(i == 0 ? "Label24" : "Label47", "Space between panes", page);
            EdCavityAirgap[g] = MakeField("EdCavityAirgap" + Num(6 + i), page, 60);
            LbCavityAirgapUnits[g] = MakeLabel(QString(), "(mm)", page);
            LbfoG[g] = MakeLabel(i == 0 ? "LbfoGA" : "LbfoGB", "Hz", page);
            // Expert mode: the gap filled with argon in place of air.
            auto* argon = new QCheckBox("Argon filled", page);
            argon->setObjectName(i == 0 ? "CbArgon1" : "CbArgon2");
            CbArgon[g] = argon;
            grid->addWidget(LbCavityAirgap[g], row, 0, 1, 2);
            grid->addWidget(EdCavityAirgap[g], row, 2);
            grid->addWidget(LbCavityAirgapUnits[g], row, 4);
            grid->addWidget(argon, row, 5, 1, 2);
            grid->addWidget(LbfoG[g], row, 7, 1, 2);
            ++row;
        }
    }
    // Expert mode: the gaps' flow resistivity in place of the model's; empty, the model's own.
    auto* resistance = new QHBoxLayout;
    LbResistanceGlazing = MakeLabel("LbResistanceGlazing", "Flow resistivity of the gaps", page);
    resistance->addWidget(LbResistanceGlazing);
    LeResistanceGlazing = MakeField("LeResistanceGlazing", page);
    LeResistanceGlazing->setPlaceholderText("model");
    resistance->addWidget(LeResistanceGlazing);
    LbResistanceGlazingUnits = MakeLabel("LbResistanceGlazingUnits", "Rayl/m", page);
    resistance->addWidget(LbResistanceGlazingUnits);
    resistance->addStretch();
    grid->addLayout(resistance, row, 0, 1, 9);
    grid->setColumnStretch(9, 1);
    column->addLayout(grid);
    LbGlazingGap[0] = MakeLabel("LbGlazingGap1", QString(), page);
    LbGlazingGap[1] = MakeLabel("LbGlazingGap2", QString(), page);
    LbGlazingWarning = MakeLabel("LbGlazingWarning", QString(), page);
    LbGlazingWarning->setWordWrap(true);
    for (QLabel* warning : {LbGlazingGap[0], LbGlazingGap[1], LbGlazingWarning}) {
        warning->setStyleSheet("color: #b00000;");
        column->addWidget(warning);
    }
    column->addStretch();
    return page;
}

QWidget* TForm1::BuildFacingPage()
{
    auto* page = new QWidget;
    page->setObjectName("FacingPage");
    auto* column = new QVBoxLayout(page);
    GbPorousFacingMaterial = new QGroupBox("Porous Material properties", page);
    GbPorousFacingMaterial->setObjectName("GbPorousFacingMaterial");
    auto* grid = new QGridLayout(GbPorousFacingMaterial);
    LbFacingMaterial = MakeLabel("LbFacingMaterial", "Porous material", GbPorousFacingMaterial);
    CbFacingMaterialNew = MakeList("CbFacingMaterialNew", GbPorousFacingMaterial);
    CbFacingMaterial = new QCheckBox("Add to overall construction", GbPorousFacingMaterial);
    CbFacingMaterial->setObjectName("CbFacingMaterial");
    LbAbsorberThickness = MakeLabel("LbAbsorberThickness", "Thickness", GbPorousFacingMaterial);
    LbFacingThicknessValue = MakeLabel("LbFacingThicknessValue", QString(), GbPorousFacingMaterial);
    grid->addWidget(LbFacingMaterial, 0, 0);
    grid->addWidget(CbFacingMaterialNew, 0, 1);
    grid->addWidget(LbAbsorberThickness, 1, 0);
    grid->addWidget(LbFacingThicknessValue, 1, 1);
    grid->addWidget(CbFacingMaterial, 2, 0, 1, 2);
    grid->setColumnStretch(2, 1);
    column->addWidget(GbPorousFacingMaterial);
    column->addStretch();
    return page;
}

QWidget* TForm1::BuildFloorCoveringPanel()
{
    auto* panel = new QGroupBox;
    panel->setObjectName("PnFloorCovering");
    auto* grid = new QGridLayout(panel);
    LbFloorCover = MakeLabel("LbFloorCover", "Floor covering", panel);
    CbFlooringlist = MakeList("CbFlooringlist", panel);
    CbFlooringlist->setMinimumContentsLength(24);
    LbFloorCategory = MakeLabel("LbFloorCategory", "Category", panel);
    CbFloorCategory = MakeList("CbFloorCategory", panel);
    CbFloorCategory->setMinimumContentsLength(14);
    grid->addWidget(LbFloorCover, 0, 0, 1, 2);
    grid->addWidget(CbFlooringlist, 1, 0, 1, 2);
    grid->addWidget(LbFloorCategory, 2, 0);
    grid->addWidget(CbFloorCategory, 2, 1);
    grid->setRowStretch(3, 1);
    PnFloorCovering = panel;
    return panel;
}

QWidget* TForm1::BuildResultsArea()
{
    auto* area = new QWidget;
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);

    column->addWidget(BuildRatingRow(area));
    // The accuracy indicator sits in the rating panel's right edge.
    ShAccuracy = MakeLabel("ShAccuracy", QString(), PnSTC);
    // Under the standard's toggle, clear of the adaptation terms and their range.
    ShAccuracy->setGeometry(PnSTC->width() - 16, 24, 12, 12);
    ShAccuracy->setFrameShape(QFrame::Box);

    PcResults = new QTabWidget(area);
    PcResults->setObjectName("PcResults");
    PcResults->addTab(BuildGraphPage(), "Graph");
    PcResults->addTab(BuildTablePage(), "Table");
    PcResults->addTab(BuildDescriptionPage(), "Description");

    auto* header = new QWidget;
    header->setObjectName("TabSheet7");
    auto* form = new QFormLayout(header);
    TxtJobNo = new QLineEdit(header);
    TxtJobNo->setObjectName("TxtJobNo");
    TxtJobNo->setMaxLength(7);
    TxtJobName = new QLineEdit(header);
    TxtJobName->setObjectName("TxtJobName");
    TxtJobName->setMaxLength(20);
    TxtInitials = new QLineEdit(header);
    TxtInitials->setObjectName("TxtInitials");
    TxtInitials->setMaxLength(24);
    form->addRow(MakeLabel("JobNo", "Job No.", header), TxtJobNo);
    form->addRow(MakeLabel("Label2", "Job Name", header), TxtJobName);
    form->addRow(MakeLabel("Label3", "Initials", header), TxtInitials);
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
    tablePage->setMinimumWidth(
        std::max(1, tablePage->minimumSizeHint().width() - Panel5->minimumSizeHint().width()));
    column->addLayout(resultsRow, 1);
    // The table page shows what the narrow table shows, and more: the room goes to it.
    connect(PcResults, &QTabWidget::currentChanged, this,
            [this](int page) { Panel5->setVisible(page != ResultsTablePage); });

    GbCalcSettings = new QGroupBox("Calculation Settings", area);
    GbCalcSettings->setObjectName("GbCalcSettings");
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
    connect(RgEvaluationStandard, &TRadioGroup::ItemClicked, this,
            [this](int item) { Guarded([this, item] { RgEvaluationStandardClick(item); }); });
    settingsRow->addWidget(RgSoundField);
    // The angle a free field reaches the element at, from the normal.
    PnIncAngle = new QWidget(GbCalcSettings);
    PnIncAngle->setObjectName("PnIncAngle");
    auto* angleRow = new QHBoxLayout(PnIncAngle);
    angleRow->setContentsMargins(0, 0, 0, 0);
    angleRow->addWidget(MakeLabel("LbIncAngle", "Incident angle (deg)", PnIncAngle));
    SeIncidentAngle = new QSpinBox(PnIncAngle);
    SeIncidentAngle->setObjectName("SeIncidentAngle");
    SeIncidentAngle->setRange(0, MaximumIncidentAngle);
    angleRow->addWidget(SeIncidentAngle);
    angleRow->addStretch();
    PnIncAngle->setVisible(false);
    settingsRow->addWidget(PnIncAngle);
    settingsRow->addWidget(RgEvaluationStandard);
    settingsRow->addStretch();
    return area;
}

void TForm1::BuildWindow()
{
    setWindowTitle("Orvel");
    BuildMenus();

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(6, 4, 6, 4);

    // The picture above, the pages and results below; the user sets the picture's height.
    SpPicture = new TPictureSplitter(settings_, central);
    auto* pictureArea = new QWidget(SpPicture);
    Panel1 = new QFrame(pictureArea);
    Panel1->setObjectName("Panel1");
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
    TsPartitionType = new QTabBar(central);
    TsPartitionType->setObjectName("TsPartitionType");
    for (const char* type : {"WALL", "CEILING", "FLOOR", "ROOF", "GLAZING"})
        TsPartitionType->addTab(type);
    TsPartitionType->setExpanding(false);
    constructionColumn->addWidget(TsPartitionType);

    PcConstruction = new QTabWidget(central);
    PcConstruction->setObjectName("PcConstruction");
    Pages[ConstructionPage::Panel1] = BuildPanelPage(1);
    Pages[ConstructionPage::Frame1] = BuildFramePage(1);
    Pages[ConstructionPage::Panel2] = BuildPanelPage(2);
    Pages[ConstructionPage::Frame2] = BuildFramePage(2);
    Pages[ConstructionPage::Panel3] = BuildPanelPage(3);
    Pages[ConstructionPage::Glazing] = BuildGlazingPage();
    Pages[ConstructionPage::Facing] = BuildFacingPage();
    Pages[ConstructionPage::Frame3] = BuildFramePage(3);
    Pages[ConstructionPage::Panel4] = BuildPanelPage(4);
    static const char* captions[] = {"Panel 1", "Frame",           "Panel 2", "Frame",  "Panel 3",
                                     "Glazing", "Porous material", "Frame",   "Panel 4"};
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
    lower->addWidget(BuildFloorCoveringPanel(), 0, Qt::AlignTop);
    lower->addWidget(BuildRainPanel(), 0, Qt::AlignTop);
    BuildFloorPages();
    lower->addWidget(BuildResultsArea(), 1);
    constructionColumn->addWidget(GbCalcSettings);
    auto* lowerArea = new QWidget(SpPicture);
    lowerArea->setLayout(lower);
    lower->setContentsMargins(0, 0, 0, 0);
    column->addWidget(SpPicture, 1);
    setCentralWidget(central);

    SbOrvel = statusBar();
    SbOrvel->setObjectName("SbOrvel");
    SbOrvelMass = MakeLabel("SbOrvelMass", QString(), SbOrvel);
    SbOrvelSize = MakeLabel("SbOrvelSize", QString(), SbOrvel);
    SbOrvel->addWidget(SbOrvelMass, 1);
    SbOrvel->addWidget(SbOrvelSize, 1);
    BuildWindowCommands();
    // One leak button on each construction page from the first panel to the porous material.
    LeakPage->AddLeakButtons({Pages[0], Pages[1], Pages[2], Pages[3], Pages[4], Pages[5], Pages[6]},
                             {BbSearch[0], BbHelpConnections, BbSearch[1], Frames[1].Lbfo, BbSearch[2],
                              TsGlazing, GbPorousFacingMaterial});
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
    try {
        handler();
    } catch (const std::exception& error) {
        Messages().Error(this, MessageTitle, QString::fromUtf8(error.what()));
    }
}

void TForm1::RegisterNumericField(QLineEdit* field, int group)
{
    field->setProperty("FieldGroup", group);
    field->installEventFilter(this);
    connect(field, &QLineEdit::textEdited, this, [this] { InputParameterChange(); });
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    const int group = watched->property("FieldGroup").toInt();
    if (group == 0)
        return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Guarded([this] { Returnkeypress(); });
            return true;
        }
        break;
    }
    case QEvent::FocusOut:
        if (group == LeaveClickEnter)
            Guarded([this] { Calculate(); });
        break;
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
    connect(TsPartitionType, &QTabBar::currentChanged, this,
            [this] { Guarded([this] { TsPartitionTypeClick(); }); });
    connect(PcConstruction, &QTabWidget::currentChanged, this,
            [this](int page) { Guarded([this, page] { PcConstructionChange(page); }); });
    connect(TsGlazing, &QTabBar::currentChanged, this, [this] { Guarded([this] { Calculate(); }); });

    for (int p = 1; p <= 4; ++p) {
        for (int l = 1; l <= 6; ++l) {
            LayerControls& c = Layers[static_cast<std::size_t>(p - 1)][static_cast<std::size_t>(l - 1)];
            RegisterNumericField(c.EdThickness, LeaveClickEnter);
            QComboBox* list = c.CbMaterialList;
            connect(list, &QComboBox::activated, this,
                    [this, list] { Guarded([this, list] { MaterialListExit(list); }); });
            QComboBox* category = c.CbCategory;
            connect(category, &QComboBox::activated, this,
                    [this, category] { Guarded([this, category] { CbCategory11Change(category); }); });
            connect(c.SeNumLinings, &QSpinBox::valueChanged, this,
                    [this] { Guarded([this] { SeNumLinings11Change(); }); });
        }
        connect(BbSearch[static_cast<std::size_t>(p - 1)], &QPushButton::clicked, this, [this] {
            Guarded([this] {
                QString text = QString::fromStdString(SearchText);
                if (AskSearchText && AskSearchText(this, text))
                    SearchLayerList(text);
            });
        });
        connect(BbResetSearch[static_cast<std::size_t>(p - 1)], &QToolButton::clicked, this,
                [this] { Guarded([this] { BbResetSearch1Click(); }); });
    }
    for (std::size_t f = 0; f < Frames.size(); ++f) {
        FrameControls& c = Frames[f];
        RegisterNumericField(c.EdFrameAirgap, LeaveClickEnter);
        RegisterNumericField(c.EdCoreThickness, LeaveClickEnter);
        RegisterNumericField(c.EdStudToStud, ClickEnter);
        RegisterNumericField(c.EdAbsorptionThickness, ClickEnter);
        QComboBox* absorber = c.CBAbsorber;
        connect(absorber, &QComboBox::activated, this,
                [this, absorber] { Guarded([this, absorber] { CBAbsorber1Change(absorber); }); });
        QComboBox* core = c.CbCoreType;
        connect(core, &QComboBox::activated, this,
                [this, core] { Guarded([this, core] { CbCoreType1Change(core); }); });
        connect(c.RgFrameType, &TRadioGroup::ItemClicked, this, [this] { Guarded([this] { Calculate(); }); });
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
    for (int i = 0; i < 3; ++i) {
        PaneControls& c = Panes[static_cast<std::size_t>(i)];
        RegisterNumericField(c.EdThickness, EnterOnly);
        RegisterNumericField(c.EdInterLayer, EnterOnly);
        QComboBox* list = c.CbMaterialList;
        connect(list, &QComboBox::activated, this,
                [this, list] { Guarded([this, list] { CbMaterialList71Change(list); }); });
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
    for (QLineEdit* gap : EdCavityAirgap)
        RegisterNumericField(gap, EnterOnly);
    // The expert inputs.
    RegisterNumericField(LeResistance, LeaveClickEnter);
    RegisterNumericField(LeResistanceGlazing, EnterOnly);
    for (QCheckBox* argon : CbArgon)
        connect(argon, &QCheckBox::clicked, this, [this] { Guarded([this] { Calculate(); }); });
    connect(SeIncidentAngle, &QSpinBox::valueChanged, this,
            [this] { Guarded([this] { Calculate(); }); });
    connect(CbFacingMaterialNew, &QComboBox::activated, this,
            [this] { Guarded([this] { CbFacingMaterialNewChange(); }); });
    connect(CbFacingMaterial, &QCheckBox::clicked, this, [this] { Guarded([this] { Calculate(); }); });
    connect(CbFlooringlist, &QComboBox::activated, this,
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
    SetStartConstruction(Construction, lists_.Materials[0], lists_.Glazings[0], lists_.Absorbers[0]);
    for (FrameControls& f : Frames)
        if (f.CBAbsorber->count() > 0 && f.CBAbsorber != Frames[2].CBAbsorber)
            f.CBAbsorber->setCurrentIndex(0);

    CurrentPanel = 1;
    CurrentLayer = 1;

    // No reference spectra yet: their columns show "-50", no value.
    ClearReference1Click();
}

void TForm1::PlaceOnScreen()
{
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
    PcConstruction->setTabVisible(ConstructionPage::Frame3, false);
    PcConstruction->setTabVisible(ConstructionPage::Panel4, false);

    programSettings_.ProgramFolder =
        QDir(QCoreApplication::applicationDirPath()).absolutePath().toStdString() + "/";
    programSettings_.ShowAuralisationButtons = true;

    InitJobInfo(Construction.CurrentJob);
    Construction.CurrentJob.Initials = CurrentUserName();
    TxtInitials->setText(QString::fromStdString(Construction.CurrentJob.Initials));

    InitFileLocations(FileLocations, settings_, QtDataFolders(settings_));

    programSettings_.LocaleRegion = LocaleRegionFromName(localeName_);
    programSettings_.FirstRun =
        services_.InitRegionFilter ? services_.InitRegionFilter(state_.Editor, settings_, localeName_) : false;
    if (services_.UpgradeUserDatabaseFiles)
        services_.UpgradeUserDatabaseFiles(state_.Editor);

    ReadProgramSettings(settings_, Construction, units_, programSettings_, state_.Options);
    SetTextConditions();
    QPalette background = Panel1->palette();
    const auto colour = static_cast<std::uint32_t>(programSettings_.BackgroundColour);
    background.setColor(QPalette::Window, QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
    Panel1->setPalette(background);

    for (int n = 5; n >= 1; --n) {
        QAction* item = RecentFile[static_cast<std::size_t>(n - 1)];
        const QString name =
            QFileInfo(QString::fromStdString(programSettings_.RecentFiles[static_cast<std::size_t>(n - 1)]))
                .fileName();
        item->setVisible(!name.isEmpty());
        item->setText(name.isEmpty() ? QString() : Num(n) + " " + name);
    }

    if (services_.LoadDatabases)
        services_.LoadDatabases(state_.Lists, state_.Editor);
    UpdateComboBoxes();
    SetDefaultConstruction();
    ChangeUnits(units_.UnitsOfMeasurement);
    SetDefaultFloorPages();
    LeakPage->ShowLeakFields();

    std::random_device seed;
    std::srand(seed());
    MarkUnchanged();
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!shown_) {
        shown_ = true;
        Guarded([this] { FormShow(); });
    }
}

void TForm1::FormShow()
{
    ChangeLanguage(state_.Options.Language);
    if (programSettings_.FirstRun) {
        if (services_.ShowRegionSettings)
            services_.ShowRegionSettings(this, state_.Editor, settings_, texts_, state_.Options);
        if (services_.LoadDatabases)
            services_.LoadDatabases(state_.Lists, state_.Editor);
        UpdateComboBoxes();
        programSettings_.FirstRun = false;
    }
    if (!arguments_.isEmpty() && !arguments_.front().isEmpty())
        OpenXMLRoutine(arguments_.front());
    CbFlankingLimit->setChecked(state_.Options.ShowFlanking);
    RgEvaluationStandard->SetItemIndex(programSettings_.RatingMode == 0 ? 1 : 0);
#ifdef ORVEL_HAVE_DATABASES
    FillTypeNameTables(state_.Editor.TypeNames(), texts_);
#endif
    LoadFlooringComboBoxes();
    UpdateFloorCoverDeltaLabels();
    Calculate();
    MarkUnchanged();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    bool goOn = true;
    Guarded([this, &goOn] { goOn = AskToSaveChanges(); });
    if (!goOn) {
        event->ignore();
        return;
    }
    Guarded([this] { FormClose(); });
    QMainWindow::closeEvent(event);
}

void TForm1::FormClose()
{
    WriteClosingSettings(settings_, programSettings_, state_.Options, Construction);
    if (normalGeometry().isValid())
        StoreWindowSize(settings_, normalGeometry().size());
}

void TForm1::SbMaterialsListEditorClick()
{
    if (!ShowMaterialsEditor)
        return;
    const bool changed = ShowMaterialsEditor(this, settings_);
    repaint();
#ifdef ORVEL_HAVE_DATABASE_WINDOWS
    if (changed) {
        TReloadSteps steps;
        steps.Lists = &state_.Lists;
        if (services_.LoadDatabases)
            steps.Load = [this] { services_.LoadDatabases(state_.Lists, state_.Editor); };
        // The lists are refilled; the construction the user works on stays as it was.
        steps.UpdateComboBoxes = [this] { RefillListsKeepingConstruction(); };
        steps.ResetToInitialConditions = [this] { Calculate(); };
        steps.Progress = ProgressWindow;
        ReloadDatabases(steps, texts_, 0.5, this);
    } else {
        CloseProgressAfterCancel(ProgressWindow);
    }
#else
    if (changed) {
        if (services_.LoadDatabases)
            services_.LoadDatabases(state_.Lists, state_.Editor);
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
    texts_.NorthAmerica = programSettings_.LocaleRegion == CountrySetting::USA ||
                                  programSettings_.LocaleRegion == CountrySetting::Canada;
}

void TForm1::ChangeLanguage(int index)
{
    state_.Options.Language = static_cast<std::uint8_t>(index);
    SetTextConditions();
    ::ChangeLanguage(texts_, state_.Options);
}

// ---------------------------------------------------------------------------------------
// Pages, construction type and layers

int TForm1::PanelNumber(int page) const
{
    switch (page) {
    case ConstructionPage::Panel1:
    case ConstructionPage::Frame1:
        return 1;
    case ConstructionPage::Panel2:
    case ConstructionPage::Frame2:
        return 2;
    case ConstructionPage::Panel3:
    case ConstructionPage::Facing:
    case ConstructionPage::Frame3:
        return 3;
    case ConstructionPage::Glazing:
        return 5;
    case ConstructionPage::Panel4:
        return 4;
    default:
        return 1;
    }
}

int TForm1::LayerNumber(int page) const
{
    if (page == ConstructionPage::Glazing || page == ConstructionPage::Facing)
        return 1;
    const int panel = std::clamp(CurrentPanel, 1, 4);
    const QTabWidget* layers = PcPanelLayer[static_cast<std::size_t>(panel - 1)];
    return std::max(1, Tag(layers->currentWidget()) / 100); // no tab shown: the first layer
}

int TForm1::ActivePanel() const
{
    return PanelNumber(PcConstruction->currentIndex());
}

int TForm1::ActiveLayer()
{
    CurrentPanel = ActivePanel();
    return LayerNumber(PcConstruction->currentIndex());
}

void TForm1::SetPartitionType()
{
    const int page = PcConstruction->currentIndex();
    const int tab = TsPartitionType->currentIndex();
    if (page == ConstructionPage::Glazing && tab != PartitionType::Glazing) {
        const QSignalBlocker block(PcConstruction);
        PcConstruction->setCurrentIndex(returnPage_);
        leftPage_ = returnPage_;
    }
    if (page != ConstructionPage::Glazing && tab == PartitionType::Glazing &&
        ProgramState.ConstructionTab != ConstructionPage::Glazing)
        returnPage_ = ProgramState.ConstructionTab;
    if (tab == PartitionType::Glazing) {
        ConstructionType = PartitionType::Glazing;
        const QSignalBlocker block(PcConstruction);
        PcConstruction->setCurrentIndex(ConstructionPage::Glazing);
        leftPage_ = ConstructionPage::Glazing;
    } else {
        ConstructionType = static_cast<std::uint8_t>(std::max(0, tab));
    }
    if (PcConstruction->currentIndex() == ConstructionPage::Facing)
        ConstructionType = PartitionType::Porous;
}

void TForm1::TsPartitionTypeClick()
{
    const std::uint8_t before = ConstructionType;
    SetPartitionType();
    if (ConstructionType == PartitionType::Roof && before != PartitionType::Roof)
        StartRoofRain();
    const bool ceilingCavities = ConstructionType >= 1 && ConstructionType <= 3;
    for (std::size_t n = 0; n < 3; ++n) {
        const TCavity& cavity = Construction.Cavities[ceilingCavities ? n + 3 : n];
        ShowValue(Frames[n].EdFrameAirgap, Fixed(cavity.D * units_.LengthFactor, units_.ThicknessDecimals - 1));
    }
    Calculate();
}

void TForm1::PcConstructionChange(int page)
{
    const int left = leftPage_;
    leftPage_ = page;
    if (page == ConstructionPage::Glazing)
        TsPartitionType->setCurrentIndex(PartitionType::Glazing);
    else if (left == ConstructionPage::Glazing)
        TsPartitionType->setCurrentIndex(PartitionType::Wall);
    Calculate();
}

void TForm1::HideTripleGlazing()
{
    LbInterlayer->setVisible(false);
    std::array<bool, 3> laminated{};
    for (std::size_t i = 0; i < 3; ++i) {
        laminated[i] = IsCored(Construction.Panels[4 + i].Layers[0]);
        if (laminated[i])
            LbInterlayer->setVisible(true);
    }
    const int kind = TsGlazing->currentIndex();
    auto showPane = [&](std::size_t i, bool show) {
        PaneControls& c = Panes[i];
        for (QWidget* w :
             std::initializer_list<QWidget*>{c.LbPane, c.CbMaterialList, c.LbThickness, c.EdThickness,
                                             c.SpbPane, c.LbThicknessUnits, c.LbGlazingfc})
            w->setVisible(show);
        for (QWidget* w :
             std::initializer_list<QWidget*>{c.EdInterLayer, c.SpbInterlayer, c.LbInterlayerUnits})
            w->setVisible(show && laminated[i]);
    };
    auto showGap = [&](std::size_t g, bool show) {
        LbCavityAirgap[g]->setVisible(show);
        EdCavityAirgap[g]->setVisible(show);
        LbCavityAirgapUnits[g]->setVisible(show);
        LbfoG[g]->setVisible(show);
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
    TPlate& layer = Construction.Panels[static_cast<std::size_t>(pane - 1)].Layers[0];
    const double step = PaneStepMetres(units_) * direction;
    layer.SideA.Thickness = std::max(SmallestSkin, layer.SideA.Thickness + step);
    layer.SideB.Thickness = std::max(SmallestSkin, layer.SideB.Thickness + step);
    QLineEdit* field = Panes[static_cast<std::size_t>(pane - 5)].EdThickness;
    if (layer.Sort == MatType::Isotropic)
        ShowValue(field, General(layer.SideA.Thickness * units_.LengthFactor, 3));
    else if (IsCored(layer))
        ShowValue(field, General((layer.SideA.Thickness + layer.SideB.Thickness) * units_.LengthFactor, 3));
    Calculate();
}

void TForm1::InterlayerStep(int pane, int direction)
{
    TPlate& layer = Construction.Panels[static_cast<std::size_t>(pane - 1)].Layers[0];
    layer.Core.T = std::max(InterlayerStepMetres, layer.Core.T + InterlayerStepMetres * direction);
    ShowValue(Panes[static_cast<std::size_t>(pane - 5)].EdInterLayer,
              General(layer.Core.T * units_.LengthFactor, 2));
    Calculate();
}

void TForm1::CopyPanel(int source, int target)
{
    liningChangesActive_ = false;
    const auto s = static_cast<std::size_t>(source - 1);
    const auto t = static_cast<std::size_t>(target - 1);
    for (std::size_t l = 0; l < 6; ++l) {
        LayerControls& from = Layers[s][l];
        LayerControls& to = Layers[t][l];
        const int item = from.CbMaterialList->currentIndex();
        if (item >= 0 && item < to.CbMaterialList->count())
            to.CbMaterialList->setCurrentIndex(item);
        ShowValue(to.EdThickness, from.EdThickness->text());
        to.SeNumLinings->setValue(Construction.Panels[s].Layers[l].NumberOfLinings);
        Construction.Panels[t].Layers[l] = Construction.Panels[s].Layers[l];
    }
    RefreshLayerFields();
    if (source <= 3 && target <= 3)
        LbProfileName[t]->setText(LbProfileName[s]->text());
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
    for (const FrameControls& f : Frames)
        f.Lbfo->clear();
    for (QLabel* label : LbfoG)
        label->clear();
}

void TForm1::Returnkeypress()
{
    Calculate();
}

void TForm1::RgSoundFieldClick(int item)
{
    Construction.SoundFieldSettings.TypeOfSoundField = item == 1 ? 1 : 0;
    const QColor panel(0, 90, 138);
    const QColor text(214, 214, 214);
    const bool random = Construction.SoundFieldSettings.TypeOfSoundField == 0;
    QPalette palette = PnSTC->palette();
    palette.setColor(QPalette::Window, random ? panel : text);
    palette.setColor(QPalette::WindowText, random ? text : panel);
    PnSTC->setPalette(palette);
    LbSTC->setPalette(palette);
    Calculate();
}

void TForm1::ChangeUnits(int /*units: the current setting counts*/)
{
    SetUnitLabels(units_, texts_);
    SetRoundCavityDepths(Construction.Cavities, units_);
    ElementDialogs.Units = units_;
    const QString unit = QString::fromStdString(texts_.txtUnitThicknessBracketed);
    for (auto& panel : Layers)
        for (LayerControls& c : panel)
            c.LbThicknessUnits->setText(unit);
    for (PaneControls& c : Panes) {
        c.LbThicknessUnits->setText(unit);
        c.LbInterlayerUnits->setText(unit);
    }
    for (QLabel* label : LbCavityAirgapUnits)
        label->setText(unit);
    for (FrameControls& f : Frames)
        for (QLabel* label :
             {f.LbThicknessUnitsAG, f.LbThicknessUnitsSS, f.LbAbsorberThicknessUnits, f.LbCoreThicknessUnits})
            label->setText(unit);
    ShowFloorUnits();
    RefreshLayerFields();
    LeakPage->ShowLeakFields();
}
