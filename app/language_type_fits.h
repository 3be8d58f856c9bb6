#pragma once

#include <cstdint>

class QWidget;

// What a language's longer words or denser characters need besides their texts: smaller or
// larger type, a second line. Applied after the language's rows; other windows are left alone.
void FitLanguageType(QWidget* window, std::uint8_t language);
