#pragma once

#include "app/element_dialog_texts.h"

#include "engine/interface_texts.h"

class QWidget;

// The Traditional Chinese texts: the table, then every window. The switch applies English
// first, so whatever Chinese leaves alone reads English.
void SetChineseTexts();
// The Chinese texts of one window, with the table entries taken from `t` (which holds the Chinese table).
void SetChineseWindowTexts(QWidget* window, const TInterfaceTexts& t);

// The partition dialog's texts on Sewell's correction and edge damping, in Chinese.
TPanelDimensionsTexts ChinesePanelDimensionsTexts();
