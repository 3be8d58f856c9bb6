/*
 * Sets the English captions of four windows: the layer material dialog, the property grid, the
 * texture chooser and the search prompt. Each setter takes the window title and most captions from
 * the interface text table and hands each control's object name with its text to ControlTexts.
 * SetEnglishMaterialWindowTexts picks the setter from the window's own object name.
 */
#include "app/material_dialog_texts.h"

#include "app/language_switch.h"

#include <QWidget>

namespace {

// fromStdString reads the table's std::string as UTF-8.
QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

void SetEnglishMaterialDialogTexts(QWidget* dialog, const TInterfaceTexts& t)
{
    dialog->setWindowTitle(Q(t.txtMaterialProperties));
    const ControlTexts c(dialog);
    c.Caption("LeMaterialNameLabel", Q(t.txtName));
    c.Caption("SideATab", Q(t.txtSide));
    c.Caption("CoreTab", Q(t.txtCore));
    c.Caption("SideBTab", Q(t.txtSideB));
    c.Caption("MaterialProfileTab", Q(t.txtProfile));
    // Builds names such as "LeLeaf1DensityLabel" and "LeLeaf2DensityLabel", so both sides' labels
    // get the same texts.
    for (const char* side : {"Leaf1", "Leaf2"}) {
        const QString s = side;
        c.Caption("Le" + s + "DensityLabel", Q(t.txtDensity));
        c.Caption("Le" + s + "YoungsLabel", Q(t.txtYoungsModulus));
        // The damping label carries the symbol η after the table text.
        c.Caption("Le" + s + "DampingLabel", Q(t.txtDamping) + " (η)");
        c.Caption("Le" + s + "ThicknessLabel", Q(t.txtThickness));
        c.Caption("Le" + s + "PoissonsRatioLabel", Q(t.txtPoissonsRatio));
    }
    c.Caption("LeLeaf1OrthotropicRatioLabel", Q(t.txtOrthotropicRatio));
    c.Caption("LeCorePoissonsRatioLabel", Q(t.txtPoissonsRatio));
    c.Caption("LELeaf1AnisotropicRatioLabel", Q(t.txtImpactAnisotropicRatio));
    c.Caption("LeCoreEtaLabel", Q(t.txtLossFactor));
    c.Caption("LeCorePlateauLabel", Q(t.txtPlateauHeight));
    // The names are matched as they stand, mixed case included ("LBSideBColour"), so they must
    // equal the controls' object names exactly.
    for (const char* name : {"LbSideAColour", "LbCoreColour", "LBSideBColour"})
        c.Caption(name, Q(t.txtColour));
    for (const char* name : {"BtLeaf1Texture", "BtCoreTexture", "BtLeaf2Texture"})
        c.Caption(name, Q(t.txtTexture) + "...");
    c.Caption("LBMaterialProfileName", Q(t.txtProfile));
    c.Caption("BbOk", Q(t.txtOK));
    c.Caption("BbHelp", Q(t.txtHelp2));
    c.Caption("BbCancel", Q(t.txtCancel));
}

void SetEnglishPropertiesGridTexts(QWidget* grid, const TInterfaceTexts& t)
{
    grid->setWindowTitle(Q(t.txtMaterialProperties));
    const ControlTexts c(grid);
    c.Caption("BbCancel", Q(t.txtCancel));
    c.Caption("BbClose", Q(t.txtClose));
}

void SetEnglishTextureChooserTexts(QWidget* window, const TInterfaceTexts& t)
{
    window->setWindowTitle(Q(t.txtTexture));
    const ControlTexts c(window);
    c.Caption("RgTexture", Q(t.txtTexture));
    c.Caption("BbCancel", Q(t.txtCancel));
    c.Caption("BbClose", Q(t.txtClose));
}

void SetEnglishSearchPromptTexts(QWidget* prompt, const TInterfaceTexts& t)
{
    // The search prompt's title and label are fixed English strings, not table entries; only its
    // buttons come from the table.
    prompt->setWindowTitle("Search String");
    const ControlTexts c(prompt);
    c.Caption("LbSearchString", "Enter text");
    c.Caption("OKBtn", Q(t.txtOK));
    c.Caption("CancelBtn", Q(t.txtCancel));
}

bool SetEnglishMaterialWindowTexts(QWidget* window, const TInterfaceTexts& t)
{
    const QString name = window->objectName();
    // The object name is compared exactly. A window of any other name is left untouched and the
    // call returns false.
    if (name == QLatin1String("FmMaterial"))
        SetEnglishMaterialDialogTexts(window, t);
    else if (name == QLatin1String("FmProperties"))
        SetEnglishPropertiesGridTexts(window, t);
    else if (name == QLatin1String("FmTextureProperty"))
        SetEnglishTextureChooserTexts(window, t);
    else if (name == QLatin1String("FmSearchString"))
        SetEnglishSearchPromptTexts(window, t);
    else
        return false;
    return true;
}
