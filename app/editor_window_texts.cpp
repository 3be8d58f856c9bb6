/*
 * Recognises the materials editor and its region, record-region and texture windows by their Qt
 * class and sets their texts. English comes from each window's own SetEnglishTexts. Another
 * language is a table found by the window's object name and laid over English through
 * ApplyLanguageLayer, which gets the English pass as a callback. After the layer, the editor's
 * pages take the main window's captions and the texts are refitted to their controls.
 * SetLanguageEditorWindows handles the windows a window owns before the window itself.
 */
#include "app/editor_window_texts.h"

#include "app/language_switch.h"
#include "app/window_text_applier.h"

#include "databases/windows/fitted_texts.h"
#include "databases/windows/material_regions_form.h"
#include "databases/windows/materials_editor_form.h"
#include "databases/windows/region_settings_form.h"
#include "databases/windows/texture_form.h"
#include "languages/editor_windows.h"

#include <QApplication>
#include <QTabWidget>

namespace {

// A table found by object name is applied only when the window is also one of these four classes,
// so another window that happens to share a name is left alone.
bool IsEditorWindow(QWidget* window)
{
    return qobject_cast<TMaterialsEditorForm*>(window) || qobject_cast<TFMRegionSettings*>(window) ||
           qobject_cast<TFMMaterialRegionsProperty*>(window) || qobject_cast<TTextureForm*>(window);
}

// The caption of a page of the main window, or nothing when no main window is open.
QString MainWindowPageCaption(const char* page)
{
    // Only the top-level window named "Form1" is searched. The page's caption is the text of the
    // first ancestor tab widget that holds the page as a tab. A missing window, page or tab widget
    // gives an empty string.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() != QLatin1String("Form1"))
            continue;
        auto* tab = window->findChild<QWidget*>(page);
        for (QWidget* w = tab ? tab->parentWidget() : nullptr; w; w = w->parentWidget())
            if (auto* pages = qobject_cast<QTabWidget*>(w); pages && pages->indexOf(tab) >= 0)
                return pages->tabText(pages->indexOf(tab));
    }
    return {};
}

// The porous-material page, and the glazing page when `glazingToo`, named as the main
// window names its own pages; a page stays as it is when no main window is open.
void SetEditorPagesFromMainWindow(TMaterialsEditorForm& e, bool glazingToo)
{
    // An empty caption leaves that tab's own text in place, which is how a closed main window
    // changes nothing.
    const QString glazing = glazingToo ? MainWindowPageCaption("DoubleGlazingPage") : QString();
    const QString porous = MainWindowPageCaption("FacingPage");
    if (!glazing.isEmpty())
        e.TFEPageControl->setTabText(e.TFEPageControl->indexOf(e.GlazingTab), glazing);
    if (!porous.isEmpty())
        e.TFEPageControl->setTabText(e.TFEPageControl->indexOf(e.AbsorptionTab), porous);
}

} // namespace

// Only the first matching class sets texts, and texts are refitted only when one matched.
bool SetEnglishEditorWindowTexts(QWidget* window, const TInterfaceTexts& t)
{
    if (auto* editor = qobject_cast<TMaterialsEditorForm*>(window))
        editor->SetEnglishTexts(t);
    else if (auto* regions = qobject_cast<TFMRegionSettings*>(window))
        regions->SetEnglishTexts(t);
    else if (auto* record = qobject_cast<TFMMaterialRegionsProperty*>(window))
        record->SetEnglishTexts(t);
    else if (auto* texture = qobject_cast<TTextureForm*>(window))
        texture->SetEnglishTexts(t);
    else
        return false;
    FitTextsToControls(window);
    return true;
}

void SetEditorWindowLanguageTexts(QWidget* window, std::uint8_t language, const TInterfaceTexts& t,
                                  std::uint32_t conditions)
{
    // Only the low seven bits choose the language; for example 0x85 & 0x7F gives 5.
    language &= 0x7F;
    // English is in place; Hungarian gives the editor no texts.
    const auto* table = window_texts::FindWindowTable(window_texts::EditorWindowTables(language),
                                                      window->objectName().toStdString());
    // A language or window name with no table, or a window outside the editor's classes, returns
    // before anything is changed.
    if (!table || !IsEditorWindow(window))
        return;
    ApplyLanguageLayer(window, *table, [&] { SetEnglishEditorWindowTexts(window, t); }, t, conditions);
    if (auto* editor = qobject_cast<TMaterialsEditorForm*>(window))
        SetEditorPagesFromMainWindow(*editor, window_texts::EditorGlazingPageFromMainWindow(language));
    // Refitting comes last so control sizes follow the final texts, page captions included.
    FitTextsToControls(window);
}

void SetLanguageEditorWindows(QWidget* window, const TInterfaceTexts& texts, const TProgramOptions& options)
{
    // findChildren searches all descendants, and isWindow keeps only separate windows such as
    // dialogs. These get the language before the owning window does.
    for (QWidget* owned : window->findChildren<QWidget*>())
        if (owned->isWindow())
            SetLanguageWindowTexts(owned, texts, options);
    SetLanguageWindowTexts(window, texts, options);
}
