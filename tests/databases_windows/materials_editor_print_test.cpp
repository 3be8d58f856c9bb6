// The materials editor's Print and Print preview: the active page's list through the
// report writer, printed from copies so that no list changes.

#include "tests/databases_windows/editor_fixture.h"

#include "reports/materials_report.h"
#include "reports/preview_window.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>

namespace {

// The fields the floor-covering model computes: what a recomputation would change.
struct TComputedFields {
    spectrum DeltaL;
    spectrum CalculatedDeltaL;
    double DynamicStiffness;
    double ResonanceFrequency;
    std::int32_t Tag;
    // The defaulted equality compares every member, so two vectors built by FloorCoverFields are
    // equal only when no computed field of any floor covering has changed.
    friend bool operator==(const TComputedFields&, const TComputedFields&) = default;
};

// Collects items 0 through LastFloorCover inclusive, so a list whose LastFloorCover is -1 gives an
// empty vector.
std::vector<TComputedFields> FloorCoverFields(const TMaterialsList& list)
{
    std::vector<TComputedFields> fields;
    for (int i = 0; i <= list.LastFloorCover; ++i) {
        const TFloorCover& c = list.FloorCoverItems[static_cast<std::size_t>(i)];
        fields.push_back({c.DeltaL, c.CalculatedDeltaL, c.DynamicStiffness, c.ResonanceFrequency, c.Tag});
    }
    return fields;
}

// Runs pdftotext with -layout on the file, writing its text to standard output ("-"); the call
// waits at most 30000 ms and returns whatever the process wrote, decoded as UTF-8.
QString PdfText(const fs::path& file)
{
    QProcess process;
    process.start("pdftotext", {"-layout", QString::fromStdString(file.string()), "-"});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct EditorPrintFixture : EditorFixture {
    // The editor with its printer writing PDF into the scratch folder, the print options
    // answered by `printOptions`.
    TMaterialsEditorForm& OpenForPrinting()
    {
        TMaterialsEditorForm& e = Open();
        // A high-resolution PDF printer takes the editor's place, so each print writes the file at
        // `pdf` rather than going to a device.
        e.Printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
        e.Printer->setOutputFormat(QPrinter::PdfFormat);
        e.Printer->setOutputFileName(QString::fromStdString(pdf.string()));
        // Replaces the print options question: each call adds one to optionsAsked and returns
        // printOptions, read when the call is made.
        e.AskPrintOptions = [this](QWidget*, QPrinter&) {
            ++optionsAsked;
            return printOptions;
        };
        e.RatingFloorPartition.FloorLength = 4;
        e.RatingFloorPartition.FloorWidth = 3;
        e.RatingFloorJoist.Width = 0.045;
        return e;
    }
    // Every test prints to this one file name, so whether it exists afterwards shows whether
    // anything was printed.
    fs::path pdf = scratch / "list.pdf";
    bool printOptions = true;
    int optionsAsked = 0;
};

} // namespace

// Page 3 is the floor coverings page, whose records carry the computed fields that a print must
// not recompute in either the working or the program list.
TEST_F(EditorPrintFixture, PrintingTheFloorCoveringsLeavesEveryListAsItWas)
{
    TMaterialsEditorForm& e = OpenForPrinting();
    e.TFEPageControl->setCurrentIndex(3);
    const auto working = FloorCoverFields(Lists().WorkingList);
    const auto program = FloorCoverFields(Lists().ProgramList);
    // At least two coverings are needed so the order of the first two names in the PDF can be
    // compared.
    ASSERT_GT(working.size(), 1u);

    e.Print1->trigger();

    EXPECT_TRUE(boxes.Shown.isEmpty()) << boxes.Shown.join('\n').toStdString();
    EXPECT_EQ(FloorCoverFields(Lists().WorkingList), working);
    EXPECT_EQ(FloorCoverFields(Lists().ProgramList), program);
    // The printed list is the page's, in the grid's order (rows from 1).
    const QString text = PdfText(pdf);
    const QString first = e.Pages[3].Grid->item(1, 0)->text();
    const QString second = e.Pages[3].Grid->item(2, 0)->text();
    ASSERT_FALSE(first.isEmpty());
    EXPECT_TRUE(text.contains("Floor Cover")) << text.toStdString();
    EXPECT_LT(text.indexOf(first), text.indexOf(second)) << text.toStdString();
}

TEST_F(EditorPrintFixture, DecliningThePrintOptionsPrintsNothing)
{
    // The options lambda reads this member when it is called, so setting it before opening is
    // enough.
    printOptions = false;
    TMaterialsEditorForm& e = OpenForPrinting();
    e.Print1->trigger();
    EXPECT_EQ(optionsAsked, 1);
    // One question was asked and refused, and no PDF was written.
    EXPECT_FALSE(fs::exists(pdf));
}

TEST_F(EditorPrintFixture, ThePreviewShowsTheListAndPrintsWhenAskedTo)
{
    // Rejected runs first: an Accepted run first would leave a PDF behind and make the Rejected
    // run's fs::exists check fail.
    for (const int answer : {int(QDialog::Rejected), int(QDialog::Accepted)}) {
        SCOPED_TRACE(answer);
        // The fixture outlives each pass, so the counter is reset before the editor is opened
        // again.
        optionsAsked = 0;
        TMaterialsEditorForm& e = OpenForPrinting();
        e.TFEPageControl->setCurrentIndex(1);
        int pages = 0;
        // Replaces the modal run of the preview: shows it, lets queued events run so its pages
        // exist, records the page count and returns the answer as the dialog's result.
        e.RunPreview = [&](TForm4& preview) {
            preview.show();
            QApplication::processEvents();
            pages = preview.PageCount();
            return answer;
        };
        e.PrintPreview1->trigger();
        EXPECT_GE(pages, 1);
        EXPECT_EQ(optionsAsked, answer == QDialog::Accepted ? 1 : 0);
        EXPECT_EQ(fs::exists(pdf), answer == QDialog::Accepted);
    }
}

TEST_F(EditorPrintFixture, TheReportTakesTheActivePagesListAndTheEditorsTitle)
{
    // A known program title is set so the test can see that the report carries the editor's own
    // title while the program's title stays unchanged.
    texts.ReportTexts.Title = "Sound Insulation Prediction";
    const std::string programTitle = texts.ReportTexts.Title;
    TMaterialsEditorForm& e = OpenForPrinting();
    // Page 4 is the absorbers page.
    e.TFEPageControl->setCurrentIndex(4);
    const TMaterialsReport report = e.MaterialsReport();
    EXPECT_EQ(report.ActivePage, MaterialsReportPage::Absorbers);
    // AbsorptionViewLast is the last view index, so the report holds one more entry than that
    // value.
    EXPECT_EQ(static_cast<int>(report.Absorbers.size()), Lists().View.AbsorptionViewLast + 1);
    EXPECT_EQ(report.ListFile, files.OrvelAbsorptionFile.string());
    EXPECT_EQ(report.Texts.ReportTexts.Title, "ORVEL Materials Editor");
    // Showing the editor leaves the title of the construction report as it was.
    EXPECT_EQ(texts.ReportTexts.Title, programTitle);
    EXPECT_EQ(e.Print1->text(), "Print");
    EXPECT_EQ(e.PrintPreview1->text(), "Print preview");
}
