// The materials editor and its small windows in Polish.

#include "app/editor_language_texts.h"

#include "app/language_switch.h"

#include "databases/windows/labeled_edit.h"
#include "databases/windows/materials_editor_form.h"
#include "databases/windows/region_settings_form.h"

namespace {

// SetEditorFormTexts puts this wording on the editor after the English pass. The inner braced list
// holds the three expert-mode protection levels.
const EditorFormTexts PolishFormTexts = {
    "Ustawienia zabezpieczeń trybu eksperta:",
    {"Otwarty", "Zablokowany przez użytkownika", "Chroniony Orvel"},
    "Producent",
    "Szukaj",
    "Resetuj",
    "Rozstaw",
    "Wysokość",
    "Szerokość dna",
    "Szerokość żebra",
    "Kopiuj zaznaczony zakres z tabeli",
    "Edytuj komórkę",
    "Wklej do tabeli",
};

// What Polish leaves as it was: the window's caption and a few floor-covering and glazing
// side A fields.
QStringList PolishLeavesOut()
{
    // Each key is an object name plus ".Caption", for example LEGlazingSideADensity.Caption. The
    // list is handed to HeldEditorTexts, whose Restore call puts those captions back.
    QStringList keys = {"MaterialsEditorForm.Caption"};
    for (const char* name :
         {"FloorCoverGeneralTab", "LBFloorCoverHasUnderlay", "LBFloorCoverGeneralHasUnderlay",
          "LBGlazingSideAColour", "BTGlazingSideATexture", "LEFloorCoverGeneralThickness",
          "LEUnderlayGeneralThickness", "LEGlazingSideADensity", "LEGlazingSideAYoungs",
          "LEGlazingSideADamping", "LEGlazingSideAThickness", "LESideAAnisotropicRatio"})
        keys << QString(name) + ".Caption";
    return keys;
}

} // namespace

void SetPolishEditorTexts(QWidget* window, const TInterfaceTexts& t)
{
    auto* editor = qobject_cast<TMaterialsEditorForm*>(window);
    // Any window other than the materials editor is treated as a small editor window and gets the
    // shared handling with texture and record-region buttons.
    if (!editor) {
        SetSmallEditorWindowTexts(window, t, {.TextureButtons = true, .RecordRegionButtons = true});
        // The greeting runs the product word into "Version".
        if (auto* regions = qobject_cast<TFMRegionSettings*>(window)) {
            const LanguageSettings s = CurrentLanguageSettings();
            // Builds the greeting from the version string and release number; a version "5" with
            // release 2 reads 5.2 right after the word Version.
            regions->LBSelectRegionSettings->setText(
                QString::fromStdString(" Witaj w programie ORVELVersion " + s.ProgramVersion + "." +
                                       std::to_string(s.ProgramRelease) + "\n Wybierz kraj"));
        }
        return;
    }
    // Built before SetEnglishTexts so it captures the listed captions while they still hold their
    // earlier text. Restore at the end writes them back over everything set in between.
    const HeldEditorTexts held(*editor, PolishLeavesOut());
    editor->SetEnglishTexts(t);
    // The category list and its label keep the English words.
    editor->LbMaterialCategory->setText("Category");
    SetEditorCategories(*editor, {"All", "Gypsum", "Masonry", "Wood", "Fibre cement", "Glazing",
                                  "Insulated Panel", "Profiled Metal", "Other"});
    SetBareTextureCaptions(*editor, QString::fromStdString(t.txtTexture), false);
    SetEditorPagesFromMainWindow(*editor, true);
    SetEditorFormTexts(*editor, PolishFormTexts);
    held.Restore();
}
