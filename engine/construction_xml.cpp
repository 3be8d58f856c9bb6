/*
 * Converts the construction records to and from pugixml elements of the project file. Writers
 * append one element per record to the parent they are given and call one another to nest
 * sub-records such as sheets, core, profile and absorber. Readers find their element by its
 * position among the root's children, take each value through XmlValueReader, run the range
 * checks, and then store the result. Most readers work on a copy and assign it back only at the
 * end, so an error thrown partway leaves the caller's record unchanged. Older layer files have
 * their own readers, which fall back to constants where the older format may lack a value.
 */
#include "engine/construction_xml.h"

#include "engine/connection_codes.h"
#include "engine/input_ranges.h"
#include "engine/number_format.h"
#include "engine/xml_helpers.h"

#include <string>

namespace {

// Connection codes run 0..ConnectionLast; a value outside this range is rejected by the
// range-checked Integer reads before the std::uint8_t cast.
constexpr int ConnectionLast = ConnectionCodeCount - 1;
constexpr int TextureLast = 7; // hatch styles 0..7
// Fixings are stored as std::uint8_t, so limiting them to 0..255 keeps the casts in ReadFixings
// exact.
constexpr int ByteLast = 255;
// Highest MatType ordinal accepted for Sort, so the cast to MatType always gets a listed value.
constexpr int MatTypeLast = MatTypeCount - 1;
constexpr int SoundFieldLast = 1; // 0 random incidence, 1 free field

// Defaults of the older core block when a file lacks the value.
constexpr double OldYoungsModulus2 = 2.0e11;
// Used by OldIntegerOr when an older core block has no SkinT2Colour.
constexpr std::int32_t OldSkinT2Colour = 160000;
constexpr std::int32_t OldSkinT2Texture = 0;

// Child `i` of the construction section, whatever its name.
pugi::xml_node Layer(const pugi::xml_document& document, int i, std::string_view where)
{
    const pugi::xml_node construction = RequiredRootChild(document, ConstructionSection, "Construction");
    // Layers are counted among element children only, so `i` selects by position and the element's
    // name is never checked.
    const pugi::xml_node layer = ElementChild(construction, i);
    if (!layer)
        ThrowFormatError(where, "the construction has no element at this position");
    return layer;
}

// ---- node-level readers: fill the record from an element, raise on the first fault ----

void ReadSolid(TSolid& solid, const XmlValueReader& values)
{
    // ReadSheet also calls this for the solid part of a sheet, so these names are shared by
    // "Material_1" and "Material_2".
    solid.Name = values.Text("Name");
    solid.Density = values.Real("Density");
    solid.eta = values.Real("eta");
    solid.YoungsModulus = values.Real("YoungsModulus");
    solid.PoissonsRatio = values.Real("PoissonsRatio");
}

void ReadSheet(TSheetMaterial& sheet, const XmlValueReader& values)
{
    ReadSolid(sheet, values);
    sheet.Thickness = values.Real("thickness");
    sheet.Colour = values.Integer("colour");
    // Texture must be a hatch style in 0..TextureLast; any other integer fails the read.
    sheet.Texture = values.Integer("Texture", 0, TextureLast);
}

void ReadCore(TCoreMaterial& core, const XmlValueReader& values)
{
    core.T = values.Real("T");
    core.Density = values.Real("Density");
    core.E = values.Real("E");
    core.eta = values.Real("eta");
    core.Plateau = values.Real("Plateau");
    core.Colour = values.Integer("colour");
    core.PoissonsRatio = values.Real("PoissonsRatio");
    // Description is the one optional core value: when ReadChildText finds nothing, the core gets
    // the generic text instead of failing.
    if (const auto description = ReadChildText(values.Element(), "Description", values.Where()))
        core.Description = *description;
    else
        core.Description = "Core material";
}

void ReadProfile(TProfile& profile, const XmlValueReader& values)
{
    profile.Name = values.Text("Name");
    profile.RibL = values.Real("RibL");
    profile.RibH = values.Real("RibH");
    profile.RibW = values.Real("RibW");
    profile.RibV = values.Real("RibV");
}

// Every absorber value is required; a missing one fails the read, and the calling reader's copy is
// then discarded.
void ReadAbsorber(TInfill& absorber, const XmlValueReader& values)
{
    absorber.Description = values.Text("Description");
    absorber.Density = values.Real("Density");
    absorber.Thickness = values.Real("Thickness");
    absorber.FlowResistivity = values.Real("FlowResistivity");
    absorber.Installed = values.Boolean("Installed");
    absorber.Colour = values.Integer("colour");
}

// Reads `record` with `read` from the required child `name` of `parent`.
template <typename Record, typename Read>
void ReadChild(Record& record, pugi::xml_node parent, const char* name, std::string_view where, Read read)
{
    // The nested path is passed on so errors raised inside `read` name the child element, not just
    // its parent.
    read(record, XmlValueReader(RequiredChild(parent, name, where), ChildPath(where, name)));
}

// Both fixings, or neither: a missing or unreadable one sets both to 0.
void ReadFixings(TCavity& cavity, pugi::xml_node element, std::string_view where)
{
    const auto left = ReadChildText(element, "LeftFixing", where);
    const auto right = ReadChildText(element, "RightFixing", where);
    // ParseInteger yields no value for text that is not an integer, so a present but non-numeric
    // fixing counts the same as a missing one.
    const auto leftValue = left ? ParseInteger(*left) : std::nullopt;
    const auto rightValue = right ? ParseInteger(*right) : std::nullopt;
    // Lenient by design: if either fixing is missing or unparsable, both become 0 instead of
    // failing the cavity.
    if (!leftValue || !rightValue) {
        cavity.LeftFixing = 0;
        cavity.RightFixing = 0;
        return;
    }
    // Only after both have parsed are they read again through XmlValueReader, so the 0..255 check
    // runs and can still fail the read.
    const XmlValueReader values(element, std::string(where));
    cavity.LeftFixing = static_cast<std::uint8_t>(values.Integer("LeftFixing", 0, ByteLast));
    cavity.RightFixing = static_cast<std::uint8_t>(values.Integer("RightFixing", 0, ByteLast));
}

// A value of the older core block that falls back to `fallback` when missing or unreadable.
double OldRealOr(pugi::xml_node element, const char* name, std::string_view where, double fallback)
{
    const auto text = ReadChildText(element, name, where);
    const auto value = text ? ParseReal(*text) : std::nullopt;
    // A missing or unparsable value yields the fallback; unlike XmlValueReader::Real, this does
    // not fail the read.
    return value ? *value : fallback;
}

// With the default bounds, any parsed value is accepted and only absence or bad text selects the
// fallback.
std::int32_t OldIntegerOr(pugi::xml_node element, const char* name, std::string_view where,
                          std::int32_t fallback, std::int32_t lo = INT32_MIN, std::int32_t hi = INT32_MAX)
{
    const auto text = ReadChildText(element, name, where);
    const auto value = text ? ParseInteger(*text) : std::nullopt;
    if (!value)
        return fallback;
    // A value that does parse is still checked against lo and hi, so a bad texture fails rather
    // than falling back.
    CheckChildInRange(*value, name, where, lo, hi);
    return *value;
}

void ReadOldCore(TOldMaterial& old, pugi::xml_node layer, std::string_view where)
{
    // In older files the core is a sibling "Core" element inside the layer, and its values are
    // read with coreWhere so errors name the core.
    const pugi::xml_node core = RequiredChild(layer, "Core", where);
    const std::string coreWhere = ChildPath(where, "Core");
    const XmlValueReader values(core, coreWhere);
    old.T = values.Real("T");
    old.CoreDensity = values.Real("Density");
    old.E = values.Real("E");
    old.CoreEta = values.Real("eta");
    old.Plateau = values.Real("Plateau");
    old.CoreColour = values.Integer("colour");
    old.SkinT1 = values.Real("SkinT1");
    old.SkinT2 = values.Real("SkinT2");
    old.Density2 = values.Real("Density2");
    // YoungsModulus2, SkinT2Colour and SkinT2Texture may be missing in older files and fall back
    // to the constants; every other core value is required.
    old.YoungsModulus2 = OldRealOr(core, "YoungsModulus2", coreWhere, OldYoungsModulus2);
    old.eta2 = values.Real("eta2");
    old.SkinT2Colour = OldIntegerOr(core, "SkinT2Colour", coreWhere, OldSkinT2Colour);
    old.SkinT2Texture = OldIntegerOr(core, "SkinT2Texture", coreWhere, OldSkinT2Texture, 0, TextureLast);
}

// Reads a complete older layer: "Material", then the sibling "Core", then "Profile", all required
// apart from the three core fallbacks.
void ReadOldMaterial(TOldMaterial& old, pugi::xml_node layer, std::string_view where)
{
    const pugi::xml_node material = RequiredChild(layer, "Material", where);
    const XmlValueReader values(material, ChildPath(where, "Material"));
    old.Name = values.Text("Name");
    old.Density = values.Real("Density");
    old.thickness = values.Real("thickness");
    old.eta = values.Real("eta");
    old.YoungsModulus = values.Real("YoungsModulus");
    old.colour = values.Integer("colour");
    old.Sort = static_cast<MatType>(values.Integer("Sort", 0, MatTypeLast));
    old.OrthoRatio = values.Real("OrthoRatio");
    // ReadOldCore sets SkinT1 from the core block, so the next line must run after it; otherwise
    // SkinT1 would keep the core's value instead of the material thickness.
    ReadOldCore(old, layer, where);
    old.SkinT1 = old.thickness;
    // The profile is required here as well; a layer without "Profile" fails the whole older read.
    ReadChild(old.Profile, layer, "Profile", where, ReadProfile);
}

} // namespace

// ---- writers ----

pugi::xml_node WriteSoundFieldXml(const TSoundFieldSettings& settings, pugi::xml_node parent)
{
    pugi::xml_node element = parent.append_child("SoundField");
    AddXmlGeneral(element, "IncidentAngle", settings.IncidentAngle);
    AddXmlInteger(element, "TypeOfSoundField", settings.TypeOfSoundField);
    return element;
}

pugi::xml_node WritePartitionXml(const TPartition& partition, pugi::xml_node parent)
{
    pugi::xml_node element = parent.append_child("Partition");
    // Both flags use AddXmlBoolMinusOne, unlike the true/false form of the absorber flags;
    // ReadPartitionXml reads them back with Boolean.
    AddXmlBoolMinusOne(element, "SewellsCorrection", partition.SewellsCorrection);
    AddXmlBoolMinusOne(element, "EdgeDamping", partition.EdgeDamping);
    AddXmlGeneral(element, "Height", partition.Height);
    AddXmlGeneral(element, "Length", partition.Length);
    AddXmlGeneral(element, "FloorWidth", partition.FloorWidth);
    AddXmlGeneral(element, "FloorLength", partition.FloorLength);
    return element;
}

namespace {

// The values of a sheet ("Material_1", "Material_2") and of its solid, written into the
// sheet element itself.
void WriteSolidXml(const TSolid& solid, pugi::xml_node sheetElement)
{
    AddXmlTextElement(sheetElement, "Name", solid.Name.str());
    AddXmlFixed(sheetElement, "Density", solid.Density, 8, 1);
    AddXmlGeneral(sheetElement, "YoungsModulus", solid.YoungsModulus);
    // Loss factors and absorber thicknesses in full: three decimals would turn
    // a loss factor of 0.0004 into 0 and 12.5 mm of absorber into 13 mm.
    AddXmlGeneral(sheetElement, "eta", solid.eta);
    AddXmlFixed(sheetElement, "PoissonsRatio", solid.PoissonsRatio, 7, 3);
}

void WriteSheetXml(const TSheetMaterial& sheet, pugi::xml_node sheetElement)
{
    // The solid values and the sheet-only values are written as children of the same element,
    // which is how ReadSheet reads them back.
    WriteSolidXml(sheet, sheetElement);
    AddXmlFixed(sheetElement, "thickness", sheet.Thickness, 8, 5);
    AddXmlInteger(sheetElement, "colour", sheet.Colour);
    AddXmlInteger(sheetElement, "Texture", sheet.Texture);
}

} // namespace

// Shared by plates and cavities: the parent the caller passes decides where the readers later look
// for "Core".
pugi::xml_node WriteCoreXml(const TCoreMaterial& core, pugi::xml_node parent)
{
    pugi::xml_node element = parent.append_child("Core");
    AddXmlTextElement(element, "Description", core.Description.str());
    AddXmlFixed(element, "T", core.T, 7, 5);
    AddXmlFixed(element, "Density", core.Density, 8, 2);
    AddXmlFixed(element, "E", core.E, 8, 7);
    AddXmlGeneral(element, "eta", core.eta);
    AddXmlFixed(element, "Plateau", core.Plateau, 8, 0);
    AddXmlInteger(element, "colour", core.Colour);
    AddXmlFixed(element, "PoissonsRatio", core.PoissonsRatio, 5, 2);
    return element;
}

pugi::xml_node WriteProfileXml(const TProfile& profile, pugi::xml_node parent)
{
    pugi::xml_node element = parent.append_child("Profile");
    AddXmlTextElement(element, "Name", profile.Name.str());
    AddXmlGeneral(element, "RibL", profile.RibL);
    AddXmlGeneral(element, "RibH", profile.RibH);
    AddXmlGeneral(element, "RibW", profile.RibW);
    AddXmlGeneral(element, "RibV", profile.RibV);
    return element;
}

pugi::xml_node WritePlateXml(const TPlate& plate, pugi::xml_node parent)
{
    pugi::xml_node element = parent.append_child("Plate");
    AddXmlTextElement(element, "Name", plate.Name);
    AddXmlInteger(element, "Sort", static_cast<int>(plate.Sort));
    // SideA and SideB go to "Material_1" and "Material_2", the names ReadPlateXml requires, so
    // renaming must change both.
    WriteSheetXml(plate.SideA, element.append_child("Material_1"));
    WriteSheetXml(plate.SideB, element.append_child("Material_2"));
    // Core and Profile are appended as children of the plate, where ReadPlateXml requires them.
    WriteCoreXml(plate.Core, element);
    AddXmlInteger(element, "NumberOfLinings", plate.NumberOfLinings);
    AddXmlFixed(element, "OrthoRatio", plate.OrthoRatio, 7, 3);
    AddXmlFixed(element, "AnisotropicRatio", plate.AnisotropicRatio, 7, 3);
    WriteProfileXml(plate.Profile, element);
    return element;
}

pugi::xml_node WriteAbsorberXml(const TInfill& absorber, pugi::xml_node parent)
{
    pugi::xml_node element = parent.append_child("Absorber");
    AddXmlTextElement(element, "Description", absorber.Description);
    // Thickness uses the general format so that fractional millimetres survive the round trip.
    AddXmlGeneral(element, "Thickness", absorber.Thickness);
    AddXmlFixed(element, "Density", absorber.Density, 8, 0);
    AddXmlFixed(element, "FlowResistivity", absorber.FlowResistivity, 8, 0);
    AddXmlBoolTrueFalse(element, "Installed", absorber.Installed);
    AddXmlInteger(element, "colour", absorber.Colour);
    return element;
}

pugi::xml_node WriteCavityXml(const TCavity& cavity, pugi::xml_node parent)
{
    pugi::xml_node element = parent.append_child("Cavity");
    // The core is nested inside the absorber element. ReadCavityXml looks for it in the cavity's
    // first child, which is this absorber because it is appended before anything else.
    WriteCoreXml(cavity.Core, WriteAbsorberXml(cavity.Absorber, element));
    AddXmlFixed(element, "D", cavity.D, 6, 4);
    AddXmlInteger(element, "Connection", cavity.Connection);
    AddXmlFixed(element, "StudSpacing", cavity.StudSpacing, 6, 4);
    AddXmlFixed(element, "Resistance", cavity.Resistance, 6, 4);
    AddXmlInteger(element, "LeftFixing", cavity.LeftFixing);
    AddXmlInteger(element, "RightFixing", cavity.RightFixing);
    return element;
}

pugi::xml_node WriteFacingXml(const TFacingMaterial& facing, pugi::xml_node parent)
{
    pugi::xml_node element = parent.append_child("Facing");
    // The facing's absorber part is written as an "Absorber" child, with Applied and Alone beside
    // it; ReadFacingXml reads it back from that child.
    WriteAbsorberXml(facing, element);
    AddXmlBoolTrueFalse(element, "Applied", facing.Applied);
    AddXmlBoolTrueFalse(element, "Alone", facing.Alone);
    return element;
}

pugi::xml_node WriteTriplePanelXml(const TTriplePanel& construction, pugi::xml_node parent)
{
    // Suffix 0 holds Cavity1 and suffix 1 holds Cavity2. Only gap, connection, stud spacing and
    // resistance are written, and ReadTriplePanelXml reads back the same eight values.
    pugi::xml_node element = parent.append_child("TriplePanel");
    AddXmlFixed(element, "D0", construction.Cavity1.D, 6, 4);
    AddXmlFixed(element, "D1", construction.Cavity2.D, 6, 4);
    AddXmlInteger(element, "Connection0", construction.Cavity1.Connection);
    AddXmlInteger(element, "Connection1", construction.Cavity2.Connection);
    AddXmlFixed(element, "StudSpacing0", construction.Cavity1.StudSpacing, 6, 4);
    AddXmlFixed(element, "StudSpacing1", construction.Cavity2.StudSpacing, 6, 4);
    AddXmlFixed(element, "Resistance0", construction.Cavity1.Resistance, 6, 4);
    AddXmlFixed(element, "Resistance1", construction.Cavity2.Resistance, 6, 4);
    return element;
}

pugi::xml_node WriteReferenceSpectrumXml(const spectrum& reference, pugi::xml_node parent)
{
    pugi::xml_node element = parent.append_child("ReferenceSpectrum");
    // Bands 4 to 24 inclusive, 21 values; the reader uses the same range, so the other bands are
    // neither written nor read.
    for (int band = 4; band <= 24; ++band)
        AddXmlFixed(element, std::string(BandElementName(band)).c_str(),
                    reference[static_cast<std::size_t>(band)], 5, 1);
    return element;
}

// ---- readers: into a copy, stored only when the whole element was read ----

namespace {

// Runs `read` on a copy of `record` and stores the copy once `read` returns: a failure
// leaves the record as it was.
template <typename Record, typename Read> void ReadWhole(Record& record, Read read)
{
    // The copy starts from the current record, so fields `read` does not set keep their values; if
    // `read` throws, the assignment below never runs.
    Record copy = record;
    read(copy);
    record = copy;
}

} // namespace

void ReadSoundFieldXml(TSoundFieldSettings& settings, const pugi::xml_document& document, int i)
{
    // The sound field sits inside the header at root child `i`, not at a fixed section.
    const pugi::xml_node header = RequiredRootChild(document, i, AtPosition("Header", i));
    const XmlValueReader values(RequiredChild(header, "SoundField", AtPosition("Header", i)), "SoundField");
    TSoundFieldSettings read = settings;
    read.IncidentAngle = values.Real("IncidentAngle");
    // The 0..SoundFieldLast check runs before the cast, so the std::uint8_t always holds 0 or 1.
    read.TypeOfSoundField = static_cast<std::uint8_t>(values.Integer("TypeOfSoundField", 0, SoundFieldLast));
    // The angle is range-checked on the copy, so an out-of-range angle leaves settings unchanged.
    CheckRange(InputRange::IncidentAngle, read.IncidentAngle, "SoundField/IncidentAngle");
    settings = read;
}

void ReadPartitionXml(TPartition& partition, const pugi::xml_document& document)
{
    // Partition always lives in the fixed construction section, so this reader takes no position.
    const pugi::xml_node construction = RequiredRootChild(document, ConstructionSection, "Construction");
    const XmlValueReader values(RequiredChild(construction, "Partition", "Construction"), "Partition");
    TPartition read = partition;
    read.SewellsCorrection = values.Boolean("SewellsCorrection");
    read.EdgeDamping = values.Boolean("EdgeDamping");
    read.Height = values.Real("Height");
    read.Length = values.Real("Length");
    read.FloorWidth = values.Real("FloorWidth");
    read.FloorLength = values.Real("FloorLength");
    // The checks run after every value has been read, so the stored partition has passed both
    // parsing and ranges.
    CheckPartitionRanges(read, "Partition");
    partition = read;
}

void ReadPlateXml(TPlate& plate, const pugi::xml_document& document, int i)
{
    const std::string where = AtPosition("Plate", i);
    const pugi::xml_node layer = Layer(document, i, where);
    const XmlValueReader values(layer, where);
    TPlate read = plate;
    read.Name = values.Text("Name");
    read.Sort = static_cast<MatType>(values.Integer("Sort", 0, MatTypeLast));
    // NumberOfLinings must be non-negative; any negative count fails the read.
    read.NumberOfLinings = values.Integer("NumberOfLinings", 0, INT32_MAX);
    read.OrthoRatio = values.Real("OrthoRatio");
    // AnisotropicRatio is optional and defaults to 1.0, so plates stored without it still load.
    read.AnisotropicRatio = ReadChildReal(layer, "AnisotropicRatio", where).value_or(1.0);
    ReadChild(read.SideA, layer, "Material_1", where, ReadSheet);
    ReadChild(read.SideB, layer, "Material_2", where, ReadSheet);
    ReadChild(read.Core, layer, "Core", where, ReadCore);
    ReadChild(read.Profile, layer, "Profile", where, ReadProfile);
    // Ranges are checked on the fully read copy, so the plate is stored only if every sub-record
    // and every range passes.
    CheckPlateRanges(read, where);
    plate = read;
}

void ReadCoreXml(TCoreMaterial& core, const pugi::xml_document& document, int i, int j)
{
    const std::string sectionWhere = AtPosition("Section", i);
    // `owner` is child `j` of root child `i`, counted among element children and matched whatever
    // its name.
    const pugi::xml_node owner = ElementChild(RequiredRootChild(document, i, sectionWhere), j);
    const std::string where = sectionWhere + "/" + AtPosition("element", j);
    // A missing child `j` is reported under the combined section and element path.
    if (!owner)
        ThrowFormatError(where, "the element is missing");
    ReadWhole(core, [&](TCoreMaterial& read) { ReadChild(read, owner, "Core", where, ReadCore); });
}

void ReadProfileXml(TProfile& profile, const pugi::xml_document& document, int i)
{
    const std::string where = AtPosition("Plate", i);
    const pugi::xml_node layer = Layer(document, i, where);
    // Only the profile is read; the rest of the plate at that position is ignored.
    ReadWhole(profile, [&](TProfile& read) { ReadChild(read, layer, "Profile", where, ReadProfile); });
}

void ReadAbsorberXml(TInfill& absorber, const pugi::xml_document& document, int i)
{
    const std::string where = AtPosition("Section", i);
    const pugi::xml_node section = RequiredRootChild(document, i, where);
    // The absorber is a direct child of root child `i`; this covers the cavity and the facing
    // layouts alike.
    ReadWhole(absorber, [&](TInfill& read) { ReadChild(read, section, "Absorber", where, ReadAbsorber); });
}

void ReadCavityXml(TCavity& cavity, const pugi::xml_document& document, int i)
{
    const std::string where = AtPosition("Cavity", i);
    const pugi::xml_node element = RequiredRootChild(document, i, where);
    const XmlValueReader values(element, where);
    TCavity read = cavity;
    // The absorber must be present; its core is read separately below.
    ReadChild(read.Absorber, element, "Absorber", where, ReadAbsorber);
    read.D = values.Real("D");
    read.Connection = static_cast<std::uint8_t>(values.Integer("Connection", 0, ConnectionLast));
    read.StudSpacing = values.Real("StudSpacing");
    read.Resistance = values.Real("Resistance");
    // Fixings are lenient, unlike the values above: a bad pair is reset to 0 instead of failing
    // the cavity.
    ReadFixings(read, element, where);
    // The core is stored inside the cavity's first element (its absorber); without one the core stays.
    const pugi::xml_node first = ElementChild(element, 0);
    // If the cavity has no element children, `first` is a null node and pugixml's child returns a
    // null node too, so the core is skipped.
    if (const pugi::xml_node core = first.child("Core"))
        ReadCore(read.Core, XmlValueReader(core, ChildPath(ChildPath(where, first.name()), "Core")));
    CheckCavityRanges(read, where);
    cavity = read;
}

void ReadFacingXml(TFacingMaterial& facing, const pugi::xml_document& document, int i)
{
    const std::string where = AtPosition("Facing", i);
    const pugi::xml_node element = RequiredRootChild(document, i, where);
    const XmlValueReader values(element, where);
    TFacingMaterial read = facing;
    ReadChild(read, element, "Absorber", where, ReadAbsorber);
    read.Applied = values.Boolean("Applied");
    read.Alone = values.Boolean("Alone");
    // Only the absorber ranges are checked; Applied and Alone are plain booleans.
    CheckAbsorberRanges(read, ChildPath(where, "Absorber"));
    facing = read;
}

void ReadTriplePanelXml(TTriplePanel& construction, const pugi::xml_document& document, int i)
{
    const std::string where = AtPosition("TriplePanel", i);
    const XmlValueReader values(RequiredRootChild(document, i, where), where);
    // Both cavities are read into copies and stored together only after all six range checks pass,
    // so neither cavity changes if any check fails.
    TCavity cavity1 = construction.Cavity1;
    TCavity cavity2 = construction.Cavity2;
    cavity1.D = values.Real("D0");
    cavity2.D = values.Real("D1");
    cavity1.Connection = static_cast<std::uint8_t>(values.Integer("Connection0", 0, ConnectionLast));
    cavity2.Connection = static_cast<std::uint8_t>(values.Integer("Connection1", 0, ConnectionLast));
    cavity1.StudSpacing = values.Real("StudSpacing0");
    cavity2.StudSpacing = values.Real("StudSpacing1");
    cavity1.Resistance = values.Real("Resistance0");
    cavity2.Resistance = values.Real("Resistance1");
    // Each check's path is the field path plus the digit, matching element names such as D0 or
    // StudSpacing1.
    for (const auto& [cavity, digit] : {std::pair{&cavity1, "0"}, std::pair{&cavity2, "1"}}) {
        CheckRange(InputRange::AirGap, cavity->D, ChildPath(where, "D") + digit);
        CheckRange(InputRange::StudSpacing, cavity->StudSpacing, ChildPath(where, "StudSpacing") + digit);
        CheckRange(InputRange::FlowResistivity, cavity->Resistance, ChildPath(where, "Resistance") + digit);
    }
    construction.Cavity1 = cavity1;
    construction.Cavity2 = cavity2;
}

void ReadReferenceSpectrumXml(spectrum& reference, const pugi::xml_document& document, int i)
{
    const std::string where = AtPosition("ReferenceSpectrum", i);
    const XmlValueReader values(RequiredRootChild(document, i, where), where);
    spectrum read = reference;
    // Each band is checked right after it is read, so the first failure ends the loop and the
    // reference stays as it was.
    for (int band = 4; band <= 24; ++band) {
        const std::string name(BandElementName(band));
        read[static_cast<std::size_t>(band)] = values.Real(name.c_str());
        CheckRange(InputRange::ReferenceLevel, read[static_cast<std::size_t>(band)], ChildPath(where, name));
    }
    reference = read;
}

void ReadOldMaterialXml(TOldMaterial& old, const pugi::xml_document& document, int i)
{
    const std::string where = AtPosition("Layer", i);
    const pugi::xml_node layer = Layer(document, i, where);
    // The whole older layer goes through ReadWhole, so any missing required value leaves `old`
    // untouched.
    ReadWhole(old, [&](TOldMaterial& read) { ReadOldMaterial(read, layer, where); });
}

void ReadOldCoreXml(TOldMaterial& old, const pugi::xml_document& document, int i)
{
    const std::string where = AtPosition("Layer", i);
    const pugi::xml_node layer = Layer(document, i, where);
    // Only the core block is read, so the material and profile fields keep the values `old`
    // already held.
    ReadWhole(old, [&](TOldMaterial& read) { ReadOldCore(read, layer, where); });
}

void ReadOldPlateXml(TPanels& old, const pugi::xml_document& document, int i)
{
    const std::string where = AtPosition("Layer", i);
    const pugi::xml_node layer = Layer(document, i, where);
    TPanels read = old;
    // The whole older layer is read into the TPanels copy first, and the linings count follows.
    ReadOldMaterial(read, layer, where);
    // NumberOfLinings must lie within 0..InputRange::Linings.Highest; a value outside it fails the
    // read, and `old` stays unchanged.
    read.NumberOfLinings =
        XmlValueReader(layer, where)
            .Integer("NumberOfLinings", 0, static_cast<std::int64_t>(InputRange::Linings.Highest));
    old = read;
}
