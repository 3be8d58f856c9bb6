/*
 * Applies the Traditional Chinese interface: SetChineseTexts fills the shared InterfaceTexts with
 * the Chinese table, then passes every top-level window through SetLanguageWindowTable. Windows
 * the table changed also get larger main-window fonts. When the outdoor-to-indoor calculator is
 * built in, each open calculator also gets its own Chinese texts, and its title is copied onto the
 * parent form's matching caption.
 */
#include "app/chinese_control_texts.h"

#include "app/language_switch.h"

#include "languages/chinese_texts.h"

#ifdef ORVEL_HAVE_OUTDOOR_INDOOR
#include "app/chinese_outdoor_indoor_texts.h"
#include "tools/outdoor_indoor_windows/indoor_outdoor_calc_form.h"
#endif

#include <QApplication>
#include <QWidget>

namespace {

// Four of the main window's fonts grow so the characters stay legible.
void FitChineseCharacters(QWidget* window)
{
    // Only the main window, named Form1, has these four controls; any other window is left alone.
    if (window->objectName() != QLatin1String("Form1"))
        return;
    const ControlTexts c(window);
    for (const char* name : {"Lbfo", "RgFrameType1", "RgFrameType2", "RgCeilingFrame1"})
        if (auto* widget = qobject_cast<QWidget*>(c.Find(name))) {
            QFont font = widget->font();
            font.setPointSize(9);
            widget->setFont(font);
        }
}

} // namespace

void SetChineseWindowTexts(QWidget* window, const TInterfaceTexts& t)
{
    // The fonts change only when the table call reports that it handled the window.
    if (SetLanguageWindowTable(window, 6, t))
        FitChineseCharacters(window);
}

TPanelDimensionsTexts ChinesePanelDimensionsTexts()
{
    return {" 啟用Sewell修正", "停用Sewell修正", "啟用邊緣阻尼", "停用邊緣阻尼"};
}

void SetChineseTexts()
{
    SetChineseTableTexts(InterfaceTexts, CurrentLanguageSettings());
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        SetChineseWindowTexts(window, InterfaceTexts);
#ifdef ORVEL_HAVE_OUTDOOR_INDOOR
    // A second pass, so that every window already has its table texts before the calculators are
    // handled.
    for (QWidget* window : windows)
        if (auto* calculator = qobject_cast<TFmIndoorOutDoorCalc*>(window)) {
            SetChineseOutdoorIndoorTexts(*calculator, InterfaceTexts);
            // The form's OutdoorToIndoorCalculator1 caption takes the calculator's title, which
            // has just been set in Chinese.
            if (auto* form = qobject_cast<QWidget*>(calculator->parent()))
                ControlTexts(form).Caption("OutdoorToIndoorCalculator1", calculator->windowTitle());
        }
#endif
}
