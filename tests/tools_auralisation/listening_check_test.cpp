// The listening check: pink noise and speech behind a 12.5 mm gypsum board, written to WAV
// files on both sides (kept in the temporary folder for a listener), come out quieter and
// duller on the receiving side, each octave down by about the predicted insulation.

#include "fake_audio_devices.h"
#include "test_waves.h"

#include "tools/auralisation/fourier.h"

#include "tests/fixtures/example_constructions.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Mean power in the octave bands 125 Hz to 4 kHz, dB, from 8192-point frames.
std::vector<double> OctaveLevels(const std::vector<std::int16_t>& samples)
{
    const std::vector<double> centres{125, 250, 500, 1000, 2000, 4000};
    std::vector<double> power(centres.size(), 1e-9);
    TVector re, im, outRe, outIm;
    for (TVector* v : {&re, &im, &outRe, &outIm})
        AllocVector(*v, 8191);
    for (std::size_t start = 0; start + 8192 <= samples.size(); start += 4096) {
        for (std::size_t i = 0; i < 8192; ++i) {
            re[i] = samples[start + i] *
                    (0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / 8192));
            im[i] = 0;
        }
        FftForward(8192, re, im, outRe, outIm);
        for (std::size_t k = 1; k < 4096; ++k) {
            const double f = static_cast<double>(k) * 44100 / 8192;
            for (std::size_t b = 0; b < centres.size(); ++b)
                if (f >= centres[b] / std::sqrt(2.0) && f < centres[b] * std::sqrt(2.0))
                    power[b] += outRe[k] * outRe[k] + outIm[k] * outIm[k];
        }
    }
    std::vector<double> levels;
    for (double p : power)
        levels.push_back(10 * std::log10(p));
    return levels;
}

// The octave average of the third-octave insulation (bands 125 Hz = index 8 onwards).
double OctaveInsulation(const spectrum& r, std::size_t octave)
{
    const std::size_t centre = 8 + 3 * octave;
    const double sum =
        std::pow(10, -r[centre - 1] / 10) + std::pow(10, -r[centre] / 10) + std::pow(10, -r[centre + 1] / 10);
    return -10 * std::log10(sum / 3);
}

double Centroid(const std::vector<double>& levels)
{
    double weighted = 0, total = 0;
    for (std::size_t b = 0; b < levels.size(); ++b) {
        const double p = std::pow(10, levels[b] / 10);
        weighted += p * static_cast<double>(b);
        total += p;
    }
    return weighted / total;
}

TEST(ListeningCheck, TheReceivingSideOfAGypsumWallIsQuieterAndDuller)
{
    const examples::ExampleCase wall = examples::SetUpExample(examples::Example::GypsumBoard);
    const TCalculationResult result = Recalculate(wall.Construction, wall.Settings, wall.Request);
    ASSERT_EQ(result.State, CalculationState::Calculated);
    const spectrum& r = result.ResultSpectrum;

    const auto folder = std::filesystem::temp_directory_path() / "orvel_listening_check";
    std::filesystem::create_directories(folder);
    for (const SoundSourceType sound : {SoundSourceType::ssPink, SoundSourceType::ssSpeech}) {
        const std::string name = sound == SoundSourceType::ssPink ? "pink" : "speech";
        SCOPED_TRACE(name);
        FakeAuralisation fake;
        fake.Audio->SoundSource = sound;
        const auto sourcePath = folder / (name + "_source_side.wav");
        const auto receivingPath = folder / (name + "_receiving_side.wav");
        fake.Audio->saveWAV(sourcePath.string(), wall.Request.Kind, spectrum{});
        fake.Audio->saveWAV(receivingPath.string(), wall.Request.Kind, r);
        const auto source = Samples16(LoadWaveFile(sourcePath));
        const auto received = Samples16(LoadWaveFile(receivingPath));
        ASSERT_EQ(source.size(), received.size());

        // Pink noise keeps much of its power in the low bands, where a board insulates least.
        EXPECT_GT(20 * std::log10(Rms(source) / Rms(received)), 10);
        const auto sourceLevels = OctaveLevels(source);
        const auto receivedLevels = OctaveLevels(received);

        for (std::size_t b = 0; b < sourceLevels.size(); ++b)
            if (sourceLevels[b] > receivedLevels[b] + 3 || sound == SoundSourceType::ssPink) {
                EXPECT_NEAR(sourceLevels[b] - receivedLevels[b], OctaveInsulation(r, b), 2.5)
                    << "octave " << b;
            }
        // Duller: the high octaves lose more than the low ones, the spectrum's centre moves down.
        EXPECT_GT(sourceLevels[4] - receivedLevels[4], sourceLevels[1] - receivedLevels[1] + 6);
        EXPECT_LT(Centroid(receivedLevels), Centroid(sourceLevels) - 0.3);
    }
}

} // namespace
