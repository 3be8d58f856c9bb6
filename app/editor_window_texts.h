#pragma once

// The texts of the materials editor and of its region, record-region and texture windows.

#include "engine/interface_texts.h"
#include "engine/program_state.h"

#include <cstdint>

class QWidget;

// The English texts of `window` when it is one of the editor's windows, from `t` where they
// are its entries; false when it is none of them.
bool SetEnglishEditorWindowTexts(QWidget* window, const TInterfaceTexts& t);

// The texts of interface language `language` (its low seven bits) on `window`, when it is one
// of the editor's windows, over the English ones; `t` holds that language's table, rows
// apply under `conditions`. A language with no editor texts leaves the window as it is.
void SetEditorWindowLanguageTexts(QWidget* window, std::uint8_t language, const TInterfaceTexts& t,
                                  std::uint32_t conditions);

// The language of `options`, with table entries from `texts`, on an editor window made after
// it was applied, and on the windows it owns.
void SetLanguageEditorWindows(QWidget* window, const TInterfaceTexts& texts, const TProgramOptions& options);
