#pragma once

// Reads one text as the composite calculator's ".crv" file over records that already
// hold values, and checks what the reader promises on any input: it either reads the
// file, leaving only usable areas and finite spectra no larger than the largest
// transmission loss, that can be saved again, or raises EngineError and leaves the
// records exactly as they were. Shared by the fuzz target and the corpus test.

#include "tools/composite_file.h"

#include "engine/engine_error.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

namespace composite_file_driver {

struct Outcome {
    bool read = false;
    std::string fault; // a broken promise, empty when none
};

// Records with a value in every line, so that a change shows.
inline TCompositeTL StartingComposite()
{
    TCompositeTL composite;
    for (int line = 0; line < CompositeLineCount; ++line) {
        const auto i = static_cast<std::size_t>(line);
        composite.State.ElementNames[i] = "Line " + std::to_string(line);
        composite.State.InUse[i] = line % 2 == 0;
        composite.Data.Areas[i] = 1.5 + line;
        composite.Data.ThirdOctaveTL[i].fill(20.0 + line);
        composite.Data.OctaveTL[i].fill(25.0 + line);
    }
    return composite;
}

inline std::string Snapshot(const TCompositeTL& composite, const TJobInfo& job)
{
    return CompositeFileText(composite, job, {"snapshot.crv", "8.0", 12}) + "\n" +
           std::to_string(composite.State.LoadedFileVersion);
}

inline std::string Unusable(const TCompositeTL& composite)
{
    for (std::size_t i = 0; i < CompositeLineCount; ++i) {
        const std::string line = "line " + std::to_string(i + 1);
        if (!UsableElementArea(composite.Data.Areas[i]))
            return "the area of " + line + " is not usable";
        for (double value : composite.Data.ThirdOctaveTL[i])
            if (!std::isfinite(value) || value > MaximumElementTL)
                return "a third-octave value of " + line + " is not finite or above the largest";
        for (double value : composite.Data.OctaveTL[i])
            if (!std::isfinite(value) || value > MaximumElementTL)
                return "an octave value of " + line + " is not finite or above the largest";
    }
    if (composite.Data.CalculationType != CompositeOctaveData &&
        composite.Data.CalculationType != CompositeThirdOctaveData)
        return "the calculation type is neither octaves nor thirds";
    return {};
}

inline Outcome Read(const std::uint8_t* data, std::size_t size)
{
    Outcome outcome;
    TCompositeTL composite = StartingComposite();
    TJobInfo job;
    job.JobName = "Job";
    const std::string before = Snapshot(composite, job);
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    try {
        ReadCompositeFile(in, composite, job);
    } catch (const EngineError&) {
        if (Snapshot(composite, job) != before)
            outcome.fault = "the reader changed the records and then raised";
        return outcome;
    }
    outcome.read = true;
    outcome.fault = Unusable(composite);
    if (outcome.fault.empty()) {
        try {
            Snapshot(composite, job); // what was read can be saved again
        } catch (const EngineError& error) {
            outcome.fault = std::string("what was read cannot be saved: ") + error.what();
        }
    }
    return outcome;
}

} // namespace composite_file_driver
