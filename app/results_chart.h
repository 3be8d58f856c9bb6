#pragma once

// The chart of the "Graph" results page: eighteen line and point series over the
// one-third-octave bands 50 Hz (position 1) to 5 kHz (position 21), a band axis labelled
// at the octaves, a level axis whose range the main window sets, and a legend at the
// bottom in which each series can be listed or left out. Clicking a point writes its
// value above it until the chart is rebuilt.

#include <QChartView>
#include <QList>
#include <QPointF>

#include <array>
#include <vector>

class QCategoryAxis;
class QGraphicsItem;
class QLabel;
class QPixmap;
class QValueAxis;
class QXYSeries;

// The points of a series as (position, value); none for no series.
std::vector<QPointF> SeriesPoints(const QXYSeries* series);

// The series by their place in the chart's list.
namespace ChartSeries {
constexpr int Result = 0;           // the predicted spectrum (random incidence)
constexpr int RatingContour = 1;    // the rating contour or criterion curve
constexpr int FirstComparison = 2;  // first stored comparison
constexpr int FirstReference = 3;   // first reference spectrum
constexpr int SecondReference = 4;  // second reference spectrum
constexpr int Ln = 5;               // kept empty
constexpr int SecondComparison = 6; // second stored comparison
constexpr int LeakTL = 7;           // the leak alone
constexpr int Marks1 = 8;           // kept empty
constexpr int Marks2 = 9;           // kept empty
constexpr int PanelResult = 10;     // the edited panel alone
constexpr int Sigma = 11;           // expert curves from here to Rangle
constexpr int Zb = 12;
constexpr int Z2 = 13;
constexpr int Rdelta = 14;
constexpr int ZbZ2 = 15;
constexpr int Rangle = 16;        // the free-field result
constexpr int FlankingLimit = 17; // the flanking limit of the chosen junction
constexpr int Count = 18;
} // namespace ChartSeries

// A value that a reference, comparison or custom limit holds where it has none.
inline constexpr double NoValue = -50;

// The points of every series of one plot, gathered before the chart shows them.
class TChartPlot {
  public:
    // Adds the point (position, value) to a series; a value that is not finite is left out.
    void Add(int index, int position, double value);
    const QList<QPointF>& Points(int index) const { return points_[static_cast<std::size_t>(index)]; }

  private:
    std::array<QList<QPointF>, ChartSeries::Count> points_;
};

class TResultsChart : public QChartView {
    Q_OBJECT
  public:
    explicit TResultsChart(QWidget* parent = nullptr);

    // A scroll area's standard size. A view asks for its scene's size, which follows the
    // view's own: every layout pass would ask for what the last one gave and a little more.
    QSize sizeHint() const override;

    QXYSeries* Series(int index) const;
    // The points of a series as (position, value).
    std::vector<QPointF> Points(int index) const;
    // The value at a position; false when the series has no point there.
    bool ValueAt(int index, int position, double& value) const;

    // Empties every series and takes away the value mark.
    void ClearSeries();
    // Replaces the points of every series with a plot's and takes away the value mark; each
    // series is laid out once, however many points it has.
    void ShowPlot(const TChartPlot& plot);

    // Whether a series may be listed in the legend. A series with points is always listed,
    // one without never, except the first, whose entry names the result.
    void SetInLegend(int index, bool shown);
    bool InLegend(int index) const;
    // Whether the legend lists the series now.
    bool LegendShows(int index) const;
    void SetSeriesTitle(int index, const QString& title);
    QString SeriesTitle(int index) const;

    void SetLevelAxisTitle(const QString& title);
    QString LevelAxisTitle() const;
    void SetFrequencyAxisTitle(const QString& title);
    QString FrequencyAxisTitle() const;
    void SetLevelRange(double minimum, double maximum);
    double LevelMinimum() const;
    double LevelMaximum() const;
    // The largest value of all series; 0 when no series has a point.
    double LargestValue() const;

    // Writes the value of point `pointIndex` of a series above it, as a click does, with the
    // decimal separator `separator` of the user's number format.
    void ShowValueMark(int index, int pointIndex, char separator);
    // The text of the value mark; empty when none is shown.
    QString ValueMarkText() const;

    // Puts a control on the chart, in the row at its top right.
    void AddControl(QWidget* control);
    // The plot with its legend under `title`, as a copy takes it: the title in a band above
    // the plot, without the controls and without a value mark.
    QPixmap Picture(const QString& title);

  signals:
    // A point was clicked: the series and the point's place in it.
    void ClickSeries(int index, int pointIndex);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The controls' row: its gap from the chart's top and right edges, the spacing in the
    // row, and the plot's top margin when the row takes one line.
    static constexpr int ControlsTop = 3;
    static constexpr int ControlsEdge = 10;
    static constexpr int ControlsRowSpacing = 12;
    static constexpr int PlotTop = 26;

    void RefreshLegend(int index);
    // Brings a series' legend entry up to date without placing the legend; true when it changed.
    bool UpdateLegendEntry(int index);
    void PlaceLegend();
    void RemoveValueMark();
    void PlaceControls();
    void ApplyMargins();

    std::array<QXYSeries*, ChartSeries::Count> series_{};
    std::array<bool, ChartSeries::Count> inLegend_{};
    QCategoryAxis* bands_ = nullptr;
    QValueAxis* bandGrid_ = nullptr;
    QValueAxis* levels_ = nullptr;
    std::vector<QGraphicsItem*> mark_;
    QString markText_;
    QWidget* controls_ = nullptr;
    struct LegendEntry {
        QWidget* widget = nullptr;
        QLabel* text = nullptr;
        QString title;
        bool listed = false;
    };
    std::array<LegendEntry, ChartSeries::Count> legend_{};
    int legendHeight_ = -1;
    int topMargin_ = PlotTop;
};
