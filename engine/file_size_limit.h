#pragma once

// Files that users exchange have a size far below these limits; a larger file is
// refused before it is read, instead of holding the program for minutes and
// gigabytes of memory.

#include <cstdint>
#include <optional>
#include <string>

// A project file holds tens of kilobytes.
inline constexpr std::uintmax_t ProjectFileSizeLimit = 4u << 20;
// A full list of 1501 records holds a few megabytes.
inline constexpr std::uintmax_t ListFileSizeLimit = 32u << 20;
// An outdoor-to-indoor calculation holds some tens of kilobytes.
inline constexpr std::uintmax_t OutdoorIndoorFileSizeLimit = 1u << 20;

// Why a file of `size` bytes is refused: "the file holds <n> MB, more than the <limit> MB
// a <kind> file may hold" when it is larger than `limit`; nothing when it is within. A
// size of whole megabytes is told whole, any other with one decimal, or as many more as
// it takes to read as more than the limit; a limit below a megabyte is told in KB or bytes.
std::optional<std::string> SizeExcess(std::uintmax_t size, std::uintmax_t limit, const std::string& kind);
