// The materials editor and its small windows in French.

#include "app/editor_language_texts.h"

#include "databases/windows/labeled_edit.h"
#include "databases/windows/materials_editor_form.h"

namespace {

const EditorFormTexts FrenchFormTexts = {
    "Paramètres de protection (mode expert) :",
    {"Libre", "Verrouillé par l'utilisateur", "Protégé Orvel"},
    "Fabricant",
    "Rechercher",
    "Réinitialiser",
    "Pas",
    "Hauteur",
    "Largeur de plage",
    "Largeur de nervure",
    "Copier la sélection du tableau",
    "Modifier la cellule",
    "Coller dans le tableau",
};

} // namespace

void SetFrenchEditorTexts(QWidget* window, const TInterfaceTexts& t)
{
    auto* editor = qobject_cast<TMaterialsEditorForm*>(window);
    if (!editor) {
        SetSmallEditorWindowTexts(window, t, {});
        return;
    }
    editor->SetEnglishTexts(t);
    SetEditorCategories(*editor, {"Toutes", "Plâtres", "Bétons / Maçonneries", "Bois", "Fibrociments",
                                  "Vitrages", "Panneaux isolés", "Profilés métalliques", "Autres"});
    // Five texture buttons show the bare word; the floor, underlay, glazing core and glazing
    // side B buttons keep the dots.
    SetBareTextureCaptions(*editor, QString::fromStdString(t.txtTexture), true);
    SetEditorPagesFromMainWindow(*editor, true);
    editor->LEAbsorptionDamping->EditLabel->setText(QString::fromStdString(t.txtFlowResistivityCopy));
    SetEditorFormTexts(*editor, FrenchFormTexts);
}
