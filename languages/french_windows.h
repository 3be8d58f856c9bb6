#pragma once

#include "languages/window_text_table.h"

namespace window_texts {

// The French rows of the windows whose texts are tables, over the English rows.
std::span<const WindowTable> FrenchWindowTables();

} // namespace window_texts
