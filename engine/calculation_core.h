#pragma once

// One calculation of a construction. The main window checks and gathers its
// fields into its construction and picks the calculation kind; this unit
// assembles the double and triple constructions, runs the models for that
// kind, reduces the result to one-third octaves and octaves, rates it and
// estimates its accuracy. It shows nothing: notices and label warnings come
// back in the result for the window to word.

#include "engine/calculation_result.h"
#include "engine/calculation_settings.h"
#include "engine/construction.h"
#include "engine/construction_records.h"
#include "engine/display_units.h"

#include <cstdint>
#include <optional>
#include <string>

// Construction types of the main window.
constexpr std::uint8_t WallConstruction = 0;
constexpr std::uint8_t CeilingConstruction = 1;
constexpr std::uint8_t FloorConstruction = 2;
constexpr std::uint8_t RoofConstruction = 3;
constexpr std::uint8_t GlazingConstruction = 4;
constexpr std::uint8_t PorousConstruction = 5;

// What the main window passes beside the construction.
struct TCalculationRequest {
    CalcType Kind = CalcType::SinglePanelCalc;
    std::uint8_t ConstructionType = WallConstruction;
    std::uint8_t GlazingType = 0; // 0 single, 1 double, 2 triple glazing
    int CCorrectionRange = 0;     // C and Ctr: 0 100-3150, 1 50-5000, 2 50-3150, 3 100-5000, 4 50-2500 Hz
    int CiCorrectionRange = 0;    // CI: 0 from 100 Hz, 1 from 50 Hz
    std::uint8_t NoiseCriteria = RatingModeAWeighted; // rain noise: 4 A-weighted, 5 NC, 6 PNC, 7 NR
    bool LeakOnly = false;                            // the leak-only box of the active leak page
    // The first frame page: stud spacing and air gap (m), and the joist depths of the two floor cavities.
    double StudToStud = 0.6;
    double FrameAirgap = 0.1;
    double FloorJoistDepth = 0.2;
    double FloorJoistDepth2 = 0.2;
    // The flow resistivity of the glazing gaps (Pa·s/m²) an expert gives in place of the
    // model's own (1200, 3500 between laminated panes, 4000 in triple glazing).
    std::optional<double> GlazingGapResistance;
};

// One calculation of `construction` for the kind `request` asks, under
// `settings`. Reads and writes nothing else: two constructions can be
// calculated side by side, and a result never depends on what ran before. A
// model that fails raises EngineError.
TCalculationResult Recalculate(const TConstruction& construction, const TCalculationSettings& settings,
                               const TCalculationRequest& request);

// The same into `result`, which it replaces whole: nothing of the result it held
// stands after it. A result kept and recalculated this way reuses the storage of
// its assemblies' texts, where a new one allocates them on every recalculation.
// A model that fails raises EngineError and leaves `result` not calculated.
void Recalculate(const TConstruction& construction, const TCalculationSettings& settings,
                 const TCalculationRequest& request, TCalculationResult& result);

// Recalculate, and when it succeeds `construction` is left as the models took
// it (what PrepareForModels puts in place) without running them a second time.
// A model that fails raises EngineError and leaves `construction` as it was.
TCalculationResult RecalculateAndPrepare(TConstruction& construction, const TCalculationSettings& settings,
                                         const TCalculationRequest& request);

// The same into a kept `result`, as Recalculate into one does.
void RecalculateAndPrepare(TConstruction& construction, const TCalculationSettings& settings,
                           const TCalculationRequest& request, TCalculationResult& result);

// Puts into `construction` what the models of `request`'s kind take for
// granted: the joists of the floor cavities set up for their frame (the
// width the user entered kept, the fields the floor models compute filled),
// the glazing panes single-sheet and the gaps at least 3 mm, gas-filled and
// damped, and the computed fields of the leak, its Mechel records and the
// laboratory drops. Recalculate does the same on its own copy; the window
// applies it to its construction after a calculation so that what it shows
// and saves is what was calculated. A model that fails ends the set-ups where
// it failed; nothing is raised.
void PrepareForModels(TConstruction& construction, const TCalculationRequest& request);

// The text of a notice in the interface language and units.
std::string NoticeText(CalculationNotice notice, const TDisplayUnits& units, const TInterfaceTexts& texts);

// The rating kind of a calculation kind under the chosen standard (ASTM or ISO);
// rain noise takes its noise criterion.
std::uint8_t RatingModeFor(CalcType kind, bool astm, std::uint8_t noiseCriteria);
