#pragma once

// Element texts with one child changed, for the tests of what a reader refuses.

#include <string>

// `children` with the child element `child` holding `text` instead, or left out when `text`
// is null.
inline std::string WithChildText(std::string children, const char* child, const char* text)
{
    const std::string open = "<" + std::string(child) + ">";
    const std::string close = "</" + std::string(child) + ">";
    const auto begin = children.find(open);
    const auto end = children.find(close) + close.size();
    children.replace(begin, end - begin, text ? open + text + close : "");
    return children;
}
