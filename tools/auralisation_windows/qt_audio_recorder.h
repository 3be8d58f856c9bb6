#pragma once

// Live microphone or line input through Qt Multimedia: mono 16-bit samples from the
// default input, handed on as they arrive.

#include "tools/auralisation/audio_devices.h"

#include <QAudioDevice>

#include <functional>
#include <memory>

class QAudioSource;
class QIODevice;

class TQtAudioRecorder : public TAudioRecorder {
  public:
    // `findDevice` gives the device to record from; the default asks the system for its input.
    explicit TQtAudioRecorder(std::function<QAudioDevice()> findDevice = {});
    ~TQtAudioRecorder() override;

    void Start(int sampleRate, Delivery deliver) override;
    void Stop() override;
    bool Active() const override;

  private:
    std::function<QAudioDevice()> findDevice_;
    std::unique_ptr<QAudioSource> source_;
    QIODevice* input_ = nullptr;
};
