#pragma once

// WAV files of any rate, width and channel count, made in the tests: sines per channel.

#include "tools/auralisation/wave_file.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

struct ToneSpec {
    int Rate = 44100;
    int Bits = 16;
    int Channels = 1;
    double Seconds = 1.0;
    std::vector<double> Frequencies{1000}; // per channel; 0 is silence
    double Amplitude = 0.5;
    int FormatTag = WaveTag::Pcm;
};

inline std::string ToneWaveBytes(const ToneSpec& spec)
{
    const int bytes = spec.Bits / 8;
    const auto frames = static_cast<std::size_t>(std::llround(spec.Seconds * spec.Rate));
    std::string data;
    for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < spec.Channels; ++c) {
            const double f = spec.Frequencies[static_cast<std::size_t>(c) % spec.Frequencies.size()];
            const double v =
                spec.Amplitude * std::sin(2 * std::numbers::pi * f * static_cast<double>(i) / spec.Rate);
            if (spec.FormatTag == WaveTag::IeeeFloat) {
                const float value = static_cast<float>(v);
                data.append(reinterpret_cast<const char*>(&value), sizeof value);
                continue;
            }
            long long q = spec.Bits == 8 ? std::llround(v * 127) + 128
                                         : std::llround(v * std::ldexp(1.0, spec.Bits - 1));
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
    put(out, static_cast<std::uint32_t>(spec.FormatTag), 2);
    put(out, static_cast<std::uint32_t>(spec.Channels), 2);
    put(out, static_cast<std::uint32_t>(spec.Rate), 4);
    put(out, static_cast<std::uint32_t>(spec.Rate * spec.Channels * bytes), 4);
    put(out, static_cast<std::uint32_t>(spec.Channels * bytes), 2);
    put(out, static_cast<std::uint32_t>(spec.Bits), 2);
    out += "data";
    put(out, static_cast<std::uint32_t>(data.size()), 4);
    return out + data;
}

inline std::string WriteToneFile(const std::string& name, const ToneSpec& spec)
{
    const auto path = std::filesystem::temp_directory_path() / ("orvel_auralisation_" + name + ".wav");
    std::ofstream(path, std::ios::binary) << ToneWaveBytes(spec);
    return path.string();
}

// Root mean square of every `stride`-th sample from `first`.
inline double Rms(const std::vector<std::int16_t>& samples, std::size_t first = 0, std::size_t stride = 1)
{
    double sum = 0;
    std::size_t count = 0;
    for (std::size_t i = first; i < samples.size(); i += stride, ++count)
        sum += static_cast<double>(samples[i]) * samples[i];
    return count ? std::sqrt(sum / static_cast<double>(count)) : 0;
}
