#pragma once

// A window's controls as dump lines: each object with an object name (and each unnamed
// one that shows a text) under its path of object names, with its class, whether it is
// shown and enabled, and its texts. Sorted by path, so that only a change of what a
// control shows or holds moves a line.

#include "dump_text.h"
#include "widget_texts.h"

class QWidget;

// A list whose items a list above it already showed names that list instead of
// repeating them.
DumpLines DumpWindow(QWidget* window, DumpScope scope = DumpScope::Everything);
