#pragma once

#include "app/program_settings.h"
#include "app/reference_spectra.h"
#include "databases/editor_state.h"
#include "engine/display_units.h"
#include "engine/file_locations.h"
#include "engine/loaded_lists.h"
#include "engine/program_state.h"

#include <memory>

// The program's state as values, in one place. `main` owns one and hands it to the main
// window, which passes each window and service the parts it uses by reference; the engine
// and the list logic take what they read as parameters. A test makes its own, so two
// windows on two states hold two unit systems, two languages, two sets of lists.
struct TOrvelState {
    TEditorState Editor;
    // Where the database lists live; filled at start-up, changed by the user-list dialog.
    TFileLocations Files;
    TDisplayUnits Units;
    TProgramSettings ProgramSettings;
    TReferenceSpectra ReferenceSpectra;
    TProgramOptions Options;
    // The loaded database lists are megabytes: made once on the heap with the state, never
    // copied or replaced; everything that uses them takes `Lists` by reference.
    const std::unique_ptr<TLoadedLists> OwnedLists = std::make_unique<TLoadedLists>();
    TLoadedLists& Lists = *OwnedLists;
};
