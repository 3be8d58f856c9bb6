#pragma once

#include "languages/window_text_table.h"

namespace window_texts {

// The Traditional Chinese rows of the windows whose texts are tables.
std::span<const WindowTable> ChineseWindowTables();

} // namespace window_texts
