#pragma once

// Opens one document as the main window opens a project file, whole or not at
// all, and calculates what it opened, then checks what both promise on any
// input: the file is read or refused with EngineError, the calculation gives a
// result or EngineError, and no result holds a value that is not a finite
// number. Shared by the fuzz target and the corpus test.

#include "engine/calculation_core.h"
#include "engine/engine_error.h"
#include "engine/project_file.h"
#include "tests/fixtures/example_files.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>

namespace project_open_driver {

struct Outcome {
    bool Opened = false;     // the document was read as a project
    bool Calculated = false; // and its construction gave a result
    std::string fault;       // a broken promise, empty when none
};

template <typename Bands> bool Finite(const Bands& bands)
{
    for (double value : bands)
        if (!std::isfinite(value))
            return false;
    return true;
}

// The name of the first quantity of `r` that is not finite, empty when all are.
inline std::string NonFiniteQuantity(const TCalculationResult& r)
{
    if (!Finite(r.ResultSpectrum))
        return "the predicted spectrum";
    if (!Finite(r.OctaveResult))
        return "the octave spectrum";
    if (!Finite(r.PanelResult))
        return "the single panel's spectrum";
    if (!Finite(r.ObliqueResult))
        return "the free-field spectrum";
    if (!Finite(r.TripleImprovement))
        return "the triple construction's improvement";
    for (double value : {r.RatingCI, r.ConstructionMass, r.AccuracyEstimate, r.RoomTerm, r.LeakArea})
        if (!std::isfinite(value))
            return "a rating or a figure beside it";
    return {};
}

inline Outcome OpenAndCalculate(const std::uint8_t* data, std::size_t size)
{
    Outcome outcome;
    pugi::xml_document document;
    if (!document.load_buffer(data, size, pugi::parse_default | pugi::parse_ws_pcdata_single))
        return outcome;
    TProject current;
    current.Construction = examples::NewConstruction();
    examples::ExampleCase opened;
    try {
        opened = examples::ExampleOfProject(ReadProjectDocument(document, current).Project);
    } catch (const EngineError&) {
        return outcome; // refused with a message
    } catch (const std::runtime_error& error) {
        // The example fixture names no calculation for the pages the file chose; only its
        // own refusal is expected here.
        if (std::string(error.what()).find("no calculation kind") == std::string::npos)
            outcome.fault = std::string("opening raised another error: ") + error.what();
        return outcome;
    } catch (const std::exception& error) {
        outcome.fault = std::string("opening raised another error: ") + error.what();
        return outcome;
    }
    outcome.Opened = true;
    try {
        const TCalculationResult result = Recalculate(opened.Construction, opened.Settings, opened.Request);
        outcome.Calculated = true;
        if (const std::string quantity = NonFiniteQuantity(result); !quantity.empty())
            outcome.fault = quantity + " holds a value that is not a finite number";
    } catch (const EngineError&) {
        // a calculation that stops with its message
    } catch (const std::exception& error) {
        outcome.fault = std::string("the calculation raised another error: ") + error.what();
    }
    return outcome;
}

} // namespace project_open_driver
