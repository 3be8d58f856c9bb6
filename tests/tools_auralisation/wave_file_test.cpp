// Reading, converting and writing WAV files.

#include "test_waves.h"

#include "tools/auralisation/listening_file.h"
#include "tools/auralisation/wave_file.h"

#include "engine/engine_error.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// The amplitude of a sine at `frequency` in one channel, by correlation.
double ToneAmplitude(const std::vector<std::int16_t>& samples, int channels, int channel, double frequency)
{
    double re = 0, im = 0;
    std::size_t n = 0;
    // Steps through one channel's interleaved samples; n counts frames, so the phase assumes a
    // rate of 44100 Hz.
    for (std::size_t i = static_cast<std::size_t>(channel); i < samples.size();
         i += static_cast<std::size_t>(channels), ++n) {
        const double phase = 2 * std::numbers::pi * frequency * static_cast<double>(n) / 44100;
        re += samples[i] * std::cos(phase);
        im += samples[i] * std::sin(phase);
    }
    // For a full sine of A counts, the correlation magnitude is about A * n / 2. So 2 * |sum| / n
    // / 32768 gives A as a fraction of full scale, for example 0.5 for the tone shapes' default
    // amplitude.
    return 2 * std::hypot(re, im) / static_cast<double>(n) / 32768;
}

TEST(WaveFile, WrittenHeaderIsThePlainPcmLayout)
{
    // Three mono 16-bit samples give the 44-byte header plus 6 data bytes.
    const std::string bytes = WaveFileBytes({1, -2, 300}, 1, 44100);
    ASSERT_EQ(bytes.size(), 44u + 6u);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(bytes.substr(36, 4), "data");
    const TWave wave = ParseWave(bytes);
    EXPECT_EQ(wave.Format.FormatTag, WaveTag::Pcm);
    EXPECT_EQ(wave.Format.Channels, 1);
    EXPECT_EQ(wave.Format.SampleRate, 44100);
    EXPECT_EQ(wave.Format.BytesPerSecond, 88200);
    EXPECT_EQ(wave.Format.BlockAlign, 2);
    EXPECT_EQ(wave.Format.Bits, 16);
    // The parser gives back exactly the samples that were written.
    EXPECT_EQ(Samples16(wave), (std::vector<std::int16_t>{1, -2, 300}));
    // RIFF length: data + 36.
    EXPECT_EQ(static_cast<unsigned char>(bytes[4]), 36u + 6u);
}

TEST(WaveFile, WritesOverAFileSafely)
{
    const auto path = std::filesystem::temp_directory_path() / "orvel_wave_written.wav";
    // Four samples over two channels make two frames.
    WriteWaveFile(path, {5, 6, 7, 8}, 2, 44100);
    const TWave wave = LoadWaveFile(path);
    EXPECT_EQ(wave.Format.Channels, 2);
    EXPECT_EQ(wave.Frames(), 2u);
    std::filesystem::remove(path);
}

TEST(WaveFile, ConvertsEveryKindOfSampleTo16BitAt44100)
{
    const struct {
        const char* Name;
        ToneShape Tone;
        int ChannelsOut;
    } cases[] = {
        {"stereo 48 kHz 24 bit", {48000, 24, 2, 1.0, {1000, 0}}, 2},
        {"mono 22.05 kHz 16 bit", {22050, 16, 1, 1.0, {1000}}, 1},
        {"mono 44.1 kHz 32 bit", {44100, 32, 1, 1.0, {1000}}, 1},
        {"mono 44.1 kHz 8 bit", {44100, 8, 1, 1.0, {1000}}, 1},
        {"stereo 96 kHz float", {96000, 32, 2, 1.0, {1000, 0}, 0.5, WaveTag::IeeeFloat}, 2},
        {"four channels keep two", {44100, 16, 4, 1.0, {1000, 0, 500, 500}}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cap of 1'000'000 frames is above every one-second case, so no output is cut short.
        // Every input rate, width and format must come out as 44100 Hz 16-bit PCM.
        const TWave converted = ConvertWaveFormat(ParseWave(ToneWaveBytes(c.Tone)), 1'000'000);
        EXPECT_EQ(converted.Format.FormatTag, WaveTag::Pcm);
        EXPECT_EQ(converted.Format.SampleRate, 44100);
        EXPECT_EQ(converted.Format.Bits, 16);
        // The four-channel input comes out as two channels, so conversion keeps at most two.
        EXPECT_EQ(converted.Format.Channels, c.ChannelsOut);
        EXPECT_EQ(converted.Format.BlockAlign, 2 * c.ChannelsOut);
        // The tolerance of 2 frames around one second allows for rounding in the rate change.
        EXPECT_NEAR(static_cast<double>(converted.Frames()), 44100, 2);
        const auto samples = Samples16(converted);
        // The tone keeps its pitch and level; the silent channel stays silent.
        EXPECT_NEAR(ToneAmplitude(samples, c.ChannelsOut, 0, 1000), 0.5, 0.02);
        // The four-channel case also has a silent second input channel, so it is checked here too.
        if (c.ChannelsOut == 2 && c.Tone.Frequencies[1] == 0) {
            EXPECT_LT(ToneAmplitude(samples, 2, 1, 1000), 0.001);
        }
    }
}

TEST(WaveFile, ConversionStopsAtTheFramesAskedFor)
{
    // A two-second stereo tone is cut to exactly the 1000 frames asked for.
    const TWave converted = ConvertWaveFormat(ParseWave(ToneWaveBytes({48000, 24, 2, 2.0, {1000}})), 1000);
    EXPECT_EQ(converted.Frames(), 1000u);
}

TEST(WaveFile, RefusesWhatIsNoWave)
{
    // Four inputs that all throw: empty bytes, a RIFF form that is not WAVE, a WAVE with no
    // chunks, and a header that ends right after the format chunk with no data chunk.
    for (const std::string& bytes : {std::string(), std::string("RIFF\x04\0\0\0WAVX", 12),
                                     std::string("RIFF\x04\0\0\0WAVE", 12), ToneWaveBytes({}).substr(0, 36)})
        EXPECT_THROW(ParseWave(bytes), EngineError);
    EXPECT_THROW(LoadWaveFile("/nonexistent/orvel.wav"), EngineError);
    ToneShape adpcm;
    // A tag the parser accepts but conversion refuses.
    adpcm.FormatTag = 2;
    EXPECT_THROW(ConvertWaveFormat(ParseWave(ToneWaveBytes(adpcm)), 100), EngineError);
}

TEST(WaveFile, WhatIsNoOrdinaryFileOrTooLargeIsRefusedBeforeItIsOpened)
{
    const UnopenedFiles files("wave_file");
    for (const auto& f : files.Entries) {
        SCOPED_TRACE(f.Name);
        // RefusedWaveFile gives a reason for each path, and LoadWaveFile throws with the same
        // reason. Opening the pipe instead would block.
        const auto refused = RefusedWaveFile(f.Path);
        ASSERT_TRUE(refused.has_value());
        EXPECT_NE(refused->find(f.Reason), std::string::npos) << *refused;
        try {
            LoadWaveFile(f.Path);
            ADD_FAILURE() << "read";
        } catch (const EngineError& error) {
            EXPECT_NE(std::string(error.what()).find(f.Reason), std::string::npos) << error.what();
        }
    }
    const std::string path = WriteToneFile("limit", {});
    EXPECT_FALSE(RefusedWaveFile(path).has_value());
    EXPECT_EQ(LoadWaveFile(path).Frames(), 44100u);
    // With a second argument of 1000, the same one-second file that loads above is refused.
    EXPECT_THROW(LoadWaveFile(path, 1000), EngineError);
    EXPECT_FALSE(RefusedWaveFile("/nonexistent/orvel.wav").has_value()) << "a missing file fails as it opens";
    std::filesystem::remove(path);
}

TEST(WaveFile, ACutFileKeepsItsWholeFrames)
{
    std::string bytes = ToneWaveBytes({44100, 16, 2, 0.5, {1000}});
    // Cutting 3 bytes from 22050 stereo 16-bit frames of 4 bytes each leaves 22049 whole frames
    // plus one byte, and the partial frame is dropped. 22049 frames at 44100 Hz is 499.97 ms,
    // reported as 499, so the length truncates.
    bytes.resize(bytes.size() - 3); // the last frame cut short
    const TWave wave = ParseWave(bytes);
    EXPECT_EQ(wave.Frames(), 22049u);
    EXPECT_EQ(wave.LengthMilliseconds(), 499);
}

// Header fields of the format chunk, counted from the file's start.
constexpr std::size_t ChannelsAt = 22;
// The 12-byte RIFF header and the 8-byte chunk header put the format fields at 20: tag 20,
// channels 22, rate 24, bytes per second 28, block align 32, bits 34.
constexpr std::size_t BytesPerSecondAt = 28;
constexpr std::size_t BlockAlignAt = 32;

void Patch(std::string& bytes, std::size_t at, std::uint32_t value, int width)
{
    // Writes value little-endian over width bytes from at. The bytes must already reach that far.
    for (int i = 0; i < width; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The wave as the listening source takes it, from a file.
TListeningFile ListenTo(const std::string& bytes)
{
    const auto path = std::filesystem::temp_directory_path() / "orvel_wave_header.wav";
    std::ofstream(path, std::ios::binary) << bytes;
    // The cap is 10 * 44100, more than any sound given here. Each call reuses one path and removes
    // the file right after reading it.
    TListeningFile file = ReadListeningFile(path.string(), 10 * 44100);
    std::filesystem::remove(path);
    return file;
}

// A header that disagrees with its frames: the sound is read by the frames the block
// alignment gives and comes out in the program's own consistent format, or is refused.
TEST(WaveFile, AHeaderThatDisagreesWithItsFramesIsConvertedOrRefused)
{
    const std::string stereo = ToneWaveBytes({44100, 16, 2, 1.0, {1000, 300}});
    const std::vector<std::int16_t> stereoSamples = Samples16(ParseWave(stereo));
    std::vector<std::int16_t> left;
    for (std::size_t i = 0; i < stereoSamples.size(); i += 2)
        left.push_back(stereoSamples[i]);

    // Mono 16-bit samples padded to four bytes a frame: the padding is no sound.
    std::string padded = stereo;
    // Only the channel count changes to 1, while the block align stays 4. Each frame is then one
    // 16-bit sample and two bytes of padding, and the sample read is the left one of each stereo
    // pair.
    Patch(padded, ChannelsAt, 1, 2);
    // Stereo whose bytes per second claim a far longer sound.
    std::string slowClaim = stereo;
    // 1000 bytes per second, instead of 44100 * 4 = 176400, would claim a sound of about three
    // minutes.
    Patch(slowClaim, BytesPerSecondAt, 1000, 4);
    const struct {
        const char* Name;
        std::string Bytes;
        int Channels;
        std::vector<std::int16_t> Samples;
    } converted[] = {
        {"mono in four-byte frames", padded, 1, left},
        {"bytes per second far too few", slowClaim, 2, stereoSamples},
    };
    for (const auto& c : converted) {
        SCOPED_TRACE(c.Name);
        const TWave wave = ParseWave(c.Bytes);
        // Both cases keep 44100 frames of the block align's 4 bytes, so the length is one second,
        // whatever the other fields say.
        EXPECT_EQ(wave.LengthMilliseconds(), 1000) << "the length its frames give";
        const TListeningFile file = ListenTo(c.Bytes);
        ASSERT_TRUE(file.Sound.has_value()) << file.Refusal;
        const TWave& sound = *file.Sound;
        EXPECT_EQ(sound.Format.Channels, c.Channels);
        EXPECT_EQ(sound.Format.BlockAlign, 2 * c.Channels);
        // The listening copy's header is rebuilt to agree with itself: 44100 frames a second times
        // 2 bytes per channel.
        EXPECT_EQ(sound.Format.BytesPerSecond, 88200 * c.Channels);
        EXPECT_EQ(sound.Frames(), 44100u);
        EXPECT_EQ(sound.LengthMilliseconds(), 1000);
        EXPECT_EQ(Samples16(sound), c.Samples);
    }

    // Frames shorter than their samples overlap: no reading of them is right.
    std::string monoInOneByte = ToneWaveBytes({44100, 16, 1, 2.0});
    // A block align of 1 for 16-bit mono, and of 3 for 16-bit stereo with 4 bytes of samples,
    // gives frames smaller than their samples.
    Patch(monoInOneByte, BlockAlignAt, 1, 2);
    std::string stereoInThreeBytes = stereo;
    Patch(stereoInThreeBytes, BlockAlignAt, 3, 2);
    for (const std::string& bytes : {monoInOneByte, stereoInThreeBytes}) {
        EXPECT_THROW(ConvertWaveFormat(ParseWave(bytes), 1000), EngineError);
        const TListeningFile file = ListenTo(bytes);
        EXPECT_FALSE(file.Sound.has_value());
        // ReadListeningFile reports the failure in Refusal rather than throwing.
        EXPECT_NE(file.Refusal.find("Unable to convert audio file"), std::string::npos) << file.Refusal;
    }
}

} // namespace
