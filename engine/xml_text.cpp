#include "engine/xml_text.h"

#include "engine/text_helpers.h"

#include <utility>

namespace {

// The code point a well-formed UTF-8 sequence starts with, and its length.
std::pair<char32_t, std::size_t> Decode(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {lead, 1};
    if (lead < 0xE0)
        return {static_cast<char32_t>(((lead & 0x1F) << 6) | (byte(1) & 0x3F)), 2};
    if (lead < 0xF0)
        return {static_cast<char32_t>(((lead & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F)), 3};
    return {static_cast<char32_t>(((lead & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) |
                                  (byte(3) & 0x3F)),
            4};
}

bool AllowedInXml(char32_t c)
{
    if (c < 0x20)
        return c == '\t' || c == '\n' || c == '\r';
    return c != 0xFFFE && c != 0xFFFF;
}

} // namespace

std::string XmlText(std::string_view text)
{
    const std::string valid = ValidUtf8(text);
    std::string allowed;
    allowed.reserve(valid.size());
    std::string_view rest = valid;
    while (!rest.empty()) {
        const auto [c, length] = Decode(rest);
        if (AllowedInXml(c))
            allowed.append(rest.substr(0, length));
        rest.remove_prefix(length);
    }
    return allowed;
}
