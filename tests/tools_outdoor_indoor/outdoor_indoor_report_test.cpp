/*
 * Tests the printed page of the outdoor-to-indoor calculation by where each text lands and what it
 * reads. Inputs builds report inputs with every label spelled out, and OutdoorIndoorReportPage
 * lays them out from a left margin. TextAt and RowTexts then find texts by exact coordinates, so
 * each assertion pins a position as well as its text. The tests cover the header, month names per
 * language, element slots, the rows of an element's share, number formatting, third-octave
 * columns, and the refusal of a room with no logarithm.
 */
#include "tools/outdoor_indoor/outdoor_indoor_report.h"

#include "tools/outdoor_indoor/outdoor_indoor_calculation.h"

#include "engine/engine_error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>

namespace {

// Left margin for every page built here; positions are checked as offsets from it, e.g. the chart
// starts at Left + 1000 = 1180.
constexpr int Left = 180;

// The labels are given exactly, so assertions can match whole strings such as "According to
// EN12354/3". Only the bandwidth and title change the fresh calculation, so every element starts
// without area.
TOutdoorIndoorReportInputs Inputs(std::int32_t bandwidth)
{
    TOutdoorIndoorReportInputs in;
    in.Calc = NewOutdoorIndoorCalc();
    in.Calc.Bandwidth = bandwidth;
    in.Calc.Title = "Bedroom 2";
    in.Texts.According = "According to ";
    in.Texts.Title = "Title";
    in.Texts.Element = "Element";
    in.Texts.Area2 = "Area";
    in.Texts.UnitArea = " m²";
    in.Texts.UnitVolume = " m3";
    in.Texts.Receiver = "Receiver";
    in.Texts.PathCaption = "Path";
    in.Texts.CalcTexts[1] = "Incident sound level (freefield)";
    in.Texts.CalcTexts[2] = "Overall dBA";
    in.Texts.CalcTexts[4] = "Facade Shape Level diff.";
    in.Texts.CalcTexts[7] = "Room sound level";
    in.Texts.DateLabel = "Date";
    // Given as year, month, day; the header prints it as "5 Mar 24".
    in.Date = {2024, 3, 5};
    // A full path, of which the header prints only the file name.
    in.FilePath = "/home/user/jobs/bedroom.orz";
    return in;
}

// Returns the first text placed exactly at (x, y), or nothing, so a test can assert that a slot
// stays empty.
std::optional<TReportText> TextAt(const TOutdoorIndoorReportPage& page, int x, int y)
{
    for (const TReportText& t : page.Texts)
        if (t.X == x && t.Y == y)
            return t;
    return std::nullopt;
}

// Gathers the texts of one row and sorts them left to right, so columns can be counted and indexed
// by position; the label and any overall value are included.
std::vector<TReportText> RowTexts(const TOutdoorIndoorReportPage& page, int y)
{
    std::vector<TReportText> row;
    for (const TReportText& t : page.Texts)
        if (t.Y == y)
            row.push_back(t);
    std::sort(row.begin(), row.end(), [](const TReportText& a, const TReportText& b) { return a.X < b.X; });
    return row;
}

TEST(OutdoorIndoorReport, TheHeaderBlock)
{
    TOutdoorIndoorReportInputs in = Inputs(OctaveBands);
    // The comment is split at CRLF. Its lines print 35 units apart from y 365, so the fifth line
    // sits at 505.
    in.Comment = "one\r\ntwo";
    const TOutdoorIndoorReportPage page = OutdoorIndoorReportPage(in, Left);
    EXPECT_EQ(TextAt(page, Left, 180)->Text, "According to EN12354/3");
    EXPECT_EQ(TextAt(page, Left, 235)->Text, "Title :Bedroom 2");
    EXPECT_EQ(TextAt(page, Left + 50, 365)->Text, "one");
    EXPECT_EQ(TextAt(page, Left + 50, 400)->Text, "two");
    EXPECT_EQ(TextAt(page, Left + 50, 505)->Text, "") << "missing lines print empty";
    EXPECT_EQ(TextAt(page, Left + 200, 675)->Text, "bedroom.orz");
    EXPECT_EQ(TextAt(page, Left, 600)->Text, "Date:  5 Mar 24");
    EXPECT_EQ(page.Chart.Left, Left + 1000);

    in.Calc.Standard = StandardASTME966;
    in.Comment = "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7";
    const TOutdoorIndoorReportPage astm = OutdoorIndoorReportPage(in, Left);
    EXPECT_EQ(TextAt(astm, Left, 180)->Text, "According to ASTM E966");
    EXPECT_EQ(TextAt(astm, Left + 50, 505)->Text, "5");
    EXPECT_FALSE(TextAt(astm, Left + 50, 540)) << "lines beyond the fifth are not printed";

    // A line of a file's comment far wider than the page is cut, before a whole character.
    in.Comment = std::string(255, 'x') + "é" + std::string(1 << 20, 'y') + "\r\nsecond";
    const TOutdoorIndoorReportPage wide = OutdoorIndoorReportPage(in, Left);
    // The kept text ends after the two-byte é, so the cut does not split a character, and the next
    // line still prints in full.
    EXPECT_EQ(TextAt(wide, Left + 50, 365)->Text, std::string(255, 'x') + "é");
    EXPECT_EQ(TextAt(wide, Left + 50, 400)->Text, "second");
}

// The printed date in "d mmm yy" with the month names of each interface language.
TEST(OutdoorIndoorReport, TheDateSpeaksTheLanguage)
{
    // The language, then how it prints 5 March 2024 and 31 December 2009.
    const std::tuple<std::uint8_t, const char*, const char*> cases[] = {
        {0, "5 Mar 24", "31 Dec 09"},  {1, "5 mars 24", "31 déc. 09"},  {2, "5 März 24", "31 Dez. 09"},
        {3, "5 mar 24", "31 dic 09"},  {4, "5 mar 24", "31 dec 09"},    {5, "5 mar 24", "31 gru 09"},
        {6, "5 3月 24", "31 12月 09"}, {7, "5 márc. 24", "31 dec. 09"}, {0x81, "5 mars 24", "31 déc. 09"},
        {99, "5 Mar 24", "31 Dec 09"},
    };
    // Each language code is checked against both dates; 0x81 prints the French names and the
    // unknown code 99 falls back to English.
    for (const auto& [language, march5th2024, december31st2009] : cases) {
        const TMonthNames& months = ShortMonthNames(language);
        EXPECT_EQ(ReportDateText({2024, 3, 5}, months), march5th2024) << int(language);
        EXPECT_EQ(ReportDateText({2009, 12, 31}, months), december31st2009) << int(language);
    }
    // The first and last months of every language, so no name is missing or misplaced.
    const std::pair<const char*, const char*> ends[] = {
        {"Jan", "Dec"}, {"janv.", "déc."}, {"Jan.", "Dez."}, {"ene", "dic"},
        {"jan", "dec"}, {"sty", "gru"},    {"1月", "12月"},  {"jan.", "dec."},
    };
    // Codes 0 to 7 index the ends table in the same order.
    for (std::uint8_t language = 0; language < 8; ++language) {
        EXPECT_EQ(ReportDateText({2030, 1, 1}, ShortMonthNames(language)),
                  std::string("1 ") + ends[language].first + " 30");
        EXPECT_EQ(ReportDateText({2030, 12, 9}, ShortMonthNames(language)),
                  std::string("9 ") + ends[language].second + " 30");
    }

    // Unless told otherwise, the report prints English months, as it always did.
    TOutdoorIndoorReportInputs in = Inputs(OctaveBands);
    EXPECT_EQ(TextAt(OutdoorIndoorReportPage(in, Left), Left, 600)->Text, "Date:  5 Mar 24");
    in.Texts.DateLabel = "Dátum";
    in.Texts.MonthNames = ShortMonthNames(7);
    EXPECT_EQ(TextAt(OutdoorIndoorReportPage(in, Left), Left, 600)->Text, "Dátum:  5 márc. 24");
}

TEST(OutdoorIndoorReport, ElementsKeepTheirSlotsAndTheReceiverFollowsTheLastShown)
{
    TOutdoorIndoorReportInputs in = Inputs(OctaveBands);
    const TOutdoorIndoorReportPage none = OutdoorIndoorReportPage(in, Left);
    EXPECT_EQ(TextAt(none, Left, 1350)->Text, "Receiver");

    // Elements 1 and 3 get area and element 2 does not. Slots are 250 units apart (1100, 1350,
    // 1600), and the receiver moves to 1850, one slot below the last shown element; with none
    // shown it sits at 1350.
    in.Calc.Facade[0].Area = 8.5;
    in.Calc.Facade[0].Description = "Window";
    in.Calc.Facade[2].Area = 12;
    const TOutdoorIndoorReportPage page = OutdoorIndoorReportPage(in, Left);
    EXPECT_EQ(TextAt(page, Left, 1100)->Text, "Element 1 ,Window STL");
    EXPECT_EQ(TextAt(page, Left, 1600)->Text, "Element 3 , STL");
    EXPECT_FALSE(TextAt(page, Left, 1350)) << "the second slot stays empty";
    EXPECT_EQ(TextAt(page, Left, 1850)->Text, "Receiver");
    // The bracketed area: one decimal below 9, none from there; the unit brings its own blank.
    EXPECT_EQ(TextAt(page, Left + 365, 1200)->Text, "[8.5  m²]");
    EXPECT_EQ(TextAt(page, Left + 365, 1700)->Text, "[12  m²]");
}

// The rows of an element's share print its terms as they enter the sum (the facade shape
// lowers the level), so that they add up to the share; the rows of the sizes say which
// unit their logarithm takes, whatever unit the bracket shows the size in.
TEST(OutdoorIndoorReport, TheRowsOfAShareAddUpToIt)
{
    TOutdoorIndoorReportInputs in = Inputs(OctaveBands);
    in.Texts.RoomVolume = "Room volume";
    in.Texts.UnitArea = " ft2";
    // Converts m² to ft² for the bracket, 10 × 3.2808² ≈ 107.6, printed as "108". The row label
    // still names m² because the logarithm takes the area in m².
    in.AreaFactor = 3.2808 * 3.2808;
    TFacadeElement& element = in.Calc.Facade[0];
    element.Area = 10;
    for (std::size_t b = 2; b <= 8; ++b) {
        in.Calc.Lpinc[b] = 70;
        element.R[b] = 30;
        element.FacadeShapeLevelDifference[b] = 3;
    }
    const int current[] = {0};
    // Only element 0 is calculated, from empty previous results, so the share row holds values
    // before the page is printed.
    RecalculateOutdoorIndoor(in.Calc, CriterionAWeighted, current, {});
    const TOutdoorIndoorReportPage page = OutdoorIndoorReportPage(in, Left);

    // Incident level, -R, -facade shape, area, volume, reverberation time and the constant.
    const int receiver = 250; // below one element
    // Rows in the order of the comment above; y 1260 holds the element's share that they must sum
    // to.
    const int terms[] = {950, 1100, 1150, 1200, receiver + 1175, receiver + 1275, receiver + 1325};
    for (int c = 0; c < 7; ++c) {
        // Seven octave columns, 156 units apart, starting at Left + 550.
        const int x = Left + 550 + 156 * c;
        int sum = 0;
        for (int y : terms)
            sum += std::stoi(TextAt(page, x, y)->Text);
        EXPECT_EQ(sum, std::stoi(TextAt(page, x, 1260)->Text)) << c;
    }
    EXPECT_EQ(TextAt(page, Left, 1150)->Text, "    -Facade Shape Level diff.");
    EXPECT_EQ(TextAt(page, Left, 1200)->Text, "    Area (+10Log A/m²)");
    EXPECT_EQ(TextAt(page, Left + 365, 1200)->Text, "[108  ft2]");
    EXPECT_EQ(TextAt(page, Left, receiver + 1175)->Text, "Room volume (-10Log V/m³)");
}

TEST(OutdoorIndoorReport, SpectrumValuesPrintWithTwoSignificantDigitsAndEveryWholeDecibel)
{
    TOutdoorIndoorReportInputs in = Inputs(OctaveBands);
    // The comma is used wherever a decimal prints. From 10 dB up, values round to whole decibels,
    // so 104.2 keeps three digits as "104", while 0.54 and 1.26 keep two significant digits as
    // "0,54" and "1,3".
    in.DecimalSeparator = ',';
    in.Calc.Lpinc[5] = 99.6;
    in.Calc.Lpinc[2] = 104.2;
    in.Calc.Lpinc[3] = 45.3;
    in.Calc.Lpinc[4] = 0.54;
    in.Calc.TheRoom.ReverberationTimes[2] = 1.26;
    const TOutdoorIndoorReportPage page = OutdoorIndoorReportPage(in, Left);
    // Band index 2 is the first column, so Lpinc[3] prints at c + 156 and Lpinc[5] at c + 468.
    const int c = Left + 550;
    EXPECT_EQ(TextAt(page, c + 468, 950)->Text, "100");
    EXPECT_EQ(TextAt(page, c, 950)->Text, "104");
    EXPECT_EQ(TextAt(page, c + 156, 950)->Text, "45");
    EXPECT_EQ(TextAt(page, c + 312, 950)->Text, "0,54");
    // With no element shown, the room block still lies one 250-unit slot below the first element
    // row.
    EXPECT_EQ(TextAt(page, c, 250 + 1225)->Text, "1,3");
    // The loss prints negated, the constant row holds 11 in every column.
    in.Calc.Facade[0].Area = 10;
    in.Calc.Facade[0].R[3] = 30;
    const TOutdoorIndoorReportPage withElement = OutdoorIndoorReportPage(in, Left);
    EXPECT_EQ(TextAt(withElement, c + 156, 1100)->Text, "-30");
    const std::vector<TReportText> constant = RowTexts(withElement, 250 + 1325);
    // The label plus one value per octave column.
    ASSERT_EQ(constant.size(), 8u);
    EXPECT_EQ(constant.back().Text, "11");
}

TEST(OutdoorIndoorReport, OneThirdOctaveColumnsAndTheirOctaveHeadings)
{
    // Third-octave columns are 52 units wide, a third of the octave width; the incident row has 21
    // bands.
    const TOutdoorIndoorReportPage page = OutdoorIndoorReportPage(Inputs(ThirdOctaveBands), Left);
    const std::vector<TReportText> incident = RowTexts(page, 950);
    ASSERT_EQ(incident.size(), 1u + 21u + 1u); // label, bands, overall value
    EXPECT_EQ(incident[2].X - incident[1].X, 52);
    const std::vector<TReportText> headings = RowTexts(page, 870);
    ASSERT_EQ(headings.size(), 7u);
    for (std::size_t k = 0; k < headings.size(); ++k)
        EXPECT_EQ(headings[k].X, Left + 550 + 52 * static_cast<int>(3 * k + 1))
            << "over column " << 3 * k + 2;
    EXPECT_EQ(headings[0].Text, "63");
}

TEST(OutdoorIndoorReport, ARoomWithoutALogarithmIsNotPrinted)
{
    TOutdoorIndoorReportInputs in = Inputs(OctaveBands);
    // A room volume of zero stops the page with EngineError before anything is laid out.
    in.Calc.TheRoom.Volume = 0;
    EXPECT_THROW(OutdoorIndoorReportPage(in, Left), EngineError);
    in = Inputs(OctaveBands);
    // A negative reverberation time is refused the same way, so the page cannot print a room the
    // calculation itself would refuse.
    in.Calc.TheRoom.ReverberationTimes[4] = -0.1;
    EXPECT_THROW(OutdoorIndoorReportPage(in, Left), EngineError);
}

} // namespace
