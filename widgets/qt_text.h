#pragma once

// The program's texts are UTF-8 std::strings (the engine, the lists and the language tables
// use no Qt); a window shows them as QString.

#include <QString>

#include <string>

inline QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}
