#pragma once

#include <string>
#include <string_view>

// Text as an XML 1.0 document may hold it, for every name and text a file is
// written with: bytes that are not UTF-8 become U+FFFD, and the characters XML 1.0
// does not allow (the control characters other than tab, line feed and carriage
// return, and U+FFFE and U+FFFF) are dropped, so that a strict XML reader, ours or
// another program's, accepts the file. Other text comes back unchanged.
std::string XmlText(std::string_view text);
