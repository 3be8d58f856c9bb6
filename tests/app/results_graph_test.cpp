/*
 * Exercises the main window's results chart end to end: after each calculation, table button or
 * menu action, it checks which series hold points, which are named in the legend, and how the
 * level axis is scaled. It also checks what stored comparisons and typed references write into the
 * third-octave table. The fixture opens a shown window whose comparison-name prompt is replaced by
 * a hook that answers from two members, so a test sets NextName and Answer before it clicks. The
 * helpers read chart points by their x position, where position p stands for spectrum index p + 3.
 */
#include "main_window_fixture.h"

#include "app/controls.h"
#include "app/panel_page.h"
#include "app/program_settings.h"
#include "app/rain_page.h"
#include "app/reference_spectra.h"
#include "app/results_chart.h"
#include "app/results_tables.h"

#include "engine/calculation_core.h"
#include "engine/flanking_limits.h"
#include "engine/leak_models.h"
#include "engine/program_state.h"
#include "engine/project_file.h"
#include "engine/rain_records.h"
#include "engine/ratings.h"

#include "widgets/radio_group.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using namespace ChartSeries;

// A shown main window on a small database whose comparison names the test gives.
class ResultsGraph : public MainWindowTest {
  protected:
    void SetUp() override
    {
        // The callback runs on the form before the tests use it, so no test ever opens a real name
        // dialog.
        OpenWindow("en_AU", [this](TForm1& form) {
            // The lambda reads NextName and Answer when the prompt is asked, not when it is
            // installed, so a test can change them between two stores.
            form.AskComparisonName = [this](QWidget*, const QString&, const QString&, QString& text) {
                text = NextName;
                return Answer;
            };
        });
    }

    TForm1& W() { return *window; }
    TResultsChart& Chart() { return *window->Chart1; }
    // Takes the column first and the row second, the reverse of QTableWidget::item, and gives an
    // empty string where the cell has no item.
    QString Cell(int column, int row) const
    {
        const QTableWidgetItem* item = window->SgThirdOctTable->item(row, column);
        return item ? item->text() : QString();
    }
    void SetCell(int column, int row, const QString& text)
    {
        // The cell must already hold an item, since the item is dereferenced without a check.
        QTableWidget* table = window->SgThirdOctTable;
        table->item(row, column)->setText(text);
    }
    // The values of a series by position; -999 where it has no point.
    std::array<double, 22> Values(int series)
    {
        // One slot per x position from 0 to 21; slot 0 is never filled by a 21-band series, and
        // -999 keeps a missing point apart from a real 0 dB value.
        std::array<double, 22> v;
        v.fill(-999);
        for (const QPointF& p : Chart().Points(series))
            v[static_cast<std::size_t>(p.x())] = p.y();
        return v;
    }
    void ExpectSpectrum(int series, const spectrum& expected)
    {
        const auto v = Values(series);
        // The count is checked first so that a short series fails here instead of comparing
        // against leftover -999 slots; position 1 is then compared with expected[4] and position
        // 21 with expected[24].
        ASSERT_EQ(Chart().Points(series).size(), 21u) << "series " << series;
        for (int p = 1; p <= 21; ++p)
            EXPECT_DOUBLE_EQ(v[static_cast<std::size_t>(p)], expected[static_cast<std::size_t>(p + 3)])
                << "series " << series << " position " << p;
    }

    // The airborne ratings of a spectrum under the program's C range.
    struct Ratings {
        int Rw = 0;
        int C = 0;
        int Ctr = 0;
    };
    Ratings RatingsOf(const spectrum& values) const
    {
        // Holds the single-number airborne ratings exactly as the engine computes them, so table
        // cells can be compared against engine output rather than hand-worked numbers.
        Ratings r;
        // The deviation flag is required by AirborneRatings but is not used by any test.
        bool deviation = false;
        AirborneRatings(values, state.ProgramSettings.CCorrectionRange, r.Rw, r.C, r.Ctr, deviation);
        return r;
    }

    // The text the prompt hook hands back as the comparison name.
    QString NextName;
    // The hook's return value; false stands for a cancelled prompt, after which the window uses
    // its default name (see the second comparison below).
    bool Answer = true;
};

TEST_F(ResultsGraph, AWallShowsItsLossContourAndFlankingLimit)
{
    state.Options.ShowFlanking = true;
    // Path 21 picks Limits[21], which is the curve the test then expects in the FlankingLimit
    // series.
    state.Options.Flanking.Path = 21;
    W().CbFlankingLimit->setChecked(true);
    W().Calculate();
    const TCalculationResult& r = W().CurrentResult;
    ASSERT_EQ(r.State, CalculationState::Calculated);
    ASSERT_FALSE(Chart().isHidden());

    ExpectSpectrum(Result, r.ResultSpectrum);
    ExpectSpectrum(FlankingLimit, state.Options.Flanking.Limits[21]);
    EXPECT_TRUE(Chart().InLegend(Result));
    EXPECT_TRUE(Chart().InLegend(FlankingLimit));

    // The contour over the rating's bands.
    const auto contour = Chart().Points(RatingContour);
    // One contour point per band from RatingContourFirst to RatingContourLast inclusive; for
    // example, first 4 and last 19 give 16 points.
    ASSERT_EQ(static_cast<int>(contour.size()), r.RatingContourLast - r.RatingContourFirst + 1);
    for (const QPointF& p : contour) {
        const int c = static_cast<int>(p.x());
        // Each contour point's level is the rating plus the airborne contour offset at that x
        // position.
        const int offset = AirborneContour[static_cast<std::size_t>(c)];
        EXPECT_EQ(p.y(), r.RatingValue + offset) << "position " << c;
    }

    // Nothing stored, nothing drawn: references, comparisons, the leak, unfilled diagnostics.
    for (int series : {FirstComparison, SecondComparison, FirstReference, SecondReference, LeakTL, Zb, Z2,
                       Sigma, PanelResult})
        EXPECT_TRUE(Chart().Points(series).empty()) << "series " << series;
    EXPECT_FALSE(Chart().InLegend(FirstReference));
    EXPECT_FALSE(Chart().InLegend(FirstComparison));
    // The legend lists what is drawn: the leak is switched off, the unfilled curves are empty.
    EXPECT_TRUE(Chart().LegendShows(Result));
    EXPECT_TRUE(Chart().LegendShows(FlankingLimit));
    for (int series : {FirstReference, LeakTL, Z2, Ln})
        EXPECT_FALSE(Chart().LegendShows(series)) << "series " << series;

    // The level axis: from 0 to the step above the largest value.
    const double largest = Chart().LargestValue();
    EXPECT_EQ(Chart().LevelMinimum(), 0);
    EXPECT_EQ(Chart().LevelMaximum(), largest > 80 ? 110 : (largest > 60 ? 80 : 60));
    // With autoscale off, the maximum stays at 80 whatever the result.
    W().CBAutoscale->setChecked(false);
    W().Calculate();
    EXPECT_EQ(Chart().LevelMaximum(), 80);

    // Panel 2 being edited adds its own loss.
    W().PcConstruction->setCurrentIndex(ConstructionPage::Panel2);
    W().Calculate();
    ExpectSpectrum(PanelResult, W().CurrentResult.PanelResult);
    EXPECT_TRUE(Chart().InLegend(PanelResult));
    W().PcConstruction->setCurrentIndex(ConstructionPage::Panel1);
    W().Calculate();
    EXPECT_FALSE(Chart().InLegend(PanelResult));
}

TEST_F(ResultsGraph, FlankingLimitFollowsItsBoxAndNeverJoinsImpactOrRain)
{
    state.Options.ShowFlanking = true;
    W().CbFlankingLimit->setChecked(true);
    W().Calculate();
    EXPECT_FALSE(Chart().Points(FlankingLimit).empty());

    // A click, unlike the setChecked above, goes through the box as the user does and must clear
    // the option in the program state as well as remove the curve.
    W().CbFlankingLimit->click(); // unchecks
    EXPECT_FALSE(state.Options.ShowFlanking);
    EXPECT_TRUE(Chart().Points(FlankingLimit).empty());
    EXPECT_FALSE(Chart().InLegend(FlankingLimit));

    // The option is switched on again directly in the state, so the three files below are checked
    // with flanking requested; the curve must stay empty for impact and rain anyway.
    state.Options.ShowFlanking = true;
    struct Case {
        const char* file;
        CalcType kind;
    };
    for (const Case& c : {Case{"concrete_slab_floating_floor.oxl", CalcType::ImpactCalc},
                          Case{"timber_joist_floor_with_ceiling.oxl", CalcType::DoubleImpactCalc},
                          Case{"trapezoidal_roof_in_rain.oxl", CalcType::RainNoiseCalc}}) {
        ASSERT_TRUE(W().OpenXMLRoutine(QString(ORVEL_SOURCE_DIR) + "/data/examples/" + c.file)) << c.file;
        W().Calculate();
        ASSERT_EQ(W().CurrentResult.State, CalculationState::Calculated) << c.file;
        // Set after the asserts, so only the expectations that follow carry the file name in their
        // failure message.
        SCOPED_TRACE(c.file);
        ExpectSpectrum(Result, W().CurrentResult.ResultSpectrum);
        EXPECT_TRUE(Chart().Points(FlankingLimit).empty());
    }
}

TEST_F(ResultsGraph, ImpactAndRainDrawTheirOwnContours)
{
    ASSERT_TRUE(
        W().OpenXMLRoutine(QString(ORVEL_SOURCE_DIR) + "/data/examples/concrete_slab_floating_floor.oxl"));
    W().Calculate();
    const TCalculationResult& r = W().CurrentResult;
    // The example floor may be rated either way depending on the program settings; the loop below
    // checks whichever mode the calculation chose.
    ASSERT_TRUE(r.RatingMode == RatingModeIIC || r.RatingMode == RatingModeLnw);
    for (const QPointF& p : Chart().Points(RatingContour)) {
        const auto c = static_cast<std::size_t>(p.x());
        // IIC draws the negated rating plus its contour, while Ln,w draws the rating plus its own
        // contour, both read at the point's x position.
        EXPECT_EQ(p.y(), r.RatingMode == RatingModeIIC ? -r.RatingValue + IICContour[c]
                                                       : r.RatingValue + LnwContour[c]);
    }
    EXPECT_EQ(Chart().Points(RatingContour).size(), 16u);

    ASSERT_TRUE(
        W().OpenXMLRoutine(QString(ORVEL_SOURCE_DIR) + "/data/examples/trapezoidal_roof_in_rain.oxl"));
    W().Calculate();
    ASSERT_EQ(W().CurrentResult.Kind, CalcType::RainNoiseCalc);
    ExpectSpectrum(Result, W().CurrentResult.ResultSpectrum);
    // An A-weighted rain rating has no criterion curve, so the chart draws no contour and leaves
    // it out of the legend.
    if (W().CurrentResult.RatingMode == RatingModeAWeighted) {
        EXPECT_TRUE(Chart().Points(RatingContour).empty());
        EXPECT_FALSE(Chart().InLegend(RatingContour));
    } else {
        // A criterion curve has points at the octaves 63 Hz to 4 kHz.
        EXPECT_EQ(Chart().Points(RatingContour).size(), 7u);
    }
}

TEST_F(ResultsGraph, StoringAndClearingComparisons)
{
    W().Calculate();
    const spectrum first = W().CurrentResult.ResultSpectrum;
    const int firstRating = W().CurrentResult.RatingValue;
    NextName = "bare board";
    // The click asks the hooked prompt, which answers "bare board".
    W().SbSetComparison1->click();
    EXPECT_TRUE(state.ReferenceSpectra.ComparisonSet[0]);
    EXPECT_TRUE(W().SbSetComp1Table->isChecked());
    ExpectSpectrum(FirstComparison, first);
    // A stored comparison is titled with its name followed by the rating it had when it was
    // stored.
    EXPECT_EQ(Chart().SeriesTitle(FirstComparison), "bare board Rw " + QString::number(firstRating));
    EXPECT_TRUE(Chart().InLegend(FirstComparison));
    // Column 6 is the first comparison: row 1 holds the 50 Hz band (index 4) rounded with
    // nearbyint, and row 22 holds its rating.
    EXPECT_EQ(Cell(6, 1), QString::number(std::nearbyint(first[4])));
    EXPECT_EQ(Cell(6, 22), QString::number(firstRating));
    EXPECT_TRUE(Cell(8, 1).isEmpty()) << "no difference with one comparison";

    // A heavier construction as the second comparison; a cancelled name gives the default.
    W().PanelPages[0]->Layers[0].SeNumLinings->setValue(3);
    W().Calculate();
    const spectrum second = W().CurrentResult.ResultSpectrum;
    Answer = false;
    // The menu action stores comparison 2 as well and must check the matching tool button.
    W().SetComparison21->trigger();
    EXPECT_TRUE(state.ReferenceSpectra.ComparisonSet[1]);
    EXPECT_TRUE(W().SbSetComparison2->isChecked());
    ExpectSpectrum(SecondComparison, second);
    EXPECT_TRUE(Chart().SeriesTitle(SecondComparison).startsWith("comparison 2 Rw "));
    // Column 8 holds the band-by-band difference, second minus first, each rounded with nearbyint.
    for (int p = 1; p <= 21; ++p)
        EXPECT_EQ(Cell(8, p), QString::number(std::nearbyint(second[static_cast<std::size_t>(p + 3)] -
                                                             first[static_cast<std::size_t>(p + 3)])))
            << p;
    // The stored comparisons stay while the construction changes.
    W().PanelPages[0]->Layers[0].SeNumLinings->setValue(1);
    W().Calculate();
    ExpectSpectrum(FirstComparison, first);

    // Releasing one table button clears that comparison only.
    W().SbSetComp2Table->click();
    EXPECT_FALSE(state.ReferenceSpectra.ComparisonSet[1]);
    EXPECT_FALSE(W().SbSetComparison2->isChecked());
    EXPECT_TRUE(Chart().Points(SecondComparison).empty());
    EXPECT_TRUE(Cell(7, 1).isEmpty());
    EXPECT_TRUE(Cell(8, 1).isEmpty());

    W().MiClearComparisons->trigger();
    for (int series : {FirstComparison, SecondComparison}) {
        EXPECT_TRUE(Chart().Points(series).empty());
        EXPECT_FALSE(Chart().InLegend(series));
    }
    for (int column : {6, 7, 8})
        for (int p = 1; p <= 21; ++p)
            EXPECT_TRUE(Cell(column, p).isEmpty()) << column << "," << p;
    // Clearing writes NoValue into the stored spectra instead of only dropping the flags; index 10
    // is one band checked as a sample.
    EXPECT_EQ(state.ReferenceSpectra.Comparison1[10], NoValue);
    EXPECT_FALSE(state.ReferenceSpectra.ComparisonSet[0] || state.ReferenceSpectra.ComparisonSet[1]);
    for (QToolButton* b :
         {W().SbSetComparison1, W().SbSetComparison2, W().SbSetComp1Table, W().SbSetComp2Table})
        EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
}

// Two windows on two program states: what one stores or chooses stays its own.
TEST_F(ResultsGraph, ASecondWindowOnItsOwnStateKeepsItsOwnComparisonsAndRanges)
{
    W().Calculate();
    W().SbSetComparison1->click();
    ASSERT_FALSE(Chart().Points(FirstComparison).empty());

    // The second window gets its own state but shares the fixture's settings and services, so any
    // leakage between windows would have to come through the state.
    TOrvelState otherState;
    TForm1 other(otherState, settings, services.Services(), "en_AU");
    other.show();
    QApplication::processEvents();
    EXPECT_FALSE(otherState.ReferenceSpectra.ComparisonSet[0]);
    EXPECT_TRUE(other.Chart1->Points(FirstComparison).empty());

    // Only the other window's C range changes, so the two windows must show different frequency
    // ranges after both recalculate.
    otherState.ProgramSettings.CCorrectionRange = 1;
    other.Calculate();
    W().Calculate();
    EXPECT_EQ(other.LbFreqRange->text().trimmed(), "50-5000");
    EXPECT_EQ(W().LbFreqRange->text().trimmed(), "100-3150");
    EXPECT_TRUE(state.ReferenceSpectra.ComparisonSet[0]);
    EXPECT_FALSE(Chart().Points(FirstComparison).empty());
}

TEST_F(ResultsGraph, EnteredReferenceIsDrawnAndRated)
{
    spectrum reference{};
    for (int p = 1; p <= 21; ++p) {
        // Position p is written to spectrum index p + 3, and the same number is typed into column
        // 4, row p; for example, position 1 gets 22 at index 4.
        reference[static_cast<std::size_t>(p + 3)] = 20 + 2 * p;
        SetCell(4, p, QString::number(20 + 2 * p));
    }
    // Pressing the table button reads column 4 into the first reference and rates it.
    W().SbSetRef1Table->click();
    EXPECT_TRUE(W().ReferenceShown1);
    ExpectSpectrum(FirstReference, reference);
    const Ratings rated = RatingsOf(reference);
    // Rows 22, 24 and 25 of the reference column hold Rw, C and Ctr.
    EXPECT_EQ(Cell(4, 22), QString::number(rated.Rw));
    EXPECT_EQ(Cell(4, 24), QString::number(rated.C));
    EXPECT_EQ(Cell(4, 25), QString::number(rated.Ctr));
    EXPECT_EQ(Chart().SeriesTitle(FirstReference), "ref1 Rw " + QString::number(rated.Rw));
    EXPECT_TRUE(Chart().InLegend(FirstReference));
    EXPECT_FALSE(Chart().InLegend(SecondReference));

    // A reference reaching above 80 dB lifts the level axis to 110.
    SetCell(4, 10, "95");
    W().Calculate();
    EXPECT_EQ(Chart().LevelMaximum(), 110);

    // Released, the reference is neither read nor drawn.
    W().SbSetRef1Table->click();
    EXPECT_FALSE(W().ReferenceShown1);
    EXPECT_TRUE(Chart().Points(FirstReference).empty());
    EXPECT_FALSE(Chart().InLegend(FirstReference));
}

TEST_F(ResultsGraph, ReferenceWithoutValuesIsNeitherDrawnNorRated)
{
    // The table after start-up shows empty reference columns: no values.
    ASSERT_EQ(Cell(4, 1), "");
    // Both reference buttons are pressed while their columns are empty.
    W().SbSetRef1Table->click();
    W().SbSetRef2Table->click();
    EXPECT_TRUE(Chart().Points(FirstReference).empty());
    EXPECT_TRUE(Chart().Points(SecondReference).empty());
    EXPECT_TRUE(Cell(4, 22).isEmpty());
    EXPECT_TRUE(Cell(5, 22).isEmpty());
    // Without values no rating is appended, so each title is the bare name.
    EXPECT_EQ(Chart().SeriesTitle(FirstReference), "ref1");
    EXPECT_EQ(Chart().SeriesTitle(SecondReference), "ref 2");
    EXPECT_EQ(Chart().LevelMinimum(), 0) << "-50 never pulls the axis down";

    // Measured from 100 Hz: the missing low bands are left out and Rw (100 Hz to 3.15 kHz) is rated.
    spectrum measured{};
    for (int p = 1; p <= 21; ++p) {
        // Positions 1 to 3 (the three lowest bands) get NoValue, and the rest get 25 + p, so
        // position 4 is 29.
        const double v = p < 4 ? NoValue : 25 + p;
        measured[static_cast<std::size_t>(p + 3)] = v;
        SetCell(4, p, QString::number(v));
    }
    W().Calculate();
    // The three bands without a value are left out, which leaves 18 of the 21 points.
    EXPECT_EQ(Chart().Points(FirstReference).size(), 18u);
    EXPECT_EQ(Values(FirstReference)[4], 29);
    const Ratings rated = RatingsOf(measured);
    EXPECT_EQ(Cell(4, 22), QString::number(rated.Rw));
    // C and Ctr read the bands the range asks for; with the 50 Hz ranges they stay empty.
    if (state.ProgramSettings.CCorrectionRange == 0 || state.ProgramSettings.CCorrectionRange == 3)
        EXPECT_EQ(Cell(4, 24), QString::number(rated.C));
    else
        EXPECT_TRUE(Cell(4, 24).isEmpty());
}

TEST_F(ResultsGraph, ComparisonWithoutAResultHoldsNoValues)
{
    W().Calculate();
    W().SbSetComparison1->click();
    ASSERT_FALSE(Chart().Points(FirstComparison).empty());
    // A failed or impossible calculation leaves no result to compare with.
    W().CurrentResult = TCalculationResult{};
    W().SetComparison(2);
    // The comparison is still stored, but it holds NoValue, so neither the table nor the chart
    // show anything for it.
    EXPECT_EQ(state.ReferenceSpectra.Comparison2[10], NoValue);
    EXPECT_TRUE(Cell(7, 1).isEmpty());
    EXPECT_TRUE(Cell(7, 22).isEmpty());
    EXPECT_TRUE(Cell(8, 1).isEmpty()) << "no difference to a comparison without values";
    // Recalculating restores a real result but does not fill the empty comparison, and it leaves
    // the first comparison as it was.
    W().Calculate();
    EXPECT_TRUE(Chart().Points(SecondComparison).empty());
    EXPECT_FALSE(Chart().Points(FirstComparison).empty());
}

TEST_F(ResultsGraph, FreeFieldDrawsTheObliqueResult)
{
    // The index is set first and the click signal is then emitted by hand, as the group would emit
    // it when the user picks the item.
    W().RgSoundField->SetItemIndex(1);
    emit W().RgSoundField->ItemClicked(1);
    ASSERT_EQ(W().Construction.SoundFieldSettings.TypeOfSoundField, 1);
    ASSERT_TRUE(W().CurrentResult.HasObliqueResult);
    ExpectSpectrum(Rangle, W().CurrentResult.ObliqueResult);
    // In a free field, the oblique result is drawn as Rangle while Result stays empty; the Result
    // legend entry remains, with a title containing " @".
    EXPECT_TRUE(Chart().Points(Result).empty());
    EXPECT_TRUE(Chart().SeriesTitle(Result).contains(" @")) << Chart().SeriesTitle(Result).toStdString();
    EXPECT_TRUE(Chart().LegendShows(Result));
    W().RgSoundField->SetItemIndex(0);
    emit W().RgSoundField->ItemClicked(0);
    ExpectSpectrum(Result, W().CurrentResult.ResultSpectrum);
    EXPECT_TRUE(Chart().Points(Rangle).empty());
}

TEST_F(ResultsGraph, LeakLowersTheLevelAxis)
{
    W().Construction.PartitionHasLeaks = true;
    W().Calculate();
    struct Case {
        double lowest;
        double minimum;
    };
    // From the cases: -20 gives a minimum of -25, anything at or below -45 gives -45, and a leak
    // that stays above 0 leaves the axis at 0.
    for (const Case& c : {Case{-20, -25}, Case{-60, -45}, Case{-45, -45}, Case{12, 0}}) {
        // The leak is set by hand on the current result, and PlotResults redraws from it without
        // recalculating; every band is 30 except index 12.
        W().CurrentResult.LeakTL.fill(30);
        W().CurrentResult.LeakTL[12] = c.lowest;
        W().PlotResults();
        EXPECT_EQ(Chart().LevelMinimum(), c.minimum) << c.lowest;
        EXPECT_TRUE(Chart().InLegend(LeakTL));
        double v = 0;
        // Band index 12 is plotted at position 12 - 3 = 9.
        ASSERT_TRUE(Chart().ValueAt(LeakTL, 12 - 3, v));
        EXPECT_EQ(v, c.lowest);
    }
    // A floor's chart never shows a leak.
    W().TsPartitionType->setCurrentIndex(PartitionType::Floor);
    W().PlotResults();
    EXPECT_TRUE(Chart().Points(LeakTL).empty());
    EXPECT_EQ(Chart().LevelMinimum(), 0);
}

// A roof in laboratory rain of moderate intensity gives levels below 0 dB: the level axis
// reaches down to them. Only the roof's own curves share its chart: a comparison stored
// from the wall and the wall's diagnostic curves are left off until the wall is shown again.
TEST_F(ResultsGraph, TheRainChartHoldsTheRoofsOwnCurvesAndItsNegativeLevels)
{
    // Turns off the message shown when the rain type changes, so the check on messages below only
    // catches other messages.
    settings.Write("ShowMessageChangeRainType", "0");
    ASSERT_TRUE(W().OpenXMLRoutine(QString(ORVEL_SOURCE_DIR) + "/data/examples/concrete_wall_200mm.oxl"));
    W().SbSetComparison1->click();
    // The diagnostic Z2 is given values at bands 4 to 24 so that it has something to draw on the
    // wall.
    for (int b = 4; b <= 24; ++b)
        W().DiagnosticSpectra.Z2[static_cast<std::size_t>(b)] = 10 + b;
    W().Calculate();
    ASSERT_FALSE(Chart().Points(FirstComparison).empty());
    ASSERT_FALSE(Chart().Points(Z2).empty());

    // The comparison and Z2 stored under the wall must survive the roof, since going back to the
    // wall draws them again.
    W().TsPartitionType->setCurrentIndex(PartitionType::Roof);
    W().RainPage->ChangeRainTypeButton->click();
    ASSERT_EQ(W().Construction.CurrentRainFall.TypeOfRain, LaboratoryRain);
    // Sets the index and then emits the click, as with the sound-field group; this triggers the
    // rain calculation.
    W().RainPage->ISORainRateRadioGroup->SetItemIndex(0); // moderate
    emit W().RainPage->ISORainRateRadioGroup->ItemClicked(0);
    const TCalculationResult& r = W().CurrentResult;
    ASSERT_EQ(r.Kind, CalcType::RainNoiseCalc);
    ExpectSpectrum(Result, r.ResultSpectrum);
    double lowest = 0;
    for (const QPointF& p : Chart().Points(Result))
        lowest = std::min(lowest, p.y());
    ASSERT_LT(lowest, 0) << "the rain on 200 mm of concrete is quieter than 0 dB somewhere";
    // The axis minimum must reach the lowest rain level but stay within 10 dB below it.
    EXPECT_LE(Chart().LevelMinimum(), lowest);
    EXPECT_GT(Chart().LevelMinimum(), lowest - 10);
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
    for (int series : {FirstComparison, Z2})
        EXPECT_TRUE(Chart().Points(series).empty()) << "series " << series;
    EXPECT_FALSE(Chart().LegendShows(FirstComparison));

    W().TsPartitionType->setCurrentIndex(PartitionType::Wall);
    for (int series : {FirstComparison, Z2})
        EXPECT_FALSE(Chart().Points(series).empty()) << "series " << series;
    EXPECT_EQ(Chart().LevelMinimum(), 0);
}

TEST_F(ResultsGraph, DiagnosticCurvesAndClickedValue)
{
    for (int b = 4; b <= 24; ++b)
        W().DiagnosticSpectra.Z2[static_cast<std::size_t>(b)] = 10 + b;
    W().Calculate();
    ExpectSpectrum(Z2, W().DiagnosticSpectra.Z2);
    // Z2 is drawn but has no legend entry.
    EXPECT_FALSE(Chart().InLegend(Z2));

    const QPointF point = Chart().Points(Result)[5];
    // A click on point 5 of Result places a value mark showing that point's level to one decimal.
    emit Chart().ClickSeries(Result, 5);
    EXPECT_EQ(Chart().ValueMarkText(), QString::number(point.y(), 'f', 1));
    W().Calculate();
    EXPECT_TRUE(Chart().ValueMarkText().isEmpty()) << "the mark goes with the next drawing";
}

TEST_F(ResultsGraph, ResetForgetsReferencesAndComparisons)
{
    W().Calculate();
    W().SbSetComparison1->click();
    SetCell(4, 5, "40");
    W().SbSetRef1Table->click();
    ASSERT_FALSE(Chart().Points(FirstReference).empty());

    // The reset must clear the stored comparison and the shown reference, uncheck their buttons
    // and blank their table columns, while the chart stays visible.
    W().ResetToInitialConditions();
    EXPECT_FALSE(state.ReferenceSpectra.ComparisonSet[0]);
    EXPECT_FALSE(W().ReferenceShown1);
    for (QToolButton* b : {W().SbSetComparison1, W().SbSetComp1Table, W().SbSetRef1Table})
        EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
    for (int p = 1; p <= 21; ++p) {
        EXPECT_EQ(Cell(4, p), "") << "an empty reference column is blank";
        EXPECT_EQ(Cell(5, p), "");
        EXPECT_TRUE(Cell(6, p).isEmpty());
    }
    EXPECT_TRUE(Chart().Points(FirstComparison).empty());
    EXPECT_TRUE(Chart().Points(FirstReference).empty());
    EXPECT_FALSE(Chart().isHidden());
}

} // namespace
