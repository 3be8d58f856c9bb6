#pragma once

#ifdef ORVEL_HAVE_OUTDOOR_INDOOR

#include "engine/interface_texts.h"

class TFmIndoorOutDoorCalc;

// The outdoor-to-indoor calculator and its four dialogs in Chinese: the English structure
// on the Chinese table, then the Chinese wording. The print-preview hint and the file-name
// panel keep the texts the language before gave them. `t` must hold the Chinese table.
void SetChineseOutdoorIndoorTexts(TFmIndoorOutDoorCalc& w, const TInterfaceTexts& t);

#endif
