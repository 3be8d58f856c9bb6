#pragma once

// The sound devices auralisation plays on and records from, behind interfaces of our own:
// the program puts the platform's in place, tests their stand-ins. No device is touched
// before a start.

#include <cstddef>
#include <cstdint>
#include <functional>

// What a player pulls its buffers from.
class TAudioFeed {
  public:
    virtual ~TAudioFeed() = default;
    // Fills `out` with `frames` frames of interleaved 16-bit samples.
    virtual void PlayerData(std::int16_t* out, std::size_t frames) = 0;
};

class TAudioPlayer {
  public:
    virtual ~TAudioPlayer() = default;
    // Starts pulling 16-bit buffers from `feed`. Raises EngineError with a message for the
    // user when there is no device to play on or it cannot be opened; nothing waits.
    virtual void Start(int sampleRate, int channels, TAudioFeed& feed) = 0;
    virtual void Stop() = 0;
    virtual bool Active() const = 0;
    // 0 to 100.
    virtual void SetVolume(int volume) = 0;
};

class TAudioRecorder {
  public:
    using Delivery = std::function<void(const std::int16_t* samples, std::size_t count)>;
    virtual ~TAudioRecorder() = default;
    // Starts recording mono 16-bit samples handed to `deliver` as they arrive. Raises
    // EngineError as the player does.
    virtual void Start(int sampleRate, Delivery deliver) = 0;
    virtual void Stop() = 0;
    virtual bool Active() const = 0;
};
