/*
 * Checks that SetChineseTableTexts gives its quoted wording, leaves the entries it does not set to
 * the language applied before it, and follows the settings. Most cases build the table with the
 * fixture's helpers, which apply English first and then Chinese, in that order, to a table where
 * only the thickness label is set. Because the joist messages read that label, it must be there
 * before any language is applied. The last test passes its own settings to show how a long version
 * string is cut.
 */
#include "languages/chinese_texts.h"
#include "languages/swedish_texts.h"
#include "language_texts_fixture.h"

using namespace language_texts;

TEST(ChineseTexts, QuotedTextsStandAsQuoted)
{
    // Applying English first means any entry Chinese leaves alone reads as English, so a row that
    // expects English words cannot tell whether Chinese set them or English did.
    const TInterfaceTexts t = OverEnglish(SetChineseTableTexts);
    // Expected in ExpectReport's field order: the title, the airborne, impact and rain accuracy
    // notes, then the job name, job number, date, file name, page number, initials and notes
    // headings.
    ExpectReport(t.ReportTexts, {"隔聲性能估算", "估算誤差約", "估算誤差撞擊聲預測約", "估算誤差雨噪聲預測約",
                                 "工作名稱", "工作編號", "日期", "檔名", "頁數", "首字", "註譯"});
    // Each row pairs an entry as the languages left it with the wording it must have; a failure
    // names the row's index. The rows for txtHelp2 and txtSaveCopy check that each copy equals its
    // source entry. The joist limits 19 and 300 come from the default length factor 1000 and the "
    // mm " label, and "8.0.12" joins the default version "8.0" and release 12.
    const QuotedText cases[] = {
        {t.txtSoundInsulationPrediction, "隔聲性能估算"},
        {t.txtImpactSoundPrediction, "撞擊聲預測"},
        {t.txtRainfallNoisePrediction, "雨噪聲預測"},
        {t.txtTransmissionLossDB, "隔聲量(分貝)"},
        {t.txtSoundReductionIndexDB, "隔聲量(分貝)"},
        {t.txtCurrentTLAxisTitle, "隔聲量(分貝)"},
        {t.txtNormalisedImpactSoundPressureLevelDB, "標準化撞擊聲聲壓級(分貝)"},
        {t.txtReferenceCurve, "參考曲線"},
        {t.txtSoundIntensityLevelDB, "聲強級 (分貝)"},
        {t.txtSoundPowerLevelInputDB, "聲功率級 (輸入 分貝)"},
        {t.txtSoundPowerLevelOutputDB, "聲功率級 (輸出 分貝)"},
        {t.txtSoundPressureLevelLprevDB, "聲壓級 (Lprev 分貝)"},
        {t.PanelNames[1], "板塊1"},
        {t.PanelNames[2], "板塊2"},
        {t.PanelNames[3], "板塊3"},
        {t.txtLayer, "層 "},
        {t.txtMassAirMass, "質量空氣系統"},
        {t.txtConnTimberStud, "木製龍骨"},
        {t.txtConnPointConnections, "連接點"},
        {t.txtJoistWidthMustGreaterThan, "托樑寬度必須大於19  mm 及小於300  mm "},
        {t.txtZGirtJoistSelectedJoistWidth, "選擇ZGirt托樑19  mm "},
        {t.txtPleaseNoteLessAccurateThick, "請注意:撞擊聲預測對於厚而輕的樓板的估算會比較不準確"},
        {t.txtTheCompositeTLCalculatorFullAll, "合成隔聲量計算器已滿\n所有14行均已含數據"},
        {t.txtTheElementNameMaximumNumberCharacters, "單元名稱最長為13個字符"},
        {t.txtXANRain, " XAN雨"},
        {t.txtArea2, "面积"},
        {t.txtFile, "档案"},
        {t.txtPrintPreview, "打印预览"},
        {t.txtPrintPDF, "制成pdf档案"},
        {t.txtHelpAboutOrvel, "帮助ORVEL"},
        {t.txtOK, "確定"},
        {t.txtSettings, "設定..."},
        {t.txtHelp2, t.txtHelp},
        {t.txtSaveCopy, t.txtSave},
        {t.txtWelcomeOrvelVersion, "欢迎使用ORVEL版本 8.0.12\n请选择你的地区"},
        // Chinese sets these to the English words.
        {t.txtVersion, "Version "},
        {t.txtLatestRelease, "Latest Release is "},
        {t.txtOrvel, "Orvel"},
        {t.txtConnZGirt, "Z Girt"},
        {t.txtMinimumAirGap3mm, "Minimum air gap is 3mm"},
        {t.txtOf, "of"},
    };
    ExpectQuotedTexts(cases);
}

// An entry Chinese does not set reads as English over English and stays empty when Chinese is
// applied first.
TEST(ChineseTexts, EntriesChineseDoesNotSetKeepThePreviousLanguage)
{
    // A sample of the entries Chinese leaves alone, with their English texts.
    const UntouchedEntry untouched[] = {
        {&T::txtProperties, "Properties"},
        {&T::txtUnitFlowResistivity, " Pa.s/m2"},
        {&T::txtCategory, "Category"},
        {&T::txtRegionAustralia, "Australia"},
        {&T::txtRegionHungary, "Hungary"},
        {&T::txtRestoreFactoryQuestion1, "Glazing"},
        {&T::txtWouldLikeChangeNaturalRain, "Would you like to change to Natural Rain?"},
        {&T::txtCarpet, "Carpet"},
        {&T::txtSpeech, "Speech"},
        {&T::txtCalculate2, "Calculate"},
        {&T::txtSearch, "Search"},
    };
    ExpectUntouchedEntriesKeepThePreviousLanguage(SetChineseTableTexts, untouched, ThicknessLabelOnly());
    // Chinese applied alone to a fresh table shows what Chinese itself writes, with nothing
    // inherited from English.
    const TInterfaceTexts first = Applied(ThicknessLabelOnly(), {SetChineseTableTexts});
    // The accuracy hints and the panels beyond 3 are never Chinese's.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(first.AccuracyTexts[i], "");
    // PanelNames is numbered from 1, so panels 4 to 7 are the named slots after the three Chinese
    // fills.
    for (int panel = 4; panel <= 7; ++panel)
        EXPECT_EQ(first.PanelNames[panel], "");
}

// Swedish then Chinese: the first accuracy hint keeps Swedish's text because Chinese never writes
// the accuracy hints, while the notes heading, which Chinese does set, is Chinese.
TEST(ChineseTexts, SwedishAccuracyHintsOutliveChinese)
{
    const TInterfaceTexts t = Applied(ThicknessLabelOnly(), {SetSwedishTableTexts, SetChineseTableTexts});
    EXPECT_EQ(t.AccuracyTexts[0], "Estimated Accuracy Good");
    EXPECT_EQ(t.ReportTexts.Notes, "註譯");
}

TEST(ChineseTexts, SettingsChooseTitlesAndJoistNumbers)
{
    // Both evaluation standards, 0 and 1, give the same Chinese axis title.
    for (std::uint8_t standard : {0, 1})
        EXPECT_EQ(OverEnglish(SetChineseTableTexts, Settings(standard)).txtCurrentTLAxisTitle,
                  "隔聲量(分貝)");

    // Rain level types 0 to 3 each choose their title, and other types keep the one already there;
    // this run starts from an English-then-Chinese table.
    ExpectPowerLevelTitles(
        SetChineseTableTexts,
        {"聲強級 (分貝)", "聲功率級 (輸入 分貝)", "聲功率級 (輸出 分貝)", "聲壓級 (Lprev 分貝)"},
        OverEnglish(SetChineseTableTexts));

    // With the factor 39.37 and an " in " label, the expected limits match 19 mm and 300 mm
    // rescaled and rounded to whole inches: 0.748 becomes 1 and 11.81 becomes 12.
    ExpectImperialJoistMessages(SetChineseTableTexts, "選擇ZGirt托樑1  in ",
                                "托樑寬度必須大於1  in 及小於12  in ");
}

TEST(ChineseTexts, ALongVersionIsCutByCharactersNotBytes)
{
    TInterfaceTexts t = ThicknessLabelOnly();
    // The five values are the evaluation standard, rain level type, version, release and length
    // factor, as Settings orders them.
    SetChineseTableTexts(t, {0, 3, "8.0.1234567890123", 12, 1000});
    // The greeting, version and full stop hold 24 characters; no character is split.
    EXPECT_EQ(t.txtWelcomeOrvelVersion, "欢迎使用ORVEL版本 8.0.1234567812\n请选择你的地区");
}
