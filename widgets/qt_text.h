#pragma once

// The program's texts are UTF-8 std::strings (the engine, the lists and the language tables
// use no Qt); a window shows them as QString.

#include <QString>

#include <string_view>

inline QString Q(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
