// Real PDF files of the construction report, written offscreen without a printer and
// read back with poppler's pdfinfo and pdftotext.

#include "materials_report_fixture.h"
#include "report_fixture.h"

#include "languages/chinese_texts.h"
#include "reports/print_report.h"
#include "reports/report_page.h"

#include <QDir>
#include <QPrinter>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using report_fixture::WallReport;

// The output of a poppler tool; fails the test when the tool cannot run.
QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Waiting is capped at 30 seconds, and a timeout, a crash and a nonzero exit code all count as
    // failure.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        // ADD_FAILURE does not stop the test, so the caller goes on with an empty string and its
        // own checks on that text fail as well.
        ADD_FAILURE() << program.toStdString()
                      << " failed (poppler-utils is installed by scripts/install-dependencies.sh): "
                      << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString PdfText(const QString& file)
{
    // The -layout option keeps a table row's columns on one line, so a band's frequency and value
    // can be matched together; "-" sends the text to standard output, which Run reads.
    return Run("pdftotext", {"-layout", "-enc", "UTF-8", file, "-"});
}

QString PdfInfo(const QString& file)
{
    return Run("pdfinfo", {file});
}

// The lines of a text with their runs of blanks made single and their ends trimmed.
QStringList Lines(const QString& text)
{
    QStringList lines;
    // simplified turns the layout's padding between columns into single blanks, so patterns such
    // as "Rw 45 dB" match whatever the column widths are.
    for (const QString& line : text.split('\n'))
        lines << line.simplified();
    return lines;
}

class PdfReport : public ::testing::Test {
  protected:
    QString Write(const TConstructionReport& report, const QString& name,
                  std::optional<TPaper> paper = A4Paper(), CountrySetting region = CountrySetting::Australia)
    {
        const QString file = folder_.filePath(name);
        TReportBox box;
        box.PdfFile = file.toStdString();
        box.Region = region;
        // With no paper given, the overload without a paper is called, so the page size is chosen
        // by the print code from the default printer or the region.
        if (paper)
            PrintReport(ReportKinds::ConstructionPdf, TReportSources{&report}, box, *paper);
        else
            PrintReport(ReportKinds::ConstructionPdf, TReportSources{&report}, box);
        return file;
    }
    // Each test gets its own temporary folder, and every file a test writes goes into it.
    QTemporaryDir folder_;
};

TEST_F(PdfReport, OneA4PageWithTheTitleTheRatingsAndEveryBandValue)
{
    const QString file = Write(WallReport(), "wall.pdf");
    ASSERT_TRUE(QFile::exists(file));
    const QString info = PdfInfo(file);
    // The pattern requires the newline after the count, so a page count such as 12 does not pass
    // as 1.
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains("(A4)")) << info.toStdString();

    const QString text = PdfText(file);
    EXPECT_TRUE(text.contains("Sound Insulation Prediction (v8.0.12)")) << text.toStdString();
    const QStringList lines = Lines(text);
    auto hasLine = [&](const QString& pattern) {
        const QRegularExpression re(pattern);
        for (const QString& line : lines)
            if (re.match(line).hasMatch())
                return true;
        return false;
    };
    EXPECT_TRUE(hasLine("Rw 45 dB")) << text.toStdString();
    EXPECT_TRUE(hasLine("C -2 dB")) << text.toStdString();
    EXPECT_TRUE(hasLine("-7 dB")) << text.toStdString();
    EXPECT_TRUE(hasLine("47 dB")) << text.toStdString(); // DnT,w of 50 m³ behind 10 m²
    // Each band row begins with its centre frequency and its value.
    const char* const centres[] = {"50",   "63",   "80",   "100",  "125",  "160",  "200",
                                   "250",  "315",  "400",  "500",  "630",  "800",  "1000",
                                   "1250", "1600", "2000", "2500", "3150", "4000", "5000"};
    // Bands 4 to 24 are the 21 rows from 50 Hz to 5000 Hz, hence centres[band - 4]. For example,
    // band 4 gives BandValue 20.25, which rounds to "20", so the row must match "^50 20( |$)". The
    // closing group stops "20" from matching the start of a longer number.
    for (std::size_t band = 4; band <= 24; ++band) {
        const QString value = QString::number(std::nearbyint(report_fixture::BandValue(band)));
        EXPECT_TRUE(hasLine("^" + QString(centres[band - 4]) + " " + value + "( |$)"))
            << centres[band - 4] << " Hz " << value.toStdString();
    }
}

TEST_F(PdfReport, LetterPaperGivesALetterPage)
{
    const QString info = PdfInfo(Write(WallReport(), "letter.pdf", LetterPaper()));
    EXPECT_TRUE(info.contains("(letter)")) << info.toStdString();
}

TEST_F(PdfReport, WithoutAPrinterTheReportIsOnA4OrOnLetterInTheUsaAndCanada)
{
    // The region's paper is only checked on a machine with no default printer.
    if (DefaultPrinterPageSize())
        GTEST_SKIP() << "this machine has a default printer";
    const std::pair<CountrySetting, const char*> regions[] = {{CountrySetting::Australia, "(A4)"},
                                                              {CountrySetting::UK, "(A4)"},
                                                              {CountrySetting::USA, "(letter)"},
                                                              {CountrySetting::Canada, "(letter)"}};
    for (const auto& [region, page] : regions) {
        // Every pass writes default.pdf again and reads its page size before the next region
        // writes over it.
        const QString info = PdfInfo(Write(WallReport(), "default.pdf", std::nullopt, region));
        EXPECT_TRUE(info.contains(page)) << page << "\n" << info.toStdString();
    }
}

TEST_F(PdfReport, TextOfAnyScriptPrintsAsUnicode)
{
    TConstructionReport report = WallReport();
    report.Construction.CurrentJob.JobName = QString::fromUtf8("Łódź Győr 隔音").toStdString();
    report.Construction.CurrentJob.Notes = {QString::fromUtf8("ΔL ≥ 20 dB, 90° corner, 12 m²").toStdString()};
    const QString text = PdfText(Write(report, "unicode.pdf"));
    EXPECT_TRUE(text.contains(QString::fromUtf8("Łódź Győr 隔音"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("ΔL ≥ 20 dB, 90° corner, 12 m²"))) << text.toStdString();
    // The material data of the layers: density ρ and loss factor η.
    EXPECT_TRUE(text.contains(QString::fromUtf8("ρ:690"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("η:"))) << text.toStdString();
}

TEST_F(PdfReport, ChineseReportLabelsAreEmbeddedAsText)
{
    TConstructionReport report = WallReport();
    LanguageSettings settings;
    settings.ProgramVersion = "8.0";
    settings.ProgramRelease = 12;
    // The Chinese table texts take the place of the fixture's English ones, with the same version
    // settings as the fixture uses.
    SetChineseTableTexts(report.Texts, settings);
    report.Construction.CurrentJob.JobName = "Wall";
    const QString text = PdfText(Write(report, "chinese.pdf"));
    // pdftotext finds only text, so each label must be in the PDF as characters and not only as
    // drawn shapes.
    for (const char* label : {"隔聲性能估算", "工作名稱", "工作編號", "日期", "檔名", "頁數", "首字", "註譯"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(label))) << label << "\n" << text.toStdString();
}

TEST_F(PdfReport, AFailedWriteLeavesTheExistingFileWhole)
{
    const QString file = folder_.filePath("kept.pdf");
    {
        QFile existing(file);
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("earlier report");
    }
    TReportBox box;
    // The report goes to a folder that does not exist, so the write throws; kept.pdf is a
    // different file that the test checks afterwards.
    box.PdfFile = folder_.filePath("missing folder/new.pdf").toStdString();
    const TConstructionReport report = WallReport();
    EXPECT_ANY_THROW(PrintReport(ReportKinds::ConstructionPdf, TReportSources{&report}, box, A4Paper()));
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "earlier report");
    // The failed write must not create the missing folder either.
    EXPECT_FALSE(QDir(folder_.path()).exists("missing folder"));
}

} // namespace

// The materials report goes to a printer; a printer writing PDF shows its pages.
TEST_F(PdfReport, ALongMaterialsListGoesOnOverleafUnderItsHeading)
{
    // Sixty material rows are more than one A4 page holds, so the list continues on a second page.
    const TMaterialsReport report =
        materials_fixture::FilledReport(MaterialsReportPage::Materials, 60);
    QPrinter printer(QPrinter::HighResolution);
    // Giving the printer PDF output lets poppler read the printed pages back.
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString file = folder_.filePath("materials.pdf");
    printer.setOutputFileName(file);
    TReportBox box;
    box.Printer = &printer;
    TReportSources sources;
    sources.Materials = &report;
    PrintReport(ReportKinds::MaterialsPrinter, sources, box, A4Paper());

    const QString info = PdfInfo(file);
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2\\n"))) << info.toStdString();
    // pdftotext separates pages with a form feed.
    const QStringList pages = PdfText(file).split('\f');
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains("Date:")) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains("Item 0 ")) << pages[0].toStdString();
    // The date header appears only on the first page, while the "Materials" heading is printed
    // again above the rows continued overleaf.
    EXPECT_FALSE(pages[1].contains("Date:")) << pages[1].toStdString();
    EXPECT_TRUE(pages[1].contains("Materials")) << pages[1].toStdString();
    EXPECT_TRUE(pages[1].contains("Item 59 ")) << pages[1].toStdString();
}
