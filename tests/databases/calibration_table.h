#pragma once

// The calibration table: common constructions with their typical published
// laboratory ratings and where each figure comes from. A row may record a
// known difference between the prediction and the published figure where a
// model cannot reach it, with the reason.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct CalibrationRow {
    std::string Id;
    std::string Construction;
    std::string Rating; // "Rw", "Ln,w" or "DeltaLw"
    int Published = 0;
    std::optional<int> KnownDifference; // predicted minus published, dB
    std::string Reason;
    std::string Source;
};

// Reads the table (comma-separated, a header line first, fields with commas in
// double quotes). Throws std::runtime_error naming the line of a malformed row.
std::vector<CalibrationRow> ReadCalibrationTable(const std::filesystem::path& path);
