// Every file the program writes holds the same bytes whatever the user's locale: the point
// as decimal mark, in values and in names such as a list's band element "Hz31.5". Each
// kind of file is written under the C locale and under a decimal-comma locale of the C
// library (which Qt takes from the user's environment) and the two must agree.

#include "app/batch_test.h"
#include "databases/blank_lists.h"
#include "databases/editor_list_files.h"
#include "databases/editor_lists.h"
#include "databases/load_databases.h"
#include "databases/region_filter.h"
#include "databases/user_list_locations.h"
#include "databases/user_list_setup.h"
#include "engine/catalogue_export.h"
#include "engine/file_locations.h"
#include "engine/project_file.h"
#include "tests/fixtures/comma_locale.h"
#include "tests/fixtures/temporary_folder.h"
#include "tests/fixtures/text_comparison.h"
#include "tools/composite_file.h"
#include "tools/outdoor_indoor/orz_file.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

// Root of the source tree, set at build time by ORVEL_SOURCE_DIR. Every input below is read from
// under it, so the tests compare files made from the shipped data.
const fs::path Source = ORVEL_SOURCE_DIR;

std::string ReadBytes(const fs::path& path)
{
    // The file is opened in binary so no newline translation alters the bytes compared. A file
    // that cannot be opened yields an empty string rather than an exception.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What `write` gives under `locale`; the locale the tests run under is put back after.
std::string WrittenUnder(const char* locale, const std::function<std::string()>& write)
{
    // The name is copied into a std::string because the next setlocale call may overwrite the text
    // behind the pointer setlocale returns.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    // On an unknown locale write still runs, under the locale already in force, so both runs would
    // agree trivially. The recorded failure keeps that case from passing unseen.
    if (!std::setlocale(LC_ALL, locale))
        ADD_FAILURE() << "no locale " << locale;
    std::string text = write();
    // Without this, every later test in the process would run under the comma locale.
    std::setlocale(LC_ALL, before.c_str());
    return text;
}

void ExpectTheSameInEveryLocale(const std::function<std::string()>& write)
{
    // write runs twice, under C first, so it must build its text from nothing each time. Any state
    // it leaves on disk or in memory would reach the second run.
    const std::string plain = WrittenUnder("C", write);
    EXPECT_TRUE(SameText(WrittenUnder(CommaLocaleName, write), plain));
    // Two empty texts would compare equal and prove nothing, so the C output must hold something.
    EXPECT_FALSE(plain.empty());
}

std::string ExampleProjectsText()
{
    std::string text;
    for (const auto& entry : fs::directory_iterator(Source / "data/examples")) {
        if (entry.path().extension() != ".oxl")
            continue;
        const TProjectOpenResult opened = OpenProjectFile(entry.path(), TProject{});
        pugi::xml_document document;
        // Each project is written back into a new document rather than its file bytes copied, so
        // the text compared is what the program writes under the locale in force.
        WriteProjectDocument(document, opened.Project);
        // The file name before each project's text makes a difference point to the project that
        // holds it.
        text += entry.path().filename().string() + "\n" + ProjectDocumentText(document);
    }
    return text;
}

TEST(FilesInEveryLocale, ProjectFiles)
{
    ExpectTheSameInEveryLocale(ExampleProjectsText);
}

TEST(FilesInEveryLocale, EveryListFileTheEditorWrites)
{
    TemporaryFolder user("orvel_locale_lists_");
    TFileLocations files;
    files.MaterialsFolder = Source / "data/materials";
    // The list files are located once, outside the two runs, so both runs load the same shipped
    // and user lists.
    PointListFiles(files, files.MaterialsFolder, user);
    CopyMissingUserLists(files, files.MaterialsFolder / "user");
    ExpectTheSameInEveryLocale([&] {
        // Each run gets a fresh set of lists, so nothing the C run loaded reaches the comma run.
        auto lists = std::make_unique<TAllLists>();
        const TLoadEditorListsResult loaded = LoadEditorLists(*lists, files, DefaultBlankLists());
        // A failed or empty load fails the test here instead of two empty outputs being compared.
        EXPECT_TRUE(loaded.Failures.empty());
        EXPECT_GT(lists->ProgramList.LastFloorCover, 0);
        std::string text;
        for (const TListFileId& file : EditorListFiles)
            text += ListFileText(*lists, file);
        return text;
    });
}

// A user list of an older release is rewritten at start-up, with no action of the user.
TEST(FilesInEveryLocale, UpgradedUserLists)
{
    TemporaryFolder folder("orvel_locale_upgrade_");
    ExpectTheSameInEveryLocale([&] {
        const fs::path user = folder / "user";
        // The user folder is emptied and made anew inside each run. The comma run therefore
        // upgrades the same old files as the C run, not the files the C run rewrote.
        fs::remove_all(user);
        fs::create_directories(user);
        TFileLocations files;
        PointListFiles(files, Source / "data/materials", user);
        const TUserListLocations lists = CurrentUserListLocations(files);
        for (const fs::path& list : lists) {
            // The shipped program list, marked as written by release 9.
            pugi::xml_document old;
            EXPECT_TRUE(old.load_file(
                (Source / "data/materials" / ("Orvel " + list.filename().string().substr(5))).c_str()));
            old.document_element().attribute("Release").set_value("9");
            EXPECT_TRUE(old.save_file(list.c_str()));
        }
        TRegionFilter regions;
        regions.All = true;
        UpgradeUserDatabaseFiles(files, regions);
        std::string text;
        for (const fs::path& list : lists)
            text += ReadBytes(list);
        return text;
    });
}

TEST(FilesInEveryLocale, CompositeFiles)
{
    ExpectTheSameInEveryLocale([] {
        std::string text;
        for (const char* name : {"three_elements.crv", "octaves_full_field.crv"}) {
            std::ifstream in(Source / "tests/fuzz/crv_corpus" / name, std::ios::binary);
            TCompositeTL composite;
            TJobInfo job;
            // Each corpus file is read into a new composite and job, then written again; only the
            // written text is compared.
            ReadCompositeFile(in, composite, job);
            text += CompositeFileText(composite, job, {name, "8.0", 12});
        }
        return text;
    });
}

TEST(FilesInEveryLocale, OutdoorIndoorFiles)
{
    ExpectTheSameInEveryLocale([] {
        std::string text;
        for (const char* name : {"two_elements_thirds.orz", "new.orz"}) {
            const std::string file = ReadBytes(Source / "tests/fuzz/orz_corpus" / name);
            // Each file is read into a new calculation and written back, so the text compared is
            // the writer's output for the same values.
            text += WriteOrzText(ReadOrzText(file, NewOutdoorIndoorCalc()));
        }
        return text;
    });
}

TEST(FilesInEveryLocale, BatchResults)
{
    TBatchResults results;
    TBatchFileRow row;
    row.FileName = "wall.oxl";
    row.Version = "8.0.12";
    row.PredictedRating = 52;
    row.LaboratoryRating = 50;
    for (std::size_t band = 0; band < row.BandDifferences.size(); ++band)
        row.BandDifferences[band] = 0.25 * static_cast<double>(band) - 1.5;
    results.Rows = {row, row};
    for (std::size_t band = 0; band < results.Bands.size(); ++band)
        for (double value : {0.5, 1.25, -2.75, 3.5})
            results.Bands[band].Add(value);
    // Like the band statistics above, the ratings take values with fractional parts, such as 3.25,
    // so the summarised figures carry a decimal mark.
    for (double value : {1.5, 2.0, 3.25, 0.5})
        results.Ratings.Add(value);
    ExpectTheSameInEveryLocale([&] { return BatchResultsCsv(results); });
}

TEST(FilesInEveryLocale, CatalogueExport)
{
    TCatalogueElement element;
    element.CriticalFrequency = 2512.5;
    element.LossFactor = 0.0125;
    element.Thickness = 0.1125;
    element.SurfaceMass = 10.75;
    element.RatingCI = -1.5;
    // "12.5" here is text inside a name. It must come out unchanged in both locales, just like the
    // numeric values.
    element.LayerName = "Gypsum board 12.5 mm";
    for (std::size_t band = 0; band < element.TransmissionLoss.size(); ++band) {
        // Band 1 gives a loss of 21.75 and an impact level of 69.75, while band 2 gives the whole
        // numbers 23 and 69. The workbook therefore holds both kinds.
        element.TransmissionLoss[band] = 20.5 + 1.25 * static_cast<double>(band);
        element.ImpactLevel[band] = 70.5 - 0.75 * static_cast<double>(band);
    }
    TCatalogueChoices choices;
    choices.Descriptor = "Wall";
    ExpectTheSameInEveryLocale([&] { return CatalogueWorkbook(element, choices); });
}

} // namespace
