#pragma once

#include "engine/interface_texts.h"

#include <cstdint>

class QWidget;

// The index of Hungarian, the partial translation.
inline constexpr std::uint8_t HungarianLanguage = 7;

// The Hungarian texts: the construction vocabulary of the table, then the few controls
// of the main window and the absorber dialog that Hungarian translates. Everything else
// keeps what the language applied before left.
void SetHungarianTexts();
// The Hungarian texts of one window (the main window or an absorber dialog; other windows
// are left alone), from the table as it stands.
void SetHungarianWindowTexts(QWidget* window);

// The Hungarian texts of the main window's controls; `t` must hold the Hungarian table.
void SetHungarianMainWindowTexts(QWidget* form, const TInterfaceTexts& t);
