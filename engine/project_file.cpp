#include "engine/project_file.h"

#include "engine/construction_state.h"
#include "engine/construction_xml.h"
#include "engine/engine_error.h"
#include "engine/file_replace.h"
#include "engine/floor_xml.h"
#include "engine/leak_elements.h"
#include "engine/number_format.h"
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

void ReadOlderLayers(TProjectRecords& read, const pugi::xml_document& document)
{
    for (int k = 1; k <= 9; ++k) {
        TPanels& older = read.OlderLayers[static_cast<std::size_t>(k)];
        ReadOldPlateXml(older, document, k);
        const auto [panel, layer] = OlderLayerPlaces[static_cast<std::size_t>(k - 1)];
        TPlate& plate = read.Layers[static_cast<std::size_t>(panel)].Layers[static_cast<std::size_t>(layer)];
        ConvertOldMaterial(older, plate);
        plate.Name = older.Name.str();
        plate.NumberOfLinings = older.NumberOfLinings;
    }
}

void ReadEverything(TProjectRecords& read, const pugi::xml_document& document, TProjectOpenResult& result)
{
    const pugi::xml_node root = document.document_element();
    if (!root)
        ThrowFormatError(RootName, "the file holds no element");
    if (std::string_view(root.name()) != RootName)
        ThrowFormatError(RootName, std::string("the file is not a project file: its root element is \"") +
                                       root.name() + "\"");

    // The layout follows from this file's version alone.
    FileVersion = "";
    FileRelease = 0;
    ReadProgramDataXml(read.State, document, HeaderSection);
    read.ReferenceShown1 = ReferenceSpectrum;
    read.ReferenceShown2 = ReferenceSpectrum2;
    read.Version = FileVersion;
    read.Release = FileRelease;
    const bool older = read.Version == OlderVersion;
    result.OlderLayout = older;

    ReadJobInfoXml(read.Job, document, HeaderSection);
    ReadLeakageParametersXml(read.Leak, read.HasLeaks, document, HeaderSection);
    ReadRainFallParametersXml(read.Rain, document, HeaderSection);
    ReadRoomParametersXml(read.Room, document, RoomSuffix, HeaderSection);
    ReadSoundFieldXml(read.SoundField, document, HeaderSection);
    ReadPartitionXml(read.Wall, document);

    if (older) {
        ReadOlderLayers(read, document);
    } else {
        for (int p = 0; p < 7; ++p)
            for (int l = 0; l < LayersPerPanel; ++l)
                ReadPlateXml(read.Layers[static_cast<std::size_t>(p)].Layers[static_cast<std::size_t>(l)],
                             document, 1 + LayersPerPanel * p + l);
        result.FloorMigrationWarning = NeedsFloorMigrationWarning(
            read.Version.str(), read.Release, read.Layers[0].Layers[0], read.State.ConstructionType);
    }

    const int cavities = older ? 6 : 8;
    for (int c = 0; c < cavities; ++c) {
        ReadCavityXml(read.Gaps[static_cast<std::size_t>(c)], document, FirstCavitySection + c);
    }
    int position = FirstCavitySection + cavities;
    ReadFacingXml(read.Facing, document, position++);
    for (TJoist& joist : read.Beams) {
        ReadJoistPropertiesXml(joist, document, position++);
    }
    ReadTriplePanelXml(read.Triple, document, position++);
    ReadFloorCoveringXml(read.FloorCover, document, position++);
    ReadReferenceSpectrumXml(read.Reference1, document, position++);
    ReadReferenceSpectrumXml(read.Reference2, document, position);
}

} // namespace

TProjectRecords TProjectRecords::Capture()
{
    TProjectRecords r;
    r.State = ProgramState;
    r.ReferenceShown1 = ReferenceSpectrum;
    r.ReferenceShown2 = ReferenceSpectrum2;
    r.Version = FileVersion;
    r.Release = FileRelease;
    r.Job = CurrentJob;
    r.Leak = LeakageParameters;
    r.HasLeaks = PartitionHasLeaks;
    r.Rain = CurrentRainFall;
    r.Room = ReceivingRoom;
    r.SoundField = SoundFieldSettings;
    r.Wall = Partition;
    r.Layers = Panels;
    r.OlderLayers = OldPanels;
    r.Gaps = Cavities;
    r.Facing = FacingMaterial;
    r.Beams = Joists;
    r.Triple = TriplePanels[ProjectTriplePanel];
    r.FloorCover = CurrentFloorCover;
    r.Reference1 = UserReference1;
    r.Reference2 = UserReference2;
    return r;
}

void TProjectRecords::Commit() const
{
    ProgramState = State;
    ReferenceSpectrum = ReferenceShown1;
    ReferenceSpectrum2 = ReferenceShown2;
    FileVersion = Version;
    FileRelease = Release;
    CurrentJob = Job;
    LeakageParameters = Leak;
    PartitionHasLeaks = HasLeaks;
    CurrentRainFall = Rain;
    ReceivingRoom = Room;
    SoundFieldSettings = SoundField;
    Partition = Wall;
    Panels = Layers;
    OldPanels = OlderLayers;
    Cavities = Gaps;
    FacingMaterial = Facing;
    Joists = Beams;
    TriplePanels[ProjectTriplePanel] = Triple;
    CurrentFloorCover = FloorCover;
    UserReference1 = Reference1;
    UserReference2 = Reference2;
}

void WriteProjectDocument(pugi::xml_document& document)
{
    ProjectHeader start = WriteProjectHeaderXml(document);
    WriteProgramDataXml(ProgramState, start.Header);
    WriteJobInfoXml(CurrentJob, start.Header);
    WriteLeakageParametersXml(LeakageParameters, PartitionHasLeaks, start.Header);
    WriteRainFallParametersXml(CurrentRainFall, start.Header);
    WriteRoomParametersXml(ReceivingRoom, start.Header, RoomSuffix);
    WriteSoundFieldXml(SoundFieldSettings, start.Header);

    pugi::xml_node construction = start.Root.append_child("Construction");
    WritePartitionXml(Partition, construction);
    for (const TMultiLayer& panel : Panels)
        for (const TPlate& layer : panel.Layers)
            WritePlateXml(layer, construction);

    for (const TCavity& cavity : Cavities)
        WriteCavityXml(cavity, start.Root);
    WriteFacingXml(FacingMaterial, start.Root);
    for (const TJoist& joist : Joists)
        WriteJoistPropertiesXml(joist, start.Root);
    WriteTriplePanelXml(TriplePanels[ProjectTriplePanel], start.Root);
    WriteFloorCoveringXml(CurrentFloorCover, start.Root);
    WriteReferenceSpectrumXml(UserReference1, start.Root);
    WriteReferenceSpectrumXml(UserReference2, start.Root);
}

std::string ProjectDocumentText(const pugi::xml_document& document)
{
    std::ostringstream text;
    document.save(text, "  ", pugi::format_indent, pugi::encoding_utf8);
    return text.str();
}

void SaveProjectFile(const std::filesystem::path& path)
{
    pugi::xml_document document;
    WriteProjectDocument(document);
    ReplaceFileContents(path, ProjectDocumentText(document));
}

TProjectOpenResult ReadProjectDocument(const pugi::xml_document& document)
{
    const TProjectRecords before = TProjectRecords::Capture();
    TProjectRecords read = before;
    TProjectOpenResult result;
    try {
        ReadEverything(read, document, result);
    } catch (...) {
        // Some readers store flags beside their record; put those back too.
        before.Commit();
        throw;
    }
    read.Commit();
    return result;
}

TProjectOpenResult OpenProjectFile(const std::filesystem::path& path)
{
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_file(path.c_str(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (parsed.status == pugi::status_file_not_found || parsed.status == pugi::status_io_error)
        throw EngineError("Cannot open " + path.string() + ": the file cannot be read");
    if (!parsed)
        throw EngineError("Cannot open " + path.string() + ": the file is not well-formed XML (" +
                          parsed.description() + " at offset " + std::to_string(parsed.offset) + ")");
    try {
        return ReadProjectDocument(document);
    } catch (const EngineError& error) {
        throw EngineError("Cannot open " + path.string() + ": " + error.what());
    }
}

std::string ProjectFingerprint()
{
    pugi::xml_document document;
    try {
        WriteProjectDocument(document);
    } catch (const EngineError&) {
        return {};
    }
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
    const double number = ParseReal(version, ".").value_or(8.0);
    const TSheetMaterial& sheet = firstLayer.SideA;
    return number <= 8.0 && release <= 3 && sheet.Density > 199 && sheet.Density < 1470 &&
           sheet.YoungsModulus > 3.1e7 && sheet.YoungsModulus < 1.5e10 && sheet.Thickness > 0.0045 &&
           sheet.Thickness < 0.085 && constructionType == 2;
}

std::optional<int> FrameTypeItem(ConnectionCode connection, bool firstGroup)
{
    using enum ConnectionCode;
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
        if (firstGroup)
            return 1;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

std::optional<int> FrameTypeItem(int connection, bool firstGroup)
{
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
    if (connection < 0 || connection >= ConnectionCodeCount)
        return std::nullopt;
    return CeilingFrameItem(static_cast<ConnectionCode>(connection));
}
