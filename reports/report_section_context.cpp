/*
 * Builds and serves the per-picture values of a cross-section. MakeSectionContext converts each
 * layer and the cavities, absorbers, joists, covering and total depth from metres to whole
 * millimetres, once per picture. The painters then read these values and move X or Y. The
 * accessors clamp panel, layer and cavity numbers into range, and the text helpers format lengths
 * in the report's unit and decimal separator.
 */
#include "reports/report_section_context.h"

#include "reports/report_numbers.h"
#include "reports/section_profiles.h"
#include "reports/section_scale.h"

#include "engine/panel_properties.h"

#include <algorithm>

using CrossSectionScale::Linings;
using CrossSectionScale::Pixels;

int SectionMm(double metres)
{
    return CrossSectionScale::Millimetres(metres);
}

const TMultiLayer& ReportSectionContext::Panel(int p) const
{
    // Panels are numbered from 1 and clamped to 1..7, so 0 reads panel 1 and 9 reads panel 7.
    return Report.Construction.Panels[static_cast<std::size_t>(std::clamp(p, 1, 7) - 1)];
}

const TPlate& ReportSectionContext::Layer(int p, int l) const
{
    return Panel(p).Layers[static_cast<std::size_t>(std::clamp(l, 1, 6) - 1)];
}

const TCavity& ReportSectionContext::Cavity(int k) const
{
    // Cavities are numbered from 0 and clamped to 0..7.
    return Report.Construction.Cavities[static_cast<std::size_t>(std::clamp(k, 0, 7))];
}

int ReportSectionContext::Extent(int p, int l) const
{
    // The tables are indexed without clamping, so p must be 1..7 and l 1..6. Row and column 0 are
    // never written and stay zero.
    const auto pi = static_cast<std::size_t>(p);
    const auto li = static_cast<std::size_t>(l);
    return LayerLinings[pi][li] * LayerThickness[pi][li];
}

int ReportSectionContext::LyingPeriods(int period) const
{
    if (period <= 0)
        return 1;
    // Example: height 300 and a period of 100 give min(900/100, 480/100) = min(9, 4) = 4 periods.
    return std::clamp(std::min((3 * SectionHeight) / period, LyingRight() / period), 1, 22);
}

std::string ReportSectionContext::LengthText(double metres) const
{
    const TReportUnits& u = Report.Units;
    return ReportFixed(metres * u.LengthFactor, 5, u.ThicknessDecimals, Report.DecimalSeparator) +
           Report.Texts.txtUnitThickness;
}

std::string ReportSectionContext::CavityText(double metres) const
{
    return ReportGeneral(metres * Report.Units.LengthFactor, 3, Report.DecimalSeparator) +
           Report.Texts.txtUnitThickness;
}

std::string ReportSectionContext::ProfileText(double metres) const
{
    const TReportUnits& u = Report.Units;
    // One decimal fewer: with 2 thickness decimals, a profile size prints with 1.
    return ReportFixed(metres * u.LengthFactor, 7, u.ThicknessDecimals - 1, Report.DecimalSeparator);
}

ReportSectionContext MakeSectionContext(const TConstructionReport& report, int sectionHeight)
{
    ReportSectionContext c{report, sectionHeight};
    const TConstruction& k = report.Construction;
    for (int p = 1; p <= 7; ++p)
        for (int l = 1; l <= 6; ++l) {
            const TPlate& layer = c.Layer(p, l);
            c.LayerThickness[static_cast<std::size_t>(p)][static_cast<std::size_t>(l)] =
                SectionMm(SheetThickness(layer));
            c.LayerLinings[static_cast<std::size_t>(p)][static_cast<std::size_t>(l)] =
                Linings(layer.NumberOfLinings);
        }
    const TReportSectionInputs& in = report.Section;
    const TCrossSectionAssemblies& a = in.Assemblies;
    c.ProfileHeight = ProfileAllowance(c.Layer(1, 1));
    c.WallCavityDepth = SectionMm(a.Wall.FirstCavityDepth);
    // The frame air gap is capped at 600 mm in the picture. The joist and total depths replace the
    // true gap with this capped one, so a 1 m gap draws as 600 mm.
    c.FrameGap = std::min(SectionMm(in.FrameAirgap), 600);
    c.GlazingGap1 = SectionMm(a.GlazingTriple.FirstCavityDepth);
    c.GlazingGap2 = SectionMm(a.GlazingTriple.SecondCavityDepth);
    c.Cavity1Depth = SectionMm(k.Cavities[1].D);
    c.Cavity3Depth = SectionMm(k.Cavities[3].D);
    c.Cavity4Depth = SectionMm(k.Cavities[4].D);
    c.Absorber0Thickness = SectionMm(k.Cavities[0].Absorber.Thickness);
    c.Absorber1Thickness = SectionMm(k.Cavities[1].Absorber.Thickness);
    c.FacingThickness = SectionMm(k.FacingMaterial.Thickness);
    c.JoistDepth = SectionMm(in.FloorJoistDepth - in.FrameAirgap) + c.FrameGap;
    c.JoistDepth2 = SectionMm(in.FloorJoistDepth2);
    c.JoistWidth = SectionMm(k.Joists[0].Width);
    c.JoistSpacing = Pixels(a.Lying.FirstCavitySpacing, 500);
    c.CoverThickness = SectionMm(k.CurrentFloorCover.Thickness);
    // The underlay counts only when the cover has one; otherwise it is 0.
    c.UnderlayThickness = k.CurrentFloorCover.Underlay ? SectionMm(k.CurrentFloorCover.UnderlayThickness) : 0;
    const bool triple =
        report.DrawKind == DrawKinds::TripleCeiling || report.DrawKind == DrawKinds::TripleFloor;
    // Triple ceilings and floors use the triple assembly's thickness. For example, a 0.4 m total
    // with a 0.2 m gap draws 200 + 200 = 400 mm.
    const double total = triple ? a.LyingTriple.Thickness : a.Lying.Thickness;
    c.FloorDepthTotal = SectionMm(total - in.FrameAirgap) + c.FrameGap;
    return c;
}
