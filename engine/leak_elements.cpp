#include "engine/leak_elements.h"

#include "engine/engine_error.h"
#include "engine/number_format.h"
#include "engine/xml_helpers.h"

#include <string>

namespace {

constexpr const char* ElementName = "LeakageParameters";

[[noreturn]] void FormatError(const char* child, const std::string& why)
{
    throw EngineError(std::string("Format error in ") + ElementName + "/" + child + ": " + why);
}

std::string RequiredText(pugi::xml_node element, const char* child)
{
    const auto text = ReadChildText(element, child, ElementName);
    if (!text)
        FormatError(child, "the value is missing");
    return *text;
}

double RequiredReal(pugi::xml_node element, const char* child)
{
    const auto value = ReadChildReal(element, child, ElementName);
    if (!value)
        FormatError(child, "the value is missing");
    return *value;
}

bool RequiredBoolean(pugi::xml_node element, const char* child)
{
    const std::string text = RequiredText(element, child);
    const auto value = ParseBoolean(text);
    if (!value)
        FormatError(child, "'" + text + "' is not a valid Boolean value");
    return *value;
}

// A byte setting whose known values are 0 to `last`.
std::uint8_t RequiredChoice(pugi::xml_node element, const char* child, int last)
{
    const std::string text = RequiredText(element, child);
    const auto value = ParseInteger(text);
    if (!value)
        FormatError(child, "'" + text + "' is not a valid integer value");
    if (*value < 0 || *value > last)
        FormatError(child, "'" + text + "' is not one of the values 0 to " + std::to_string(last));
    return static_cast<std::uint8_t>(*value);
}

} // namespace

pugi::xml_node WriteLeakageParametersXml(const TLeakageParameters& lp, pugi::xml_node parent)
{
    pugi::xml_node element = parent.append_child(ElementName);
    AddXmlTextElement(element, "PartitionHasLeaks", BoolToMinusOne(PartitionHasLeaks));
    AddXmlTextElement(element, "aperturedepth", FormatGeneral(lp.aperturedepth));
    AddXmlTextElement(element, "slitdepth", FormatGeneral(lp.slitdepth));
    AddXmlTextElement(element, "height", FormatGeneral(lp.height));
    AddXmlTextElement(element, "length", FormatGeneral(lp.length));
    AddXmlTextElement(element, "radius", FormatGeneral(lp.radius));
    AddXmlTextElement(element, "mass1", FormatGeneral(lp.mass1));
    AddXmlTextElement(element, "mass2", FormatGeneral(lp.mass2));
    AddXmlTextElement(element, "LeakType", std::to_string(lp.LeakType));
    AddXmlTextElement(element, "ApertureModel", std::to_string(lp.ApertureModel));
    AddXmlTextElement(element, "SlitModel", std::to_string(lp.SlitModel));
    AddXmlTextElement(element, "APosition", std::to_string(lp.APosition));
    AddXmlTextElement(element, "SPosition", std::to_string(lp.SPosition));
    AddXmlTextElement(element, "LeakSealed", BoolToMinusOne(lp.LeakSealed));
    return element;
}

void ReadLeakageParametersXml(TLeakageParameters& lp, const pugi::xml_document& document, int position)
{
    const pugi::xml_node element = RootChild(document, position).child(ElementName);
    if (!element)
        throw EngineError(std::string("Format error: the project file has no ") + ElementName + " element");

    TLeakageParameters read = lp;
    const bool hasLeaks = RequiredBoolean(element, "PartitionHasLeaks");
    read.aperturedepth = RequiredReal(element, "aperturedepth");
    read.slitdepth = RequiredReal(element, "slitdepth");
    read.height = RequiredReal(element, "height");
    read.length = RequiredReal(element, "length");
    read.radius = RequiredReal(element, "radius");
    read.mass1 = RequiredReal(element, "mass1");
    read.mass2 = RequiredReal(element, "mass2");
    read.LeakType = RequiredChoice(element, "LeakType", SlitLeak);
    read.ApertureModel = RequiredChoice(element, "ApertureModel", MechelModel);
    read.SlitModel = RequiredChoice(element, "SlitModel", MechelModel);
    read.APosition = RequiredChoice(element, "APosition", 2);
    read.SPosition = RequiredChoice(element, "SPosition", 1);
    read.LeakSealed = RequiredBoolean(element, "LeakSealed");
    read.APositionIndex = read.APosition;
    read.SPositionIndex = read.SPosition;

    lp = read;
    PartitionHasLeaks = hasLeaks;
}
