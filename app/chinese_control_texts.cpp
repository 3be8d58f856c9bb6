#include "app/chinese_control_texts.h"

#include "app/about_box.h"
#include "app/chinese_dialog_texts.h"
#include "app/delta_l_chart.h"
#include "app/language_switch.h"
#include "app/settings_dialog.h"

#include "reports/pdf_dialog.h"

#include "engine/construction_state.h"
#include "engine/program_state.h"
#include "languages/chinese_texts.h"
#include "tools/windows/composite_tl_texts.h"

#ifdef ORVEL_HAVE_OUTDOOR_INDOOR
#include "tools/outdoor_indoor_windows/indoor_outdoor_calc_form.h"
#include "tools/outdoor_indoor_windows/outdoor_indoor_chart.h"
#include "tools/outdoor_indoor_windows/outdoor_indoor_texts.h"
#endif

#include <QApplication>
#include <QTabBar>
#include <QWidget>

#include <utility>

// Each window runs the English routine on the Chinese table, then gives the Chinese
// literals. Controls English composes from an entry that Chinese leaves alone get their
// English words back, so they read as the language before left them.

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

QString N(int n)
{
    return QString::number(n);
}

void SetPointSize(QObject* control, int size)
{
    if (auto* widget = qobject_cast<QWidget*>(control)) {
        QFont font = widget->font();
        font.setPointSize(size);
        widget->setFont(font);
    }
}

void SetChineseCompositeTexts(QWidget* form, const TInterfaceTexts& t, bool astm)
{
    SetEnglishCompositeTexts(form, t, astm);
    const ControlTexts c(form);
    c.Hint("calculatespeedbutton", "運算 (F9)");
    c.Hint("SBPrintPreview", "打印預覽");
    c.Hint("SBMakePDF", "製成PDF檔案");
    c.Hint("STC_Rw_ToggleButton", "STC/Rw 切換");
    c.Hint("CompositeChart", "點擊" + Q(t.txtShowHideElementPlots));
    c.Hint("CTLoctaveSG", "可以手動輸入1/1倍頻數據,但這樣將會停用1/3倍頻表");
    c.Item("PageControl2", 0, "倍頻表");
    c.Item("PageControl2", 1, "倍頻表");
    c.Caption("ThirdOctaveTabSheet", "1/3倍頻");
    c.Caption("OctaveTabSheet", "1/1倍頻");
    c.Caption("Printz1", Q(t.txtPrint));
    c.Caption("Copyz1", Q(t.txtCopy));
    if (astm) {
        c.Hint("LbFreqRange", QString());
        c.Hint("LbCp", "根據ASTM E413-10計算OITC");
        c.Hint("LbCtr", QString());
    } else {
        c.Hint("LbFreqRange", "修正量頻率范圍");
        c.Hint("LbCp", "中的C修正量");
        c.Hint("LbCtr", "中的C修正量");
    }
    // The menu and hints Chinese leaves in English.
    c.Caption("Help1", "Help");
}

void SetChineseSettingsTexts(QWidget* dialog, const TInterfaceTexts& t)
{
    SetEnglishSettingsTexts(dialog, t);
    const ControlTexts c(dialog);
    dialog->setWindowTitle("設定...");
    c.Caption("Applybutton", "應用");
    c.Caption("Cancelbutton", Q(t.txtCancel));
    c.Caption("Calculationsheet", "計算");
    c.Caption("Unitsheet", "單位");
    c.Caption("Generalsheet", "一般");
    c.Caption("Propertiessheet", "性質");
    c.Caption("AuralisationSheet", "Auralisation");
    c.Caption("FlankingSheet", "Flanking");
    c.Caption("Leaksheet", "滲漏");
    c.Caption("Evaluationsheet", "評估");
    c.Caption("Roofsheet", "屋頂");
    c.Caption("CbShowAuralisationButtons", "Show Auralisation Buttons");
    c.Caption("GBMaterislUserLists", "Materials User List locations");
    c.Caption("GBMaterialsEditor", Q(t.txtMaterials) + " " + Q(t.txtFiles));
    c.Caption("LBRegionSettings", Q(t.txtAdjustRegionSettings) + ":");
    c.Caption("LBOpenMaterialsEditor", "打开材料编辑器:");
    c.Item("ChooseUnitsRadioGroup", 0, "公制 (毫米 公斤)");
    c.Item("ChooseUnitsRadioGroup", 1, "英制 (吋 磅)");
    c.Caption("RainOutputRadioGroup", "輸出");
    c.Caption("TsLightWeight", "轻型");
    c.Caption("TsHeavy", "重型");
    c.Item("RgFlankingLW", 2, "Continuous floor with raft (eg 2x20mm particle bed on 25mm fibreglass) ");
    c.Caption("RGAudioSource", Q(t.txtSoundSource));
    const std::string* audio[] = {&t.txtWhiteNoise, &t.txtPinkNoise, &t.txtSpeech, &t.txtOtherWaveFile,
                                  &t.txtMicLine};
    for (int i = 0; i < 5; ++i)
        c.Item("RGAudioSource", i, Q(*audio[i]));
    c.Caption("RgImpactSource", Q(t.txtSoundSource));
    c.Item("RgImpactSource", 0, Q(t.txtTappingMachine));
    c.Item("RgImpactSource", 1, Q(t.txtRainNoise));
    c.Caption("RGAudioGain", Q(t.txtOutputGainDB));
}

void SetChineseAboutTexts(QWidget* box, const TInterfaceTexts& t)
{
    // The version label keeps the text the language before gave it.
    const ControlTexts c(box);
    box->setWindowTitle("關於");
    c.Caption("LbLatestRelease", "最新版本是 ");
    c.Caption("BbCheckUpdates", "檢查更新");
    c.Caption("CbAutoCheckUpdates", "自動檢查更新");
    c.Caption("BitBtn2", Q(t.txtHelp));
    c.Caption("BbContact", "聯絡");
    c.Caption("OKBtn", Q(t.txtOK));
    c.Caption("GbUpdates", "更新");
}

void SetChineseReportDialogTexts(QWidget* window, const TInterfaceTexts& t)
{
    if (window->objectName() == QLatin1String("PDFDialog") ||
        window->objectName() == QLatin1String("CtlPDFDialog")) {
        SetEnglishReportDialogTexts(window, t);
        ControlTexts(window).Caption("Label1", Q(t.ReportTexts.FileName));
    }
}

#ifdef ORVEL_HAVE_OUTDOOR_INDOOR
void SetChineseOutdoorIndoorTexts(TFmIndoorOutDoorCalc& w, const TInterfaceTexts& t)
{
    SetEnglishOutdoorIndoorTexts(w, t);
    w.setWindowTitle("室外至室內傳聲計算");
    for (int i = 0; i < 5; ++i)
        w.TsElements->setTabText(i, "單元  " + N(i + 1));
    w.ChartLp->SetSeriesTitle(LevelSeries::Incident, "入射聲壓級");
    w.ChartLp->SetSeriesTitle(LevelSeries::Total, "合計聲壓級");
    for (int i = 0; i < 5; ++i)
        w.ChartLp->SetSeriesTitle(LevelSeries::FirstElement + i, "單元聲壓級" + N(i + 1));
    w.ChartLp->SetLevelAxisTitle("聲壓級(dB)");
    w.CalcTexts[0] = "室外聲壓級";
    w.CalcTexts[8] = t.ReportTexts.FileName;
    w.CalcTexts[9] = "改變頻帶寬將會清除所有計算,請確定";
    w.GetLanguageStrings();
}
#endif

} // namespace

void SetChineseMainWindowTexts(QWidget* form, const TInterfaceTexts& t)
{
    auto* deltaL = form->findChild<TDeltaLChart*>("ChartDeltaLn");
    const QString deltaLFrequencyTitle = deltaL ? deltaL->FrequencyAxisTitle() : QString();
    SetEnglishMainWindowTexts(form, t);
    const ControlTexts c(form);
    // The covering chart names its value alone and keeps the frequency title it had.
    if (deltaL)
        deltaL->SetAxisTitles(Q(t.txtReductionImpactSound), deltaLFrequencyTitle);

    // Panels and layers; the category lists and search buttons keep their texts.
    for (int p = 1; p <= 4; ++p)
        for (int l = 1; l <= 6; ++l)
            c.Caption("LbMaterial" + N(p) + N(l), "材料");
    for (int i = 1; i <= 7; ++i) {
        c.Hint("SbSetLeakage" + N(i), "設定滲漏性質");
        c.Hint("BbCompositeTLCalc" + N(i), "加上目前的隔聲量至合成隔聲量計算器");
    }
    c.Hint("BbCalculate", Q(t.txtCalculate));
    c.Hint("SbMaterialsListEditor", "材料編輯器");
    c.Caption("BbMaterialsListEditor", "材料編輯器");
    c.Hint("BbMaterialsListEditor", "材料編輯器");
    for (const char* name : {"BbProfile", "BbProfile2", "BbProfile3"})
        c.Caption(name, "板塊截面");
    c.Hint("SbCopy1to2", "複製板塊1參數至板塊2");
    c.Hint("SbCopy1to3", "複製板塊1參數至板塊3");

    // Frames: literal items, the gauges always in millimetres; item 4 stays English.
    const std::pair<int, const char*> frameItems[] = {
        {0, "木龍骨"},           {1, "交錯龍骨"},   {2, "木龍骨 + 彈性條"},    {3, "鋼龍骨"},
        {4, "Steel stud (20g)"}, {5, "交錯鋼龍骨"}, {6, "鋼龍骨 + 彈性條"},    {7, "點聯接"},
        {8, "雙排木龍骨"},       {9, "雙排鋼龍骨"}, {10, "橡膠隔振夾 木龍骨"}, {11, "橡膠隔振夾 鋼龍骨"},
        {12, "隔聲龍骨"},        {13, "Z Girt"},    {15, "Butterfly Tie"},     {17, "None"}};
    for (const char* name : {"RgFrameType1", "RgFrameType2"}) {
        c.Caption(name, "框架類型");
        for (const auto& [item, text] : frameItems)
            c.Item(name, item, text);
    }
    c.Caption("RgFrameType1", "框式樣");
    c.Caption("FramePage", "框架 1");
    c.Caption("TsFrame2", "框架 2");
    c.Caption("Lbfo", "Mass-air-mass ");
    c.Caption("Aperturepropertiesbutton", "性質");
    c.Caption("Slitpropertiesbutton", "性質");
    c.Caption("LbAbsorberThickness", Q(t.txtThickness) + Q(t.txtUnitThickness));

    // Glazing and porous material.
    c.Caption("DoubleGlazingPage", "雙層/三層中空玻璃");
    c.Item("TsGlazing", 0, "单");
    c.Item("TsGlazing", 1, "雙層");
    c.Item("TsGlazing", 2, "三層");
    c.Caption("LbPane51", "內層玻璃");
    c.Caption("LbPane61", "外層玻璃");
    c.Caption("LbPane71", "第三層玻璃");
    c.Caption("Label24", "玻璃間距");
    c.Caption("Label47", "玻璃間距");
    c.Caption("FacingPage", "穿孔材料");
    c.Caption("GbPorousFacingMaterial", "多孔材料性質");
    c.Caption("LbFacingMaterial", "多孔材料");
    c.Caption("CbFacingMaterial", "加入整體構造");
    c.Caption("BbAbsorberProperties", "修改特性");

    // Construction type and calculation settings, in simplified characters.
    const QStringList types = {"     墙 ", "     天花 ", "     楼板 ", "     屋顶 ", "     玻璃 "};
    for (int i = 0; i < types.size(); ++i)
        c.Item("TsPartitionType", i, types[i]);
    c.Caption("RgEvaluationStandard", "评估标准");
    c.Caption("GbCalcSettings", "计算设定");
    c.Caption("RgSoundField", "声场");
    c.Item("RgSoundField", 0, "扩散场");
    c.Item("RgSoundField", 1, "自由场");

    // Menus and hints.
    const std::pair<const char*, const char*> items[] = {{"File2", "檔案"},
                                                         {"New1", "新增"},
                                                         {"Open1", "開啟"},
                                                         {"Save2", "儲存"},
                                                         {"SaveAs1", "另存為"},
                                                         {"Saveandpdf1", "儲存及PDF"},
                                                         {"Print2", "列印"},
                                                         {"MiPreview", "預覽"},
                                                         {"MiPrinterSetup", "印表機設定"},
                                                         {"Exit1", "退出"},
                                                         {"Print1", "工具"},
                                                         {"Reset1", "重設"},
                                                         {"Copysubmenu", "複製"},
                                                         {"Settings1", "設定..."},
                                                         {"SetComparison1", "設定比較"},
                                                         {"SetComparison21", "設定比較 2"}};
    for (const auto& [name, text] : items)
        c.Caption(name, text);
    c.Hint("SbAbout", Q(t.txtHelp));
    c.Hint("SbAbout", "關於");
    c.Hint("SbSetComparison1", "設定比較");
    c.Hint("SbSetComparison2", "設定比較 2");
    c.Hint("SbSetComp1Table", "設定比較");
    c.Hint("SbSetComp2Table", "設定比較 2");

    // Results and the job header.
    c.Caption("TabSheet3", Q(t.txtChart));
    c.Caption("TabSheet4", Q(t.txtTable));
    c.Caption("TabSheet7", "標題");
    c.Caption("CBAutoscale", "自動縮放");
    c.Caption("LbFreqRange", "頻率范圍");
    c.Caption("GbAccuracy", "Accuracy");

    // Four fonts grow so the characters stay legible.
    for (const char* name : {"Lbfo", "RgFrameType1", "RgFrameType2", "RgCeilingFrame1"})
        SetPointSize(c.Find(name), 9);
}

void SetChineseWindowTexts(QWidget* window)
{
    if (window->objectName() == QLatin1String("Form1"))
        SetChineseMainWindowTexts(window, InterfaceTexts);
    else if (window->objectName() == QLatin1String("OrvelSettings"))
        SetChineseSettingsTexts(window, InterfaceTexts);
    else if (window->objectName() == QLatin1String("AboutBox"))
        SetChineseAboutTexts(window, InterfaceTexts);
    else if (window->objectName() == QLatin1String("CompositeTLForm"))
        SetChineseCompositeTexts(window, InterfaceTexts, EvaluationStandard != 0);
    else if (!SetChineseDialogTexts(window, InterfaceTexts))
        SetChineseReportDialogTexts(window, InterfaceTexts);
}

void SetChineseTexts()
{
    SetChineseTableTexts(InterfaceTexts, CurrentLanguageSettings());
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        SetChineseWindowTexts(window);
#ifdef ORVEL_HAVE_OUTDOOR_INDOOR
    for (QWidget* window : windows)
        if (auto* calculator = qobject_cast<TFmIndoorOutDoorCalc*>(window)) {
            SetChineseOutdoorIndoorTexts(*calculator, InterfaceTexts);
            if (auto* form = qobject_cast<QWidget*>(calculator->parent()))
                ControlTexts(form).Caption("OutdoorToIndoorCalculator1", calculator->windowTitle());
        }
#endif
}
