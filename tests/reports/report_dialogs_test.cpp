// The preview window and the PDF dialogs: browsing, the composite dialog's
// "Save and PDF" result and the preview drawn again when it becomes active.

#include "report_fixture.h"

#include "reports/pdf_dialog.h"
#include "reports/preview_window.h"
#include "reports/print_report.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The name a dialog's browse button proposes; the browse is then cancelled.
template <typename Dialog> QString ProposedName(Dialog& dialog)
{
    QString proposed;
    dialog.AskFileName = [&proposed](QWidget*, const QString& name) {
        proposed = name;
        return QString();
    };
    dialog.SpeedButton1->click();
    dialog.AskFileName = nullptr;
    return proposed;
}

// The dialogs' texts are the language's rows, which the window that opens them puts on
// (tests/app/language_dialog_texts_test.cpp).
TEST(PdfDialog, TheBrowseButton)
{
    TPDFDialog dialog;
    EXPECT_EQ(dialog.EdFileName->text(), "Orvel.pdf");

    dialog.ProjectFileName = "/jobs/wall.oxl";
    EXPECT_EQ(ProposedName(dialog), "/jobs/wall.pdf");
    EXPECT_EQ(dialog.EdFileName->text(), "Orvel.pdf") << "cancelling the browse leaves the name";
    dialog.AskFileName = [](QWidget*, const QString&) { return QStringLiteral("/jobs/chosen.pdf"); };
    dialog.SpeedButton1->click();
    EXPECT_EQ(dialog.EdFileName->text(), "/jobs/chosen.pdf");
}

TEST(CompositePdfDialog, SaveAndPdfClosesWithItsOwnResult)
{
    TCtlPDFDialog dialog;
    dialog.show();
    dialog.SaveandPDF2->click();
    EXPECT_EQ(dialog.result(), TCtlPDFDialog::SaveAndPdfResult);
    EXPECT_FALSE(dialog.isVisible());

    dialog.CompositeFileName = "/jobs/facade.crv";
    EXPECT_EQ(ProposedName(dialog), "/jobs/facade.pdf") << "the composite file's ending gives way to .pdf";
}

TEST(PreviewWindow, DrawsTheReportAndAgainWhenItBecomesActive)
{
    const TConstructionReport report = report_fixture::WallReport();
    TForm4 preview([&report](QPrinter& printer) {
        TReportBox box;
        box.Printer = &printer;
        PrintReport(ReportKinds::ConstructionPreview, TReportSources{&report}, box);
    });
    preview.show();
    QApplication::processEvents();
    EXPECT_EQ(preview.PageCount(), 1);
    const int drawn = preview.DrawCount();
    EXPECT_GE(drawn, 1);

    // Another window takes the focus, then the preview comes back.
    QWidget other;
    other.show();
    other.activateWindow();
    QApplication::processEvents();
    preview.activateWindow();
    QApplication::processEvents();
    if (!preview.isActiveWindow())
        GTEST_SKIP() << "this platform does not activate windows";
    EXPECT_GT(preview.DrawCount(), drawn);
}

} // namespace
