#pragma once

// What one calculation gives: the predicted spectra, their octave values, the
// single-number ratings, the accuracy estimate, the notices for the user and
// the assemblies it built. The results table, the chart, the reports and the
// companion calculators read it; each calculation returns a new one, so
// nothing from an earlier construction survives in it.

#include "engine/construction_records.h"
#include "engine/floor_records.h"
#include "engine/frequency_bands.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class CalculationState : std::uint8_t {
    NotCalculated, // no recalculation yet, or the last one failed with an error
    Calculated,    // the spectra and ratings belong to the current construction
    NoModel,       // the construction has no model for the chosen kind: nothing was computed
};

// What a calculation tells the user while it goes on; the window words and shows them.
enum class CalculationNotice : std::uint8_t {
    TripleImpactOnResilientMounts, // no triple-floor model for floating-floor or isolation-rail mounts
    NoTripleRainModel,             // no rain model for triple roofs
    SlitHeightLimited,             // the Mechel slit model limited the slit height
};

// The single-number rating a result is shown by (the results table and chart follow it).
constexpr std::uint8_t RatingModeSTC = 0;
constexpr std::uint8_t RatingModeRw = 1;
constexpr std::uint8_t RatingModeIIC = 2;
constexpr std::uint8_t RatingModeLnw = 3;
constexpr std::uint8_t RatingModeAWeighted = 4;
constexpr std::uint8_t RatingModeNC = 5;
constexpr std::uint8_t RatingModePNC = 6;
constexpr std::uint8_t RatingModeNR = 7;

struct TCalculationResult {
    CalculationState State = CalculationState::NotCalculated;
    CalcType Kind = CalcType::SinglePanelCalc;
    // Why nothing was computed (State NoModel); empty otherwise.
    std::string_view NoModelReason;

    // The main result: a transmission loss, an impact level or a rain-noise level.
    spectrum ResultSpectrum{};
    // The same before it was reduced to bands (airborne kinds; zero otherwise).
    FinePoints PointTL{};
    OctSpectrum OctaveResult{};

    // A free sound field: the first panel at the incident angle, which Rw is rated on.
    bool HasObliqueResult = false;
    spectrum ObliqueResult{};
    FinePoints ObliquePointTL{};

    // The panel of the page being edited (2 or 3) alone, or the first panel of a
    // single construction, with its STC; PanelNumber 0 when there is none.
    int PanelNumber = 0;
    spectrum PanelResult{};
    int PanelSTC = 0;

    // Improvement of the third panel over the first (triple ceilings and floors, bands 1..24).
    spectrum TripleImprovement{};

    // The ratings.
    std::uint8_t RatingMode = RatingModeRw;
    std::string_view RatingName;   // "STC", "Rw", "IIC", "Ln,w", "A", "NC", "PNC", "NR"
    std::string_view RatingPrefix; // "Li", "Lw" or "Lp" before a rain-noise rating, else empty
    int RatingValue = 0;
    int RatingC = 0;
    int RatingCtr = 0;
    int RatingOITC = 0;
    double RatingCI = 0;
    // A deviation above 8 dB ended the STC or IIC fit; the accuracy of the rating may be degraded.
    bool RatingDeviationFlag = false;
    // The construction holds nothing that stops sound (a porous layer without thickness):
    // its spectrum is 0 dB and it and its ratings stand for no construction; none is given,
    // neither band values nor ratings.
    bool NothingToRate = false;
    // The range of the adaptation terms (Rw) or of CI (Ln,w), e.g. "100-3150"; empty otherwise.
    std::string_view FrequencyRangeLabel;
    // NC and PNC: false when the octave levels lie beyond the criterion table.
    bool CriterionInRange = true;
    // The receiving-room term 10·log10(0.32·V/(H·L)) with DnT,w and DnT,A (Rw only); not
    // valid when the room volume or the partition area is not positive.
    bool RoomTermValid = false;
    double RoomTerm = 0;
    int DnTw = 0;
    int DnTAPink = 0;
    int DnTATraffic = 0;
    // OITC of the two user reference spectra.
    int Reference1OITC = 0;
    int Reference2OITC = 0;
    // Chart positions (1 = 50 Hz .. 21 = 5 kHz) of the rating contour; 0 and 0 without one.
    int RatingContourFirst = 0;
    int RatingContourLast = 0;

    // Surface mass of the calculated construction (kg/m²).
    double ConstructionMass = 0;
    // Expected accuracy of an airborne prediction (dB); HasAccuracy false for the other kinds.
    bool HasAccuracy = false;
    double AccuracyEstimate = 0;

    // Glazing: a gap below 3 mm was widened to 3 mm; the two gaps of a triple unit together exceed 0.3 m.
    bool GlazingGap1Widened = false;
    bool GlazingGap2Widened = false;
    bool TripleGlazingGapsTooWide = false;
    // Impact: a thick light-weight floor, for which the prediction is less accurate.
    bool LightWeightFloor = false;
    // Impact: the rounded single-number improvement of the floor covering (ΔIIC or ΔLw) and its
    // label, e.g. "ΔLw  22"; the contact resonance of the tapping hammer on the floor: "UC"
    // (under-critically damped) or "OC" (over-critically damped) followed by its frequency (Hz).
    int FloorCoverRating = 0;
    std::string FloorCoverRatingLabel;
    std::string CoverResonanceText;
    double CoverResonanceFrequency = 0;

    // Leaks: whether the leak entered the result, its area and the element's (m²), and
    // the slit height the slit model limited the slit to (m; 0 when it did not).
    bool LeakApplied = false;
    double LeakArea = 0;
    double LeakWallArea = 0;
    double LimitedSlitHeight = 0;
    // The leak alone (dB), when LeakApplied.
    spectrum LeakTL{};

    // Notices for the user, in the order the models raised them.
    std::vector<CalculationNotice> Notices;

    // The assemblies built from the construction, kept whether or not a model
    // followed: double 0 the wall or glazing, 1 the ceiling or floor; triple 0
    // the glazing, 1 the wall, 2 the ceiling or floor. The models fill in their
    // resonances and cavity frequencies.
    std::array<TDoublePanel, 2> DoublePanels{};
    std::array<TTriplePanel, 3> TriplePanels{};
    TFloorDoublePanel FloorDoublePanel{};
};

// What stands for each rating and band value of a construction with nothing to rate.
inline constexpr const char* NoValueMark = "-";

// A rating of `r` as a user reads it: "-" where the construction has nothing to rate.
inline std::string RatingText(const TCalculationResult& r, int rating)
{
    return r.NothingToRate ? std::string(NoValueMark) : std::to_string(rating);
}
