/*
 * Relabels the German dialogs, choosing a routine by the window's objectName. SetGermanDialogTexts
 * first tries the element dialogs that share an ElementDialogTexts helper: the slit and aperture
 * dialogs, the joist, absorber and partition dimension dialogs, and the leak picture. It then
 * tries the material, rain-type, properties grid, texture and search windows by name, and the
 * audio source and receiver forms by type. Texts are either German literals or entries of the
 * table t, which already holds the German table. A false result means no routine matched and the
 * window was left untouched, so the caller can handle it another way.
 */
#include "app/german_dialog_texts.h"

#include "app/element_dialog_texts.h"
#include "app/language_switch.h"

#include "tools/auralisation_windows/audio_source_form.h"
#include "tools/auralisation_windows/receiver_properties_form.h"

#include <QWidget>

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// The hints on the sealant masses and on Mechel's calculation keep their English wording.
void LeakTexts(const ElementDialogTexts& c, const TInterfaceTexts& t, bool slit)
{
    // This word ends the English sealant hints below; for example, a slit gives "Mass of sealant
    // on side 1 of slit".
    const QString leak = slit ? "slit" : "aperture";
    // The slit and aperture dialogs name their controls differently, so each has its own branch.
    // Only the aperture's position group gets a third item, "Ecke".
    if (slit) {
        c.Window("Eigenschaften des Schlitzes");
        c.Caption("Spositionradiogroup", "Lage des Schlitzes in der Wand");
        c.Item("Spositionradiogroup", 0, "Mitte");
        c.Item("Spositionradiogroup", 1, "Rand");
        c.Caption("Smechelbox", "Schlitzeigenschaften nach Mechel");
        c.Hint("Smechelbox", "Set to Mechel calculation in Tools/Settings...");
        c.Item("Slitsealedradiogroup", 0, "Abgedichtet");
        c.Item("Slitsealedradiogroup", 1, "Nicht abgedichtet");
        c.Caption("Slitabsorptiondescription", "Hohlraumdämpfung");
        c.Caption("SlitOKbtn", "OK");
        c.Caption("SlitCancelbtn", Q(t.txtCancel));
        c.Caption("BbHelp", Q(t.txtHelp));
        c.Hint("SlitSettingsSB", "Einstellungen");
    } else {
        c.Window("Eigenschaften der Öffnung");
        c.Caption("Apositionradiogroup", "Lage der Öffnung in der Wand");
        c.Item("Apositionradiogroup", 0, "Mitte");
        c.Item("Apositionradiogroup", 1, "Rand");
        c.Item("Apositionradiogroup", 2, "Ecke");
        c.Caption("Amechelbox", "Öffnungseigenschaften nach Mechel");
        c.Hint("Amechelbox", "Set to Mechel calculation in Tools/Settings...");
        c.Item("aperturesealedradiogroup", 0, "Abgedichtet");
        c.Item("aperturesealedradiogroup", 1, "Nicht abgedichtet");
        c.Caption("apertureabsorptiondescription", "Hohlraumdämpfung");
        c.Caption("ApertureOKbtn", "OK");
        c.Caption("ApertureCancelbtn", Q(t.txtCancel));
        c.Caption("BbHelp", Q(t.txtHelp));
        c.Hint("ApertureSettingsSB", "Einstellungen");
    }
    // The mass labels and edits carry the same names in both dialogs, so they are set once, after
    // the branch.
    c.Caption("Massonelabel", "Masse Seite 1");
    c.Hint("Massonelabel", "Mass of sealant on side 1 of " + leak);
    c.Hint("massoneedit", "Mass of sealant on side 1 of " + leak);
    c.Caption("Masstwolabel", "Masse Seite 2");
    c.Hint("Masstwolabel", "Mass of sealant on side 2 of " + leak);
    c.Hint("masstwoedit", "Mass of sealant on side 2 of " + leak);
}

void JoistTexts(const ElementDialogTexts& c, const TInterfaceTexts& t)
{
    c.Window("Balkeneigenschaften");
    c.Caption("JoistDensityLabel", Q(t.txtDensity));
    c.Caption("JoistYoungsLabel", Q(t.txtYoungsModulus));
    c.Caption("DensityUnitLabel", Q(t.txtUnitDensityBracketed));
    c.Caption("YoungsUnitLabel", Q(t.txtUnitModulusBracketed));
    c.Caption("JoistDampingLabel", Q(t.txtDamping) + QString::fromUtf8(" (\u03B7)"));
    c.Caption("JoistColourGroupBox", "Balkenfarbe");
    c.Caption("JoistDefaultButton", "Auf Standard zurücksetzen");
    c.Caption("JoistDefaultLabel", "Der Standard-Balkentyp ist Holz.");
    c.Hint("JoistLengthLabel", "Balkenlänge entspricht der Dach-/Deckenlänge");
    c.Caption("JoistTypeRadioGroup", Q(t.txtType));
    c.Item("JoistTypeRadioGroup", 0, Q(t.txtAutomaticTimberJoistsZGirt));
    c.Item("JoistTypeRadioGroup", 1, Q(t.txtCustomJoists));
    c.Caption("CustomJoistsGroupBox", Q(t.txtCustomJoists));
    c.Caption("JoistDimensionsGroupBox", Q(t.txtDimensions));
    // The OK and Help buttons here come from txtOK and txtHelp2, whereas the leak dialogs use a
    // literal "OK" and txtHelp.
    c.Caption("OKBtn", Q(t.txtOK));
    c.Caption("HelpBtn", Q(t.txtHelp2));
    c.Caption("CancelBtn", Q(t.txtCancel));
}

// The flow-resistivity estimator keeps its English texts.
void AbsorberTexts(const ElementDialogTexts& c, const TInterfaceTexts& t)
{
    c.Window("Absorbereigenschaften");
    c.Label("LeName", "Name");
    c.Label("LeColour", "Farbe");
    // trimmed drops the whitespace around the table entry. The calculator label below adds the
    // unit entry straight after the trimmed text, with no separator added here.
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
    // The window title comes from the table. The hint on "FmPanelDimensions" addresses the dialog
    // itself, through its own object name.
    c.Window(Q(t.txtProperties));
    c.Hint("FmPanelDimensions", "Höhe und Länge des Prüfobjekts eingeben");
    c.Caption("GroupBox1", "Eigenschaften der Trennwand");
    c.Caption("GroupBox2", "Raumeigenschaften");
    c.Caption("GroupBox3", "Eigenschaften Dach/Decke");
    c.Caption("Label1", "Höhe");
    c.Caption("Label2", "Länge");
    c.Caption("Label5", "Raumvolumen");
    c.Caption("Label8", "Breite");
    c.Caption("Label9", "Länge");
    c.Caption("Label11", "Nachhallzeit");
    c.Caption("Label12", "s");
    c.Caption("OKBtn", Q(t.txtOK));
    c.Caption("BitBtn2", Q(t.txtCancel));
}

// Matches the dialog's object name against the six element dialogs. The leak picture gets only its
// window title. Returns false, having set nothing, for any other name.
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
        c.Window("Bild der Undichtheit");
    else
        return false;
    return true;
}

// The layer material dialog: the English structure, and the core's type and first three
// fields labelled from the table as well.
void MaterialTexts(QWidget* dialog, const TInterfaceTexts& t)
{
    dialog->setWindowTitle("Materialeigenschaften");
    const ControlTexts c(dialog);
    c.Caption("LeMaterialNameLabel", Q(t.txtName));
    c.Caption("SideATab", Q(t.txtSide));
    c.Caption("CoreTab", Q(t.txtCore));
    c.Caption("SideBTab", Q(t.txtSideB));
    c.Caption("MaterialProfileTab", Q(t.txtProfile));
    // Builds the names of both leaves' labels; for example, side "Leaf1" gives
    // "LeLeaf1DensityLabel" and "LeLeaf1PoissonsRatioLabel".
    for (const char* side : {"Leaf1", "Leaf2"}) {
        const QString s = side;
        c.Caption("Le" + s + "DensityLabel", Q(t.txtDensity));
        c.Caption("Le" + s + "YoungsLabel", Q(t.txtYoungsModulus));
        c.Caption("Le" + s + "DampingLabel", Q(t.txtDamping) + QString::fromUtf8(" (\u03B7)"));
        c.Caption("Le" + s + "ThicknessLabel", Q(t.txtThickness));
        c.Caption("Le" + s + "PoissonsRatioLabel", Q(t.txtPoissonsRatio));
    }
    // Only Leaf1 has orthotropic and anisotropic ratio labels. Names are matched exactly as
    // spelled, including "LELeaf1AnisotropicRatioLabel".
    c.Caption("LeLeaf1OrthotropicRatioLabel", Q(t.txtOrthotropicRatio));
    c.Caption("LeCorePoissonsRatioLabel", Q(t.txtPoissonsRatio));
    c.Caption("LELeaf1AnisotropicRatioLabel", Q(t.txtImpactAnisotropicRatio));
    c.Caption("LeCoreEtaLabel", Q(t.txtLossFactor));
    c.Caption("LeCorePlateauLabel", Q(t.txtPlateauHeight));
    for (const char* name : {"LbSideAColour", "LbCoreColour", "LBSideBColour"})
        c.Caption(name, Q(t.txtColour));
    // Each texture button gets the table's texture entry followed by "...".
    for (const char* name : {"BtLeaf1Texture", "BtCoreTexture", "BtLeaf2Texture"})
        c.Caption(name, Q(t.txtTexture) + "...");
    c.Caption("LBMaterialProfileName", Q(t.txtProfile));
    c.Caption("BbOk", Q(t.txtOK));
    c.Caption("BbHelp", Q(t.txtHelp2));
    c.Caption("BbCancel", Q(t.txtCancel));
    // These four captions label the core's own property fields, which differ from the Leaf loop's
    // names.
    c.Caption("LeCoreThicknessPropsLabel", Q(t.txtThickness));
    c.Caption("LBCoreType", Q(t.txtCore));
    c.Caption("LeCoreDensityPropsLabel", Q(t.txtDensity));
    c.Caption("LeCoreModulusPropsLabel", Q(t.txtYoungsModulus));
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

void SearchPromptTexts(QWidget* prompt, const TInterfaceTexts& t)
{
    prompt->setWindowTitle("Suchbegriff");
    const ControlTexts c(prompt);
    c.Caption("LbSearchString", "Text eingeben");
    c.Caption("OKBtn", Q(t.txtOK));
    c.Caption("CancelBtn", Q(t.txtCancel));
}

} // namespace

// Element dialogs are tried first. ElementTexts returns false for any other name, and the name
// checks below then run on the same window.
bool SetGermanDialogTexts(QWidget* window, const TInterfaceTexts& t)
{
    if (ElementTexts(window, t))
        return true;
    const QString name = window->objectName();
    if (name == QLatin1String("FmMaterial"))
        MaterialTexts(window, t);
    else if (name == QLatin1String("FmChangeRainType"))
        SetRainTypeAnswers(window, "Nicht ändern", "Ändern");
    else if (name == QLatin1String("FmProperties"))
        PropertiesGridTexts(window, t);
    else if (name == QLatin1String("FmTextureProperty"))
        TextureChooserTexts(window, t);
    else if (name == QLatin1String("FmSearchString"))
        SearchPromptTexts(window, t);
    else if (auto* source = qobject_cast<TFormAudioSource*>(window))
        source->SetEnglishTexts(t); // every text is a table entry, here German
    else if (auto* receiver = qobject_cast<TFmreceiverProperties*>(window))
        receiver->SetEnglishTexts(t);
    else
        return false;
    return true;
}

// Braced initialisation fills TPanelDimensionsTexts in its declared field order: the enabled and
// disabled Sewell's correction captions, then the enabled and disabled edge damping captions.
TPanelDimensionsTexts GermanPanelDimensionsTexts()
{
    return {"Sewell-Korrektur aktiviert", "Sewell's correction disabled", "Randdämpfung aktiviert",
            "Edge damping disabled"};
}
