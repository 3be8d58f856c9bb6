#include "app/language_switch.h"

#include "app/about_box.h"
#include "app/controls.h"
#include "app/dialog_fields.h"
#include "app/editor_window_texts.h"
#include "app/language_type_fits.h"
#include "app/program_settings.h"
#include "app/qt_texts_language.h"
#include "app/window_text_applier.h"

#include "reports/preview_window.h"

#include "engine/display_units.h"
#include "engine/program_state.h"
#include "languages/english_texts.h"
#include "languages/interface_languages.h"


#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

namespace {

// A window the root owns (a calculator parented to the main window) keeps its own controls;
// menus, though windows of their own, belong to the window that holds them.
bool BelongsToWindow(QObject* object, QObject* root)
{
    for (QObject* o = object->parent(); o && o != root; o = o->parent())
        if (auto* widget = qobject_cast<QWidget*>(o);
            widget && widget->isWindow() && !qobject_cast<QMenu*>(widget))
            return false;
    return true;
}

// The page control that shows `page` as one of its tabs, or null.
QTabWidget* PageControlOf(QWidget* page)
{
    auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
    auto* pages = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    return pages && pages->indexOf(page) >= 0 ? pages : nullptr;
}

} // namespace

ControlTexts::ControlTexts(QObject* root)
{
    controls_.insert(root->objectName().toLower(), root);
    const QList<QObject*> all = root->findChildren<QObject*>();
    for (QObject* o : all)
        if (!o->objectName().isEmpty() && !controls_.contains(o->objectName().toLower()) &&
            BelongsToWindow(o, root))
            controls_.insert(o->objectName().toLower(), o);
}

QObject* ControlTexts::Find(const QString& name) const
{
    return controls_.value(name.toLower(), nullptr);
}

void ControlTexts::Caption(const QString& name, const QString& text) const
{
    QObject* o = Find(name);
    if (!o)
        return;
    if (auto* label = qobject_cast<QLabel*>(o))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(o))
        button->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(o))
        group->setTitle(text);
    else if (auto* action = qobject_cast<QAction*>(o))
        action->setText(text);
    else if (auto* menu = qobject_cast<QMenu*>(o))
        menu->setTitle(text);
    else if (auto* window = qobject_cast<QMainWindow*>(o))
        window->setWindowTitle(text);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(o))
        memo->setPlainText(text);
    else if (auto* page = qobject_cast<QWidget*>(o)) {
        // A page of a page control carries its caption on its tab.
        if (QTabWidget* pages = PageControlOf(page))
            pages->setTabText(pages->indexOf(page), text);
    }
}

std::optional<QString> ControlTexts::CaptionOf(const QString& name) const
{
    QObject* o = Find(name);
    if (auto* label = qobject_cast<QLabel*>(o))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(o))
        return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(o))
        return group->title();
    if (auto* action = qobject_cast<QAction*>(o))
        return action->text();
    if (auto* menu = qobject_cast<QMenu*>(o))
        return menu->title();
    if (auto* window = qobject_cast<QMainWindow*>(o))
        return window->windowTitle();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(o))
        return memo->toPlainText();
    if (auto* page = qobject_cast<QWidget*>(o)) {
        if (QTabWidget* pages = PageControlOf(page))
            return pages->tabText(pages->indexOf(page));
    }
    return std::nullopt;
}

void ControlTexts::Hint(const QString& name, const QString& text) const
{
    QObject* o = Find(name);
    if (auto* action = qobject_cast<QAction*>(o))
        action->setToolTip(text);
    else if (auto* widget = qobject_cast<QWidget*>(o))
        widget->setToolTip(text);
}

void ControlTexts::Label(const QString& name, const QString& text) const
{
    if (QLabel* label = EditLabel(qobject_cast<QLineEdit*>(Find(name))))
        label->setText(text);
}

void ControlTexts::Item(const QString& name, int index, const QString& text) const
{
    QObject* o = Find(name);
    if (auto* radio = qobject_cast<TRadioGroup*>(o)) {
        radio->SetItemText(index, text);
    } else if (auto* list = qobject_cast<QComboBox*>(o)) {
        if (index < list->count())
            list->setItemText(index, text);
        else if (index == list->count())
            list->addItem(text);
    } else if (auto* entries = qobject_cast<QListWidget*>(o)) {
        if (QListWidgetItem* entry = entries->item(index))
            entry->setText(text);
    } else if (auto* tabs = qobject_cast<QTabBar*>(o)) {
        if (index < tabs->count())
            tabs->setTabText(index, text);
    } else if (auto* pages = qobject_cast<QTabWidget*>(o)) {
        if (index < pages->count())
            pages->setTabText(index, text);
    }
}

void SetEnglishMainWindowTexts(QWidget* form, const TInterfaceTexts& t, const TProgramOptions& options)
{
    ApplyEnglishWindowTable(form, t, CurrentTextConditions(t, options));
}

LanguageSettings CurrentLanguageSettings(const TInterfaceTexts& texts, const TProgramOptions& options)
{
    LanguageSettings settings;
    settings.EvaluationStandard = options.EvaluationStandard;
    settings.RainLevelType = texts.RainLevelType;
    settings.ProgramVersion = std::string(ProgramVersion);
    settings.ProgramRelease = ProgramRelease;
    settings.LengthFactor = texts.UnitLengthFactor;
    return settings;
}

namespace {

// The English texts of a window that has no English rows: its own code sets them.
void SetEnglishWindowCode(QWidget* window, const TInterfaceTexts& t)
{
    SetEnglishEditorWindowTexts(window, t);
}

void SetEnglishWindowTexts(QWidget* window, const TInterfaceTexts& t, std::uint32_t conditions)
{
    if (!ApplyEnglishWindowTable(window, t, conditions))
        SetEnglishWindowCode(window, t);
}

// What the program's code sets beside the rows of a language.
WindowTextCode LanguageCode(std::uint32_t conditions)
{
    WindowTextCode code;
    code.English = SetEnglishWindowCode;
    code.Complete = [conditions](QWidget* window, std::uint8_t language, const TInterfaceTexts& t) {
        FitLanguageType(window, language);
        SetEditorWindowLanguageTexts(window, language, t, conditions);
    };
    return code;
}

// The outdoor-to-indoor calculator's caption, once set, names it in the main window's menu.
void NameCalculatorsInMenu(const QList<QWidget*>& windows)
{
    for (QWidget* window : windows)
        if (window->objectName() == QLatin1String("FmIndoorOutDoorCalc"))
            if (auto* form = qobject_cast<QWidget*>(window->parent()))
                ControlTexts(form).Caption("OutdoorToIndoorCalculator1", window->windowTitle());
}

// The rows of `language` for `window`, over English read with `t` (which holds that
// language's table); false when the language has no rows for this window.
bool SetLanguageWindowTable(QWidget* window, std::uint8_t language, const TInterfaceTexts& t,
                            std::uint32_t conditions)
{
    return ApplyLanguageWindowTable(window, language, t, conditions,
                                    [&] { SetEnglishWindowTexts(window, t, conditions); });
}

} // namespace

void SetLanguageWindowTexts(QWidget* window, const TInterfaceTexts& texts, const TProgramOptions& options)
{
    const std::uint8_t language = options.Language & 0x7F;
    // The preview's tool bar has words of its own in every language, the partial one's too.
    if (auto* preview = qobject_cast<TForm4*>(window))
        preview->SetToolBarLanguage(language);
    const std::uint32_t conditions = CurrentTextConditions(texts, options);
    ApplyWindowLanguage(window, language, texts, CurrentLanguageSettings(texts, options), conditions,
                        LanguageCode(conditions));
}

QList<QWidget*> OwnedWindows(const QWidget* window)
{
    QList<QWidget*> owned;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->isWindow())
            owned << w;
    return owned;
}

namespace {

// The windows a language switch reaches: the main window of one program state and the
// windows it owns, so that two states side by side keep their own languages.
QList<QWidget*> StateWindows(QWidget* mainWindow)
{
    if (!mainWindow)
        return {};
    return QList<QWidget*>{mainWindow} + OwnedWindows(mainWindow);
}

} // namespace

void SetEnglishTexts(QWidget* mainWindow, TInterfaceTexts& texts, const TProgramOptions& options)
{
    SetEnglishTableTexts(texts, CurrentLanguageSettings(texts, options));
    const std::uint32_t conditions = CurrentTextConditions(texts, options);
    const QList<QWidget*> windows = StateWindows(mainWindow);
    for (QWidget* window : windows)
        SetEnglishWindowTexts(window, texts, conditions);
    NameCalculatorsInMenu(windows);
}

bool LanguageAvailable(std::uint8_t index)
{
    // The other languages' texts are not part of this release.
    return window_texts::FindInterfaceLanguage(index & 0x7F) != nullptr;
}

namespace {

// A complete language other than English over the English texts: the table, then every window.
void SetCompleteLanguageTexts(const QList<QWidget*>& windows, TInterfaceTexts& texts, std::uint8_t language,
                              const TProgramOptions& options)
{
    window_texts::FindInterfaceLanguage(language)->SetTableTexts(texts, CurrentLanguageSettings(texts, options));
    const std::uint32_t conditions = CurrentTextConditions(texts, options);
    for (QWidget* window : windows)
        if (SetLanguageWindowTable(window, language, texts, conditions))
            FitLanguageType(window, language);
    NameCalculatorsInMenu(windows);
}

// A complete language: English first, so whatever it has no wording for reads English,
// never an empty caption nor a text left over from the language before.
void ApplyFullLanguage(QWidget* mainWindow, TInterfaceTexts& texts, std::uint8_t language,
                       const TProgramOptions& options)
{
    SetEnglishTexts(mainWindow, texts, options);
    const QList<QWidget*> windows = StateWindows(mainWindow);
    if (language != 0)
        SetCompleteLanguageTexts(windows, texts, language, options);
    const std::uint32_t conditions = CurrentTextConditions(texts, options);
    for (QWidget* window : windows)
        SetEditorWindowLanguageTexts(window, language, texts, conditions);
    texts.FullLanguage = language;
}

} // namespace

void ChangeLanguage(QWidget* mainWindow, TInterfaceTexts& texts, const TProgramOptions& options)
{
    if (!LanguageAvailable(options.Language))
        return;
    const std::uint8_t language = options.Language & 0x7F;
    // What Qt draws itself, a question's buttons among it, speaks the language too.
    SetQtTextsLanguage(language);
    const window_texts::InterfaceLanguage& chosen = *window_texts::FindInterfaceLanguage(language);
    if (!chosen.Partial) {
        ApplyFullLanguage(mainWindow, texts, language, options);
        return;
    }
    // A partial translation keeps the complete language beneath it; before any language
    // has been applied, that is English. Its words lie over the texts in place.
    if (!texts.FullLanguage)
        ApplyFullLanguage(mainWindow, texts, 0, options);
    chosen.SetTableTexts(texts, CurrentLanguageSettings(texts, options));
    for (QWidget* window : StateWindows(mainWindow))
        ApplyLanguageWindowTable(window, language, texts, CurrentTextConditions(texts, options), {});
}
