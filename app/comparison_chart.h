#pragma once

// The chart of the expert "Comparison" page: the batch reference test's mean difference
// (predicted minus measured) and 1.5 standard deviations by band, between the upper and
// lower reproducibility limits, over the bands 50 Hz (position 1) to 5 kHz (21).

#include <QPointF>
#include <QWidget>

#include <vector>

class QChartView;
class QGridLayout;
class QLineSeries;
class QValueAxis;

// The chart with its legend below it, the long titles of the limits each on a line.
class TComparisonChart : public QWidget {
    Q_OBJECT
  public:
    explicit TComparisonChart(QWidget* parent = nullptr);

    // The series by their place: 0 the mean difference, 1 1.5 sigma, 2 the upper and 3
    // the lower limit.
    static constexpr int Mean = 0;
    static constexpr int Sigma = 1;
    static constexpr int UpperLimit = 2;
    static constexpr int LowerLimit = 3;
    QLineSeries* Series(int index) const;
    std::vector<QPointF> Points(int index) const;

    void ClearSeries();
    // Adds a point (position, value); the level axis grows to show it.
    void AddPoint(int index, int position, double value);

    QChartView* View = nullptr;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Two entries a row where they fit side by side, else one.
    void PlaceLegend();

    std::vector<QLineSeries*> series_;
    QValueAxis* levels_ = nullptr;
    QGridLayout* legend_ = nullptr;
    std::vector<QLayout*> entries_;
    int legendColumns_ = 0;
};
