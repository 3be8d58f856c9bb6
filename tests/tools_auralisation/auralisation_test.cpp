// Auralisation on stand-in devices: what the receiving side plays, the sources, the file
// checks, the toggling of the two sides, the volume ramp and the live input.

#include "fake_audio_devices.h"
#include "test_waves.h"

#include "tools/auralisation/auralisation.h"

#include "engine/engine_error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

// A spectrum with one value in every band, used as a flat calculation result.
spectrum Flat(double value)
{
    spectrum s;
    s.fill(value);
    return s;
}

// Amplitude ratio in decibels: a ratio of 10 gives 20 dB, one of about 31.6 gives 30 dB.
double Db(double ratio)
{
    return 20 * std::log10(ratio);
}

class Auralisation : public ::testing::Test {
  protected:
    FakeAuralisation fake;
    // `audio` refers to the object held by `fake.Audio`; the `fake` object's lists record which
    // recordings were asked for and which messages were shown.
    TAuralisation& audio = *fake.Audio;

    // Stops first because playing a side that already plays switches it off; returns the filtered
    // samples of the source side.
    std::vector<std::int16_t> SourceSide(CalcType kind)
    {
        audio.stop();
        audio.playSourceSide(kind);
        return audio.FilteredSignal();
    }
    // As SourceSide, but plays the receiving side for `result` before returning the filtered
    // samples.
    std::vector<std::int16_t> ReceivingSide(CalcType kind, const spectrum& result)
    {
        audio.stop();
        audio.playReceiverSide(kind, result);
        return audio.FilteredSignal();
    }
};

TEST_F(Auralisation, ThirtyDecibelsOfInsulationTakeWhiteNoiseThirtyDecibelsDown)
{
    const auto source = SourceSide(CalcType::SinglePanelCalc);
    const auto received = ReceivingSide(CalcType::SinglePanelCalc, Flat(30));
    ASSERT_EQ(source.size(), received.size());
    // Checks that the source is not near silence, so the 30 dB ratio below is meaningful.
    ASSERT_GT(Rms(source), 1000);
    // A flat 30 dB result gives a source to received RMS ratio of 10^(30/20) ≈ 31.6.
    EXPECT_NEAR(Db(Rms(source) / Rms(received)), 30, 0.05);
    // Without a chosen source, both sides ask for white noise.
    EXPECT_EQ(*fake.RecordingsAsked, (std::vector<std::string>{"white_noise", "white_noise"}));
}

TEST_F(Auralisation, EveryLevelKindPlaysItsRecordingAttenuatedByNinetyLessTheLevel)
{
    // The recording follows ImpactSource, not the calculation kind: TripleRainNoiseCalc with
    // isTapping still asks for tapping_noise.
    const struct {
        CalcType Kind;
        ImpactSourceType Impact;
        const char* Recording;
    } cases[] = {
        {CalcType::ImpactCalc, ImpactSourceType::isTapping, "tapping_noise"},
        {CalcType::DoubleImpactCalc, ImpactSourceType::isTapping, "tapping_noise"},
        {CalcType::TripleImpactCalc, ImpactSourceType::isTapping, "tapping_noise"},
        {CalcType::ImpactCalc, ImpactSourceType::isRain, "rain_noise"},
        {CalcType::RainNoiseCalc, ImpactSourceType::isRain, "rain_noise"},
        {CalcType::TripleRainNoiseCalc, ImpactSourceType::isTapping, "tapping_noise"},
    };
    // The chosen sound source does not apply to a level.
    audio.SoundSource = SoundSourceType::ssSpeech;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Kind));
        audio.ImpactSource = c.Impact;
        fake.RecordingsAsked->clear();
        const auto source = SourceSide(c.Kind);
        // A level of 60 dB takes the recording down by 90 − 60 = 30 dB.
        const auto received = ReceivingSide(c.Kind, Flat(60));
        EXPECT_EQ(*fake.RecordingsAsked, (std::vector<std::string>{c.Recording, c.Recording}));
        EXPECT_NEAR(Db(Rms(source) / Rms(received)), 30, 0.1);
    }
}

TEST_F(Auralisation, ChosenSourcesPlayTheirRecordings)
{
    const struct {
        SoundSourceType Source;
        const char* Recording;
    } cases[] = {{SoundSourceType::ssWhite, "white_noise"},
                 {SoundSourceType::ssPink, "pink_noise"},
                 {SoundSourceType::ssSpeech, "speech"}};
    // Only the source side is played here, so each source asks for just one recording.
    for (const auto& c : cases) {
        audio.SoundSource = c.Source;
        fake.RecordingsAsked->clear();
        SourceSide(CalcType::DoublePanelCalc);
        EXPECT_EQ(*fake.RecordingsAsked, std::vector<std::string>{c.Recording});
    }
}

TEST_F(Auralisation, TheReceivingSideFollowsTheSpectrumBandByBand)
{
    // 60 dB up to 400 Hz, 10 dB from 500 Hz: a 1 kHz tone passes 50 dB louder than a 200 Hz one.
    spectrum r = Flat(60);
    // Bands 14 on, 500 Hz to 10 kHz, drop to 10 dB; bands 0 to 13 stay at 60 dB.
    for (std::size_t b = 14; b < r.size(); ++b)
        r[b] = 10;
    const spectrum a = ReceivingSpectrum(CalcType::SinglePanelCalc, r);
    // The filter gain holds one amplitude per FFT bin over 8192 bins, with bin 4096 as the fold.
    const auto gain = BuildFilterGain(a);
    // Maps a frequency to its bin: 1000 Hz gives 1000 × 8191 / 44100 ≈ 185.7, rounded to 186.
    const auto bin = [](double f) { return static_cast<std::size_t>(std::lround(f * 8191 / 44100)); };
    EXPECT_NEAR(Db(gain[bin(1000)]), -10, 1e-9);
    // The 200 Hz bin is only held within 0.5 dB of −60, while the 1 kHz bin above must match −10
    // dB exactly.
    EXPECT_NEAR(Db(gain[bin(200)]), -60, 0.5);
    // Below 20 Hz, from 10 kHz and at the fold: silence; the negative frequencies mirror.
    EXPECT_NEAR(Db(gain[bin(15)]), -100, 1e-9);
    EXPECT_NEAR(Db(gain[bin(12000)]), -100, 1e-9);
    EXPECT_NEAR(Db(gain[4096]), -100, 1e-9);
    // Bin 8192 − k mirrors bin k, as the spectrum of a real signal requires.
    EXPECT_EQ(gain[8192 - bin(1000)], gain[bin(1000)]);
    // The outer bands copy their neighbours: 6.3 to 10 kHz take 5 kHz, 20 Hz takes 25 Hz.
    spectrum shaped = Flat(0);
    // Band 24 is 5 kHz and band 1 is 25 Hz; bands 25 to 27 and band 0 must take their values from
    // these.
    shaped[24] = 40;
    shaped[1] = 20;
    const spectrum copied = ReceivingSpectrum(CalcType::SinglePanelCalc, shaped);
    EXPECT_EQ(copied[25], 40);
    EXPECT_EQ(copied[27], 40);
    EXPECT_EQ(copied[0], 20);
}

TEST_F(Auralisation, TheOutputGainChoiceIsHeard)
{
    const auto plain = ReceivingSide(CalcType::SinglePanelCalc, Flat(30));
    // Gain 10 multiplies the amplitude by 10, so the receiving side comes out 20 dB louder; the
    // setting itself is kept.
    audio.Gain = 10;
    const auto louder = ReceivingSide(CalcType::SinglePanelCalc, Flat(30));
    EXPECT_EQ(audio.Gain, 10);
    EXPECT_NEAR(Db(Rms(louder) / Rms(plain)), 20, 0.1);
}

TEST_F(Auralisation, LoudFramesAreLimitedNotWrapped)
{
    const auto plain = SourceSide(CalcType::SinglePanelCalc);
    // Gain 100 pushes any sample over 400 past 40000, beyond the 16-bit range.
    audio.Gain = 100;
    const auto loud = SourceSide(CalcType::SinglePanelCalc);
    std::size_t limited = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        if (plain[i] > 400) {
            // Over-range samples stick at the 16-bit limits instead of wrapping to the other sign.
            ASSERT_EQ(loud[i], 32767) << i;
        }
        if (plain[i] < -400) {
            ASSERT_EQ(loud[i], -32768) << i;
        }
        limited += plain[i] > 400;
    }
    // Enough samples must exceed 400 for the limiting check to mean something.
    EXPECT_GT(limited, 1000u);
}

TEST_F(Auralisation, EachButtonTogglesItsSideAndSwitchesFromTheOther)
{
    // The first press starts the source side; a second press of the same side stops it.
    audio.playSourceSide(CalcType::SinglePanelCalc);
    EXPECT_TRUE(audio.Playing());
    EXPECT_FALSE(audio.ReceivingSidePlaying());
    audio.playSourceSide(CalcType::SinglePanelCalc);
    EXPECT_FALSE(audio.Playing());

    audio.playSourceSide(CalcType::SinglePanelCalc);
    audio.playReceiverSide(CalcType::SinglePanelCalc, Flat(30));
    EXPECT_TRUE(audio.ReceivingSidePlaying());
    // Starts counts three: the first source play, the second one, and the switch to the receiving
    // side, which starts the player again.
    EXPECT_EQ(fake.Player->Starts, 3);
    audio.playReceiverSide(CalcType::SinglePanelCalc, Flat(30));
    EXPECT_FALSE(audio.Playing());

    // A result of 0 dB in every band still counts as the receiving side.
    audio.playReceiverSide(CalcType::SinglePanelCalc, Flat(0));
    EXPECT_TRUE(audio.ReceivingSidePlaying());
    audio.playSourceSide(CalcType::SinglePanelCalc);
    EXPECT_TRUE(audio.Playing());
    EXPECT_FALSE(audio.ReceivingSidePlaying());
}

TEST_F(Auralisation, WithoutADeviceNothingPlaysAndTheUserIsTold)
{
    // A player that cannot start makes playSourceSide throw an EngineError carrying the message
    // for the user and leaves nothing playing; once the player can start, playback works again.
    fake.Player->FailToStart = true;
    try {
        audio.playSourceSide(CalcType::SinglePanelCalc);
        FAIL() << "no error";
    } catch (const EngineError& error) {
        EXPECT_STREQ(error.what(), "No sound output device was found.");
    }
    EXPECT_FALSE(audio.Playing());
    fake.Player->FailToStart = false;
    audio.playSourceSide(CalcType::SinglePanelCalc);
    EXPECT_TRUE(audio.Playing());
}

TEST_F(Auralisation, AResultWithoutValuesIsRefused)
{
    spectrum r = Flat(30);
    // A NaN in one band makes the result unusable, so playReceiverSide throws and nothing plays.
    r[10] = std::nan("");
    EXPECT_THROW(audio.playReceiverSide(CalcType::SinglePanelCalc, r), EngineError);
    EXPECT_FALSE(audio.Playing());
}

TEST_F(Auralisation, VolumeRisesOverTheRampTime)
{
    const struct {
        int Ramp;
        std::vector<int> FirstVolumes; // of the buffers 0, 1.5 s and 3.1 s in
    } cases[] = {{0, {75, 75, 75}}, {3, {0, 7, 75}}, {6, {0, 2, 8}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Ramp);
        audio.rampTime = c.Ramp;
        SourceSide(CalcType::SinglePanelCalc);
        fake.Player->Volumes.clear();
        // 32 pulls, with one volume recorded for each buffer pulled.
        for (int buffer = 0; buffer <= 31; ++buffer)
            fake.Player->Pull();
        ASSERT_EQ(fake.Player->Volumes.size(), 32u);
        EXPECT_EQ(fake.Player->Volumes[0], c.FirstVolumes[0]);
        EXPECT_EQ(fake.Player->Volumes[15], c.FirstVolumes[1]);
        EXPECT_EQ(fake.Player->Volumes[31], c.FirstVolumes[2]);
        // While ramping, the volume never falls from one buffer to the next.
        for (std::size_t i = 1; i < fake.Player->Volumes.size(); ++i)
            EXPECT_GE(fake.Player->Volumes[i], fake.Player->Volumes[i - 1]);
    }
}

TEST_F(Auralisation, ThePlayerGetsTheFilteredSamplesAndLoopsABuiltInRecording)
{
    const auto filtered = SourceSide(CalcType::SinglePanelCalc);
    // b samples are handed to the player on each pull.
    const std::size_t b = TAuralisation::PlayerBufferSamples;
    std::vector<std::int16_t> played;
    // Three seconds of recording: 30 buffers, then it starts again one buffer in.
    for (int buffer = 0; buffer < 40; ++buffer) {
        const auto out = fake.Player->Pull();
        played.insert(played.end(), out.begin(), out.end());
    }
    // The first ten buffers played are the filtered samples, unchanged.
    EXPECT_TRUE(
        std::equal(filtered.begin(), filtered.begin() + static_cast<std::ptrdiff_t>(10 * b), played.begin()));
    // With a 30-buffer recording, loops is 29, so played buffer 29 is already filtered buffer 1,
    // where the loop starts again.
    const std::size_t loops = filtered.size() / b - 1; // buffers until fewer than two are left
    EXPECT_TRUE(std::equal(played.begin() + static_cast<std::ptrdiff_t>(loops * b),
                           played.begin() + static_cast<std::ptrdiff_t>((loops + 1) * b),
                           filtered.begin() + static_cast<std::ptrdiff_t>(b)));
}

TEST_F(Auralisation, FilesAreCheckedAsTheyAreChosen)
{
    const struct {
        const char* Name;
        ToneShape Tone;
        bool Accepted;
        const char* Message;
    } cases[] = {
        {"stereo48k24", {48000, 24, 2, 1.5, {1000, 0}}, true, ""},
        {"mono44k16", {44100, 16, 1, 2.9}, true, ""},
        {"low11025",
         {11025, 16, 1, 2.0},
         false,
         " is 11025 Hz and 16 bits. Sample rate of at least 16000 Hz and 16, 24 or 32 bits is required for "
         "input files."},
        {"eightbit", {44100, 8, 1, 2.0}, false, " is 44100 Hz and 8 bits."},
        {"short", {44100, 16, 1, 0.9}, false, " lasts less than one second"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        fake.Messages->clear();
        // WriteToneFile writes a WAVE file of the given shape; on refusal, loadWAV must return
        // false and fall back to white noise.
        const std::string path = WriteToneFile(c.Name, c.Tone);
        EXPECT_EQ(audio.loadWAV(path), c.Accepted);
        EXPECT_EQ(audio.inputFileValid(), c.Accepted);
        EXPECT_EQ(audio.SoundSource, c.Accepted ? SoundSourceType::ssWAV : SoundSourceType::ssWhite);
        if (c.Accepted) {
            EXPECT_TRUE(fake.Messages->empty());
        } else {
            ASSERT_EQ(fake.Messages->size(), 1u);
            // Wrapped at 80 characters.
            std::string message = fake.Messages->front();
            // Walks each line of the message: every line is at most 80 characters, and each line
            // break becomes a space so phrases split across lines can still be found.
            std::size_t lineStart = 0;
            for (std::size_t i = 0; i <= message.size(); ++i)
                if (i == message.size() || message[i] == '\n') {
                    EXPECT_LE(i - lineStart, 80u);
                    lineStart = i + 1;
                    if (i < message.size())
                        message[i] = ' ';
                }
            // rfind at position 0 checks that the message begins with the file path.
            EXPECT_EQ(message.rfind(path, 0), 0u) << message;
            EXPECT_NE(message.find(c.Message), std::string::npos) << message;
        }
        std::filesystem::remove(path);
    }
    // A file refused once it is read says why.
    const std::string notWave =
        std::filesystem::temp_directory_path() / ("orvel_auralisation_notes_" + std::to_string(::getpid()) + ".wav");
    std::ofstream(notWave) << "These are notes, not sound.";
    // A path that cannot be read and a text file are both refused with the exact message checked
    // below, with the reason after the path.
    for (const auto& [path, reason] : {std::pair{std::string("/nonexistent/speech.wav"),
                                                 std::string("the file cannot be read (No such file or directory)")},
                                       std::pair{notWave, std::string("not a WAVE file")}}) {
        fake.Messages->clear();
        EXPECT_FALSE(audio.loadWAV(path));
        ASSERT_EQ(fake.Messages->size(), 1u);
        std::string message = fake.Messages->front();
        std::replace(message.begin(), message.end(), '\n', ' ');
        EXPECT_EQ(message, "Unable to open file " + path + ": " + reason + ".");
    }
    std::filesystem::remove(notWave);
}

TEST_F(Auralisation, WhatIsNoOrdinaryFileOrTooLargeIsRefusedUnread)
{
    const UnopenedFiles files("auralisation");
    for (const auto& f : files.Entries) {
        SCOPED_TRACE(f.Name);
        fake.Messages->clear();
        // The source is set to pink first so that the fallback to white shows; each entry pairs a
        // path with the reason its refusal must give.
        audio.SoundSource = SoundSourceType::ssPink;
        EXPECT_FALSE(audio.loadWAV(f.Path));
        EXPECT_EQ(audio.SoundSource, SoundSourceType::ssWhite);
        EXPECT_FALSE(audio.inputFileValid());
        ASSERT_EQ(fake.Messages->size(), 1u);
        std::string message = fake.Messages->front();
        std::replace(message.begin(), message.end(), '\n', ' ');
        EXPECT_EQ(message.rfind("Unable to open file " + f.Path + ": ", 0), 0u) << message;
        EXPECT_NE(message.find(f.Reason), std::string::npos) << message;
    }
}

TEST_F(Auralisation, ALongFileFillsTheBufferAndKeepsNoMoreThanItPlays)
{
    const struct {
        const char* Name;
        ToneShape Tone;
    } cases[] = {
        {"long44k16mono", {44100, 16, 1, 60.0}},
        {"long48k24stereo", {48000, 24, 2, 24.0, {1000, 500}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = WriteToneFile(c.Name, c.Tone);
        const TListeningFile file = TAuralisation::ReadWAV(path);
        ASSERT_TRUE(file.Sound.has_value()) << file.Refusal;
        // A second past the 40 s (mono) or 20 s (stereo) the buffer holds.
        EXPECT_EQ(file.Sound->Frames(), TAuralisation::AudioBufferSamples / c.Tone.Channels + 1 + 44100);
        ASSERT_TRUE(audio.takeWAV(file));
        audio.playSourceSide(CalcType::SinglePanelCalc);
        // Playing keeps exactly AudioBufferSamples samples, no more.
        EXPECT_EQ(audio.SourceSamples(), TAuralisation::AudioBufferSamples);
        audio.stop();
        std::filesystem::remove(path);
    }
}

TEST_F(Auralisation, AFileOfWholeSecondsLessOneSampleIsPlayed)
{
    const std::string path = WriteToneFile("mono29", {44100, 16, 1, 2.9});
    ASSERT_TRUE(audio.loadWAV(path));
    audio.playSourceSide(CalcType::SinglePanelCalc);
    // 2.9 s plays as 2 × 44100 − 1 = 88199 samples, whole seconds less one sample, and no built-in
    // recording is asked for.
    EXPECT_EQ(audio.SourceSamples(), 88199u);
    EXPECT_TRUE(fake.RecordingsAsked->empty());
    std::filesystem::remove(path);
}

TEST_F(Auralisation, AStereoFileIsConvertedAndFilteredPerChannel)
{
    // A tone on the left only: the right channel stays silent through the filter.
    const std::string path = WriteToneFile("stereo", {48000, 24, 2, 2.5, {1000, 0}});
    ASSERT_TRUE(audio.loadWAV(path));
    const auto received = ReceivingSide(CalcType::SinglePanelCalc, Flat(20));
    EXPECT_EQ(audio.Channels(), 2);
    EXPECT_EQ(fake.Player->Channels, 2);
    // The 48000 Hz file ends up at 44100: two seconds of two channels less one sample gives 2 ×
    // 44100 × 2 − 1 = 176399.
    EXPECT_EQ(audio.SourceSamples(), 2u * 44100 * 2 - 1);
    const double left = Rms(received, 2 * 8192, 2);
    // Left channel from frame 8192 on: 0.5 × 8388608 = 4194304, divided by 256 gives 16384,
    // divided by √2 for a sine's RMS gives 11585, and divided by 10 for the 20 dB result gives
    // about 1158.5, checked within 5 %.
    EXPECT_NEAR(left, 0.5 * 8388608 / 256 / std::sqrt(2.0) / 10, 0.05 * left);
    // Odd samples are the right channel, silent at the input and still under 1 after filtering.
    EXPECT_LT(Rms(received, 2 * 8192 + 1, 2), 1);
    std::filesystem::remove(path);
}

TEST_F(Auralisation, LiveInputIsFilteredAsItArrivesAndNeverOverrunsItsBuffer)
{
    audio.SoundSource = SoundSourceType::ssMicLine;
    audio.playSourceSide(CalcType::SinglePanelCalc);
    ASSERT_TRUE(fake.Recorder->Active());
    // Chunks of 4410 samples of a sine with amplitude 8000.
    std::vector<std::int16_t> chunk(4410);
    for (std::size_t i = 0; i < chunk.size(); ++i)
        chunk[i] = static_cast<std::int16_t>(8000 * std::sin(static_cast<double>(i) * 0.3));
    std::size_t delivered = 0;
    // 45 seconds: past the 40 the buffer holds, so it starts over once.
    for (int n = 0; n < 450; ++n) {
        fake.Recorder->Deliver(chunk);
        delivered += chunk.size();
        // The buffer never holds more than AudioBufferSamples, however many chunks arrive.
        ASSERT_LE(audio.SourceSamples(), TAuralisation::AudioBufferSamples);
        fake.Player->Pull();
    }
    // After 450 chunks of 4410, the buffer has started over once and holds the last 50 chunks: 450
    // × 4410 − 400 × 4410 = 220500 samples.
    EXPECT_EQ(audio.SourceSamples(), delivered - 400 * chunk.size());
    // An oversized delivery keeps the newest samples.
    fake.Recorder->Deliver(std::vector<std::int16_t>(TAuralisation::AudioBufferSamples + 10, 1));
    EXPECT_EQ(audio.SourceSamples(), TAuralisation::AudioBufferSamples);
    audio.stop();
    // Stopping playback also stops the recorder.
    EXPECT_FALSE(fake.Recorder->Active());
}

TEST_F(Auralisation, SavesTheReceivingSideAsAWaveFile)
{
    const auto path = std::filesystem::temp_directory_path() / "orvel_receiving_side.wav";
    // saveWAV writes the receiving side for a flat 30 dB result; the file must be mono, 44100 Hz,
    // 16-bit, and match the played samples exactly.
    audio.saveWAV(path.string(), CalcType::SinglePanelCalc, Flat(30));
    const TWave saved = LoadWaveFile(path);
    EXPECT_EQ(saved.Format.Channels, 1);
    EXPECT_EQ(saved.Format.SampleRate, 44100);
    EXPECT_EQ(saved.Format.Bits, 16);
    EXPECT_EQ(Samples16(saved), ReceivingSide(CalcType::SinglePanelCalc, Flat(30)));
    std::filesystem::remove(path);
}

} // namespace
