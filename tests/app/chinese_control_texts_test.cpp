/*
 * Checks the main window and its tool windows in language 6 against quoted Chinese texts: keyed
 * captions and hints, tab texts, fonts, chart titles, and the texts of calculators and report
 * dialogs. LanguageWindowTest supplies window, state, settings and helpers such as SwitchLanguage,
 * Switch and WindowTexts, which maps keys of the form name.property to the texts shown. Many tests
 * also switch to another language before or after language 6. This shows that texts the Chinese
 * table leaves alone read English, or the earlier language's words where the test says so, and
 * that going back to language 0 restores English.
 */
#include "language_window_fixture.h"

#include "app/about_box.h"
#include "app/delta_l_chart.h"
#include "app/floor_covering_page.h"
#include "app/panel_page.h"
#include "app/results_chart.h"

#include "reports/pdf_dialog.h"
#include "reports/preview_window.h"

#include "engine/display_units.h"
#include "engine/interface_texts.h"

#include "tools/outdoor_indoor_windows/calculator_settings_form.h"
#include "tools/outdoor_indoor_windows/choice_group.h"
#include "tools/outdoor_indoor_windows/indoor_outdoor_calc_form.h"
#include "tools/outdoor_indoor_windows/outdoor_indoor_chart.h"
#include "tools/windows/composite_tl_form.h"

#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

using ChineseWindowTest = LanguageWindowTest;

TEST_F(ChineseWindowTest, MainWindowShowsTheQuotedTexts)
{
    // Some expected entries are English, such as items4 and items13, because the Chinese table
    // leaves those items as they were.
    const KeyedText cases[] = {
        {"settings1.caption", "設定..."},
        {"jobno.caption", "工作編號"},
        {"rgframetype1.caption", "框式樣"},
        {"rgframetype2.caption", "框架類型"},
        {"rgframetype1.items0", "木龍骨"},
        {"rgframetype1.items3", "鋼龍骨"},
        {"rgframetype2.items4", "Steel stud (20g)"},
        {"rgframetype2.items7", "點聯接"},
        {"rgframetype1.items13", "Z Girt"},
        {"sbabout.hint", "關於"},
        {"sbsetleakage3.hint", "設定滲漏性質"},
        {"lbmaterial11.caption", "材料"},
        {"bbabsorberproperties.caption", "修改特性"},
        {"aperturepropertiesbutton.caption", "性質"},
        {"rgevaluationstandard.caption", "评估标准"},
        {"gbcalcsettings.caption", "计算设定"},
        {"rgsoundfield.caption", "声场"},
        {"lbstc.caption", "STC"},
    };
    ExpectMainWindowTexts(6, cases);
    // Tab texts are compared with their leading and trailing spaces, so any change to that padding
    // fails here.
    ExpectPartitionTypeTabs(*window, {"     墙 ", "     天花 ", "     楼板 ", "     屋顶 ", "     玻璃 "});
    EXPECT_EQ(window->PcConstruction->tabText(ConstructionPage::Panel1), "板塊1");
    // Layer tab index 1 reads "層 2": the shown layer number starts from one.
    EXPECT_EQ(window->PanelPages[0]->PcPanelLayer->tabText(1), "層 2");
}

TEST_F(ChineseWindowTest, FourFontsGrowAndWhatChineseLeavesStaysEnglish)
{
    // These keys must keep their English text after the switch to language 6.
    const char* untouched[] = {"cbcategory11.items0", "cbcategory46.items8",  "bbsearch1.caption",
                               "gbaccuracy.caption",  "lbcategory11.caption", "lbfo.caption",
                               "rgframetype1.items14"};
    ExpectEnglishWhereLeft(6, untouched);
    // Each of these four controls is looked up by object name; a missing one fails before its
    // point size is read.
    for (const char* name : {"Lbfo", "RgFrameType1", "RgFrameType2", "RgCeilingFrame1"}) {
        auto* control = window->findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->font().pointSize(), 9) << name;
    }
}

TEST_F(ChineseWindowTest, FrenchThenChineseGivesWhatChineseAloneGives)
{
    // The texts shown with Chinese reached from the start are the reference. Going through
    // language 1 first must give the same map, so any text Chinese does not set has to be put back
    // rather than keep the language-1 word.
    SwitchLanguage(state, 6);
    const std::map<QString, QString> chinese = WindowTexts(window.get());
    SwitchLanguage(state, 1);
    SwitchLanguage(state, 6);
    EXPECT_EQ(WindowTexts(window.get()), chinese);
    EXPECT_TRUE(LanguageAvailable(6));
}

// Chart titles in Chinese where the routine gives them, English where it leaves them, and
// a recalculation keeps the language's frequency title.
TEST_F(ChineseWindowTest, ChartTitlesFollowTheLanguage)
{
    // The evaluation standard is fixed at 0 so the titles compared are those of that standard.
    state.Options.EvaluationStandard = 0;
    SwitchLanguage(state, 6);
    window->Calculate();
    // The delta-L chart's value title is Chinese while its frequency title stays English, so the
    // two titles of that chart follow different rules.
    const std::pair<QString, QString> chinese[] = {
        {window->Chart1->LevelAxisTitle(), "隔聲量(分貝)"},
        {window->Chart1->FrequencyAxisTitle(), "頻率 (Hz)"},
        {window->FloorCoveringPage->ChartDeltaLn->ValueAxisTitle(), "撞击声改善量"},
        {window->FloorCoveringPage->ChartDeltaLn->FrequencyAxisTitle(), "Frequency (Hz)"},
    };
    for (const auto& [shown, expected] : chinese)
        EXPECT_EQ(shown, expected);

    SwitchLanguage(state, 0);
    window->Calculate();
    // After going back to language 0 and recalculating, the main chart reads "frequency (Hz)" in
    // lower case. This differs from the capitalised "Frequency (Hz)" on the delta-L chart, so the
    // case is checked exactly.
    EXPECT_EQ(window->Chart1->FrequencyAxisTitle(), "frequency (Hz)");
    EXPECT_EQ(window->FloorCoveringPage->ChartDeltaLn->ValueAxisTitle(), "Reduction Of Impact Sound (dB)");
}

// The outdoor-to-indoor calculator and its dialogs: the quoted texts, the print-preview hint
// left as the language before gave it, and the menu item named after the calculator.
TEST_F(ChineseWindowTest, OutdoorToIndoorCalculator)
{
    SwitchLanguage(state, 6);
    TFmIndoorOutDoorCalc& w = *window->FmIndoorOutDoorCalc;
    // The print-preview tooltip is expected to keep the English of the language in use before the
    // switch. The menu item is compared with the calculator's own window title, not with a fixed
    // string.
    const std::pair<QString, QString> cases[] = {
        {w.TsElements->tabText(4), "單元  5"},
        {w.ChartLp->SeriesTitle(LevelSeries::Incident), "入射聲壓級"},
        {w.ChartLp->SeriesTitle(LevelSeries::Total), "合計聲壓級"},
        {w.ChartLp->SeriesTitle(LevelSeries::FirstElement + 2), "單元聲壓級3"},
        {w.ChartLp->LevelAxisTitle(), "聲壓級(dB)"},
        {QString::fromStdString(w.CalcTexts[8]), "檔名"},
        {QString::fromStdString(w.CalcTexts[9]), "改變頻帶寬將會清除所有計算,請確定"},
        {w.FmSettings->RgBandwidth->ItemText(0), "1/1倍頻"},
        {w.FmSettings->RgBandwidth->ItemText(1), "1/3倍頻"},
        {w.SBPrintPreview->toolTip(), "Print Preview"},
        {window->OutdoorToIndoorCalculator1->text(), w.windowTitle()},
    };
    for (const auto& [shown, expected] : cases)
        EXPECT_EQ(shown, expected);
    // Every one of the calculator's texts must be filled after the switch, not only the two quoted
    // above.
    for (const std::string& text : w.CalcTexts)
        EXPECT_FALSE(text.empty());
    // Back in language 0, the bandwidth item and the series title read English again, so the
    // Chinese texts did not stay behind.
    SwitchLanguage(state, 0);
    EXPECT_EQ(w.FmSettings->RgBandwidth->ItemText(1), "1/3 octave");
    EXPECT_EQ(w.ChartLp->SeriesTitle(LevelSeries::Incident), "Lp Incident");
}

// The composite calculator: its quoted texts, the standard-dependent hints over an STC/Rw
// toggle, and the menu items Chinese leaves as the language before gave them.
TEST_F(ChineseWindowTest, CompositeCalculatorFollowsTheStandard)
{
    state.Options.EvaluationStandard = 0;
    // The composite calculator is reached after the first switch and the language is switched
    // again. The texts compared are those a switch sets on a calculator that is already open.
    Switch(6);
    TCompositeTLForm& form = window->CompositeCalculator();
    SwitchLanguage(state, 6);
    std::map<QString, QString> texts = WindowTexts(&form);
    const KeyedText cases[] = {
        {"calculatespeedbutton.hint", "運算 (F9)"},
        {"lbfreqrange.hint", "修正量頻率范圍"},
        {"lbcp.hint", "中的C修正量"},
        {"lbctr.hint", "中的C修正量"},
        {"copyall1.caption", "Copy all"},
        {"printz2.caption", "Print preview"},
    };
    ExpectKeyedTexts(texts, cases);
    const std::pair<const char*, QString> menus[] = {
        {"Printz1", "列印"}, {"Copyz1", "複製"}, {"Help1", "Help"}};
    for (const auto& [name, expected] : menus)
        EXPECT_EQ(form.findChild<QMenu*>(name)->title(), expected) << name;

    // Toggling to the other rating gives the OITC hint and empties the range and Ctr hints, while
    // the axis title stays Chinese.
    form.STC_Rw_ToggleButtonClick();
    texts = WindowTexts(&form);
    EXPECT_EQ(Text(texts, "lbcp.hint"), "根據ASTM E413-10計算OITC");
    EXPECT_EQ(Text(texts, "lbfreqrange.hint"), "");
    EXPECT_EQ(Text(texts, "lbctr.hint"), "");
    EXPECT_EQ(state.Texts.txtCurrentTLAxisTitle, "隔聲量(分貝)");
    // Toggling back restores the C hint; the axis title is unchanged both ways.
    form.STC_Rw_ToggleButtonClick();
    EXPECT_EQ(Text(WindowTexts(&form), "lbcp.hint"), "中的C修正量");
    EXPECT_EQ(state.Texts.txtCurrentTLAxisTitle, "隔聲量(分貝)");
}

// Started in Chinese, what Chinese leaves out reads English from the first window on:
// the table entries it never sets, and the controls it leaves.
TEST_F(ChineseWindowTest, FirstStartInChineseFillsWhatChineseLeavesWithEnglish)
{
    // Starting directly in language 6, with no switch from English, must still leave English in
    // the table entries and controls that Chinese does not set.
    FirstStartIn(6);
    const std::pair<std::string, std::string> entries[] = {
        {state.Texts.AccuracyTexts[0], "Estimated Accuracy high"},
        {state.Texts.txtRegionAustralia, "Australia"},
        {state.Texts.txtSpeech, "Speech"},
        {state.Texts.txtSoundInsulationPrediction, "隔聲性能估算"},
    };
    for (const auto& [entry, expected] : entries)
        EXPECT_EQ(entry, expected);
    std::map<QString, QString> texts = WindowTexts(window.get());
    EXPECT_EQ(Text(texts, "gbaccuracy.caption"), "Accuracy");
    EXPECT_EQ(Text(texts, "bbabsorberprops1.caption"), "Properties");
    EXPECT_EQ(Text(texts, "jobno.caption"), "工作編號");
}

// The report dialogs, the composite calculator's PDF dialog and the contact box opened in
// Chinese, and in English again.
TEST_F(ChineseWindowTest, ReportDialogsAndContactBoxSpeakTheLanguage)
{
    struct Shown {
        QString pdfTitle, pdfBoth, previewTitle, contactTitle, compositePdfTitle;
    };
    // open replaces the modal runners of the PDF and preview dialogs with hooks that record titles
    // and return Rejected, so nothing is saved or printed. The contact box is built directly and
    // only its title is read. open is called after each Switch, so every dialog is built in that
    // language.
    auto open = [this] {
        Shown shown;
        window->RunPdfDialog = [&shown](TPDFDialog& dialog) {
            shown.pdfTitle = dialog.windowTitle();
            shown.pdfBoth = dialog.findChild<QPushButton*>("SaveandPDF2")->text();
            return static_cast<int>(QDialog::Rejected);
        };
        window->RunPreview = [&shown](TForm4& preview) {
            shown.previewTitle = preview.windowTitle();
            return static_cast<int>(QDialog::Rejected);
        };
        window->SBMakePDF->click();
        window->SBPrintPreview->click();
        shown.contactTitle =
            TContact(settings, window->ProgramSettings().LocaleRegion, window->Texts(), state.Options)
                .windowTitle();
        TCompositeTLForm& composite = window->CompositeCalculator();
        composite.RunPdfDialog = [&shown](TCtlPDFDialog& dialog) {
            shown.compositePdfTitle = dialog.windowTitle();
            return static_cast<int>(QDialog::Rejected);
        };
        composite.findChild<QToolButton*>("SBMakePDF")->click();
        return shown;
    };
    // The English title of the composite calculator's PDF dialog differs from the main one, so
    // each is compared on its own.
    const std::pair<std::uint8_t, Shown> cases[] = {
        {6, {"PDF檔案", "儲存及PDF", "列印預覽", "聯絡", "PDF檔案"}},
        {0, {"PDF Dialog", "Save and PDF", "Print Preview", "Contact", "CTL PDF dialogue"}},
    };
    for (const auto& [language, expected] : cases) {
        SCOPED_TRACE(int(language));
        Switch(language);
        const Shown shown = open();
        EXPECT_EQ(shown.pdfTitle, expected.pdfTitle);
        EXPECT_EQ(shown.pdfBoth, expected.pdfBoth);
        EXPECT_EQ(shown.previewTitle, expected.previewTitle);
        EXPECT_EQ(shown.contactTitle, expected.contactTitle);
        EXPECT_EQ(shown.compositePdfTitle, expected.compositePdfTitle);
    }
}
