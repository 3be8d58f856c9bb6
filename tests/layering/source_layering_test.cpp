// The layers of the program, read from its sources: the engine, the list logic
// and the languages' tables run without Qt and never reach up into a window;
// nothing below the main window includes from it. The build publishes each
// library's own folder only; this test also catches what a build could still
// let through (a window header named by a logic library that links it).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct SourceFile {
    std::string Path; // relative to the source root, with '/'
    std::vector<std::string> Includes;
};

bool IsSource(const fs::path& path)
{
    const std::string extension = path.extension().string();
    return extension == ".cpp" || extension == ".h";
}

std::vector<SourceFile> SourcesUnder(const std::string& folder)
{
    const fs::path root(ORVEL_SOURCE_DIR);
    std::vector<SourceFile> files;
    if (!fs::exists(root / folder))
        return files;
    static const std::regex include(R"(^\s*#\s*include\s*[<"]([^">]+)[">])");
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        if (!entry.is_regular_file() || !IsSource(entry.path()))
            continue;
        SourceFile file{fs::relative(entry.path(), root).generic_string(), {}};
        std::ifstream in(entry.path());
        std::string line;
        std::smatch match;
        while (std::getline(in, line))
            if (std::regex_search(line, match, include))
                file.Includes.push_back(match[1]);
        files.push_back(std::move(file));
    }
    return files;
}

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.rfind(prefix, 0) == 0;
}

bool IsQtHeader(const std::string& header)
{
    return (header.size() > 1 && header[0] == 'Q' && std::isupper(static_cast<unsigned char>(header[1]))) ||
           StartsWith(header, "Qt");
}

// The window folders: everything that may use Qt.
bool IsWindowHeader(const std::string& header)
{
    for (const char* folder : {"app/", "databases/windows/", "widgets/", "reports/", "tools/windows/",
                               "tools/outdoor_indoor_windows/"})
        if (StartsWith(header, folder))
            return true;
    return false;
}

struct LogicLayer {
    const char* Folder;
    const char* Except; // a window folder inside it, or ""
};

// The layers that run headless.
constexpr LogicLayer LogicLayers[] = {
    {"engine", ""}, {"databases", "databases/windows/"}, {"languages", ""}, {"tools", "tools/windows/"}};

std::vector<std::string> Offences(bool (*offends)(const std::string& file, const std::string& header),
                                  const std::vector<std::string>& folders)
{
    std::vector<std::string> found;
    for (const std::string& folder : folders)
        for (const SourceFile& file : SourcesUnder(folder))
            for (const std::string& header : file.Includes)
                if (offends(file.Path, header))
                    found.push_back(file.Path + " includes " + header);
    return found;
}

bool InWindowPart(const std::string& file)
{
    // The calculators' windows under tools/ each have a folder of their own.
    if (StartsWith(file, "tools/") && IsWindowHeader(file))
        return true;
    for (const LogicLayer& layer : LogicLayers)
        if (*layer.Except != '\0' && StartsWith(file, layer.Except))
            return true;
    return false;
}

std::string Listed(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += "\n  " + line;
    return text;
}

TEST(SourceLayering, LogicLayersUseNoQtAndNoWindow)
{
    std::vector<std::string> folders;
    for (const LogicLayer& layer : LogicLayers)
        folders.push_back(layer.Folder);
    const auto offences = Offences(
        [](const std::string& file, const std::string& header) {
            return !InWindowPart(file) && (IsQtHeader(header) || IsWindowHeader(header));
        },
        folders);
    EXPECT_TRUE(offences.empty()) << Listed(offences);
}

TEST(SourceLayering, TheEngineIncludesOnlyItself)
{
    const auto offences = Offences(
        [](const std::string&, const std::string& header) {
            for (const char* folder : {"databases/", "languages/", "tools/", "reports/", "widgets/", "app/"})
                if (StartsWith(header, folder))
                    return true;
            return false;
        },
        {"engine"});
    EXPECT_TRUE(offences.empty()) << Listed(offences);
}

TEST(SourceLayering, NothingBelowTheMainWindowIncludesIt)
{
    const auto offences = Offences(
        [](const std::string&, const std::string& header) { return StartsWith(header, "app/"); },
        {"engine", "databases", "languages", "tools", "reports", "widgets"});
    EXPECT_TRUE(offences.empty()) << Listed(offences);
}

TEST(SourceLayering, TheRulesSeeTheSources)
{
    // A moved source root would make every rule pass on nothing.
    EXPECT_GT(SourcesUnder("engine").size(), 50u);
    EXPECT_GT(SourcesUnder("app").size(), 10u);
}

} // namespace
