/*
 * A modal dialog that asks for a search text: a labelled line edit prefilled with the last text
 * and an OK and Cancel row, with captions set by the language switch, while Text reads the edit
 * back once the dialog has closed.
 */
#include "app/search_prompt.h"

#include "app/language_switch.h"
#include "widgets/dialog_buttons.h"
#include "widgets/named_widget.h"

#include "engine/interface_texts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFmSearchString::TFmSearchString(const QString& text, const TInterfaceTexts& texts,
                                 const TProgramOptions& options, QWidget* parent)
    : QDialog(parent)
{
    setObjectName("FmSearchString");
    LbSearchString = NewNamed<QLabel>("LbSearchString", this);
    EdSearchString = NewNamed<QLineEdit>("EdSearchString", text, this);
    // Selecting the whole prefilled text lets typing replace the last search rather than add to
    // it.
    EdSearchString->selectAll();
    // The buddy makes a mnemonic in the label's caption move focus to the edit.
    LbSearchString->setBuddy(EdSearchString);
    const TClosingButtons buttons = MakeClosingButtons(this, "OKBtn", "CancelBtn");
    OKBtn = buttons.Accept;
    CancelBtn = buttons.Reject;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LbSearchString);
    layout->addWidget(EdSearchString);
    layout->addLayout(buttons.Row);
    // This runs after every child widget exists, so each of them gets its caption.
    SetLanguageWindowTexts(this, texts, options);
    setMinimumWidth(260);
}

QString TFmSearchString::Text() const
{
    return EdSearchString->text();
}
