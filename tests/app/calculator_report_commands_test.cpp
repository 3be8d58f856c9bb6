// The calculators' report commands: the composite report printed, previewed and written
// as PDF from its window (with "Save and PDF" writing the composite file first), and the
// outdoor-to-indoor report printed and previewed, each with the program's job header.

#include "main_window_fixture.h"
#include "pdf_text.h"

#include "../tools/composite_test_support.h"

#include "reports/pdf_dialog.h"
#include "reports/preview_window.h"

#include "engine/calculation_kinds.h"
#include "tools/composite_file.h"
#include "tools/outdoor_indoor_windows/indoor_outdoor_calc_form.h"
#include "tools/windows/composite_tl_form.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Every test opens the main window in en_AU with job name "Party wall" and initials "AB", and
// routes print options into a PDF file whose text the tests read back with PdfText.
class CalculatorReports : public MainWindowTest {
  protected:
    // This setting is written before OpenWindow so that it is already in place when the window is
    // created. The tests later switch the partition type to a floor and to a roof.
    void SetUp() override
    {
        settings.Write("ShowMessageChangeBaseFloorWarning", "0");
        OpenWindow("en_AU");
        window->TxtJobName->setText("Party wall");
        window->TxtInitials->setText("AB");
        // The print options "print" to a PDF file, so that what was printed can be read.
        PrintOptions = [this](QWidget*, QPrinter& printer) {
            // Every request is counted, including cancelled ones, so a test can show that closing
            // a preview never asked to print.
            ++OptionsAsked;
            // An empty PrintedFile stands for the user cancelling the options, and returning false
            // must leave no output file.
            if (PrintedFile.isEmpty())
                return false;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(PrintedFile);
            return true;
        };
        // The same hook is also installed on the composite form by Composite(), because the form
        // carries its own AskPrintOptions.
        window->AskPrintOptions = PrintOptions;
        // Cleared after setup so that messages raised while opening the window do not count
        // against tests that expect none.
        messages.Shown.clear();
    }

    // The composite calculator with a wall, a door and a window.
    TCompositeTLForm& Composite()
    {
        // The areas 10, 2 and 3 total 15.0, which the printout test expects to see. CTLCalculate
        // runs after the hook is installed and fills Data.MainRating, which that test reads.
        TCompositeTLForm& form = window->CompositeCalculator();
        PutFlatLine(form.Composite, 0, "Wall", 10, 45);
        PutFlatLine(form.Composite, 1, "Door", 2, 25);
        PutFlatLine(form.Composite, 2, "Window", 3, 30);
        form.AskPrintOptions = PrintOptions;
        form.CTLCalculate();
        return form;
    }
    // Every file goes into folder_, which QTemporaryDir removes along with its contents when the
    // fixture is destroyed.
    QString Path(const QString& name) const { return folder_.filePath(name); }

    QTemporaryDir folder_;
    std::function<bool(QWidget*, QPrinter&)> PrintOptions;
    QString PrintedFile;
    int OptionsAsked = 0;
};

TEST_F(CalculatorReports, TheCompositePrintoutCarriesTheJobHeaderAndWhatTheCalculatorShows)
{
    // The main window shows a floor: the composite's title and accuracy line still speak of
    // airborne insulation and its rating.
    window->TsPartitionType->setCurrentIndex(PartitionType::Floor);
    window->Calculate();
    // This guards the test's premise. If the main result were not an impact kind, the test would
    // not show that the composite report ignores it.
    ASSERT_TRUE(IsImpactKind(window->CurrentResult.Kind));
    TCompositeTLForm& form = Composite();
    // Once calculated, every print and PDF command must be enabled. Each failure names its
    // command.
    for (const char* command : {"Printz3", "Printz2", "SaveandPDF1", "SaveandPDFz1"})
        EXPECT_TRUE(form.findChild<QAction*>(command)->isEnabled()) << command;

    PrintedFile = Path("composite.pdf");
    form.findChild<QToolButton*>("printspeedbutton")->click();
    const QString text = PdfText(PrintedFile);
    const TCompositeTLData& data = form.Composite.Data;
    // The expected "Rw N dB" is taken from the form's own data at CompositeEntry, so it follows
    // the calculation rather than a fixed number.
    const QString rw = QString::number(data.MainRating[CompositeEntry]);
    for (const QString& expected :
         {QString("Sound Insulation Prediction (v"), QString("Composite Transmission Loss Calculation"),
          QString("Job Name:Party wall"), QString("Initials:AB"),
          QString("Margin of error is generally within Rw +/- 3 dB"), "Rw " + rw + " dB",
          QString("Wall 10.0"), QString("Door 2.0"), QString("Window 3.0"), QString("15.0")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    // Printing must raise no message box.
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();

    // Print options cancelled: nothing is printed.
    PrintedFile.clear();
    // Removing the earlier file first means the exists check below can only pass if nothing new is
    // written.
    QFile::remove(Path("composite.pdf"));
    form.findChild<QAction*>("Printz3")->trigger();
    EXPECT_FALSE(QFile::exists(Path("composite.pdf")));
}

TEST_F(CalculatorReports, TheCompositePreviewDrawsTheReportAndPrintsWhenAsked)
{
    TCompositeTLForm& form = Composite();
    // Page index 1 is the page the preview shows. The later printout is expected to contain
    // "Octave Band Centre Frequency (Hz)" from it.
    form.PageControl2->setCurrentIndex(1);
    int draws = 0;
    // The hook replaces running the preview modally. Showing it and processing events lets it
    // paint, so DrawCount reflects real drawing.
    form.RunPreview = [&](TForm4& preview) {
        preview.show();
        QApplication::processEvents();
        draws = preview.DrawCount();
        return static_cast<int>(QDialog::Rejected);
    };
    form.findChild<QToolButton*>("SBPrintPreview")->click();
    EXPECT_GE(draws, 1);
    EXPECT_EQ(OptionsAsked, 0) << "closing the preview prints nothing";

    // Accepted means "print from the preview", which must ask for print options exactly once.
    form.RunPreview = [](TForm4&) { return static_cast<int>(QDialog::Accepted); };
    PrintedFile = Path("from-preview.pdf");
    form.findChild<QAction*>("Printz2")->trigger();
    EXPECT_EQ(OptionsAsked, 1);
    EXPECT_TRUE(PdfText(PrintedFile).contains("Octave Band Centre Frequency (Hz)")) << "the page shown";
}

TEST_F(CalculatorReports, TheCompositePdfTakesTheFilesNameAndReplacesNothingUnasked)
{
    TCompositeTLForm& form = Composite();
    // The save-name question is answered in code, so CTLSave1click writes facade.crv without a
    // dialog.
    form.AskSaveFileName = [this](QWidget*, const QString&) { return Path("facade.crv"); };
    form.CTLSave1click();
    const QByteArray saved = Contents(Path("facade.crv"));
    ASSERT_FALSE(saved.isEmpty());

    QString proposed;
    form.RunPdfDialog = [&](TCtlPDFDialog& dialog) {
        // Records the name the dialog offers, which is expected to be the saved file's name with
        // .pdf in place of .crv.
        proposed = dialog.EdCTLFileName->text();
        // The composite file's own name: the report goes beside it, never over it.
        dialog.EdCTLFileName->setText("facade.crv");
        return static_cast<int>(QDialog::Accepted);
    };
    form.findChild<QToolButton*>("SBMakePDF")->click();
    EXPECT_EQ(proposed, Path("facade.pdf"));
    // The composite file must be byte-for-byte unchanged even though its own name was typed.
    EXPECT_EQ(Contents(Path("facade.crv")), saved);
    ASSERT_TRUE(QFile::exists(Path("facade.pdf")));
    EXPECT_TRUE(PdfText(Path("facade.pdf")).contains("Window"));
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();

    // An earlier report is replaced only when the user agrees.
    form.RunPdfDialog = [&](TCtlPDFDialog&) { return static_cast<int>(QDialog::Accepted); };
    const QByteArray earlier = Contents(Path("facade.pdf"));
    // Declining the overwrite question must show exactly one message naming facade.pdf and leave
    // its earlier bytes in place.
    messages.Answer = false;
    form.findChild<QAction*>("SaveandPDF1")->trigger();
    ASSERT_EQ(messages.Shown.size(), 1);
    EXPECT_TRUE(messages.Shown.front().contains("facade.pdf"));
    EXPECT_EQ(Contents(Path("facade.pdf")), earlier);

    // Cancel writes nothing.
    form.RunPdfDialog = [&](TCtlPDFDialog& dialog) {
        // The name is changed before Rejected, showing that a cancelled dialog's text is ignored.
        dialog.EdCTLFileName->setText("cancelled");
        return static_cast<int>(QDialog::Rejected);
    };
    form.findChild<QAction*>("SaveandPDFz1")->trigger();
    EXPECT_FALSE(QFile::exists(Path("cancelled.pdf")));
}

TEST_F(CalculatorReports, SaveAndPdfWritesTheCompositeFileAndItsReportSideBySide)
{
    TCompositeTLForm& form = Composite();
    // Set directly, without saving, so the form treats facade.crv as its current file.
    form.SaveFileName = Path("facade.crv");
    {
        QFile other(Path("other.crv"));
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write("another calculation");
    }
    // SaveAndPdfResult is the dialog result that saves the composite file as well as the report. A
    // typed "combined" yields combined.crv and combined.pdf.
    auto saveAndPdf = [&](const QString& typed) {
        form.RunPdfDialog = [typed](TCtlPDFDialog& dialog) {
            dialog.EdCTLFileName->setText(typed);
            return TCtlPDFDialog::SaveAndPdfResult;
        };
        form.SBMakePDFClick();
    };

    // Another calculation's file is not replaced unasked: neither file is written.
    messages.Answer = false;
    // "other.pdf" implies other.crv, which already exists. Declining the one question leaves
    // other.crv untouched and writes no PDF.
    saveAndPdf("other.pdf");
    EXPECT_EQ(Contents(Path("other.crv")), "another calculation");
    EXPECT_FALSE(QFile::exists(Path("other.pdf")));
    EXPECT_EQ(messages.Shown.size(), 1);

    messages.Shown.clear();
    saveAndPdf("combined");
    ASSERT_TRUE(QFile::exists(Path("combined.crv")));
    ASSERT_TRUE(QFile::exists(Path("combined.pdf")));
    // The form's current file follows the newly saved one.
    EXPECT_EQ(form.SaveFileName, Path("combined.crv"));
    TCompositeTL read;
    TJobInfo job;
    // Reading the file back checks its content, not just its existence: element 2 is named
    // "Window" and element 1 has area 2.
    OpenCompositeFile(Path("combined.crv").toStdString(), read, job);
    EXPECT_EQ(read.State.ElementNames[2], "Window");
    EXPECT_EQ(read.Data.Areas[1], 2);
    EXPECT_TRUE(PdfText(Path("combined.pdf")).contains("Door"));
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
}

// The calculator as the main window makes it, with none of its own hooks replaced: its
// reports go through the main window's print options, preview and printer, its PDF
// dialog is shown by the calculator itself, and About opens the program's about box.
TEST_F(CalculatorReports, TheCompositeReportsWorkInTheCalculatorTheProgramMakes)
{
    // Composite() is not used, so the form's hooks stay as the program set them, and no explicit
    // CTLCalculate is called.
    TCompositeTLForm& form = window->CompositeCalculator();
    PutFlatLine(form.Composite, 0, "Wall", 10, 45);
    PutFlatLine(form.Composite, 1, "Door", 2, 25);
    QPrinter* asked = nullptr;
    // Wraps the fixture's hook to record which printer is passed, so the test can compare it with
    // window->Printer.
    window->AskPrintOptions = [&](QWidget* parent, QPrinter& printer) {
        asked = &printer;
        return PrintOptions(parent, printer);
    };
    PrintedFile = Path("printed.pdf");
    form.findChild<QToolButton*>("printspeedbutton")->click();
    EXPECT_TRUE(PdfText(PrintedFile).contains("Door 2.0"));
    EXPECT_EQ(asked, window->Printer.get()) << "the printer the program's reports go to";

    int previews = 0;
    window->RunPreview = [&](TForm4& preview) {
        preview.show();
        QApplication::processEvents();
        // Counts only previews that drew at least once.
        previews += preview.DrawCount() > 0;
        return static_cast<int>(QDialog::Accepted); // and print from it
    };
    PrintedFile = Path("from-preview.pdf");
    form.findChild<QAction*>("Printz2")->trigger();
    EXPECT_EQ(previews, 1);
    EXPECT_TRUE(PdfText(PrintedFile).contains("Wall 10.0"));

    // The PDF dialog, answered as the user does while it waits for them.
    auto answerPdfDialog = [](const QString& typed, bool saveToo) {
        QTimer::singleShot(0, [typed, saveToo] {
            // ASSERT_NE inside the lambda returns only from the lambda, not from the test.
            auto* dialog = qobject_cast<TCtlPDFDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->EdCTLFileName->setText(typed);
            (saveToo ? dialog->SaveandPDF2 : dialog->OKBtn)->click();
        });
    };
    answerPdfDialog(Path("facade.pdf"), false);
    form.findChild<QToolButton*>("SBMakePDF")->click();
    EXPECT_TRUE(PdfText(Path("facade.pdf")).contains("Composite Transmission Loss Calculation"));
    // Typing both.pdf with saving requested must also produce both.crv beside it.
    answerPdfDialog(Path("both.pdf"), true);
    form.findChild<QAction*>("SaveandPDFz1")->trigger();
    EXPECT_TRUE(QFile::exists(Path("both.crv")));
    EXPECT_TRUE(PdfText(Path("both.pdf")).contains("Wall"));
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();

    int abouts = 0;
    // Replacing RunAboutBox keeps the about box from blocking and counts how many times it opens.
    window->RunAboutBox = [&](TAboutBox&) { ++abouts; };
    QAction* about = form.findChild<QAction*>("HelpaboutOrvelz1");
    EXPECT_TRUE(about->isEnabled());
    about->trigger();
    EXPECT_EQ(abouts, 1);
}

TEST_F(CalculatorReports, TheOutdoorIndoorPrintoutCarriesTheCalculationAndTheJobsInitials)
{
    // A roof in the main window does not make the calculator's report one of rain noise.
    window->TsPartitionType->setCurrentIndex(PartitionType::Roof);
    window->Calculate();
    TFmIndoorOutDoorCalc& calculator = *window->FmIndoorOutDoorCalc;
    // Shown and events processed before the enabled state of SbPrint is checked.
    calculator.show();
    QApplication::processEvents();
    EXPECT_TRUE(calculator.SbPrint->isEnabled());
    TOutdoorIndoorCalc& data = calculator.OutdoorIndoorData;
    // Every band of Lpinc is filled with 70, and facade element 0 gets R = 30. PutDataOnForm
    // copies these onto the form so that Recalculate uses them.
    data.Lpinc.fill(70);
    data.Facade[0].Description = "Window";
    data.Facade[0].R.fill(30);
    calculator.PutDataOnForm();
    calculator.EdTitle->setText("Bedroom 2");
    calculator.MemoCalc->setPlainText("Facing the ring road");
    // Printing relies on a successful recalculation, so failure stops the test here.
    ASSERT_TRUE(calculator.Recalculate());

    PrintedFile = Path("outdoor.pdf");
    calculator.SbPrint->click();
    const QString text = PdfText(PrintedFile);
    for (const char* expected :
         {"Title :Bedroom 2", "Facing the ring road", "Initials:AB", "Incident sound level (freefield)",
          "Element 1 ,Window STL", "Receiver", "Room sound level",
          "Outdoor To Indoor Sound Transmission Calculation (v8.0.12)"})
        EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();
    // Rounded with std::nearbyint so the value matches the whole number the report prints.
    const QString roomLevel = QString::number(std::nearbyint(calculator.Results.RoomSingleNumber));
    // "Room sound level" must be followed by seven numbers and then the rounded single number,
    // matched as a whole word.
    EXPECT_TRUE(text.contains(QRegularExpression("Room sound level( -?[0-9.]+){7} " + roomLevel + "\\b")))
        << roomLevel.toStdString() << "\n"
        << text.toStdString();
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();

    // The preview draws the report; closed, it prints nothing.
    int draws = 0;
    window->RunPreview = [&](TForm4& preview) {
        preview.show();
        QApplication::processEvents();
        draws = preview.DrawCount();
        return static_cast<int>(QDialog::Rejected);
    };
    // A snapshot is taken because the print above has already asked once. The preview must add
    // nothing.
    const int asked = OptionsAsked;
    calculator.SBPrintPreview->click();
    EXPECT_GE(draws, 1);
    EXPECT_EQ(OptionsAsked, asked);
}

} // namespace
