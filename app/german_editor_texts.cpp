// The materials editor and its small windows in German.

#include "app/editor_language_texts.h"

#include "databases/windows/labeled_edit.h"
#include "databases/windows/materials_editor_form.h"

namespace {

// Aggregate initialisation is positional, so these entries must follow EditorFormTexts' field
// order. The braced list of three holds the states of the expert-mode security setting.
const EditorFormTexts GermanFormTexts = {
    "Sicherheitseinstellungen im Expertenmodus:",
    {"Offen", "Vom Benutzer gesperrt", "Orvel-geschützt"},
    "Hersteller",
    "Suchen",
    "Zurücksetzen",
    "Teilung",
    "Höhe",
    "Untergurtbreite",
    "Obergurtbreite",
    "Gewählten Bereich der Tabelle kopieren",
    "Zelle bearbeiten",
    "In die Tabelle einfügen",
};

} // namespace

void SetGermanEditorTexts(QWidget* window, const TInterfaceTexts& t)
{
    // Any window that is not the materials editor is handled as a small editor window, with
    // texture buttons but no record-region buttons.
    auto* editor = qobject_cast<TMaterialsEditorForm*>(window);
    if (!editor) {
        SetSmallEditorWindowTexts(window, t, {.TextureButtons = true, .RecordRegionButtons = false});
        return;
    }
    // The glazing page shows the table's glazing name, the porous page the main window's caption.
    editor->SetEnglishTexts(t);
    editor->LbMaterialCategory->setText("Kategorie");
    // Each category caption is placed by its position, so this order must follow the editor's
    // category list.
    SetEditorCategories(*editor, {"Alle", "Gips", "Mauerwerk", "Holz", "Faserzement", "Verglasung",
                                  "Insulated Panel", "Profilblech", "Weitere"});
    SetEditorPagesFromMainWindow(*editor, false);
    // The absorption damping field's label shows the table's flow resistivity copy entry.
    editor->LEAbsorptionDamping->EditLabel->setText(QString::fromStdString(t.txtFlowResistivityCopy));
    SetEditorFormTexts(*editor, GermanFormTexts);
}
