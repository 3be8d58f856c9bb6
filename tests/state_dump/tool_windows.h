#pragma once

// The windows beside the main window, opened from it: the composite calculator with three
// predicted elements, its closing question and report dialogs; the outdoor-to-indoor
// calculator with a transmission loss taken from the main window, its four dialogs and its
// report preview; the materials editor with its texture, search, region and preview
// windows; the progress window the database reloads report in.

#include "dump_text.h"

class TForm1;

// The composite report of both pages goes to `reports`.
void DumpCompositeCalculator(TForm1& window, const DumpFolder& folder, const DumpFolder& reports);
void DumpOutdoorIndoorCalculator(TForm1& window, const DumpFolder& folder);
void DumpMaterialsEditor(TForm1& window, const DumpFolder& folder);

// The example projects the composite calculator and the reports are shown with.
QString ExampleProject(const char* name);
