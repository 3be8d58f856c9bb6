/*
 * Converts between typed and stored text: typed numbers with fractions, leading numbers stripped
 * from labels, commas turned into points, and version and release texts combined into one integer.
 * It also counts UTF-8 texts, cuts them on character boundaries and repairs them byte by byte.
 */
#include "engine/text_helpers.h"

#include "engine/engine_error.h"
#include "engine/user_numbers.h"

namespace {

double Divide(double numerator, double denominator)
{
    // The test is for exact zero, so a tiny nonzero denominator still divides.
    if (denominator == 0.0)
        throw EngineError("Floating point division by zero");
    return numerator / denominator;
}

int Digit(std::string_view text, std::size_t position)
{
    if (position >= text.size() || text[position] < '0' || text[position] > '9') {
        // The message shows the offending character, or nothing when the position is past the end.
        const std::string shown = position < text.size() ? std::string(1, text[position]) : std::string();
        throw EngineError("'" + shown + "' is not a valid integer value");
    }
    return text[position] - '0';
}

} // namespace

double FractionTextToFloat(std::string_view text, char separator)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    const auto blank = text.find(' ');
    const auto slash = text.find('/');
    if (blank != std::string_view::npos && slash != std::string_view::npos) {
        // The whole part keeps its trailing blank. Example "1 1/2": blank is 1 and slash is 3, so
        // the numerator is "1", the denominator "2", and the result 0.5 + 1 = 1.5.
        const auto whole = text.substr(0, blank + 1);
        if (slash < blank) // "1/2 3": the whole part "1/2 " is no number, so this raises the error
            return TypedReal(whole, separator);
        const auto numerator = text.substr(blank + 1, slash - blank - 1);
        const auto denominator = text.substr(slash + 1);
        return Divide(TypedReal(numerator, separator), TypedReal(denominator, separator)) +
               TypedReal(whole, separator);
    }
    if (slash != std::string_view::npos)
        return Divide(TypedReal(text.substr(0, slash), separator),
                      TypedReal(text.substr(slash + 1), separator));
    return TypedReal(text, separator);
}

std::string StripLeadingNumber(std::string_view text)
{
    const auto isNumberPart = [](char c) {
        return c == ' ' || c == '"' || c == '.' || c == '/' || (c >= '0' && c <= '9');
    };
    while (!text.empty() && isNumberPart(text.front()))
        text.remove_prefix(1);
    return std::string(text);
}

std::string CommaToPoint(std::string_view text)
{
    std::string s(text);
    if (const auto comma = s.find(','); comma != std::string::npos)
        s[comma] = '.';
    return s;
}

int VersionNumber(std::string_view version, std::string_view release)
{
    const int major = Digit(version, 0);
    const int minor = Digit(version, 2);
    const std::string_view first = release.substr(0, 3);
    int releaseNumber = 0;
    // A release that is empty or only blanks in its first three characters stays 0; e.g. "8.0"
    // with "12" gives 8012.
    if (first.find_first_not_of(' ') != std::string_view::npos)
        releaseNumber = static_cast<int>(TextToInteger(first));
    return major * 1000 + minor * 100 + releaseNumber;
}

std::size_t Utf8Length(std::string_view text)
{
    std::size_t length = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++length;
    return length;
}

std::string CutToLength(std::string_view text, std::size_t count)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            // Cutting only at a lead byte keeps a multi-byte character whole; count 0 gives an
            // empty text.
            if (characters == count)
                return std::string(text.substr(0, i));
            ++characters;
        }
    }
    return std::string(text);
}

namespace {

// The length of the well-formed UTF-8 sequence at the start of `text`, 0 when there is none.
std::size_t WellFormedSequence(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // ValidUtf8 calls this only on non-empty text, as byte(0) is read without a check.
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80; // the range of the second byte that avoids overlong forms and surrogates
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The size is checked first, so byte(1) and the later bytes are never read past the end.
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
    return length;
}

} // namespace

std::string ValidUtf8(std::string_view text)
{
    std::string valid;
    valid.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = WellFormedSequence(text);
        if (length == 0) {
            valid += "\xEF\xBF\xBD";
            // Only one byte is replaced and skipped, so a truncated sequence such as the two bytes
            // E2 82 becomes two replacement characters.
            text.remove_prefix(1);
        } else {
            valid.append(text.substr(0, length));
            text.remove_prefix(length);
        }
    }
    return valid;
}
