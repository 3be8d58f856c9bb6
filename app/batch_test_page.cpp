// The expert "Comparison" page of the results: the statistics of the last batch reference
// test and its chart.

#include "app/batch_test_page.h"

#include "app/batch_test.h"
#include "app/comparison_chart.h"
#include "widgets/named_widget.h"
#include "widgets/shown_numbers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TBatchTestPage::TBatchTestPage(QWidget* parent) : QWidget(parent)
{
    setObjectName("TsPlot");
    // A hidden page must not widen the results pages: the window still fits a laptop screen.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // The page is a row of three labels above the chart.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    auto* labels = new QHBoxLayout;
    LbNumber = NewNamed<QLabel>("LbNumber", this);
    LbMean = NewNamed<QLabel>("LbMean", this);
    LbSigma = NewNamed<QLabel>("LbSigma", this);
    for (QLabel* label : {LbNumber, LbMean, LbSigma})
        labels->addWidget(label);
    // The stretch after the labels keeps them packed at the left.
    labels->addStretch();
    column->addLayout(labels);
    ChComparison = new TComparisonChart(this);
    ChComparison->setMinimumHeight(220);
    // Stretch factor 1 gives the chart all the height the labels do not take. The chart is never
    // shorter than 220.
    column->addWidget(ChComparison, 1);
}

void TBatchTestPage::ShowResults(const TBatchResults& results, char decimalSeparator)
{
    LbNumber->setText("Number=" + QString::number(results.Ratings.Count()));
    LbMean->setText("mean=" + ShownFixedText(results.Ratings.Mean(), 4, 1, decimalSeparator) + "dB");
    LbSigma->setText("sigma=" + ShownFixedText(results.Ratings.StandardDeviation(), 4, 1, decimalSeparator) +
                     "dB");
    // The series are cleared first, so a second test replaces the points of the first instead of
    // adding to them.
    ChComparison->ClearSeries();
    // Band i is plotted at x = i + 1, and its limit is looked up for band number BatchFirstBand +
    // i.
    for (int i = 0; i < BatchBandCount; ++i) {
        const TRunningStatistics& band = results.Bands[static_cast<std::size_t>(i)];
        ChComparison->AddPoint(TComparisonChart::Mean, i + 1, band.Mean());
        // The sigma curve is drawn at 1.5 standard deviations, so a band with a deviation of 2 dB
        // is plotted at 3 dB.
        ChComparison->AddPoint(TComparisonChart::Sigma, i + 1, 1.5 * band.StandardDeviation());
        // A band with no limit gets no limit points. The lower limit always mirrors the upper one,
        // so a limit of 4 is drawn at +4 and -4.
        if (const auto limit = ReproducibilityLimit(BatchFirstBand + i)) {
            ChComparison->AddPoint(TComparisonChart::UpperLimit, i + 1, *limit);
            ChComparison->AddPoint(TComparisonChart::LowerLimit, i + 1, -*limit);
        }
    }
}
