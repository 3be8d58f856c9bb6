#pragma once

// The main window as the user turns through it: every control once, then what shows on
// each construction type and page, on each results page and on each leak page.

#include "dump_text.h"

class TForm1;

void DumpMainWindowViews(TForm1& window, const DumpFolder& folder);

// What shows on the construction type and page in use, with the menus.
DumpLines ShownMainWindow(TForm1& window);
