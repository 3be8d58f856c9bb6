/*
 * Lays out the closing question: two labels, the "always show" box with its note, and Keep and
 * Clear buttons, with Clear as the default. The caller's flag is bound by reference. Keep sets it
 * true and accepts; Clear sets it false and rejects, so the dialog's result and the flag agree.
 * FormActivate fills in the language's texts and resets the box, so it runs before the dialog is
 * shown. Unchecking the box writes the setting at once.
 */
#include "tools/windows/composite_tl_close_form.h"

#include "tools/windows/composite_tl_form.h"

#include "engine/interface_texts.h"
#include "engine/settings_store.h"
#include "widgets/named_widget.h"
#include "widgets/program_title.h"
#include "widgets/qt_text.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFmCompositeTLClose::TFmCompositeTLClose(SettingsStore& settings, bool& keepData,
                                         const TInterfaceTexts& texts, QWidget* parent)
    : QDialog(parent), settings_(settings), keepData_(keepData), texts_(texts)
{
    setObjectName("FmCompositeTLClose");
    setModal(true);
    setMinimumWidth(400);
    KeepOrClearLabel = NewNamed<QLabel>("KeepOrClearLabel", this);
    KeepOrClearLabel2 = new QLabel(this);
    KeepOrClearLabel2->setObjectName("KeepOrClearLabel2"); // its text breaks its own lines
    AlwaysShowCheckBox = NewNamed<QCheckBox>("AlwaysShowCheckBox", this);
    CheckBoxAdditionalNote = NewNamed<QLabel>("CheckBoxAdditionalNote", this);
    CheckBoxAdditionalNote->setWordWrap(true);
    KeepTLDataButton = NewNamed<QPushButton>("KeepTLDataButton", "Keep data", this);
    ClearTLDataButton = NewNamed<QPushButton>("ClearTLDataButton", "Clear data", this);
    // As the default button, Clear is what Enter chooses.
    ClearTLDataButton->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(KeepTLDataButton);
    buttons->addWidget(ClearTLDataButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(KeepOrClearLabel);
    layout->addWidget(KeepOrClearLabel2);
    layout->addStretch();
    layout->addWidget(AlwaysShowCheckBox);
    layout->addWidget(CheckBoxAdditionalNote);
    layout->addLayout(buttons);

    connect(KeepTLDataButton, &QPushButton::clicked, this, [this] { KeepTLDataButtonClick(); });
    connect(ClearTLDataButton, &QPushButton::clicked, this, [this] { ClearTLDataButtonClick(); });
    connect(AlwaysShowCheckBox, &QCheckBox::clicked, this, [this] { AlwaysShowCheckBoxClick(); });
}

void TFmCompositeTLClose::FormActivate()
{
    const TInterfaceTexts& t = texts_;
    KeepOrClearLabel->setText(Q(t.txtClearAllDataFromCompositeTL));
    KeepOrClearLabel2->setText(Q(t.txtNextTimeCompositeTLCalculatorOpened));
    AlwaysShowCheckBox->setText(Q(t.txtAlwaysShowMessage));
    // Re-checked on each activation, because an earlier click may have left it unchecked. Keep is
    // re-enabled to match.
    AlwaysShowCheckBox->setChecked(true);
    KeepTLDataButton->setEnabled(true);
    CheckBoxAdditionalNote->setText(Q(t.txtUncheckHideMessageClearAllData));
    // Button captions keep their built-in text when the language gives none.
    if (!t.txtKeepData.empty())
        KeepTLDataButton->setText(Q(t.txtKeepData));
    if (!t.txtClearData.empty())
        ClearTLDataButton->setText(Q(t.txtClearData));
    setWindowTitle(ProgramTitle());
}

void TFmCompositeTLClose::AlwaysShowCheckBoxClick()
{
    const bool show = AlwaysShowCheckBox->isChecked();
    // Stored as "1" or "0" when the box is clicked, whichever button later closes the dialog.
    settings_.Write(ShowMessageCompositeTLCloseFormSetting, show ? "1" : "0");
    KeepTLDataButton->setEnabled(show);
    // Unchecked, only Clear stays enabled, and the flag is cleared to match the only choice left.
    if (!show)
        keepData_ = false;
}

void TFmCompositeTLClose::KeepTLDataButtonClick()
{
    keepData_ = true;
    accept();
}

void TFmCompositeTLClose::ClearTLDataButtonClick()
{
    keepData_ = false;
    reject();
}
