#pragma once

// The calculator's clipboard texts: cells separated by tabs, lines ended by CR LF,
// numbers in the user's number format.

#include "tools/composite_tl_data.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// The labels of the ranges 0 to 3 of C and Ctr on one page.
using TRangeLabels = std::array<const char*, 4>;

// The label of `range` on `page`; empty for a range without one.
inline const char* PageRangeLabel(CompositePage page, int range, const TRangeLabels& thirds,
                                  const TRangeLabels& octaves)
{
    if (range < 0 || range >= 4)
        return "";
    return (page == CompositePage::ThirdOctaves ? thirds : octaves)[static_cast<std::size_t>(range)];
}

// The table texts the copies head their columns with.
struct TCompositeTableTexts {
    std::string Element = "Element";
    std::string Area = "Area";
    std::string Total = "Total";
};

// The centre frequencies that head the band columns of a page in Copy all.
std::vector<std::string> CompositeBandHeadings(CompositePage page, char decimalSeparator);

// Copy all: a heading line, one line per line in use (line 1 when none is) and the
// totals line, for the page's bands and ratings, areas in the unit in use (`areaFactor` of
// them to the square metre). Areas have every digit they have, so that a paste gives them
// back as they were; bands have one decimal, as a spreadsheet takes them. Where the window
// shows "-" (a line without transmission loss, a composite without area, one-third octaves
// of octave data) the copy holds "-" too.
std::string CompositeTableText(const TCompositeTL& composite, CompositePage page,
                               const TCompositeTableTexts& texts, char decimalSeparator, double areaFactor);

// Copy selected row: for line `line` (0..13) or the composite (CompositeEntry), one
// "frequency tab value" line per band of the page, then its ratings. Any other number
// gives an empty text.
std::string CompositeSpectrumText(const TCompositeTL& composite, CompositePage page, int line,
                                  char decimalSeparator);
