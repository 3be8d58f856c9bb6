#pragma once

#include "engine/construction_records.h"

// Impact kinds predict the level under a tapped floor, rain kinds the level under a
// roof in rain; both give levels to be rated downwards rather than a sound reduction.
inline bool IsImpactKind(CalcType kind)
{
    return kind == CalcType::ImpactCalc || kind == CalcType::DoubleImpactCalc ||
           kind == CalcType::TripleImpactCalc;
}

inline bool IsRainKind(CalcType kind)
{
    return kind == CalcType::RainNoiseCalc || kind == CalcType::DoubleRainNoiseCalc ||
           kind == CalcType::TripleRainNoiseCalc;
}
