/*
 * Drives the outdoor-to-indoor calculator window the way a user would: text is typed into fields
 * and grid cells, element tabs are switched and commands clicked, then the grids' cell texts, the
 * level chart's series and legend, and the messages shown are checked. The tests work on the
 * fixture's Window and count Messages.Shown, clearing it before a step when a count must belong to
 * that step alone. In the tests below, grid column c matches index c + 1 of the data's spectra,
 * and in octave mode columns 1 to 7 are bands and column 8 the overall value. Two helpers walk the
 * chart's graphics items to read the texts it actually draws.
 */
#include "tests/tools_outdoor_indoor/window_test_support.h"

#include "tools/outdoor_indoor_windows/grid_numbers.h"
#include "tools/outdoor_indoor_windows/outdoor_indoor_chart.h"

#include <QApplication>
#include <QChart>
#include <QClipboard>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

// Row of SgLpinc that holds the incident levels; row 0 above it holds the band labels, such as 250
// at column 3 and Overall dBA at column 8.
constexpr int IncidentRow = 1;
// Rows of SgPath: the transmission loss as a negative term (a loss of 31 dB is typed as -31), the
// facade shape level difference, the area term and the level difference.
constexpr int LossRow = 0, FacadeRow = 1, AreaRow = 2, LevelDifferenceRow = 3;
// Rows of SgCalc: the volume term, the typed reverberation time, its logarithmic term, the current
// element's share and the room's total.
constexpr int VolumeRow = 0, TimeRow = 1, LogTimeRow = 2, ElementRow = 3, RoomRow = 4;

// Joins gtest's Test with CalculatorFixture so the TEST_F bodies can reach the fixture's window,
// messages and helpers.
class CalculatorWindow : public ::testing::Test, public CalculatorFixture {};

// The texts the chart's legend draws, in no particular order.
QStringList DrawnLegendTexts(const TOutdoorIndoorChart& chart)
{
    QStringList texts;
    QList<QGraphicsItem*> items = chart.chart()->legend()->childItems();
    // Walks the legend's item tree breadth first: each item taken from the front appends its
    // children, so text items nested at any depth are reached.
    while (!items.isEmpty()) {
        QGraphicsItem* item = items.takeFirst();
        items += item->childItems();
        // Only visible text items count, so a text the legend holds but hides does not show up as
        // a drawn name.
        if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item); text && text->isVisible())
            texts << text->toPlainText();
    }
    // Sorted so a test can compare with a sorted expected list whatever order the legend lays its
    // entries out in.
    texts.sort();
    return texts;
}

// The labels the level axis draws, bottom to top: the texts left of the plot that are not
// turned like its title, nor empty like the chart's own title.
QStringList DrawnLevelLabels(const TOutdoorIndoorChart& chart)
{
    // The plot area in chart coordinates, the frame each text box is mapped into below.
    const QRectF plot = chart.chart()->plotArea();
    std::vector<std::pair<double, QString>> labels;
    QList<QGraphicsItem*> items = chart.chart()->childItems();
    while (!items.isEmpty()) {
        QGraphicsItem* item = items.takeFirst();
        items += item->childItems();
        const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
        // Skips items that are not text, hidden texts, turned texts such as the axis title, and
        // the empty chart title.
        if (text == nullptr || !text->isVisible() || text->rotation() != 0 || text->toPlainText().isEmpty())
            continue;
        // Maps the text's box into the chart's coordinates so it can be compared with the plot
        // area.
        const QRectF box = text->mapRectToItem(chart.chart(), text->boundingRect());
        // Keeps a text lying wholly left of the plot, with one unit of slack, whose centre is no
        // more than one box height above or below the plot; texts further out belong to something
        // else.
        if (box.right() <= plot.left() + 1 && box.center().y() >= plot.top() - box.height() &&
            box.center().y() <= plot.bottom() + box.height())
            labels.emplace_back(-box.center().y(), text->toPlainText());
    }
    std::sort(labels.begin(), labels.end());
    QStringList texts;
    for (const auto& label : labels)
        texts << label.second;
    return texts;
}

TEST_F(CalculatorWindow, ANewCalculationShowsTheWorkedValues)
{
    TFmIndoorOutDoorCalc& w = *Window;
    // Calculates on the window's initial data; the expected texts below follow from it.
    w.CalcClick();
    // Joining the shown messages puts the reason in the failure output if the calculation was
    // refused.
    ASSERT_TRUE(w.ResultsValid) << Messages.Shown.join("\n").toStdString();
    // A label column, seven octave columns and an overall column.
    EXPECT_EQ(w.SgCalc->columnCount(), 9);
    for (int c = 1; c <= 7; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(Cell(w.SgCalc, c, RoomRow), "0.9"); // 0.93 dB
        EXPECT_EQ(Cell(w.SgCalc, c, ElementRow), "0.9");
        EXPECT_EQ(Cell(w.SgPath, c, LevelDifferenceRow), "2.2");
        // Following the row label +10 Log(A/m²), 10.0 is the area term of a 10 m² element.
        EXPECT_EQ(Cell(w.SgPath, c, AreaRow), "10.0");
        // -10 log(50) is -16.99, and adding 10.93 gives -6.06, shown as -6.1.
        EXPECT_EQ(Cell(w.SgCalc, c, VolumeRow), "-6.1"); // -10 log(50) + 10.93
        EXPECT_EQ(Cell(w.SgCalc, c, TimeRow), "0.5");
    }
    EXPECT_EQ(Cell(w.SgLpinc, 3, 0), "250");
    EXPECT_EQ(Cell(w.SgLpinc, 8, 0), "Overall dBA");
    // One point for each of the seven octave bands; the overall column is not plotted.
    EXPECT_EQ(w.ChartLp->Points(LevelSeries::Total).size(), 7u);
    EXPECT_TRUE(w.ChartLp->InLegend(LevelSeries::FirstElement));
    EXPECT_DOUBLE_EQ(w.ChartLp->LevelMaximum(), 60);
}

// Each row of the path and room grids is a term of the current element's share as it
// enters the sum: the shown terms add up to the shown share in every band, to the tenth of
// a decibel they show, in either bandwidth and unit system.
TEST_F(CalculatorWindow, TheShownTermsAddUpToTheShownShare)
{
    TFmIndoorOutDoorCalc& w = *Window;
    const auto shown = [this](const QTableWidget* grid, int column, int row) {
        return CellValue(Cell(grid, column, row), '.');
    };
    // Every combination of the two unit settings and the two bandwidths, each starting from a new
    // calculation.
    for (const std::uint8_t units : {0, 1})
        for (const std::int32_t bandwidth : {OctaveBands, ThirdOctaveBands}) {
            SCOPED_TRACE(testing::Message() << "units " << int(units) << ", bandwidth " << bandwidth);
            UseUnits(units);
            // NewClick resets first. The bandwidth is then set in the data, applied with
            // ChangeBandwidth and shown with PutDataOnForm, so the grids have that bandwidth's
            // columns before values are typed.
            w.NewClick();
            w.OutdoorIndoorData.Bandwidth = bandwidth;
            w.ChangeBandwidth();
            w.PutDataOnForm();
            // The area and volume are chosen so their terms are not whole tenths, which makes the
            // rounding of each term matter.
            w.LeArea->setText("7.3");
            w.LeVolume->setText("45");
            for (int c = w.Columns.First; c <= w.Columns.Last; ++c) {
                // Each column gets different values, so the rounding falls differently from band
                // to band.
                Type(w.SgLpinc, c, IncidentRow, QString::number(60.26 + c));
                Type(w.SgPath, c, LossRow, QString::number(-27.46 - c));
                Type(w.SgPath, c, FacadeRow, "-2.35");
                Type(w.SgCalc, c, TimeRow, QString::number(0.37 + 0.01 * c));
            }
            w.CalcClick();
            ASSERT_TRUE(w.ResultsValid) << Messages.Shown.join("\n").toStdString();
            for (int c = w.Columns.First; c <= w.Columns.Last; ++c) {
                // The six terms in the order the grids show them: incident level, loss term,
                // facade shape difference, area term, volume term and reverberation time term.
                const double terms = shown(w.SgLpinc, c, IncidentRow) + shown(w.SgPath, c, LossRow) +
                                     shown(w.SgPath, c, FacadeRow) + shown(w.SgPath, c, AreaRow) +
                                     shown(w.SgCalc, c, VolumeRow) + shown(w.SgCalc, c, LogTimeRow);
                // Six terms and the share, each rounded to 0.1 dB.
                EXPECT_NEAR(terms, shown(w.SgCalc, c, ElementRow), 7 * 0.05 + 1e-9) << c;
                // Only element 0 has been given an area in this setup, so the room total must
                // equal that element's share.
                EXPECT_EQ(Cell(w.SgCalc, c, RoomRow), Cell(w.SgCalc, c, ElementRow))
                    << "a facade of one element";
            }
        }
    // The row labels are checked after the loop, under the last unit setting.
    EXPECT_EQ(Cell(w.SgPath, 0, AreaRow), "+10 Log(A/m²)");
    EXPECT_EQ(Cell(w.SgCalc, 0, VolumeRow), "-10 Log(V/m³)+10.93");
}

TEST_F(CalculatorWindow, AnElementWithoutAreaShowsNoShare)
{
    TFmIndoorOutDoorCalc& w = *Window;
    // Element 2 has no area here: LeArea shows 0.0 after the switch.
    w.TsElements->setCurrentIndex(2);
    ASSERT_EQ(w.CurrentElement, 2);
    // The share is checked in all eight value columns and the area term in the seven band columns.
    for (int c = 1; c <= 8; ++c) {
        EXPECT_EQ(Cell(w.SgCalc, c, ElementRow), "-") << c;
        if (c <= 7) {
            EXPECT_EQ(Cell(w.SgPath, c, AreaRow), "-") << c;
        }
    }
    // An element without area is also left out of the chart and its legend.
    EXPECT_TRUE(w.ChartLp->Points(LevelSeries::FirstElement + 2).empty());
    EXPECT_FALSE(w.ChartLp->InLegend(LevelSeries::FirstElement + 2));
    EXPECT_EQ(w.LeArea->text(), "0.0");
}

// Each element given an area is named in the legend beside its marker once calculated,
// whichever element gets its area first.
TEST_F(CalculatorWindow, EveryElementWithAnAreaIsNamedInTheLegend)
{
    TFmIndoorOutDoorCalc& w = *Window;
    // Incident and total are named before any element has an area; each element's title is added
    // as it gets one.
    QStringList expected = {"Lp Incident", "Lp Total"};
    // Elements 0, 3 and 1 in that order, so a legend entry does not depend on which element got
    // its area first.
    for (const int element : {0, 3, 1}) {
        SCOPED_TRACE(element);
        w.TsElements->setCurrentIndex(element);
        w.LeArea->setText("2.4");
        w.CalcClick();
        // Lets the chart lay out its legend before its items are read.
        QApplication::processEvents();
        ASSERT_TRUE(w.ResultsValid) << Messages.Shown.join("\n").toStdString();
        // The expected names are kept sorted to match DrawnLegendTexts.
        expected << w.ChartLp->SeriesTitle(LevelSeries::FirstElement + element);
        expected.sort();
        EXPECT_EQ(DrawnLegendTexts(*w.ChartLp).join(", ").toStdString(), expected.join(", ").toStdString());
    }
    // Element series are numbered from one in their titles.
    EXPECT_EQ(w.ChartLp->SeriesTitle(LevelSeries::FirstElement), "Lp Element1");
}

TEST_F(CalculatorWindow, AreasAreTypedAsExpressions)
{
    struct Case {
        const char* typed;
        double area; // m²
        bool message;
    };
    // The cases run in order on one window: a refused text leaves the area of the case before,
    // which is why the three refused cases expect the 1 that the empty text gave. '2*5' is
    // evaluated, and '2,5' reads with a decimal comma.
    const Case cases[] = {{"2*5", 10, false}, {"2,5", 2.5, false}, {"", 1, false},
                          {"abc", 1, true},   {"1/0", 1, true},    {"-4", 1, true}};
    TFmIndoorOutDoorCalc& w = *Window;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Messages.Shown.clear();
        w.LeArea->setText(c.typed);
        w.CalcClick();
        EXPECT_DOUBLE_EQ(w.OutdoorIndoorData.Facade[0].Area, c.area) << "a refused area keeps the one before";
        EXPECT_EQ(Messages.Shown.size(), c.message ? 1 : 0) << Messages.Shown.join("\n").toStdString();
        // A refused area only costs a message: the calculation still runs on the area kept.
        EXPECT_TRUE(w.ResultsValid);
    }
}

TEST_F(CalculatorWindow, ARefusedCalculationLeavesNoNumbersBehind)
{
    TFmIndoorOutDoorCalc& w = *Window;
    // A first valid calculation fills the grids, so the blanks below show that the refused one
    // cleared them.
    w.CalcClick();
    w.LeArea->setText("0");
    w.CalcClick();
    ASSERT_EQ(Messages.Shown.size(), 1);
    EXPECT_TRUE(Messages.Shown[0].contains("area")) << Messages.Shown[0].toStdString();
    EXPECT_FALSE(w.ResultsValid);
    // Every band column and the overall column are cleared rather than left showing the last valid
    // results.
    for (int c = 1; c <= 8; ++c) {
        EXPECT_EQ(Cell(w.SgCalc, c, RoomRow), "") << c;
        EXPECT_EQ(Cell(w.SgPath, c, LevelDifferenceRow), "") << c;
    }
    EXPECT_EQ(Cell(w.SgLpinc, 8, IncidentRow), "");
    EXPECT_TRUE(w.ChartLp->Points(LevelSeries::Total).empty());

    Messages.Shown.clear();
    // A valid area again, so the volume is the only field at fault.
    w.LeArea->setText("10");
    w.LeVolume->setText("0");
    w.CalcClick();
    ASSERT_EQ(Messages.Shown.size(), 1) << "the volume field refuses 0";
    // The refused 0 leaves the volume at its 50 m³.
    EXPECT_DOUBLE_EQ(w.OutdoorIndoorData.TheRoom.Volume, 50);
    // Column 3 is the 250 Hz band; a zero reverberation time there is refused with a message
    // naming that band.
    Type(w.SgCalc, 3, TimeRow, "0");
    w.CalcClick();
    EXPECT_TRUE(Messages.Shown.last().contains("reverberation time at 250 Hz"))
        << Messages.Shown.last().toStdString();
    EXPECT_FALSE(w.ResultsValid);
}

TEST_F(CalculatorWindow, EveryElementsShareFollowsTheInputs)
{
    TFmIndoorOutDoorCalc& w = *Window;
    // Element 1 gets an area and a loss of -30 dB in every band, so it has a share of its own.
    w.TsElements->setCurrentIndex(1);
    w.LeArea->setText("5");
    for (int c = 1; c <= 7; ++c)
        Type(w.SgPath, c, LossRow, "-30");
    w.CalcClick();
    // Index 4 matches grid column 3, the 250 Hz band.
    const double before = w.OutdoorIndoorData.Facade[1].LprevElement[4];
    w.TsElements->setCurrentIndex(0);
    // The incident level is typed while element 0 is current, yet element 1's share must still be
    // recalculated.
    Type(w.SgLpinc, 3, IncidentRow, "60");
    w.CalcClick();
    // From the 0.0 the cell held, typing 60 must raise element 1's share by exactly 60 dB in that
    // band.
    EXPECT_NEAR(w.OutdoorIndoorData.Facade[1].LprevElement[4], before + 60, 1e-9)
        << "the chart and the report show a share calculated with the new level";
    // Chart point 2 is column 3, because the points start at column 1.
    EXPECT_EQ(w.ChartLp->Points(LevelSeries::FirstElement + 1)[2].y(),
              w.OutdoorIndoorData.Facade[1].LprevElement[4]);
    // The window's single number is compared with index 0 of the current element's LprevElement.
    EXPECT_DOUBLE_EQ(w.Results.ElementSingleNumber, w.OutdoorIndoorData.Facade[0].LprevElement[0])
        << "the single number shown is the current element's";
}

TEST_F(CalculatorWindow, ACellThatIsNotANumberStopsTheCommandAndKeepsTheElement)
{
    TFmIndoorOutDoorCalc& w = *Window;
    // A valid calculation comes first, so the blank cell below shows that the typing cleared it.
    w.CalcClick();
    Type(w.SgPath, 2, LossRow, "x");
    EXPECT_FALSE(w.ResultsValid) << "typing blanks the results";
    EXPECT_EQ(Cell(w.SgCalc, 2, RoomRow), "");
    // The tab switch reads the form first; the bad cell refuses it, so the tab stays on element 0.
    w.TsElements->setCurrentIndex(1);
    EXPECT_EQ(w.CurrentElement, 0);
    EXPECT_EQ(w.TsElements->currentIndex(), 0) << "the element being left keeps what was typed for it";
    ASSERT_EQ(Messages.Shown.size(), 1);
    EXPECT_EQ(Messages.Shown[0], "'x' is not a valid floating point value");
    EXPECT_EQ(Cell(w.SgPath, 2, LossRow), "x");

    // Closing reads the form too: the window stays open rather than lose what was typed.
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(Messages.Shown.size(), 2);
    // Once the cell holds -31, closing reads it as a loss of 31 dB into R[3], column 2 matching
    // index 3.
    Type(w.SgPath, 2, LossRow, "-31");
    EXPECT_TRUE(w.close());
    EXPECT_DOUBLE_EQ(w.OutdoorIndoorData.Facade[0].R[3], 31);
}

TEST_F(CalculatorWindow, TheCommentMemoLimitsTypingButKeepsAReadComment)
{
    TFmIndoorOutDoorCalc& w = *Window;
    // 300 characters, more than the 260 the memo lets a user type.
    const std::string comment(300, 'c');
    w.OutdoorIndoorData.Comment = comment;
    w.PutDataOnForm();
    // Putting the comment on the form and reading it back keeps all 300 characters. The limit
    // applies to typing only, as the 270 typed characters cut to 260 show.
    w.GetDataFromForm();
    EXPECT_EQ(w.OutdoorIndoorData.Comment, comment);
    w.MemoCalc->clear();
    w.MemoCalc->insertPlainText(QString(270, 't'));
    EXPECT_EQ(w.MemoCalc->toPlainText().size(), 260);
}

TEST_F(CalculatorWindow, GetTLTakesOnlyAnAirborneTransmissionLoss)
{
    TFmIndoorOutDoorCalc& w = *Window;
    // A made-up main result with third-octave values 20 + b and octave values 100 + b, so the
    // value taken shows which spectrum it came from.
    TCalculationResult result;
    result.State = CalculationState::Calculated;
    result.Kind = CalcType::DoublePanelCalc;
    for (std::size_t b = 0; b < 28; ++b)
        result.ResultSpectrum[b] = 20 + static_cast<double>(b);
    for (std::size_t b = 0; b < 11; ++b)
        result.OctaveResult[b] = 100 + static_cast<double>(b);
    // MainResult returns a copy of result captured by reference, so each change to result below is
    // seen by the next GetRClick.
    w.MainResult = [&result] { return result; };

    // Impact and rain noise results are refused with one message each, leaving R all zero.
    for (CalcType kind : {CalcType::ImpactCalc, CalcType::DoubleRainNoiseCalc}) {
        result.Kind = kind;
        Messages.Shown.clear();
        w.GetRClick();
        ASSERT_EQ(Messages.Shown.size(), 1);
        EXPECT_EQ(w.OutdoorIndoorData.Facade[0].R, spectrum{});
    }
    result.Kind = CalcType::DoublePanelCalc;
    // An airborne result that has not been calculated is refused too.
    result.State = CalculationState::NotCalculated;
    Messages.Shown.clear();
    w.GetRClick();
    EXPECT_EQ(Messages.Shown.size(), 1) << "no result, nothing to take";

    result.State = CalculationState::Calculated;
    w.GetRClick();
    // R[2] gets OctaveResult[2] = 102, and grid column 1 shows it as the negative term -102.0.
    EXPECT_DOUBLE_EQ(w.OutdoorIndoorData.Facade[0].R[2], 102) << "octave mode takes the octave result";
    EXPECT_DOUBLE_EQ(w.OutdoorIndoorData.Facade[0].R[8], 108);
    EXPECT_EQ(Cell(w.SgPath, 1, LossRow), "-102.0");
    EXPECT_TRUE(w.ResultsValid);
}

TEST_F(CalculatorWindow, CopyingAndPastingARow)
{
    TFmIndoorOutDoorCalc& w = *Window;
    // The window is activated and SgLpinc focused, with its current cell on the incident row,
    // before each paste and copy.
    w.activateWindow();
    w.SgLpinc->setFocus();
    w.SgLpinc->setCurrentCell(IncidentRow, 1);
    // Three tab-separated values and a line end fill columns 1 to 3, while column 4 keeps its 0.0.
    QApplication::clipboard()->setText("60\t62\t64\r\n");
    w.PasteClick();
    EXPECT_EQ(Cell(w.SgLpinc, 1, IncidentRow), "60");
    EXPECT_EQ(Cell(w.SgLpinc, 2, IncidentRow), "62");
    EXPECT_EQ(Cell(w.SgLpinc, 3, IncidentRow), "64");
    EXPECT_EQ(Cell(w.SgLpinc, 4, IncidentRow), "0.0") << "pasting stops at the line end";

    w.SgLpinc->setCurrentCell(IncidentRow, 5);
    QApplication::clipboard()->setText("65");
    w.PasteClick();
    EXPECT_EQ(Cell(w.SgLpinc, 5, IncidentRow), "65");
    w.SgLpinc->setCurrentCell(IncidentRow, 6);
    QApplication::clipboard()->setText("7");
    w.PasteClick();
    EXPECT_EQ(Cell(w.SgLpinc, 6, IncidentRow), "7") << "a single character is pasted too";

    w.SgLpinc->setCurrentCell(IncidentRow, 2);
    // Copying takes the whole current row, its label and its eight value cells, each followed by a
    // tab. Splitting on tabs therefore gives ten pieces, the last one empty.
    w.CopyClick();
    const QStringList cells = QApplication::clipboard()->text().split('\t');
    ASSERT_EQ(cells.size(), 10) << "nine cells, each followed by a TAB";
    EXPECT_EQ(cells[0], "Incident sound level (freefield)");
    EXPECT_EQ(cells[1], "60");
    EXPECT_EQ(cells[9], "");

    // A block of a spreadsheet goes along the row, value by value, whatever parts them.
    w.SgLpinc->setCurrentCell(IncidentRow, 1);
    // Two lines of two values fill columns 1 to 4 with 70 to 73, and column 5 keeps the 65 pasted
    // earlier.
    QApplication::clipboard()->setText("70\t71\r\n72\t73\r\n");
    w.PasteClick();
    for (int c = 1; c <= 4; ++c)
        EXPECT_EQ(Cell(w.SgLpinc, c, IncidentRow), QString::number(69 + c)) << c;
    EXPECT_EQ(Cell(w.SgLpinc, 5, IncidentRow), "65");

    // An empty clipboard gives the message checked below.
    QApplication::clipboard()->clear();
    w.PasteClick();
    ASSERT_FALSE(Messages.Shown.isEmpty());
    EXPECT_EQ(Messages.Shown.last(), "There is no text on the Clipboard");
}

// Before a source is chosen the levels in the room are negative, as far down as the
// transmission losses typed: the level axis, 20 dB a label, then holds more labels than
// its height has room for, and the chart elides every one of them to "...". They step
// further apart instead, and each reads in full.
TEST_F(CalculatorWindow, TheLevelAxisLabelsReadInFullWithNegativeLevels)
{
    TFmIndoorOutDoorCalc& w = *Window;
    // The window's own size and a 1366 × 768 one, so the axis is checked at two heights.
    for (const QSize size : {w.size(), QSize(1366, 768)}) {
        w.resize(size);
        // Losses typed into every band column, from 0 down to -200 dB.
        for (const char* loss : {"0", "-40", "-100", "-200"}) {
            SCOPED_TRACE(std::to_string(size.height()) + " high, R " + loss);
            for (int c = 1; c <= w.Columns.Last; ++c)
                Type(w.SgPath, c, LossRow, loss);
            w.CalcClick();
            ASSERT_TRUE(w.ResultsValid) << Messages.Shown.join("\n").toStdString();
            // Lets the chart lay out its axis before the drawn labels are read.
            QApplication::processEvents();
            const QStringList labels = DrawnLevelLabels(*w.ChartLp);
            EXPECT_GE(labels.size(), 3) << labels.join(" ").toStdString();
            EXPECT_TRUE(labels.contains("0")) << labels.join(" ").toStdString();
            // Starting below any int lets the first label pass. Each later label must be higher,
            // so the labels are whole numbers rising from bottom to top, with none elided or
            // repeated.
            int previous = std::numeric_limits<int>::min();
            for (const QString& label : labels) {
                bool whole = false;
                const int level = label.toInt(&whole);
                EXPECT_TRUE(whole) << "'" << label.toStdString() << "'";
                EXPECT_GT(level, previous) << labels.join(" ").toStdString();
                previous = level;
            }
        }
    }
}

} // namespace

// Row labels of another language may be longer than the ones the grids were sized for:
// the label column grows with them, and the grid with its column.
TEST_F(CalculatorWindow, LongerRowLabelsWidenTheLabelColumn)
{
    TFmIndoorOutDoorCalc& w = *Window;
    // The widths before the new label, to measure how much the grid grows.
    const int gridWidth = w.SgCalc->width();
    const int columnWidth = w.SgCalc->columnWidth(0);
    const QString label = "Contribución del nivel sonoro de cada elemento de la fachada";
    // Index 6 of CalcTexts is replaced with a long label, and GetLanguageStrings applies the texts
    // again.
    w.CalcTexts[6] = label.toStdString();
    w.GetLanguageStrings();
    for (QTableWidget* grid : {w.SgLpinc, w.SgPath, w.SgCalc}) {
        SCOPED_TRACE(grid->objectName().toStdString());
        EXPECT_GE(grid->columnWidth(0), grid->fontMetrics().horizontalAdvance(label));
    }
    // SgCalc grows by exactly what its label column grew, so the other columns together keep their
    // width.
    EXPECT_EQ(w.SgCalc->width() - gridWidth, w.SgCalc->columnWidth(0) - columnWidth);
}
