#pragma once

#include "engine/frequency_bands.h"

#include <pugixml.hpp>

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>

// One absorption entry of a room (the outdoor-to-indoor calculator gives its texts and
// kind their meaning).
struct TSoundAbsorption {
    std::string FirstText;
    std::string SecondText;
    std::string ThirdText;
    spectrum Coefficients{}; // absorption per one-third-octave band
    double Quantity = 0;
    std::uint8_t Kind = 0; // 0 to 2
    friend bool operator==(const TSoundAbsorption&, const TSoundAbsorption&) = default;
};

struct TSimpleRoom {
    double Volume = 0; // m³
    double Length = 0; // m
    double Width = 0;
    double Height = 0;
    double SurfaceArea = 0;        // m²
    spectrum ReverberationTimes{}; // s
    std::array<TSoundAbsorption, 8> Absorptions;
    friend bool operator==(const TSimpleRoom&, const TSimpleRoom&) = default;
};

// Texts empty, Kind 0, Quantity 1, the coefficients of bands 2 to 8 0.1; the other bands unchanged.
void InitSoundAbsorption(TSoundAbsorption& absorption);

// Volume and every reverberation time as given, the absorptions initialised; the
// dimensions unchanged.
void InitSimpleRoom(TSimpleRoom& room, double volume, double reverberationTime);

// Text sections of the calculators' files, numbers always with the decimal point.
// The readers read into a copy and change the record only when the whole section was
// read; a missing line or malformed number raises EngineError.
void WriteSoundAbsorptionText(const TSoundAbsorption& absorption, std::ostream& out);
void ReadSoundAbsorptionText(TSoundAbsorption& absorption, std::istream& in);
void WriteSimpleRoomText(const TSimpleRoom& room, std::ostream& out);
void ReadSimpleRoomText(TSimpleRoom& room, std::istream& in);

// The element "RoomParameters" + suffix, appended to `parent`.
pugi::xml_node WriteRoomParametersXml(const TSimpleRoom& room, pugi::xml_node parent,
                                      const std::string& suffix);

// Reads "RoomParameters" + suffix from root child `section`. Without the volume or any of
// the 21 reverberation times, the volume becomes 50 m³ and bands 4 to 24 1 s; each
// missing dimension becomes 1. A value that is not a number raises EngineError naming
// it, and then nothing of `room` changes.
void ReadRoomParametersXml(TSimpleRoom& room, const pugi::xml_document& document, const std::string& suffix,
                           int section = 0);
