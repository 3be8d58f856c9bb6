// The program's reports in the language and on the paper of its user: the preview's tool
// bar speaks the interface language from every window that previews, the outdoor-to-indoor
// report prints its date with the language's month names, and without a printer the page
// is Letter in the USA and Canada and A4 everywhere else.

#include "language_window_fixture.h"
#include "pdf_text.h"

#include "databases/windows/materials_editor_form.h"
#include "reports/pdf_dialog.h"
#include "reports/preview_window.h"
#include "reports/report_page.h"
#include "tools/outdoor_indoor_windows/indoor_outdoor_calc_form.h"
#include "tools/windows/composite_tl_form.h"

#include <QDate>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <array>
#include <cmath>

namespace {

using ReportLanguage = LanguageWindowTest;

// The words of the preview's tool bar, from left to right.
using ToolWords = std::array<QString, 6>;

ToolWords ToolBarWords(const TForm4& preview)
{
    ToolWords words;
    // The order of these names must match every expected ToolWords list below, since the tests
    // compare the words slot by slot.
    const char* const names[] = {"PreviewPrint",  "PreviewFitWidth", "PreviewFitPage",
                                 "PreviewZoomIn", "PreviewZoomOut",  "PreviewClose"};
    // A name with no matching action leaves its slot empty, so a missing or renamed action fails
    // the comparison instead of crashing.
    for (std::size_t i = 0; i < words.size(); ++i)
        if (auto* action = preview.ToolBar->findChild<QAction*>(names[i]))
            words[i] = action->text();
    return words;
}

// Letter is 215.9 mm wide, A4 210 mm.
bool IsLetter(QSizeF page)
{
    // Both sizes are in millimetres, and the half-millimetre tolerance absorbs rounding. For
    // example, 215.9 x 279.4 passes, while 210 x 297 fails on a width that is 5.9 mm short.
    return std::abs(page.width() - 215.9) < 0.5 && std::abs(page.height() - 279.4) < 0.5;
}

bool IsA4(QSizeF page)
{
    // This uses the same tolerance as IsLetter. No size can pass both checks, because the two
    // widths differ by 5.9 mm.
    return std::abs(page.width() - 210) < 0.5 && std::abs(page.height() - 297) < 0.5;
}

TEST_F(ReportLanguage, ThePreviewToolBarSpeaksEveryLanguage)
{
    // The list ends on language 0 again, so the last switch checks that the words come back after
    // other languages, not only that the first window showed them.
    const std::pair<std::uint8_t, ToolWords> languages[] = {
        {0, {"Print", "Fit width", "Whole page", "Zoom in", "Zoom out", "Close"}},
        {1, {"Imprimer", "Pleine largeur", "Page entière", "Zoom avant", "Zoom arrière", "Fermer"}},
        {2, {"Drucken", "Seitenbreite", "Ganze Seite", "Vergrößern", "Verkleinern", "Schließen"}},
        {3, {"Imprimir", "Ajustar al ancho", "Página completa", "Acercar", "Alejar", "Cerrar"}},
        {4, {"Skriv ut", "Anpassa till bredd", "Hela sidan", "Zooma in", "Zooma ut", "Stäng"}},
        {5, {"Drukuj", "Dopasuj do szerokości", "Cała strona", "Powiększ", "Pomniejsz", "Zamknij"}},
        {6, {"列印", "適合寬度", "整頁", "放大", "縮小", "關閉"}},
        {7, {"Nyomtatás", "Szélességhez igazítás", "Teljes oldal", "Nagyítás", "Kicsinyítés", "Bezárás"}},
        {0, {"Print", "Fit width", "Whole page", "Zoom in", "Zoom out", "Close"}},
    };
    ToolWords shown;
    // The hook reads the tool bar and rejects at once, so no preview stays open between languages.
    window->RunPreview = [&shown](TForm4& preview) {
        shown = ToolBarWords(preview);
        return static_cast<int>(QDialog::Rejected);
    };
    for (const auto& [language, words] : languages) {
        Switch(language);
        // The words are cleared before each click. A click that never reaches the hook then fails
        // with empty words instead of passing with the previous language's words.
        shown = {};
        window->SBPrintPreview->click();
        for (std::size_t i = 0; i < words.size(); ++i)
            EXPECT_EQ(shown[i], words[i]) << "language " << int(language) << ", tool " << i;
    }
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
}

// The composite calculator, the outdoor-to-indoor calculator and the materials editor
// preview through the windows the program makes, each in the language in use.
TEST_F(ReportLanguage, EveryWindowsPreviewSpeaksTheLanguage)
{
    // Language 2 is the one whose expected words are this list, and each of the three previews
    // below is compared against it.
    Switch(2);
    const ToolWords german = {"Drucken",    "Seitenbreite", "Ganze Seite",
                              "Vergrößern", "Verkleinern",  "Schließen"};
    QString caption;
    ToolWords shown;
    window->RunPreview = [&](TForm4& preview) {
        caption = preview.windowTitle();
        shown = ToolBarWords(preview);
        return static_cast<int>(QDialog::Rejected);
    };
    // The button is found by its object name, so a renamed button makes findChild return null
    // here.
    window->CompositeCalculator().findChild<QToolButton*>("SBPrintPreview")->click();
    EXPECT_EQ(shown, german) << "composite calculator";
    EXPECT_EQ(caption, "Druckvorschau");

    shown = {};
    TFmIndoorOutDoorCalc& calculator = *window->FmIndoorOutDoorCalc;
    calculator.show();
    QApplication::processEvents();
    // The preview is only clicked after Recalculate reports success; otherwise the assertion ends
    // the test here.
    ASSERT_TRUE(calculator.Recalculate());
    calculator.SBPrintPreview->click();
    EXPECT_EQ(shown, german) << "outdoor-to-indoor calculator";

    // The editor is modal and so is its preview: each is answered once it waits.
    shown = {};
    caption.clear();
    bool editorShown = false;
    // A modal exec blocks the test until its dialog closes, so the checks run from zero-delay
    // timers. Each timer is queued before the modal loop that must be waiting when it fires: the
    // inner one before PrintPreview1Click opens the preview. The editor is rejected only after
    // that preview returns.
    QTimer::singleShot(0, [&] {
        auto* editor = qobject_cast<TMaterialsEditorForm*>(QApplication::activeModalWidget());
        ASSERT_NE(editor, nullptr);
        editorShown = true;
        QTimer::singleShot(0, [&] {
            auto* preview = qobject_cast<TForm4*>(QApplication::activeModalWidget());
            ASSERT_NE(preview, nullptr);
            caption = preview->windowTitle();
            shown = ToolBarWords(*preview);
            preview->reject();
        });
        editor->PrintPreview1Click();
        static_cast<QDialog*>(editor)->reject();
    });
    // This call blocks in the editor's modal loop until the timers above reject it, and
    // editorShown proves that the outer timer ran.
    window->ShowMaterialsEditor(window.get(), settings);
    EXPECT_TRUE(editorShown);
    EXPECT_EQ(shown, german) << "materials editor";
    EXPECT_EQ(caption, "Druckvorschau");
}

TEST_F(ReportLanguage, TheOutdoorIndoorReportDatesWithTheMonthsOfTheLanguage)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("outdoor.pdf");
    // Printing goes to a PDF file so that the date written in the report can be read back as text.
    window->AskPrintOptions = [&file](QWidget*, QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        return true;
    };
    TFmIndoorOutDoorCalc& calculator = *window->FmIndoorOutDoorCalc;
    calculator.show();
    QApplication::processEvents();
    ASSERT_TRUE(calculator.Recalculate());

    // For example, on the 5th of the third month, language 2 expects ": 5 März " followed by the
    // two-digit year.
    const QDate today = QDate::currentDate();
    // Each language's name of this month, January first.
    const std::pair<std::uint8_t, std::array<const char*, 12>> languages[] = {
        {0, {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}},
        {1,
         {"janv.", "févr.", "mars", "avr.", "mai", "juin", "juil.", "août", "sept.", "oct.", "nov.", "déc."}},
        {2, {"Jan.", "Feb.", "März", "Apr.", "Mai", "Juni", "Juli", "Aug.", "Sept.", "Okt.", "Nov.", "Dez."}},
        {5, {"sty", "lut", "mar", "kwi", "maj", "cze", "lip", "sie", "wrz", "paź", "lis", "gru"}},
        {7,
         {"jan.", "febr.", "márc.", "ápr.", "máj.", "jún.", "júl.", "aug.", "szept.", "okt.", "nov.",
          "dec."}},
    };
    for (const auto& [language, months] : languages) {
        Switch(language);
        // Removing the file first ensures that the text read below comes from this language's
        // print, not from the previous one.
        QFile::remove(file);
        calculator.SbPrint->click();
        // The expected date has the day without a leading zero, then the month name indexed from
        // zero (month 3 reads months[2]), then the two-digit year.
        const QString date = QString::number(today.day()) + " " +
                             QString::fromUtf8(months[today.month() - 1]) + " " + today.toString("yy");
        const QString text = PdfText(file);
        EXPECT_TRUE(text.contains(": " + date))
            << "language " << int(language) << ": " << date.toStdString() << "\n"
            << text.toStdString();
    }
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
}

// With no printer installed, the page of the print, the preview and the PDF follows the
// program's region.
TEST_F(ReportLanguage, WithoutAPrinterThePageIsLetterInTheUsaAndCanadaAndA4Elsewhere)
{
    // A default printer's page size wins over the region, so the checks below only hold on a
    // machine without one.
    if (DefaultPrinterPageSize())
        GTEST_SKIP() << "this machine has a default printer, whose page wins";
    QTemporaryDir folder;
    const std::pair<const char*, bool> locales[] = {
        {"en_US.UTF-8", true}, {"en_CA.UTF-8", true}, {"en_AU.UTF-8", false}, {"sv_SE.UTF-8", false}};
    for (const auto& [locale, letter] : locales) {
        // A fresh window is opened for each locale, so every page below is measured in a window
        // started under that locale.
        OpenWindow(locale);
        // This picks which of the two size checks applies to every page measured for this locale.
        auto expected = [letter = letter](QSizeF page) { return letter ? IsLetter(page) : IsA4(page); };

        QSizeF offered;
        // The hook returns false, so the print is cancelled once the offered page size has been
        // recorded.
        window->AskPrintOptions = [&offered](QWidget*, QPrinter& printer) {
            offered = printer.pageLayout().pageSize().size(QPageSize::Millimeter);
            return false;
        };
        window->SbPrint->click();
        EXPECT_TRUE(expected(offered)) << locale << ": the printer's page is offered as " << offered.width()
                                       << " x " << offered.height();

        QSizeF previewed;
        window->RunPreview = [&previewed](TForm4& preview) {
            // The preview is shown and given a turn of the event loop before its paper size is
            // read, as in the other preview tests.
            preview.show();
            QApplication::processEvents();
            previewed = preview.PaperSize();
            return static_cast<int>(QDialog::Rejected);
        };
        window->SBPrintPreview->click();
        EXPECT_TRUE(expected(previewed))
            << locale << ": the preview shows " << previewed.width() << " x " << previewed.height();

        const QString pdf = folder.filePath(QString::fromLatin1(locale) + ".pdf");
        window->RunPdfDialog = [&pdf](TPDFDialog& dialog) {
            dialog.EdFileName->setText(pdf);
            return static_cast<int>(QDialog::Accepted);
        };
        window->SBMakePDF->click();
        // The external pdfinfo tool must be on the path. Its output names the page size, for
        // example "(A4)", and the wait is bounded at 30 seconds.
        QProcess info;
        info.start("pdfinfo", {pdf});
        ASSERT_TRUE(info.waitForFinished(30000));
        const QString pages = QString::fromUtf8(info.readAllStandardOutput());
        EXPECT_TRUE(pages.contains(letter ? "(letter)" : "(A4)")) << locale << "\n" << pages.toStdString();

        // The composite calculator's preview, made by the program.
        previewed = {};
        // previewed was cleared just above, so the composite preview must set it anew through the
        // same RunPreview hook for this check to pass.
        window->CompositeCalculator().findChild<QToolButton*>("SBPrintPreview")->click();
        EXPECT_TRUE(expected(previewed))
            << locale << ": the composite preview shows " << previewed.width() << " x " << previewed.height();
    }
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
}

} // namespace
