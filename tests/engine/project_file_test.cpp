/*
 * Tests that saving and opening project files keep every record, write a fixed element order, read
 * comma decimals, reordered header children and the older release 7.0 layout, replace a file only
 * when a save succeeds, and refuse damaged files with a message while changing nothing. The
 * fixture gives each test its own temporary folder. ExampleProject and FillTheRest build the
 * project that is written. Scrambled supplies a different starting project to OpenProjectFile, so
 * a record the reader skips shows up as a mismatch. Text turns a project into the exact text a
 * save produces, so saved files can be compared byte for byte.
 */
#include "engine/project_file.h"

#include "engine/engine_error.h"
#include "engine/program_state.h"

#include "tests/fixtures/example_constructions.h"
#include "tests/fixtures/record_comparisons.h"
#include "tests/fixtures/engine_errors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path)
{
    // Binary mode keeps the bytes as they are, so a comparison with Text sees line endings
    // exactly.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const fs::path& path, const std::string& text)
{
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before any later open.
    std::ofstream(path, std::ios::binary) << text;
}

// What a project would be written as: equal texts mean equal records.
std::string Text(const TProject& project)
{
    pugi::xml_document document;
    WriteProjectDocument(document, project);
    // SavingReplacesTheFileWhole checks that this text equals the saved file, so round trips can
    // compare with it directly.
    return ProjectDocumentText(document);
}

// ---- comparisons of every value a project file carries ----

void ExpectSameAbsorber(const TInfill& a, const TInfill& b)
{
    // Serves both cavity absorbers and the facing material; the facing's own flags are compared
    // separately at the call site.
    ExpectSameMembers(a, b, &TInfill::Description, &TInfill::Thickness, &TInfill::Density,
                      &TInfill::FlowResistivity, &TInfill::Installed, &TInfill::Colour);
}

void ExpectSameGap(const TCavity& a, const TCavity& b)
{
    // Compares only the gap values, without absorber, core or fixings; triple-panel cavities are
    // compared on nothing more.
    ExpectSameMembers(a, b, &TCavity::D, &TCavity::Connection, &TCavity::StudSpacing, &TCavity::Resistance);
}

void ExpectSameCavity(const TCavity& a, const TCavity& b)
{
    // A full cavity is the gap, then its absorber, its core and its two fixings.
    ExpectSameGap(a, b);
    ExpectSameAbsorber(a.Absorber, b.Absorber);
    ExpectSameCore(a.Core, b.Core);
    ExpectSameMembers(a, b, &TCavity::LeftFixing, &TCavity::RightFixing);
}

// The values of `a` and `b` in bands 4 to 24, the bands a project file keeps.
void ExpectSameBands(const spectrum& a, const spectrum& b)
{
    // Bands 4 to 24 give 21 values; EXPECT_DOUBLE_EQ allows only a few units in the last place, so
    // a value cut to three decimals fails here.
    for (int band = 4; band <= 24; ++band)
        EXPECT_DOUBLE_EQ(a[band], b[band]) << "band " << band;
}

// Walks the records in roughly the order the file keeps them; array loops take their bounds from
// `a`, so both projects must have arrays of the same size.
void ExpectSameProjects(const TProject& pa, const TProject& pb)
{
    const TConstruction& a = pa.Construction;
    const TConstruction& b = pb.Construction;
    using State = TProgramState;
    // Only these program-state fields are compared; anything else in TProgramState is not checked
    // by round trips.
    ExpectSameMembers(pa.State, pb.State, &State::ConstructionTab, &State::ResultsTab,
                      &State::ConstructionType, &State::GlazingType, &State::EvaluationASTM_or_ISO,
                      &State::Units, &State::ISOcorrectionsFreqRange);
    ExpectSameMembers(pa, pb, &TProject::ReferenceShown1, &TProject::ReferenceShown2);
    ExpectSameMembers(a.CurrentJob, b.CurrentJob, &TJobInfo::JobNo, &TJobInfo::JobName, &TJobInfo::Date,
                      &TJobInfo::Initials, &TJobInfo::Notes);

    using Leak = TLeakageParameters;
    // The leak switch is compared on its own, apart from the leak parameters, so a file with leaks
    // turned off must still carry those parameters.
    EXPECT_EQ(a.PartitionHasLeaks, b.PartitionHasLeaks);
    ExpectSameMembers(a.LeakageParameters, b.LeakageParameters, &Leak::aperturedepth, &Leak::slitdepth,
                      &Leak::height, &Leak::length, &Leak::radius, &Leak::LeakType, &Leak::SlitModel,
                      &Leak::ApertureModel, &Leak::APosition, &Leak::SPosition, &Leak::LeakSealed);

    using Rain = TRainFallParameters;
    ExpectSameMembers(a.CurrentRainFall, b.CurrentRainFall, &Rain::TypeOfRain, &Rain::RainfallRate,
                      &Rain::ISORainIntensity, &Rain::RainHasCeiling);

    // The room's volume and its per-band reverberation times are checked separately because the
    // times are a spectrum.
    EXPECT_DOUBLE_EQ(a.ReceivingRoom.Volume, b.ReceivingRoom.Volume);
    ExpectSameBands(a.ReceivingRoom.ReverberationTimes, b.ReceivingRoom.ReverberationTimes);

    ExpectSameMembers(a.SoundFieldSettings, b.SoundFieldSettings, &TSoundFieldSettings::TypeOfSoundField,
                      &TSoundFieldSettings::IncidentAngle);
    ExpectSameMembers(a.Partition, b.Partition, &TPartition::Height, &TPartition::Length,
                      &TPartition::FloorWidth, &TPartition::FloorLength, &TPartition::SewellsCorrection,
                      &TPartition::EdgeDamping);

    for (std::size_t p = 0; p < a.Panels.size(); ++p)
        for (std::size_t l = 0; l < LayersPerPanel; ++l) {
            // The trace labels a failure with its panel and layer, since each layer runs through
            // the same comparison.
            SCOPED_TRACE("panel " + std::to_string(p) + " layer " + std::to_string(l));
            ExpectSamePlate(a.Panels[p].Layers[l], b.Panels[p].Layers[l]);
        }
    for (std::size_t c = 0; c < a.Cavities.size(); ++c) {
        SCOPED_TRACE("cavity " + std::to_string(c));
        ExpectSameCavity(a.Cavities[c], b.Cavities[c]);
    }
    // The facing is compared first as an absorber and then on its Applied and Alone flags.
    ExpectSameAbsorber(a.FacingMaterial, b.FacingMaterial);
    ExpectSameMembers(a.FacingMaterial, b.FacingMaterial, &TFacingMaterial::Applied, &TFacingMaterial::Alone);

    for (std::size_t j = 0; j < a.Joists.size(); ++j) {
        SCOPED_TRACE("joist " + std::to_string(j));
        ExpectSameMembers(a.Joists[j], b.Joists[j], &TJoist::Density, &TJoist::Modulus, &TJoist::Eta,
                          &TJoist::Width, &TJoist::Depth, &TJoist::Spacing, &TJoist::Flange, &TJoist::Beam,
                          &TJoist::LinkToAirgap);
    }
    // The triple panel belongs to the project, not to the construction, and is checked on its gap
    // values only.
    ExpectSameGap(pa.Triple.Cavity1, pb.Triple.Cavity1);
    ExpectSameGap(pa.Triple.Cavity2, pb.Triple.Cavity2);

    using Cover = TFloorCover;
    ExpectSameMembers(a.CurrentFloorCover, b.CurrentFloorCover, &Cover::Name, &Cover::CoverType,
                      &Cover::Category, &Cover::Underlay, &Cover::Source, &Cover::Thickness,
                      &Cover::UnderlayThickness, &Cover::Density, &Cover::UnderlayDensity,
                      &Cover::ElasticModulus, &Cover::UnderlayDamping, &Cover::Colour,
                      &Cover::UnderlayTexture);
    // The measured impact reduction is a spectrum, so it is compared band by band like the
    // references.
    ExpectSameBands(a.CurrentFloorCover.MeasuredDeltaL, b.CurrentFloorCover.MeasuredDeltaL);

    ExpectSameBands(a.UserReference1, b.UserReference1);
    ExpectSameBands(a.UserReference2, b.UserReference2);
}

// ---- the fixture: a temporary folder ----

class ProjectFile : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // Naming the folder by process id and test name keeps parallel test processes and separate
        // tests from sharing files.
        folder_ =
            fs::temp_directory_path() / ("orvel_project_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything left by an aborted earlier run; SavingReplacesTheFileWhole counts the
        // folder's entries and needs it empty.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override
    {
        // Removes the folder and everything the test wrote into it.
        fs::remove_all(folder_);
    }

    // Only builds the path; nothing is created until a test writes there.
    fs::path File(const std::string& name) const { return folder_ / name; }

    // An example's construction as a project, its state and the rest at their defaults.
    static TProject ExampleProject(examples::Example example)
    {
        // A default project, so the state, the triple panel and the reference flags keep their
        // default values.
        TProject project;
        project.Construction = examples::SetUpExample(example).Construction;
        return project;
    }

    // The records besides the example's construction, each away from its default,
    // with the values that the older three-decimal encodings lost.
    static void FillTheRest(TProject& project, int example)
    {
        TProgramState& state = project.State;
        TConstruction& c = project.Construction;
        state.ConstructionTab = 2;
        state.ResultsTab = 1;
        state.ConstructionType = static_cast<std::uint8_t>(example % 5);
        state.GlazingType = static_cast<std::uint8_t>(example % 3);
        state.EvaluationASTM_or_ISO = example % 2 == 1;
        state.Units = 1;
        state.ISOcorrectionsFreqRange = 3;
        project.ReferenceShown1 = true;
        project.ReferenceShown2 = false;
        c.CurrentJob.JobNo = "J-17";
        c.CurrentJob.JobName = "Party wall, level 2";
        c.CurrentJob.Date = "13/12/26";
        c.CurrentJob.Initials = " "; // the default: a single blank
        // The empty middle line and the ampersand and angle brackets check that notes keep blank
        // lines and survive XML escaping.
        c.CurrentJob.Notes = {"first line", "", "third line & <more>"};
        c.CurrentRainFall.TypeOfRain = LaboratoryRain;
        c.CurrentRainFall.RainfallRate = 37.5;
        c.CurrentRainFall.ISORainIntensity = 3;
        c.CurrentRainFall.RainHasCeiling = true;
        c.ReceivingRoom.Volume = 62.5;
        c.SoundFieldSettings.TypeOfSoundField = 1;
        // A value whose digits all matter, so a shortened encoding would show up in the
        // comparison.
        c.SoundFieldSettings.IncidentAngle = 0.7853981633974483;
        c.Partition.FloorWidth = 3.6;
        // Small damping and thickness values need more than three decimals, which the existing
        // comment says older encodings lost.
        c.Panels[0].Layers[0].SideA.eta = 0.0004;
        c.Panels[1].Layers[0].Core.eta = 0.00025;
        c.Cavities[0].Absorber.Thickness = 0.0125;
        // Fixings are set on the sixth cavity so that a cavity beyond those the older layout held
        // is also checked.
        c.Cavities[5].LeftFixing = 2;
        c.Cavities[5].RightFixing = 3;
        c.FacingMaterial.Description = "Polyester 25";
        c.FacingMaterial.Thickness = 0.0255;
        c.FacingMaterial.Applied = true;
        // An I-beam of its own section; the example's joist keeps its name and length.
        TJoist& joist = c.Joists[0];
        joist.Density = 520;
        joist.Modulus = 1.1e10;
        joist.Eta = 0.012;
        joist.Width = 0.045;
        joist.Depth = 0.24;
        joist.Spacing = 0.45;
        joist.Flange = 0.09;
        joist.Beam = 1;
        joist.LinkToAirgap = true;
        // The second joist copies the first and then differs only in depth, so swapping the two
        // joists would be caught.
        c.Joists[1] = joist;
        c.Joists[1].Depth = 0.2;
        BuildTriplePanel(project.Triple, c.Panels[0], c.Panels[1], c.Panels[2], c.Cavities[0], c.Cavities[1]);
        // The triple's second cavity now differs from one built from the construction's panels,
        // which TheWallsTripleConstructionIsTheOneKept relies on.
        project.Triple.Cavity2.Connection = 17;
        TFloorCover& cover = c.CurrentFloorCover;
        cover.Name = "Timber boards on foam";
        cover.CoverType = BaseFloor::LightWeight;
        cover.Category = FloorCategory::FloatingFloor;
        cover.Underlay = true;
        cover.Source = OrvelDataSource::Calculated;
        cover.Thickness = 0.014;
        cover.UnderlayThickness = 0.003;
        cover.Density = 600;
        cover.UnderlayDensity = 30;
        cover.ElasticModulus = 8.5e9;
        cover.UnderlayDamping = 0.15;
        cover.Colour = 33023;
        cover.UnderlayTexture = 5;
        // For band 4 this gives delta L 2, reference 1 equal to 24 and reference 2 equal to 31.5;
        // band 5 gives 2.5, 25 and -50.
        for (int band = 4; band <= 24; ++band) {
            cover.MeasuredDeltaL[band] = 0.5 * band;
            c.UserReference1[band] = 20.0 + band;
            c.UserReference2[band] = band % 2 ? -50.0 : 31.5;
        }
    }

  private:
    // Created fresh by SetUp for each test and removed by TearDown.
    fs::path folder_;
};

// A different construction in every record, so that a read that misses a record shows.
TProject Scrambled()
{
    // The starting project for reads: its volume of 10 and references of all 1 and all 2 differ
    // from what FillTheRest writes.
    TProject project;
    project.Construction = examples::SetUpExample(examples::Example::TripleGlazing4_12_4_12_4).Construction;
    project.Construction.ReceivingRoom.Volume = 10;
    project.Construction.UserReference1.fill(1);
    project.Construction.UserReference2.fill(2);
    return project;
}

// ---- round trips ----

TEST_F(ProjectFile, EveryExampleComesBackWhole)
{
    // Counts the examples so that each one gets a different FillTheRest variation.
    int n = 0;
    for (const auto& example : examples::AllExamples) {
        SCOPED_TRACE(std::string(example.Name));
        TProject written = ExampleProject(example.Id);
        FillTheRest(written, n++);
        const fs::path path = File(std::string(example.Name) + ".oxl");
        SaveProjectFile(path, written);

        // Opened over Scrambled, so every record must come from the file to match `written`.
        const TProjectOpenResult result = OpenProjectFile(path, Scrambled());
        // A file this code writes must not be reported as the older layout.
        EXPECT_FALSE(result.OlderLayout);
        ExpectSameProjects(written, result.Project);
        // The version and release stamped into each saved file.
        EXPECT_EQ(result.Version, "8.0");
        EXPECT_EQ(result.Release, 12);
        // Saved again, the file is the same text.
        EXPECT_EQ(Text(result.Project), ReadText(path));
    }
}

TEST_F(ProjectFile, ShippedExamplesOpenAndComeBackWhole)
{
    for (const auto& example : examples::AllExamples) {
        // Shipped examples are looked for in the source tree; any that are absent are skipped.
        const fs::path shipped =
            fs::path(ORVEL_SOURCE_DIR) / "data/examples" / (std::string(example.Name) + ".oxl");
        if (!fs::exists(shipped))
            continue;
        SCOPED_TRACE(shipped.string());
        // The first open must succeed from a default project; its result is then saved and
        // reopened.
        const TProject opened = OpenProjectFile(shipped, TProject{}).Project;
        SaveProjectFile(File("again.oxl"), opened);
        // Compares the first open with the reopened copy, so the shipped file itself need not
        // match the current writer's text.
        ExpectSameProjects(opened, OpenProjectFile(File("again.oxl"), Scrambled()).Project);
    }
}

TEST_F(ProjectFile, TheWallsTripleConstructionIsTheOneKept)
{
    // The saved triple is built by FillTheRest from panels 0 to 2 and cavities 0 and 1.
    TProject project = ExampleProject(examples::Example::SteelStudWall);
    FillTheRest(project, 0);
    const TTriplePanel wall = project.Triple;
    SaveProjectFile(File("triple.oxl"), project);

    // Not one built from the construction's panels: the project's own.
    TProject current = project;
    // The starting project gets a triple built from other panels and cavities, plus a changed gap
    // depth, so keeping it instead of the file's triple would fail.
    BuildTriplePanel(current.Triple, current.Construction.Panels[4], current.Construction.Panels[5],
                     current.Construction.Panels[6], current.Construction.Cavities[6],
                     current.Construction.Cavities[7]);
    current.Triple.Cavity1.D = 0.02;
    const TTriplePanel read = OpenProjectFile(File("triple.oxl"), current).Project.Triple;
    ExpectSameGap(read.Cavity1, wall.Cavity1);
    ExpectSameGap(read.Cavity2, wall.Cavity2);
    EXPECT_EQ(read.Cavity2.Connection, 17);
    // The reader must not change the project passed in as its starting point.
    EXPECT_EQ(current.Triple.Cavity1.D, 0.02);
}

TEST_F(ProjectFile, TheDocumentKeepsItsOrder)
{
    const TProject project = ExampleProject(examples::Example::GypsumBoard);
    pugi::xml_document document;
    WriteProjectDocument(document, project);
    const pugi::xml_node root = document.document_element();
    // The root name is checked; MalformedFilesSayWhyAndChangeNothing shows that a different root
    // is refused.
    EXPECT_STREQ(root.name(), "OrvelConstruction");
    std::vector<std::string> names;
    for (pugi::xml_node child : root.children())
        names.emplace_back(child.name());
    // Seventeen children: the header, the construction, eight cavities, the facing, two joists,
    // the triple panel, the floor covering and two reference spectra.
    const std::vector<std::string> expected = {
        "Header",           "Construction", "Cavity",        "Cavity",
        "Cavity",           "Cavity",       "Cavity",        "Cavity",
        "Cavity",           "Cavity",       "Facing",        "JoistProperties",
        "JoistProperties",  "TriplePanel",  "FloorCovering", "ReferenceSpectrum",
        "ReferenceSpectrum"};
    EXPECT_EQ(names, expected);
    std::vector<std::string> header;
    for (pugi::xml_node child : root.child("Header").children())
        header.emplace_back(child.name());
    // The header's order as written; CommaDecimalsAndSwappedHeaderChildrenRead shows that reading
    // does not depend on it.
    EXPECT_EQ(header, (std::vector<std::string>{"ProgramData", "OrvelState", "JobInfo", "LeakageParameters",
                                                "RainFallParameters", "RoomParametersRoom", "SoundField"}));
    const pugi::xml_node construction = root.child("Construction");
    // The construction holds 43 children, with the partition first.
    EXPECT_EQ(std::distance(construction.children().begin(), construction.children().end()), 43);
    EXPECT_STREQ(construction.first_child().name(), "Partition");
    const std::string text = ProjectDocumentText(document);
    // rfind with a start position of 0 checks only for a prefix: the XML declaration, a newline,
    // then the mso-application instruction.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\"?>\n<?mso-application progid=\"Excel.Sheet\"?>", 0), 0u);
}

TEST_F(ProjectFile, CommaDecimalsAndSwappedHeaderChildrenRead)
{
    TProject written = ExampleProject(examples::Example::TimberStudResilientWall);
    FillTheRest(written, 3);
    SaveProjectFile(File("point.oxl"), written);
    std::string text = ReadText(File("point.oxl"));
    // A file from a machine whose decimal mark is the comma.
    text = std::regex_replace(text, std::regex(R"(>(-?\d+)\.(\d+)<)"), ">$1,$2<");
    // Confirms the replacement happened, so the test cannot pass on an unchanged file.
    ASSERT_NE(text.find("<Height>2,7</Height>"), std::string::npos);
    // Header children are found by name.
    const auto job = text.find("<JobInfo>");
    // Adding 10, the length of "</JobInfo>", makes the cut include the closing tag.
    const auto jobEnd = text.find("</JobInfo>") + 10;
    std::string jobText = text.substr(job, jobEnd - job);
    text.erase(job, jobEnd - job);
    // Reinserted just before </Header>, so JobInfo becomes the last header child instead of the
    // third.
    text.insert(text.find("</Header>"), jobText);
    WriteText(File("comma.oxl"), text);

    ExpectSameProjects(written, OpenProjectFile(File("comma.oxl"), Scrambled()).Project);
}

TEST_F(ProjectFile, SavingReplacesTheFileWhole)
{
    TProject project = ExampleProject(examples::Example::GypsumBoard);
    const fs::path path = File("wall.oxl");
    // A file already exists, so the save has to replace it, not write a new one.
    WriteText(path, "old contents");
    SaveProjectFile(path, project);
    EXPECT_EQ(ReadText(path), Text(project));
    int entries = 0;
    // The folder is otherwise empty, so any extra entry here was left by the save.
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(path.parent_path()))
        ++entries;
    EXPECT_EQ(entries, 1); // no temporary file left behind

    // A value that cannot be written stops the save before the file is touched.
    TProject broken = project;
    // A NaN height cannot be written; the error has to name the field.
    broken.Construction.Partition.Height = std::numeric_limits<double>::quiet_NaN();
    EXPECT_NE(ErrorOf([&] { SaveProjectFile(path, broken); }).find("Height"), std::string::npos);
    // The failed save left the previous good file in place.
    EXPECT_EQ(ReadText(path), Text(project));

    // The parent folder does not exist, so the save cannot write there.
    EXPECT_NE(ErrorOf([&] { SaveProjectFile(File("missing/wall.oxl"), project); }).find("Cannot write"),
              std::string::npos);
}

// ---- the older layout ----

std::string OlderLayer(const std::string& name, double thickness, int linings)
{
    // One Plate in the older layout: Material, Core, Profile and NumberOfLinings, with only the
    // name, thickness and linings varying.
    std::ostringstream s;
    s << "<Plate><Material><Name>" << name << "</Name><Density>690</Density><thickness>" << thickness
      << "</thickness><eta>0.01</eta><YoungsModulus>2500000000</YoungsModulus><colour>255</colour>"
      << "<Sort>0</Sort><OrthoRatio>1</OrthoRatio></Material>"
      << "<Core><T>0</T><Density>0</Density><E>0</E><eta>0</eta><Plateau>0</Plateau><colour>0</colour>"
      << "<SkinT1>0</SkinT1><SkinT2>0</SkinT2><Density2>0</Density2><eta2>0</eta2></Core>"
      << "<Profile><Name>Flat</Name><RibL>0</RibL><RibH>0</RibH><RibW>0</RibW><RibV>0</RibV></Profile>"
      << "<NumberOfLinings>" << linings << "</NumberOfLinings></Plate>";
    return s.str();
}

std::string OlderCavity(double depth, int connection)
{
    std::ostringstream s;
    // One older cavity: its absorber is fixed, while depth and connection vary so each cavity read
    // can be told apart.
    s << "<Cavity><Absorber><Description>Glass wool</Description><Thickness>0.05</Thickness>"
      << "<Density>12</Density><FlowResistivity>5000</FlowResistivity><Installed>True</Installed>"
      << "<colour>0</colour></Absorber><D>" << depth << "</D><Connection>" << connection
      << "</Connection><StudSpacing>0.6</StudSpacing><Resistance>5000</Resistance></Cavity>";
    return s.str();
}

std::string References()
{
    // Each band element holds its own band number, so UserReference2[24] reads as 24.
    std::string s = "<ReferenceSpectrum>";
    for (int band = 4; band <= 24; ++band) {
        const std::string name(BandElementName(band));
        s += "<" + name + ">" + std::to_string(band) + "</" + name + ">";
    }
    return s + "</ReferenceSpectrum>";
}

// A release 7.0 file as that release wrote it: nine older layers, six cavities.
std::string OlderFile()
{
    // Release 5 of version 7.0; the header has no RoomParametersRoom element and includes elements
    // such as Language, mass1 and RainOutPut that round trips do not check.
    std::string s =
        "<?xml version=\"1.0\"?><OrvelConstruction><Header>"
        "<ProgramData><Version>7.0</Version><Release>5</Release>"
        "<EvaluationASTM_or_ISO>0</EvaluationASTM_or_ISO><Units>0</Units>"
        "<ISOcorrectionsFreqRange>0</ISOcorrectionsFreqRange><Language>0</Language></ProgramData>"
        "<OrvelState><ConstructionTab>0</ConstructionTab><ResultsTab>0</ResultsTab>"
        "<ConstructionType>0</ConstructionType><GlazingType>0</GlazingType>"
        "<ReferenceSpectrum>0</ReferenceSpectrum><ReferenceSpectrum2>0</ReferenceSpectrum2></OrvelState>"
        "<JobInfo><JobNo>7</JobNo><JobName>Old job</JobName><Date>01/02/09</Date>"
        "<Initials>AB</Initials><Notes></Notes></JobInfo>"
        "<LeakageParameters><PartitionHasLeaks>0</PartitionHasLeaks><aperturedepth>0.05</aperturedepth>"
        "<slitdepth>0.05</slitdepth><height>0.0001</height><length>4.7</length><radius>0.0001</radius>"
        "<mass1>0</mass1><mass2>0</mass2><LeakType>0</LeakType><ApertureModel>0</ApertureModel>"
        "<SlitModel>0</SlitModel><APosition>0</APosition><SPosition>0</SPosition>"
        "<LeakSealed>0</LeakSealed></LeakageParameters>"
        "<RainFallParameters><RainHasCeiling>0</RainHasCeiling><ISORainHasCeiling>0</ISORainHasCeiling>"
        "<RainfallRate>40</RainfallRate><ISORainIntensity>2</ISORainIntensity><TypeOfRain>0</TypeOfRain>"
        "<RainOutPut>3</RainOutPut></RainFallParameters>"
        "<SoundField><IncidentAngle>0</IncidentAngle><TypeOfSoundField>0</TypeOfSoundField></SoundField>"
        "</Header><Construction><Partition><SewellsCorrection>-1</SewellsCorrection>"
        "<EdgeDamping>0</EdgeDamping><Height>2.4</Height><Length>3.5</Length>"
        "<FloorWidth>4</FloorWidth><FloorLength>5</FloorLength></Partition>";
    const char* names[] = {"P1L1", "P1L2", "P2L1", "P2L2", "P3L1", "P3L2", "Pane1", "Pane2", "Pane3"};
    for (int k = 0; k < 9; ++k)
        s += OlderLayer(names[k], 0.001 * (k + 1), k < 6 ? (k % 2 == 0 ? 1 : 2) : 1);
    s += "</Construction>";
    for (int c = 0; c < 6; ++c)
        s += OlderCavity(0.01 * (c + 1), c + 1);
    s += "<Facing><Absorber><Description>Old "
         "facing</Description><Thickness>0.02</Thickness><Density>30</Density>"
         "<FlowResistivity>9000</FlowResistivity><Installed>True</Installed><colour>5</colour></Absorber>"
         "<Applied>False</Applied><Alone>False</Alone></Facing>";
    for (int j = 0; j < 2; ++j)
        s +=
            "<JoistProperties><Density>500</Density><Modulus>1E10</Modulus><Eta>0.01</Eta><Width>0.05</Width>"
            "<Depth>0.2</Depth><Spacing>0.4</Spacing><Flange>0</Flange><Beam>0</Beam>"
            "<LinkToAirgap>0</LinkToAirgap></JoistProperties>";
    // The older triple panel keeps both gaps in one element, with suffixes 0 and 1.
    s += "<TriplePanel><D0>0.1</D0><D1>0.05</D1><Connection0>1</Connection0><Connection1>2</Connection1>"
         "<StudSpacing0>0.6</StudSpacing0><StudSpacing1>0.4</StudSpacing1><Resistance0>5000</Resistance0>"
         "<Resistance1>6000</Resistance1></TriplePanel>";
    // The covering has no ElasticModulus element, so that value has to come from somewhere other
    // than the file.
    s += "<FloorCovering><Description>Old carpet</Description><CoverType>HeavyWeight</CoverType>"
         "<Category>Carpet</Category><Underlay>False</Underlay><Thickness>0.008</Thickness>"
         "<UnderLayThickness>0</UnderLayThickness><Density>200</Density><UnderlayDensity>0</UnderlayDensity>"
         "<ImpactSoundReduction>";
    for (int band = 4; band <= 24; ++band) {
        const std::string name(BandElementName(band));
        s += "<" + name + ">" + std::to_string(band) + "</" + name + ">";
    }
    // Two identical reference spectra, the second ending the document.
    s += "</ImpactSoundReduction></FloorCovering>" + References() + References() + "</OrvelConstruction>";
    return s;
}

TEST_F(ProjectFile, OlderLayoutReadsNineLayersAndSixCavities)
{
    const TProject current = ExampleProject(examples::Example::GypsumBoard);
    // Kept from the starting project to show that the parts the older layout lacks are left as
    // they were.
    const TMultiLayer fourthPanel = current.Construction.Panels[3];
    const TCavity glazingGap = current.Construction.Cavities[6];
    WriteText(File("old.oxl"), OlderFile());

    const TProjectOpenResult result = OpenProjectFile(File("old.oxl"), current);
    const TConstruction& c = result.Project.Construction;
    EXPECT_TRUE(result.OlderLayout);
    EXPECT_FALSE(result.FloorMigrationWarning);
    EXPECT_EQ(result.Version, "7.0");
    // Layers 1 and 2 of panels 1 to 3, then the first layer of each pane, each its own.
    const std::pair<int, int> places[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0},
                                          {2, 1}, {4, 0}, {5, 0}, {6, 0}};
    const char* names[] = {"P1L1", "P1L2", "P2L1", "P2L2", "P3L1", "P3L2", "Pane1", "Pane2", "Pane3"};
    for (int k = 0; k < 9; ++k) {
        const TPlate& layer = c.Panels[places[k].first].Layers[places[k].second];
        SCOPED_TRACE(names[k]);
        EXPECT_EQ(layer.Name, names[k]);
        EXPECT_EQ(layer.SideA.Name, names[k]);
        EXPECT_DOUBLE_EQ(layer.SideA.Thickness, 0.001 * (k + 1));
        EXPECT_EQ(layer.NumberOfLinings, k < 6 ? (k % 2 == 0 ? 1 : 2) : 1);
        EXPECT_EQ(layer.Profile.Name, "Flat");
        // The result also lists the raw older layers, indexed from 1 here.
        EXPECT_EQ(result.OlderLayers[k + 1].Name, names[k]);
    }
    // The fourth panel's first layer is still the starting project's own.
    ExpectSamePlate(c.Panels[3].Layers[0], fourthPanel.Layers[0]);
    for (int k = 0; k < 6; ++k) {
        EXPECT_DOUBLE_EQ(c.Cavities[k].D, 0.01 * (k + 1));
        EXPECT_EQ(c.Cavities[k].Connection, k + 1);
    }
    // The seventh cavity, which the older layout lacks, is kept from the starting project.
    ExpectSameCavity(c.Cavities[6], glazingGap);
    // Everything after the cavities sits two places earlier.
    EXPECT_EQ(c.FacingMaterial.Description, "Old facing");
    EXPECT_DOUBLE_EQ(c.Joists[1].Spacing, 0.4);
    // Resistance1 in the file, 6000, becomes the second triple cavity's resistance.
    EXPECT_DOUBLE_EQ(result.Project.Triple.Cavity2.Resistance, 6000);
    EXPECT_EQ(c.CurrentFloorCover.Name, "Old carpet");
    EXPECT_EQ(c.CurrentFloorCover.Category, FloorCategory::Carpet);
    EXPECT_DOUBLE_EQ(c.CurrentFloorCover.ElasticModulus, 9.0e9); // absent: the blank covering's
    EXPECT_DOUBLE_EQ(c.UserReference2[24], 24);
    EXPECT_EQ(c.CurrentJob.JobName, "Old job");
    // A release 7.0 file has no room element: the room's defaults.
    EXPECT_DOUBLE_EQ(c.ReceivingRoom.Volume, 50);
}

// ---- malformed files change nothing ----

struct Damage {
    // Shown in the failure trace.
    const char* Name;
    // Takes the good file's text and returns a damaged copy.
    std::function<std::string(std::string)> Apply;
    const char* Message; // a part of the message that names the fault
};

std::string ReplaceFirst(std::string text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    // Fails the test when the text is not there, so a damage that no longer matches the good file
    // cannot silently test an undamaged one.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

std::string EraseLast(std::string text, const std::string& open, const std::string& close)
{
    // Removes from the last `open` through the first `close` after it, for example the second
    // ReferenceSpectrum or the last Plate.
    const auto at = text.rfind(open);
    const auto end = text.find(close, at) + close.size();
    return text.erase(at, end - at);
}

TEST_F(ProjectFile, MalformedFilesSayWhyAndChangeNothing)
{
    // Each damage relies on text in the saved SteelStudWall file, such as Height 2.7, Connection
    // 4, LeakType 1 and eta 0.015.
    const std::vector<Damage> damages = {
        {"truncated", [](std::string t) { return t.substr(0, t.size() / 2); }, "not well-formed"},
        {"empty", [](std::string) { return std::string(); }, "Cannot open"},
        {"wrong root",
         [](std::string t) {
             t = ReplaceFirst(t, "<OrvelConstruction", "<OrvelMaterials");
             return ReplaceFirst(t, "</OrvelConstruction>", "</OrvelMaterials>");
         },
         "root element is \"OrvelMaterials\""},
        {"bad number",
         [](std::string t) { return ReplaceFirst(t, "<Height>2.7</Height>", "<Height>2.7m</Height>"); },
         "Partition/Height"},
        {"connection out of range",
         [](std::string t) {
             return ReplaceFirst(t, "<Connection>4</Connection>", "<Connection>31</Connection>");
         },
         "Connection"},
        {"leak kind out of range",
         [](std::string t) { return ReplaceFirst(t, "<LeakType>1</LeakType>", "<LeakType>7</LeakType>"); },
         "LeakType"},
        {"missing reference",
         [](std::string t) { return EraseLast(t, "<ReferenceSpectrum>", "</ReferenceSpectrum>"); },
         "ReferenceSpectrum (position 16)"},
        {"missing layer", [](std::string t) { return EraseLast(t, "<Plate>", "</Plate>"); },
         "Plate (position 42)"},
        {"missing partition", [](std::string t) { return EraseLast(t, "<Partition>", "</Partition>"); },
         "Partition"},
        {"missing value", [](std::string t) { return ReplaceFirst(t, "<eta>0.015</eta>", ""); }, "eta"},
    };

    TProject good = ExampleProject(examples::Example::SteelStudWall);
    FillTheRest(good, 1);
    // Sets the leak kind so that the file holds the LeakType text that the leak-kind damage
    // replaces.
    good.Construction.LeakageParameters.LeakType = SlitLeak;
    SaveProjectFile(File("good.oxl"), good);
    const std::string goodText = ReadText(File("good.oxl"));

    // What is open now: another construction; what an earlier opening returned.
    TProject current = ExampleProject(examples::Example::WallWithSlit);
    // Both values differ from the good file, so any partial read into the starting project or the
    // result would show.
    current.ReferenceShown1 = false;
    current.Construction.PartitionHasLeaks = true;
    const std::string before = Text(current);
    // Filled in beforehand; a refused open throws before the assignment in the lambda, so these
    // values must survive.
    TProjectOpenResult opened;
    opened.Version = "8.0";
    opened.Release = 11;
    opened.Project = current;
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.Name);
        WriteText(File("bad.oxl"), damage.Apply(goodText));
        const std::string message = ErrorOf([&] { opened = OpenProjectFile(File("bad.oxl"), current); });
        // Every message has to name the file as well as the fault.
        EXPECT_NE(message.find("bad.oxl"), std::string::npos) << message;
        EXPECT_NE(message.find(damage.Message), std::string::npos) << message;
        // Nothing was returned, and what the reader started from is as it was.
        EXPECT_EQ(Text(current), before);
        EXPECT_EQ(opened.Version, "8.0");
        EXPECT_EQ(opened.Release, 11);
        EXPECT_FALSE(opened.Project.ReferenceShown1);
        EXPECT_TRUE(opened.Project.Construction.PartitionHasLeaks);
    }
    // A file that does not exist gets a different message from an empty one, which says "Cannot
    // open".
    EXPECT_NE(ErrorOf([&] { opened = OpenProjectFile(File("nowhere.oxl"), current); }).find("cannot be read"),
              std::string::npos);
    EXPECT_EQ(Text(current), before);
    EXPECT_EQ(Text(opened.Project), before);
}

TEST_F(ProjectFile, FingerprintFollowsTheConstructionOnly)
{
    TProject project = ExampleProject(examples::Example::SteelStudWall);
    FillTheRest(project, 0);
    const std::string start = ProjectFingerprint(project);
    // An empty fingerprint would make every comparison below meaningless.
    ASSERT_FALSE(start.empty());
    // Pages, the date and the program's settings are not the construction.
    project.State.ConstructionTab = 5;
    project.State.ResultsTab = 0;
    project.State.Units = 0;
    project.Construction.CurrentJob.Date = "14/12/26";
    EXPECT_EQ(ProjectFingerprint(project), start);
    // Each change goes to its own copy; the job name and the construction type count even though
    // the date and the tabs do not.
    const std::function<void(TProject&)> changes[] = {
        [](TProject& p) { p.Construction.Panels[1].Layers[0].NumberOfLinings = 2; },
        [](TProject& p) { p.Construction.Cavities[0].D = 0.1; },
        [](TProject& p) { p.Construction.CurrentJob.JobName = "Other"; },
        [](TProject& p) { p.Construction.UserReference1[10] = 33; },
        [](TProject& p) { p.State.ConstructionType = 4; },
        [](TProject& p) { p.Construction.PartitionHasLeaks = !p.Construction.PartitionHasLeaks; },
    };
    for (const auto& change : changes) {
        TProject changed = project;
        change(changed);
        EXPECT_NE(ProjectFingerprint(changed), start);
        // Changing the copy left the original's fingerprint unchanged.
        EXPECT_EQ(ProjectFingerprint(project), start);
    }
}

// ---- the floor migration warning and the frame tables ----

TEST(ProjectFileRules, FloorMigrationWarning)
{
    // The board's modulus and thickness stay fixed, and each case sets only its density.
    TPlate board;
    board.SideA.Density = 500;
    board.SideA.YoungsModulus = 1.0e10;
    board.SideA.Thickness = 0.02;
    struct Case {
        const char* Version;
        int Release;
        double Density;
        int Type;
        bool Warn;
    };
    // Release 3 of "8.0" warns but release 4 does not, and "8.1" does not; "8,0" with a comma
    // warns like "8.0"; density 1470 or type 0 stops the warning; an empty version with release 0
    // warns.
    const Case cases[] = {
        {"8.0", 3, 500, 2, true},  {"8.0", 4, 500, 2, false}, {"7.5", 1, 500, 2, true},
        {"8.1", 3, 500, 2, false}, {"8,0", 3, 500, 2, true},  {"8.0", 3, 1470, 2, false},
        {"8.0", 3, 500, 0, false}, {"", 0, 500, 2, true},
    };
    for (const Case& c : cases) {
        board.SideA.Density = c.Density;
        EXPECT_EQ(NeedsFloorMigrationWarning(c.Version, c.Release, board, c.Type), c.Warn)
            << c.Version << " " << c.Release << " " << c.Density << " " << c.Type;
    }
}

TEST_F(ProjectFile, OpeningAnOlderTimberFloorWarns)
{
    TProject floor = ExampleProject(examples::Example::TimberJoistFloorWithCeiling);
    // Type 2 is the construction type used by the warning cases in FloorMigrationWarning.
    floor.State.ConstructionType = 2;
    // The floor as releases 3 and 4 wrote it.
    const std::string release = "<Release>" + std::to_string(ProgramRelease) + "</Release>";
    SaveProjectFile(File("floor.oxl"), floor);
    const std::string text = ReadText(File("floor.oxl"));
    ASSERT_NE(text.find(release), std::string::npos);
    for (const auto& [older, warns] : {std::pair{3, true}, std::pair{4, false}}) {
        std::string olderText = text;
        olderText.replace(olderText.find(release), release.size(),
                          "<Release>" + std::to_string(older) + "</Release>");
        WriteText(File("floor.oxl"), olderText);
        // Opened from a default project; only the warning flag is checked for each release.
        EXPECT_EQ(OpenProjectFile(File("floor.oxl"), TProject{}).FloorMigrationWarning, warns) << older;
    }
}

TEST(ProjectFileRules, FrameTables)
{
    // Each input either maps to an item or has none; 26 maps only when the flag is true.
    EXPECT_EQ(FrameTypeItem(0, false), 17);
    EXPECT_EQ(FrameTypeItem(19, false), 4);
    EXPECT_EQ(FrameTypeItem(26, true), 1);
    EXPECT_EQ(FrameTypeItem(26, false), std::nullopt);
    EXPECT_EQ(FrameTypeItem(6, true), std::nullopt);
    // Inputs 3 and 4 share item 2, and 0 has no item.
    EXPECT_EQ(CeilingFrameItem(3), 2);
    EXPECT_EQ(CeilingFrameItem(4), 2);
    EXPECT_EQ(CeilingFrameItem(30), 10);
    EXPECT_EQ(CeilingFrameItem(0), std::nullopt);
}

} // namespace
