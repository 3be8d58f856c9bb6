/*
 * Reads the calibration table into rows, line by line. SplitFields cuts each line at commas
 * outside double quotes, and Whole reads the published figure and the known difference. The first
 * line must match the fixed header exactly and is then skipped. Every later line becomes one
 * CalibrationRow. Any error in a line is thrown again with the file name and line number in front.
 */
#include "calibration_table.h"

#include <charconv>
#include <fstream>
#include <stdexcept>

namespace {

// The fields of one line; a quoted field may hold commas and doubled quotes.
std::vector<std::string> SplitFields(const std::string& line)
{
    // Starts with one empty field, so an empty line gives one field and each comma adds one more:
    // "a,,b" gives three.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one quote, so a,"b,""c""",d splits into a,
            // b,"c" and d.
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"')
                fields.back() += '"', ++i;
            else if (c == '"')
                quoted = false;
            else
                fields.back() += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else if (c != '\r') {
            // A carriage return is dropped, so lines ending in CR LF give the same fields as lines
            // ending in LF.
            fields.back() += c;
        }
    }
    if (quoted)
        throw std::runtime_error("unclosed quote");
    return fields;
}

int Whole(const std::string& text, const char* what)
{
    int value = 0;
    // std::from_chars does not accept a leading '+', so it is stepped over: "+5" gives 5, and "-3"
    // still gives -3.
    const char* first = text.data() + (!text.empty() && text[0] == '+' ? 1 : 0);
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
    // The number must use every character, so "12 dB" or "12.5" is rejected. An empty text is
    // rejected by name.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw std::runtime_error(std::string(what) + " '" + text + "' is not a whole number of dB");
    return value;
}

} // namespace

std::vector<CalibrationRow> ReadCalibrationTable(const std::filesystem::path& path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot open " + path.string());
    const std::vector<std::string> header = {"id",  "construction", "rating", "published", "known_difference_db",
                                             "reason", "source"};
    std::vector<CalibrationRow> rows;
    std::string line;
    // The line number counts from 1 and counts the header line too, so it matches the line a user
    // sees in the file.
    for (int number = 1; std::getline(file, line); ++number) {
        try {
            const std::vector<std::string> fields = SplitFields(line);
            if (fields.size() != header.size())
                throw std::runtime_error("expected " + std::to_string(header.size()) + " fields, found " +
                                         std::to_string(fields.size()));
            // A header with the right number of fields but other names fails here.
            if (number == 1) {
                if (fields != header)
                    throw std::runtime_error("unexpected header");
                continue;
            }
            CalibrationRow row{fields[0], fields[1], fields[2], Whole(fields[3], "published"), std::nullopt,
                               fields[5], fields[6]};
            // An empty known difference stays nullopt. A filled one must be a whole number.
            if (!fields[4].empty())
                row.KnownDifference = Whole(fields[4], "known difference");
            rows.push_back(row);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(path.filename().string() + " line " + std::to_string(number) + ": " +
                                     error.what());
        }
    }
    return rows;
}
