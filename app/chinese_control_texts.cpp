#include "app/chinese_control_texts.h"

#include "app/about_box.h"
#include "app/chinese_dialog_texts.h"
#include "app/delta_l_chart.h"
#include "app/language_switch.h"
#include "app/window_text_applier.h"
#include "app/settings_dialog.h"

#include "reports/pdf_dialog.h"

#include "engine/construction_state.h"
#include "engine/program_state.h"
#include "languages/chinese_texts.h"
#include "tools/windows/composite_tl_texts.h"

#ifdef ORVEL_HAVE_OUTDOOR_INDOOR
#include "app/chinese_outdoor_indoor_texts.h"
#include "tools/outdoor_indoor_windows/indoor_outdoor_calc_form.h"
#endif

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTabBar>
#include <QTableWidget>
#include <QWidget>

#include <initializer_list>
#include <utility>
#include <vector>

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

// The captions and hints of named controls as they stand, to be given back after the
// English routine has run on the Chinese table.
class KeptTexts {
  public:
    KeptTexts(const ControlTexts& c, std::initializer_list<const char*> captions,
              std::initializer_list<const char*> hints)
    {
        for (const char* name : captions) {
            if (auto* action = qobject_cast<QAction*>(c.Find(name)))
                captions_.emplace_back(action, action->text());
            else if (auto* menu = qobject_cast<QMenu*>(c.Find(name)))
                titles_.emplace_back(menu, menu->title());
        }
        for (const char* name : hints)
            if (auto* widget = qobject_cast<QWidget*>(c.Find(name)))
                hints_.emplace_back(widget, widget->toolTip());
    }
    void Restore() const
    {
        for (const auto& [action, text] : captions_)
            action->setText(text);
        for (const auto& [menu, text] : titles_)
            menu->setTitle(text);
        for (const auto& [widget, text] : hints_)
            widget->setToolTip(text);
    }

  private:
    std::vector<std::pair<QAction*, QString>> captions_;
    std::vector<std::pair<QMenu*, QString>> titles_;
    std::vector<std::pair<QWidget*, QString>> hints_;
};

void SetChineseCompositeTexts(QWidget* form, const TInterfaceTexts& t, bool astm)
{
    // The menu items and hints Chinese leaves as the language before gave them.
    const KeptTexts kept(ControlTexts(form),
                         {"Help1", "SaveandPDFz1", "Printz2", "Printz3", "Copyz2", "Copyz3", "CopyAll1"},
                         {"ReturnToOrvelSB", "SbPasteToGrid", "CtlHelpButton"});
    ApplyEnglishWindowTable(form, t, CurrentTextConditions());
    kept.Restore();
    const ControlTexts c(form);
    for (const char* grid : {"CTLthirdOctaveSG", "CTLoctaveSG"}) {
        if (auto* table = form->findChild<QTableWidget*>(grid)) {
            table->horizontalHeaderItem(0)->setText(Q(t.txtElement));
            table->horizontalHeaderItem(1)->setText(Q(t.txtArea2));
        }
    }
    for (const char* grid : {"CTLthirdOctaveTotalSG", "CTLOctaveTotalSG"})
        if (auto* table = form->findChild<QTableWidget*>(grid); table && table->item(0, 0))
            table->item(0, 0)->setText(Q(t.txtTotal));
    c.Caption("CTLCBAutoscale", "自動縮放");
    c.Caption("ReturnToOrvelz1", Q(t.txtReturnOrvel));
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
    const char* rainOutputs[] = {"聲功率", "聲強", "聲壓 (Lprev)"};
    for (int i = 0; i < 3; ++i)
        c.Item("RainOutputRadioGroup", i, rainOutputs[i]);
    c.Caption("RainEvaluationRadioGroup", "選擇評價指標");
    c.Caption("AperturemodelRadioGroup", "選擇開孔計算模型");
    c.Caption("SlitmodelRadioGroup", "選擇狹縫計算模型");
    c.Caption("SewellsCheckbox", "使用Sewell修正");
    c.Caption("EdgedampingCheckBox", "邊緣阻尼");
    c.Caption("Evaluationradiogroup", "選擇評價類型");
    c.Caption("CcorrectionRadioGroup", "C修正量的頻率範圍");
    c.Caption("ChooseUnitsRadioGroup", "選擇單位");
    c.Hint("ChooseUnitsRadioGroup", "更改單位後請重新啟動Orvel");
    c.Caption("LbRestartmessage", "更改單位後請重新啟動Orvel");
    c.Caption("LanguageRadioGroup", "選擇語言");
    c.Caption("LbCompanyname", "公司名稱");
    c.Caption("BackgroundButton", "更改背景顏色...");
    c.Caption("CbUseCustomLogo", "使用自訂標誌");
    // The materials sheet and the flanking page were written in simplified characters.
    c.Caption("GBRegionSettings", Q(t.txtRegionSettings));
    c.Hint("SBOpenMaterialsEditor", "编辑列表");
    c.Caption("BbShow", Q(t.txtShow));
    c.Caption("TsLightWeight", "轻型");
    c.Caption("TsHeavy", "重型");
    c.Caption("RgFlankingLW", "轻型");
    c.Caption("RgFlankingMasonry", "重型");
    c.Item("RgFlankingLW", 0, "连续轻质楼板 (例如17mm胶合板)");
    c.Item("RgFlankingLW", 1, "带面层的连续楼板 (例如38mm石膏混凝土)");
    c.Item("RgFlankingLW", 2, "Continuous floor with raft (eg 2x20mm particle bed on 25mm fibreglass) ");
    c.Item("RgFlankingLW", 3, "连续轻质墙 (水平, 例如侧墙)");
    c.Item("RgFlankingLW", 4, "连续轻质墙 (竖向)");
    c.Item("RgFlankingMasonry", 0, "刚性十字节点 100mm混凝土构件");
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
    const QString name = window->objectName();
    if (name == QLatin1String("Contact")) {
        window->setWindowTitle("聯絡");
        ControlTexts(window).Caption("OKBtn", Q(t.txtOK));
    } else if (name == QLatin1String("Form4")) {
        window->setWindowTitle("列印預覽");
    } else if (name == QLatin1String("PDFDialog") || name == QLatin1String("CtlPDFDialog")) {
        ApplyEnglishWindowTable(window, t, CurrentTextConditions());
        window->setWindowTitle("PDF檔案");
        const ControlTexts c(window);
        c.Caption("Label1", Q(t.ReportTexts.FileName));
        c.Caption("SaveandPDF2", Q(t.txtSavePDF));
    }
}

} // namespace

void SetChineseMainWindowTexts(QWidget* form, const TInterfaceTexts& t)
{
    // The third panel's frame list keeps the texts it had: Chinese has no wording for it.
    const KeptRadioGroupTexts thirdFrames(form, "RgFrameType3");
    auto* deltaL = form->findChild<TDeltaLChart*>("ChartDeltaLn");
    const QString deltaLFrequencyTitle = deltaL ? deltaL->FrequencyAxisTitle() : QString();
    SetEnglishMainWindowTexts(form, t);
    thirdFrames.Restore();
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
    const std::pair<const char*, const char*> copyItems[] = {{"Copy121", "複製 1-2"},
                                                             {"CopytoClip", "複製頻譜至剪貼簿"},
                                                             {"CopyOcttoClip", "複製倍頻頻譜至剪貼簿"},
                                                             {"CopytoBastian", "以Bastian格式複製至剪貼簿"},
                                                             {"CopygraphtoClip", "複製圖表至剪貼簿"},
                                                             {"Copyconstructiondrawing", "複製構造圖"},
                                                             {"HelpAboutORVEL1", "關於ORVEL"}};
    for (const auto& [name, text] : copyItems)
        c.Caption(name, text);
    const std::pair<const char*, const char*> hints[] = {
        {"SbXMLWrite", "儲存至檔案"},
        {"SbXMLOpen", "從檔案讀取"},
        {"SbPrint", "列印表格"},
        {"SBPrintPreview", "列印預覽"},
        {"SBMakePDF", "製成PDF檔案"},
        {"CutButton", "複製至剪貼簿"},
        {"SBGraphToClipBoard", "複製圖表至剪貼簿"},
        {"SbCopyDrawing", "複製構造圖"},
        {"SBBastianCopy", "以Bastian格式複製頻譜"},
        {"SbPasteToGrid", "貼上至表格"},
        {"SbCopyFromGrid", "複製表格中所選範圍"},
        {"SbEdit", "編輯儲存格"},
        {"ClearButton", "重設"},
        {"SbSetPartition", "設定隔牆及房間性質"},
        {"BbIndoorOutdoorCalc", "室外至室內傳聲計算"},
        {"BbListenToSource", "左鍵點擊聆聽聲源,右鍵點擊設定性質"},
        {"BbListenToReceive", "左鍵點擊聆聽接收室,右鍵點擊設定性質"},
        {"PictureWindow", "雙擊以更改顏色"},
        {"Chart1", "點擊數據點以顯示數值"},
        {"SbSetRef1Table", "顯示參考頻譜 1"},
        {"SbSetRef2Table", "顯示參考頻譜 2"},
        {"STC_Rw_ToggleButton", "STC/Rw 切換"},
        {"RgEvaluationStandard", "点击切换 STC/Rw"},
        {"LbFreqRange", "修正量頻率范圍"},
        {"LbDntw", "標準化計權聲壓級差"},
        {"LbDnTAtr", "標準化計權聲壓級差"},
        {"LbCp", "ISO 717中的C修正量"},
        {"LbCtr", "ISO 717中的C修正量"},
        {"CBAutoscale", "自動縮放隔聲量軸"},
        {"CbFlooringlist", "從列表選擇地面覆蓋層"},
        {"Slithelpspeedbutton", "顯示狹縫在牆中的位置"}};
    for (const auto& [name, text] : hints)
        c.Hint(name, text);
    c.Hint("compositespeedbutton", Q(t.txtCompositeTLCalculator));

    // Cavities, leaks, ceilings and rain.
    c.Caption("GbCavityParameters1", "空腔參數");
    c.Caption("GbCavityParameters2", "空腔參數");
    for (const char* name : {"RgCeilingFrame1", "RgCeilingFrame2"}) {
        c.Caption(name, "框架類型");
        c.Hint(name, "選擇天花支撐類型");
    }
    for (const char* name : {"Aperturegroupbox", "Slitgroupbox"})
        c.Caption(name, Q(t.txtDimensions));
    for (const char* name : {"Aperturedepthbutton", "Slitdepthbutton"}) {
        c.Caption(name, "深度");
        c.Hint(name, "將深度設為目前構造的深度");
    }
    c.Caption("CbPlotLeakTL", "繪圖");
    c.Caption("cbplotleakTL2", "繪圖");
    c.Caption("CBApertureleakonly", "只計滲漏");
    c.Caption("CBSlitleakonly", "只計滲漏");
    c.Caption("ISORainRateRadioGroup", Q(t.txtRainfall));
    const char* rain[] = {"中雨", "強降雨", "大雨", "暴雨"};
    for (int i = 0; i < 4; ++i)
        c.Item("ISORainRateRadioGroup", i, rain[i]);
    c.Caption("RainLabel", "降雨強度");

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

void SetChineseWindowTexts(QWidget* window, const TInterfaceTexts& t)
{
    if (window->objectName() == QLatin1String("Form1"))
        SetChineseMainWindowTexts(window, t);
    else if (window->objectName() == QLatin1String("OrvelSettings"))
        SetChineseSettingsTexts(window, t);
    else if (window->objectName() == QLatin1String("AboutBox"))
        SetChineseAboutTexts(window, t);
    else if (window->objectName() == QLatin1String("CompositeTLForm"))
        SetChineseCompositeTexts(window, t, EvaluationStandard != 0);
    else if (!SetChineseDialogTexts(window, t))
        SetChineseReportDialogTexts(window, t);
}

void SetChineseTexts()
{
    SetChineseTableTexts(InterfaceTexts, CurrentLanguageSettings());
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        SetChineseWindowTexts(window, InterfaceTexts);
#ifdef ORVEL_HAVE_OUTDOOR_INDOOR
    for (QWidget* window : windows)
        if (auto* calculator = qobject_cast<TFmIndoorOutDoorCalc*>(window)) {
            SetChineseOutdoorIndoorTexts(*calculator, InterfaceTexts);
            if (auto* form = qobject_cast<QWidget*>(calculator->parent()))
                ControlTexts(form).Caption("OutdoorToIndoorCalculator1", calculator->windowTitle());
        }
#endif
}
