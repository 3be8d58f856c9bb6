// The floor-covering page shows the improvement each covering gives: the calculated one
// computed from its properties on the floor coverings are rated on, the measured one as
// stored, the one in use by the covering's source, with their ratings and the resonance.

#include "tests/databases_windows/editor_fixture.h"

#include "engine/floor_cover_improvement.h"

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <cmath>

namespace {

struct FloorCoverPageTest : EditorFixture {
    TFloorCover& Cover(int row)
    {
        return Lists().WorkingList.FloorCoverItems[static_cast<std::size_t>(
            Lists().View.FloorCoversView[static_cast<std::size_t>(row - 1)].Index)];
    }

    // Shows the covering named `name` of the list the page shows; returns its record.
    TFloorCover& Select(TMaterialsEditorForm& e, const std::string& name)
    {
        QTableWidget* grid = e.Pages[3].Grid;
        for (int row = 1; row < grid->rowCount(); ++row)
            if (grid->item(row, 0)->text().toStdString() == name) {
                grid->setCurrentCell(row, 0);
                return Cover(row);
            }
        ADD_FAILURE() << name << " is not listed";
        return Cover(1);
    }

    // The covering as the engine computes it on the editor's rating floor.
    static TFloorCover Computed(const TMaterialsEditorForm& e, const TFloorCover& cover)
    {
        TFloorCover copy = cover;
        CalcFloorCoverImprovement(copy, e.RatingFloorJoist, e.RatingFloorPartition);
        return copy;
    }

    // The editor in expert mode on the first covering, opened for editing.
    TMaterialsEditorForm& OpenFirstCoverForEditing()
    {
        options.ExpertMode = true;
        TMaterialsEditorForm& e = Open();
        e.TFEPageControl->setCurrentIndex(3);
        emit e.Pages[3].ExpertSecurity->itemClicked(e.Pages[3].ExpertSecurity->item(0));
        return e;
    }

    static QLineSeries* Series(TMaterialsEditorForm& e, int i)
    {
        return qobject_cast<QLineSeries*>(e.FloorCoverChart->chart()->series().value(i));
    }
};

TEST_F(FloorCoverPageTest, ACalculatedCoveringShowsItsImprovementRatingAndResonance)
{
    TMaterialsEditorForm& e = Open();
    e.TFEPageControl->setCurrentIndex(3);
    const TFloorCover& shown = Select(e, "Ceramic tiles 10 mm on 3 mm cork underlay");
    const TFloorCover expected = Computed(e, shown);
    const int rating = FloorCoverRatingText(DeltaLwRatingKind, expected.CalculatedDeltaL);
    ASSERT_GT(rating, 5) << "a resilient underlay improves the floor";
    ASSERT_GT(expected.ResonanceFrequency, 50.0);

    const QString text = QString::number(rating);
    EXPECT_EQ(e.LBDeltaLw->text(), QString::fromUtf8("ΔLw ") + text);
    EXPECT_EQ(e.LBCalculatedDeltaLw->text(), QString::fromUtf8("Calculated ΔLw ") + text);
    EXPECT_EQ(e.LBFloorCoverResFreq->text(),
              "Resonant frequency " + QString::number(std::nearbyint(expected.ResonanceFrequency)) + " Hz");
    EXPECT_TRUE(e.LBFloorCoverCalcHints->text().isEmpty()) << e.LBFloorCoverCalcHints->text().toStdString();
    // The record itself holds what the page shows, the calculated spectrum in use.
    EXPECT_EQ(shown.CalculatedDeltaL, expected.CalculatedDeltaL);
    EXPECT_EQ(shown.DeltaL, expected.CalculatedDeltaL);

    // The band table: in use, calculated and measured, their ratings in the last row.
    const auto cell = [&](int row, int column) { return e.SGFloorData->item(row, column)->text(); };
    for (int row = 1; row <= 21; ++row) {
        const QString value = QString::number(expected.CalculatedDeltaL[static_cast<std::size_t>(row + 3)], 'f', 1);
        EXPECT_EQ(cell(row, 1), value) << row;
        EXPECT_EQ(cell(row, 2), cell(row, 1)) << row;
        EXPECT_EQ(cell(row, 3), "0.0") << row;
    }
    EXPECT_EQ(cell(22, 1), text);
    EXPECT_EQ(cell(22, 2), text);
    EXPECT_EQ(cell(22, 3), "0");

    // The chart: the curve in use named by its rating, over the 21 bands.
    QLineSeries* inUse = Series(e, 0);
    ASSERT_NE(inUse, nullptr);
    EXPECT_EQ(inUse->name(), QString::fromUtf8("ΔLw ") + text);
    ASSERT_EQ(inUse->count(), 21);
    EXPECT_DOUBLE_EQ(inUse->at(20).y(), expected.CalculatedDeltaL[24]);
    e.CBChartCalculated->click();
    // Next to the curve in use: a calculated covering has no measured line.
    QLineSeries* calculated = Series(e, 1);
    ASSERT_EQ(e.FloorCoverChart->chart()->series().size(), 2);
    ASSERT_NE(calculated, nullptr);
    EXPECT_DOUBLE_EQ(calculated->at(20).y(), expected.CalculatedDeltaL[24]);
}

// Whether a covering lies on an underlay reads as the language's true or false, on both
// pages that show it.
TEST_F(FloorCoverPageTest, TheUnderlayChoiceReadsFalseOrTrue)
{
    TMaterialsEditorForm& e = Open();
    e.TFEPageControl->setCurrentIndex(3);
    for (const auto& [name, underlay] : {std::pair{"Ceramic tiles 10 mm", "False"},
                                         std::pair{"Ceramic tiles 10 mm on 3 mm cork underlay", "True"}}) {
        SCOPED_TRACE(name);
        Select(e, name);
        for (const QComboBox* choice : {e.CBFloorCoverHasUnderlay, e.CBFloorCoverGeneralHasUnderlay}) {
            ASSERT_EQ(choice->count(), 2);
            EXPECT_EQ(choice->itemText(0), "False");
            EXPECT_EQ(choice->itemText(1), "True");
            EXPECT_EQ(choice->currentText(), underlay);
        }
    }
}

// A covering calculated from its properties has no measured improvement: the chart draws
// no "Measured" line at 0 for it, only its own curve, until bands are measured.
TEST_F(FloorCoverPageTest, ACalculatedCoveringDrawsNoMeasuredLineUntilItHasOne)
{
    TMaterialsEditorForm& e = OpenFirstCoverForEditing();
    ASSERT_EQ(Cover(1).Source, OrvelDataSource::Calculated);
    ASSERT_TRUE(e.CBChartMeasured->isChecked());
    auto names = [&e] {
        QStringList shown;
        for (QAbstractSeries* series : e.FloorCoverChart->chart()->series())
            shown << series->name();
        return shown;
    };
    EXPECT_EQ(names(), QStringList{e.LBDeltaLw->text()});

    e.SGFloorData->item(5, 3)->setText("6"); // 100 Hz measured
    ASSERT_EQ(Cover(1).MeasuredDeltaL[8], 6);
    e.UpdateFloorCoverFields(1);
    EXPECT_EQ(names(), (QStringList{e.LBDeltaLw->text(), "Measured"}));
    QLineSeries* measured = Series(e, 1);
    ASSERT_NE(measured, nullptr);
    EXPECT_DOUBLE_EQ(measured->at(4).y(), 6);
}

// Every shipped covering is calculated: each shows the engine's improvement, and those on
// a resilient layer show a real one.
TEST_F(FloorCoverPageTest, EveryShippedCoveringShowsTheImprovementItsPropertiesGive)
{
    TMaterialsEditorForm& e = Open();
    e.TFEPageControl->setCurrentIndex(3);
    QTableWidget* grid = e.Pages[3].Grid;
    ASSERT_GT(grid->rowCount(), 40);
    int improving = 0;
    for (int row = 1; row < grid->rowCount(); ++row) {
        grid->setCurrentCell(row, 0);
        const TFloorCover& shown = Cover(row);
        const TFloorCover expected = Computed(e, shown);
        const int rating = FloorCoverRatingText(DeltaLwRatingKind, expected.CalculatedDeltaL);
        EXPECT_EQ(e.LBDeltaLw->text(), QString::fromUtf8("ΔLw ") + QString::number(rating)) << shown.Name.str();
        EXPECT_EQ(e.SGFloorData->item(22, 2)->text(), QString::number(rating)) << shown.Name.str();
        if (rating > 0) {
            ++improving;
            EXPECT_NE(e.LBFloorCoverResFreq->text(), "Resonant frequency 0 Hz") << shown.Name.str();
        }
    }
    EXPECT_GT(improving, (grid->rowCount() - 1) / 2);
}

// A measured covering uses its measured improvement; the standard picks the rating.
TEST_F(FloorCoverPageTest, AMeasuredCoveringUsesItsMeasurementRatedByTheStandard)
{
    TFloorCover measured = DefaultBlankLists().BlankFloorCover;
    measured.Name = "Measured vinyl";
    measured.Custom = true;
    measured.AllRegions = true;
    measured.Region.fill(true);
    measured.Category = FloorCategory::Vinyl;
    measured.Source = OrvelDataSource::Measured;
    measured.Thickness = 0.004;
    measured.Density = 1200;
    measured.ElasticModulus = 2e7;
    for (std::size_t band = 4; band <= 24; ++band)
        measured.MeasuredDeltaL[band] = 2.0 * static_cast<double>(band - 4);
    WriteUserCovers({measured});

    for (const std::uint8_t standard : {0, 1}) {
        options.EvaluationStandard = standard;
        TMaterialsEditorForm& e = Open();
        e.TFEPageControl->setCurrentIndex(3);
        e.Pages[3].UserListButton->click();
        const TFloorCover& shown = Select(e, "Measured vinyl");
        const std::uint8_t kind = standard == 1 ? DeltaIICRatingKind : DeltaLwRatingKind;
        const QString word = QString::fromUtf8(standard == 1 ? "ΔIIC" : "ΔLw");
        const int rating = FloorCoverRatingText(kind, measured.MeasuredDeltaL);
        const int calculated = FloorCoverRatingText(kind, Computed(e, shown).CalculatedDeltaL);
        ASSERT_NE(rating, calculated);
        EXPECT_EQ(e.LBDeltaLw->text(), word + " " + QString::number(rating));
        EXPECT_EQ(e.LBCalculatedDeltaLw->text(), "Calculated " + word + " " + QString::number(calculated));
        EXPECT_EQ(e.SGFloorData->item(22, 0)->text(), word);
        EXPECT_EQ(e.SGFloorData->item(22, 1)->text(), QString::number(rating));
        EXPECT_EQ(e.SGFloorData->item(22, 3)->text(), QString::number(rating));
        EXPECT_EQ(e.SGFloorData->item(21, 1)->text(), "40.0");
        EXPECT_EQ(Series(e, 0)->name(), word + " " + QString::number(rating));
    }
}

// Editing a measured band rates the edited measurement at once.
TEST_F(FloorCoverPageTest, EditingAMeasuredBandRatesTheMeasurement)
{
    TMaterialsEditorForm& e = OpenFirstCoverForEditing();
    const TFloorCover& cover = Cover(e.Pages[3].Grid->currentRow());
    for (int row = 1; row <= 21; ++row)
        e.SGFloorData->item(row, 3)->setText(QString::number(row + 10));
    EXPECT_EQ(e.SGFloorData->item(22, 3)->text(),
              QString::number(FloorCoverRatingText(DeltaLwRatingKind, cover.MeasuredDeltaL)));
    EXPECT_NE(e.SGFloorData->item(22, 3)->text(), "0");
}

// A floor the models cannot rate on gives no improvement: the page shows none, and why.
TEST_F(FloorCoverPageTest, AnImprovementThatCannotBeCalculatedShowsAsNoneAndSaysWhy)
{
    TMaterialsEditorForm& e = Open();
    e.RatingFloorPartition = TPartition{}; // no floor at all
    e.TFEPageControl->setCurrentIndex(3);
    const TFloorCover& shown = Select(e, "Ceramic tiles 10 mm on 3 mm cork underlay");
    EXPECT_EQ(e.LBDeltaLw->text(), QString::fromUtf8("ΔLw 0"));
    EXPECT_EQ(e.LBFloorCoverResFreq->text(), "Resonant frequency 0 Hz");
    EXPECT_FALSE(e.LBFloorCoverCalcHints->text().isEmpty());
    EXPECT_EQ(e.LBCalculatedDeltaLw->toolTip(), e.LBFloorCoverCalcHints->text());
    for (double value : shown.CalculatedDeltaL)
        EXPECT_EQ(value, 0.0);
    for (int row = 1; row <= 22; ++row)
        for (int column = 1; column <= 3; ++column) {
            const QString text = e.SGFloorData->item(row, column)->text();
            EXPECT_TRUE(text == "0" || text == "0.0") << row << "," << column << ": " << text.toStdString();
        }
}

// Values the list files cannot hold are refused by name and leave the record as it was,
// so that a saved list always reads back.
TEST_F(FloorCoverPageTest, ValuesOutsideWhatAListHoldsAreRefusedByName)
{
    TMaterialsEditorForm& e = OpenFirstCoverForEditing();
    const TFloorCover& cover = Cover(e.Pages[3].Grid->currentRow());
    const TFloorCover before = cover;
    struct Case {
        QLineEdit* edit;
        const char* text;
        const char* named;
    };
    const Case cases[] = {
        {e.LEFloorCoverYoungs, "-1", "Young's modulus"},
        {e.LEUnderlayDensity, "30000", "density"},
        {e.LEFloorCoverDamping, "1.5", "loss factor"},
        {e.LEFloorCoverThickness, "-5", "thickness"},
    };
    for (const Case& c : cases) {
        boxes.Shown.clear();
        Type(c.edit, c.text);
        ASSERT_FALSE(boxes.Shown.isEmpty()) << c.text;
        EXPECT_TRUE(boxes.Shown.back().contains(c.named)) << boxes.Shown.back().toStdString();
        e.UpdateFloorCoverFields(e.Pages[3].Grid->currentRow());
    }
    EXPECT_EQ(cover.ElasticModulus, before.ElasticModulus);
    EXPECT_EQ(cover.UnderlayDensity, before.UnderlayDensity);
    EXPECT_EQ(cover.Damping, before.Damping);
    EXPECT_EQ(cover.Thickness, before.Thickness);
}

} // namespace
