// A saved project always opens again, with what was saved: for random valid records
// (every value within the range its reader checks), write then read gives the records
// back; and every checked value at either end of its range is written and read again.

#include "engine/project_file.h"

#include "engine/connection_codes.h"
#include "engine/input_ranges.h"
#include "engine/panel_properties.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// A value the readers take as it comes (any finite number), with the span drawn from.
TInputRange Free(double lowest, double highest)
{
    // Every caller passes checked = false with these ranges, so LimitSetter ignores them and only
    // Randomiser uses their two ends.
    return {"value", "", lowest, highest};
}

// Text fields are either std::string or a type read through str(); the branch is chosen at compile
// time, so Collector compares both kinds as plain strings.
template <class S>
std::string TextOf(const S& text)
{
    if constexpr (std::is_same_v<S, std::string>)
        return text;
    else
        return text.str();
}

// Every value a project file carries, in the order it is written. `V` receives
// Real(name, value, range, checked), Whole(name, value, lowest, highest), Flag(name, value)
// and Text(name, value, characters).
template <class V>
void VisitSheet(V& v, const std::string& at, TSheetMaterial& s)
{
    v.Text(at + "/Name", s.Name, 45);
    v.Real(at + "/Density", s.Density, InputRange::Density, true);
    v.Real(at + "/YoungsModulus", s.YoungsModulus, InputRange::YoungsModulus, true);
    v.Real(at + "/eta", s.eta, InputRange::LossFactor, true);
    v.Real(at + "/PoissonsRatio", s.PoissonsRatio, InputRange::PoissonsRatio, true);
    v.Real(at + "/thickness", s.Thickness, InputRange::Thickness, true);
    // Colours span 0 to 0xFFFFFF and textures 0 to 7, both ends included.
    v.Whole(at + "/colour", s.Colour, 0, 0xFFFFFF);
    v.Whole(at + "/Texture", s.Texture, 0, 7);
}

template <class V>
void VisitCore(V& v, const std::string& at, TCoreMaterial& c)
{
    v.Text(at + "/Description", c.Description, 45);
    v.Real(at + "/T", c.T, InputRange::Thickness, true);
    v.Real(at + "/Density", c.Density, InputRange::Density, true);
    v.Real(at + "/E", c.E, InputRange::YoungsModulus, true);
    v.Real(at + "/eta", c.eta, InputRange::LossFactor, true);
    // Plateau is unchecked, so LimitSetter leaves it alone while Randomiser still varies it.
    v.Real(at + "/Plateau", c.Plateau, Free(0, 30), false);
    v.Whole(at + "/colour", c.Colour, 0, 0xFFFFFF);
    v.Real(at + "/PoissonsRatio", c.PoissonsRatio, InputRange::PoissonsRatio, true);
}

template <class V>
void VisitAbsorber(V& v, const std::string& at, TInfill& a)
{
    v.Text(at + "/Description", a.Description, 45);
    v.Real(at + "/Thickness", a.Thickness, InputRange::Thickness, true);
    v.Real(at + "/Density", a.Density, InputRange::AbsorberDensity, true);
    v.Real(at + "/FlowResistivity", a.FlowResistivity, InputRange::FlowResistivity, true);
    v.Flag(at + "/Installed", a.Installed);
    v.Whole(at + "/colour", a.Colour, 0, 0xFFFFFF);
}

template <class V>
void VisitGap(V& v, const std::string& at, TCavity& c, bool fixings)
{
    v.Real(at + "/D", c.D, InputRange::AirGap, true);
    // Connection codes run from 0 to one below ConnectionCodeCount.
    v.Whole(at + "/Connection", c.Connection, 0, ConnectionCodeCount - 1);
    v.Real(at + "/StudSpacing", c.StudSpacing, InputRange::StudSpacing, true);
    v.Real(at + "/Resistance", c.Resistance, InputRange::FlowResistivity, true);
    // The triple-panel gaps are visited with fixings false, so their LeftFixing and RightFixing
    // are neither drawn nor compared.
    if (fixings) {
        v.Whole(at + "/LeftFixing", c.LeftFixing, 0, 255);
        v.Whole(at + "/RightFixing", c.RightFixing, 0, 255);
    }
}

template <class V>
void VisitProject(V& v, TProject& p)
{
    TProgramState& s = p.State;
    // Collector's two lists are compared position by position, so the written and the read project
    // must both be visited by this function in this order.
    v.Whole("OrvelState/ConstructionTab", s.ConstructionTab, 0, 6);
    v.Whole("OrvelState/ResultsTab", s.ResultsTab, 0, 4);
    v.Whole("OrvelState/ConstructionType", s.ConstructionType, 0, 5);
    v.Whole("OrvelState/GlazingType", s.GlazingType, 0, 2);
    v.Flag("OrvelState/ReferenceSpectrum", p.ReferenceShown1);
    v.Flag("OrvelState/ReferenceSpectrum2", p.ReferenceShown2);
    v.Flag("ProgramData/EvaluationASTM_or_ISO", s.EvaluationASTM_or_ISO);
    v.Whole("ProgramData/Units", s.Units, 0, 1);
    v.Whole("ProgramData/ISOcorrectionsFreqRange", s.ISOcorrectionsFreqRange, 0, 4);

    TConstruction& c = p.Construction;
    v.Text("JobInfo/JobNo", c.CurrentJob.JobNo, 7);
    v.Text("JobInfo/JobName", c.CurrentJob.JobName, 20);
    v.Text("JobInfo/Date", c.CurrentJob.Date, 9);
    v.Text("JobInfo/Initials", c.CurrentJob.Initials, 24);
    // The number of notes comes from the record itself, so RandomProject sizes the list before
    // visiting, and the read project must return the same count for the lists to line up.
    for (std::size_t n = 0; n < c.CurrentJob.Notes.size(); ++n)
        v.Text("JobInfo/Notes " + std::to_string(n), c.CurrentJob.Notes[n], 60);

    TLeakageParameters& leak = c.LeakageParameters;
    v.Flag("Leak/PartitionHasLeaks", c.PartitionHasLeaks);
    v.Real("Leak/aperturedepth", leak.aperturedepth, InputRange::LeakDimension, true);
    v.Real("Leak/slitdepth", leak.slitdepth, InputRange::LeakDimension, true);
    v.Real("Leak/height", leak.height, InputRange::LeakDimension, true);
    v.Real("Leak/length", leak.length, InputRange::LeakDimension, true);
    v.Real("Leak/radius", leak.radius, InputRange::LeakDimension, true);
    v.Real("Leak/mass1", leak.mass1, InputRange::SealMass, true);
    v.Real("Leak/mass2", leak.mass2, InputRange::SealMass, true);
    // Enumerated fields are bounded by enumerators, which Whole casts back to the field's type.
    v.Whole("Leak/LeakType", leak.LeakType, ApertureLeak, SlitLeak);
    v.Whole("Leak/ApertureModel", leak.ApertureModel, GompertsModel, MechelModel);
    v.Whole("Leak/SlitModel", leak.SlitModel, GompertsModel, MechelModel);
    v.Whole("Leak/APosition", leak.APosition, 0, 2);
    v.Whole("Leak/SPosition", leak.SPosition, 0, 1);
    v.Flag("Leak/LeakSealed", leak.LeakSealed);

    TRainFallParameters& rain = c.CurrentRainFall;
    v.Flag("Rain/RainHasCeiling", rain.RainHasCeiling);
    v.Flag("Rain/ISORainHasCeiling", rain.ISORainHasCeiling);
    v.Real("Rain/RainfallRate", rain.RainfallRate, InputRange::RainfallRate, true);
    v.Whole("Rain/ISORainIntensity", rain.ISORainIntensity, 0, 3);
    v.Whole("Rain/TypeOfRain", rain.TypeOfRain, NaturalRain, ArtificialRain);

    TSimpleRoom& room = c.ReceivingRoom;
    v.Real("Room/Volume", room.Volume, InputRange::RoomVolume, true);
    v.Real("Room/Length", room.Length, InputRange::RoomDimension, true);
    v.Real("Room/Width", room.Width, InputRange::RoomDimension, true);
    v.Real("Room/Height", room.Height, InputRange::RoomDimension, true);
    v.Real("Room/SurfaceArea", room.SurfaceArea, InputRange::RoomSurfaceArea, true);
    // Bands 4 to 24 inclusive, 21 values; lower indices of the array are not visited.
    for (std::size_t b = 4; b <= 24; ++b)
        v.Real("Room/ReverberationTimes " + std::to_string(b), room.ReverberationTimes[b],
               InputRange::ReverberationTime, true);

    v.Whole("SoundField/TypeOfSoundField", c.SoundFieldSettings.TypeOfSoundField, 0, 1);
    v.Real("SoundField/IncidentAngle", c.SoundFieldSettings.IncidentAngle, InputRange::IncidentAngle, true);

    v.Flag("Partition/SewellsCorrection", c.Partition.SewellsCorrection);
    v.Flag("Partition/EdgeDamping", c.Partition.EdgeDamping);
    v.Real("Partition/Height", c.Partition.Height, InputRange::ElementDimension, true);
    v.Real("Partition/Length", c.Partition.Length, InputRange::ElementDimension, true);
    v.Real("Partition/FloorWidth", c.Partition.FloorWidth, InputRange::ElementDimension, true);
    v.Real("Partition/FloorLength", c.Partition.FloorLength, InputRange::ElementDimension, true);

    // Every layer of every panel is visited, including layers holding no sheets; each is named by
    // panel and layer, e.g. "Plate 1.2", so a failure points at its layer.
    for (std::size_t panel = 0; panel < c.Panels.size(); ++panel)
        for (std::size_t layer = 0; layer < LayersPerPanel; ++layer) {
            TPlate& plate = c.Panels[panel].Layers[layer];
            const std::string at = "Plate " + std::to_string(panel) + "." + std::to_string(layer);
            v.Text(at + "/Name", plate.Name, 45);
            v.Whole(at + "/Sort", plate.Sort, 0, MatTypeCount - 1);
            // The two sides' paths differ only in a digit, so LimitSetter treats them as one kind
            // and sets only side A of the first layer.
            VisitSheet(v, at + "/Material_1", plate.SideA);
            VisitSheet(v, at + "/Material_2", plate.SideB);
            VisitCore(v, at + "/Core", plate.Core);
            v.Whole(at + "/NumberOfLinings", plate.NumberOfLinings, 0, 20);
            v.Real(at + "/OrthoRatio", plate.OrthoRatio, Free(0, 10), false);
            v.Real(at + "/AnisotropicRatio", plate.AnisotropicRatio, Free(0, 10), false);
            v.Text(at + "/Profile/Name", plate.Profile.Name, 45);
            v.Real(at + "/Profile/RibL", plate.Profile.RibL, InputRange::ProfileDimension, true);
            v.Real(at + "/Profile/RibH", plate.Profile.RibH, InputRange::ProfileDimension, true);
            v.Real(at + "/Profile/RibW", plate.Profile.RibW, InputRange::ProfileDimension, true);
            v.Real(at + "/Profile/RibV", plate.Profile.RibV, InputRange::ProfileDimension, true);
        }

    for (std::size_t k = 0; k < c.Cavities.size(); ++k) {
        const std::string at = "Cavity " + std::to_string(k);
        VisitAbsorber(v, at + "/Absorber", c.Cavities[k].Absorber);
        // The cavity core's path, once digits are removed, differs from a plate core's, so
        // LimitSetter counts it as a kind of its own.
        VisitCore(v, at + "/Absorber/Core", c.Cavities[k].Core);
        VisitGap(v, at, c.Cavities[k], true);
    }
    VisitAbsorber(v, "Facing/Absorber", c.FacingMaterial);
    v.Flag("Facing/Applied", c.FacingMaterial.Applied);
    v.Flag("Facing/Alone", c.FacingMaterial.Alone);

    for (std::size_t j = 0; j < c.Joists.size(); ++j) {
        TJoist& joist = c.Joists[j];
        const std::string at = "JoistProperties " + std::to_string(j);
        v.Real(at + "/Density", joist.Density, InputRange::Density, true);
        v.Real(at + "/Modulus", joist.Modulus, InputRange::YoungsModulus, true);
        v.Real(at + "/Eta", joist.Eta, InputRange::LossFactor, true);
        v.Real(at + "/Width", joist.Width, InputRange::JoistDimension, true);
        v.Real(at + "/Depth", joist.Depth, InputRange::JoistDimension, true);
        v.Real(at + "/Spacing", joist.Spacing, InputRange::JoistDimension, true);
        v.Real(at + "/Flange", joist.Flange, InputRange::JoistDimension, true);
        v.Whole(at + "/Beam", joist.Beam, 0, 255);
        v.Flag(at + "/LinkToAirgap", joist.LinkToAirgap);
    }
    VisitGap(v, "TriplePanel 0", p.Triple.Cavity1, false);
    VisitGap(v, "TriplePanel 1", p.Triple.Cavity2, false);

    TFloorCover& f = c.CurrentFloorCover;
    v.Text("FloorCovering/Description", f.Name, 80);
    v.Whole("FloorCovering/CoverType", f.CoverType, 0, BaseFloorCount - 1);
    v.Whole("FloorCovering/Category", f.Category, 0, FloorCategoryCount - 1);
    v.Flag("FloorCovering/Underlay", f.Underlay);
    v.Real("FloorCovering/Thickness", f.Thickness, InputRange::Thickness, true);
    v.Real("FloorCovering/UnderLayThickness", f.UnderlayThickness, InputRange::Thickness, true);
    v.Real("FloorCovering/Density", f.Density, InputRange::Density, true);
    v.Real("FloorCovering/UnderlayDensity", f.UnderlayDensity, InputRange::Density, true);
    v.Real("FloorCovering/ElasticModulus", f.ElasticModulus, InputRange::YoungsModulus, true);
    v.Real("FloorCovering/UnderlayElasticModulus", f.UnderlayElasticModulus, InputRange::YoungsModulus, true);
    v.Real("FloorCovering/Damping", f.Damping, InputRange::LossFactor, true);
    v.Real("FloorCovering/UnderlayDamping", f.UnderlayDamping, InputRange::LossFactor, true);
    v.Real("FloorCovering/OrthotropicRatio", f.OrthotropicRatio, Free(0, 10), false);
    v.Real("FloorCovering/UnderlayOrthotropicRatio", f.UnderlayOrthotropicRatio, Free(0, 10), false);
    v.Real("FloorCovering/PoissonsRatio", f.PoissonsRatio, InputRange::PoissonsRatio, true);
    v.Real("FloorCovering/UnderlayPoissonsRatio", f.UnderlayPoissonsRatio, InputRange::PoissonsRatio, true);
    v.Whole("FloorCovering/Colour", f.Colour, 0, 0xFFFFFF);
    v.Whole("FloorCovering/UnderlayColour", f.UnderlayColour, 0, 0xFFFFFF);
    v.Whole("FloorCovering/Texture", f.Texture, 0, 7);
    v.Whole("FloorCovering/UnderlayTexture", f.UnderlayTexture, 0, 7);
    v.Whole("FloorCovering/Source", f.Source, 0, OrvelDataSourceCount - 1);
    for (std::size_t b = 4; b <= 24; ++b)
        v.Real("FloorCovering/ImpactSoundReduction " + std::to_string(b), f.MeasuredDeltaL[b], Free(-10, 60),
               false);

    for (std::size_t b = 4; b <= 24; ++b) {
        v.Real("ReferenceSpectrum 1/" + std::to_string(b), c.UserReference1[b], InputRange::ReferenceLevel, true);
        v.Real("ReferenceSpectrum 2/" + std::to_string(b), c.UserReference2[b], InputRange::ReferenceLevel, true);
    }
}

// ---- the visitors ----

// Draws every value within its range: mostly spread over the range (evenly, or evenly in
// its logarithm for the wide ones), sometimes at either end, and texts of every kind of
// character a name may hold.
class Randomiser {
  public:
    explicit Randomiser(std::uint64_t seed) : random_(seed) {}

    // pick runs from 0 to 9: 0 gives the lowest drawable value and 1 the highest; 2 to 4 give a
    // log-uniform draw where the range allows one; every other pick gives a uniform draw.
    void Real(const std::string&, double& value, const TInputRange& range, bool)
    {
        // An excluded lowest end is replaced by the value just above it: 1e-9 above an excluded 0,
        // otherwise the next representable double.
        const double low = range.LowestAllowed ? range.Lowest : Above(range.Lowest);
        const int pick = Uniform(0, 9);
        // A lowest end of 0 has no logarithm, so that log-uniform draw starts at 1e-9; a negative
        // lowest end, or a highest end of at most 1e-9 above 0, always takes the uniform draw.
        if (pick == 0)
            value = low;
        else if (pick == 1)
            value = range.Highest;
        else if (pick < 5 && low > 0)
            value = std::exp(std::uniform_real_distribution<double>(std::log(low), std::log(range.Highest))(random_));
        else if (pick < 5 && low == 0 && range.Highest > 1e-9)
            value = std::exp(std::uniform_real_distribution<double>(std::log(1e-9), std::log(range.Highest))(random_));
        else
            value = std::uniform_real_distribution<double>(low, range.Highest)(random_);
        // exp(log(x)) can land one rounding step outside the range, so the value is clamped back
        // into [low, Highest].
        value = std::min(std::max(value, low), range.Highest);
    }
    template <class T>
    void Whole(const std::string&, T& value, std::int64_t lowest, std::int64_t highest)
    {
        // uniform_int_distribution includes both ends, so lowest and highest can each be drawn.
        value = static_cast<T>(Uniform(lowest, highest));
    }
    void Flag(const std::string&, bool& value) { value = Uniform(0, 1) == 1; }
    template <class S>
    void Text(const std::string&, S& value, std::size_t characters)
    {
        // The pieces include the XML markup characters &, <, > and both quotes, a space, and four
        // longer byte sequences, so writing must escape them and reading must restore them.
        static const char* const pieces[] = {"a", "Z", "7", " ", "&", "<", ">", "\"", "'", "-", "/", ".",
                                             "\xC3\xA9", "\xE2\x82\xAC", "\xE4\xB8\xAD", "\xF0\x9F\x98\x80"};
        std::string text;
        // The length counts pieces, not bytes, and is at least 1, so a text is never empty but may
        // hold more bytes than `characters`.
        const auto length = static_cast<std::size_t>(Uniform(1, static_cast<std::int64_t>(characters)));
        for (std::size_t i = 0; i < length; ++i)
            text += pieces[Uniform(0, static_cast<std::int64_t>(std::size(pieces)) - 1)];
        value = text;
    }

  private:
    static double Above(double value) { return value == 0 ? 1e-9 : std::nextafter(value, HUGE_VAL); }
    std::int64_t Uniform(std::int64_t lowest, std::int64_t highest)
    {
        return std::uniform_int_distribution<std::int64_t>(lowest, highest)(random_);
    }
    // A fixed seed gives the same project on every run, so a failing seed can be replayed.
    std::mt19937_64 random_;
};

// Every value, as text, to compare two projects by.
struct Value {
    std::string Name;
    // Reals are compared with a relative tolerance; every other value is compared as exact text.
    bool IsReal = false;
    double Real = 0;
    std::string Other;
};

class Collector {
  public:
    void Real(const std::string& name, double& value, const TInputRange&, bool)
    {
        Values.push_back({name, true, value, {}});
    }
    template <class T>
    void Whole(const std::string& name, T& value, std::int64_t, std::int64_t)
    {
        // Integers and enumerators are compared as their decimal text.
        Values.push_back({name, false, 0, std::to_string(static_cast<std::int64_t>(value))});
    }
    void Flag(const std::string& name, bool& value) { Values.push_back({name, false, 0, value ? "true" : "false"}); }
    template <class S>
    void Text(const std::string& name, S& value, std::size_t)
    {
        Values.push_back({name, false, 0, TextOf(value)});
    }
    // Filled in visiting order, which ExpectSameValues relies on.
    std::vector<Value> Values;
};

// Sets the checked real number `target` (counted in visiting order) to either end of its
// range. Values of the same kind (the density of every sheet of every layer) share one
// count: they are written and read by the same code.
class LimitSetter {
  public:
    LimitSetter(int target, bool highest) : target_(target), highest_(highest) {}

    void Real(const std::string& name, double& value, const TInputRange& range, bool checked)
    {
        if (!checked)
            return;
        // The kind is the name with every digit removed: "Plate 0.1/Material_2/Density" becomes
        // "Plate ./Material_/Density", the same kind as every other sheet density.
        std::string kind;
        for (const char c : name)
            if (!std::isdigit(static_cast<unsigned char>(c)))
                kind += c;
        // Only the first value of each kind is counted and may be set; later ones return without
        // advancing count_. With a target of -1 nothing is ever set, and Count() gives the number
        // of kinds.
        if (!kinds_.insert(kind).second || count_++ != target_)
            return;
        // The least value above an excluded lowest end: the smallest number there is.
        value = highest_ ? range.Highest
                         : (range.LowestAllowed ? range.Lowest : std::nextafter(range.Lowest, HUGE_VAL));
        // Name and Set record what was changed, for the failure message.
        Name = name;
        Set = value;
    }
    template <class T>
    void Whole(const std::string&, T&, std::int64_t, std::int64_t)
    {
    }
    void Flag(const std::string&, bool&) {}
    template <class S>
    void Text(const std::string&, S&, std::size_t)
    {
    }
    int Count() const { return count_; }
    std::string Name;
    double Set = 0;

  private:
    int target_;
    bool highest_;
    int count_ = 0;
    std::set<std::string> kinds_;
};

// Takes the project by value because the visitors need a non-const record; the caller's project is
// left untouched.
std::vector<Value> ValuesOf(TProject project)
{
    Collector collector;
    VisitProject(collector, project);
    return collector.Values;
}

// A layer of sheets needs a thickness.
void MakeConsistent(TProject& project)
{
    // A layer with sheets but no positive thickness (NaN included) gets a tiny side A thickness;
    // the limit test keeps the same rule the other way round, by removing the sheets.
    for (TMultiLayer& panel : project.Construction.Panels)
        for (TPlate& layer : panel.Layers)
            if (layer.NumberOfLinings > 0 && !(SheetThickness(layer) > 0))
                layer.SideA.Thickness = 1e-7;
}

// Written and read again through the file's text.
TProjectOpenResult WrittenAndRead(const TProject& project)
{
    pugi::xml_document written;
    WriteProjectDocument(written, project);
    const std::string text = ProjectDocumentText(written);
    pugi::xml_document read;
    // parse_ws_pcdata_single keeps whitespace-only text that is an element's only child; without
    // it a name made only of spaces, which Randomiser can draw, would read back empty.
    EXPECT_TRUE(read.load_string(text.c_str(), pugi::parse_default | pugi::parse_ws_pcdata_single));
    return ReadProjectDocument(read, TProject{});
}

void ExpectSameValues(const std::vector<Value>& written, const std::vector<Value>& read)
{
    // A different count means a list such as the notes came back with another length; ASSERT stops
    // before indexing past the shorter list.
    ASSERT_EQ(written.size(), read.size());
    for (std::size_t i = 0; i < written.size(); ++i) {
        const Value& w = written[i];
        const Value& r = read[i];
        // For a written 0 the tolerance is 0, so zero must come back exactly.
        if (w.IsReal) {
            // The general form keeps 15 significant digits.
            EXPECT_NEAR(r.Real, w.Real, 1e-14 * std::abs(w.Real)) << w.Name;
        } else {
            EXPECT_EQ(r.Other, w.Other) << w.Name;
        }
    }
}

TProject RandomProject(std::uint64_t seed)
{
    TProject project;
    // Zero to three notes, sized before visiting because VisitProject visits as many notes as the
    // list holds.
    project.Construction.CurrentJob.Notes.resize(seed % 4);
    Randomiser randomiser(seed);
    VisitProject(randomiser, project);
    // Runs after the draw, which can leave a layer with sheets but no thickness.
    MakeConsistent(project);
    return project;
}

TEST(ProjectRoundTrip, RandomValidRecordsComeBackAsWritten)
{
    // 150 fixed seeds; SCOPED_TRACE names the seed in every failure.
    for (std::uint64_t seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const TProject written = RandomProject(seed);
        TProjectOpenResult read;
        try {
            read = WrittenAndRead(written);
        } catch (const std::exception& error) {
            // FAIL returns from the test, so the comparison below never runs on a default result.
            FAIL() << "a valid project was refused: " << error.what();
        }
        ExpectSameValues(ValuesOf(written), ValuesOf(read.Project));
        // Stops at the first seed with a failure, so one fault is not reported 150 times.
        if (::testing::Test::HasFailure())
            return;
    }
}

TEST(ProjectRoundTrip, EveryCheckedValueAtEitherEndOfItsRangeOpensAgain)
{
    // A project whose layers are all in use, so that a layer's smallest thickness is tried
    // where it matters; a thickness of 0 only where a layer holds no sheets.
    TProject base = RandomProject(7);
    // With a target of -1 this pass only counts the checked kinds.
    LimitSetter counter(-1, false);
    VisitProject(counter, base);
    // More than 60 kinds shows the visitor reached the checked values, not just a few of them.
    ASSERT_GT(counter.Count(), 60);
    int tried = 0;
    for (const bool highest : {false, true})
        for (int target = 0; target < counter.Count(); ++target) {
            // Each case starts from a copy of the base, so exactly one value is moved to an end of
            // its range.
            TProject project = base;
            LimitSetter setter(target, highest);
            VisitProject(setter, project);
            // A layer left without a positive sheet thickness drops its sheets, so the case stays
            // a project whose only unusual value is the one set.
            for (TMultiLayer& panel : project.Construction.Panels)
                for (TPlate& layer : panel.Layers)
                    if (!(SheetThickness(layer) > 0))
                        layer.NumberOfLinings = 0;
            try {
                const TProjectOpenResult read = WrittenAndRead(project);
                ExpectSameValues(ValuesOf(project), ValuesOf(read.Project));
            } catch (const std::exception& error) {
                // ADD_FAILURE lets the loop go on, so every refused value is reported in one run.
                ADD_FAILURE() << setter.Name << " = " << setter.Set << " was refused: " << error.what();
            }
            ++tried;
        }
    // Two ends for each kind: no case was skipped.
    EXPECT_EQ(tried, 2 * counter.Count());
}

// The cases that once made a saved project impossible to reopen.
TEST(ProjectRoundTrip, SmallValuesAreNotRoundedAway)
{
    TProject project = RandomProject(3);
    // Forces the first layer to a single isotropic sheet, so its side A thickness is written.
    TPlate& layer = project.Construction.Panels[0].Layers[0];
    layer.Sort = MatType::Isotropic;
    layer.NumberOfLinings = 1;
    layer.SideA.Thickness = 4e-6; // five decimals of a metre would write 0.00000
    project.Construction.Cavities[0].D = 3e-5;
    // 45.25 needs two decimals and 0.04 is small, so each would be lost by writing too few digits.
    project.Construction.UserReference1[10] = 45.25;
    project.Construction.ReceivingRoom.ReverberationTimes[8] = 0.04;
    const TProjectOpenResult read = WrittenAndRead(project);
    const TConstruction& c = read.Project.Construction;
    // EXPECT_DOUBLE_EQ allows only a few units in the last place, so any rounding while writing
    // fails the test.
    EXPECT_DOUBLE_EQ(c.Panels[0].Layers[0].SideA.Thickness, 4e-6);
    EXPECT_DOUBLE_EQ(c.Cavities[0].D, 3e-5);
    EXPECT_DOUBLE_EQ(c.UserReference1[10], 45.25);
    EXPECT_DOUBLE_EQ(c.ReceivingRoom.ReverberationTimes[8], 0.04);
}

} // namespace
