/*
 * Writes and reads FloorCovering and JoistProperties elements. Enumerations travel as names, with
 * each name's table index equal to the enumerator's value. The elastic reals and display integers
 * go through member-pointer tables, so writer and reader use the same element names. Only bands 4
 * to 24 of the measured improvement are stored. Each reader works on a copy of the record and
 * assigns it back after the range check, so an exception anywhere during a read leaves the record
 * as it was.
 */
#include "engine/floor_xml.h"

#include "engine/frequency_bands.h"
#include "engine/input_ranges.h"
#include "engine/xml_helpers.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {
// The order must match BaseFloor: index 0 is HeavyWeight, 1 is LightWeight and 2 is All.
constexpr std::array<std::string_view, BaseFloorCount> BaseFloorNames = {"HeavyWeight", "LightWeight", "All"};
constexpr std::array<std::string_view, FloorCategoryCount> FloorCategoryNames = {
    "AllFloorCategories", "Tiled",        "Screed",       "Timber", "Vinyl", "Cork", "Rubber", "Carpet",
    "FloatingFloor",      "RaisedAccess", "Miscellaneous"};
constexpr std::array<std::string_view, OrvelDataSourceCount> SourceNames = {"Measured", "Calculated"};

// A base floor outside the enumeration (read from an unknown name) has no improvement.
constexpr auto UnknownBaseFloor = static_cast<BaseFloor>(255);

template <std::size_t N>
std::optional<int> MemberIndex(const std::array<std::string_view, N>& names, std::string_view text)
{
    // The comparison is exact and case-sensitive; the first match wins, and no match gives
    // nullopt.
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == text)
            return static_cast<int>(i);
    return std::nullopt;
}

// The covering's moduli, loss factors and ratios with what a file without them gives.
struct OptionalReal {
    const char* Name;
    double TFloorCover::*Field;
    double Default;
};

// Each default is used on reading whenever its element is absent; writing always emits all eight.
constexpr std::array<OptionalReal, 8> ElasticProperties = {{
    {"ElasticModulus", &TFloorCover::ElasticModulus, 9.0e9},
    {"UnderlayElasticModulus", &TFloorCover::UnderlayElasticModulus, 6.0e5},
    {"Damping", &TFloorCover::Damping, 0.01},
    {"UnderlayDamping", &TFloorCover::UnderlayDamping, 0.1},
    {"OrthotropicRatio", &TFloorCover::OrthotropicRatio, 1.0},
    {"UnderlayOrthotropicRatio", &TFloorCover::UnderlayOrthotropicRatio, 1.0},
    {"PoissonsRatio", &TFloorCover::PoissonsRatio, 0.3},
    {"UnderlayPoissonsRatio", &TFloorCover::UnderlayPoissonsRatio, 0.3},
}};

struct IntegerField {
    const char* Name;
    std::int32_t TFloorCover::*Field;
};

constexpr std::array<IntegerField, 4> DisplayFields = {{
    {"Colour", &TFloorCover::Colour},
    {"UnderlayColour", &TFloorCover::UnderlayColour},
    {"Texture", &TFloorCover::Texture},
    {"UnderlayTexture", &TFloorCover::UnderlayTexture},
}};

constexpr int FirstFileBand = 4; // 50 Hz
constexpr int LastFileBand = 24; // 5 kHz
} // namespace

pugi::xml_node WriteFloorCoveringXml(const TFloorCover& cover, pugi::xml_node parent)
{
    pugi::xml_node element = parent.append_child("FloorCovering");
    AddXmlTextElement(element, "Description", cover.Name.str());
    const auto base = static_cast<std::size_t>(cover.CoverType);
    // An out-of-range base floor is written as "1", which matches no name, so reading it back
    // gives UnknownBaseFloor again.
    AddXmlTextElement(element, "CoverType", base < BaseFloorNames.size() ? BaseFloorNames[base] : "1");
    const auto category = static_cast<std::size_t>(cover.Category);
    AddXmlTextElement(element, "Category",
                      category < FloorCategoryNames.size() ? FloorCategoryNames[category] : "Miscellaneous");
    AddXmlBoolTrueFalse(element, "Underlay", cover.Underlay);
    AddXmlGeneral(element, "Thickness", cover.Thickness);
    AddXmlGeneral(element, "UnderLayThickness", cover.UnderlayThickness);
    AddXmlGeneral(element, "Density", cover.Density);
    AddXmlGeneral(element, "UnderlayDensity", cover.UnderlayDensity);
    for (const OptionalReal& property : ElasticProperties)
        AddXmlGeneral(element, property.Name, cover.*property.Field);
    for (const IntegerField& field : DisplayFields)
        AddXmlInteger(element, field.Name, cover.*field.Field);
    const auto source = static_cast<std::size_t>(cover.Source);
    // An unknown source is written as Measured.
    AddXmlTextElement(element, "Source", source < SourceNames.size() ? SourceNames[source] : SourceNames[0]);
    pugi::xml_node reduction = element.append_child("ImpactSoundReduction");
    // Bands outside 4..24 are neither written nor read, so on reading they keep the covering's
    // earlier values.
    for (int b = FirstFileBand; b <= LastFileBand; ++b)
        AddXmlFixed(reduction, std::string(BandElementName(b)).c_str(), cover.MeasuredDeltaL[b], 5, 1);
    return element;
}

void ReadFloorCoveringXml(TFloorCover& cover, const pugi::xml_document& document, int position)
{
    const std::string where = AtPosition("FloorCovering", position);
    const pugi::xml_node element = RequiredRootChild(document, position, where);
    const XmlValueReader values(element, where);
    // read starts as the current covering, so fields the file omits keep their values.
    TFloorCover read = cover;

    read.Name = ReadChildText(element, "Description", where).value_or("");
    read.Thickness = values.Real("Thickness");
    read.Density = values.Real("Density");
    read.UnderlayThickness = values.Real("UnderLayThickness");
    read.UnderlayDensity = values.Real("UnderlayDensity");

    const XmlValueReader reduction(RequiredChild(element, "ImpactSoundReduction", where),
                                   ChildPath(where, "ImpactSoundReduction"));
    for (int b = FirstFileBand; b <= LastFileBand; ++b)
        read.MeasuredDeltaL[b] = reduction.Real(std::string(BandElementName(b)).c_str());
    // DeltaL takes the measured values whatever Source is read below.
    read.DeltaL = read.MeasuredDeltaL;

    const std::string baseName = ReadChildText(element, "CoverType", where).value_or("");
    const std::optional<int> base = MemberIndex(BaseFloorNames, baseName);
    // An unknown base-floor name gives UnknownBaseFloor rather than an error, while an unknown
    // category becomes Miscellaneous.
    read.CoverType = base ? static_cast<BaseFloor>(*base) : UnknownBaseFloor;
    const std::string categoryName = ReadChildText(element, "Category", where).value_or("");
    const std::optional<int> category = MemberIndex(FloorCategoryNames, categoryName);
    read.Category = category ? static_cast<FloorCategory>(*category) : FloorCategory::Miscellaneous;

    // An absent or empty Underlay element keeps the covering's flag.
    if (ReadChildText(element, "Underlay", where).value_or("").empty() == false)
        read.Underlay = *ReadChildBoolean(element, "Underlay", where);

    if (const std::optional<std::string> source = ReadChildText(element, "Source", where)) {
        // The literal "XXX" counts as Measured. An absent Source keeps the covering's value, and
        // any other name throws.
        if (*source == "XXX") {
            read.Source = OrvelDataSource::Measured;
        } else if (const std::optional<int> member = MemberIndex(SourceNames, *source)) {
            read.Source = static_cast<OrvelDataSource>(*member);
        } else {
            ThrowFormatError(where + "/Source", "'" + *source + "' is neither Measured nor Calculated");
        }
    }

    for (const OptionalReal& property : ElasticProperties)
        read.*property.Field = ReadChildReal(element, property.Name, where).value_or(property.Default);
    for (const IntegerField& field : DisplayFields) {
        // Absent display integers keep the covering's values.
        if (const std::optional<std::int32_t> value = ReadChildInteger(element, field.Name, where))
            read.*field.Field = *value;
    }
    // The range check runs on the copy, and the covering is replaced only if the check returns.
    CheckFloorCoverRanges(read, where);
    cover = read;
}

pugi::xml_node WriteJoistPropertiesXml(const TJoist& joist, pugi::xml_node parent)
{
    // Name and Length are not written, so the reader keeps them from the joist it is given.
    pugi::xml_node element = parent.append_child("JoistProperties");
    AddXmlGeneral(element, "Density", joist.Density);
    AddXmlGeneral(element, "Modulus", joist.Modulus);
    AddXmlGeneral(element, "Eta", joist.Eta);
    AddXmlGeneral(element, "Width", joist.Width);
    AddXmlGeneral(element, "Depth", joist.Depth);
    AddXmlGeneral(element, "Spacing", joist.Spacing);
    AddXmlGeneral(element, "Flange", joist.Flange);
    AddXmlInteger(element, "Beam", joist.Beam);
    AddXmlBoolMinusOne(element, "LinkToAirgap", joist.LinkToAirgap);
    return element;
}

void ReadJoistPropertiesXml(TJoist& joist, const pugi::xml_document& document, int position)
{
    const std::string where = AtPosition("JoistProperties", position);
    const XmlValueReader values(RequiredRootChild(document, position, where), where);
    TJoist read = joist;
    read.Density = values.Real("Density");
    read.Modulus = values.Real("Modulus");
    read.Eta = values.Real("Eta");
    read.Width = values.Real("Width");
    read.Depth = values.Real("Depth");
    read.Spacing = values.Real("Spacing");
    read.Flange = values.Real("Flange");
    // The 0..255 bounds keep the cast to uint8 from wrapping.
    read.Beam = static_cast<std::uint8_t>(values.Integer("Beam", 0, 255));
    read.LinkToAirgap = values.Boolean("LinkToAirgap");
    // Name, Length, the second moment and the other computed fields come from the joist passed in;
    // only the nine file values change.
    CheckJoistRanges(read, where);
    joist = read;
}
