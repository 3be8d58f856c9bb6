#pragma once

#include "engine/display_units.h"
#include "engine/interface_texts.h"
#include "tests/fixtures/scripted_messages.h"

#include <QApplication>

// The one application object of the window tests (offscreen), with the English texts.
QApplication& TestApplication();

// The English interface texts with the unit labels of `units` (metric unless told).
TInterfaceTexts EnglishTexts(const TDisplayUnits& units = {});

// Message boxes that record what they would show and answer from a script.
using RecordingMessages = ScriptedMessages;
