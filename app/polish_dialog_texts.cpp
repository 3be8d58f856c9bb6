#include "app/polish_dialog_texts.h"

#include "app/element_dialog_texts.h"
#include "app/language_switch.h"

#include "tools/auralisation_windows/audio_source_form.h"
#include "tools/auralisation_windows/receiver_properties_form.h"
#include "tools/outdoor_indoor_windows/choice_group.h"

#include <QWidget>

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

void LeakTexts(const ElementDialogTexts& c, const TInterfaceTexts& t, bool slit)
{
    const QString leak = slit ? "szczeliny" : "otworu";
    if (slit) {
        c.Window("Właściwości szczeliny");
        c.Caption("Spositionradiogroup", "Położenie szczeliny w ścianie");
        c.Item("Spositionradiogroup", 0, "Środek");
        c.Item("Spositionradiogroup", 1, "Krawędź");
        c.Caption("Smechelbox", "Właściwości szczeliny wg Mechela");
        c.Hint("Smechelbox", "Wybierz obliczenia wg Mechela w Narzędzia/Ustawienia...");
        c.Item("Slitsealedradiogroup", 0, "Uszczelniona");
        c.Item("Slitsealedradiogroup", 1, "Nieuszczelniona");
        c.Caption("Slitabsorptiondescription", Q(t.txtCavityAbsorption));
        c.Caption("SlitOKbtn", Q(t.txtOK));
        c.Caption("SlitCancelbtn", Q(t.txtCancel));
        c.Hint("SlitSettingsSB", "Ustawienia");
    } else {
        c.Window("Właściwości otworu");
        c.Caption("Apositionradiogroup", "Położenie otworu w ścianie");
        c.Item("Apositionradiogroup", 0, "Środek");
        c.Item("Apositionradiogroup", 1, "Krawędź");
        c.Item("Apositionradiogroup", 2, "Narożnik");
        c.Caption("Amechelbox", "Właściwości otworu wg Mechela");
        c.Hint("Amechelbox", "Wybierz obliczenia wg Mechela w Narzędzia/Ustawienia...");
        c.Item("aperturesealedradiogroup", 0, "Uszczelniony");
        c.Item("aperturesealedradiogroup", 1, "Nieuszczelniony");
        c.Caption("apertureabsorptiondescription", Q(t.txtCavityAbsorption));
        c.Caption("ApertureOKbtn", Q(t.txtOK));
        c.Caption("ApertureCancelbtn", Q(t.txtCancel));
        c.Hint("ApertureSettingsSB", "Ustawienia");
    }
    // Both leak dialogs carry a help button in Polish.
    c.Caption("BbHelp", Q(t.txtHelp));
    c.Caption("Massonelabel", "Masa po stronie 1");
    c.Hint("Massonelabel", "Masa uszczelniacza po stronie 1 " + leak);
    c.Hint("massoneedit", "Masa uszczelniacza po stronie 1 " + leak);
    c.Caption("Masstwolabel", "Masa po stronie 2");
    c.Hint("Masstwolabel", "Masa uszczelniacza po stronie 2 " + leak);
    c.Hint("masstwoedit", "Masa uszczelniacza po stronie 2 " + leak);
}

void JoistTexts(const ElementDialogTexts& c, const TInterfaceTexts& t)
{
    c.Window("Właściwości legarów");
    c.Caption("JoistDensityLabel", Q(t.txtDensity));
    c.Caption("JoistYoungsLabel", Q(t.txtYoungsModulus));
    c.Caption("DensityUnitLabel", Q(t.txtUnitDensityBracketed));
    c.Caption("YoungsUnitLabel", Q(t.txtUnitModulusBracketed));
    c.Caption("JoistDampingLabel", Q(t.txtDamping) + QString::fromUtf8(" (\u03B7)"));
    c.Caption("JoistColourGroupBox", "Kolor legarów");
    c.Caption("JoistDefaultButton", "Przywróć domyślne");
    c.Caption("JoistDefaultLabel", "Domyślnie legary są drewniane.");
    c.Hint("JoistLengthLabel", "Długość legarów równa się długości dachu/stropu");
    c.Caption("JoistTypeRadioGroup", Q(t.txtType));
    c.Item("JoistTypeRadioGroup", 0, Q(t.txtAutomaticTimberJoistsZGirt));
    c.Item("JoistTypeRadioGroup", 1, Q(t.txtCustomJoists));
    c.Caption("CustomJoistsGroupBox", Q(t.txtCustomJoists));
    c.Caption("JoistDimensionsGroupBox", Q(t.txtDimensions));
    c.Caption("OKBtn", Q(t.txtOK));
    // Copied from the second help entry before its last assignment: a trailing blank.
    c.Caption("HelpBtn", "Pomoc ");
    c.Caption("CancelBtn", Q(t.txtCancel));
}

// The flow-resistivity estimator keeps its English texts; its label takes the Polish unit.
void AbsorberTexts(const ElementDialogTexts& c, const TInterfaceTexts& t)
{
    c.Window("Właściwości materiału pochłaniającego");
    c.Label("LeName", "Nazwa");
    c.Label("LeColour", "Kolor");
    c.Label("LeFlowResistivity", Q(t.txtFlowResistivity).trimmed());
    c.Label("LeFlowResistivityCalculator", Q(t.txtFlowResistivity).trimmed() + Q(t.txtUnitFlowResistivity));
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

void PanelDimensionsTexts(const ElementDialogTexts& c, const TInterfaceTexts& t)
{
    c.Window(Q(t.txtProperties));
    c.Hint("FmPanelDimensions", "Podaj wysokość i długość badanej przegrody");
    c.Caption("GroupBox1", "Właściwości przegrody");
    c.Caption("GroupBox2", "Właściwości pomieszczenia");
    c.Caption("GroupBox3", "Właściwości dachu/stropu");
    c.Caption("Label1", "Wysokość");
    c.Caption("Label2", "Długość");
    c.Caption("Label5", Q(t.txtRoomVolume));
    c.Caption("Label8", "Szerokość");
    c.Caption("Label9", "Długość");
    c.Caption("Label11", Q(t.txtReveberationTime));
    c.Caption("Label12", "s");
    c.Caption("OKBtn", Q(t.txtOK));
    c.Caption("BitBtn2", Q(t.txtCancel));
}

bool ElementTexts(QWidget* dialog, const TInterfaceTexts& t)
{
    const ElementDialogTexts c(dialog);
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
        c.Window("Widok nieszczelności");
    else
        return false;
    return true;
}

// The layer material dialog. The name, the profile page, the Poisson's ratio of side B and
// the anisotropic ratio keep the texts they had; the core's first three fields are
// labelled here, not in English. The algorithm label names the model the dialog chose, so
// only its hint is Polish.
void MaterialTexts(QWidget* dialog, const TInterfaceTexts& t)
{
    dialog->setWindowTitle(Q(t.txtMaterialProperties));
    const ControlTexts c(dialog);
    c.Caption("SideATab", Q(t.txtSide));
    c.Caption("CoreTab", Q(t.txtCore));
    c.Caption("SideBTab", Q(t.txtSideB));
    for (const char* side : {"Leaf1", "Leaf2"}) {
        const QString s = side;
        c.Caption("Le" + s + "DensityLabel", Q(t.txtDensity));
        c.Caption("Le" + s + "YoungsLabel", Q(t.txtYoungsModulus));
        c.Caption("Le" + s + "DampingLabel", Q(t.txtDamping) + QString::fromUtf8(" (\u03B7)"));
        c.Caption("Le" + s + "ThicknessLabel", Q(t.txtThickness));
    }
    c.Caption("LeLeaf1PoissonsRatioLabel", Q(t.txtPoissonsRatio));
    c.Caption("LeLeaf1OrthotropicRatioLabel", Q(t.txtOrthotropicRatio));
    c.Caption("LeCorePoissonsRatioLabel", Q(t.txtPoissonsRatio));
    c.Caption("LeCoreEtaLabel", Q(t.txtLossFactor));
    c.Caption("LeCorePlateauLabel", Q(t.txtPlateauHeight));
    for (const char* name : {"LbSideAColour", "LbCoreColour", "LBSideBColour"})
        c.Caption(name, Q(t.txtColour));
    for (const char* name : {"BtLeaf1Texture", "BtCoreTexture", "BtLeaf2Texture"})
        c.Caption(name, Q(t.txtTexture) + "...");
    c.Caption("BbOk", Q(t.txtOK));
    c.Caption("BbHelp", "Pomoc ");
    c.Caption("BbCancel", Q(t.txtCancel));
    c.Caption("LeCoreThicknessPropsLabel", Q(t.txtThickness));
    c.Caption("LeCoreDensityPropsLabel", "Gęstość rdzenia");
    c.Caption("LeCoreModulusPropsLabel", "Moduł rdzenia (MPa)");
    c.Hint("LbAlgorithm", "Model obliczeniowy ");
}

void PropertiesGridTexts(QWidget* grid, const TInterfaceTexts& t)
{
    grid->setWindowTitle(Q(t.txtMaterialProperties));
    const ControlTexts c(grid);
    c.Caption("BbCancel", Q(t.txtCancel));
    c.Caption("BbClose", Q(t.txtClose));
}

void TextureChooserTexts(QWidget* window, const TInterfaceTexts& t)
{
    window->setWindowTitle(Q(t.txtTexture));
    const ControlTexts c(window);
    c.Caption("RgTexture", Q(t.txtTexture));
    c.Caption("BbCancel", Q(t.txtCancel));
    c.Caption("BbClose", Q(t.txtClose));
}

// The search prompt keeps its English words, the stray letter of its caption included.
void SearchPromptTexts(QWidget* prompt, const TInterfaceTexts& t)
{
    prompt->setWindowTitle("Search StringZ");
    const ControlTexts c(prompt);
    c.Caption("LbSearchString", "Enter text");
    c.Caption("OKBtn", Q(t.txtOK));
    c.Caption("CancelBtn", Q(t.txtCancel));
}

} // namespace

bool SetPolishDialogTexts(QWidget* window, const TInterfaceTexts& t)
{
    if (ElementTexts(window, t))
        return true;
    const QString name = window->objectName();
    if (name == QLatin1String("FmMaterial"))
        MaterialTexts(window, t);
    else if (name == QLatin1String("FmProperties"))
        PropertiesGridTexts(window, t);
    else if (name == QLatin1String("FmTextureProperty"))
        TextureChooserTexts(window, t);
    else if (name == QLatin1String("FmSearchString"))
        SearchPromptTexts(window, t);
    else if (auto* source = qobject_cast<TFormAudioSource*>(window)) {
        // Item 2 (speech) keeps the text it had.
        const QString speech = source->RGAudioSource->ItemText(2);
        source->SetEnglishTexts(t);
        source->RGAudioSource->SetItemText(2, speech);
    } else if (auto* receiver = qobject_cast<TFmreceiverProperties*>(window))
        receiver->SetEnglishTexts(t);
    else
        return false;
    return true;
}

TPanelDimensionsTexts PolishPanelDimensionsTexts()
{
    return {"Korekcja Sewell'a włączona", " Korekcja Sewell'a wyłączona", "Aktywne tłumienie na krawędzi",
            " Wyłączone tłumienie na krawędzi"};
}
