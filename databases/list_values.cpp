/*
 * Converts values between their list-file text and program types. Each enumeration's member names
 * sit in an array indexed by the enumeration's value. EnumName reads from that array, and
 * ParseEnumName searches it after trimming, ignoring letter case. Reals are written with to_chars
 * so the separator is always ".", and the exponent is rewritten to the files' form. Booleans are
 * written as -1/0 and read from True/False or any number.
 */
#include "databases/list_values.h"

#include "engine/frequency_bands.h"
#include "engine/number_format.h"
#include "engine/text_helpers.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

namespace {

// Position i must name enumeration value i, so each order must follow its enumeration. Too many
// names fail to compile, while too few leave empty names at the end.
constexpr std::array<std::string_view, MatTypeCount> MatTypeMembers = {
    "Isotropic",   "Orthotropic", "ElasticCore",        "InElasticCore",
    "Trapezoidal", "Corrugated",  "CompositeSteelFloor"};
constexpr std::array<std::string_view, MaterialCategoryCount> MaterialCategoryMembers = {
    "AllCategories", "Gypsum", "Masonry",         "Wood",     "FibreCement", "Glazing", "InsulatedPanel",
    "ProfiledMetal", "Other",  "GlazingLaminate", "Underlay", "PanelCore"};
constexpr std::array<std::string_view, InfillCategoryCount> InfillCategoryMembers = {
    "AllInfillCategories", "FibreGlass", "MineralWool", "Polyester", "OtherInfill"};
constexpr std::array<std::string_view, FloorCategoryCount> FloorCategoryMembers = {
    "AllFloorCategories", "Tiled",        "Screed",       "Timber", "Vinyl", "Cork", "Rubber", "Carpet",
    "FloatingFloor",      "RaisedAccess", "Miscellaneous"};
constexpr std::array<std::string_view, BaseFloorCount> BaseFloorMembers = {"HeavyWeight", "LightWeight",
                                                                           "All"};
constexpr std::array<std::string_view, OrvelDataSourceCount> DataSourceMembers = {"Measured", "Calculated"};
constexpr std::array<std::string_view, CountryCount> CountryMemberNames = {
    "Australia",  "Belgium", "Canada", "Chile",  "China", "France",     "Germany",
    "HongKong",   "Hungary", "India",  "Italy",  "Korea", "MiddleEast", "TheNetherlands",
    "NewZealand", "Poland",  "Spain",  "Sweden", "UK",    "USA"};

bool SameNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

template <typename E, std::size_t N>
std::optional<E> FindName(const std::array<std::string_view, N>& names, std::string_view text)
{
    // The first case-insensitive match wins, and its position is cast to the enumeration.
    for (std::size_t i = 0; i < N; ++i)
        if (SameNoCase(names[i], text))
            return static_cast<E>(i);
    return std::nullopt;
}

template <std::size_t N> std::string_view NameOf(const std::array<std::string_view, N>& names, std::size_t i)
{
    // A value outside the table gives an empty name instead of reading past the array.
    return i < N ? names[i] : std::string_view();
}

std::string_view Trim(std::string_view text)
{
    // std::isspace also strips newlines and other whitespace, unlike ParseListReal, which trims
    // only spaces and tabs.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::string FormatListReal(double value)
{
    // NaN and infinities throw EngineError rather than reaching the file.
    if (!std::isfinite(value))
        throw EngineError("A value that is not a finite number cannot be written to a list file");
    // What C's "%.15G" writes, but with the point whatever the process locale says.
    char buffer[40];
    // Fifteen digits, sign, point and exponent fit well within 40 characters.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, written.ptr);
    // The exponent comes as e-05 or e+15; the files write E-5 and E15.
    const std::size_t e = text.find('e');
    if (e == std::string::npos)
        return text;
    std::string mantissa = text.substr(0, e);
    std::string exponent = text.substr(e + 1);
    bool negative = false;
    // 0.00001 comes out as "1e-05": mantissa "1", negative, exponent "05", giving "1E-5". 1e15
    // comes out as "1e+15", giving "1E15".
    if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
        negative = exponent[0] == '-';
        exponent.erase(0, 1);
    }
    // Leading zeros go, but the size-1 cap always keeps at least one digit.
    exponent.erase(0, std::min(exponent.find_first_not_of('0'), exponent.size() - 1));
    return mantissa + "E" + (negative ? "-" : "") + exponent;
}

std::string FormatListBoolean(bool value)
{
    // True is written as -1, never as 1.
    return value ? "-1" : "0";
}

std::optional<double> ParseListReal(std::string_view text)
{
    // Lists carry the point whatever the user's number format.
    return ParseBareReal(TrimEnds(text, [](char c) { return c == ' ' || c == '\t'; }), ".");
}

std::optional<std::int32_t> ParseListInteger(std::string_view text)
{
    // No trimming here; the result is whatever ParseInteger accepts.
    return ParseInteger(text);
}

std::optional<bool> ParseListBoolean(std::string_view text)
{
    text = Trim(text);
    // The words are tried first, ignoring case. Any other real counts, nonzero as true: "1" and
    // "0.5" give true, "0" false, "yes" nothing.
    if (SameNoCase(text, "True"))
        return true;
    if (SameNoCase(text, "False"))
        return false;
    const auto number = ParseListReal(text);
    if (!number)
        return std::nullopt;
    return *number != 0;
}

std::string_view EnumName(MatType value)
{
    return NameOf(MatTypeMembers, static_cast<std::size_t>(value));
}
std::string_view EnumName(MaterialCategory value)
{
    return NameOf(MaterialCategoryMembers, static_cast<std::size_t>(value));
}
std::string_view EnumName(InfillCategory value)
{
    return NameOf(InfillCategoryMembers, static_cast<std::size_t>(value));
}
std::string_view EnumName(FloorCategory value)
{
    return NameOf(FloorCategoryMembers, static_cast<std::size_t>(value));
}
std::string_view EnumName(BaseFloor value)
{
    return NameOf(BaseFloorMembers, static_cast<std::size_t>(value));
}
std::string_view EnumName(OrvelDataSource value)
{
    return NameOf(DataSourceMembers, static_cast<std::size_t>(value));
}

template <> std::optional<MatType> ParseEnumName<MatType>(std::string_view text)
{
    // The text is trimmed first, so " wood " reads as Wood.
    return FindName<MatType>(MatTypeMembers, Trim(text));
}
template <> std::optional<MaterialCategory> ParseEnumName<MaterialCategory>(std::string_view text)
{
    return FindName<MaterialCategory>(MaterialCategoryMembers, Trim(text));
}
template <> std::optional<InfillCategory> ParseEnumName<InfillCategory>(std::string_view text)
{
    return FindName<InfillCategory>(InfillCategoryMembers, Trim(text));
}
template <> std::optional<FloorCategory> ParseEnumName<FloorCategory>(std::string_view text)
{
    return FindName<FloorCategory>(FloorCategoryMembers, Trim(text));
}
template <> std::optional<BaseFloor> ParseEnumName<BaseFloor>(std::string_view text)
{
    return FindName<BaseFloor>(BaseFloorMembers, Trim(text));
}
template <> std::optional<OrvelDataSource> ParseEnumName<OrvelDataSource>(std::string_view text)
{
    return FindName<OrvelDataSource>(DataSourceMembers, Trim(text));
}

std::string ListBandElementName(int band)
{
    // at() throws std::out_of_range for a band outside the table. The centre goes through
    // FormatListReal, so 20 gives "Hz20".
    return "Hz" + FormatListReal(ThirdOctaveCentres.at(static_cast<std::size_t>(band)));
}

std::string_view CountryMemberName(int region)
{
    // A region outside the table gives an empty name.
    return NameOf(CountryMemberNames, static_cast<std::size_t>(region));
}
