#include "tools/auralisation/listening_file.h"

#include <algorithm>
#include <exception>

namespace {

constexpr int ListeningRate = 44100;
constexpr int LowestFileRate = 16000;
constexpr int FewestFileBits = 16;
constexpr std::size_t MessageWidth = 80;

// Breaks a message into lines of at most `width` characters at blanks.
std::string Wrapped(const std::string& text, std::size_t width)
{
    std::string out;
    std::size_t lineStart = 0;
    std::size_t lastBlank = std::string::npos;
    out.reserve(text.size());
    for (char ch : text) {
        out.push_back(ch);
        if (ch == ' ')
            lastBlank = out.size() - 1;
        if (out.size() - lineStart > width && lastBlank != std::string::npos && lastBlank > lineStart) {
            out[lastBlank] = '\n';
            lineStart = lastBlank + 1;
            lastBlank = std::string::npos;
        }
    }
    return out;
}

TListeningFile Refused(const std::string& fileName, std::string message)
{
    return {fileName, std::nullopt, std::move(message)};
}

TListeningFile Unopenable(const std::string& fileName, const std::string& reason)
{
    return Refused(fileName, Wrapped("Unable to open file " + fileName + ": " + reason + ".", MessageWidth));
}

} // namespace

TListeningFile ReadListeningFile(const std::string& fileName, std::size_t bufferSamples)
{
    // Checked before the file is opened: a device or a pipe could feed bytes without end.
    if (const auto refused = RefusedWaveFile(fileName))
        return Unopenable(fileName, *refused);
    TWave wave;
    try {
        wave = LoadWaveFile(fileName);
    } catch (const std::exception& error) {
        return Unopenable(fileName, error.what());
    }
    const TWaveFormat& format = wave.Format;
    if (format.SampleRate < LowestFileRate || format.Bits < FewestFileBits)
        return Refused(
            fileName,
            Wrapped(fileName + " is " + std::to_string(format.SampleRate) + " Hz and " + std::to_string(format.Bits) +
                        " bits. " +
                        "Sample rate of at least 16000 Hz and 16, 24 or 32 bits is required for input files.",
                    MessageWidth));
    if (wave.LengthMilliseconds() < 1000)
        return Refused(
            fileName,
            Wrapped(fileName + " lasts less than one second; input files must be at least one second long.",
                    MessageWidth));
    // A second more than the buffer holds, so that the whole seconds counted at playback
    // reach past the buffer as they do for the whole file.
    const auto channels = static_cast<std::size_t>(std::min(2, format.Channels));
    const std::size_t frames = bufferSamples / channels + 1 + ListeningRate;
    TWave sound;
    try {
        sound = ConvertWaveFormat(wave, frames);
    } catch (const std::exception&) {
        return Refused(fileName, Wrapped(fileName + ": Unable to convert audio file", MessageWidth));
    }
    // Sound already at 44.1 kHz and 16 bits comes back whole.
    sound.Data.resize(std::min(sound.Data.size(), frames * static_cast<std::size_t>(sound.Format.BlockAlign)));
    return {fileName, std::move(sound), {}};
}
