/*
 * Sets the English table on the element dialogs, which are known by object name. Any other
 * language goes through the general window routine. It also chooses the language whose notes word
 * the partition dialog's Sewell and edge-damping texts.
 */
#include "app/element_dialog_texts.h"

#include "app/controls.h"
#include "app/dialog_fields.h"
#include "app/language_switch.h"
#include "app/window_text_applier.h"

#include "engine/program_state.h"
#include "languages/interface_languages.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

void SetEnglishElementDialogTexts(QWidget* dialog, const TInterfaceTexts& t, const TProgramOptions& options)
{
    if (dialog == nullptr)
        return;
    // Any dialog whose object name is not listed keeps its texts.
    static const QStringList elementDialogs = {"Apertureform",      "Slitform",        "FmJoistDialog",
                                               "FmAbsorberProperties", "FmPanelDimensions", "FmLeakPicture",
                                               "FmChangeRainType"};
    if (elementDialogs.contains(dialog->objectName()))
        ApplyEnglishWindowTable(dialog, t, CurrentTextConditions(t, options));
}

void ApplyElementDialogTexts(QWidget* dialog, const TInterfaceTexts& texts, const TProgramOptions& options)
{
    SetLanguageWindowTexts(dialog, texts, options);
}

TPanelDimensionsTexts PanelDimensionsTexts(const TInterfaceTexts& texts, const TProgramOptions& options)
{
    // A partial language has no wording for them: the complete language beneath it speaks;
    // a language without them speaks English.
    const window_texts::InterfaceLanguage* language = window_texts::FindInterfaceLanguage(options.Language & 0x7F);
    // A partial language gives way to its full language, or to language 0 when none is recorded. A
    // language without notes then falls back to language 0.
    if (language && language->Partial)
        language = window_texts::FindInterfaceLanguage(texts.FullLanguage.value_or(0));
    if (!language || !language->Notes)
        language = window_texts::FindInterfaceLanguage(0);
    const window_texts::PanelDimensionsNotes& notes = *language->Notes;
    return {notes.SewellEnabled, notes.SewellDisabled, notes.EdgeDampingEnabled, notes.EdgeDampingDisabled};
}
