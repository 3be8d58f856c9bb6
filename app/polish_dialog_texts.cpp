/*
 * Gives the Polish wording to the dialogs reached from the construction and listening controls,
 * picking each window by its object name or, for the audio source and receiver forms, by its type.
 * Each branch first lays down the English texts built from the Polish table `t`, then overwrites
 * the captions, items and hints that have fixed Polish wording. A few controls have their text
 * saved before the English pass and written back after it. Element dialogs are tried first through
 * ElementTexts, and SetPolishDialogTexts returns false for any window that no branch recognises.
 */
#include "app/polish_dialog_texts.h"

#include "app/element_dialog_texts.h"
#include "app/language_switch.h"
#include "app/window_text_applier.h"

#include "tools/auralisation_windows/audio_source_form.h"
#include "tools/auralisation_windows/receiver_properties_form.h"
#include "tools/outdoor_indoor_windows/choice_group.h"

#include <QWidget>

namespace {

// Converts a table entry, held as a UTF-8 std::string, to the QString the Qt controls take.
QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// Over the English routine, which has put the table's Polish entries in place.
void LeakTexts(const ElementDialogTexts& c, bool slit)
{
    // Appended to the four sealant-mass hints below after their trailing space, so a slit dialog's
    // hint ends in szczeliny and an aperture dialog's in otworu.
    const QString leak = slit ? "szczeliny" : "otworu";
    // The two dialogs name their controls with different prefixes, and only the aperture position
    // group has a third item, the corner.
    if (slit) {
        c.Window("Właściwości szczeliny");
        c.Caption("Spositionradiogroup", "Położenie szczeliny w ścianie");
        c.Item("Spositionradiogroup", 0, "Środek");
        c.Item("Spositionradiogroup", 1, "Krawędź");
        c.Caption("Smechelbox", "Właściwości szczeliny wg Mechela");
        c.Item("Slitsealedradiogroup", 0, "Uszczelniona");
        c.Item("Slitsealedradiogroup", 1, "Nieuszczelniona");
        c.Hint("SlitSettingsSB", "Ustawienia");
    } else {
        c.Window("Właściwości otworu");
        c.Caption("Apositionradiogroup", "Położenie otworu w ścianie");
        c.Item("Apositionradiogroup", 0, "Środek");
        c.Item("Apositionradiogroup", 1, "Krawędź");
        c.Item("Apositionradiogroup", 2, "Narożnik");
        c.Caption("Amechelbox", "Właściwości otworu wg Mechela");
        c.Item("aperturesealedradiogroup", 0, "Uszczelniony");
        c.Item("aperturesealedradiogroup", 1, "Nieuszczelniony");
        c.Hint("ApertureSettingsSB", "Ustawienia");
    }
    // Both dialogs take the same Mechel hint; only the box name changes with the prefix.
    c.Hint(slit ? "Smechelbox" : "Amechelbox", "Wybierz obliczenia wg Mechela w Narzędzia/Ustawienia...");
    c.Caption("Massonelabel", "Masa po stronie 1");
    c.Hint("Massonelabel", "Masa uszczelniacza po stronie 1 " + leak);
    c.Hint("massoneedit", "Masa uszczelniacza po stronie 1 " + leak);
    c.Caption("Masstwolabel", "Masa po stronie 2");
    c.Hint("Masstwolabel", "Masa uszczelniacza po stronie 2 " + leak);
    c.Hint("masstwoedit", "Masa uszczelniacza po stronie 2 " + leak);
}

void JoistTexts(const ElementDialogTexts& c)
{
    c.Window("Właściwości legarów");
    c.Caption("JoistColourGroupBox", "Kolor legarów");
    c.Caption("JoistDefaultButton", "Przywróć domyślne");
    c.Caption("JoistDefaultLabel", "Domyślnie legary są drewniane.");
    c.Hint("JoistLengthLabel", "Długość legarów równa się długości dachu/stropu");
    // Copied from the second help entry before its last assignment: a trailing blank.
    c.Caption("HelpBtn", "Pomoc ");
}

// The flow-resistivity estimator keeps its English texts; its label takes the Polish unit.
void AbsorberTexts(const ElementDialogTexts& c, const TInterfaceTexts& t)
{
    c.Window("Właściwości materiału pochłaniającego");
    c.Label("LeName", "Nazwa");
    c.Label("LeColour", "Kolor");
    // Joins the trimmed quantity name straight onto the unit text with no separator, so any
    // spacing between them must already be in the unit entry.
    c.Label("LeFlowResistivityCalculator", Q(t.txtFlowResistivity).trimmed() + Q(t.txtUnitFlowResistivity));
}

void PanelDimensionsTexts(const ElementDialogTexts& c, const TInterfaceTexts& t)
{
    // FmPanelDimensions is the dialog's own object name, the one ElementTexts matches, so this
    // hint is keyed to the dialog rather than to a child control.
    c.Hint("FmPanelDimensions", "Podaj wysokość i długość badanej przegrody");
    c.Caption("GroupBox1", "Właściwości przegrody");
    c.Caption("GroupBox2", "Właściwości pomieszczenia");
    c.Caption("GroupBox3", "Właściwości dachu/stropu");
    c.Caption("Label1", "Wysokość");
    c.Caption("Label2", "Długość");
    c.Caption("Label8", "Szerokość");
    c.Caption("Label9", "Długość");
    // Only the reverberation-time caption comes from the table; the other captions are fixed
    // Polish words.
    c.Caption("Label11", Q(t.txtReveberationTime));
}

// Applies the English element-dialog texts to every window it is given, then overwrites them with
// Polish for the five names it recognises. For any other name it returns false with those English
// texts already in place, and SetPolishDialogTexts moves on to its own branches.
bool ElementTexts(QWidget* dialog, const TInterfaceTexts& t)
{
    const ElementDialogTexts c(dialog);
    const QString name = dialog->objectName();
    // Must run before the Polish calls below, which overwrite only some of the texts it sets.
    SetEnglishElementDialogTexts(dialog, t);
    // Both leak dialogs share LeakTexts; the flag is true for Slitform and false for Apertureform.
    if (name == QLatin1String("Apertureform") || name == QLatin1String("Slitform"))
        LeakTexts(c, name == QLatin1String("Slitform"));
    else if (name == QLatin1String("FmJoistDialog"))
        JoistTexts(c);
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
    // The title comes from the table entry and not from a fixed Polish word.
    dialog->setWindowTitle(Q(t.txtMaterialProperties));
    const ControlTexts c(dialog);
    c.Caption("SideATab", Q(t.txtSide));
    c.Caption("CoreTab", Q(t.txtCore));
    c.Caption("SideBTab", Q(t.txtSideB));
    // Each leaf gets the same four labels, so Leaf2 yields LeLeaf2DensityLabel,
    // LeLeaf2YoungsLabel, LeLeaf2DampingLabel and LeLeaf2ThicknessLabel.
    for (const char* side : {"Leaf1", "Leaf2"}) {
        const QString s = side;
        c.Caption("Le" + s + "DensityLabel", Q(t.txtDensity));
        c.Caption("Le" + s + "YoungsLabel", Q(t.txtYoungsModulus));
        // Appends the Greek letter eta in parentheses after the damping text.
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
    c.Caption("BbHelp", "&Pomoc"); // with its access key
    c.Caption("BbCancel", Q(t.txtCancel));
    c.Caption("LeCoreThicknessPropsLabel", Q(t.txtThickness));
    c.Caption("LeCoreDensityPropsLabel", "Gęstość rdzenia");
    c.Caption("LeCoreModulusPropsLabel", "Moduł rdzenia (MPa)");
    // The hint text ends in a space.
    c.Hint("LbAlgorithm", "Model obliczeniowy ");
}

} // namespace

// Also runs the English element-dialog pass on windows that are not element dialogs, because
// ElementTexts applies it before checking the name.
bool SetPolishDialogTexts(QWidget* window, const TInterfaceTexts& t)
{
    if (ElementTexts(window, t))
        return true;
    const QString name = window->objectName();
    // FmProperties, FmTextureProperty and FmSearchString keep the English table layout, filled
    // from the Polish table under the current text conditions.
    if (name == QLatin1String("FmMaterial"))
        MaterialTexts(window, t);
    else if (name == QLatin1String("FmChangeRainType"))
        SetRainTypeAnswers(window, "Nie zmieniaj", "Zmień");
    else if (name == QLatin1String("FmProperties"))
        ApplyEnglishWindowTable(window, t, CurrentTextConditions());
    else if (name == QLatin1String("FmTextureProperty"))
        ApplyEnglishWindowTable(window, t, CurrentTextConditions());
    else if (name == QLatin1String("FmSearchString")) {
        // The search prompt keeps its English words, the stray letter of its caption included.
        ApplyEnglishWindowTable(window, t, CurrentTextConditions());
        // Set after the table pass so that the table cannot override the title.
        window->setWindowTitle("Search StringZ");
    } else if (auto* source = qobject_cast<TFormAudioSource*>(window)) {
        // Item 2 (speech) keeps the text it had.
        const QString speech = source->RGAudioSource->ItemText(2);
        // SetEnglishTexts rewrites every radio item, item 2 included, which is why that item is
        // read before this call and written back after it.
        source->SetEnglishTexts(t);
        source->RGAudioSource->SetItemText(2, speech);
    } else if (auto* receiver = qobject_cast<TFmreceiverProperties*>(window))
        receiver->SetEnglishTexts(t);
    else
        return false;
    return true;
}

// The braced list fills the struct's members in declaration order; the second and fourth strings
// begin with a space.
TPanelDimensionsTexts PolishPanelDimensionsTexts()
{
    return {"Korekcja Sewell'a włączona", " Korekcja Sewell'a wyłączona", "Aktywne tłumienie na krawędzi",
            " Wyłączone tłumienie na krawędzi"};
}
