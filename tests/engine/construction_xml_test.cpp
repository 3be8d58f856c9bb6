/*
 * Checks each writer and reader pair for construction records in the project file against the
 * fixture texts. Each writer must produce its fixture element exactly, and each reader must fill a
 * record that writes back to that same text when given a project that Project assembles from those
 * elements. Load parses a string into a pugi document, and Written writes a record under a fresh
 * Parent node and returns its element text through Raw. Further tests cover missing and older
 * content, decimal commas, non-finite values and malformed input, where ErrorOf captures the
 * message a reader or writer raises.
 */
#include "engine/construction_xml.h"
#include "engine/engine_error.h"
#include "engine/xml_helpers.h"

#include "tests/engine/construction_xml_fixtures.h"
#include "tests/fixtures/engine_errors.h"

#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <locale>
#include <sstream>
#include <string>

namespace {

using namespace construction_xml_fixtures;

// Parses text into a new document. A parse failure is recorded as a non-fatal test failure that
// shows the parser's description and the text, and the document is still returned so the test
// carries on.
pugi::xml_document Load(const std::string& text)
{
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_string(text.c_str());
    EXPECT_TRUE(result) << result.description() << "\n" << text;
    return document;
}

// The element text of what a writer makes of `record`.
template <typename Record, typename Writer> std::string Written(const Record& record, Writer writer)
{
    pugi::xml_document document;
    // Raw is applied before the local document goes out of scope, so whatever the writer returns
    // is turned into a string while its document still exists. The Parent element is only an
    // anchor for the writer.
    return Raw(writer(record, document.append_child("Parent")));
}

// ---- every element: written exactly as laid out, read back to the same record ----

TEST(ConstructionXml, WritersLayOutTheElements)
{
    // Each sample record from the fixtures must produce its fixture text character for character,
    // so any change of element name, order or number format shows up here.
    EXPECT_EQ(Written(SoundField(), WriteSoundFieldXml), SoundFieldText);
    EXPECT_EQ(Written(Partition(), WritePartitionXml), PartitionText);
    EXPECT_EQ(Written(Plate(), WritePlateXml), PlateText);
    EXPECT_EQ(Written(Core(), WriteCoreXml), CoreText);
    EXPECT_EQ(Written(Profile(), WriteProfileXml), ProfileText);
    EXPECT_EQ(Written(Cavity(), WriteCavityXml), CavityText);
    EXPECT_EQ(Written(Facing(), WriteFacingXml), FacingText);
    EXPECT_EQ(Written(TriplePanel(), WriteTriplePanelXml), TriplePanelText);
    EXPECT_EQ(Written(Reference(), WriteReferenceSpectrumXml), ReferenceText);
}

TEST(ConstructionXml, ReadersReturnWhatWasWritten)
{
    // The sound field is read with position 0, the plate at 1, and the cavity, facing, triple
    // panel and reference spectrum at 2 to 5, in the order they were passed to Project.
    const pugi::xml_document document =
        Load(Project(SoundFieldText, PartitionText + PlateText,
                     CavityText + FacingText + TriplePanelText + ReferenceText));

    TSoundFieldSettings soundField;
    ReadSoundFieldXml(soundField, document, 0);
    EXPECT_EQ(Written(soundField, WriteSoundFieldXml), SoundFieldText);

    TPartition partition;
    ReadPartitionXml(partition, document);
    EXPECT_EQ(Written(partition, WritePartitionXml), PartitionText);

    // These fields are ones the plate element does not carry. Setting them before the read lets
    // the checks below show that ReadPlateXml leaves them as they were.
    TPlate plate;
    plate.Lx = 2.4;
    plate.Ly = 3.1;
    plate.Category = MaterialCategory::Gypsum;
    plate.Core.Texture = 5;
    ReadPlateXml(plate, document, 1);
    EXPECT_EQ(Written(plate, WritePlateXml), PlateText);
    // What the element does not hold is left as it was.
    EXPECT_EQ(plate.Lx, 2.4);
    EXPECT_EQ(plate.Ly, 3.1);
    EXPECT_EQ(plate.Category, MaterialCategory::Gypsum);
    EXPECT_EQ(plate.Core.Texture, 5);

    TCoreMaterial core;
    // The same core text is read from two places: here inside the plate, through
    // ConstructionSection and 1, and below inside the cavity, through 2 and 0. Both must write
    // back as CoreText.
    ReadCoreXml(core, document, ConstructionSection, 1);
    EXPECT_EQ(Written(core, WriteCoreXml), CoreText);
    TProfile profile;
    ReadProfileXml(profile, document, 1);
    EXPECT_EQ(Written(profile, WriteProfileXml), ProfileText);

    TCavity cavity;
    // ArgonFilled is set before the read and is still true afterwards, so reading the cavity
    // element does not overwrite it.
    cavity.ArgonFilled = true;
    ReadCavityXml(cavity, document, 2);
    EXPECT_EQ(Written(cavity, WriteCavityXml), CavityText);
    EXPECT_TRUE(cavity.ArgonFilled);
    TCoreMaterial cavityCore;
    ReadCoreXml(cavityCore, document, 2, 0);
    EXPECT_EQ(Written(cavityCore, WriteCoreXml), CoreText);

    TFacingMaterial facing;
    ReadFacingXml(facing, document, 3);
    EXPECT_EQ(Written(facing, WriteFacingXml), FacingText);
    TInfill absorber;
    // The facing at position 3 also holds an absorber, which has its own reader. In the fixture
    // the absorber is named Glass wool 50 and is not installed.
    ReadAbsorberXml(absorber, document, 3);
    EXPECT_EQ(absorber.Description, "Glass wool 50");
    EXPECT_FALSE(absorber.Installed);

    TTriplePanel triple;
    // A description placed in the first cavity's absorber survives ReadTriplePanelXml, so the
    // triple-panel element does not set that field.
    triple.Cavity1.Absorber.Description = "kept";
    ReadTriplePanelXml(triple, document, 4);
    EXPECT_EQ(Written(triple, WriteTriplePanelXml), TriplePanelText);
    EXPECT_EQ(triple.Cavity1.Absorber.Description, "kept");

    spectrum reference;
    // Every band is marked with 7 before the read, so the loop below can see which indices the
    // reader leaves alone.
    reference.fill(7);
    ReadReferenceSpectrumXml(reference, document, 5);
    EXPECT_EQ(Written(reference, WriteReferenceSpectrumXml), ReferenceText);
    // Only bands 50 Hz to 5 kHz are stored.
    for (int b : {0, 1, 2, 3, 25, 26, 27})
        EXPECT_EQ(reference[static_cast<std::size_t>(b)], 7) << b;
}

TEST(ConstructionXml, ValuesSurviveAnIndentedSave)
{
    pugi::xml_document document;
    // The returned header gives two nodes: Header, which takes the sound field, and Root, under
    // which the construction and the cavity are appended.
    ProjectHeader header = WriteProjectHeaderXml(document);
    WriteSoundFieldXml(SoundField(), header.Header);
    pugi::xml_node construction = header.Root.append_child("Construction");
    WritePartitionXml(Partition(), construction);
    WritePlateXml(Plate(), construction);
    WriteCavityXml(Cavity(), header.Root);
    std::ostringstream saved;
    // The project is built by the writers rather than from fixture text and saved with two-space
    // indentation. The reread records must still match the fixtures exactly.
    document.save(saved, "  ");

    const pugi::xml_document reread = Load(saved.str());
    TPlate plate;
    ReadPlateXml(plate, reread, 1);
    EXPECT_EQ(Written(plate, WritePlateXml), PlateText);
    TCavity cavity;
    ReadCavityXml(cavity, reread, 2);
    EXPECT_EQ(Written(cavity, WriteCavityXml), CavityText);
    TSoundFieldSettings soundField;
    ReadSoundFieldXml(soundField, reread, 0);
    EXPECT_EQ(soundField.IncidentAngle, 0.5);
}

// The encodings where they hold the value; where they would lose digits of it, the value
// whole, so that what is read is what was written.
TEST(ConstructionXml, WritersKeepEveryValueWhole)
{
    // Each value sits on one side of a boundary between the fixed and general encodings noted
    // beside it, so every branch of the writer's choice is used.
    TPlate plate = Plate();
    plate.SideA.Thickness = 0.0123456;            // Fixed(8, 5) would write 0.01235
    plate.SideB.Thickness = 0.0125;               // Fixed(8, 5) holds it
    plate.SideA.eta = 0.0004;                     // General: a small loss factor survives
    plate.Core.eta = 0.00025;                     // General
    plate.SideA.YoungsModulus = 1.0 / 3.0 * 1e10; // General, with the digits it needs
    plate.Core.E = 2.0e8;                         // Fixed(8, 7) beyond 8 integer digits
    const std::string written = Written(plate, WritePlateXml);
    // The written plate is read back after an empty Partition. Every value must come back exactly
    // equal, not merely close.
    const pugi::xml_document document = Load(Project("", "<Partition/>" + written, ""));
    TPlate read;
    ReadPlateXml(read, document, 1);
    EXPECT_EQ(read.SideA.Thickness, 0.0123456);
    EXPECT_EQ(read.SideB.Thickness, 0.0125);
    EXPECT_EQ(read.SideA.eta, 0.0004);
    EXPECT_EQ(read.Core.eta, 0.00025);
    EXPECT_EQ(read.SideA.YoungsModulus, 1.0 / 3.0 * 1e10);
    EXPECT_EQ(read.Core.E, 2.0e8);
    // The exact text shows which encoding was chosen: all the digits where a fixed width would
    // round, five decimals where those suffice, and the short exponent form for 2e8.
    EXPECT_NE(written.find("<thickness>0.0123456</thickness>"), std::string::npos);
    EXPECT_NE(written.find("<thickness>0.01250</thickness>"), std::string::npos);
    EXPECT_NE(written.find("<E>2E8</E>"), std::string::npos);
}

TEST(ConstructionXml, NonFiniteValuesAreNotWritten)
{
    TCavity cavity = Cavity();
    // An infinite depth makes the writer raise an error instead of writing a value, and the
    // message names the element D.
    cavity.D = std::numeric_limits<double>::infinity();
    pugi::xml_document document;
    EXPECT_EQ(ErrorOf([&] { WriteCavityXml(cavity, document.append_child("Root")); }),
              "Cannot write \"D\": the value is not a finite number");
}

// ---- what the readers do with missing and older content ----

TEST(ConstructionXml, PlateWithoutAnisotropicRatioReadsOne)
{
    std::string plate = PlateText;
    // The erased length assumes the fixture writes the ratio as 0.750. Without the element the
    // reader falls back to 1, replacing the 3 set before the read, while OrthoRatio still takes
    // its stored 1.5.
    plate.erase(plate.find("<AnisotropicRatio>"),
                std::string("<AnisotropicRatio>0.750</AnisotropicRatio>").size());
    TPlate read;
    read.AnisotropicRatio = 3;
    ReadPlateXml(read, Load(Project("", "<Partition/>" + plate, "")), 1);
    EXPECT_EQ(read.AnisotropicRatio, 1.0);
    EXPECT_EQ(read.OrthoRatio, 1.5);
}

TEST(ConstructionXml, CoreWithoutDescriptionReadsCoreMaterial)
{
    std::string core = CoreText;
    core.erase(core.find("<Description>"), std::string("<Description>Polystyrene</Description>").size());
    TCoreMaterial read;
    // The core is wrapped in a bare Plate after an empty Partition so that it sits where a plate's
    // core is looked for. Without a Description the name reads as Core material, while E still
    // comes from the text.
    ReadCoreXml(read, Load(Project("", "<Partition/><Plate>" + core + "</Plate>", "")), 1, 1);
    EXPECT_EQ(read.Description, "Core material");
    EXPECT_EQ(read.E, 3.5e6);
}

// The two fixings are taken only as a pair. If either one is missing, empty or unreadable, both
// read 0, replacing the 7 set before the read; only the full pair gives 1 and 3.
TEST(ConstructionXml, CavityFixingsComeTogether)
{
    struct Case {
        const char* fixings;
        int left, right;
    };
    const Case cases[] = {
        {"<LeftFixing>1</LeftFixing><RightFixing>3</RightFixing>", 1, 3},
        {"<RightFixing>3</RightFixing>", 0, 0},
        {"<LeftFixing>3</LeftFixing>", 0, 0},
        {"<LeftFixing>x</LeftFixing><RightFixing>3</RightFixing>", 0, 0},
        {"<LeftFixing>3</LeftFixing><RightFixing></RightFixing>", 0, 0},
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        std::string cavity = CavityText;
        const std::size_t from = cavity.find("<LeftFixing>");
        // Everything from LeftFixing up to the closing Cavity tag is replaced by the case's text,
        // so any element after LeftFixing in the fixture is dropped in every case.
        cavity.replace(from, cavity.find("</Cavity>") - from, c.fixings);
        TCavity read;
        read.LeftFixing = 7;
        read.RightFixing = 7;
        ReadCavityXml(read, Load(Project("", "", cavity)), 2);
        EXPECT_EQ(read.LeftFixing, c.left) << c.fixings;
        EXPECT_EQ(read.RightFixing, c.right) << c.fixings;
    }
}

TEST(ConstructionXml, CavityWithoutCoreKeepsItsCore)
{
    std::string cavity = CavityText;
    // The erase length is CoreText's size, so the cavity must hold its core exactly as CoreText
    // writes it.
    cavity.erase(cavity.find("<Core>"), CoreText.size());
    // With no Core element, the record's core keeps the description and modulus set here, while
    // the rest of the cavity, such as the depth 0.092, is still read.
    TCavity read;
    read.Core.Description = "Mount";
    read.Core.E = 123;
    ReadCavityXml(read, Load(Project("", "", cavity)), 2);
    EXPECT_EQ(read.Core.Description, "Mount");
    EXPECT_EQ(read.Core.E, 123);
    EXPECT_EQ(read.D, 0.092);
}

TEST(ConstructionXml, BooleansReadInBothForms)
{
    std::string partition = PartitionText;
    // The first -1 in the partition text is the Sewell's correction value. Replacing it with the
    // word True must still read as true.
    partition.replace(partition.find("-1"), 2, "True");
    // 14 is the length of <EdgeDamping>0, so only the digit is swapped for the word false.
    partition.replace(partition.find("<EdgeDamping>0"), 14, "<EdgeDamping>false");
    TPartition readPartition;
    ReadPartitionXml(readPartition, Load(Project("", partition, "")));
    EXPECT_TRUE(readPartition.SewellsCorrection);
    EXPECT_FALSE(readPartition.EdgeDamping);

    std::string facing = FacingText;
    // Each replacement length covers just the word False or True, so the closing tags stay intact.
    // This shows that -1 and 1 both read as true and 0 reads as false.
    facing.replace(facing.find("False</Installed>"), 5, "-1");
    facing.replace(facing.find("True</Applied>"), 4, "0");
    facing.replace(facing.find("False</Alone>"), 5, "1");
    TFacingMaterial readFacing;
    ReadFacingXml(readFacing, Load(Project("", "", facing)), 2);
    EXPECT_TRUE(readFacing.Installed);
    EXPECT_FALSE(readFacing.Applied);
    EXPECT_TRUE(readFacing.Alone);
}

TEST(ConstructionXml, CommaWrittenFileReadsBack)
{
    // As a release that wrote reals in a decimal-comma setting left them.
    std::string file =
        Project("<SoundField><IncidentAngle>0,5</IncidentAngle><TypeOfSoundField>1</TypeOfSoundField>"
                "</SoundField>",
                PartitionText, TriplePanelText + ReferenceText);
    // Every 0.0500 in the file gets a comma in place of its point. The search then resumes at the
    // changed position, which no longer matches, so the loop ends once all of them are changed.
    for (std::size_t at = file.find("0.0500"); at != std::string::npos; at = file.find("0.0500", at))
        file[at + 1] = ',';
    // 10 is the length of <F100>52.0.
    file.replace(file.find("<F100>52.0"), 10, "<F100>52,0");
    const pugi::xml_document document = Load(file);
    TSoundFieldSettings soundField;
    ReadSoundFieldXml(soundField, document, 0);
    EXPECT_EQ(soundField.IncidentAngle, 0.5);
    TTriplePanel triple;
    // This file has no plate, so the triple panel and the reference spectrum are read at positions
    // 2 and 3.
    ReadTriplePanelXml(triple, document, 2);
    EXPECT_EQ(triple.Cavity2.D, 0.05);
    spectrum reference{};
    ReadReferenceSpectrumXml(reference, document, 3);
    // Index 7 is the band that F100 fills.
    EXPECT_EQ(reference[7], 52.0);
}

// A decimal comma in the C++ streams.
struct CommaPunctuation : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(ConstructionXml, WrittenUnderACommaLocaleReadsBack)
{
    // Both the C locale and the global C++ locale are saved first and restored before any
    // expectation runs, so a failing check cannot leave later tests under a comma locale.
    const std::string previousC = std::setlocale(LC_ALL, nullptr);
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaPunctuation));
    // The comma C locale may not be installed on the machine. In that case only the C++ locale has
    // a comma, and the log line at the end says so.
    const bool commaC = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    std::ostringstream saved;
    {
        pugi::xml_document document;
        ProjectHeader header = WriteProjectHeaderXml(document);
        WriteSoundFieldXml(SoundField(), header.Header);
        WritePartitionXml(Partition(), header.Root.append_child("Construction"));
        WriteCavityXml(Cavity(), header.Root);
        // Writing, saving and the reads below all run while the comma settings are active. The
        // check on the saved text then requires a decimal point whatever the locale.
        document.save(saved, "  ");
    }
    TSoundFieldSettings soundField;
    TCavity cavity;
    const pugi::xml_document document = Load(saved.str());
    ReadSoundFieldXml(soundField, document, 0);
    ReadCavityXml(cavity, document, 2);
    std::locale::global(previous);
    std::setlocale(LC_ALL, previousC.c_str());

    EXPECT_NE(saved.str().find("<IncidentAngle>0.5</IncidentAngle>"), std::string::npos);
    EXPECT_EQ(soundField.IncidentAngle, 0.5);
    EXPECT_EQ(Written(cavity, WriteCavityXml), CavityText);
    if (!commaC)
        GTEST_LOG_(INFO) << "no decimal-comma C locale installed; checked with the C++ locale only";
}

TEST(ConstructionXml, LongNamesAreCut)
{
    const std::string longName(60, 'x');
    TPlate plate = Plate();
    // The record's own name is set to 60 characters.
    plate.Name = longName; // the layer name is not a short string
    std::string text = Written(plate, WritePlateXml);
    const std::string sheetName = "<Name>Gypsum board 13 mm</Name>";
    // Only the first occurrence of the sheet name in the written text is lengthened, and that is
    // the one read into SideA. The plate name keeps all 60 characters, but the sheet name is cut
    // to 45.
    text.replace(text.find(sheetName), sheetName.size(), "<Name>" + longName + "</Name>");
    TPlate read;
    ReadPlateXml(read, Load(Project("", "<Partition/>" + text, "")), 1);
    EXPECT_EQ(read.Name, longName);
    EXPECT_EQ(read.SideA.Name, std::string(45, 'x'));
}

// ---- older files ----

// One layer of an older file: "Material", "Core", "Profile" and "NumberOfLinings".
const std::string OldLayerText =
    "<Panel1>"
    "<Material><Name>Old gypsum</Name><Density>700,0</Density><thickness>0.016</thickness>"
    "<eta>0.01</eta><YoungsModulus>2.9E9</YoungsModulus><colour>255</colour>"
    "<Sort>1</Sort><OrthoRatio>2</OrthoRatio></Material>"
    "<Core><T>0.02</T><Density>30</Density><E>4000000</E><eta>0.03</eta>"
    "<Plateau>10</Plateau><colour>128</colour><SkinT1>0.5</SkinT1>"
    "<SkinT2>0.0125</SkinT2><Density2>800</Density2><YoungsModulus2>3E9</YoungsModulus2>"
    "<eta2>0.02</eta2><SkinT2Colour>999</SkinT2Colour><SkinT2Texture>5</SkinT2Texture>"
    "</Core>" +
    ProfileText + "<NumberOfLinings>2</NumberOfLinings></Panel1>";

TEST(ConstructionXml, OlderLayerReads)
{
    // The older layer is read at position 1 into a TPanels, which gathers the material, core,
    // profile and lining count into one flat record.
    const pugi::xml_document document = Load(Project("", "<Partition/>" + OldLayerText, ""));
    TPanels old;
    ReadOldPlateXml(old, document, 1);
    EXPECT_EQ(old.Name, "Old gypsum");
    EXPECT_EQ(old.Density, 700.0);
    EXPECT_EQ(old.thickness, 0.016);
    EXPECT_EQ(old.eta, 0.01);
    EXPECT_EQ(old.YoungsModulus, 2.9e9);
    EXPECT_EQ(old.colour, 255);
    EXPECT_EQ(old.Sort, MatType::Orthotropic);
    EXPECT_EQ(old.OrthoRatio, 2.0);
    EXPECT_EQ(old.T, 0.02);
    EXPECT_EQ(old.CoreDensity, 30.0);
    EXPECT_EQ(old.E, 4e6);
    EXPECT_EQ(old.CoreEta, 0.03);
    EXPECT_EQ(old.Plateau, 10.0);
    EXPECT_EQ(old.CoreColour, 128);
    EXPECT_EQ(old.SkinT1, 0.016); // the material's thickness, not the stored 0.5
    EXPECT_EQ(old.SkinT2, 0.0125);
    EXPECT_EQ(old.Density2, 800.0);
    EXPECT_EQ(old.YoungsModulus2, 3e9);
    EXPECT_EQ(old.eta2, 0.02);
    EXPECT_EQ(old.SkinT2Colour, 999);
    EXPECT_EQ(old.SkinT2Texture, 5);
    EXPECT_EQ(old.Profile.Name, "Trapezoid 35");
    EXPECT_EQ(old.Profile.RibH, 0.035);
    EXPECT_EQ(old.NumberOfLinings, 2);

    // The core on its own keeps the stored SkinT1.
    TOldMaterial core;
    ReadOldCoreXml(core, document, 1);
    EXPECT_EQ(core.SkinT1, 0.5);
    EXPECT_EQ(core.Name, "");

    // And the older layer converts into a layer of today.
    TPlate plate;
    // Converting carries the old material's density into SideA of the new plate.
    ConvertOldMaterial(old, plate);
    EXPECT_EQ(plate.SideA.Density, 700.0);
}

TEST(ConstructionXml, OlderCoreDefaults)
{
    const char* skinElements[] = {"<YoungsModulus2>3E9</YoungsModulus2>", "<SkinT2Colour>999</SkinT2Colour>",
                                  "<SkinT2Texture>5</SkinT2Texture>"};
    // Each of the three skin elements is either removed or given unreadable text. In both cases
    // the reader falls back to 2e11, 160000 and 0 instead of raising an error.
    for (const char* replacement : {"", "unreadable"}) {
        std::string layer = OldLayerText;
        for (const std::string element : skinElements) {
            // open is the index just past the opening tag, so value spans from there to the start
            // of the closing tag.
            const std::size_t open = element.find('>') + 1;
            const std::string value = element.substr(open, element.find("</") - open);
            std::string changed = element;
            changed.replace(open, value.size(), replacement);
            // An empty replacement removes the whole element; any other replacement keeps the tags
            // and swaps only the text between them.
            layer.replace(layer.find(element), element.size(), *replacement ? changed : "");
        }
        TOldMaterial old;
        ReadOldMaterialXml(old, Load(Project("", "<Partition/>" + layer, "")), 1);
        EXPECT_EQ(old.YoungsModulus2, 2.0e11) << replacement;
        EXPECT_EQ(old.SkinT2Colour, 160000) << replacement;
        EXPECT_EQ(old.SkinT2Texture, 0) << replacement;
    }
}

// ---- faults: malformed, out of range or missing content raises and changes nothing ----

struct BadCase {
    // name also decides the extra check on the older layer: it runs only for names containing old.
    const char* name;
    std::string from; // text of the good file to replace
    std::string to;
    std::string message;
};

TEST(ConstructionXml, MalformedElementsRaiseAndChangeNothing)
{
    // The good file holds every element, with OldLayerText as the layer at construction position
    // 2, so each case breaks exactly one element of an otherwise readable file.
    const std::string good = Project(SoundFieldText, PartitionText + PlateText + OldLayerText,
                                     CavityText + FacingText + TriplePanelText + ReferenceText);
    // Each message gives the path from the element down to the faulty child and the reason:
    // unreadable text, a value out of range, a missing element or value, or child elements where a
    // value belongs.
    const BadCase cases[] = {
        {"angle", "0.5</Incident", "half</Incident",
         "Format error in SoundField/IncidentAngle: 'half' is not a valid floating point value"},
        {"sound field", "<TypeOfSoundField>1", "<TypeOfSoundField>2",
         "Format error in SoundField/TypeOfSoundField: 2 is out of the range 0 to 1"},
        {"sort", "<Sort>2", "<Sort>7",
         "Format error in Plate (position 1)/Sort: 7 is out of the range 0 to 6"},
        {"linings", "<NumberOfLinings>2</NumberOfLinings><Ortho",
         "<NumberOfLinings>-1</NumberOfLinings><Ortho",
         "Format error in Plate (position 1)/NumberOfLinings: -1 is out of the range 0 to 2147483647"},
        {"texture", "<Texture>4", "<Texture>8",
         "Format error in Plate (position 1)/Material_1/Texture: 8 is out of the range 0 to 7"},
        {"side B", "<Density>550.0", "<Density>5 50",
         "Format error in Plate (position 1)/Material_2/Density: '5 50' is not a valid floating point value"},
        {"no side B", "<Material_2>" + SheetBText + "</Material_2>", "",
         "Format error in Plate (position 1)/Material_2: the element is missing"},
        {"profile", "<RibV>0.06</RibV></Profile></Plate>", "</Profile></Plate>",
         "Format error in Plate (position 1)/Profile/RibV: the value is missing"},
        {"connection", "<Connection>3", "<Connection>31",
         "Format error in Cavity (position 2)/Connection: 31 is out of the range 0 to 30"},
        {"fixing", "<LeftFixing>1", "<LeftFixing>256",
         "Format error in Cavity (position 2)/LeftFixing: 256 is out of the range 0 to 255"},
        {"cavity core",
         "<Plateau>12</Plateau><colour>65535</colour><PoissonsRatio>0.10</PoissonsRatio></Core></Absorber>",
         "<Plateau>12</Plateau><colour>red</colour><PoissonsRatio>0.10</PoissonsRatio></Core></Absorber>",
         "Format error in Cavity (position 2)/Absorber/Core/colour: 'red' is not a valid integer value"},
        {"installed", "<Installed>True", "<Installed>maybe",
         "Format error in Cavity (position 2)/Absorber/Installed: 'maybe' is not a valid Boolean value"},
        {"applied", "<Applied>True</Applied>", "",
         "Format error in Facing (position 3)/Applied: the value is missing"},
        {"triple", "<Connection1>4", "<Connection1>99",
         "Format error in TriplePanel (position 4)/Connection1: 99 is out of the range 0 to 30"},
        {"reference", "<F5k>66.0</F5k>", "<F5k>66.0<x/></F5k>",
         "Format error in ReferenceSpectrum (position 5)/F5k: the element holds elements instead of a value"},
        {"old sort", "<Sort>1</Sort><OrthoRatio>2", "<Sort>9</Sort><OrthoRatio>2",
         "Format error in Layer (position 2)/Material/Sort: 9 is out of the range 0 to 6"},
        {"old texture", "<SkinT2Texture>5", "<SkinT2Texture>-3",
         "Format error in Layer (position 2)/Core/SkinT2Texture: -3 is out of the range 0 to 7"},
        {"no old core", "<T>0.02</T>", "<T>1e999</T>",
         "Format error in Layer (position 2)/Core/T: '1e999' is not a valid floating point value"},
    };

    for (const BadCase& c : cases) {
        std::string text = good;
        const std::size_t at = text.find(c.from);
        // The test stops if a case's from text no longer occurs in the good file, since that case
        // would otherwise test nothing.
        ASSERT_NE(at, std::string::npos) << c.name;
        text.replace(at, c.from.size(), c.to);
        const pugi::xml_document document = Load(text);

        // Each reader starts from the sample records; the failing one must leave its record so.
        TSoundFieldSettings soundField = SoundField();
        TPlate plate = Plate();
        TCavity cavity = Cavity();
        TFacingMaterial facing = Facing();
        TTriplePanel triple = TriplePanel();
        spectrum reference = Reference();
        TPanels old;
        old.Name = "untouched";
        std::string message;
        // Every reader runs in every case. Exactly one must fail, and afterwards every record must
        // still write as its fixture, so the failing reader leaves no partial change and the
        // others read their intact elements normally.
        const std::function<void()> readers[] = {
            [&] { ReadSoundFieldXml(soundField, document, 0); },
            [&] { ReadPlateXml(plate, document, 1); },
            [&] { ReadOldPlateXml(old, document, 2); },
            [&] { ReadCavityXml(cavity, document, 2); },
            [&] { ReadFacingXml(facing, document, 3); },
            [&] { ReadTriplePanelXml(triple, document, 4); },
            [&] { ReadReferenceSpectrumXml(reference, document, 5); },
        };
        for (const auto& read : readers)
            if (const std::string error = ErrorOf(read); !error.empty()) {
                // A second error would mean the edit reached more than one element.
                EXPECT_TRUE(message.empty()) << c.name << ": a second reader failed: " << error;
                message = error;
            }
        EXPECT_EQ(message, c.message) << c.name;
        EXPECT_EQ(Written(soundField, WriteSoundFieldXml), SoundFieldText) << c.name;
        EXPECT_EQ(Written(plate, WritePlateXml), PlateText) << c.name;
        EXPECT_EQ(Written(cavity, WriteCavityXml), CavityText) << c.name;
        EXPECT_EQ(Written(facing, WriteFacingXml), FacingText) << c.name;
        EXPECT_EQ(Written(triple, WriteTriplePanelXml), TriplePanelText) << c.name;
        EXPECT_EQ(Written(reference, WriteReferenceSpectrumXml), ReferenceText) << c.name;
        // The older layer's record starts from a marker name rather than from a fixture, so it is
        // checked only in the cases that break the older layer.
        const bool olderLayer = std::string(c.name).find("old") != std::string::npos;
        if (olderLayer) {
            EXPECT_EQ(old.Name, "untouched") << c.name;
        }
    }
}

TEST(ConstructionXml, MissingSectionsRaise)
{
    const pugi::xml_document document = Load(Project("", PartitionText, ""));
    TCavity cavity;
    // Each message names the level that is absent: the project file has no cavity at 2, the
    // construction has no plate at 1, and the Header has no SoundField. A negative position is
    // reported like a position past the end.
    EXPECT_EQ(ErrorOf([&] { ReadCavityXml(cavity, document, 2); }),
              "Format error in Cavity (position 2): the project file has no element at this position");
    TPlate plate;
    EXPECT_EQ(ErrorOf([&] { ReadPlateXml(plate, document, 1); }),
              "Format error in Plate (position 1): the construction has no element at this position");
    TSoundFieldSettings soundField;
    EXPECT_EQ(ErrorOf([&] { ReadSoundFieldXml(soundField, document, 0); }),
              "Format error in Header (position 0)/SoundField: the element is missing");
    EXPECT_EQ(ErrorOf([&] { ReadPlateXml(plate, document, -1); }),
              "Format error in Plate (position -1): the construction has no element at this position");

    const pugi::xml_document empty;
    TPartition partition;
    // An empty document has no Construction element at all.
    EXPECT_EQ(ErrorOf([&] { ReadPartitionXml(partition, empty); }),
              "Format error in Construction: the project file has no element at this position");
}

} // namespace
