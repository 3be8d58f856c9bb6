#pragma once

// The calculator's file (".crv"): sectioned text, lines ended by CR LF, numbers with the
// point. Reals stand right-aligned in fields of 25 characters with 17 decimals; a value
// that fills its whole field gets one blank before it, so that it never runs into the
// value before it. Names are written as UTF-8.

#include "tools/composite_tl_data.h"

#include "engine/file_stamp.h"
#include "engine/job_info.h"
#include "engine/watched_file.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

// A composite file holds about 15 kilobytes; a larger one is refused before it is read.
inline constexpr std::uintmax_t CompositeFileSizeLimit = 1u << 20;

// Files of this version number and below hold 10 elements in the older layout.
inline constexpr int LastTenElementFileVersion = 6404;

// What a file holds beside the calculator's records: the header line's name and the
// version line of the program that wrote it.
struct TCompositeFileHeader {
    std::string FileName;       // the file's name without its folder
    std::string ProgramVersion; // e.g. "8.0"
    int ProgramRelease = 0;
};

// The whole file.
std::string CompositeFileText(const TCompositeTL& composite, const TJobInfo& job, const TCompositeFileHeader& header);

// The sections after the job record: calculation type to the in-use flags, the last line
// without its line break.
std::string CompositeSectionsText(const TCompositeTL& composite);

// Writes the file whole or not at all; a file another program changed since `watched`
// recorded it is replaced only when `askToReplace` agrees (SaveWatchedFile). Returns
// whether it wrote. Raises EngineError naming the file on failure.
bool SaveCompositeFile(TWatchedFile& watched, const std::filesystem::path& path, const TCompositeTL& composite,
                       const TJobInfo& job, const TCompositeFileHeader& header,
                       const std::function<bool()>& askToReplace);

// Reads a file of either layout over the records as they stand: the values the file
// holds replace theirs, `LoadedFileVersion` is set, names are cut to 13 characters and a
// calculation type other than 0 or 1 leaves the current one. A file of the older layout
// fills lines 1 to 10 and empties lines 11 to 14. A file that cannot be read, holds an
// area that is negative or larger than the largest element area, or a transmission loss
// larger than the largest element loss in any band it stores, raises EngineError naming
// the element (and the band) and changes nothing; so does a file larger than the limit.
// Opening gives the stamp of what the file held.
void ReadCompositeFile(std::istream& in, TCompositeTL& composite, TJobInfo& job);
TFileStamp OpenCompositeFile(const std::filesystem::path& path, TCompositeTL& composite, TJobInfo& job);
