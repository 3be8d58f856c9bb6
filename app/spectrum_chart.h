#pragma once

#include "engine/frequency_bands.h"

#include <QWidget>

// A line chart of one spectrum over the bands 50 Hz to 5 kHz, with its axis titles.
class TSpectrumChart : public QWidget {
    Q_OBJECT
  public:
    explicit TSpectrumChart(QWidget* parent = nullptr);
    void SetSpectrum(const spectrum& values, const QString& valueTitle, const QString& frequencyTitle);
    void Clear();
    bool HasSpectrum() const { return shown_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    spectrum values_{};
    bool shown_ = false;
    QString valueTitle_;
    QString frequencyTitle_;
};
