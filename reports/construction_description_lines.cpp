/*
 * Draws the construction-description block of a construction report onto a page canvas.
 * PrintConstructionDescription builds a temporary DescriptionWriter over the canvas, report and
 * page. Write then draws the heading and, chosen by the report's DrawKind, the panel layer lines
 * and the cavity, joist, floor-cover, rain, facing and resonance lines, and ends with a
 * size-and-mass line. Every line is placed on a grid whose rows come from DescriptionLineY, so
 * each helper only picks a row number and an x. The helpers share the canvas font: several switch
 * to the narrow face and leave it set, and Write restores the regular face at the end.
 */
#include "reports/construction_description_lines.h"

#include "reports/report_numbers.h"

#include "engine/panel_properties.h"
#include "engine/rain_records.h"
#include "engine/text_helpers.h"
#include "widgets/qt_text.h"

#include <cmath>

namespace {

// A cavity Connection of this value makes the ceiling cavity print as a cushion line with core
// material data, instead of frame spacing and absorber.
constexpr int PolystyreneCushion = 30;
// Fixed rain used for rain type 2 in RainLine in place of the construction's laboratory drops;
// each value is scaled by the report's unit factor before printing.
constexpr double XanRainRate = 70;         // mm/h
constexpr double XanDropDiameter = 0.0058; // m
constexpr double XanRainVelocity = 7.5;    // m/s

// Draws the lines of one report in its grid.
class DescriptionWriter {
  public:
    // Holds only references, so the canvas, report and page must outlive the writer;
    // PrintConstructionDescription uses it as a temporary within a single call.
    DescriptionWriter(TPageCanvas& canvas, const TConstructionReport& report, const TReportPage& page)
        : canvas_(canvas), r_(report), t_(report.Texts), u_(report.Units), page_(page),
          sep_(report.DecimalSeparator)
    {
    }

    void Write();

  private:
    // Row n of the grid. Rows are 33 apart, so row 13 sits 429 below row 0.
    int LineY(int n) const { return DescriptionLineY(page_, n); }
    // Formats with sep_, so every number in the description uses the report's decimal separator.
    std::string Fixed(double value, int precision, int decimals) const
    {
        return ReportFixed(value, precision, decimals, sep_);
    }
    std::string General(double value, int precision) const { return ReportGeneral(value, precision, sep_); }
    // The narrow face is for the dense description lines; Regular switches back to Tahoma.
    void Narrow() { canvas_.Font.Name = QStringLiteral("Arial Narrow"); }
    void Regular() { canvas_.Font.Name = QStringLiteral("Tahoma"); }

    std::string LayerText(const TPlate& layer) const;
    std::string LayerProperties(const TPlate& layer) const;
    void PanelLayerLines(int panel, int shift);
    void CavityLine(const TCavity& cavity, const std::string& frameType, double studSpacing, int decimals,
                    int line);
    void CushionLine(const TCavity& cavity, const std::string& frameType, int line);
    void JoistLine();
    void FloorCoverLines();
    void RainLine();
    void FacingLine();
    void Resonances(int line, double f1);
    void Resonances(int line, double f1, double f2);
    void ClosingLine();

    TPageCanvas& canvas_;
    const TConstructionReport& r_;
    const TInterfaceTexts& t_;
    const TReportUnits& u_;
    const TReportPage& page_;
    char sep_;
};

std::string DescriptionWriter::LayerText(const TPlate& layer) const
{
    return "+  " + std::to_string(layer.NumberOfLinings) + " x " +
           Fixed(SheetThickness(layer) * u_.LengthFactor, 7, u_.ThicknessDecimals) + t_.txtUnitThickness +
           StripLeadingNumber(layer.Name);
}

// Material data from side A only: density, Young's modulus divided by 1e9 after the unit factor,
// loss factor at 500 Hz with the partition's edge damping, surface mass and critical frequency,
// all in one bracket.
std::string DescriptionWriter::LayerProperties(const TPlate& layer) const
{
    const TSheetMaterial& side = layer.SideA;
    return " (\u03C1:" + General(side.Density * u_.DensityFactor, 4) + t_.txtUnitDensity +
           ",E:" + General(side.YoungsModulus * u_.ModulusFactor / 1e9, 2) + t_.txtUnitModulus +
           ",\u03B7:" + Fixed(PlateLossFactor(layer, 500, r_.Construction.Partition.EdgeDamping), 4, 2) +
           ", \u03C1s:" + General(SheetSurfaceMass(side) * u_.SurfaceMassFactor, 3) + t_.txtUnitSurfaceMass +
           ", fc:" + Fixed(SheetCriticalFrequency(side), 4, 0) + " Hz" + ")";
}

// Draws a panel heading and up to six layers in three rows: layers at indices 0, 2 and 4 go at
// Left+90, the others at Left+1000. Panel 1 uses rows 3 to 5, panel 2 rows 7 to 9 and panel 3 rows
// 11 to 13. Glazing passes panels 5 to 7 with shift 4, which lands them in those same rows. The
// heading and the first layer share a row.
void DescriptionWriter::PanelLayerLines(int panel, int shift)
{
    Narrow();
    // panel is 1-based, so glazing's 5 to 7 read Panels[4] to Panels[6].
    const TMultiLayer& layers = r_.Construction.Panels[static_cast<std::size_t>(panel - 1)];
    // A panel number outside the name table gets an empty heading instead of an out-of-range read.
    const std::string heading =
        panel >= TPanelNames::First && panel <= TPanelNames::Last ? t_.PanelNames[panel] : "";
    canvas_.TextOut(page_.Left, LineY(4 * panel - 4 * shift - 1), Q(heading));
    const bool glazing = r_.DrawKind == DrawKinds::Glazing;
    for (int k = 1; k <= 3; ++k) {
        const int y = LineY(4 * panel + k - 2 - 4 * shift);
        const TPlate& odd = layers.Layers[static_cast<std::size_t>(2 * k - 2)];
        const TPlate& even = layers.Layers[static_cast<std::size_t>(2 * k - 1)];
        const bool evenHasSheets = even.NumberOfLinings > 0;
        if (odd.NumberOfLinings > 0) {
            std::string line = LayerText(odd);
            // Turns the leading '+' of the very first layer into ':', so the line reads on from
            // the panel heading on the same row.
            if (panel == 1 && k == 1)
                line = ":" + line.substr(1);
            // For a glazing elastic core, drops the first ')' in the text and appends the core
            // thickness and a new ')'. When the name has a bracket, the core thickness ends up
            // inside it.
            if (glazing && odd.Sort == MatType::ElasticCore) {
                if (const auto bracket = line.find(')'); bracket != std::string::npos)
                    line.erase(bracket, 1);
                line += "-" + General(odd.Core.T * u_.LengthFactor, 3) + t_.txtUnitThickness + ")";
            }
            const std::string properties = LayerProperties(odd);
            // Material data is added only when it fits within LayerLineLimit. A left-column line
            // with no right-hand neighbour gets it regardless, since nothing on that row can
            // overlap it.
            if (canvas_.TextWidth(Q(properties + line)) < LayerLineLimit || !evenHasSheets)
                line += properties;
            canvas_.TextOut(page_.Left + 90, y, Q(line));
        }
        if (evenHasSheets) {
            std::string line = LayerText(even);
            const std::string properties = LayerProperties(even);
            if (canvas_.TextWidth(Q(properties + line)) < LayerLineLimit)
                line += properties;
            canvas_.TextOut(page_.Left + 1000, y, Q(line));
        }
    }
    Regular();
}

// Prints the frame type and the stud spacing rounded to a whole display unit. When an absorber is
// installed, it adds the absorber's description, its thickness to `decimals`, its density and its
// flow resistivity. Leaves the narrow font set.
void DescriptionWriter::CavityLine(const TCavity& cavity, const std::string& frameType, double studSpacing,
                                   int decimals, int line)
{
    Narrow();
    std::string text = t_.txtCavity + ":  " + frameType + ": " + t_.txtStudSpacing + " " +
                       std::to_string(ReportRound(studSpacing * u_.LengthFactor)) + t_.txtUnitThickness;
    const TInfill& absorber = cavity.Absorber;
    if (absorber.Installed) {
        text += ", " + t_.txtInfill + "  " + absorber.Description + "  " + t_.txtThickness + "  " +
                Fixed(absorber.Thickness * u_.LengthFactor, 4, decimals) + t_.txtUnitThickness;
        text += " (\u03C1:" + General(absorber.Density * u_.DensityFactor, 3) + t_.txtUnitDensity +
                ", Rf:" + General(absorber.FlowResistivity, 6) + " " + t_.txtUnitFlowResistivity + " )";
    }
    canvas_.TextOut(page_.Left, LineY(line), Q(text));
}

// For the polystyrene-cushion connection: prints the cavity core's density, modulus and loss
// factor in place of spacing and absorber.
void DescriptionWriter::CushionLine(const TCavity& cavity, const std::string& frameType, int line)
{
    Narrow();
    const TCoreMaterial& core = cavity.Core;
    const std::string text = t_.txtCavity + ":  " + frameType + ": " +
                             " (\u03C1:" + General(core.Density * u_.DensityFactor, 4) + t_.txtUnitDensity +
                             ",E:" + General(core.E * u_.ModulusFactor / 1e9, 2) + t_.txtUnitModulus +
                             ",\u03B7:" + Fixed(core.eta, 4, 2) + ")";
    canvas_.TextOut(page_.Left, LineY(line), Q(text));
}

// Only the first joist is described, always on row 6.
void DescriptionWriter::JoistLine()
{
    Narrow();
    const TJoist& joist = r_.Construction.Joists[0];
    const int d = u_.ThicknessDecimals;
    const std::string& unit = t_.txtUnitThickness;
    const std::string text =
        t_.txtJoists + ":  " + Fixed(joist.Width * u_.LengthFactor, 7, d) + unit + "x" +
        Fixed(joist.Depth * u_.LengthFactor, 7, d) + unit + " @ " +
        std::to_string(ReportRound(joist.Spacing * u_.LengthFactor)) + unit + "  (" +
        Fixed(joist.Density * u_.DensityFactor, 7, d) + t_.txtUnitDensityBracketed + ", " +
        t_.txtYoungsModulus + "=" + Fixed(joist.Modulus * u_.ModulusFactor / 1e9, 7, 0) +
        t_.txtUnitModulusBracketed + ", " + t_.txtDamping + "=" + Fixed(joist.Eta, 7, 2) + ")";
    canvas_.TextOut(page_.Left, LineY(6), Q(text));
}

// Row 2 gets the cover's name at the left and, for a calculated cover, its data from 1.3 ×
// Column2. A measured cover shows up to 80 characters and no detail. A calculated cover cuts names
// longer than 35 characters and adds "...".
void DescriptionWriter::FloorCoverLines()
{
    Narrow();
    const TFloorCover& cover = r_.Construction.CurrentFloorCover;
    const std::string name = cover.Name.str();
    std::string main;
    std::string detail;
    if (cover.Source == OrvelDataSource::Measured) {
        main = CutToLength(name, 80) + " (" + t_.txtMeasured + ")";
    } else {
        main = Utf8Length(name) > 35 ? CutToLength(name, 35) + "..." : name;
        const int d = u_.ThicknessDecimals;
        const std::string th = "Th:" + Fixed(cover.Thickness * u_.LengthFactor, 4, 1) + t_.txtUnitThickness;
        const std::string rho =
            "\u03C1:" + Fixed(cover.Density * u_.DensityFactor, 6, d - 1) + t_.txtUnitDensity;
        const std::string e =
            "E:" + Fixed(cover.ElasticModulus * u_.ModulusFactor / 1e9, 6, d + 2) + t_.txtUnitModulus;
        const std::string eta = "\u03B7:" + Fixed(cover.Damping, 6, d + 1);
        const std::string uth =
            "Th:" + Fixed(cover.UnderlayThickness * u_.LengthFactor, 4, 1) + t_.txtUnitThickness;
        // The underlay modulus is divided by 1e6 and printed with the core-modulus unit, unlike
        // the 1e9 used for the cover's own modulus.
        const std::string ue = "E:" + Fixed(cover.UnderlayElasticModulus * u_.ModulusFactor / 1e6, 6, d + 2) +
                               t_.txtUnitCoreModulus;
        const std::string ueta = "\u03B7:" + Fixed(cover.UnderlayDamping, 6, d + 1);
        // Category picks the detail. Categories 1 or 2 with an underlay show density and underlay.
        // Categories 1 to 6 without an underlay show modulus and loss factor. Categories 3 to 6
        // with an underlay add the underlay to those. Any other category leaves the detail empty,
        // so only the name prints.
        const auto category = static_cast<std::size_t>(cover.Category);
        const std::string c = category < r_.FloorCategoryNames.size() ? r_.FloorCategoryNames[category] : "";
        const std::string underlay = "," + t_.txtUnderlay + ":" + uth + "," + ue + "," + ueta;
        const std::string start = " (" + t_.txtCalculated + "," + c + ":" + th + ",";
        const int n = static_cast<int>(cover.Category);
        if ((n == 1 || n == 2) && cover.Underlay)
            detail = start + rho + underlay + ")";
        else if (n >= 1 && n <= 6 && !cover.Underlay)
            detail = start + e + "," + eta + ")";
        else if (n >= 3 && n <= 6 && cover.Underlay)
            detail = start + e + "," + eta + underlay + ")";
    }
    canvas_.TextOut(page_.Left, LineY(2), Q(t_.txtFloorCover + ": " + main));
    canvas_.TextOut(ReportRound(1.3 * page_.Column2()), LineY(2), Q(detail));
    Regular();
}

void DescriptionWriter::RainLine()
{
    Narrow();
    const TConstruction& c = r_.Construction;
    const int d = u_.ThicknessDecimals - 1;
    auto laboratoryTail = [&](const std::string& rate, const std::string& diameter,
                              const std::string& velocity) {
        return ": " + t_.txtRainfall + " " + rate + " " + t_.txtUnitRainfallRate + ", " + t_.txtDropDiameter +
               " " + diameter + t_.txtUnitThickness + ", " + t_.txtRainVelocity + " " + velocity + " " +
               t_.txtUnitVelocity;
    };
    std::string text;
    switch (c.CurrentRainFall.TypeOfRain) {
    case 0:
        text = t_.txtNaturalRain + ": " + t_.txtRainfall + " " +
               Fixed(ReportRound(c.CurrentRainFall.RainfallRate * u_.RainfallRateFactor), 5, d) + " " +
               t_.txtUnitRainfallRate;
        break;
    case 1: {
        const TRainDrops& drops = c.LaboratoryRainDrops;
        text = t_.txtLaboratoryRainfallISO14018 +
               laboratoryTail(Fixed(ReportRound(drops.Rate * u_.RainfallRateFactor), 5, d),
                              Fixed(ReportRound(drops.Diameter * u_.LengthFactor), 5, d),
                              General(ReportRound(drops.Velocity * u_.VelocityFactor), 15));
        break;
    }
    case 2:
        text = t_.txtXANRain + laboratoryTail(General(ReportRound(XanRainRate * u_.RainfallRateFactor), 15),
                                              General(ReportRound(XanDropDiameter * u_.LengthFactor), 15),
                                              General(ReportRound(XanRainVelocity * u_.VelocityFactor), 15));
        break;
    default:
        break;
    }
    canvas_.TextOut(page_.Left, LineY(2), Q(text));
}

void DescriptionWriter::FacingLine()
{
    Narrow();
    const TFacingMaterial& facing = r_.Construction.FacingMaterial;
    canvas_.TextOut(page_.Left, LineY(13),
                    Q(t_.txtAbsorptiveFacing + ": " + facing.Description + " " + t_.txtThickness + " " +
                      Fixed(facing.Thickness * u_.LengthFactor, 4, 0) + t_.txtUnitThickness));
}

void DescriptionWriter::Resonances(int line, double f1)
{
    // Skips the line when the resonance is zero, negative, infinite or NaN; RoofResonance returns
    // 0 for a cavity it cannot rate.
    if (!std::isfinite(f1) || f1 <= 0)
        return;
    canvas_.TextOut(page_.Left, LineY(line),
                    Q(t_.txtMassAirMassResonantFrequency + " =" + Fixed(f1, 4, 0) + " Hz"));
}

void DescriptionWriter::Resonances(int line, double f1, double f2)
{
    // Both frequencies must be valid; one bad value suppresses the whole line.
    if (!std::isfinite(f1) || f1 <= 0 || !std::isfinite(f2) || f2 <= 0)
        return;
    canvas_.TextOut(
        page_.Left, LineY(line),
        Q(t_.txtMassAirMassResonantFrequency + " =" + Fixed(f1, 4, 0) + " Hz , " + Fixed(f2, 4, 0) + " Hz"));
}

// The mass-air-mass resonance of a roof over its ceiling, as the joisted floor model
// takes it: 100.555/√(m'·d) with an empty cavity, 85/√(m'·d) with an absorber, m' the
// reduced surface mass of the two leaves and d the cavity depth.
double RoofResonance(const TDoublePanel& roof, bool absorberInstalled)
{
    // Example: leaves with surface masses 20 and 10 give m' = 2·20·10/30 ≈ 13.3. With d = 0.2 the
    // product is 2.67 and its root is 1.63, so the result is 61.6 Hz with an empty cavity and 52.0
    // Hz with an absorber.
    const double m1 = SurfaceMass(roof.Panel1);
    const double m2 = SurfaceMass(roof.Panel2);
    const double massDepth = 2.0 * m1 * m2 / (m1 + m2) * roof.Cavity.D;
    // A zero or NaN product returns 0, which Resonances then skips; both masses being zero gives
    // 0/0, which is NaN.
    if (!(massDepth > 0))
        return 0;
    return (absorberInstalled ? 85.0 : 100.555) / std::sqrt(massDepth);
}

// Double roofs print the partition size on row 9 with no mass. When the rain output is a pressure
// level, they add the receiving room's volume and ReverberationTimes[1] on row 10. Every other
// kind prints size and construction mass on row 13. Both branches use Column3.
void DescriptionWriter::ClosingLine()
{
    const TConstruction& c = r_.Construction;
    const int x = page_.Column3();
    if (r_.DrawKind == DrawKinds::DoubleRoof) {
        canvas_.TextOut(x, LineY(9), Q(r_.PartitionSizeText));
        if (c.CurrentRainFall.RainOutPut == RainPressureLevel)
            canvas_.TextOut(x, LineY(10),
                            Q(t_.txtRoomVolume + " " +
                              General(ReportRound(c.ReceivingRoom.Volume * u_.VolumeFactor), 15) +
                              t_.txtUnitVolume + ", " + t_.txtReveberationTime + " " +
                              General(c.ReceivingRoom.ReverberationTimes[1], 15) + " s"));
        return;
    }
    canvas_.TextOut(x, LineY(13),
                    Q(r_.PartitionSizeText + "; " + t_.txtMass +
                      Fixed(r_.Result.ConstructionMass * u_.SurfaceMassFactor, 6, 1) +
                      t_.txtUnitSurfaceMass));
}

void DescriptionWriter::Write()
{
    const TConstruction& c = r_.Construction;
    const TCalculationResult& result = r_.Result;
    const std::array<std::string, 4>& frames = r_.FrameTypeNames;
    const int d = u_.ThicknessDecimals;

    // The heading is 11-point bold underlined; every line below it is 8 point.
    canvas_.Font.Size = 11;
    canvas_.Font.Bold = true;
    canvas_.Font.Underline = true;
    canvas_.TextOut(page_.Left, DescriptionHeadingY(page_), Q(t_.txtSystemDescription));
    canvas_.Font.Size = 8;
    canvas_.Font.Bold = false;
    canvas_.Font.Underline = false;

    const bool facing = c.FacingMaterial.Applied;
    auto facingLine = [&] {
        if (facing)
            FacingLine();
    };
    auto wallCavity = [&] {
        // The wall cavity takes its stud spacing from the first calculated double panel, not from
        // Cavities[0]. It prints the absorber thickness with one decimal fewer than the layers.
        CavityLine(c.Cavities[0], frames[0], result.DoublePanels[0].Cavity.StudSpacing, d - 1, 6);
    };
    auto wallCavity2 = [&] { CavityLine(c.Cavities[1], frames[1], c.Cavities[1].StudSpacing, d - 1, 10); };
    // Ceiling cavities are Cavities[3] and [4], with frame names [2] and [3]. The
    // polystyrene-cushion connection switches to the core-data line.
    auto ceilingCavity = [&] {
        if (c.Cavities[3].Connection == PolystyreneCushion)
            CushionLine(c.Cavities[3], frames[2], 6);
        else
            CavityLine(c.Cavities[3], frames[2], c.Cavities[3].StudSpacing, 0, 6);
    };
    auto ceilingCavity2 = [&] { CavityLine(c.Cavities[4], frames[3], c.Cavities[4].StudSpacing, 0, 10); };

    // Rows used: layers 3 to 13, floor cover or rain on 2, joists and the first cavity on 6, the
    // second cavity and double-panel resonances on 10, and triple-panel resonances and the facing
    // on 13. Kinds not listed print only the closing line.
    switch (r_.DrawKind) {
    case DrawKinds::SingleWall:
    case DrawKinds::SingleCeiling:
        PanelLayerLines(1, 0);
        facingLine();
        break;
    case DrawKinds::SingleFloor:
        PanelLayerLines(1, 0);
        FloorCoverLines();
        facingLine();
        break;
    case DrawKinds::SingleRoof:
        PanelLayerLines(1, 0);
        JoistLine();
        RainLine();
        facingLine();
        break;
    case DrawKinds::DoubleWall:
        PanelLayerLines(1, 0);
        PanelLayerLines(2, 0);
        wallCavity();
        Resonances(10, result.DoublePanels[0].MassAirMassResonance);
        facingLine();
        break;
    case DrawKinds::DoubleCeiling:
        PanelLayerLines(1, 0);
        PanelLayerLines(2, 0);
        ceilingCavity();
        Resonances(10, result.DoublePanels[1].MassAirMassResonance);
        facingLine();
        break;
    case DrawKinds::DoubleFloor:
        PanelLayerLines(1, 0);
        PanelLayerLines(2, 0);
        FloorCoverLines();
        ceilingCavity();
        Resonances(10, result.DoublePanels[1].MassAirMassResonance);
        facingLine();
        break;
    case DrawKinds::Glazing:
        // Glazing type 1 adds a second pane and its resonance. Type 2 adds a second and a third
        // pane and two resonances. Any other type shows the first pane only. Glazing never prints
        // a facing line.
        PanelLayerLines(5, 4);
        if (r_.GlazingType == 1) {
            PanelLayerLines(6, 4);
            Resonances(13, result.DoublePanels[0].MassAirMassResonance);
        } else if (r_.GlazingType == 2) {
            PanelLayerLines(6, 4);
            PanelLayerLines(7, 4);
            Resonances(13, result.TriplePanels[0].MassAirMassResonance1,
                       result.TriplePanels[0].MassAirMassResonance2);
        }
        break;
    case DrawKinds::DoubleRoof:
        PanelLayerLines(1, 0);
        JoistLine();
        RainLine();
        facingLine();
        PanelLayerLines(2, 0);
        ceilingCavity();
        // The roof resonance is computed here from the second double panel and the ceiling
        // cavity's absorber, not read from the result.
        Resonances(10, RoofResonance(result.DoublePanels[1], c.Cavities[3].Absorber.Installed));
        break;
    case DrawKinds::TripleWall:
        PanelLayerLines(1, 0);
        PanelLayerLines(2, 0);
        PanelLayerLines(3, 0);
        wallCavity();
        wallCavity2();
        Resonances(13, result.TriplePanels[1].MassAirMassResonance1,
                   result.TriplePanels[1].MassAirMassResonance2);
        facingLine();
        break;
    case DrawKinds::Porous:
        // A porous construction always prints its facing, whatever FacingMaterial.Applied holds.
        FacingLine();
        break;
    case DrawKinds::TripleCeiling:
    case DrawKinds::TripleFloor:
        PanelLayerLines(1, 0);
        PanelLayerLines(2, 0);
        PanelLayerLines(3, 0);
        if (r_.DrawKind == DrawKinds::TripleFloor)
            FloorCoverLines();
        ceilingCavity();
        ceilingCavity2();
        Resonances(13, result.TriplePanels[2].MassAirMassResonance1,
                   result.TriplePanels[2].MassAirMassResonance2);
        facingLine();
        break;
    default:
        break;
    }
    // Regular afterwards also resets the face that helpers left narrow.
    Narrow();
    ClosingLine();
    Regular();
}

} // namespace

int DescriptionLineY(const TReportPage& page, int n)
{
    // Example: with BottomOffset 0, row 6 is at 1235 + 198 = 1433.
    return 1235 - page.BottomOffset + ReportRound(3.3 * n * 10);
}

int DescriptionHeadingY(const TReportPage& page)
{
    // The heading is 20 below row 0, which puts it between row 0 and row 1.
    return DescriptionLineY(page, 0) + 20;
}

void PrintConstructionDescription(TPageCanvas& canvas, const TConstructionReport& report,
                                  const TReportPage& page)
{
    DescriptionWriter(canvas, report, page).Write();
}
