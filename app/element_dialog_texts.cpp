#include "app/element_dialog_texts.h"

#include "app/chinese_dialog_texts.h"
#include "app/controls.h"
#include "app/dialog_fields.h"
#include "app/french_dialog_texts.h"
#include "app/german_dialog_texts.h"
#include "app/hungarian_control_texts.h"
#include "app/language_switch.h"
#include "app/polish_dialog_texts.h"
#include "app/swedish_dialog_texts.h"

#include "engine/program_state.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

void LeakDialogTexts(const ElementDialogTexts& c, const TInterfaceTexts& t, bool slit)
{
    const QString leak = slit ? "slit" : "aperture";
    if (slit) {
        c.Window("Slit properties");
        c.Caption("Spositionradiogroup", "Slit position in wall");
        c.Item("Spositionradiogroup", 0, "Middle");
        c.Item("Spositionradiogroup", 1, "Edge");
        c.Caption("Smechelbox", "Mechel slit properties");
        c.Hint("Smechelbox", "Set to Mechel calculation in Tools/Settings...");
        c.Item("Slitsealedradiogroup", 0, "Sealed");
        c.Item("Slitsealedradiogroup", 1, "Unsealed");
        c.Caption("Slitabsorptiondescription", Q(t.txtCavityAbsorption));
        c.Caption("SlitOKbtn", "OK");
        c.Caption("SlitCancelbtn", Q(t.txtCancel));
        c.Hint("SlitSettingsSB", "Settings");
    } else {
        c.Window("Aperture properties");
        c.Caption("Apositionradiogroup", "Aperture position in wall");
        c.Item("Apositionradiogroup", 0, "Middle");
        c.Item("Apositionradiogroup", 1, "Edge");
        c.Item("Apositionradiogroup", 2, "Corner");
        c.Caption("Amechelbox", "Mechel aperture properties");
        c.Hint("Amechelbox", "Set to Mechel calculation in Tools/Settings...");
        c.Item("aperturesealedradiogroup", 0, "Sealed");
        c.Item("aperturesealedradiogroup", 1, "Unsealed");
        c.Caption("apertureabsorptiondescription", Q(t.txtCavityAbsorption));
        c.Caption("ApertureOKbtn", "OK");
        c.Caption("ApertureCancelbtn", Q(t.txtCancel));
        c.Caption("BbHelp", Q(t.txtHelp));
        c.Hint("ApertureSettingsSB", "Settings");
    }
    c.Caption("Massonelabel", "Mass side 1");
    c.Hint("Massonelabel", "Mass of sealant on side 1 of " + leak);
    c.Hint("massoneedit", "Mass of sealant on side 1 of " + leak);
    c.Caption("Masstwolabel", "Mass side 2");
    c.Hint("Masstwolabel", "Mass of sealant on side 2 of " + leak);
    c.Hint("masstwoedit", "Mass of sealant on side 2 of " + leak);
}

void JoistDialogTexts(const ElementDialogTexts& c, const TInterfaceTexts& t)
{
    c.Window("Joist properties");
    c.Caption("JoistDensityLabel", Q(t.txtDensity));
    c.Caption("JoistYoungsLabel", Q(t.txtYoungsModulus));
    c.Caption("DensityUnitLabel", Q(t.txtUnitDensityBracketed));
    c.Caption("YoungsUnitLabel", Q(t.txtUnitModulusBracketed));
    c.Caption("JoistDampingLabel", Q(t.txtDamping) + QString::fromUtf8(" (\u03B7)"));
    c.Caption("JoistColourGroupBox", "Joist colour");
    c.Caption("JoistDefaultButton", "Change to default");
    c.Caption("JoistDefaultLabel", "The default joist type is timber.");
    c.Hint("JoistLengthLabel", "Joist length equals Roof/floor length");
    c.Caption("JoistTypeRadioGroup", Q(t.txtType));
    c.Item("JoistTypeRadioGroup", 0, Q(t.txtAutomaticTimberJoistsZGirt));
    c.Item("JoistTypeRadioGroup", 1, Q(t.txtCustomJoists));
    c.Caption("CustomJoistsGroupBox", Q(t.txtCustomJoists));
    c.Caption("JoistDimensionsGroupBox", Q(t.txtDimensions));
    c.Caption("OKBtn", Q(t.txtOK));
    c.Caption("HelpBtn", Q(t.txtHelp2));
    c.Caption("CancelBtn", Q(t.txtCancel));
}

void AbsorberDialogTexts(const ElementDialogTexts& c, const TInterfaceTexts& t)
{
    c.Window("Absorber Properties");
    c.Label("LeName", "Name");
    c.Label("LeColour", "Colour");
    c.Label("LeFlowResistivity", Q(t.txtFlowResistivity).trimmed());
    c.Label("LeFlowResistivityCalculator", Q(t.txtFlowResistivity).trimmed() + " Rayl/m");
    c.Caption("GbProperties", Q(t.txtProperties));
    c.Caption("GbRFCalc", "Flow Resistivity Estimator");
    c.Caption("RgFibreType", "Fibre Type");
    c.Item("RgFibreType", 0, "Fibreglass");
    c.Item("RgFibreType", 1, "Mineral Wool");
    c.Item("RgFibreType", 2, "Polyester");
    c.Caption("BbCalculate", Q(t.txtCalculate));
    c.Caption("BbClose", Q(t.txtClose));
    c.Caption("BbCancel", Q(t.txtCancel));
}

void PanelDimensionsDialogTexts(const ElementDialogTexts& c, const TInterfaceTexts& t)
{
    c.Window(Q(t.txtProperties));
    c.Hint("FmPanelDimensions", "Enter the test panel height and length");
    c.Caption("GroupBox1", "Partition properties");
    c.Caption("GroupBox2", "Room properties");
    c.Caption("GroupBox3", "Roof/floor properties");
    c.Caption("Label1", "Height");
    c.Caption("Label2", "Length");
    c.Caption("Label5", Q(t.txtRoomVolume));
    c.Caption("Label8", "Width");
    c.Caption("Label9", "Length");
    c.Caption("Label11", "Reverberation time");
    c.Caption("Label12", "s");
    c.Caption("OKBtn", Q(t.txtOK));
    c.Caption("BitBtn2", Q(t.txtCancel));
}

} // namespace

void SetEnglishElementDialogTexts(QWidget* dialog, const TInterfaceTexts& t)
{
    if (dialog == nullptr)
        return;
    const ElementDialogTexts c(dialog);
    const QString name = dialog->objectName();
    if (name == QLatin1String("Apertureform"))
        LeakDialogTexts(c, t, false);
    else if (name == QLatin1String("Slitform"))
        LeakDialogTexts(c, t, true);
    else if (name == QLatin1String("FmJoistDialog"))
        JoistDialogTexts(c, t);
    else if (name == QLatin1String("FmAbsorberProperties"))
        AbsorberDialogTexts(c, t);
    else if (name == QLatin1String("FmPanelDimensions"))
        PanelDimensionsDialogTexts(c, t);
    else if (name == QLatin1String("FmLeakPicture"))
        c.Window("Picture of Leak");
    else if (name == QLatin1String("FmChangeRainType"))
        SetRainTypeAnswers(dialog, "Do not change", "Change");
}

void SetRainTypeAnswers(QWidget* dialog, const QString& dontChange, const QString& change)
{
    const ElementDialogTexts c(dialog);
    c.Caption("DontChangeRainButton", dontChange);
    c.Caption("ChangeRainButton", change);
}

void ApplyElementDialogTexts(QWidget* dialog)
{
    SetLanguageWindowTexts(dialog);
}

TPanelDimensionsTexts PanelDimensionsTexts()
{
    // Hungarian has no wording for them: the complete language beneath it speaks.
    std::uint8_t language = Language & 0x7F;
    if (language == HungarianLanguage)
        language = InterfaceTexts.FullLanguage.value_or(0);
    switch (language) {
    case 1:
        return FrenchPanelDimensionsTexts();
    case 2:
        return GermanPanelDimensionsTexts();
    case 4:
        return SwedishPanelDimensionsTexts();
    case 5:
        return PolishPanelDimensionsTexts();
    case 6:
        return ChinesePanelDimensionsTexts();
    default:
        break;
    }
    return {"Sewell's correction enabled", "Sewell's correction disabled", "Edge damping enabled",
            "Edge damping disabled"};
}
