#pragma once

// What the composite report prints, as texts: the rating box, the octave summary of the
// composite and the table of the elements in use with the composite on its last row,
// for the page the calculator shows. Where each text stands on the page is the report
// writer's business.

#include "tools/composite_clipboard.h"
#include "tools/composite_tl_data.h"

#include <string>
#include <vector>

// The table texts of the report heading row.
struct TCompositeReportTexts {
    std::string Element = "Element";                                            // txtElement
    std::string Area = "Area";                                                  // txtArea2
    std::string ThirdOctaveBands = "Third Octave Band Centre Frequency (Hz)"; // txtThirdOctaveBandCentreFrequencyHz
};

// One line of the rating box: a label, a subscript after it (may be empty) and the value.
struct TCompositeReportRating {
    std::string Label;
    std::string Subscript;
    std::string Value;
};

struct TCompositeReportRow {
    std::string Name;
    std::string Area;
    std::string MainRating;
    std::string SecondRating; // "C;Ctr" values, OITC, or "-"
    std::vector<std::string> Bands;
};

struct TCompositeReport {
    CompositePage Page = CompositePage::ThirdOctaves;
    std::vector<TCompositeReportRating> RatingBox;
    // The composite's octaves 63 Hz to 4 kHz.
    std::vector<std::string> OctaveLabels;
    std::vector<std::string> OctaveValues;
    std::string ElementHeading;
    std::string AreaHeading;
    std::string BandHeading;
    std::string MainRatingHeading;
    std::string SecondRatingHeading;
    std::vector<std::string> BandLabels;
    // The elements in use in line order, then the composite.
    std::vector<TCompositeReportRow> Rows;
};

// What a line left out of the composite (an area, its transmission loss never given)
// prints in its rating columns.
inline constexpr const char* CompositeLeftOutWord = "missing";

// The report's texts for the calculator's page. `isoRange` is the range of the
// adaptation terms the report names (0 none, 1 50-5000, 2 50-3150, 3 100-5000). A
// composite without area prints "-" for its values and ratings, and so does a line
// without transmission loss, a line left out of the composite with CompositeLeftOutWord
// in its rating columns; one-third-octave values and ratings of octave data print "-" too.
// Areas print in the unit in use, `areaFactor` of them to the square metre.
TCompositeReport CompositeReportContents(const TCompositeTL& composite, CompositePage page, int isoRange,
                                         const TCompositeReportTexts& texts, char decimalSeparator,
                                         double areaFactor);
