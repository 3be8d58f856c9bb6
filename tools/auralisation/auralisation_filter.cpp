/*
 * Turns a predicted spectrum into per-bin FFT amplitudes and filters sound with them. Each
 * FilterFrame call windows, transforms, scales, transforms back and overlap-adds one frame,
 * keeping the frame's second half as the tail for the next call. Reset empties that tail.
 */
#include "tools/auralisation/auralisation_filter.h"

#include "tools/auralisation/fourier.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// 10^(-100/20) leaves these bins an amplitude of 0.00001.
constexpr double SilentDb = -100;
constexpr double LevelReference = 90; // dB a level is taken down from

// The last band whose centre lies below f (0 when none).
std::size_t FindSpectrumBand(double f)
{
    // E.g. f = 1100 Hz gives 17 (1000 Hz); f at or below 20 Hz gives 0.
    std::size_t band = 0;
    for (std::size_t k = 0; k < AuralisationBandFrequencies.size(); ++k)
        if (AuralisationBandFrequencies[k] < f)
            band = k;
    return band;
}

double InterpolateGainAt(const spectrum& s, double f)
{
    // k is held to size − 2 so that k + 1 is still a band. The interpolation is linear in
    // frequency and negated to give a gain: with s[17] = 30 and s[18] = 40, 1100 Hz gives −(30 +
    // 10 · 100 / 250) = −34 dB.
    const std::size_t k = std::min(FindSpectrumBand(f), s.size() - 2);
    const auto& F = AuralisationBandFrequencies;
    return -(s[k] + (s[k + 1] - s[k]) * (f - F[k]) / (F[k + 1] - F[k]));
}

} // namespace

bool IsLevelCalcType(CalcType kind)
{
    switch (kind) {
    case CalcType::ImpactCalc:
    case CalcType::DoubleImpactCalc:
    case CalcType::TripleImpactCalc:
    case CalcType::RainNoiseCalc:
    case CalcType::DoubleRainNoiseCalc:
    case CalcType::TripleRainNoiseCalc:
        return true;
    default:
        return false;
    }
}

spectrum ReceivingSpectrum(CalcType kind, const spectrum& result)
{
    spectrum s = result;
    // Bands 25 to 27 take band 24's value and band 0 takes band 1's, and the level conversion
    // below applies to these copies too.
    for (std::size_t b = 25; b <= 27; ++b)
        s[b] = result[24];
    s[0] = result[1];
    if (IsLevelCalcType(kind))
        for (double& value : s)
            value = LevelReference - value;
    return s;
}

std::vector<double> BuildFilterGain(const spectrum& attenuation, double sampleRate)
{
    std::vector<double> gainDb(FftPoints, SilentDb);
    const double lowest = AuralisationBandFrequencies.front();
    const double highest = AuralisationBandFrequencies.back();
    for (int i = 0; i < FftPoints / 2; ++i) {
        // Bins lie sampleRate/8191 apart, about 5.384 Hz at 44.1 kHz. Bin 4 (21.5 Hz) is the first
        // one filtered and bin 1857 the last below 10 kHz.
        const double f = i * sampleRate / (FftPoints - 1);
        if (f >= lowest && f < highest)
            gainDb[static_cast<std::size_t>(i)] = InterpolateGainAt(attenuation, f);
    }
    // Bin i takes bin 8192 − i, so the filtered spectrum of a real frame stays real after the
    // inverse transform. Bin 4096 keeps −100 dB.
    for (int i = FftPoints / 2 + 1; i < FftPoints; ++i)
        gainDb[static_cast<std::size_t>(i)] = gainDb[static_cast<std::size_t>(FftPoints - i)];
    std::vector<double> amplitude(FftPoints);
    for (std::size_t i = 0; i < amplitude.size(); ++i)
        amplitude[i] = std::pow(10.0, gainDb[i] / 20.0);
    return amplitude;
}

TFrameFilter::TFrameFilter(int channels, int gain, std::vector<double> amplitudeGain)
    : channels_(std::clamp(channels, 1, 2)), gain_(gain), amplitude_(std::move(amplitudeGain)),
      window_(FftPoints), work_(static_cast<std::size_t>(channels_)),
      frameOut_(static_cast<std::size_t>(FrameSize())), tail_(static_cast<std::size_t>(HopSize()))
{
    // Triangular: 1 at the middle pair; two windows half a frame apart sum to 1 + 2/8192.
    for (int i = 0; i < FftPoints; ++i)
        window_[static_cast<std::size_t>(i)] =
            (i < FftPoints / 2 ? 2.0 * i + 2 : 2.0 * FftPoints - 2.0 * i) / FftPoints;
    // A size of 8191 gives each vector 8192 entries.
    for (Channel& c : work_)
        for (TVector* v : {&c.dryRe, &c.dryIm, &c.wetRe, &c.wetIm, &c.filteredRe, &c.filteredIm})
            AllocVector(*v, FftPoints - 1);
}

void TFrameFilter::Reset()
{
    std::fill(tail_.begin(), tail_.end(), 0.0);
}

void TFrameFilter::FilterFrame(const std::int16_t* frame, std::int16_t* out)
{
    for (int c = 0; c < channels_; ++c) {
        Channel& w = work_[static_cast<std::size_t>(c)];
        for (std::size_t i = 0; i < FftPoints; ++i) {
            // Channels are interleaved, so sample i of channel c sits at i · channels + c.
            w.dryRe[i] =
                frame[i * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(c)] * window_[i];
            w.dryIm[i] = 0;
        }
        FftForward(FftPoints, w.dryRe, w.dryIm, w.wetRe, w.wetIm);
        for (std::size_t i = 0; i < FftPoints; ++i) {
            // The gain is real, so only magnitudes change and phases stay as they are.
            w.wetRe[i] *= amplitude_[i];
            w.wetIm[i] *= amplitude_[i];
        }
        FftInverse(FftPoints, w.wetRe, w.wetIm, w.filteredRe, w.filteredIm);
        // The circular filter leaves the frame's ends apart; a raised-cosine step takes
        // them back toward each other.
        const double h = w.filteredRe.front();
        // step equals m at i = 0 and h at the last sample.
        const double m = w.filteredRe.back();
        for (std::size_t i = 0; i < FftPoints; ++i) {
            const double step =
                (std::cos(static_cast<double>(i) * std::numbers::pi / (FftPoints - 1)) + 1) * (m - h) / 2 + h;
            frameOut_[i * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(c)] =
                (w.filteredRe[i] - step) * gain_;
        }
    }
    // Half the interleaved frame: 4096 samples for mono, 8192 for stereo, which is 4096 frames in
    // both cases.
    const std::size_t hop = tail_.size();
    for (std::size_t i = 0; i < hop; ++i) {
        // Outside the 16-bit range the sample is limited: a wrapped value would click.
        const double value = std::trunc(tail_[i] + frameOut_[i]);
        out[i] = static_cast<std::int16_t>(std::clamp(value, -32768.0, 32767.0));
        tail_[i] = frameOut_[hop + i];
    }
}
