#pragma once

// Every dialog of the main window, opened by the control a user would press: the settings
// dialog with its small windows, the about box with its own, the element dialogs, the layer
// material dialog with its texture chooser, the property grid, the search prompt, the
// leak dialogs and picture, the report dialogs, the catalogue export, the comparison and
// area prompts and the listening dialogs.

#include "dump_text.h"

class TForm1;

void DumpMainWindowDialogs(TForm1& window, const DumpFolder& folder);
