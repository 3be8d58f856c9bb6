#pragma once

// The decimal mark of the user's number format, read once at start-up from the locale.

#include <string>
#include <string_view>

// The decimal mark of the number format of a POSIX locale name ("de_DE.UTF-8"): the comma
// where the locale writes one, else the point. An empty, "C" or "POSIX" name, or one the
// locale data does not know, gives the point.
char DecimalSeparatorOfLocale(std::string_view localeName);

// The user's locale names: the one that says where the user is, which sets the country and
// the region filter (LC_ALL, LC_CTYPE, LANG), and the one of the number format, which sets
// the decimal mark (LC_ALL, LC_NUMERIC, then as the other). One name serves both.
struct TUserLocale {
    TUserLocale(std::string name = {}) : Region(name), Numbers(std::move(name)) {}
    TUserLocale(const char* name) : TUserLocale(std::string(name)) {}
    TUserLocale(std::string region, std::string numbers) : Region(std::move(region)), Numbers(std::move(numbers)) {}
    std::string Region;
    std::string Numbers;
};

// The user's locale names as the environment gives them.
TUserLocale UserLocaleOfEnvironment();
