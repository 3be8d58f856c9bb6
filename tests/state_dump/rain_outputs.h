#pragma once

// The texts that follow the rain output the settings dialog offers (sound intensity, sound
// power, sound pressure): the level title of the text table, which the roof's results
// chart and the reports print. Under each output, chosen in the settings dialog: the text
// table, the settings dialog, and the roof example shown: its construction report and the
// main window on each of the roof's pages.

#include "dump_text.h"

class TForm1;

void DumpRainOutputs(TForm1& window, const DumpFolder& folder);
