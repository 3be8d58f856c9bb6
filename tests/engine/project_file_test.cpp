#include "engine/project_file.h"

#include "engine/construction_state.h"
#include "engine/engine_error.h"
#include "engine/program_state.h"

#include "tests/fixtures/example_constructions.h"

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

std::string ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const EngineError& error) {
        return error.what();
    }
    return "";
}

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// What the globals would be written as: equal texts mean equal records.
std::string CurrentText()
{
    pugi::xml_document document;
    WriteProjectDocument(document);
    return ProjectDocumentText(document);
}

// ---- comparisons of every value a project file carries ----

void ExpectSameSheet(const TSheetMaterial& a, const TSheetMaterial& b)
{
    EXPECT_EQ(a.Name, b.Name);
    EXPECT_DOUBLE_EQ(a.Density, b.Density);
    EXPECT_DOUBLE_EQ(a.eta, b.eta);
    EXPECT_DOUBLE_EQ(a.YoungsModulus, b.YoungsModulus);
    EXPECT_DOUBLE_EQ(a.PoissonsRatio, b.PoissonsRatio);
    EXPECT_DOUBLE_EQ(a.Thickness, b.Thickness);
    EXPECT_EQ(a.Colour, b.Colour);
    EXPECT_EQ(a.Texture, b.Texture);
}

void ExpectSameCore(const TCoreMaterial& a, const TCoreMaterial& b)
{
    EXPECT_EQ(a.Description, b.Description);
    EXPECT_DOUBLE_EQ(a.T, b.T);
    EXPECT_DOUBLE_EQ(a.Density, b.Density);
    EXPECT_DOUBLE_EQ(a.E, b.E);
    EXPECT_DOUBLE_EQ(a.eta, b.eta);
    EXPECT_DOUBLE_EQ(a.Plateau, b.Plateau);
    EXPECT_EQ(a.Colour, b.Colour);
    EXPECT_DOUBLE_EQ(a.PoissonsRatio, b.PoissonsRatio);
}

void ExpectSamePlate(const TPlate& a, const TPlate& b)
{
    EXPECT_EQ(a.Name, b.Name);
    EXPECT_EQ(a.Sort, b.Sort);
    EXPECT_EQ(a.NumberOfLinings, b.NumberOfLinings);
    EXPECT_DOUBLE_EQ(a.OrthoRatio, b.OrthoRatio);
    EXPECT_DOUBLE_EQ(a.AnisotropicRatio, b.AnisotropicRatio);
    ExpectSameSheet(a.SideA, b.SideA);
    ExpectSameSheet(a.SideB, b.SideB);
    ExpectSameCore(a.Core, b.Core);
    EXPECT_EQ(a.Profile.Name, b.Profile.Name);
    EXPECT_DOUBLE_EQ(a.Profile.RibL, b.Profile.RibL);
    EXPECT_DOUBLE_EQ(a.Profile.RibH, b.Profile.RibH);
    EXPECT_DOUBLE_EQ(a.Profile.RibW, b.Profile.RibW);
    EXPECT_DOUBLE_EQ(a.Profile.RibV, b.Profile.RibV);
}

void ExpectSameAbsorber(const TInfill& a, const TInfill& b)
{
    EXPECT_EQ(a.Description, b.Description);
    EXPECT_DOUBLE_EQ(a.Thickness, b.Thickness);
    EXPECT_DOUBLE_EQ(a.Density, b.Density);
    EXPECT_DOUBLE_EQ(a.FlowResistivity, b.FlowResistivity);
    EXPECT_EQ(a.Installed, b.Installed);
    EXPECT_EQ(a.Colour, b.Colour);
}

void ExpectSameGap(const TCavity& a, const TCavity& b)
{
    EXPECT_DOUBLE_EQ(a.D, b.D);
    EXPECT_EQ(a.Connection, b.Connection);
    EXPECT_DOUBLE_EQ(a.StudSpacing, b.StudSpacing);
    EXPECT_DOUBLE_EQ(a.Resistance, b.Resistance);
}

void ExpectSameCavity(const TCavity& a, const TCavity& b)
{
    ExpectSameGap(a, b);
    ExpectSameAbsorber(a.Absorber, b.Absorber);
    ExpectSameCore(a.Core, b.Core);
    EXPECT_EQ(a.LeftFixing, b.LeftFixing);
    EXPECT_EQ(a.RightFixing, b.RightFixing);
}

void ExpectSameRecords(const TProjectRecords& a, const TProjectRecords& b)
{
    EXPECT_EQ(a.State.ConstructionTab, b.State.ConstructionTab);
    EXPECT_EQ(a.State.ResultsTab, b.State.ResultsTab);
    EXPECT_EQ(a.State.ConstructionType, b.State.ConstructionType);
    EXPECT_EQ(a.State.GlazingType, b.State.GlazingType);
    EXPECT_EQ(a.State.EvaluationASTM_or_ISO, b.State.EvaluationASTM_or_ISO);
    EXPECT_EQ(a.State.Units, b.State.Units);
    EXPECT_EQ(a.State.ISOcorrectionsFreqRange, b.State.ISOcorrectionsFreqRange);
    EXPECT_EQ(a.ReferenceShown1, b.ReferenceShown1);
    EXPECT_EQ(a.ReferenceShown2, b.ReferenceShown2);

    EXPECT_EQ(a.Job.JobNo, b.Job.JobNo);
    EXPECT_EQ(a.Job.JobName, b.Job.JobName);
    EXPECT_EQ(a.Job.Date, b.Job.Date);
    EXPECT_EQ(a.Job.Initials, b.Job.Initials);
    EXPECT_EQ(a.Job.Notes, b.Job.Notes);

    EXPECT_EQ(a.HasLeaks, b.HasLeaks);
    EXPECT_DOUBLE_EQ(a.Leak.aperturedepth, b.Leak.aperturedepth);
    EXPECT_DOUBLE_EQ(a.Leak.slitdepth, b.Leak.slitdepth);
    EXPECT_DOUBLE_EQ(a.Leak.height, b.Leak.height);
    EXPECT_DOUBLE_EQ(a.Leak.length, b.Leak.length);
    EXPECT_DOUBLE_EQ(a.Leak.radius, b.Leak.radius);
    EXPECT_EQ(a.Leak.LeakType, b.Leak.LeakType);
    EXPECT_EQ(a.Leak.SlitModel, b.Leak.SlitModel);
    EXPECT_EQ(a.Leak.ApertureModel, b.Leak.ApertureModel);
    EXPECT_EQ(a.Leak.APosition, b.Leak.APosition);
    EXPECT_EQ(a.Leak.SPosition, b.Leak.SPosition);
    EXPECT_EQ(a.Leak.LeakSealed, b.Leak.LeakSealed);

    EXPECT_EQ(a.Rain.TypeOfRain, b.Rain.TypeOfRain);
    EXPECT_DOUBLE_EQ(a.Rain.RainfallRate, b.Rain.RainfallRate);
    EXPECT_EQ(a.Rain.ISORainIntensity, b.Rain.ISORainIntensity);
    EXPECT_EQ(a.Rain.RainHasCeiling, b.Rain.RainHasCeiling);

    EXPECT_DOUBLE_EQ(a.Room.Volume, b.Room.Volume);
    for (int band = 4; band <= 24; ++band)
        EXPECT_DOUBLE_EQ(a.Room.ReverberationTimes[band], b.Room.ReverberationTimes[band]);

    EXPECT_EQ(a.SoundField.TypeOfSoundField, b.SoundField.TypeOfSoundField);
    EXPECT_DOUBLE_EQ(a.SoundField.IncidentAngle, b.SoundField.IncidentAngle);

    EXPECT_DOUBLE_EQ(a.Wall.Height, b.Wall.Height);
    EXPECT_DOUBLE_EQ(a.Wall.Length, b.Wall.Length);
    EXPECT_DOUBLE_EQ(a.Wall.FloorWidth, b.Wall.FloorWidth);
    EXPECT_DOUBLE_EQ(a.Wall.FloorLength, b.Wall.FloorLength);
    EXPECT_EQ(a.Wall.SewellsCorrection, b.Wall.SewellsCorrection);
    EXPECT_EQ(a.Wall.EdgeDamping, b.Wall.EdgeDamping);

    for (std::size_t p = 0; p < a.Layers.size(); ++p)
        for (std::size_t l = 0; l < LayersPerPanel; ++l) {
            SCOPED_TRACE("panel " + std::to_string(p) + " layer " + std::to_string(l));
            ExpectSamePlate(a.Layers[p].Layers[l], b.Layers[p].Layers[l]);
        }
    for (std::size_t c = 0; c < a.Gaps.size(); ++c) {
        SCOPED_TRACE("cavity " + std::to_string(c));
        ExpectSameCavity(a.Gaps[c], b.Gaps[c]);
    }
    ExpectSameAbsorber(a.Facing, b.Facing);
    EXPECT_EQ(a.Facing.Applied, b.Facing.Applied);
    EXPECT_EQ(a.Facing.Alone, b.Facing.Alone);

    for (std::size_t j = 0; j < a.Beams.size(); ++j) {
        EXPECT_DOUBLE_EQ(a.Beams[j].Density, b.Beams[j].Density);
        EXPECT_DOUBLE_EQ(a.Beams[j].Modulus, b.Beams[j].Modulus);
        EXPECT_DOUBLE_EQ(a.Beams[j].Eta, b.Beams[j].Eta);
        EXPECT_DOUBLE_EQ(a.Beams[j].Width, b.Beams[j].Width);
        EXPECT_DOUBLE_EQ(a.Beams[j].Depth, b.Beams[j].Depth);
        EXPECT_DOUBLE_EQ(a.Beams[j].Spacing, b.Beams[j].Spacing);
        EXPECT_DOUBLE_EQ(a.Beams[j].Flange, b.Beams[j].Flange);
        EXPECT_EQ(a.Beams[j].Beam, b.Beams[j].Beam);
        EXPECT_EQ(a.Beams[j].LinkToAirgap, b.Beams[j].LinkToAirgap);
    }
    ExpectSameGap(a.Triple.Cavity1, b.Triple.Cavity1);
    ExpectSameGap(a.Triple.Cavity2, b.Triple.Cavity2);

    const TFloorCover& fa = a.FloorCover;
    const TFloorCover& fb = b.FloorCover;
    EXPECT_EQ(fa.Name, fb.Name);
    EXPECT_EQ(fa.CoverType, fb.CoverType);
    EXPECT_EQ(fa.Category, fb.Category);
    EXPECT_EQ(fa.Underlay, fb.Underlay);
    EXPECT_EQ(fa.Source, fb.Source);
    EXPECT_DOUBLE_EQ(fa.Thickness, fb.Thickness);
    EXPECT_DOUBLE_EQ(fa.UnderlayThickness, fb.UnderlayThickness);
    EXPECT_DOUBLE_EQ(fa.Density, fb.Density);
    EXPECT_DOUBLE_EQ(fa.UnderlayDensity, fb.UnderlayDensity);
    EXPECT_DOUBLE_EQ(fa.ElasticModulus, fb.ElasticModulus);
    EXPECT_DOUBLE_EQ(fa.UnderlayDamping, fb.UnderlayDamping);
    EXPECT_EQ(fa.Colour, fb.Colour);
    EXPECT_EQ(fa.UnderlayTexture, fb.UnderlayTexture);
    for (int band = 4; band <= 24; ++band)
        EXPECT_DOUBLE_EQ(fa.MeasuredDeltaL[band], fb.MeasuredDeltaL[band]);

    for (int band = 4; band <= 24; ++band) {
        EXPECT_DOUBLE_EQ(a.Reference1[band], b.Reference1[band]);
        EXPECT_DOUBLE_EQ(a.Reference2[band], b.Reference2[band]);
    }
}

// ---- the fixture: a temporary folder, and every global put back afterwards ----

class ProjectFile : public ::testing::Test {
  protected:
    void SetUp() override
    {
        saved_ = TProjectRecords::Capture();
        savedTriples_ = TriplePanels;
        savedVersion_ = ProgramVersion;
        savedRelease_ = ProgramRelease;
        ProgramVersion = "8.0";
        ProgramRelease = 12;
        folder_ =
            fs::temp_directory_path() / ("orvel_project_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override
    {
        saved_.Commit();
        TriplePanels = savedTriples_;
        ProgramVersion = savedVersion_;
        ProgramRelease = savedRelease_;
        fs::remove_all(folder_);
    }

    fs::path File(const std::string& name) const { return folder_ / name; }

    // The records besides the example's construction, each away from its default,
    // with the values that the older three-decimal encodings lost.
    static void FillTheRest(int example)
    {
        ProgramState.ConstructionTab = 2;
        ProgramState.ResultsTab = 1;
        ProgramState.ConstructionType = static_cast<std::uint8_t>(example % 5);
        ProgramState.GlazingType = static_cast<std::uint8_t>(example % 3);
        ProgramState.EvaluationASTM_or_ISO = example % 2 == 1;
        ProgramState.Units = 1;
        ProgramState.ISOcorrectionsFreqRange = 3;
        ReferenceSpectrum = true;
        ReferenceSpectrum2 = false;
        CurrentJob.JobNo = "J-17";
        CurrentJob.JobName = "Party wall, level 2";
        CurrentJob.Date = "13/12/26";
        CurrentJob.Initials = " "; // the default: a single blank
        CurrentJob.Notes = {"first line", "", "third line & <more>"};
        CurrentRainFall.TypeOfRain = LaboratoryRain;
        CurrentRainFall.RainfallRate = 37.5;
        CurrentRainFall.ISORainIntensity = 3;
        CurrentRainFall.RainHasCeiling = true;
        ReceivingRoom.Volume = 62.5;
        SoundFieldSettings.TypeOfSoundField = 1;
        SoundFieldSettings.IncidentAngle = 0.7853981633974483;
        Partition.FloorWidth = 3.6;
        Panels[0].Layers[0].SideA.eta = 0.0004;
        Panels[1].Layers[0].Core.eta = 0.00025;
        Cavities[0].Absorber.Thickness = 0.0125;
        Cavities[5].LeftFixing = 2;
        Cavities[5].RightFixing = 3;
        FacingMaterial.Description = "Polyester 25";
        FacingMaterial.Thickness = 0.0255;
        FacingMaterial.Applied = true;
        Joists[0].Density = 520;
        Joists[0].Modulus = 1.1e10;
        Joists[0].Eta = 0.012;
        Joists[0].Width = 0.045;
        Joists[0].Depth = 0.24;
        Joists[0].Spacing = 0.45;
        Joists[0].Flange = 0.09;
        Joists[0].Beam = 1;
        Joists[0].LinkToAirgap = true;
        Joists[1] = Joists[0];
        Joists[1].Depth = 0.2;
        BuildTriplePanel(TriplePanels[ProjectTriplePanel], Panels[0], Panels[1], Panels[2], Cavities[0],
                         Cavities[1]);
        TriplePanels[ProjectTriplePanel].Cavity2.Connection = 17;
        CurrentFloorCover.Name = "Timber boards on foam";
        CurrentFloorCover.CoverType = BaseFloor::LightWeight;
        CurrentFloorCover.Category = FloorCategory::FloatingFloor;
        CurrentFloorCover.Underlay = true;
        CurrentFloorCover.Source = OrvelDataSource::Calculated;
        CurrentFloorCover.Thickness = 0.014;
        CurrentFloorCover.UnderlayThickness = 0.003;
        CurrentFloorCover.Density = 600;
        CurrentFloorCover.UnderlayDensity = 30;
        CurrentFloorCover.ElasticModulus = 8.5e9;
        CurrentFloorCover.UnderlayDamping = 0.15;
        CurrentFloorCover.Colour = 33023;
        CurrentFloorCover.UnderlayTexture = 5;
        for (int band = 4; band <= 24; ++band) {
            CurrentFloorCover.MeasuredDeltaL[band] = 0.5 * band;
            UserReference1[band] = 20.0 + band;
            UserReference2[band] = band % 2 ? -50.0 : 31.5;
        }
    }

  private:
    TProjectRecords saved_;
    std::array<TTriplePanel, 3> savedTriples_;
    ShortString<4> savedVersion_;
    int savedRelease_ = 0;
    fs::path folder_;
};

// A different construction in every record, so that a read that misses a record shows.
void Scramble()
{
    examples::SetUpExample(examples::Example::TripleGlazing4_12_4_12_4);
    ProgramState = TProgramState{};
    CurrentJob = TJobInfo{};
    CurrentRainFall = TRainFallParameters{};
    ReceivingRoom.Volume = 10;
    Joists = {};
    TriplePanels[ProjectTriplePanel] = TTriplePanel{};
    CurrentFloorCover = TFloorCover{};
    UserReference1.fill(1);
    UserReference2.fill(2);
}

// ---- round trips ----

TEST_F(ProjectFile, EveryExampleComesBackWhole)
{
    int n = 0;
    for (const auto& example : examples::AllExamples) {
        SCOPED_TRACE(std::string(example.Name));
        examples::SetUpExample(example.Id);
        FillTheRest(n++);
        const TProjectRecords written = TProjectRecords::Capture();
        const fs::path path = File(std::string(example.Name) + ".oxl");
        SaveProjectFile(path);

        Scramble();
        const TProjectOpenResult result = OpenProjectFile(path);
        EXPECT_FALSE(result.OlderLayout);
        ExpectSameRecords(written, TProjectRecords::Capture());
        EXPECT_EQ(FileVersion, "8.0");
        EXPECT_EQ(FileRelease, 12);
        // Saved again, the file is the same text.
        EXPECT_EQ(CurrentText(), ReadText(path));
    }
}

TEST_F(ProjectFile, ShippedExamplesOpenAndComeBackWhole)
{
    for (const auto& example : examples::AllExamples) {
        const fs::path shipped =
            fs::path(ORVEL_SOURCE_DIR) / "data/examples" / (std::string(example.Name) + ".oxl");
        if (!fs::exists(shipped))
            continue;
        SCOPED_TRACE(shipped.string());
        OpenProjectFile(shipped);
        const TProjectRecords opened = TProjectRecords::Capture();
        SaveProjectFile(File("again.oxl"));
        Scramble();
        OpenProjectFile(File("again.oxl"));
        ExpectSameRecords(opened, TProjectRecords::Capture());
    }
}

TEST_F(ProjectFile, TheWallsTripleConstructionIsTheOneKept)
{
    examples::SetUpExample(examples::Example::SteelStudWall);
    FillTheRest(0);
    TriplePanels[0].Cavity1.D = 0.012; // the glazing's: not in the file
    const TTriplePanel wall = TriplePanels[ProjectTriplePanel];
    SaveProjectFile(File("triple.oxl"));

    TriplePanels[ProjectTriplePanel] = TTriplePanel{};
    TriplePanels[0].Cavity1.D = 0.02;
    OpenProjectFile(File("triple.oxl"));
    ExpectSameGap(TriplePanels[ProjectTriplePanel].Cavity1, wall.Cavity1);
    ExpectSameGap(TriplePanels[ProjectTriplePanel].Cavity2, wall.Cavity2);
    EXPECT_EQ(TriplePanels[ProjectTriplePanel].Cavity2.Connection, 17);
    EXPECT_EQ(TriplePanels[0].Cavity1.D, 0.02);
}

TEST_F(ProjectFile, TheDocumentKeepsItsOrder)
{
    examples::SetUpExample(examples::Example::GypsumBoard);
    pugi::xml_document document;
    WriteProjectDocument(document);
    const pugi::xml_node root = document.document_element();
    EXPECT_STREQ(root.name(), "OrvelConstruction");
    std::vector<std::string> names;
    for (pugi::xml_node child : root.children())
        names.emplace_back(child.name());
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
    EXPECT_EQ(header, (std::vector<std::string>{"ProgramData", "OrvelState", "JobInfo", "LeakageParameters",
                                                "RainFallParameters", "RoomParametersRoom", "SoundField"}));
    const pugi::xml_node construction = root.child("Construction");
    EXPECT_EQ(std::distance(construction.children().begin(), construction.children().end()), 43);
    EXPECT_STREQ(construction.first_child().name(), "Partition");
    const std::string text = ProjectDocumentText(document);
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\"?>\n<?mso-application progid=\"Excel.Sheet\"?>", 0), 0u);
}

TEST_F(ProjectFile, CommaDecimalsAndSwappedHeaderChildrenRead)
{
    examples::SetUpExample(examples::Example::TimberStudResilientWall);
    FillTheRest(3);
    const TProjectRecords written = TProjectRecords::Capture();
    SaveProjectFile(File("point.oxl"));
    std::string text = ReadText(File("point.oxl"));
    // A file from a machine whose decimal mark is the comma.
    text = std::regex_replace(text, std::regex(R"(>(-?\d+)\.(\d+)<)"), ">$1,$2<");
    ASSERT_NE(text.find("<Height>2,7</Height>"), std::string::npos);
    // Header children are found by name.
    const auto job = text.find("<JobInfo>");
    const auto jobEnd = text.find("</JobInfo>") + 10;
    std::string jobText = text.substr(job, jobEnd - job);
    text.erase(job, jobEnd - job);
    text.insert(text.find("</Header>"), jobText);
    WriteText(File("comma.oxl"), text);

    Scramble();
    OpenProjectFile(File("comma.oxl"));
    ExpectSameRecords(written, TProjectRecords::Capture());
}

TEST_F(ProjectFile, SavingReplacesTheFileWhole)
{
    examples::SetUpExample(examples::Example::GypsumBoard);
    const fs::path path = File("wall.oxl");
    WriteText(path, "old contents");
    SaveProjectFile(path);
    EXPECT_EQ(ReadText(path), CurrentText());
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(path.parent_path()))
        ++entries;
    EXPECT_EQ(entries, 1); // no temporary file left behind

    // A value that cannot be written stops the save before the file is touched.
    Partition.Height = std::numeric_limits<double>::quiet_NaN();
    EXPECT_NE(ErrorOf([&] { SaveProjectFile(path); }).find("Height"), std::string::npos);
    Partition.Height = 2.7;
    EXPECT_EQ(ReadText(path), CurrentText());

    EXPECT_NE(ErrorOf([&] { SaveProjectFile(File("missing/wall.oxl")); }).find("Cannot write"),
              std::string::npos);
}

// ---- the older layout ----

std::string OlderLayer(const std::string& name, double thickness, int linings)
{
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
    s << "<Cavity><Absorber><Description>Glass wool</Description><Thickness>0.05</Thickness>"
      << "<Density>12</Density><FlowResistivity>5000</FlowResistivity><Installed>True</Installed>"
      << "<colour>0</colour></Absorber><D>" << depth << "</D><Connection>" << connection
      << "</Connection><StudSpacing>0.6</StudSpacing><Resistance>5000</Resistance></Cavity>";
    return s.str();
}

std::string References()
{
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
    s += "<TriplePanel><D0>0.1</D0><D1>0.05</D1><Connection0>1</Connection0><Connection1>2</Connection1>"
         "<StudSpacing0>0.6</StudSpacing0><StudSpacing1>0.4</StudSpacing1><Resistance0>5000</Resistance0>"
         "<Resistance1>6000</Resistance1></TriplePanel>";
    s += "<FloorCovering><Description>Old carpet</Description><CoverType>HeavyWeight</CoverType>"
         "<Category>Carpet</Category><Underlay>False</Underlay><Thickness>0.008</Thickness>"
         "<UnderLayThickness>0</UnderLayThickness><Density>200</Density><UnderlayDensity>0</UnderlayDensity>"
         "<ImpactSoundReduction>";
    for (int band = 4; band <= 24; ++band) {
        const std::string name(BandElementName(band));
        s += "<" + name + ">" + std::to_string(band) + "</" + name + ">";
    }
    s += "</ImpactSoundReduction></FloorCovering>" + References() + References() + "</OrvelConstruction>";
    return s;
}

TEST_F(ProjectFile, OlderLayoutReadsNineLayersAndSixCavities)
{
    examples::SetUpExample(examples::Example::GypsumBoard);
    const TMultiLayer fourthPanel = Panels[3];
    const TCavity glazingGap = Cavities[6];
    WriteText(File("old.oxl"), OlderFile());

    const TProjectOpenResult result = OpenProjectFile(File("old.oxl"));
    EXPECT_TRUE(result.OlderLayout);
    EXPECT_FALSE(result.FloorMigrationWarning);
    EXPECT_EQ(FileVersion, "7.0");
    // Layers 1 and 2 of panels 1 to 3, then the first layer of each pane, each its own.
    const std::pair<int, int> places[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0},
                                          {2, 1}, {4, 0}, {5, 0}, {6, 0}};
    const char* names[] = {"P1L1", "P1L2", "P2L1", "P2L2", "P3L1", "P3L2", "Pane1", "Pane2", "Pane3"};
    for (int k = 0; k < 9; ++k) {
        const TPlate& layer = Panels[places[k].first].Layers[places[k].second];
        SCOPED_TRACE(names[k]);
        EXPECT_EQ(layer.Name, names[k]);
        EXPECT_EQ(layer.SideA.Name, names[k]);
        EXPECT_DOUBLE_EQ(layer.SideA.Thickness, 0.001 * (k + 1));
        EXPECT_EQ(layer.NumberOfLinings, k < 6 ? (k % 2 == 0 ? 1 : 2) : 1);
        EXPECT_EQ(layer.Profile.Name, "Flat");
        EXPECT_EQ(OldPanels[k + 1].Name, names[k]);
    }
    ExpectSamePlate(Panels[3].Layers[0], fourthPanel.Layers[0]);
    for (int c = 0; c < 6; ++c) {
        EXPECT_DOUBLE_EQ(Cavities[c].D, 0.01 * (c + 1));
        EXPECT_EQ(Cavities[c].Connection, c + 1);
    }
    ExpectSameCavity(Cavities[6], glazingGap);
    // Everything after the cavities sits two places earlier.
    EXPECT_EQ(FacingMaterial.Description, "Old facing");
    EXPECT_DOUBLE_EQ(Joists[1].Spacing, 0.4);
    EXPECT_DOUBLE_EQ(TriplePanels[ProjectTriplePanel].Cavity2.Resistance, 6000);
    EXPECT_EQ(CurrentFloorCover.Name, "Old carpet");
    EXPECT_EQ(CurrentFloorCover.Category, FloorCategory::Carpet);
    EXPECT_DOUBLE_EQ(CurrentFloorCover.ElasticModulus, 9.0e9); // absent: the blank covering's
    EXPECT_DOUBLE_EQ(UserReference2[24], 24);
    EXPECT_EQ(CurrentJob.JobName, "Old job");
    // A release 7.0 file has no room element: the room's defaults.
    EXPECT_DOUBLE_EQ(ReceivingRoom.Volume, 50);
}

// ---- malformed files change nothing ----

struct Damage {
    const char* Name;
    std::function<std::string(std::string)> Apply;
    const char* Message; // a part of the message that names the fault
};

std::string ReplaceFirst(std::string text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

std::string EraseLast(std::string text, const std::string& open, const std::string& close)
{
    const auto at = text.rfind(open);
    const auto end = text.find(close, at) + close.size();
    return text.erase(at, end - at);
}

TEST_F(ProjectFile, MalformedFilesSayWhyAndChangeNothing)
{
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
        {"missing value", [](std::string t) { return ReplaceFirst(t, "<eta>0.01</eta>", ""); }, "eta"},
    };

    examples::SetUpExample(examples::Example::SteelStudWall);
    FillTheRest(1);
    LeakageParameters.LeakType = SlitLeak;
    SaveProjectFile(File("good.oxl"));
    const std::string good = ReadText(File("good.oxl"));

    // What is open now: another construction, under another version.
    examples::SetUpExample(examples::Example::WallWithSlit);
    FileVersion = "8.0";
    FileRelease = 11;
    ReferenceSpectrum = false;
    PartitionHasLeaks = true;
    const std::string before = CurrentText();
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.Name);
        WriteText(File("bad.oxl"), damage.Apply(good));
        const std::string message = ErrorOf([&] { OpenProjectFile(File("bad.oxl")); });
        EXPECT_NE(message.find("bad.oxl"), std::string::npos) << message;
        EXPECT_NE(message.find(damage.Message), std::string::npos) << message;
        EXPECT_EQ(CurrentText(), before);
        EXPECT_EQ(FileVersion, "8.0");
        EXPECT_EQ(FileRelease, 11);
        EXPECT_FALSE(ReferenceSpectrum);
        EXPECT_TRUE(PartitionHasLeaks);
    }
    EXPECT_NE(ErrorOf([&] { OpenProjectFile(File("nowhere.oxl")); }).find("cannot be read"),
              std::string::npos);
    EXPECT_EQ(CurrentText(), before);
}

TEST_F(ProjectFile, FingerprintFollowsTheConstructionOnly)
{
    examples::SetUpExample(examples::Example::SteelStudWall);
    FillTheRest(0);
    const std::string start = ProjectFingerprint();
    ASSERT_FALSE(start.empty());
    // Pages, the date and the program's settings are not the construction.
    ProgramState.ConstructionTab = 5;
    ProgramState.ResultsTab = 0;
    ProgramState.Units = 0;
    CurrentJob.Date = "14/12/26";
    EXPECT_EQ(ProjectFingerprint(), start);
    const std::function<void()> changes[] = {
        [] { Panels[1].Layers[0].NumberOfLinings = 2; },
        [] { Cavities[0].D = 0.1; },
        [] { CurrentJob.JobName = "Other"; },
        [] { UserReference1[10] = 33; },
        [] { ProgramState.ConstructionType = 4; },
        [] { PartitionHasLeaks = !PartitionHasLeaks; },
    };
    for (const auto& change : changes) {
        const TProjectRecords before = TProjectRecords::Capture();
        change();
        EXPECT_NE(ProjectFingerprint(), start);
        before.Commit();
        EXPECT_EQ(ProjectFingerprint(), start);
    }
}

// ---- the floor migration warning and the frame tables ----

TEST(ProjectFileRules, FloorMigrationWarning)
{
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
    examples::SetUpExample(examples::Example::TimberJoistFloorWithCeiling);
    ProgramState.ConstructionType = 2;
    ProgramRelease = 3;
    SaveProjectFile(File("floor3.oxl"));
    EXPECT_TRUE(OpenProjectFile(File("floor3.oxl")).FloorMigrationWarning);
    ProgramRelease = 4;
    SaveProjectFile(File("floor4.oxl"));
    EXPECT_FALSE(OpenProjectFile(File("floor4.oxl")).FloorMigrationWarning);
}

TEST(ProjectFileRules, FrameTables)
{
    EXPECT_EQ(FrameTypeItem(0, false), 17);
    EXPECT_EQ(FrameTypeItem(19, false), 4);
    EXPECT_EQ(FrameTypeItem(26, true), 1);
    EXPECT_EQ(FrameTypeItem(26, false), std::nullopt);
    EXPECT_EQ(FrameTypeItem(6, true), std::nullopt);
    EXPECT_EQ(CeilingFrameItem(3), 2);
    EXPECT_EQ(CeilingFrameItem(4), 2);
    EXPECT_EQ(CeilingFrameItem(30), 10);
    EXPECT_EQ(CeilingFrameItem(0), std::nullopt);
}

} // namespace
