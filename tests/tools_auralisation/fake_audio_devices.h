#pragma once

// Stand-ins for the sound devices: the player is pulled by the test, the recorder fed by
// it, and the built-in recordings come from data/recordings.

#include "tools/auralisation/auralisation.h"

#include "engine/engine_error.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

class FakePlayer : public TAudioPlayer {
  public:
    // When set, Start throws before anything is counted or stored, so Starts, Channels and Active
    // keep their earlier values.
    bool FailToStart = false;
    int Starts = 0;
    int Channels = 0;
    // Every SetVolume call appends, so the vector holds the whole history in call order.
    std::vector<int> Volumes;

    void Start(int, int channels, TAudioFeed& feed) override
    {
        if (FailToStart)
            throw EngineError("No sound output device was found.");
        ++Starts;
        Channels = channels;
        // Storing the feed is what makes Active true and lets Pull reach it. Stop clears it.
        feed_ = &feed;
    }
    void Stop() override { feed_ = nullptr; }
    bool Active() const override { return feed_ != nullptr; }
    void SetVolume(int volume) override { Volumes.push_back(volume); }

    // One buffer as the device would ask for it.
    std::vector<std::int16_t> Pull(std::size_t frames = TAuralisation::PlayerBufferSamples)
    {
        // The buffer size is frames times the channel count from the last Start, so before any
        // Start the buffer is empty. With no feed, after Stop, the zero-filled buffer comes back
        // unchanged.
        std::vector<std::int16_t> buffer(frames * static_cast<std::size_t>(Channels));
        if (feed_)
            feed_->PlayerData(buffer.data(), frames);
        return buffer;
    }

  private:
    TAudioFeed* feed_ = nullptr;
};

class FakeRecorder : public TAudioRecorder {
  public:
    void Start(int, Delivery deliver) override { deliver_ = std::move(deliver); }
    void Stop() override { deliver_ = nullptr; }
    // Active while a callable delivery is held. Stop resets it to empty.
    bool Active() const override { return static_cast<bool>(deliver_); }
    void Deliver(const std::vector<std::int16_t>& samples)
    {
        // Samples pushed while stopped are dropped, not queued.
        if (deliver_)
            deliver_(samples.data(), samples.size());
    }

  private:
    Delivery deliver_;
};

inline std::string FileBytes(const std::string& path)
{
    // A file that cannot be opened yields an empty string rather than an error.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An auralisation on stand-in devices, remembering which recordings it asked for.
struct FakeAuralisation {
    FakePlayer* Player = nullptr;
    FakeRecorder* Recorder = nullptr;
    // The callbacks below capture these shared pointers rather than this object, so the log
    // vectors do not depend on the struct's address.
    std::shared_ptr<std::vector<std::string>> RecordingsAsked = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<std::vector<std::string>> Messages = std::make_shared<std::vector<std::string>>();
    std::unique_ptr<TAuralisation> Audio;

    FakeAuralisation()
    {
        auto player = std::make_unique<FakePlayer>();
        auto recorder = std::make_unique<FakeRecorder>();
        // The raw pointers are taken before the unique_ptrs are moved away, so they point at the
        // very objects Audio now owns.
        Player = player.get();
        Recorder = recorder.get();
        auto asked = RecordingsAsked;
        Audio = std::make_unique<TAuralisation>(TAuralisationDevices{
            std::move(player), std::move(recorder), [asked](const std::string& name) {
                asked->push_back(name);
                // The name is logged before the file is read, so a missing recording still shows
                // up as asked.
                return FileBytes(std::string(ORVEL_SOURCE_DIR) + "/data/recordings/" + name + ".wav");
            }});
        auto messages = Messages;
        Audio->ShowMessage = [messages](const std::string& text) { messages->push_back(text); };
    }
};
