// The materials editor and its small windows in Swedish.

#include "app/editor_language_texts.h"

#include "databases/windows/materials_editor_form.h"

namespace {

// The members of EditorFormTexts are filled by position. The second entry holds the three lock
// states in their order: open, locked by the user, protected. SetSwedishEditorTexts applies these
// after the table pass.
const EditorFormTexts SwedishFormTexts = {
    "Säkerhetsinställningar i expertläge:",
    {"Öppen", "Låst av användaren", "Skyddad av Orvel"},
    "Tillverkare",
    "Sök",
    "Återställ",
    "Delning",
    "Höjd",
    "Dalbredd",
    "Toppbredd",
    "Kopiera markerat område i tabellen",
    "Redigera cell",
    "Klistra in i tabellen",
};

} // namespace

// The window's caption, the print preview command, the button hints, the chart and table
// headings, the category list and many of the glazing and floor-covering fields.
QStringList SwedishEditorLeavesOut()
{
    // Keys take the form "Object.Property". The list starts from the editor's button hint keys and
    // adds single captions, headings and items. HeldEditorTexts saves these before the table pass,
    // and Restore puts back the texts they had, so the table pass does not replace them.
    QStringList keys = EditorButtonHintKeys();
    keys << "MaterialsEditorForm.Caption"
         << "PrintPreview1.Caption"
         << "FloorCoverChart.Titles"
         << "SGFloorData.Headings"
         << "LbMaterialCategory.Caption"
         << "CbMaterialCategory.Items";
    // Each control name becomes a caption key; for example, "LBCoreType" becomes
    // "LBCoreType.Caption".
    for (const char* name : {"LBCoreType",
                             "LBGlazingCoreType",
                             "GlazingSideATab",
                             "GlazingCoreTab",
                             "GlazingSideBTab",
                             "FloorCoverGeneralTab",
                             "LBGlazingCoreColour",
                             "LBGlazingSideBColour",
                             "BTGlazingCoreTexture",
                             "BTGlazingSideBTexture",
                             "LBFloorCoverHasUnderlay",
                             "LBFloorCoverGeneralHasUnderlay",
                             "LESideAOrthotropicRatio",
                             "LESideAPoissonsRatio",
                             "LESideAAnisotropicRatio",
                             "LECorePoissonsRatio",
                             "LESideBPoissonsRatio",
                             "LEGlazingSideAOrthotropicRatio",
                             "LEGlazingSideAPoissonsRatio",
                             "LEGlazingCoreDensity",
                             "LEGlazingCoreModulus",
                             "LEGlazingCoreEta",
                             "LEGlazingCoreThickness",
                             "LEGlazingCorePlateau",
                             "LEGlazingCorePoissonsRatio",
                             "LEGlazingSideBDensity",
                             "LEGlazingSideBYoungs",
                             "LEGlazingSideBDamping",
                             "LEGlazingSideBThickness",
                             "LEGlazingSideBPoissonsRatio",
                             "LEFloorCoverGeneralThickness",
                             "LEUnderlayGeneralThickness"})
        keys << QString(name) + ".Caption";
    // The caller gets the full list, button hints first and then the named captions.
    return keys;
}

// Any window that is not the materials editor is treated as one of its small windows:
// record-region buttons get texts, texture buttons do not.
void SetSwedishEditorTexts(QWidget* window, const TInterfaceTexts& t)
{
    auto* editor = qobject_cast<TMaterialsEditorForm*>(window);
    if (!editor) {
        SetSmallEditorWindowTexts(window, t, {.TextureButtons = false, .RecordRegionButtons = true});
        return;
    }
    // Order matters. `held` must capture the left-out texts before SetEnglishTexts writes the
    // Swedish table over every control. The pages and the Swedish form texts come next, and
    // Restore runs last so nothing written afterwards can overwrite the kept texts.
    const HeldEditorTexts held(*editor, SwedishEditorLeavesOut());
    editor->SetEnglishTexts(t);
    SetEditorPagesFromMainWindow(*editor, true);
    SetEditorFormTexts(*editor, SwedishFormTexts);
    held.Restore();
}
