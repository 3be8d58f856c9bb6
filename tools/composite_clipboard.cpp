#include "tools/composite_clipboard.h"

#include "tools/composite_calculation.h"
#include "tools/composite_format.h"

#include "engine/number_format.h"

namespace {

constexpr const char* Tab = "\t";
constexpr const char* LineEnd = "\r\n";

// The band entries of a page: one-third octaves 50 Hz to 5 kHz, octaves 63 Hz to 4 kHz.
struct PageBands {
    int First;
    int Last;
};

PageBands BandsOf(CompositePage page)
{
    if (page == CompositePage::ThirdOctaves)
        return {FirstEditedThirdBand, LastEditedThirdBand};
    return {FirstEditedOctave, LastEditedOctave};
}

double CentreOf(CompositePage page, int band)
{
    const auto b = static_cast<std::size_t>(band);
    return page == CompositePage::ThirdOctaves ? ThirdOctaveCentres[b] : OctaveCentres[b];
}

std::string Frequency(CompositePage page, int band, char separator)
{
    return FormatGeneral(CentreOf(page, band), 4, separator);
}

// The value of band `band` of line `line` or of the composite; "-" where the page has no
// value for it, as the window and the report show it.
std::string BandValue(const TCompositeTL& composite, CompositePage page, int line, int band, char separator)
{
    const TCompositeTLData& data = composite.Data;
    if (!HasValuesOnPage(data, page, line))
        return "-";
    const auto b = static_cast<std::size_t>(band);
    const bool thirds = page == CompositePage::ThirdOctaves;
    const double value = line == CompositeEntry
                             ? (thirds ? data.CompositeThirdOctaveTL[b] : data.CompositeOctaveTL[b])
                             : (thirds ? data.ThirdOctaveTL[static_cast<std::size_t>(line)][b]
                                       : data.OctaveTL[static_cast<std::size_t>(line)][b]);
    return OneDecimalText(value, separator);
}

// The ratings of line `line` or of the composite as the page shows them: main, then
// OITC or C and Ctr; "-" where the page has none for it.
std::vector<std::string> Ratings(const TCompositeTL& composite, CompositePage page, int line)
{
    const TCompositeTLData& data = composite.Data;
    const auto i = static_cast<std::size_t>(line);
    const bool astm = CompositeRatedByASTM(data);
    if (page == CompositePage::Octaves && astm)
        return {" -", " -"};
    if (!HasRatingsOnPage(data, page, line))
        return astm ? std::vector<std::string>{"-", "-"} : std::vector<std::string>{"-", "-", "-"};
    auto n = [](int value) { return std::to_string(value); };
    if (page == CompositePage::Octaves)
        return {n(data.OctaveRw[i]), n(data.OctaveC[i]), n(data.OctaveCtr[i])};
    if (astm)
        return {n(data.MainRating[i]), n(data.SecondRating[i])};
    return {n(data.MainRating[i]), n(data.SecondRating[i]), n(data.CtrRating[i])};
}

std::string JoinedByTabs(const std::vector<std::string>& cells)
{
    std::string text;
    for (std::size_t i = 0; i < cells.size(); ++i)
        text += (i > 0 ? Tab : "") + cells[i];
    return text;
}

std::string TableLine(const TCompositeTL& composite, CompositePage page, int line, const std::string& name,
                      double area, char separator)
{
    // Every digit of the area, so that a paste gives the area back as it was (a vent of
    // 0.01 m² is no "0.0", square feet come back as the same square metres); the bands with
    // one decimal, as a spreadsheet takes them.
    std::string text = name + Tab + ExactDecimalText(area, separator) + Tab;
    const PageBands bands = BandsOf(page);
    for (int band = bands.First; band <= bands.Last; ++band)
        text += BandValue(composite, page, line, band, separator) + Tab;
    return text + JoinedByTabs(Ratings(composite, page, line)) + LineEnd;
}

} // namespace

std::vector<std::string> CompositeBandHeadings(CompositePage page, char decimalSeparator)
{
    std::vector<std::string> headings;
    const PageBands bands = BandsOf(page);
    for (int band = bands.First; band <= bands.Last; ++band)
        headings.push_back(Frequency(page, band, decimalSeparator));
    return headings;
}

std::string CompositeTableText(const TCompositeTL& composite, CompositePage page,
                               const TCompositeTableTexts& texts, char decimalSeparator, double areaFactor)
{
    const TCompositeTLData& data = composite.Data;
    const bool astm = CompositeRatedByASTM(data);
    std::string text = texts.Element + Tab + texts.Area + Tab;
    for (const std::string& heading : CompositeBandHeadings(page, decimalSeparator))
        text += heading + Tab;
    text += std::string(CompositeRatingName(data)) + Tab + (astm ? "OITC" : std::string("C") + Tab + "Ctr") + LineEnd;

    bool anyInUse = false;
    for (int line = 0; line < CompositeLineCount; ++line) {
        const auto i = static_cast<std::size_t>(line);
        if (!composite.State.InUse[i])
            continue;
        anyInUse = true;
        text += TableLine(composite, page, line, composite.State.ElementNames[i].str(),
                          data.Areas[i] * areaFactor, decimalSeparator);
    }
    if (!anyInUse)
        text += TableLine(composite, page, 0, std::string(), data.Areas[0] * areaFactor, decimalSeparator);
    return text + TableLine(composite, page, CompositeEntry, texts.Total, data.CompositeArea * areaFactor,
                            decimalSeparator);
}

std::string CompositeSpectrumText(const TCompositeTL& composite, CompositePage page, int line,
                                  char decimalSeparator)
{
    if (line < 0 || line > CompositeEntry)
        return {};
    const TCompositeTLData& data = composite.Data;
    std::string text;
    const PageBands bands = BandsOf(page);
    for (int band = bands.First; band <= bands.Last; ++band)
        text += Frequency(page, band, decimalSeparator) + Tab +
                BandValue(composite, page, line, band, decimalSeparator) + LineEnd;
    const std::vector<std::string> ratings = Ratings(composite, page, line);
    const bool astm = CompositeRatedByASTM(data);
    const std::vector<std::string> labels = astm ? std::vector<std::string>{"OITC"} : std::vector<std::string>{"C", "Ctr"};
    text += std::string(CompositeRatingName(data)) + Tab + ratings[0] + LineEnd;
    for (std::size_t k = 0; k < labels.size() && k + 1 < ratings.size(); ++k)
        text += labels[k] + Tab + ratings[k + 1] + LineEnd;
    return text;
}
