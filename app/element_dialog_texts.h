#pragma once

// The texts the language routines set on the element dialogs: the absorber, joist, leak,
// partition and leak-picture windows. A dialog takes the current language's texts when it
// is made; a change of language sets them on every open one.

#include "app/controls.h"
#include "app/dialog_fields.h"

#include "engine/interface_texts.h"
#include "engine/program_state.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>

// Sets texts of one dialog's controls by name; a name the dialog does not have is passed over.
class ElementDialogTexts {
  public:
    explicit ElementDialogTexts(QWidget* dialog) : dialog_(dialog) {}
    void Window(const QString& caption) const { dialog_->setWindowTitle(caption); }
    void Caption(const QString& name, const QString& text) const
    {
        QObject* o = FindControl(dialog_, name);
        if (auto* label = qobject_cast<QLabel*>(o))
            label->setText(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(o))
            button->setText(text);
        else if (auto* group = qobject_cast<QGroupBox*>(o))
            group->setTitle(text);
    }
    void Hint(const QString& name, const QString& text) const
    {
        if (auto* widget = FindControl<QWidget>(dialog_, name))
            widget->setToolTip(text);
    }
    // The label of a labelled edit.
    void Label(const QString& name, const QString& text) const
    {
        if (QLabel* label = EditLabel(FindControl<QLineEdit>(dialog_, name)))
            label->setText(text);
    }
    void Item(const QString& name, int index, const QString& text) const
    {
        if (auto* group = FindControl<TRadioGroup>(dialog_, name))
            group->SetItemText(index, text);
    }

  private:
    QWidget* dialog_;
};

// The current language's texts on `dialog` (found by its object name; another window is
// passed over).
void ApplyElementDialogTexts(QWidget* dialog, const TInterfaceTexts& texts, const TProgramOptions& options);

// The English texts, with the table entries taken from `t`.
void SetEnglishElementDialogTexts(QWidget* dialog, const TInterfaceTexts& t, const TProgramOptions& options);

// The partition dialog's four texts on Sewell's correction and edge damping, in the
// current language.
struct TPanelDimensionsTexts {
    std::string SewellEnabledText;
    std::string SewellDisabledText;
    std::string EdgeDampingEnabledText;
    std::string EdgeDampingDisabledText;
};
TPanelDimensionsTexts PanelDimensionsTexts(const TInterfaceTexts& texts, const TProgramOptions& options);
