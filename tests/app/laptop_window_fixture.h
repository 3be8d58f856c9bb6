#pragma once

// A main window started on the small test database at the size of a laptop screen, its
// message boxes recorded (or played by `Messages`), for the tests of the picture and of
// the dialogs it opens.

#include "window_test_support.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

template <typename Messages = RecordingMessages> class LaptopWindowTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        settings.Write("RegionAll", "1");
        settings.Write("ShowMessageChangeBaseFloorWarning", "0");
        services.Load = FillSmallDatabase;
        window = std::make_unique<TForm1>(state, settings, services.Services(), "en_AU.UTF-8");
        window->resize(1366, 768);
        window->show();
        QApplication::processEvents();
    }
    void TearDown() override { window.reset(); }

    Messages messages;
    MemorySettingsStore settings;
    CountingServices services;
    TOrvelState state;
    std::unique_ptr<TForm1> window;
};
