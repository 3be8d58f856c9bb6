/*
 * Makes a copy of a list file beside itself under a time-stamped name, and never overwrites an
 * existing file. UnreadableCopyName builds the base name from LocalTimeText. KeepUnreadableCopy
 * tries that name and then its Numbered variants until a copy succeeds.
 */
#include "databases/unreadable_list_copy.h"

#include "engine/engine_error.h"

#include <ctime>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// `value` in at least `digits` digits.
std::string Digits(int value, std::size_t digits)
{
    // Pads with leading zeros but never truncates: Digits(7, 2) is "07", while Digits(12345, 4)
    // stays "12345".
    std::string text = std::to_string(value);
    if (text.size() < digits)
        text.insert(0, digits - text.size(), '0');
    return text;
}

std::string LocalTimeText(std::chrono::system_clock::time_point now)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    // localtime_r converts in the process's local time zone. tm_year counts from 1900 and tm_mon
    // from 0, which is why the additions are needed.
    localtime_r(&seconds, &local);
    return Digits(local.tm_year + 1900, 4) + Digits(local.tm_mon + 1, 2) + Digits(local.tm_mday, 2) + "-" +
           Digits(local.tm_hour, 2) + Digits(local.tm_min, 2) + Digits(local.tm_sec, 2);
}

fs::path Numbered(const fs::path& name, int number)
{
    // Number 1 stands for the unnumbered name. From 2 on, the number goes before the extension, so
    // "L.unreadable-X.xml" with 3 becomes "L.unreadable-X-3.xml".
    if (number < 2)
        return name;
    fs::path numbered = name;
    numbered.replace_filename(name.stem().string() + "-" + std::to_string(number) + name.extension().string());
    return numbered;
}

} // namespace

fs::path UnreadableCopyName(const fs::path& file, std::chrono::system_clock::time_point now)
{
    fs::path copy = file;
    copy.replace_filename(file.stem().string() + ".unreadable-" + LocalTimeText(now) +
                          file.extension().string());
    return copy;
}

std::optional<fs::path> KeepUnreadableCopy(const fs::path& file, std::chrono::system_clock::time_point now)
{
    std::error_code error;
    // A file that cannot even be examined is treated as absent.
    if (!fs::exists(file, error))
        return std::nullopt;
    const fs::path name = UnreadableCopyName(file, now);
    for (int number = 1; number < 1000; ++number) {
        const fs::path copy = Numbered(name, number);
        // Because symlink_status is used, a link whose target is gone also counts as a taken name.
        if (fs::exists(fs::symlink_status(copy, error)))
            continue;
        // Without overwrite the copy is made only where no file stands, checked again as it
        // is created: a name taken meanwhile moves on to the next.
        if (fs::copy_file(file, copy, fs::copy_options::none, error))
            return copy;
        if (error == std::errc::file_exists)
            continue;
        std::error_code ignored;
        fs::remove(copy, ignored); // what the failed copy left of itself
        throw EngineError("Cannot keep a copy of " + file.string() + " as " + copy.string() + ": " +
                          error.message());
    }
    throw EngineError("Cannot keep a copy of " + file.string() + ": every name beside it is taken");
}
