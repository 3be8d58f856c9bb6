#pragma once

// Evaluates one text as a typed area and as a typed volume, in the SI unit and in a
// displayed unit and under either decimal mark, and checks what evaluation promises on
// any input: a value comes back finite and within its range without a message, or no
// value comes back with a message saying why. Shared by the fuzz target and the corpus
// test.

#include "tools/outdoor_indoor/outdoor_indoor_ranges.h"
#include "tools/outdoor_indoor/typed_expression.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace typed_expression_driver {

struct Outcome {
    int values = 0;    // evaluations that gave a value
    std::string fault; // a broken promise, empty when none
};

inline void Check(Outcome& outcome, const char* what, const TTypedValue& typed, const TInputRange& range)
{
    if (!outcome.fault.empty())
        return;
    if (!typed.Value) {
        if (typed.Message.empty())
            outcome.fault = std::string(what) + ": refused without a message";
        return;
    }
    ++outcome.values;
    const double value = *typed.Value;
    if (!std::isfinite(value))
        outcome.fault = std::string(what) + ": a value that is not finite";
    else if (!InRange(range, value))
        outcome.fault = std::string(what) + ": " + std::to_string(value) + " lies outside its range";
    else if (!typed.Message.empty())
        outcome.fault = std::string(what) + ": a value with a message";
}

inline Outcome Evaluate(const std::uint8_t* data, std::size_t size)
{
    Outcome outcome;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    constexpr double SquareFeet = 10.7639104167;
    constexpr double CubicFeet = 35.3146667215;
    using namespace OutdoorIndoorRange;
    Check(outcome, "area", EvaluateAreaExpression(text), ElementArea);
    Check(outcome, "area in ft²", EvaluateAreaExpression(text, SquareFeet, "ft²"), ElementArea);
    Check(outcome, "volume", EvaluateVolumeExpression(text), RoomVolume);
    Check(outcome, "volume in ft³", EvaluateVolumeExpression(text, CubicFeet, "ft³"), RoomVolume);
    Check(outcome, "area under a decimal comma", EvaluateAreaExpression(text, 1, "m²", ','), ElementArea);
    Check(outcome, "volume under a decimal comma", EvaluateVolumeExpression(text, 1, "m³", ','), RoomVolume);
    return outcome;
}

} // namespace typed_expression_driver
