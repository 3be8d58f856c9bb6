#pragma once

// Typical reverberation times of rooms, as text to estimate from.

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class TFmRT : public QDialog {
    Q_OBJECT
  public:
    explicit TFmRT(QWidget* parent = nullptr);

    QPlainTextEdit* MmTypicalRTs = nullptr;
    QPushButton* BbClose = nullptr;
};
