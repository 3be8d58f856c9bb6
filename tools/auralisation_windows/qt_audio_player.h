#pragma once

// Playback through Qt Multimedia: a sink on the default output pulls 100 ms buffers from
// the auralisation. A machine without an output device gets a message, and nothing waits.

#include "tools/auralisation/audio_devices.h"

#include <QAudioDevice>

#include <functional>
#include <memory>

class QAudioSink;
class TFeedDevice;

class TQtAudioPlayer : public TAudioPlayer {
  public:
    // `findDevice` gives the device to play on; the default asks the system for its output.
    explicit TQtAudioPlayer(std::function<QAudioDevice()> findDevice = {});
    ~TQtAudioPlayer() override;

    void Start(int sampleRate, int channels, TAudioFeed& feed) override;
    void Stop() override;
    bool Active() const override;
    void SetVolume(int volume) override;

  private:
    std::function<QAudioDevice()> findDevice_;
    std::unique_ptr<QAudioSink> sink_;
    std::unique_ptr<TFeedDevice> device_;
    int volume_ = 75;
};
