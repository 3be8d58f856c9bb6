#pragma once

// Results that the floor-covering and tapping-machine models leave for the
// windows and reports to show.

#include <string>

// The single-number improvement of the last rated covering, e.g. "ΔLw  22".
extern std::string FloorCoverRatingLabel;
// The contact resonance of the tapping hammer on the floor surface: "UC" (under-
// critically damped) or "OC" (over-critically damped) followed by its frequency.
extern std::string CoverResonanceText;
extern double CoverResonanceFrequency; // Hz
