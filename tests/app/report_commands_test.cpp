// The main window's report commands: "Save and PDF" from the menu and from the PDF
// dialog, the PDF tool button, the preview and the printer, each writing where the user
// expects and nothing over a file without asking.

#include "main_window_fixture.h"
#include "pdf_text.h"

#include "app/cross_section_geometry.h"
#include "app/panel_page.h"
#include "app/program_settings.h"
#include "app/results_chart.h"

#include "reports/construction_report_data.h"
#include "reports/pdf_dialog.h"
#include "reports/preview_window.h"

#include "engine/project_file.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ReportCommands : public MainWindowTest {
  protected:
    TForm1& Start()
    {
        OpenWindow("en_AU", [this](TForm1& form) {
            form.AskSaveFileName = [this](QWidget*, const QString& title, const QString&) {
                SaveTitles << title;
                return NextSaveName;
            };
        });
        window->TxtJobName->setText("Party wall");
        window->PanelPages[0]->Layers[0].SeNumLinings->setValue(2);
        window->Calculate();
        return *window;
    }

    QString Path(const QString& name) const { return folder_.filePath(name); }

    // The rating the window shows, "Rw 33" or "STC 35", as one run of words.
    static QString ShownRating(const TForm1& form) { return form.LbSTC->text().simplified(); }

    QTemporaryDir folder_;
    QString NextSaveName;
    QStringList SaveTitles;

  private:
};

TEST_F(ReportCommands, SaveAndPdfWritesTheProjectAndItsReportSideBySide)
{
    TForm1& form = Start();
    NextSaveName = Path("wall.oxl");
    form.Saveandpdf1->trigger();
    EXPECT_EQ(SaveTitles, QStringList{"PDF Save As"});
    ASSERT_TRUE(QFile::exists(Path("wall.oxl")));
    ASSERT_TRUE(QFile::exists(Path("wall.pdf")));
    EXPECT_NO_THROW(OpenProjectFile(Path("wall.oxl").toStdString(), form.Project()));
    EXPECT_EQ(state.ProgramSettings.RecentFiles[0], Path("wall.oxl").toStdString());

    const QString text = PdfText(Path("wall.pdf"));
    EXPECT_TRUE(text.contains("Sound Insulation Prediction")) << text.toStdString();
    EXPECT_TRUE(text.contains("Job Name:Party wall")) << text.toStdString();
    EXPECT_TRUE(text.contains("wall.oxl")) << "the project's name in the header";
    // The headline rating as the window shows it, with its value.
    const QStringList rating = ShownRating(form).split(' ');
    ASSERT_EQ(rating.size(), 2) << ShownRating(form).toStdString();
    EXPECT_TRUE(text.contains(rating[0] + " " + rating[1])) << ShownRating(form).toStdString() << "\n"
                                                            << text.toStdString();
    // The band values of the results table, 50 Hz first.
    const QString firstBand = QString::number(std::nearbyint(form.CurrentResult.ResultSpectrum[4]));
    EXPECT_TRUE(text.contains("50 " + firstBand)) << text.toStdString();
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
}

TEST_F(ReportCommands, SaveAndPdfNeverWritesTheReportOverTheProject)
{
    TForm1& form = Start();
    // A project saved under a PDF's name: the report takes another name beside it.
    NextSaveName = Path("wall.pdf");
    form.Saveandpdf1->trigger();
    EXPECT_NO_THROW(OpenProjectFile(Path("wall.pdf").toStdString(), form.Project()));
    ASSERT_TRUE(QFile::exists(Path("wall.pdf.pdf")));
    EXPECT_TRUE(Contents(Path("wall.pdf.pdf")).startsWith("%PDF"));
}

TEST_F(ReportCommands, SaveAndPdfAsksBeforeReplacingAnEarlierReport)
{
    TForm1& form = Start();
    {
        QFile earlier(Path("wall.pdf"));
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier report");
    }
    NextSaveName = Path("wall.oxl");
    messages.Answer = false;
    form.Saveandpdf1->trigger();
    ASSERT_EQ(messages.Shown.size(), 1);
    EXPECT_TRUE(messages.Shown.front().contains("wall.pdf"));
    EXPECT_EQ(Contents(Path("wall.pdf")), "earlier report");
    EXPECT_TRUE(QFile::exists(Path("wall.oxl"))) << "the project is saved all the same";

    // Cancelling the save dialog writes nothing at all.
    NextSaveName.clear();
    form.Saveandpdf1->trigger();
    EXPECT_EQ(messages.Shown.size(), 1);
}

TEST_F(ReportCommands, PdfButtonProposesTheProjectNameAndWritesWhatIsTyped)
{
    TForm1& form = Start();
    NextSaveName = Path("wall.oxl");
    form.SaveAs1->trigger();
    const QByteArray project = Contents(Path("wall.oxl"));

    QString proposed;
    form.RunPdfDialog = [&](TPDFDialog& dialog) {
        proposed = dialog.EdFileName->text();
        // The name of the project itself: the report goes beside it, not over it.
        dialog.EdFileName->setText("wall.oxl");
        return static_cast<int>(QDialog::Accepted);
    };
    form.SBMakePDF->click();
    EXPECT_EQ(proposed, Path("wall.pdf"));
    EXPECT_EQ(Contents(Path("wall.oxl")), project);
    ASSERT_TRUE(QFile::exists(Path("wall.pdf")));

    // A name without an ending gains ".pdf" and stands in the project's folder.
    form.RunPdfDialog = [&](TPDFDialog& dialog) {
        dialog.EdFileName->setText("summary");
        return static_cast<int>(QDialog::Accepted);
    };
    form.SBMakePDF->click();
    EXPECT_TRUE(QFile::exists(Path("summary.pdf")));

    // Cancel writes nothing.
    form.RunPdfDialog = [&](TPDFDialog& dialog) {
        dialog.EdFileName->setText("cancelled");
        return static_cast<int>(QDialog::Rejected);
    };
    form.SBMakePDF->click();
    EXPECT_FALSE(QFile::exists(Path("cancelled.pdf")));
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
}

// The report names the file of the construction it shows: the one saved or opened, none
// for a new construction.
TEST_F(ReportCommands, TheReportNamesTheFileOfTheConstructionShown)
{
    TForm1& form = Start();
    EXPECT_EQ(form.ConstructionReport().ProjectFileName, "") << "before any save";
    NextSaveName = Path("wall.oxl");
    form.SaveAs1->trigger();
    EXPECT_EQ(QString::fromStdString(form.ConstructionReport().ProjectFileName), Path("wall.oxl"));

    messages.SaveAnswer = SaveChoice::Discard;
    form.New1->trigger();
    EXPECT_EQ(form.ConstructionReport().ProjectFileName, "") << "after New";
    form.RunPdfDialog = [&](TPDFDialog& dialog) {
        dialog.EdFileName->setText(Path("new.pdf"));
        return static_cast<int>(QDialog::Accepted);
    };
    form.SBMakePDF->click();
    ASSERT_TRUE(QFile::exists(Path("new.pdf")));
    EXPECT_FALSE(PdfText(Path("new.pdf")).contains("wall.oxl")) << "the new construction has no file";

    ASSERT_TRUE(form.OpenXMLRoutine(Path("wall.oxl")));
    EXPECT_EQ(QString::fromStdString(form.ConstructionReport().ProjectFileName), Path("wall.oxl"));
}

// After New nothing is named after the project shown before: the save and PDF dialogs
// propose the initial name, and the PDF dialog's "Save and PDF" asks before it replaces
// the earlier project as it asks before replacing any file.
TEST_F(ReportCommands, AfterNewNothingIsNamedAfterThePreviousProject)
{
    TForm1& form = Start();
    NextSaveName = Path("p1.oxl");
    form.SaveAs1->trigger();
    const QByteArray earlier = Contents(Path("p1.oxl"));
    messages.SaveAnswer = SaveChoice::Discard;
    form.New1->trigger();

    QString proposed;
    form.RunPdfDialog = [&](TPDFDialog& dialog) {
        proposed = dialog.EdFileName->text();
        dialog.EdFileName->setText(Path("p1.pdf"));
        messages.Answer = false;
        dialog.SaveandPDF2->click();
        return dialog.result();
    };
    form.SBMakePDF->click();
    EXPECT_EQ(QFileInfo(proposed).fileName(), "orvel.pdf");
    ASSERT_EQ(messages.Shown.size(), 1);
    EXPECT_TRUE(messages.Shown.front().contains("p1.oxl")) << messages.Shown.front().toStdString();
    EXPECT_EQ(Contents(Path("p1.oxl")), earlier);
    EXPECT_FALSE(QFile::exists(Path("p1.pdf")));

    QString proposedProject;
    form.AskSaveFileName = [&](QWidget*, const QString&, const QString& name) {
        proposedProject = name;
        return QString();
    };
    form.SaveAs1->trigger();
    EXPECT_EQ(proposedProject, "orvel");
    EXPECT_FALSE(form.OpenFileName.endsWith("p1.oxl")) << form.OpenFileName.toStdString();
}

// A construction with nothing to rate (a porous layer without thickness) is reported with
// "-" for its ratings and its bands, as the window shows it.
TEST_F(ReportCommands, TheReportGivesNoRatingWhereThereIsNothingToRate)
{
    TForm1& form = Start();
    form.Construction.FacingMaterial.Thickness = 0;
    form.PcConstruction->setCurrentIndex(ConstructionPage::Facing);
    ASSERT_TRUE(form.CurrentResult.NothingToRate);
    form.RunPdfDialog = [&](TPDFDialog& dialog) {
        dialog.EdFileName->setText(Path("porous.pdf"));
        return static_cast<int>(QDialog::Accepted);
    };
    form.SBMakePDF->click();
    const QString text = PdfText(Path("porous.pdf")).simplified();
    EXPECT_TRUE(text.contains("Rw - dB")) << text.toStdString();
    EXPECT_FALSE(text.contains("Rw 0")) << text.toStdString();
    // Nor does it give band values: each band of the table reads "-".
    for (const char* band : {"50 -", "1000 -", "5000 -"})
        EXPECT_TRUE(text.contains(band)) << band << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains("5000 0")) << text.toStdString();
    // Its chart draws what the window's draws: no curve of the construction.
    for (const TReportChartSeries& series : form.ConstructionReport().Chart.Series)
        EXPECT_NE(series.Title, form.Chart1->SeriesTitle(ChartSeries::Result)) << series.Title.toStdString();
}

TEST_F(ReportCommands, DialogSaveAndPdfSavesBothOnceAndClosesAsCancelled)
{
    TForm1& form = Start();
    NextSaveName = Path("first.oxl");
    form.SaveAs1->trigger();

    int result = -1;
    form.RunPdfDialog = [&](TPDFDialog& dialog) {
        dialog.EdFileName->setText("second");
        dialog.SaveandPDF2->click();
        result = dialog.result();
        return result;
    };
    form.SBMakePDF->click();
    EXPECT_EQ(result, QDialog::Rejected) << "the command that opened the dialog writes nothing more";
    ASSERT_TRUE(QFile::exists(Path("second.oxl")));
    ASSERT_TRUE(QFile::exists(Path("second.pdf")));
    EXPECT_NO_THROW(OpenProjectFile(Path("second.oxl").toStdString(), form.Project()));
    EXPECT_EQ(form.SaveFileName, Path("second.oxl"));
    EXPECT_EQ(form.OpenFileName, Path("second.oxl"));
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
}

TEST_F(ReportCommands, DialogSaveAndPdfKeepsAnotherProjectUnlessTheUserAgrees)
{
    TForm1& form = Start();
    NextSaveName = Path("mine.oxl");
    form.SaveAs1->trigger();
    {
        QFile other(Path("theirs.oxl"));
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write("another project");
    }
    bool stillOpen = false;
    form.RunPdfDialog = [&](TPDFDialog& dialog) {
        dialog.show();
        dialog.EdFileName->setText("theirs.pdf");
        messages.Answer = false;
        dialog.SaveandPDF2->click();
        stillOpen = dialog.isVisible();
        return static_cast<int>(QDialog::Rejected);
    };
    form.SBMakePDF->click();
    EXPECT_TRUE(stillOpen) << "the dialog waits for another name";
    EXPECT_EQ(Contents(Path("theirs.oxl")), "another project");
    EXPECT_FALSE(QFile::exists(Path("theirs.pdf")));
    ASSERT_EQ(messages.Shown.size(), 1);
    EXPECT_TRUE(messages.Shown.front().contains("theirs.oxl"));
}

// A project whose name is not valid UTF-8 ("caf\xE9.oxl", shown with U+FFFD) gets its PDF
// beside it under the same bytes, by each command that writes one; an earlier PDF there is
// replaced only when the user agrees.
TEST_F(ReportCommands, APdfTakesTheBytesOfAProjectNameThatIsNotUtf8)
{
    TForm1& form = Start();
    const fs::path folder = folder_.path().toStdString();
    const fs::path project = folder / "caf\xE9.oxl";
    const fs::path pdf = folder / "caf\xE9.pdf";
    SaveProjectFile(project, form.Project());
    const QString shown = QFile::decodeName(QByteArray::fromStdString(project.string()));
    ASSERT_TRUE(form.OpenXMLRoutine(shown));
    const auto listing = [&folder] {
        std::set<fs::path> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            names.insert(entry.path().filename());
        return names;
    };
    const auto proposedName = [](TPDFDialog&) { return static_cast<int>(QDialog::Accepted); };
    const auto dialogSaveAndPdf = [](TPDFDialog& dialog) {
        dialog.SaveandPDF2->click();
        return dialog.result();
    };
    struct Case {
        const char* name;
        std::function<void()> write;
    };
    const Case cases[] = {
        {"the PDF button",
         [&] {
             form.RunPdfDialog = proposedName;
             form.SBMakePDF->click();
         }},
        {"the dialog's Save and PDF",
         [&] {
             form.RunPdfDialog = dialogSaveAndPdf;
             form.SBMakePDF->click();
         }},
        {"Save and PDF",
         [&] {
             NextSaveName = shown;
             form.Saveandpdf1->trigger();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(pdf);
        messages.Shown.clear();
        c.write();
        EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
        EXPECT_EQ(listing(), (std::set<fs::path>{project.filename(), pdf.filename()}));
        EXPECT_TRUE(ReadBytes(pdf).starts_with("%PDF"));
    }

    std::ofstream(pdf, std::ios::binary | std::ios::trunc) << "earlier report";
    messages.Answer = false;
    form.RunPdfDialog = proposedName;
    form.SBMakePDF->click();
    ASSERT_EQ(messages.Shown.size(), 1);
    EXPECT_TRUE(messages.Shown.front().contains(" already exists.")) << messages.Shown.front().toStdString();
    EXPECT_EQ(ReadBytes(pdf), "earlier report");
}

TEST_F(ReportCommands, PreviewDrawsOnePageAndPrintsOnlyWhenAsked)
{
    TForm1& form = Start();
    int pages = 0;
    int draws = 0;
    int printDialogs = 0;
    form.AskPrintOptions = [&](QWidget*, QPrinter&) {
        ++printDialogs;
        return false;
    };
    form.RunPreview = [&](TForm4& preview) {
        preview.show();
        QApplication::processEvents();
        pages = preview.PageCount();
        draws = preview.DrawCount();
        return static_cast<int>(QDialog::Rejected);
    };
    form.SBPrintPreview->click();
    EXPECT_EQ(pages, 1);
    EXPECT_GE(draws, 1);
    EXPECT_EQ(printDialogs, 0);

    form.RunPreview = [](TForm4&) { return static_cast<int>(QDialog::Accepted); };
    form.MiPreview->trigger();
    EXPECT_EQ(printDialogs, 1);
}

TEST_F(ReportCommands, PrintingGoesThroughThePrintOptionsToThePrinter)
{
    TForm1& form = Start();
    const QString printed = Path("printed.pdf");
    form.AskPrintOptions = [&](QWidget*, QPrinter& printer) {
        // No printer on a test machine: the options send the page to a file.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return true;
    };
    form.Print2->trigger();
    ASSERT_TRUE(QFile::exists(printed));
    EXPECT_TRUE(PdfText(printed).contains("Sound Insulation Prediction"));
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
}

} // namespace

TEST_F(ReportCommands, TheReportShowsThePictureTheWindowLastDrew)
{
    TForm1& form = Start();
    struct Case {
        int Type;
        int Page;
        std::uint8_t Kind;
    };
    for (const Case& c : {Case{2, 1, DrawKinds::DoubleFloor}, Case{0, 0, DrawKinds::SingleWall},
                          Case{3, 0, DrawKinds::SingleRoof}}) {
        form.TsPartitionType->setCurrentIndex(c.Type);
        form.PcConstruction->setCurrentIndex(c.Page);
        form.Calculate();
        QApplication::processEvents();
        const TConstructionReport report = form.ConstructionReport();
        EXPECT_EQ(form.CrossSection.DrawKind, c.Kind);
        EXPECT_EQ(report.DrawKind, form.CrossSection.DrawKind);
        // The section is drawn from the assemblies the window drew from.
        EXPECT_DOUBLE_EQ(PartitionDepth(report.DrawKind, report.Construction, report.Section.Assemblies),
                         form.PartitionDepth());
    }
}
