#pragma once

// The calculator's chart of levels per band: the incident level, the room level and the
// contribution of each of the five shown elements, over the band columns of the grids.

#include <QChartView>
#include <QColor>
#include <QPointF>
#include <QStringList>

#include <array>
#include <vector>

class QCategoryAxis;
class QLineSeries;
class QValueAxis;

namespace LevelSeries {
constexpr int Incident = 0;
constexpr int Total = 1;
constexpr int FirstElement = 2; // elements 1 to 5 are series 2 to 6
constexpr int Count = 7;
} // namespace LevelSeries

class TOutdoorIndoorChart : public QChartView {
    Q_OBJECT
  public:
    explicit TOutdoorIndoorChart(QWidget* parent = nullptr);

    // Empties every series and labels the bands (point x = band column − 1).
    void Clear(const QStringList& bandLabels);
    void ClearSeries(int index);
    void AddPoint(int index, double x, double value);
    std::vector<QPointF> Points(int index) const;
    void SetInLegend(int index, bool shown);
    bool InLegend(int index) const;
    void SetSeriesTitle(int index, const QString& title);
    QString SeriesTitle(int index) const;
    QColor SeriesColour(int index) const;
    void SetLevelAxisTitle(const QString& title);
    QString LevelAxisTitle() const;
    void SetFrequencyAxisTitle(const QString& title);
    QString FrequencyAxisTitle() const;
    // The level axis from the smallest value shown (0 at most) to `maximum`, labelled every
    // 20 dB from 0, or every 40, 100 or 200 dB where the axis is too short for that many
    // labels.
    void SetLevelMaximum(double maximum);
    double LevelMaximum() const;
    double LevelMinimum() const;
    // The largest value of all series; 0 when none has a point.
    double LargestValue() const;

  private:
    void FitLevelTicks();

    std::array<QLineSeries*, LevelSeries::Count> series_{};
    QCategoryAxis* bands_ = nullptr;
    QValueAxis* levels_ = nullptr;
};
