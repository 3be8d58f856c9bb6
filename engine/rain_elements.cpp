/*
 * Writes and reads the "RainFallParameters" element of the project header. Reading validates every
 * value before anything is stored.
 */
#include "engine/rain_elements.h"

#include "engine/input_ranges.h"
#include "engine/xml_helpers.h"

#include <string>

namespace {
constexpr const char* ElementName = "RainFallParameters";
}

pugi::xml_node WriteRainFallParametersXml(const TRainFallParameters& rain, pugi::xml_node parent)
{
    pugi::xml_node element = parent.append_child(ElementName);
    // Each boolean goes through AddXmlBoolMinusOne, while the rate and the choices are written
    // with the general and integer helpers.
    AddXmlBoolMinusOne(element, "RainHasCeiling", rain.RainHasCeiling);
    AddXmlBoolMinusOne(element, "ISORainHasCeiling", rain.ISORainHasCeiling);
    AddXmlGeneral(element, "RainfallRate", rain.RainfallRate);
    AddXmlInteger(element, "ISORainIntensity", rain.ISORainIntensity);
    AddXmlInteger(element, "TypeOfRain", rain.TypeOfRain);
    AddXmlInteger(element, "RainOutPut", rain.RainOutPut);
    return element;
}

void ReadRainFallParametersXml(TRainFallParameters& rain, const pugi::xml_document& document, int position)
{
    const pugi::xml_node element = RootChild(document, position).child(ElementName);
    if (!element)
        ThrowFormatError(ElementName, "the element is missing");
    const XmlValueReader in(element, ElementName);

    // The values are gathered in a copy and assigned to `rain` only at the end. A throw partway
    // through therefore leaves the caller's settings unchanged, and fields not read here keep
    // their values.
    TRainFallParameters read = rain;
    read.RainHasCeiling = in.Boolean("RainHasCeiling");
    read.ISORainHasCeiling = in.Boolean("ISORainHasCeiling");
    read.RainfallRate = in.Real("RainfallRate");
    CheckRange(InputRange::RainfallRate, read.RainfallRate, std::string(ElementName) + "/RainfallRate");
    read.ISORainIntensity = in.Integer("ISORainIntensity", 0, 3);
    read.TypeOfRain = static_cast<std::uint8_t>(in.Integer("TypeOfRain", NaturalRain, ArtificialRain));
    // The range read admits 0 to 3. The next check still refuses 1, which lies inside that range
    // but is not an output.
    const std::int32_t output = in.Integer("RainOutPut", RainIntensityLevel, RainPressureLevel);
    if (output != RainIntensityLevel && output != RainPowerLevel && output != RainPressureLevel)
        ThrowFormatError(std::string(ElementName) + "/RainOutPut",
                         std::to_string(output) +
                             " is not a rain output (0 intensity, 2 power, 3 pressure level)");
    read.RainOutPut = static_cast<std::uint8_t>(output);
    rain = read;
}
