#pragma once

// The paste of a text into the calculator's element grids: the text's rows and cells, and
// what each row becomes. The heading and totals rows of a table this program copied are
// passed over, so that its copy pastes back as the same lines; a row that does not read as
// an element line is refused whole; the other rows go into the lines from the selected
// cell on.

#include "tools/composite_editing.h"

#include <string>
#include <string_view>
#include <vector>

// Where a paste goes and how its numbers read.
struct TPasteTarget {
    CompositeGrid Grid = CompositeGrid::ThirdOctaves;
    int StartColumn = 0;
    int StartLine = 0;
    char DecimalSeparator = '.';
    // Areas are pasted in the unit in use, this many of them to the square metre.
    double AreaFactor = 1;
    // What the first cell of a copied table's totals row may read.
    std::vector<std::string> TotalTexts = {"Total"};
};

// One cell of a pasted row, at its place in the grid (its row is the line).
struct TPastedCell {
    int Column = 0;
    int Row = 0;
    std::string Text;
};

// What the paste makes of one row of the text.
struct TPastedRow {
    enum class Kind {
        Line,     // its cells go into line `Line`
        Heading,  // a copied table's heading: band centre frequencies, not values
        Totals,   // a copied table's totals row: the composite, worked out again
        NoValues, // a copied table's row of an empty calculator: its line is left as it was
        Refused,  // not an element line: its line is left as it was
    };
    Kind What = Kind::Line;
    int TextRow = 0;                // counted from 1
    int Line = -1;                  // the line it takes; -1 for a heading or totals row
    std::vector<TPastedCell> Cells; // of a Line: the cells within the grid
    std::string Refusal;            // of a Refused row: why
};

// The rows of `text` as they go into the grid of `target`: a heading or totals row takes
// no line; every other row takes the next line from the start line, until the last line,
// where reading stops; cells past the grid's last column are dropped. A tab ends a cell, a
// line feed a row, and the blanks and control characters around a cell are removed.
std::vector<TPastedRow> PlanCompositePaste(std::string_view text, const TPasteTarget& target);

// What the paste says of its refused rows, naming the first; empty when none was refused.
std::string PasteRefusalMessage(const std::vector<TPastedRow>& rows);
