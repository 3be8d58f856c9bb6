#pragma once

#include "engine/frequency_bands.h"

#include <QWidget>

// A line chart of one spectrum over the bands 50 Hz to 5 kHz, with its axis titles.
class TSpectrumChart : public QWidget {
    Q_OBJECT
  public:
    explicit TSpectrumChart(QWidget* parent = nullptr);
    void SetSpectrum(const spectrum& values, const QString& valueTitle, const QString& frequencyTitle);
    // No spectrum; `note` (may be empty) is written in the plot area.
    void Clear(const QString& note = QString());
    bool HasSpectrum() const { return shown_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    spectrum values_{};
    bool shown_ = false;
    QString valueTitle_;
    QString frequencyTitle_;
    QString note_;
};
