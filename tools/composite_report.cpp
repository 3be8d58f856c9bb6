/*
 * Builds the printed report of one page, one-third octaves or octaves: the rating box, the
 * composite's octave values, the table headings and band labels, then one row for each line in use
 * and the composite row last. RatingBox and TableRow read the ratings and spectra already worked
 * out in the records; a value with nothing to show becomes "-". Areas are multiplied by
 * `areaFactor` only as they are written, so the unit in use reaches the page while the records
 * keep theirs.
 */
#include "tools/composite_report.h"

#include "tools/composite_calculation.h"
#include "tools/composite_format.h"

#include "engine/user_numbers.h"

#include <array>
#include <cmath>

namespace {

std::string RangeLabel(CompositePage page, int isoRange)
{
    // Four labels for each page; the first is empty, and an empty label leaves the C and Ctr
    // subscripts without a range.
    static constexpr TRangeLabels thirds = {"", "50-5000", "50-3150", "100-5000"};
    static constexpr TRangeLabels octaves = {"", "63-4000", "63-2000", "125-4000"};
    return PageRangeLabel(page, isoRange, thirds, octaves);
}

std::string Decibels(int value)
{
    // Two blanks part the value from the rating name before it, e.g. name + "  52 dB".
    return "  " + std::to_string(value) + " dB";
}

// Each entry is a label, its subscript and its value. An ASTM rating gives two entries, the rating
// and OITC; otherwise three, the main rating, C and Ctr.
std::vector<TCompositeReportRating> RatingBox(const TCompositeTL& composite, CompositePage page, int isoRange)
{
    const TCompositeTLData& data = composite.Data;
    const std::string name(CompositeRatingName(data));
    const bool octaves = page == CompositePage::Octaves;
    const bool rated = HasRatingsOnPage(data, page, CompositeEntry);
    if (CompositeRatedByASTM(data)) {
        if (!rated)
            return {{name + "  -", "", ""}, {"OITC -", "", ""}};
        return {{name + Decibels(data.MainRating[CompositeEntry]), "", ""},
                {"OITC " + std::to_string(data.SecondRating[CompositeEntry]), "", ""}};
    }
    const std::string range = RangeLabel(page, isoRange);
    // Ctr's subscript is "tr" joined to the range by a comma, e.g. "tr,50-3150"; with no range it
    // is "tr" alone.
    const std::string ctrSubscript = "tr" + (range.empty() ? std::string() : "," + range);
    if (!rated)
        return {{name + "  -", "", ""}, {"C", range, "  -"}, {"C", ctrSubscript, "  -"}};
    // The octave page shows the octave ratings; the third-octave page shows MainRating,
    // SecondRating and CtrRating.
    const auto& main = octaves ? data.OctaveRw : data.MainRating;
    const auto& c = octaves ? data.OctaveC : data.SecondRating;
    const auto& ctr = octaves ? data.OctaveCtr : data.CtrRating;
    return {{name + Decibels(main[CompositeEntry]), "", ""},
            {"C", range, Decibels(c[CompositeEntry])},
            {"C", ctrSubscript, Decibels(ctr[CompositeEntry])}};
}

// A value that is not finite prints as "-": nothing undefined reaches the page.
std::string RoundedGeneral(double value, char separator)
{
    // Rounds to whole decibels first; adding zero turns a rounded -0 into 0.
    return ShownGeneral(std::nearbyint(value) + 0.0, 15, separator, "-");
}

std::string AreaText(double area, char separator)
{
    // Five significant digits before fixed notation gives way to an exponent, not the grids'
    // default of fifteen.
    return std::isfinite(area) ? CompositeAreaText(area, separator, 5) : "-";
}

// One row of the element table; `line` CompositeEntry is the composite.
TCompositeReportRow TableRow(const TCompositeTL& composite, CompositePage page, int line, const std::string& name,
                             double area, char separator)
{
    const TCompositeTLData& data = composite.Data;
    const auto i = static_cast<std::size_t>(line);
    const bool isComposite = line == CompositeEntry;
    const bool astm = CompositeRatedByASTM(data);
    TCompositeReportRow row;
    row.Name = name;
    row.Area = AreaText(area, separator);
    // `values` decides the band cells and `rated` the rating cells; when either is false those
    // cells are dashes.
    const bool values = HasValuesOnPage(data, page, line);
    const bool rated = HasRatingsOnPage(data, page, line);
    if (page == CompositePage::Octaves) {
        for (int band = FirstEditedOctave; band <= LastEditedOctave; ++band) {
            const auto b = static_cast<std::size_t>(band);
            // The composite row reads the composite spectrum; every other line reads its own.
            row.Bands.push_back(
                values
                    ? RoundedGeneral(isComposite ? data.CompositeOctaveTL[b] : data.OctaveTL[i][b], separator)
                    : "-");
        }
        row.MainRating = rated ? std::to_string(data.OctaveRw[i]) : "-";
        // C and Ctr share one cell, joined by a semicolon, e.g. "-1;-5".
        row.SecondRating = rated ? std::to_string(data.OctaveC[i]) + ";" + std::to_string(data.OctaveCtr[i]) : "-";
        return row;
    }
    for (int band = FirstEditedThirdBand; band <= LastEditedThirdBand; ++band) {
        const auto b = static_cast<std::size_t>(band);
        row.Bands.push_back(
            values ? RoundedGeneral(isComposite ? data.CompositeThirdOctaveTL[b] : data.ThirdOctaveTL[i][b],
                                    separator)
                   : "-");
    }
    row.MainRating = rated ? std::to_string(data.MainRating[i]) : "-";
    if (!rated)
        row.SecondRating = "-";
    else if (astm)
        row.SecondRating = std::to_string(data.SecondRating[i]);
    else
        row.SecondRating = std::to_string(data.SecondRating[i]) + ";" + std::to_string(data.CtrRating[i]);
    return row;
}

// A line left out of the composite says why in its rating columns, beside its dashes.
TCompositeReportRow MarkedRow(TCompositeReportRow row, const TCompositeTLData& data, int line)
{
    // The composite row is never marked; a left-out line keeps its band cells, but its main rating
    // column takes the left-out word and its second column is emptied.
    if (line != CompositeEntry && LeftOutOfComposite(data, line)) {
        row.MainRating = CompositeLeftOutWord;
        row.SecondRating.clear();
    }
    return row;
}

} // namespace

TCompositeReport CompositeReportContents(const TCompositeTL& composite, CompositePage page, int isoRange,
                                         const TCompositeReportTexts& texts, char decimalSeparator,
                                         double areaFactor)
{
    const TCompositeTLData& data = composite.Data;
    TCompositeReport report;
    report.Page = page;
    report.RatingBox = RatingBox(composite, page, isoRange);
    for (int band = FirstEditedOctave; band <= LastEditedOctave; ++band) {
        report.OctaveLabels.emplace_back(OctaveLabels[static_cast<std::size_t>(band)]);
        const double value = data.CompositeOctaveTL[static_cast<std::size_t>(band)];
        // Without a composite value every octave cell is a dash.
        report.OctaveValues.push_back(HasCompositeValue(data) ? ShownFixed(value, 7, 0, decimalSeparator, "-")
                                                              : "-");
    }

    report.MainRatingHeading = std::string(CompositeRatingName(data));
    report.SecondRatingHeading = CompositeRatedByASTM(data) ? "OITC" : "C;Ctr";
    if (page == CompositePage::Octaves) {
        report.ElementHeading = "Element";
        report.AreaHeading = "Area";
        report.BandHeading = "Octave Band Centre Frequency (Hz)";
        for (int band = FirstEditedOctave; band <= LastEditedOctave; ++band)
            report.BandLabels.emplace_back(OctaveLabels[static_cast<std::size_t>(band)]);
    } else {
        // The headings in `texts` are used only with one-third-octave data; with octave data this
        // page has fixed English headings.
        const bool thirdData = data.CalculationType == CompositeThirdOctaveData;
        report.ElementHeading = thirdData ? texts.Element : "Element";
        report.AreaHeading = thirdData ? texts.Area : "Area";
        report.BandHeading = thirdData ? texts.ThirdOctaveBands : "Third Octave Band Centre Frequency (Hz)";
        // Labels from 10 Hz: band entry b is label b + 3.
        for (int band = FirstEditedThirdBand; band <= LastEditedThirdBand; ++band)
            report.BandLabels.emplace_back(ThirdOctaveLabels[static_cast<std::size_t>(band + 3)]);
    }

    for (int line = 0; line < CompositeLineCount; ++line) {
        const auto i = static_cast<std::size_t>(line);
        // Only lines in use get a row, in line order; the composite row follows with no name.
        if (composite.State.InUse[i])
            report.Rows.push_back(
                MarkedRow(TableRow(composite, page, line, composite.State.ElementNames[i].str(),
                                   data.Areas[i] * areaFactor, decimalSeparator),
                          data, line));
    }
    report.Rows.push_back(TableRow(composite, page, CompositeEntry, std::string(),
                                   data.CompositeArea * areaFactor, decimalSeparator));
    return report;
}
