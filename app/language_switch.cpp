#include "app/language_switch.h"
#include "app/results_chart.h"

#include "app/about_box.h"
#include "app/chinese_control_texts.h"
#include "app/controls.h"
#include "app/delta_l_chart.h"
#include "app/dialog_fields.h"
#include "app/editor_window_texts.h"
#include "app/element_dialog_texts.h"
#include "app/french_control_texts.h"
#include "app/german_control_texts.h"
#include "app/hungarian_control_texts.h"
#include "app/material_dialog_texts.h"
#include "app/polish_control_texts.h"
#include "app/program_settings.h"
#include "app/settings_dialog.h"
#include "app/spanish_control_texts.h"
#include "app/swedish_control_texts.h"

#include "reports/pdf_dialog.h"
#include "reports/preview_window.h"

#include "engine/construction_state.h"
#include "engine/display_units.h"
#include "engine/program_state.h"
#include "languages/chinese_texts.h"
#include "languages/english_texts.h"
#include "languages/french_texts.h"
#include "languages/german_texts.h"
#include "languages/polish_texts.h"
#include "languages/spanish_texts.h"
#include "languages/swedish_texts.h"
#include "tools/auralisation_windows/audio_source_form.h"
#include "tools/auralisation_windows/receiver_properties_form.h"
#include "tools/windows/composite_tl_texts.h"

#ifdef ORVEL_HAVE_OUTDOOR_INDOOR
#include "tools/outdoor_indoor_windows/indoor_outdoor_calc_form.h"
#include "tools/outdoor_indoor_windows/outdoor_indoor_texts.h"
#endif

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

namespace {

// A window the root owns (a calculator parented to the main window) keeps its own controls;
// menus, though windows of their own, belong to the window that holds them.
bool BelongsToWindow(QObject* object, QObject* root)
{
    for (QObject* o = object->parent(); o && o != root; o = o->parent())
        if (auto* widget = qobject_cast<QWidget*>(o);
            widget && widget->isWindow() && !qobject_cast<QMenu*>(widget))
            return false;
    return true;
}

} // namespace

ControlTexts::ControlTexts(QObject* root)
{
    controls_.insert(root->objectName().toLower(), root);
    const QList<QObject*> all = root->findChildren<QObject*>();
    for (QObject* o : all)
        if (!o->objectName().isEmpty() && !controls_.contains(o->objectName().toLower()) &&
            BelongsToWindow(o, root))
            controls_.insert(o->objectName().toLower(), o);
}

QObject* ControlTexts::Find(const QString& name) const
{
    return controls_.value(name.toLower(), nullptr);
}

void ControlTexts::Caption(const QString& name, const QString& text) const
{
    QObject* o = Find(name);
    if (!o)
        return;
    if (auto* label = qobject_cast<QLabel*>(o))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(o))
        button->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(o))
        group->setTitle(text);
    else if (auto* action = qobject_cast<QAction*>(o))
        action->setText(text);
    else if (auto* menu = qobject_cast<QMenu*>(o))
        menu->setTitle(text);
    else if (auto* window = qobject_cast<QMainWindow*>(o))
        window->setWindowTitle(text);
    else if (auto* page = qobject_cast<QWidget*>(o)) {
        // A page of a page control carries its caption on its tab.
        auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
        auto* pages = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
        if (pages && pages->indexOf(page) >= 0)
            pages->setTabText(pages->indexOf(page), text);
    }
}

void ControlTexts::Hint(const QString& name, const QString& text) const
{
    QObject* o = Find(name);
    if (auto* action = qobject_cast<QAction*>(o))
        action->setToolTip(text);
    else if (auto* widget = qobject_cast<QWidget*>(o))
        widget->setToolTip(text);
}

void ControlTexts::Label(const QString& name, const QString& text) const
{
    if (QLabel* label = EditLabel(qobject_cast<QLineEdit*>(Find(name))))
        label->setText(text);
}

void ControlTexts::Item(const QString& name, int index, const QString& text) const
{
    QObject* o = Find(name);
    if (auto* radio = qobject_cast<TRadioGroup*>(o)) {
        radio->SetItemText(index, text);
    } else if (auto* list = qobject_cast<QComboBox*>(o)) {
        if (index < list->count())
            list->setItemText(index, text);
        else if (index == list->count())
            list->addItem(text);
    } else if (auto* tabs = qobject_cast<QTabBar*>(o)) {
        if (index < tabs->count())
            tabs->setTabText(index, text);
    } else if (auto* pages = qobject_cast<QTabWidget*>(o)) {
        if (index < pages->count())
            pages->setTabText(index, text);
    }
}

KeptRadioGroupTexts::KeptRadioGroupTexts(QWidget* window, const QString& name)
    : KeptRadioGroupTexts(window, name, {})
{
    if (!group_)
        return;
    caption_ = group_->title();
    for (int i = 0; i < group_->Count(); ++i)
        items_.emplace_back(i, group_->ItemText(i));
}

KeptRadioGroupTexts::KeptRadioGroupTexts(QWidget* window, const QString& name, std::vector<int> items)
    : group_(window->findChild<TRadioGroup*>(name))
{
    if (!group_)
        return;
    for (int item : items)
        if (item < group_->Count())
            items_.emplace_back(item, group_->ItemText(item));
}

void KeptRadioGroupTexts::Restore() const
{
    if (!group_)
        return;
    if (caption_)
        group_->setTitle(*caption_);
    for (const auto& [item, text] : items_)
        group_->SetItemText(item, text);
}

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

QString N(int n)
{
    return QString::number(n);
}

} // namespace

void SetEnglishMainWindowTexts(QWidget* form, const TInterfaceTexts& t)
{
    const ControlTexts c(form);

    // Panels and layers.
    for (int p = 1; p <= 4; ++p) {
        for (int l = 1; l <= 6; ++l) {
            const QString pl = N(p) + N(l);
            c.Caption("TsLayer" + pl, Q(t.txtLayer) + N(l));
            c.Caption("BbMaterialProps" + pl, Q(t.txtMaterialProperties));
            c.Caption("LbThickness" + pl, Q(t.txtThickness));
            if (p <= 3)
                c.Caption("LbMaterial" + pl, "Material");
            c.Caption("LbNumLinings" + pl, Q(t.txtNumberLinings));
            const QStringList categories = {"All",          "Gypsum",  "Masonry",         "Wood",
                                            "Fibre cement", "Glazing", "Insulated Panel", "Profiled Metal",
                                            "Other"};
            for (int i = 0; i < categories.size(); ++i)
                c.Item("CbCategory" + pl, i, categories[i]);
            c.Caption("LbCategory" + pl, Q(t.txtCategory));
        }
        c.Caption("BbSearch" + N(p), "Search");
        c.Hint("BbResetSearch" + N(p), Q(t.txtReset));
    }
    for (int p = 1; p <= 3; ++p)
        c.Caption("BbAbsorberProps" + N(p), Q(t.txtProperties));
    c.Caption("BbSearchAbs1", "Search");
    c.Caption("BbSearchAbs2", "Search");
    c.Caption("Panel_1_Page", Q(t.PanelNames[1]));
    c.Caption("Panel_2_Page", Q(t.PanelNames[2]));
    c.Caption("Panel_3_Page", Q(t.PanelNames[3]));
    c.Hint("SbMaterialsListEditor", "Materials List Editor");
    c.Caption("BbMaterialsListEditor", "Materials List Editor");
    c.Hint("BbMaterialsListEditor", "Materials List Editor");
    c.Caption("GbPanelProperties1", "Panel Properties");
    // One quantity, one label on every panel page.
    for (const char* name : {"LbSurfaceMass1", "LbSurfaceMass2", "LbSurfaceMass3", "LbSurfaceMass4"})
        c.Caption(name, Q(t.txtSurfaceMass).trimmed());
    for (const char* name : {"LbPanelfc1", "LbPanelfc2", "LbPanelfc3", "LbPanelfc4"})
        c.Caption(name, Q(t.txtCriticalFreq).trimmed());
    for (const char* name : {"BbProfile", "BbProfile2", "BbProfile3"})
        c.Caption(name, "Panel Profile");
    c.Caption("Lbfo", Q(t.txtMassAirMass));
    c.Hint("SbCopy1to2", "copy panel 1 parameters to panel 2");
    c.Hint("SbCopy1to3", "copy panel 1 parameters to panel 3");
    c.Hint("SbCopy2to3", "copy panel 2 parameters to panel 3");
    c.Hint("SbCopy2to1", "copy panel 2 parameters to panel 1");
    c.Hint("SbCopy3to1", "copy panel 3 parameters to panel 1");
    c.Hint("SbCopy3to2", "copy panel 3 parameters to panel 2");

    // Frames, cavities and joists.
    c.Caption("FramePage", "Frame 1");
    c.Caption("TsFrame2", "Frame 2");
    const QStringList frameItems = {Q(t.txtConnTimberStud),
                                    Q(t.txtConnStaggeredStud),
                                    Q(t.txtConnTimberStudResilRail),
                                    Q(t.txtConnSteelStud) + " (0.55mm)",
                                    Q(t.txtConnSteelStud) + " (1.0-1.6 mm)",
                                    Q(t.txtConnStaggeredSteelStud),
                                    "Steel stud + resil. rail",
                                    Q(t.txtConnPointConnections),
                                    Q(t.txtConnDoubleTimberStud),
                                    Q(t.txtConnDoubleSteelStud),
                                    Q(t.txtConnRubberIsolationClipTimber),
                                    Q(t.txtConnRubberIsolationClipSteel),
                                    Q(t.txtConnAcousticStud),
                                    Q(t.txtConnZGirt),
                                    Q(t.txtConnDoubleMasonry),
                                    Q(t.txtConnButterflyTie),
                                    Q(t.txtConnBondedInsulation),
                                    Q(t.txtConnNone),
                                    Q(t.txtConnCHStud)};
    for (const char* name : {"RgFrameType1", "RgFrameType2", "RgFrameType3"}) {
        c.Caption(name, "Frame type");
        for (int i = 0; i < frameItems.size(); ++i)
            c.Item(name, i, frameItems[i]);
    }
    if (LocaleRegion == CountrySetting::USA || LocaleRegion == CountrySetting::Canada) {
        c.Item("RgFrameType1", 3, Q(t.txtConnSteelStud) + " (25g)");
        c.Item("RgFrameType1", 4, Q(t.txtConnSteelStud) + " (20g-16g)");
        c.Item("RgFrameType2", 3, Q(t.txtConnSteelStud) + " (25g)");
        c.Item("RgFrameType2", 4, Q(t.txtConnSteelStud) + " (20-16g)");
    }
    const QStringList ceilingItems = {Q(t.txtConnSolidJoistTimberTwinaplate),
                                      Q(t.txtConnSuspendedLightSteelGrid),
                                      Q(t.txtConnResilientClipChannel),
                                      Q(t.txtConnRubberIsolationClip),
                                      Q(t.txtConnSeparateJoists),
                                      Q(t.txtConnZGirt),
                                      Q(t.txtConnMasonFSNFloatingFloor),
                                      Q(t.txtConnKineticsRIMSystem),
                                      Q(t.txtConnSteelSpringHanger),
                                      Q(t.txtConnResilientBattenSteelRail)};
    for (const char* name : {"RgCeilingFrame1", "RgCeilingFrame2"}) {
        c.Caption(name, "Frame type");
        c.Hint(name, "Choose type of ceiling support");
        for (int i = 0; i < ceilingItems.size(); ++i)
            c.Item(name, i, ceilingItems[i]);
    }
    for (int n = 1; n <= 3; ++n) {
        c.Caption("LbAirgap" + N(n), Q(t.txtAirgap));
        c.Caption("LbStudToStud" + N(n), Q(t.txtStudSpacing));
        c.Caption("LbAbsorberThickness" + N(n), Q(t.txtThickness));
    }
    c.Caption("LbCavityAbsorption", Q(t.txtCavityAbsorption));
    c.Caption("LbCavity2Absorption", Q(t.txtCavityAbsorption));
    c.Caption("GbCavityParameters1", "Cavity Parameters");
    c.Caption("GbCavityParameters2", "Cavity Parameters");
    c.Caption("FloorJoistDepthLabel", Q(t.txtJoistDepth));
    c.Caption("LbFloorJoistDepth2", Q(t.txtJoistDepth));
    for (const char* name : {"FloorJoistButton", "GbJoistProperties1", "GbJoistProperties2"})
        c.Caption(name, Q(t.txtJoistProperties));
    c.Caption("CheckBoxLinktoAirGap", Q(t.txtLinkJoistDepthAirgap));
    c.Caption("CbLinkToAirgap2", Q(t.txtLinkJoistDepthAirgap));
    c.Caption("MiSolid", "Solid");
    c.Caption("MiEngJoist", "Engineered I Joist");
    c.Caption("MiPosiJoist", "Pos Joist");
    c.Caption("MiLVL", "LVL");

    // Glazing and porous material.
    c.Caption("DoubleGlazingPage", "Glazing");
    c.Item("TsGlazing", 0, "Single");
    c.Item("TsGlazing", 1, "double");
    c.Item("TsGlazing", 2, "triple");
    c.Caption("LbPane51", "Inner pane");
    c.Caption("LbPane61", "Outer pane");
    c.Caption("LbPane71", "Third pane");
    for (const char* name : {"LbThickness51", "LbThickness61", "LbThickness71"})
        c.Caption(name, Q(t.txtThickness));
    c.Caption("Label24", "Space between panes");
    c.Caption("Label47", "Space between panes");
    c.Caption("LbGlass", "Glass");
    c.Caption("LbInterlayer", "Interlayer");
    c.Caption("FacingPage", "Porous Material");
    c.Caption("GbPorousFacingMaterial", "Porous Material properties");
    c.Caption("LbFacingMaterial", "Porous material");
    c.Caption("CbFacingMaterial", "Add to overall construction");
    c.Caption("LbAbsorberThickness", Q(t.txtThickness).trimmed());
    c.Caption("BbAbsorberProperties", "Edit properties");

    // Leaks.
    c.Hint("SbSetLeakage1", "Set leakage properties");
    for (int n = 2; n <= 7; ++n)
        c.Hint("SBSetLeakage" + N(n), "Set leakage properties");
    c.Caption("Aperturegroupbox", "Dimensions");
    c.Caption("Slitgroupbox", "Dimensions");
    for (const char* name : {"Aperturedepthbutton", "Slitdepthbutton"}) {
        c.Caption(name, "Depth");
        c.Hint(name, "Set depth to current construction depth");
    }
    c.Caption("Aperturepropertiesbutton", Q(t.txtProperties));
    c.Caption("Slitpropertiesbutton", Q(t.txtProperties));
    c.Caption("CbPlotLeakTL", "Plot");
    c.Caption("cbplotleakTL2", "Plot");
    c.Caption("CBApertureleakonly", "Leak only");
    c.Caption("CBSlitleakonly", "Leak only");
    c.Hint("Slithelpspeedbutton", "Show slit position in wall");

    // Floor coverings and rain.
    c.Caption("LbFloorCover", Q(t.txtFloorCover));
    c.Hint("CbFlooringlist", "Select floor covering from list");
    c.Caption("LbFloorCategory", Q(t.txtCategory));
    c.Caption("LBCheckBoxFloorCoverMeasured", Q(t.txtMeasured));
    c.Caption("LBCheckBoxFloorCoverCalculated", Q(t.txtCalculated));
    if (auto* chart = qobject_cast<TDeltaLChart*>(c.Find("ChartDeltaLn")))
        chart->SetAxisTitles(Q(t.txtReductionImpactSound2) + " (dB)", Q(t.txtFrequency) + " (Hz)");
    c.Hint("BBFloatingFloorProperties", Q(t.txtAdjustFloorCoverProperties));
    c.Caption("ISORainRateRadioGroup", "Rainfall");
    const QStringList rain = {"Moderate", "Intense", "Heavy", "Cloudburst"};
    for (int i = 0; i < rain.size(); ++i)
        c.Item("ISORainRateRadioGroup", i, rain[i]);
    c.Caption("RainLabel", "Rainfall rate");
    c.Caption("ChangeRainTypeButton", Q(t.txtChangeRainType));

    // Construction type and calculation settings.
    const QStringList types = {"     WALL     ", "     CEILING      ", "     FLOOR     ", "     ROOF     ",
                               "     GLAZING     "};
    for (int i = 0; i < types.size(); ++i)
        c.Item("TsPartitionType", i, types[i]);
    c.Caption("RgEvaluationStandard", "Evaluation Standard");
    c.Caption("GbCalcSettings", "Calculation Settings");
    c.Caption("RgSoundField", "Sound Field");
    c.Hint("RgSoundField", QString());
    c.Item("RgSoundField", 0, "Random");
    c.Item("RgSoundField", 1, "Free");
    c.Caption("LbIncAngle", Q(t.txtIncidentAngleDeg));
    c.Caption("CbFlankingLimit", Q(t.txtShowFlankingLimit));

    // Window and main menu.
    // The window's title names the program and its project file: the file commands set it.
    c.Caption("File2", "File");
    const std::pair<const char*, const char*> fileItems[] = {{"New1", "New"},
                                                             {"Open1", "Open"},
                                                             {"Save2", "Save"},
                                                             {"SaveAs1", "Save As"},
                                                             {"Saveandpdf1", "Save and PDF"},
                                                             {"Print2", "Print"},
                                                             {"MiPreview", "Preview"},
                                                             {"MiPrinterSetup", "Printer Setup"},
                                                             {"Exit1", "Exit"}};
    for (const auto& [name, text] : fileItems)
        c.Caption(name, text);
    c.Caption("Print1", "Tools");
    c.Caption("Calculate1", Q(t.txtCalculate));
    c.Caption("MiEditor", "Materials Editor...");
    c.Caption("SetComparison1", "Set Comparison");
    c.Caption("SetComparison21", "Set Comparison 2");
    c.Caption("Reset1", "Reset");
    c.Caption("Copy121", "Copy 1-2");
    c.Caption("CopytoClip", "Copy spectrum to Clipboard");
    c.Caption("CopyOcttoClip", "Copy octave spectrum to Clipboard");
    c.Caption("Copysubmenu", "Copy");
    c.Caption("CopytoBastian", "Copy to Clipboard in Bastian format");
    c.Caption("CopygraphtoClip", "Copy graph to Clipboard");
    c.Caption("Copyconstructiondrawing", "Copy construction drawing");
    c.Caption("Settings1", Q(t.txtSettings));
    c.Caption("Calculator1", Q(t.txtCalculators));
    c.Caption("CompositeTLCalculator1", Q(t.txtCompositeTLCalculator));
    c.Caption("AddtoCompositeTLCalculator1", "Add to Composite TL Calculator");
    c.Caption("Help1", Q(t.txtHelp));
    c.Caption("Help2", Q(t.txtHelp));
    c.Caption("HelpAboutORVEL1", "Help About ORVEL");

    // Tool buttons and other hints.
    const std::pair<const char*, const char*> hints[] = {
        {"SbXMLWrite", "Save to file"},
        {"SbXMLOpen", "Recall from file"},
        {"SbPrint", "Print table"},
        {"SBPrintPreview", "Print preview"},
        {"SBMakePDF", "Make pdf file"},
        {"CutButton", "copy to clipboard"},
        {"SBGraphToClipBoard", "copy graph to clipboard"},
        {"SbCopyDrawing", "copy construction drawing"},
        {"SBBastianCopy", "Copy spectrum for Bastian format"},
        {"SbPasteToGrid", "Paste into Table"},
        {"SbCopyFromGrid", "Copy selected range from table"},
        {"SbEdit", "Edit cell"},
        {"ClearButton", "Reset"},
        {"SbAbout", "About"},
        {"SbSetPartition", "Set partition and room properties"},
        {"compositespeedbutton", "Composite TL Calculator"},
        {"BbIndoorOutdoorCalc", "Outdoor to Indoor Transmission calculation"},
        {"BbListenToSource", "left click to hear the source, right click for properties"},
        {"BbListenToReceive", "left click to hear the receive room, right click for properties"},
        {"PictureWindow", "Double click to change colour"},
        {"Chart1", "Click on point to show value"},
        {"SbSetRef1Table", "Display ref spectrum 1"},
        {"SbSetRef2Table", "Display ref spectrum 2"},
        {"SbSetComparison1", "Set comparison"},
        {"SbSetComparison2", "Set comparison 2"},
        {"SbSetComp1Table", "Set comparison"},
        {"SbSetComp2Table", "Set comparison 2"},
        {"STC_Rw_ToggleButton", "toggle STC/Rw"},
        {"RgEvaluationStandard", "click to toggle STC/Rw"},
        {"LbFreqRange", "freq range for adaption terms"},
        {"LbDntw", "Normalised weighted level difference"},
        {"LbDnTAtr", "Normalised weighted level difference"},
        {"LbCp", "C adaption terms from ISO 717"},
        {"LbCtr", "C adaption terms from ISO 717"},
    };
    for (const auto& [name, text] : hints)
        c.Hint(name, text);
    c.Hint("SbSettings", Q(t.txtSettings));
    c.Hint("SbHelp", "Help");
    for (int n = 1; n <= 7; ++n)
        c.Hint("BBCompositeTLCalc" + N(n), "Add current TL to Composite TL Calculator");

    // Results pages.
    c.Caption("TabSheet3", "Graph");
    c.Caption("TabSheet4", "Table");
    c.Caption("TabSheet7", "Header");
    c.Caption("TsDescription", "Description");
    c.Caption("CBAutoscale", "autoscale");
    c.Hint("CBAutoscale", "autoscale TL axis");
    if (auto* chart = qobject_cast<TResultsChart*>(c.Find("Chart1"))) {
        chart->SetLevelAxisTitle(Q(t.txtCurrentTLAxisTitle));
        chart->SetFrequencyAxisTitle(Q(t.txtFrequencyHz));
        chart->SetSeriesTitle(ChartSeries::Result, Q(t.txtCurrentTLAxisTitle));
    }
    c.Caption("LbSTC", "STC");
    c.Caption("LbFreqRange", "freq range");
    c.Caption("GbAccuracy", "Accuracy");

    // Job header.
    c.Caption("JobNo", Q(t.ReportTexts.JobNo));
    c.Caption("Label2", Q(t.ReportTexts.JobName));
    c.Caption("Label3", Q(t.ReportTexts.Initials));
    c.Caption("Label1", Q(t.ReportTexts.Notes));
}

LanguageSettings CurrentLanguageSettings()
{
    LanguageSettings settings;
    settings.EvaluationStandard = EvaluationStandard;
    settings.RainLevelType = RainLevelType;
    settings.ProgramVersion = std::string(ProgramVersion);
    settings.ProgramRelease = ProgramRelease;
    settings.LengthFactor = LengthFactor;
    return settings;
}

static void SetEnglishWindowTexts(QWidget* window, const TInterfaceTexts& t)
{
    if (window->objectName() == QLatin1String("Form1"))
        SetEnglishMainWindowTexts(window, t);
    else if (window->objectName() == QLatin1String("CompositeTLForm"))
        SetEnglishCompositeTexts(window, t, EvaluationStandard != 0);
    else if (window->objectName() == QLatin1String("OrvelSettings"))
        SetEnglishSettingsTexts(window, t);
    else if (window->objectName() == QLatin1String("AboutBox"))
        SetEnglishAboutTexts(window, t);
    else if (window->objectName() == QLatin1String("Contact"))
        SetEnglishContactTexts(window, t);
    else if (auto* audioSource = qobject_cast<TFormAudioSource*>(window))
        audioSource->SetEnglishTexts(t);
    else if (auto* receiver = qobject_cast<TFmreceiverProperties*>(window))
        receiver->SetEnglishTexts(t);
    else if (!SetEnglishMaterialWindowTexts(window, t) && !SetEnglishEditorWindowTexts(window, t))
        SetEnglishReportDialogTexts(window, t);
    SetEnglishElementDialogTexts(window, t);
}

namespace {

// The table texts of a complete language over those already in `table`.
void SetFullLanguageTableTexts(TInterfaceTexts& table, std::uint8_t language,
                               const LanguageSettings& settings)
{
    switch (language) {
    case 1:
        SetFrenchTableTexts(table, settings);
        break;
    case 2:
        SetGermanTableTexts(table, settings);
        break;
    case 3:
        SetSpanishTableTexts(table, settings);
        break;
    case 4:
        SetSwedishTableTexts(table, settings);
        break;
    case 5:
        SetPolishTableTexts(table, settings);
        break;
    case 6:
        SetChineseTableTexts(table, settings);
        break;
    default:
        break;
    }
}

// The window routine of a complete language over the English texts already in place, with
// the table entries taken from `t`.
void SetFullLanguageWindowTexts(QWidget* window, std::uint8_t language, const TInterfaceTexts& t)
{
    switch (language) {
    case 1:
        SetFrenchWindowTexts(window, t);
        break;
    case 2:
        SetGermanWindowTexts(window, t);
        break;
    case 3:
        SetSpanishWindowTexts(window, t);
        break;
    case 4:
        SetSwedishWindowTexts(window, t);
        break;
    case 5:
        SetPolishWindowTexts(window, t);
        break;
    case 6:
        SetChineseWindowTexts(window, t);
        break;
    default:
        break;
    }
    SetEditorWindowLanguageTexts(window, language, t);
}

} // namespace

void SetLanguageWindowTexts(QWidget* window)
{
    const std::uint8_t language = Language & 0x7F;
    // The preview's tool bar has words of its own in every language, Hungarian's too.
    if (auto* preview = qobject_cast<TForm4*>(window))
        preview->SetToolBarLanguage(language);
    if (language == 0) {
        SetEnglishWindowTexts(window, InterfaceTexts);
        return;
    }
    // English first, from the English wording of the table, so a text the language in use
    // leaves out reads English here as after a switch.
    const LanguageSettings settings = CurrentLanguageSettings();
    TInterfaceTexts table = InterfaceTexts;
    SetEnglishTableTexts(table, settings);
    SetEnglishWindowTexts(window, table);
    if (language != HungarianLanguage) {
        SetFullLanguageWindowTexts(window, language, InterfaceTexts);
        return;
    }
    // Hungarian lies over the complete language beneath it, as on the windows already open:
    // that language's texts come from its own table, not from the words Hungarian replaced.
    const std::uint8_t beneath = InterfaceTexts.FullLanguage.value_or(0);
    SetFullLanguageTableTexts(table, beneath, settings);
    SetFullLanguageWindowTexts(window, beneath, table);
    SetHungarianWindowTexts(window);
}

void SetEnglishTexts()
{
    SetEnglishTableTexts(InterfaceTexts, CurrentLanguageSettings());
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        SetEnglishWindowTexts(window, InterfaceTexts);
#ifdef ORVEL_HAVE_OUTDOOR_INDOOR
    // The calculator's caption, once set, names it in the main window's menu.
    for (QWidget* window : windows)
        if (auto* calculator = qobject_cast<TFmIndoorOutDoorCalc*>(window)) {
            SetEnglishOutdoorIndoorTexts(*calculator, InterfaceTexts);
            if (auto* form = qobject_cast<QWidget*>(calculator->parent()))
                ControlTexts(form).Caption("OutdoorToIndoorCalculator1", calculator->windowTitle());
        }
#endif
}

bool LanguageAvailable(std::uint8_t index)
{
    switch (index & 0x7F) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
        return true;
    default:
        return false; // the other languages' texts are not part of this release
    }
}

namespace {

// A complete language: English first, so whatever it has no wording for reads English,
// never an empty caption nor a text left over from the language before.
void ApplyFullLanguage(std::uint8_t language)
{
    SetEnglishTexts();
    switch (language) {
    case 1:
        SetFrenchTexts();
        break;
    case 2:
        SetGermanTexts();
        break;
    case 3:
        SetSpanishTexts();
        break;
    case 4:
        SetSwedishTexts();
        break;
    case 5:
        SetPolishTexts();
        break;
    case 6:
        SetChineseTexts();
        break;
    default:
        break;
    }
    for (QWidget* window : QApplication::topLevelWidgets())
        SetEditorWindowLanguageTexts(window, language, InterfaceTexts);
    InterfaceTexts.FullLanguage = language;
}

} // namespace

void ChangeLanguage(std::uint8_t index)
{
    if (!LanguageAvailable(index))
        return;
    const std::uint8_t language = index & 0x7F;
    if (language != HungarianLanguage) {
        ApplyFullLanguage(language);
        return;
    }
    // Hungarian translates only part of the interface and keeps the complete language
    // beneath it; before any language has been applied, that is English.
    if (!InterfaceTexts.FullLanguage)
        ApplyFullLanguage(0);
    SetHungarianTexts();
}
