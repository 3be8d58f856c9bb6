// The one-line description of the construction that closes every calculation, and the
// construction's surface mass, as the clipboard copy and the catalogue export use them.

#include "app/controls.h"
#include "app/facing_page.h"
#include "app/floor_covering_page.h"
#include "app/frame_page.h"
#include "app/glazing_page.h"
#include "app/main_window.h"
#include "app/program_settings.h"

#include "engine/calculation_core.h"
#include "engine/display_units.h"
#include "engine/double_panel.h"
#include "engine/interface_texts.h"
#include "engine/number_format.h"
#include "engine/panel_properties.h"
#include "engine/program_state.h"
#include "engine/text_helpers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>

namespace {

// "2 x 12.5 mm Gypsum board": the sheets of one layer.
std::string LayerText(const TPlate& layer, const TDisplayUnits& units, const TInterfaceTexts& texts)
{
    // The thickness comes from SheetThickness scaled to display units, and the name loses its
    // leading number.
    return std::to_string(layer.NumberOfLinings) + " x " +
           FormatFixed(SheetThickness(layer) * units.LengthFactor, 4, 1, units.DecimalSeparator) +
           texts.txtUnitThickness + StripLeadingNumber(layer.Name);
}

// Layer 1 always, the further layers when they hold a sheet.
std::string PanelText(const TMultiLayer& panel, const TDisplayUnits& units, const TInterfaceTexts& texts)
{
    std::string text = LayerText(panel.Layers[0], units, texts);
    // Layers after the first are added, joined by " + ", only when they have at least one lining.
    for (std::size_t l = 1; l < panel.Layers.size(); ++l)
        if (panel.Layers[l].NumberOfLinings >= 1)
            text += " + " + LayerText(panel.Layers[l], units, texts);
    return text;
}

std::string CavityText(const TCavity& cavity, const TDisplayUnits& units, const TInterfaceTexts& texts)
{
    const TInfill& absorber = cavity.Absorber;
    // A cavity without absorber reads " (Empty cavity)" instead of " + thickness absorber".
    if (!absorber.Installed)
        return " (Empty cavity)";
    return " + " + FormatFixed(absorber.Thickness * units.LengthFactor, 5, 1, units.DecimalSeparator) +
           texts.txtUnitThickness + absorber.Description;
}

// The selected item of a frame group; none selected gives an empty text.
std::string FrameText(const TRadioGroup* group)
{
    // A missing group or an unselected group gives an empty frame text.
    const int item = group ? group->ItemIndex() : -1;
    return item >= 0 ? group->ItemText(item).toStdString() : std::string();
}

} // namespace

void TForm1::GenerateDescription(std::string& ConstructionDescription)
{
    const TConstruction& c = Construction;
    const std::string unit = texts_.txtUnitThickness;
    // With no current tab the heading is just ": ".
    const int current = TsPartitionType->currentIndex();
    // Texts joined without stray blanks: the tab's caption without its padding.
    const std::string heading =
        (current >= 0 ? TsPartitionType->tabText(current).trimmed().toStdString() : std::string()) + ": ";

    const int panels = PanelsInUse();
    // The first panel is always described. The second panel follows cavity 0 when PanelsInUse is
    // at least 1, and the third follows cavity 1 when it is at least 2, each led by its frame
    // page's selection.
    auto framed = [&](const std::string& first, const std::string& second) {
        std::string text = first + " " + heading + PanelText(c.Panels[0], units_, texts_);
        if (panels >= 1)
            text += " + " + first + CavityText(c.Cavities[0], units_, texts_) + " + " +
                    PanelText(c.Panels[1], units_, texts_);
        if (panels >= 2)
            text += " + " + second + CavityText(c.Cavities[1], units_, texts_) + " + " +
                    PanelText(c.Panels[2], units_, texts_);
        return text;
    };
    const std::string covering = ", " + FloorCoveringPage->CbFlooringlist->currentText().toStdString();

    std::string text;
    switch (ConstructionType) {
    case PartitionType::Wall:
        text = framed(FrameText(FramePages[0]->RgFrameType), FrameText(FramePages[1]->RgFrameType));
        break;
    case PartitionType::Ceiling:
    case PartitionType::Roof: // a roof carries no floor covering, whatever the covering list shows
        text = framed(FrameText(FramePages[0]->RgCeilingFrame), FrameText(FramePages[1]->RgCeilingFrame));
        break;
    case PartitionType::Floor:
        // Only a floor appends the selected floor covering after its panels.
        text = framed(FrameText(FramePages[0]->RgCeilingFrame), FrameText(FramePages[1]->RgCeilingFrame)) + covering;
        break;
    case PartitionType::Glazing: {
        auto pane = [&](std::size_t index) {
            return GlazingPage->Panes[index].EdThickness->text().toStdString() + unit + c.Panels[4 + index].Layers[0].Name;
        };
        auto gap = [&](std::size_t index) {
            return " / " + GlazingPage->EdCavityAirgap[index]->text().toStdString() + unit + "airgap / ";
        };
        text = heading + pane(0);
        // GlazingType 1 adds a second pane and 2 adds a third; any other value gives a single
        // pane. The thicknesses are the edit fields' text as typed.
        if (ProgramState.GlazingType == 1 || ProgramState.GlazingType == 2)
            text += gap(0) + pane(1);
        if (ProgramState.GlazingType == 2)
            text += gap(1) + pane(2);
        break;
    }
    default:
        text = heading;
        break;
    }
    // A porous calculation drops whatever was built and keeps only the heading.
    if (CurrentResult.Kind == CalcType::PorousCalc)
        text = heading;
    // The facing is added when it is applied or while its page is shown. A trailing blank is
    // removed first so no double blank appears before " + ".
    if (c.FacingMaterial.Applied || PcConstruction->currentIndex() == ConstructionPage::Facing) {
        if (!text.empty() && text.back() == ' ')
            text.pop_back();
        text += " + " + c.FacingMaterial.Description + ", " + FacingPage->LbFacingThicknessValue->text().toStdString();
    }

    // The same text goes to the caller and to the description box.
    ConstructionDescription = text;
    MmDescription->setPlainText(QString::fromStdString(text));
}

double TForm1::ConstructionMass()
{
    // Walls and glazing take their mass from DoublePanels[0]; ceilings, floors and roofs from
    // DoublePanels[1]; porous constructions from the facing material; any other type gives 0.
    switch (ConstructionType) {
    case PartitionType::Wall:
    case PartitionType::Glazing:
        return DoublePanelSurfaceMass(CurrentResult.DoublePanels[0]);
    case PartitionType::Ceiling:
    case PartitionType::Floor:
    case PartitionType::Roof:
        return DoublePanelSurfaceMass(CurrentResult.DoublePanels[1]);
    case PartitionType::Porous:
        return InfillSurfaceMass(Construction.FacingMaterial);
    default:
        return 0;
    }
}
