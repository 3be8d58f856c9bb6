// The floor, ceiling and roof parts of the main window: the ceiling supports and joists
// of the frame pages, the joist depth that follows the air gap, the joist shape menu,
// the floor-covering panel with its category filter, and what each construction kind shows.

#include "app/base_floor_rules.h"
#include "app/dialog_fields.h"
#include "app/floor_covering_page.h"
#include "app/floor_pages.h"

#include "app/controls.h"
#include "app/delta_l_chart.h"
#include "app/frame_page.h"
#include "app/leak_page.h"
#include "app/main_window.h"
#include "app/message_box_notifier.h"
#include "app/page_controls.h"
#include "app/program_settings.h"
#include "app/rain_page.h"
#include "widgets/message_box.h"
#include "widgets/named_widget.h"
#include "widgets/qt_text.h"

#include "engine/calculation_core.h"
#include "engine/display_units.h"
#include "engine/engine_error.h"
#include "engine/floor_cover_improvement.h"
#include "engine/interface_texts.h"
#include "engine/leak_models.h"
#include "engine/panel_properties.h"
#include "engine/rain_records.h"
#include "engine/text_helpers.h"
#include "engine/user_numbers.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Numeric-field groups of the main window: clicking or Enter recalculates.
constexpr int ClickEnterGroup = 2;

// The ceiling-frame item of the "Mason" floating-floor mount and of the Z girt.
constexpr int MasonMountItem = 6;
// These are indices into the list CeilingFrameItems builds, where "ZGirt" is item 5 and the mount
// is item 6. Reordering that list means changing them too.
constexpr int ZGirtItem = 5;
// Items 0 to 6 of the first ceiling group hang the ceiling on joists.
constexpr int LastJoistedItem = 6;

// A length typed in display units, as a number or a whole number and a fraction, in metres.
double ReadLength(const QLineEdit* field, const TDisplayUnits& units)
{
    // The fraction text is read with the display separator and divided by the length factor. For
    // example, with a factor of 1000 the text "70" gives 0.07.
    return FractionTextToFloat(field->text().toStdString(), units.DecimalSeparator) / units.LengthFactor;
}

// The window's own ceiling-support items; the language routines replace those of the first
// two groups, the third keeps them.
QStringList CeilingFrameItems(int frame)
{
    // Every frame gets these ten items, and frame 1 words item 6 differently. Frame 3 alone gets
    // an eleventh item, so only its indices run to 10.
    QStringList items = {"Solid joists (timber or Twinaplate etc)",
                         "Suspended light steel grid",
                         "Resilient clip or channel",
                         "Rubber Isolation Clip",
                         "Separate joists",
                         "ZGirt",
                         frame == 1 ? "Mason Floating Floor mount" : "Mason FSN floating floor mount",
                         "Kinetics RIM system",
                         "Steel Spring Hanger",
                         "Resilient batten and steel rail"};
    if (frame == 3)
        items << "Polystyrene cushion";
    return items;
}

// The column of a frame page that holds the cavity and underlay groups.
QVBoxLayout* FrameColumn(QWidget* page, QWidget* control)
{
    // Looks only one level down: the page's top layout must be a box layout whose items include
    // vertical layouts holding the control. Anything else gives nullptr, as does a page with no
    // layout, since the cast then fails and the loop never runs.
    auto* row = qobject_cast<QBoxLayout*>(page->layout());
    for (int i = 0; row && i < row->count(); ++i)
        if (auto* column = qobject_cast<QVBoxLayout*>(row->itemAt(i)->layout()))
            if (column->indexOf(control) >= 0)
                return column;
    return nullptr;
}

} // namespace

// The intensity is clamped to 0..3 before it indexes the table, so -1 takes row 0 and 7 takes row
// 3. Only velocity, diameter and rate are copied; the other fields of `drops` keep their values.
void SetLaboratoryRainfall(TRainDrops& drops, int intensity)
{
    const TLaboratoryRainfall& row =
        LaboratoryRainfallTable[static_cast<std::size_t>(std::clamp(intensity, 0, 3))];
    drops.Velocity = row.Velocity;
    drops.Diameter = row.Diameter;
    drops.Rate = row.Rate;
}

// ---------------------------------------------------------------------------------------
// Building

void TForm1::BuildFloorPages()
{
    // Frames run 1 to 3 here, while FramePages and GbJoistProperties are indexed by frame - 1.
    for (int frame = 1; frame <= 3; ++frame) {
        FrameControls& f = *FramePages[static_cast<std::size_t>(frame - 1)];
        f.RgCeilingFrame->SetItems(CeilingFrameItems(frame));
        f.RgCeilingFrame->SetItemIndex(0);

        auto* group = NewNamed<QGroupBox>("GbJoistProperties" + QString::number(frame), "Joist properties");
        GbJoistProperties[static_cast<std::size_t>(frame - 1)] = group;
        auto* grid = new QGridLayout(group);
        // Only frame 1 has a joist-properties button. Frame 3's depth label is built unnamed and
        // kept in no member, so its text and enabling cannot be changed later.
        switch (frame) {
        case 1: {
            LbFloorBeamType[0] = NewNamed<QLabel>("LbFloorBeamType1", QString(), group);
            FloorJoistDepthLabel = NewNamed<QLabel>("FloorJoistDepthLabel", "Joist depth", group);
            EdFloorJoistDepth = NumberField("EdFloorJoistDepth", group, 70);
            Label45 = NewNamed<QLabel>("Label45", "(mm)", group);
            CheckBoxLinktoAirGap = NewNamed<QCheckBox>("CheckBoxLinktoAirGap", "Link joist depth to airgap", group);
            FloorJoistButton = NewNamed<QPushButton>("FloorJoistButton", "Joist properties", group);
            // The joist's kind beside its button: a long name goes onto a second line
            // rather than under the button.
            LbFloorBeamType[0]->setWordWrap(true);
            auto* kind = new QHBoxLayout;
            kind->addWidget(LbFloorBeamType[0], 1);
            kind->addWidget(FloorJoistButton);
            grid->addLayout(kind, 0, 0, 1, 4);
            grid->addWidget(FloorJoistDepthLabel, 1, 0);
            grid->addWidget(EdFloorJoistDepth, 1, 1);
            grid->addWidget(Label45, 1, 2);
            grid->addWidget(CheckBoxLinktoAirGap, 2, 0, 1, 3);
            break;
        }
        case 2:
            LbFloorBeamType[1] = NewNamed<QLabel>("LbFloorBeamType2", QString(), group);
            LbFloorJoistDepth2 = NewNamed<QLabel>("LbFloorJoistDepth2", "Joist depth", group);
            EdFloorJoistDepth2 = NumberField("EdFloorJoistDepth2", group, 70);
            Label7 = NewNamed<QLabel>("Label7", "(mm)", group);
            CbLinkToAirgap2 = NewNamed<QCheckBox>("CbLinkToAirgap2", "Link joist depth to airgap", group);
            grid->addWidget(LbFloorBeamType[1], 0, 0, 1, 3);
            grid->addWidget(LbFloorJoistDepth2, 1, 0);
            grid->addWidget(EdFloorJoistDepth2, 1, 1);
            grid->addWidget(Label7, 1, 2);
            grid->addWidget(CbLinkToAirgap2, 2, 0, 1, 3);
            break;
        default:
            EdFloorJoistDepth3 = NumberField("EdFloorJoistDepth3", group, 70);
            CbLinkToAirgap3 = NewNamed<QCheckBox>("CbLinkToAirgap3", "Link joist depth to airgap", group);
            grid->addWidget(NewNamed<QLabel>(QString(), "Joist depth", group), 0, 0);
            grid->addWidget(EdFloorJoistDepth3, 0, 1);
            grid->addWidget(CbLinkToAirgap3, 1, 0, 1, 3);
            break;
        }
        // The empty fifth column takes the spare width, keeping the fields at their own size on
        // the left.
        grid->setColumnStretch(4, 1);
        // Every group starts hidden; ShowFloorControls shows them for floors and roofs.
        group->setVisible(false);
        // When the column is not found, the group is only parented to the page. It is then in no
        // layout and sits at the page's origin.
        QWidget* page = Pages[static_cast<std::size_t>(frame == 1   ? ConstructionPage::Frame1
                                                       : frame == 2 ? ConstructionPage::Frame2
                                                                    : ConstructionPage::Frame3)];
        // Under the frame types: the page stays low enough for a laptop screen.
        if (QVBoxLayout* column = FrameColumn(page, f.RgCeilingFrame))
            column->insertWidget(column->indexOf(f.RgCeilingFrame) + 1, group);
        else
            group->setParent(page);
    }

    // The joist's section, chosen from a menu on the picture.
    BbJoistPicture = NewNamed<QToolButton>("BbJoistPicture", Panel1);
    BbJoistPicture->setText("Joist");
    // The button is placed at a fixed spot on Panel1, outside any layout. It stays hidden until
    // ShowFloorControls shows it on the first two frame pages.
    BbJoistPicture->move(6, 6);
    BbJoistPicture->setVisible(false);
    PoMnJoist = NewNamed<QMenu>("PoMnJoist", this);
    // The exclusive group keeps at most one shape checked, so checking one item unchecks the
    // others.
    auto* shapes = new QActionGroup(PoMnJoist);
    shapes->setExclusive(true);
    auto addShape = [&](const char* name, const char* text) {
        QAction* item = AddNamedAction(PoMnJoist, name, text);
        item->setCheckable(true);
        shapes->addAction(item);
        return item;
    };
    MiSolid = addShape("MiSolid", "Solid");
    MiEngJoist = addShape("MiEngJoist", "Engineered I Joist");
    MiPosiJoist = addShape("MiPosiJoist", "Posi Joist");
    MiLVL = addShape("MiLVL", "LVL");
    // Solid is checked to match shape 0, the shape SetJoistShape maps to MiSolid.
    MiSolid->setChecked(true);
}

void TForm1::ConnectFloorHandlers()
{
    // Groups are passed 0-based, so CeilingTypeClick receives 0..2 and uses cavity 3 + group.
    for (int frame = 0; frame < 3; ++frame)
        connect(FramePages[static_cast<std::size_t>(frame)]->RgCeilingFrame, &TRadioGroup::ItemClicked, this,
                [this, frame](int item) { Guarded([this, frame, item] { CeilingTypeClick(frame, item); }); });
    // A link box passes group -1. CeilingTypeClick then leaves the chosen item and the absorber
    // alone, and only re-reads the links and the enabling.
    for (QCheckBox* link : {CheckBoxLinktoAirGap, CbLinkToAirgap2, CbLinkToAirgap3})
        connect(link, &QCheckBox::clicked, this, [this] { Guarded([this] { CeilingTypeClick(-1, -1); }); });
    for (QLineEdit* depth : {EdFloorJoistDepth, EdFloorJoistDepth2, EdFloorJoistDepth3})
        RegisterNumericField(depth, ClickEnterGroup);
    connect(FloorJoistButton, &QPushButton::clicked, this,
            [this] { Guarded([this] { FloorJoistButtonClick(); }); });
    // The menu opens under the button, wherever the window is.
    connect(BbJoistPicture, &QToolButton::clicked, this,
            [this] { PoMnJoist->popup(BbJoistPicture->mapToGlobal(QPoint(0, BbJoistPicture->height()))); });
    // Shape numbers do not follow the menu's order: LVL is 1 and the engineered joist is 3.
    // SetJoistShape and RefreshFloorFields index their arrays in this same order, so all three
    // must change together.
    const std::pair<QAction*, int> shapes[] = {{MiSolid, 0}, {MiLVL, 1}, {MiPosiJoist, 2}, {MiEngJoist, 3}};
    for (const auto& [item, shape] : shapes)
        connect(item, &QAction::triggered, this,
                [this, shape = shape] { Guarded([this, shape] { SetJoistShape(shape); }); });
    // `activated` is emitted only for the user's choice, so when the window sets the category
    // itself the filter handler does not run.
    connect(FloorCoveringPage->CbFloorCategory, &QComboBox::activated, this,
            [this] { Guarded([this] { CbFloorCategoryChange(); }); });
    connect(FloorCoveringPage->BBFloatingFloorProperties, &QToolButton::clicked, this,
            [this] { Guarded([this] { BBFloatingFloorPropertiesClick(); }); });
    connect(FloorCoveringPage->RGTempImpact, &TRadioGroup::ItemClicked, this, [this] { Guarded([this] { Calculate(); }); });

    // Enter alone recalculates the rainfall rate; typing leaves the results shown.
    RainPage->RainRateEdit->setProperty("FieldGroup", EnterOnly);
    RainPage->RainRateEdit->installEventFilter(this);
    // The rain page connects its own fields after the rate field is marked Enter-only.
    RainPage->ConnectHandlers();
}

// The joist fields and links, the notice and the rain settings of a new window.
void TForm1::SetDefaultFloorPages()
{
    // The gathered depths start equal to the construction's joists. FloorJoistDepthCopy mirrors
    // the first joist only.
    std::array<TJoist, 2>& joists = Construction.Joists;
    Gathered.FloorJoistDepth = joists[0].Depth;
    Gathered.FloorJoistDepth2 = joists[1].Depth;
    Gathered.FloorJoistDepthCopy = joists[0].Depth;
    ShowValue(EdFloorJoistDepth,
              ShownFixedText(joists[0].Depth * units_.LengthFactor, 5, 0, units_.DecimalSeparator));
    ShowValue(EdFloorJoistDepth2,
              ShownFixedText(joists[1].Depth * units_.LengthFactor, 5, 0, units_.DecimalSeparator));
    // Both joists start linked to the air gap, which is why their depth fields and labels are
    // disabled just below.
    joists[0].LinkToAirgap = true;
    joists[1].LinkToAirgap = true;
    CheckBoxLinktoAirGap->setChecked(true);
    CbLinkToAirgap2->setChecked(true);
    for (QWidget* w : std::initializer_list<QWidget*>{FloorJoistDepthLabel, Label45, LbFloorJoistDepth2,
                                                      Label7, EdFloorJoistDepth, EdFloorJoistDepth2})
        w->setEnabled(false);
    // No joisted ceiling counts as chosen until CeilingTypeClick sees one of items 0 to 6 in the
    // first group.
    CeilingFrameChosen = false;
    // Armed, so the first choice of the Z girt shows its notice.
    zGirtNoticeArmed_ = true;
    // With natural rain, the ISO label is hidden here and in GuiForRoof.
    Construction.CurrentRainFall.TypeOfRain = NaturalRain;
    RainPage->ISORainLabel->setVisible(false);
    RainPage->SetRainFallParameters();
}

void TForm1::ShowFloorUnits()
{
    // Both bracketed depth units take the same thickness text. Frame 3 has no unit label to
    // update.
    const QString unit = Q(texts_.txtUnitThicknessBracketed);
    Label45->setText(unit);
    Label7->setText(unit);
    RainPage->ShowUnits();
}

// ---------------------------------------------------------------------------------------
// What each construction kind shows

// The leak and composite controls of the other pages: the leak's are shown for walls with a leak.
void TForm1::ShowLeakAndCompositeControls(bool walls)
{
    // The composite buttons are checked for null before use, so a window without them still
    // switches the leak page.
    LeakPage->ShowForKind(walls);
    if (compositespeedbutton)
        compositespeedbutton->setEnabled(walls);
    for (QToolButton* button : BBCompositeTLCalc)
        if (button)
            button->setEnabled(walls);
}

void TForm1::GuiForWalls()
{
    // Evaluation standard 1 titles the axis "TL"; any other value titles it "R".
    texts_.txtCurrentYAxisTitle = state_.Options.EvaluationStandard == 1 ? "TL" : "R";
    ShowLeakAndCompositeControls(true);
    texts_.ReportTexts.Title = texts_.txtSoundInsulationPrediction;
    RainPage->ISORainLabel->setVisible(false);
}

void TForm1::GuiForFloor()
{
    texts_.txtCurrentYAxisTitle = "Ln";
    ShowLeakAndCompositeControls(false);
    texts_.ReportTexts.Title = texts_.txtImpactSoundPrediction;
    RainPage->ISORainLabel->setVisible(false);
}

void TForm1::GuiForRoof()
{
    // Roofs have no axis title. The ISO label shows only while laboratory rain is chosen.
    texts_.txtCurrentYAxisTitle.clear();
    ShowLeakAndCompositeControls(false);
    texts_.ReportTexts.Title = texts_.txtRainfallNoisePrediction;
    RainPage->ISORainLabel->setVisible(Construction.CurrentRainFall.TypeOfRain == LaboratoryRain);
}

namespace {

// The connections on which a joist of kind 0 or 1 is set up as a timber joist, for the
// impact kinds and for the ceiling and rain kinds.
bool TimberFloorConnection(int code)
{
    return code == 0 || code == 1 || code == 2 || code == 4 || code == 7 || code == 10;
}

bool TimberCeilingConnection(int code)
{
    // The ceiling set holds every floor code plus 3 and 26. For example, connection 3 labels a
    // timber joist for the ceiling and rain kinds but not for the impact kinds.
    return TimberFloorConnection(code) || code == 3 || code == 26;
}

} // namespace

// The kind of joist each set-up of the calculation takes, on the joist groups' labels.
void TForm1::ShowJoistLabels(CalcType kind)
{
    // Impact kinds label both joists, while ceiling and rain kinds label only the first. Any other
    // kind returns at once and leaves the labels as they were.
    const bool impact = kind == CalcType::ImpactCalc || kind == CalcType::DoubleImpactCalc ||
                        kind == CalcType::TripleImpactCalc;
    const bool ceiling = kind == CalcType::CeilingCalc || kind == CalcType::RainNoiseCalc ||
                         kind == CalcType::DoubleRainNoiseCalc || kind == CalcType::TripleRainNoiseCalc;
    if (!impact && !ceiling)
        return;
    for (int k = 0; k < (impact ? 2 : 1); ++k) {
        const TJoist& joist = Construction.Joists[static_cast<std::size_t>(k)];
        const int code = Construction.Cavities[static_cast<std::size_t>(3 + k)].Connection;
        // A beam of kind 2 is labelled custom whatever its connection. A connection that matches
        // none of the tests leaves the label's earlier text.
        if (joist.Beam == 2)
            GetFloorBeamLabelString(k, Q(texts_.txtCustomJoists) + " ");
        else if (impact ? TimberFloorConnection(code) : TimberCeilingConnection(code))
            GetFloorBeamLabelString(k, Q(texts_.txtTimberJoists) + " ");
        else if (code == 17)
            GetFloorBeamLabelString(k, Q(texts_.txtZGirtJoists) + " ");
    }
}

void TForm1::ShowViewForKind(CalcType kind)
{
    // The joist labels are set before the view switch, for every kind, including those the switch
    // leaves alone.
    ShowJoistLabels(kind);
    switch (kind) {
    case CalcType::SinglePanelCalc:
    case CalcType::DoublePanelCalc:
    case CalcType::CeilingCalc:
    case CalcType::GlazingCalc:
    case CalcType::PorousCalc:
        GuiForWalls();
        break;
    case CalcType::ImpactCalc:
    case CalcType::DoubleImpactCalc:
    case CalcType::TripleImpactCalc:
        GuiForFloor();
        break;
    case CalcType::RainNoiseCalc:
    case CalcType::DoubleRainNoiseCalc:
    case CalcType::TripleRainNoiseCalc:
        GuiForRoof();
        RainPage->SetRainArrangement();
        break;
    default:
        break; // the triple wall and ceiling keep the view they had
    }
}

void TForm1::ShowFloorControls()
{
    // Porous constructions change nothing here. Glazing keeps the joist groups' visibility as it
    // was.
    const int type = ConstructionType;
    if (type == PartitionType::Porous)
        return;
    RainPage->setVisible(type == PartitionType::Roof);
    if (type != PartitionType::Glazing)
        for (QGroupBox* group : GbJoistProperties)
            group->setVisible(type == PartitionType::Floor || type == PartitionType::Roof);
    const int page = PcConstruction->currentIndex();
    // This test relies on the partition types from Ceiling to Roof being numbered consecutively.
    BbJoistPicture->setVisible(type >= PartitionType::Ceiling && type <= PartitionType::Roof &&
                               (page == ConstructionPage::Frame1 || page == ConstructionPage::Frame2));
}

// ---------------------------------------------------------------------------------------
// Ceiling supports and joists

void TForm1::CeilingTypeClick(int group, int item)
{
    // A real group and item record the choice. Item 6 sets the cavity's flow resistivity to 100,
    // and group 2 reaches cavity 5.
    std::array<TJoist, 2>& joists = Construction.Joists;
    if (group >= 0) {
        CeilingFrameItemIndex = item;
        // The floating-floor mount leaves the cavity empty of absorbent.
        if (item == MasonMountItem)
            Construction.Cavities[static_cast<std::size_t>(3 + group)].Absorber.FlowResistivity = 100;
    }
    // Whichever group was clicked, only the first group's choice decides the enabling and the Z
    // girt notice.
    const int first = FramePages[0]->RgCeilingFrame->ItemIndex();
    if (ConstructionType >= PartitionType::Ceiling && ConstructionType <= PartitionType::Roof) {
        joists[0].LinkToAirgap = CheckBoxLinktoAirGap->isChecked();
        joists[1].LinkToAirgap = CbLinkToAirgap2->isChecked();
        // When the first group's choice is not joisted, the depth fields keep whatever enabling
        // they had.
        if (first >= 0 && first <= LastJoistedItem) {
            CeilingFrameChosen = true;
            Construction.CurrentRainFall.RainHasCeiling = true;
            for (QWidget* w :
                 std::initializer_list<QWidget*>{FloorJoistDepthLabel, EdFloorJoistDepth, Label45})
                w->setEnabled(!joists[0].LinkToAirgap);
            for (QWidget* w : std::initializer_list<QWidget*>{LbFloorJoistDepth2, EdFloorJoistDepth2, Label7})
                w->setEnabled(!joists[1].LinkToAirgap);
        }
    }
    // The notice shows once while the Z girt stays chosen. Any other choice re-arms it, so picking
    // the Z girt again shows it again.
    if (first == ZGirtItem) {
        if (zGirtNoticeArmed_) {
            zGirtNoticeArmed_ = false;
            Messages().Information(this, MessageTitle, Q(texts_.txtZGirtJoistSelectedJoistWidth));
        }
    } else {
        zGirtNoticeArmed_ = true;
    }
    // The window recalculates after every click, link box or item.
    Calculate();
}

void TForm1::FloorJoistButtonClick()
{
    // The dialog hook may be unset. The window recalculates in either case.
    if (ShowJoistDialog)
        ShowJoistDialog(this);
    Calculate();
}

// The depth is the air gap minus the connection's width. For example, with a factor of 1000, an
// air gap of "200" gives 0.2 m; with a width of 0.05 m, the field shows 0.15 m as 150.
void TForm1::CoordinateJoistDepth(int cavity)
{
    const bool first = cavity == 0;
    QLineEdit* airgap = FramePages[first ? 0 : 1]->EdFrameAirgap;
    QLineEdit* depthField = first ? EdFloorJoistDepth : EdFloorJoistDepth2;
    const TCavity& floorCavity = Construction.Cavities[first ? 3 : 4];
    const double depth = ReadLength(airgap, units_) - ConnectionWidth(floorCavity.Connection);
    ShowValue(depthField, FiniteGeneralText(depth * units_.LengthFactor, 3, units_.DecimalSeparator));
    // The shown text is read back, so the gathered depth equals what the field displays after its
    // rounding. If the text cannot be parsed, the unrounded depth is used.
    const std::string shown = depthField->text().toStdString();
    const double readBack =
        ParseRealWithSeparator(shown, units_.DecimalSeparator).value_or(depth * units_.LengthFactor) /
        units_.LengthFactor;
    // Cavity 0 uses frame page 0 and cavity 3; any other value uses frame page 1 and cavity 4.
    // Only the first joist keeps a copy.
    if (first) {
        Gathered.FloorJoistDepth = readBack;
        Gathered.FloorJoistDepthCopy =
            FractionTextToFloat(shown, units_.DecimalSeparator) / units_.LengthFactor;
    } else {
        Gathered.FloorJoistDepth2 = readBack;
    }
}

void TForm1::CoordCeilingVariables()
{
    // Only ceilings and floors with a linked first joist are refreshed; the second joist's field
    // is not touched here.
    if ((ConstructionType == PartitionType::Ceiling || ConstructionType == PartitionType::Floor) &&
        Construction.Joists[0].LinkToAirgap)
        ShowValue(EdFloorJoistDepth, ShownFixedText(Gathered.FloorJoistDepth * units_.LengthFactor, 5, 0,
                                                    units_.DecimalSeparator));
}

void TForm1::GetFloorBeamLabelString(int i, const QString& text)
{
    // An index outside the label array is ignored.
    if (i >= 0 && i < static_cast<int>(LbFloorBeamType.size()))
        LbFloorBeamType[static_cast<std::size_t>(i)]->setText(text);
}

void TForm1::SetJoistShape(int shape)
{
    // The shape is clamped to 0..3 before it indexes the items. Checking the item keeps the menu
    // in step even when the shape is not set from the menu.
    Construction.Cavities[0].JoistShape = static_cast<std::uint8_t>(std::clamp(shape, 0, 3));
    QAction* items[] = {MiSolid, MiLVL, MiPosiJoist, MiEngJoist};
    items[Construction.Cavities[0].JoistShape]->setChecked(true);
    // Only the drawing shows the section; the prediction does not depend on it.
    DrawPartition();
}

// ---------------------------------------------------------------------------------------
// Floor coverings

void TForm1::BBFloatingFloorPropertiesClick()
{
    // An unset hook, or a dialog that returns false, leaves the covering, its labels and the
    // results untouched.
    if (!ShowFloorCoverProperties || !ShowFloorCoverProperties(this))
        return;
    // The covering is taken into its entry before the labels are updated, because
    // UpdateFloorCoverDeltaLabels reads the current covering.
    TakeFloorCoverIntoItsEntry();
    UpdateFloorCoverDeltaLabels();
    Calculate();
}

// ---------------------------------------------------------------------------------------
// Records and fields

void TForm1::GatherFloorInputs()
{
    // A depth that is no number is refused, and the field shows the depth gathered last again.
    const double factor = units_.LengthFactor;
    // ReadEntry gets the last gathered depth in display units as its fallback. The ShownValue
    // property records the text that was accepted.
    if (const auto depth = ReadEntry(EdFloorJoistDepth, true, Gathered.FloorJoistDepth * factor)) {
        Gathered.FloorJoistDepth = *depth / factor;
        Gathered.FloorJoistDepthCopy = Gathered.FloorJoistDepth;
        EdFloorJoistDepth->setProperty("ShownValue", EdFloorJoistDepth->text());
    }
    if (const auto depth = ReadEntry(EdFloorJoistDepth2, true, Gathered.FloorJoistDepth2 * factor)) {
        Gathered.FloorJoistDepth2 = *depth / factor;
        EdFloorJoistDepth2->setProperty("ShownValue", EdFloorJoistDepth2->text());
    }
    // Rain inputs are gathered only for roofs.
    if (ConstructionType == PartitionType::Roof)
        RainPage->GatherRainInputs();
}

void TForm1::RefreshFloorFields()
{
    // The fields, links, enabling and shape menu are all taken from the construction. The shape is
    // capped at 3, and its unsigned type needs no lower bound.
    const std::array<TJoist, 2>& joists = Construction.Joists;
    CheckBoxLinktoAirGap->setChecked(joists[0].LinkToAirgap);
    CbLinkToAirgap2->setChecked(joists[1].LinkToAirgap);
    Gathered.FloorJoistDepth = joists[0].Depth;
    Gathered.FloorJoistDepthCopy = joists[0].Depth;
    Gathered.FloorJoistDepth2 = joists[1].Depth;
    ShowValue(EdFloorJoistDepth,
              ShownFixedText(joists[0].Depth * units_.LengthFactor, 5, 0, units_.DecimalSeparator));
    ShowValue(EdFloorJoistDepth2,
              ShownFixedText(joists[1].Depth * units_.LengthFactor, 5, 0, units_.DecimalSeparator));
    for (QWidget* w : std::initializer_list<QWidget*>{FloorJoistDepthLabel, EdFloorJoistDepth, Label45})
        w->setEnabled(!joists[0].LinkToAirgap);
    for (QWidget* w : std::initializer_list<QWidget*>{LbFloorJoistDepth2, EdFloorJoistDepth2, Label7})
        w->setEnabled(!joists[1].LinkToAirgap);
    QAction* items[] = {MiSolid, MiLVL, MiPosiJoist, MiEngJoist};
    items[std::min<int>(Construction.Cavities[0].JoistShape, 3)]->setChecked(true);
    RainPage->SetRainFallParameters();
    // The covering's improvement as its properties give it now.
    try {
        // If the improvement cannot be computed, the error is shown. The labels below still
        // update, using the values the covering already had.
        CalcFloorCoverImprovement(Construction.CurrentFloorCover, joists[0],
                                  Construction.Partition.FloorLength);
    } catch (const EngineError& error) {
        Messages().Error(this, MessageTitle, QString::fromUtf8(error.what()));
    }
    UpdateFloorCoverDeltaLabels();
}

void TForm1::UpdateFloorCoverDeltaLabels()
{
    const QString measured = Q(texts_.txtMeasured);
    const QString calculated = Q(texts_.txtCalculated);
    FloorCoveringPage->LBCheckBoxFloorCoverMeasured->setText(measured);
    FloorCoveringPage->LBCheckBoxFloorCoverCalculated->setText(calculated);
    TFloorCover& cover = Construction.CurrentFloorCover;
    // DeltaL follows the covering's source: the measured value when the source is measured, the
    // calculated value otherwise.
    cover.DeltaL = cover.Source == OrvelDataSource::Measured ? cover.MeasuredDeltaL : cover.CalculatedDeltaL;
    // The rating kind follows the evaluation standard, where 1 selects ΔIIC and any other value
    // ΔLw. The prefix follows the program settings' rating mode.
    const int rating =
        FloorCoverRatingText(state_.Options.EvaluationStandard == 1 ? DeltaIICRatingKind : DeltaLwRatingKind, cover.DeltaL);
    const QString prefix =
        QString::fromUtf8(programSettings_.RatingMode == RatingModeIIC ? "\u0394IIC" : "\u0394Lw");
    // Series 0 is the improvement as rated, series 1 the measured one and series 2 the calculated
    // one. Series 1 and 2 match the page's two switches.
    FloorCoveringPage->ChartDeltaLn->SetSeries(0, cover.DeltaL, prefix + " " + QString::number(rating));
    FloorCoveringPage->ChartDeltaLn->SetSeries(1, cover.MeasuredDeltaL, measured,
                                               HasMeasuredImprovement(cover));
    FloorCoveringPage->ChartDeltaLn->SetSeries(2, cover.CalculatedDeltaL, calculated);
}
