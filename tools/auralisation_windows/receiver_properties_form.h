#pragma once

// The receiver properties dialog: an output-gain choice. No command opens it.

#include "engine/interface_texts.h"

#include <QDialog>

class QPushButton;
class TChoiceGroup;

class TFmreceiverProperties : public QDialog {
    Q_OBJECT
  public:
    explicit TFmreceiverProperties(QWidget* parent = nullptr);
    void SetEnglishTexts(const TInterfaceTexts& t);

    TChoiceGroup* RGAudioGain = nullptr;
    QPushButton* BbClose = nullptr;
    QPushButton* BbCancel = nullptr;
};
