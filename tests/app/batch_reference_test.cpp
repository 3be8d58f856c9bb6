// The batch reference test over a folder of the shipped examples, each given a measured
// spectrum as its first reference: the results file reads back with an RFC 4180 reader
// under a decimal-comma format, its summary lines follow from its file lines, each file
// is predicted as the main window predicts it, and a failure or a refusal leaves the
// folder as it was.

#include "main_window_fixture.h"

#include "app/batch_test.h"
#include "app/batch_test_page.h"
#include "app/comparison_chart.h"
#include "app/panel_page.h"
#include "app/program_settings.h"

#include "engine/number_format.h"
#include "engine/program_state.h"
#include "engine/project_file.h"

#include "tests/fixtures/temporary_folder.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

fs::path Examples()
{
    return fs::path(ORVEL_SOURCE_DIR) / "data" / "examples";
}

std::string ReadText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An RFC 4180 reader: fields separated by commas, records by CRLF, quoted fields with
// doubled quotes inside. Returns the records, and whether each field was quoted.
struct CsvField {
    std::string Text;
    bool Quoted = false;
};
std::vector<std::vector<CsvField>> ReadCsv(const std::string& text)
{
    std::vector<std::vector<CsvField>> records;
    std::vector<CsvField> record;
    CsvField field;
    std::size_t i = 0;
    bool fieldStarted = false;
    while (i < text.size()) {
        const char c = text[i];
        if (!fieldStarted && c == '"') {
            field.Quoted = true;
            fieldStarted = true;
            ++i;
            while (i < text.size()) {
                if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                    field.Text += '"';
                    i += 2;
                } else if (text[i] == '"') {
                    ++i;
                    break;
                } else {
                    field.Text += text[i++];
                }
            }
            continue;
        }
        if (c == ',') {
            record.push_back(field);
            field = {};
            fieldStarted = false;
            ++i;
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            record.push_back(field);
            records.push_back(record);
            record.clear();
            field = {};
            fieldStarted = false;
            i += 2;
        } else {
            field.Text += c;
            fieldStarted = true;
            ++i;
        }
    }
    EXPECT_TRUE(record.empty() && field.Text.empty()) << "the file ends with a line end";
    return records;
}

// A number field: plain notation with the point, whatever the user's format.
double Number(const CsvField& field)
{
    EXPECT_FALSE(field.Quoted);
    const auto value = ParseReal(field.Text, ".");
    EXPECT_TRUE(value.has_value()) << "'" << field.Text << "'";
    return value.value_or(std::nan(""));
}

// The spectrum pinned beside an example.
spectrum PinnedSpectrum(const std::string& name)
{
    std::ifstream in(Examples() / "results" / (name + ".results"));
    std::string line;
    spectrum s{};
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string key;
        fields >> key;
        if (key != "ResultSpectrum")
            continue;
        for (double& v : s)
            fields >> v;
    }
    return s;
}

// The measured spectrum given to the n-th example: its prediction shifted by a pattern
// of offsets between -1.5 and 1.5 dB whose mean differs from band to band.
double Offset(int n, int band)
{
    return ((n * 3 + band) % 7 - 3) * 0.5;
}

class BatchReferenceTest : public MainWindowTest {
  protected:
    void SetUp() override
    {
        OpenWindow();
        window->AskBatchTestFile = [this](QWidget*, const QString&) { return chosen; };
        messages.Shown.clear();
    }

    // Copies the shipped examples into the folder, each with its measured spectrum.
    void MakeFolderOfExamples() { MakeFolderOfExamples(folder); }
    void MakeFolderOfExamples(const fs::path& into)
    {
        int n = 0;
        for (const fs::path& example : BatchProjectFiles(Examples())) {
            TProject project = OpenProjectFile(example, window->Project()).Project;
            const spectrum pinned = PinnedSpectrum(example.stem().string());
            for (int b = BatchFirstBand; b <= BatchLastBand; ++b)
                project.Construction.UserReference1[static_cast<std::size_t>(b)] =
                    std::nearbyint((pinned[static_cast<std::size_t>(b)] + Offset(n, b)) * 10) / 10;
            SaveProjectFile(into / example.filename(), project);
            names.push_back(example.filename().string());
            ++n;
        }
        // Neither other files nor a folder named like a project are read.
        std::ofstream(into / "notes.txt") << "not a project";
        fs::create_directory(into / "archive.oxl");
        // As a file dialog gives the name: U+FFFD for bytes that are not UTF-8.
        chosen = QFile::decodeName(QByteArray::fromStdString((into / names.front()).string()));
    }

    fs::path ResultsFile() const { return folder / BatchResultsFileName; }

    const TemporaryFolder folder{"orvel_batch_"};
    std::vector<std::string> names;
    QString chosen;
};

TEST_F(BatchReferenceTest, ResultsFileReadsBackAndItsSummaryFollowsFromItsLines)
{
    MakeFolderOfExamples();
    // The user's number format has a decimal comma, in the program and in the C library.
    state.Units.DecimalSeparator = ',';
    const std::string previousLocale = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    window->SbReferenceTestClick();
    std::setlocale(LC_NUMERIC, previousLocale.c_str());
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("; ").toStdString();

    const auto records = ReadCsv(ReadText(ResultsFile()));
    ASSERT_EQ(records.size(), names.size() + 3);
    for (const auto& record : records)
        ASSERT_EQ(record.size(), 26u) << "5 columns and 21 bands in every line";
    EXPECT_EQ(records[0][0].Text, "File");
    EXPECT_EQ(records[0][2].Text, "STC");
    EXPECT_EQ(records[0][5].Text, "50");
    EXPECT_EQ(records[0][25].Text, "5k");

    TRunningStatistics ratings;
    std::array<TRunningStatistics, BatchBandCount> bands;
    for (std::size_t n = 0; n < names.size(); ++n) {
        const auto& row = records[n + 1];
        SCOPED_TRACE(names[n]);
        EXPECT_TRUE(row[0].Quoted);
        EXPECT_EQ(row[0].Text, names[n]) << "in name order";
        EXPECT_EQ(row[1].Text, "8.0");
        const double predicted = Number(row[2]);
        const double laboratory = Number(row[3]);
        EXPECT_EQ(Number(row[4]), predicted - laboratory);
        if (predicted != 0)
            ratings.Add(predicted - laboratory);
        for (int i = 0; i < BatchBandCount; ++i) {
            const double difference = Number(row[static_cast<std::size_t>(5 + i)]);
            bands[static_cast<std::size_t>(i)].Add(difference);
            // The prediction is the pinned one: the difference undoes the offset.
            EXPECT_NEAR(difference, -Offset(static_cast<int>(n), BatchFirstBand + i), 0.101)
                << "band " << BatchFirstBand + i;
        }
    }
    const auto& mean = records[names.size() + 1];
    const auto& sigma = records[names.size() + 2];
    EXPECT_EQ(mean[0].Text, "Mean (ORVEL minus Lab)");
    EXPECT_EQ(sigma[0].Text, "Standard Deviation");
    for (std::size_t k = 1; k <= 3; ++k)
        EXPECT_TRUE(mean[k].Text.empty() && sigma[k].Text.empty());
    // Ratings are whole numbers: their statistics are the summary's but for its one decimal.
    EXPECT_NEAR(Number(mean[4]), ratings.Mean(), 0.051);
    EXPECT_NEAR(Number(sigma[4]), ratings.StandardDeviation(), 0.051);
    for (int i = 0; i < BatchBandCount; ++i) {
        SCOPED_TRACE(i);
        // Band lines and summary carry one decimal each: they agree within both roundings.
        EXPECT_NEAR(Number(mean[static_cast<std::size_t>(5 + i)]), bands[static_cast<std::size_t>(i)].Mean(), 0.101);
        EXPECT_NEAR(Number(sigma[static_cast<std::size_t>(5 + i)]),
                    bands[static_cast<std::size_t>(i)].StandardDeviation(), 0.101);
    }

    // The labels and the chart of the Comparison page; the last project stays loaded.
    EXPECT_EQ(window->BatchTestPage->LbNumber->text(), "Number=" + QString::number(ratings.Count()));
    EXPECT_TRUE(window->BatchTestPage->LbMean->text().startsWith("mean=") && window->BatchTestPage->LbMean->text().endsWith("dB"));
    EXPECT_EQ(window->PcResults->currentWidget(), window->BatchTestPage);
    EXPECT_EQ(window->BatchTestPage->ChComparison->Points(TComparisonChart::Mean).size(), 21u);
    EXPECT_EQ(window->BatchTestPage->ChComparison->Points(TComparisonChart::UpperLimit).size(), 18u) << "none below 100 Hz";
    EXPECT_TRUE(window->windowTitle().contains(QString::fromStdString(names.back())));
}

TEST_F(BatchReferenceTest, EachFileIsPredictedAsTheWindowPredictsIt)
{
    const TBatchSettings batch = WindowBatchSettings();
    for (const fs::path& example : BatchProjectFiles(Examples())) {
        SCOPED_TRACE(example.filename().string());
        TProject project = OpenProjectFile(example, window->Project()).Project;
        const TCalculationRequest request = RequestForProject(project, batch);
        PrepareProjectForCalculation(project, request);
        const TCalculationResult batchResult = Recalculate(project.Construction, batch.Calculation, request);
        ASSERT_TRUE(window->OpenXMLRoutine(QString::fromStdString(example.string())));
        const TCalculationResult& shown = window->CurrentResult;
        EXPECT_EQ(batchResult.Kind, shown.Kind);
        EXPECT_EQ(batchResult.RatingMode, shown.RatingMode);
        EXPECT_EQ(batchResult.RatingValue, shown.RatingValue);
        for (int b = BatchFirstBand; b <= BatchLastBand; ++b)
            EXPECT_NEAR(batchResult.ResultSpectrum[static_cast<std::size_t>(b)],
                        shown.ResultSpectrum[static_cast<std::size_t>(b)], 1e-9)
                << "band " << b;
    }
}

TEST_F(BatchReferenceTest, BandsTheMeasurementHasNoValueForAreLeftOut)
{
    MakeFolderOfExamples();
    // The walls measured from 100 Hz only: 50, 63 and 80 Hz hold -50, no value.
    int cut = 0;
    for (const std::string& name : names) {
        TProject project = OpenProjectFile(folder / name, window->Project()).Project;
        if (project.State.ConstructionType != 0)
            continue;
        for (int b = 4; b <= 6; ++b)
            project.Construction.UserReference1[static_cast<std::size_t>(b)] = -50;
        SaveProjectFile(folder / name, project);
        ++cut;
    }
    ASSERT_GT(cut, 3);
    window->SbReferenceTestClick();
    const auto records = ReadCsv(ReadText(ResultsFile()));
    ASSERT_EQ(records.size(), names.size() + 3);
    TRunningStatistics band50;
    int empty = 0;
    for (std::size_t n = 0; n < names.size(); ++n) {
        const CsvField& field = records[n + 1][5];
        if (field.Text.empty())
            ++empty;
        else
            band50.Add(Number(field));
        EXPECT_LT(std::abs(Number(records[n + 1][8])), 5) << "100 Hz is measured everywhere";
    }
    EXPECT_EQ(empty, cut) << "no difference to a band without a value";
    EXPECT_NEAR(Number(records[names.size() + 1][5]), band50.Mean(), 0.101) << "the 50 Hz mean of the others";
}

TEST_F(BatchReferenceTest, AnExistingResultsFileIsReplacedOnlyWhenTheUserAgrees)
{
    MakeFolderOfExamples();
    std::ofstream(ResultsFile()) << "kept";
    messages.Answer = false;
    window->SbReferenceTestClick();
    EXPECT_EQ(ReadText(ResultsFile()), "kept");
    ASSERT_EQ(messages.Shown.size(), 1);
    EXPECT_TRUE(messages.Shown.front().contains("Results.csv already exists"));
    EXPECT_NE(window->PcResults->currentWidget(), window->BatchTestPage) << "the test did not run";

    messages.Answer = true;
    window->SbReferenceTestClick();
    EXPECT_EQ(ReadText(ResultsFile()).rfind("\"File\"", 0), 0u);
}

TEST_F(BatchReferenceTest, AFileThatFailsStopsTheTestAndWritesNothing)
{
    MakeFolderOfExamples();
    // Sorted between the examples: read after some of them.
    std::ofstream(folder / "gypsum_board_12mm_broken.oxl") << "<OrvelConstruction><Header>";
    window->SbReferenceTestClick();
    EXPECT_FALSE(fs::exists(ResultsFile()));
    ASSERT_EQ(messages.Shown.size(), 1);
    EXPECT_TRUE(messages.Shown.front().contains("gypsum_board_12mm_broken.oxl")) << messages.Shown.front().toStdString();
    EXPECT_TRUE(messages.Shown.front().contains("was not written"));

    // A measurement without the bands the rating reads gives no laboratory rating.
    fs::remove(folder / "gypsum_board_12mm_broken.oxl");
    TProject bare = OpenProjectFile(folder / names.front(), window->Project()).Project;
    bare.Construction.UserReference1.fill(-50);
    SaveProjectFile(folder / names.front(), bare);
    std::ofstream(ResultsFile()) << "kept";
    messages.Shown.clear();
    window->SbReferenceTestClick();
    EXPECT_EQ(ReadText(ResultsFile()), "kept") << "an older file stays whole";
    ASSERT_EQ(messages.Shown.size(), 2); // replace?, then the failure
    EXPECT_TRUE(messages.Shown.back().contains(QString::fromStdString(names.front())));
    EXPECT_TRUE(messages.Shown.back().contains("gives no"));
}

// A folder whose name is not valid UTF-8 is found again by its own bytes: its projects are
// tested, its results file is written there and, once there, is replaced only when agreed.
TEST_F(BatchReferenceTest, AFolderWhoseNameIsNotUtf8IsTestedByItsBytes)
{
    const fs::path depot = folder / "d\xE9p\xF4t";
    fs::create_directory(depot);
    MakeFolderOfExamples(depot);
    ASSERT_TRUE(chosen.contains(QChar::ReplacementCharacter));
    window->SbReferenceTestClick();
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("; ").toStdString();
    const std::string results = ReadText(depot / BatchResultsFileName);
    EXPECT_EQ(ReadCsv(results).size(), names.size() + 3);
    EXPECT_TRUE(window->windowTitle().contains(QString::fromStdString(names.back())))
        << "the last stays loaded";

    messages.Answer = false;
    window->SbReferenceTestClick();
    ASSERT_EQ(messages.Shown.size(), 1);
    EXPECT_TRUE(messages.Shown.front().contains("Results.csv already exists"));
    EXPECT_EQ(ReadText(depot / BatchResultsFileName), results);
}

TEST_F(BatchReferenceTest, TheUnsavedConstructionIsOfferedForSavingFirst)
{
    MakeFolderOfExamples();
    window->PanelPages[0]->Layers[0].SeNumLinings->setValue(2);
    window->Calculate();
    messages.SaveAnswer = SaveChoice::Cancel;
    window->SbReferenceTestClick();
    EXPECT_EQ(messages.SaveQuestions, 1);
    EXPECT_FALSE(fs::exists(ResultsFile())) << "cancelled: nothing ran";
    EXPECT_EQ(window->Construction.Panels[0].Layers[0].NumberOfLinings, 2);

    messages.SaveAnswer = SaveChoice::Discard;
    window->SbReferenceTestClick();
    EXPECT_EQ(messages.SaveQuestions, 2);
    EXPECT_TRUE(fs::exists(ResultsFile()));
}

TEST_F(BatchReferenceTest, AFolderWithoutProjectsGivesZerosAndTheLimits)
{
    std::ofstream(folder / "readme.txt") << "no projects here";
    chosen = QString::fromStdString((folder / "readme.txt").string());
    window->SbReferenceTestClick();
    const auto records = ReadCsv(ReadText(ResultsFile()));
    ASSERT_EQ(records.size(), 3u);
    for (std::size_t k = 4; k < 26; ++k) {
        EXPECT_EQ(records[1][k].Text, k == 4 ? "0.0" : "0.0");
        EXPECT_EQ(records[2][k].Text, "0.0");
    }
    EXPECT_EQ(window->BatchTestPage->LbNumber->text(), "Number=0");
    EXPECT_EQ(window->BatchTestPage->ChComparison->Points(TComparisonChart::Mean).size(), 21u);
}

TEST(BatchStatistics, FewerThanFourValuesAndEqualValuesGiveZeroNeverNaN)
{
    struct Case {
        double value;
        int count;
        double mean;
    };
    // Equal values whose sums leave the variance a rounding error below zero.
    const Case cases[] = {{0.3, 6, 0.3}, {0.7, 7, 0.7}, {-0.9, 9, -0.9}, {5.0, 3, 0.0}, {5.0, 0, 0.0}};
    for (const Case& c : cases) {
        TRunningStatistics statistics;
        for (int i = 0; i < c.count; ++i)
            statistics.Add(c.value);
        EXPECT_NEAR(statistics.Mean(), c.mean, 1e-12);
        EXPECT_EQ(statistics.StandardDeviation(), 0.0) << c.value << " x " << c.count;
    }
    TRunningStatistics spread;
    for (double v : {1.0, 2.0, 3.0, 4.0})
        spread.Add(v);
    EXPECT_NEAR(spread.StandardDeviation(), std::sqrt(1.25), 1e-12);
}

TEST(BatchStatistics, ReproducibilityLimitsByBand)
{
    EXPECT_FALSE(ReproducibilityLimit(6).has_value()) << "80 Hz";
    EXPECT_EQ(ReproducibilityLimit(7), 7.0);  // 100 Hz
    EXPECT_EQ(ReproducibilityLimit(11), 5.5); // 250 Hz
    EXPECT_EQ(ReproducibilityLimit(12), 4.0); // 315 Hz
    EXPECT_EQ(ReproducibilityLimit(14), 3.5); // 500 Hz
    EXPECT_EQ(ReproducibilityLimit(20), 3.0); // 2 kHz
    EXPECT_EQ(ReproducibilityLimit(21), 4.0); // 2.5 kHz
    EXPECT_EQ(ReproducibilityLimit(24), 4.0); // 5 kHz
}

// File names and version texts come from the folder and the files: a spreadsheet must show
// them as text, never run them, and a name that is not UTF-8 still reads.
TEST(BatchResultsFile, NamesAreTextThatNoSpreadsheetRuns)
{
    struct Case {
        std::string name;
        std::string written;
    };
    const Case cases[] = {
        {"=HYPERLINK(\"http://x\",\"y\").oxl", "'=HYPERLINK(\"http://x\",\"y\").oxl"},
        {"+1.oxl", "'+1.oxl"},
        {"-2+3.oxl", "'-2+3.oxl"},
        {"@SUM(A1).oxl", "'@SUM(A1).oxl"},
        {"\t=1.oxl", "'\t=1.oxl"},
        {"wall = 1.oxl", "wall = 1.oxl"},
        {"Pl\xE4tte.oxl", "Pl\xEF\xBF\xBDtte.oxl"},
    };
    TBatchResults results;
    results.LastVersion = "=8.0";
    for (const Case& c : cases) {
        TBatchFileRow row;
        row.FileName = c.name;
        row.Version = "-7";
        results.Rows.push_back(row);
    }
    const auto records = ReadCsv(BatchResultsCsv(results));
    ASSERT_EQ(records.size(), std::size(cases) + 3);
    EXPECT_EQ(records[0][1].Text, "'=8.0");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(records[i + 1][0].Text, cases[i].written);
        EXPECT_TRUE(records[i + 1][0].Quoted);
        EXPECT_EQ(records[i + 1][1].Text, "'-7");
    }
}

} // namespace
