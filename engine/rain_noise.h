#pragma once

// Noise of rain on roofs: each drop is a force pulse on the roof; the roof
// turns the pulses into vibration and radiates sound, directly and (under a
// ceiling) through the ceiling paths of the floor models. The result is a
// sound power, intensity or pressure level per one-third-octave band, as the
// rain settings ask.

#include "engine/connection_codes.h"
#include "engine/construction_records.h"
#include "engine/panel_context.h"
#include "engine/rain_records.h"
#include "engine/simple_room.h"

#include <cstdint>

// What the rain models read beside the roof, and the records they fill.
struct TRainModelInputs {
    // The roof's length and width, Sewell's correction and edge damping; the ceiling's panel model.
    const TPanelContext& Context;
    // The joist under the roof: its computed fields are refreshed.
    TJoist& Joist;
    // The kind of rain, the rate of natural rain, the wetted area of laboratory rain and the output.
    const TRainFallParameters& Rain;
    // The drops of laboratory rain at the chosen intensity: their wetted area and drops per second are filled
    // in.
    TRainDrops& LaboratoryDrops;
    // Volume and reverberation time of the room below, for the pressure level.
    const TSimpleRoom& Room;
};

// Real part of the roof's point mobility on `joist` in the roof of `partition`;
// x is the critical frequency the loss factor and the plate term use.
void RoofDrivingResponse(const TRoof& roof, const TPartition& partition, TJoist& joist, FinePoints& out,
                         double x);

// Radiated sound power (W) per point of the roof under natural, laboratory or
// the fixed artificial rain; U and S are the perimeter and area that radiate.
// Each fills the roof's five arrays. Laboratory rain fills the working fields
// of the inputs' drops; natural and artificial rain return the drop record
// they worked with (natural rain: the largest diameter class last).
TRainDrops NaturalRainRoofLevel(TRoof& roof, const TRainModelInputs& in, FinePoints& out, double U, double S);
void LaboratoryRainRoofLevel(TRoof& roof, const TRainModelInputs& in, FinePoints& out, double U, double S);
TRainDrops XanRainRoofLevel(TRoof& roof, const TRainModelInputs& in, FinePoints& out, double U, double S);

// Puts the roof and ceiling panels into the record and its floor/ceiling, with
// the cavity depth d, and the roof's area and perimeter from the partition. The
// stud spacing is not used.
void BuildRoofDoublePanel(TRoofDoublePanel& r, const TPartition& partition, const TMultiLayer& roofPanel,
                          const TMultiLayer& ceilingPanel, double studSpacing, double d);

// Rain level per band (bands 1 to 24; the others keep the caller's values
// until the output conversion) of a roof alone, a roof with a ceiling on its
// own frame, and a roof and ceiling bridged by connections (bridge term x).
// Raise EngineError, leaving `out` as it was, when there is no rain result:
// an unknown kind of rain, no rainfall, or a level that cannot be computed.
void RainNoiseSingleRoof(TRoofDoublePanel& r, const TRainModelInputs& in, spectrum& out);
void RainNoiseDoubleRoof(TRoofDoublePanel& r, const TRainModelInputs& in, spectrum& out);
void RainNoiseBridgedRoof(TRoofDoublePanel& r, const TRainModelInputs& in, spectrum& out, double x);

// Converts a sound power level to the output the rain settings ask for: 0
// intensity level on the roof, 2 unchanged, 3 pressure level in the room.
void ApplyRainOutput(const TRainModelInputs& in, spectrum& out);

// The rain model of a roof construction: a single roof, or a roof with a
// ceiling by the connection of its frame (stud or joist spacing s). A
// triple roof or a frame without a rain model raises EngineError.
void RainNoiseForConstruction(CalcType kind, ConnectionCode connection, double s, TRoofDoublePanel& r,
                              const TRainModelInputs& in, spectrum& out);
