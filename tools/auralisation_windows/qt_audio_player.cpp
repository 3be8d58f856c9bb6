/*
 * Plays sound pulled from a TAudioFeed through Qt's QAudioSink. The sink reads from a TFeedDevice,
 * which asks the feed for 100 ms of 16-bit frames at a time and hands them out in whatever sizes
 * the sink requests. Start replaces any running playback, checks the output device and format, and
 * sizes the sink's buffer to five such blocks. Stop destroys the sink before the device it reads
 * from.
 */
#include "tools/auralisation_windows/qt_audio_player.h"

#include "tools/auralisation_windows/audio_format.h"

#include "engine/engine_error.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr int BufferMilliseconds = 100;
constexpr int BufferCount = 5;

} // namespace

// Hands the sink what it asks for from whole 100 ms buffers of the feed.
class TFeedDevice : public QIODevice {
  public:
    // For example, 44,100 Hz stereo gives 4,410 frames per block: 8,820 samples, or 17,640 bytes.
    TFeedDevice(TAudioFeed& feed, int sampleRate, int channels)
        : feed_(feed), frames_(static_cast<std::size_t>(sampleRate * BufferMilliseconds / 1000)),
          staged_(frames_ * static_cast<std::size_t>(channels))
    {
    }

  protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const auto wanted = static_cast<std::size_t>(std::max<qint64>(maxSize, 0));
        std::size_t given = 0;
        // Refills from the feed whenever the staged block is used up, so a request is always
        // filled in full and never returns short.
        while (given < wanted) {
            if (next_ == stagedBytes()) {
                feed_.PlayerData(staged_.data(), frames_);
                next_ = 0;
            }
            const std::size_t part = std::min(wanted - given, stagedBytes() - next_);
            std::memcpy(data + given, reinterpret_cast<const char*>(staged_.data()) + next_, part);
            given += part;
            next_ += part;
        }
        return static_cast<qint64>(given);
    }
    qint64 writeData(const char*, qint64) override { return -1; }
    // Always reports a whole block on top of the base buffer, so the sink never sees the device
    // run dry.
    qint64 bytesAvailable() const override { return stagedBytes() + QIODevice::bytesAvailable(); }
    bool isSequential() const override { return true; }

  private:
    std::size_t stagedBytes() const { return staged_.size() * sizeof(std::int16_t); }

    TAudioFeed& feed_;
    std::size_t frames_;
    std::vector<std::int16_t> staged_;
    // Starts as if the staged block were used up, so the first read fetches a block from the feed.
    std::size_t next_ = staged_.size() * sizeof(std::int16_t);
};

TQtAudioPlayer::TQtAudioPlayer(std::function<QAudioDevice()> findDevice) : findDevice_(std::move(findDevice))
{
    if (!findDevice_)
        findDevice_ = [] { return QMediaDevices::defaultAudioOutput(); };
}

TQtAudioPlayer::~TQtAudioPlayer()
{
    Stop();
}

void TQtAudioPlayer::Start(int sampleRate, int channels, TAudioFeed& feed)
{
    Stop();
    const QAudioDevice output = findDevice_();
    if (output.isNull())
        throw EngineError("No sound output device was found, so nothing can be played. Connect speakers or "
                          "headphones, or enable the sound output, and try again.");
    const QAudioFormat format = SixteenBitFormat(sampleRate, channels);
    if (!output.isFormatSupported(format))
        throw EngineError("The sound output device \"" + output.description().toStdString() +
                          "\" cannot play 16-bit sound at 44.1 kHz.");
    device_ = std::make_unique<TFeedDevice>(feed, sampleRate, channels);
    device_->open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(output, format);
    // Five blocks of 16-bit samples. For example, 44,100 Hz stereo gives 5 × 4,410 × 2 × 2 =
    // 88,200 bytes, half a second of sound.
    sink_->setBufferSize(BufferCount * sampleRate * BufferMilliseconds / 1000 * channels * 2);
    // volume_ is kept as a percentage, and the sink takes a fraction of 1.
    sink_->setVolume(volume_ / 100.0);
    sink_->start(device_.get());
    if (sink_->error() != QAudio::NoError) {
        // Tears the sink and device down before throwing, so a failed start leaves no half-opened
        // playback.
        Stop();
        throw EngineError("The sound output device \"" + output.description().toStdString() +
                          "\" could not be opened.");
    }
}

void TQtAudioPlayer::Stop()
{
    if (sink_)
        sink_->stop();
    // The sink goes first because it reads from device_.
    sink_.reset();
    device_.reset();
}

bool TQtAudioPlayer::Active() const
{
    return sink_ && sink_->state() != QAudio::StoppedState;
}

void TQtAudioPlayer::SetVolume(int volume)
{
    volume_ = volume;
    if (sink_)
        sink_->setVolume(volume / 100.0);
}
