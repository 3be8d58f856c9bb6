#pragma once

// Layout of the one-third-octave results table and the rating contours the table's
// deviations and the chart's contour are drawn from.

#include <array>
#include <string>
#include <string_view>

// Cells of the results table `SgThirdOctTable`: row 0 holds the headings, column 0 the
// frequencies and rating names. Rows 1..21 are the bands 50 Hz to 5 kHz (the same
// positions the chart uses), so the spectrum index of a band row is row + BandOffset.
namespace ResultsTable {
constexpr int FrequencyColumn = 0;
constexpr int ResultColumn = 1;
constexpr int DeviationColumn = 2;
constexpr int FreeFieldColumn = 3;   // "Rext"
constexpr int ReferenceColumn1 = 4;  // "Ref"
constexpr int ReferenceColumn2 = 5;  // "Ref2"
constexpr int ComparisonColumn1 = 6; // "Cm1"
constexpr int ComparisonColumn2 = 7; // "Cm2"
constexpr int DifferenceColumn = 8;  // comparison 2 minus comparison 1
constexpr int ColumnCount = 9;

constexpr int HeadingRow = 0;
constexpr int FirstBandRow = 1;  // 50 Hz
constexpr int LastBandRow = 21;  // 5 kHz
constexpr int RatingRow = 22;    // the rating's name and value
constexpr int FirstTermRow = 23; // adaptation terms and the like, rows 23..25
constexpr int RowCount = 26;
constexpr int BandOffset = 3;

// What a cell keeps of a text typed or pasted into it, or why the text is refused.
struct TEntry {
    std::string Text;    // the number as typed, its decimal mark the user's; or empty
    std::string Refusal; // empty when the text is taken
};

// `text` typed or pasted into cell (`row`, `column`) in the user's number format, whose
// decimal mark is `decimalSeparator`: an empty text or a number is taken. With
// `referenceBands` a band of "Ref" or "Ref2" takes a level only within the range a project
// file keeps, so that a project saved with it opens again. A refusal reads "'<text>' is not
// a valid floating point value" (NotANumberMessage: with why, where the other mark would
// stand between thousands) or "'<text>' cannot be <done>: <why>", its numbers with the
// user's decimal mark, as the table shows them.
TEntry ReadEntry(std::string_view text, int row, int column, char decimalSeparator, bool referenceBands,
                 std::string_view done);
} // namespace ResultsTable

// Rating contours by chart position 1..21 (50 Hz .. 5 kHz); entry 0 is unused. They hold
// values outside the rating range too. The contour at position p is RatingValue +
// AirborneContour[p] (STC, Rw), -RatingValue + IICContour[p] (IIC) or RatingValue +
// LnwContour[p] (Ln,w).
extern const std::array<int, 22> AirborneContour;
extern const std::array<int, 22> IICContour;
extern const std::array<int, 22> LnwContour;
