#include "engine/engine_error.h"
#include "engine/file_size_limit.h"
#include "engine/project_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <sys/stat.h>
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

// The readers that examine a file before opening it (a composite, an outdoor-to-indoor
// calculation) refuse what is not a regular file: opening a named pipe would wait for ever.
TEST(FileSizeLimit, WhatIsNotARegularFileIsRefusedBeforeItIsOpened)
{
    const fs::path folder = fs::temp_directory_path() / ("orvel-kinds-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "folder.crv");
    ASSERT_EQ(::mkfifo((folder / "pipe.crv").c_str(), 0600), 0);
    std::ofstream(folder / "small.crv", std::ios::binary) << "small";
    fs::create_symlink(folder / "pipe.crv", folder / "link.crv");
    struct Case {
        fs::path path;
        std::optional<std::string> refusal;
    };
    const Case cases[] = {
        {folder / "pipe.crv", "it is not a regular file"},
        {folder / "link.crv", "it is not a regular file"},
        {folder / "folder.crv", "it is not a regular file"},
        {"/dev/null", "it is not a regular file"},
        {folder / "small.crv", std::nullopt},
        {folder / "missing.crv", std::nullopt}, // reading it tells why
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileSizeExcess(c.path, 1u << 20, "composite"), c.refusal) << c.path;
    fs::remove_all(folder);
}

} // namespace
