// What the composite report prints, for either page and standard.

#include "composite_test_support.h"

#include "tools/composite_calculation.h"
#include "tools/composite_report.h"

#include <gtest/gtest.h>

namespace {

// Three elements on lines 2, 5 and 9 of the calculator.
TCompositeTL ThreeElements(std::uint8_t standard)
{
    return CalculatedComposite({{1, "Wall", 10, 42.4}, {4, "Vent", 0.05, 12}, {8, "Window", 0.1, 30.5}},
                               {standard, 1});
}

TEST(CompositeReport, UsedElementsThenTheCompositeOnTheOneThirdOctavePage)
{
    const TCompositeTL composite = ThreeElements(0);
    // The report is read with ',' as decimal separator and an area factor of 1, so areas print in
    // the unit they were entered in, with commas.
    const TCompositeReport report =
        CompositeReportContents(composite, CompositePage::ThirdOctaves, 1, {}, ',', 1);
    // Rows list the used elements in line order, then the composite row last.
    ASSERT_EQ(report.Rows.size(), 4u);
    EXPECT_EQ(report.Rows[0].Name, "Wall");
    // The 0.05 area prints in exponent form while 0.1 prints plainly, both with the comma
    // separator.
    EXPECT_EQ(report.Rows[1].Area, "5,0E-2");
    EXPECT_EQ(report.Rows[2].Area, "0,1");
    // The third-octave page gives each row 21 bands, labelled 50 Hz to 5k below; the flat 42.4 dB
    // prints rounded to 42.
    EXPECT_EQ(report.Rows[0].Bands.size(), 21u);
    EXPECT_EQ(report.Rows[0].Bands[0], "42");
    EXPECT_EQ(report.Rows[2].Bands[20], "30"); // 30.5 rounds to even
    // The second rating cell of an element row joins its C and Ctr with ';', matching the "C;Ctr"
    // heading.
    EXPECT_EQ(report.Rows[0].SecondRating,
              std::to_string(composite.Data.SecondRating[1]) + ";" + std::to_string(composite.Data.CtrRating[1]));
    // 10 + 0.05 + 0.1 = 10.15, printed to one decimal as 10,2.
    EXPECT_EQ(report.Rows[3].Area, "10,2");
    EXPECT_EQ(report.Rows[3].MainRating, std::to_string(composite.Data.MainRating[CompositeEntry]));
    EXPECT_EQ(report.BandLabels.front(), "50");
    EXPECT_EQ(report.BandLabels.back(), "5k");
    EXPECT_EQ(report.SecondRatingHeading, "C;Ctr");

    // Under standard 0 the box holds Rw with the composite value, then C and Ctr, both subscripted
    // with the 50-5000 range; the Ctr value is indented by two spaces.
    ASSERT_EQ(report.RatingBox.size(), 3u);
    EXPECT_EQ(report.RatingBox[0].Label, "Rw  " + std::to_string(composite.Data.MainRating[CompositeEntry]) + " dB");
    EXPECT_EQ(report.RatingBox[1].Subscript, "50-5000");
    EXPECT_EQ(report.RatingBox[2].Subscript, "tr,50-5000");
    EXPECT_EQ(report.RatingBox[2].Value, "  " + std::to_string(composite.Data.CtrRating[CompositeEntry]) + " dB");
    // Octave values come with the third-octave page as well, one for each of seven octave bands.
    EXPECT_EQ(report.OctaveValues.size(), 7u);
}

TEST(CompositeReport, OctavePageUnderASTMPrintsBandsButNoRatings)
{
    // Standard 1 on the octave page: every row, composite included, has seven bands with values
    // but a dash for each rating.
    const TCompositeReport report =
        CompositeReportContents(ThreeElements(1), CompositePage::Octaves, 0, {}, '.', 1);
    ASSERT_EQ(report.Rows.size(), 4u);
    for (const TCompositeReportRow& row : report.Rows) {
        EXPECT_EQ(row.MainRating, "-");
        EXPECT_EQ(row.SecondRating, "-");
        EXPECT_EQ(row.Bands.size(), 7u);
        EXPECT_NE(row.Bands[3], "-");
    }
    EXPECT_EQ(report.RatingBox[0].Label, "STC  -");
    EXPECT_EQ(report.RatingBox[1].Label, "OITC -");
    EXPECT_EQ(report.BandHeading, "Octave Band Centre Frequency (Hz)");
    // Octave band labels are padded, so 1 kHz prints as " 1k".
    EXPECT_EQ(report.BandLabels[4], " 1k");
}

TEST(CompositeReport, OctaveDataShowDashesOnTheOneThirdOctavePage)
{
    TCompositeTL composite = ThreeElements(0);
    // Marking calculated third-octave data as octave data keeps the areas but leaves dashes in the
    // third-octave bands and the composite rating.
    composite.Data.CalculationType = CompositeOctaveData;
    // Although headings are passed here, the report prints the English ones.
    const TCompositeReport report = CompositeReportContents(composite, CompositePage::ThirdOctaves, 0,
                                                            {"Elément", "Surface", "Tiers d'octave"}, '.', 1);
    EXPECT_EQ(report.ElementHeading, "Element");
    EXPECT_EQ(report.BandHeading, "Third Octave Band Centre Frequency (Hz)");
    EXPECT_EQ(report.Rows[0].Name, "Wall");
    EXPECT_EQ(report.Rows[0].Area, "10.0");
    EXPECT_EQ(report.Rows[0].Bands[5], "-");
    EXPECT_EQ(report.Rows[3].MainRating, "-");
}

// The one-third-octave ratings of octave data would be those of values the calculator no
// longer uses: the rating box prints the dash the window shows, under either standard.
TEST(CompositeReport, OctaveDataPrintNoOneThirdOctaveRatingInTheBox)
{
    struct Case {
        std::uint8_t Standard;
        std::vector<std::string> Labels;
        std::vector<std::string> Values;
    };
    // Standard 0 expects three box lines, Rw and then two C lines whose values are dashes;
    // standard 1 expects STC and OITC with the dash in the label and empty values.
    const Case cases[] = {
        {0, {"Rw  -", "C", "C"}, {"", "  -", "  -"}},
        {1, {"STC  -", "OITC -"}, {"", ""}},
    };
    for (const Case& c : cases) {
        TCompositeTL composite = ThreeElements(c.Standard);
        composite.Data.CalculationType = CompositeOctaveData;
        // Recalculating as octave data gives the composite a value, so the dashes checked below
        // come from the calculation type, not from a missing result.
        CompositeCalculate(composite, {c.Standard, 1});
        ASSERT_TRUE(HasCompositeValue(composite.Data));
        const TCompositeReport report =
            CompositeReportContents(composite, CompositePage::ThirdOctaves, 1, {}, '.', 1);
        ASSERT_EQ(report.RatingBox.size(), c.Labels.size()) << int(c.Standard);
        for (std::size_t k = 0; k < c.Labels.size(); ++k) {
            EXPECT_EQ(report.RatingBox[k].Label, c.Labels[k]) << int(c.Standard) << " " << k;
            EXPECT_EQ(report.RatingBox[k].Value, c.Values[k]) << int(c.Standard) << " " << k;
        }
    }
}

TEST(CompositeReport, AnOpeningOfZeroDecibelsPrintsItsValues)
{
    // A wall of 10 at 40 dB beside an opening of 1 at 0 dB: the opening's row must show 0, not a
    // dash.
    const TCompositeTL composite = CalculatedComposite({{0, "Wall", 10, 40}, {1, "Opening", 1, 0}}, {0, 1});
    const TCompositeReport report =
        CompositeReportContents(composite, CompositePage::ThirdOctaves, 1, {}, '.', 1);
    ASSERT_EQ(report.Rows.size(), 3u);
    EXPECT_EQ(report.Rows[1].Bands[10], "0");
    EXPECT_EQ(report.Rows[1].MainRating, std::to_string(composite.Data.MainRating[1]));
    EXPECT_EQ(report.Rows[2].Bands[10], "10"); // 10·log10(11 / (10·10^−4 + 1)) = 10.4
    // 10 + 1 = 11, printed to one decimal with '.'.
    EXPECT_EQ(report.Rows[2].Area, "11.0");
}

TEST(CompositeReport, AreasPrintInTheUnitInUse)
{
    // The last argument scales areas: 3.2808² ≈ 10.764 turns square metres into square feet, so
    // 0.05 gives 0.538, printed 0.5, and 10.15 gives 109.25, printed 109.3.
    const TCompositeReport report =
        CompositeReportContents(ThreeElements(0), CompositePage::Octaves, 1, {}, '.', 3.2808 * 3.2808);
    EXPECT_EQ(report.Rows[0].Area, "107.6"); // 10 m²
    EXPECT_EQ(report.Rows[1].Area, "0.5");   // 0.05 m²
    EXPECT_EQ(report.Rows[3].Area, "109.3"); // 10.15 m²
}

TEST(CompositeReport, ACompositeWithoutAreaPrintsNoValue)
{
    TCompositeTL composite;
    // An element with a name and TL but zero area, calculated with settings {0, 0}: the composite
    // has nothing to weigh, so its row, the octave values and the box print dashes.
    PutFlatLine(composite, 0, "Named only", 0, 35);
    CompositeCalculate(composite, {0, 0});
    const TCompositeReport report =
        CompositeReportContents(composite, CompositePage::ThirdOctaves, 0, {}, '.', 1);
    ASSERT_EQ(report.Rows.size(), 2u);
    EXPECT_EQ(report.Rows[1].Bands[10], "-");
    EXPECT_EQ(report.Rows[1].MainRating, "-");
    EXPECT_EQ(report.OctaveValues[0], "-");
    EXPECT_EQ(report.RatingBox[0].Label, "Rw  -");
}

TEST(CompositeReport, ALineLeftOutOfTheCompositePrintsItsAreaNoValuesAndWhy)
{
    TCompositeTL composite = ThreeElements(0);
    // The data before the stray line is added, to show that the composite does not change.
    const TCompositeTLData before = composite.Data;
    composite.State.ElementNames[11] = "Stray";
    composite.State.InUse[11] = true;
    composite.Data.Areas[11] = 4;
    CompositeCalculate(composite, {0, 1});
    for (CompositePage page : {CompositePage::ThirdOctaves, CompositePage::Octaves}) {
        const TCompositeReport report = CompositeReportContents(composite, page, 1, {}, '.', 1);
        ASSERT_EQ(report.Rows.size(), 5u);
        const TCompositeReportRow& stray = report.Rows[3];
        EXPECT_EQ(stray.Name, "Stray");
        EXPECT_EQ(stray.Area, "4.0");
        EXPECT_EQ(stray.MainRating, "missing");
        EXPECT_EQ(stray.SecondRating, "");
        for (const std::string& band : stray.Bands)
            EXPECT_EQ(band, "-");
        // The composite is that of the three others, over their area.
        EXPECT_EQ(report.Rows[4].Area, "10.2");
        // The octave page compares with the octave Rw and the third-octave page with the main
        // rating, each taken before the stray line was added.
        EXPECT_EQ(report.Rows[4].MainRating, std::to_string(page == CompositePage::Octaves
                                                                  ? before.OctaveRw[CompositeEntry]
                                                                  : before.MainRating[CompositeEntry]));
    }
}

} // namespace
