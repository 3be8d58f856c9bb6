#pragma once

// The batch reference test: every project file of a folder is predicted and compared,
// band by band and by its single-number rating, with the laboratory measurement it holds
// as its first reference spectrum; the differences with their means and standard
// deviations go to "Results.csv" in that folder. Each file is opened into a project of
// its own and predicted beside the main window's construction, never through it.
// Nothing here uses Qt.

#include "engine/calculation_core.h"
#include "engine/calculation_settings.h"
#include "engine/country_setting.h"
#include "engine/project_file.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

inline constexpr const char* BatchResultsFileName = "Results.csv";
// The bands compared: 50 Hz (spectrum index 4) to 5 kHz (24).
inline constexpr int BatchFirstBand = 4;
inline constexpr int BatchLastBand = 24;
inline constexpr int BatchBandCount = BatchLastBand - BatchFirstBand + 1;

// What the calculations of the test run under: the program's settings at its start.
struct TBatchSettings {
    TCalculationSettings Calculation;
    int CCorrectionRange = 0;
    int CiCorrectionRange = 0;
    std::uint8_t NoiseCriteria = RatingModeAWeighted;
    CountrySetting Region = CountrySetting::Australia;
    // The units of the window's fields: a linked joist depth is taken as its field shows it.
    TDisplayUnits Units;
};

// One project file: the predicted and the laboratory rating, and the difference
// predicted minus measured in each band; a band the measurement has no value for (-50)
// has no difference.
struct TBatchFileRow {
    std::string FileName;
    std::string Version;
    int PredictedRating = 0;
    int LaboratoryRating = 0;
    std::array<std::optional<double>, BatchBandCount> BandDifferences{};
    int RatingDifference() const { return PredictedRating - LaboratoryRating; }
};

// Sums of values and of their squares. Mean and standard deviation are 0 for fewer than
// four values; a variance that rounding leaves slightly below zero counts as zero.
class TRunningStatistics {
  public:
    void Add(double value);
    int Count() const { return count_; }
    double Mean() const;
    double StandardDeviation() const;

  private:
    double sum_ = 0;
    double sumOfSquares_ = 0;
    int count_ = 0;
};

struct TBatchResults {
    std::vector<TBatchFileRow> Rows;
    std::array<TRunningStatistics, BatchBandCount> Bands{};
    // Files whose predicted rating is 0 are listed but left out of these.
    TRunningStatistics Ratings;
    // The file read last and the version of the program that wrote it.
    std::filesystem::path LastFile;
    std::string LastVersion;
};

// The project files of a folder, by name: regular files whose name ends in ".oxl" in any case.
std::vector<std::filesystem::path> BatchProjectFiles(const std::filesystem::path& folder);

// What the main window would ask of the calculation for `project` shown on its saved page
// and construction type. Raises EngineError when the page has no calculation.
TCalculationRequest RequestForProject(const TProject& project, const TBatchSettings& settings);

// Puts into the construction of `project` what the main window derives from its pages
// before a calculation: the sheet sizes of the plate modes, the glazing gaps, the cushion
// depths, the facing, the absorber limits and the floor covering's improvement in use.
void PrepareProjectForCalculation(TProject& project, const TCalculationRequest& request);

// The single-number rating of a reference spectrum by a rating kind, as the results
// table rates it; nothing when the spectrum lacks a band the rating reads.
std::optional<int> RateReference(const spectrum& reference, std::uint8_t ratingMode, int cCorrectionRange,
                                 int ciCorrectionRange);

// Opens `file` (what it does not hold comes from `current`), predicts it and compares
// it with its first reference spectrum. Raises EngineError naming the file when it
// cannot be read or predicted, or its reference gives no rating.
TBatchFileRow CompareProjectFile(const std::filesystem::path& file, const TProject& current,
                                 const TBatchSettings& settings);

// Every project file of `folder`, in name order; the first that fails stops the test.
TBatchResults RunBatchTest(const std::filesystem::path& folder, const TProject& current,
                           const TBatchSettings& settings);

// The results file: RFC 4180 comma-separated values with CRLF line ends, numbers with
// the point whatever the user's format, texts (the file names among them) quoted. A
// heading line, a line per file, then the means and the standard deviations.
std::string BatchResultsCsv(const TBatchResults& results);

// Writes the results file whole, through a temporary file renamed over it; a failure
// leaves an older file as it was. Raises EngineError.
void WriteBatchResults(const std::filesystem::path& file, const TBatchResults& results);

// The reproducibility limit drawn beside the mean difference of a band, dB; nothing for
// 50, 63 and 80 Hz.
std::optional<double> ReproducibilityLimit(int band);
