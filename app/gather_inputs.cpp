// Gathering: the construction fields of the main window into its construction before
// a calculation, the records back into the fields after it, and the frame-page controls
// that follow the construction type and the connections.
//
// A field is read back only when the user changed its text since the window last wrote
// it, so a value never loses precision to its rounded display (a reopened project keeps
// its thicknesses however the fields round them).

#include "app/dialog_fields.h"
#include "app/facing_page.h"
#include "app/floor_covering_page.h"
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
#include "app/typed_entry.h"

#include "engine/calculation_core.h"
#include "engine/connection_codes.h"
#include "engine/display_units.h"
#include "engine/interface_texts.h"
#include "engine/leak_models.h"
#include "engine/number_format.h"
#include "engine/panel_properties.h"
#include "engine/program_state.h"
#include "engine/user_numbers.h"

#include <QToolButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Connection codes by item of the wall and the ceiling frame groups.
constexpr std::array<int, 19> WallCodes = {1,  2,  3,  4,  19, 12, 15, 5, 7, 8,
                                           10, 11, 16, 17, 27, 18, 25, 0, 13};
constexpr std::array<int, 11> CeilingCodes = {1, 26, 3, 10, 7, 17, 23, 24, 28, 29, 30};

constexpr int DoubleMasonry = 27;
constexpr int BondedInsulation = 25;
constexpr int TimberStudOnWashers = 22;
constexpr int GlazingGap = 21;
// A double-masonry cavity damps more than any absorber would.
constexpr double DoubleMasonryResistance = 10000;

// Every widget and every layout below `root`, each list in the order a search of the
// children finds them; one walk, without asking each object's class twice.
void CollectControlsAndLayouts(const QObject* root, std::vector<QWidget*>& widgets, std::vector<QLayout*>& layouts)
{
    for (QObject* child : root->children()) {
        if (child->isWidgetType())
            widgets.push_back(static_cast<QWidget*>(child));
        else if (auto* layout = qobject_cast<QLayout*>(child))
            layouts.push_back(layout);
        CollectControlsAndLayouts(child, widgets, layouts);
    }
}

// Whether `layout`, or a layout nested in it, holds `widget`; each one that does works its
// sizes out anew.
bool InvalidatePathTo(QLayout* layout, const QWidget* widget)
{
    bool holds = layout->indexOf(widget) >= 0;
    for (int i = 0; !holds && i < layout->count(); ++i)
        if (QLayout* inner = layout->itemAt(i)->layout())
            holds = InvalidatePathTo(inner, widget);
    if (holds)
        layout->invalidate();
    return holds;
}

// Every layout between `widget` and its window works its sizes out anew. A box layout nested
// in another keeps the sizes it last worked out until told, and a window shown while one is
// stale (a project opened at start-up) takes a width that no page needs.
void InvalidateLayoutsAbove(QWidget* widget)
{
    for (QWidget* child = widget; child && !child->isWindow(); child = child->parentWidget()) {
        child->updateGeometry();
        if (QWidget* parent = child->parentWidget(); parent && parent->layout())
            InvalidatePathTo(parent->layout(), child);
    }
}

// Ceilings, floors and roofs: the construction types with ceiling cavities.
bool CeilingType(int type)
{
    return type >= PartitionType::Ceiling && type <= PartitionType::Roof;
}

// Selects the item named `name` (compared without regard to case) when the list shows another.
void ShowListName(QComboBox* list, const std::string& name)
{
    if (list == nullptr || list->currentText().compare(Q(name), Qt::CaseInsensitive) == 0)
        return;
    const int item = list->findText(Q(name), Qt::MatchFixedString);
    if (item >= 0)
        list->setCurrentIndex(item);
}

} // namespace

int WallConnectionCode(int item, int page, bool fixedOnWasher, int current)
{
    if (item < 0 || item >= static_cast<int>(WallCodes.size()))
        return current;
    if (item == 0 && page == 1 && fixedOnWasher)
        return TimberStudOnWashers;
    return WallCodes[static_cast<std::size_t>(item)];
}

int CeilingConnectionCode(int item, int current)
{
    if (item < 0 || item >= static_cast<int>(CeilingCodes.size()))
        return current;
    return CeilingCodes[static_cast<std::size_t>(item)];
}

std::optional<double> TForm1::ReadEntry(QLineEdit* field, bool fraction, double current, bool always)
{
    if (field == nullptr || (!always && !ValueEdited(field)))
        return std::nullopt;
    if (const auto value = ReadTypedEntry(this, field, fraction, units_.DecimalSeparator))
        return value;
    // Not a number: the field shows the value it stands for again.
    ShowValue(field, FiniteGeneralText(current, 4, units_.DecimalSeparator));
    return std::nullopt;
}

QObject* TForm1::Named(const QString& name)
{
    const auto found = namedControls_.find(name);
    if (found != namedControls_.end())
        return found->second;
    QObject* control = FindControl(this, name);
    namedControls_.emplace(name, control);
    return control;
}

void TForm1::GatherInputs()
{
    std::array<TMultiLayer, 7>& panels = Construction.Panels;
    std::array<TCavity, 8>& cavities = Construction.Cavities;
    const int page = PcConstruction->currentIndex();
    ProgramState.ConstructionTab = page;
    ProgramState.ResultsTab = PcResults->currentIndex();
    ProgramState.ConstructionType = ConstructionType;
    if (SbSetRef1Table)
        ReferenceShown1 = SbSetRef1Table->isChecked();
    if (SbSetRef2Table)
        ReferenceShown2 = SbSetRef2Table->isChecked();
    CurrentPanel = PanelNumber(page);
    if (const int layer = LayerNumber(page); layer >= 1 && layer <= 6)
        CurrentLayer = layer;

    // Layers of the four panels: the entry is the whole sheet; for a cored sheet the core
    // is what the skins leave of it.
    for (std::size_t p = 0; p < 4; ++p)
        for (std::size_t l = 0; l < 6; ++l) {
            TPlate& layer = panels[p].Layers[l];
            LayerControls& c = PanelPages[p]->Layers[l];
            Gathered.LayerLiningInputs[p + 1][l + 1] = c.SeNumLinings->value();
            layer.NumberOfLinings = c.SeNumLinings->value();
            const double shown = SheetThickness(layer) * units_.LengthFactor;
            const auto entry = ReadEntry(c.EdThickness, true, shown);
            Gathered.LayerThicknessInputs[p + 1][l + 1] = entry.value_or(shown);
            if (!entry)
                continue;
            if (IsCored(layer.Sort))
                layer.Core.T = *entry / units_.LengthFactor - layer.SideA.Thickness - layer.SideB.Thickness;
            else
                layer.SideA.Thickness = *entry / units_.LengthFactor;
        }

    // Glazing panes: one sheet; a laminated pane's entry is both skins, split evenly.
    for (std::size_t i = 0; i < 3; ++i) {
        TMultiLayer& pane = panels[4 + i];
        TPlate& layer = pane.Layers[0];
        PaneControls& c = GlazingPage->Panes[i];
        layer.NumberOfLinings = 1;
        for (std::size_t l = 1; l < 6; ++l)
            pane.Layers[l].NumberOfLinings = 0;
        Gathered.LayerLiningInputs[5 + i][1] = 1;
        const double shown = SkinsThickness(layer) * units_.LengthFactor;
        const auto entry = ReadEntry(c.EdThickness, true, shown);
        Gathered.LayerThicknessInputs[5 + i][1] = entry.value_or(shown);
        if (IsCored(layer.Sort)) {
            if (const auto core = ReadEntry(c.EdInterLayer, true, layer.Core.T * units_.LengthFactor))
                layer.Core.T = *core / units_.LengthFactor;
            if (entry) {
                layer.SideA.Thickness = *entry / units_.LengthFactor / 2;
                layer.SideB.Thickness = *entry / units_.LengthFactor / 2;
            }
        } else if (entry) {
            layer.SideA.Thickness = *entry / units_.LengthFactor;
        }
    }

    // Connections. A wall chooses from the wall groups, a ceiling, floor or roof from the
    // ceiling groups; glazing and porous material change none.
    const bool wall = ConstructionType == PartitionType::Wall;
    const bool onWashers = cavities[0].LeftFixing == 3 || cavities[0].RightFixing == 3;
    std::string* frameTexts[] = {&texts_.txtSpareC33, &texts_.txtSpareC34,
                                 &texts_.txtSpareC35};
    for (std::size_t n = 0; n < 3; ++n) {
        FrameControls& f = *FramePages[n];
        if (wall) {
            const int item = f.RgFrameType->ItemIndex();
            TCavity& cavity = cavities[n];
            cavity.Connection = static_cast<std::uint8_t>(
                WallConnectionCode(item, static_cast<int>(n) + 1, onWashers, cavity.Connection));
            if (item >= 0 && item < f.RgFrameType->Count())
                *frameTexts[n] = f.RgFrameType->ItemText(item).toStdString();
            // Insulation bonded between the leaves fills the whole cavity.
            if (cavity.Connection == BondedInsulation)
                f.EdFrameAirgap->setText(f.EdAbsorptionThickness->text());
        } else if (CeilingType(ConstructionType)) {
            TCavity& cavity = cavities[n + 3];
            cavity.Connection = static_cast<std::uint8_t>(
                CeilingConnectionCode(f.RgCeilingFrame->ItemIndex(), cavity.Connection));
        }
    }

    // The frame pages' fields serve the wall cavity and the ceiling cavity of the page alike.
    // Without a resistivity field each cavity keeps its own, but leaves the masonry value
    // behind with the masonry connection.
    TCavity plain;
    InitCavity(plain);
    // The expert's flow resistivity, when typed, for every frame cavity.
    std::optional<double> resistance;
    if (FramePages[0]->LeResistance)
        resistance = ReadEntry(FramePages[0]->LeResistance, false, plain.Resistance);
    auto cavityResistance = [&](const TCavity& cavity) {
        if (resistance)
            return *resistance;
        return cavity.Resistance == DoubleMasonryResistance ? plain.Resistance : cavity.Resistance;
    };
    for (std::size_t n = 0; n < 3; ++n) {
        FrameControls& f = *FramePages[n];
        TCavity& shown = cavities[CeilingType(ConstructionType) ? n + 3 : n];
        const auto gap = ReadEntry(f.EdFrameAirgap, false, shown.D * units_.LengthFactor);
        const auto spacing = ReadEntry(f.EdStudToStud, false, shown.StudSpacing * units_.LengthFactor);
        const auto absorber =
            ReadEntry(f.EdAbsorptionThickness, false, shown.Absorber.Thickness * units_.LengthFactor);
        for (TCavity* cavity : {&cavities[n], &cavities[n + 3]}) {
            if (gap)
                cavity->D = *gap / units_.LengthFactor;
            if (spacing)
                cavity->StudSpacing = *spacing / units_.LengthFactor;
            if (absorber)
                cavity->Absorber.Thickness = *absorber / units_.LengthFactor;
        }
        cavities[n].Resistance =
            cavities[n].Connection == DoubleMasonry ? DoubleMasonryResistance : cavityResistance(cavities[n]);
        TCavity& ceiling = cavities[n + 3];
        ceiling.Resistance = cavityResistance(ceiling);
        if (const auto core = ReadEntry(f.EdCoreThickness, false, ceiling.Core.T * units_.LengthFactor))
            ceiling.Core.T = *core / units_.LengthFactor;
        if (ceiling.Connection == CushionConnection)
            ceiling.D = ceiling.Core.T;
    }

    // Heavy leaves on both sides want a masonry connection, or none only when fully isolated.
    const bool bothHeavy = IsHeavyPanel(panels[0]) && IsHeavyPanel(panels[1]);
    for (std::size_t n = 0; n < 3 && bothHeavy; ++n) {
        const int code = cavities[n].Connection;
        if (code == 0)
            Messages().Information(this, MessageTitle, "Only use for fully isolated constructions");
        else if (code == 7 || code == 8)
            Messages().Information(this, MessageTitle, "Use double masonry connection for heavy panels");
    }

    // The first frame page's dimensions, as the checks and the floor set-ups use them.
    const TCavity& first = cavities[CeilingType(ConstructionType) ? 3 : 0];
    Gathered.StudToStud = Gathered.StudToStudCopy = first.StudSpacing;
    Gathered.FrameAirgap = Gathered.FrameAirgapCopy = first.D;
    // Sheet size for the plate modes: the stud spacing by the height; a pane is the whole element.
    const TPartition& partition = Construction.Partition;
    for (std::size_t p = 0; p < 4; ++p)
        for (TPlate& layer : panels[p].Layers) {
            layer.Lx = cavities[0].StudSpacing;
            layer.Ly = partition.Height;
        }
    for (std::size_t p = 4; p < 7; ++p) {
        panels[p].Layers[0].Lx = partition.Length;
        panels[p].Layers[0].Ly = partition.Height;
    }

    // Glazing gaps hold air or gas, without studs: the gaps of the glazing shown (an unused
    // gap keeps what a project gave it).
    for (std::size_t g = 0; g < 2; ++g) {
        TCavity& gap = cavities[6 + g];
        if (ProgramState.GlazingType > g) {
            gap.Connection = GlazingGap;
            gap.StudSpacing = 1;
        }
        if (const auto d = ReadEntry(GlazingPage->EdCavityAirgap[g], false, gap.D * units_.LengthFactor))
            gap.D = *d / units_.LengthFactor;
        gap.ArgonFilled = GlazingPage->CbArgon[g]->isChecked();
    }

    // Absorbers thinner than 25 mm or thicker than 400 mm are outside the model; the message
    // says the limit the value is taken to.
    const std::size_t firstCavity = ConstructionType == PartitionType::Wall ? 0 : 3;
    const TInputRange& model = InputRange::AbsorberThickness;
    for (std::size_t n = 0; n < 3; ++n) {
        TInfill& absorber = cavities[firstCavity + n].Absorber;
        if (InTypedRange(model, absorber.Thickness))
            continue;
        Messages().Information(
            this, MessageTitle,
            RangeRefusal(texts_.txtAbsorptionThickness, model, absorber.Thickness, units_, texts_));
        absorber.Thickness = absorber.Thickness < model.Lowest ? model.Lowest : model.Highest;
        ShowValue(FramePages[n]->EdAbsorptionThickness,
                  FiniteGeneralText(absorber.Thickness * units_.LengthFactor, 3, units_.DecimalSeparator));
    }

    TFacingMaterial& facing = Construction.FacingMaterial;
    facing.Applied = FacingPage->CbFacingMaterial->isChecked() && facing.Thickness != 0;
    facing.Alone = page == ConstructionPage::Facing;

    Construction.SoundFieldSettings.IncidentAngle = SeIncidentAngle->value() * std::numbers::pi / 180.0;

    // Leak dimensions, where the leak page shows them.
    TLeakageParameters& leak = Construction.LeakageParameters;
    const std::pair<QLineEdit*, double*> leakFields[] = {{LeakPage->apertureradiusedit, &leak.radius},
                                                         {LeakPage->aperturedepthedit, &leak.aperturedepth},
                                                         {LeakPage->LeLeakDepth, &leak.slitdepth},
                                                         {LeakPage->LeLeakHeight, &leak.height},
                                                         {LeakPage->LeLeakLength, &leak.length}};
    for (const auto& [field, value] : leakFields)
        if (const auto entry = ReadEntry(field, true, *value * units_.LengthFactor))
            *value = *entry / units_.LengthFactor;

    // Joist depths and rain, from the floor and roof pages.
    GatherFloorInputs();
}

std::optional<double> TForm1::ExpertGlazingGapResistance()
{
    QLineEdit* field = GlazingPage->LeResistanceGlazing;
    if (field->text().trimmed().isEmpty())
        return std::nullopt;
    const auto value = ParseRealWithSeparator(field->text().trimmed().toStdString(), units_.DecimalSeparator);
    if (value && InRange(InputRange::TypedFlowResistivity, *value))
        return value;
    Messages().Information(
        this, MessageTitle,
        value ? "Flow resistivity of the gaps must be greater than zero and at most " +
                    FiniteGeneralText(InputRange::TypedFlowResistivity.Highest, 4, units_.DecimalSeparator) +
                    " Rayl/m"
              : QString::fromStdString(
                    NotANumberMessage(field->text().toStdString(), units_.DecimalSeparator)));
    // Empty again: the gaps take the model's flow resistivity.
    field->clear();
    return std::nullopt;
}

void TForm1::RefreshLayerFields()
{
    const char separator = units_.DecimalSeparator;
    const std::array<TMultiLayer, 7>& panels = Construction.Panels;
    const std::array<TCavity, 8>& cavities = Construction.Cavities;
    liningChangesActive_ = false;
    for (std::size_t p = 0; p < 4; ++p)
        for (std::size_t l = 0; l < 6; ++l) {
            const TPlate& layer = panels[p].Layers[l];
            LayerControls& c = PanelPages[p]->Layers[l];
            ShowValue(c.EdThickness,
                      FiniteGeneralText(SheetThickness(layer) * units_.LengthFactor, 3, separator));
            c.EdThickness->setEnabled(!IsCored(layer.Sort));
            c.SeNumLinings->setValue(layer.NumberOfLinings);
            ShowListName(c.CbMaterialList, layer.Name);
        }
    for (std::size_t i = 0; i < 3; ++i) {
        const TPlate& pane = panels[4 + i].Layers[0];
        ShowValue(GlazingPage->Panes[i].EdThickness,
                  FiniteGeneralText(SkinsThickness(pane) * units_.LengthFactor, 3, separator));
        ShowListName(GlazingPage->Panes[i].CbMaterialList, pane.Name);
        ShowValue(GlazingPage->Panes[i].EdInterLayer,
                  FiniteGeneralText(pane.Core.T * units_.LengthFactor, 2, separator));
    }
    // The frame fields show the cavity of the construction type: ceiling, floor and roof
    // cavities for those types, wall cavities otherwise.
    for (std::size_t n = 0; n < 3; ++n) {
        const TCavity& cavity = cavities[CeilingType(ConstructionType) ? n + 3 : n];
        FrameControls& f = *FramePages[n];
        ShowValue(f.EdFrameAirgap, FiniteGeneralText(cavity.D * units_.LengthFactor, 4, separator));
        ShowValue(f.EdAbsorptionThickness,
                  FiniteGeneralText(cavity.Absorber.Thickness * units_.LengthFactor, 3, separator));
        ShowValue(f.EdStudToStud, FiniteGeneralText(cavity.StudSpacing * units_.LengthFactor, 4, separator));
        ShowValue(f.EdCoreThickness,
                  FiniteGeneralText(cavities[n + 3].Core.T * units_.LengthFactor, 4, separator));
        ShowListName(f.CBAbsorber, cavity.Absorber.Description);
    }
    for (std::size_t g = 0; g < 2; ++g) {
        ShowValue(GlazingPage->EdCavityAirgap[g],
                  FiniteGeneralText(cavities[6 + g].D * units_.LengthFactor, 4, separator));
        GlazingPage->CbArgon[g]->setChecked(cavities[6 + g].ArgonFilled);
    }
    if (FramePages[0]->LeResistance)
        ShowValue(
            FramePages[0]->LeResistance,
            FiniteGeneralText(cavities[CeilingType(ConstructionType) ? 3 : 0].Resistance, 5, separator));
    {
        const QSignalBlocker quiet(SeIncidentAngle);
        SeIncidentAngle->setValue(static_cast<int>(
            std::nearbyint(Construction.SoundFieldSettings.IncidentAngle * 180.0 / std::numbers::pi)));
    }
    FacingPage->LbFacingThicknessValue->setText(
        FiniteGeneralText(Construction.FacingMaterial.Thickness * units_.LengthFactor, 3, separator) +
        LengthUnitText(texts_));
    liningChangesActive_ = true;
}

void TForm1::ShowPagesForType()
{
    const int type = ConstructionType;
    const bool wall = type == PartitionType::Wall;
    if (type <= PartitionType::Roof)
        for (TFramePage* f : FramePages) {
            f->RgFrameType->setVisible(wall);
            f->RgCeilingFrame->setVisible(!wall);
            f->GbUnderlay->setVisible(!wall);
        }
    if (type != PartitionType::Porous)
        FloorCoveringPage->setVisible(type == PartitionType::Floor);
    // The joist groups, the joist picture button and the rain panel.
    ShowFloorControls();
    ShowExpertControls();
    HideTripleGlazing();
}

void TForm1::ShowCavityControls()
{
    std::array<TCavity, 8>& cavities = Construction.Cavities;
    const int type = ConstructionType;
    const bool wall = type == PartitionType::Wall;

    // An absorber of air-like flow resistivity is no absorber; a cushion fills its cavity.
    for (std::size_t n = 0; n < 3; ++n) {
        TCavity& cavity = cavities[wall ? n : n + 3];
        const bool installed = cavity.Absorber.FlowResistivity > InstalledAbsorberResistivity &&
                               (wall || cavity.Connection != CushionConnection);
        cavity.Absorber.Installed = installed;
        FramePages[n]->EdAbsorptionThickness->setVisible(installed);
    }

    ShowPagesForType();

    // Which dimensions a connection has: none for bonded insulation, no stud spacing
    // without studs or between masonry leaves.
    for (std::size_t n = 0; n < 3; ++n) {
        FrameControls& f = *FramePages[n];
        bool gap = true;
        bool spacing = true;
        if (wall) {
            const int code = cavities[n].Connection;
            if (code == 0 || code == DoubleMasonry) {
                spacing = false;
            } else if (code == BondedInsulation) {
                gap = false;
                spacing = false;
            }
            f.GbCavityParameters->setVisible(true);
        } else if (CeilingType(ConstructionType)) {
            f.GbCavityParameters->setVisible(cavities[n + 3].Connection != CushionConnection);
        }
        if (wall || CeilingType(ConstructionType)) {
            for (QWidget* w : {static_cast<QWidget*>(f.LbAirgap), static_cast<QWidget*>(f.EdFrameAirgap),
                               static_cast<QWidget*>(f.LbThicknessUnitsAG)})
                w->setVisible(gap);
            for (QWidget* w : {static_cast<QWidget*>(f.LbStudToStud), static_cast<QWidget*>(f.EdStudToStud),
                               static_cast<QWidget*>(f.LbThicknessUnitsSS)})
                w->setVisible(spacing);
        }
    }

    for (QWidget* w : {static_cast<QWidget*>(FramePages[0]->LeResistance), static_cast<QWidget*>(SbReferenceTest)})
        if (w)
            w->setVisible(state_.Options.ExpertMode);

    const bool panel2Lined = Gathered.LayerLiningInputs[2][1] > 0 || Gathered.LayerLiningInputs[2][2] > 0;
    PcConstruction->setTabVisible(ConstructionPage::Frame2, panel2Lined);
    PcConstruction->setTabVisible(ConstructionPage::Panel3, panel2Lined);

    // Only a single panel, or single glazing, is predicted in a free field, and ceilings,
    // floors and roofs only in a random one: the radios follow the construction about to be
    // calculated.
    const CalcType kind = ChooseCalculationKind();
    const bool randomFieldOnly =
        type == PartitionType::Ceiling || type == PartitionType::Floor || type == PartitionType::Roof;
    const bool freeFieldModel = !randomFieldOnly && (kind == CalcType::SinglePanelCalc ||
                                                     (kind == CalcType::GlazingCalc && ProgramState.GlazingType == 0));
    if (freeFieldModel) {
        RgSoundField->setVisible(true);
        RgSoundField->setEnabled(true);
    } else {
        if (RgSoundField->ItemIndex() != 0) {
            RgSoundField->SetItemIndex(0);
            RgSoundFieldClick(0);
        }
        RgSoundField->setEnabled(false);
    }
    PnIncAngle->setVisible(Construction.SoundFieldSettings.TypeOfSoundField == 1);
    // Pages not shown do not notice what was hidden on them, nor captions a language
    // changed: their size is taken anew, so that the window needs room only for what the
    // pages show now.
    std::vector<QWidget*> controls;
    std::vector<QLayout*> layouts;
    for (QWidget* page : Pages) {
        controls.clear();
        layouts.clear();
        CollectControlsAndLayouts(page, controls, layouts);
        for (QWidget* control : controls)
            control->updateGeometry();
        page->updateGeometry();
        for (QLayout* layout : layouts)
            layout->invalidate();
    }
    InvalidateLayoutsAbove(PcConstruction);
}

void TForm1::CheckForNonIsotropiclayers()
{
    const std::array<TMultiLayer, 7>& panels = Construction.Panels;
    auto counted = [](const TPlate& layer) {
        return layer.NumberOfLinings != 0 && layer.Sort != MatType::Isotropic;
    };
    bool invalid = false;
    for (std::size_t l = 1; l < 6; ++l)
        invalid = invalid || counted(panels[0].Layers[l]);
    // A profiled or cored sheet takes no layers on top of it.
    for (std::size_t p = 1; p < 4 && !invalid; ++p) {
        const auto& layers = panels[p].Layers;
        std::size_t first = 0;
        while (first < 6 && !counted(layers[first]))
            ++first;
        for (std::size_t l = first + 1; l < 6; ++l)
            invalid = invalid || layers[l].NumberOfLinings != 0;
    }
    if (invalid)
        Messages().Information(this, MessageTitle,
                               "Calculation not valid for layers on top of non-isotropic materials");
}
