#pragma once

// Rain drops: their size distribution, terminal velocity, rate of arrival and
// the force pulse of one drop striking a roof.

#include "engine/rain_records.h"

// Terminal velocity (m/s) of a drop of diameter d (m).
double DropTerminalVelocity(double d);
// Drops per m³ of air and per mm of diameter at rate R (mm/h), for diameter d (m).
double DropSizeDistribution(double R, double d);
// Drops per second on the record's wetted area at rate R (mm/h), for drops of the record's diameter.
void RainDropRate(TRainDrops& drops, double R);
// Squared force spectrum of one drop of velocity v and diameter d: natural
// rain, whose drops splash in two phases, and drops of laboratory and
// artificial rain, in one.
void DropForceSpectrumTwoPhase(const TRainDrops& drops, FinePoints& out, double v, double d);
void DropForceSpectrumOnePhase(const TRainDrops& drops, FinePoints& out, double v, double d);
