// The main window's side of the batch reference test: the expert tool button, the
// "Comparison" page it adds to the results, and the command that runs the test over a
// folder chosen by one of its project files.

#include "app/batch_test.h"
#include "app/batch_test_page.h"
#include "app/main_window.h"
#include "app/message_box_notifier.h"
#include "app/program_settings.h"
#include "widgets/local_file_path.h"
#include "widgets/message_box.h"
#include "widgets/named_widget.h"

#include "engine/engine_error.h"
#include "engine/program_state.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include <filesystem>

// A toolbar button is added only when a toolbar named "ToolBar1" exists. Without one,
// SbReferenceTest and its action are not set here. The page and the file question are set up
// either way.
void TForm1::BuildBatchTestCommands()
{
    if (auto* bar = findChild<QToolBar*>("ToolBar1")) {
        SbReferenceTest = NewNamed<QToolButton>("SbReferenceTest", bar);
        SbReferenceTest->setText("Batch test");
        SbReferenceTest->setToolTip("Compare the predictions of a folder of projects with their measurements");
        SbReferenceTestAction = bar->addWidget(SbReferenceTest);
        // It is the action returned by addWidget that hides a widget placed on a toolbar, so the
        // button stays hidden until something makes this action visible.
        SbReferenceTestAction->setVisible(false);
        connect(SbReferenceTest, &QToolButton::clicked, this, [this] { Guarded([this] { SbReferenceTestClick(); }); });
    }

    // The page is added to the results but its tab stays hidden. SbReferenceTestClick shows the
    // tab only after a test has finished.
    BatchTestPage = new TBatchTestPage;
    PcResults->addTab(BatchTestPage, "Comparison");
    PcResults->setTabVisible(PcResults->indexOf(BatchTestPage), false);

    // The click asks for the file through this member and does nothing while it is empty. The
    // filter offers only .oxl files.
    AskBatchTestFile = [](QWidget* parent, const QString& start) {
        return QFileDialog::getOpenFileName(parent, QString(), start, "Orvel data files (*.oxl)");
    };
}

void TForm1::SbReferenceTestClick()
{
    // The last file read stays loaded afterwards: unsaved changes are offered for saving first.
    if (!AskToSaveChanges() || !AskBatchTestFile)
        return;
    // The dialog opens in the folder of the previous test. Cancelling returns an empty string and
    // nothing happens.
    const QString chosen = AskBatchTestFile(this, batchTestFolder_);
    if (chosen.isEmpty())
        return;
    // Only the folder of the chosen file matters. Choosing /data/tests/a.oxl tests every project
    // in /data/tests, and that folder is remembered as the next start.
    const QString folder = QFileInfo(chosen).absolutePath();
    batchTestFolder_ = folder;
    // The folder by its own bytes, which its name as shown may have lost.
    const std::filesystem::path folderPath = LocalFilePath(folder);
    // The results file goes into the tested folder itself, so any earlier one is replaced only
    // after the user agrees.
    const std::filesystem::path resultsFile = folderPath / BatchResultsFileName;
    if (std::filesystem::exists(resultsFile) &&
        !Messages().Question(this, MessageTitle,
                             QString(BatchResultsFileName) + " already exists in " + folder +
                                 ".\n\nReplace it with the results of this test?"))
        return;

    TBatchSettings settings;
    settings.Calculation = CalculationSettings;
    settings.Units = units_;
    // The standard is set after the copy of CalculationSettings, so the test rates by the standard
    // chosen in the options now.
    settings.Calculation.EvaluationStandard = state_.Options.EvaluationStandard;
    settings.CCorrectionRange = programSettings_.CCorrectionRange;
    settings.CiCorrectionRange = programSettings_.CiCorrectionRange;
    settings.NoiseCriteria = programSettings_.NoiseCriteria;
    settings.Region = programSettings_.LocaleRegion;
    TBatchResults results;
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The destructor restores the cursor when RunBatchTest returns and when it throws. This
        // puts the cursor back before the error box appears.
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

    // An empty LastFile means no project was read, and the open project is left as it is.
    if (!results.LastFile.empty())
        OpenXMLRoutine(results.LastFile);

    // The page is filled first, then its tab is shown and brought to the front.
    BatchTestPage->ShowResults(results, units_.DecimalSeparator);
    PcResults->setTabVisible(PcResults->indexOf(BatchTestPage), true);
    PcResults->setCurrentWidget(BatchTestPage);
}
