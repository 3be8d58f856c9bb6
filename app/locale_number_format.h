#pragma once

// The decimal mark of the user's number format, read once at start-up from the locale.

#include <string_view>

// The decimal mark of the number format of a POSIX locale name ("de_DE.UTF-8"): the comma
// where the locale writes one, else the point. An empty, "C" or "POSIX" name, or one the
// locale data does not know, gives the point.
char DecimalSeparatorOfLocale(std::string_view localeName);
