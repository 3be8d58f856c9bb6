#pragma once

#include "tests/fixtures/scripted_messages.h"

#include <QApplication>

// The one application object of the window tests (offscreen), with the English texts.
QApplication& TestApplication();

// Message boxes that record what they would show and answer from a script.
using RecordingMessages = ScriptedMessages;
