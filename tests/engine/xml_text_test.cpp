/*
 * Checks that XmlText drops characters XML 1.0 does not allow: control bytes other than tab, line
 * feed and carriage return, embedded zero bytes, and U+FFFE and U+FFFF. It keeps accented and
 * multibyte text and turns a malformed byte into U+FFFD.
 */
#include "engine/xml_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(XmlText, LeavesOutWhatXmlOneDoesNotAllow)
{
    using namespace std::string_literals;
    struct Case {
        const char* what;
        // A std::string rather than a char pointer lets the zero-byte case keep the bytes that
        // follow the zero.
        std::string text;
        std::string written;
    };
    const Case cases[] = {
        {"plain and accented text stays", "Gipsplaat \xC3\xA9\xE2\x82\xAC \xF0\x9F\x98\x80",
         "Gipsplaat \xC3\xA9\xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"tab, line feed and carriage return stay", "a\tb\nc\rd", "a\tb\nc\rd"},
        {"start of heading", "Board\x01 12", "Board 12"},
        {"escape and form feed", "\x1B[1mBoard\x0C", "[1mBoard"},
        {"a zero byte does not end the text", "Gyps\0um"s, "Gypsum"},
        {"U+FFFE and U+FFFF", "A\xEF\xBF\xBE" "B\xEF\xBF\xBF" "C", "ABC"},
        {"U+FFFD, the last allowed character before them, stays", "A\xEF\xBF\xBD", "A\xEF\xBF\xBD"},
        {"a malformed byte becomes U+FFFD", "Pl\xE4tte", "Pl\xEF\xBF\xBDtte"},
        {"a text of nothing but refused characters", "\x01\x02\xEF\xBF\xBE", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(XmlText(c.text), c.written) << c.what;
}

} // namespace
