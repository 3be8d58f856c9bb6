// The leak of a wall, ceiling or glazing: the leak button on each construction page, the
// leak page with its aperture and slit pages, the depth buttons, the aperture and slit
// dialogs and the leak picture.

#include "app/leak_page.h"
#include "app/controls.h"
#include "app/dialog_fields.h"
#include "app/dialog_services.h"
#include "app/leak_dialogs.h"
#include "app/leak_picture_window.h"
#include "app/message_box_notifier.h"
#include "app/page_controls.h"
#include "widgets/message_box.h"
#include "widgets/named_widget.h"
#include "widgets/qt_text.h"

#include "engine/calculation_result.h"
#include "engine/construction.h"
#include "engine/display_units.h"
#include "engine/interface_texts.h"
#include "engine/leak_models.h"
#include "engine/loaded_lists.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Tab indices of Leakpagecontrol. They match the loop index in Build, whose first pass adds the
// aperture tab and second the slit tab. LeakpagecontrolChange, ShowLeakLengths and ShowLeakResults
// rely on this order.
constexpr int AperturePage = 0;
constexpr int SlitPage = 1;
// What a depth of zero or less becomes (m).
constexpr double SmallestLeakDepth = 0.0001;

// Makes a right-aligned field whose fixed width is the pixel width of "0000.000" in the field's
// font plus 12 pixels of margin.
QLineEdit* MakeLeakField(const QString& name, QWidget* parent)
{
    auto* field = NewNamed<QLineEdit>(name, parent);
    // Wide enough for the longest value shown: four digits, the point and three decimals.
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0000.000")) + 12);
    field->setAlignment(Qt::AlignRight);
    return field;
}

// Puts a page's leak button beside `neighbour`: at the end of its row, or in a row of its
// own below it.
void PlaceBeside(QWidget* page, QWidget* neighbour, QToolButton* button)
{
    // If the box layout holding `neighbour` runs left to right, the button simply joins the end of
    // that row.
    QBoxLayout* layout = BoxLayoutWith(page, neighbour);
    if (layout && layout->direction() == QBoxLayout::LeftToRight) {
        layout->addWidget(button);
        return;
    }
    // Otherwise the button gets a row of its own, stretch first so that it sits at the right edge.
    // The row goes right after `neighbour` in its layout, or at the end of the page's own box
    // layout when no layout holds `neighbour`.
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(button);
    if (layout)
        layout->insertLayout(layout->indexOf(neighbour) + 1, row);
    else if (auto* column = qobject_cast<QBoxLayout*>(page->layout()))
        column->addLayout(row);
}

} // namespace

// The references are kept, not copied, so every argument must outlive the page. Build runs at
// once, so every control of the page exists when the constructor returns. AddLeakButtons must run
// before ConnectHandlers, which connects each entry of SBSetLeakage.
TLeakPage::TLeakPage(TConstruction& construction, const TDisplayUnits& units, const TInterfaceTexts& texts,
                     const TLoadedLists& lists, const TDialogServices& dialogs, const TProgramOptions& options,
                     TPageHost& host, DepthOfConstruction depthOfConstruction, QWidget* window)
    : QWidget(window), construction_(construction), units_(units), texts_(texts), lists_(lists),
      dialogs_(dialogs), options_(options), host_(host), depthOfConstruction_(std::move(depthOfConstruction))
{
    Build(window);
}

void TLeakPage::Build(QWidget* window)
{
    setObjectName("PnLeak");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The tab widget holds the two leak pages.
    Leakpagecontrol = NewNamed<QTabWidget>("Leakpagecontrol", this);
    column->addWidget(Leakpagecontrol);

    // One page per leak kind: its dimensions, properties and the plot and leak-only boxes.
    struct PageParts {
        // Pointers to the page's member pointers let one loop create either page's controls.
        // `length` is null for the aperture, whose branch never adds a length field.
        QLineEdit** first;
        QLineEdit** depth;
        QLineEdit** length;
        QPushButton** depthButton;
        QPushButton** properties;
        QCheckBox** plot;
        QCheckBox** leakOnly;
        QLabel** leakArea;
        QLabel** panelArea;
    };
    const PageParts aperture = {&apertureradiusedit,  &aperturedepthedit,        nullptr,
                                &Aperturedepthbutton, &Aperturepropertiesbutton, &CbPlotLeakTL,
                                &CBApertureleakonly,  &Apertureleakarealabel,    &Aperturepanelarealabel};
    const PageParts slit = {&LeLeakHeight,    &LeLeakDepth,          &LeLeakLength,
                            &Slitdepthbutton, &Slitpropertiesbutton, &cbplotleakTL2,
                            &CBSlitleakonly,  &Slitleakarealabel,    &Slitpanelarealabel};
    // Each page is one strip beside the picture: the dimensions in a row, then the
    // commands and boxes above the areas.
    for (int kind = 0; kind < 2; ++kind) {
        // kind 0 builds the aperture page and kind 1 the slit page, so the loop index equals the
        // tab index.
        const bool isSlit = kind == SlitPage;
        const PageParts& parts = isSlit ? slit : aperture;
        auto* page = new QWidget;
        page->setObjectName(isSlit ? "Slitpage" : "Aperturepage");
        auto* pageRow = new QHBoxLayout(page);
        pageRow->setContentsMargins(4, 4, 4, 4);
        auto* group = NewNamed<QGroupBox>(isSlit ? "Slitgroupbox" : "Aperturegroupbox", "Dimensions", page);
        auto* fields = new QHBoxLayout(group);
        fields->setContentsMargins(6, 4, 6, 4);
        fields->setSpacing(4);
        // Adds caption, field and unit label to the dimensions row, with 8 pixels of spacing
        // before every field but the first. The caption becomes the field's buddy only when it is
        // a label; the depth button is not. The unit label is stored at LeakUnitLabels[unit]: 0
        // radius, 1 aperture depth, 2 slit height, 3 slit depth, 4 slit length. Its "(mm)" text is
        // replaced by ShowLeakFields.
        auto addField = [&](QLineEdit*& field, const char* name, const char* unitName, QWidget* caption,
                            std::size_t unit) {
            field = MakeLeakField(name, group);
            if (auto* label = qobject_cast<QLabel*>(caption))
                label->setBuddy(field);
            LeakUnitLabels[unit] = NewNamed<QLabel>(unitName, "(mm)", group);
            if (fields->count() > 0)
                fields->addSpacing(8);
            fields->addWidget(caption);
            fields->addWidget(field);
            fields->addWidget(LeakUnitLabels[unit]);
        };
        *parts.depthButton = NewNamed<QPushButton>(isSlit ? "Slitdepthbutton" : "Aperturedepthbutton", "Depth", group);
        (*parts.depthButton)->setToolTip("Set depth to current construction depth");
        if (isSlit) {
            // The slit row reads height, depth, length; the aperture row reads radius, depth.
            addField(*parts.first, "LeLeakHeight", "Slitheightunitlabel", new QLabel("Height", group), 2);
            addField(*parts.depth, "LeLeakDepth", "Slitdepthunitlabel", *parts.depthButton, 3);
            addField(*parts.length, "LeLeakLength", "Slitlengthunitlabel", new QLabel("Length", group), 4);
        } else {
            addField(*parts.first, "apertureradiusedit", "Apertureradiusunitlabel",
                     new QLabel("Radius", group), 0);
            addField(*parts.depth, "aperturedepthedit", "Aperturedepthunitlabel", *parts.depthButton, 1);
        }
        pageRow->addWidget(group, 0, Qt::AlignTop);

        *parts.properties =
            NewNamed<QPushButton>(isSlit ? "Slitpropertiesbutton" : "Aperturepropertiesbutton", "Properties", page);
        *parts.plot = NewNamed<QCheckBox>(isSlit ? "cbplotleakTL2" : "CbPlotLeakTL", "Plot", page);
        (*parts.plot)->setChecked(true);
        *parts.leakOnly = NewNamed<QCheckBox>(isSlit ? "CBSlitleakonly" : "CBApertureleakonly", "Leak only", page);
        auto* commands = new QHBoxLayout;
        commands->addWidget(*parts.properties);
        if (isSlit) {
            // The help button exists only on the slit page; ConnectHandlers connects it
            // unconditionally, so Build must have run first.
            Slithelpspeedbutton = NewNamed<QToolButton>("Slithelpspeedbutton", page);
            Slithelpspeedbutton->setText("?");
            Slithelpspeedbutton->setToolTip("Show slit position in wall");
            commands->addWidget(Slithelpspeedbutton);
        }
        commands->addSpacing(8);
        commands->addWidget(*parts.plot);
        commands->addWidget(*parts.leakOnly);
        commands->addStretch();
        *parts.leakArea = NewNamed<QLabel>(isSlit ? "Slitleakarealabel" : "Apertureleakarealabel", QString(), page);
        *parts.panelArea =
            NewNamed<QLabel>(isSlit ? "Slitpanelarealabel" : "Aperturepanelarealabel", QString(), page);
        // The area labels stay empty until ShowLeakResults fills them.
        auto* areas = new QHBoxLayout;
        areas->setSpacing(16);
        areas->addWidget(*parts.leakArea);
        areas->addWidget(*parts.panelArea);
        areas->addStretch();
        auto* right = new QVBoxLayout;
        right->addLayout(commands);
        right->addLayout(areas);
        right->addStretch();
        pageRow->addLayout(right);
        pageRow->addStretch();
        Leakpagecontrol->addTab(page, isSlit ? "Slit" : "Aperture");
    }
    // The page stays hidden until a leak button press or ShowForKind shows it.
    setVisible(false);
    // A tool window of the main window, as the other windows beside it.
    FmLeakPicture = new TFmLeakPicture(texts_, options_, window);
}

// The first button is named "SbSetLeakage1", the rest "SBSetLeakage2" to "SBSetLeakage7". The
// buttons are checkable so that their state can mirror PartitionHasLeaks.
void TLeakPage::AddLeakButtons(const std::array<QWidget*, 7>& pages,
                               const std::array<QWidget*, 7>& neighbours)
{
    for (std::size_t n = 0; n < SBSetLeakage.size(); ++n) {
        QWidget* page = pages[n];
        auto* button = NewNamed<QToolButton>(
            n == 0 ? QString("SbSetLeakage1") : "SBSetLeakage" + QString::number(n + 1), page);
        button->setText("Leak");
        button->setCheckable(true);
        button->setToolTip("Set leakage properties");
        SBSetLeakage[n] = button;
        PlaceBeside(page, neighbours[n], button);
    }
}

// Every handler goes through Handle, and so through the host's guard. All seven leak buttons share
// one toggle handler.
void TLeakPage::ConnectHandlers()
{
    for (QToolButton* button : SBSetLeakage)
        connect(button, &QToolButton::clicked, this, [this] { Handle([this] { SbSetLeakage1Click(); }); });
    connect(Leakpagecontrol, &QTabWidget::currentChanged, this,
            [this](int page) { Handle([this, page] { LeakpagecontrolChange(page); }); });
    // Each box of a pair has the same handler, which copies its state to the other box. setChecked
    // does not emit clicked, so the copy does not call the handler again.
    for (QCheckBox* box : {CBApertureleakonly, CBSlitleakonly})
        connect(box, &QCheckBox::clicked, this,
                [this, box] { Handle([this, box] { CBApertureleakonlyClick(box); }); });
    for (QCheckBox* box : {CbPlotLeakTL, cbplotleakTL2})
        connect(box, &QCheckBox::clicked, this,
                [this, box] { Handle([this, box] { CbPlotLeakTLClick(box); }); });
    connect(Aperturedepthbutton, &QPushButton::clicked, this,
            [this] { Handle([this] { AperturedepthbuttonClick(); }); });
    connect(Slitdepthbutton, &QPushButton::clicked, this,
            [this] { Handle([this] { SlitdepthbuttonClick(); }); });
    connect(Aperturepropertiesbutton, &QPushButton::clicked, this,
            [this] { Handle([this] { AperturepropertiesbuttonClick(); }); });
    connect(Slitpropertiesbutton, &QPushButton::clicked, this,
            [this] { Handle([this] { SlitpropertiesbuttonClick(); }); });
    connect(Slithelpspeedbutton, &QToolButton::clicked, this,
            [this] { Handle([this] { SbLeakPictureClick(); }); });
    // Typing clears the results; clicking or Enter recalculates, leaving the field too.
    for (QLineEdit* field : {apertureradiusedit, aperturedepthedit, LeLeakHeight, LeLeakDepth, LeLeakLength})
        host_.WatchNumericField(field, LeaveClickEnter);
}

// ---------------------------------------------------------------------------------------
// Buttons and boxes

void TLeakPage::SbSetLeakage1Click()
{
    // The first calculation runs before the flag flips, so it sees the leak state as it was. The
    // second runs after the toggle.
    const char separator = units_.DecimalSeparator;
    host_.RunCalculation();
    construction_.PartitionHasLeaks = !construction_.PartitionHasLeaks;
    TLeakageParameters& leak = construction_.LeakageParameters;
    // LeakFieldsPending is true only before the first press of a run, unless TakeLeakOfProject has
    // cleared it. For example, with a LengthFactor of 1000, a depth of 0.1 shows as "100.00":
    // width 7, two decimals.
    if (LeakFieldsPending) {
        // The first press of a run suggests the construction's depth and the partition's length.
        if (const std::optional<double> depth = depthOfConstruction_()) {
            leak.aperturedepth = *depth;
            leak.slitdepth = *depth;
            ShowValue(aperturedepthedit, ShownFixedText(*depth * units_.LengthFactor, 7, 2, separator));
            // The slit depth field copies the aperture field's text instead of formatting the
            // value a second time.
            ShowValue(LeLeakDepth, aperturedepthedit->text());
        }
        // The length is taken from the partition even when no depth is available; it is shown with
        // no decimals.
        leak.length = construction_.Partition.Length;
        ShowValue(LeLeakLength, ShownFixedText(leak.length * units_.LengthFactor, 15, 0, separator));
    }
    for (QToolButton* button : SBSetLeakage)
        button->setChecked(construction_.PartitionHasLeaks);
    // The flag is cleared even when this press switches the leak off, so later presses never
    // suggest values again.
    LeakFieldsPending = false;
    setVisible(construction_.PartitionHasLeaks);
    Leakpagecontrol->setVisible(construction_.PartitionHasLeaks);
    host_.RunCalculation();
}

// An index outside 0 and 1 (for example -1 from an empty tab widget) leaves LeakType as it was,
// but the calculation still runs.
void TLeakPage::LeakpagecontrolChange(int page)
{
    if (page == AperturePage || page == SlitPage)
        construction_.LeakageParameters.LeakType = page == SlitPage ? SlitLeak : ApertureLeak;
    host_.RunCalculation();
}

void TLeakPage::CBApertureleakonlyClick(QCheckBox* clicked)
{
    (clicked == CBApertureleakonly ? CBSlitleakonly : CBApertureleakonly)->setChecked(clicked->isChecked());
    host_.RunCalculation();
}

void TLeakPage::CbPlotLeakTLClick(QCheckBox* clicked)
{
    (clicked == CbPlotLeakTL ? cbplotleakTL2 : CbPlotLeakTL)->setChecked(clicked->isChecked());
    host_.RunCalculation();
}

namespace {

// A suggested depth in a depth field and the leak record; a depth of zero or less becomes
// the smallest with a message.
void ShowLeakDepth(QWidget* window, QLineEdit* field, double& recorded, double depth,
                   const TDisplayUnits& units, const TInterfaceTexts& texts)
{
    // The negated test also sends NaN to the smallest depth, along with zero and negative depths.
    if (!(depth > 0)) {
        Messages().Information(window, MessageTitle, Q(texts.txtLeakDepthMustGreaterThanZero));
        depth = SmallestLeakDepth;
    }
    // The record and the field receive the same, possibly replaced, depth.
    recorded = depth;
    ShowValue(field, ShownFixedText(depth * units.LengthFactor, 7, 2, units.DecimalSeparator));
}

} // namespace

// When the construction has no depth for this kind, the field and the record are left untouched;
// the calculation still runs.
void TLeakPage::AperturedepthbuttonClick()
{
    if (const std::optional<double> depth = depthOfConstruction_())
        ShowLeakDepth(window(), aperturedepthedit, construction_.LeakageParameters.aperturedepth, *depth,
                      units_, texts_);
    host_.RunCalculation();
}

void TLeakPage::SlitdepthbuttonClick()
{
    if (const std::optional<double> depth = depthOfConstruction_())
        ShowLeakDepth(window(), LeLeakDepth, construction_.LeakageParameters.slitdepth, *depth, units_,
                      texts_);
    host_.RunCalculation();
}

// EditLeak's result is ignored: the calculation runs after OK and after Cancel alike.
void TLeakPage::AperturepropertiesbuttonClick()
{
    EditLeak(window(), construction_, LeakKind::Aperture, dialogs_, lists_, texts_, options_);
    host_.RunCalculation();
}

void TLeakPage::SlitpropertiesbuttonClick()
{
    EditLeak(window(), construction_, LeakKind::Slit, dialogs_, lists_, texts_, options_);
    host_.RunCalculation();
}

// The calculation after showing the window lets ShowLeakResults draw the picture, which it only
// does while the window is visible.
void TLeakPage::SbLeakPictureClick()
{
    FmLeakPicture->show();
    FmLeakPicture->raise();
    host_.RunCalculation();
}

// ---------------------------------------------------------------------------------------
// Fields

namespace {

// A leak size in the thickness unit; inches, 25 times the millimetre, take the extra
// decimal the thicknesses take.
QString LeakLength(double metres, int decimals, const TDisplayUnits& units)
{
    // Width 5, with `decimals + ThicknessDecimals - 1` decimals. For example, decimals 3 gives 3
    // decimals when ThicknessDecimals is 1, and 4 decimals when it is 2.
    return ShownFixedText(metres * units.LengthFactor, 5, decimals + units.ThicknessDecimals - 1,
                          units.DecimalSeparator);
}

// An area in square metres or feet with five decimals; an area too small for them keeps
// three significant digits, so that a leak never reads as no leak.
QString LeakAreaText(double area, char separator)
{
    // Below 0.000005 a nonzero area would print as 0.00000 with five fixed decimals, so it
    // switches to three significant digits instead. An area of exactly zero still prints in the
    // fixed form.
    constexpr double SmallestFixed = 0.000005;
    return area != 0 && std::abs(area) < SmallestFixed ? ShownGeneralText(area, 3, separator)
                                                       : ShownFixedText(area, 15, 5, separator);
}

} // namespace

// The order of `decimals` is radius, aperture depth, slit depth, slit height, slit length, which
// differs from the order of LeakUnitLabels. The signal blocker keeps LeakpagecontrolChange from
// rewriting LeakType and recalculating while the tab turns.
void TLeakPage::ShowLeakLengths(const std::array<int, 5>& decimals, int page)
{
    const TLeakageParameters& leak = construction_.LeakageParameters;
    ShowValue(apertureradiusedit, LeakLength(leak.radius, decimals[0], units_));
    ShowValue(aperturedepthedit, LeakLength(leak.aperturedepth, decimals[1], units_));
    ShowValue(LeLeakDepth, LeakLength(leak.slitdepth, decimals[2], units_));
    ShowValue(LeLeakHeight, LeakLength(leak.height, decimals[3], units_));
    ShowValue(LeLeakLength, LeakLength(leak.length, decimals[4], units_));
    const QSignalBlocker block(Leakpagecontrol);
    Leakpagecontrol->setCurrentIndex(page);
}

void TLeakPage::ShowLeakFields()
{
    const TLeakageParameters& leak = construction_.LeakageParameters;
    // The fields are read in the unit their labels name (see GatherInputs).
    for (QLabel* unit : LeakUnitLabels)
        unit->setText(Q(texts_.txtUnitThicknessBracketed));
    // A loaded or shown leak gets one decimal more on each length than ResetLeakFields gives,
    // except the slit length, which has none in both.
    ShowLeakLengths({3, 2, 2, 3, 0}, leak.LeakType == SlitLeak ? SlitPage : AperturePage);
    for (QToolButton* button : SBSetLeakage)
        button->setChecked(construction_.PartitionHasLeaks);
}

// Clearing the flag keeps the project's depths and length when the leak button is first pressed.
void TLeakPage::TakeLeakOfProject()
{
    ShowLeakFields();
    LeakFieldsPending = false;
}

// Always turns to the aperture page and leaves LeakFieldsPending as it is. The checked state of
// the leak buttons follows PartitionHasLeaks.
void TLeakPage::ResetLeakFields()
{
    ShowLeakLengths({2, 1, 1, 2, 0}, AperturePage);
    CbPlotLeakTL->setChecked(true);
    cbplotleakTL2->setChecked(true);
    CBApertureleakonly->setChecked(false);
    CBSlitleakonly->setChecked(false);
    for (QToolButton* button : SBSetLeakage)
        button->setChecked(construction_.PartitionHasLeaks);
}

// When no leak was applied, both area strings stay empty, so the labels on both pages are cleared.
void TLeakPage::ShowLeakResults(const TCalculationResult& r)
{
    const char separator = units_.DecimalSeparator;
    QString leakArea;
    QString panelArea;
    if (r.LeakApplied) {
        const double square = units_.AreaFactor();
        const QString unit = Q(texts_.txtUnitArea);
        leakArea = Q(texts_.txtLeakArea) + LeakAreaText(r.LeakArea * square, separator) + unit;
        // Area factor and unit come from the display units; the panel area is shown with one
        // decimal.
        panelArea = Q(texts_.txtPanelArea) + ShownFixedText(r.LeakWallArea * square, 15, 1, separator) + unit;
    }
    for (QLabel* label : {Apertureleakarealabel, Slitleakarealabel})
        label->setText(leakArea);
    for (QLabel* label : {Aperturepanelarealabel, Slitpanelarealabel})
        label->setText(panelArea);
    // The page not shown takes its new size too, so that the panel keeps room for both.
    for (int page = 0; page < Leakpagecontrol->count(); ++page)
        Leakpagecontrol->widget(page)->updateGeometry();
    Leakpagecontrol->updateGeometry();
    // The Mechel slit takes no gap above its limit: the record and the field show what was used.
    TLeakageParameters& leak = construction_.LeakageParameters;
    // A positive LimitedSlitHeight overwrites the record's height, so later calculations start
    // from the limited value. It is shown with three decimals.
    if (r.LimitedSlitHeight > 0) {
        leak.height = r.LimitedSlitHeight;
        ShowValue(LeLeakHeight, LeakLength(leak.height, 3, units_));
    }
    // The picture is redrawn only while its window is visible, as a slit when the slit tab is
    // current.
    if (FmLeakPicture->isVisible())
        FmLeakPicture->DrawLeakPicture(leak, Leakpagecontrol->currentIndex() == SlitPage,
                                       units_.DecimalSeparator);
}

// The leak page shows only for walls that have a leak. For other kinds the leak buttons are
// disabled but keep their checked state.
void TLeakPage::ShowForKind(bool walls)
{
    const bool leak = walls && construction_.PartitionHasLeaks;
    Leakpagecontrol->setVisible(leak);
    setVisible(leak);
    for (QToolButton* button : SBSetLeakage)
        button->setEnabled(walls);
}

// The two boxes are kept in step by CBApertureleakonlyClick, so either one answers for both.
bool TLeakPage::LeakOnly() const
{
    return CBApertureleakonly->isChecked() || CBSlitleakonly->isChecked();
}
