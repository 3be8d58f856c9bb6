/*
 * Checks that SetNotifier returns the notifier it replaces, and that Notify drops a message when
 * no notifier is installed.
 */
#include "engine/notifier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
struct RecordingNotifier : Notifier {
    std::vector<std::string> Messages;
    void Notify(const std::string& message) override { Messages.push_back(message); }
};
} // namespace

TEST(Notifier, NoticesReachTheInstalledNotifierAndAreDroppedWithoutOne)
{
    RecordingNotifier recorder;
    Notifier* before = SetNotifier(&recorder);
    Notify("first");
    EXPECT_EQ(SetNotifier(nullptr), &recorder);
    Notify("dropped");
    // Puts the earlier notifier back, so tests that run later see the same global state.
    SetNotifier(before);
    ASSERT_EQ(recorder.Messages.size(), 1u);
    EXPECT_EQ(recorder.Messages[0], "first");
}
