#pragma once

#include "engine/frequency_bands.h"

#include <QString>
#include <QWidget>

#include <array>

// The impact-sound reduction of a floor covering over the bands 50 Hz to 5 kHz: the
// spectrum in use, the measured and the calculated one, each a line that can be hidden,
// with a legend of their titles.
class TDeltaLChart : public QWidget {
    Q_OBJECT
  public:
    static constexpr int SeriesCount = 3; // in use, measured, calculated
    explicit TDeltaLChart(QWidget* parent = nullptr);
    // A series without values (a covering calculated from its properties has no measured
    // improvement) is not drawn, whether shown or not.
    void SetSeries(int series, const spectrum& values, const QString& title, bool hasValues = true);
    void ShowSeries(int series, bool shown);
    bool SeriesShown(int series) const { return series_.at(static_cast<std::size_t>(series)).Shown; }
    bool SeriesDrawn(int series) const
    {
        const Series& s = series_.at(static_cast<std::size_t>(series));
        return s.Shown && s.HasValues;
    }
    const spectrum& SeriesValues(int series) const
    {
        return series_.at(static_cast<std::size_t>(series)).Values;
    }
    QString SeriesTitle(int series) const { return series_.at(static_cast<std::size_t>(series)).Title; }
    void SetAxisTitles(const QString& value, const QString& frequency);
    QString ValueAxisTitle() const { return valueTitle_; }
    QString FrequencyAxisTitle() const { return frequencyTitle_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    struct Series {
        spectrum Values{};
        QString Title;
        bool Shown = true;
        bool HasValues = true;
    };
    std::array<Series, SeriesCount> series_;
    QString valueTitle_;
    QString frequencyTitle_;
};
