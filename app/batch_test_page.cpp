// The main window's side of the batch reference test: the expert tool button, the
// "Comparison" page of the results with its labels and chart, and the command that runs
// the test over a folder chosen by one of its project files.

#include "app/batch_test.h"
#include "app/comparison_chart.h"
#include "app/main_window.h"
#include "app/message_box_notifier.h"
#include "app/program_settings.h"
#include "widgets/message_box.h"

#include "engine/engine_error.h"
#include "engine/number_format.h"
#include "engine/program_state.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <filesystem>

namespace {

QString Fixed(double value, int precision)
{
    return QString::fromStdString(FormatFixed(value, precision, 1, LocaleDecimalSeparator));
}

} // namespace

void TForm1::BuildBatchTestCommands()
{
    if (auto* bar = findChild<QToolBar*>("ToolBar1")) {
        SbReferenceTest = new QToolButton(bar);
        SbReferenceTest->setObjectName("SbReferenceTest");
        SbReferenceTest->setText("Batch test");
        SbReferenceTest->setToolTip("Compare the predictions of a folder of projects with their measurements");
        SbReferenceTestAction = bar->addWidget(SbReferenceTest);
        SbReferenceTestAction->setVisible(false);
        connect(SbReferenceTest, &QToolButton::clicked, this, [this] { Guarded([this] { SbReferenceTestClick(); }); });
    }

    TsPlot = new QWidget;
    TsPlot->setObjectName("TsPlot");
    // A hidden page must not widen the results pages: the window still fits a laptop screen.
    TsPlot->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto* column = new QVBoxLayout(TsPlot);
    column->setContentsMargins(2, 2, 2, 2);
    auto* labels = new QHBoxLayout;
    LbNumber = new QLabel(TsPlot);
    LbNumber->setObjectName("LbNumber");
    LbMean = new QLabel(TsPlot);
    LbMean->setObjectName("LbMean");
    LbSigma = new QLabel(TsPlot);
    LbSigma->setObjectName("LbSigma");
    for (QLabel* label : {LbNumber, LbMean, LbSigma})
        labels->addWidget(label);
    labels->addStretch();
    column->addLayout(labels);
    ChComparison = new TComparisonChart(TsPlot);
    ChComparison->setMinimumHeight(220);
    column->addWidget(ChComparison, 1);
    PcResults->addTab(TsPlot, "Comparison");
    PcResults->setTabVisible(PcResults->indexOf(TsPlot), false);

    AskBatchTestFile = [](QWidget* parent, const QString& start) {
        return QFileDialog::getOpenFileName(parent, QString(), start, "Orvel data files (*.oxl)");
    };
}

void TForm1::SbReferenceTestClick()
{
    // The last file read stays loaded afterwards: unsaved changes are offered for saving first.
    if (!AskToSaveChanges() || !AskBatchTestFile)
        return;
    const QString chosen = AskBatchTestFile(this, batchTestFolder_);
    if (chosen.isEmpty())
        return;
    const QString folder = QFileInfo(chosen).absolutePath();
    batchTestFolder_ = folder;
    const std::filesystem::path folderPath = folder.toStdString();
    const std::filesystem::path resultsFile = folderPath / BatchResultsFileName;
    if (std::filesystem::exists(resultsFile) &&
        !Messages().Question(this, MessageTitle,
                             QString(BatchResultsFileName) + " already exists in " + folder +
                                 ".\n\nReplace it with the results of this test?"))
        return;

    TBatchSettings settings;
    settings.Calculation = CalculationSettings;
    settings.Units = units_;
    settings.Calculation.EvaluationStandard = state_.Options.EvaluationStandard;
    settings.CCorrectionRange = programSettings_.CCorrectionRange;
    settings.CiCorrectionRange = programSettings_.CiCorrectionRange;
    settings.NoiseCriteria = programSettings_.NoiseCriteria;
    settings.Region = programSettings_.LocaleRegion;
    TBatchResults results;
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        struct RestoreCursor {
            ~RestoreCursor() { QApplication::restoreOverrideCursor(); }
        } restore;
        results = RunBatchTest(folderPath, Project(), settings);
        WriteBatchResults(resultsFile, results);
    } catch (const EngineError& error) {
        Messages().Error(this, MessageTitle,
                         "The batch test stopped: " + QString::fromUtf8(error.what()) + "\n\n" +
                             BatchResultsFileName + " was not written.");
        return;
    }

    if (!results.LastFile.empty())
        OpenXMLRoutine(QString::fromStdString(results.LastFile.string()));

    LbNumber->setText("Number=" + QString::number(results.Ratings.Count()));
    LbMean->setText("mean=" + Fixed(results.Ratings.Mean(), 4) + "dB");
    LbSigma->setText("sigma=" + Fixed(results.Ratings.StandardDeviation(), 4) + "dB");
    ChComparison->ClearSeries();
    for (int i = 0; i < BatchBandCount; ++i) {
        const TRunningStatistics& band = results.Bands[static_cast<std::size_t>(i)];
        ChComparison->AddPoint(TComparisonChart::Mean, i + 1, band.Mean());
        ChComparison->AddPoint(TComparisonChart::Sigma, i + 1, 1.5 * band.StandardDeviation());
        if (const auto limit = ReproducibilityLimit(BatchFirstBand + i)) {
            ChComparison->AddPoint(TComparisonChart::UpperLimit, i + 1, *limit);
            ChComparison->AddPoint(TComparisonChart::LowerLimit, i + 1, -*limit);
        }
    }
    PcResults->setTabVisible(PcResults->indexOf(TsPlot), true);
    PcResults->setCurrentWidget(TsPlot);
}
