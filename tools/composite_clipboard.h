#pragma once

// The calculator's clipboard texts: cells separated by tabs, lines ended by CR LF,
// numbers in the user's number format; and the splitting of a pasted text into cells.

#include "tools/composite_tl_data.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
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

// Copy all: a heading line, one line per line in use (line 1 when none is) and the
// totals line, for the page's bands and ratings, areas in the unit in use (`areaFactor` of
// them to the square metre). A composite without area copies "-" for its band values and
// ratings.
std::string CompositeTableText(const TCompositeTL& composite, CompositePage page,
                               const TCompositeTableTexts& texts, char decimalSeparator, double areaFactor);

// Copy selected row: for line `line` (0..13) or the composite (CompositeEntry), one
// "frequency tab value" line per band of the page, then its ratings. Any other number
// gives an empty text.
std::string CompositeSpectrumText(const TCompositeTL& composite, CompositePage page, int line,
                                  char decimalSeparator);

// One cell of a pasted text, with the blanks and control characters around it removed.
struct TPastedCell {
    int Column = 0;
    int Row = 0;
    std::string Text;
};

// Splits a pasted text into cells from (startColumn, startRow): a tab moves to the next
// column, a line feed to the next row and back to the start column. Cells past
// `lastColumn` are dropped up to the end of their row, rows past `lastRow` altogether. A
// last line without a line feed is taken as a row of its own when it holds anything.
std::vector<TPastedCell> SplitPastedText(std::string_view text, int startColumn, int startRow, int lastColumn,
                                         int lastRow);
