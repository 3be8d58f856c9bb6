#pragma once

// The small progress window shown while the databases load or the editor saves. The program
// makes one for its whole run and hands it to whatever reports progress.

#include "engine/interface_texts.h"

#include <QLabel>
#include <QProgressBar>
#include <QString>
#include <QWidget>

class TProgressBarForm : public QWidget {
    Q_OBJECT
  public:
    explicit TProgressBarForm(const TInterfaceTexts& texts, QWidget* parent = nullptr);
    ~TProgressBarForm() override;

    // Sets the bar to the fraction Tracker (0 to 1) of its range.
    void UpdateProgress(double Tracker);
    // Advances the bar by MajorIncrement x MinorIncrement of its range.
    void UpdateProgressIncrement(double MajorIncrement, double MinorIncrement);
    void UpdateProgressText(const QString& NewComment);

    QLabel* LBProgressingText;
    QProgressBar* ProgressBar1;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    const TInterfaceTexts& texts_;
};
