#pragma once

#include "languages/window_text_table.h"

#include <cstdint>
#include <span>

namespace window_texts {

// The rows of the materials editor and its small windows (region settings, a record's
// regions, the texture chooser) in each complete language, over the English texts the
// editor's windows set themselves. Empty for English and for a language that gives the
// editor no texts.
std::span<const WindowTable> EditorWindowTables(std::uint8_t language);

// Whether the language names the editor's glazing page as the main window names its own;
// the porous-material page always takes the main window's name.
bool EditorGlazingPageFromMainWindow(std::uint8_t language);

} // namespace window_texts
