#pragma once

// WAV files: reading the RIFF container, converting its sound to 16-bit PCM at 44.1 kHz,
// and writing 16-bit PCM files.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace WaveTag {
constexpr int Pcm = 1;
constexpr int IeeeFloat = 3;
constexpr int Extensible = 0xFFFE;
} // namespace WaveTag

struct TWaveFormat {
    int FormatTag = WaveTag::Pcm;
    int Channels = 1;
    int SampleRate = 44100;
    int BytesPerSecond = 88200;
    int BlockAlign = 2;
    int Bits = 16;
};

struct TWave {
    TWaveFormat Format;
    std::string Data; // the bytes of the data chunk, whole frames only

    // The sound's length in milliseconds, by its frames and sample rate.
    long long LengthMilliseconds() const;
    // Frames (one sample of every channel) it holds.
    std::size_t Frames() const;
};

// Reads a RIFF WAVE from its bytes. Raises EngineError naming what is wrong when the bytes
// are no wave this program can read.
TWave ParseWave(std::string_view bytes);
// The largest WAV file read: 100 MB, about 9 minutes of CD-quality stereo sound.
inline constexpr std::uintmax_t WaveFileByteLimit = 100'000'000;

// Why the file at `path` is not read, found before it is opened: it is something other
// than an ordinary file (a device, a pipe, a folder), which could feed bytes without end
// or never answer, or it is larger than `byteLimit`. Nothing when it may be read (a
// missing file fails as it is opened).
std::optional<std::string> RefusedWaveFile(const std::filesystem::path& path,
                                           std::uintmax_t byteLimit = WaveFileByteLimit);
// Reads a WAV file of at most `byteLimit` bytes; raises EngineError when it is refused
// (RefusedWaveFile), cannot be read or is no wave.
TWave LoadWaveFile(const std::filesystem::path& path, std::uintmax_t byteLimit = WaveFileByteLimit);

// The sound as 16-bit PCM at 44,100 Hz, with two channels when it has two or more (the
// first two kept) and one otherwise; unchanged when it is so already and its block
// alignment and bytes per second agree. Integer samples of 8 to 32 bits and float samples
// of 32 or 64 bits convert; anything else, and frames shorter than their samples, raises
// EngineError. Only the first `maxFrames` frames of the result are made.
TWave ConvertWaveFormat(const TWave& wave, std::size_t maxFrames);

// The 16-bit samples of a converted wave, interleaved.
std::vector<std::int16_t> Samples16(const TWave& wave);

// The bytes of a 16-bit PCM WAV file: the 44-byte header and the samples.
std::string WaveFileBytes(const std::vector<std::int16_t>& samples, int channels, int sampleRate);
// Writes them safely over `path`; raises EngineError when the file cannot be written.
void WriteWaveFile(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, int channels,
                   int sampleRate);
