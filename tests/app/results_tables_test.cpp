/*
 * Checks what the results window writes for a calculated result: the rating rows and labels for
 * each evaluation standard and rating mode, the rounding and clamping of the deviation column, and
 * the dashes shown for a porous layer without thickness. Further tests cover clicks on the rating
 * panel and octave table, the free-field column, stepping the roof's rain criterion, Ctrl+C
 * copying, reference columns saved in a project file, and the parsing of typed cell text. Many
 * tests fill the window's CurrentResult by hand and call its writers, such as
 * SetEvaluationCriteria, WriteToStringGrid and ShowResults. The expected values come from the
 * engine's rating functions, so these tests compare what is displayed with what is computed, not
 * with fixed numbers.
 */
#include "results_window_fixture.h"

#include "app/results_chart.h"
#include "app/results_tables.h"

#include "engine/calculation_core.h"
#include "engine/number_format.h"
#include "engine/ratings.h"
#include "engine/simple_room.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace ResultsTable;

// Clicks an item of a radio group as the user does.
void ClickItem(TRadioGroup* group, int item)
{
    // Finds the radio button whose text matches the group's item text and clicks it, so the
    // group's own signal handling runs; the first matching button wins.
    for (QRadioButton* button : group->findChildren<QRadioButton*>())
        if (button->text() == group->ItemText(item)) {
            button->click();
            return;
        }
    // Records a failure but returns normally, so the test goes on and later checks show what
    // followed.
    ADD_FAILURE() << "no item " << item;
}

QString N(int value)
{
    // Whole numbers in the text form the table and labels use.
    return QString::number(value);
}

TEST_F(ResultsWindowTest, StandardSwitchRewritesTheRatingRowsWithTheEngineRatingsOfTheSameSpectrum)
{
    ASSERT_EQ(window->CurrentResult.State, CalculationState::Calculated);
    const spectrum tl = window->CurrentResult.ResultSpectrum;

    // Item 1 is the ASTM standard: STC goes in the rating row and OITC in row 23, rows 24 and 25
    // are blanked, and the choice is saved under "Criteria".
    ClickItem(window->RgEvaluationStandard, 1);
    EXPECT_EQ(state.Options.EvaluationStandard, 1);
    int stc = 0;
    int oitc = 0;
    bool deviation = false;
    // Only the rating is compared; the deviation flag it returns is not checked.
    STCRatingWithFlag(tl, stc, deviation);
    OITCRating(tl, oitc);
    EXPECT_EQ(Table(HeadingRow, ResultColumn), "TL");
    EXPECT_EQ(Table(RatingRow, 0), "STC");
    EXPECT_EQ(Table(RatingRow, 1), N(stc));
    EXPECT_EQ(Table(23, 0), "OITC");
    EXPECT_EQ(Table(23, 1), N(oitc));
    for (int row : {24, 25})
        EXPECT_EQ(Table(row, 0) + Table(row, 1), "") << row;
    // Under STC, the C label carries the name OITC and the Ctr label carries its value.
    EXPECT_EQ(window->LbCp->text(), "OITC");
    EXPECT_EQ(window->LbCtr->text(), N(oitc));
    EXPECT_EQ(window->LbFreqRange->text(), "");
    EXPECT_EQ(window->LbSTC->text(), " STC " + N(stc));
    EXPECT_EQ(window->RatingContourTitle, "     STC");
    EXPECT_EQ(settings.Read("Criteria"), "1");

    ClickItem(window->RgEvaluationStandard, 0);
    EXPECT_EQ(state.Options.EvaluationStandard, 0);
    int rw = 0;
    int c = 0;
    int ctr = 0;
    // The range argument 0 matches the default C range, which gives "100-3150" below.
    AirborneRatings(tl, 0, rw, c, ctr, deviation);
    EXPECT_EQ(Table(HeadingRow, ResultColumn), "R");
    EXPECT_EQ(Table(RatingRow, 0), "Rw");
    EXPECT_EQ(Table(RatingRow, 1), N(rw));
    EXPECT_EQ(Table(23, 0), "Dntw");
    EXPECT_EQ(Table(24, 0), "C");
    EXPECT_EQ(Table(24, 1), N(c));
    EXPECT_EQ(Table(25, 0), "Ctr");
    EXPECT_EQ(Table(25, 1), N(ctr));
    EXPECT_EQ(window->LbCp->text(), "C " + N(c));
    EXPECT_EQ(window->LbCtr->text(), "Ctr " + N(ctr));
    EXPECT_EQ(window->LbFreqRange->text(), "100-3150");
    EXPECT_EQ(window->LbSTC->text(), " Rw " + N(rw));
    EXPECT_EQ(settings.Read("Criteria"), "0");
    const TPartition& partition = window->Construction.Partition;
    const TSimpleRoom& room = window->Construction.ReceivingRoom;
    // DnTw is Rw plus round(10 log10(0.32 V / S)), with S the partition's height times length; for
    // example, V = 50 and S = 10 give 10 log10(1.6) ≈ 2.04, so Rw + 2. The check is skipped when
    // the area or the volume is not positive.
    if (partition.Height * partition.Length > 0 && room.Volume > 0) {
        const double term = 10 * std::log10(0.32 * room.Volume / (partition.Height * partition.Length));
        EXPECT_EQ(Table(23, 1), N(static_cast<int>(std::nearbyint(term)) + rw));
    }

    // The band rows hold the spectrum in whole decibels; the toggle button flips back to ASTM.
    for (int p = FirstBandRow; p <= LastBandRow; ++p)
        EXPECT_EQ(Table(p, ResultColumn).toStdString(),
                  FormatFixed(tl[static_cast<std::size_t>(p + 3)], 3, 0))
            << p;
    EXPECT_EQ(Table(1, 0), "50");
    EXPECT_EQ(Table(21, 0), "5000");
    // The toggle button switches to the other standard and moves the radio group to match.
    window->STC_Rw_ToggleButton->click();
    EXPECT_EQ(Table(RatingRow, 0), "STC");
    EXPECT_EQ(window->RgEvaluationStandard->ItemIndex(), 1);
}

// Mode and Rating set the result's rating, Level fills every band, and Position is the band row
// whose deviation cell is read.
struct DeviationCase {
    std::uint8_t Mode;
    int Rating;
    double Level;
    int Position;
    const char* Expected;
};

TEST_F(ResultsWindowTest, DeviationsFromTheContourAreRoundedHalfEvenAndClamped)
{
    const DeviationCase cases[] = {
        {RatingModeSTC, 50, 40, 1, "0"},    // above the contour: airborne deviations are never positive
        {RatingModeSTC, 50, 40, 11, "-10"}, // 500 Hz lies on the rating
        {RatingModeSTC, 50, 10, 11, "-30"}, // never below -30
        {RatingModeRw, 50, 47.5, 11, "-2"}, // halves go to the even neighbour
        {RatingModeRw, 50, 48.5, 11, "-2"}, //
        {RatingModeRw, 50, 35, 4, "0"},     // 100 Hz: contour 31
        {RatingModeIIC, 50, 60, 1, "30"},   // 50 Hz: contour value 0, never above 30
        {RatingModeIIC, 50, 70, 11, "10"},  // contour -50 + 110
        {RatingModeIIC, 50, 30, 21, "0"},   // never negative
        {RatingModeLnw, 60, 65, 11, "5"},   // contour 60 + 0
        {RatingModeLnw, 60, 40, 21, "4"},   // contour 60 - 24
        {RatingModeLnw, 60, 50, 1, "0"},    // 50 Hz: contour value 0
        {RatingModeAWeighted, 45, 30, 7, "0"},
        {RatingModeNC, 40, 30, 7, ""}, // no contour: no deviation, nor an earlier one
    };
    // Each case starts from a fresh result, so a deviation written by the case before cannot show
    // through (see the NC case).
    for (const DeviationCase& c : cases) {
        window->CurrentResult = TCalculationResult{};
        window->CurrentResult.State = CalculationState::Calculated;
        window->CurrentResult.RatingMode = c.Mode;
        window->CurrentResult.RatingValue = c.Rating;
        window->CurrentResult.ResultSpectrum.fill(c.Level);
        // The criteria are set before the grid is written, since the grid reads the contour for
        // the current mode; both third-octave tables are then checked.
        window->SetEvaluationCriteria();
        window->WriteToStringGrid();
        EXPECT_EQ(Table(c.Position, DeviationColumn), c.Expected)
            << "mode " << int(c.Mode) << " level " << c.Level << " position " << c.Position;
        EXPECT_EQ(Cell(window->ThirdOctaveTable2, c.Position, DeviationColumn), c.Expected);
    }
}

TEST_F(ResultsWindowTest, EachRatingFillsItsPanelLabelsAndRows)
{
    // Each call overwrites the window's current result and returns a pointer into it, so the
    // previous pointer now refers to the new result.
    auto result = [this](std::uint8_t mode, std::string_view name) {
        window->CurrentResult = TCalculationResult{};
        window->CurrentResult.State = CalculationState::Calculated;
        window->CurrentResult.RatingMode = mode;
        window->CurrentResult.RatingName = name;
        window->CurrentResult.ResultSpectrum.fill(50);
        return &window->CurrentResult;
    };

    TCalculationResult* r = result(RatingModeLnw, "Ln,w");
    r->RatingValue = 58;
    // A CI of -1.5 shows as -2, and CI range 1 labels the range "50-2500"; the range is put back
    // to 0 afterwards.
    r->RatingCI = -1.5;
    state.ProgramSettings.CiCorrectionRange = 1;
    window->ShowResults();
    EXPECT_EQ(window->LbCtr->text(), "CI -2");
    EXPECT_EQ(window->LbFreqRange->text(), "50-2500");
    EXPECT_EQ(Table(HeadingRow, ResultColumn), "Ln");
    EXPECT_EQ(Table(RatingRow, 0), "Ln,w");
    EXPECT_EQ(Table(23, 0), "CI");
    EXPECT_EQ(Table(23, 1), "-2");
    EXPECT_EQ(window->LbSTC->text(), " Ln,w 58");
    state.ProgramSettings.CiCorrectionRange = 0;

    r = result(RatingModeSTC, "STC");
    // The deviation flag alone makes the accuracy label warn and name the rating.
    r->RatingDeviationFlag = true;
    window->ShowResults();
    EXPECT_EQ(window->LbAccuracy->text(), "deviation > 8 dB, accuracy of STC may be degraded");
    r = result(RatingModeIIC, "IIC");
    r->RatingDeviationFlag = true;
    window->ShowResults();
    EXPECT_EQ(window->LbAccuracy->text(), "deviation > 8 dB, accuracy of IIC may be degraded");
    EXPECT_EQ(Table(23, 0), "") << "IIC has no further rows";

    // Rain noise: the criterion out of its table, and the A-weighted level with its unit.
    r = result(RatingModeNC, "NC");
    r->RatingPrefix = "Lp";
    r->RatingValue = 40;
    // A rain criterion outside its table shows "Out of range" where DnTw would stand, and its
    // contour stays out of the legend.
    r->CriterionInRange = false;
    window->ShowResults();
    EXPECT_EQ(window->LbDntw->text(), "Out of range");
    EXPECT_EQ(window->LbSTC->text(), "Lp NC 40");
    EXPECT_FALSE(window->RatingContourInLegend);
    r = result(RatingModeAWeighted, "A");
    r->RatingPrefix = "Lp";
    r->RatingValue = 45;
    window->ShowResults();
    EXPECT_EQ(window->LbSTC->text(), "LpA 45 dB");
    EXPECT_EQ(Table(HeadingRow, ResultColumn), "Lp");
    EXPECT_EQ(window->LbDntw->text(), "");

    // Rw: the Chilean panel shows the A-weighted level differences; a room or partition
    // without size has no normalised level.
    const CountrySetting region = state.ProgramSettings.LocaleRegion;
    state.ProgramSettings.LocaleRegion = CountrySetting::Chile;
    r = result(RatingModeRw, "Rw");
    // With a valid room term, the Chilean panel shows the A-weighted pink and traffic level
    // differences in place of DnTw and Ctr.
    r->RoomTermValid = true;
    r->DnTAPink = 41;
    r->DnTATraffic = 37;
    window->ShowResults();
    EXPECT_EQ(window->LbDntw->text(), "DnTA pink    41");
    EXPECT_EQ(window->LbDnTAtr->text(), "DnTA traffic 37");
    state.ProgramSettings.LocaleRegion = region;
    r = result(RatingModeRw, "Rw");
    // Without a valid room term, DnTw and row 23 show "-".
    r->RoomTermValid = false;
    window->ShowResults();
    EXPECT_EQ(window->LbDntw->text(), "DnTw -");
    EXPECT_EQ(Table(23, 1), "-");
    EXPECT_TRUE(window->RatingContourInLegend);
}

// A porous layer without thickness (as the example projects keep it) stops no sound: the
// porous-material page shows "-" for every rating and every band, and draws neither the
// result nor a contour, under either standard, until the layer has a thickness; the
// copies and a stored comparison take no values from it either.
TEST_F(ResultsWindowTest, APorousLayerWithoutThicknessHasNothingToRate)
{
    // The example keeps its facing layer at zero thickness.
    ASSERT_TRUE(window->OpenXMLRoutine(QString(ORVEL_SOURCE_DIR) + "/data/examples/gypsum_board_12mm.oxl"));
    ASSERT_EQ(window->Construction.FacingMaterial.Thickness, 0);
    // Showing the facing page makes the window calculate the porous layer on its own.
    window->PcConstruction->setCurrentIndex(ConstructionPage::Facing);
    ASSERT_EQ(window->CurrentResult.Kind, CalcType::PorousCalc);
    ASSERT_EQ(window->CurrentResult.State, CalculationState::Calculated);
    EXPECT_TRUE(window->CurrentResult.NothingToRate);
    EXPECT_EQ(window->LbSTC->text().simplified(), "Rw -");
    EXPECT_EQ(window->LbCp->text(), "C -");
    EXPECT_EQ(window->LbCtr->text(), "Ctr -");
    EXPECT_EQ(window->LbDntw->text(), "DnTw -");
    for (int row : {RatingRow, 23, 24, 25})
        EXPECT_EQ(Table(row, ResultColumn), "-") << "row " << row;
    for (int row = FirstBandRow; row <= LastBandRow; ++row) {
        EXPECT_EQ(Table(row, DeviationColumn), "") << "row " << row;
        EXPECT_EQ(Table(row, ResultColumn), "-") << "row " << row;
        EXPECT_EQ(Cell(window->ThirdOctaveTable2, row, ResultColumn), "-") << "row " << row;
    }
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(Cell(window->OctTable, 1, c), "-") << "octave " << c;
    EXPECT_TRUE(window->Chart1->Points(ChartSeries::Result).empty());
    EXPECT_TRUE(window->Chart1->Points(ChartSeries::RatingContour).empty());
    // Reads the clipboard again on each call, since each copy below replaces it.
    const auto clipboard = [] { return QApplication::clipboard()->text().toStdString(); };
    window->CutButtonClick();
    // The table copy uses tab-separated columns and CRLF rows: a dash after the 50 Hz label, and
    // the Rw row directly after the 5000 Hz row.
    EXPECT_NE(clipboard().find("\r\n50\t-\r\n"), std::string::npos) << clipboard();
    EXPECT_NE(clipboard().find("\r\n5000\t-\r\nRw\t-"), std::string::npos) << clipboard();
    window->CopyOctaveSpectrumClick();
    EXPECT_EQ(clipboard().substr(0, 18), "63\t-\r\n125\t-\r\n250\t-") << clipboard();
    // The Bastian copy is 21 dashes, each followed by a tab, with no line ending.
    window->SBBastianCopyClick();
    std::string dashes;
    for (int band = 0; band < 21; ++band)
        dashes += "-\t";
    EXPECT_EQ(clipboard(), dashes);
    // With the prompt hook cleared, storing a comparison must still take no values from the empty
    // result.
    window->AskComparisonName = nullptr;
    window->SetComparison(1);
    EXPECT_TRUE(window->Chart1->Points(ChartSeries::FirstComparison).empty());
    EXPECT_EQ(Table(FirstBandRow, ComparisonColumn1), "");

    // The ASTM standard must show dashes too, for STC, OITC and row 23, before the test switches
    // back.
    ClickItem(window->RgEvaluationStandard, 1);
    EXPECT_EQ(window->LbSTC->text().simplified(), "STC -");
    EXPECT_EQ(window->LbCtr->text(), "-") << "OITC";
    EXPECT_EQ(Table(23, ResultColumn), "-");
    ClickItem(window->RgEvaluationStandard, 0);

    // With a 50 mm layer the result becomes ratable, and the contour and all 21 points come back.
    window->Construction.FacingMaterial.Thickness = 0.05;
    window->Calculate();
    EXPECT_FALSE(window->CurrentResult.NothingToRate);
    EXPECT_EQ(window->LbSTC->text().simplified(), "Rw " + N(window->CurrentResult.RatingValue));
    EXPECT_FALSE(window->Chart1->Points(ChartSeries::RatingContour).empty());
    EXPECT_EQ(window->Chart1->Points(ChartSeries::Result).size(), 21u);
    EXPECT_EQ(Table(LastBandRow, ResultColumn).toStdString(),
              FormatFixed(window->CurrentResult.ResultSpectrum[LastBandRow + BandOffset], 3, 0));
}

TEST_F(ResultsWindowTest, RatingPanelClicksToggleTheStandardOrOpenTheEvaluationSettings)
{
    std::vector<std::pair<int, int>> pages;
    // Records which settings pages would be opened, in place of showing the dialog.
    window->ShowSettingsDialog = [&pages](QWidget*, int outer, int inner) {
        pages.emplace_back(outer, inner);
    };
    const int before = window->CalculationCount();
    QTest::mouseClick(window->LbFreqRange, Qt::LeftButton);
    ASSERT_EQ(pages.size(), 1u);
    // A click on the frequency range opens the settings at outer page 0 and inner page 3, and is
    // followed by one calculation.
    EXPECT_EQ(pages[0], std::make_pair(0, 3)) << "the Calculation page, its inner Evaluation page";
    EXPECT_EQ(window->CalculationCount(), before + 1);

    const std::uint8_t standard = state.Options.EvaluationStandard;
    // A click on the rating label toggles the standard, and a click on its panel at (150, 70)
    // toggles it back again.
    QTest::mouseClick(window->LbSTC, Qt::LeftButton);
    EXPECT_NE(state.Options.EvaluationStandard, standard);
    QTest::mouseClick(window->PnSTC, Qt::LeftButton, {}, QPoint(150, 70));
    EXPECT_EQ(state.Options.EvaluationStandard, standard);

    // Clicking the octave table recalculates.
    const int count = window->CalculationCount();
    QTableWidget* octaves = window->OctTable;
    const QRect cell = octaves->visualItemRect(octaves->item(1, 3));
    // The cell's rectangle is in viewport coordinates, so the click is sent to the viewport and
    // not to the table.
    QTest::mouseClick(octaves->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(window->CalculationCount(), count + 1);
}

TEST_F(ResultsWindowTest, FreeFieldFillsTheRextColumnOnly)
{
    window->RgSoundField->SetItemIndex(1);
    emit window->RgSoundField->ItemClicked(1);
    ASSERT_TRUE(window->CurrentResult.HasObliqueResult);
    // Row 11 is band index 14: the free-field column holds the oblique result and the result
    // column the diffuse result, so they are written side by side.
    EXPECT_EQ(Table(11, FreeFieldColumn).toStdString(),
              FormatFixed(window->CurrentResult.ObliqueResult[14], 3, 0));
    EXPECT_EQ(Table(11, ResultColumn).toStdString(),
              FormatFixed(window->CurrentResult.ResultSpectrum[14], 3, 0));
    // Back in a diffuse field, the free-field column is blanked.
    emit window->RgSoundField->ItemClicked(0);
    EXPECT_EQ(Table(11, FreeFieldColumn), "");
}

TEST_F(ResultsWindowTest, EachToggleOnARoofStepsTheRainCriterion)
{
    window->TsPartitionType->setCurrentIndex(PartitionType::Roof);
    state.ProgramSettings.NoiseCriteria = RatingModeAWeighted;
    // Starting from A-weighted, each toggle steps NC, PNC, NR and then back to A-weighted.
    const std::uint8_t steps[] = {RatingModeNC, RatingModePNC, RatingModeNR, RatingModeAWeighted};
    for (std::uint8_t expected : steps) {
        window->STC_Rw_ToggleButtonClick();
        EXPECT_EQ(state.ProgramSettings.NoiseCriteria, expected);
        // The rating mode is checked only when the roof was calculated, but the stored criterion
        // is checked every step.
        if (window->CurrentResult.State == CalculationState::Calculated) {
            EXPECT_EQ(window->CurrentResult.RatingMode, expected);
        }
    }
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
}

TEST_F(ResultsWindowTest, CtrlCInTheTableCopiesTheSelectedRangeAndCAloneDoesNothing)
{
    QTableWidget* table = window->SgThirdOctTable;
    table->setFocus();
    table->clearSelection();
    // Selects rows 1 and 2 of columns 0 and 1: the 50 and 63 Hz labels with their results.
    table->setRangeSelected(QTableWidgetSelectionRange(1, 0, 2, 1), true);
    QApplication::clipboard()->setText("before");
    QTest::keyClick(table, Qt::Key_C);
    EXPECT_EQ(QApplication::clipboard()->text(), "before");
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    // Each selected row is copied as tab-separated cells, and each row ends with CRLF, including
    // the last one.
    EXPECT_EQ(QApplication::clipboard()->text(),
              "50\t" + Table(1, 1) + "\r\n" + "63\t" + Table(2, 1) + "\r\n");
}

TEST_F(ResultsWindowTest, ReferenceColumnsKeepTheirPlaceForProjectFiles)
{
    const QString file = QDir::temp().filePath("orvel_results_reference_test.oxl");
    // A reset leaves the reference column blank, so only the two typed values exist when the file
    // is saved.
    window->ResetToInitialConditions();
    EXPECT_EQ(Table(FirstBandRow + 1, ReferenceColumn1), "") << "no value: blank";
    window->SgThirdOctTable->item(FirstBandRow, ReferenceColumn1)->setText("33");
    window->SgThirdOctTable->item(LastBandRow, ReferenceColumn1)->setText("66");
    window->SaveXMLRoutine(file);
    // The stored reference is zeroed before reopening, so the 33 and 66 read back can only come
    // from the file; indices 4 and 24 are the first and last band rows.
    window->Construction.UserReference1.fill(0);
    ASSERT_TRUE(window->OpenXMLRoutine(file));
    EXPECT_EQ(window->Construction.UserReference1[4], 33);
    EXPECT_EQ(window->Construction.UserReference1[24], 66);
    EXPECT_EQ(Table(FirstBandRow, ReferenceColumn1), "33");
    EXPECT_EQ(Table(LastBandRow, ReferenceColumn1), "66");
    EXPECT_EQ(Table(HeadingRow, ReferenceColumn1), "Ref");
    QFile::remove(file);
}

// A text typed or pasted into the table: what the cell keeps, its decimal mark the user's,
// or why it is refused; only the bands of the reference columns are held to the range a
// project file keeps, and only where the caller asks for it.
TEST(ResultsTableEntry, TheCellKeepsTheNumberInTheUsersFormatOrSaysWhyNot)
{
    // text is what is typed, separator is the user's decimal mark, referenceBands asks for the
    // range check, kept is the text the cell keeps, and refusal is the message given, empty when
    // the text is accepted.
    struct Case {
        const char* text;
        int row;
        int column;
        char separator;
        bool referenceBands;
        const char* kept;
        const char* refusal;
    };
    // A band row four below the first, so it lies inside the reference bands.
    const int band = FirstBandRow + 4;
    const Case cases[] = {
        {"", band, ReferenceColumn1, ',', true, "", ""},
        {"42,5", band, ReferenceColumn1, ',', true, "42,5", ""},
        {"42.5", band, ReferenceColumn2, ',', true, "42,5", ""},
        {"42,5", band, ReferenceColumn1, '.', true, "42.5", ""},
        {"-1e3", band, ReferenceColumn1, '.', true, "-1e3", ""},
        // A mark that could only stand between thousands: why, and what to type instead.
        {"1.500", band, ReferenceColumn1, ',', true, "",
         "'1.500' is not a valid floating point value: with the decimal comma in use, the point would stand "
         "between thousands. Type 1,5 or 1500."},
        {"-12.000", band, ReferenceColumn1, ',', true, "",
         "'-12.000' is not a valid floating point value: with the decimal comma in use, the point would "
         "stand between thousands. Type -12 or -12000."},
        {"1,500", band, ResultColumn, '.', false, "",
         "'1,500' is not a valid floating point value: with the decimal point in use, the comma would stand "
         "between thousands. Type 1.5 or 1500."},
        {"abc", band, ResultColumn, '.', false, "", "'abc' is not a valid floating point value"},
        {"1000,5", band, ReferenceColumn1, ',', true, "",
         "'1000,5' cannot be done: reference level 1000,5 dB lies outside the plausible range -1000 to "
         "1000 dB"},
        {"1000.5", FirstBandRow, ReferenceColumn2, '.', true, "",
         "'1000.5' cannot be done: reference level 1000.5 dB lies outside the plausible range -1000 to "
         "1000 dB"},
        // Outside the reference bands, or where the caller checks none, any number is kept.
        {"1000.5", LastBandRow, ReferenceColumn1, ',', false, "1000,5", ""},
        {"1000.5", RatingRow, ReferenceColumn1, '.', true, "1000.5", ""},
        {"1000.5", HeadingRow, ReferenceColumn2, '.', true, "1000.5", ""},
        {"1000.5", band, ComparisonColumn1, '.', true, "1000.5", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in row " + std::to_string(c.row) + ", column " +
                     std::to_string(c.column));
        // The last argument is the word the refusal uses for the action, as in "cannot be done".
        // An accepted number is rewritten with the user's mark, so "42.5" becomes "42,5" under a
        // comma, while empty text is kept without a refusal.
        const TEntry entry = ReadEntry(c.text, c.row, c.column, c.separator, c.referenceBands, "done");
        EXPECT_EQ(entry.Text, c.kept);
        EXPECT_EQ(entry.Refusal, c.refusal);
    }
}

} // namespace
