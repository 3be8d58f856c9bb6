#include "tools/auralisation_windows/receiver_properties_form.h"

#include "tools/auralisation_windows/audio_choices.h"
#include "tools/outdoor_indoor_windows/choice_group.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TFmreceiverProperties::TFmreceiverProperties(QWidget* parent) : QDialog(parent)
{
    setObjectName("FmreceiverProperties");
    setWindowTitle("Receiver Properties");
    RGAudioGain = new TChoiceGroup("RGAudioGain", GainItems, this);
    RGAudioGain->setTitle("Output gain");
    RGAudioGain->SetItemIndex(0);
    BbClose = new QPushButton("&Close", this);
    BbClose->setObjectName("BbClose");
    BbClose->setDefault(true);
    BbCancel = new QPushButton("Cancel", this);
    BbCancel->setObjectName("BbCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BbClose);
    buttons->addWidget(BbCancel);
    auto* column = new QVBoxLayout(this);
    column->addWidget(RGAudioGain);
    column->addLayout(buttons);
    connect(BbClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(BbCancel, &QPushButton::clicked, this, &QDialog::reject);
}
