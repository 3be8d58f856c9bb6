/*
 * Writes and reads the XML records of the five list kinds with pugixml. Each writer appends one
 * element per record with a fixed child layout, and shared helpers emit the region block, the
 * plate sides and core, and the profile group. Readers use RecordReader, which looks up child
 * paths relative to the record and throws ListFileError or ListRecordRangeError naming the record
 * and path. The material reader builds into a local plate and stores it only at the end, and
 * glazing starts from the blank glazing. The profile, floor-cover and absorption readers overwrite
 * fields in place, so fields they do not read keep their previous values.
 */
#include "databases/list_records.h"

#include "databases/blank_lists.h"
#include "databases/list_values.h"
#include "engine/frequency_bands.h"
#include "engine/input_ranges.h"
#include "engine/text_helpers.h"
#include "engine/xml_helpers.h"
#include "engine/xml_text.h"

#include <cmath>
#include <string>

namespace {

// ---- writing ----

void AddReal(pugi::xml_node parent, const char* name, double value)
{
    AddXmlTextElement(parent, name, FormatListReal(value));
}

void AddInteger(pugi::xml_node parent, const char* name, long long value)
{
    // Integers are formatted through the real formatter after conversion to double, so they share
    // its text form.
    AddXmlTextElement(parent, name, FormatListReal(static_cast<double>(value)));
}

void AddBoolean(pugi::xml_node parent, const char* name, bool value)
{
    AddXmlTextElement(parent, name, FormatListBoolean(value));
}

// Names and notes may hold characters a list file cannot carry; they are left out.
void AddText(pugi::xml_node parent, const char* name, std::string_view text)
{
    AddXmlTextElement(parent, name, XmlText(text));
}

void WriteRegionBlock(pugi::xml_node record, bool custom, bool allRegions, const RegionSet& region)
{
    // Order is Custom, AllRegions, then one boolean per country named by CountryMemberName;
    // RecordReader::RegionBlock reads the same paths.
    pugi::xml_node block = record.append_child("Region");
    AddBoolean(block, "Custom", custom);
    AddBoolean(block, "AllRegions", allRegions);
    for (int i = 0; i < CountryCount; ++i)
        AddBoolean(block, std::string(CountryMemberName(i)).c_str(), region[static_cast<std::size_t>(i)]);
}

void WriteBandData(pugi::xml_node group, const spectrum& values)
{
    pugi::xml_node data = group.append_child("Data");
    // One element per band, named by ListBandElementName, for as many bands as the spectrum holds;
    // RecordReader::BandData expects every one of these names.
    for (int band = 0; band < static_cast<int>(values.size()); ++band)
        AddReal(data, ListBandElementName(band).c_str(), values[static_cast<std::size_t>(band)]);
}

// A fixed placeholder that no reader reads.
void WriteMeasurementBlock(pugi::xml_node record)
{
    pugi::xml_node measurement = record.append_child("Measurement");
    AddText(measurement, "Source", "XXX");
    AddText(measurement, "Lab", "True");
    spectrum tens;
    // Every band of the placeholder holds 10.
    tens.fill(10);
    WriteBandData(measurement, tens);
}

// A profile's name and dimensions, in a profile record and in a profiled material.
void WriteProfileGroup(pugi::xml_node record, const TProfile& profile)
{
    pugi::xml_node group = record.append_child("Profile");
    AddText(group, "Name", profile.Name.str());
    AddReal(group, "RibL", profile.RibL);
    AddReal(group, "RibH", profile.RibH);
    AddReal(group, "RibW", profile.RibW);
    AddReal(group, "RibV", profile.RibV);
}

// One skin of a plate, up to its thickness; side A adds the plate's ratios after it.
pugi::xml_node WriteSkinHead(pugi::xml_node record, const char* name, const TSheetMaterial& skin,
                             double youngsModulus)
{
    // Returns the group so the caller can append side A's ratios before WriteSkinTail closes it.
    // The skin's Plateau is always written as "0" and ReadPlateGroups never reads it back.
    pugi::xml_node group = record.append_child(name);
    AddReal(group, "Density", skin.Density);
    AddReal(group, "YoungsModulus", youngsModulus);
    AddReal(group, "Damping", skin.eta);
    AddText(group, "Plateau", "0");
    AddReal(group, "Thickness", skin.Thickness);
    return group;
}

// The rest of a skin: its Poisson's ratio and its look.
void WriteSkinTail(pugi::xml_node group, const TSheetMaterial& skin)
{
    AddReal(group, "PoissonsRatio", skin.PoissonsRatio);
    AddInteger(group, "Colour", skin.Colour);
    AddInteger(group, "Texture", skin.Texture);
}

// The elements shared by the material and glazing records, from Region on.
void WritePlateBody(pugi::xml_node record, const TPlate& plate, bool glazing)
{
    WriteRegionBlock(record, plate.Custom, plate.AllRegions, plate.Region);

    // Side A's Young's modulus is written in whole pascals; side A carries the plate's ratios.
    pugi::xml_node sideA = WriteSkinHead(record, "SideA", plate.SideA, std::nearbyint(plate.SideA.YoungsModulus));
    AddReal(sideA, "OrthotropicRatio", plate.OrthoRatio);
    // Glazing always writes the text "1" here. ReadGlazingNode passes withAnisotropicRatio as
    // false, so the value is never read back into a glazing record.
    if (glazing)
        AddText(sideA, "AnisotropicRatio", "1");
    else
        AddReal(sideA, "AnisotropicRatio", plate.AnisotropicRatio);
    WriteSkinTail(sideA, plate.SideA);

    pugi::xml_node core = record.append_child("Core");
    // The core's name comes from its Description, and ReadPlateGroups reads Core/Name back into
    // Description.
    AddText(core, "Name", plate.Core.Description.str());
    AddReal(core, "Density", plate.Core.Density);
    AddReal(core, "YoungsModulus", plate.Core.E);
    AddReal(core, "Damping", plate.Core.eta);
    AddReal(core, "Plateau", plate.Core.Plateau);
    AddReal(core, "Thickness", plate.Core.T);
    AddReal(core, "PoissonsRatio", plate.Core.PoissonsRatio);
    AddInteger(core, "Colour", plate.Core.Colour);
    AddInteger(core, "Texture", plate.Core.Texture);

    WriteSkinTail(WriteSkinHead(record, "SideB", plate.SideB, plate.SideB.YoungsModulus), plate.SideB);

    WriteProfileGroup(record, plate.Profile);

    // The measurement placeholder comes last, after the profile group, in both materials and
    // glazing.
    WriteMeasurementBlock(record);
}

// ---- reading ----

// Reads the values of one record element; every failure names the element.
class RecordReader {
  public:
    // Holds only the node handle, so the pugixml document must outlive the reader.
    explicit RecordReader(pugi::xml_node record) : record_(record) {}

    // Paths are '/'-separated and relative to the record, e.g. "SideA/Density"; the first matching
    // element wins, and a miss gives a null node.
    pugi::xml_node Find(const char* path) const { return record_.first_element_by_path(path, '/'); }
    bool Has(const char* path) const { return static_cast<bool>(Find(path)); }

    // The element's text; empty when it is absent.
    std::string Text(const char* path) const
    {
        const pugi::xml_node node = Find(path);
        if (!node)
            return {};
        // Only element children are refused; comments or processing instructions inside a value
        // are allowed.
        for (pugi::xml_node child : node.children())
            if (child.type() == pugi::node_element)
                throw ListFileError(path, Where(path) + " holds elements instead of a value");
        // An element that is present but empty also yields "", so the typed readers below refuse
        // it with "'' is not ..." instead of "is missing".
        return ValidUtf8(node.text().get());
    }

    double Real(const char* path) const
    {
        const std::string text = Text(path);
        if (const auto value = ParseListReal(text))
            return *value;
        throw Failure(path, text, "a number");
    }

    // Only an absent element falls back. One that is present but empty or unparseable still
    // throws.
    double OptionalReal(const char* path, double fallback) const { return Has(path) ? Real(path) : fallback; }

    // A value with a plausible range: one outside it refuses the record, and with it the file.
    double Real(const char* path, const TInputRange& range) const
    {
        const double value = Real(path);
        // Range failures throw ListRecordRangeError, not ListFileError, so callers can tell a bad
        // value from a malformed file.
        if (!InRange(range, value))
            throw ListRecordRangeError(path, Where(path) + ": " + OutOfRangeText(range, value));
        return value;
    }

    double OptionalReal(const char* path, double fallback, const TInputRange& range) const
    {
        return Has(path) ? Real(path, range) : fallback;
    }

    std::int32_t Integer(const char* path) const
    {
        const std::string text = Text(path);
        if (const auto value = ParseListInteger(text))
            return *value;
        throw Failure(path, text, "an integer");
    }

    bool Boolean(const char* path) const
    {
        const std::string text = Text(path);
        if (const auto value = ParseListBoolean(text))
            return *value;
        throw Failure(path, text, "a boolean");
    }

    template <typename E> E Enumeration(const char* path) const
    {
        const std::string text = Text(path);
        if (const auto value = ParseEnumName<E>(text))
            return *value;
        throw Failure(path, text, "a known name");
    }

    // Keeps the low eight bits, e.g. 257 becomes 1 and -1 becomes 255.
    std::uint8_t Security(const char* path) const { return static_cast<std::uint8_t>(Integer(path) & 0xFF); }

    void RegionBlock(bool& custom, bool& allRegions, RegionSet& region) const
    {
        // Custom and AllRegions are required; the country flags are optional.
        custom = Boolean("Region/Custom");
        allRegions = Boolean("Region/AllRegions");
        for (int i = 0; i < CountryCount; ++i) {
            const std::string path = "Region/" + std::string(CountryMemberName(i));
            if (Text(path.c_str()).empty())
                continue; // an absent or empty country leaves the flag as it was
            region[static_cast<std::size_t>(i)] = Boolean(path.c_str());
        }
    }

    void BandData(const std::string& group, spectrum& values) const
    {
        for (int band = 0; band < static_cast<int>(values.size()); ++band) {
            // Every band is required. The first missing or unparseable band throws, leaving the
            // earlier bands already written into values.
            const std::string path = group + "/Data/" + ListBandElementName(band);
            values[static_cast<std::size_t>(band)] = Real(path.c_str());
        }
    }

  private:
    // Produces a prefix such as "<Material> SideA/Density" for every message.
    std::string Where(const char* path) const { return "<" + std::string(record_.name()) + "> " + path; }

    // Returns the error instead of throwing it so each caller writes throw Failure(...). It tells
    // a missing element apart from text that does not parse.
    ListFileError Failure(const char* path, const std::string& text, const char* wanted) const
    {
        if (!Has(path))
            return ListFileError(path, Where(path) + " is missing");
        return ListFileError(path, Where(path) + ": '" + text + "' is not " + wanted);
    }

    pugi::xml_node record_;
};

// The dimensions of the Profile group, in a profile record and in a profiled material.
void ReadProfileDimensions(const RecordReader& in, TProfile& profile)
{
    // All four dimensions are required and must lie in the profile dimension range.
    profile.RibL = in.Real("Profile/RibL", InputRange::ProfileDimension);
    profile.RibH = in.Real("Profile/RibH", InputRange::ProfileDimension);
    profile.RibW = in.Real("Profile/RibW", InputRange::ProfileDimension);
    profile.RibV = in.Real("Profile/RibV", InputRange::ProfileDimension);
}

// The groups SideA (from Density on), Core, SideB and Profile, read alike by
// the material and the glazing readers.
void ReadPlateGroups(const RecordReader& in, TPlate& plate, bool withAnisotropicRatio)
{
    // Fallbacks for optional values come from the blank material, for glazing records too.
    const TPlate& blank = DefaultBlankLists().BlankMaterial;

    plate.SideA.Density = in.Real("SideA/Density", InputRange::Density);
    plate.SideA.YoungsModulus = in.Real("SideA/YoungsModulus", InputRange::YoungsModulus);
    plate.SideA.eta = in.Real("SideA/Damping", InputRange::LossFactor);
    plate.SideA.Thickness = in.Real("SideA/Thickness", InputRange::Thickness);
    // OrthotropicRatio is optional and has no range check; any number is accepted.
    plate.OrthoRatio = in.OptionalReal("SideA/OrthotropicRatio", blank.OrthoRatio);
    if (withAnisotropicRatio) {
        plate.AnisotropicRatio = in.OptionalReal("SideA/AnisotropicRatio", blank.AnisotropicRatio);
        // Applies after the fallback too. A ratio of 0 in the file, or a blank value under 0.001,
        // becomes 0.035.
        if (plate.AnisotropicRatio < 0.001)
            plate.AnisotropicRatio = 0.035;
    }
    plate.SideA.PoissonsRatio =
        in.OptionalReal("SideA/PoissonsRatio", blank.SideA.PoissonsRatio, InputRange::PoissonsRatio);
    // Colour and Texture are required integers for each of side A, core and side B.
    plate.SideA.Colour = in.Integer("SideA/Colour");
    plate.SideA.Texture = in.Integer("SideA/Texture");

    // Core/Name is optional: an absent element leaves the description empty.
    plate.Core.Description = in.Text("Core/Name");
    plate.Core.Density = in.Real("Core/Density", InputRange::Density);
    plate.Core.E = in.Real("Core/YoungsModulus", InputRange::YoungsModulus);
    plate.Core.eta = in.Real("Core/Damping", InputRange::LossFactor);
    // The core's Plateau is required but has no range check.
    plate.Core.Plateau = in.Real("Core/Plateau");
    plate.Core.T = in.Real("Core/Thickness", InputRange::Thickness);
    plate.Core.PoissonsRatio =
        in.OptionalReal("Core/PoissonsRatio", blank.Core.PoissonsRatio, InputRange::PoissonsRatio);
    plate.Core.Colour = in.Integer("Core/Colour");
    plate.Core.Texture = in.Integer("Core/Texture");

    plate.SideB.Density = in.Real("SideB/Density", InputRange::Density);
    plate.SideB.YoungsModulus = in.Real("SideB/YoungsModulus", InputRange::YoungsModulus);
    plate.SideB.eta = in.Real("SideB/Damping", InputRange::LossFactor);
    plate.SideB.Thickness = in.Real("SideB/Thickness", InputRange::Thickness);
    // The second sheet's ratio is written as SideB/PoissonsRatio; older files
    // kept it as Core/PoissonsRatio2.
    if (in.Has("SideB/PoissonsRatio"))
        plate.SideB.PoissonsRatio = in.Real("SideB/PoissonsRatio", InputRange::PoissonsRatio);
    else
        plate.SideB.PoissonsRatio =
            in.OptionalReal("Core/PoissonsRatio2", blank.SideB.PoissonsRatio, InputRange::PoissonsRatio);
    plate.SideB.Colour = in.Integer("SideB/Colour");
    plate.SideB.Texture = in.Integer("SideB/Texture");

    // The profile name is optional, but all its dimensions must be present.
    plate.Profile.Name = in.Text("Profile/Name");
    ReadProfileDimensions(in, plate.Profile);
}

} // namespace

void WriteMaterialNode(pugi::xml_node parent, const TPlate& record)
{
    // Child order here matches what ReadMaterialNode looks up, though the reader finds children by
    // path, not by position.
    pugi::xml_node node = parent.append_child("Material");
    AddText(node, "Name", record.Name);
    AddText(node, "Type", EnumName(record.Sort));
    AddInteger(node, "SecuritySetting", record.SecuritySetting);
    AddText(node, "Category", EnumName(record.Category));
    AddText(node, "Manufacturer", record.Manufacturer);
    AddText(node, "Notes", record.Notes.str());
    WritePlateBody(node, record, false);
}

void WriteGlazingNode(pugi::xml_node parent, const TPlate& record)
{
    pugi::xml_node node = parent.append_child("Glazing");
    AddText(node, "Name", record.Name);
    AddText(node, "Type", EnumName(record.Sort));
    AddInteger(node, "SecuritySetting", record.SecuritySetting);
    // Glazing writes a fixed Category of "Empty", and ReadGlazingNode does not read Category.
    AddText(node, "Category", "Empty");
    AddText(node, "Manufacturer", record.Manufacturer);
    AddText(node, "Notes", record.Notes.str());
    WritePlateBody(node, record, true);
}

void WriteProfileNode(pugi::xml_node parent, const TProfile& record)
{
    pugi::xml_node node = parent.append_child("Profile");
    // The profile's name is written twice: here and again inside the Profile group.
    // ReadProfileNode reads only this top-level one.
    AddText(node, "Name", record.Name.str());
    AddText(node, "Type", EnumName(record.Type));
    AddInteger(node, "SecuritySetting", record.SecuritySetting);
    AddText(node, "Category", "Empty");
    AddText(node, "Manufacturer", record.Manufacturer);
    AddText(node, "Notes", record.Notes.str());
    WriteRegionBlock(node, record.Custom, record.AllRegions, record.Region);
    WriteProfileGroup(node, record);
}

void WriteFloorCoverNode(pugi::xml_node parent, const TFloorCover& record)
{
    pugi::xml_node node = parent.append_child("FloorCover");
    AddText(node, "Name", record.Name.str());
    AddInteger(node, "SecuritySetting", record.SecuritySetting);
    AddText(node, "Category", EnumName(record.Category));
    AddBoolean(node, "Underlay", record.Underlay);
    // CoverType values of 128 and above are written as the text "1" instead of an enum name.
    if (static_cast<int>(record.CoverType) >= 128)
        AddText(node, "CoverType", "1");
    else
        AddText(node, "CoverType", EnumName(record.CoverType));
    AddText(node, "Manufacturer", record.Manufacturer);
    AddText(node, "Notes", record.Notes.str());
    WriteRegionBlock(node, record.Custom, record.AllRegions, record.Region);

    pugi::xml_node properties = node.append_child("Properties");
    AddReal(properties, "Thickness", record.Thickness);
    AddReal(properties, "UnderlayThickness", record.UnderlayThickness);
    AddReal(properties, "Density", record.Density);
    AddReal(properties, "UnderlayDensity", record.UnderlayDensity);
    AddReal(properties, "ElasticModulus", record.ElasticModulus);
    AddReal(properties, "UnderlayElasticModulus", record.UnderlayElasticModulus);
    AddReal(properties, "Damping", record.Damping);
    AddReal(properties, "UnderlayDamping", record.UnderlayDamping);
    AddReal(properties, "OrthotropicRatio", record.OrthotropicRatio);
    AddReal(properties, "UnderlayOrthotropicRatio", record.UnderlayOrthotropicRatio);
    AddReal(properties, "PoissonsRatio", record.PoissonsRatio);
    AddReal(properties, "UnderlayPoissonsRatio", record.UnderlayPoissonsRatio);
    AddInteger(properties, "Colour", record.Colour);
    AddInteger(properties, "UnderlayColour", record.UnderlayColour);
    AddInteger(properties, "Texture", record.Texture);
    AddInteger(properties, "UnderlayTexture", record.UnderlayTexture);

    // Only MeasuredDeltaL is written; ReadFloorCoverNode copies it into both MeasuredDeltaL and
    // DeltaL.
    pugi::xml_node gain = node.append_child("IsolationGain");
    AddText(gain, "Source", EnumName(record.Source));
    AddText(gain, "Lab", "True");
    WriteBandData(gain, record.MeasuredDeltaL);
}

void WriteAbsorptionNode(pugi::xml_node parent, const TInfill& record)
{
    pugi::xml_node node = parent.append_child("Absorption");
    AddText(node, "Name", record.Description);
    // Type and YoungsModulus are written empty, and ReadAbsorptionNode reads neither.
    AddText(node, "Type", "");
    AddInteger(node, "SecuritySetting", record.SecuritySetting);
    AddText(node, "Category", EnumName(record.Category));
    AddText(node, "Manufacturer", record.Manufacturer);
    AddText(node, "Notes", record.Notes.str());
    WriteRegionBlock(node, record.Custom, record.AllRegions, record.Region);

    pugi::xml_node properties = node.append_child("Properties");
    AddReal(properties, "Density", record.Density);
    AddText(properties, "YoungsModulus", "");
    AddReal(properties, "Damping", record.FlowResistivity); // the flow resistivity
    AddText(properties, "Plateau", "0");
    AddReal(properties, "Thickness", record.Thickness);
    AddInteger(properties, "Colour", record.Colour);
    AddInteger(properties, "Texture", record.Texture);
    WriteMeasurementBlock(node);
}

void ReadMaterialNode(pugi::xml_node node, TPlate& destination)
{
    const RecordReader in(node);
    // Builds into a local plate so that any throw from the reader leaves destination unchanged. It
    // is cleared and assigned only after every value has been read.
    TPlate plate;
    plate.NumberOfLinings = 1;
    plate.Name = in.Text("Name");
    plate.SideA.Name = plate.Name;
    // An unknown or missing Type refuses the record, while an unknown Category falls back to
    // Other.
    plate.Sort = in.Enumeration<MatType>("Type");
    plate.SecuritySetting = in.Security("SecuritySetting");
    plate.Category = ParseEnumName<MaterialCategory>(in.Text("Category")).value_or(MaterialCategory::Other);
    plate.Manufacturer = in.Text("Manufacturer");
    plate.Notes = in.Text("Notes");
    in.RegionBlock(plate.Custom, plate.AllRegions, plate.Region);
    ReadPlateGroups(in, plate, true);

    ClearPlate(destination);
    AssignPlate(destination, plate);
}

void ReadGlazingNode(pugi::xml_node node, TPlate& destination)
{
    const RecordReader in(node);
    // Writes straight into destination, starting from the blank glazing. A throw part-way leaves
    // destination holding the blank with the fields read so far.
    destination = DefaultBlankLists().BlankGlazing;
    destination.Name = in.Text("Name");
    destination.SideA.Name = destination.Name;
    destination.Sort = in.Enumeration<MatType>("Type");
    destination.SecuritySetting = in.Security("SecuritySetting");
    in.RegionBlock(destination.Custom, destination.AllRegions, destination.Region);
    destination.Manufacturer = in.Text("Manufacturer");
    destination.Notes = in.Text("Notes");

    // The single-pane form fills side A only. If a SideA group is also present, ReadPlateGroups
    // then overwrites these values.
    if (in.Has("Properties")) {
        // A single pane given by its own properties.
        destination.SideA.Density = in.Real("Properties/Density", InputRange::Density);
        destination.SideA.YoungsModulus = in.Real("Properties/YoungsModulus", InputRange::YoungsModulus);
        destination.SideA.eta = in.Real("Properties/Damping", InputRange::LossFactor);
        destination.SideA.Thickness = in.Real("Properties/Thickness", InputRange::Thickness);
        destination.SideA.Colour = in.Integer("Properties/Colour");
        destination.SideA.Texture = in.Integer("Properties/Texture");
        // The single-pane form also sets the profile's RibL to a fixed value.
        destination.Profile.RibL = 0.0111;
    }
    // Without SideA the record stops here, keeping the blank glazing's core, side B and profile.
    if (!in.Has("SideA"))
        return;
    ReadPlateGroups(in, destination, false);
}

void ReadProfileNode(pugi::xml_node node, TProfile& destination)
{
    const RecordReader in(node);
    // Fields are overwritten in place, so a throw leaves the earlier fields already changed;
    // Category is not read.
    destination.Name = in.Text("Name");
    destination.Type = in.Enumeration<MatType>("Type");
    destination.SecuritySetting = in.Security("SecuritySetting");
    destination.Manufacturer = in.Text("Manufacturer");
    destination.Notes = in.Text("Notes");
    in.RegionBlock(destination.Custom, destination.AllRegions, destination.Region);
    ReadProfileDimensions(in, destination);
}

void ReadFloorCoverNode(pugi::xml_node node, TFloorCover& destination)
{
    const RecordReader in(node);
    const TFloorCover& blank = DefaultBlankLists().BlankFloorCover;
    destination.Name = in.Text("Name");
    destination.SecuritySetting = in.Security("SecuritySetting");
    destination.Category =
        ParseEnumName<FloorCategory>(in.Text("Category")).value_or(FloorCategory::Miscellaneous);
    // Underlay is read only when it has text; otherwise the previous flag stays.
    if (!in.Text("Underlay").empty())
        destination.Underlay = in.Boolean("Underlay");
    // CoverType must parse as a BaseFloor name or the record is refused.
    destination.CoverType = in.Enumeration<BaseFloor>("CoverType");
    destination.Manufacturer = in.Text("Manufacturer");
    destination.Notes = in.Text("Notes");
    in.RegionBlock(destination.Custom, destination.AllRegions, destination.Region);

    destination.Thickness = in.Real("Properties/Thickness", InputRange::Thickness);
    destination.UnderlayThickness = in.Real("Properties/UnderlayThickness", InputRange::Thickness);
    destination.Density = in.Real("Properties/Density", InputRange::Density);
    destination.UnderlayDensity = in.Real("Properties/UnderlayDensity", InputRange::Density);
    destination.ElasticModulus = in.Real("Properties/ElasticModulus", InputRange::YoungsModulus);
    destination.UnderlayElasticModulus =
        in.Real("Properties/UnderlayElasticModulus", InputRange::YoungsModulus);
    // Damping, orthotropic and Poisson's ratios fall back to the blank floor cover when absent;
    // thicknesses, densities and moduli are required.
    destination.Damping = in.OptionalReal("Properties/Damping", blank.Damping, InputRange::LossFactor);
    destination.UnderlayDamping =
        in.OptionalReal("Properties/UnderlayDamping", blank.UnderlayDamping, InputRange::LossFactor);
    destination.OrthotropicRatio = in.OptionalReal("Properties/OrthotropicRatio", blank.OrthotropicRatio);
    destination.UnderlayOrthotropicRatio =
        in.OptionalReal("Properties/UnderlayOrthotropicRatio", blank.UnderlayOrthotropicRatio);
    destination.PoissonsRatio =
        in.OptionalReal("Properties/PoissonsRatio", blank.PoissonsRatio, InputRange::PoissonsRatio);
    destination.UnderlayPoissonsRatio = in.OptionalReal(
        "Properties/UnderlayPoissonsRatio", blank.UnderlayPoissonsRatio, InputRange::PoissonsRatio);
    destination.Colour = in.Integer("Properties/Colour");
    destination.UnderlayColour = in.Integer("Properties/UnderlayColour");
    destination.Texture = in.Integer("Properties/Texture");
    destination.UnderlayTexture = in.Integer("Properties/UnderlayTexture");

    // An absent Source leaves the previous value. The text "XXX" is taken as Measured, and any
    // other text must parse as an OrvelDataSource name.
    if (in.Has("IsolationGain/Source")) {
        const std::string source = in.Text("IsolationGain/Source");
        destination.Source = source == "XXX" ? OrvelDataSource::Measured
                                             : in.Enumeration<OrvelDataSource>("IsolationGain/Source");
    }
    // BandData requires every band, so each zero here is overwritten or the read throws first.
    spectrum measured{};
    in.BandData("IsolationGain", measured);
    destination.MeasuredDeltaL = measured;
    destination.DeltaL = measured;
}

void ReadAbsorptionNode(pugi::xml_node node, TInfill& destination)
{
    const RecordReader in(node);
    destination.Description = in.Text("Name");
    destination.SecuritySetting = in.Security("SecuritySetting");
    // An absent, "Empty" or empty Category means all categories; any other text must parse as an
    // InfillCategory name.
    if (!in.Has("Category") || in.Text("Category") == "Empty" || in.Text("Category").empty())
        destination.Category = InfillCategory::AllInfillCategories;
    else
        destination.Category = in.Enumeration<InfillCategory>("Category");
    destination.Manufacturer = in.Text("Manufacturer");
    destination.Notes = in.Text("Notes");
    in.RegionBlock(destination.Custom, destination.AllRegions, destination.Region);
    destination.Density = in.Real("Properties/Density", InputRange::AbsorberDensity);
    // The flow resistivity is stored under Damping, matching WriteAbsorptionNode, and is checked
    // against the flow resistivity range.
    destination.FlowResistivity = in.Real("Properties/Damping", InputRange::FlowResistivity);
    destination.Thickness = in.Real("Properties/Thickness", InputRange::Thickness);
    destination.Colour = in.Integer("Properties/Colour");
    destination.Texture = in.Integer("Properties/Texture");
}
