#pragma once

// The prompt for the text that the search buttons of the construction pages filter their
// material and absorber lists by.

#include "engine/interface_texts.h"
#include "engine/program_state.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TFmSearchString : public QDialog {
    Q_OBJECT
  public:
    // Opens offering `text`, the text searched for last.
    TFmSearchString(const QString& text, const TInterfaceTexts& texts, const TProgramOptions& options,
                    QWidget* parent = nullptr);
    QString Text() const;

    QLabel* LbSearchString = nullptr;
    QLineEdit* EdSearchString = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
};
