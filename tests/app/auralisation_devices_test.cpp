// The program's own sound devices and recordings: a machine without sound devices gets a
// clear message at once, and the five built-in recordings are compiled in, in the form
// the filter expects.

#include "tools/auralisation_windows/auralisation_devices.h"
#include "tools/auralisation_windows/qt_audio_player.h"
#include "tools/auralisation_windows/qt_audio_recorder.h"

#include "engine/engine_error.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

// A feed of silence that fills every requested buffer with zeros, enough to hand to a player's
// Start.
class SilentFeed : public TAudioFeed {
  public:
    void PlayerData(std::int16_t* out, std::size_t frames) override
    {
        std::fill_n(out, frames, std::int16_t{0});
    }
};

// The device factory returns a default-constructed QAudioDevice, a null device. Both player and
// recorder must throw EngineError with a message naming the missing device and stay inactive, all
// within two seconds, so nothing waits on a device that is not there.
TEST(AuralisationDevices, NoDeviceGivesAMessageAtOnce)
{
    const auto none = [] { return QAudioDevice(); };
    const auto started = std::chrono::steady_clock::now();
    TQtAudioPlayer player(none);
    SilentFeed feed;
    try {
        player.Start(44100, 1, feed);
        FAIL() << "played without a device";
    } catch (const EngineError& error) {
        EXPECT_NE(std::string(error.what()).find("No sound output device was found"), std::string::npos);
    }
    EXPECT_FALSE(player.Active());
    TQtAudioRecorder recorder(none);
    try {
        recorder.Start(44100, [](const std::int16_t*, std::size_t) {});
        FAIL() << "recorded without a device";
    } catch (const EngineError& error) {
        EXPECT_NE(std::string(error.what()).find("No sound input device"), std::string::npos);
    }
    EXPECT_FALSE(recorder.Active());
    // Bounds the whole test so that a start that waits or times out on the missing device fails
    // it.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
}

// Each built-in recording must parse as PCM, mono, 44100 Hz, 16 bits, between 2.9 and 6 seconds
// long, and an unknown name yields an empty recording.
TEST(AuralisationDevices, TheBuiltInRecordingsAreMono16BitAt44100)
{
    for (const char* name : {"white_noise", "pink_noise", "speech", "tapping_noise", "rain_noise"}) {
        SCOPED_TRACE(name);
        const TWave wave = ParseWave(BuiltInRecording(name));
        EXPECT_EQ(wave.Format.FormatTag, WaveTag::Pcm);
        EXPECT_EQ(wave.Format.Channels, 1);
        EXPECT_EQ(wave.Format.SampleRate, 44100);
        EXPECT_EQ(wave.Format.Bits, 16);
        EXPECT_GE(wave.LengthMilliseconds(), 2900);
        EXPECT_LE(wave.LengthMilliseconds(), 6000);
    }
    EXPECT_TRUE(BuiltInRecording("applause").empty());
}

} // namespace
