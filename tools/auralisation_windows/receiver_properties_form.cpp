/*
 * Builds the receiver properties dialog: an output-gain choice group with its first item chosen,
 * above a Close and Cancel button row.
 */
#include "tools/auralisation_windows/receiver_properties_form.h"

#include "tools/auralisation_windows/audio_choices.h"
#include "tools/outdoor_indoor_windows/choice_group.h"
#include "widgets/dialog_buttons.h"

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
    // The helper makes the accept and reject buttons; they are kept as members for callers.
    const TClosingButtons buttons = MakeClosingButtons(this, "BbClose", "BbCancel", "&Close", "Cancel");
    BbClose = buttons.Accept;
    BbCancel = buttons.Reject;
    auto* column = new QVBoxLayout(this);
    column->addWidget(RGAudioGain);
    column->addLayout(buttons.Row);
}
