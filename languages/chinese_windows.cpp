// The Traditional Chinese texts of the windows, as rows. Where Chinese lies over English,
// the English rows read the Chinese table first; a control English composes from an entry
// Chinese leaves alone is kept as the language before left it.

#include "languages/chinese_windows.h"
#include "languages/calculator_rows.h"

namespace window_texts {

namespace {

// Rows of the main window ("Form1" in Tables). A text in braces names a table entry, so such a row
// shows what SetChineseTableTexts left there: the BbCalculate hint "{txtCalculate}" reads 運算 and
// the ChartDeltaLn axis reads 撞擊聲改善量. An Each with one range stands for one row per number, put in
// place of {1}. With two ranges, {1} and {2} take every pair, so LbMaterial{1}{2} covers 4 × 6 =
// 24 labels. Most texts are in traditional characters; the construction-type and
// calculation-settings rows are in simplified ones.
constexpr Row MainWindow[] = {
    // The covering chart names its value alone.
    LevelAxis("ChartDeltaLn", "{txtReductionImpactSound}"),

    // Panels and layers; the category lists and search buttons keep their texts.
    Each(1, 4, 1, 6, Caption("LbMaterial{1}{2}", "材料")),
    Each(1, 7, Hint("SbSetLeakage{1}", "設定滲漏性質")),
    Each(1, 7, Hint("BBCompositeTLCalc{1}", "加上目前的隔聲量至合成隔聲量計算器")),
    Each(1, 7, Hint("BbCompositeTLCalc{1}", "加上目前的隔聲量至合成隔聲量計算器")),
    Hint("BbCalculate", "{txtCalculate}"),
    Hint("SbMaterialsListEditor", "材料編輯器"),
    Caption("BbMaterialsListEditor", "材料編輯器"),
    Hint("BbMaterialsListEditor", "材料編輯器"),
    Caption("BbProfile", "板塊截面"),
    Caption("BbProfile2", "板塊截面"),
    Caption("BbProfile3", "板塊截面"),
    Hint("SbCopy1to2", "複製板塊1參數至板塊2"),
    Hint("SbCopy1to3", "複製板塊1參數至板塊3"),

    // Frames: literal items, the gauges always in millimetres; items 4, 14 and 16 stay as
    // English put them.
    Each(1, 2, Caption("RgFrameType{1}", "框架類型")),
    Each(1, 2, Item("RgFrameType{1}", 0, "木龍骨")),
    Each(1, 2, Item("RgFrameType{1}", 1, "交錯龍骨")),
    Each(1, 2, Item("RgFrameType{1}", 2, "木龍骨 + 彈性條")),
    Each(1, 2, Item("RgFrameType{1}", 3, "鋼龍骨")),
    Each(1, 2, Item("RgFrameType{1}", 4, "Steel stud (20g)")),
    Each(1, 2, Item("RgFrameType{1}", 5, "交錯鋼龍骨")),
    Each(1, 2, Item("RgFrameType{1}", 6, "鋼龍骨 + 彈性條")),
    Each(1, 2, Item("RgFrameType{1}", 7, "點聯接")),
    Each(1, 2, Item("RgFrameType{1}", 8, "雙排木龍骨")),
    Each(1, 2, Item("RgFrameType{1}", 9, "雙排鋼龍骨")),
    Each(1, 2, Item("RgFrameType{1}", 10, "橡膠隔振夾 木龍骨")),
    Each(1, 2, Item("RgFrameType{1}", 11, "橡膠隔振夾 鋼龍骨")),
    Each(1, 2, Item("RgFrameType{1}", 12, "隔聲龍骨")),
    Each(1, 2, Item("RgFrameType{1}", 13, "Z Girt")),
    Each(1, 2, Item("RgFrameType{1}", 15, "Butterfly Tie")),
    Each(1, 2, Item("RgFrameType{1}", 17, "None")),
    Caption("RgFrameType1", "框式樣"),
    Caption("FramePage", "框架 1"),
    Caption("TsFrame2", "框架 2"),
    Caption("Lbfo", "Mass-air-mass "),
    Caption("Aperturepropertiesbutton", "性質"),
    Caption("Slitpropertiesbutton", "性質"),
    Caption("LbAbsorberThickness", "{txtThickness}{txtUnitThickness}"),

    // Glazing and porous material.
    Caption("DoubleGlazingPage", "雙層/三層中空玻璃"),
    Item("TsGlazing", 0, "单"),
    Item("TsGlazing", 1, "雙層"),
    Item("TsGlazing", 2, "三層"),
    Caption("LbPane51", "內層玻璃"),
    Caption("LbPane61", "外層玻璃"),
    Caption("LbPane71", "第三層玻璃"),
    Caption("Label24", "玻璃間距"),
    Caption("Label47", "玻璃間距"),
    Caption("FacingPage", "穿孔材料"),
    Caption("GbPorousFacingMaterial", "多孔材料性質"),
    Caption("LbFacingMaterial", "多孔材料"),
    Caption("CbFacingMaterial", "加入整體構造"),
    Caption("BbAbsorberProperties", "修改特性"),

    // Construction type and calculation settings, in simplified characters.
    Item("TsPartitionType", 0, "     墙 "),
    Item("TsPartitionType", 1, "     天花 "),
    Item("TsPartitionType", 2, "     楼板 "),
    Item("TsPartitionType", 3, "     屋顶 "),
    Item("TsPartitionType", 4, "     玻璃 "),
    Caption("RgEvaluationStandard", "评估标准"),
    Caption("GbCalcSettings", "计算设定"),
    Caption("RgSoundField", "声场"),
    Item("RgSoundField", 0, "扩散场"),
    Item("RgSoundField", 1, "自由场"),

    // Menus and hints.
    Caption("File2", "檔案"),
    Caption("New1", "新增"),
    Caption("Open1", "開啟"),
    Caption("Save2", "儲存"),
    Caption("SaveAs1", "另存為"),
    Caption("Saveandpdf1", "儲存及PDF"),
    Caption("Print2", "列印"),
    Caption("MiPreview", "預覽"),
    Caption("MiPrinterSetup", "印表機設定"),
    Caption("Exit1", "退出"),
    Caption("Print1", "工具"),
    Caption("Reset1", "重設"),
    Caption("Copysubmenu", "複製"),
    Caption("Settings1", "設定..."),
    Caption("SetComparison1", "設定比較"),
    Caption("SetComparison21", "設定比較 2"),
    Hint("SbAbout", "{txtHelp}"),
    Hint("SbAbout", "關於"),
    Hint("SbSetComparison1", "設定比較"),
    Hint("SbSetComparison2", "設定比較 2"),
    Hint("SbSetComp1Table", "設定比較"),
    Hint("SbSetComp2Table", "設定比較 2"),
    Caption("Copy121", "複製 1-2"),
    Caption("CopytoClip", "複製頻譜至剪貼簿"),
    Caption("CopyOcttoClip", "複製倍頻頻譜至剪貼簿"),
    Caption("CopytoBastian", "以Bastian格式複製至剪貼簿"),
    Caption("CopygraphtoClip", "複製圖表至剪貼簿"),
    Caption("Copyconstructiondrawing", "複製構造圖"),
    Caption("HelpAboutORVEL1", "關於ORVEL"),
    Hint("SbXMLWrite", "儲存至檔案"),
    Hint("SbXMLOpen", "從檔案讀取"),
    Hint("SbPrint", "列印表格"),
    Hint("SBPrintPreview", "列印預覽"),
    Hint("SBMakePDF", "製成PDF檔案"),
    Hint("CutButton", "複製至剪貼簿"),
    Hint("SBGraphToClipBoard", "複製圖表至剪貼簿"),
    Hint("SbCopyDrawing", "複製構造圖"),
    Hint("SBBastianCopy", "以Bastian格式複製頻譜"),
    Hint("SbPasteToGrid", "貼上至表格"),
    Hint("SbCopyFromGrid", "複製表格中所選範圍"),
    Hint("SbEdit", "編輯儲存格"),
    Hint("ClearButton", "重設"),
    Hint("SbSetPartition", "設定隔牆及房間性質"),
    Hint("BbIndoorOutdoorCalc", "室外至室內傳聲計算"),
    Hint("BbListenToSource", "左鍵點擊聆聽聲源,右鍵點擊設定性質"),
    Hint("BbListenToReceive", "左鍵點擊聆聽接收室,右鍵點擊設定性質"),
    Hint("PictureWindow", "雙擊以更改顏色"),
    Hint("Chart1", "點擊數據點以顯示數值"),
    Hint("SbSetRef1Table", "顯示參考頻譜 1"),
    Hint("SbSetRef2Table", "顯示參考頻譜 2"),
    Hint("STC_Rw_ToggleButton", "STC/Rw 切換"),
    Hint("RgEvaluationStandard", "点击切换 STC/Rw"),
    Hint("LbFreqRange", "修正量頻率范圍"),
    Hint("LbDntw", "標準化計權聲壓級差"),
    Hint("LbDnTAtr", "標準化計權聲壓級差"),
    Hint("LbCp", "ISO 717中的C修正量"),
    Hint("LbCtr", "ISO 717中的C修正量"),
    Hint("CBAutoscale", "自動縮放隔聲量軸"),
    Hint("CbFlooringlist", "從列表選擇地面覆蓋層"),
    Hint("Slithelpspeedbutton", "顯示狹縫在牆中的位置"),
    Hint("compositespeedbutton", "{txtCompositeTLCalculator}"),

    // Cavities, leaks, ceilings and rain.
    Caption("GbCavityParameters1", "空腔參數"),
    Caption("GbCavityParameters2", "空腔參數"),
    Each(1, 2, Caption("RgCeilingFrame{1}", "框架類型")),
    Each(1, 2, Hint("RgCeilingFrame{1}", "選擇天花支撐類型")),
    Caption("Aperturegroupbox", "{txtDimensions}"),
    Caption("Slitgroupbox", "{txtDimensions}"),
    Caption("Aperturedepthbutton", "深度"),
    Hint("Aperturedepthbutton", "將深度設為目前構造的深度"),
    Caption("Slitdepthbutton", "深度"),
    Hint("Slitdepthbutton", "將深度設為目前構造的深度"),
    Caption("CbPlotLeakTL", "繪圖"),
    Caption("cbplotleakTL2", "繪圖"),
    Caption("CBApertureleakonly", "只計滲漏"),
    Caption("CBSlitleakonly", "只計滲漏"),
    Caption("ISORainRateRadioGroup", "{txtRainfall}"),
    Item("ISORainRateRadioGroup", 0, "中雨"),
    Item("ISORainRateRadioGroup", 1, "強降雨"),
    Item("ISORainRateRadioGroup", 2, "大雨"),
    Item("ISORainRateRadioGroup", 3, "暴雨"),
    Caption("RainLabel", "降雨強度"),

    // Results and the job header.
    Caption("TabSheet3", "{txtChart}"),
    Caption("TabSheet4", "{txtTable}"),
    Caption("TabSheet7", "標題"),
    Caption("CBAutoscale", "自動縮放"),
    Caption("LbFreqRange", "頻率范圍"),
};
// Chinese has no wording for the third panel's frames; the covering chart keeps its
// frequency title.
constexpr Kept MainKeeps[] = {{"RgFrameType3", Property::Caption},
                              {"RgFrameType3", Property::Item, EveryItem},
                              {"ChartDeltaLn", Property::FrequencyAxis}};

// Rows of "OrvelSettings". The unit choices are Items by position: 0 is the metric units and 1 the
// imperial units. Two controls, the units group's hint and LbRestartmessage, carry the same
// restart request. RgFlankingLW's item 2 is written in English, so it shows English even though it
// has a row. RgFlankingMasonry gets only item 0. "{txtRegionSettings}" and "{txtShow}" read the
// simplified 地区设定 and 显示 from the literal table.
constexpr Row SettingsDialog[] = {
    Title("設定..."),
    Caption("Applybutton", "應用"),
    Caption("Calculationsheet", "計算"),
    Caption("Unitsheet", "單位"),
    Caption("Generalsheet", "一般"),
    Caption("Propertiessheet", "性質"),
    Caption("Leaksheet", "滲漏"),
    Caption("Evaluationsheet", "評估"),
    Caption("Roofsheet", "屋頂"),
    Caption("LBOpenMaterialsEditor", "打开材料编辑器:"),
    Item("ChooseUnitsRadioGroup", 0, "公制 (毫米 公斤)"),
    Item("ChooseUnitsRadioGroup", 1, "英制 (吋 磅)"),
    Caption("RainOutputRadioGroup", "輸出"),
    Item("RainOutputRadioGroup", 0, "聲功率"),
    Item("RainOutputRadioGroup", 1, "聲強"),
    Item("RainOutputRadioGroup", 2, "聲壓 (Lprev)"),
    Caption("RainEvaluationRadioGroup", "選擇評價指標"),
    Caption("AperturemodelRadioGroup", "選擇開孔計算模型"),
    Caption("SlitmodelRadioGroup", "選擇狹縫計算模型"),
    Caption("SewellsCheckbox", "使用Sewell修正"),
    Caption("EdgedampingCheckBox", "邊緣阻尼"),
    Caption("Evaluationradiogroup", "選擇評價類型"),
    Caption("CcorrectionRadioGroup", "C修正量的頻率範圍"),
    Caption("ChooseUnitsRadioGroup", "選擇單位"),
    Hint("ChooseUnitsRadioGroup", "更改單位後請重新啟動Orvel"),
    Caption("LbRestartmessage", "更改單位後請重新啟動Orvel"),
    Caption("LanguageRadioGroup", "選擇語言"),
    Caption("LbCompanyname", "公司名稱"),
    Caption("BackgroundButton", "更改背景顏色..."),
    Caption("CbUseCustomLogo", "使用自訂標誌"),
    // The materials sheet and the flanking page were written in simplified characters.
    Caption("GBRegionSettings", "{txtRegionSettings}"),
    Hint("SBOpenMaterialsEditor", "编辑列表"),
    Caption("BbShow", "{txtShow}"),
    Caption("TsLightWeight", "轻型"),
    Caption("TsHeavy", "重型"),
    Caption("RgFlankingLW", "轻型"),
    Caption("RgFlankingMasonry", "重型"),
    Item("RgFlankingLW", 0, "连续轻质楼板 (例如17mm胶合板)"),
    Item("RgFlankingLW", 1, "带面层的连续楼板 (例如38mm石膏混凝土)"),
    Item("RgFlankingLW", 2, "Continuous floor with raft (eg 2x20mm particle bed on 25mm fibreglass) "),
    Item("RgFlankingLW", 3, "连续轻质墙 (水平, 例如侧墙)"),
    Item("RgFlankingLW", 4, "连续轻质墙 (竖向)"),
    Item("RgFlankingMasonry", 0, "刚性十字节点 100mm混凝土构件"),
};

// The version label keeps the text the language before gave it.
constexpr Row AboutBox[] = {
    Title("關於"),
    Caption("LbLatestRelease", "最新版本是 "),
    Caption("BbCheckUpdates", "檢查更新"),
    Caption("CbAutoCheckUpdates", "自動檢查更新"),
    Caption("BitBtn2", "{txtHelp}"),
    Caption("BbContact", "聯絡"),
    Caption("OKBtn", "{txtOK}"),
    Caption("GbUpdates", "更新"),
};

// Only the title and the OK caption are set. The caption reads txtOK, 確定, so it matches the other
// windows' OK buttons that use the same entry.
constexpr Row ContactBox[] = {Title("聯絡"), Caption("OKBtn", "{txtOK}")};

// The print preview ("Form4") sets its title alone. The toolbar hints that open it read 列印預覽 in
// the main window and 打印預覽 in the composite calculator, each as its own literal.
constexpr Row PrintPreview[] = {Title("列印預覽")};

// Shared by "PDFDialog" and "CtlPDFDialog" in Tables, so a change here reaches both. Label1 names
// the FileName member of ReportTexts instead of a txt entry. SaveandPDF2 reads txtSavePDF, 儲存及PDF.
constexpr Row PdfDialog[] = {
    Title("PDF檔案"),
    Caption("Label1", "{ReportTexts.FileName}"),
    Caption("SaveandPDF2", "{txtSavePDF}"),
};

// Rows of the composite calculator before its rating hints are joined on. Headings 0 and 1 of both
// band grids read txtElement and the simplified txtArea2 (面积, where txtArea is 面積). Cell 0,0 of
// each total grid reads txtTotal. A brace can sit inside other text: the chart hint becomes
// 點擊顯示/隱藏單元曲線.
constexpr Row CompositeRows[] = {
    Heading("CTLthirdOctaveSG", 0, "{txtElement}"),
    Heading("CTLthirdOctaveSG", 1, "{txtArea2}"),
    Heading("CTLoctaveSG", 0, "{txtElement}"),
    Heading("CTLoctaveSG", 1, "{txtArea2}"),
    Cell("CTLthirdOctaveTotalSG", 0, 0, "{txtTotal}"),
    Cell("CTLOctaveTotalSG", 0, 0, "{txtTotal}"),
    Caption("CTLCBAutoscale", "自動縮放"),
    Caption("ReturnToOrvelz1", "{txtReturnOrvel}"),
    Hint("calculatespeedbutton", "運算 (F9)"),
    Hint("SBPrintPreview", "打印預覽"),
    Hint("SBMakePDF", "製成PDF檔案"),
    Hint("STC_Rw_ToggleButton", "STC/Rw 切換"),
    Hint("CompositeChart", "點擊{txtShowHideElementPlots}"),
    Hint("CTLoctaveSG", "可以手動輸入1/1倍頻數據,但這樣將會停用1/3倍頻表"),
    Item("PageControl2", 0, "倍頻表"),
    Item("PageControl2", 1, "倍頻表"),
    Caption("ThirdOctaveTabSheet", "1/3倍頻"),
    Caption("OctaveTabSheet", "1/1倍頻"),
    Caption("Printz1", "{txtPrint}"),
    Caption("Copyz1", "{txtCopy}"),
};
// The composite rows joined with the four hints that RatingTermHints builds. Under ASTM, LbCp gets
// the OITC text. Under ISO, LbFreqRange gets the range text, and LbCp and LbCtr both get the same
// C-term text. std::to_array turns CompositeRows into a std::array, the form Joined takes, as
// CalculatorCommandsFromTable shows.
constexpr auto CompositeCalculator =
    Joined(std::to_array(CompositeRows), RatingTermHints("根據ASTM E413-10計算OITC", "修正量頻率范圍", "中的C修正量", "中的C修正量"));
// The menu items and hints Chinese leaves as the language before gave them.
constexpr Kept CompositeKeeps[] = {
    {"Help1", Property::Caption},          {"SaveandPDFz1", Property::Caption}, {"Printz2", Property::Caption},
    {"Printz3", Property::Caption},        {"Copyz2", Property::Caption},       {"Copyz3", Property::Caption},
    {"CopyAll1", Property::Caption},       {"ReturnToOrvelSB", Property::Hint}, {"SbPasteToGrid", Property::Hint},
    {"CtlHelpButton", Property::Hint}};

// The element dialogs set every text English sets: over English, only the rows that differ.

constexpr Row ApertureDialog[] = {
    Title("開孔性質"),
    Caption("Apositionradiogroup", "開孔在牆中的位置"),
    Item("Apositionradiogroup", 0, "中間"),
    Item("Apositionradiogroup", 1, "邊緣"),
    Item("Apositionradiogroup", 2, "角落"),
    Caption("Amechelbox", "開孔性質 (Mechel)"),
    Hint("Amechelbox", "請於 工具/設定... 選擇Mechel計算"),
    Item("aperturesealedradiogroup", 0, "已密封"),
    Item("aperturesealedradiogroup", 1, "未密封"),
    Caption("ApertureOKbtn", "{txtOK}"),
    Hint("ApertureSettingsSB", "設定"),
    Caption("Massonelabel", "第1側質量"),
    Hint("Massonelabel", "開孔第1側密封膠的質量"),
    Hint("massoneedit", "開孔第1側密封膠的質量"),
    Caption("Masstwolabel", "第2側質量"),
    Hint("Masstwolabel", "開孔第2側密封膠的質量"),
    Hint("masstwoedit", "開孔第2側密封膠的質量"),
};

// Laid out like the aperture rows, with two differences. The position group has two items, middle
// and edge, where the aperture's has three with corner. BbHelp also gets txtHelp. The mass labels'
// hints name the slit where the aperture's name the opening.
constexpr Row SlitDialog[] = {
    Title("狹縫性質"),
    Caption("Spositionradiogroup", "狹縫在牆中的位置"),
    Item("Spositionradiogroup", 0, "中間"),
    Item("Spositionradiogroup", 1, "邊緣"),
    Caption("Smechelbox", "狹縫性質 (Mechel)"),
    Hint("Smechelbox", "請於 工具/設定... 選擇Mechel計算"),
    Item("Slitsealedradiogroup", 0, "已密封"),
    Item("Slitsealedradiogroup", 1, "未密封"),
    Caption("SlitOKbtn", "{txtOK}"),
    Caption("BbHelp", "{txtHelp}"),
    Hint("SlitSettingsSB", "設定"),
    Caption("Massonelabel", "第1側質量"),
    Hint("Massonelabel", "狹縫第1側密封膠的質量"),
    Hint("massoneedit", "狹縫第1側密封膠的質量"),
    Caption("Masstwolabel", "第2側質量"),
    Hint("Masstwolabel", "狹縫第2側密封膠的質量"),
    Hint("masstwoedit", "狹縫第2側密封膠的質量"),
};

// The damping label carries no loss-factor symbol in Chinese.
constexpr Row JoistDialog[] = {
    Title("{txtJoistProperties}"),
    Caption("JoistDampingLabel", "{txtDamping}"),
    Caption("JoistColourGroupBox", "托樑顏色"),
    Caption("JoistDefaultButton", "改為預設"),
    Caption("JoistDefaultLabel", "預設托樑類型為木托樑。"),
    Hint("JoistLengthLabel", "托樑長度等於屋頂/樓板長度"),
};

// The window's caption and the flow-resistivity estimator keep their English texts; the
// properties group shows the properties entry, which Chinese leaves as it was.
constexpr Row AbsorberDialog[] = {
    Label("LeName", "名稱"),
    Label("LeColour", "顏色"),
    Label("LeFlowResistivityCalculator", "{txtFlowResistivity:trim}{txtUnitFlowResistivity}"),
};

// Rows of "FmPanelDimensions"; the hint is set on the form itself. Labels 1 and 2 read height and
// length, and labels 8 and 9 read width and length. Label11 reads txtReveberationTime, 混響時間,
// written as the entry is spelled.
constexpr Row PanelDimensionsDialog[] = {
    Title("性質"),
    Hint("FmPanelDimensions", "輸入測試板塊的高度及長度"),
    Caption("GroupBox1", "隔牆性質"),
    Caption("GroupBox2", "房間性質"),
    Caption("GroupBox3", "屋頂/樓板性質"),
    Caption("Label1", "高度"),
    Caption("Label2", "長度"),
    Caption("Label8", "寬度"),
    Caption("Label9", "長度"),
    Caption("Label11", "{txtReveberationTime}"),
};

// The leak picture window sets its title alone, and Tables lists it with false.
constexpr Row LeakPicture[] = {Title("滲漏示意圖")};

// The layer material dialog. The tabs, the name, the core's fields but its thickness, side
// B's density, modulus, damping and Poisson's ratio, the core's and side B's colour labels,
// the core's texture button and the profile name keep their English texts; the damping
// label carries no loss-factor symbol.
constexpr Row MaterialDialog[] = {
    Title("材料特性"),
    Caption("LeLeaf1DensityLabel", "{txtDensity}"),
    Caption("LeLeaf1YoungsLabel", "{txtYoungsModulus}"),
    Caption("LeLeaf1DampingLabel", "{txtDamping}"),
    Caption("LeLeaf1ThicknessLabel", "{txtThickness}"),
    Caption("LeLeaf2ThicknessLabel", "{txtThickness}"),
    Caption("LeLeaf1PoissonsRatioLabel", "{txtPoissonsRatio}"),
    Caption("LeLeaf1OrthotropicRatioLabel", "{txtOrthotropicRatio}"),
    Caption("LbSideAColour", "{txtColour}"),
    Caption("BtLeaf1Texture", "{txtTexture}..."),
    Caption("BtLeaf2Texture", "{txtTexture}..."),
    Caption("BbOk", "{txtOK}"),
    Caption("BbHelp", "{txtHelp2}"),
    Caption("BbCancel", "{txtCancel}"),
    Caption("LeCoreThicknessPropsLabel", "{txtThickness}"),
};

// The outdoor-to-indoor calculator and its dialogs. The print-preview hint and the
// file-name panel keep the texts the language before gave them.
constexpr auto OutdoorIndoorCalculator = Joined(CalculatorCommandsFromTable, std::to_array<Row>({
    Title("室外至室內傳聲計算"),
    Caption("Label1", "標題"),
    Caption("Label2", "備註"),
    Caption("Label6", "傳聲途徑"),
    Caption("Label3", "接收房間"),
    Caption("LbDescription", "說明"),
    Caption("LbArea", "{txtArea}"),
    Caption("LbVolume", "體積"),
    Hint("LeDescription", "例如 窗"),
    Placeholder("LeDescription", "例如 窗"),
    Caption("BbSources", "標準聲源"),
    EachItem(1, 5, Item("TsElements", 0, "單元  {1}")),
    Hint("SbNew", "新計算"),
    Hint("SbOpen", "開啟檔案"),
    Hint("SbSave", "儲存檔案"),
    Hint("SbCopy", "複製一行至剪貼簿"),
    Hint("SbPaste", "{txtPaste}"),
    Hint("SbSettings", "設定"),
    Hint("SbPrint", "列印計算"),
    Hint("SbCopyGraph", "複製圖表至剪貼簿"),
    Hint("SgLpinc", "無立面時的聲級 (自由場聲級)"),
    Hint("BbGetR", "從Orvel取得隔聲量"),
    Hint("BbFacade", "計算立面形狀聲級差"),
    Caption("MiNew", "新增"),
    Caption("MiSaveAs", "{txtSaveAs}"),
    Caption("MiExit", "{txtExit}"),
    Caption("MiPaste", "{txtPaste}"),
    Caption("MiCopyGraph", "複製圖表至剪貼簿"),
    Caption("MiSettings", "設定"),
    Series("ChartLp", 0, "入射聲壓級"),
    Series("ChartLp", 1, "合計聲壓級"),
    EachItem(1, 5, Series("ChartLp", 2, "單元聲壓級{1}")),
    LevelAxis("ChartLp", "聲壓級(dB)"),
    Held("CalcTexts", 0, "室外聲壓級"),
    Held("CalcTexts", 1, "入射聲級 (自由場)"),
    Held("CalcTexts", 2, "總體 dBA"),
    Held("CalcTexts", 3, "隔聲量"),
    Held("CalcTexts", 4, "立面形狀聲級差"),
    Held("CalcTexts", 5, "混響時間 (秒)"),
    Held("CalcTexts", 6, "單元聲級貢獻"),
    Held("CalcTexts", 7, "室內聲級"),
    Held("CalcTexts", 9, "改變頻帶寬將會清除所有計算,請確定"),
}));
// Each Kept names a control and one property of it that the rows leave as the language before set
// it. The calculator's own rows come after CalculatorCommandsFromTable's menu captions, so its
// MiPreview reads txtPrintPreview, the simplified 打印预览. The main window's MiPreview is the literal
// 預覽.
constexpr Kept OutdoorIndoorKeeps[] = {{"SBPrintPreview", Property::Hint}, {"StatusBar1", Property::Caption}};

// Rows of the facade window. Rb1 names the flat facade. The two Each rows give Rb2 to Rb5 the text
// 走廊 and Rb6 to Rb8 the text 陽台, one text per range. Rb9 names the terrace. The line-of-sight
// label breaks after 視線 with \n, while the group caption RgLineOfSight keeps it on one line.
constexpr Row FacadeFactors[] = {
    Title("立面形狀聲級差"),
    Caption("LbFacadeCrossSections", "不同的立面形狀"),
    Caption("LbIllustration", "參數圖示"),
    Caption("RgLineOfSight", "視線"),
    Caption("RgAbsorption", "屋簷吸聲"),
    Hint("RgLineOfSight", "選擇視線高度"),
    Hint("RgAbsorption", "選擇屋簷底面的吸聲"),
    Hint("ImFacade", "選擇最接近的立面截面"),
    Caption("Rb1", "平面立面"),
    Each(2, 5, Caption("Rb{1}", "走廊")),
    Each(6, 8, Caption("Rb{1}", "陽台")),
    Caption("Rb9", "露台"),
    Caption("CbOpenFence", "通透欄杆"),
    Caption("LbRoofAbsorption", "屋簷吸聲"),
    Caption("LbLineOfSight", "視線\n高度"),
    Caption("BbOk", "{txtOK}"),
};

// Rows of the source spectrum calculator. CbSourceSpectrum's placeholder asks for a spectrum. Its
// eight Items, 0 to 7, name the spectra by position, so they must stay in the list's order. BBcalc
// reads txtCalculate, 運算.
constexpr Row SourceSpectrum[] = {
    Title("聲源頻譜計算器"),
    Placeholder("CbSourceSpectrum", "選擇頻譜"),
    Item("CbSourceSpectrum", 0, "交通噪聲 (ISO 717)"),
    Item("CbSourceSpectrum", 1, "飛機 - 噴射機"),
    Item("CbSourceSpectrum", 2, "飛機 - 渦輪螺旋槳"),
    Item("CbSourceSpectrum", 3, "正常男聲語言 (ANSI S3.5)"),
    Item("CbSourceSpectrum", 4, "港口"),
    Item("CbSourceSpectrum", 5, "娛樂場所"),
    Item("CbSourceSpectrum", 6, "粉紅噪聲"),
    Item("CbSourceSpectrum", 7, "紅噪聲"),
    Caption("LbAWtdLevel", "A計權聲級"),
    Caption("Panel1", "頻譜計算器"),
    Caption("BBcalc", "{txtCalculate}"),
};

// Rows of "FmSettings". RgBandwidth's item 0 is the octave band and item 1 the one-third octave
// band; CalcTexts 9 warns that changing between them clears every calculation. RgStandard gets
// only item 0, and RgCriteria only its caption.
constexpr Row CalculatorSettings[] = {
    Title("設定"),
    Caption("RgBandwidth", "頻帶寬度"),
    Item("RgBandwidth", 0, "1/1倍頻"),
    Item("RgBandwidth", 1, "1/3倍頻"),
    Caption("RgStandard", "標準"),
    Item("RgStandard", 0, "EN 12354-3 室外聲音的空氣聲隔聲"),
    Caption("RgCriteria", "評價指標"),
};

// Chinese characters are wider than the memo's fixed pitch: each room names its time
// after a colon rather than in an aligned column.
constexpr Row TypicalTimes[] = {
    Title("典型混響時間"),
    Caption("MmTypicalRTs", "典型混響時間\n"
                            "\n"
                            "如不知道房間的混響時間,又無法計算,\n"
                            "可參考下表估算。請注意下表數值僅供參考,\n"
                            "會令室內聲級的估算較不準確。\n"
                            "如有可能,請測量或計算混響時間。\n"
                            "\n"
                            "房間類型: T (s)\n"
                            "客廳: 0.5\n"
                            "睡房: 0.3\n"
                            "酒店客房: 0.4\n"
                            "辦公室 (吸聲天花): 0.4\n"
                            "辦公室 (硬質天花): 0.7\n"
                            "演講廳: 1.0\n"
                            "會議廳: 1.5"),
};

// Each entry names a window and gives its rows, then optionally a flag and its Kept list; a window
// with no rows gets {}. PdfDialog serves two names. The three windows with Kept lists pass true,
// several single-title and English-kept windows pass false, and entries that leave the flag out
// take the WindowTable default.
constexpr WindowTable Tables[] = {
    {"Form1", MainWindow, true, MainKeeps},
    {"OrvelSettings", SettingsDialog},
    {"AboutBox", AboutBox, false},
    {"CompositeTLForm", CompositeCalculator, true, CompositeKeeps},
    {"Contact", ContactBox, false},
    {"Form4", PrintPreview, false},
    {"PDFDialog", PdfDialog},
    {"CtlPDFDialog", PdfDialog},
    {"Apertureform", ApertureDialog},
    {"Slitform", SlitDialog},
    {"FmJoistDialog", JoistDialog},
    {"FmAbsorberProperties", AbsorberDialog},
    {"FmPanelDimensions", PanelDimensionsDialog},
    {"FmLeakPicture", LeakPicture, false},
    {"FmMaterial", MaterialDialog, false},
    // The property grid, the texture chooser and the search prompt keep their English texts.
    {"FmProperties", {}, false},
    {"FmTextureProperty", {}, false},
    {"FmSearchString", {}, false},
    // Every text of the source and receiver dialogs is a table entry, here Chinese.
    {"FormAudioSource", {}},
    {"FmreceiverProperties", {}},
    {"FmIndoorOutDoorCalc", OutdoorIndoorCalculator, true, OutdoorIndoorKeeps},
    {"FmFacadeFactors", FacadeFactors},
    {"FmSourceSpectrumcalculator", SourceSpectrum},
    {"FmSettings", CalculatorSettings},
    {"FmRT", TypicalTimes},
};

} // namespace

// Returns a span over Tables. The array has static storage, so the span and the rows it reaches
// stay valid for the whole run, and callers see the windows in the order listed.
std::span<const WindowTable> ChineseWindowTables()
{
    return Tables;
}

} // namespace window_texts
