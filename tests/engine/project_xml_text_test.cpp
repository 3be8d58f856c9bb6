// A project whose names hold characters XML 1.0 forbids is written as strict XML.

#include "engine/project_file.h"

#include "tests/fixtures/example_constructions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

namespace {

const std::string Replacement = "\xEF\xBF\xBD";

// Whether a file holds only what a strict XML 1.0 reader accepts: no control characters
// other than tab, line feed and carriage return, no U+FFFE or U+FFFF, and no character
// references (pugixml would write a control character as one).
bool StrictXml(const std::string& text, std::string& fault)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') {
            fault = "control character " + std::to_string(c) + " at " + std::to_string(i);
            return false;
        }
    }
    for (const std::string& bad : {std::string("&#"), std::string("\xEF\xBF\xBE"), std::string("\xEF\xBF\xBF")})
        if (const auto at = text.find(bad); at != std::string::npos) {
            fault = "'" + text.substr(at, 8) + "' at " + std::to_string(at);
            return false;
        }
    return true;
}

TEST(ProjectXmlText, AProjectWithControlCharactersInItsNamesIsStrictXml)
{
    TProject project;
    project.Construction = examples::SetUpExample(examples::Example::SteelStudWall).Construction;
    TConstruction& c = project.Construction;
    c.Panels[0].Layers[0].Name = std::string("Board\x01") + "13";
    c.Panels[0].Layers[0].SideA.Name = "Side\xEF\xBF\xBE";
    c.Cavities[0].Absorber.Description = std::string("Wool\x02");
    c.CurrentJob.JobName = std::string("Job\x1B");
    c.CurrentJob.Notes = {std::string("note\x07"), "second \xE4"};
    c.CurrentFloorCover.Name = std::string("Carpet\x0C");

    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("orvel_xml_text_" + std::to_string(::getpid()) + ".oxl");
    SaveProjectFile(path, project);
    std::ifstream in(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string fault;
    EXPECT_TRUE(StrictXml(text, fault)) << fault;

    const TProjectOpenResult opened = OpenProjectFile(path, TProject{});
    std::filesystem::remove(path);
    const TConstruction& read = opened.Project.Construction;
    EXPECT_EQ(read.Panels[0].Layers[0].Name, "Board13");
    EXPECT_EQ(read.Panels[0].Layers[0].SideA.Name.str(), "Side");
    EXPECT_EQ(read.Cavities[0].Absorber.Description, "Wool");
    EXPECT_EQ(read.CurrentJob.JobName.str(), "Job");
    EXPECT_EQ(read.CurrentFloorCover.Name.str(), "Carpet");
    ASSERT_EQ(read.CurrentJob.Notes.size(), 2u);
    EXPECT_EQ(read.CurrentJob.Notes[0], "note");
    EXPECT_EQ(read.CurrentJob.Notes[1], "second " + Replacement);
}

} // namespace
