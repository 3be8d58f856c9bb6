#pragma once

// Reads one text as the outdoor-to-indoor calculator's ".orz" file and checks what the
// reader promises on any input: it either raises EngineError or returns a calculation
// whose every value the calculation accepts, which gives a result by every criterion
// when an element has an area, and which saves without error and settles: the file saved
// from it opens to the same calculation and saves to the same bytes. Shared by the fuzz
// target and the corpus test.

#include "tools/outdoor_indoor/orz_file.h"
#include "tools/outdoor_indoor/outdoor_indoor_calculation.h"
#include "tools/outdoor_indoor/outdoor_indoor_ranges.h"

#include "engine/engine_error.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orz_file_driver {

struct Outcome {
    bool read = false;
    std::string fault; // a broken promise, empty when none
};

inline Outcome Read(const std::uint8_t* data, std::size_t size)
{
    Outcome outcome;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const TOutdoorIndoorCalc previous = NewOutdoorIndoorCalc();
    TOutdoorIndoorCalc opened;
    try {
        opened = ReadOrzText(text, previous);
    } catch (const EngineError&) {
        return outcome;
    }
    outcome.read = true;
    try {
        RequireOutdoorIndoorRanges(opened, '.');
    } catch (const EngineError& error) {
        outcome.fault = std::string("a value read lies outside its range: ") + error.what();
        return outcome;
    }
    double totalArea = 0;
    for (const TFacadeElement& element : opened.Facade)
        totalArea += element.Area;
    if (totalArea > 0) {
        const int elements[] = {0, 1, 2, 3, 4, 5, 6, 7};
        for (std::uint8_t criterion : {CriterionAWeighted, CriterionNC, CriterionPNC, CriterionNR}) {
            TOutdoorIndoorCalc calculated = opened;
            try {
                RecalculateOutdoorIndoor(calculated, criterion, elements, {});
            } catch (const EngineError& error) {
                outcome.fault = std::string("what was read gives no result: ") + error.what();
                return outcome;
            }
        }
    }
    try {
        const std::string saved = WriteOrzText(opened);
        const TOutdoorIndoorCalc reopened = ReadOrzText(saved, previous);
        if (WriteOrzText(reopened) != saved)
            outcome.fault = "the file does not settle: a second save differs from the first";
    } catch (const EngineError& error) {
        outcome.fault = std::string("what was read does not save and open again: ") + error.what();
    }
    return outcome;
}

} // namespace orz_file_driver
