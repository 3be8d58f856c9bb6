#pragma once

// Reads one set of bytes as a WAV file and converts it as a listening source is
// converted, checking what reading and converting promise on any input: either
// EngineError, or a wave of whole frames whose length agrees with its frames, and a
// converted sound in the program's own format (16-bit PCM at 44.1 kHz, one or two
// channels, a header that agrees with itself) whose samples fill its frames. Shared by
// the fuzz target and the corpus test.

#include "tools/auralisation/wave_file.h"

#include "engine/engine_error.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace wave_file_driver {

struct Outcome {
    bool converted = false;
    std::string fault; // a broken promise, empty when none
};

// Frames converted: a tenth of a second, enough to reach every path of the conversion.
inline constexpr std::size_t ConvertedFrames = 4410;

inline std::string Disagreement(const TWave& wave)
{
    const TWaveFormat& f = wave.Format;
    if (f.Channels < 1 || f.SampleRate < 1 || f.BlockAlign < 1 || f.Bits < 1 || f.BytesPerSecond < 1)
        return "a format field is not positive";
    if (wave.Data.size() % static_cast<std::size_t>(f.BlockAlign) != 0)
        return "the data hold a part of a frame";
    if (wave.LengthMilliseconds() != static_cast<long long>(wave.Frames()) * 1000 / f.SampleRate)
        return "the length disagrees with the frames";
    return {};
}

inline Outcome Read(const std::uint8_t* data, std::size_t size)
{
    Outcome outcome;
    TWave wave;
    try {
        wave = ParseWave(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const EngineError&) {
        return outcome;
    }
    if (outcome.fault = Disagreement(wave); !outcome.fault.empty())
        return outcome;
    TWave sound;
    try {
        sound = ConvertWaveFormat(wave, ConvertedFrames);
    } catch (const EngineError&) {
        return outcome;
    }
    outcome.converted = true;
    const TWaveFormat& f = sound.Format;
    if (f.FormatTag != WaveTag::Pcm || f.SampleRate != 44100 || f.Bits != 16 || (f.Channels != 1 && f.Channels != 2) ||
        f.BlockAlign != 2 * f.Channels || f.BytesPerSecond != 44100 * f.BlockAlign)
        outcome.fault = "the converted sound is not in the program's own format";
    else if (const std::string disagreement = Disagreement(sound); !disagreement.empty())
        outcome.fault = "converted: " + disagreement;
    else if (Samples16(sound).size() != sound.Frames() * static_cast<std::size_t>(f.Channels))
        outcome.fault = "the samples do not fill the frames";
    else if (sound.Data.size() != wave.Data.size() && sound.Frames() > ConvertedFrames)
        outcome.fault = "more frames converted than asked for";
    return outcome;
}

} // namespace wave_file_driver
