#include "engine/project_file.h"

#include "engine/construction_state.h"
#include "engine/construction_xml.h"
#include "engine/engine_error.h"
#include "engine/file_replace.h"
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

// ---- interim floor elements, until the floors unit provides them ----

constexpr std::array<std::string_view, BaseFloorCount> BaseFloorNames = {"HeavyWeight", "LightWeight", "All"};
constexpr std::array<std::string_view, FloorCategoryCount> FloorCategoryNames = {
    "AllFloorCategories", "Tiled",        "Screed",       "Timber", "Vinyl", "Cork", "Rubber", "Carpet",
    "FloatingFloor",      "RaisedAccess", "Miscellaneous"};
constexpr std::array<std::string_view, OrvelDataSourceCount> DataSourceNames = {"Measured", "Calculated"};

template <std::size_t N>
std::optional<std::size_t> MemberIndex(const std::array<std::string_view, N>& names, std::string_view text)
{
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == text)
            return i;
    return std::nullopt;
}

void InterimWriteJoistProperties(const TJoist& joist, pugi::xml_node parent)
{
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
}

void InterimReadJoistProperties(TJoist& joist, const pugi::xml_document& document, int position)
{
    const std::string where = "JoistProperties (position " + std::to_string(position) + ")";
    const pugi::xml_node element = RootChild(document, position);
    if (!element)
        ThrowFormatError(where, "the project file has no element at this position");
    const XmlValueReader values(element, where);
    TJoist read = joist;
    read.Density = values.Real("Density");
    read.Modulus = values.Real("Modulus");
    read.Eta = values.Real("Eta");
    read.Width = values.Real("Width");
    read.Depth = values.Real("Depth");
    read.Spacing = values.Real("Spacing");
    read.Flange = values.Real("Flange");
    read.Beam = static_cast<std::uint8_t>(values.Integer("Beam", 0, 255));
    read.LinkToAirgap = values.Boolean("LinkToAirgap");
    joist = read;
}

void InterimWriteFloorCovering(const TFloorCover& cover, pugi::xml_node parent)
{
    pugi::xml_node element = parent.append_child("FloorCovering");
    AddXmlTextElement(element, "Description", cover.Name.str());
    const auto coverType = static_cast<std::size_t>(cover.CoverType);
    AddXmlTextElement(element, "CoverType",
                      coverType < BaseFloorNames.size() ? BaseFloorNames[coverType] : "1");
    const auto category = static_cast<std::size_t>(cover.Category);
    AddXmlTextElement(element, "Category",
                      category < FloorCategoryNames.size() ? FloorCategoryNames[category] : "Miscellaneous");
    AddXmlBoolTrueFalse(element, "Underlay", cover.Underlay);
    AddXmlGeneral(element, "Thickness", cover.Thickness);
    AddXmlGeneral(element, "UnderLayThickness", cover.UnderlayThickness);
    AddXmlGeneral(element, "Density", cover.Density);
    AddXmlGeneral(element, "UnderlayDensity", cover.UnderlayDensity);
    AddXmlGeneral(element, "ElasticModulus", cover.ElasticModulus);
    AddXmlGeneral(element, "UnderlayElasticModulus", cover.UnderlayElasticModulus);
    AddXmlGeneral(element, "Damping", cover.Damping);
    AddXmlGeneral(element, "UnderlayDamping", cover.UnderlayDamping);
    AddXmlGeneral(element, "OrthotropicRatio", cover.OrthotropicRatio);
    AddXmlGeneral(element, "UnderlayOrthotropicRatio", cover.UnderlayOrthotropicRatio);
    AddXmlGeneral(element, "PoissonsRatio", cover.PoissonsRatio);
    AddXmlGeneral(element, "UnderlayPoissonsRatio", cover.UnderlayPoissonsRatio);
    AddXmlInteger(element, "Colour", cover.Colour);
    AddXmlInteger(element, "UnderlayColour", cover.UnderlayColour);
    AddXmlInteger(element, "Texture", cover.Texture);
    AddXmlInteger(element, "UnderlayTexture", cover.UnderlayTexture);
    const auto source = static_cast<std::size_t>(cover.Source);
    AddXmlTextElement(element, "Source",
                      source < DataSourceNames.size() ? DataSourceNames[source] : "Measured");
    pugi::xml_node reduction = element.append_child("ImpactSoundReduction");
    for (int band = 4; band <= 24; ++band)
        AddXmlFixed(reduction, std::string(BandElementName(band)).c_str(),
                    cover.MeasuredDeltaL[static_cast<std::size_t>(band)], 5, 1);
}

void InterimReadFloorCovering(TFloorCover& cover, const pugi::xml_document& document, int position)
{
    const std::string where = "FloorCovering (position " + std::to_string(position) + ")";
    const pugi::xml_node element = RootChild(document, position);
    if (!element)
        ThrowFormatError(where, "the project file has no element at this position");
    const XmlValueReader values(element, where);
    TFloorCover read = cover;
    read.Name = values.Text("Description");
    read.Thickness = values.Real("Thickness");
    read.Density = values.Real("Density");
    read.UnderlayThickness = values.Real("UnderLayThickness");
    read.UnderlayDensity = values.Real("UnderlayDensity");
    const pugi::xml_node reduction = element.child("ImpactSoundReduction");
    if (!reduction)
        ThrowFormatError(where + "/ImpactSoundReduction", "the element is missing");
    const XmlValueReader bands(reduction, where + "/ImpactSoundReduction");
    for (int band = 4; band <= 24; ++band)
        read.MeasuredDeltaL[static_cast<std::size_t>(band)] =
            bands.Real(std::string(BandElementName(band)).c_str());
    read.DeltaL = read.MeasuredDeltaL;
    const auto coverType = MemberIndex(BaseFloorNames, values.Text("CoverType"));
    read.CoverType = coverType ? static_cast<BaseFloor>(*coverType) : static_cast<BaseFloor>(255);
    const auto category = MemberIndex(FloorCategoryNames, values.Text("Category"));
    read.Category = category ? static_cast<FloorCategory>(*category) : FloorCategory::Miscellaneous;
    if (const auto underlay = ReadChildText(element, "Underlay", where); underlay && !underlay->empty())
        read.Underlay = values.Boolean("Underlay");
    if (const auto source = ReadChildText(element, "Source", where)) {
        if (*source == "XXX")
            read.Source = OrvelDataSource::Measured;
        else if (const auto index = MemberIndex(DataSourceNames, *source))
            read.Source = static_cast<OrvelDataSource>(*index);
        else
            ThrowFormatError(where + "/Source", "\"" + *source + "\" is not a data source");
    }
    const auto realOr = [&](const char* name, double blank) {
        return ReadChildReal(element, name, where).value_or(blank);
    };
    read.ElasticModulus = realOr("ElasticModulus", 9.0e9);
    read.UnderlayElasticModulus = realOr("UnderlayElasticModulus", 6.0e5);
    read.Damping = realOr("Damping", 0.01);
    read.UnderlayDamping = realOr("UnderlayDamping", 0.1);
    read.OrthotropicRatio = realOr("OrthotropicRatio", 1.0);
    read.UnderlayOrthotropicRatio = realOr("UnderlayOrthotropicRatio", 1.0);
    read.PoissonsRatio = realOr("PoissonsRatio", 0.3);
    read.UnderlayPoissonsRatio = realOr("UnderlayPoissonsRatio", 0.3);
    read.Colour = ReadChildInteger(element, "Colour", where).value_or(read.Colour);
    read.UnderlayColour = ReadChildInteger(element, "UnderlayColour", where).value_or(read.UnderlayColour);
    read.Texture = ReadChildInteger(element, "Texture", where).value_or(read.Texture);
    read.UnderlayTexture = ReadChildInteger(element, "UnderlayTexture", where).value_or(read.UnderlayTexture);
    cover = read;
}

// ---- the document ----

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
    ReadLeakageParametersXml(read.Leak, document, HeaderSection);
    read.HasLeaks = PartitionHasLeaks;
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
        InterimReadJoistProperties(joist, document, position++);
    }
    ReadTriplePanelXml(read.Triple, document, position++);
    InterimReadFloorCovering(read.FloorCover, document, position++);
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
    WriteLeakageParametersXml(LeakageParameters, start.Header);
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
        InterimWriteJoistProperties(joist, start.Root);
    WriteTriplePanelXml(TriplePanels[ProjectTriplePanel], start.Root);
    InterimWriteFloorCovering(CurrentFloorCover, start.Root);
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

std::optional<int> FrameTypeItem(int connection, bool firstGroup)
{
    switch (connection) {
    case 0:
        return 17;
    case 1:
        return 0;
    case 2:
        return 1;
    case 3:
        return 2;
    case 4:
        return 3;
    case 5:
        return 7;
    case 7:
        return 8;
    case 8:
        return 9;
    case 10:
        return 10;
    case 11:
        return 11;
    case 12:
        return 5;
    case 13:
        return 18;
    case 15:
        return 6;
    case 16:
        return 12;
    case 17:
        return 13;
    case 18:
        return 15;
    case 19:
        return 4;
    case 25:
        return 16;
    case 27:
        return 14;
    case 26:
        if (firstGroup)
            return 1;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

std::optional<int> CeilingFrameItem(int connection)
{
    switch (connection) {
    case 1:
        return 0;
    case 26:
        return 1;
    case 3:
    case 4:
        return 2;
    case 10:
        return 3;
    case 7:
        return 4;
    case 17:
        return 5;
    case 23:
        return 6;
    case 24:
        return 7;
    case 28:
        return 8;
    case 29:
        return 9;
    case 30:
        return 10;
    default:
        return std::nullopt;
    }
}
