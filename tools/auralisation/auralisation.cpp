/*
 * Plays a sound source through a filter built from a predicted attenuation spectrum, or writes the
 * filtered sound to a file. A built-in recording, a loaded WAV or live recorder input fills
 * dryBuffer_. A worker thread started by Start filters it frame by frame into wetBuffer_, and the
 * player pulls from wetBuffer_ through PlayerData. These share the buffers and their indices under
 * mutex_, wake each other through filtered_, and use generation_ to drop work when live buffers
 * start over. Each Start stops the previous run first, as does the destructor.
 */
#include "tools/auralisation/auralisation.h"

#include "engine/engine_error.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {

// Scales the largest absolute sample to 0–100: a sample of -32768 gives 100, and one of 16384
// gives 50.
int PeakLevel(const std::int16_t* samples, std::size_t count)
{
    int peak = 0;
    for (std::size_t i = 0; i < count; ++i)
        peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    return peak * 100 / 32768;
}

void RequireFinite(const spectrum& attenuation)
{
    // A NaN or infinite band means there is no prediction yet, so nothing is played or saved.
    for (double value : attenuation)
        if (!std::isfinite(value))
            throw EngineError(
                "There is no predicted spectrum to listen through; calculate the construction first.");
}

} // namespace

std::string NoiseResourceName(CalcType kind, SoundSourceType sound, ImpactSourceType impact)
{
    // Level calculations always use rain or tapping noise. Otherwise pink and speech have their
    // own recordings, and every other source, WAV and live input included, maps to white noise
    // here.
    if (IsLevelCalcType(kind))
        return impact == ImpactSourceType::isRain ? "rain_noise" : "tapping_noise";
    switch (sound) {
    case SoundSourceType::ssPink:
        return "pink_noise";
    case SoundSourceType::ssSpeech:
        return "speech";
    default:
        return "white_noise";
    }
}

TAuralisation::TAuralisation(TAuralisationDevices devices)
    : devices_(std::move(devices)), dryBuffer_(AudioBufferSamples), wetBuffer_(AudioBufferSamples)
{
}

TAuralisation::~TAuralisation()
{
    stop();
}

void TAuralisation::Tell(const std::string& text) const
{
    if (ShowMessage)
        ShowMessage(text);
}

void TAuralisation::FallBackToWhiteNoise()
{
    SoundSource = SoundSourceType::ssWhite;
    InputFile.clear();
    dryWave_.reset();
}

bool TAuralisation::loadWAV(const std::string& fileName)
{
    return takeWAV(ReadWAV(fileName));
}

TListeningFile TAuralisation::ReadWAV(const std::string& fileName)
{
    return ReadListeningFile(fileName, AudioBufferSamples);
}

bool TAuralisation::takeWAV(TListeningFile file)
{
    // A refused file shows its message, switches to white noise and drops any wave loaded earlier.
    if (!file.Sound) {
        Tell(file.Refusal);
        FallBackToWhiteNoise();
        return false;
    }
    SoundSource = SoundSourceType::ssWAV;
    InputFile = file.FileName;
    dryWave_ = std::move(file.Sound);
    return true;
}

TAuralisation::TSource TAuralisation::ReadNoiseResource(const std::string& name) const
{
    const std::string bytes = devices_.Recordings ? devices_.Recordings(name) : std::string();
    if (bytes.empty())
        throw EngineError("The built-in recording \"" + name + "\" is missing.");
    const TWave wave = ConvertWaveFormat(ParseWave(bytes), AudioBufferSamples);
    TSource source{Samples16(wave), wave.Format.Channels};
    // Trimmed to AudioBufferSamples so Start can copy it into dryBuffer_ without overrunning it.
    if (source.Samples.size() > AudioBufferSamples)
        source.Samples.resize(AudioBufferSamples);
    return source;
}

TAuralisation::TSource TAuralisation::ReadWaveFile()
{
    SoundSource = SoundSourceType::ssWAV;
    // With no wave loaded it warns, falls back and plays the built-in white noise instead.
    if (!dryWave_) {
        Tell("Unable to convert audio file");
        FallBackToWhiteNoise();
        return ReadNoiseResource("white_noise");
    }
    const TWave& wave = *dryWave_; // converted as it was read
    const auto channels = static_cast<std::size_t>(wave.Format.Channels);
    // Whole seconds of the file, less one sample.
    const long long wanted =
        wave.LengthMilliseconds() / 1000 * SampleRate * static_cast<long long>(channels) - 1;
    std::vector<std::int16_t> samples = Samples16(wave);
    // For example, a 3.5 s stereo file wants 3 × SampleRate × 2 − 1 samples, and one shorter than
    // a second gives −1, which becomes 0. The count is also capped by the buffer and by the
    // samples present.
    const std::size_t count =
        wanted <= 0 ? 0 : std::min({static_cast<std::size_t>(wanted), AudioBufferSamples, samples.size()});
    samples.resize(count);
    return {std::move(samples), wave.Format.Channels};
}

TAuralisation::TSource TAuralisation::ReadSource(CalcType kind)
{
    // A loaded WAV is used only for calculations that are not level calculations.
    if (!IsLevelCalcType(kind) && SoundSource == SoundSourceType::ssWAV)
        return ReadWaveFile();
    return ReadNoiseResource(NoiseResourceName(kind, SoundSource, ImpactSource));
}

bool TAuralisation::Playing() const
{
    return devices_.Player && devices_.Player->Active();
}

void TAuralisation::playSourceSide(CalcType kind)
{
    // Pressing the side that is already playing stops it. Pressing the other side restarts on that
    // side, since Start stops first.
    if (Playing() && !receivingSide_) {
        stop();
        return;
    }
    // The source side passes the same band limits as the receiving side, at 0 dB.
    Start(kind, false, spectrum{});
}

void TAuralisation::playReceiverSide(CalcType kind, const spectrum& result)
{
    if (Playing() && receivingSide_) {
        stop();
        return;
    }
    Start(kind, true, ReceivingSpectrum(kind, result));
}

void TAuralisation::stop()
{
    if (devices_.Player)
        devices_.Player->Stop();
    if (devices_.Recorder)
        devices_.Recorder->Stop();
    // The worker waits on filtered_ with this stop token; the request and notify wake it so join
    // returns.
    if (worker_.joinable()) {
        worker_.request_stop();
        filtered_.notify_all();
        worker_.join();
    }
}

void TAuralisation::Start(CalcType kind, bool receivingSide, const spectrum& attenuation)
{
    // Checked before stop, so an unusable spectrum throws without interrupting what is playing.
    RequireFinite(attenuation);
    // Stopping first joins the previous worker before the buffers it reads are reset.
    stop();
    receivingSide_ = receivingSide;
    const bool live = !IsLevelCalcType(kind) && SoundSource == SoundSourceType::ssMicLine;
    if (live && !devices_.Recorder)
        throw EngineError("There is no sound input to listen to.");
    if (!devices_.Player)
        throw EngineError("There is no sound output to play on.");
    TSource source;
    if (!live)
        source = ReadSource(kind);
    const bool fromFile = !live && SoundSource == SoundSourceType::ssWAV && !IsLevelCalcType(kind);
    // Live input is mono, and a recording keeps its own channel count, which sizes both the filter
    // and the player.
    channels_ = live ? 1 : source.Channels;
    {
        std::lock_guard lock(mutex_);
        std::fill(dryBuffer_.begin(), dryBuffer_.end(), std::int16_t{0});
        std::fill(wetBuffer_.begin(), wetBuffer_.end(), std::int16_t{0});
        std::copy(source.Samples.begin(), source.Samples.end(), dryBuffer_.begin());
        iDryWrite_ = source.Samples.size();
        iWetWrite_ = 0;
        iWetRead_ = 0;
        ++generation_;
        live_ = live;
        fromFile_ = fromFile;
        allFiltered_ = false;
        filtering_ = true;
        currentPlaybackTime_ = 0;
    }
    // The filter is built here from channels_, Gain and the attenuation, then moved into the
    // worker, which alone uses it.
    worker_ =
        std::jthread([this, filter = TFrameFilter(channels_, Gain, BuildFilterGain(attenuation))](
                         std::stop_token stopToken) mutable { FilterAhead(stopToken, std::move(filter)); });
    // If a device cannot start, stop joins the worker and the error goes on to the caller.
    try {
        if (live)
            devices_.Recorder->Start(SampleRate, [this](const std::int16_t* samples, std::size_t count) {
                RecorderData(samples, count);
            });
        // The volume starts at 0, and PlayerData raises it once enough filtered data lies ahead.
        devices_.Player->SetVolume(0);
        devices_.Player->Start(SampleRate, channels_, *this);
    } catch (...) {
        stop();
        throw;
    }
}

void TAuralisation::FilterAhead(std::stop_token stopToken, TFrameFilter filter)
{
    const auto frameSize = static_cast<std::size_t>(filter.FrameSize());
    const auto hop = static_cast<std::size_t>(filter.HopSize());
    std::vector<std::int16_t> frame(frameSize);
    std::vector<std::int16_t> out(hop);
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(mutex_);
        generation = generation_;
    }
    while (true) {
        std::size_t position = 0;
        {
            std::unique_lock lock(mutex_);
            const auto ready = [&] {
                // The worker goes on when input is not live, when more than a whole frame past
                // iWetWrite_ has been recorded, or when live input started over.
                return !live_ || iWetWrite_ + frameSize < iDryWrite_ || generation != generation_;
            };
            filtered_.wait(lock, stopToken, ready);
            if (stopToken.stop_requested()) {
                filtering_ = false;
                filtered_.notify_all();
                return;
            }
            if (generation != generation_) { // live input started over
                generation = generation_;
                filter.Reset();
            }
            // A recording is filtered until no more than a frame remains, then marked
            // allFiltered_, while live input waits for more.
            if (iWetWrite_ + frameSize >= iDryWrite_) {
                if (live_)
                    continue;
                allFiltered_ = true;
                filtering_ = false;
                filtered_.notify_all();
                return;
            }
            // The frame is copied under the lock and filtered outside it, so the player and
            // recorder are not held up by filtering.
            position = iWetWrite_;
            std::copy_n(dryBuffer_.begin() + static_cast<std::ptrdiff_t>(position), frameSize, frame.begin());
        }
        filter.FilterFrame(frame.data(), out.data());
        std::lock_guard lock(mutex_);
        // If live input started over or the write position moved meanwhile, the frame is dropped.
        // Each frame of frameSize input samples yields hop output samples, so the wet index
        // advances by hop.
        if (generation == generation_ && position == iWetWrite_) {
            std::copy(out.begin(), out.end(), wetBuffer_.begin() + static_cast<std::ptrdiff_t>(position));
            iWetWrite_ += hop;
        }
    }
}

void TAuralisation::PlayerData(std::int16_t* out, std::size_t frames)
{
    std::optional<int> volume;
    int level = 0;
    bool live = false;
    {
        std::lock_guard lock(mutex_);
        live = live_;
        const auto channels = static_cast<std::size_t>(channels_);
        // count is samples across all channels. With a count of 1024, once no more than 2048
        // filtered samples remain past iWetRead_, a file rewinds to 0 and a built-in recording to
        // 1024.
        const std::size_t count = frames * channels;
        // A recorded source loops once filtered whole: a file from its start, a built-in
        // recording one buffer in.
        if (!live_ && allFiltered_ && iWetRead_ + 2 * count > iWetWrite_)
            iWetRead_ = fromFile_ ? 0 : count;
        // Plays only while more than (frames + 4096) × channels filtered samples lie ahead; for
        // 512 stereo frames that is 9216. Otherwise silence fills the buffer.
        if (iWetWrite_ > iWetRead_ + (frames + 4096) * channels) {
            const double t = currentPlaybackTime_;
            // The ramp factor is 10^(2t/rampTime − 2): 0.01 at t = 0 and 0.1 at half of rampTime,
            // reaching full volume at rampTime. Live input plays at full volume at once.
            if (rampTime > 0 && t < rampTime && !live_)
                volume = static_cast<int>(PlaybackVolume * std::pow(10.0, 2 * t / rampTime - 2));
            else
                volume = PlaybackVolume;
            std::copy_n(wetBuffer_.begin() + static_cast<std::ptrdiff_t>(iWetRead_), count, out);
            iWetRead_ += count;
            level = PeakLevel(out, count);
        } else {
            std::fill_n(out, count, std::int16_t{0});
        }
        // Time advances even while silence is played, so part of the ramp can pass before sound
        // starts.
        currentPlaybackTime_ += static_cast<double>(frames) / SampleRate;
    }
    if (volume)
        devices_.Player->SetVolume(*volume);
    if (levelMeter && !live) // live input shows the recorder's level
        levelMeter(level);
}

void TAuralisation::RecorderData(const std::int16_t* samples, std::size_t count)
{
    {
        std::lock_guard lock(mutex_);
        if (!live_)
            return;
        // Only the newest AudioBufferSamples of an oversized delivery are kept, and the level
        // meter below sees those same samples.
        if (count > AudioBufferSamples) { // keep the newest
            samples += count - AudioBufferSamples;
            count = AudioBufferSamples;
        }
        // The buffer starts over before it would overflow.
        if (iDryWrite_ + count > AudioBufferSamples) {
            // Starting over zeroes the indices and the filtered buffer. The new generation makes
            // the worker reset its filter and drop any frame it is filtering.
            iDryWrite_ = 0;
            iWetWrite_ = 0;
            iWetRead_ = 0;
            std::fill(wetBuffer_.begin(), wetBuffer_.end(), std::int16_t{0});
            ++generation_;
        }
        std::copy_n(samples, count, dryBuffer_.begin() + static_cast<std::ptrdiff_t>(iDryWrite_));
        iDryWrite_ += count;
    }
    filtered_.notify_all();
    if (levelMeter)
        levelMeter(PeakLevel(samples, count));
}

std::size_t TAuralisation::SourceSamples() const
{
    std::lock_guard lock(mutex_);
    return iDryWrite_;
}

std::vector<std::int16_t> TAuralisation::FilteredSignal()
{
    std::unique_lock lock(mutex_);
    // Waits until the worker has filtered the whole recording or has ended. For live input it
    // returns at once with what is filtered so far.
    filtered_.wait(lock, [this] { return live_ || allFiltered_ || !filtering_; });
    return {wetBuffer_.begin(), wetBuffer_.begin() + static_cast<std::ptrdiff_t>(iWetWrite_)};
}

void TAuralisation::saveWAV(const std::string& fileName, CalcType kind, const spectrum& result)
{
    // Filtering here runs on the calling thread and leaves the playback buffers untouched.
    const spectrum attenuation = ReceivingSpectrum(kind, result);
    RequireFinite(attenuation);
    const bool live = !IsLevelCalcType(kind) && SoundSource == SoundSourceType::ssMicLine;
    const bool missingFile = !IsLevelCalcType(kind) && SoundSource == SoundSourceType::ssWAV &&
                             !std::filesystem::exists(InputFile);
    std::vector<std::int16_t> filtered;
    int channels = 1;
    // For live input, or a WAV file that no longer exists, an empty mono file is written.
    if (!live && !missingFile) {
        const TSource source = ReadSource(kind);
        channels = source.Channels;
        TFrameFilter filter(channels, Gain, BuildFilterGain(attenuation));
        const auto frameSize = static_cast<std::size_t>(filter.FrameSize());
        const auto hop = static_cast<std::size_t>(filter.HopSize());
        // Steps as FilterAhead does: a frame is filtered only while more than frameSize samples
        // remain from its start, and each frame adds hop output samples.
        for (std::size_t position = 0; position + frameSize < source.Samples.size(); position += hop) {
            filtered.resize(position + hop);
            filter.FilterFrame(source.Samples.data() + position, filtered.data() + position);
        }
    }
    WriteWaveFile(fileName, filtered, channels, SampleRate);
}
