#pragma once

// A WAV file chosen for listening, read, checked and converted to the program's 16-bit
// 44.1 kHz sound before the auralisation takes it. Reading touches nothing shared, so the
// window can have it done on another thread and stay responsive.

#include "tools/auralisation/wave_file.h"

#include <cstddef>
#include <optional>
#include <string>

struct TListeningFile {
    std::string FileName;
    // Set when accepted: the sound at 44.1 kHz and 16 bits, cut to what playback takes.
    std::optional<TWave> Sound;
    // Set when refused: the message for the user.
    std::string Refusal;
};

// Reads the file and checks it: refused when it is no ordinary file, is larger than
// WaveFileByteLimit, cannot be read, is no wave, lasts less than a second, has a rate below
// 16 kHz or fewer than 16 bits, or has samples that do not convert. Of the converted sound
// only the frames that fill `bufferSamples` samples (and one more) are kept.
TListeningFile ReadListeningFile(const std::string& fileName, std::size_t bufferSamples);
