#pragma once

// The calculator's edits: a cell typed or pasted into one of the two element grids,
// removing a line, resetting, and putting an element into a line. Each checks its line,
// so a selection past the last line or before the first never reaches the records.

#include "tools/composite_tl_data.h"
#include "tools/composite_undo.h"

#include "engine/job_info.h"

#include <optional>
#include <string>
#include <string_view>

enum class CompositeGrid : int { ThirdOctaves = 0, Octaves = 1 };

// Columns of the element grids; a line's row is the line itself.
namespace CompositeColumn {
constexpr int Name = 0;
constexpr int Area = 1;
constexpr int FirstBand = 2;
constexpr int LastThirdBand = 22; // 5 kHz
constexpr int ThirdMainRating = 23;
constexpr int ThirdSecondRating = 24;
constexpr int ThirdCount = 25;
constexpr int LastOctaveBand = 8; // 4 kHz
constexpr int OctaveMainRating = 9;
constexpr int OctaveSecondRating = 10;
constexpr int OctaveCount = 11;
} // namespace CompositeColumn

// The number of columns of `grid`: name, area, bands and ratings.
int CompositeColumnCount(CompositeGrid grid);

// The spectrum entry a band column edits (one-third octaves: column + 2; octaves: column),
// or -1 for a column that holds no band.
int CompositeBandOfColumn(CompositeGrid grid, int column);

// What a cell's text did to the records.
struct TCellEdit {
    enum class Outcome {
        Stored,     // the value or name is in the records
        Unchanged,  // the text changes nothing ("-", an empty name, a column without data)
        NotANumber, // the text does not read as a number; the stored value stays
        Refused,    // an area or transmission loss no element can have; the stored value stays
        NameCut,    // a name over 13 characters, stored cut: `Text` is the cut name
    };
    Outcome Result = Outcome::Unchanged;
    std::string Message; // why a value was not taken
    std::string Text;    // the cut name
};

// Why a value cannot be an element's area or transmission loss, or nothing when it can.
std::optional<std::string> AreaRefusal(double area, std::string_view typed);
std::optional<std::string> TransmissionLossRefusal(double tl, std::string_view typed);
// Why a construction's result cannot be put into a line: a loss above the largest, in the
// band named; or nothing when it can.
std::optional<std::string> ResultRefusal(const spectrum& thirds, const OctSpectrum& octaves);

// An area typed in the unit in use, `areaFactor` of them to the square metre, and read
// with `decimalSeparator`: its square metres; or nothing, with `refused` saying why (not a
// number, or refused) and its message.
std::optional<double> TypedArea(std::string_view text, char decimalSeparator, double areaFactor,
                                TCellEdit& refused);

// A transmission loss typed or pasted, read with `decimalSeparator`: its decibels; or
// nothing, with `refused` saying why (not a number, or negative or above the largest
// loss an element can have) and its message.
std::optional<double> TypedTransmissionLoss(std::string_view text, char decimalSeparator, TCellEdit& refused);

// Why `text` cannot go into cell `column` of a line of `grid`, or nothing when it can: an
// area or band value that does not read, or is refused. Names, "-", empty cells and the
// columns that hold no value take any text.
std::optional<std::string> CellRefusal(CompositeGrid grid, int column, std::string_view text,
                                       char decimalSeparator, double areaFactor);

// Puts back what cell `column` of line `line` held in `before`: its name or value, and
// the line's use, given transmission loss and the kind of data that an edit of it may
// have changed. For an edit that is refused or cancelled once it ends.
void RestoreCompositeCell(TCompositeTL& composite, const TCompositeTL& before, CompositeGrid grid, int column,
                          int line);

// One change of a cell's text in line `line`, as the grids report it for every keystroke
// and the paste for every cell: the undo rule, the selected line, then the value by its
// column. A name longer than 13 characters is cut; an area makes the line in use; a band
// value "-" changes nothing, an empty one sets the band to 0, a number (0 included) sets
// it, gives the line its transmission loss and makes it in use (in the octave grid it also
// switches the calculator to octave data for good). Numbers are read with
// `decimalSeparator`; an area is typed in the unit in use, `areaFactor` of them to the
// square metre. A line outside 0..13 changes nothing.
TCellEdit EditCompositeCell(TCompositeTL& composite, TCompositeTLUndo& undo, CompositeGrid grid, int column,
                            int line, std::string_view text, char decimalSeparator, double areaFactor);

// Empties the selected line after an undo snapshot; its name stays. False, with nothing
// pushed or changed, when no line is selected.
bool RemoveCompositeLine(TCompositeTL& composite, TCompositeTLUndo& undo);

// Empties every line and name, the job's number, name, initials and notes (its date
// stays), forgets the file of the lines and returns to one-third-octave data, after an
// undo snapshot.
void ResetComposite(TCompositeTL& composite, TJobInfo& job, TCompositeTLUndo& undo);

// Puts an element's area and spectra into line `line`, its transmission loss given, and
// makes it in use; its name is not set, so a removed line's name comes back. False when
// the line is not one of the 14, the area is refused, or a value is not a number or above
// the largest transmission loss.
bool PutCompositeElement(TCompositeTL& composite, int line, double area, const spectrum& thirds,
                         const OctSpectrum& octaves);
