#pragma once

#include "engine/interface_texts.h"

class QWidget;

// The Traditional Chinese texts: the table, then every window. The switch applies English
// first, so whatever Chinese leaves alone reads English.
void SetChineseTexts();
// The Chinese texts of one window, with the table entries taken from `t` (which holds the Chinese table).
void SetChineseWindowTexts(QWidget* window, const TInterfaceTexts& t);

// The Chinese texts of the main window's controls, with its four larger fonts; `t` must
// hold the Chinese table.
void SetChineseMainWindowTexts(QWidget* form, const TInterfaceTexts& t);
