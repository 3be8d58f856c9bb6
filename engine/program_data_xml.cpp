/*
 * Writes and reads the two header elements with pugixml. Reading works on copies of the target's
 * fields and commits them only at the end, so a raise over a malformed value leaves data
 * untouched. InOrder walks an element's values in a fixed order and stops at the first absent one,
 * which lets files of older releases omit trailing values. StoreIf assigns only the values that
 * were present, casting them to the field's type.
 */
#include "engine/program_data_xml.h"

#include "engine/xml_helpers.h"

#include <cstdint>
#include <optional>
#include <string>

namespace {

// These upper bounds are passed as the inclusive ranges of the integer reads below.
constexpr int UnitsLast = 1;
constexpr int FreqRangeLast = 4;        // the C and Ctr range types
constexpr int ConstructionTypeLast = 5; // wall, ceiling, floor, roof, glazing, porous material
constexpr int GlazingTypeLast = 2;      // single, double, triple

// Reads the values of one element in order and stops, silently, at the
// first that the element lacks; a present value that is malformed raises.
class InOrder {
  public:
    // going_ starts out false when the element itself is absent, so every read from a missing
    // element returns empty.
    InOrder(pugi::xml_node element, const char* where) : element_(element), where_(where), going_(element) {}

    std::optional<std::string> Text(const char* name)
    {
        return Next([&] { return ReadChildText(element_, name, where_); });
    }
    std::optional<std::int32_t> Integer(const char* name, std::int64_t lo, std::int64_t hi)
    {
        return Next([&] { return ReadChildInteger(element_, name, where_, lo, hi); });
    }
    std::optional<bool> Boolean(const char* name)
    {
        return Next([&] { return ReadChildBoolean(element_, name, where_); });
    }

  private:
    // Once a read returns empty, every later read returns empty without looking at the element,
    // even for a value that is present.
    template <typename Read> auto Next(Read read) -> decltype(read())
    {
        if (!going_)
            return std::nullopt;
        auto value = read();
        going_ = value.has_value();
        return value;
    }

    pugi::xml_node element_;
    const char* where_;
    bool going_;
};

// The cast narrows the int32 to fields such as std::uint8_t. The ranges given to Integer keep
// ConstructionType, GlazingType and Units within a byte.
template <typename Target, typename Value> void StoreIf(Target& target, const std::optional<Value>& value)
{
    if (value)
        target = static_cast<Target>(*value);
}

} // namespace

pugi::xml_node WriteProgramDataXml(const TProgramData& written, pugi::xml_node parent)
{
    const TProgramState& state = written.State;
    pugi::xml_node data = parent.append_child("ProgramData");
    AddXmlTextElement(data, "Version", ProgramVersion.str());
    AddXmlInteger(data, "Release", ProgramRelease);
    AddXmlBoolMinusOne(data, "EvaluationASTM_or_ISO", state.EvaluationASTM_or_ISO);
    AddXmlInteger(data, "Units", state.Units);
    AddXmlInteger(data, "ISOcorrectionsFreqRange", state.ISOcorrectionsFreqRange);
    AddXmlInteger(data, "Language", written.Language);

    pugi::xml_node orvelState = parent.append_child("OrvelState");
    AddXmlInteger(orvelState, "ConstructionTab", state.ConstructionTab);
    AddXmlInteger(orvelState, "ResultsTab", state.ResultsTab);
    AddXmlInteger(orvelState, "ConstructionType", state.ConstructionType);
    AddXmlInteger(orvelState, "GlazingType", state.GlazingType);
    AddXmlBoolMinusOne(orvelState, "ReferenceSpectrum", written.ReferenceShown1);
    AddXmlBoolMinusOne(orvelState, "ReferenceSpectrum2", written.ReferenceShown2);
    return data;
}

void ReadProgramDataXml(TProgramData& data, const pugi::xml_document& document, int i)
{
    const pugi::xml_node header = RootChild(document, i);
    // Any value that is not read keeps the current value of data.
    TProgramState read = data.State;
    bool reference1 = data.ReferenceShown1;
    bool reference2 = data.ReferenceShown2;
    ShortString<4> version = data.Version;
    int release = data.Release;

    InOrder orvelState(header.child("OrvelState"), "OrvelState");
    StoreIf(read.ConstructionTab, orvelState.Integer("ConstructionTab", 0, INT32_MAX));
    StoreIf(read.ResultsTab, orvelState.Integer("ResultsTab", 0, INT32_MAX));
    StoreIf(read.ConstructionType, orvelState.Integer("ConstructionType", 0, ConstructionTypeLast));
    StoreIf(read.GlazingType, orvelState.Integer("GlazingType", 0, GlazingTypeLast));
    StoreIf(reference1, orvelState.Boolean("ReferenceSpectrum"));
    StoreIf(reference2, orvelState.Boolean("ReferenceSpectrum2"));

    InOrder program(header.child("ProgramData"), "ProgramData");
    if (const auto text = program.Text("Version"))
        version = *text;
    StoreIf(release, program.Integer("Release", INT32_MIN, INT32_MAX));
    StoreIf(read.EvaluationASTM_or_ISO, program.Boolean("EvaluationASTM_or_ISO"));
    StoreIf(read.Units, program.Integer("Units", 0, UnitsLast));
    StoreIf(read.ISOcorrectionsFreqRange, program.Integer("ISOcorrectionsFreqRange", 0, FreqRangeLast));

    // The commit comes only after every read has succeeded.
    data.State = read;
    data.ReferenceShown1 = reference1;
    data.ReferenceShown2 = reference2;
    data.Version = version;
    data.Release = release;
}
