#pragma once

// The program's identity and the main window's state in the project file's
// header: "ProgramData" (version, release, evaluation standard, units, C and
// Ctr range, language) and "OrvelState" (pages, construction and glazing type,
// the two reference-shown flags).

#include "engine/program_state.h"
#include "engine/short_string.h"

#include <pugixml.hpp>

// What the header holds of the program and the main window: the window's
// state, whether the two reference spectra are shown, and the version and
// release of the program that wrote the file.
struct TProgramData {
    TProgramState State;
    bool ReferenceShown1 = false;
    bool ReferenceShown2 = false;
    ShortString<4> Version;
    int Release = 0;
    std::uint8_t Language = 0; // the interface language it was written in; never taken from a file
};

// Appends "ProgramData" and then "OrvelState" to `parent` (the header) and
// returns "ProgramData": this program's version, release (ProgramVersion,
// ProgramRelease), the language of `data`, and the state and reference flags of `data`;
// data.Version and data.Release are a read file's, not written.
pugi::xml_node WriteProgramDataXml(const TProgramData& data, pugi::xml_node parent);

// Reads "OrvelState" and then "ProgramData" from root child `i` into `data`:
// the state, the reference flags, the version and the release ("Language" is
// not read). Files of older releases lack the later values: each element is
// read up to its first missing value, and what follows keeps its value. A
// value that is malformed or out of range raises EngineError naming it, and
// then nothing is stored.
void ReadProgramDataXml(TProgramData& data, const pugi::xml_document& document, int i = 0);
