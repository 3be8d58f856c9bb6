/*
 * Records mono 16-bit audio from an input device through a Qt audio source and passes each batch
 * of samples to a delivery callback whenever the device signals that data is ready. Start replaces
 * any running recording, opens the device and connects the ready-read handler. Stop tears the
 * source down, and the destructor calls it. The device comes from a function, by default the
 * system's default input.
 */
#include "tools/auralisation_windows/qt_audio_recorder.h"

#include "tools/auralisation_windows/audio_format.h"

#include "engine/engine_error.h"

#include <QAudioFormat>
#include <QAudioSource>
#include <QIODevice>
#include <QMediaDevices>

#include <vector>

TQtAudioRecorder::TQtAudioRecorder(std::function<QAudioDevice()> findDevice)
    : findDevice_(std::move(findDevice))
{
    if (!findDevice_)
        findDevice_ = [] { return QMediaDevices::defaultAudioInput(); };
}

TQtAudioRecorder::~TQtAudioRecorder()
{
    Stop();
}

void TQtAudioRecorder::Start(int sampleRate, Delivery deliver)
{
    // Stopping first means a second Start replaces the running source and its connection rather
    // than adding another.
    Stop();
    const QAudioDevice input = findDevice_();
    if (input.isNull())
        throw EngineError("No sound input device (microphone or line in) was found, so there is nothing to "
                          "listen to. Choose another sound source.");
    const QAudioFormat format = SixteenBitFormat(sampleRate, 1);
    source_ = std::make_unique<QAudioSource>(input, format);
    // 100 ms is sampleRate / 10 samples of 2 bytes; at 48000 Hz this gives 5 * 48000 / 10 * 2 =
    // 48000 bytes.
    source_->setBufferSize(5 * sampleRate / 10 * 2); // five buffers of 100 ms
    input_ = source_->start();
    if (!input_ || source_->error() != QAudio::NoError) {
        // Resetting the half-opened source before throwing leaves the recorder inactive.
        Stop();
        throw EngineError("The sound input device \"" + input.description().toStdString() +
                          "\" could not be opened.");
    }
    // The source is the connection's context object, so destroying it in Stop also drops this
    // handler.
    QObject::connect(input_, &QIODevice::readyRead, source_.get(), [this, deliver = std::move(deliver)] {
        const QByteArray bytes = input_->readAll();
        // An odd trailing byte is dropped: 5 bytes give 2 samples.
        std::vector<std::int16_t> samples(static_cast<std::size_t>(bytes.size()) / 2);
        std::memcpy(samples.data(), bytes.constData(), samples.size() * 2);
        if (!samples.empty())
            deliver(samples.data(), samples.size());
    });
}

void TQtAudioRecorder::Stop()
{
    if (source_)
        source_->stop();
    source_.reset();
    // input_ came from the source just released, so it is cleared rather than left pointing at it.
    input_ = nullptr;
}

bool TQtAudioRecorder::Active() const
{
    return source_ && source_->state() != QAudio::StoppedState;
}
