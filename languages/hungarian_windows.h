#pragma once

#include "languages/window_text_table.h"

namespace window_texts {

// The Hungarian rows: a partial translation, laid over the texts of the complete language
// beneath it, never over English again.
std::span<const WindowTable> HungarianWindowTables();

} // namespace window_texts
