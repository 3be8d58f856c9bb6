#pragma once

#include "app/program_settings.h"
#include "app/reference_spectra.h"
#include "databases/editor_state.h"
#include "engine/display_units.h"
#include "engine/program_state.h"

// The program's state as values, in one place. `main` owns one and hands it to the main
// window, which passes each window and service the parts it uses by reference; the engine
// and the list logic take what they read as parameters. A test makes its own, so two
// windows on two states hold two unit systems, two languages, two sets of lists.
struct TOrvelState {
    TEditorState Editor;
    TDisplayUnits Units;
    TProgramSettings ProgramSettings;
    TReferenceSpectra ReferenceSpectra;
    TProgramOptions Options;
};
