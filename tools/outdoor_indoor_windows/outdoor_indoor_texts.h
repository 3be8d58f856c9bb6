#pragma once

// The English texts of the outdoor-to-indoor calculator and its dialogs, and the
// calculator's own texts, taken from the interface text table where they are entries.

#include "engine/interface_texts.h"

class TFmIndoorOutDoorCalc;

void SetEnglishOutdoorIndoorTexts(TFmIndoorOutDoorCalc& calculator, const TInterfaceTexts& t);
