/*
 * Translates the outdoor-to-indoor calculator and the four dialogs it owns into Traditional
 * Chinese; the code exists only when ORVEL_HAVE_OUTDOOR_INDOOR is defined.
 * SetChineseOutdoorIndoorTexts first applies the English texts, so anything left untranslated
 * reads English. The English step would overwrite the print-preview hint and the status bar text,
 * so both are saved beforehand and put back afterwards. The helpers below then write the Chinese
 * texts of the main calculator, the facade factors, the source spectrum, the settings and the
 * typical-times windows. GetLanguageStrings runs last, once every text is in place.
 */
#include "app/chinese_outdoor_indoor_texts.h"

#ifdef ORVEL_HAVE_OUTDOOR_INDOOR

#include "app/language_switch.h"

#include "tools/outdoor_indoor_windows/calculator_settings_form.h"
#include "tools/outdoor_indoor_windows/choice_group.h"
#include "tools/outdoor_indoor_windows/facade_factors_form.h"
#include "tools/outdoor_indoor_windows/indoor_outdoor_calc_form.h"
#include "tools/outdoor_indoor_windows/outdoor_indoor_chart.h"
#include "tools/outdoor_indoor_windows/outdoor_indoor_texts.h"
#include "tools/outdoor_indoor_windows/source_spectrum_form.h"
#include "tools/outdoor_indoor_windows/typical_rt_form.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// Numbers the element tabs and chart series, which count from 1 while the loops count from 0.
QString N(int n)
{
    return QString::number(n);
}

// Chinese characters are wider than the memo's fixed pitch: each room names its time
// after a colon rather than in an aligned column.
const char* const TypicalTimesLines[] = {
    "典型混響時間",
    "",
    "如不知道房間的混響時間,又無法計算,",
    "可參考下表估算。請注意下表數值僅供參考,",
    "會令室內聲級的估算較不準確。",
    "如有可能,請測量或計算混響時間。",
    "",
    "房間類型: T (s)",
    "客廳: 0.5",
    "睡房: 0.3",
    "酒店客房: 0.4",
    "辦公室 (吸聲天花): 0.4",
    "辦公室 (硬質天花): 0.7",
    "演講廳: 1.0",
    "會議廳: 1.5",
};

void SetCalculatorWindowTexts(TFmIndoorOutDoorCalc& w, const TInterfaceTexts& t)
{
    const ControlTexts c(&w);
    w.setWindowTitle("室外至室內傳聲計算");
    c.Caption("Label1", "標題");
    c.Caption("Label2", "備註");
    c.Caption("Label6", "傳聲途徑");
    c.Caption("Label3", "接收房間");
    c.Caption("LbDescription", "說明");
    c.Caption("LbArea", Q(t.txtArea));
    c.Caption("LbVolume", "體積");
    w.LeDescription->setToolTip("例如 窗");
    w.LeDescription->setPlaceholderText("例如 窗");
    w.BbSources->setText("標準聲源");
    // Five element tabs are renamed: index 0 reads "單元  1" and index 4 reads "單元  5".
    for (int i = 0; i < 5; ++i)
        w.TsElements->setTabText(i, "單元  " + N(i + 1));
    w.SbNew->setToolTip("新計算");
    w.SbOpen->setToolTip("開啟檔案");
    w.SbSave->setToolTip("儲存檔案");
    w.SbCopy->setToolTip("複製一行至剪貼簿");
    w.SbPaste->setToolTip(Q(t.txtPaste));
    w.SbSettings->setToolTip("設定");
    w.SbPrint->setToolTip("列印計算");
    w.SbCopyGraph->setToolTip("複製圖表至剪貼簿");
    w.SgLpinc->setToolTip("無立面時的聲級 (自由場聲級)");
    w.BbGetR->setToolTip("從Orvel取得隔聲量");
    w.BbFacade->setToolTip("計算立面形狀聲級差");
    c.Caption("MiFile", Q(t.txtFile));
    w.MiNew->setText("新增");
    w.MiOpen->setText(Q(t.txtOpen));
    w.MiSave->setText(Q(t.txtSave));
    w.MiSaveAs->setText(Q(t.txtSaveAs));
    w.MiPrint->setText(Q(t.txtPrint));
    w.MiPreview->setText(Q(t.txtPrintPreview));
    w.MiExit->setText(Q(t.txtExit));
    c.Caption("MiEdit", Q(t.txtEdit));
    w.MiPaste->setText(Q(t.txtPaste));
    w.MiCopy->setText(Q(t.txtCopy));
    w.MiCopyGraph->setText("複製圖表至剪貼簿");
    c.Caption("MiTools", Q(t.txtTools));
    w.MiSettings->setText("設定");
    w.ChartLp->SetSeriesTitle(LevelSeries::Incident, "入射聲壓級");
    w.ChartLp->SetSeriesTitle(LevelSeries::Total, "合計聲壓級");
    // The element series follow FirstElement in order: FirstElement + 2 is titled with element 3.
    for (int i = 0; i < 5; ++i)
        w.ChartLp->SetSeriesTitle(LevelSeries::FirstElement + i, "單元聲壓級" + N(i + 1));
    w.ChartLp->SetLevelAxisTitle("聲壓級(dB)");
    // CalcTexts is filled in one list, with its strings in a fixed order. The report file name is
    // the only one taken from the table, through ReportTexts.
    w.CalcTexts = {"室外聲壓級",
                   "入射聲級 (自由場)",
                   "總體 dBA",
                   "隔聲量",
                   "立面形狀聲級差",
                   "混響時間 (秒)",
                   "單元聲級貢獻",
                   "室內聲級",
                   t.ReportTexts.FileName,
                   "改變頻帶寬將會清除所有計算,請確定"};
}

void SetFacadeTexts(TFmFacadeFactors& d, const TInterfaceTexts& t)
{
    d.setWindowTitle("立面形狀聲級差");
    d.LbFacadeCrossSections->setText("不同的立面形狀");
    d.LbIllustration->setText("參數圖示");
    d.RgLineOfSight->setTitle("視線");
    d.RgAbsorption->setTitle("屋簷吸聲");
    d.RgLineOfSight->setToolTip("選擇視線高度");
    d.RgAbsorption->setToolTip("選擇屋簷底面的吸聲");
    if (auto* picture = d.findChild<QWidget*>("ImFacade"))
        picture->setToolTip("選擇最接近的立面截面");
    // There are nine facade shapes; repeated names label variants of the same shape. The loop runs
    // over Rb's size, so Rb may hold at most nine buttons.
    const char* const shapes[] = {"平面立面", "走廊", "走廊", "走廊", "走廊", "陽台", "陽台", "陽台", "露台"};
    for (std::size_t i = 0; i < d.Rb.size(); ++i)
        d.Rb[i]->setText(shapes[i]);
    d.CbOpenFence->setText("通透欄杆");
    d.LbRoofAbsorption->setText("屋簷吸聲");
    d.LbLineOfSight->setText("視線\n高度");
    d.BbOk->setText(Q(t.txtOK));
    d.BbCancel->setText(Q(t.txtCancel));
}

void SetSourceTexts(TFmSourceSpectrumcalculator& d, const TInterfaceTexts& t)
{
    d.setWindowTitle("聲源頻譜計算器");
    d.CbSourceSpectrum->setPlaceholderText("選擇頻譜");
    const char* const items[] = {"交通噪聲 (ISO 717)",
                                 "飛機 - 噴射機",
                                 "飛機 - 渦輪螺旋槳",
                                 "正常男聲語言 (ANSI S3.5)",
                                 "港口",
                                 "娛樂場所",
                                 "粉紅噪聲",
                                 "紅噪聲"};
    // Only the text of each of the eight existing items is replaced; their order and the current
    // selection stay.
    for (int i = 0; i < 8; ++i)
        d.CbSourceSpectrum->setItemText(i, items[i]);
    d.LbAWtdLevel->setText("A計權聲級");
    d.Panel1->setTitle("頻譜計算器");
    d.BBcalc->setText(Q(t.txtCalculate));
    d.BbClose->setText(Q(t.txtClose));
    d.BbCancel->setText(Q(t.txtCancel));
}

void SetSettingsTexts(TFmSettings& d, const TInterfaceTexts& t)
{
    d.setWindowTitle("設定");
    d.RgBandwidth->setTitle("頻帶寬度");
    d.RgBandwidth->SetItemText(0, "1/1倍頻");
    d.RgBandwidth->SetItemText(1, "1/3倍頻");
    d.RgStandard->setTitle("標準");
    // Only the first standard gets a Chinese text; the criteria group gets only its title.
    d.RgStandard->SetItemText(0, "EN 12354-3 室外聲音的空氣聲隔聲");
    d.RgCriteria->setTitle("評價指標");
    d.BbCancel->setText(Q(t.txtCancel));
}

void SetTypicalTimesTexts(TFmRT& d, const TInterfaceTexts& t)
{
    d.setWindowTitle("典型混響時間");
    QStringList lines;
    for (const char* line : TypicalTimesLines)
        lines << line;
    // The memo is replaced whole. Chinese lines put each value after a colon, so the text needs no
    // aligned columns.
    d.MmTypicalRTs->setPlainText(lines.join('\n'));
    d.BbClose->setText(Q(t.txtClose));
}

} // namespace

void SetChineseOutdoorIndoorTexts(TFmIndoorOutDoorCalc& w, const TInterfaceTexts& t)
{
    // Both texts are saved before the English step, which would otherwise reset them.
    const QString previewHint = w.SBPrintPreview->toolTip();
    auto* status = w.findChild<QLabel*>("StatusBar1");
    const QString statusText = status ? status->text() : QString();
    // English first, so every text the Chinese helpers leave alone reads English.
    SetEnglishOutdoorIndoorTexts(w, t);
    w.SBPrintPreview->setToolTip(previewHint);
    if (status)
        status->setText(statusText);
    // The sub-dialogs are reached through the calculator's pointers, so all four must exist when
    // the texts change.
    SetCalculatorWindowTexts(w, t);
    SetFacadeTexts(*w.FmFacadeFactors, t);
    SetSourceTexts(*w.FmSourceSpectrumcalculator, t);
    SetSettingsTexts(*w.FmSettings, t);
    SetTypicalTimesTexts(*w.FmRT, t);
    w.GetLanguageStrings();
}

#endif
