/*
 * Builds a modal settings dialog from two levels of tab pages, fills its controls from a choices
 * record and reads them back into a copy of that record. FormActivate stores the choices and
 * partition in choices_ and partition_, then sets every control while loading_ keeps the Apply
 * button off. Click handlers edit choices_ directly for values no control holds, such as the
 * background colour, the restore flag and the flanking path. ApplybuttonClick calls ReadChoices,
 * which overlays the controls on choices_, parses edited text and runs CheckSettingsChoices. Only
 * a record that passes every check replaces choices_ and goes to the ApplyChoices hook.
 */
#include "app/settings_dialog.h"

#include "app/controls.h"
#include "app/dialog_fields.h"
#include "app/language_switch.h"
#include "app/program_settings.h"
#include "app/window_text_applier.h"
#include "widgets/dialog_buttons.h"
#include "widgets/message_box.h"
#include "widgets/named_widget.h"
#include "widgets/qt_text.h"
#include "widgets/stored_colour.h"

#include "engine/display_units.h"
#include "engine/flanking_limits.h"
#include "engine/frequency_bands.h"
#include "engine/number_format.h"
#include "engine/pasted_table.h"
#include "engine/settings_store.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// FormActivate and ReadChoices loop over this band range alone, so CustomFlankingLimit entries
// outside it pass through the dialog untouched.
constexpr int FirstBand = 4; // 50 Hz: table row 1
constexpr int LastBand = 24; // 5 kHz: table row 21
// Column 0 holds the read-only frequencies; only this column is filled, edited, pasted into and
// parsed.
constexpr int LimitColumn = 1;
// Stored for a band whose cell the user left empty (see ReadChoices).
constexpr double NoLimit = -50;

// Lays `widgets` out one under the other at the top of `page`.
void StackAtTop(QWidget* page, std::initializer_list<QWidget*> widgets)
{
    // The page owns the layout; the trailing stretch keeps the widgets packed at the top instead
    // of spread over the page's height.
    auto* column = new QVBoxLayout(page);
    for (QWidget* widget : widgets)
        column->addWidget(widget);
    column->addStretch();
}

// A group box named `groupName` that holds one button, `button`, named `buttonName`.
QGroupBox* ButtonGroup(QWidget* parent, const char* groupName, const char* buttonName, QPushButton*& button)
{
    auto* group = NewNamed<QGroupBox>(groupName, parent);
    auto* column = new QVBoxLayout(group);
    // `button` is an out-parameter, so the caller's member pointer is set while the group itself
    // goes straight into a layout.
    button = NewNamed<QPushButton>(buttonName, group);
    column->addWidget(button);
    return group;
}

// Only the item count is fixed here and every caption starts empty. The count matters because
// ItemIndex values map straight onto choice fields.
TRadioGroup* RadioGroup(const char* name, int items, int columns, QWidget* parent)
{
    auto* group = new TRadioGroup(name, columns, parent);
    QStringList texts;
    for (int i = 0; i < items; ++i)
        texts << QString();
    group->SetItems(texts);
    return group;
}

QToolButton* ToolButton(const char* name, const QString& text, QWidget* parent)
{
    auto* button = NewNamed<QToolButton>(name, parent);
    button->setText(text);
    return button;
}

} // namespace

// Keeps references to `settings` and `units`, so both must outlive the dialog. `units` is read
// again each time a value is shown or parsed.
TOrvelSettings::TOrvelSettings(SettingsStore& settings, const TDisplayUnits& units,
                               const TInterfaceTexts& texts, const TProgramOptions& options, QWidget* parent)
    : QDialog(parent), settings_(settings), units_(units)
{
    setObjectName("OrvelSettings");
    setModal(true);

    // Every page is built before ConnectChanges and the scroll-button loop below, which
    // dereference the widget pointers the Build functions set.
    PageControl1 = NewNamed<QTabWidget>("PageControl1", this);
    auto* calculation = NewNamed<QWidget>("Calculationsheet");
    auto* calculationLayout = new QVBoxLayout(calculation);
    PageControl2 = NewNamed<QTabWidget>("PageControl2", calculation);
    // The tab order must match the SettingsPage and CalculationPage enums in the header, because
    // ShowPage indexes by place.
    PageControl2->addTab(BuildPropertiesPage(), QString());
    PageControl2->addTab(BuildRoofPage(), QString());
    PageControl2->addTab(BuildLeaksPage(), QString());
    PageControl2->addTab(BuildEvaluationPage(), QString());
    calculationLayout->addWidget(PageControl2);
    PageControl1->addTab(calculation, QString());
    PageControl1->addTab(BuildUnitsPage(), QString());
    PageControl1->addTab(BuildGeneralPage(), QString());
    PageControl1->addTab(BuildAuralisationPage(), QString());
    // BuildFlankingPage sets PcFlanking, which the scroll-button loop below needs non-null.
    PageControl1->addTab(BuildFlankingPage(), QString());
    PageControl1->addTab(BuildMaterialsPage(), QString());

    // OK goes through OKBtnClick instead of closing at once, so a refused value keeps the dialog
    // open.
    const TClosingButtons buttons =
        MakeCheckedClosingButtons(this, [this] { OKBtnClick(); }, "OKBtn", "Cancelbutton");
    OKBtn = buttons.Accept;
    Cancelbutton = buttons.Reject;
    Applybutton = NewNamed<QPushButton>("Applybutton", this);
    // Starts disabled; EnableApplybutton turns it on at the first change the user makes.
    Applybutton->setEnabled(false);
    buttons.Row->addWidget(Applybutton);

    // Every tab in sight in any language: the dialog takes the width its tab rows need.
    for (QTabWidget* pages : {PageControl1, PageControl2, PcFlanking})
        pages->setUsesScrollButtons(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1, 1);
    layout->addLayout(buttons.Row);

    connect(Applybutton, &QPushButton::clicked, this, [this] { ApplybuttonClick(); });
    // Connected only after all pages exist, since ConnectChanges reaches into widgets on every
    // page.
    ConnectChanges();

    // The default chooser can be replaced before use. An invalid colour from a cancelled
    // QColorDialog becomes nullopt, which BackgroundButtonClick treats as no change.
    ChooseColour = [](QWidget* owner, const QColor& current) -> std::optional<QColor> {
        const QColor chosen = QColorDialog::getColor(current, owner);
        if (!chosen.isValid())
            return std::nullopt;
        return chosen;
    };
    SetLanguageWindowTexts(this, texts, options);
    // The hooks are still empty at this point, so the hook buttons start disabled until the owner
    // sets the hooks and calls EnableHookButtons again.
    EnableHookButtons();
}

// ---------------------------------------------------------------------------------------
// Pages

QWidget* TOrvelSettings::BuildPropertiesPage()
{
    QWidget* page = NewNamed<QWidget>("Propertiessheet");
    SewellsCheckbox = NewNamed<QCheckBox>("SewellsCheckbox", page);
    EdgedampingCheckBox = NewNamed<QCheckBox>("EdgedampingCheckBox", page);
    CbLamWindle = NewNamed<QCheckBox>("CbLamWindle", page);
    StackAtTop(page, {SewellsCheckbox, EdgedampingCheckBox, CbLamWindle});
    return page;
}

QWidget* TOrvelSettings::BuildRoofPage()
{
    QWidget* page = NewNamed<QWidget>("Roofsheet");
    auto* grid = new QGridLayout(page);
    RainOutputRadioGroup = RadioGroup("RainOutputRadioGroup", 3, 1, page);
    RainEvaluationRadioGroup = RadioGroup("RainEvaluationRadioGroup", 4, 2, page);
    ISORainAreaRadioGroup = RadioGroup("ISORainAreaRadioGroup", 3, 1, page);
    RainCustomAreaLabel = NewNamed<QLabel>("RainCustomAreaLabel", page);
    RainCustomAreaLabelEdit = NewNamed<QLineEdit>("RainCustomAreaLabelEdit", page);
    RainCustomAreaLabelEdit->setMaximumWidth(90);
    RainCustomAreaLabelEdit->setAlignment(Qt::AlignRight);
    // The custom area's caption, the edit's own label.
    auto* areaCaption = NewNamed<QLabel>("RainCustomAreaCaption", QStringLiteral("Area"), page);
    // The buddy link ties the caption to the edit, so the caption's mnemonic moves focus into it.
    areaCaption->setBuddy(RainCustomAreaLabelEdit);
    auto* area = new QHBoxLayout;
    area->addWidget(areaCaption);
    area->addWidget(RainCustomAreaLabelEdit);
    area->addWidget(RainCustomAreaLabel);
    area->addStretch();
    grid->addWidget(RainOutputRadioGroup, 0, 0);
    grid->addWidget(RainEvaluationRadioGroup, 0, 1);
    grid->addWidget(ISORainAreaRadioGroup, 1, 0, 1, 2);
    grid->addLayout(area, 2, 0, 1, 2);
    grid->setRowStretch(3, 1);
    // Besides this handler, ConnectChanges adds a second connection to the same signal that only
    // enables Apply.
    connect(ISORainAreaRadioGroup, &TRadioGroup::ItemClicked, this,
            [this](int item) { ISORainAreaRadioGroupClick(item); });
    return page;
}

QWidget* TOrvelSettings::BuildLeaksPage()
{
    QWidget* page = NewNamed<QWidget>("Leaksheet");
    AperturemodelRadioGroup = RadioGroup("AperturemodelRadioGroup", 2, 1, page);
    SlitmodelRadioGroup = RadioGroup("SlitmodelRadioGroup", 2, 1, page);
    StackAtTop(page, {AperturemodelRadioGroup, SlitmodelRadioGroup});
    return page;
}

QWidget* TOrvelSettings::BuildEvaluationPage()
{
    QWidget* page = NewNamed<QWidget>("Evaluationsheet");
    // Two items; FormActivate maps any nonzero EvaluationStandard to item 1.
    Evaluationradiogroup = RadioGroup("Evaluationradiogroup", 2, 1, page);
    CcorrectionRadioGroup = RadioGroup("CcorrectionRadioGroup", 4, 2, page);
    LnwCorrectionRadioGroup = RadioGroup("LnwCorrectionRadioGroup", 2, 2, page);
    StackAtTop(page, {Evaluationradiogroup, CcorrectionRadioGroup, LnwCorrectionRadioGroup});
    return page;
}

QWidget* TOrvelSettings::BuildUnitsPage()
{
    QWidget* page = NewNamed<QWidget>("Unitsheet");
    ChooseUnitsRadioGroup = RadioGroup("ChooseUnitsRadioGroup", 2, 1, page);
    LbRestartmessage = NewNamed<QLabel>("LbRestartmessage", page);
    LbRestartmessage->setWordWrap(true);
    StackAtTop(page, {ChooseUnitsRadioGroup, LbRestartmessage});
    return page;
}

QWidget* TOrvelSettings::BuildGeneralPage()
{
    QWidget* page = NewNamed<QWidget>("Generalsheet");
    auto* grid = new QGridLayout(page);
    auto* companyLabel = NewNamed<QLabel>("LbCompanyname", page);
    EdCompanyname = NewNamed<QLineEdit>("EdCompanyname", page);
    // Caps typing at CompanyNameLength; ReadChoices truncates to the same length again for text
    // that arrives by setText.
    EdCompanyname->setMaxLength(static_cast<int>(CompanyNameLength));
    companyLabel->setBuddy(EdCompanyname);
    auto* company = new QHBoxLayout;
    company->addWidget(companyLabel);
    company->addWidget(EdCompanyname, 1);
    grid->addLayout(company, 0, 0, 1, 2);

    // Eight items; FormActivate disables every language that LanguageAvailable rejects, except the
    // one currently chosen.
    LanguageRadioGroup = RadioGroup("LanguageRadioGroup", 8, 2, page);
    // Spans rows 1 to 3 of column 0, beside the three group boxes stacked in column 1.
    grid->addWidget(LanguageRadioGroup, 1, 0, 3, 1);

    grid->addWidget(ButtonGroup(page, "ChangeBackgroundGroupBox", "BackgroundButton", BackgroundButton), 1, 1);

    auto* logo = NewNamed<QGroupBox>("CustomLogoGroupBox", page);
    auto* logoLayout = new QVBoxLayout(logo);
    CbUseCustomLogo = NewNamed<QCheckBox>("CbUseCustomLogo", logo);
    CbUnicodePrinting = NewNamed<QCheckBox>("CbUnicodePrinting", logo);
    logoLayout->addWidget(CbUseCustomLogo);
    logoLayout->addWidget(CbUnicodePrinting);
    grid->addWidget(logo, 2, 1);

    grid->addWidget(ButtonGroup(page, "RestoreCheckWindowsGroupBox", "RestorePromptsButton", RestorePromptsButton),
                    3, 1);
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(1, 1);

    connect(BackgroundButton, &QPushButton::clicked, this, [this] { BackgroundButtonClick(); });
    connect(RestorePromptsButton, &QPushButton::clicked, this, [this] { RestorePromptsButtonClick(); });
    return page;
}

QWidget* TOrvelSettings::BuildAuralisationPage()
{
    QWidget* page = NewNamed<QWidget>("AuralisationSheet");
    CbShowAuralisationButtons = NewNamed<QCheckBox>("CbShowAuralisationButtons", page);
    StackAtTop(page, {CbShowAuralisationButtons});
    return page;
}

QWidget* TOrvelSettings::BuildFlankingPage()
{
    QWidget* page = NewNamed<QWidget>("FlankingSheet");
    auto* column = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    CbShowFlanking = NewNamed<QCheckBox>("CbShowFlanking", page);
    BbShow = NewNamed<QPushButton>("BbShow", page);
    top->addWidget(CbShowFlanking);
    top->addStretch();
    top->addWidget(BbShow);
    column->addLayout(top);

    // ShowFlankingPath relies on this tab order: 0 lightweight, 1 heavy, 2 custom.
    PcFlanking = NewNamed<QTabWidget>("PcFlanking", page);
    QWidget* light = NewNamed<QWidget>("TsLightWeight");
    // Five items each. Lightweight items 0 to 4 are flanking paths 0 to 4, and masonry items 0 to
    // 4 are paths 20 to 24.
    RgFlankingLW = RadioGroup("RgFlankingLW", 5, 1, light);
    StackAtTop(light, {RgFlankingLW});
    QWidget* heavy = NewNamed<QWidget>("TsHeavy");
    RgFlankingMasonry = RadioGroup("RgFlankingMasonry", 5, 1, heavy);
    StackAtTop(heavy, {RgFlankingMasonry});

    QWidget* custom = NewNamed<QWidget>("TsCustom");
    auto* customLayout = new QHBoxLayout(custom);
    // One heading row plus one row per band: 24 - 4 + 2 = 22 rows, with the frequency in column 0
    // and the limit in column 1.
    SgFlankingTable = NewNamed<QTableWidget>("SgFlankingTable", LastBand - FirstBand + 2, 2, custom);
    SgFlankingTable->horizontalHeader()->hide();
    SgFlankingTable->verticalHeader()->hide();
    SgFlankingTable->verticalHeader()->setDefaultSectionSize(20);
    SgFlankingTable->setColumnWidth(0, 60);
    SgFlankingTable->setColumnWidth(1, 70);
    SgFlankingTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SgFlankingTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The width fits both columns, the always-on vertical scroll bar and the frame on both sides,
    // so nothing scrolls horizontally.
    SgFlankingTable->setFixedWidth(60 + 70 + SgFlankingTable->verticalScrollBar()->sizeHint().width() +
                                   2 * SgFlankingTable->frameWidth());
    // Fixed cells take the button colour so they stand apart from the editable limit cells.
    const QColor fixed = palette().color(QPalette::Button);
    auto fixedCell = [&](int row, int cell, const QString& text) {
        auto* item = new QTableWidgetItem(text);
        // With only ItemIsEnabled, the heading and the frequencies can be neither selected nor
        // edited.
        item->setFlags(Qt::ItemIsEnabled);
        item->setBackground(fixed);
        SgFlankingTable->setItem(row, cell, item);
    };
    fixedCell(0, 0, "freq");
    fixedCell(0, LimitColumn, "R'");
    for (int band = FirstBand; band <= LastBand; ++band) {
        const int row = band - FirstBand + 1;
        fixedCell(row, 0,
                  FiniteFixedText(ThirdOctaveCentres[static_cast<std::size_t>(band)], 4, 0,
                                  units_.DecimalSeparator));
        // Every limit row gets an item here. FormActivate, ReadChoices and SbPasteToGridClick
        // dereference these items without checking them.
        SgFlankingTable->setItem(row, LimitColumn, new QTableWidgetItem);
        SgFlankingTable->item(row, LimitColumn)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Starts on the first limit cell, so a paste made before any click lands at the top.
    SgFlankingTable->setCurrentCell(1, LimitColumn);
    auto* customColumn = new QVBoxLayout;
    CbUseCustomFlanking = NewNamed<QCheckBox>("CbUseCustomFlanking", custom);
    SbPasteToGrid = ToolButton("SbPasteToGrid", "Paste", custom);
    customColumn->addWidget(CbUseCustomFlanking);
    customColumn->addWidget(SbPasteToGrid, 0, Qt::AlignLeft);
    customColumn->addStretch();
    customLayout->addWidget(SgFlankingTable);
    customLayout->addLayout(customColumn, 1);

    PcFlanking->addTab(light, QString());
    PcFlanking->addTab(heavy, QString());
    PcFlanking->addTab(custom, QString());
    column->addWidget(PcFlanking, 1);

    connect(RgFlankingLW, &TRadioGroup::ItemClicked, this, [this](int item) { RgFlankingLWClick(item); });
    connect(RgFlankingMasonry, &TRadioGroup::ItemClicked, this,
            [this](int item) { RgFlankingMasonryClick(item); });
    // clicked fires only on user clicks, not on setChecked, so loading never changes the path. The
    // toggled connection in ConnectChanges only enables Apply.
    connect(CbUseCustomFlanking, &QCheckBox::clicked, this, [this] { CbUseCustomFlankingClick(); });
    connect(SbPasteToGrid, &QToolButton::clicked, this, [this] { SbPasteToGridClick(); });
    connect(BbShow, &QPushButton::clicked, this, [this] { BbShowClick(); });
    return page;
}

QWidget* TOrvelSettings::BuildMaterialsPage()
{
    QWidget* page = NewNamed<QWidget>("MaterialsSheet");
    auto* column = new QVBoxLayout(page);
    // Adds a group box holding a stretching label and a "..." tool button, and hands the button
    // back through `button`.
    auto group = [&](const char* groupName, const char* labelName, QToolButton*& button,
                     const char* buttonName) {
        auto* box = NewNamed<QGroupBox>(groupName, page);
        auto* row = new QHBoxLayout(box);
        auto* label = NewNamed<QLabel>(labelName, box);
        button = ToolButton(buttonName, "...", box);
        row->addWidget(label, 1);
        row->addWidget(button);
        column->addWidget(box);
    };
    group("GBMaterialsEditor", "LBOpenMaterialsEditor", SBOpenMaterialsEditor, "SBOpenMaterialsEditor");
    group("GBRegionSettings", "LBRegionSettings", SBRegionSettings, "SBRegionSettings");
    group("GBMaterislUserLists", "LBAdjustUserListFileLocations", SBMaterialsUserLists, "SBMaterialsUserLists");
    column->addStretch();
    // The hook is tested at click time, while the button's enabled state follows the hook only
    // after EnableHookButtons.
    connect(SBOpenMaterialsEditor, &QToolButton::clicked, this, [this] {
        if (OpenMaterialsEditor)
            OpenMaterialsEditor(this);
    });
    connect(SBRegionSettings, &QToolButton::clicked, this, [this] {
        if (OpenRegionSettings)
            OpenRegionSettings(this);
    });
    connect(SBMaterialsUserLists, &QToolButton::clicked, this, [this] {
        if (OpenUserLists)
            OpenUserLists(this);
    });
    return page;
}

// Call after setting or clearing any of the four hooks; a hook left empty keeps its button
// disabled.
void TOrvelSettings::EnableHookButtons()
{
    SBOpenMaterialsEditor->setEnabled(static_cast<bool>(OpenMaterialsEditor));
    SBRegionSettings->setEnabled(static_cast<bool>(OpenRegionSettings));
    SBMaterialsUserLists->setEnabled(static_cast<bool>(OpenUserLists));
    BbShow->setEnabled(static_cast<bool>(ShowFlankingPicture));
}

void TOrvelSettings::ConnectChanges()
{
    // toggled and itemChanged also fire when FormActivate sets values, which is why
    // EnableApplybutton checks loading_. textEdited fires only on typing, not on setText.
    auto changed = [this] { EnableApplybutton(); };
    for (QCheckBox* box : {SewellsCheckbox, EdgedampingCheckBox, CbLamWindle, CbUseCustomLogo, CbUnicodePrinting,
                           CbShowAuralisationButtons, CbShowFlanking, CbUseCustomFlanking})
        connect(box, &QCheckBox::toggled, this, changed);
    for (TRadioGroup* group :
         {RainOutputRadioGroup, RainEvaluationRadioGroup, ISORainAreaRadioGroup, AperturemodelRadioGroup,
          SlitmodelRadioGroup, Evaluationradiogroup, CcorrectionRadioGroup, LnwCorrectionRadioGroup,
          ChooseUnitsRadioGroup, LanguageRadioGroup, RgFlankingLW, RgFlankingMasonry})
        connect(group, &TRadioGroup::ItemClicked, this, changed);
    for (QLineEdit* field : {RainCustomAreaLabelEdit, EdCompanyname})
        connect(field, &QLineEdit::textEdited, this, changed);
    // Fires for setText and setData on any item, including each cell a paste writes.
    connect(SgFlankingTable, &QTableWidget::itemChanged, this, changed);
}

// ---------------------------------------------------------------------------------------
// Loading the controls

void TOrvelSettings::FormActivate(const TSettingsChoices& choices, const TPartition& partition)
{
    // loading_ holds off EnableApplybutton while the setters below emit signals. It is cleared
    // only at the end, after Apply is forced off.
    loading_ = true;
    // Stored before the controls are set, because RestorePromptsButtonEnable, UpdateISORainArea,
    // ShowFlankingPath and ShowBackground read choices_.
    choices_ = choices;
    partition_ = partition;
    SewellsCheckbox->setChecked(choices.SewellsCorrection);
    EdgedampingCheckBox->setChecked(choices.EdgeDamping);
    CbLamWindle->setChecked(choices.UseLamWindle);
    AperturemodelRadioGroup->SetItemIndex(choices.ApertureModel);
    SlitmodelRadioGroup->SetItemIndex(choices.SlitModel);
    Evaluationradiogroup->SetItemIndex(choices.EvaluationStandard != 0 ? 1 : 0);
    CcorrectionRadioGroup->SetItemIndex(choices.CCorrectionRange);
    LnwCorrectionRadioGroup->SetItemIndex(choices.CiCorrectionRange);
    ChooseUnitsRadioGroup->SetItemIndex(choices.Units);
    LanguageRadioGroup->SetItemIndex(choices.Language);
    // The button at index i is taken as language i.
    const QList<QRadioButton*> languages = LanguageRadioGroup->findChildren<QRadioButton*>();
    for (int i = 0; i < languages.size(); ++i)
        languages[i]->setEnabled(i == choices.Language || LanguageAvailable(static_cast<std::uint8_t>(i)));

    RestorePromptsButtonEnable();
    ISORainAreaRadioGroup->SetItemIndex(choices.RainAreaChoice);
    // Reads choices_.RainAreaChoice, set above, not the radio group.
    UpdateISORainArea();
    RainOutputRadioGroup->SetItemIndex(ItemOfRainLevelType(choices.RainLevelType));
    // NoiseCriteria 4 and above map to items 0 to 3, so 6 gives item 2. A lower value selects
    // nothing, and ReadChoices then leaves it as loaded.
    RainEvaluationRadioGroup->SetItemIndex(choices.NoiseCriteria >= 4 ? choices.NoiseCriteria - 4 : -1);

    CbShowFlanking->setChecked(choices.ShowFlanking);
    ShowFlankingPath(choices.FlankingPath);
    for (int band = FirstBand; band <= LastBand; ++band) {
        // Shown rounded; the shown text marks the cell as unchanged (ReadChoices).
        QTableWidgetItem* cell = SgFlankingTable->item(band - FirstBand + 1, LimitColumn);
        // Text and UserRole get the same rounded string. ReadChoices compares the untrimmed text,
        // so even an added space counts as an edit.
        cell->setText(FiniteGeneralText(choices.CustomFlankingLimit[static_cast<std::size_t>(band)], 4,
                                        units_.DecimalSeparator));
        cell->setData(Qt::UserRole, cell->text());
    }

    CbUseCustomLogo->setChecked(choices.UseCustomLogo);
    CbUnicodePrinting->setChecked(choices.UseUnicode);
    CbShowAuralisationButtons->setChecked(choices.ShowAuralisationButtons);
    EdCompanyname->setText(Q(choices.Company));
    ShowBackground();
    // Forced off after all the setters, whatever they emitted.
    Applybutton->setEnabled(false);
    loading_ = false;
}

void TOrvelSettings::ShowPage(int outerPage, int innerPage)
{
    // An index out of range, such as -1, leaves that page as it is. innerPage turns the
    // calculation tabs even while another outer page is showing.
    if (outerPage >= 0 && outerPage < PageControl1->count())
        PageControl1->setCurrentIndex(outerPage);
    if (innerPage >= 0 && innerPage < PageControl2->count())
        PageControl2->setCurrentIndex(innerPage);
}

void TOrvelSettings::EnableApplybutton()
{
    // Ignored while FormActivate fills the controls.
    if (!loading_)
        Applybutton->setEnabled(true);
}

void TOrvelSettings::RestorePromptsButtonEnable()
{
    // Offered only while no restore is pending in choices_ and PromptsSwitchedOff reports a
    // switched-off prompt in the settings store.
    RestorePromptsButton->setEnabled(!choices_.RestorePrompts && PromptsSwitchedOff(settings_));
}

void TOrvelSettings::UpdateISORainArea()
{
    // Only choice 2 enables the custom area row, but the edit is refreshed for every choice with
    // the area in use, multiplied into display units by AreaFactor.
    const bool custom = choices_.RainAreaChoice == 2;
    RainCustomAreaLabel->setEnabled(custom);
    RainCustomAreaLabelEdit->setEnabled(custom);
    if (QLabel* caption = EditLabel(RainCustomAreaLabelEdit))
        caption->setEnabled(custom);
    // Shown rounded; read back only when the user changed it, so the area keeps its value.
    ShowValue(RainCustomAreaLabelEdit,
              FiniteGeneralText(RainAreaInUse(choices_, partition_) * units_.AreaFactor(), 4,
                                units_.DecimalSeparator));
}

void TOrvelSettings::ShowFlankingPath(int path)
{
    // Keeps both radio groups, the custom check box and the visible tab agreeing with one path.
    // For example, path 22 clears the lightweight group, selects masonry item 2 and shows tab 1.
    choices_.FlankingPath = path;
    // A path outside a group's range clears that group's selection (-1).
    RgFlankingLW->SetItemIndex(path >= 0 && path <= 4 ? path : -1);
    RgFlankingMasonry->SetItemIndex(path >= 20 && path <= 24 ? path - 20 : -1);
    CbUseCustomFlanking->setChecked(path == CustomFlankingPath);
    if (path >= 20 && path <= 24)
        PcFlanking->setCurrentIndex(1);
    else if (path == CustomFlankingPath)
        PcFlanking->setCurrentIndex(2);
    else
        PcFlanking->setCurrentIndex(0);
}

void TOrvelSettings::ShowBackground()
{
    // The colour lives only in choices_, so a 16×16 swatch on the button shows it.
    QPixmap swatch(16, 16);
    swatch.fill(ColourOf(choices_.BackgroundColour));
    BackgroundButton->setIcon(QIcon(swatch));
}

// ---------------------------------------------------------------------------------------
// Handlers

void TOrvelSettings::ISORainAreaRadioGroupClick(int item)
{
    // A custom area typed so far is kept when another choice is clicked.
    if (choices_.RainAreaChoice == 2 && ValueEdited(RainCustomAreaLabelEdit))
        if (const auto typed = ParseRealWithSeparator(RainCustomAreaLabelEdit->text().toStdString(),
                                                      units_.DecimalSeparator))
            choices_.CustomRainArea = *typed / units_.AreaFactor();
    // A typed area is in display units, so it was divided by AreaFactor above. The clamp keeps the
    // choice in 0 to 2, so -1 becomes 0.
    choices_.RainAreaChoice = static_cast<std::uint8_t>(std::clamp(item, 0, 2));
    UpdateISORainArea();
    EnableApplybutton();
}

void TOrvelSettings::RgFlankingLWClick(int item)
{
    // Lightweight items map straight onto paths 0 to 4.
    ShowFlankingPath(item);
    EnableApplybutton();
}

void TOrvelSettings::RgFlankingMasonryClick(int item)
{
    // Masonry item 2 becomes path 22.
    ShowFlankingPath(20 + item);
    EnableApplybutton();
}

void TOrvelSettings::CbUseCustomFlankingClick()
{
    // Unchecking leaves the path as it is; checking takes the user's own curve.
    if (CbUseCustomFlanking->isChecked())
        ShowFlankingPath(CustomFlankingPath);
    EnableApplybutton();
}

void TOrvelSettings::BackgroundButtonClick()
{
    if (!ChooseColour)
        return;
    // nullopt means the chooser was cancelled, and nothing changes.
    if (const auto chosen = ChooseColour(this, ColourOf(choices_.BackgroundColour))) {
        choices_.BackgroundColour = RecordColourOf(*chosen);
        ShowBackground();
        EnableApplybutton();
    }
}

void TOrvelSettings::RestorePromptsButtonClick()
{
    // Only marks the request. The flag goes to ApplyChoices with the other choices, and
    // ApplybuttonClick clears it afterwards.
    choices_.RestorePrompts = true;
    // Disabled at once, so the request cannot be made twice before Apply.
    RestorePromptsButton->setEnabled(false);
    EnableApplybutton();
}

void TOrvelSettings::SbPasteToGridClick()
{
    const QString text = QApplication::clipboard()->text();
    if (text.isEmpty()) {
        Messages().Information(this, windowTitle(), "There is no text on the Clipboard");
        return;
    }
    QTableWidget* grid = SgFlankingTable;
    // Below the heading row, from the limit column on.
    const int firstColumn = std::max(LimitColumn, grid->currentColumn());
    // A current cell at row 0, column 0 starts the paste at row 1, column 1. With no current cell
    // (-1) the start is the same.
    const int firstRow = std::max(1, grid->currentRow());
    // Each setText fires itemChanged; the explicit EnableApplybutton below also covers a paste
    // that places nothing.
    for (const TPastedTableCell& cell :
         PlacePastedTable(text.toStdString(), firstColumn, firstRow, grid->columnCount(), grid->rowCount(),
                          PastedTextEnd::MoreThanOneCharacter))
        grid->item(cell.Row, cell.Column)->setText(Q(cell.Text));
    EnableApplybutton();
}

void TOrvelSettings::BbShowClick()
{
    // Without the hook, the click does nothing.
    if (ShowFlankingPicture)
        ShowFlankingPicture(this, choices_.FlankingPath, JunctionCaption(choices_.FlankingPath));
}

QString TOrvelSettings::JunctionCaption(int path) const
{
    QString junction;
    // Paths 0 up to the lightweight count take that group's caption, and paths from 20 take the
    // masonry one. remove drops every '&', so "&Timber" gives "Timber".
    if (path >= 0 && path < RgFlankingLW->Count())
        junction = RgFlankingLW->ItemText(path);
    else if (path >= 20 && path - 20 < RgFlankingMasonry->Count())
        junction = RgFlankingMasonry->ItemText(path - 20);
    return junction.remove('&');
}

// ---------------------------------------------------------------------------------------
// Reading and handing back the choices

std::optional<TSettingsChoices> TOrvelSettings::ReadChoices(QString& refused) const
{
    const char separator = units_.DecimalSeparator;
    // Starting from choices_ lets the fields no control holds pass through unchanged, among them
    // the background colour, the restore flag, the flanking path and bands outside the table.
    TSettingsChoices c = choices_;
    c.SewellsCorrection = SewellsCheckbox->isChecked();
    c.EdgeDamping = EdgedampingCheckBox->isChecked();
    c.UseLamWindle = CbLamWindle->isChecked();
    // For these two groups, no selection (-1) reads as item 0; the groups below keep the loaded
    // value instead.
    c.ApertureModel = static_cast<std::uint8_t>(std::max(0, AperturemodelRadioGroup->ItemIndex()));
    c.SlitModel = static_cast<std::uint8_t>(std::max(0, SlitmodelRadioGroup->ItemIndex()));
    // Only item 1 gives 1; no selection reads as 0.
    c.EvaluationStandard = Evaluationradiogroup->ItemIndex() == 1 ? 1 : 0;
    if (CcorrectionRadioGroup->ItemIndex() >= 0)
        c.CCorrectionRange = CcorrectionRadioGroup->ItemIndex();
    if (LnwCorrectionRadioGroup->ItemIndex() >= 0)
        c.CiCorrectionRange = LnwCorrectionRadioGroup->ItemIndex();
    if (ChooseUnitsRadioGroup->ItemIndex() >= 0)
        c.Units = static_cast<std::uint8_t>(ChooseUnitsRadioGroup->ItemIndex());
    if (LanguageRadioGroup->ItemIndex() >= 0)
        c.Language = static_cast<std::uint8_t>(LanguageRadioGroup->ItemIndex());
    if (RainOutputRadioGroup->ItemIndex() >= 0)
        c.RainLevelType = RainLevelTypeOfItem(RainOutputRadioGroup->ItemIndex());
    if (RainEvaluationRadioGroup->ItemIndex() >= 0)
        c.NoiseCriteria = static_cast<std::uint8_t>(4 + RainEvaluationRadioGroup->ItemIndex());
    // Only a custom area the user changed is parsed, so an untouched one keeps its full precision.
    // The display value goes back to record units by dividing by AreaFactor.
    if (c.RainAreaChoice == 2 && ValueEdited(RainCustomAreaLabelEdit)) {
        const auto area = ParseRealWithSeparator(RainCustomAreaLabelEdit->text().toStdString(), separator);
        if (!area) {
            refused = "The custom rain area '" + RainCustomAreaLabelEdit->text() + "' is not a number.";
            return std::nullopt;
        }
        c.CustomRainArea = *area / units_.AreaFactor();
    }
    // Truncates to CompanyNameLength characters before converting to std::string.
    c.Company = EdCompanyname->text().left(static_cast<qsizetype>(CompanyNameLength)).toStdString();
    c.UseCustomLogo = CbUseCustomLogo->isChecked();
    c.UseUnicode = CbUnicodePrinting->isChecked();
    c.ShowAuralisationButtons = CbShowAuralisationButtons->isChecked();
    c.ShowFlanking = CbShowFlanking->isChecked();
    for (int band = FirstBand; band <= LastBand; ++band) {
        const QTableWidgetItem* cell = SgFlankingTable->item(band - FirstBand + 1, LimitColumn);
        const QString text = cell->text().trimmed();
        double& limit = c.CustomFlankingLimit[static_cast<std::size_t>(band)];
        // Compares the untrimmed text with the text FormActivate showed.
        if (cell->text() == cell->data(Qt::UserRole).toString())
            continue; // as shown: the value keeps its digits
        // A cell the user cleared means no limit.
        if (text.isEmpty()) {
            limit = NoLimit;
            continue;
        }
        const auto value = ParseRealWithSeparator(text.toStdString(), separator);
        if (!value) {
            refused = "The custom flanking limit at " +
                      QString::fromUtf8(ThirdOctaveLabels[static_cast<std::size_t>(band + 3)].data()) + " Hz, '" +
                      text + "', is not a number.";
            return std::nullopt;
        }
        limit = *value;
    }
    // A final range check over the whole record; its message passes through as the refusal.
    if (const auto problem = CheckSettingsChoices(c, separator)) {
        refused = Q(*problem);
        return std::nullopt;
    }
    return c;
}

bool TOrvelSettings::ApplybuttonClick()
{
    QString refused;
    // On a refusal choices_ stays as it was and Apply stays enabled, so the user can correct the
    // value and try again.
    const std::optional<TSettingsChoices> choices = ReadChoices(refused);
    if (!choices) {
        Messages().Error(this, windowTitle(), refused);
        return false;
    }
    // choices_ takes the read record even when no ApplyChoices hook is set.
    choices_ = *choices;
    if (ApplyChoices)
        ApplyChoices(choices_);
    // The prompts are on again; the button waits until one is switched off anew.
    choices_.RestorePrompts = false;
    RestorePromptsButtonEnable();
    // Off until the next change, since the controls now match choices_.
    Applybutton->setEnabled(false);
    return true;
}

void TOrvelSettings::OKBtnClick()
{
    // accept runs only after a successful apply.
    if (ApplybuttonClick())
        accept();
}
