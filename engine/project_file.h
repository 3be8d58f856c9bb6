#pragma once

// The project file (.oxl): a construction with its settings and job header
// as one XML document. The root "OrvelConstruction" holds, in
// this order: "Header" (program data and state, job, leak, rain, room, sound
// field), "Construction" ("Partition" and the 42 layers, six per panel), the
// eight cavities, the facing, the two joists, the triple construction, the
// floor covering and the two reference spectra. Reading finds the root's
// children and the layers by position, everything else by name.
//
// Files of release 7.0 kept nine layers of an older kind under
// "Construction" and only six cavities; they are read, never written.

#include "engine/connection_codes.h"
#include "engine/construction.h"
#include "engine/construction_records.h"
#include "engine/file_stamp.h"
#include "engine/floor_records.h"
#include "engine/frequency_bands.h"
#include "engine/job_info.h"
#include "engine/leak_models.h"
#include "engine/program_state.h"
#include "engine/rain_records.h"
#include "engine/short_string.h"
#include "engine/simple_room.h"
#include "engine/watched_file.h"

#include <pugixml.hpp>

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// The file-dialog filter and extension of project files.
inline constexpr const char* ProjectFileFilter = "Orvel data files (*.oxl)";
inline constexpr const char* ProjectFileExtension = "oxl";

// Root positions of the current layout.
constexpr int HeaderSection = 0;
constexpr int FirstCavitySection = 2;
constexpr int ProjectPlateCount = 42; // six layers of each of the seven panels

// The triple construction a project carries is the wall's: this one of a
// calculation's TriplePanels.
constexpr int ProjectTriplePanel = 1;

// What a project file holds: the construction, the pages and choices of the
// main window, whether the reference spectra are shown, and the wall's triple
// construction with the resonances of its last calculation.
struct TProject {
    TConstruction Construction;
    TProgramState State;
    bool ReferenceShown1 = false;
    bool ReferenceShown2 = false;
    TTriplePanel Triple;
    std::uint8_t Language = 0; // the interface language, written with the project, never read back
};

// A project file as read, with what the main window needs to know about it.
struct TProjectOpenResult {
    TProject Project;
    ShortString<4> Version; // of the program that wrote the file
    int Release = 0;
    std::array<TPanels, 10> OlderLayers; // a release 7.0 file's layers as it stored them
    bool OlderLayout = false;            // a release 7.0 file: nine older layers, six cavities
    bool FloorMigrationWarning = false;  // a timber floor of release 8.0.3 or older
    TFileStamp Stamp;                    // what the file held
};

// The project document of `project`. A value that is not a finite number
// raises EngineError naming it.
void WriteProjectDocument(pugi::xml_document& document, const TProject& project);
// Writes `project` to a temporary file beside `path`, renamed over it when
// complete, so a failure leaves an existing file whole. The text is read back
// first: a project that could not be opened again is not written (EngineError
// naming the value). Raises EngineError.
void SaveProjectFile(const std::filesystem::path& path, const TProject& project);
// The same, but a file another program changed since `watched` recorded it is replaced
// only when `askToReplace` agrees (SaveWatchedFile). Returns whether it wrote.
bool SaveProjectFile(TWatchedFile& watched, const std::filesystem::path& path, const TProject& project,
                     const std::function<bool()>& askToReplace);
// What a file saved now would carry of the construction: the project document
// without the program data, the pages shown and the job date. Equal
// fingerprints mean that saving would store the same construction. A value that
// cannot be written gives an empty fingerprint.
std::string ProjectFingerprint(const TProject& project);
// Reads a loaded project document, all or nothing: the result is built from
// a copy of `current` and returned only when every element was read. What the
// file does not hold (an older release's file) keeps what `current` holds;
// the version and release are the file's, empty and 0 when it names none. A
// missing element, a malformed value or a value out of range raises
// EngineError naming it.
TProjectOpenResult ReadProjectDocument(const pugi::xml_document& document, const TProject& current);
// Loads `path` and reads it as ReadProjectDocument. A file that cannot be read, is
// not a regular file (a named pipe is refused before it is read), is too large or is
// not well-formed XML raises EngineError naming the file.
TProjectOpenResult OpenProjectFile(const std::filesystem::path& path, const TProject& current);

// The document as the file's text, indented.
std::string ProjectDocumentText(const pugi::xml_document& document);

// Whether a file of this version and release with this first layer is a floor
// that the impact model of release 8.0.4 predicts differently.
bool NeedsFloorMigrationWarning(const std::string& version, int release, const TPlate& firstLayer,
                                int constructionType);

// The item of the wall frame-type groups for a cavity's connection; the
// suspended steel grid only for the first group. No item: the group keeps its
// choice. The int forms take the number a cavity stores.
std::optional<int> FrameTypeItem(ConnectionCode connection, bool firstGroup);
std::optional<int> FrameTypeItem(int connection, bool firstGroup);

// The item of the ceiling frame groups for a cavity's connection.
std::optional<int> CeilingFrameItem(ConnectionCode connection);
std::optional<int> CeilingFrameItem(int connection);
