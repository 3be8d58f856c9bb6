#pragma once

#include "languages/window_text_table.h"

namespace window_texts {

// The English rows of the windows whose texts are tables.
std::span<const WindowTable> EnglishWindowTables();

} // namespace window_texts
