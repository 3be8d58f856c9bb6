#pragma once

// The composite transmission-loss calculator's records: up to 14 elements of one
// partition or facade (a wall, a door, a window, a vent), each given by its area and
// its transmission loss, the composite of them band by band, and the single-number
// ratings of every element and of the composite.

#include "engine/frequency_bands.h"
#include "engine/short_string.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>

inline constexpr int CompositeLineCount = 14;
// Rating arrays hold the 14 lines, then the composite.
inline constexpr int CompositeEntry = CompositeLineCount;
inline constexpr int CompositeRatingCount = CompositeLineCount + 1;
inline constexpr std::size_t ElementNameLength = 13;

// How the elements are given (the file writes the number).
inline constexpr std::uint8_t CompositeOctaveData = 0;      // typed in octaves
inline constexpr std::uint8_t CompositeThirdOctaveData = 1; // one-third octaves
// Which ratings the composite is rated by.
inline constexpr std::uint8_t CompositeRatingSTC = 0; // STC and OITC (ASTM)
inline constexpr std::uint8_t CompositeRatingRw = 1;  // Rw with C and Ctr (ISO 717-1)

// The element bands the window edits: one-third octaves 50 Hz to 5 kHz, octaves 63 Hz to 4 kHz.
inline constexpr int FirstEditedThirdBand = 4;
inline constexpr int LastEditedThirdBand = 24;
inline constexpr int FirstEditedOctave = 2;
inline constexpr int LastEditedOctave = 8;

// The largest element area, in square metres: far beyond any facade, and small enough
// that the 14 areas add up to a finite total.
inline constexpr double MaximumElementArea = 1e6;

// Whether `area` can be an element's area: finite, not negative, at most the maximum.
inline bool UsableElementArea(double area)
{
    return std::isfinite(area) && area >= 0 && area <= MaximumElementArea;
}

// The largest transmission loss of an element, in decibels: a transmission coefficient of
// 1e-20. Flanking keeps what a building element achieves far below it; the outdoor-to-indoor
// calculator takes none higher either.
inline constexpr double MaximumElementTL = 200;

// Whether `tl` can be an element's transmission loss: finite, not negative, at most the maximum.
inline bool UsableElementTL(double tl)
{
    return std::isfinite(tl) && tl >= 0 && tl <= MaximumElementTL;
}

// The first band of a line's spectra whose loss is above the maximum, as
// "one-third octave of 50 Hz" or "octave of 63 Hz": of `thirds` (20 Hz up), then of
// `octaves` (16 Hz up); empty when there is none. A loss below zero passes: a leak's result
// can have one where the window shows no band.
std::string BandAboveMaximumTL(std::span<const double> thirds, std::span<const double> octaves);

// The two pages of the calculator.
enum class CompositePage : int { ThirdOctaves = 0, Octaves = 1 };

using CompositeRatings = std::array<int, CompositeRatingCount>;
using ElementName = ShortString<ElementNameLength>;

// Whether `line` names one of the 14 element lines.
constexpr bool IsCompositeLine(int line)
{
    return line >= 0 && line < CompositeLineCount;
}

// The values of the elements and what the calculation derives from them.
struct TCompositeTLData {
    std::uint8_t CalculationType = CompositeThirdOctaveData;
    // In square metres, whatever unit the windows show them in, so that a change of units
    // leaves the results as they were.
    std::array<double, CompositeLineCount> Areas{};
    double CompositeArea = 0; // the sum of all 14 areas, set by each calculation
    std::array<spectrum, CompositeLineCount> ThirdOctaveTL{};
    std::array<OctSpectrum, CompositeLineCount> OctaveTL{};
    // Whether each line's transmission loss was given: a band typed or pasted, an element
    // added from the main window, or a line read from a file. A line with an area whose
    // transmission loss was never given is left out of the composite; one given as 0 dB
    // is an opening and counts.
    std::array<bool, CompositeLineCount> TLEntered{};
    spectrum CompositeThirdOctaveTL{};
    OctSpectrum CompositeOctaveTL{}; // entries outside 63 Hz to 4 kHz stay 0
    CompositeRatings MainRating{};   // STC or Rw
    CompositeRatings SecondRating{}; // OITC or C
    CompositeRatings CtrRating{};
    CompositeRatings OctaveRw{};
    CompositeRatings OctaveC{};
    CompositeRatings OctaveCtr{};
    std::uint8_t RatingKind = CompositeRatingRw;
};

// What the window shows beside the values.
struct TCompositeTLState {
    std::array<ElementName, CompositeLineCount> ElementNames{};
    std::string SecondRatingLabel = "C "; // "C " under ISO, "OITC" under ASTM
    bool AreaEdited = false;              // kept by the file; nothing else reads it
    bool ShowElementPlots = true;         // the chart draws one curve per line
    std::array<bool, CompositeLineCount> InUse{};
    int LoadedFileVersion = 0;
    int CurrentLine = 0;     // the line selected in the grids
    int LastEditedCell = -1; // the cell of the last edit, for the undo rule
    // The file the lines were last saved to or opened from, as its path; empty for lines in
    // no file. The window's caption and the report name it; an undo step keeps it, so that
    // undoing an open or a reset names the file the lines came from again.
    std::string FileName;
};

// One calculator's data and display state: what an undo step restores.
struct TCompositeTL {
    TCompositeTLData Data;
    TCompositeTLState State;
};

// The line's area, both spectra, its given transmission loss and its use cleared; its
// name stays.
void EmptyLine(TCompositeTL& composite, int line);

// The first line not in use, or CompositeLineCount when all 14 are.
int FindFreeLine(const TCompositeTLState& state);

// Whether any line is in use.
inline bool AnyLineInUse(const TCompositeTLState& state)
{
    return std::find(state.InUse.begin(), state.InUse.end(), true) != state.InUse.end();
}

// Whether two calculators hold the same lines as a file keeps them: the kind of data, the
// names, areas, spectra and lines in use.
bool SameLines(const TCompositeTL& a, const TCompositeTL& b);

// Whether the composite has an area to weigh its elements by; without one it has no value.
inline bool HasCompositeValue(const TCompositeTLData& data)
{
    return data.CompositeArea > 0;
}
