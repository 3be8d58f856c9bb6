/*
 * Fills the interface text table with its Chinese texts. SetChineseTableTexts hands Literals,
 * pairs of an entry's member pointer and its text, to SetLiterals. It then lets the settings
 * choose the level and rain titles, copies repeated entries after their sources, and builds
 * messages, the greeting and the report texts from entries that are already Chinese. The order
 * matters: a text built from an entry before SetLiterals ran would carry the earlier language's
 * words. FirstCharacters shortens the greeting by characters, not bytes, so a three-byte character
 * is never split.
 */
#include "languages/chinese_texts.h"

#include "languages/table_helpers.h"

#include <string>

namespace {

using T = TInterfaceTexts;

// The entries Chinese sets, in declaration order. The main window's and the composite
// calculator's words are in traditional characters; the materials editor's, the region
// windows' and the audio dialogs' words were written in simplified characters and stay so.
// clang-format off
const TextLiteral Literals[] = {
    {&T::txtDensity, "密度"},
    {&T::txtFlowResistivity, "流阻率  "},
    {&T::txtYoungsModulus, "楊氏模量 "},
    {&T::txtSurfaceMass, "面密度 "},
    {&T::txtCriticalFreq, "臨界頻率 "},
    {&T::txtMassAirMass, "質量空氣系統"},
    {&T::txtFloorCover, "地面覆蓋層"},
    {&T::txtThickness, "厚度 "},
    {&T::txtDamping, "阻尼"},
    {&T::txtInfill, "填充物"},
    {&T::txtNumberLinings, "層數"},
    {&T::txtCeiling, "天花"},
    {&T::txtLeakArea, "滲漏面積  "},
    {&T::txtPanelArea, "板塊面積  "},
    {&T::txtSoundInsulationPrediction, "隔聲性能估算"},
    {&T::txtImpactSoundPrediction, "撞擊聲預測"},
    {&T::txtRainfallNoisePrediction, "雨噪聲預測"},
    {&T::txtPanelSize, "板塊尺寸 "},
    {&T::txtCaptionConstruction, "構造名稱"},
    {&T::txtInputCaption, "輸入名稱"},
    {&T::txtPleaseInputElementArea, "請輸入單元面積"},
    {&T::txtArea, "面積"},
    {&T::txtCompositeTLCalculator, "合成隔聲量計算器"},
    {&T::txtCompositeTL, "合成隔聲量"},
    {&T::txtCompositeTransmissionLossCalculation, "合成隔聲量計算"},
    {&T::txtFrequencyHz, "頻率 (Hz)"},
    {&T::txtRainfall, "降雨量"},
    {&T::txtDropDiameter, "雨滴直徑"},
    {&T::txtRainVelocity, "雨滴速度"},
    {&T::txtSoundPowerLevelOutputDB, "聲功率級 (輸出 分貝)"},
    {&T::txtSoundPowerLevelInputDB, "聲功率級 (輸入 分貝)"},
    {&T::txtSoundPowerLevelDB, "聲功率級 (分貝)"},
    {&T::txtSoundIntensityLevelDB, "聲強級 (分貝)"},
    {&T::txtSoundPressureLevelLprevDB, "聲壓級 (Lprev 分貝)"},
    {&T::txtWarningRandomSelectionFrameType, "警告: 框架類型隨機選擇"},
    {&T::txtFirstPane, "第一片玻璃"},
    {&T::txtSecondPane, "第二片玻璃"},
    {&T::txtThirdPane, "第三片玻璃"},
    {&T::txtLaboratoryRainfallISO14018, "實驗室降雨 (ISO 140-18)"},
    {&T::txtNaturalRain, "自然降雨"},
    {&T::txtXANRain, " XAN雨"},
    {&T::txtSystemDescription, "系統說明"},
    {&T::txtMassAirMassResonantFrequency, "質量空氣系統共振頻率"},
    {&T::txtCavity, "空腔"},
    {&T::txtStuds, "龍骨"},
    {&T::txtLayer, "層 "},
    {&T::txtConnTimberStud, "木製龍骨"},
    {&T::txtConnStaggeredStud, "交錯龍骨"},
    {&T::txtConnTimberStudResilRail, "木龍骨 + 彈性條"},
    {&T::txtConnSteelStud, "鋼龍骨"},
    {&T::txtConnStaggeredSteelStud, "交錯鋼龍骨"},
    {&T::txtConnSteelStudResilRail, "鋼龍骨 + 彈性條"},
    {&T::txtConnPointConnections, "連接點"},
    {&T::txtConnDoubleTimberStud, "雙排木龍骨"},
    {&T::txtConnDoubleSteelStud, "雙排鋼龍骨"},
    {&T::txtConnRubberIsolationClipTimber, "橡膠隔振夾 木龍骨"},
    {&T::txtConnRubberIsolationClipSteel, "橡膠隔振夾 鋼龍骨"},
    {&T::txtConnAcousticStud, "隔聲龍骨"},
    {&T::txtConnSolidJoistTimberTwinaplate, "實心托樑 (木或Twinaplate)"},
    {&T::txtConnSuspendedLightSteelGrid, "吊頂輕鋼龍骨"},
    {&T::txtConnResilientClipChannel, "彈性吊夾或彈性條"},
    {&T::txtConnRubberIsolationClip, "橡膠隔振夾"},
    {&T::txtConnZGirt, "Z Girt"},
    {&T::txtConnNoCeiling, "無天花"},
    {&T::txtConnSeparateJoists, "獨立托樑"},
    {&T::txtOverallWidth, "總寬度"},
    {&T::txtOverallDepth, "總深度"},
    {&T::txtRoomVolume, "房間體積"},
    {&T::txtReveberationTime, "混響時間"},
    {&T::txtTransmissionLossDB, "隔聲量(分貝)"},
    {&T::txtSoundReductionIndexDB, "隔聲量(分貝)"},
    {&T::txtCorrugations, "波紋"},
    {&T::txtFlat, "平板"},
    {&T::txtTrapezoidal, "梯形"},
    {&T::txtProfile, "截面"},
    {&T::txtEstimatedFacadeShapeLevelDifference, "立面形狀聲級差估算"},
    {&T::txtOverall, "總體"},
    {&T::txtSaveAs, "另存為"},
    {&T::txtPDFSaveAs, "PDF另存為"},
    {&T::txtInputCaption2, "比較名稱"},
    {&T::txtCaptionConstruction2, "保存作比較的構造名稱:"},
    {&T::txtHelp, "幫助"},
    {&T::txtCancel, "取消"},
    {&T::txtClose, "關閉"},
    {&T::txtCalculate, "運算"},
    {&T::txtSave, "儲存"},
    {&T::txtInsert, "插入"},
    {&T::txtDelete, "刪除"},
    {&T::txtPaste, "貼上"},
    {&T::txtEdit, "編輯"},
    {&T::txtCavityAbsorption, "空腔吸聲"},
    {&T::txtVersion, "Version "},
    {&T::txtJoists, "托樑"},
    {&T::txtJoistLength, "托樑長度"},
    {&T::txtJoistWidth, "托樑寬度"},
    {&T::txtJoistDepth, "托樑深度"},
    {&T::txtJoistProperties, "托樑性質"},
    {&T::txtLeakDepthMustGreaterThanZero, "滲漏深度必須大於零"},
    {&T::txtLinkJoistDepthAirgap, "托樑深度連結空氣層"},
    {&T::txtJoistDephLinkedAirGapDepth, "托樑深度已連結空氣層深度. 托樑深度不會更新."},
    {&T::txtTimberJoists, "木托樑"},
    {&T::txtZGirtJoists, "ZGirt托樑"},
    {&T::txtCustomJoists, "自訂托樑"},
    {&T::txtType, "類型"},
    {&T::txtAutomaticTimberJoistsZGirt, "自動 (木托樑或ZGirt)"},
    {&T::txtDimensions, "尺寸"},
    {&T::txtClearAllDataFromCompositeTL, "清除合成隔聲量計算器的所有數據?"},
    {&T::txtAlwaysShowMessage, "總是顯示此訊息"},
    {&T::txtKeepData, "保留數據"},
    {&T::txtClearData, "清除數據"},
    {&T::txtUncheckHideMessageClearAllData, "(取消勾選以隱藏訊息並清除所有數據)"},
    {&T::txtCalculators, "計算器"},
    {&T::txtJoistSpacing, "托樑間距"},
    {&T::txtAirgap, "空氣層"},
    {&T::txtStudSpacing, "龍骨間距"},
    {&T::txtAbsorptionThickness, "吸聲材料厚度"},
    {&T::txtMustGreaterThan, " 必須大於"},
    {&T::txtMustGreaterThanZero, " 必須大於零"},
    {&T::txtMustNotNegative, " 不能為負數"},
    {&T::txtWith, "有 "},
    {&T::txtSorryCanNotElasticStiffCore, "抱歉, 此層不能使用彈性或剛性芯材"},
    {&T::txtImpactPredictionNotAccurateNonIsotropic, "非各向同性樓板的撞擊聲預測不準確"},
    {&T::txtAbsorptiveFacing, "吸聲面層 "},
    {&T::txtElement, "單元"},
    {&T::txtArea2, "面积"},
    {&T::txtTotal, "合計"},
    {&T::txtFile, "档案"},
    {&T::txtTools, "工具"},
    {&T::txtHelp2, "幫助"},
    {&T::txtOpen, "開啟"},
    {&T::txtSaveAs2, "另存為..."},
    {&T::txtPrint, "列印"},
    {&T::txtPrintPreview, "打印预览"},
    {&T::txtPrintPDF, "制成pdf档案"},
    {&T::txtCopy, "複製"},
    {&T::txtCopySelectedRow, "複製所選行"},
    {&T::txtCopyAll, "全部複製"},
    {&T::txtReset, "重設"},
    {&T::txtDeleteLine, "刪除一行"},
    {&T::txtShowHideElementPlots, "顯示/隱藏單元曲線"},
    {&T::txtSettings, "設定..."},
    {&T::txtTheCompositeTLCalculatorFullAll, "合成隔聲量計算器已滿\n所有14行均已含數據"},
    {&T::txtReturnOrvel, "返回ORVEL"},
    {&T::txtReturnOrvelKeepData, "返回Orvel, 保留數據"},
    {&T::txtReturnOrvelClearAllData, "返回Orvel, 清除所有數據"},
    {&T::txtFrequency, "頻率"},
    {&T::txtSTCRwToggle, "STC/Rw切换"},
    {&T::txtSavePDF, "儲存及PDF"},
    {&T::txtExitClearData, "退出並清除數據"},
    {&T::txtHelpAboutOrvel, "帮助ORVEL"},
    {&T::txtTheElementNameMaximumNumberCharacters, "單元名稱最長為13個字符"},
    {&T::txtUndo, "復原"},
    {&T::txtRedo, "重做"},
    {&T::txtOK, "確定"},
    {&T::txtPrinterSetup, "打印机设定"},
    {&T::txtExit, "退出"},
    {&T::txtCustom, "自定义"},
    {&T::txtHide, "隐藏"},
    {&T::txtShow, "显示"},
    {&T::txtTrapezoidal2, "梯形"},
    {&T::txtOf, "of"},
    {&T::txtRoof, "屋顶"},
    {&T::txtFlexuralRigidity, "弯曲刚度"},
    {&T::txtMaterials, "材料"},
    {&T::txtFiles, "档案"},
    {&T::txtDisplay, "显示"},
    {&T::txtColour, "颜色"},
    {&T::txtTexture, "纹理"},
    {&T::txtInsulationMaterials, "隔热材料"},
    {&T::txtOrvel, "Orvel"},
    {&T::txtUserList, "用户列表"},
    {&T::txtSide, "A面"},
    {&T::txtCore, "芯层"},
    {&T::txtSideB, "B面"},
    {&T::txtName, "名称"},
    {&T::txtType2, "类型"},
    {&T::txtDetails, "详细资料"},
    {&T::txtRegions, "地区"},
    {&T::txtLossFactor, "损耗因子"},
    {&T::txtModulus, "模量"},
    {&T::txtPlateauHeight, "平台高度"},
    {&T::txtChart, "图表"},
    {&T::txtTable, "表格"},
    {&T::txtFloorCoverThickness, "地面覆盖层厚度"},
    {&T::txtUnderlayThickness, "衬垫厚度"},
    {&T::txtBaseFloorType, "基础楼板类型"},
    {&T::txtHeavyWeight, "重型"},
    {&T::txtLightWeight, "轻型"},
    {&T::txtAdvanced, "高级"},
    {&T::txtUnderlay, "衬垫"},
    {&T::txtLocked, "已锁定 "},
    {&T::txtOrvelProtected, "Orvel保护 "},
    {&T::txtSourceProperties, "声源性质"},
    {&T::txtReceiverProperties, "接收室性质"},
    {&T::txtSoundSource, "声源"},
    {&T::txtWhiteNoise, "白噪声"},
    {&T::txtPinkNoise, "粉红噪声"},
    {&T::txtOtherWaveFile, "其他wav档案"},
    {&T::txtMicLine, "麦克风/线路输入"},
    {&T::txtTappingMachine, "撞击器"},
    {&T::txtRainNoise, "雨噪声"},
    {&T::txtOutputGainDB, "输出增益 (dB)"},
    {&T::txtAdjustRegionSettings, "调整地区设定"},
    {&T::txtMoveUp, "上移"},
    {&T::txtMoveDown, "下移"},
    {&T::txtToggleLock, "锁定/解锁"},
    {&T::txtRestoreFromBackUpFile, "恢复: 从备份档案"},
    {&T::txtRestoreOrvelFactoryFiles, "恢复: Orvel原厂档案"},
    {&T::txtOrvelMaterialsFile, "ORVEL材料档案"},
    {&T::txtOrvelProfilesFile, "ORVEL截面档案"},
    {&T::txtOrvelGlazingFile, "ORVEL玻璃档案"},
    {&T::txtOrvelFloorCoversFile, "ORVEL地面覆盖层档案"},
    {&T::txtOrvelAbsorptionFile, "ORVEL吸声材料档案"},
    {&T::txtRestoreAllOrvelFactoryFiles, "恢复所有ORVEL原厂档案"},
    {&T::txtChooseTexture, "选择纹理"},
    {&T::txtRegionSettings, "地区设定"},
    {&T::txtViewAll, "查看全部"},
    {&T::txtViewRegion, "按地区查看"},
    {&T::txtMaterialRegionProperties, "材料地区性质"},
    {&T::txtAllRegions, "所有地区"},
    {&T::txtSelectCountryList, "从列表选择国家"},
    {&T::txtSelectAll, "全选"},
    {&T::txtShowFlankingLimit, "显示侧向传声极限"},
    {&T::txtReductionImpactSound, "撞击声改善量"},
    {&T::txtIncidentAngleDeg, "入射角 °"},
    {&T::txtMaterialProperties, "材料性质"},
    {&T::txtMaterialType, "材料类型 "},
    {&T::txtTripleGlazingNotValidatedGlazingThickness,
     "Triple glazing has not been validated with glazing thickness > 7.5 mm\rTreat answers with caution"},
    {&T::txtMinimumAirGap3mm, "Minimum air gap is 3mm"},
    {&T::txtLatestRelease, "Latest Release is "},
};
// clang-format on

// The first `count` characters of a UTF-8 text, never cutting a character in two.
std::string FirstCharacters(const std::string& text, std::size_t count)
{
    // end walks the bytes and characters counts the characters taken. Each step moves past one
    // lead byte and then past every continuation byte (10xxxxxx). For 欢迎, six bytes, with count 1:
    // end goes to 1, then over bytes 1 and 2 to 3, and the result is 欢. A count of 0 or an empty
    // text gives an empty string, and a count beyond the text gives all of it.
    std::size_t end = 0;
    for (std::size_t characters = 0; end < text.size() && characters < count; ++characters) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
    }
    return text.substr(0, end);
}

} // namespace

// Every step writes into t, and later steps read what earlier ones wrote, so the order below must
// be kept. In the greeting, the phrase before the version is 12 characters: four Chinese
// characters, ORVEL, two more and a space. The cut at 24 therefore leaves 12 characters for the
// version and its full stop. A longer version loses the full stop first, then its own last
// characters. The release number is added after the cut.
void SetChineseTableTexts(TInterfaceTexts& t, const LanguageSettings& s)
{
    // Runs first: the copies, the messages and the report texts below read
    // txtImpactSoundPrediction, txtRainfallNoisePrediction and other entries that it sets.
    SetLiterals(t, Literals);

    // Both standards' level titles carry the same words.
    ChooseCurrentTLAxisTitle(t, s.EvaluationStandard);
    t.txtNormalisedImpactSoundPressureLevelDB = "標準化撞擊聲聲壓級(分貝)";
    t.txtReferenceCurve = "參考曲線";
    // Runs after SetLiterals, which has already set txtSoundPowerLevelDB, txtSoundIntensityLevelDB
    // and txtSoundPressureLevelLprevDB in Chinese.
    ChooseCurrentPowerLevelTitle(t, s.RainLevelType);

    // Copies, each after its source.
    t.txtCavityAbsorptionCopy = t.txtCavityAbsorption;
    // Runs after SetLiterals, so the copies are taken from the Chinese texts.
    CopyRepeatedEntries(t);

    // Both messages are built from t after the literals are in place. The builder takes t,
    // s.LengthFactor and the two phrases, which read "joist width must be greater than" and "and
    // less than".
    t.txtJoistWidthMustGreaterThan = JoistWidthLimitsMessage(t, s.LengthFactor, "托樑寬度必須大於", "及小於");
    t.txtZGirtJoistSelectedJoistWidth = ZGirtJoistWidthMessage(t, s.LengthFactor, "選擇ZGirt托樑");
    // With the literal for txtImpactSoundPrediction, this reads 請注意:撞擊聲預測對於厚而輕的樓板的估算會比較不準確.
    t.txtPleaseNoteLessAccurateThick =
        "請注意:" + t.txtImpactSoundPrediction + "對於厚而輕的樓板的估算會比較不準確";

    // The region window's greeting: phrase, version and full stop cut to 24 characters.
    t.txtWelcomeOrvelVersion = FirstCharacters("欢迎使用ORVEL版本 " + s.ProgramVersion + ".", 24) +
                               std::to_string(s.ProgramRelease) + "\n请选择你的地区";

    // The traditional word for panel goes to NamePanels; it is the same word the literals use in
    // 板塊面積 and 板塊尺寸.
    NamePanels(t, "板塊");

    // The three accuracy phrases come first: the general one, then two that embed the prediction
    // titles, giving 估算誤差撞擊聲預測約 and 估算誤差雨噪聲預測約. The seven labels follow, in the order
    // SetReportTexts takes them.
    SetReportTexts(t, "估算誤差約", "估算誤差" + t.txtImpactSoundPrediction + "約",
                   "估算誤差" + t.txtRainfallNoisePrediction + "約",
                   {"工作名稱", "工作編號", "日期", "檔名", "頁數", "首字", "註譯"});
}
