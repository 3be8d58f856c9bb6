// Input checks before a calculation: a dimension outside its plausible range is refused
// with a message naming it and the field goes back to the last valid value, shown as the
// page shows it; an air gap narrower than its ceiling mounts is raised to what fits.

#include "app/dialog_fields.h"
#include "app/frame_page.h"
#include "app/gathered_inputs.h"

#include "app/controls.h"
#include "app/glazing_page.h"
#include "app/main_window.h"
#include "app/leak_page.h"
#include "widgets/message_box.h"
#include "widgets/qt_text.h"
#include "app/message_box_notifier.h"
#include "app/panel_page.h"
#include "app/program_settings.h"

#include "engine/display_units.h"
#include "engine/input_ranges.h"
#include "engine/leak_models.h"
#include "engine/interface_texts.h"
#include "engine/number_format.h"
#include "engine/panel_properties.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <algorithm>
#include <tuple>
#include <cmath>

namespace {

constexpr double LayerFallback = 0.01; // a layer that never had a valid thickness
constexpr double MountClearance = 0.001;

QString MustBePositive(const std::string& what, const TInterfaceTexts& texts)
{
    return Q(what).trimmed() + Q(texts.txtMustGreaterThanZero);
}

// How the ceiling mounts of the first frame page take room from the air gap when the
// joist depth follows it: the connection's width, the name in the message, whether a gap
// of exactly that width passes, and whether a refused gap is raised just past the width
// (floor, roof) or goes back to the last valid gap.
struct MountRule {
    int Code;
    const std::string TInterfaceTexts::*Name;
    bool ZeroPasses;
    bool RaiseFloor;
    bool RaiseRoof;
};
const MountRule MountRules[] = {
    {1, &TInterfaceTexts::txtConnSolidJoistTimberTwinaplate, false, false, false},
    {2, &TInterfaceTexts::txtConnSuspendedLightSteelGrid, true, true, true},
    {4, &TInterfaceTexts::txtConnResilientClipChannel, true, true, true},
    {10, &TInterfaceTexts::txtConnRubberIsolationClip, true, true, true},
    {7, &TInterfaceTexts::txtConnSeparateJoists, false, true, false},
    {17, &TInterfaceTexts::txtZGirtJoists, false, false, false},
};

} // namespace

QString LengthUnitText(const TInterfaceTexts& texts)
{
    return " " + Q(texts.txtUnitThickness).trimmed();
}

QString RangeRefusal(const std::string& name, const TInputRange& range, double metres,
                     const TDisplayUnits& units, const TInterfaceTexts& texts)
{
    const QString what = Q(name).trimmed();
    if (std::isfinite(metres) && metres <= range.Lowest && range.Lowest == 0 && !range.LowestAllowed)
        return MustBePositive(name, texts);
    if (std::isfinite(metres) && metres < range.Lowest + RangeTolerance)
        return what + " must be at least " +
               FiniteGeneralText(range.Lowest * units.LengthFactor, 4, units.DecimalSeparator) +
               LengthUnitText(texts);
    return what + " must be at most " +
           FiniteGeneralText(range.Highest * units.LengthFactor, 4, units.DecimalSeparator) +
           LengthUnitText(texts);
}

bool InTypedRange(const TInputRange& range, double metres)
{
    // A length typed in display units comes back in metres with a rounding error of its
    // own: the limits themselves are allowed.
    TInputRange loose = range;
    loose.Lowest = range.LowestAllowed ? range.Lowest - RangeTolerance : range.Lowest;
    loose.Highest = range.Highest + RangeTolerance;
    return InRange(loose, metres);
}

// Reads an entry (metres) for a check; a text that is no number has been reported and
// restored, and passes.
double TForm1::CheckedEntry(QLineEdit* field, bool fraction, double last)
{
    const auto value = ReadEntry(field, fraction, last * units_.LengthFactor, true);
    return value ? *value / units_.LengthFactor : last;
}

// Refuses a value with its message. `last` is the valid value the records already hold:
// the field only shows it again. `raised` is a new value the records take from the field.
void TForm1::RefuseEntry(QLineEdit* field, const QString& message, const QString& shown, bool recordKeeps)
{
    Messages().Information(this, MessageTitle, message);
    if (recordKeeps)
        ShowValue(field, shown);
    else
        field->setText(shown);
}

void TForm1::CheckLengthRange(QLineEdit* field, bool fraction, const std::string& name,
                              const TInputRange& range, double last, int digits)
{
    // What a record holds came through the checks of its file or list: only typing is checked here.
    if (field == nullptr || !ValueEdited(field))
        return;
    const double value = CheckedEntry(field, fraction, last);
    if (InTypedRange(range, value))
        return;
    // The field shows the last valid value again, as the pages show it; without one, the
    // nearest value the range allows (10 mm where it allows no zero).
    const bool valid = InTypedRange(range, last);
    double shown = last;
    if (!valid) {
        shown = std::clamp(std::isfinite(value) ? value : range.Lowest, range.Lowest, range.Highest);
        if (!InTypedRange(range, shown))
            shown = LayerFallback;
    }
    RefuseEntry(field, RangeRefusal(name, range, value, units_, texts_),
                FiniteGeneralText(shown * units_.LengthFactor, digits, units_.DecimalSeparator), valid);
}

void TForm1::CheckInputData()
{
    const char separator = units_.DecimalSeparator;
    const TInterfaceTexts& t = texts_;
    for (std::size_t p = 0; p < 4; ++p)
        for (std::size_t l = 0; l < 6; ++l) {
            QLineEdit* field = PanelPages[p]->Layers[l].EdThickness;
            const double last = SheetThickness(Construction.Panels[p].Layers[l]);
            const double value = CheckedEntry(field, true, last);
            if (InTypedRange(InputRange::LayerThickness, value))
                continue;
            // The layer keeps the thickness it had; one that never had any gets 10 mm.
            const bool valid = InTypedRange(InputRange::LayerThickness, last);
            RefuseEntry(field, RangeRefusal(t.txtThickness, InputRange::LayerThickness, value, units_, t),
                        FiniteGeneralText((valid ? last : LayerFallback) * units_.LengthFactor, 3, separator),
                        valid);
        }

    // Glazing panes and their gaps, whatever the construction type: a refused pane keeps
    // its thickness, so that no later calculation meets it again.
    for (std::size_t i = 0; i < 3; ++i) {
        const TPlate& pane = Construction.Panels[4 + i].Layers[0];
        CheckLengthRange(GlazingPage->Panes[i].EdThickness, true, t.txtThickness, InputRange::PaneThickness,
                         SkinsThickness(pane), 3);
        if (pane.Sort == MatType::ElasticCore || pane.Sort == MatType::InElasticCore)
            CheckLengthRange(GlazingPage->Panes[i].EdInterLayer, true, "Interlayer", InputRange::InterlayerThickness,
                             pane.Core.T, 2);
    }
    for (std::size_t g = 0; g < 2; ++g)
        CheckLengthRange(GlazingPage->EdCavityAirgap[g], false, "Space between panes", InputRange::GlazingGap,
                         Construction.Cavities[6 + g].D, 4);

    // The leak's dimensions, within what a project file keeps.
    const TLeakageParameters& leak = Construction.LeakageParameters;
    const std::tuple<QLineEdit*, const char*, double> leakFields[] = {
        {LeakPage->apertureradiusedit, "Aperture radius", leak.radius},
        {LeakPage->aperturedepthedit, "Aperture depth", leak.aperturedepth},
        {LeakPage->LeLeakDepth, "Slit depth", leak.slitdepth},
        {LeakPage->LeLeakHeight, "Slit height", leak.height},
        {LeakPage->LeLeakLength, "Slit length", leak.length}};
    for (const auto& [field, name, last] : leakFields)
        CheckLengthRange(field, true, name, InputRange::LeakDimension, last, 4);

    const int type = ConstructionType;
    if (type > PartitionType::Roof)
        return;
    const bool ceilingCavities = type != PartitionType::Wall;
    // The fields of every frame page within their ranges; the first page's zero rules follow.
    for (std::size_t n = 0; n < 3; ++n) {
        FrameControls& f = *FramePages[n];
        const TCavity& cavity = Construction.Cavities[ceilingCavities ? n + 3 : n];
        if (n > 0) {
            CheckLengthRange(f.EdFrameAirgap, false, t.txtAirgap, InputRange::TypedAirGap, cavity.D, 4);
            CheckLengthRange(f.EdStudToStud, false, ceilingCavities ? t.txtJoistSpacing : t.txtStudSpacing,
                             InputRange::TypedStudSpacing, cavity.StudSpacing, 4);
        } else {
            for (QLineEdit* field : {f.EdFrameAirgap, f.EdStudToStud}) {
                const bool gap = field == f.EdFrameAirgap;
                const TInputRange& range = gap ? InputRange::TypedAirGap : InputRange::TypedStudSpacing;
                const double last = gap ? cavity.D : cavity.StudSpacing;
                if (CheckedEntry(field, false, last) > range.Highest + RangeTolerance)
                    CheckLengthRange(field, false, gap ? t.txtAirgap : t.txtStudSpacing, range, last, 4);
            }
        }
        // Only an installed absorber shows its thickness field.
        if (cavity.Absorber.FlowResistivity > InstalledAbsorberResistivity)
            CheckLengthRange(f.EdAbsorptionThickness, false, t.txtAbsorptionThickness,
                             InputRange::AbsorberThickness, cavity.Absorber.Thickness, 3);
        if (ceilingCavities)
            CheckLengthRange(f.EdCoreThickness, false, "Underlay thickness", InputRange::UnderlayThickness,
                             Construction.Cavities[n + 3].Core.T, 4);
    }
    CheckLengthRange(EdFloorJoistDepth2, true, t.txtJoistDepth, InputRange::JoistDepth,
                     Construction.Joists[1].Depth, 3);
    if (QLineEdit* resistance = FramePages[0]->LeResistance) {
        const double last = Construction.Cavities[ceilingCavities ? 3 : 0].Resistance;
        const auto value = ReadEntry(resistance, false, last, true);
        if (value && !InRange(InputRange::TypedFlowResistivity, *value))
            RefuseEntry(resistance,
                        "Flow resistivity must be greater than zero and at most " +
                            FiniteGeneralText(InputRange::TypedFlowResistivity.Highest, 4, separator) + " " +
                            Q(t.txtUnitFlowResistivity).trimmed(),
                        FiniteGeneralText(last, 5, separator), true);
    }

    FrameControls& f = *FramePages[0];
    const TCavity& cavity = Construction.Cavities[type == PartitionType::Wall ? 0 : 3];
    if (type == PartitionType::Wall || type == PartitionType::Ceiling) {
        if (CheckedEntry(f.EdFrameAirgap, false, cavity.D) <= 0)
            RefuseEntry(f.EdFrameAirgap, MustBePositive(t.txtAirgap, t),
                        FiniteGeneralText(cavity.D * units_.LengthFactor, 4, separator), true);
    }
    if (type == PartitionType::Wall) {
        if (CheckedEntry(f.EdStudToStud, false, cavity.StudSpacing) <= 0)
            RefuseEntry(f.EdStudToStud, MustBePositive(t.txtStudSpacing, t),
                        FiniteGeneralText(cavity.StudSpacing * units_.LengthFactor, 4, separator), true);
    } else if (CheckedEntry(f.EdStudToStud, false, cavity.StudSpacing) <= 0) {
        // A ceiling starts again from the usual joist spacing; floors and roofs keep theirs.
        if (type == PartitionType::Ceiling)
            RefuseEntry(f.EdStudToStud, MustBePositive(t.txtJoistSpacing, t),
                        FiniteGeneralText(units_.DefaultJoistSpacing * units_.LengthFactor, 4, separator),
                        false);
        else
            RefuseEntry(f.EdStudToStud, MustBePositive(t.txtJoistSpacing, t),
                        FiniteGeneralText(
                            (type == PartitionType::Floor ? Gathered.StudToStud : Gathered.StudToStudCopy) *
                                units_.LengthFactor,
                            4, separator),
                        true);
    }

    if (type != PartitionType::Floor && type != PartitionType::Roof)
        return;
    const bool floor = type == PartitionType::Floor;
    const double lastGap = floor ? Gathered.FrameAirgap : Gathered.FrameAirgapCopy;
    if (!Construction.Joists[0].LinkToAirgap) {
        if (CheckedEntry(f.EdFrameAirgap, false, lastGap) <= 0)
            RefuseEntry(f.EdFrameAirgap, MustBePositive(t.txtAirgap, t),
                        FiniteGeneralText(lastGap * units_.LengthFactor, 4, separator), true);
        const double lastDepth = floor ? Gathered.FloorJoistDepth : Gathered.FloorJoistDepthCopy;
        CheckLengthRange(EdFloorJoistDepth, true, t.txtJoistDepth, InputRange::JoistDepth, lastDepth, 3);
        return;
    }
    // The joist depth follows the air gap: the gap must leave room for the ceiling mount.
    const int item = f.RgCeilingFrame->ItemIndex();
    if (item < 0 || item >= static_cast<int>(std::size(MountRules)))
        return;
    const MountRule& rule = MountRules[item];
    const double width = ConnectionWidth(rule.Code);
    const double room = CheckedEntry(f.EdFrameAirgap, false, lastGap) - width;
    if (rule.ZeroPasses ? room >= 0 : room > 0)
        return;
    const QString message = Q(t.txtWith) + Q(t.*rule.Name) + ", " + Q(t.txtAirgap) + Q(t.txtMustGreaterThan) +
                            " " + FiniteGeneralText(width * units_.LengthFactor, 3, separator) +
                            LengthUnitText(t);
    if (floor ? rule.RaiseFloor : rule.RaiseRoof)
        RefuseEntry(f.EdFrameAirgap, message,
                    FiniteGeneralText((width + MountClearance) * units_.LengthFactor, 4, separator), false);
    else
        RefuseEntry(f.EdFrameAirgap, message, FiniteGeneralText(lastGap * units_.LengthFactor, 4, separator),
                    true);
}
