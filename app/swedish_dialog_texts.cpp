/*
 * Sets the Swedish captions, hints and item texts of the dialogs opened from the construction and
 * listening buttons. It picks the writer by the window's object name, or by class for the source
 * and receiver dialogs. SetSwedishDialogTexts first tries ElementTexts, which wraps the window in
 * an ElementDialogTexts and sends it to the aperture/slit, joist, absorber or partition writer;
 * the material dialog is handled next and uses a ControlTexts instead. Words shared with other
 * windows come from the table `t` through Q, while wording used by only one dialog is written
 * inline. The bool result tells the caller whether the window was one of these dialogs.
 */
#include "app/swedish_dialog_texts.h"

#include "app/element_dialog_texts.h"
#include "app/language_switch.h"

#include "tools/auralisation_windows/audio_source_form.h"
#include "tools/auralisation_windows/receiver_properties_form.h"

#include <QWidget>

namespace {

// Table entries are std::string; fromStdString reads them as UTF-8, so Swedish letters in the
// table survive the conversion.
QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// The aperture and slit dialogs have the same layout under different control names, so `slit`
// picks the branch. Both then share the four mass lines, with `leak` as the noun; for example,
// slit true gives the hint "Tätningens massa på sida 1 av spalten".
void LeakTexts(const ElementDialogTexts& c, const TInterfaceTexts& t, bool slit)
{
    // The definite noun is chosen once so the mass hints after the branch need not be written
    // twice.
    const QString leak = slit ? "spalten" : "öppningen";
    // Each dialog names its controls differently: "S…"/"Slit…" here and "A…"/"aperture…" below. A
    // caption sent to the other dialog's name would therefore land on nothing.
    if (slit) {
        c.Window("Egenskaper för spalt");
        c.Caption("Spositionradiogroup", "Spaltens läge i väggen");
        c.Item("Spositionradiogroup", 0, "Mitten");
        c.Item("Spositionradiogroup", 1, "Kant");
        c.Caption("Smechelbox", "Spaltens egenskaper enligt Mechel");
        c.Hint("Smechelbox", "Välj Mechels beräkning under Verktyg/Inställningar...");
        c.Item("Slitsealedradiogroup", 0, "Tätad");
        c.Item("Slitsealedradiogroup", 1, "Otätad");
        c.Caption("Slitabsorptiondescription", "Absorbent i luftspalten");
        c.Caption("SlitOKbtn", "OK");
        c.Caption("SlitCancelbtn", Q(t.txtCancel));
        c.Caption("BbHelp", Q(t.txtHelp));
        c.Hint("SlitSettingsSB", "Inställningar");
    } else {
        c.Window("Egenskaper för öppning");
        c.Caption("Apositionradiogroup", "Öppningens läge i väggen");
        c.Item("Apositionradiogroup", 0, "Mitten");
        c.Item("Apositionradiogroup", 1, "Kant");
        // Only the aperture's position group has a third item, the corner position.
        c.Item("Apositionradiogroup", 2, "Hörn");
        c.Caption("Amechelbox", "Öppningens egenskaper enligt Mechel");
        c.Hint("Amechelbox", "Välj Mechels beräkning under Verktyg/Inställningar...");
        c.Item("aperturesealedradiogroup", 0, "Tätad");
        c.Item("aperturesealedradiogroup", 1, "Otätad");
        c.Caption("apertureabsorptiondescription", "Absorbent i luftspalten");
        c.Caption("ApertureOKbtn", "OK");
        c.Caption("ApertureCancelbtn", Q(t.txtCancel));
        c.Caption("BbHelp", Q(t.txtHelp));
        c.Hint("ApertureSettingsSB", "Inställningar");
    }
    // The mass label and edit names are the same in both dialogs, so these lines run after either
    // branch.
    c.Caption("Massonelabel", "Massa sida 1");
    c.Hint("Massonelabel", "Tätningens massa på sida 1 av " + leak);
    c.Hint("massoneedit", "Tätningens massa på sida 1 av " + leak);
    c.Caption("Masstwolabel", "Massa sida 2");
    c.Hint("Masstwolabel", "Tätningens massa på sida 2 av " + leak);
    c.Hint("masstwoedit", "Tätningens massa på sida 2 av " + leak);
}

// The OK, help and cancel buttons keep their English texts.
void JoistTexts(const ElementDialogTexts& c, const TInterfaceTexts& t)
{
    c.Window("Bjälkegenskaper");
    c.Caption("JoistDensityLabel", Q(t.txtDensity));
    c.Caption("JoistYoungsLabel", Q(t.txtYoungsModulus));
    c.Caption("DensityUnitLabel", Q(t.txtUnitDensityBracketed));
    c.Caption("YoungsUnitLabel", Q(t.txtUnitModulusBracketed));
    // The table's damping word gets the eta symbol appended; fromUtf8 keeps the Greek letter
    // intact.
    c.Caption("JoistDampingLabel", Q(t.txtDamping) + QString::fromUtf8(" (\u03B7)"));
    c.Caption("JoistColourGroupBox", "Bjälkfärg");
    c.Caption("JoistDefaultButton", "Återställ standard");
    c.Caption("JoistDefaultLabel", "Standardbjälken är av trä.");
    c.Hint("JoistLengthLabel", "Bjälklängden är lika med tak-/bjälklagslängden");
    c.Caption("JoistTypeRadioGroup", Q(t.txtType));
    c.Item("JoistTypeRadioGroup", 0, Q(t.txtAutomaticTimberJoistsZGirt));
    c.Item("JoistTypeRadioGroup", 1, Q(t.txtCustomJoists));
    c.Caption("CustomJoistsGroupBox", Q(t.txtCustomJoists));
    c.Caption("JoistDimensionsGroupBox", Q(t.txtDimensions));
}

// The window's caption and the flow-resistivity estimator keep their English texts.
void AbsorberTexts(const ElementDialogTexts& c, const TInterfaceTexts& t)
{
    c.Window("Absorber Properties");
    c.Label("LeName", "Namn");
    c.Label("LeColour", "Färg");
    // trimmed drops whitespace around the table entry. On the calculator label below, the unit
    // follows the word directly, so any gap between them must come from the unit entry itself.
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

// The OK button keeps its English text.
void PanelDimensionsTexts(const ElementDialogTexts& c, const TInterfaceTexts& t)
{
    // The window title reuses the table's general word for properties rather than a wording of its
    // own.
    c.Window(Q(t.txtProperties));
    // The hint goes to the control named "FmPanelDimensions", which is the dialog's own object
    // name, so it lands on the window itself.
    c.Hint("FmPanelDimensions", "Ange provobjektets höjd och längd");
    c.Caption("GroupBox1", "Väggens egenskaper");
    c.Caption("GroupBox2", "Rumsegenskaper");
    c.Caption("GroupBox3", "Tak-/bjälklagsegenskaper");
    c.Caption("Label1", "Höjd");
    c.Caption("Label2", "Längd");
    c.Caption("Label5", "Rumsvolym");
    c.Caption("Label8", "Bredd");
    c.Caption("Label9", "Längd");
    c.Caption("Label11", "Efterklangstid");
    c.Caption("Label12", "s");
    c.Caption("BitBtn2", Q(t.txtCancel));
}

// Returns true when the name matched one of the six element dialogs. False leaves the window
// untouched so that SetSwedishDialogTexts can try its other cases. The FmLeakPicture dialog only
// gets a title.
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
        c.Window("Bild av läckage");
    else
        return false;
    // Reached only after one of the matching branches has run.
    return true;
}

// The layer material dialog. The tabs, the name, the core's and side B's other fields,
// the core's and side B's colour labels, the core's texture button and the profile name
// keep their English texts.
void MaterialTexts(QWidget* dialog, const TInterfaceTexts& t)
{
    // Unlike the element dialogs, the title is set straight on the window and the controls are
    // addressed through a ControlTexts.
    dialog->setWindowTitle("Materialegenskaper");
    const ControlTexts c(dialog);
    c.Caption("LeLeaf1DensityLabel", Q(t.txtDensity));
    c.Caption("LeLeaf1YoungsLabel", Q(t.txtYoungsModulus));
    c.Caption("LeLeaf1DampingLabel", Q(t.txtDamping) + QString::fromUtf8(" (\u03B7)"));
    c.Caption("LeLeaf1ThicknessLabel", Q(t.txtThickness));
    c.Caption("LeLeaf2ThicknessLabel", Q(t.txtThickness));
    c.Caption("LeLeaf1PoissonsRatioLabel", Q(t.txtPoissonsRatio));
    c.Caption("LeLeaf1OrthotropicRatioLabel", Q(t.txtOrthotropicRatio));
    c.Caption("LbSideAColour", Q(t.txtColour));
    // Both leaves' texture buttons get the table's texture word followed by an ellipsis.
    for (const char* name : {"BtLeaf1Texture", "BtLeaf2Texture"})
        c.Caption(name, Q(t.txtTexture) + "...");
    c.Caption("BbOk", Q(t.txtOK));
    c.Caption("BbHelp", "&Hjälp"); // with its access key
    c.Caption("BbCancel", Q(t.txtCancel));
    c.Caption("LeCoreThicknessPropsLabel", Q(t.txtThickness));
}

} // namespace

// The order of tries matters. The element dialogs are matched by name first, then the material
// dialog and the three untouched windows by name, and last the source and receiver dialogs by
// class. qobject_cast yields null for any other class, so such a window falls through to false.
bool SetSwedishDialogTexts(QWidget* window, const TInterfaceTexts& t)
{
    if (ElementTexts(window, t))
        return true;
    const QString name = window->objectName();
    if (name == QLatin1String("FmMaterial"))
        MaterialTexts(window, t);
    else if (name == QLatin1String("FmProperties") || name == QLatin1String("FmTextureProperty") ||
             name == QLatin1String("FmSearchString")) {
        // The property grid, the texture chooser and the search prompt keep their English texts.
    } else if (auto* source = qobject_cast<TFormAudioSource*>(window))
        source->SetEnglishTexts(t); // every text is a table entry, here Swedish
    else if (auto* receiver = qobject_cast<TFmreceiverProperties*>(window))
        receiver->SetEnglishTexts(t);
    else
        return false;
    return true;
}

// The four strings go in member order of TPanelDimensionsTexts: Sewell's correction on and off,
// then edge damping on and off.
TPanelDimensionsTexts SwedishPanelDimensionsTexts()
{
    return {"Sewell's korrektion används", "Sewell's korrektion används inte", "Kantdämpning används",
            "Kantdämpning används inte"};
}
