#pragma once

// Composites built for the calculator's tests.

#include "engine/job_info.h"
#include "tools/composite_calculation.h"
#include "tools/composite_tl_data.h"

#include <initializer_list>

#include <string>

inline spectrum FlatThirds(double tl)
{
    spectrum thirds{};
    thirds.fill(tl);
    return thirds;
}

inline OctSpectrum FlatOctaves(double tl)
{
    OctSpectrum octaves{};
    octaves.fill(tl);
    return octaves;
}

// Puts an element of `area` with the same TL, given, in every band into `line`.
inline void PutFlatLine(TCompositeTL& composite, int line, const std::string& name, double area, double tl)
{
    const auto i = static_cast<std::size_t>(line);
    composite.State.ElementNames[i] = name;
    composite.State.InUse[i] = true;
    composite.Data.Areas[i] = area;
    composite.Data.ThirdOctaveTL[i] = FlatThirds(tl);
    composite.Data.OctaveTL[i] = FlatOctaves(tl);
    composite.Data.TLEntered[i] = true;
}

// A job header: number, name, date and initials, no notes.
inline TJobInfo Job(const char* number, const char* name, const char* date, const char* initials)
{
    return {
        .JobNo = number, .JobName = name, .Date = date, .Initials = initials, .NoteLines = {}, .Notes = {}};
}

// An element with the same TL in every band, on line `line` (counted from 0).
struct FlatLine {
    int line;
    std::string name;
    double area;
    double tl;
};

// A composite of these elements, calculated with `settings`.
inline TCompositeTL CalculatedComposite(std::initializer_list<FlatLine> elements,
                                        const TCompositeRatingSettings& settings)
{
    TCompositeTL composite;
    for (const FlatLine& e : elements)
        PutFlatLine(composite, e.line, e.name, e.area, e.tl);
    CompositeCalculate(composite, settings);
    return composite;
}

// A different spectrum for every line, so that a mixed-up line shows.
inline spectrum RisingThirds(double start, double step)
{
    spectrum thirds{};
    for (std::size_t b = 0; b < thirds.size(); ++b)
        thirds[b] = start + step * static_cast<double>(b);
    return thirds;
}
