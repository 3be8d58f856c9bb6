/*
 * Builds the construction and request for each calibration row from its id. Every id maps to a
 * builder that starts from a laboratory construction of standard boards and panes, then replaces
 * the panels, cavity, floor covering and calculation kind for its case, taking records by name
 * from the ShippedRecords passed in. Every builder calls SetPanelSizes last, once the partition
 * sizes and panels are set. CalibrationCaseIds lists the ids in the map's sorted order, and
 * BuildCalibrationCase throws out_of_range for an id with no builder.
 */
#include "calibration_constructions.h"

#include "engine/floor_cover_improvement.h"
#include "engine/floor_setup.h"
#include "engine/simple_room.h"
#include "tests/fixtures/example_constructions.h"

#include <functional>
#include <map>
#include <stdexcept>

namespace {

// Connection codes of the frames used here.
constexpr std::uint8_t TimberStud = 1;
constexpr std::uint8_t SteelStud = 4;
constexpr std::uint8_t DoubleTimberStud = 5;
constexpr std::uint8_t DoubleSteelStud = 7;
constexpr std::uint8_t GlazingGap = 21;

// Laboratory sizes: a 10.8 m² wall opening, the 1.23 m x 1.48 m opening in which
// glazing is tested, and a 20 m² floor.
constexpr double WallHeight = 2.7;
constexpr double WallLength = 4.0;
constexpr double PaneWidth = 1.23;
constexpr double PaneHeight = 1.48;
constexpr double FloorWidth = 4.0;
constexpr double FloorLength = 5.0;

const std::string StandardBoard = "Gypsum board 12.5 mm standard";

// Takes the plate by value, so the shipped record passed in is left unchanged.
TPlate Layer(TPlate plate, int sheets)
{
    plate.NumberOfLinings = sheets;
    return plate;
}

// One leaf of identical sheets.
TMultiLayer Leaf(const TPlate& sheet, int sheets)
{
    TMultiLayer panel;
    InitMultiLayer(panel, Layer(sheet, sheets));
    return panel;
}

// The construction as the main window starts it, every panel holding one standard board or pane.
TConstruction LabConstruction(const ShippedRecords& r)
{
    // Panels 0 to 3 hold one standard board each and panels 4 to 6 one 6 mm float pane each; every
    // cavity is initialised with both fixings at 0.
    TConstruction c;
    for (int i = 0; i < 4; ++i)
        c.Panels[i] = Leaf(r.Material(StandardBoard), 1);
    for (int i = 4; i < 7; ++i)
        c.Panels[i] = Leaf(r.Glazing("Float glass 6 mm"), 1);
    for (TCavity& cavity : c.Cavities) {
        InitCavity(cavity);
        cavity.LeftFixing = 0;
        cavity.RightFixing = 0;
    }
    c.Partition.Height = WallHeight;
    c.Partition.Length = WallLength;
    c.Partition.FloorWidth = FloorWidth;
    c.Partition.FloorLength = FloorLength;
    c.Partition.SewellsCorrection = true;
    c.Partition.EdgeDamping = true;
    InitSimpleRoom(c.ReceivingRoom, 50.0, 0.5);
    // Every joist spans the partition's floor length, so it must be set after FloorLength above.
    for (TJoist& joist : c.Joists)
        SetJoist(joist, c.Partition.FloorLength, "Timber joist", 0, 490.0, 9.0e9, 0.035, 0.045, 0.24, 0.45);
    // Bands 4 to 24 of both user references are set to -50.
    for (int b = 4; b <= 24; ++b)
        c.UserReference1[b] = c.UserReference2[b] = -50;
    return c;
}

using examples::SetPanelSizes;

CalibrationCase SingleWall(const ShippedRecords& r, const std::string& material)
{
    // The request starts at its defaults; each builder sets only the fields its kind needs.
    CalibrationCase k{LabConstruction(r), {}};
    k.Construction.Panels[0] = Leaf(r.Material(material), 1);
    k.Request.Kind = CalcType::SinglePanelCalc;
    SetPanelSizes(k.Construction);
    return k;
}

struct Frame {
    double Depth;   // m
    double Spacing; // m
    std::uint8_t Connection;
    std::string Absorber;
    double AbsorberThickness; // m
};

// Boards on both sides of a frame: `sheets` of the standard 12.5 mm board each side.
CalibrationCase BoardWall(const ShippedRecords& r, int sheets, const Frame& frame)
{
    CalibrationCase k{LabConstruction(r), {}};
    TConstruction& c = k.Construction;
    c.Panels[0] = Leaf(r.Material(StandardBoard), sheets);
    c.Panels[1] = Leaf(r.Material(StandardBoard), sheets);
    TCavity& cavity = c.Cavities[0];
    cavity.D = frame.Depth;
    cavity.StudSpacing = frame.Spacing;
    cavity.Connection = frame.Connection;
    AssignInfill(cavity.Absorber, r.Absorber(frame.Absorber));
    // The thickness is set after AssignInfill, so the frame's value replaces the one from the
    // absorber record.
    cavity.Absorber.Thickness = frame.AbsorberThickness;
    k.Request.Kind = CalcType::DoublePanelCalc;
    // The request repeats the frame's spacing and depth, so it agrees with the cavity.
    k.Request.StudToStud = frame.Spacing;
    k.Request.FrameAirgap = frame.Depth;
    SetPanelSizes(c);
    return k;
}

// Single glazing (one pane) or an insulating unit of two panes with an air gap.
CalibrationCase Glazing(const ShippedRecords& r, const std::string& outer, const std::string& inner = {},
                        double gap = 0)
{
    CalibrationCase k{LabConstruction(r), {}};
    TConstruction& c = k.Construction;
    // The partition takes the 1.23 m x 1.48 m glazing opening in place of the wall size; the outer
    // pane goes into panel 4.
    c.Partition.Length = PaneWidth;
    c.Partition.Height = PaneHeight;
    c.Panels[4] = Leaf(r.Glazing(outer), 1);
    k.Request.Kind = CalcType::GlazingCalc;
    k.Request.ConstructionType = GlazingConstruction;
    k.Request.GlazingType = 0;
    // An empty inner name leaves single glazing, GlazingType 0; otherwise panel 5 takes the inner
    // pane, cavity 6 the air gap without argon, and GlazingType becomes 1.
    if (!inner.empty()) {
        c.Panels[5] = Leaf(r.Glazing(inner), 1);
        TCavity& cavity = c.Cavities[6];
        cavity.D = gap;
        cavity.Connection = GlazingGap;
        cavity.StudSpacing = 1.0;
        cavity.ArgonFilled = false;
        k.Request.GlazingType = 1;
    }
    SetPanelSizes(c);
    return k;
}

// A slab, bare or with a covering whose improvement is calculated as the window does.
CalibrationCase Floor(const ShippedRecords& r, const std::string& slab, const std::string& covering = {})
{
    CalibrationCase k{LabConstruction(r), {}};
    TConstruction& c = k.Construction;
    c.Panels[0] = Leaf(r.Material(slab), 1);
    if (!covering.empty()) {
        TFloorCover cover = r.FloorCover(covering);
        // The improvement is calculated on joist 0 over the floor length, then DeltaL takes the
        // measured value for a measured covering and the calculated one otherwise.
        CalcFloorCoverImprovement(cover, c.Joists[0], c.Partition.FloorLength);
        cover.DeltaL =
            cover.Source == OrvelDataSource::Measured ? cover.MeasuredDeltaL : cover.CalculatedDeltaL;
        c.CurrentFloorCover = cover;
    }
    k.Request.Kind = CalcType::ImpactCalc;
    k.Request.ConstructionType = FloorConstruction;
    SetPanelSizes(c);
    return k;
}

// Coverings are rated on the slab the published improvements were measured on.
CalibrationCase Covering(const ShippedRecords& r, const std::string& covering)
{
    // Every covering is rated on the 140 mm dense concrete slab.
    return Floor(r, "Dense concrete 140 mm", covering);
}

using Builder = std::function<CalibrationCase(const ShippedRecords&)>;

const std::map<std::string, Builder>& Builders()
{
    // Built once on the first call; std::map keeps the ids sorted, so "calcium_silicate_175" comes
    // first in CalibrationCaseIds.
    static const std::map<std::string, Builder> builders = {
        {"float_4", [](const ShippedRecords& r) { return Glazing(r, "Float glass 4 mm"); }},
        {"float_6", [](const ShippedRecords& r) { return Glazing(r, "Float glass 6 mm"); }},
        {"float_8", [](const ShippedRecords& r) { return Glazing(r, "Float glass 8 mm"); }},
        {"float_10", [](const ShippedRecords& r) { return Glazing(r, "Float glass 10 mm"); }},
        {"float_12", [](const ShippedRecords& r) { return Glazing(r, "Float glass 12 mm"); }},
        {"igu_4_12_4",
         [](const ShippedRecords& r) { return Glazing(r, "Float glass 4 mm", "Float glass 4 mm", 0.012); }},
        {"igu_6_12_6",
         [](const ShippedRecords& r) { return Glazing(r, "Float glass 6 mm", "Float glass 6 mm", 0.012); }},
        {"igu_6_16_4",
         [](const ShippedRecords& r) { return Glazing(r, "Float glass 6 mm", "Float glass 4 mm", 0.016); }},
        {"igu_8_12_4",
         [](const ShippedRecords& r) { return Glazing(r, "Float glass 8 mm", "Float glass 4 mm", 0.012); }},
        {"igu_10_12_6",
         [](const ShippedRecords& r) { return Glazing(r, "Float glass 10 mm", "Float glass 6 mm", 0.012); }},
        {"gypsum_12_5", [](const ShippedRecords& r) { return SingleWall(r, StandardBoard); }},
        {"steel_stud_1_1",
         [](const ShippedRecords& r) {
             // Frame fields in order: depth, spacing, connection, absorber name, absorber
             // thickness; here a 50 mm frame at 600 mm with 40 mm of wool.
             return BoardWall(r, 1, {0.05, 0.6, SteelStud, "Mineral wool slab 40 mm, 30 kg/m3", 0.04});
         }},
        {"steel_stud_2_2",
         [](const ShippedRecords& r) {
             return BoardWall(r, 2, {0.075, 0.6, SteelStud, "Mineral wool slab 60 mm, 40 kg/m3", 0.06});
         }},
        {"double_steel_stud_2_2",
         [](const ShippedRecords& r) {
             return BoardWall(r, 2, {0.105, 0.6, DoubleSteelStud, "Mineral wool slab 40 mm, 30 kg/m3", 0.08});
         }},
        {"timber_stud_1_1",
         [](const ShippedRecords& r) {
             return BoardWall(r, 1, {0.09, 0.6, TimberStud, "Glass wool roll 100 mm, 12 kg/m3", 0.09});
         }},
        {"timber_stud_2_2",
         [](const ShippedRecords& r) {
             return BoardWall(r, 2, {0.09, 0.6, TimberStud, "Glass wool roll 100 mm, 12 kg/m3", 0.09});
         }},
        {"double_timber_stud_2_2",
         [](const ShippedRecords& r) {
             // The double timber frame is 200 mm deep with 180 mm of absorber.
             return BoardWall(r, 2, {0.2, 0.6, DoubleTimberStud, "Glass wool roll 100 mm, 12 kg/m3", 0.18});
         }},
        {"concrete_140", [](const ShippedRecords& r) { return SingleWall(r, "Dense concrete 140 mm"); }},
        {"concrete_200", [](const ShippedRecords& r) { return SingleWall(r, "Dense concrete 200 mm"); }},
        {"calcium_silicate_175",
         [](const ShippedRecords& r) { return SingleWall(r, "Calcium silicate masonry 175 mm"); }},
        {"slab_140", [](const ShippedRecords& r) { return Floor(r, "Dense concrete 140 mm"); }},
        {"slab_200", [](const ShippedRecords& r) { return Floor(r, "Dense concrete 200 mm"); }},
        {"screed_50_mineral_wool",
         [](const ShippedRecords& r) {
             return Covering(r, "Sand-cement screed 50 mm on 25 mm mineral wool impact board");
         }},
        {"screed_65_eps",
         [](const ShippedRecords& r) {
             return Covering(r, "Sand-cement screed 65 mm on 30 mm elastified polystyrene");
         }},
        {"screed_50_eps",
         [](const ShippedRecords& r) {
             return Covering(r, "Sand-cement screed 50 mm on 20 mm elastified polystyrene");
         }},
        {"laminate_8_foam",
         [](const ShippedRecords& r) {
             return Covering(r, "Laminate flooring 8 mm on 2 mm polyethylene foam");
         }},
        {"oak_14_foam",
         [](const ShippedRecords& r) {
             return Covering(r, "Engineered oak flooring 14 mm on 3 mm polyethylene foam");
         }},
        {"cushioned_vinyl_3_5",
         [](const ShippedRecords& r) { return Covering(r, "Cushioned vinyl 3.5 mm"); }},
    };
    return builders;
}

} // namespace

std::vector<std::string> CalibrationCaseIds()
{
    std::vector<std::string> ids;
    for (const auto& [id, builder] : Builders())
        ids.push_back(id);
    return ids;
}

CalibrationCase BuildCalibrationCase(const std::string& id, const ShippedRecords& records)
{
    // An unknown id throws with the id in the message rather than building a default case.
    const auto found = Builders().find(id);
    if (found == Builders().end())
        throw std::out_of_range("No construction is built for the calibration row \"" + id + "\"");
    return found->second(records);
}
