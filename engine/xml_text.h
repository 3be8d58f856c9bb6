#pragma once

// Text as an XML 1.0 document may hold it. A name read from a file or typed by
// the user can carry control characters (U+0001, an escape, a form feed) or the
// noncharacters U+FFFE and U+FFFF; written as they are, or as character
// references, they make a file that strict XML readers refuse.

#include <string>
#include <string_view>

// The text as valid UTF-8 (malformed bytes become U+FFFD) without the characters
// XML 1.0 does not allow: every control character except tab, line feed and
// carriage return, and U+FFFE and U+FFFF are left out.
std::string XmlText(std::string_view text);
