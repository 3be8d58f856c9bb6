/*
 * Exercises LoadDatabases, which fills each kind of list from a user file and a program file, and
 * UpgradeUserDatabaseFiles, which rewrites older user files. Each test writes list files into a
 * scratch folder with the record writers, often spoils or removes some, then loads and checks the
 * records, each kind's Last index (the index of its last record, -1 when empty) and the notices.
 * The lists, regions and notices persist across the loads within a test. That is how a later load
 * is shown to keep, replace or reset what an earlier one left. A final test covers replacing a
 * list file on save.
 */
#include "database_test_support.h"

#include "databases/blank_lists.h"
#include "databases/list_file.h"
#include "databases/list_records.h"
#include "databases/load_databases.h"
#include "databases/regions.h"
#include "engine/engine_error.h"
#include "engine/file_locations.h"
#include "engine/loaded_lists.h"
#include "engine/program_state.h"
#include "tests/fixtures/spoiled_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>

#include <sys/stat.h>

namespace {

// Region flags are indexed by the CountrySetting values as integers.
constexpr int Germany = static_cast<int>(CountrySetting::Germany);
constexpr int France = static_cast<int>(CountrySetting::France);
constexpr int UK = static_cast<int>(CountrySetting::UK);
constexpr int USA = static_cast<int>(CountrySetting::USA);

TPlate NamedPlate(const std::string& name, int region = USA)
{
    // Starts from the blank material and sets one region flag, so the record is kept only when
    // that region is chosen or regions.All is set.
    TPlate plate = DefaultBlankLists().BlankMaterial;
    plate.Name = name;
    plate.Region[static_cast<std::size_t>(region)] = true;
    return plate;
}

TProfile NamedProfile(const std::string& name, int region = USA)
{
    TProfile profile;
    profile.Name = name;
    profile.RibL = 0.2;
    profile.Region[static_cast<std::size_t>(region)] = true;
    return profile;
}

TInfill NamedAbsorber(const std::string& name)
{
    TInfill absorber;
    absorber.Description = name;
    absorber.Manufacturer = "Generic";
    absorber.Thickness = 0.05;
    absorber.Region[USA] = true;
    return absorber;
}

TFloorCover NamedCover(const std::string& name)
{
    TFloorCover cover;
    cover.Name = name;
    cover.Region[USA] = true;
    return cover;
}

class LoadDatabasesTest : public ::testing::Test, protected ListLoading {
  protected:
    void SetUp() override
    {
        // User and program locations both point into the scratch folder. With regions.All set, no
        // region filtering happens unless a test turns it off.
        PointListFiles(files, folder.Path(), folder.Path());
        regions.All = true;
    }

    void WritePlates(const std::filesystem::path& path, ListKind kind, const std::vector<TPlate>& plates)
    {
        // Glazing records are written with their own node writer, all other plates as materials.
        WriteListFile(path, kind, static_cast<int>(plates.size()), [&](pugi::xml_node root, int i) {
            if (kind == ListKind::Glazing)
                WriteGlazingNode(root, plates[static_cast<std::size_t>(i)]);
            else
                WriteMaterialNode(root, plates[static_cast<std::size_t>(i)]);
        });
    }

    // Every kind gets one user and one program record.
    void WriteEveryKind()
    {
        // Cores are not written. Profiles, coverings and absorbers are named after their file's
        // stem, so a loaded name tells which file it came from.
        const TFileLocations& f = files;
        WritePlates(f.FileLocationUserMaterials, ListKind::Materials, {NamedPlate("user board")});
        WritePlates(f.OrvelMaterialsFile, ListKind::Materials, {NamedPlate("program board")});
        WritePlates(f.FileLocationUserGlazing, ListKind::Glazing, {NamedPlate("user pane")});
        WritePlates(f.OrvelGlazingFile, ListKind::Glazing, {NamedPlate("program pane")});
        for (const auto* path : {&f.FileLocationUserProfile, &f.OrvelProfileFile})
            WriteListFile(*path, ListKind::Profiles, 1, [&](pugi::xml_node root, int) {
                WriteProfileNode(root, NamedProfile(path->stem()));
            });
        for (const auto* path : {&f.FileLocationUserFlooring, &f.OrvelFlooringFile})
            WriteListFile(*path, ListKind::FloorCovers, 1, [&](pugi::xml_node root, int) {
                WriteFloorCoverNode(root, NamedCover(path->stem()));
            });
        for (const auto* path : {&f.FileLocationUserAbsorption, &f.OrvelAbsorptionFile})
            WriteListFile(*path, ListKind::Absorbers, 1, [&](pugi::xml_node root, int) {
                WriteAbsorptionNode(root, NamedAbsorber(path->stem()));
            });
    }

    // Deleted with the fixture, so each test starts from an empty folder.
    ScratchFolder folder;
};

// Sets the text of the element at `path` in the last record of the list file `file`.
void SetLastRecordText(const std::filesystem::path& file, const char* path, const char* text)
{
    pugi::xml_document document;
    document.load_file(file.c_str());
    // Load and save results are not checked, and a path not found in the record selects no node,
    // so nothing is set.
    document.document_element().last_child().first_element_by_path(path).text().set(text);
    document.save_file(file.c_str());
}

} // namespace

TEST_F(LoadDatabasesTest, UserRecordsComeFirstThenTheProgramsInDocumentOrder)
{
    WriteEveryKind();
    WritePlates(files.FileLocationUserMaterials, ListKind::Materials,
                {NamedPlate("u0"), NamedPlate("u1"), NamedPlate("u2")});
    WritePlates(files.OrvelMaterialsFile, ListKind::Materials,
                {NamedPlate("p0"), NamedPlate("p1"), NamedPlate("p2"), NamedPlate("p3"), NamedPlate("p4")});
    // Materials fill user records first, then program records, each in file order.
    LoadDatabases(lists, files, DefaultBlankLists(), regions);
    EXPECT_TRUE(notices.Messages.empty());
    // Last 7 means eight records: three user, then five program.
    ASSERT_EQ(lists.MaterialsLast, 7);
    const char* expected[] = {"u0", "u1", "u2", "p0", "p1", "p2", "p3", "p4"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(lists.Materials[static_cast<std::size_t>(i)].Name, expected[i]);
    EXPECT_EQ(lists.ProfilesLast, 1);
    // The profile from the user file sits in slot 0 under its stem's name.
    EXPECT_EQ(lists.Profiles[0].Name, "User Profile");
    EXPECT_EQ(lists.GlazingsLast, 1);
    EXPECT_EQ(lists.Glazings[1].Name, "program pane");
    EXPECT_EQ(lists.FloorCoversLast, 1);
    EXPECT_EQ(lists.AbsorbersLast, 1);
}

TEST_F(LoadDatabasesTest, MissingFilesAreReportedAndAnEmptyKindGetsItsDefaultRecord)
{
    WriteEveryKind();
    std::filesystem::remove(files.FileLocationUserMaterials);
    std::filesystem::remove(files.OrvelMaterialsFile);
    std::filesystem::remove(files.FileLocationUserAbsorption);
    std::filesystem::remove(files.OrvelAbsorptionFile);
    std::filesystem::remove(files.OrvelProfileFile);
    // Slot 0 is given values a reset would change, to show which fields the default record
    // overwrites.
    lists.Materials[0].Name = "kept";
    lists.Absorbers[0].Manufacturer = "stale";
    LoadDatabases(lists, files, DefaultBlankLists(), regions);
    const std::vector<std::string> expected = {
        "User Materials file not found. See Help file", "ORVEL materials file not found. See Help file",
        "No Insulation files have been found",          "ORVEL Profiles file not found. See Help file",
        "User absorbers file not found. See Help file", "ORVEL Absorbers file not found. See Help file",
        "No Absorption files have been found"};
    // For each kind, every missing file is reported, followed by a summary line when both are
    // missing. Profiles miss only their program file, so they get no summary.
    EXPECT_EQ(notices.Messages, expected);

    // An empty kind has Last -1 but keeps slot 0 filled with default values, and the name is not
    // among the fields set.
    EXPECT_EQ(lists.MaterialsLast, -1);
    const TPlate& material = lists.Materials[0];
    EXPECT_EQ(material.Name, "kept"); // only the listed fields are set
    EXPECT_EQ(material.Sort, MatType::Isotropic);
    EXPECT_EQ(material.SideA.Density, 1.0);
    EXPECT_EQ(material.SideA.YoungsModulus, 1.0e9);
    EXPECT_EQ(material.SideA.eta, 0.001);
    EXPECT_EQ(material.SideA.Thickness, 0.001);
    EXPECT_EQ(material.SideA.Colour, 0xFFFFFF);
    EXPECT_EQ(material.Core.Density, 40.0);
    EXPECT_EQ(material.Core.E, 1.4e7);
    EXPECT_EQ(material.OrthoRatio, 1.0);

    EXPECT_EQ(lists.AbsorbersLast, -1);
    EXPECT_EQ(lists.Absorbers[0].Thickness, 0.001);
    EXPECT_EQ(lists.Absorbers[0].FlowResistivity, 1.0);
    EXPECT_EQ(lists.Absorbers[0].Density, 1.0);
    EXPECT_EQ(lists.Absorbers[0].Category, InfillCategory::FibreGlass);
    EXPECT_EQ(lists.Absorbers[0].Manufacturer, "");
    // Only the program profile file was removed, so the user's profile is the single record.
    EXPECT_EQ(lists.ProfilesLast, 0); // the user's profile alone
}

TEST_F(LoadDatabasesTest, RegionRuleReadsTheCountryElementsOnly)
{
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> countries; // element, text
        const char* allRegions;
        bool kept;
    };
    // Only a truthy Germany element keeps a record. AllRegions without a country element, an empty
    // text, or another country does not.
    const Case cases[] = {
        {"germany true", {{"Germany", "-1"}}, "0", true},
        {"germany True text", {{"Germany", "True"}}, "0", true},
        {"germany false, france true", {{"Germany", "0"}, {"France", "-1"}}, "0", false},
        {"all regions but no country", {}, "-1", false},
        {"germany empty", {{"Germany", ""}}, "0", false},
    };
    WriteEveryKind();
    WriteListFile(files.OrvelMaterialsFile, ListKind::Materials, static_cast<int>(std::size(cases)),
                  [&](pugi::xml_node root, int i) {
                      WriteMaterialNode(root, NamedPlate(cases[i].name, UK));
                      pugi::xml_node region = root.last_child().child("Region");
                      // NamedPlate flagged UK, which is cleared here, so only the elements set by
                      // the case decide.
                      region.child("UK").text().set("0");
                      region.child("AllRegions").text().set(cases[i].allRegions);
                      for (const auto& [element, text] : cases[i].countries)
                          region.child(element).text().set(text);
                  });
    regions.All = false;
    regions.Flags[Germany] = true;
    LoadDatabases(lists, files, DefaultBlankLists(), regions);
    std::vector<std::string> kept;
    for (int i = 0; i <= lists.MaterialsLast; ++i)
        kept.push_back(lists.Materials[static_cast<std::size_t>(i)].Name);
    for (const Case& c : cases)
        EXPECT_EQ(std::count(kept.begin(), kept.end(), c.name), c.kept ? 1 : 0) << c.name;

    regions.All = true;
    LoadDatabases(lists, files, DefaultBlankLists(), regions);
    // With regions.All, all five cases load after the user's record: Last is 5.
    EXPECT_EQ(lists.MaterialsLast, static_cast<int>(std::size(cases))); // the user's record and all five
}

TEST_F(LoadDatabasesTest, CoresAreReadWholeWhateverTheRegionsAndTheirAbsenceIsSilent)
{
    WriteEveryKind();
    // Cores ignore the region choice: all three load with only Germany chosen.
    WritePlates(files.OrvelCoresFile, ListKind::Cores,
                {NamedPlate("foam", France), NamedPlate("glue", UK), NamedPlate("honeycomb", USA)});
    regions.All = false;
    regions.Flags[Germany] = true;
    LoadDatabases(lists, files, DefaultBlankLists(), regions);
    EXPECT_EQ(lists.CoresLast, 2);
    EXPECT_EQ(lists.Cores[1].Name, "glue");

    std::filesystem::remove(files.OrvelCoresFile);
    notices.Messages.clear();
    regions.All = true;
    LoadDatabases(lists, files, DefaultBlankLists(), regions);
    EXPECT_EQ(lists.CoresLast, -1);
    // A missing cores file empties the kind without a notice.
    EXPECT_TRUE(notices.Messages.empty());
}

TEST_F(LoadDatabasesTest, RecordsBeyondTheCapacityAreCountedAndReported)
{
    WriteEveryKind();
    WriteListFile(files.FileLocationUserProfile, ListKind::Profiles, 400,
                  [](pugi::xml_node root, int i) {
                      WriteProfileNode(root, NamedProfile("user " + std::to_string(i)));
                  });
    WriteListFile(files.OrvelProfileFile, ListKind::Profiles, 200, [](pugi::xml_node root, int i) {
        WriteProfileNode(root, NamedProfile("program " + std::to_string(i)));
    });
    LoadDatabases(lists, files, DefaultBlankLists(), regions);
    // 400 user and 200 program profiles against a Last of 500: 501 records fit. The last 99
    // program records are left out, and the notice counts them and names their file.
    ASSERT_EQ(lists.ProfilesLast, 500);
    EXPECT_EQ(lists.Profiles[399].Name, "user 399");
    EXPECT_EQ(lists.Profiles[400].Name, "program 0");
    EXPECT_EQ(lists.Profiles[500].Name, "program 100");
    ASSERT_EQ(notices.Messages.size(), 1u);
    EXPECT_NE(notices.Messages[0].find("99 records"), std::string::npos) << notices.Messages[0];
    EXPECT_NE(notices.Messages[0].find(files.OrvelProfileFile.string()), std::string::npos);
}

TEST_F(LoadDatabasesTest, AbsorbersAreInstalledAndKeepTheSlotsCategoryAndMaker)
{
    WriteEveryKind();
    // Both slots are cleared to show that the load itself marks absorbers installed.
    lists.Absorbers[0] = TInfill{};
    lists.Absorbers[1] = TInfill{};
    LoadDatabases(lists, files, DefaultBlankLists(), regions);
    ASSERT_EQ(lists.AbsorbersLast, 1);
    EXPECT_TRUE(lists.Absorbers[0].Installed);
    EXPECT_EQ(lists.Absorbers[0].Manufacturer, ""); // the absorber copy does not carry it
    EXPECT_EQ(lists.Absorbers[0].Description, "User Absorption");
}

TEST_F(LoadDatabasesTest, AFileThatCannotBeReadLeavesItsKindAsItWasAndNamesTheFault)
{
    // Each case spoils the user materials file in one way and names the fragment the notice must
    // contain.
    const SpoiledInput<const std::filesystem::path&> cases[] = {
        {"truncated XML",
         [](const std::filesystem::path& p) {
             const std::string text = ReadWholeFile(p);
             // Cuts the file in half, leaving unclosed elements.
             std::ofstream(p, std::ios::binary | std::ios::trunc) << text.substr(0, text.size() / 2);
         },
         "not well-formed"},
        {"bad number", [](const std::filesystem::path& p) { SetLastRecordText(p, "Core/Density", "4O"); },
         "Core/Density"},
        {"unknown enumeration name",
         [](const std::filesystem::path& p) { SetLastRecordText(p, "Type", "Wobbly"); }, "Type"},
        {"named pipe, which would hold the program for ever",
         [](const std::filesystem::path& p) {
             // A named pipe in place of the file would block a plain open, so the loader must
             // refuse it as not regular.
             std::filesystem::remove(p);
             ::mkfifo(p.c_str(), 0600);
         },
         "not a regular file"},
    };
    for (const SpoiledInput<const std::filesystem::path&>& c : cases) {
        WriteEveryKind();
        WritePlates(files.OrvelMaterialsFile, ListKind::Materials,
                    {NamedPlate("p0"), NamedPlate("p1"), NamedPlate("p2")});
        LoadDatabases(lists, files, DefaultBlankLists(), regions);
        // The first load succeeds: one user record and three program records, Last 3.
        ASSERT_EQ(lists.MaterialsLast, 3);
        notices.Messages.clear();

        WritePlates(files.FileLocationUserMaterials, ListKind::Materials,
                    {NamedPlate("new 0"), NamedPlate("new 1")});
        c.spoil(files.FileLocationUserMaterials);
        LoadDatabases(lists, files, DefaultBlankLists(), regions);
        // After the spoiled load the kind keeps the previous load's records, not the new ones, and
        // one notice names the file and the fault.
        EXPECT_EQ(lists.MaterialsLast, 3) << c.name;
        EXPECT_EQ(lists.Materials[0].Name, "user board") << c.name;
        EXPECT_EQ(lists.Materials[3].Name, "p2") << c.name;
        ASSERT_EQ(notices.Messages.size(), 1u) << c.name;
        const std::string& message = notices.Messages[0];
        EXPECT_NE(message.find(files.FileLocationUserMaterials.string()), std::string::npos)
            << message;
        EXPECT_NE(message.find(c.named), std::string::npos) << message;
        EXPECT_EQ(lists.GlazingsLast, 1) << c.name; // the other kinds load as usual
    }
}

TEST_F(LoadDatabasesTest, AnImplausibleRecordIsLeftOutWithANoticeAndItsNeighboursLoad)
{
    struct Case {
        const char* value; // group/element of the record's value
        const char* text;
        const char* expected; // a part of the message
    };
    // Each case sets one value of the middle record out of range, and the notice names the
    // element, the quantity with its unit, and the value.
    const Case cases[] = {
        {"SideA/YoungsModulus", "1e308", "SideA/YoungsModulus: Young's modulus 1E308 Pa lies outside"},
        {"SideA/Density", "1e308", "SideA/Density: density 1E308 kg/m³ lies outside"},
        {"SideA/Thickness", "-1", "SideA/Thickness: thickness -1 m lies outside"},
        {"SideA/Thickness", "1000", "SideA/Thickness: thickness 1000 m lies outside"},
    };
    for (const Case& c : cases) {
        WriteEveryKind();
        WritePlates(files.FileLocationUserMaterials, ListKind::Materials,
                    {NamedPlate("new 0"), NamedPlate("odd one"), NamedPlate("new 2")});
        pugi::xml_document d;
        d.load_file(files.FileLocationUserMaterials.c_str());
        // The second record, index 1. The notice counts records from 1, so it reports "Record 2".
        ListRecordNodes(d)[1].first_element_by_path(c.value).text().set(c.text);
        d.save_file(files.FileLocationUserMaterials.c_str());
        notices.Messages.clear();

        LoadDatabases(lists, files, DefaultBlankLists(), regions);
        ASSERT_EQ(notices.Messages.size(), 1u) << c.value;
        const std::string& message = notices.Messages[0];
        EXPECT_NE(message.find("Record 2 (\"odd one\")"), std::string::npos) << message;
        EXPECT_NE(message.find(files.FileLocationUserMaterials.string()), std::string::npos)
            << message;
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        // The user's two good records, then the program's.
        ASSERT_GE(lists.MaterialsLast, 2) << c.value;
        EXPECT_EQ(lists.Materials[0].Name, "new 0");
        EXPECT_EQ(lists.Materials[1].Name, "new 2");
        // The implausible record is left out, so the program records follow directly.
        EXPECT_NE(lists.Materials[2].Name, "odd one");
    }
}

// At start-up a list that cannot be read leaves the other file's records in use, and the
// message names the restores that can bring it back, and only those: the factory copy of a
// program list where it is installed, a backup where one was made. With neither readable,
// slot 0 stays usable.
TEST_F(LoadDatabasesTest, AnUnreadableFileOnTheFirstLoadLeavesTheOtherFilesRecordsInUse)
{
    WriteEveryKind();
    // A factory glazing copy and a user flooring backup exist; the user glazing backup points to a
    // file never made, so it must not be offered.
    files.FileLocationFactoryGlazing = folder / "Factory Glazing.xml";
    files.FileLocationBackUpUserFlooring = folder / "User Flooring Backup.xml";
    for (const auto* made : {&files.FileLocationFactoryGlazing, &files.FileLocationBackUpUserFlooring})
        std::ofstream(*made) << "<list/>";
    files.FileLocationBackUpUserGlazing = folder / "never made.xml";
    // What a release that wrote its numbers in the user's format left: "<Hz31,5>" is no XML name.
    std::string broken = ReadWholeFile(files.FileLocationUserFlooring);
    // Replaces every occurrence, leaving element names that are no longer valid XML.
    for (std::size_t at; (at = broken.find("Hz31.5")) != std::string::npos;)
        broken.replace(at, 6, "Hz31,5");
    std::ofstream(files.FileLocationUserFlooring, std::ios::binary | std::ios::trunc) << broken;
    std::ofstream(files.FileLocationUserGlazing) << "<OrvelGlazing><Glazing>";
    // Both glazing files are truncated, so glazing has nothing readable and slot 0 must come from
    // the defaults.
    std::ofstream(files.OrvelGlazingFile) << "<OrvelGlazing><Glazing>";
    lists.Glazings[0] = TPlate{};
    LoadDatabases(lists, files, DefaultBlankLists(), regions);

    // Floor coverings keep the program file's single record.
    EXPECT_EQ(lists.FloorCoversLast, 0);
    EXPECT_EQ(lists.FloorCovers[0].Name, "Orvel Flooring");
    EXPECT_EQ(lists.GlazingsLast, -1);
    EXPECT_EQ(lists.Glazings[0].SideA.Density, 1.0);
    struct Case {
        const std::filesystem::path* File;
        std::string Advice;
        std::vector<std::string> NotNamed;
    };
    const Case cases[] = {
        {&files.FileLocationUserGlazing,
         "No backup of this list exists to restore it from. The file is kept as it is",
         {"Restore: From back up file", "Restore: Orvel factory files"}},
        {&files.OrvelGlazingFile, "Tools > \"Restore: Orvel factory files\".", {"Restore: From back up file"}},
        {&files.FileLocationUserFlooring,
         "Tools > \"Restore: From back up file\" (" + files.FileLocationBackUpUserFlooring.string() + ").",
         {"Restore: Orvel factory files"}},
    };
    // Three notices, in the order user glazing, program glazing, user flooring, each advising only
    // the restores that exist.
    ASSERT_EQ(notices.Messages.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string& message = notices.Messages[i];
        EXPECT_NE(message.find(cases[i].File->string() + " could not be read"), std::string::npos) << message;
        EXPECT_NE(message.find(cases[i].Advice), std::string::npos) << message;
        for (const std::string& absent : cases[i].NotNamed)
            EXPECT_EQ(message.find(absent), std::string::npos) << message;
    }
}

// The start loads the lists when the window is made and, at a first start, again once the
// user has chosen the regions: a list that cannot be read is told once, and the second load
// takes the other file's records of the chosen regions. A reload the user asks for later
// tells it again and keeps the entries in use.
TEST_F(LoadDatabasesTest, TheLoadsOfAStartTellOfAnUnreadableListOnce)
{
    WriteEveryKind();
    WriteListFile(files.OrvelFlooringFile, ListKind::FloorCovers, 2, [](pugi::xml_node root, int i) {
        TFloorCover cover = NamedCover(i == 0 ? "american cover" : "british cover");
        cover.Region[USA] = i == 0;
        cover.Region[UK] = i == 1;
        WriteFloorCoverNode(root, cover);
    });
    std::ofstream(files.FileLocationUserFlooring, std::ios::trunc) << "<OrvelFloorCover><FloorCover>";
    const auto toldOfTheFile = [&] {
        return std::count_if(notices.Messages.begin(), notices.Messages.end(), [&](const std::string& message) {
            return message.find(files.FileLocationUserFlooring.string()) != std::string::npos;
        });
    };

    // Passed to both start loads, so the second does not repeat a notice the first gave.
    TStartLoads start;
    regions.All = false;
    regions.Flags[USA] = true;
    LoadDatabases(lists, files, DefaultBlankLists(), regions, &start);
    EXPECT_EQ(toldOfTheFile(), 1);
    ASSERT_EQ(lists.FloorCoversLast, 0);
    EXPECT_EQ(lists.FloorCovers[0].Name, "american cover");

    // The region choice of a first start.
    regions.Flags[USA] = false;
    regions.Flags[UK] = true;
    // The second start load takes the program record of the newly chosen region and stays silent
    // about the same unreadable file.
    LoadDatabases(lists, files, DefaultBlankLists(), regions, &start);
    EXPECT_EQ(toldOfTheFile(), 1) << notices.Messages.back();
    ASSERT_EQ(lists.FloorCoversLast, 0);
    EXPECT_EQ(lists.FloorCovers[0].Name, "british cover");

    regions.Flags[USA] = true;
    // A later load without TStartLoads tells again and keeps the entries in use, so the British
    // cover stays although USA is now chosen too.
    LoadDatabases(lists, files, DefaultBlankLists(), regions);
    EXPECT_EQ(toldOfTheFile(), 2);
    EXPECT_NE(notices.Messages.back().find("keeps its previous entries"), std::string::npos);
    EXPECT_EQ(lists.FloorCoversLast, 0);
    EXPECT_EQ(lists.FloorCovers[0].Name, "british cover");
}

TEST_F(LoadDatabasesTest, AnOversizedListIsRefusedAtOnceNamingTheLimit)
{
    WriteEveryKind();
    LoadDatabases(lists, files, DefaultBlankLists(), regions);
    ASSERT_EQ(lists.MaterialsLast, 1);
    notices.Messages.clear();

    // 281 << 20 bytes is 281 MB. A sparse file takes no time to make, and the loader must refuse
    // it by size within a second rather than reading it.
    std::filesystem::resize_file(files.FileLocationUserMaterials, 281u << 20); // sparse
    const auto start = std::chrono::steady_clock::now();
    LoadDatabases(lists, files, DefaultBlankLists(), regions);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    ASSERT_EQ(notices.Messages.size(), 1u);
    const std::string& message = notices.Messages[0];
    EXPECT_NE(message.find("281 MB"), std::string::npos) << message;
    EXPECT_NE(message.find("32 MB"), std::string::npos) << message;
    EXPECT_EQ(lists.MaterialsLast, 1); // the kind keeps what it had
    EXPECT_EQ(lists.Materials[0].Name, "user board");
}

TEST_F(LoadDatabasesTest, AnEmptyListFileContributesNothingAndSaysNothing)
{
    WriteEveryKind();
    // Zero records and no writer: the file holds only the list root.
    WriteListFile(files.FileLocationUserMaterials, ListKind::Materials, 0, {});
    LoadDatabases(lists, files, DefaultBlankLists(), regions);
    EXPECT_TRUE(notices.Messages.empty());
    EXPECT_EQ(lists.MaterialsLast, 0);
    EXPECT_EQ(lists.Materials[0].Name, "program board");
}

namespace {

// A user materials file of two records whose root carries the given attributes.
void WriteOldFile(const std::filesystem::path& path, const char* version, const char* release)
{
    // A null version or release leaves that attribute out. format_raw writes no indentation, so a
    // rewrite shows as re-indented text.
    pugi::xml_document document;
    document.append_child(pugi::node_declaration).append_attribute("version").set_value("1.0");
    pugi::xml_node root = document.append_child("OrvelMaterials");
    if (version != nullptr)
        root.append_attribute("Version").set_value(version);
    if (release != nullptr)
        root.append_attribute("Release").set_value(release);
    TPlate first = NamedPlate("old board", France);
    first.AllRegions = true;
    WriteMaterialNode(root, first);
    WriteMaterialNode(root, NamedPlate("old block", Germany));
    document.save_file(path.c_str(), "", pugi::format_raw);
}

} // namespace

TEST_F(LoadDatabasesTest, UpgradeRewritesOnlyFilesOlderThanRelease10)
{
    struct Case {
        const char* version;
        const char* release;
        bool rewritten;
    };
    // Version 8.0 is rewritten with release 9 or none; version 7.3 whatever its release. Releases
    // 10 and 11, version 9.1 and an unreadable version are left as they were.
    const Case cases[] = {{"8.0", "10", false}, {"8.0", "11", false},   {"9.1", "2", false},
                          {"8.0", "9", true},   {"8.0", nullptr, true}, {"7.3", "15", true},
                          {"abc", "3", false}};
    regions.All = false;
    regions.Flags[UK] = true;
    regions.Flags[USA] = true;
    for (const Case& c : cases) {
        const auto path = files.FileLocationUserMaterials;
        WriteOldFile(path, c.version, c.release);
        const std::string before = ReadWholeFile(path);
        UpgradeUserDatabaseFiles(files, regions);
        const std::string after = ReadWholeFile(path);
        EXPECT_EQ(after != before, c.rewritten) << c.version << "/" << (c.release ? c.release : "-");
        if (!c.rewritten)
            continue;
        pugi::xml_document document;
        ASSERT_TRUE(document.load_file(path.c_str()));
        const pugi::xml_node root = document.document_element();
        EXPECT_STREQ(root.attribute("Version").value(), "8.0");
        // A rewritten file is stamped Version 8.0, Release 12.
        EXPECT_STREQ(root.attribute("Release").value(), "12");
        EXPECT_NE(after.find("\n  <Material>"), std::string::npos); // re-indented
        TPlate first;
        TPlate second;
        ReadMaterialNode(root.first_child(), first);
        ReadMaterialNode(root.last_child(), second);
        // The upgrade clears AllRegions and adds the chosen regions, UK and USA, to every record's
        // own flags without adding unchosen ones.
        EXPECT_FALSE(first.AllRegions);
        EXPECT_TRUE(first.Region[France]);
        EXPECT_TRUE(first.Region[UK] && first.Region[USA]);
        EXPECT_TRUE(second.Region[Germany] && second.Region[UK] && second.Region[USA]);
        EXPECT_FALSE(second.Region[France]);
    }
    EXPECT_TRUE(notices.Messages.empty());
}

TEST_F(LoadDatabasesTest, UpgradedGlazingBecomesMaterialElementsThatStillLoad)
{
    WriteEveryKind();
    TPlate pane = NamedPlate("laminated pane");
    pane.Sort = MatType::ElasticCore;
    pane.SideB.PoissonsRatio = 0.23;
    WritePlates(files.FileLocationUserGlazing, ListKind::Glazing, {pane});
    pugi::xml_document document;
    document.load_file(files.FileLocationUserGlazing.c_str());
    // Without a Release attribute the file counts as old and is upgraded.
    document.document_element().remove_attribute("Release");
    document.save_file(files.FileLocationUserGlazing.c_str());

    UpgradeUserDatabaseFiles(files, regions);
    document.load_file(files.FileLocationUserGlazing.c_str());
    EXPECT_STREQ(document.document_element().name(), "OrvelGlazing");
    // The upgraded glazing records carry Material element names, yet the load below still reads
    // them as glazing with their fields intact.
    EXPECT_STREQ(document.document_element().first_child().name(), "Material");

    LoadDatabases(lists, files, DefaultBlankLists(), regions);
    ASSERT_EQ(lists.GlazingsLast, 1);
    EXPECT_EQ(lists.Glazings[0].Name, "laminated pane");
    EXPECT_EQ(lists.Glazings[0].Sort, MatType::ElasticCore);
    EXPECT_EQ(lists.Glazings[0].SideB.PoissonsRatio, 0.23);
}

TEST_F(LoadDatabasesTest, UpgradeKeepsEveryRecordEvenBeyondTheListsCapacity)
{
    // 600 records, more than the 501 the profile list can hold.
    WriteListFile(
        files.FileLocationUserProfile, ListKind::Profiles, 600,
        [](pugi::xml_node root, int i) { WriteProfileNode(root, NamedProfile("p" + std::to_string(i))); });
    pugi::xml_document document;
    document.load_file(files.FileLocationUserProfile.c_str());
    document.document_element().attribute("Release").set_value("9");
    document.save_file(files.FileLocationUserProfile.c_str());
    UpgradeUserDatabaseFiles(files, regions);
    document.load_file(files.FileLocationUserProfile.c_str());
    EXPECT_STREQ(document.document_element().attribute("Release").value(), "12");
    // The upgrade works on the file, not the list, so all 600 records survive.
    EXPECT_EQ(ListRecordNodes(document).size(), 600u);
}

TEST(ListFileSaving, ReplacesTheFileWholeAndLeavesNoTemporaryBehind)
{
    ScratchFolder folder;
    const auto path = folder / "User Profile.xml";
    WriteListFile(path, ListKind::Profiles, 3,
                  [](pugi::xml_node root, int) { WriteProfileNode(root, TProfile{}); });
    // The second save replaces the whole file, so a single record remains.
    WriteListFile(path, ListKind::Profiles, 1,
                  [](pugi::xml_node root, int) { WriteProfileNode(root, TProfile{}); });
    pugi::xml_document document;
    LoadListDocument(document, path);
    EXPECT_EQ(ListRecordNodes(document).size(), 1u);

    // A target that cannot be replaced: the save fails and leaves only what was there.
    const auto blocked = folder / "blocked";
    // A directory with content stands where the file should go, so replacing it fails.
    std::filesystem::create_directories(blocked / "inside");
    EXPECT_THROW(SaveListDocument(document, blocked), EngineError);
    EXPECT_TRUE(std::filesystem::is_directory(blocked / "inside"));
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        ++entries;
    // Only the profile file and the blocked directory remain: the failed save leaves no temporary
    // file.
    EXPECT_EQ(entries, 2);
}
