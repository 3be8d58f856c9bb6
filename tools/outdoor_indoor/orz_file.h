#pragma once

// The calculator's file (".orz"): line-oriented text with bracketed headings, lines ended
// by CR LF, numbers in fixed notation with the decimal point, right-aligned in fields of
// a minimum width. The file holds the inputs and the room and band levels; the results
// per element are computed again after an open.

#include "tools/outdoor_indoor/outdoor_indoor_data.h"

#include <string>
#include <string_view>

// The heading that ends the comment.
inline constexpr std::string_view IncidentLevelHeading = "[Incident Sound Level]";

// The whole file. A comment line that reads like the heading that ends the comment gets
// one more trailing blank, which the reader takes away again. A number that is not
// finite raises EngineError.
std::string WriteOrzText(const TOutdoorIndoorCalc& calc);

// Reads a whole file over a copy of `previous` (what the file does not hold keeps its
// value) and returns it. Headings are skipped by their place. A file that ends early
// (inside the comment or later), a value that is not a number, or a bandwidth, standard,
// facade shape, line-of-sight or absorption class out of its range raises EngineError
// naming what was wrong; nothing of `previous` changes.
TOutdoorIndoorCalc ReadOrzText(std::string_view text, const TOutdoorIndoorCalc& previous);
