// Input checks before a calculation: a dimension that is zero or negative is refused with
// a message and the field goes back to the last valid value; an absorber thinner than the
// model's 25 mm and an air gap narrower than its ceiling mounts are raised to what fits.

#include "app/gathered_inputs.h"

#include "app/controls.h"
#include "app/main_window.h"
#include "widgets/message_box.h"
#include "app/message_box_notifier.h"
#include "app/program_settings.h"

#include "engine/display_units.h"
#include "engine/interface_texts.h"
#include "engine/number_format.h"
#include "engine/panel_properties.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace {

constexpr double SmallestAbsorberEntry = 0.024; // m; at or below it the entry is refused
constexpr double RaisedAbsorber = 0.025;
constexpr double LayerFallback = 0.01; // a layer that never had a valid thickness
constexpr double MountClearance = 0.001;

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

QString General(double value, int precision)
{
    return QString::fromStdString(FormatGeneral(value, precision, LocaleDecimalSeparator));
}

QString Whole(double value)
{
    return QString::fromStdString(FormatFixed(value, 15, 0, LocaleDecimalSeparator));
}

QString MustBePositive(const std::string& what)
{
    return Text(what) + Text(InterfaceTexts.txtMustGreaterThanZero);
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

// Reads an entry (metres) for a check; a text that is no number has been reported and
// restored, and passes.
double TForm1::CheckedEntry(QLineEdit* field, bool fraction, double last)
{
    const auto value = ReadEntry(field, fraction, last * LengthFactor, true);
    return value ? *value / LengthFactor : last;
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

void TForm1::CheckInputData()
{
    const TInterfaceTexts& t = InterfaceTexts;
    for (std::size_t p = 0; p < 4; ++p)
        for (std::size_t l = 0; l < 6; ++l) {
            QLineEdit* field = Layers[p][l].EdThickness;
            const double last = SheetThickness(Construction.Panels[p].Layers[l]);
            if (CheckedEntry(field, true, last) > 0)
                continue;
            // The layer keeps the thickness it had; one that never had any gets 10 mm.
            const bool valid = last > 0;
            RefuseEntry(field, MustBePositive(t.txtThickness),
                        General((valid ? last : LayerFallback) * LengthFactor, 3), valid);
        }

    const int type = ConstructionType;
    if (type > PartitionType::Roof)
        return;
    FrameControls& f = Frames[0];
    const TCavity& cavity = Construction.Cavities[type == PartitionType::Wall ? 0 : 3];
    const QString absorberMessage = Text(t.txtAbsorptionThickness) + Text(t.txtMustGreaterThan) + " " +
                                    General(RaisedAbsorber * LengthFactor, 3) + Text(t.txtUnitThickness);
    if (type == PartitionType::Wall || type == PartitionType::Ceiling) {
        if (CheckedEntry(f.EdFrameAirgap, false, cavity.D) <= 0)
            RefuseEntry(f.EdFrameAirgap, MustBePositive(t.txtAirgap), Whole(cavity.D * LengthFactor), true);
    }
    if (type == PartitionType::Wall) {
        if (CheckedEntry(f.EdStudToStud, false, cavity.StudSpacing) <= 0)
            RefuseEntry(f.EdStudToStud, MustBePositive(t.txtStudSpacing),
                        Whole(cavity.StudSpacing * LengthFactor), true);
    } else if (CheckedEntry(f.EdStudToStud, false, cavity.StudSpacing) <= 0) {
        // A ceiling starts again from the usual joist spacing; floors and roofs keep theirs.
        if (type == PartitionType::Ceiling)
            RefuseEntry(f.EdStudToStud, MustBePositive(t.txtJoistSpacing),
                        Whole(DefaultJoistSpacing * LengthFactor), false);
        else
            RefuseEntry(f.EdStudToStud, MustBePositive(t.txtJoistSpacing),
                        Whole((type == PartitionType::Floor ? Gathered.StudToStud : Gathered.StudToStudCopy) *
                              LengthFactor),
                        true);
    }
    if (CheckedEntry(f.EdAbsorptionThickness, false, cavity.Absorber.Thickness) <= SmallestAbsorberEntry)
        RefuseEntry(f.EdAbsorptionThickness, absorberMessage, Whole(RaisedAbsorber * LengthFactor), false);

    if (type != PartitionType::Floor && type != PartitionType::Roof)
        return;
    const bool floor = type == PartitionType::Floor;
    const double lastGap = floor ? Gathered.FrameAirgap : Gathered.FrameAirgapCopy;
    if (!Construction.Joists[0].LinkToAirgap) {
        if (CheckedEntry(f.EdFrameAirgap, false, lastGap) <= 0)
            RefuseEntry(f.EdFrameAirgap, MustBePositive(t.txtAirgap), Whole(lastGap * LengthFactor), true);
        if (auto* depth = NamedControl<QLineEdit>("EdFloorJoistDepth")) {
            const double lastDepth = floor ? Gathered.FloorJoistDepth : Gathered.FloorJoistDepthCopy;
            if (CheckedEntry(depth, true, lastDepth) <= 0)
                RefuseEntry(depth, MustBePositive(t.txtJoistDepth), Whole(lastDepth * LengthFactor), true);
        }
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
    const QString message = Text(t.txtWith) + Text(t.*rule.Name) + ", " + Text(t.txtAirgap) + " " +
                            Text(t.txtMustGreaterThan) + " " + General(width * LengthFactor, 3) +
                            Text(t.txtUnitThickness);
    if (floor ? rule.RaiseFloor : rule.RaiseRoof)
        RefuseEntry(f.EdFrameAirgap, message, Whole((width + MountClearance) * LengthFactor), false);
    else
        RefuseEntry(f.EdFrameAirgap, message, Whole(lastGap * LengthFactor), true);
}
