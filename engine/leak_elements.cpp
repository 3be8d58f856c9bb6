/*
 * Writes the leak settings and whether the element has a leak as one XML element, and reads them
 * back. The reader takes every value into copies, limits the kinds, models and positions to known
 * values and checks the dimensions with CheckLeakRanges. Only then does it assign `lp` and
 * `partitionHasLeaks` together.
 */
#include "engine/leak_elements.h"

#include "engine/input_ranges.h"
#include "engine/xml_helpers.h"

namespace {
constexpr const char* ElementName = "LeakageParameters";
}

pugi::xml_node WriteLeakageParametersXml(const TLeakageParameters& lp, bool partitionHasLeaks,
                                         pugi::xml_node parent)
{
    pugi::xml_node element = parent.append_child(ElementName);
    // The writer stores booleans with AddXmlBoolMinusOne, and the reader takes them back with
    // in.Boolean.
    AddXmlBoolMinusOne(element, "PartitionHasLeaks", partitionHasLeaks);
    AddXmlGeneral(element, "aperturedepth", lp.aperturedepth);
    AddXmlGeneral(element, "slitdepth", lp.slitdepth);
    AddXmlGeneral(element, "height", lp.height);
    AddXmlGeneral(element, "length", lp.length);
    AddXmlGeneral(element, "radius", lp.radius);
    AddXmlGeneral(element, "mass1", lp.mass1);
    AddXmlGeneral(element, "mass2", lp.mass2);
    // The kinds, models and positions are written as plain integers. The reader accepts only the
    // bounds it passes to in.Integer.
    AddXmlInteger(element, "LeakType", lp.LeakType);
    AddXmlInteger(element, "ApertureModel", lp.ApertureModel);
    AddXmlInteger(element, "SlitModel", lp.SlitModel);
    AddXmlInteger(element, "APosition", lp.APosition);
    AddXmlInteger(element, "SPosition", lp.SPosition);
    AddXmlBoolMinusOne(element, "LeakSealed", lp.LeakSealed);
    return element;
}

void ReadLeakageParametersXml(TLeakageParameters& lp, bool& partitionHasLeaks,
                              const pugi::xml_document& document, int position)
{
    const pugi::xml_node element = RootChild(document, position).child(ElementName);
    // Unlike the job header, a missing leak element raises an error rather than keeping the
    // current settings.
    if (!element)
        ThrowFormatError(ElementName, "the element is missing");
    const XmlValueReader in(element, ElementName);

    // Read everything first: a bad value leaves the settings as they were.
    TLeakageParameters read = lp;
    const bool hasLeaks = in.Boolean("PartitionHasLeaks");
    read.aperturedepth = in.Real("aperturedepth");
    read.slitdepth = in.Real("slitdepth");
    read.height = in.Real("height");
    read.length = in.Real("length");
    read.radius = in.Real("radius");
    read.mass1 = in.Real("mass1");
    read.mass2 = in.Real("mass2");
    // Kinds, models and positions the program does not know would leave the leak undefined.
    read.LeakType = static_cast<std::uint8_t>(in.Integer("LeakType", ApertureLeak, SlitLeak));
    read.ApertureModel = static_cast<std::uint8_t>(in.Integer("ApertureModel", GompertsModel, MechelModel));
    read.SlitModel = static_cast<std::uint8_t>(in.Integer("SlitModel", GompertsModel, MechelModel));
    // The bounds of 0 to 2 and 0 to 1 match the indices that TakeLeakPosition copies for aperture
    // and slit positions.
    read.APosition = static_cast<std::uint8_t>(in.Integer("APosition", 0, 2));
    read.SPosition = static_cast<std::uint8_t>(in.Integer("SPosition", 0, 1));
    read.LeakSealed = in.Boolean("LeakSealed");
    // Setting the dialog indices from the stored positions makes a later TakeLeakPosition copy
    // back the same values.
    read.APositionIndex = read.APosition;
    read.SPositionIndex = read.SPosition;
    // The check runs on the copy, so an out-of-range value leaves both outputs as they were.
    CheckLeakRanges(read, ElementName);

    lp = read;
    partitionHasLeaks = hasLeaks;
}
