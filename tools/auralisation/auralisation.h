#pragma once

// Listening to a construction: a built-in recording, a WAV file or the live input played
// as heard on the source side, or filtered by the predicted spectrum as it arrives on the
// receiving side. Filtering runs on a worker thread ahead of the player; the player's
// requests only copy filtered samples, and a start or stop first ends the player and the
// worker, so no buffer is reset under them.

#include "tools/auralisation/audio_devices.h"
#include "tools/auralisation/auralisation_filter.h"
#include "tools/auralisation/listening_file.h"
#include "tools/auralisation/wave_file.h"

#include "engine/construction_records.h"
#include "engine/frequency_bands.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

enum class SoundSourceType { ssWhite, ssPink, ssSpeech, ssWAV, ssMicLine, ssOther };
enum class ImpactSourceType { isTapping, isRain };

// The bytes of a built-in recording by its name ("white_noise", "pink_noise", "speech",
// "tapping_noise", "rain_noise"); empty when there is none.
using TRecordingLibrary = std::function<std::string(const std::string& name)>;

struct TAuralisationDevices {
    std::unique_ptr<TAudioPlayer> Player;
    std::unique_ptr<TAudioRecorder> Recorder;
    TRecordingLibrary Recordings;
};

// The built-in recording a calculation kind plays with the chosen sources.
std::string NoiseResourceName(CalcType kind, SoundSourceType sound, ImpactSourceType impact);

class TAuralisation : private TAudioFeed {
  public:
    // 40 s of mono sound at 44.1 kHz.
    static constexpr std::size_t AudioBufferSamples = 1'764'000;
    static constexpr int SampleRate = 44100;
    // The full output volume on the device's 0 to 100 scale.
    static constexpr int PlaybackVolume = 75;
    // Samples per channel of one player buffer (100 ms).
    static constexpr std::size_t PlayerBufferSamples = 4410;

    explicit TAuralisation(TAuralisationDevices devices);
    ~TAuralisation() override;
    TAuralisation(const TAuralisation&) = delete;
    TAuralisation& operator=(const TAuralisation&) = delete;

    // Loads a WAV file as the source: ReadWAV, then takeWAV.
    bool loadWAV(const std::string& fileName);
    // Reads and checks a WAV file for the source (ReadListeningFile); touches no
    // auralisation, so it may run on any thread.
    static TListeningFile ReadWAV(const std::string& fileName);
    // Takes a file so read as the source, or shows the message that refuses it and leaves
    // white noise as the source.
    bool takeWAV(TListeningFile file);
    bool inputFileValid() const { return !InputFile.empty(); }

    // Each call toggles its side: a call for the side that plays stops it, a call for the
    // other side switches to it at once. Raises EngineError when nothing can be played
    // (no sound device); playback is then stopped.
    void playSourceSide(CalcType kind);
    void playReceiverSide(CalcType kind, const spectrum& result);
    void stop();

    // Writes the receiving side of a file or built-in source to a WAV file.
    void saveWAV(const std::string& fileName, CalcType kind, const spectrum& result);

    bool Playing() const;
    bool ReceivingSidePlaying() const { return Playing() && receivingSide_; }

    // The filtered samples so far, after the worker has filtered all a recorded source
    // holds (live input: what has arrived).
    std::vector<std::int16_t> FilteredSignal();
    int Channels() const { return channels_; }
    // Samples of the source in the buffer (live input: recorded so far).
    std::size_t SourceSamples() const;
    std::string InputFile;

    SoundSourceType SoundSource = SoundSourceType::ssWhite;
    ImpactSourceType ImpactSource = ImpactSourceType::isTapping;
    // Amplitude factor of the filtered frames: 1, 3, 10, 30 or 100 (0 to +40 dB).
    int Gain = 1;
    // Seconds over which the volume rises at a start: 0, 3 or 6.
    int rampTime = 3;
    // Told the output or input level, 0 to 100, with each buffer.
    std::function<void(int level)> levelMeter;
    // Shows a message to the user.
    std::function<void(const std::string& text)> ShowMessage;

  private:
    struct TSource {
        std::vector<std::int16_t> Samples;
        int Channels = 1;
    };

    void PlayerData(std::int16_t* out, std::size_t frames) override;
    void RecorderData(const std::int16_t* samples, std::size_t count);
    void Start(CalcType kind, bool receivingSide, const spectrum& attenuation);
    // Reads the source into samples: a file's (converted) wave or a built-in recording.
    TSource ReadSource(CalcType kind);
    TSource ReadWaveFile();
    TSource ReadNoiseResource(const std::string& name) const;
    void FilterAhead(std::stop_token stop, TFrameFilter filter);
    void Tell(const std::string& text) const;
    void FallBackToWhiteNoise();

    TAuralisationDevices devices_;
    std::optional<TWave> dryWave_; // the accepted file's sound, converted as it was read
    int channels_ = 1;

    // Shared with the worker and the device handlers.
    mutable std::mutex mutex_;
    std::condition_variable_any filtered_;
    std::vector<std::int16_t> dryBuffer_;
    std::vector<std::int16_t> wetBuffer_;
    std::size_t iDryWrite_ = 0;
    std::size_t iWetWrite_ = 0;
    std::size_t iWetRead_ = 0;
    std::uint64_t generation_ = 0; // advanced when live input starts over
    bool live_ = false;
    bool allFiltered_ = false;
    bool filtering_ = false; // the worker runs
    bool fromFile_ = false;
    double currentPlaybackTime_ = 0;

    bool receivingSide_ = false;
    std::jthread worker_;
};
