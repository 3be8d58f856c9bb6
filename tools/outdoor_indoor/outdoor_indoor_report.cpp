#include "tools/outdoor_indoor/outdoor_indoor_report.h"

#include "tools/outdoor_indoor/band_columns.h"
#include "tools/outdoor_indoor/outdoor_indoor_calculation.h"

#include "engine/engine_error.h"
#include "engine/user_numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int SecondColumn = 550;   // band columns start here, from the left column
constexpr int BracketColumn = 365;  // a size in its bracket, clear of the labels that name its term
constexpr int OverallColumn = 1700; // the column of the overall values
constexpr int ElementHeight = 250;

int ColumnPitch(std::int32_t bandwidth)
{
    return bandwidth == ThirdOctaveBands ? 52 : 156;
}

// Draws the report's rows, keeping the positions relative to the left column.
class PageBuilder {
  public:
    PageBuilder(const TOutdoorIndoorReportInputs& inputs, int left) : in_(inputs), left_(left) {}

    void Text(int x, int y, int size, const std::string& text, bool bold = false)
    {
        page_.Texts.push_back({x, y, size, bold, text});
    }
    // A rule across the table at height y.
    void Rule(int y) { page_.Rules.push_back({left_ - 25, y, left_ + OverallColumn + 135, y}); }
    void Line(int x1, int y1, int x2, int y2) { page_.Rules.push_back({x1, y1, x2, y2}); }

    // Two significant digits, as the columns have room for, but never fewer than the whole
    // decibels: 104.2 dB prints as "104", not as "1E2". A value that is not finite prints as
    // "-": nothing undefined reaches the page.
    std::string General2(double value) const
    {
        if (std::fabs(value) >= 99.5)
            return Fixed(value, 15, 0);
        return ShownGeneral(value, 2, in_.DecimalSeparator, "-");
    }
    std::string Fixed(double value, int precision, int decimals) const
    {
        return ShownFixed(value, precision, decimals, in_.DecimalSeparator, "-");
    }

    void SpectrumRow(int y, const spectrum& values, int factor, const std::string& label)
    {
        const TBandColumns columns = BandColumnsFor(in_.Calc.Bandwidth);
        const int pitch = ColumnPitch(in_.Calc.Bandwidth);
        Text(left_, y, 8, label);
        for (int c = columns.First; c <= columns.Last; ++c)
            Text(left_ + SecondColumn + (c - 1) * pitch, y, 8,
                 General2(factor * values[columns.Index(c)] + 0.0));
    }

    void ValueRow(int y, double value, const std::string& unit, double bracketValue, const std::string& label)
    {
        const TBandColumns columns = BandColumnsFor(in_.Calc.Bandwidth);
        const int pitch = ColumnPitch(in_.Calc.Bandwidth);
        Text(left_, y, 8, label);
        if (bracketValue != 0)
            Text(left_ + BracketColumn, y, 8,
                 "[" + Fixed(bracketValue, 14, bracketValue < 9 ? 1 : 0) + " " + unit + "]");
        const std::string shown = Fixed(value, 14, 0);
        for (int c = columns.First; c <= columns.Last; ++c)
            Text(left_ + SecondColumn + (c - 1) * pitch, y, 8, shown);
    }

    void BandHeadings(int y)
    {
        const std::int32_t bandwidth = in_.Calc.Bandwidth;
        const int offset = bandwidth == ThirdOctaveBands ? 52 : 0;
        for (std::size_t k = 2; k <= 8; ++k)
            Text(left_ + SecondColumn + offset + 156 * static_cast<int>(k - 2), y, 8,
                 std::string(OctaveLabels[k]));
    }

    TOutdoorIndoorReportPage Take() { return std::move(page_); }

  private:
    const TOutdoorIndoorReportInputs& in_;
    int left_;
    TOutdoorIndoorReportPage page_;
};

// The lines of a memo text (CR LF, CR or LF between them), as many as `count`; missing
// lines are empty. A line is cut where it would have long left the page.
std::vector<std::string> FirstLines(const std::string& text, std::size_t count)
{
    constexpr std::size_t longestLine = 256; // bytes, cut before a character
    std::vector<std::string> lines(1);
    bool cut = false;
    for (std::size_t i = 0; i < text.size() && lines.size() <= count; ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.emplace_back();
            cut = false;
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            continue;
        }
        const bool startsACharacter = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        cut = cut || (startsACharacter && lines.back().size() >= longestLine);
        if (!cut)
            lines.back() += c;
    }
    lines.resize(count);
    return lines;
}

std::string FileNamePart(const std::string& path)
{
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void RequirePrintable(const TOutdoorIndoorCalc& calc)
{
    if (!(calc.TheRoom.Volume > 0))
        throw EngineError("The report needs a room volume greater than 0 m³.");
    const TBandColumns columns = BandColumnsFor(calc.Bandwidth);
    for (int c = columns.First; c <= columns.Last; ++c)
        if (!(calc.TheRoom.ReverberationTimes[columns.Index(c)] > 0))
            throw EngineError("The report needs reverberation times greater than 0 s.");
}

} // namespace

TOutdoorIndoorReportTexts ReportTextsOf(const TInterfaceTexts& t,
                                        const std::array<std::string, 10>& calcTexts,
                                        const std::string& pathCaption)
{
    TOutdoorIndoorReportTexts texts;
    texts.According = t.txtAccording;
    texts.Title = t.txtTitle;
    texts.Comments = t.txtComments;
    texts.OctaveBandCentreFrequencyHz = t.txtOctaveBandCentreFrequencyHz;
    texts.Element = t.txtElement;
    texts.Area2 = t.txtArea2;
    texts.RoomVolume = t.txtRoomVolume;
    texts.ReverberationTime = t.txtReveberationTime;
    texts.Equation = t.txtEquation;
    texts.Constant = t.txtConstant;
    texts.Receiver = t.txtReceiver;
    texts.UnitArea = t.txtUnitArea;
    texts.UnitVolume = t.txtUnitVolume;
    // The calculator's own title, whatever the main window's construction type makes of
    // the program's report title (an impact or rain prediction).
    texts.ReportTitle = t.txtOutdoorIndoorSoundTransmissionCalculation;
    texts.DateLabel = t.ReportTexts.Date;
    texts.InitialsLabel = t.ReportTexts.Initials;
    texts.FileNameLabel = t.ReportTexts.FileName;
    texts.PathCaption = pathCaption;
    texts.CalcTexts = calcTexts;
    return texts;
}

std::string ReportDateText(const TReportDate& date, const TMonthNames& months)
{
    const auto month = static_cast<std::size_t>(std::clamp(date.Month, 1, 12));
    char year[8];
    std::snprintf(year, sizeof year, "%02d", ((date.Year % 100) + 100) % 100);
    return std::to_string(date.Day) + " " + std::string(months[month - 1]) + " " + year;
}

TOutdoorIndoorReportPage OutdoorIndoorReportPage(const TOutdoorIndoorReportInputs& in, int left)
{
    RequirePrintable(in.Calc);
    const TOutdoorIndoorCalc& calc = in.Calc;
    const TOutdoorIndoorReportTexts& t = in.Texts;
    PageBuilder page(in, left);
    const int L = left;
    const int C = left + SecondColumn;
    const int R4 = left + OverallColumn;

    // The header block.
    if (calc.Standard == StandardEN12354)
        page.Text(L, 180, 8, t.According + "EN12354/3");
    else if (calc.Standard == StandardASTME966)
        page.Text(L, 180, 8, t.According + "ASTM E966");
    page.Text(L, 235, 11, t.Title + " :" + calc.Title);
    page.Text(L, 300, 11, t.Comments + " :");
    const std::vector<std::string> lines = FirstLines(in.Comment, 5);
    for (std::size_t i = 0; i < lines.size(); ++i)
        page.Text(L + 50, 365 + 35 * static_cast<int>(i), 8, lines[i]);
    page.Text(L, 600, 11, t.DateLabel + ":  " + ReportDateText(in.Date, t.MonthNames));
    page.Text(L + 550, 600, 11, t.InitialsLabel + ":" + in.Initials);
    page.Text(L, 665, 11, t.FileNameLabel + ":");
    page.Text(L + 200, 675, 8, FileNamePart(in.FilePath));

    // The table: headings and the source.
    const TBandColumns columns = BandColumnsFor(calc.Bandwidth);
    spectrum t10{};
    for (int c = columns.First; c <= columns.Last; ++c)
        t10[columns.Index(c)] = 10.0 * std::log10(calc.TheRoom.ReverberationTimes[columns.Index(c)]);
    page.Text(C + 200, 800, 9, t.OctaveBandCentreFrequencyHz);
    page.Rule(775);
    page.BandHeadings(870);
    page.Text(L, 875, 11, "Source", true);
    page.Rule(850);
    page.Rule(925);
    page.Rule(1005);
    page.Text(L, 1025, 11, t.PathCaption, true);
    page.Rule(1085);
    page.Text(R4 - 50, 800, 9, t.CalcTexts[2]);
    page.Text(R4, 950, 11, page.Fixed(in.IncidentSingleNumber, 4, 0));
    page.SpectrumRow(950, calc.Lpinc, 1, t.CalcTexts[1]);

    // The facade: four rows for each of the first five elements that has an area, each at
    // its element's place.
    int n = 1;
    for (int j = 0; j < ShownElementCount; ++j) {
        const TFacadeElement& element = calc.Facade[static_cast<std::size_t>(j)];
        if (!(element.Area > 0))
            continue;
        const int f = ElementHeight * j;
        page.SpectrumRow(1100 + f, element.R, -1,
                         t.Element + " " + std::to_string(j + 1) + " ," + element.Description + " STL");
        // Each row as it enters the element's share: the facade shape lowers it, and the
        // logarithm takes the area in m² whatever unit its bracket shows.
        page.SpectrumRow(1150 + f, element.FacadeShapeLevelDifference, -1, "    -" + t.CalcTexts[4]);
        page.ValueRow(1200 + f, 10.0 * std::log10(element.Area), t.UnitArea, element.Area * in.AreaFactor,
                      "    " + t.Area2 + " (+10Log A/m²)");
        page.SpectrumRow(1260 + f, element.LprevElement, 1, "    " + t.CalcTexts[6]);
        page.Text(R4, 1260 + f, 11, page.Fixed(element.LprevElement[0], 4, 0));
        page.Rule(1325 + f);
        n = std::max(n, j + 1);
    }

    // The receiver.
    const int g = ElementHeight * n;
    page.ValueRow(g + 1175, -10.0 * std::log10(calc.TheRoom.Volume), t.UnitVolume,
                  calc.TheRoom.Volume * in.VolumeFactor, t.RoomVolume + " (-10Log V/m³)");
    page.SpectrumRow(g + 1225, calc.TheRoom.ReverberationTimes, 1, t.ReverberationTime + " (s)");
    page.SpectrumRow(g + 1275, t10, 1, "RT (+10Log T)");
    page.ValueRow(g + 1325, RoomLevelConstant, {}, 0, t.Equation + " " + t.Constant);
    page.SpectrumRow(g + 1375, calc.Lprev, 1, t.CalcTexts[7]);
    page.Rule(g + 1450);
    page.Text(L, g + 1100, 11, t.Receiver, true);
    page.Text(R4, g + 1375, 11, page.Fixed(in.RoomSingleNumber, 4, 0));
    page.Rule(g + 1165);

    // The frame and the two column separators.
    page.Line(L - 25, 775, L - 25, g + 1450);
    page.Line(R4 + 135, 775, R4 + 135, g + 1450);
    for (int x : {C - 50, R4 - 50}) {
        page.Line(x, 850, x, 1005);
        page.Line(x, 1085, x, ElementHeight * n + 1075);
        page.Line(x, g + 1165, x, g + 1450);
    }
    TOutdoorIndoorReportPage result = page.Take();
    result.Chart = {left + 1000, 300, left + 1780, 674};
    return result;
}
