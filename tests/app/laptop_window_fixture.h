#pragma once

// A main window started on the small test database at the size of a laptop screen, its
// message boxes recorded (or played by `Messages`), for the tests of the picture and of
// the dialogs it opens.

#include "main_window_fixture.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

template <typename Messages = RecordingMessages> class LaptopWindowTest : public MainWindowTest {
  protected:
    void SetUp() override
    {
        settings.Write("ShowMessageChangeBaseFloorWarning", "0");
        OpenWindow("en_AU.UTF-8", [](TForm1& form) { form.resize(1366, 768); });
    }

    // Made after the recorder the window tests share, so that these are the boxes shown.
    Messages messages;
};
