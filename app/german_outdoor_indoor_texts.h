#pragma once

#ifdef ORVEL_HAVE_OUTDOOR_INDOOR

#include "engine/interface_texts.h"

class TFmIndoorOutDoorCalc;

// The outdoor-to-indoor calculator in German: the English structure on the German table, then
// the German wording.
void SetGermanOutdoorIndoorTexts(TFmIndoorOutDoorCalc& w, const TInterfaceTexts& t);

#endif
