#pragma once

// The program's identity and the main window's state in the project file's
// header: "ProgramData" (version, release, evaluation standard, units, C and
// Ctr range, language) and "OrvelState" (pages, construction and glazing type,
// the two reference-shown flags).

#include "engine/program_state.h"

#include <pugixml.hpp>

// Appends "ProgramData" and then "OrvelState" to `parent` (the header) and
// returns "ProgramData". Reads ProgramVersion, ProgramRelease, Language and
// the two reference flags beside `state`.
pugi::xml_node WriteProgramDataXml(const TProgramState& state, pugi::xml_node parent);

// Reads "OrvelState" and then "ProgramData" from root child `i`: the state,
// the reference flags, FileVersion and FileRelease ("Language" is not read).
// Files of older releases lack the later values: each element is read up to
// its first missing value, and what follows keeps its value. A value that is
// malformed or out of range raises EngineError naming it, and then nothing is
// stored.
void ReadProgramDataXml(TProgramState& state, const pugi::xml_document& document, int i = 0);
