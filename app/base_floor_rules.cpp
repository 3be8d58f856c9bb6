// Before an impact calculation: whether the floor slab is a heavy or a light base floor
// (coverings are listed and rated for one or the other), and which improvement of the
// chosen covering the impact model uses.

#include "app/base_floor_rules.h"

#include "app/base_floor_notice.h"
#include "app/floor_covering_page.h"
#include "app/main_window.h"

#include "widgets/message_box.h"
#include "app/message_box_notifier.h"

#include "engine/floor_cover_improvement.h"
#include "engine/number_format.h"
#include "engine/panel_properties.h"
#include "engine/settings_store.h"

#include <QComboBox>

namespace {

constexpr const char* BaseFloorWarningSetting = "ShowMessageChangeBaseFloorWarning";

constexpr std::size_t Band3150Hz = 22;
constexpr std::size_t Band4kHz = 23;
constexpr std::size_t Band5kHz = 24;

} // namespace

BaseFloor BaseFloorClass(const TMultiLayer& slab)
{
    const double t = PanelThickness(slab);
    const double m = SurfaceMass(slab);
    const double B = BendingStiffness(slab);
    // Denser than 1500 kg/m³, less stiff than a 50 GPa plate of its thickness, and over 30 mm.
    const bool heavy = m > 1500.0 * t && B < 5e10 * t * t * t / 12.0 && t > 0.03;
    return heavy ? BaseFloor::HeavyWeight : BaseFloor::LightWeight;
}

bool OfferedOnBaseFloor(const TFloorCover& cover, BaseFloor base)
{
    return cover.CoverType == base || cover.CoverType == BaseFloor::All;
}

void ContinueImprovementFlatTo5kHz(spectrum& deltaL)
{
    if (deltaL[Band4kHz] == 0)
        deltaL[Band4kHz] = deltaL[Band3150Hz];
    if (deltaL[Band5kHz] == 0)
        deltaL[Band5kHz] = deltaL[Band4kHz];
}

void TForm1::TakeBaseFloorOfProject()
{
    // Without a notice: the covering list follows when the project's covering is shown.
    OrvelBaseFloorType = BaseFloorClass(Construction.Panels[0]);
}

void TForm1::ApplyBaseFloorRules()
{
    const BaseFloor base = BaseFloorClass(Construction.Panels[0]);
    if (base != OrvelBaseFloorType) {
        const std::optional<std::string> stored = settings_.Read(BaseFloorWarningSetting);
        bool show = true;
        if (!stored)
            settings_.Write(BaseFloorWarningSetting, std::string(BoolToMinusOne(true)));
        else
            show = ParseBoolean(*stored).value_or(true);
        if (show && ShowBaseFloorNotice)
            ShowBaseFloorNotice(this, settings_);
        OrvelBaseFloorType = base;
        // The notice says so: a covering of the other class of floor gives way to this one's.
        LoadFlooringComboBoxes(CoveringOnRefill::TakenFromList);
    }
    FloorCoveringPage->CbFlooringlist->setEnabled(true);
    FloorCoveringPage->CbFloorCategory->setEnabled(true);

    TFloorCover& cover = Construction.CurrentFloorCover;
    CalcFloorCoverImprovement(cover, Construction.Joists[0], Construction.Partition.FloorLength);
    cover.DeltaL = cover.Source == OrvelDataSource::Measured ? cover.MeasuredDeltaL : cover.CalculatedDeltaL;
    UpdateFloorCoverDeltaLabels();
    ContinueImprovementFlatTo5kHz(cover.DeltaL);
}
