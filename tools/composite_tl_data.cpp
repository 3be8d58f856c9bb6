/*
 * Clears, finds, compares and checks the calculator's element lines. EmptyLine and FindFreeLine
 * share the InUse flags, so a cleared line is the next one FindFreeLine can hand out.
 * BandAboveMaximumTL names the first band whose loss is too high, for the message that refuses the
 * line.
 */
#include "tools/composite_tl_data.h"

#include "engine/number_format.h"

void EmptyLine(TCompositeTL& composite, int line)
{
    // An index outside the 14 lines is ignored, so callers need no check of their own before
    // clearing.
    if (!IsCompositeLine(line))
        return;
    const auto i = static_cast<std::size_t>(line);
    composite.Data.Areas[i] = 0;
    composite.Data.ThirdOctaveTL[i] = {};
    composite.Data.OctaveTL[i] = {};
    // Clearing TLEntered means that a line later given only an area stays out of the composite
    // rather than counting as a 0 dB opening.
    composite.Data.TLEntered[i] = false;
    composite.State.InUse[i] = false;
}

int FindFreeLine(const TCompositeTLState& state)
{
    for (int line = 0; line < CompositeLineCount; ++line)
        if (!state.InUse[static_cast<std::size_t>(line)])
            return line;
    return CompositeLineCount;
}

bool SameLines(const TCompositeTL& a, const TCompositeTL& b)
{
    // The derived composite, the ratings and FileName are not compared, so two calculators
    // differing only in results or file still count as the same lines.
    return a.Data.CalculationType == b.Data.CalculationType && a.Data.Areas == b.Data.Areas &&
           a.Data.ThirdOctaveTL == b.Data.ThirdOctaveTL && a.Data.OctaveTL == b.Data.OctaveTL &&
           a.State.ElementNames == b.State.ElementNames && a.State.InUse == b.State.InUse;
}

std::string BandAboveMaximumTL(std::span<const double> thirds, std::span<const double> octaves)
{
    const auto above = [](std::span<const double> values, std::span<const double> centres) -> std::string {
        // The loop stops at the shorter of the values and the centres, so a spectrum longer than
        // its centre table is never read past that table.
        for (std::size_t b = 0; b < values.size() && b < centres.size(); ++b)
            if (values[b] > MaximumElementTL)
                return FormatGeneral(centres[b]) + " Hz";
        return {};
    };
    // One-third octaves are searched first, so an octave above the maximum is named only when no
    // one-third octave is.
    if (std::string centre = above(thirds, ThirdOctaveCentres); !centre.empty())
        return "one-third octave of " + centre;
    if (std::string centre = above(octaves, OctaveCentres); !centre.empty())
        return "octave of " + centre;
    return {};
}
