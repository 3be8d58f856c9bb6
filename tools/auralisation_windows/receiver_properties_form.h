#pragma once

// The receiver properties dialog: an output-gain choice. No command opens it.


#include <QDialog>

class QPushButton;
class TChoiceGroup;

class TFmreceiverProperties : public QDialog {
    Q_OBJECT
  public:
    explicit TFmreceiverProperties(QWidget* parent = nullptr);

    TChoiceGroup* RGAudioGain = nullptr;
    QPushButton* BbClose = nullptr;
    QPushButton* BbCancel = nullptr;
};
