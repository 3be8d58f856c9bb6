/*
 * Reads, converts and writes WAV sound. LoadWaveFile checks the path with RefusedWaveFile, reads
 * at most the byte limit and hands the bytes to ParseWave, which walks the RIFF chunks for the
 * format and the data. ConvertWaveFormat decodes 8 to 32-bit PCM or 32 and 64-bit float into
 * doubles per channel. When the rate differs it resamples them to 44.1 kHz with the windowed-sinc
 * Resampler, then encodes one or two channels as 16-bit little-endian PCM. Samples16 reads such
 * data back as samples, and WaveFileBytes builds the 44-byte-header file that WriteWaveFile
 * stores.
 */
#include "tools/auralisation/wave_file.h"

#include "engine/engine_error.h"
#include "engine/file_read.h"
#include "engine/file_replace.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {

constexpr int TargetRate = 44100;

// Little-endian: the highest byte enters first and is shifted up, so the bytes 10 00 00 00 give
// 16.
std::uint32_t Read32(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// Little-endian: the second byte is the high one.
std::uint16_t Read16(std::string_view bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

// Lowest byte first, the order Read32 expects.
void Put32(std::string& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void Put16(std::string& out, std::uint16_t value)
{
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

// One sample as a value from -1 to just below 1.
double SampleValue(const char* at, const TWaveFormat& format)
{
    // Float samples are neither scaled nor clamped; only NaN and infinities become 0, and To16
    // limits the rest later.
    const auto* b = reinterpret_cast<const unsigned char*>(at);
    if (format.FormatTag == WaveTag::IeeeFloat) {
        if (format.Bits == 32) {
            float value;
            std::memcpy(&value, b, sizeof value);
            return std::isfinite(value) ? value : 0.0;
        }
        double value;
        std::memcpy(&value, b, sizeof value);
        return std::isfinite(value) ? value : 0.0;
    }
    switch (format.Bits) {
    case 8:
        // Byte 0 gives −1, 128 gives 0 and 255 gives 127/128.
        return (static_cast<int>(b[0]) - 128) / 128.0; // 8-bit samples are unsigned
    case 16:
        return static_cast<std::int16_t>(b[0] | (b[1] << 8)) / 32768.0;
    case 24: {
        std::int32_t value = b[0] | (b[1] << 8) | (b[2] << 16);
        // Bit 23 marks a negative value: 0xFFFFFF becomes −1, which gives −1/8388608.
        if (value & 0x800000)
            value -= 0x1000000;
        return value / 8388608.0;
    }
    default: {
        // This case serves 32-bit PCM, the only other width Convertible admits.
        const auto value = static_cast<std::int32_t>(static_cast<std::uint32_t>(b[0]) | (b[1] << 8) |
                                                     (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24));
        return value / 2147483648.0;
    }
    }
}

bool Convertible(const TWaveFormat& format)
{
    if (format.FormatTag == WaveTag::Pcm)
        return format.Bits == 8 || format.Bits == 16 || format.Bits == 24 || format.Bits == 32;
    if (format.FormatTag == WaveTag::IeeeFloat)
        return format.Bits == 32 || format.Bits == 64;
    return false;
}

// The program's own format, every field of the header agreeing with the others; a file
// whose frames are padded or whose rate fields disagree is converted like any other.
bool IsTargetFormat(const TWaveFormat& format)
{
    return format.FormatTag == WaveTag::Pcm && format.SampleRate == TargetRate && format.Bits == 16 &&
           (format.Channels == 1 || format.Channels == 2) && format.BlockAlign == 2 * format.Channels &&
           format.BytesPerSecond == TargetRate * format.BlockAlign;
}

std::int16_t To16(double value)
{
    // Rounds to the nearest step: 1.0 gives 32768, which is held to 32767, and −1.0 gives −32768.
    return static_cast<std::int16_t>(std::clamp(std::lround(value * 32768.0), -32768L, 32767L));
}

// Band-limited interpolation: a Hann-windowed sinc whose cut-off lies below the lower of
// the two Nyquist frequencies, so that lowering the rate folds nothing back.
class Resampler {
  public:
    // step is input frames per output frame, and cutoff is a fraction of the input Nyquist
    // frequency. 48 kHz to 44.1 kHz gives step 1.0884 and cutoff 0.95 / 1.0884 ≈ 0.873; raising
    // the rate keeps 0.95.
    Resampler(int rateIn, int rateOut)
        : step_(static_cast<double>(rateIn) / rateOut), cutoff_(0.95 * std::min(1.0, 1.0 / step_))
    {
    }

    double At(const std::vector<double>& channel, std::size_t frame) const
    {
        const double centre = static_cast<double>(frame) * step_;
        // The 32 taps run from 15 below to 16 above floor(centre). Frame 10 at step 1.0884 centres
        // on 10.884 and takes taps −5 to 26, and the negative ones are skipped.
        const auto first = static_cast<long long>(std::floor(centre)) - HalfTaps + 1;
        double sum = 0;
        for (long long k = first; k < first + 2 * HalfTaps; ++k) {
            // Taps outside the decoded samples count as silence, so frames near either end get a
            // partial kernel.
            if (k < 0 || k >= static_cast<long long>(channel.size()))
                continue;
            const double x = static_cast<double>(k) - centre;
            // A Hann window over ±16 input frames, falling to 0 at its edges.
            const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * x / HalfTaps);
            const double arg = std::numbers::pi * cutoff_ * x;
            const double sinc = std::abs(arg) < 1e-12 ? 1.0 : std::sin(arg) / arg;
            // The cutoff factor keeps the kernel's sum near 1, so a constant input keeps its
            // level.
            sum += channel[static_cast<std::size_t>(k)] * cutoff_ * sinc * window;
        }
        return sum;
    }

  private:
    static constexpr int HalfTaps = 16;
    double step_;
    double cutoff_;
};

} // namespace

long long TWave::LengthMilliseconds() const
{
    // By the frames the data hold: a header's bytes per second may disagree with them.
    if (Format.SampleRate <= 0)
        return 0;
    // E.g. 44100 frames at 44100 Hz give 1000; integer division rounds down.
    return static_cast<long long>(Frames()) * 1000 / Format.SampleRate;
}

std::size_t TWave::Frames() const
{
    return Format.BlockAlign > 0 ? Data.size() / static_cast<std::size_t>(Format.BlockAlign) : 0;
}

TWave ParseWave(std::string_view bytes)
{
    // The RIFF header takes 12 bytes, and the chunks follow from offset 12.
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        throw EngineError("not a WAVE file");
    TWave wave;
    bool haveFormat = false;
    bool haveData = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const std::size_t size = Read32(bytes, at + 4);
        const std::size_t body = at + 8;
        // A chunk that claims more bytes than remain is read as far as the bytes go.
        const std::size_t available = std::min(size, bytes.size() - body);
        if (id == "fmt ") {
            if (available < 16)
                throw EngineError("its format chunk is too short");
            TWaveFormat& f = wave.Format;
            f.FormatTag = Read16(bytes, body);
            f.Channels = Read16(bytes, body + 2);
            // Rates are held to 2^30 so that the int fields cannot turn negative.
            f.SampleRate = static_cast<int>(std::min<std::uint32_t>(Read32(bytes, body + 4), 1u << 30));
            f.BytesPerSecond = static_cast<int>(std::min<std::uint32_t>(Read32(bytes, body + 8), 1u << 30));
            f.BlockAlign = Read16(bytes, body + 12);
            f.Bits = Read16(bytes, body + 14);
            // The extensible form names its true kind in the first two bytes of its sub-format.
            if (f.FormatTag == WaveTag::Extensible && available >= 26)
                f.FormatTag = Read16(bytes, body + 24);
            haveFormat = true;
        } else if (id == "data") {
            // A later chunk of the same kind replaces an earlier one, here and for the format.
            wave.Data.assign(bytes.substr(body, available));
            haveData = true;
        }
        at = body + size + (size & 1); // chunks are padded to even lengths
        // A size larger than the whole buffer ends the walk at once, whatever the sum above came
        // to.
        if (size > bytes.size())
            break;
    }
    if (!haveFormat)
        throw EngineError("it has no format chunk");
    if (!haveData)
        throw EngineError("it has no sound data");
    const TWaveFormat& f = wave.Format;
    // Each field must be at least 1, because Frames and LengthMilliseconds divide by BlockAlign
    // and the rate.
    if (f.Channels < 1 || f.SampleRate < 1 || f.Bits < 1 || f.BlockAlign < 1 || f.BytesPerSecond < 1)
        throw EngineError("its format is damaged");
    // Trailing bytes short of a whole frame are dropped: 10 bytes with a block of 4 keep 8.
    wave.Data.resize(wave.Frames() * static_cast<std::size_t>(f.BlockAlign));
    return wave;
}

namespace {

std::string TooLarge(std::uintmax_t byteLimit)
{
    // Whole megabytes, rounded down.
    return "it is larger than " + std::to_string(byteLimit / 1'000'000) + " MB, the largest file read";
}

} // namespace

std::optional<std::string> RefusedWaveFile(const std::filesystem::path& path, std::uintmax_t byteLimit)
{
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // With the error_code overload, any other failure to stat the path gives file_type::none and
    // so the refusal below.
    if (status.type() == std::filesystem::file_type::not_found)
        return std::nullopt;
    if (status.type() != std::filesystem::file_type::regular)
        return "it is not an ordinary file";
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // When the size cannot be read, the limit is left to ReadRegularFile, which LoadWaveFile gives
    // the same limit.
    if (!error && size > byteLimit)
        return TooLarge(byteLimit);
    return std::nullopt;
}

TWave LoadWaveFile(const std::filesystem::path& path, std::uintmax_t byteLimit)
{
    // A path refused here is never opened.
    if (const auto refused = RefusedWaveFile(path, byteLimit))
        throw EngineError(*refused);
    // Opened without waiting and held to the limit however the file changes meanwhile.
    return ParseWave(ReadRegularFile(path, byteLimit, "WAV"));
}

TWave ConvertWaveFormat(const TWave& wave, std::size_t maxFrames)
{
    const TWaveFormat& in = wave.Format;
    // Sound already in the target format is returned as it is, not cut to maxFrames.
    if (IsTargetFormat(in))
        return wave;
    // BlockAlign must hold one sample of every channel, or decoding would read beyond its frame.
    if (!Convertible(in) || in.BlockAlign < in.Channels * in.Bits / 8)
        throw EngineError("Unable to convert audio file");

    // More than two channels keep only the first two.
    const int channelsOut = in.Channels >= 2 ? 2 : 1;
    const std::size_t framesIn = wave.Frames();
    std::vector<std::vector<double>> channels(static_cast<std::size_t>(channelsOut));
    // Only what the kept output frames need is decoded.
    const double step = static_cast<double>(in.SampleRate) / TargetRate;
    // E.g. 96000 frames at 48 kHz give step 1.0884 and 88200 output frames, if maxFrames allows
    // that many.
    const std::size_t framesOut =
        std::min(maxFrames, static_cast<std::size_t>(std::floor(static_cast<double>(framesIn) / step)));
    // The 64 extra frames cover the resampler's 16 taps past the last centre. 88200 · 1.0884 + 64
    // exceeds 96000, so all 96000 frames are decoded.
    const std::size_t framesNeeded = std::min(framesIn, static_cast<std::size_t>(framesOut * step) + 64);
    const int bytesPerSample = in.Bits / 8;
    for (int c = 0; c < channelsOut; ++c) {
        auto& channel = channels[static_cast<std::size_t>(c)];
        channel.resize(framesNeeded);
        for (std::size_t i = 0; i < framesNeeded; ++i)
            channel[i] = SampleValue(wave.Data.data() + i * static_cast<std::size_t>(in.BlockAlign) +
                                         static_cast<std::size_t>(c * bytesPerSample),
                                     in);
    }

    TWave out;
    // PCM, the channel count, 44100 Hz, 88200 bytes per second per channel, 2 bytes per channel in
    // each frame, and 16 bits.
    out.Format = {WaveTag::Pcm, channelsOut, TargetRate, 88200 * channelsOut, 2 * channelsOut, 16};
    out.Data.resize(framesOut * static_cast<std::size_t>(out.Format.BlockAlign));
    const Resampler resampler(in.SampleRate, TargetRate);
    for (std::size_t i = 0; i < framesOut; ++i)
        for (int c = 0; c < channelsOut; ++c) {
            const auto& channel = channels[static_cast<std::size_t>(c)];
            // At an equal rate the decoded samples are copied without the filter, rounded to 16
            // bits.
            const double value = in.SampleRate == TargetRate ? channel[i] : resampler.At(channel, i);
            const auto sample = static_cast<std::uint16_t>(To16(value));
            const std::size_t at =
                (i * static_cast<std::size_t>(channelsOut) + static_cast<std::size_t>(c)) * 2;
            out.Data[at] = static_cast<char>(sample & 0xFF);
            out.Data[at + 1] = static_cast<char>(sample >> 8);
        }
    return out;
}

std::vector<std::int16_t> Samples16(const TWave& wave)
{
    // An odd trailing byte is ignored.
    std::vector<std::int16_t> samples(wave.Data.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(Read16(wave.Data, 2 * i));
    return samples;
}

std::string WaveFileBytes(const std::vector<std::int16_t>& samples, int channels, int sampleRate)
{
    constexpr int bits = 16;
    // One second of mono, 44100 samples, gives 88200 data bytes, a RIFF size of 88236, 88200 bytes
    // per second and a block of 2.
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size counts everything after itself: the 36 bytes of "WAVE", the format chunk and
    // the data header, plus the data.
    Put32(out, dataBytes + 36);
    out += "WAVE";
    out += "fmt ";
    Put32(out, 16);
    Put16(out, WaveTag::Pcm);
    Put16(out, static_cast<std::uint16_t>(channels));
    Put32(out, static_cast<std::uint32_t>(sampleRate));
    Put32(out, static_cast<std::uint32_t>(sampleRate * channels * bits / 8));
    Put16(out, static_cast<std::uint16_t>(channels * bits / 8));
    Put16(out, bits);
    out += "data";
    Put32(out, dataBytes);
    for (const std::int16_t sample : samples)
        Put16(out, static_cast<std::uint16_t>(sample));
    return out;
}

void WriteWaveFile(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, int channels,
                   int sampleRate)
{
    ReplaceFileContents(path, WaveFileBytes(samples, channels, sampleRate));
}
