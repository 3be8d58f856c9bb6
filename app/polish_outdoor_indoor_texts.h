#pragma once

#ifdef ORVEL_HAVE_OUTDOOR_INDOOR

#include "engine/interface_texts.h"

class TFmIndoorOutDoorCalc;

// The outdoor-to-indoor calculator: the English structure on the Polish table, then the
// Polish wording of its window, chart, settings and grid rows. The print-preview hint
// keeps the text it had.
void SetPolishOutdoorIndoorTexts(TFmIndoorOutDoorCalc& w, const TInterfaceTexts& t);

#endif
