// The results after a calculation: the single-number rating with its adaptation terms
// in the rating panel, the one-third-octave table with the deviations from the rating
// contour, the octave table, and the switch between the ISO and the ASTM ratings.

#include "app/results_tables.h"

#include "app/controls.h"
#include "app/main_window.h"
#include "app/message_box_notifier.h"
#include "app/program_settings.h"
#include "app/reference_cell_delegate.h"
#include "app/results_chart.h"
#include "widgets/message_box.h"
#include "widgets/named_widget.h"
#include "widgets/qt_text.h"
#include "widgets/shown_numbers.h"

#include "engine/calculation_core.h"
#include "engine/display_units.h"
#include "engine/input_ranges.h"
#include "engine/interface_texts.h"
#include "engine/panel_properties.h"
#include "engine/simple_room.h"
#include "engine/user_numbers.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFontMetricsF>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>

// Shows each calculated result in the rating panel, the octave grid and two one-third-octave
// grids, and switches the rating between the ISO and ASTM standards. ShowResults either empties
// everything and puts the reason on the chart, or runs SetEvaluationCriteria, which copies the
// result's rating mode into programSettings_ and arranges the panel labels, then
// WriteToStringGrid, which reads that mode, then the chart steps of the graph page. The contour
// tables below serve both the deviation column here and the contour on the chart. The build
// methods give every grid cell an item and attach event hooks for clicks on labels and the copy
// and paste keys.
const std::array<int, 22> AirborneContour = {0, -19, -19, -19, -19, -16, -13, -10, -7, -4, -1,
                                             0, 1,   2,   3,   4,   4,   4,   4,   4,  4,  4};
// Indexed like AirborneContour by position 1 to 21; the IIC contour is the entry minus the rating,
// e.g. 110 - 50 = 60 at position 11 for IIC 50.
const std::array<int, 22> IICContour = {0,   0,   0,   0,   112, 112, 112, 112, 112, 112, 111,
                                        110, 109, 108, 107, 104, 101, 98,  95,  92,  89,  86};
// Added to the Ln,w rating as AirborneContour is to Rw; the deviation column counts only levels
// above it.
const std::array<int, 22> LnwContour = {0, 0,  0,  0,  2,  2,  2,   2,   2,   2,   1,
                                        0, -1, -2, -3, -6, -9, -12, -15, -18, -21, -24};

namespace {

using namespace ResultsTable;

const QColor RatingPanelColour(0, 90, 138);
// Rows of the results tables: Arial 8 pt with room to spare, all 26 rows shown at once.
constexpr int RowHeight = 14;
// The columns of the narrow table beside the chart: a four-digit frequency with room to spare.
constexpr int NarrowColumn = 34;

// The height that shows every row of a grid without scrolling.
int WholeHeight(const QTableWidget* grid)
{
    // For example 26 rows and a 1-pixel frame give 26 × 14 + 2 = 366 pixels.
    return grid->rowCount() * RowHeight + 2 * grid->frameWidth();
}
const QColor RatingTextColour(214, 214, 214);

QString Num(int n)
{
    return QString::number(n);
}

// A room-normalised level of `r`: "-" when the room or the partition has no size, or the
// construction nothing to rate.
QString RoomLevelText(const TCalculationResult& r, int level)
{
    return r.RoomTermValid ? Q(RatingText(r, level)) : QStringLiteral("-");
}

// Rounded to the nearest integer, halves to even.
int Nearest(double value)
{
    // The clamp to ±1e9 keeps the cast within the range of int for values too large to round into
    // it.
    return static_cast<int>(std::nearbyint(ClampReal(value, -1.0e9, 1.0e9)));
}

// A band value of `r` in whole decibels (fixed notation, `precision` significant digits), as
// the tables show it: none where the construction has nothing to rate.
QString ResultBandText(const TCalculationResult& r, double value, int precision, char separator)
{
    return r.NothingToRate ? QString(NoValueMark) : ShownFixedText(value, precision, 0, separator);
}

QString BandFrequency(int row, char separator)
{
    // Uses the same row-to-index shift as the result values in WriteToStringGrid, so a row's
    // frequency and its value name one band.
    return ShownFixedText(ThirdOctaveCentres[static_cast<std::size_t>(row + BandOffset)], 4, 0, separator);
}

// A cell of a grid, created when it is missing.
QTableWidgetItem* Cell(QTableWidget* grid, int row, int column)
{
    // Row before column, the reverse of the graph page's Cell; a missing item is created so
    // SetCell never writes through null.
    QTableWidgetItem* item = grid->item(row, column);
    if (item == nullptr) {
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignCenter);
        grid->setItem(row, column, item);
    }
    return item;
}

void SetCell(QTableWidget* grid, int row, int column, const QString& text)
{
    Cell(grid, row, column)->setText(text);
}

QString CellText(const QTableWidget* grid, int row, int column)
{
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

// A cell the user neither selects nor edits: the headings and the frequency column.
void MakeFixed(QTableWidgetItem* item)
{
    // Only enabled: not selectable and not editable, whatever the grid's edit triggers.
    item->setFlags(Qt::ItemIsEnabled);
    item->setBackground(QColor(240, 240, 240));
}

void SetLabel(QLabel* label, const QString& text)
{
    label->setText(text);
    // Rating-panel labels are placed with move() and no layout, so each is resized to its new
    // text; otherwise it would keep its earlier size.
    label->adjustSize();
}

// Runs a handler for the events a control itself does not offer: clicks on labels and
// panels, and the keys released in a grid.
class EventHook : public QObject {
  public:
    // Owned by its parent, so it is deleted with the control it watches.
    EventHook(QObject* parent, std::function<bool(QEvent*)> hook) : QObject(parent), hook_(std::move(hook)) {}
    // Returning true swallows the event; false lets it reach the control.
    bool eventFilter(QObject*, QEvent* event) override { return hook_(event); }

  private:
    std::function<bool(QEvent*)> hook_;
};

// Only a left-button release runs the handler; presses and other buttons pass through.
void OnClick(QWidget* control, const std::function<void()>& handler)
{
    control->installEventFilter(new EventHook(control, [handler](QEvent* event) {
        // The click is taken here: a label inside the rating panel must not pass it on
        // to the panel, whose own click switches the standard.
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            handler();
            return true;
        }
        return false;
    }));
}

// Creates a grid with hidden headers, rows RowHeight high and an item in every cell, so reading
// and writing cells never meets a null item.
QTableWidget* MakeGrid(const QString& name, int rows, int columns, QWidget* parent)
{
    auto* grid = NewNamed<QTableWidget>(name, rows, columns, parent);
    grid->horizontalHeader()->setVisible(false);
    grid->verticalHeader()->setVisible(false);
    grid->horizontalHeader()->setMinimumSectionSize(16);
    grid->verticalHeader()->setMinimumSectionSize(14);
    grid->verticalHeader()->setDefaultSectionSize(RowHeight);
    grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grid->setWordWrap(false);
    QFont font("Arial");
    font.setPointSize(8);
    grid->setFont(font);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            Cell(grid, r, c);
    return grid;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Building the controls

QWidget* TForm1::BuildRatingRow(QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);

    // The rating panel: the headline rating on the left, the adaptation terms, their
    // frequency range and the room-normalised levels placed where each rating puts them.
    auto* panel = NewNamed<QFrame>("PnSTC", row);
    panel->setAutoFillBackground(true);
    // The panel has a fixed size and its labels fixed positions, which SetEvaluationCriteria moves
    // for each rating mode.
    panel->setFixedSize(160, 78);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, RatingPanelColour);
    palette.setColor(QPalette::WindowText, RatingTextColour);
    panel->setPalette(palette);
    PnSTC = panel;
    auto label = [panel](const char* name, int left, int top) {
        auto* l = NewNamed<QLabel>(name, panel);
        l->move(left, top);
        return l;
    };
    LbSTC = label("LbSTC", 6, 4);
    QFont big = LbSTC->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    LbSTC->setFont(big);
    SetLabel(LbSTC, "STC");
    LbCp = label("LbCp", 94, 11);
    LbCtr = label("LbCtr", 95, 31);
    LbFreqRange = label("LbFreqRange", 94, 50);
    LbDntw = label("LbDntw", 6, 47);
    LbDnTAtr = label("LbDnTAtr", 6, 61);
    for (QLabel* l : {LbCp, LbCtr, LbFreqRange, LbDntw, LbDnTAtr})
        l->setCursor(Qt::PointingHandCursor);
    STC_Rw_ToggleButton = NewNamed<QToolButton>("STC_Rw_ToggleButton", panel);
    STC_Rw_ToggleButton->setText("\u21c4");
    STC_Rw_ToggleButton->setAutoRaise(true);
    STC_Rw_ToggleButton->setGeometry(140, 2, 18, 18);
    layout->addWidget(panel, 0, Qt::AlignTop);

    // Row 0 holds the octave labels and row 1 the levels of OctaveResult, both from index 2, so
    // column c is octave c + 2.
    OctTable = MakeGrid("OctTable", 2, 7, row);
    OctTable->setSelectionMode(QAbstractItemView::ContiguousSelection);
    OctTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    OctTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    OctTable->setFixedHeight(2 * RowHeight + 2 * OctTable->frameWidth());
    for (int c = 0; c < 7; ++c)
        SetCell(OctTable, 0, c, Q(OctaveLabels[static_cast<std::size_t>(c + 2)]));
    // However long the accuracy note beside it, each column keeps room for its band (levels
    // take no more than "125").
    const QFontMetricsF metrics(OctTable->font());
    qreal widest = 0;
    for (int c = 0; c < 7; ++c)
        widest = std::max(widest, metrics.horizontalAdvance(CellText(OctTable, 0, c)));
    // A cell's text keeps a margin each side and the grid line takes a pixel.
    const int cellMargins =
        2 * (OctTable->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, OctTable) + 1) + 1;
    // Seven columns of the widest label plus margins, plus the frame: a widest label of 25 pixels
    // with 7 pixels of margins gives 7 × 32 = 224 pixels before the frame.
    OctTable->setMinimumWidth(7 * (static_cast<int>(std::ceil(widest)) + cellMargins) +
                              2 * OctTable->frameWidth());
    layout->addWidget(OctTable, 1, Qt::AlignTop);

    GbAccuracy = NewNamed<QGroupBox>("GbAccuracy", "Accuracy", row);
    auto* accuracy = new QVBoxLayout(GbAccuracy);
    LbAccuracy = NewNamed<QLabel>("LbAccuracy", GbAccuracy);
    LbAccuracy->setWordWrap(true);
    accuracy->addWidget(LbAccuracy);
    GbAccuracy->setMaximumWidth(170);
    layout->addWidget(GbAccuracy, 0, Qt::AlignTop);

    // The panel and the headline both toggle the standard; the term labels below open the settings
    // instead, and since OnClick consumes their click, the panel's own does not fire as well.
    OnClick(PnSTC, [this] { Guarded([this] { STC_Rw_ToggleButtonClick(); }); });
    OnClick(LbSTC, [this] { Guarded([this] { STC_Rw_ToggleButtonClick(); }); });
    connect(STC_Rw_ToggleButton, &QToolButton::clicked, this,
            [this] { Guarded([this] { STC_Rw_ToggleButtonClick(); }); });
    for (QLabel* l : {LbCp, LbCtr, LbFreqRange})
        OnClick(l, [this] { Guarded([this] { LbFreqRangeClick(); }); });
    // A click on an octave cell recalculates the result.
    connect(OctTable, &QTableWidget::cellClicked, this, [this] { Guarded([this] { Calculate(); }); });
    return row;
}

QWidget* TForm1::BuildTablePage()
{
    auto* page = new QWidget;
    page->setObjectName("TabSheet4");
    auto* column = new QVBoxLayout(page);
    auto* buttons = new QHBoxLayout;
    auto tool = [page, buttons](const char* name, const QString& text) {
        auto* b = NewNamed<QToolButton>(name, page);
        b->setText(text);
        buttons->addWidget(b);
        return b;
    };
    SbCopyFromGrid = tool("SbCopyFromGrid", "Copy");
    SbPasteToGrid = tool("SbPasteToGrid", "Paste");
    SbEdit = tool("SbEdit", "Edit");
    // Checkable: its state decides whether the table takes typing, see SbEditClick.
    SbEdit->setCheckable(true);
    // Clicking a button must leave the grid as the focused control the commands act on.
    SbCopyFromGrid->setFocusPolicy(Qt::NoFocus);
    SbPasteToGrid->setFocusPolicy(Qt::NoFocus);
    SbEdit->setFocusPolicy(Qt::NoFocus);
    buttons->addWidget(BuildTableButtons());
    buttons->addStretch();
    column->addLayout(buttons);

    SgThirdOctTable = MakeGrid("SgThirdOctTable", RowCount, ColumnCount, page);
    // The table starts read-only; SbEdit turns editing on.
    SgThirdOctTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int widths[ColumnCount] = {30, 30, 30, 43, 42, 41, 44, 42, 30};
    // Each column is 8 pixels wider than its listed width.
    for (int c = 0; c < ColumnCount; ++c)
        SgThirdOctTable->setColumnWidth(c, widths[c] + 8);
    for (int c = 0; c < ColumnCount; ++c)
        MakeFixed(Cell(SgThirdOctTable, HeadingRow, c));
    for (int r = 1; r < RowCount; ++r)
        MakeFixed(Cell(SgThirdOctTable, r, FrequencyColumn));
    // The reference and comparison headings carry the colours of their chart series.
    const std::pair<int, QColor> headingColours[] = {{ReferenceColumn1, QColor(255, 0, 255)},
                                                     {ReferenceColumn2, QColor(64, 128, 128)},
                                                     {ComparisonColumn1, QColor(255, 128, 128)},
                                                     {ComparisonColumn2, QColor(0, 128, 192)}};
    for (const auto& [c, colour] : headingColours)
        Cell(SgThirdOctTable, HeadingRow, c)->setBackground(colour);
    const char* headings[ColumnCount] = {"freq", "R",   "Devs", "Rext",    "Ref",
                                         "Ref2", "Cm1", "Cm2",  "\u0394Cm"};
    for (int c = 0; c < ColumnCount; ++c)
        SetCell(SgThirdOctTable, HeadingRow, c, headings[c]);
    for (int r = FirstBandRow; r <= LastBandRow; ++r)
        SetCell(SgThirdOctTable, r, FrequencyColumn, BandFrequency(r, units_.DecimalSeparator));
    // The current cell starts on the first band of the result column.
    SgThirdOctTable->setCurrentCell(FirstBandRow, ResultColumn);
    SgThirdOctTable->setMinimumHeight(WholeHeight(SgThirdOctTable));
    column->addWidget(SgThirdOctTable, 1);
    // A reference level typed in is checked as a pasted one is.
    auto* references = new TReferenceCellDelegate(
        units_, [this](const QString& refusal) { Messages().Error(this, MessageTitle, refusal); },
        SgThirdOctTable);
    SgThirdOctTable->setItemDelegateForColumn(ReferenceColumn1, references);
    SgThirdOctTable->setItemDelegateForColumn(ReferenceColumn2, references);

    // Ctrl+C and Ctrl+V copy and paste ranges of the table when the keys come up; the
    // grid's own single-cell copy on the key press is kept out of the way.
    SgThirdOctTable->installEventFilter(new EventHook(SgThirdOctTable, [this](QEvent* event) {
        // Only Ctrl+C and Ctrl+V are handled; every other key reaches the grid.
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (!(key->modifiers() & Qt::ControlModifier) || (key->key() != Qt::Key_C && key->key() != Qt::Key_V))
            return false;
        // The command runs once on the release, ignoring auto-repeated releases while the key is
        // held.
        if (event->type() == QEvent::KeyRelease && !key->isAutoRepeat())
            Guarded([this, key] { SgThirdOctTableKeyUp(key->key(), true); });
        return true;
    }));
    connect(SbCopyFromGrid, &QToolButton::clicked, this,
            [this] { Guarded([this] { SbCopyFromGridClick(); }); });
    connect(SbPasteToGrid, &QToolButton::clicked, this,
            [this] { Guarded([this] { SbPasteToGridClick(); }); });
    connect(SbEdit, &QToolButton::clicked, this, [this] { Guarded([this] { SbEditClick(); }); });
    return page;
}

QWidget* TForm1::BuildSecondResultsTable(QWidget* parent)
{
    Panel5 = NewNamed<QWidget>("Panel5", parent);
    auto* column = new QVBoxLayout(Panel5);
    column->setContentsMargins(0, 0, 0, 0);
    LbResults = NewNamed<QLabel>("LbResults", "Results", Panel5);
    column->addWidget(LbResults);
    // Five columns: frequency, result, deviation and copies of the two reference columns, which
    // WriteToStringGrid fills as columns 3 and 4.
    ThirdOctaveTable2 = MakeGrid("ThirdOctaveTable2", RowCount, 5, Panel5);
    for (int c = 0; c < 5; ++c) {
        ThirdOctaveTable2->setColumnWidth(c, NarrowColumn);
        MakeFixed(Cell(ThirdOctaveTable2, HeadingRow, c));
    }
    for (int r = 1; r < RowCount; ++r)
        MakeFixed(Cell(ThirdOctaveTable2, r, FrequencyColumn));
    const char* headings[5] = {"freq", "R", "Devs", "Ref", "Ref2"};
    for (int c = 0; c < 5; ++c)
        SetCell(ThirdOctaveTable2, HeadingRow, c, headings[c]);
    for (int r = FirstBandRow; r <= LastBandRow; ++r)
        SetCell(ThirdOctaveTable2, r, FrequencyColumn, BandFrequency(r, units_.DecimalSeparator));
    ThirdOctaveTable2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ThirdOctaveTable2->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Fixed to five 34-pixel columns plus the frame, with no horizontal scrolling.
    ThirdOctaveTable2->setFixedWidth(5 * NarrowColumn + 2 * ThirdOctaveTable2->frameWidth());
    ThirdOctaveTable2->setMinimumHeight(WholeHeight(ThirdOctaveTable2));
    column->addWidget(ThirdOctaveTable2, 1);
    return Panel5;
}

QWidget* TForm1::BuildDescriptionPage()
{
    auto* page = new QWidget;
    page->setObjectName("TsDescription");
    auto* column = new QVBoxLayout(page);
    MmDescription = NewNamed<QPlainTextEdit>("MmDescription", page);
    column->addWidget(MmDescription);
    return page;
}

// ---------------------------------------------------------------------------------------
// After a calculation

void TForm1::ShowResults()
{
    // Without a calculated result the tables and labels are emptied and the reason shown as the
    // chart title; PlotResults clears that title again after the next successful calculation.
    if (CurrentResult.State != CalculationState::Calculated) {
        ClearResults();
        Chart1->chart()->setTitle(Q(CurrentResult.NoModelReason));
        Chart1->setVisible(true);
        return;
    }
    // SetEvaluationCriteria goes first: it copies the result's rating mode and name into
    // programSettings_, which the headline, the grids and the reference ratings all read.
    SetEvaluationCriteria();
    const QString prefix = Q(CurrentResult.RatingPrefix);
    const QString name = QString::fromStdString(programSettings_.RatingName);
    // The A-weighted headline joins prefix and name without a space and adds dB; other modes
    // format the value through RatingText.
    if (programSettings_.RatingMode == RatingModeAWeighted)
        SetLabel(LbSTC, prefix + name + " " + Num(CurrentResult.RatingValue) + " dB");
    else
        SetLabel(LbSTC,
                 prefix + " " + name + " " + Q(RatingText(CurrentResult, CurrentResult.RatingValue)));
    WriteToStringGrid();

    // The chart titles come after SetEvaluationCriteria so the contour title is this result's, and
    // the references are rated before PlotResults draws them.
    ShowChartTitles();
    SetUpReferenceSpectra();
    PlotResults();
    // The description only describes the result: one it cannot give leaves it empty.
    try {
        std::string description;
        GenerateDescription(description);
    } catch (const std::exception&) {
        MmDescription->clear();
    }
}

// Empties the result, deviation and free-field columns, the names and values of the rating rows,
// the octave levels and every panel label but the headline; the reference and comparison columns
// and the octave labels stay.
void TForm1::ClearResultsTables()
{
    for (int r = FirstBandRow; r <= LastBandRow; ++r) {
        for (int c : {ResultColumn, DeviationColumn, FreeFieldColumn})
            SetCell(SgThirdOctTable, r, c, QString());
        for (int c : {ResultColumn, DeviationColumn})
            SetCell(ThirdOctaveTable2, r, c, QString());
    }
    for (int r = RatingRow; r < RowCount; ++r)
        for (int c : {FrequencyColumn, ResultColumn})
            SetCell(SgThirdOctTable, r, c, QString());
    for (int c = 0; c < 7; ++c)
        SetCell(OctTable, 1, c, QString());
    for (QLabel* l : {LbCp, LbCtr, LbFreqRange, LbDntw, LbDnTAtr, LbAccuracy})
        SetLabel(l, QString());
}

void TForm1::SetEvaluationCriteria()
{
    const TCalculationResult& r = CurrentResult;
    // The contour appears in the legend unless the mode below turns it off.
    RatingContourInLegend = true;
    SetLabel(LbAccuracy, QString());
    // The settings follow the result, so later readers of programSettings_ see the mode this
    // result was rated in.
    programSettings_.RatingMode = r.RatingMode;
    programSettings_.RatingName = std::string(r.RatingName);

    auto moveTo = [](QLabel* label, int left, int top) { label->move(left, top); };
    auto empty = [](std::initializer_list<QLabel*> labels) {
        for (QLabel* l : labels)
            SetLabel(l, QString());
    };
    switch (programSettings_.RatingMode) {
    case RatingModeSTC:
        // In STC mode the labels are reused: LbCtr shows the OITC value, moved to x 60, and LbCp
        // the word OITC, moved to (16, 32).
        if (r.RatingDeviationFlag)
            SetLabel(LbAccuracy, "deviation > 8 dB, accuracy of STC may be degraded");
        SetLabel(LbCtr, Q(RatingText(r, r.RatingOITC)));
        moveTo(LbCtr, 60, LbCtr->y());
        SetLabel(LbCp, "OITC");
        moveTo(LbCp, 16, 32);
        empty({LbFreqRange, LbDntw, LbDnTAtr});
        RatingContourTitle = "     STC";
        break;
    case RatingModeRw: {
        SetLabel(LbCtr, "Ctr " + Q(RatingText(r, r.RatingCtr)));
        // Rw puts both labels back at the positions BuildRatingRow gave them, undoing the STC
        // placement.
        moveTo(LbCtr, 95, LbCtr->y());
        SetLabel(LbCp, "C " + Q(RatingText(r, r.RatingC)));
        moveTo(LbCp, 94, 11);
        if (programSettings_.LocaleRegion == CountrySetting::Chile) {
            SetLabel(LbDntw, "DnTA pink    " + RoomLevelText(r, r.DnTAPink));
            SetLabel(LbDnTAtr, "DnTA traffic " + RoomLevelText(r, r.DnTATraffic));
        } else {
            SetLabel(LbDntw, "DnTw " + RoomLevelText(r, r.DnTw));
            SetLabel(LbDnTAtr, QString());
        }
        // The same order as CRanges on the graph page: range 0 is 100-3150 Hz; a range outside 0
        // to 4 shows nothing.
        static const char* ranges[] = {"100-3150", " 50-5000", " 50-3150", "100-5000", " 50-2500"};
        SetLabel(LbFreqRange, programSettings_.CCorrectionRange >= 0 && programSettings_.CCorrectionRange <= 4
                                  ? ranges[programSettings_.CCorrectionRange]
                                  : "");
        RatingContourTitle = texts_.txtReferenceCurve;
        break;
    }
    case RatingModeIIC:
        empty({LbCtr, LbCp, LbFreqRange, LbDntw, LbDnTAtr});
        RatingContourTitle = "     IIC";
        if (r.RatingDeviationFlag)
            SetLabel(LbAccuracy, "deviation > 8 dB, accuracy of IIC may be degraded");
        break;
    case RatingModeLnw:
        SetLabel(LbCtr, "CI " + Num(Nearest(r.RatingCI)));
        empty({LbCp, LbFreqRange, LbDntw, LbDnTAtr});
        // Written after empty(), which clears LbFreqRange, so the CI range stays shown; range 0
        // shows 100-2500 Hz, any other 50-2500 Hz.
        SetLabel(LbFreqRange, programSettings_.CiCorrectionRange == 0 ? "100-2500" : "50-2500");
        RatingContourTitle = texts_.txtReferenceCurve;
        break;
    case RatingModeAWeighted:
        empty({LbCtr, LbCp, LbFreqRange, LbDntw, LbDnTAtr});
        RatingContourInLegend = false;
        break;
    default: // NC, PNC, NR
        // Criterion modes use LbDntw to say when the rating falls outside the criterion's range.
        SetLabel(LbDntw, r.CriterionInRange ? QString() : QString("Out of range"));
        empty({LbCp, LbFreqRange, LbCtr, LbDnTAtr});
        // The criterion curve the level is rated by, named in the legend as every curve is.
        RatingContourTitle = programSettings_.RatingName + " " + std::to_string(r.RatingValue);
        RatingContourInLegend = false;
        break;
    }
    // This runs after the labels, so a Swedish result in Rw mode with range 4 still shows "
    // 50-2500" this time, and the setting reads 2 from then on.
    if (programSettings_.LocaleRegion == CountrySetting::Sweden && programSettings_.CCorrectionRange == 4)
        programSettings_.CCorrectionRange = 2;
}

// Fills the octave grid and both one-third-octave grids from CurrentResult, in the rating mode
// SetEvaluationCriteria has just set.
void TForm1::WriteToStringGrid()
{
    const TCalculationResult& r = CurrentResult;
    for (int c = 0; c < 7; ++c) {
        SetCell(OctTable, 0, c, Q(OctaveLabels[static_cast<std::size_t>(c + 2)]));
        SetCell(
            OctTable, 1, c,
            ResultBandText(r, r.OctaveResult[static_cast<std::size_t>(c + 2)], 4, units_.DecimalSeparator));
    }

    // The result heading is left out here and written below by rating mode.
    const char* headings[ColumnCount] = {"freq", nullptr, "Devs", "Rext",    "Ref",
                                         "Ref2", "Cm1",   "Cm2",  "\u0394Cm"};
    for (int c = 0; c < ColumnCount; ++c)
        if (headings[c])
            SetCell(SgThirdOctTable, HeadingRow, c, headings[c]);
    const char* headings2[5] = {"freq", nullptr, "Devs", "Ref", "Ref2"};
    for (int c = 0; c < 5; ++c)
        if (headings2[c])
            SetCell(ThirdOctaveTable2, HeadingRow, c, headings2[c]);
    SetCell(SgThirdOctTable, RatingRow, FrequencyColumn, QString::fromStdString(programSettings_.RatingName));
    SetCell(SgThirdOctTable, RatingRow, ResultColumn, Q(RatingText(r, r.RatingValue)));
    // Term rows are emptied before the mode's own terms are written, so terms of an earlier mode
    // do not stay.
    for (int row = FirstTermRow; row < RowCount; ++row)
        for (int c : {FrequencyColumn, ResultColumn})
            SetCell(SgThirdOctTable, row, c, QString());

    // The free-field column needs both a free field and an oblique result; otherwise it is
    // emptied.
    const bool freeField = Construction.SoundFieldSettings.TypeOfSoundField == 1 && r.HasObliqueResult;
    for (int p = FirstBandRow; p <= LastBandRow; ++p) {
        const auto b = static_cast<std::size_t>(p + BandOffset);
        const double value = r.ResultSpectrum[b];
        for (QTableWidget* grid : {SgThirdOctTable, ThirdOctaveTable2}) {
            SetCell(grid, p, ResultColumn, ResultBandText(r, value, 3, units_.DecimalSeparator));
            SetCell(grid, p, FrequencyColumn, BandFrequency(p, units_.DecimalSeparator));
        }
        SetCell(SgThirdOctTable, p, FreeFieldColumn,
                freeField ? ResultBandText(r, r.ObliqueResult[b], 3, units_.DecimalSeparator) : QString());
        // The narrow table repeats the reference text as typed, before SetUpReferenceSpectra
        // parses it.
        SetCell(ThirdOctaveTable2, p, 3, CellText(SgThirdOctTable, p, ReferenceColumn1));
        SetCell(ThirdOctaveTable2, p, 4, CellText(SgThirdOctTable, p, ReferenceColumn2));

        QString deviation;
        const auto q = static_cast<std::size_t>(p);
        switch (programSettings_.RatingMode) {
        case RatingModeSTC:
        case RatingModeRw:
            // STC and Rw show only shortfalls below the contour, rounded and held to -30..0: a
            // value of 40 against a contour of 50 shows -10, one of 55 shows 0.
            deviation = Num(static_cast<int>(
                ClampReal(std::nearbyint(value - (r.RatingValue + AirborneContour[q])), -30, 0)));
            break;
        case RatingModeIIC:
            deviation = Num(
                static_cast<int>(ClampReal(std::nearbyint(value - (-r.RatingValue + IICContour[q])), 0, 30)));
            break;
        case RatingModeLnw:
            deviation = Num(
                static_cast<int>(ClampReal(std::nearbyint(value - (r.RatingValue + LnwContour[q])), 0, 30)));
            break;
        case RatingModeAWeighted:
            // A-weighted has no contour; every band shows 0.
            deviation = "0";
            break;
        default:
            // Criterion curves have no contour to deviate from; an earlier result's
            // deviations must not stand beside this one.
            break;
        }
        // Nor has a construction with nothing to rate.
        if (r.NothingToRate)
            deviation.clear();
        SetCell(SgThirdOctTable, p, DeviationColumn, deviation);
        SetCell(ThirdOctaveTable2, p, DeviationColumn, deviation);
    }

    // The column holds a transmission loss, an impact level or a rain-noise level, named by
    // what it is: a rain-noise level as intensity, power or pressure level, whatever rates it.
    QString heading;
    switch (programSettings_.RatingMode) {
    case RatingModeSTC:
        heading = "TL";
        break;
    case RatingModeRw:
        heading = "R";
        break;
    case RatingModeIIC:
    case RatingModeLnw:
        heading = "Ln";
        break;
    default:
        // Other modes take the result's rating prefix, or L when it is empty.
        heading = r.RatingPrefix.empty() ? QString("L") : Q(r.RatingPrefix);
        break;
    }
    SetCell(SgThirdOctTable, HeadingRow, ResultColumn, heading);
    SetCell(ThirdOctaveTable2, HeadingRow, ResultColumn, heading);

    // Each mode writes its adaptation terms into the rows after the rating; A-weighted and the
    // criteria write none.
    switch (programSettings_.RatingMode) {
    case RatingModeSTC:
        SetCell(SgThirdOctTable, FirstTermRow, FrequencyColumn, "OITC");
        SetCell(SgThirdOctTable, FirstTermRow, ResultColumn, Q(RatingText(r, r.RatingOITC)));
        break;
    case RatingModeRw:
        SetCell(SgThirdOctTable, FirstTermRow, FrequencyColumn, "Dntw");
        SetCell(SgThirdOctTable, FirstTermRow, ResultColumn, RoomLevelText(r, r.DnTw));
        SetCell(SgThirdOctTable, FirstTermRow + 1, FrequencyColumn, "C");
        SetCell(SgThirdOctTable, FirstTermRow + 1, ResultColumn, Q(RatingText(r, r.RatingC)));
        SetCell(SgThirdOctTable, FirstTermRow + 2, FrequencyColumn, "Ctr");
        SetCell(SgThirdOctTable, FirstTermRow + 2, ResultColumn, Q(RatingText(r, r.RatingCtr)));
        break;
    case RatingModeLnw:
        SetCell(SgThirdOctTable, FirstTermRow, FrequencyColumn, "CI");
        SetCell(SgThirdOctTable, FirstTermRow, ResultColumn, Num(Nearest(r.RatingCI)));
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------
// The ISO / ASTM switch

void TForm1::ChangeEvaluationCriteria()
{
    // Any non-zero standard means ASTM.
    const bool astm = state_.Options.EvaluationStandard != 0;
    // Walls, ceilings and glazing switch between STC and Rw with their axis titles; floors between
    // IIC and Ln.
    switch (ConstructionType) {
    case PartitionType::Wall:
    case PartitionType::Ceiling:
    case PartitionType::Glazing:
        if (astm) {
            programSettings_.RatingMode = RatingModeSTC;
            programSettings_.RatingName = "STC";
            texts_.txtCurrentTLAxisTitle = texts_.txtTransmissionLossDB;
            RatingContourTitle = "     STC";
            Chart1->SetFrequencyAxisTitle("Frequency (Hz)");
        } else {
            programSettings_.RatingMode = RatingModeRw;
            programSettings_.RatingName = "Rw";
            texts_.txtCurrentTLAxisTitle = texts_.txtSoundReductionIndexDB;
            RatingContourTitle = "     Rw";
            Chart1->SetFrequencyAxisTitle(QString::fromStdString(texts_.txtFrequencyHz));
        }
        break;
    case PartitionType::Floor:
        if (astm) {
            programSettings_.RatingMode = RatingModeIIC;
            programSettings_.RatingName = "IIC";
            RatingContourTitle = "     IIC";
        } else {
            programSettings_.RatingMode = RatingModeLnw;
            programSettings_.RatingName = "Ln";
            RatingContourTitle = "     Ln";
        }
        Chart1->SetFrequencyAxisTitle(QString::fromStdString(texts_.txtFrequencyHz));
        break;
    case PartitionType::Roof:
        // A roof ignores the standard and steps NoiseCriteria to the next mode code from
        // A-weighted up to NR, then wraps back to A-weighted; values outside that span are left
        // unchanged.
        if (programSettings_.NoiseCriteria >= RatingModeAWeighted &&
            programSettings_.NoiseCriteria < RatingModeNR)
            ++programSettings_.NoiseCriteria;
        else if (programSettings_.NoiseCriteria == RatingModeNR)
            programSettings_.NoiseCriteria = RatingModeAWeighted;
        break;
    default:
        break;
    }
    // The radio group is set to match however the change came, then the result is recalculated and
    // the choice saved as "1" or "0".
    RgEvaluationStandard->SetItemIndex(astm ? 1 : 0);
    Calculate();
    settings_.Write("Criteria", astm ? "1" : "0");
}

void TForm1::RgEvaluationStandardClick(int item)
{
    // Only items 0 and 1 change the standard; any other still reruns the switch with the current
    // one.
    if (item == 0 || item == 1)
        state_.Options.EvaluationStandard = item == 1 ? 1 : 0;
    ChangeEvaluationCriteria();
}

void TForm1::STC_Rw_ToggleButtonClick()
{
    // Flips between ISO (0) and ASTM (1); any non-zero value becomes 0.
    state_.Options.EvaluationStandard = state_.Options.EvaluationStandard != 0 ? 0 : 1;
    ChangeEvaluationCriteria();
}

void TForm1::LbFreqRangeClick()
{
    // The settings dialog's "Calculation" page with its inner "Evaluation" page.
    if (ShowSettingsDialog)
        ShowSettingsDialog(this, 0, 3);
    // Recalculates whether or not the dialog could be shown.
    Calculate();
}

void TForm1::SbEditClick()
{
    // While the switch is down the cells of the table take typing.
    SgThirdOctTable->setEditTriggers(SbEdit->isChecked() ? QAbstractItemView::DoubleClicked |
                                                               QAbstractItemView::EditKeyPressed |
                                                               QAbstractItemView::AnyKeyPressed
                                                         : QAbstractItemView::NoEditTriggers);
}

void TForm1::SgThirdOctTableKeyUp(int key, bool control)
{
    // Only Ctrl with C or V does anything.
    if (!control)
        return;
    if (key == Qt::Key_C)
        SbCopyFromGridClick();
    else if (key == Qt::Key_V)
        SbPasteToGridClick();
}

// Checks one cell's text for the table: empty text gives an empty entry with no message; text that
// does not parse, or a reference band value out of range, gives no text and a refusal naming done,
// e.g. "pasted"; anything else is kept.
ResultsTable::TEntry ResultsTable::ReadEntry(std::string_view text, int row, int column,
                                             char decimalSeparator, bool referenceBands,
                                             std::string_view done)
{
    if (text.empty())
        return {};
    const std::string typed(text);
    const std::optional<double> value = ParseRealWithSeparator(text, decimalSeparator);
    if (!value)
        return {{}, NotANumberMessage(typed, decimalSeparator)};
    // The range test applies only when referenceBands is set and the cell is a band row of a
    // reference column.
    const bool referenceBand = referenceBands && (column == ReferenceColumn1 || column == ReferenceColumn2) &&
                               row >= FirstBandRow && row <= LastBandRow;
    if (referenceBand && !InRange(InputRange::ReferenceLevel, *value))
        return {{},
                "'" + typed + "' cannot be " + std::string(done) + ": " +
                    OutOfRangeText(InputRange::ReferenceLevel, *value, decimalSeparator)};
    // Numbers are kept as typed, with the user's decimal separator.
    TEntry entry{typed, {}};
    // Both '.' and ',' become the user's separator: with ',' as separator, "1.5" is kept as "1,5".
    for (char& c : entry.Text)
        if (c == '.' || c == ',')
            c = decimalSeparator;
    return entry;
}
