#include "engine/engine_error.h"
#include "engine/file_size_limit.h"
#include "engine/project_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A project file far beyond any real size is refused at once, naming the limit; one
// just within the limit is read (and refused here only for what it holds).
TEST(FileSizeLimit, AnOversizedProjectIsRefusedBeforeItIsRead)
{
    const fs::path file = fs::temp_directory_path() / ("orvel-huge-" + std::to_string(::getpid()) + ".oxl");
    {
        std::ofstream out(file, std::ios::binary);
        out << "<?xml version=\"1.0\"?><OrvelConstruction><Header>";
    }
    fs::resize_file(file, 200u << 20); // sparse: no disk is spent on it
    const auto start = std::chrono::steady_clock::now();
    try {
        OpenProjectFile(file, TProject{});
        ADD_FAILURE() << "a 200 MB project was opened";
    } catch (const EngineError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("200 MB"), std::string::npos) << message;
        EXPECT_NE(message.find("4 MB"), std::string::npos) << message;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));

    fs::resize_file(file, ProjectFileSizeLimit);
    try {
        OpenProjectFile(file, TProject{});
    } catch (const EngineError& error) {
        EXPECT_EQ(std::string(error.what()).find("MB"), std::string::npos) << error.what();
    }
    fs::remove(file);
}

// The size a refusal names reads as what the file holds, and always as more than the limit.
TEST(FileSizeLimit, TheRefusalNamesTheSizeAsTheFileHoldsIt)
{
    constexpr std::uintmax_t MB = 1u << 20;
    const struct {
        std::uintmax_t Size;
        std::uintmax_t Limit;
        const char* Message;
    } cases[] = {
        {1111490, MB, "the file holds 1.1 MB, more than the 1 MB a calculation file may hold"},
        {MB + MB / 25, MB, "the file holds 1.04 MB, more than the 1 MB a calculation file may hold"},
        {MB + 1, MB, "the file holds 1.000001 MB, more than the 1 MB a calculation file may hold"},
        {5 * MB, 4 * MB, "the file holds 5 MB, more than the 4 MB a calculation file may hold"},
        {3000, 2000, "the file holds 2.9 KB, more than the 2.0 KB a calculation file may hold"},
        {700, 500, "the file holds 700 bytes, more than the 500 bytes a calculation file may hold"},
    };
    for (const auto& c : cases) {
        const auto excess = SizeExcess(c.Size, c.Limit, "calculation");
        ASSERT_TRUE(excess.has_value()) << c.Size;
        EXPECT_EQ(*excess, c.Message);
    }
    EXPECT_FALSE(SizeExcess(MB, MB, "calculation").has_value()) << "the limit itself is within";
}

} // namespace
