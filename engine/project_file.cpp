/*
 * Turns a TProject into the project XML document and back, and saves and opens project files.
 * Writing appends the header elements first, then "Construction" with the partition and every
 * plate, then cavities, facing, joists, triple panel, floor covering and the two reference spectra
 * as further root children. Reading walks the same order and takes root children by position, so
 * the writer and reader must stay in step. A save first reads its own text back and writes nothing
 * if that fails. Opening parses the text and reads it into a copy of the current project, and
 * notes whether the file uses the 7.0 layout.
 */
#include "engine/project_file.h"

#include "engine/construction_xml.h"
#include "engine/engine_error.h"
#include "engine/file_replace.h"
#include "engine/file_read.h"
#include "engine/file_size_limit.h"
#include "engine/floor_xml.h"
#include "engine/leak_elements.h"
#include "engine/number_format.h"
#include "engine/panel_properties.h"
#include "engine/program_data_xml.h"
#include "engine/rain_elements.h"
#include "engine/xml_helpers.h"

#include <sstream>
#include <string_view>

namespace {

constexpr const char* RootName = "OrvelConstruction";
constexpr const char* RoomSuffix = "Room";
constexpr std::string_view OlderVersion = "7.0";

// The nine older layers of a 7.0 file: layers 1 and 2 of panels 1 to 3, then
// the first layer of each glazing pane.
constexpr std::array<std::pair<int, int>, 9> OlderLayerPlaces = {
    {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {4, 0}, {5, 0}, {6, 0}}};

// Each older plate k (1 to 9) goes into OlderLayers[k], and entry 0 is never touched. The plate is
// then converted into the current plate that OlderLayerPlaces names. For example, k = 7 uses place
// {4, 0}, the first layer of the fifth panel. Only the material, name and lining count of that
// plate are set, so its other fields keep what the copied current project held.
void ReadOlderLayers(TProjectOpenResult& read, const pugi::xml_document& document)
{
    std::array<TMultiLayer, 7>& panels = read.Project.Construction.Panels;
    for (int k = 1; k <= 9; ++k) {
        TPanels& older = read.OlderLayers[static_cast<std::size_t>(k)];
        ReadOldPlateXml(older, document, k);
        const auto [panel, layer] = OlderLayerPlaces[static_cast<std::size_t>(k - 1)];
        TPlate& plate = panels[static_cast<std::size_t>(panel)].Layers[static_cast<std::size_t>(layer)];
        ConvertOldMaterial(older, plate);
        plate.Name = older.Name.str();
        plate.NumberOfLinings = older.NumberOfLinings;
    }
}

// A layer of sheets without thickness has no mass, stiffness or coincidence: a file
// may hold zero only for a layer without sheets.
void CheckLayersInUseHaveThickness(const std::array<TMultiLayer, 7>& panels)
{
    for (int p = 0; p < 7; ++p)
        for (int l = 0; l < LayersPerPanel; ++l) {
            const TPlate& layer = panels[static_cast<std::size_t>(p)].Layers[static_cast<std::size_t>(l)];
            // Written as !(thickness > 0) so that a NaN thickness fails along with zero or a
            // negative value. A layer with no linings passes whatever its thickness.
            if (layer.NumberOfLinings > 0 && !(SheetThickness(layer) > 0))
                ThrowFormatError("Construction/Plate " + std::to_string(1 + LayersPerPanel * p + l),
                                 "a layer of " + std::to_string(layer.NumberOfLinings) +
                                     " sheet(s) has no thickness");
        }
}

void ReadEverything(TProjectOpenResult& read, const pugi::xml_document& document)
{
    const pugi::xml_node root = document.document_element();
    // An empty document is refused before its name is compared, so the name check never reads a
    // null element.
    if (!root)
        ThrowFormatError(RootName, "the file holds no element");
    if (std::string_view(root.name()) != RootName)
        ThrowFormatError(RootName, std::string("the file is not a project file: its root element is \"") +
                                       root.name() + "\"");

    TProject& project = read.Project;
    TConstruction& c = project.Construction;

    // The layout follows from this file's version alone.
    TProgramData data{project.State, project.ReferenceShown1, project.ReferenceShown2, {}, 0};
    // The record is seeded from the current project and its state and reference flags are copied
    // back afterwards. The version and release it yields decide how the rest of the file is read.
    ReadProgramDataXml(data, document, HeaderSection);
    project.State = data.State;
    project.ReferenceShown1 = data.ReferenceShown1;
    project.ReferenceShown2 = data.ReferenceShown2;
    read.Version = data.Version;
    read.Release = data.Release;
    // Only the exact text 7.0 selects the older layout. Any other version, including an empty one,
    // is read as the current layout.
    const bool older = read.Version == OlderVersion;
    read.OlderLayout = older;

    ReadJobInfoXml(c.CurrentJob, document, HeaderSection);
    ReadLeakageParametersXml(c.LeakageParameters, c.PartitionHasLeaks, document, HeaderSection);
    ReadRainFallParametersXml(c.CurrentRainFall, document, HeaderSection);
    ReadRoomParametersXml(c.ReceivingRoom, document, RoomSuffix, HeaderSection);
    ReadSoundFieldXml(c.SoundFieldSettings, document, HeaderSection);
    ReadPartitionXml(c.Partition, document);

    // The two layouts hold different plates under "Construction", so exactly one of these branches
    // reads them.
    if (older) {
        ReadOlderLayers(read, document);
    } else {
        // Plates are numbered from 1 in panel order, then layer order within each panel, which is
        // the same order WriteProjectDocument appends them.
        for (int p = 0; p < 7; ++p)
            for (int l = 0; l < LayersPerPanel; ++l)
                ReadPlateXml(c.Panels[static_cast<std::size_t>(p)].Layers[static_cast<std::size_t>(l)],
                             document, 1 + LayersPerPanel * p + l);
        // The thickness check and the floor warning apply only to the current layout. An older
        // file's converted plates are not checked, and its FloorMigrationWarning stays false.
        CheckLayersInUseHaveThickness(c.Panels);
        read.FloorMigrationWarning = NeedsFloorMigrationWarning(
            read.Version.str(), read.Release, c.Panels[0].Layers[0], project.State.ConstructionType);
    }

    // Everything after the cavities shifts with their count. In a current file the cavities take
    // root positions 2 to 9 and the facing is at 10. In a 7.0 file the cavities take 2 to 7 and
    // the facing is at 8.
    const int cavities = older ? 6 : 8;
    for (int k = 0; k < cavities; ++k) {
        ReadCavityXml(c.Cavities[static_cast<std::size_t>(k)], document, FirstCavitySection + k);
    }
    int position = FirstCavitySection + cavities;
    ReadFacingXml(c.FacingMaterial, document, position++);
    // Each joist takes the next root position, so the triple panel's position depends on the
    // number of joists.
    for (TJoist& joist : c.Joists) {
        ReadJoistPropertiesXml(joist, document, position++);
    }
    ReadTriplePanelXml(project.Triple, document, position++);
    ReadFloorCoveringXml(c.CurrentFloorCover, document, position++);
    ReadReferenceSpectrumXml(c.UserReference1, document, position++);
    // This is the last element, so position is not advanced again.
    ReadReferenceSpectrumXml(c.UserReference2, document, position);
}

} // namespace

void WriteProjectDocument(pugi::xml_document& document, const TProject& project)
{
    const TConstruction& c = project.Construction;
    // The header helper returns both the root and its "Header" child. Header elements go under
    // Header, and everything else is appended to the root in the order the reader expects.
    ProjectHeader start = WriteProjectHeaderXml(document);
    // The program data is built from the project with an empty version and zero release, and it
    // carries Language. Reading never restores Language.
    WriteProgramDataXml({project.State, project.ReferenceShown1, project.ReferenceShown2, {}, 0, project.Language},
                        start.Header);
    WriteJobInfoXml(c.CurrentJob, start.Header);
    WriteLeakageParametersXml(c.LeakageParameters, c.PartitionHasLeaks, start.Header);
    WriteRainFallParametersXml(c.CurrentRainFall, start.Header);
    WriteRoomParametersXml(c.ReceivingRoom, start.Header, RoomSuffix);
    WriteSoundFieldXml(c.SoundFieldSettings, start.Header);

    // "Construction" lands directly after "Header", at root position 1, which is why the cavities
    // begin at FirstCavitySection.
    pugi::xml_node construction = start.Root.append_child("Construction");
    WritePartitionXml(c.Partition, construction);
    for (const TMultiLayer& panel : c.Panels)
        for (const TPlate& layer : panel.Layers)
            WritePlateXml(layer, construction);

    // Every cavity is written, so a saved file always has the current layout. The reader's
    // six-cavity branch is reached only by 7.0 files.
    for (const TCavity& cavity : c.Cavities)
        WriteCavityXml(cavity, start.Root);
    WriteFacingXml(c.FacingMaterial, start.Root);
    for (const TJoist& joist : c.Joists)
        WriteJoistPropertiesXml(joist, start.Root);
    WriteTriplePanelXml(project.Triple, start.Root);
    WriteFloorCoveringXml(c.CurrentFloorCover, start.Root);
    WriteReferenceSpectrumXml(c.UserReference1, start.Root);
    WriteReferenceSpectrumXml(c.UserReference2, start.Root);
}

std::string ProjectDocumentText(const pugi::xml_document& document)
{
    std::ostringstream text;
    // Indented with two spaces and encoded as UTF-8. ProjectFingerprint saves raw text instead, so
    // the two outputs differ in whitespace.
    document.save(text, "  ", pugi::format_indent, pugi::encoding_utf8);
    return text.str();
}

namespace {

// Parses a project file's text. Raises EngineError with the reason.
void ParseProjectText(const std::string& text, pugi::xml_document& document)
{
    // parse_ws_pcdata_single keeps a whitespace-only text node when it is an element's only child,
    // so a value of spaces alone is still seen as a value rather than as an empty element.
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!parsed)
        throw EngineError(std::string("the file is not well-formed XML (") + parsed.description() + " at offset " +
                          std::to_string(parsed.offset) + ")");
}

// The file's text of `project`, read back first: what could not be opened again is not
// written, and the file on disk stays as it was.
std::string CheckedProjectText(const std::filesystem::path& path, const TProject& project)
{
    pugi::xml_document document;
    // This call is outside the try, so an error from writing, such as a non-finite value, escapes
    // without the "could not be opened again" prefix.
    WriteProjectDocument(document, project);
    std::string text = ProjectDocumentText(document);
    try {
        pugi::xml_document written;
        ParseProjectText(text, written);
        // The result is discarded. Only whether reading throws matters, so a value the writer
        // accepts but the reader's ranges refuse stops the save.
        ReadProjectDocument(written, project);
    } catch (const EngineError& error) {
        throw EngineError("Cannot save " + path.string() + ": it could not be opened again: " + error.what());
    }
    return text;
}

} // namespace

void SaveProjectFile(const std::filesystem::path& path, const TProject& project)
{
    // The text is fully built and checked before ReplaceFileContents is called, so a failed check
    // leaves the file on disk untouched.
    ReplaceFileContents(path, CheckedProjectText(path, project));
}

bool SaveProjectFile(TWatchedFile& watched, const std::filesystem::path& path, const TProject& project,
                     const std::function<bool()>& askToReplace)
{
    // A refused replacement returns false without writing.
    return SaveWatchedFile(watched, path, CheckedProjectText(path, project), ProjectFileSizeLimit, askToReplace);
}

TProjectOpenResult ReadProjectDocument(const pugi::xml_document& document, const TProject& current)
{
    TProjectOpenResult read;
    // The reader fills a copy, and `current` is const. A throw partway through therefore leaves
    // the caller with its project as it was.
    read.Project = current;
    ReadEverything(read, document);
    return read;
}

TProjectOpenResult OpenProjectFile(const std::filesystem::path& path, const TProject& current)
{
    try {
        const std::string text = ReadRegularFile(path, ProjectFileSizeLimit, "project");
        pugi::xml_document document;
        ParseProjectText(text, document);
        TProjectOpenResult read = ReadProjectDocument(document, current);
        // The stamp is taken from the exact bytes that were parsed, so later change detection
        // compares against what was actually read.
        read.Stamp = StampOfBytes(text);
        return read;
    } catch (const EngineError& error) {
        // Only EngineError is wrapped with the path. Other exceptions pass through unchanged.
        throw EngineError("Cannot open " + path.string() + ": " + error.what());
    }
}

std::string ProjectFingerprint(const TProject& project)
{
    pugi::xml_document document;
    try {
        WriteProjectDocument(document, project);
    } catch (const EngineError&) {
        return {};
    }
    // The program data, the two tab choices and the job date are removed, so changing pages or the
    // date does not change the fingerprint. Raw format drops indentation from the compared text.
    pugi::xml_node header = document.document_element().child("Header");
    header.remove_child("ProgramData");
    pugi::xml_node state = header.child("OrvelState");
    state.remove_child("ConstructionTab");
    state.remove_child("ResultsTab");
    header.child("JobInfo").remove_child("Date");
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return text.str();
}

bool NeedsFloorMigrationWarning(const std::string& version, int release, const TPlate& firstLayer,
                                int constructionType)
{
    // A version that does not parse as a number counts as 8.0, so the release and the first layer
    // alone then decide.
    const double number = ParseReal(version, ".").value_or(8.0);
    const TSheetMaterial& sheet = firstLayer.SideA;
    // Every condition must hold: an old enough release, the first layer's side A density, Young's
    // modulus and thickness each strictly inside its bounds, and construction type 2.
    return number <= 8.0 && release <= 3 && sheet.Density > 199 && sheet.Density < 1470 &&
           sheet.YoungsModulus > 3.1e7 && sheet.YoungsModulus < 1.5e10 && sheet.Thickness > 0.0045 &&
           sheet.Thickness < 0.085 && constructionType == 2;
}

std::optional<int> FrameTypeItem(ConnectionCode connection, bool firstGroup)
{
    using enum ConnectionCode;
    // Maps a connection to its list item in the wall frame groups. The item numbers do not follow
    // the enum order, so this table is the only link between the two.
    switch (connection) {
    case BondedAbsorberLayer:
        return 17;
    case TimberStud:
        return 0;
    case StaggeredTimberStud:
        return 1;
    case TimberStudResilientRail:
        return 2;
    case SteelStud:
        return 3;
    case DoubleTimberStud:
        return 7;
    case DoubleSteelStud:
        return 8;
    case RubberClipTimberStud:
        return 9;
    case RubberClipSteelStud:
        return 10;
    case AcousticStud:
        return 11;
    case SteelStudResilientRail:
        return 5;
    case DoubleMasonry:
        return 18;
    case PointConnections:
        return 6;
    case ZGirt:
        return 12;
    case ButterflyTies:
        return 13;
    case CHStud:
        return 15;
    case StaggeredSteelStud:
        return 4;
    case SteelStud20Gauge:
        return 16;
    case NoFrame:
        return 14;
    case SuspendedSteelGrid:
        // The suspended grid is an item of the first group only. For any other group nullopt is
        // returned and the group keeps its choice.
        if (firstGroup)
            return 1;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

std::optional<int> FrameTypeItem(int connection, bool firstGroup)
{
    // Out-of-range numbers are refused before the cast, so the switch never sees an integer that
    // names no enumerator.
    if (connection < 0 || connection >= ConnectionCodeCount)
        return std::nullopt;
    return FrameTypeItem(static_cast<ConnectionCode>(connection), firstGroup);
}

std::optional<int> CeilingFrameItem(ConnectionCode connection)
{
    using enum ConnectionCode;
    switch (connection) {
    case TimberStud:
        return 0;
    case SuspendedSteelGrid:
        return 1;
    case TimberStudResilientRail:
    case SteelStud:
        // Both connections show as the same ceiling item, 2, so the item alone cannot tell them
        // apart.
        return 2;
    case RubberClipSteelStud:
        return 3;
    case DoubleSteelStud:
        return 4;
    case ButterflyTies:
        return 5;
    case FloatingFloorMount:
        return 6;
    case IsolationRailSystem:
        return 7;
    case SteelSpringHanger:
        return 8;
    case ResilientBattenSteelRail:
        return 9;
    case PolystyreneCushion:
        return 10;
    default:
        return std::nullopt;
    }
}

std::optional<int> CeilingFrameItem(int connection)
{
    // Same range guard as FrameTypeItem's int form, for the same reason.
    if (connection < 0 || connection >= ConnectionCodeCount)
        return std::nullopt;
    return CeilingFrameItem(static_cast<ConnectionCode>(connection));
}
