#pragma once

#include "languages/window_text_table.h"

namespace window_texts {

// The Polish rows of the windows whose texts are tables, over the English rows.
std::span<const WindowTable> PolishWindowTables();

} // namespace window_texts
