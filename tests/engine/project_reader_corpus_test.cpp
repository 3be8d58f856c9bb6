/*
 * Checks the project readers against the stored XML corpus. Every file is replayed through the
 * reader driver. A file written with decimal commas must yield the same records as its
 * decimal-point twin. A whole project and an older-format file must read to known values. The twin
 * files are compared by writing each record back out as text with the matching writer, so any
 * field the readers fill differently shows up as a text difference.
 */
#include "engine/construction_xml.h"
#include "engine/program_data_xml.h"

#include "tests/fuzz/corpus_files.h"
#include "tests/fuzz/project_reader_driver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

const std::filesystem::path Corpus = std::filesystem::path(ORVEL_SOURCE_DIR) / "tests" / "fuzz" / "corpus";

TEST(ProjectReaderCorpus, EveryReaderKeepsItsPromiseOnEveryFile)
{
    const CorpusReplay replay = ReplayCorpus(
        "corpus",
        [](const std::uint8_t* data, std::size_t size) {
            return project_reader_driver::ReadEverything(data, size);
        },
        [](const auto&) { return 0; });
    // At least six files must be replayed, so an empty or misplaced corpus folder fails instead of
    // passing with nothing read.
    EXPECT_GE(replay.Files, 6u);
}

pugi::xml_document Load(const char* name)
{
    pugi::xml_document document;
    // A failed load is reported with the file's name but still returns the empty document, so the
    // checks that follow fail too.
    EXPECT_TRUE(document.load_file((Corpus / name).c_str())) << name;
    return document;
}

TEST(ProjectReaderCorpus, CommaFileReadsAsThePointFile)
{
    const pugi::xml_document point = Load("small.oxl");
    const pugi::xml_document comma = Load("comma.oxl");
    using project_reader_driver::Text;
    // Both copies start from the same default record, so a difference in the written text can only
    // come from what the two files supplied.
    const auto both = [&](auto record, auto writer, auto reader) {
        auto fromPoint = record;
        auto fromComma = record;
        reader(fromPoint, point);
        reader(fromComma, comma);
        EXPECT_EQ(Text(fromPoint, writer), Text(fromComma, writer));
    };
    both(TSoundFieldSettings{}, WriteSoundFieldXml, [](auto& r, auto& d) { ReadSoundFieldXml(r, d, 0); });
    both(TPartition{}, WritePartitionXml, [](auto& r, auto& d) { ReadPartitionXml(r, d); });
    both(TPlate{}, WritePlateXml, [](auto& r, auto& d) { ReadPlateXml(r, d, 1); });
    both(TCavity{}, WriteCavityXml, [](auto& r, auto& d) { ReadCavityXml(r, d, 2); });
    both(TFacingMaterial{}, WriteFacingXml, [](auto& r, auto& d) { ReadFacingXml(r, d, 3); });
    both(TTriplePanel{}, WriteTriplePanelXml, [](auto& r, auto& d) { ReadTriplePanelXml(r, d, 4); });
    both(spectrum{}, WriteReferenceSpectrumXml, [](auto& r, auto& d) { ReadReferenceSpectrumXml(r, d, 5); });
}

TEST(ProjectReaderCorpus, WholeProjectReadsAtTheMainWindowsPositions)
{
    const pugi::xml_document document = Load("project.oxl");
    TProgramData data;
    ReadProgramDataXml(data, document, 0);
    EXPECT_EQ(data.Version, "8.0");
    EXPECT_EQ(data.State.GlazingType, 1);
    TPlate plate;
    for (int i = 1; i <= 42; ++i) {
        ReadPlateXml(plate, document, i);
        // Expected sort for each index, e.g. i = 8 gives (1 + 1) % 7 = 2 and i = 42 gives (6 + 5)
        // % 7 = 4.
        EXPECT_EQ(static_cast<int>(plate.Sort), ((i - 1) / 6 + (i - 1) % 6) % 7) << i;
    }
    TCavity cavity;
    for (int i = 2; i <= 9; ++i) {
        ReadCavityXml(cavity, document, i);
        // Indices 2 to 9 carry connections 0, 4, 8 and so on up to 28.
        EXPECT_EQ(cavity.Connection, (i - 2) * 4) << i;
    }
    TFacingMaterial facing;
    ReadFacingXml(facing, document, 10);
    EXPECT_TRUE(facing.Applied);
    TTriplePanel triple;
    ReadTriplePanelXml(triple, document, 13);
    EXPECT_EQ(triple.Cavity1.Connection, 29);
    spectrum reference{};
    ReadReferenceSpectrumXml(reference, document, 15);
    // Both reads go into the same array, so index 7 is checked after the second one.
    ReadReferenceSpectrumXml(reference, document, 16);
    EXPECT_EQ(reference[7], 52.0);

    TPanels old;
    ReadOldPlateXml(old, Load("older.oxl"), 1);
    EXPECT_EQ(old.Sort, MatType::Orthotropic);
    EXPECT_EQ(old.YoungsModulus2, 2.0e11);
}

} // namespace
