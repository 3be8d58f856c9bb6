#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Reads a typed number that may be a whole number with a fraction, as thicknesses
// in inches are typed: "1 1/2", "5/8", "12.5". Leading blanks are ignored. Each part
// is read as the user's number with `separator` as decimal mark (TypedReal): a part that
// is not a number raises EngineError with NotANumberMessage ("'<part>' is not a valid
// floating point value", with why for a mark that could stand between thousands), a zero
// denominator EngineError "Floating point division by zero".
double FractionTextToFloat(std::string_view text, char separator = '.');

// The text without its leading number: blanks, double quotes, points, slashes and
// digits are removed from the front ("12.5 mm board" gives "mm board").
std::string StripLeadingNumber(std::string_view text);

// The text with its first comma replaced by a point.
std::string CommaToPoint(std::string_view text);

// major·1000 + minor·100 + release, from a version text such as "8.0" (first and third
// characters) and a release text such as "12" (first three characters; empty or
// blanks count as 0). A character that is not a digit raises EngineError.
int VersionNumber(std::string_view version, std::string_view release);

// Number of characters of a UTF-8 text.
std::size_t Utf8Length(std::string_view text);

// The first `count` characters of a UTF-8 text: short text fields keep at most a
// fixed number of characters, and longer text is cut.
std::string CutToLength(std::string_view text, std::size_t count);

// The text as valid UTF-8: every byte that does not belong to a well-formed
// sequence (a stray continuation byte, a truncated or overlong sequence, a
// surrogate, a code point above U+10FFFF) becomes U+FFFD, so that what is read
// from a file can be written back as a strict XML reader accepts it.
std::string ValidUtf8(std::string_view text);

// The text without the characters `blank` picks at either end.
template <typename Blank> std::string_view TrimEnds(std::string_view text, Blank blank)
{
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}
