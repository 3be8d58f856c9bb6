#pragma once

// WAV files of any rate, width and channel count, made in the tests: sines per channel.

#include "tools/auralisation/wave_file.h"

#include "tests/fixtures/temporary_folder.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

struct ToneShape {
    int Rate = 44100;
    int Bits = 16;
    int Channels = 1;
    double Seconds = 1.0;
    std::vector<double> Frequencies{1000}; // per channel; 0 is silence
    double Amplitude = 0.5;
    int FormatTag = WaveTag::Pcm;
};

inline std::string ToneWaveBytes(const ToneShape& tone)
{
    const int bytes = tone.Bits / 8;
    const auto frames = static_cast<std::size_t>(std::llround(tone.Seconds * tone.Rate));
    std::string data;
    for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < tone.Channels; ++c) {
            const double f = tone.Frequencies[static_cast<std::size_t>(c) % tone.Frequencies.size()];
            const double v =
                tone.Amplitude * std::sin(2 * std::numbers::pi * f * static_cast<double>(i) / tone.Rate);
            if (tone.FormatTag == WaveTag::IeeeFloat) {
                const float value = static_cast<float>(v);
                data.append(reinterpret_cast<const char*>(&value), sizeof value);
                continue;
            }
            long long q = tone.Bits == 8 ? std::llround(v * 127) + 128
                                         : std::llround(v * std::ldexp(1.0, tone.Bits - 1));
            for (int b = 0; b < bytes; ++b)
                data.push_back(static_cast<char>((static_cast<unsigned long long>(q) >> (8 * b)) & 0xFF));
        }
    auto put = [](std::string& s, std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i)
            s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    std::string out = "RIFF";
    put(out, static_cast<std::uint32_t>(36 + data.size()), 4);
    out += "WAVEfmt ";
    put(out, 16, 4);
    put(out, static_cast<std::uint32_t>(tone.FormatTag), 2);
    put(out, static_cast<std::uint32_t>(tone.Channels), 2);
    put(out, static_cast<std::uint32_t>(tone.Rate), 4);
    put(out, static_cast<std::uint32_t>(tone.Rate * tone.Channels * bytes), 4);
    put(out, static_cast<std::uint32_t>(tone.Channels * bytes), 2);
    put(out, static_cast<std::uint32_t>(tone.Bits), 2);
    out += "data";
    put(out, static_cast<std::uint32_t>(data.size()), 4);
    return out + data;
}

// The file name carries this test process's id, so that two checkouts testing at once never
// write or remove each other's files.
inline std::string WriteToneFile(const std::string& name, const ToneShape& tone)
{
    const auto path = std::filesystem::temp_directory_path() /
                      ("orvel_auralisation_" + name + "_" + std::to_string(getpid()) + ".wav");
    std::ofstream(path, std::ios::binary) << ToneWaveBytes(tone);
    return path.string();
}

// Paths a WAV reader must refuse before it opens them: a device that never ends, a pipe
// no one writes to (opening it would wait for ever), a folder, and a file one byte over the
// size limit (sparse, so it costs no disk). The made ones are removed again.
struct UnopenedFiles : private TemporaryFolder {
    struct Entry {
        const char* Name;
        std::string Path;
        const char* Reason;
    };

    explicit UnopenedFiles(const std::string& name) : TemporaryFolder("orvel_unopened_" + name + "_")
    {
        const std::filesystem::path& folder = *this;
        const auto pipe = folder / "pipe.wav";
        mkfifo(pipe.c_str(), 0600);
        const auto large = folder / "large.wav";
        std::ofstream(large, std::ios::binary) << ToneWaveBytes({});
        std::filesystem::resize_file(large, WaveFileByteLimit + 1);
        Entries = {{"a device without end", "/dev/zero", "not an ordinary file"},
                   {"a pipe", pipe.string(), "not an ordinary file"},
                   {"a folder", folder.string(), "not an ordinary file"},
                   {"a file over the limit", large.string(), "larger than 100 MB"}};
    }

    std::vector<Entry> Entries;
};

// Root mean square of every `stride`-th sample from `first`.
inline double Rms(const std::vector<std::int16_t>& samples, std::size_t first = 0, std::size_t stride = 1)
{
    double sum = 0;
    std::size_t count = 0;
    for (std::size_t i = first; i < samples.size(); i += stride, ++count)
        sum += static_cast<double>(samples[i]) * samples[i];
    return count ? std::sqrt(sum / static_cast<double>(count)) : 0;
}
