/*
 * Tests how window texts are laid onto widgets from tables of rows: captions, hints, list items,
 * table cells, window properties, chart series and axes, and placeholders. Entries in braces are
 * filled from TInterfaceTexts, and {1} from a count. ApplyTextRows writes rows straight onto a
 * window. ApplyLanguageLayer lays one language over a base that it rebuilds through the function
 * passed in, then puts back the controls its keep list names. ApplyWindowLanguage stacks English,
 * the last complete language and the partial one according to the texts' FullLanguage. Rows with a
 * condition apply only under matching flags, and rows that name an absent control, item, cell or
 * property are passed over.
 */
#include "app/controls.h"
#include "app/window_text_applier.h"
#include "languages/english_texts.h"
#include "languages/hungarian_texts.h"
#include "languages/polish_texts.h"
#include "tools/outdoor_indoor_windows/choice_group.h"
#include "tools/outdoor_indoor_windows/outdoor_indoor_chart.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace window_texts;

namespace {

// A window with a label, a button and a list: enough to see each layer land.
struct FixtureWindow {
    // The children take the window as their Qt parent, so the unique_ptr deletes them all when the
    // fixture goes.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QLabel* title = new QLabel(window.get());
    QPushButton* cancel = new QPushButton(window.get());
    QComboBox* kinds = new QComboBox(window.get());
    QLabel* layer1 = new QLabel(window.get());
    QLabel* layer2 = new QLabel(window.get());

    FixtureWindow()
    {
        window->setObjectName("Fixture");
        title->setObjectName("LbTitle");
        cancel->setObjectName("BtCancel");
        kinds->setObjectName("CbKinds");
        // Two empty items give the Item rows for positions 0 and 1 something to set, while any
        // higher position has nothing.
        kinds->addItems({"", ""});
        layer1->setObjectName("LbLayer1");
        layer2->setObjectName("LbLayer2");
    }
};

// Each(1, 2, …) expands into rows for LbLayer1 and LbLayer2, with {1} as the count: with txtLayer
// "Layer", LbLayer2 reads "Layer 2". The last row replaces LbTitle only under NorthAmerica flags.
constexpr Row EnglishRows[] = {
    Title("Fixture"),
    Caption("LbTitle", "Title"),
    Caption("BtCancel", "{txtCancel}"),
    Hint("BtCancel", "Leave as it was"),
    Item("CbKinds", 0, "Wall"),
    Item("CbKinds", 1, "Floor"),
    Each(1, 2, Caption("LbLayer{1}", "{txtLayer} {1}")),
    Caption("LbTitle", "Steel gauge", NorthAmerica),
};
constexpr WindowTable English = {"Fixture", EnglishRows};

constexpr Row FrenchRows[] = {Caption("LbTitle", "Titre"), Item("CbKinds", 0, "Cloison")};
constexpr Kept FrenchKeeps[] = {{"BtCancel", Property::Hint}};
// The true flag makes the layer rebuild the base before its own rows; Hungarian's false lays only
// its rows over whatever is there.
constexpr WindowTable French = {"Fixture", FrenchRows, true, FrenchKeeps};

constexpr Row HungarianRows[] = {Item("CbKinds", 1, "Padló")};
constexpr WindowTable Hungarian = {"Fixture", HungarianRows, false};

// Only the cancel and layer entries are set; every other entry keeps its default.
TInterfaceTexts Table(const char* cancel, const char* layer)
{
    TInterfaceTexts t;
    t.txtCancel = cancel;
    t.txtLayer = layer;
    return t;
}

TEST(WindowTextApplier, LaysEnglishThenACompleteLanguageThenAPartialOne)
{
    FixtureWindow w;
    const TInterfaceTexts english = Table("Cancel", "Layer");
    const TInterfaceTexts french = Table("Annuler", "Couche");

    // OutsideNorthAmerica skips the conditioned row, so the title stays "Title".
    ApplyTextRows(w.window.get(), English.Rows, english, Iso | OutsideNorthAmerica);
    EXPECT_EQ(w.window->windowTitle(), "Fixture");
    EXPECT_EQ(w.title->text(), "Title");
    EXPECT_EQ(w.cancel->text(), "Cancel");
    EXPECT_EQ(w.layer2->text(), "Layer 2");

    // The English rows' table entries read French; French's own rows follow; the hint it
    // keeps is the one in place before, which it had changed by hand meanwhile.
    w.cancel->setToolTip("kept");
    // The base is rebuilt with the French table, so "{txtCancel}" turns into "Annuler" although
    // the row comes from English.
    const auto englishAgain = [&] { ApplyTextRows(w.window.get(), English.Rows, french, Iso | OutsideNorthAmerica); };
    ApplyLanguageLayer(w.window.get(), French, englishAgain, french, Iso | OutsideNorthAmerica);
    EXPECT_EQ(w.title->text(), "Titre");
    EXPECT_EQ(w.cancel->text(), "Annuler");
    EXPECT_EQ(w.cancel->toolTip(), "kept");
    EXPECT_EQ(w.layer1->text(), "Couche 1");
    EXPECT_EQ(w.kinds->itemText(0), "Cloison");
    // Item 1 has no French row, so it shows the English "Floor" from the rebuilt base.
    EXPECT_EQ(w.kinds->itemText(1), "Floor");

    // A partial language changes only its own rows.
    ApplyLanguageLayer(w.window.get(), Hungarian, englishAgain, french, Iso | OutsideNorthAmerica);
    EXPECT_EQ(w.kinds->itemText(0), "Cloison");
    EXPECT_EQ(w.kinds->itemText(1), "Padló");
    EXPECT_EQ(w.title->text(), "Titre");
}

// A main window made while the partial language lies over a complete one: English from the
// English table, the complete language from its own table with its kept texts, the partial
// language's rows from the table in use.
TEST(WindowTextApplier, APartialLanguageLiesOverTheLastCompleteOne)
{
    QWidget window;
    window.setObjectName("Form1");
    auto* thickness = new QLabel(&window);
    thickness->setObjectName("LbThickness11");
    auto* studSpacing = new QLabel(&window); // Polish keeps what lay beneath
    studSpacing->setObjectName("LbStudToStud3");
    auto* jobNo = new QLabel(&window); // a Hungarian row
    jobNo->setObjectName("JobNo");

    const LanguageSettings settings;
    TInterfaceTexts english;
    SetEnglishTableTexts(english, settings);
    // Each table starts as a copy of the one beneath and then takes its own entries, so any entry
    // a language lacks stays as it was below.
    TInterfaceTexts polish = english;
    SetPolishTableTexts(polish, settings);
    TInterfaceTexts current = polish;
    SetHungarianTableTexts(current, settings);
    // FullLanguage 5 names the complete language lying beneath; 7 is the language passed for the
    // window itself.
    current.FullLanguage = 5;
    // Both tables must differ here, or the checks below could not tell the layers apart.
    ASSERT_NE(polish.txtThickness, current.txtThickness);
    ASSERT_NE(english.txtStudSpacing, polish.txtStudSpacing);

    // The complete language's code runs with that language's table.
    std::vector<std::pair<std::uint8_t, std::string>> completed;
    WindowTextCode code;
    code.Complete = [&](QWidget*, std::uint8_t language, const TInterfaceTexts& t) {
        completed.emplace_back(language, t.txtThickness);
    };
    ApplyWindowLanguage(&window, 7, current, settings, Iso | OutsideNorthAmerica, code);
    // Thickness comes from Polish, stud spacing from English because Polish keeps it, and JobNo
    // from the Hungarian rows.
    EXPECT_EQ(thickness->text().toStdString(), polish.txtThickness);
    EXPECT_EQ(studSpacing->text().toStdString(), english.txtStudSpacing);
    EXPECT_EQ(jobNo->text().toStdString(), current.ReportTexts.JobNo);
    ASSERT_EQ(completed.size(), 1u);
    // The complete language's code receives that language's number and the Polish table, not the
    // current one.
    EXPECT_EQ(completed[0].first, 5);
    EXPECT_EQ(completed[0].second, polish.txtThickness);

    // With no complete language applied yet, English lies beneath.
    current.FullLanguage.reset();
    completed.clear();
    ApplyWindowLanguage(&window, 7, current, settings, Iso | OutsideNorthAmerica, code);
    EXPECT_EQ(thickness->text().toStdString(), english.txtThickness);
    EXPECT_EQ(jobNo->text().toStdString(), current.ReportTexts.JobNo);
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].first, 0);
}

TEST(WindowTextApplier, AKeptListKeepsEveryItemItHas)
{
    FixtureWindow w;
    const TInterfaceTexts english = Table("Cancel", "Layer");
    w.kinds->setItemText(0, "first");
    w.kinds->setItemText(1, "second");
    // EveryItem keeps both list items; the language has no rows, so only the rebuilt base changes
    // the window, as its title shows.
    constexpr Kept keeps[] = {{"CbKinds", Property::Item, EveryItem}};
    const WindowTable language = {"Fixture", {}, true, keeps};
    ApplyLanguageLayer(
        w.window.get(), language,
        [&] { ApplyTextRows(w.window.get(), English.Rows, english, Iso | OutsideNorthAmerica); }, english,
        Iso | OutsideNorthAmerica);
    EXPECT_EQ(w.title->text(), "Title");
    EXPECT_EQ(w.kinds->itemText(0), "first");
    EXPECT_EQ(w.kinds->itemText(1), "second");
}

// The source dialogs' choice groups take rows and keep items like any list.
TEST(WindowTextApplier, AChoiceGroupTakesItemsAndKeepsThem)
{
    FixtureWindow w;
    // Three empty items, so the English rows for positions 0 to 2 all land.
    auto* sources = new TChoiceGroup("RgSource", {"", "", ""}, w.window.get());
    constexpr Row english[] = {Item("RgSource", 0, "White noise"), Item("RgSource", 1, "Pink noise"),
                               Item("RgSource", 2, "Speech")};
    ApplyTextRows(w.window.get(), english, TInterfaceTexts{}, Iso);
    // Item 2 is changed after English, so the kept value checked below is the hand-set one.
    sources->SetItemText(2, "previous");
    constexpr Row rows[] = {Item("RgSource", 0, "Szum biały")};
    // Only position 2 is kept: item 1 goes back to English through the base, and item 0 takes the
    // language's row.
    constexpr Kept keeps[] = {{"RgSource", Property::Item, 2}};
    const WindowTable language = {"Fixture", rows, true, keeps};
    ApplyLanguageLayer(
        w.window.get(), language, [&] { ApplyTextRows(w.window.get(), english, TInterfaceTexts{}, Iso); },
        TInterfaceTexts{}, Iso);
    EXPECT_EQ(sources->ItemText(0), "Szum biały");
    EXPECT_EQ(sources->ItemText(1), "Pink noise");
    EXPECT_EQ(sources->ItemText(2), "previous");
}

TEST(WindowTextApplier, NamesTheKeyOfTheWindowsCommand)
{
    FixtureWindow w;
    auto* paste = new QAction(w.window.get());
    // The row names the action in lower case and still finds it, so names are matched without
    // regard to case.
    paste->setObjectName("Pastez1");
    paste->setShortcut(QKeySequence::Paste);
    constexpr Row rows[] = {Hint("BtCancel", "Paste ({Shortcut:pastez1})")};
    ApplyTextRows(w.window.get(), rows, TInterfaceTexts{}, Iso);
    // The expected text is built from the action's own shortcut in native form, so the check holds
    // on any platform's key names.
    EXPECT_EQ(w.cancel->toolTip(), "Paste (" + paste->shortcut().toString(QKeySequence::NativeText) + ")");
    // Without a Paste key the comparison above would pass on an empty shortcut.
    EXPECT_FALSE(paste->shortcut().isEmpty());
}

TEST(WindowTextApplier, AppliesARowOnlyWhereItsConditionHolds)
{
    FixtureWindow w;
    const TInterfaceTexts english = Table("Cancel", "Layer");
    // With NorthAmerica flags the conditioned row applies, and as the later row it replaces
    // "Title".
    ApplyTextRows(w.window.get(), English.Rows, english, Astm | NorthAmerica);
    EXPECT_EQ(w.title->text(), "Steel gauge");
    ApplyTextRows(w.window.get(), English.Rows, english, Astm | OutsideNorthAmerica);
    EXPECT_EQ(w.title->text(), "Title");
}

// A cell row writes a cell the table has and makes none it lacks.
TEST(WindowTextApplier, SetsATablesCellWhereItExists)
{
    FixtureWindow w;
    auto* totals = new QTableWidget(1, 2, w.window.get());
    totals->setObjectName("SgTotals");
    // Only cell (0, 0) has an item; (0, 1) has none and row 4 does not exist.
    totals->setItem(0, 0, new QTableWidgetItem("Total"));
    // The lower-case "sgtotals" still reaches the table, as names match regardless of case.
    constexpr Row rows[] = {Cell("sgtotals", 0, 0, "{txtTotal}"), Cell("SgTotals", 0, 1, "no cell"),
                            Cell("SgTotals", 4, 0, "no row")};
    TInterfaceTexts t;
    t.txtTotal = "Gesamt";
    ApplyTextRows(w.window.get(), rows, t, Iso);
    EXPECT_EQ(totals->item(0, 0)->text(), "Gesamt");
    EXPECT_EQ(totals->item(0, 1), nullptr);
    EXPECT_EQ(totals->rowCount(), 1);
}

// Texts a window keeps for its own use: an item of a list property, a whole text property;
// a row never adds a property or an item the window does not have.
TEST(WindowTextApplier, SetsTheTextsAWindowHolds)
{
    FixtureWindow w;
    // Labels holds three entries, so index 3 lies beyond it; Result is a single text, set whole
    // with index 0.
    w.window->setProperty("Labels", QStringList{"a", "b", "c"});
    w.window->setProperty("Result", QString("old"));
    constexpr Row rows[] = {Held("Labels", 1, "{txtCancel}"), Held("Labels", 3, "beyond"),
                            Held("Result", 0, "Estimated"), Held("NoSuchText", 0, "x")};
    ApplyTextRows(w.window.get(), rows, Table("Annuler", "Couche"), Iso);
    EXPECT_EQ(w.window->property("Labels").toStringList(), QStringList({"a", "Annuler", "c"}));
    EXPECT_EQ(w.window->property("Result").toString(), "Estimated");
    EXPECT_FALSE(w.window->property("NoSuchText").isValid());
}

// A numbered family of items takes one row: the item position counts with {1}.
TEST(WindowTextApplier, CountsItemsAndSeriesWithTheRow)
{
    FixtureWindow w;
    auto* tabs = new QTabBar(w.window.get());
    tabs->setObjectName("TsElements");
    // Five tabs give EachItem(1, 5) positions 0 to 4: count n writes tab n-1, so n = 3 sets tab 2
    // to "Element 3".
    for (int i = 0; i < 5; ++i)
        tabs->addTab(QString());
    auto* chart = new TOutdoorIndoorChart(w.window.get());
    chart->setObjectName("ChartLp");
    constexpr Row rows[] = {EachItem(1, 5, Item("TsElements", 0, "Element {1}")),
                            Series("ChartLp", 0, "Lp Incident"),
                            EachItem(1, 5, Series("ChartLp", 2, "Lp Element{1}")),
                            LevelAxis("ChartLp", "Sound Level (dB)"), FrequencyAxis("ChartLp", "{txtLayer}")};
    ApplyTextRows(w.window.get(), rows, Table("Cancel", "Frequency (Hz)"), Iso);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(tabs->tabText(i), "Element " + QString::number(i + 1));
        EXPECT_EQ(chart->SeriesTitle(LevelSeries::FirstElement + i), "Lp Element" + QString::number(i + 1));
    }
    EXPECT_EQ(chart->SeriesTitle(LevelSeries::Incident), "Lp Incident");
    // The Total series has no row and keeps its empty title.
    EXPECT_EQ(chart->SeriesTitle(LevelSeries::Total), "");
    EXPECT_EQ(chart->LevelAxisTitle(), "Sound Level (dB)");
    // The frequency axis row reads {txtLayer}, which this table fills with "Frequency (Hz)".
    EXPECT_EQ(chart->FrequencyAxisTitle(), "Frequency (Hz)");
}

// A memo's text is its caption, a list's grey prompt its placeholder; a kept memo keeps its text.
TEST(WindowTextApplier, SetsAndKeepsAMemoAndAListsPrompt)
{
    FixtureWindow w;
    auto* memo = new QPlainTextEdit(w.window.get());
    memo->setObjectName("MmTimes");
    constexpr Row english[] = {Caption("MmTimes", "Room Type    T (s)\nBedroom      0.3"),
                               Placeholder("CbKinds", "Choose spectrum")};
    ApplyTextRows(w.window.get(), english, TInterfaceTexts{}, Iso);
    EXPECT_EQ(memo->toPlainText(), "Room Type    T (s)\nBedroom      0.3");
    EXPECT_EQ(w.kinds->placeholderText(), "Choose spectrum");

    // The memo is edited by hand, then kept through its Caption property.
    memo->setPlainText("as before");
    constexpr Row rows[] = {Placeholder("CbKinds", "Elija un espectro")};
    constexpr Kept keeps[] = {{"MmTimes", Property::Caption}};
    ApplyLanguageLayer(
        w.window.get(), {"Fixture", rows, true, keeps},
        [&] { ApplyTextRows(w.window.get(), english, TInterfaceTexts{}, Iso); }, TInterfaceTexts{}, Iso);
    EXPECT_EQ(memo->toPlainText(), "as before");
    EXPECT_EQ(w.kinds->placeholderText(), "Elija un espectro");
}

TEST(WindowTextApplier, PassesOverControlsTheWindowDoesNotHave)
{
    FixtureWindow w;
    // Item 5 lies beyond the two items and adds none; the row after it still applies, so a missing
    // target never stops later rows.
    constexpr Row rows[] = {Caption("NoSuchControl", "x"), Item("CbKinds", 5, "beyond"), Caption("LbTitle", "y")};
    ApplyTextRows(w.window.get(), rows, TInterfaceTexts{}, Iso);
    EXPECT_EQ(w.title->text(), "y");
    EXPECT_EQ(w.kinds->count(), 2);
}

} // namespace
