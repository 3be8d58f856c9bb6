/*
 * Sets Spanish texts on the element, leak, joist, absorber, material, search and auralisation
 * dialogs and reports whether a window was recognised. SetSpanishDialogTexts first tries
 * ElementTexts, which chooses by object name through an ElementDialogTexts helper. It then checks
 * two more names and finally the two auralisation form types. Returning false hands the window
 * back to the caller's report-dialog fallback. These routines do not call an English routine
 * first; the two auralisation forms run their own English method on the Spanish table instead.
 */
#include "app/spanish_dialog_texts.h"

#include "app/element_dialog_texts.h"
#include "app/language_switch.h"

#include "tools/auralisation_windows/audio_source_form.h"
#include "tools/auralisation_windows/receiver_properties_form.h"

#include <QWidget>

namespace {

// Table entries are std::string; fromStdString reads them as UTF-8.
QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// One routine for both leak dialogs: slit picks the slit names, otherwise the aperture names, and
// the shared mass labels end in the matching phrase.
void LeakTexts(const ElementDialogTexts& c, const TInterfaceTexts& t, bool slit)
{
    // Appended to the hints, for example "Masa del sellado en la cara 1 de la rendija" when slit
    // is true.
    const QString leak = slit ? "de la rendija" : "de la abertura";
    if (slit) {
        c.Window("Propiedades de la rendija");
        c.Caption("Spositionradiogroup", "Posición de la rendija en la pared");
        c.Item("Spositionradiogroup", 0, "Centro");
        c.Item("Spositionradiogroup", 1, "Borde");
        c.Caption("Smechelbox", "Propiedades de la rendija (Mechel)");
        c.Hint("Smechelbox", "Elija el cálculo de Mechel en Herramientas/Ajustes...");
        c.Item("Slitsealedradiogroup", 0, "Sellada");
        c.Item("Slitsealedradiogroup", 1, "Sin sellar");
        c.Caption("Slitabsorptiondescription", Q(t.txtCavityAbsorption));
        c.Caption("SlitOKbtn", Q(t.txtOK));
        c.Caption("SlitCancelbtn", Q(t.txtCancel));
        c.Caption("BbHelp", Q(t.txtHelp));
        c.Hint("SlitSettingsSB", "Ajustes");
    } else {
        c.Window("Propiedades de la abertura");
        c.Caption("Apositionradiogroup", "Posición de la abertura en la pared");
        c.Item("Apositionradiogroup", 0, "Centro");
        c.Item("Apositionradiogroup", 1, "Borde");
        // The aperture position group has a third item, "Esquina", that the slit group lacks.
        c.Item("Apositionradiogroup", 2, "Esquina");
        c.Caption("Amechelbox", "Propiedades de la abertura (Mechel)");
        c.Hint("Amechelbox", "Elija el cálculo de Mechel en Herramientas/Ajustes...");
        c.Item("aperturesealedradiogroup", 0, "Sellada");
        c.Item("aperturesealedradiogroup", 1, "Sin sellar");
        c.Caption("apertureabsorptiondescription", Q(t.txtCavityAbsorption));
        c.Caption("ApertureOKbtn", Q(t.txtOK));
        c.Caption("ApertureCancelbtn", Q(t.txtCancel));
        c.Caption("BbHelp", Q(t.txtHelp));
        c.Hint("ApertureSettingsSB", "Ajustes");
    }
    c.Caption("Massonelabel", "Masa cara 1");
    c.Hint("Massonelabel", "Masa del sellado en la cara 1 " + leak);
    c.Hint("massoneedit", "Masa del sellado en la cara 1 " + leak);
    c.Caption("Masstwolabel", "Masa cara 2");
    c.Hint("Masstwolabel", "Masa del sellado en la cara 2 " + leak);
    c.Hint("masstwoedit", "Masa del sellado en la cara 2 " + leak);
}

// The OK, help and cancel buttons keep their English texts.
void JoistTexts(const ElementDialogTexts& c, const TInterfaceTexts& t)
{
    c.Window(Q(t.txtJoistProperties));
    c.Caption("JoistDensityLabel", Q(t.txtDensity));
    c.Caption("JoistYoungsLabel", Q(t.txtYoungsModulus));
    c.Caption("DensityUnitLabel", Q(t.txtUnitDensityBracketed));
    c.Caption("YoungsUnitLabel", Q(t.txtUnitModulusBracketed));
    // The damping label appends the Greek eta in brackets to the table's damping word.
    c.Caption("JoistDampingLabel", Q(t.txtDamping) + QString::fromUtf8(" (\u03B7)"));
    c.Caption("JoistColourGroupBox", "Color de las viguetas");
    c.Caption("JoistDefaultButton", "Volver al tipo por defecto");
    c.Caption("JoistDefaultLabel", "El tipo de vigueta por defecto es de madera.");
    c.Hint("JoistLengthLabel", "La longitud de la vigueta es la longitud de la cubierta/del forjado");
    c.Caption("JoistTypeRadioGroup", Q(t.txtType));
    c.Item("JoistTypeRadioGroup", 0, Q(t.txtAutomaticTimberJoistsZGirt));
    c.Item("JoistTypeRadioGroup", 1, Q(t.txtCustomJoists));
    c.Caption("CustomJoistsGroupBox", Q(t.txtCustomJoists));
    c.Caption("JoistDimensionsGroupBox", Q(t.txtDimensions));
}

// The window's caption and the flow-resistivity estimator keep their English texts.
void AbsorberTexts(const ElementDialogTexts& c, const TInterfaceTexts& t)
{
    c.Label("LeName", Q(t.txtName));
    c.Label("LeColour", Q(t.txtColour));
    // trimmed strips blanks around the table entry; the calculator label then appends the unit
    // with no separator.
    c.Label("LeFlowResistivity", Q(t.txtFlowResistivity).trimmed());
    c.Label("LeFlowResistivityCalculator", Q(t.txtFlowResistivity).trimmed() + Q(t.txtUnitFlowResistivity));
    c.Caption("GbProperties", Q(t.txtProperties));
    c.Caption("BbCalculate", Q(t.txtCalculate));
    c.Caption("BbClose", Q(t.txtClose));
    c.Caption("BbCancel", Q(t.txtCancel));
}

// The OK button keeps its English text.
void PanelDimensionsTexts(const ElementDialogTexts& c, const TInterfaceTexts& t)
{
    c.Window(Q(t.txtProperties));
    c.Hint("FmPanelDimensions", "Introduzca la altura y la longitud del elemento de ensayo");
    c.Caption("GroupBox1", "Propiedades del elemento separador");
    c.Caption("GroupBox2", "Propiedades del recinto");
    c.Caption("GroupBox3", "Propiedades de la cubierta/del forjado");
    c.Caption("Label1", "Altura");
    c.Caption("Label2", "Longitud");
    c.Caption("Label5", "Volumen del recinto");
    c.Caption("Label8", "Anchura");
    c.Caption("Label9", "Longitud");
    c.Caption("Label11", "Tiempo de reverberación");
    c.Caption("Label12", "s");
    c.Caption("BitBtn2", Q(t.txtCancel));
}

// Returns true for each name it handles, including "FmLeakPicture", which gets no texts but is
// still claimed so it does not fall through to the report routine.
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
    else if (name != QLatin1String("FmLeakPicture"))
        return false;
    return true;
}

// The layer material dialog. Poisson's ratio of side B and of the core keeps its English
// label; the core's thickness, density and modulus are labelled here, not in English. The
// category line composes the table's "Categoría" with the layer's category itself.
void MaterialTexts(QWidget* dialog, const TInterfaceTexts& t)
{
    dialog->setWindowTitle("Propiedades del material");
    const ControlTexts c(dialog);
    c.Caption("LeMaterialNameLabel", Q(t.txtName));
    c.Caption("SideATab", Q(t.txtSide));
    c.Caption("CoreTab", Q(t.txtCore));
    c.Caption("SideBTab", Q(t.txtSideB));
    c.Caption("MaterialProfileTab", Q(t.txtProfile));
    // Builds names such as "LeLeaf2DensityLabel" for both sides, giving each the same four table
    // texts.
    for (const char* side : {"Leaf1", "Leaf2"}) {
        const QString s = side;
        c.Caption("Le" + s + "DensityLabel", Q(t.txtDensity));
        c.Caption("Le" + s + "YoungsLabel", Q(t.txtYoungsModulus));
        c.Caption("Le" + s + "DampingLabel", Q(t.txtDamping) + QString::fromUtf8(" (\u03B7)"));
        c.Caption("Le" + s + "ThicknessLabel", Q(t.txtThickness));
    }
    c.Caption("LeLeaf1PoissonsRatioLabel", Q(t.txtPoissonsRatio));
    c.Caption("LeLeaf1OrthotropicRatioLabel", Q(t.txtOrthotropicRatio));
    c.Caption("LELeaf1AnisotropicRatioLabel", Q(t.txtImpactAnisotropicRatio));
    c.Caption("LeCoreEtaLabel", Q(t.txtLossFactor));
    c.Caption("LeCorePlateauLabel", Q(t.txtPlateauHeight));
    for (const char* name : {"LbSideAColour", "LbCoreColour", "LBSideBColour"})
        c.Caption(name, Q(t.txtColour));
    for (const char* name : {"BtLeaf1Texture", "BtCoreTexture", "BtLeaf2Texture"})
        c.Caption(name, Q(t.txtTexture) + "...");
    c.Caption("LBMaterialProfileName", Q(t.txtProfile));
    c.Caption("BbOk", Q(t.txtOK));
    // Literal with an ampersand, so "A" becomes the button's access key.
    c.Caption("BbHelp", "&Ayuda"); // with its access key
    c.Caption("BbCancel", Q(t.txtCancel));
    c.Caption("LeCoreThicknessPropsLabel", Q(t.txtThickness));
    c.Caption("LeCoreDensityPropsLabel", "Densidad del núcleo");
    c.Caption("LeCoreModulusPropsLabel", "Módulo del núcleo");
}

// Only the prompt label gets Spanish wording; the buttons take the table's OK and cancel texts.
void SearchPromptTexts(QWidget* prompt, const TInterfaceTexts& t)
{
    prompt->setWindowTitle("Search String"); // Spanish keeps the English title
    const ControlTexts c(prompt);
    c.Caption("LbSearchString", "Introduzca el texto");
    c.Caption("OKBtn", Q(t.txtOK));
    c.Caption("CancelBtn", Q(t.txtCancel));
}

} // namespace

bool SetSpanishDialogTexts(QWidget* window, const TInterfaceTexts& t)
{
    // Element dialogs are tried first; for them the name checks below are never reached.
    if (ElementTexts(window, t))
        return true;
    const QString name = window->objectName();
    if (name == QLatin1String("FmMaterial"))
        MaterialTexts(window, t);
    else if (name == QLatin1String("FmSearchString"))
        SearchPromptTexts(window, t);
    else if (name == QLatin1String("FmProperties") || name == QLatin1String("FmTextureProperty")) {
        // The property grid and the texture chooser keep their English texts.
    } else if (auto* source = qobject_cast<TFormAudioSource*>(window))
        source->SetEnglishTexts(t); // every text is a table entry, here Spanish
    else if (auto* receiver = qobject_cast<TFmreceiverProperties*>(window))
        receiver->SetEnglishTexts(t);
    else
        return false;
    return true;
}
