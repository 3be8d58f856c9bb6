#pragma once

// The calculator's file (".orz"): line-oriented text with bracketed headings, lines ended
// by CR LF, numbers in fixed notation with the decimal point, right-aligned in fields of
// a minimum width. The file holds the inputs and the room and band levels; the results
// per element are computed again after an open.

#include "tools/outdoor_indoor/outdoor_indoor_data.h"

#include "engine/file_stamp.h"
#include "engine/watched_file.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

// The heading that ends the comment.
inline constexpr std::string_view IncidentLevelHeading = "[Incident Sound Level]";

// The whole file. A comment line that reads like the heading that ends the comment gets
// one more trailing blank, which the reader takes away again. An input takes more
// decimals than its field has when it needs them to read back as it is held; the room
// levels, results an open calculates again, keep the decimal of their fields. A number
// that is not finite raises EngineError.
std::string WriteOrzText(const TOutdoorIndoorCalc& calc);

// Reads a whole file over a copy of `previous` (what the file does not hold keeps its
// value, but for the results an open calculates again, which start as a new calculation's)
// and returns it. Headings are skipped by their place. A file that ends early
// (inside the comment or later), a value that is not a number, a value the calculation
// uses outside its plausible range, or a bandwidth, standard, facade shape, line-of-sight
// or absorption class out of its range raises EngineError naming what was wrong; nothing
// of `previous` changes.
TOutdoorIndoorCalc ReadOrzText(std::string_view text, const TOutdoorIndoorCalc& previous);

// ReadOrzText of the file at `path`; `stamp` (when given) receives the stamp of what it
// held. A file larger than OutdoorIndoorFileSizeLimit is refused before it is read. Every
// refusal raises EngineError "Cannot open <path>: <reason>".
TOutdoorIndoorCalc OpenOrzFile(const std::filesystem::path& path, const TOutdoorIndoorCalc& previous,
                               TFileStamp* stamp = nullptr);

// Writes the file whole or not at all; a file another program changed since `watched`
// recorded it is replaced only when `askToReplace` agrees (SaveWatchedFile). Returns
// whether it wrote. Raises EngineError.
bool SaveOrzFile(TWatchedFile& watched, const std::filesystem::path& path, const TOutdoorIndoorCalc& calc,
                 const std::function<bool()>& askToReplace);
