#pragma once

// Filtering a sound by a predicted spectrum: the gain of every FFT bin interpolated
// between the 28 band centres, and frames of 8192 samples under a triangular window,
// filtered in the frequency domain and overlap-added half a frame apart.

#include "tools/auralisation/matrices.h"

#include "engine/construction_records.h"
#include "engine/frequency_bands.h"

#include <array>
#include <cstdint>
#include <vector>

constexpr int FftPoints = 8192;

// The band centres of the gain curve, Hz, one per spectrum band.
constexpr std::array<double, 28> AuralisationBandFrequencies{
    20,  25,  31,  40,   50,   63,   80,   100,  125,  160,  200,  250,  315,  400,
    500, 630, 800, 1000, 1250, 1600, 2000, 2500, 3150, 4000, 5000, 6300, 8000, 10000};

// Kinds whose result is a sound level (impact and rain noise, on one, two or three panels)
// rather than a transmission loss; they play the tapping machine or the rain.
bool IsLevelCalcType(CalcType kind);

// The attenuation the receiving side applies: the transmission loss, the bands above
// 5 kHz and below 25 Hz copied from their neighbours; a level L becomes 90 - L.
spectrum ReceivingSpectrum(CalcType kind, const spectrum& result);

// The amplitude gain of each of the 8192 bins at `sampleRate`: the attenuation
// interpolated between band centres from 20 Hz to below 10 kHz, -100 dB elsewhere,
// mirrored for the negative frequencies.
std::vector<double> BuildFilterGain(const spectrum& attenuation, double sampleRate = 44100);

// Filters interleaved frames of one or two channels and overlap-adds them.
class TFrameFilter {
  public:
    TFrameFilter(int channels, int gain, std::vector<double> amplitudeGain);

    int FrameSize() const { return FftPoints * channels_; }
    int HopSize() const { return FrameSize() / 2; }

    // Filters the FrameSize samples at `frame` and writes HopSize output samples: the tail
    // of the last frame plus the head of this one, truncated toward zero and limited to
    // the 16-bit range.
    void FilterFrame(const std::int16_t* frame, std::int16_t* out);
    // Forgets the tail of the last frame.
    void Reset();

  private:
    struct Channel {
        TVector dryRe, dryIm, wetRe, wetIm, filteredRe, filteredIm;
    };
    int channels_;
    int gain_;
    std::vector<double> amplitude_;
    std::vector<double> window_;
    std::vector<Channel> work_;
    std::vector<double> frameOut_;
    std::vector<double> tail_;
};
