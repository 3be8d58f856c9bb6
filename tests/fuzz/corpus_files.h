#pragma once

// The files of a fuzz target's corpus, for the tests that replay them without a fuzzing
// engine.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

struct CorpusFile {
    std::string Name;
    std::string Bytes;

    const std::uint8_t* Data() const { return reinterpret_cast<const std::uint8_t*>(Bytes.data()); }
};

// Every file of `path` whose name ends in `extension` (every file when it is empty), in
// name order.
inline std::vector<CorpusFile> FilesIn(const std::filesystem::path& path, const std::string& extension = {})
{
    std::vector<CorpusFile> files;
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
        if (!extension.empty() && entry.path().extension() != extension)
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files.push_back({entry.path().filename().string(),
                         {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}});
    }
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.Name < b.Name; });
    return files;
}

// Every file of tests/fuzz/<folder>, in name order.
inline std::vector<CorpusFile> CorpusFiles(const std::string& folder)
{
    return FilesIn(std::filesystem::path(ORVEL_SOURCE_DIR) / "tests" / "fuzz" / folder);
}

// What a replay of a corpus met: how many files, and the sum of what the test counts.
struct CorpusReplay {
    std::size_t Files = 0;
    int Counted = 0;
};

// Runs every file of tests/fuzz/<folder> through `drive` (bytes and size to an outcome whose
// `fault` names a broken promise) and expects no fault on any file; `count` says what an
// outcome adds to Counted (a file read, a value given).
template <typename Drive, typename Count>
CorpusReplay ReplayCorpus(const std::string& folder, Drive drive, Count count)
{
    CorpusReplay replay;
    for (const CorpusFile& file : CorpusFiles(folder)) {
        const auto outcome = drive(file.Data(), file.Bytes.size());
        EXPECT_EQ(outcome.fault, "") << file.Name;
        replay.Counted += count(outcome);
        ++replay.Files;
    }
    return replay;
}
