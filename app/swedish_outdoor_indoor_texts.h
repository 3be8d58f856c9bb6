#pragma once

#ifdef ORVEL_HAVE_OUTDOOR_INDOOR

#include "engine/interface_texts.h"

class TFmIndoorOutDoorCalc;

// The outdoor-to-indoor calculator in Swedish: the English structure on the Swedish table, then
// the Swedish wording.
void SetSwedishOutdoorIndoorTexts(TFmIndoorOutDoorCalc& w, const TInterfaceTexts& t);

#endif
