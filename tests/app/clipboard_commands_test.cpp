/*
 * Exercises the results window's clipboard commands: the spectrum, octave and Bastian texts, and
 * copying and pasting ranges of the third-octave table. ResultsWindowTest supplies window, state,
 * messages and Table. PasteAt focuses a grid cell, puts text on the clipboard and runs the paste
 * command. The tests check the rating lines for each standard and correction range, both decimal
 * marks, where pasted fields land, how a very large paste is bounded, and that bad text leaves the
 * table unchanged and shows one message.
 */
#include "results_window_fixture.h"

#include "app/results_tables.h"

#include "engine/calculation_core.h"
#include "engine/number_format.h"
#include "engine/ratings.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>

#include <chrono>
#include <cmath>
#include <utility>

namespace {

using namespace ResultsTable;

class ClipboardTest : public ResultsWindowTest {
  protected:
    // Every line ends with CR LF, so the split always yields a final empty element; the line
    // counts below include it.
    QStringList ClipboardLines() const { return QApplication::clipboard()->text().split("\r\n"); }
    // Pastes `text` into a grid from one of its cells.
    void PasteAt(QTableWidget* grid, int row, int column, const QString& text)
    {
        // The paste command acts only on the grid that has focus, as the last test shows, so focus
        // comes before the cell is chosen.
        grid->setFocus();
        grid->setCurrentCell(row, column);
        QApplication::clipboard()->setText(text);
        window->SbPasteToGridClick();
    }
    // Both row bounds are inclusive.
    QStringList Column(int column, int firstRow, int lastRow) const
    {
        QStringList cells;
        for (int r = firstRow; r <= lastRow; ++r)
            cells << Table(r, column);
        return cells;
    }
};

TEST_F(ClipboardTest, SpectrumTextHasTheDescriptionTheBandsAndTheRatingLines)
{
    state.ProgramSettings.CCorrectionRange = 2;
    window->Calculate();
    window->CutButtonClick();
    QStringList lines = ClipboardLines();
    // The count is the description, 21 bands, one rating line, the two terms C and Ctr that range
    // 2 labels "50-3150", and the empty element.
    ASSERT_EQ(lines.size(), 1 + 21 + 1 + 2 + 1) << "each line ends with CR LF";
    EXPECT_EQ(lines.back(), "");
    EXPECT_EQ(lines[0], window->MmDescription->toPlainText());
    const spectrum& tl = window->CurrentResult.ResultSpectrum;
    // Spectrum index 4 is the 50 Hz line and index 24 the 5000 Hz line, each at width 7 with one
    // decimal.
    EXPECT_EQ(lines[1].toStdString(), "50\t" + FormatFixed(tl[4], 7, 1));
    EXPECT_EQ(lines[21].toStdString(), "5000\t" + FormatFixed(tl[24], 7, 1));
    int rw = 0;
    int c = 0;
    int ctr = 0;
    bool deviation = false;
    // The ratings are recomputed on their own from the spectrum with range 2 and compared with the
    // lines written.
    AirborneRatings(tl, 2, rw, c, ctr, deviation);
    EXPECT_EQ(lines[22], "Rw\t" + QString::number(rw));
    EXPECT_EQ(lines[23], "C,50-3150\t" + QString::number(c));
    EXPECT_EQ(lines[24], "Ctr,50-3150\t" + QString::number(ctr));
    state.ProgramSettings.CCorrectionRange = 0;
    window->Calculate();
    window->CutButtonClick();
    // Range 0 labels the term "C " with a trailing space and no frequency range.
    EXPECT_EQ(ClipboardLines()[23], "C \t" + QString::number(window->CurrentResult.RatingC));

    // ASTM: one OITC line.
    state.Options.EvaluationStandard = 1;
    // Under the ASTM standard there are only the STC and OITC lines, one line fewer than Rw with C
    // and Ctr.
    window->Calculate();
    window->CutButtonClick();
    lines = ClipboardLines();
    ASSERT_EQ(lines.size(), 1 + 21 + 1 + 1 + 1);
    EXPECT_EQ(lines[22], "STC\t" + QString::number(window->CurrentResult.RatingValue));
    EXPECT_EQ(lines[23], "OITC\t" + QString::number(window->CurrentResult.RatingOITC));

    // The octave text: seven octaves, the rating and its terms, no description.
    window->CopyOctaveSpectrumClick();
    lines = ClipboardLines();
    ASSERT_EQ(lines.size(), 7 + 1 + 1 + 1);
    EXPECT_EQ(lines[0].toStdString(), "63\t" + FormatFixed(window->CurrentResult.OctaveResult[2], 7, 0));
    EXPECT_EQ(lines[6].toStdString(), "4000\t" + FormatFixed(window->CurrentResult.OctaveResult[8], 7, 0));
    EXPECT_EQ(lines[8], "OITC\t" + QString::number(window->CurrentResult.RatingOITC));
}

TEST_F(ClipboardTest, FloorsAddCiUnderIsoAndNothingUnderAstm)
{
    window->TsPartitionType->setCurrentIndex(PartitionType::Floor);
    window->Calculate();
    ASSERT_EQ(window->CurrentResult.State, CalculationState::Calculated);
    state.ProgramSettings.CiCorrectionRange = 1;
    window->CutButtonClick();
    QStringList lines = ClipboardLines();
    ASSERT_EQ(lines.size(), 1 + 21 + 1 + 1 + 1);
    EXPECT_EQ(lines[22], "Ln,w\t" + QString::number(window->CurrentResult.RatingValue));
    // CI is rounded to the nearest integer before it is compared, so a value such as -1.6 reads
    // "-2".
    EXPECT_EQ(lines[23], "CI,50-2500\t" + QString::number(static_cast<int>(
                                              std::nearbyint(window->CurrentResult.RatingCI))));
    state.ProgramSettings.CiCorrectionRange = 0;
    state.Options.EvaluationStandard = 1;
    window->Calculate();
    window->CutButtonClick();
    lines = ClipboardLines();
    // A floor under ASTM has only the IIC line: no impact term, hence one line fewer than under
    // ISO.
    ASSERT_EQ(lines.size(), 1 + 21 + 1 + 1);
    EXPECT_EQ(lines[22], "IIC\t" + QString::number(window->CurrentResult.RatingValue));
}

TEST_F(ClipboardTest, BastianTextIsOneLineOfTabTerminatedValues)
{
    state.Units.DecimalSeparator = ',';
    window->SBBastianCopyClick();
    const QString text = QApplication::clipboard()->text();
    EXPECT_FALSE(text.contains('\n'));
    const QStringList fields = text.split('\t');
    // Each of the 21 values is followed by a tab, so the split gives 22 fields with an empty last
    // one.
    ASSERT_EQ(fields.size(), 22);
    EXPECT_EQ(fields.back(), "");
    EXPECT_EQ(fields[0].toStdString(), FormatFixed(window->CurrentResult.ResultSpectrum[4], 7, 1, ','));
    EXPECT_TRUE(fields[0].contains(',')) << "the user's decimal separator";
}

TEST_F(ClipboardTest, RangeCopyAndPasteRoundTripWithEitherDecimalMark)
{
    for (char separator : {'.', ','}) {
        SCOPED_TRACE(std::string(1, separator));
        state.Units.DecimalSeparator = separator;
        // Each pass starts from the initial state, so the first separator's pastes cannot affect
        // the second pass.
        window->ResetToInitialConditions();
        window->Calculate();
        // Whole decibels carry no separator; give the column fractions of its own.
        for (int r = FirstBandRow; r <= LastBandRow; ++r)
            window->SgThirdOctTable->item(r, ResultColumn)
                ->setText(QString::fromStdString(FormatFixed(40 + r / 4.0, 7, 2, separator)));
        QTableWidget* table = window->SgThirdOctTable;
        table->setFocus();
        table->clearSelection();
        // Only the result column, from the first band to the last, is selected, so the copy holds
        // one field per line.
        table->setRangeSelected(
            QTableWidgetSelectionRange(FirstBandRow, ResultColumn, LastBandRow, ResultColumn), true);
        window->SbCopyFromGridClick();
        const QStringList copied = Column(ResultColumn, FirstBandRow, LastBandRow);
        // Two decimals give every cell a separator, such as 41.25, so the mark must be found in
        // the copied text.
        EXPECT_TRUE(copied[1].contains(separator));
        EXPECT_EQ(QApplication::clipboard()->text(), copied.join("\r\n") + "\r\n");

        table->setCurrentCell(FirstBandRow, ReferenceColumn1);
        // The copied text is pasted back from the first band row of reference column 1 and must
        // read the same cell for cell.
        window->SbPasteToGridClick();
        EXPECT_EQ(Column(ReferenceColumn1, FirstBandRow, LastBandRow), copied);

        // Text from elsewhere may carry the other mark; the table shows the user's.
        const char other = separator == '.' ? ',' : '.';
        PasteAt(table, FirstBandRow, ReferenceColumn2,
                QString("45%172\r\n-3%15\r\n").arg(QChar(other)).arg(QChar(other)));
        EXPECT_EQ(Table(FirstBandRow, ReferenceColumn2), QString("45%172").arg(QChar(separator)));
        EXPECT_EQ(Table(FirstBandRow + 1, ReferenceColumn2), QString("-3%15").arg(QChar(separator)));
    }
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
}

TEST_F(ClipboardTest, PastedFieldsMoveRightOnTabsAndDownOnLineFeeds)
{
    QTableWidget* table = window->SgThirdOctTable;
    QString text;
    for (int r = 0; r < 21; ++r)
        text += QString("%1\t%2\t%3\r\n").arg(40 + r).arg(50 + r).arg(60 + r);
    // Three fields per line fill reference column 1, reference column 2 and then comparison column
    // 1. The last line, row 20, gives 60 and 70 in column 2 and 80 in column 1.
    PasteAt(table, FirstBandRow, ReferenceColumn1, text);
    EXPECT_EQ(Table(FirstBandRow, ReferenceColumn1), "40");
    EXPECT_EQ(Table(LastBandRow, ReferenceColumn2), "70");
    EXPECT_EQ(Table(LastBandRow, ComparisonColumn1), "80") << "a third column lands in Cm1";

    // Fields beyond the last column all go into it, the later ones overwriting.
    PasteAt(table, 3, ComparisonColumn2, "1\t2\t3\t4\r\n");
    // Starting at comparison column 2, 1 lands there and 2, 3 and 4 all go into the difference
    // column, so it ends with 4.
    EXPECT_EQ(Table(3, ComparisonColumn2), "1");
    EXPECT_EQ(Table(3, DifferenceColumn), "4");

    // More lines than rows below: the last row is filled and the rest dropped; a last line
    // without a line end is taken too.
    PasteAt(table, 24, ReferenceColumn1, "7\r\n8\r\n9\r\n10");
    // Starting at row 24, only rows 24 and 25 take values; 9 and 10 are dropped.
    EXPECT_EQ(Table(24, ReferenceColumn1), "7");
    EXPECT_EQ(Table(25, ReferenceColumn1), "8");
    // A single field with no line end is still pasted.
    PasteAt(table, 5, ReferenceColumn1, "12.5");
    EXPECT_EQ(Table(5, ReferenceColumn1), "12.5");
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
}

TEST_F(ClipboardTest, AHugePasteTakesLinearTimeAndStopsAtTheTable)
{
    QTableWidget* table = window->SgThirdOctTable;
    struct Case {
        const char* what;
        QString text;
        int row, column;
        QString expected;
    };
    const Case cases[] = {
        // 800,000 fields on one line: all beyond the last column, the last one stays.
        {"one long line", QString("1\t").repeated(799999) + "9\r\n", 3, DifferenceColumn, "9"},
        // 100,000 lines: the rows below the last are dropped.
        {"many lines", QString("5\r\n").repeated(100000), LastBandRow, ReferenceColumn1, "5"},
    };
    for (const Case& c : cases) {
        const auto start = std::chrono::steady_clock::now();
        // The long-line case starts at reference column 1, so all but the first few fields
        // overflow into the difference column, which ends with the final 9.
        PasteAt(table, c.row, c.column == DifferenceColumn ? ReferenceColumn1 : c.column, c.text);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << c.what;
        EXPECT_EQ(Table(c.row, c.column), c.expected) << c.what;
    }
    // Neither huge paste adds rows to the table.
    EXPECT_EQ(table->rowCount(), RowCount);
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
}

TEST_F(ClipboardTest, PasteRefusesTextThatIsNoNumberAndLeavesTheTableAsItWas)
{
    QTableWidget* table = window->SgThirdOctTable;
    PasteAt(table, FirstBandRow, ReferenceColumn1, "41\t42\r\n43\t44\r\n");
    // The snapshot covers both reference columns in full, so any partly applied paste shows up as
    // a difference.
    const QStringList before =
        Column(ReferenceColumn1, 0, RowCount - 1) + Column(ReferenceColumn2, 0, RowCount - 1);
    // Each text and the end of the message it gets.
    const std::pair<const char*, const char*> cases[] = {
        {"45\t4x\r\n", "is not a valid floating point value"},
        {"1,000.5\r\n", "the comma between thousands is not accepted. Type 1000.5."},
        {"45\r\nabc\r\n", "is not a valid floating point value"},
        {"inf\r\n", "is not a valid floating point value"},
        {"12..5", "is not a valid floating point value"},
    };
    for (const auto& [bad, ending] : cases) {
        messages.Shown.clear();
        // One bad field rejects the whole text. In "45\t4x" the valid 45 is not written either,
        // and exactly one message is shown.
        PasteAt(table, FirstBandRow, ReferenceColumn1, bad);
        ASSERT_EQ(messages.Shown.size(), 1) << bad;
        EXPECT_TRUE(messages.Shown[0].endsWith(ending)) << messages.Shown[0].toStdString();
        EXPECT_EQ(Column(ReferenceColumn1, 0, RowCount - 1) + Column(ReferenceColumn2, 0, RowCount - 1),
                  before)
            << bad;
    }
    messages.Shown.clear();
    PasteAt(table, FirstBandRow, ReferenceColumn1, "45\tx\r\n");
    // The message quotes the rejected field itself.
    EXPECT_EQ(messages.Shown, QStringList{"'x' is not a valid floating point value"});

    messages.Shown.clear();
    // With an empty clipboard, the paste only shows its message.
    QApplication::clipboard()->clear();
    window->SbPasteToGridClick();
    EXPECT_EQ(messages.Shown, QStringList{"There is no text on the Clipboard"});

    // Outside a grid nothing is pasted or copied.
    messages.Shown.clear();
    // With focus on the job-name edit, neither command acts: the clipboard keeps "99\r\n" and the
    // table keeps its values.
    window->TxtJobName->setFocus();
    QApplication::clipboard()->setText("99\r\n");
    window->SbPasteToGridClick();
    window->SbCopyFromGridClick();
    EXPECT_EQ(QApplication::clipboard()->text(), "99\r\n");
    EXPECT_EQ(Column(ReferenceColumn1, 0, RowCount - 1) + Column(ReferenceColumn2, 0, RowCount - 1), before);
    EXPECT_TRUE(messages.Shown.isEmpty());
}

} // namespace
