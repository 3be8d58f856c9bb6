#pragma once

#ifdef ORVEL_HAVE_OUTDOOR_INDOOR

#include "engine/interface_texts.h"

class TFmIndoorOutDoorCalc;

// The outdoor-to-indoor calculator: the English structure on the Spanish table, then the
// Spanish wording. The menus show "Salir" and "Pegar", words the table later sets back to
// English; the typical reverberation times keep their English text.
void SetSpanishOutdoorIndoorTexts(TFmIndoorOutDoorCalc& w, const TInterfaceTexts& t);

#endif
