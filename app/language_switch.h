#pragma once

#include "engine/interface_texts.h"
#include "engine/program_state.h"
#include "languages/english_texts.h"

#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

class QObject;
class QWidget;

// Applies the interface language of `options` (the low seven bits of its index: 0 English,
// 1 French, 2 German, 3 Spanish, 4 Swedish, 5 Polish, 6 Traditional Chinese, 7 Hungarian)
// under its evaluation standard: fills the interface text table, sets the texts of
// `mainWindow` and of the windows it owns, and puts the words Qt draws itself into the
// language (SetQtTextsLanguage). The windows of another program state keep their language;
// Qt's words belong to the whole application and follow the last switch. An index naming no
// language, or a language whose texts this release does not carry, changes nothing.
// Hungarian, a partial translation, lies over the complete language applied before it
// (English at first start).
void ChangeLanguage(QWidget* mainWindow, TInterfaceTexts& texts, const TProgramOptions& options);
// Whether this release carries the texts of language `index`.
bool LanguageAvailable(std::uint8_t index);

// What the table texts depend on, as `options` stand and `texts` were last set.
LanguageSettings CurrentLanguageSettings(const TInterfaceTexts& texts, const TProgramOptions& options);

// Puts the texts of the language of `options` on a window made after it was applied,
// reading table entries from `texts`, which are left as they are.
void SetLanguageWindowTexts(QWidget* window, const TInterfaceTexts& texts, const TProgramOptions& options);

// The English texts under the evaluation standard of `options`: the table, then `mainWindow`
// and the windows it owns (none when it is null).
void SetEnglishTexts(QWidget* mainWindow, TInterfaceTexts& texts, const TProgramOptions& options);

// The windows `window` owns: every window made with it as an ancestor (dialogs, calculators,
// the materials editor and theirs), not `window` itself.
QList<QWidget*> OwnedWindows(const QWidget* window);

// The English texts of the main window's controls, taken from `t` where they are table
// entries. Controls are found by name without regard to case; a name the window does
// not have is passed over.
void SetEnglishMainWindowTexts(QWidget* form, const TInterfaceTexts& t, const TProgramOptions& options);

// Sets texts of a window's controls addressed by name.
class ControlTexts {
  public:
    explicit ControlTexts(QObject* root);
    QObject* Find(const QString& name) const;
    // The caption: a label's or button's text, a group's title, a menu's or action's text,
    // a page's tab text, a window's title.
    void Caption(const QString& name, const QString& text) const;
    // The caption the control shows now, where it has one.
    std::optional<QString> CaptionOf(const QString& name) const;
    void Hint(const QString& name, const QString& text) const;
    // The label of a labelled edit.
    void Label(const QString& name, const QString& text) const;
    // Replaces the text of a list, radio-group or tab item at a position; the position
    // just past the last item appends.
    void Item(const QString& name, int index, const QString& text) const;

  private:
    QHash<QString, QObject*> controls_;
};
