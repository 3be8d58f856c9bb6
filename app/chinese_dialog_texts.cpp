/*
 * Sets the Traditional Chinese texts of the dialogs by matching each window's objectName, or its
 * class for the source and receiver dialogs. ElementTexts is tried first and covers the aperture,
 * slit, joist, absorber, panel-dimension and leak-picture dialogs. SetChineseDialogTexts then
 * handles the layer material dialog, and three dialogs that are recognised but left in English.
 * Every text is either a fixed Chinese string or an entry of `t`, which must already hold the
 * Chinese table. A window that matches nothing returns false and stays untouched.
 */
#include "app/chinese_dialog_texts.h"

#include "app/element_dialog_texts.h"
#include "app/language_switch.h"
#include "app/window_text_applier.h"

#include "tools/auralisation_windows/audio_source_form.h"
#include "tools/auralisation_windows/receiver_properties_form.h"

#include <QWidget>

namespace {

// Table entries are std::string; QString::fromStdString reads them as UTF-8.
QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// The slit and aperture dialogs differ in the case and prefix of their control names, so each
// branch names its own controls. Only the aperture's position group has a third item, for the
// corner.
void LeakTexts(const ElementDialogTexts& c, const TInterfaceTexts& t, bool slit)
{
    // The leak noun heads the mass hints, so the slit dialog reads "slit side 1 sealant mass" and
    // the aperture dialog "aperture side 1 sealant mass" in Chinese.
    const QString leak = slit ? "狹縫" : "開孔";
    if (slit) {
        c.Window("狹縫性質");
        c.Caption("Spositionradiogroup", "狹縫在牆中的位置");
        c.Item("Spositionradiogroup", 0, "中間");
        c.Item("Spositionradiogroup", 1, "邊緣");
        c.Caption("Smechelbox", "狹縫性質 (Mechel)");
        c.Hint("Smechelbox", "請於 工具/設定... 選擇Mechel計算");
        c.Item("Slitsealedradiogroup", 0, "已密封");
        c.Item("Slitsealedradiogroup", 1, "未密封");
        c.Caption("Slitabsorptiondescription", Q(t.txtCavityAbsorption));
        c.Caption("SlitOKbtn", Q(t.txtOK));
        c.Caption("SlitCancelbtn", Q(t.txtCancel));
        c.Caption("BbHelp", Q(t.txtHelp));
        c.Hint("SlitSettingsSB", "設定");
    } else {
        c.Window("開孔性質");
        c.Caption("Apositionradiogroup", "開孔在牆中的位置");
        c.Item("Apositionradiogroup", 0, "中間");
        c.Item("Apositionradiogroup", 1, "邊緣");
        c.Item("Apositionradiogroup", 2, "角落");
        c.Caption("Amechelbox", "開孔性質 (Mechel)");
        c.Hint("Amechelbox", "請於 工具/設定... 選擇Mechel計算");
        c.Item("aperturesealedradiogroup", 0, "已密封");
        c.Item("aperturesealedradiogroup", 1, "未密封");
        c.Caption("apertureabsorptiondescription", Q(t.txtCavityAbsorption));
        c.Caption("ApertureOKbtn", Q(t.txtOK));
        c.Caption("ApertureCancelbtn", Q(t.txtCancel));
        c.Caption("BbHelp", Q(t.txtHelp));
        c.Hint("ApertureSettingsSB", "設定");
    }
    // Both dialogs name their mass controls the same way, so these texts are set once after the
    // branch.
    c.Caption("Massonelabel", "第1側質量");
    c.Hint("Massonelabel", leak + "第1側密封膠的質量");
    c.Hint("massoneedit", leak + "第1側密封膠的質量");
    c.Caption("Masstwolabel", "第2側質量");
    c.Hint("Masstwolabel", leak + "第2側密封膠的質量");
    c.Hint("masstwoedit", leak + "第2側密封膠的質量");
}

// The damping label carries no loss-factor symbol in Chinese.
void JoistTexts(const ElementDialogTexts& c, const TInterfaceTexts& t)
{
    c.Window(Q(t.txtJoistProperties));
    c.Caption("JoistDensityLabel", Q(t.txtDensity));
    c.Caption("JoistYoungsLabel", Q(t.txtYoungsModulus));
    c.Caption("DensityUnitLabel", Q(t.txtUnitDensityBracketed));
    c.Caption("YoungsUnitLabel", Q(t.txtUnitModulusBracketed));
    c.Caption("JoistDampingLabel", Q(t.txtDamping));
    c.Caption("JoistColourGroupBox", "托樑顏色");
    c.Caption("JoistDefaultButton", "改為預設");
    c.Caption("JoistDefaultLabel", "預設托樑類型為木托樑。");
    c.Hint("JoistLengthLabel", "托樑長度等於屋頂/樓板長度");
    // The type group has two items: index 0 is the automatic timber-joist choice and index 1 is
    // the custom joists.
    c.Caption("JoistTypeRadioGroup", Q(t.txtType));
    c.Item("JoistTypeRadioGroup", 0, Q(t.txtAutomaticTimberJoistsZGirt));
    c.Item("JoistTypeRadioGroup", 1, Q(t.txtCustomJoists));
    c.Caption("CustomJoistsGroupBox", Q(t.txtCustomJoists));
    c.Caption("JoistDimensionsGroupBox", Q(t.txtDimensions));
    c.Caption("OKBtn", Q(t.txtOK));
    c.Caption("HelpBtn", Q(t.txtHelp2));
    c.Caption("CancelBtn", Q(t.txtCancel));
}

// The window's caption and the flow-resistivity estimator keep their English texts;
// the properties group shows the properties entry, which Chinese leaves as it was.
void AbsorberTexts(const ElementDialogTexts& c, const TInterfaceTexts& t)
{
    c.Window("Absorber Properties");
    c.Label("LeName", "名稱");
    c.Label("LeColour", "顏色");
    // The table entry is trimmed because the window's labels carry it without padding. The
    // calculator label adds the unit entry after it.
    c.Label("LeFlowResistivity", Q(t.txtFlowResistivity).trimmed());
    c.Label("LeFlowResistivityCalculator", Q(t.txtFlowResistivity).trimmed() + Q(t.txtUnitFlowResistivity));
    c.Caption("GbProperties", Q(t.txtProperties));
    c.Caption("BbCalculate", Q(t.txtCalculate));
    c.Caption("BbClose", Q(t.txtClose));
    c.Caption("BbCancel", Q(t.txtCancel));
}

void PanelDimensionsTexts(const ElementDialogTexts& c, const TInterfaceTexts& t)
{
    c.Window("性質");
    c.Hint("FmPanelDimensions", "輸入測試板塊的高度及長度");
    c.Caption("GroupBox1", "隔牆性質");
    c.Caption("GroupBox2", "房間性質");
    c.Caption("GroupBox3", "屋頂/樓板性質");
    c.Caption("Label1", "高度");
    c.Caption("Label2", "長度");
    c.Caption("Label5", Q(t.txtRoomVolume));
    c.Caption("Label8", "寬度");
    c.Caption("Label9", "長度");
    c.Caption("Label11", Q(t.txtReveberationTime));
    // The reverberation time unit stays the SI symbol "s" in every language.
    c.Caption("Label12", "s");
    c.Caption("OKBtn", Q(t.txtOK));
    c.Caption("BitBtn2", Q(t.txtCancel));
}

// Returns true only when the name matched one of the six element dialogs, so SetChineseDialogTexts
// can try its own list afterwards.
bool ElementTexts(QWidget* dialog, const TInterfaceTexts& t)
{
    const ElementDialogTexts c(dialog);
    // Matching goes by objectName, so a dialog whose object name differs falls through and gets no
    // Chinese texts here.
    const QString name = dialog->objectName();
    if (name == QLatin1String("Apertureform"))
        LeakTexts(c, t, false);
    else if (name == QLatin1String("Slitform"))
        LeakTexts(c, t, true);
    else if (name == QLatin1String("FmJoistDialog"))
        JoistTexts(c, t);
    else if (name == QLatin1String("FmAbsorberProperties"))
        AbsorberTexts(c, t);
    else if (name == QLatin1String("FmPanelDimensions"))
        PanelDimensionsTexts(c, t);
    else if (name == QLatin1String("FmLeakPicture"))
        c.Window("滲漏示意圖");
    else
        return false;
    return true;
}

// The layer material dialog. The tabs, the name, the core's fields but its thickness, side
// B's density, modulus, damping and Poisson's ratio, the core's and side B's colour labels,
// the core's texture button and the profile name keep their English texts; the damping
// label carries no loss-factor symbol.
void MaterialTexts(QWidget* dialog, const TInterfaceTexts& t)
{
    // The material dialog uses ControlTexts and sets its window title directly, unlike the element
    // dialogs, which use ElementDialogTexts.
    dialog->setWindowTitle("材料特性");
    const ControlTexts c(dialog);
    c.Caption("LeLeaf1DensityLabel", Q(t.txtDensity));
    c.Caption("LeLeaf1YoungsLabel", Q(t.txtYoungsModulus));
    c.Caption("LeLeaf1DampingLabel", Q(t.txtDamping));
    c.Caption("LeLeaf1ThicknessLabel", Q(t.txtThickness));
    c.Caption("LeLeaf2ThicknessLabel", Q(t.txtThickness));
    c.Caption("LeLeaf1PoissonsRatioLabel", Q(t.txtPoissonsRatio));
    c.Caption("LeLeaf1OrthotropicRatioLabel", Q(t.txtOrthotropicRatio));
    c.Caption("LbSideAColour", Q(t.txtColour));
    // Both leaf texture buttons read "Texture..." in Chinese from the table entry.
    for (const char* name : {"BtLeaf1Texture", "BtLeaf2Texture"})
        c.Caption(name, Q(t.txtTexture) + "...");
    c.Caption("BbOk", Q(t.txtOK));
    c.Caption("BbHelp", Q(t.txtHelp2));
    c.Caption("BbCancel", Q(t.txtCancel));
    c.Caption("LeCoreThicknessPropsLabel", Q(t.txtThickness));
}

} // namespace

// The element dialogs are checked first; their names never overlap the names below.
bool SetChineseDialogTexts(QWidget* window, const TInterfaceTexts& t)
{
    if (ElementTexts(window, t))
        return true;
    const QString name = window->objectName();
    // Three names are matched only so that the function returns true while their English texts
    // stay as they are.
    if (name == QLatin1String("FmMaterial"))
        MaterialTexts(window, t);
    else if (name == QLatin1String("FmProperties") || name == QLatin1String("FmTextureProperty") ||
             name == QLatin1String("FmSearchString")) {
        // The property grid, the texture chooser and the search prompt keep their English texts.
    } else if (qobject_cast<TFormAudioSource*>(window) || qobject_cast<TFmreceiverProperties*>(window))
        ApplyEnglishWindowTable(window, t, CurrentTextConditions()); // every text is a table entry, here Chinese
    else
        return false;
    return true;
}

// The four strings go in the order TPanelDimensionsTexts takes them: Sewell's correction on, then
// off, then edge damping on, then off.
TPanelDimensionsTexts ChinesePanelDimensionsTexts()
{
    return {" 啟用Sewell修正", "停用Sewell修正", "啟用邊緣阻尼", "停用邊緣阻尼"};
}
