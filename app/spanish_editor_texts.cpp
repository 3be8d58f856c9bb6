// The materials editor and its small windows in Spanish.

#include "app/editor_language_texts.h"

#include "databases/windows/materials_editor_form.h"

namespace {

// Positional aggregate of EditorFormTexts, so the entries must stay in the order of that struct's
// fields. The second entry holds the three protection states. SetSpanishEditorTexts applies it
// after the pages have been set.
const EditorFormTexts SpanishFormTexts = {
    "Ajustes de seguridad del modo experto:",
    {"Abierto", "Bloqueado por el usuario", "Protegido por Orvel"},
    "Fabricante",
    "Buscar",
    "Restablecer",
    "Paso",
    "Altura",
    "Ancho de valle",
    "Ancho de nervio",
    "Copiar el rango seleccionado de la tabla",
    "Editar celda",
    "Pegar en la tabla",
};

// What Spanish leaves as it was: the button hints, the floor-covering chart and table
// headings, and most of the glazing page's side and core fields.
QStringList SpanishLeavesOut()
{
    // Starts from the editor's button hint keys and adds the floor-covering chart and table
    // headings. Each glazing and core field name then becomes a "<name>.Caption" key.
    QStringList keys = EditorButtonHintKeys();
    keys << "FloorCoverChart.Titles"
         << "SGFloorData.Headings";
    for (const char* name : {"LESideAOrthotropicRatio",
                             "LESideAPoissonsRatio",
                             "LECorePoissonsRatio",
                             "LESideBPoissonsRatio",
                             "GlazingSideATab",
                             "GlazingCoreTab",
                             "GlazingSideBTab",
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
                             "LBGlazingCoreColour",
                             "BTGlazingCoreTexture",
                             "LBGlazingSideBColour",
                             "BTGlazingSideBTexture",
                             "LBCoreType",
                             "LBGlazingCoreType"})
        keys << QString(name) + ".Caption";
    // Keys absent from this list are free to take the Spanish wording set below.
    return keys;
}

} // namespace

void SetSpanishEditorTexts(QWidget* window, const TInterfaceTexts& t)
{
    // Any window that is not the materials editor is treated as a small editor window with nothing
    // held back.
    auto* editor = qobject_cast<TMaterialsEditorForm*>(window);
    if (!editor) {
        SetSmallEditorWindowTexts(window, t, {});
        return;
    }
    // Captures the listed keys before any text is applied, so that Restore can put them back after
    // every later step.
    const HeldEditorTexts held(*editor, SpanishLeavesOut());
    // The English pass comes first because it writes every text. The steps after it then replace
    // the parts Spanish has wording for.
    editor->SetEnglishTexts(t);
    // Nine category names, in the order of the category list's items.
    SetEditorCategories(*editor, {"Lista completa", "Yeso laminado", "Fábrica", "Madera", "Fibrocemento",
                                  "Vidrio", "Panel Estructural Aislante", "Chapa perfilada", "Otro"});
    // The exit command was named while the table's exit entry still held the Spanish word.
    editor->Exit1->setText("Salir");
    SetEditorPagesFromMainWindow(*editor, false);
    // Applied after the pages, so the form's own fields end in Spanish.
    SetEditorFormTexts(*editor, SpanishFormTexts);
    // Runs last, so the held keys win over the English pass and over every Spanish step above.
    held.Restore();
}
