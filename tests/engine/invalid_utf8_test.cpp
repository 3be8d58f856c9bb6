/*
 * Checks that ValidUtf8 turns every malformed UTF-8 byte into U+FFFD and keeps valid text as it
 * is. A second test reads an example project whose names hold invalid bytes through
 * ReadProjectDocument, writes it back with WriteProjectDocument and ProjectDocumentText, and
 * requires the saved text to be valid UTF-8 with the replacements kept.
 */
#include "engine/project_file.h"
#include "engine/text_helpers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

// The three-byte UTF-8 encoding of U+FFFD, the replacement character.
const std::string Replacement = "\xEF\xBF\xBD";

TEST(InvalidUtf8, EveryMalformedByteBecomesTheReplacementCharacter)
{
    struct Case {
        const char* what;
        std::string text;
        std::string valid;
    };
    // The expected results give one replacement for each byte of a rejected sequence. The cut
    // sequence E2 82 gives two, and an overlong or surrogate three-byte form gives three. A lead
    // byte followed by an ASCII byte gives one replacement, and the ASCII byte is kept.
    const Case cases[] = {
        {"plain and accented text stays", "Gipsplaat \xC3\xA9\xE2\x82\xAC \xF0\x9F\x98\x80",
         "Gipsplaat \xC3\xA9\xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"Latin-1 byte", "Pl\xE4tte", "Pl" + Replacement + "tte"},
        {"stray continuation byte", "a\x80z", "a" + Replacement + "z"},
        {"sequence cut by the end", "ab\xE2\x82", "ab" + Replacement + Replacement},
        {"sequence cut by an ASCII byte", "\xC3(", Replacement + "("},
        {"overlong slash", "\xC0\xAF", Replacement + Replacement},
        {"overlong three-byte form", "\xE0\x80\xAF", Replacement + Replacement + Replacement},
        {"surrogate", "\xED\xA0\x80", Replacement + Replacement + Replacement},
        {"above U+10FFFF", "\xF4\x90\x80\x80", Replacement + Replacement + Replacement + Replacement},
        {"bytes never used", "\xFE\xFF", Replacement + Replacement},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ValidUtf8(c.text), c.valid) << c.what;
}

std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file as raw bytes. A file that cannot be opened yields an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void ReplaceFirst(std::string& text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    // ASSERT_NE in a void helper returns only from the helper, so the calling test goes on with
    // the text unchanged.
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

// A project whose names hold invalid bytes is written back as valid UTF-8.
TEST(InvalidUtf8, AProjectWithInvalidNamesIsWrittenBackValid)
{
    std::string text = FileText(std::string(ORVEL_SOURCE_DIR) + "/data/examples/gypsum_board_12mm.oxl");
    ReplaceFirst(text, "<Name>Gypsum board 12.5 mm standard</Name>", "<Name>Gyps\xFF board \xC3(</Name>");
    ReplaceFirst(text, "<JobName></JobName>", "<JobName>Job \xE9t\xE9</JobName>");
    pugi::xml_document document;
    // The parse must succeed despite the invalid bytes, so the replacement is done by the project
    // reader and not by the parser.
    ASSERT_TRUE(document.load_string(text.c_str()));

    // "\xFF" and the cut pair "\xC3(" each give one replacement, and the "(" survives.
    const TProjectOpenResult read = ReadProjectDocument(document, TProject{});
    EXPECT_EQ(read.Project.Construction.Panels[0].Layers[0].Name,
              "Gyps" + Replacement + " board " + Replacement + "(");
    pugi::xml_document written;
    WriteProjectDocument(written, read.Project);
    const std::string saved = ProjectDocumentText(written);
    // If ValidUtf8 leaves the saved text unchanged, the written document is already valid UTF-8.
    EXPECT_EQ(ValidUtf8(saved), saved);
    EXPECT_NE(saved.find("Job " + Replacement + "t" + Replacement), std::string::npos);
}

} // namespace
