/*
 * Sets the French texts of the element dialogs and several small windows, choosing the routine by
 * the window's object name or, for the audio source and receiver forms, by its type.
 * SetFrenchDialogTexts first tries ElementTexts, which covers the aperture, slit, joist, absorber,
 * panel dimension and leak picture dialogs. Only then does it check the material, rain type,
 * search, property and texture windows and the two auralisation forms. Wording shared across
 * windows comes from the table `t`, which holds the French entries; wording unique to one window
 * is written as a literal here.
 */
#include "app/french_dialog_texts.h"

#include "app/element_dialog_texts.h"
#include "app/language_switch.h"

#include "tools/auralisation_windows/audio_source_form.h"
#include "tools/auralisation_windows/receiver_properties_form.h"

#include <QWidget>

namespace {

QString Q(const std::string& text)
{
    // Qt reads the std::string bytes as UTF-8, so table entries with accents come through intact.
    return QString::fromStdString(text);
}

// The aperture and slit dialogs share one routine, and `slit` chooses the widget name prefixes.
// Only the slit's position group has two items; the aperture's also has "Angle".
void LeakTexts(const ElementDialogTexts& c, const TInterfaceTexts& t, bool slit)
{
    // This suffix ends the four mass hints. With `slit` true, the first reads "Masse du mastic sur
    // le côté 1 de la fente".
    const QString leak = slit ? "de la fente" : "de l'ouverture";
    if (slit) {
        c.Window("Propriétés de la fente");
        c.Caption("Spositionradiogroup", "Position de la fente dans la paroi");
        c.Item("Spositionradiogroup", 0, "Milieu");
        c.Item("Spositionradiogroup", 1, "Bord");
        c.Caption("Smechelbox", "Propriétés de la fente (Mechel)");
        c.Hint("Smechelbox", "Choisir le calcul de Mechel dans Outils/Paramètres...");
        c.Item("Slitsealedradiogroup", 0, "Calfeutrée");
        c.Item("Slitsealedradiogroup", 1, "Non calfeutrée");
        c.Caption("Slitabsorptiondescription", "Absorption dans la cavité");
        c.Caption("SlitOKbtn", "OK");
        c.Caption("SlitCancelbtn", Q(t.txtCancel));
        c.Caption("BbHelp", Q(t.txtHelp));
        c.Hint("SlitSettingsSB", "Paramètres");
    } else {
        c.Window("Propriétés de l'ouverture");
        c.Caption("Apositionradiogroup", "Position de l'ouverture dans la paroi");
        c.Item("Apositionradiogroup", 0, "Milieu");
        c.Item("Apositionradiogroup", 1, "Bord");
        c.Item("Apositionradiogroup", 2, "Angle");
        c.Caption("Amechelbox", "Propriétés de l'ouverture (Mechel)");
        c.Hint("Amechelbox", "Choisir le calcul de Mechel dans Outils/Paramètres...");
        c.Item("aperturesealedradiogroup", 0, "Calfeutrée");
        c.Item("aperturesealedradiogroup", 1, "Non calfeutrée");
        c.Caption("apertureabsorptiondescription", "Absorption dans la cavité");
        c.Caption("ApertureOKbtn", "OK");
        c.Caption("ApertureCancelbtn", Q(t.txtCancel));
        c.Caption("BbHelp", Q(t.txtHelp));
        c.Hint("ApertureSettingsSB", "Paramètres");
    }
    // These labels and edits are named the same in both dialogs, so they are set once after the
    // branch.
    c.Caption("Massonelabel", "Masse côté 1");
    c.Hint("Massonelabel", "Masse du mastic sur le côté 1 " + leak);
    c.Hint("massoneedit", "Masse du mastic sur le côté 1 " + leak);
    c.Caption("Masstwolabel", "Masse côté 2");
    c.Hint("Masstwolabel", "Masse du mastic sur le côté 2 " + leak);
    c.Hint("masstwoedit", "Masse du mastic sur le côté 2 " + leak);
}

// The OK, help and cancel buttons keep their English texts.
void JoistTexts(const ElementDialogTexts& c, const TInterfaceTexts& t)
{
    c.Window("Propriétés des solives");
    c.Caption("JoistDensityLabel", Q(t.txtDensity));
    c.Caption("JoistYoungsLabel", Q(t.txtYoungsModulus));
    c.Caption("DensityUnitLabel", Q(t.txtUnitDensityBracketed));
    c.Caption("YoungsUnitLabel", Q(t.txtUnitModulusBracketed));
    // The table's damping word gets the Greek eta in brackets after it, for example the damping
    // entry followed by " (η)".
    c.Caption("JoistDampingLabel", Q(t.txtDamping) + QString::fromUtf8(" (\u03B7)"));
    c.Caption("JoistColourGroupBox", "Couleur des solives");
    c.Caption("JoistDefaultButton", "Rétablir le type par défaut");
    c.Caption("JoistDefaultLabel", "Le type de solive par défaut est en bois.");
    c.Hint("JoistLengthLabel", "La longueur des solives est celle de la toiture/du plancher");
    c.Caption("JoistTypeRadioGroup", Q(t.txtType));
    c.Item("JoistTypeRadioGroup", 0, Q(t.txtAutomaticTimberJoistsZGirt));
    c.Item("JoistTypeRadioGroup", 1, Q(t.txtCustomJoists));
    c.Caption("CustomJoistsGroupBox", Q(t.txtCustomJoists));
    c.Caption("JoistDimensionsGroupBox", Q(t.txtDimensions));
}

void AbsorberTexts(const ElementDialogTexts& c, const TInterfaceTexts& t)
{
    c.Window("Propriétés de l'absorbant");
    c.Label("LeName", "Nom");
    c.Label("LeColour", "Couleur");
    // trimmed() drops any whitespace around the table entry, so the label carries no leading or
    // trailing blanks.
    c.Label("LeFlowResistivity", Q(t.txtFlowResistivity).trimmed());
    // The unit entry goes straight after the trimmed name with no separator added, so any spacing
    // must come from the unit entry itself.
    c.Label("LeFlowResistivityCalculator", Q(t.txtFlowResistivity).trimmed() + Q(t.txtUnitFlowResistivity));
    c.Caption("GbProperties", Q(t.txtProperties));
    c.Caption("GbRFCalc", "Estimation de la résistivité");
    c.Caption("RgFibreType", "Type de fibre");
    c.Item("RgFibreType", 0, "Laine de verre");
    c.Item("RgFibreType", 1, "Laine de roche");
    c.Item("RgFibreType", 2, "Polyester");
    c.Caption("BbCalculate", Q(t.txtCalculate));
    c.Caption("BbClose", Q(t.txtClose));
    c.Caption("BbCancel", Q(t.txtCancel));
}

// The OK button keeps its English text.
void PanelDimensionsTexts(const ElementDialogTexts& c, const TInterfaceTexts& t)
{
    // The window title is the table's generic properties entry, not a literal.
    c.Window(Q(t.txtProperties));
    c.Hint("FmPanelDimensions", "Saisir la hauteur et la longueur de l'échantillon");
    c.Caption("GroupBox1", "Propriétés de la paroi");
    c.Caption("GroupBox2", "Propriétés du local");
    c.Caption("GroupBox3", "Propriétés de la toiture/du plancher");
    c.Caption("Label1", "Hauteur");
    c.Caption("Label2", "Longueur");
    c.Caption("Label5", "Volume du local");
    c.Caption("Label8", "Largeur");
    c.Caption("Label9", "Longueur");
    c.Caption("Label11", "Durée de réverbération");
    c.Caption("Label12", "s");
    // This cancel button gets a literal word, not the table's cancel entry.
    c.Caption("BitBtn2", "Annuler");
}

// Returns true only when the dialog's object name matches one of the six element dialogs. In that
// case its texts have been set.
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
        c.Window("Image de la fuite");
    else
        return false;
    // This is reached by every matched name, including the leak picture, which gets only a title.
    return true;
}

// The layer material dialog. The name, Poisson's ratio of the core and profile texts keep
// their English wording; the core's three first fields are labelled here, not in English.
void MaterialTexts(QWidget* dialog, const TInterfaceTexts& t)
{
    // The title is set on the window directly, not through the helper built on the next line.
    dialog->setWindowTitle("Propriétés du matériau");
    const ControlTexts c(dialog);
    c.Caption("SideATab", Q(t.txtSide));
    c.Caption("CoreTab", Q(t.txtCore));
    c.Caption("SideBTab", Q(t.txtSideB));
    // Each pass builds widget names from a prefix, the leaf name and a suffix, such as
    // "LeLeaf1DensityLabel" and then "LeLeaf2DensityLabel". That gives five captions for each of
    // the two leaves.
    for (const char* side : {"Leaf1", "Leaf2"}) {
        const QString s = side;
        c.Caption("Le" + s + "DensityLabel", Q(t.txtDensity));
        c.Caption("Le" + s + "YoungsLabel", Q(t.txtYoungsModulus));
        c.Caption("Le" + s + "DampingLabel", Q(t.txtDamping) + QString::fromUtf8(" (\u03B7)"));
        c.Caption("Le" + s + "ThicknessLabel", Q(t.txtThickness));
        c.Caption("Le" + s + "PoissonsRatioLabel", Q(t.txtPoissonsRatio));
    }
    // The orthotropic and anisotropic ratio labels exist only for the first leaf.
    c.Caption("LeLeaf1OrthotropicRatioLabel", Q(t.txtOrthotropicRatio));
    c.Caption("LELeaf1AnisotropicRatioLabel", Q(t.txtImpactAnisotropicRatio));
    c.Caption("LeCoreEtaLabel", "Facteur de perte");
    c.Caption("LeCorePlateauLabel", "Épaisseur");
    // All three colour labels get the same table entry.
    for (const char* name : {"LbSideAColour", "LbCoreColour", "LBSideBColour"})
        c.Caption(name, Q(t.txtColour));
    // The texture buttons show the table word followed by "...".
    for (const char* name : {"BtLeaf1Texture", "BtCoreTexture", "BtLeaf2Texture"})
        c.Caption(name, Q(t.txtTexture) + "...");
    c.Caption("BbOk", Q(t.txtOK));
    c.Caption("BbHelp", Q(t.txtHelp));
    c.Caption("BbCancel", Q(t.txtCancel));
    c.Caption("LeCoreThicknessPropsLabel", Q(t.txtThickness));
    c.Caption("LeCoreDensityPropsLabel", Q(t.txtDensity));
    // The unit is part of this literal because no table entry is used here.
    c.Caption("LeCoreModulusPropsLabel", "Module d'Young (MPa)");
}

void SearchPromptTexts(QWidget* prompt, const TInterfaceTexts& t)
{
    prompt->setWindowTitle("Rechercher");
    const ControlTexts c(prompt);
    c.Caption("LbSearchString", "Saisir le texte");
    c.Caption("OKBtn", Q(t.txtOK));
    c.Caption("CancelBtn", Q(t.txtCancel));
}

} // namespace

// Returns true for every window it recognises, including the two that deliberately keep English
// texts. It returns false for any other window, whose texts are then left unchanged.
bool SetFrenchDialogTexts(QWidget* window, const TInterfaceTexts& t)
{
    // Element dialogs are matched first. A match ends the call before the object name is read
    // again.
    if (ElementTexts(window, t))
        return true;
    const QString name = window->objectName();
    // Object names are tested before the type casts, so a window matching by name never reaches
    // the audio source or receiver checks.
    if (name == QLatin1String("FmMaterial"))
        MaterialTexts(window, t);
    else if (name == QLatin1String("FmChangeRainType"))
        SetRainTypeAnswers(window, "Ne pas changer", "Changer");
    else if (name == QLatin1String("FmSearchString"))
        SearchPromptTexts(window, t);
    else if (name == QLatin1String("FmProperties") || name == QLatin1String("FmTextureProperty")) {
        // The property grid and the texture chooser keep their English texts.
    } else if (auto* source = qobject_cast<TFormAudioSource*>(window))
        source->SetEnglishTexts(t); // every text is a table entry, here French
    else if (auto* receiver = qobject_cast<TFmreceiverProperties*>(window))
        receiver->SetEnglishTexts(t);
    else
        return false;
    // Each branch that did not return false ends here, including the empty branch that leaves the
    // property grid and texture chooser unchanged.
    return true;
}

TPanelDimensionsTexts FrenchPanelDimensionsTexts()
{
    // The four strings fill the aggregate in order: Sewell's correction on and then off, followed
    // by edge damping on and then off.
    return {"Correction de Sewell activée", "Correction de Sewell désactivée", "Amortissement en rive activé",
            "Amortissement en rive désactivé"};
}
