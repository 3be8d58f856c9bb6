// Where the main window opens its element dialogs: the absorber, underlay, joist,
// floor-covering and partition dialogs and the base-floor notice. Each dialog edits its
// own copy; only an accepted dialog changes the construction, which is then recalculated.

#include "app/absorber_dialog.h"
#include "app/base_floor_notice.h"
#include "app/controls.h"
#include "app/facing_page.h"
#include "app/floor_cover_dialog.h"
#include "app/frame_page.h"
#include "app/joist_dialog.h"
#include "app/main_window.h"
#include "widgets/named_widget.h"
#include "app/partition_dialog.h"
#include "app/underlay_dialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

namespace {

// The first ceiling-frame item that hangs the ceiling on Z girts.
constexpr int ZGirtCeilingItem = 5;

// Runs a handler when a label is clicked.
class ClickHook : public QObject {
  public:
    // The hook is parented to the label, so it is deleted with it.
    ClickHook(QObject* parent, std::function<void()> handler) : QObject(parent), handler_(std::move(handler))
    {
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Only a left-button release runs the handler. Returning true consumes that release, so
        // the label never sees it, and every other event passes on.
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            handler_();
            return true;
        }
        return false;
    }

  private:
    std::function<void()> handler_;
};

} // namespace

void TForm1::BuildElementDialogButtons()
{
    for (std::size_t f = 0; f < FramePages.size(); ++f) {
        FrameControls& frame = *FramePages[f];
        // The suffix is 1-based, so the first frame page's button is "BbAbsorberProps1".
        const QString n = QString::number(static_cast<int>(f) + 1);
        // The absorber's properties beside its search, or in a row of their own below its
        // thickness where the cavity has no search.
        QPushButton* absorber =
            NewNamed<QPushButton>("BbAbsorberProps" + n, "Properties", frame.GbCavityParameters);
        BbAbsorberProps[f] = absorber;
        // With a search button, the properties button goes right after the reset-search button in
        // the same box layout. Otherwise it takes a new grid row across columns 1 and 2.
        if (QBoxLayout* search =
                frame.BbSearchAbs ? BoxLayoutWith(frame.GbCavityParameters, frame.BbSearchAbs) : nullptr)
            search->insertWidget(search->indexOf(frame.BbResetSearchAbs) + 1, absorber);
        else if (auto* grid = qobject_cast<QGridLayout*>(frame.GbCavityParameters->layout()))
            grid->addWidget(absorber, grid->rowCount(), 1, 1, 2, Qt::AlignLeft);
        // The underlay's properties beside its thickness, under the list, which spans their
        // column too so the button widens nothing.
        QPushButton* underlay = NewNamed<QPushButton>("BbUnderLayProps" + n, "Properties", frame.GbUnderlay);
        // The tag encodes the cavity as 100 × (page index + 3), and the click handler divides it
        // by 100. Page 0 gives 300 and cavity 3; page 2 gives 500 and cavity 5.
        SetTag(underlay, 100 * (static_cast<int>(f) + 3));
        BbUnderLayProps[f] = underlay;
        if (auto* grid = qobject_cast<QGridLayout*>(frame.GbUnderlay->layout())) {
            // The core list is re-added across columns 0 to 3 of row 0 and the button sits in row
            // 1, column 3. Moving the stretch from column 3 to column 4 sends the spare width to
            // the right of the button.
            grid->removeWidget(frame.CbCoreType);
            grid->addWidget(frame.CbCoreType, 0, 0, 1, 4);
            grid->addWidget(underlay, 1, 3, Qt::AlignLeft);
            grid->setColumnStretch(3, 0);
            grid->setColumnStretch(4, 1);
        }
    }
    BbAbsorberProperties =
        NewNamed<QPushButton>("BbAbsorberProperties", "Edit properties", FacingPage->GbPorousFacingMaterial);
    if (auto* grid = qobject_cast<QGridLayout*>(FacingPage->GbPorousFacingMaterial->layout()))
        grid->addWidget(BbAbsorberProperties, grid->rowCount(), 0, 1, 2, Qt::AlignLeft);
    // Without "ToolBar1" the button is not made and SbSetPartition stays null, which the
    // connection below checks.
    if (auto* bar = findChild<QToolBar*>("ToolBar1"))
        SbSetPartition = AddToolBarButton(bar, "SbSetPartition", "Size", "Set partition and room properties");
}

void TForm1::ConnectElementDialogs()
{
    // The services are rebuilt from the current texts and options, and then the current units are
    // put over their defaults.
    ElementDialogs = DefaultDialogServices(texts_, state_.Options);
    ElementDialogs.Units = units_;
    ElementDialogs.ShowSettings = [this](QWidget* parent, int outerPage, int innerPage) {
        // Before ShowSettingsDialog is assigned, a request for the settings dialog does nothing.
        if (ShowSettingsDialog)
            ShowSettingsDialog(parent, outerPage, innerPage);
    };
    for (QPushButton* button : BbAbsorberProps)
        connect(button, &QPushButton::clicked, this,
                [this] { Guarded([this] { BbAbsorberPropertiesClick(); }); });
    connect(BbAbsorberProperties, &QPushButton::clicked, this,
            [this] { Guarded([this] { BbAbsorberPropertiesClick(); }); });
    for (QPushButton* button : BbUnderLayProps)
        connect(button, &QPushButton::clicked, this,
                [this, button] { Guarded([this, button] { BbUnderLayProps1Click(Tag(button) / 100); }); });
    if (SbSetPartition)
        connect(SbSetPartition, &QToolButton::clicked, this,
                [this] { Guarded([this] { DimensionsInput(); }); });
    // Clicking either label opens the partition dialog; a label that does not exist is skipped.
    for (QLabel* label : {LbDntw, LbDnTAtr})
        if (label)
            label->installEventFilter(
                new ClickHook(label, [this] { Guarded([this] { DimensionsInput(); }); }));

    // Only the first joist is edited, and a cancelled dialog returns false with the joist
    // unchanged.
    ShowJoistDialog = [this](QWidget* parent) {
        TJoistDialogContext context;
        // The ceiling counts as hung on Z girts when the first frame page's ceiling frame item is
        // exactly 5.
        context.ZGirtCeiling = FramePages[0]->RgCeilingFrame->ItemIndex() == ZGirtCeilingItem;
        context.CeilingFrameChosen = CeilingFrameChosen;
        context.Units = units_;
        const std::optional<TJoistEdit> edit =
            EditJoist(parent, Construction.Joists[0], context, ElementDialogs, texts_, state_.Options);
        if (!edit)
            return false;
        Construction.Joists[0] = edit->Joist;
        // A depth typed in the dialog is the floor page's depth from now on.
        if (edit->FloorJoistDepthText) {
            ShowValue(EdFloorJoistDepth, *edit->FloorJoistDepthText);
            // Both the gathered depth and its copy take the new depth, so the floor page's value
            // and the construction agree.
            Gathered.FloorJoistDepth = edit->Joist.Depth;
            Gathered.FloorJoistDepthCopy = edit->Joist.Depth;
        }
        return true;
    };
    ShowFloorCoverProperties = [this](QWidget* parent) {
        return EditFloorCover(parent, Construction.CurrentFloorCover, Construction.Joists[0],
                              Construction.Partition.FloorLength, programSettings_.RatingMode,
                              FloorCoverAdvancedShown, ElementDialogs, texts_, state_.Options);
    };
    ShowBaseFloorNotice = [this](QWidget* parent, SettingsStore& settings) {
        RunBaseFloorNotice(parent, settings, texts_, ElementDialogs.Run);
    };
}

void TForm1::BbAbsorberPropertiesClick()
{
    // Lying constructions are the types from Ceiling to Roof inclusive.
    const bool ceilingCavities =
        ConstructionType >= PartitionType::Ceiling && ConstructionType <= PartitionType::Roof;
    // A cancelled dialog returns before the fields are refreshed or the construction is
    // recalculated.
    if (!EditAbsorber(this, Construction, PcConstruction->currentIndex(), ceilingCavities, ElementDialogs,
                      texts_, state_.Options))
        return;
    RefreshLayerFields();
    Calculate();
}

void TForm1::BbUnderLayProps1Click(int cavity)
{
    // Only cavities 3 to 5 are handled, which are the values the underlay buttons' tags 300 to 500
    // give.
    if (cavity < 3 || cavity > 5)
        return;
    // The current cavity is set before the dialog opens, so it changes even when the dialog is
    // cancelled.
    CurrentCavity = cavity;
    if (!EditUnderlay(this, Construction.Cavities[static_cast<std::size_t>(cavity)].Core, ElementDialogs,
                      texts_))
        return;
    RefreshLayerFields();
    Calculate();
}

void TForm1::DimensionsInput()
{
    EditPartition(this, Construction.Partition, Construction.ReceivingRoom, ElementDialogs, texts_,
                  state_.Options);
    // The recalculation runs whatever the dialog returned, because its result is not checked.
    Calculate();
}
