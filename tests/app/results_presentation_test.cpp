// What the user reads of a result: the rain-noise column named by its level, every curve
// of the chart named in its legend, the chart copied without its controls, and the
// comparison prompt under a real title.

#include "results_window_fixture.h"

#include "app/results_chart.h"
#include "app/results_tables.h"

#include "engine/calculation_core.h"
#include "engine/program_state.h"
#include "engine/rain_records.h"

#include <QAction>
#include <QClipboard>
#include <QImage>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace ResultsTable;

TEST_F(ResultsWindowTest, TheRainColumnIsHeadedByTheRainLevelWhateverRatesIt)
{
    window->TsPartitionType->setCurrentIndex(PartitionType::Roof);
    window->PcConstruction->setCurrentIndex(ConstructionPage::Panel1);
    window->Construction.CurrentRainFall.RainOutPut = RainPressureLevel;
    state.ProgramSettings.NoiseCriteria = RatingModeAWeighted;
    for (int step = 0; step < 4; ++step) {
        window->Calculate();
        ASSERT_EQ(window->CurrentResult.State, CalculationState::Calculated);
        SCOPED_TRACE(window->CurrentResult.RatingName);
        EXPECT_EQ(Table(HeadingRow, ResultColumn), "Lp");
        EXPECT_EQ(Cell(window->ThirdOctaveTable2, HeadingRow, ResultColumn), "Lp");
        window->STC_Rw_ToggleButtonClick();
    }
}

// Every series the chart draws is named in its legend: the result in a free field, the
// criterion curve of a rain rating, the flanking limit, the panel alone, the expert curves.
TEST_F(ResultsWindowTest, EveryCurveOfTheChartHasALegendEntry)
{
    state.Options.ExpertMode = true;
    for (int b = 4; b <= 24; ++b)
        window->DiagnosticSpectra.Zb[static_cast<std::size_t>(b)] = 20 + b;
    struct State {
        const char* Name;
        int Type;
        int Page;
        int SoundField;
        std::uint8_t Criteria;
    };
    const State states[] = {
        {"wall", PartitionType::Wall, ConstructionPage::Panel1, 0, RatingModeAWeighted},
        {"wall in a free field", PartitionType::Wall, ConstructionPage::Panel1, 1, RatingModeAWeighted},
        {"double wall beside its panel", PartitionType::Wall, ConstructionPage::Panel2, 0,
         RatingModeAWeighted},
        {"floor", PartitionType::Floor, ConstructionPage::Panel1, 0, RatingModeAWeighted},
        {"roof rated NC", PartitionType::Roof, ConstructionPage::Panel1, 0, RatingModeNC},
    };
    for (const State& s : states) {
        SCOPED_TRACE(s.Name);
        window->TsPartitionType->setCurrentIndex(s.Type);
        window->PcConstruction->setCurrentIndex(s.Page);
        state.ProgramSettings.NoiseCriteria = s.Criteria;
        window->RgSoundField->SetItemIndex(s.SoundField);
        emit window->RgSoundField->ItemClicked(s.SoundField);
        window->Calculate();
        int drawn = 0;
        for (int series = 0; series < ChartSeries::Count; ++series) {
            if (window->Chart1->Points(series).empty())
                continue;
            ++drawn;
            EXPECT_TRUE(window->Chart1->LegendShows(series)) << "series " << series;
            EXPECT_FALSE(window->Chart1->SeriesTitle(series).trimmed().isEmpty()) << "series " << series;
        }
        EXPECT_GE(drawn, 2);
    }
    window->RgSoundField->SetItemIndex(0);
    emit window->RgSoundField->ItemClicked(0);
}

// The copy is the plot with its legend under the rating, without the check boxes.
TEST_F(ResultsWindowTest, TheChartCopyIsThePlotWithoutItsControls)
{
    window->PcResults->setCurrentIndex(0);
    window->Calculate();
    QApplication::processEvents();
    auto* controls = window->Chart1->findChild<QWidget*>("ChartControls");
    ASSERT_NE(controls, nullptr);
    ASSERT_TRUE(controls->isVisible());
    emit window->Chart1->ClickSeries(ChartSeries::Result, 5);
    QApplication::clipboard()->clear();
    window->SBGraphToClipBoardClick();
    const QImage copy = QApplication::clipboard()->image();
    ASSERT_FALSE(copy.isNull());
    EXPECT_TRUE(controls->isVisible()) << "the window keeps its controls";

    // The title band on top holds the rating; below it, where the controls stand on the
    // screen, the copy shows no text and no box: nothing dark.
    const int band = copy.height() - window->Chart1->height();
    ASSERT_GT(band, 0) << "a title above the plot";
    int titleInk = 0;
    for (int y = 0; y < band; ++y)
        for (int x = 0; x < copy.width(); ++x)
            titleInk += qGray(copy.pixel(x, y)) < 100;
    EXPECT_GT(titleInk, 20) << "the rating is written above the plot";
    const QRect area = controls->geometry().translated(0, band).intersected(QRect(QPoint(0, 0), copy.size()));
    ASSERT_FALSE(area.isEmpty());
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ink += qGray(copy.pixel(x, y)) < 120;
    EXPECT_EQ(ink, 0) << "the check boxes were copied";
    EXPECT_TRUE(window->Chart1->ValueMarkText().isEmpty()) << "no value mark in the copy or after it";
}

TEST_F(ResultsWindowTest, TheComparisonPromptHasARealTitle)
{
    QString caption;
    QString prompt;
    window->AskComparisonName = [&](QWidget*, const QString& c, const QString& p, QString& text) {
        caption = c;
        prompt = p;
        text = "kept";
        return true;
    };
    window->SbSetComparison1->click();
    EXPECT_EQ(caption, "Comparison name");
    EXPECT_EQ(prompt, "Name of the construction kept for comparison:");
    EXPECT_TRUE(window->Chart1->SeriesTitle(ChartSeries::FirstComparison).startsWith("kept "));
    window->MiClearComparisons->trigger();
}

} // namespace
