#pragma once

#include "engine/notifier.h"

// Shows the engine's notices in the message boxes in use.
class MessageBoxNotifier : public Notifier {
  public:
    void Notify(const std::string& message) override;
};

// The title of the program's message boxes.
inline constexpr const char* MessageTitle = "Orvel";
