/*
 * Filters text for an XML 1.0 document. XmlText first repairs the bytes with ValidUtf8, then scans
 * byte by byte, dropping refused control bytes and the three-byte forms of U+FFFE and U+FFFF.
 */
#include "engine/xml_text.h"

#include "engine/text_helpers.h"

namespace {

// U+FFFE and U+FFFF in UTF-8.
bool IsNonCharacter(std::string_view text, std::size_t at)
{
    return text.size() - at >= 3 && static_cast<unsigned char>(text[at]) == 0xEF &&
           static_cast<unsigned char>(text[at + 1]) == 0xBF &&
           (static_cast<unsigned char>(text[at + 2]) == 0xBE || static_cast<unsigned char>(text[at + 2]) == 0xBF);
}

bool IsRefusedControl(unsigned char byte)
{
    return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r';
}

} // namespace

std::string XmlText(std::string_view text)
{
    const std::string valid = ValidUtf8(text);
    std::string allowed;
    allowed.reserve(valid.size());
    for (std::size_t i = 0; i < valid.size(); ++i) {
        if (IsRefusedControl(static_cast<unsigned char>(valid[i])))
            continue;
        if (IsNonCharacter(valid, i)) {
            // Skips the noncharacter's two remaining bytes; the loop's own increment passes the
            // first.
            i += 2;
            continue;
        }
        allowed += valid[i];
    }
    return allowed;
}
