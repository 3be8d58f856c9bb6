#pragma once

#include <QWidget>

class QLabel;
class TComparisonChart;
struct TBatchResults;

// The expert "Comparison" page of the results ("TsPlot"): the number of projects of the
// last batch reference test, the mean and standard deviation of their rating differences,
// and the chart of the differences band by band with the reproducibility limits.
class TBatchTestPage : public QWidget {
  public:
    explicit TBatchTestPage(QWidget* parent = nullptr);

    // The statistics of a finished test; `decimalSeparator` is the user's number format's.
    void ShowResults(const TBatchResults& results, char decimalSeparator);

    QLabel* LbNumber = nullptr;
    QLabel* LbMean = nullptr;
    QLabel* LbSigma = nullptr;
    TComparisonChart* ChComparison = nullptr;
};
