#include "app/search_prompt.h"

#include "app/language_switch.h"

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
    LbSearchString = new QLabel(this);
    LbSearchString->setObjectName("LbSearchString");
    EdSearchString = new QLineEdit(text, this);
    EdSearchString->setObjectName("EdSearchString");
    EdSearchString->selectAll();
    LbSearchString->setBuddy(EdSearchString);
    OKBtn = new QPushButton(this);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(this);
    CancelBtn->setObjectName("CancelBtn");
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LbSearchString);
    layout->addWidget(EdSearchString);
    layout->addLayout(buttons);
    SetLanguageWindowTexts(this, texts, options);
    setMinimumWidth(260);
}

QString TFmSearchString::Text() const
{
    return EdSearchString->text();
}
