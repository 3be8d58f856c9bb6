// The calculation driver of the main window: constructions built through the controls
// predict what the engine's calculation core predicts from the same records, the input
// checks refuse what the models cannot take, and a construction without a model shows
// no result.

#include "main_window_fixture.h"

#include "app/base_floor_rules.h"
#include "app/controls.h"
#include "app/facing_page.h"
#include "app/floor_covering_page.h"
#include "app/frame_page.h"
#include "app/gathered_inputs.h"
#include "app/glazing_page.h"
#include "app/panel_page.h"
#include "app/program_settings.h"
#include "app/results_tables.h"

#include "engine/calculation_core.h"
#include "engine/interface_texts.h"
#include "engine/notifier.h"
#include "engine/program_state.h"
#include "engine/project_file.h"
#include "tests/fixtures/floor_coverings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <numbers>
#include <unistd.h>
#include <vector>

namespace {

// Test fixture that drives the main window the way a user does. SetUp installs the fixture's
// notifier and opens the window, and TearDown closes it. The helpers find controls by object name,
// choose list items, type, confirm, leave fields and read the results tables. Tests reach the
// window's records, its result and the shared program state through the MainWindowTest members.
class CalculationDriver : public MainWindowTest {
  public:
    using MainWindowTest::window; // the construction cases build through it
    void SetUp() override
    {
        // Written before the window opens, so that the base-floor notice starts switched off. The
        // base-floor test writes "-1" to turn the notice on and "0" to turn it off again.
        settings.Write("ShowMessageChangeBaseFloorWarning", "0");
        // The notifier that was set before is kept so that TearDown can put it back.
        previousNotifier = SetNotifier(&notifier);
        // The window opens only after the notifier is set, so every message from then on goes to
        // the fixture's notifier.
        OpenWindow();
        // Messages raised while the window opened are dropped, so each test counts only the
        // messages its own steps produce.
        messages.Shown.clear();
    }
    void TearDown() override
    {
        // The window is destroyed while the fixture's notifier is still installed, and only then
        // is the previous notifier restored.
        window.reset();
        SetNotifier(previousNotifier);
    }
    template <typename T> T* Control(const QString& name)
    {
        // Controls are looked up by object name. These are the names the tests pass as strings,
        // such as "EdThickness11".
        T* control = FindControl<T>(window.get(), name);
        // A non-fatal expectation: a missing control is reported with its name, the test goes on,
        // and the caller gets null.
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control;
    }
    QLineEdit* Field(const QString& name) { return Control<QLineEdit>(name); }
    // Stands in for a user picking an item. An index of -1 leaves the list with nothing selected,
    // which the empty-selection test relies on.
    void Choose(QComboBox* list, int item)
    {
        list->setCurrentIndex(item);
        // QComboBox::setCurrentIndex does not emit activated, which Qt sends only for a user's
        // choice, so the signal is emitted by hand. This lets the window's choice handlers run.
        emit list->activated(item);
    }
    // Replaces the whole text of a field but neither confirms it nor leaves it. The field is left
    // in an edited state, which the tests show clears the shown result without calculating.
    void Type(const QString& field, const QString& text)
    {
        QLineEdit* edit = Field(field);
        // Selecting everything first makes the typed keys overwrite the old text rather than add
        // to it.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    // Sends the focus-out that tabbing away would cause, without moving focus. The typing test
    // shows that this starts one calculation with the typed value.
    void Leave(const QString& field)
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(Field(field), &out);
    }
    // Confirms the field with Return. After this the typed value reaches the record and the
    // results are shown again.
    void Enter(const QString& field) { QTest::keyClick(Field(field), Qt::Key_Return); }
    void TypeAndEnter(const QString& field, const QString& text)
    {
        Type(field, text);
        Enter(field);
    }
    // Shows a partition type and, except for glazing, one page of its construction notebook. For
    // glazing the page argument is ignored, since only the partition type tab is set.
    void ShowType(int type, int page)
    {
        window->TsPartitionType->setCurrentIndex(type);
        if (type != PartitionType::Glazing)
            window->PcConstruction->setCurrentIndex(page);
    }
    // The result of a band row of the results table (1 = 50 Hz .. 21 = 5 kHz).
    QString TableCell(int row) const
    {
        // An item can be missing, for example for a row that was never filled, so null reads as an
        // empty string. Emptiness checks therefore cover both a cleared cell and a missing one.
        const QTableWidgetItem* cell = window->SgThirdOctTable->item(row, ResultsTable::ResultColumn);
        return cell ? cell->text() : QString();
    }
    QString OctaveCell(int column) const
    {
        // Row 1 of the octave table is the only row these tests read; the column picks the octave
        // band.
        const QTableWidgetItem* cell = window->OctTable->item(1, column);
        return cell ? cell->text() : QString();
    }

    // Installed in SetUp for the whole test and removed in TearDown.
    MessageBoxNotifier notifier;
    Notifier* previousNotifier = nullptr;
};

// One construction per calculation kind, built as a user builds it.
struct KindCase {
    // Shown by SCOPED_TRACE, so a failure names the construction it happened on.
    const char* Name;
    // The calculation kind the window must report for this construction.
    CalcType Kind;
    // Drives the controls of the fixture passed in; it does not reset what earlier cases left
    // behind.
    std::function<void(CalculationDriver&)> Build;
};

// Each case builds on the state left by the case before it, since nothing resets the window
// between cases. The window's result is then compared with what the calculation core gives on the
// records the window gathered.
TEST_F(CalculationDriver, EveryKindPredictsWhatTheCoreDoesFromTheSameRecords)
{
    // The constructions are listed as a user would build them: partition type, construction page,
    // and a few control changes where the default would not reach the wanted kind.
    const KindCase cases[] = {
        {"single wall", CalcType::SinglePanelCalc, [](CalculationDriver& t) { t.ShowType(0, 0); }},
        {"double wall", CalcType::DoublePanelCalc,
         [](CalculationDriver& t) {
             t.ShowType(0, ConstructionPage::Frame1);
             t.window->FramePages[0]->RgFrameType->SetItemIndex(3); // steel stud
             t.TypeAndEnter("EdFrameAirgap1", "92");
         }},
        {"triple wall", CalcType::TriplePanelCalc,
         [](CalculationDriver& t) { t.ShowType(0, ConstructionPage::Panel3); }},
        {"ceiling", CalcType::CeilingCalc,
         [](CalculationDriver& t) {
             t.ShowType(PartitionType::Ceiling, ConstructionPage::Panel2);
             t.window->FramePages[0]->RgCeilingFrame->SetItemIndex(2); // resilient channel
         }},
        {"triple ceiling", CalcType::TripleCeilingCalc,
         [](CalculationDriver& t) { t.ShowType(PartitionType::Ceiling, ConstructionPage::Frame2); }},
        {"double glazing", CalcType::GlazingCalc,
         [](CalculationDriver& t) {
             t.ShowType(PartitionType::Glazing, 0);
             t.window->GlazingPage->TsGlazing->setCurrentIndex(1);
             t.TypeAndEnter("EdCavityAirgap6", "12");
         }},
        {"porous layer", CalcType::PorousCalc,
         [](CalculationDriver& t) { t.ShowType(0, ConstructionPage::Facing); }},
        {"concrete floor", CalcType::ImpactCalc,
         [](CalculationDriver& t) {
             t.ShowType(PartitionType::Floor, 0);
             t.Choose(t.Control<QComboBox>("CbMaterialList11"), 2);
         }},
        {"floor with ceiling", CalcType::DoubleImpactCalc,
         [](CalculationDriver& t) { t.ShowType(PartitionType::Floor, ConstructionPage::Panel2); }},
        {"triple floor", CalcType::TripleImpactCalc,
         [](CalculationDriver& t) { t.ShowType(PartitionType::Floor, ConstructionPage::Panel3); }},
        {"roof", CalcType::RainNoiseCalc, [](CalculationDriver& t) { t.ShowType(PartitionType::Roof, 0); }},
        {"roof with ceiling", CalcType::DoubleRainNoiseCalc,
         [](CalculationDriver& t) { t.ShowType(PartitionType::Roof, ConstructionPage::Frame1); }},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Builds on the window as the previous case left it.
        c.Build(*this);
        messages.Shown.clear(); // the steps there may pass constructions without a model
        // A calculation is asked for explicitly, so the kind and result checks do not depend on
        // whether the building steps calculated already.
        window->Calculate();
        ASSERT_EQ(window->CurrentResult.State, CalculationState::Calculated);
        ASSERT_EQ(window->CurrentResult.Kind, c.Kind);
        // A copy is taken, so later checks compare the window's result as it was, even if
        // CoreResult touches the window.
        const TCalculationResult shown = window->CurrentResult;

        // The core, on the records the window gathered.
        const TCalculationResult core = CoreResult();
        ASSERT_EQ(core.State, CalculationState::Calculated);
        // Exact equality: the driver and the core must agree to the last bit, not only within
        // display rounding.
        EXPECT_EQ(shown.ResultSpectrum, core.ResultSpectrum);
        EXPECT_EQ(shown.RatingValue, core.RatingValue);
        EXPECT_EQ(shown.ConstructionMass, core.ConstructionMass);

        // The accuracy indicator's class: blue below 2 dB, green below 2.7, yellow below 3.2, orange below 5.
        if (core.HasAccuracy && core.AccuracyEstimate < 5) {
            // Maps the estimate to an index into AccuracyTexts. For example, 2.9 fails < 2 and <
            // 2.7 but passes < 3.2, which gives index 2. Estimates of 5 or more, or a result
            // without accuracy, skip the tooltip check.
            const std::size_t accuracy = core.AccuracyEstimate < 2     ? 0
                                         : core.AccuracyEstimate < 2.7 ? 1
                                         : core.AccuracyEstimate < 3.2 ? 2
                                                                       : 3;
            // The tooltip must be the accuracy text of that class exactly.
            EXPECT_EQ(window->ShAccuracy->toolTip().toStdString(), state.Texts.AccuracyTexts[accuracy]);
        }
        // The rating and the table show that result, nothing else.
        EXPECT_TRUE(window->LbSTC->text().endsWith(QString::number(core.RatingValue)) ||
                    window->LbSTC->text().endsWith(QString::number(core.RatingValue) + " dB"))
            << window->LbSTC->text().toStdString();
        // Each band row of the table must hold the core's value for that band. BandOffset turns a
        // table row into a spectrum index. The 0.51 tolerance allows for the table rounding to
        // whole numbers.
        for (int row = ResultsTable::FirstBandRow; row <= ResultsTable::LastBandRow; ++row)
            EXPECT_NEAR(TableCell(row).toDouble(),
                        core.ResultSpectrum[static_cast<std::size_t>(row + ResultsTable::BandOffset)], 0.51)
                << "row " << row;
        // No message may appear from the explicit calculation through to the end of the checks.
        EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
    }
}

// Typing alone must take the result away without calculating. Leaving the field then calculates
// exactly once, with the typed value stored in metres.
TEST_F(CalculationDriver, TypingClearsTheResultAndLeavingRecalculatesWithTheTypedValue)
{
    // The window opens with a result already on show; without one, the clearing checks below would
    // pass trivially.
    ASSERT_FALSE(TableCell(ResultsTable::FirstBandRow).isEmpty());
    const int before = window->CalculationCount();
    // "16" is typed in millimetres. Once the field is left, the record holds 16 / 1000 = 0.016 m.
    Type("EdThickness11", "16");
    // No calculation is counted while the field is only edited.
    EXPECT_EQ(window->CalculationCount(), before);
    EXPECT_TRUE(window->Chart1->isHidden());
    // The rating label keeps only its prefix, with no value.
    EXPECT_EQ(window->LbSTC->text(), "Rw ");
    EXPECT_TRUE(OctaveCell(3).isEmpty());

    Leave("EdThickness11");
    // Leaving the field counts one calculation, not more.
    EXPECT_EQ(window->CalculationCount(), before + 1);
    EXPECT_DOUBLE_EQ(window->Construction.Panels[0].Layers[0].SideA.Thickness, 0.016);
    EXPECT_FALSE(window->Chart1->isHidden());
    // The recalculated label starts with a blank before "Rw". Here the value is the window's new
    // rating.
    EXPECT_EQ(window->LbSTC->text(), " Rw " + QString::number(window->CurrentResult.RatingValue));
    EXPECT_FALSE(OctaveCell(3).isEmpty());
}

// Each refused entry: its message, what the field shows after, and what the record holds.
struct CheckCase {
    // Shown by SCOPED_TRACE.
    const char* Name;
    // Partition type shown for the case; every case shows the first frame page.
    int Type;
    int CeilingItem; // item of the first ceiling frame group, -1 to leave it
    // Object name of the field to type into.
    const char* Field;
    // Text typed without confirming. The calculation that follows reads it.
    const char* Typed;
    // The one message expected. An empty text means no message may appear.
    QString Message;
    const char* Shown; // nullptr: the field passes unchanged
    // Reads the value under test from the window's construction, in metres. For example, 0.013 for
    // a field showing "13".
    std::function<double(const TConstruction&)> Record;
    // Compared with a tolerance of 1e-12, since millimetre entries are stored as metres.
    double Expected;
};

// Each entry is typed into a freshly reset window. Refused entries must raise their one message,
// leave the field showing the value named in the case and keep the record's value. Accepted
// entries raise no message and reach the record.
TEST_F(CalculationDriver, InvalidEntriesAreRefusedWithTheirMessages)
{
    // The interface texts supply the message parts, so the expected messages follow whatever the
    // texts hold.
    const TInterfaceTexts& t = state.Texts;
    // Converts the std::string texts for comparison with the QString messages.
    auto q = [](const std::string& s) { return QString::fromStdString(s); };
    // Texts joined without stray blanks: "Thickness must be greater than zero".
    const QString zeroThickness = "Thickness must be greater than zero";
    // Builds the mounting-gap message from its parts: the connection text, its name, then the
    // fixed wording with the limit in millimetres. For example, separate joists give a limit of 70
    // mm.
    auto mountGap = [&](const std::string& name, const char* width) {
        return q(t.txtWith) + q(name) + ", Airgap must be greater than " + width + " mm";
    };
    // Limits are tested on both sides: 24.9 mm of absorber is refused while 25 mm passes, and 450
    // mm on frame 2 is refused against 400. A floor gap of 50 mm under separate joists ends at 71
    // mm in field and record. The roof case keeps the 100 mm set before typing.
    const CheckCase cases[] = {
        {"unused layer of panel 3 keeps its thickness", PartitionType::Wall, -1, "EdThickness34", "0",
         zeroThickness, "13", [](const TConstruction& c) { return c.Panels[2].Layers[3].SideA.Thickness; },
         0.013},
        {"negative layer", PartitionType::Wall, -1, "EdThickness11", "-2", zeroThickness, "13",
         [](const TConstruction& c) { return c.Panels[0].Layers[0].SideA.Thickness; }, 0.013},
        {"wall air gap", PartitionType::Wall, -1, "EdFrameAirgap1", "0",
         q(t.txtAirgap) + q(t.txtMustGreaterThanZero), "100",
         [](const TConstruction& c) { return c.Cavities[0].D; }, 0.1},
        {"wall stud spacing", PartitionType::Wall, -1, "EdStudToStud1", "-600",
         q(t.txtStudSpacing) + q(t.txtMustGreaterThanZero), "600",
         [](const TConstruction& c) { return c.Cavities[0].StudSpacing; }, 0.6},
        {"thin wall absorber keeps its thickness", PartitionType::Wall, -1, "EdAbsorptionThickness1", "24.9",
         "Absorption thickness must be at least 25 mm", "75",
         [](const TConstruction& c) { return c.Cavities[0].Absorber.Thickness; }, 0.075},
        {"an absorber of 25 mm, as the message allows", PartitionType::Wall, -1, "EdAbsorptionThickness1",
         "25", QString(), nullptr, [](const TConstruction& c) { return c.Cavities[0].Absorber.Thickness; },
         0.025},
        {"thick absorber on frame 2", PartitionType::Wall, -1, "EdAbsorptionThickness2", "450",
         "Absorption thickness must be at most 400 mm", "75",
         [](const TConstruction& c) { return c.Cavities[1].Absorber.Thickness; }, 0.075},
        {"a layer of a kilometre", PartitionType::Wall, -1, "EdThickness11", "1e6",
         "Thickness must be at most 1000 mm", "13",
         [](const TConstruction& c) { return c.Panels[0].Layers[0].SideA.Thickness; }, 0.013},
        {"wall air gap of 5 m", PartitionType::Wall, -1, "EdFrameAirgap1", "5000",
         "Airgap must be at most 3000 mm", "100", [](const TConstruction& c) { return c.Cavities[0].D; },
         0.1},
        {"stud spacing of frame 2", PartitionType::Wall, -1, "EdStudToStud2", "0",
         "Stud spacing must be greater than zero", "600",
         [](const TConstruction& c) { return c.Cavities[1].StudSpacing; }, 0.6},
        {"ceiling joist spacing", PartitionType::Ceiling, -1, "EdStudToStud1", "0",
         q(t.txtJoistSpacing) + q(t.txtMustGreaterThanZero), "450",
         [](const TConstruction& c) { return c.Cavities[3].StudSpacing; }, 0.45},
        {"floor gap under separate joists", PartitionType::Floor, 4, "EdFrameAirgap1", "50",
         mountGap(t.txtConnSeparateJoists, "70"), "71",
         [](const TConstruction& c) { return c.Cavities[3].D; }, 0.071},
        {"roof gap under separate joists", PartitionType::Roof, 4, "EdFrameAirgap1", "50",
         mountGap(t.txtConnSeparateJoists, "70"), "100",
         [](const TConstruction& c) { return c.Cavities[3].D; }, 0.1},
        {"floor gap under a steel grid", PartitionType::Floor, 1, "EdFrameAirgap1", "20",
         mountGap(t.txtConnSuspendedLightSteelGrid, "25"), "26",
         [](const TConstruction& c) { return c.Cavities[3].D; }, 0.026},
        {"floor gap on solid joists", PartitionType::Floor, 0, "EdFrameAirgap1", "5", QString(), nullptr,
         [](const TConstruction& c) { return c.Cavities[3].D; }, 0.005},
        {"pane of 7 mm", PartitionType::Glazing, -1, "EdThickness51", "7", QString(), nullptr,
         [](const TConstruction& c) { return c.Panels[4].Layers[0].SideA.Thickness; }, 0.007},
        {"pane of no thickness is refused like a layer", PartitionType::Glazing, -1, "EdThickness51", "0",
         zeroThickness, "6", [](const TConstruction& c) { return c.Panels[4].Layers[0].SideA.Thickness; },
         0.006},
        {"pane of 20 cm", PartitionType::Glazing, -1, "EdThickness51", "200",
         "Thickness must be at most 100 mm", "6",
         [](const TConstruction& c) { return c.Panels[4].Layers[0].SideA.Thickness; }, 0.006},
        {"negative space between panes", PartitionType::Glazing, -1, "EdCavityAirgap6", "-4",
         "Space between panes must be at least 0 mm", nullptr,
         [](const TConstruction& c) { return c.Cavities[6].D; }, 0.012},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Every case starts from the initial construction, unlike the kind test, where cases build
        // on one another.
        window->ResetToInitialConditions();
        // Known starting values make the fallback checks exact. A refused wall gap must keep 0.1 m
        // and show "100"; a refused stud spacing keeps 0.6 m and shows "600".
        window->Construction.Cavities[0].D = window->Construction.Cavities[3].D = 0.1;
        window->Construction.Cavities[0].StudSpacing = 0.6;
        window->Construction.Cavities[1].StudSpacing = 0.6;
        // A 12 mm glazing gap, which the negative-gap case expects to stay in the record.
        window->Construction.Cavities[6].D = 0.012;
        // The fields are refreshed so they show the values just written into the records before
        // anything is typed.
        window->RefreshLayerFields();
        // The first frame page is shown for every type. For glazing the page is ignored.
        ShowType(c.Type, ConstructionPage::Frame1);
        // Glazing tab 1 is the one the kind test uses for double glazing, and it holds the pane
        // and gap fields typed into here.
        if (c.Type == PartitionType::Glazing)
            window->GlazingPage->TsGlazing->setCurrentIndex(1);
        if (c.CeilingItem >= 0)
            window->FramePages[0]->RgCeilingFrame->SetItemIndex(c.CeilingItem);
        // One calculation before typing, with its messages dropped, so only messages caused by the
        // typed entry are counted.
        window->Calculate();
        messages.Shown.clear();

        // The entry is not confirmed. The explicit calculation that follows is what checks and
        // gathers it.
        Type(c.Field, c.Typed);
        window->Calculate();
        if (c.Message.isEmpty()) {
            EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
        } else {
            // Exactly one message: a refusal must not be reported twice in one calculation.
            ASSERT_EQ(messages.Shown.size(), 1) << messages.Shown.join("\n").toStdString();
            EXPECT_EQ(messages.Shown[0], c.Message);
        }
        if (c.Shown) {
            // Cases with a null Shown skip this check; the entry is accepted, or the field is left
            // as typed.
            EXPECT_EQ(Field(c.Field)->text(), c.Shown);
        }
        EXPECT_NEAR(c.Record(window->Construction), c.Expected, 1e-12);
        // A refused entry is replaced, and the calculation still completes.
        EXPECT_EQ(window->CurrentResult.State, CalculationState::Calculated) << "the calculation goes on";
    }
}

// A valid non-integer entry is stored first. Each refused entry must then bring back "12.5" as it
// was typed, not a rounded or re-formatted value, and keep 0.0125 m in the record.
TEST_F(CalculationDriver, ARefusedEntryShowsTheLastValidValueAsThePageShowsIt)
{
    TypeAndEnter("EdThickness11", "12.5");
    ASSERT_DOUBLE_EQ(window->Construction.Panels[0].Layers[0].SideA.Thickness, 0.0125);
    // "1e5" and "1E5" both exceed the thickness limit, in lower- and upper-case exponent form;
    // "-5" is below zero.
    for (const char* typed : {"1e5", "-5", "1E5"}) {
        SCOPED_TRACE(typed);
        messages.Shown.clear();
        TypeAndEnter("EdThickness11", typed);
        // One message per refused entry; the list is cleared at the start of each pass.
        EXPECT_EQ(messages.Shown.size(), 1) << messages.Shown.join("\n").toStdString();
        EXPECT_EQ(Field("EdThickness11")->text(), "12.5");
        EXPECT_DOUBLE_EQ(window->Construction.Panels[0].Layers[0].SideA.Thickness, 0.0125);
        // The calculation still completes with the kept value.
        EXPECT_EQ(window->CurrentResult.State, CalculationState::Calculated);
    }
}

// A pane of no thickness is refused once; the pane keeps its thickness, so no later
// calculation meets it again and no error returns at the next edit.
TEST_F(CalculationDriver, AZeroPaneIsRefusedOnceAndLeavesNoErrorBehind)
{
    // Double glazing, set up as in the kind test, so both panes and the gap between them have
    // fields.
    ShowType(PartitionType::Glazing, 0);
    window->GlazingPage->TsGlazing->setCurrentIndex(1);
    messages.Shown.clear();
    // Confirmed with Return rather than by an explicit calculation, so the refusal comes from the
    // field's own handling.
    TypeAndEnter("EdThickness51", "0");
    ASSERT_EQ(messages.Shown.size(), 1);
    EXPECT_EQ(messages.Shown[0], "Thickness must be greater than zero");
    EXPECT_EQ(window->CurrentResult.State, CalculationState::Calculated);
    // The label carries a value after "Rw", so a result is shown despite the refusal.
    EXPECT_FALSE(window->LbSTC->text().trimmed().endsWith("Rw"));
    messages.Shown.clear();
    // Later edits elsewhere on the glazing page must raise nothing, so the refused zero left no
    // bad value behind.
    TypeAndEnter("EdCavityAirgap6", "16");
    TypeAndEnter("EdThickness61", "8");
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
    // The second pane takes 8 mm as 0.008 m.
    EXPECT_DOUBLE_EQ(window->Construction.Panels[5].Layers[0].SideA.Thickness, 0.008);
}

TEST_F(CalculationDriver, GatheringLimitsAbsorbersAndSharesTheFramePageFields)
{
    // An absorber the record holds outside the model (from a file) is taken to its limit,
    // with the message that names the limit.
    ShowType(PartitionType::Wall, ConstructionPage::Frame2);
    // 0.45 m is 450 mm, above the 400 mm limit. It is written straight into the record, as a file
    // might hold it.
    window->Construction.Cavities[1].Absorber.Thickness = 0.45;
    // The field shows the out-of-range value before the calculation gathers it.
    window->RefreshLayerFields();
    window->Calculate();
    ASSERT_EQ(messages.Shown.size(), 1);
    EXPECT_EQ(messages.Shown[0], "Absorption thickness must be at most 400 mm");
    // Gathering clamps the record to 0.4 m, and the field then shows "400".
    EXPECT_DOUBLE_EQ(window->Construction.Cavities[1].Absorber.Thickness, 0.4);
    EXPECT_EQ(Field("EdAbsorptionThickness2")->text(), "400");

    // Both cavities of a page take what is typed; the connection comes from the type's group.
    TypeAndEnter("EdFrameAirgap2", "75");
    // Typing into frame 2's gap field sets both cavity 1 and cavity 4 to 75 mm = 0.075 m.
    EXPECT_DOUBLE_EQ(window->Construction.Cavities[1].D, 0.075);
    EXPECT_DOUBLE_EQ(window->Construction.Cavities[4].D, 0.075);
    // Chosen without an explicit activated signal. The connection is read when the next
    // calculation gathers the page.
    window->FramePages[0]->RgFrameType->SetItemIndex(16); // bonded insulation
    window->Calculate();
    // The number the record holds for this frame type after gathering.
    EXPECT_EQ(window->Construction.Cavities[0].Connection, 25);
    EXPECT_DOUBLE_EQ(window->Construction.Cavities[0].D, window->Construction.Cavities[0].Absorber.Thickness)
        << "the insulation fills the cavity";
    // For this frame type the air-gap and stud-spacing fields are hidden.
    EXPECT_TRUE(window->FramePages[0]->EdFrameAirgap->isHidden());
    EXPECT_TRUE(window->FramePages[0]->EdStudToStud->isHidden());

    // No item chosen: the connection stays as it was.
    window->FramePages[0]->RgFrameType->SetItemIndex(-1);
    window->Calculate();
    EXPECT_EQ(window->Construction.Cavities[0].Connection, 25);

    // A cored sheet's entry is the whole sheet: the core is what the skins leave.
    ShowType(PartitionType::Wall, ConstructionPage::Panel2);
    // A reference into the window's record, so the check below reads the value the entry produced.
    TPlate& cored = window->Construction.Panels[1].Layers[0];
    cored.Sort = MatType::ElasticCore;
    // Skins of 0.5 mm each. A 14 mm entry then gives a core of 14 - 0.5 - 0.5 = 13 mm = 0.013 m.
    cored.SideA.Thickness = cored.SideB.Thickness = 0.0005;
    // Qt delivers no key events to a disabled widget, so the field is enabled before typing into
    // it.
    Field("EdThickness21")->setEnabled(true);
    TypeAndEnter("EdThickness21", "14");
    EXPECT_NEAR(cored.Core.T, 0.013, 1e-12);
}

// The laminated pane's 6.38 mm entry goes half to each skin, 6.38 / 2 = 3.19 mm = 0.00319 m. The
// 0.38 mm interlayer becomes the core.
TEST_F(CalculationDriver, LaminatedPaneSplitsItsEntryBetweenTwoSkins)
{
    ShowType(PartitionType::Glazing, 0);
    // Item 1 of the first pane's material list, which the test treats as a laminated pane.
    Choose(Control<QComboBox>("CbMaterialList51"), 1); // laminated
    // Neither entry is confirmed; the explicit calculation gathers both.
    Type("EdThickness51", "6.38");
    Type("EdInterLayer51", "0.38");
    window->Calculate();
    const TPlate& pane = window->Construction.Panels[4].Layers[0];
    EXPECT_NEAR(pane.SideA.Thickness, 0.00319, 1e-12);
    EXPECT_NEAR(pane.SideB.Thickness, 0.00319, 1e-12);
    EXPECT_NEAR(pane.Core.T, 0.00038, 1e-12);
}

// A trapezoidal first layer of panel 2. No message may appear while the layer above it has no
// linings, and exactly one may appear once it has one.
TEST_F(CalculationDriver, LayersOnTopOfAProfiledSheetGiveOneMessage)
{
    ShowType(PartitionType::Wall, ConstructionPage::Panel2);
    window->Construction.Panels[1].Layers[0].Sort = MatType::Trapezoidal;
    // Zero linings on the second layer means nothing lies on top of the profiled sheet.
    window->PanelPages[1]->Layers[1].SeNumLinings->setValue(0);
    window->Calculate();
    EXPECT_FALSE(
        messages.Shown.contains("Calculation not valid for layers on top of non-isotropic materials"));
    window->PanelPages[1]->Layers[1].SeNumLinings->setValue(1);
    // Dropped before the second calculation, so the count covers that calculation alone.
    messages.Shown.clear();
    window->Calculate();
    EXPECT_EQ(messages.Shown.count("Calculation not valid for layers on top of non-isotropic materials"), 1);
}

// Constructions for which no model exists: what was shown before must go, and the user is told.
struct NoModelCase {
    // Shown by SCOPED_TRACE.
    const char* Name;
    // Partition type shown.
    int Type;
    // Construction page shown; it sets how many panels the construction has.
    int Page;
    // Item of the first ceiling frame group, set before the construction is shown.
    int CeilingItem;
};

// Each case first puts a calculated single wall on show, then switches to a construction the tests
// treat as having no model. Every result display must then be emptied: the rating label, all band
// rows and the seven octave cells. At least one message must appear, and the status bar must carry
// text.
TEST_F(CalculationDriver, ConstructionsWithoutAModelShowNoResult)
{
    const NoModelCase cases[] = {
        {"roof with a ceiling on floating-floor mounts", PartitionType::Roof, ConstructionPage::Panel2, 6},
        {"roof with a ceiling on isolation rails", PartitionType::Roof, ConstructionPage::Panel2, 7},
        {"triple roof", PartitionType::Roof, ConstructionPage::Panel3, 0},
        {"triple floor on floating-floor mounts", PartitionType::Floor, ConstructionPage::Panel3, 6},
        {"triple floor on isolation rails", PartitionType::Floor, ConstructionPage::Panel3, 7},
    };
    for (const NoModelCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A single wall with ceiling item 0 gives a calculated result, so there is something to
        // clear.
        ShowType(PartitionType::Wall, 0);
        window->FramePages[0]->RgCeilingFrame->SetItemIndex(0);
        window->Calculate();
        ASSERT_EQ(window->CurrentResult.State, CalculationState::Calculated);
        messages.Shown.clear();

        // The group is set before the type is shown, so the switch to the new construction already
        // sees the mounting.
        window->FramePages[0]->RgCeilingFrame->SetItemIndex(c.CeilingItem);
        ShowType(c.Type, c.Page);
        window->Calculate();
        EXPECT_NE(window->CurrentResult.State, CalculationState::Calculated);
        EXPECT_FALSE(messages.Shown.isEmpty()) << "the user is told";
        EXPECT_TRUE(window->LbSTC->text().isEmpty()) << window->LbSTC->text().toStdString();
        // The status bar must not be empty even though no result is shown.
        EXPECT_FALSE(window->SbOrvelMass->text().isEmpty()) << "the status bar says why";
        for (int row = ResultsTable::FirstBandRow; row <= ResultsTable::LastBandRow; ++row)
            EXPECT_TRUE(TableCell(row).isEmpty()) << "row " << row;
        // Seven octave columns are checked, 0 to 6.
        for (int col = 0; col < 7; ++col)
            EXPECT_TRUE(OctaveCell(col).isEmpty());
    }
}

// A list left with nothing selected must read as its first entry, not as a bad index. For the
// material list, the no-such-material notice is shown as well.
TEST_F(CalculationDriver, EmptySelectionsReadNoEntryBeforeTheFirst)
{
    // A list with nothing selected: the first entry, with the notice where the list gives one.
    QComboBox* layers = Control<QComboBox>("CbMaterialList11");
    // Choosing item 2 first makes the later -1 a real change away from a selection.
    Choose(layers, 2);
    Choose(layers, -1);
    // The layer takes the name of the first material in the list.
    EXPECT_EQ(std::string(window->Construction.Panels[0].Layers[0].Name), state.Lists.Materials[0].Name);
    EXPECT_TRUE(messages.Shown.contains(QString::fromStdString(state.Texts.txtNoSuchMaterial)));

    QComboBox* absorbers = Control<QComboBox>("CBAbsorber1");
    Choose(absorbers, 2);
    Choose(absorbers, -1);
    // The absorber takes the first absorber's description; no notice is checked for absorbers.
    EXPECT_EQ(window->Construction.Cavities[0].Absorber.Description, state.Lists.Absorbers[0].Description);

    // These lists are only cleared. The test then expects nothing to fail, and the calculation to
    // still complete at the end.
    for (const char* name : {"CbMaterialList51", "CbFacingMaterialNew", "CbFlooringlist", "CbCategory11"})
        Choose(Control<QComboBox>(name), -1);

    // Frame groups without a choice keep the connection; copying a panel whose list shows
    // nothing leaves the target's choice.
    ShowType(PartitionType::Floor, ConstructionPage::Frame1);
    // Item 4 gives connection 7, which must survive the group losing its choice.
    window->FramePages[0]->RgCeilingFrame->SetItemIndex(4);
    window->Calculate();
    window->FramePages[0]->RgCeilingFrame->SetItemIndex(-1);
    window->Calculate();
    EXPECT_EQ(window->Construction.Cavities[3].Connection, 7);
    QComboBox* target = Control<QComboBox>("CbMaterialList21");
    const int chosen = target->currentIndex();
    // The selection is cleared without the activated signal, so only the list's display changes
    // before the copy.
    layers->setCurrentIndex(-1);
    // Copies panel 1 onto panel 2 while the source list shows nothing. The target list must keep
    // the item it had.
    window->CopyPanel(1, 2);
    EXPECT_EQ(target->currentIndex(), chosen);
    EXPECT_EQ(window->CurrentResult.State, CalculationState::Calculated);
}

// The rating label must follow the rating mode for a roof's rain noise. In A-weighted mode it
// reads "LpA value dB"; in NC mode it reads "Lp NC value" with no unit. A wall shows " Rw value",
// with no rain prefix.
TEST_F(CalculationDriver, RatingLabelNamesTheLevelARainRatingRates)
{
    // Changed in the program state the window shares with the fixture.
    state.ProgramSettings.NoiseCriteria = RatingModeAWeighted;
    window->Construction.CurrentRainFall.RainOutPut = 3; // pressure level
    // No explicit calculation follows; showing the roof is enough for the label to carry the new
    // result.
    ShowType(PartitionType::Roof, 0);
    EXPECT_EQ(window->LbSTC->text(), "LpA " + QString::number(window->CurrentResult.RatingValue) + " dB");
    state.ProgramSettings.NoiseCriteria = RatingModeNC;
    // A recalculation is needed for the mode change to reach the label.
    window->Calculate();
    EXPECT_EQ(window->LbSTC->text(), "Lp NC " + QString::number(window->CurrentResult.RatingValue));

    // Showing the wall likewise updates the label without an explicit calculation.
    ShowType(PartitionType::Wall, 0);
    EXPECT_EQ(window->LbSTC->text(), " Rw " + QString::number(window->CurrentResult.RatingValue))
        << "no prefix";
}

// The base-floor class follows the first layer's material. The notice appears only when the class
// changes and the setting allows it: light, light again, heavy, then light with the notice
// switched off gives 1, 1, 2, 2 notices.
TEST_F(CalculationDriver, BaseFloorClassChangesOnceWithItsNotice)
{
    int notices = 0;
    // The notice is replaced by a counter, so no dialog opens during the test.
    window->ShowBaseFloorNotice = [&](QWidget*, SettingsStore&) { ++notices; };
    // "-1" switches the notice on, undoing what SetUp wrote.
    settings.Write("ShowMessageChangeBaseFloorWarning", "-1");
    ShowType(PartitionType::Floor, 0); // 13 mm plasterboard: a light floor
    EXPECT_EQ(window->OrvelBaseFloorType, BaseFloor::LightWeight);
    EXPECT_EQ(notices, 1);
    // After the class change the covering list holds the two coverings for light floors.
    EXPECT_EQ(window->FloorCoveringPage->CbFlooringlist->count(), 2) << "the list shows the light floors' coverings";
    Choose(Control<QComboBox>("CbMaterialList11"), 3); // plywood: light again
    EXPECT_EQ(notices, 1) << "the same class again: no notice";

    Choose(Control<QComboBox>("CbMaterialList11"), 2); // 150 mm concrete
    EXPECT_EQ(window->OrvelBaseFloorType, BaseFloor::HeavyWeight);
    EXPECT_EQ(notices, 2);

    // "0" switches the notice off again. The class still changes below, but nothing is counted.
    settings.Write("ShowMessageChangeBaseFloorWarning", "0");
    Choose(Control<QComboBox>("CbMaterialList11"), 3);
    EXPECT_EQ(window->OrvelBaseFloorType, BaseFloor::LightWeight);
    EXPECT_EQ(notices, 2) << "switched off";
}

// Each window owns its construction: neither a second window nor a construction calculated
// on its own changes the first window's construction or its result, and the window then
// predicts exactly what it predicted before.
TEST_F(CalculationDriver, WindowsKeepTheirOwnConstructionsAndResults)
{
    // A double wall is calculated and kept as the reference result. Its project fingerprint is
    // taken, and everything below is compared against both.
    ShowType(PartitionType::Wall, ConstructionPage::Frame1);
    window->Calculate();
    const TCalculationResult first = window->CurrentResult;
    ASSERT_EQ(first.State, CalculationState::Calculated);
    // A string fingerprint of the whole project, so any change to the window's construction shows
    // up as a difference.
    const std::string construction = ProjectFingerprint(window->Project());
    // Checks the project, the spectrum, the rating, the shown partition type and the first layer's
    // lining count all against the reference.
    auto unchanged = [&] {
        EXPECT_EQ(ProjectFingerprint(window->Project()), construction);
        EXPECT_EQ(window->CurrentResult.ResultSpectrum, first.ResultSpectrum);
        EXPECT_EQ(window->CurrentResult.RatingValue, first.RatingValue);
        EXPECT_EQ(window->ConstructionType, PartitionType::Wall);
        EXPECT_EQ(window->PanelPages[0]->Layers[0].SeNumLinings->value(), 1);
    };

    // A second window with a floor of three concrete slabs.
    TOrvelState otherState;
    TForm1 other(otherState, settings, services.Services(), "en_AU.UTF-8");
    other.show();
    // Lets the show and the events it posts run before the second window is driven.
    QApplication::processEvents();
    other.TsPartitionType->setCurrentIndex(PartitionType::Floor);
    QComboBox* material = other.PanelPages[0]->Layers[0].CbMaterialList;
    material->setCurrentIndex(2);
    // The same as Choose: a bare setCurrentIndex would not run the window's choice handler.
    emit material->activated(2);
    other.PanelPages[0]->Layers[0].SeNumLinings->setValue(3);
    other.Calculate();
    ASSERT_EQ(other.CurrentResult.State, CalculationState::Calculated);
    EXPECT_EQ(other.CurrentResult.Kind, CalcType::ImpactCalc);
    EXPECT_EQ(other.Construction.Panels[0].Layers[0].Name, "Concrete 150mm");
    // The second window holds three concrete linings, while the first window's layer is still
    // plasterboard.
    EXPECT_EQ(other.Construction.Panels[0].Layers[0].NumberOfLinings, 3);
    EXPECT_EQ(window->Construction.Panels[0].Layers[0].Name, "Plasterboard 13mm");
    unchanged();

    // A construction of the test's own, calculated beside the window.
    TConstruction heavier = window->Construction;
    // Four linings make the copy heavier, so its rating must come out higher than the reference.
    heavier.Panels[0].Layers[0].NumberOfLinings = 4;
    TCalculationRequest request;
    request.Kind = first.Kind;
    request.ConstructionType = WallConstruction;
    // Calculated with the first window's settings, as a request of the same kind. The window
    // itself is not asked to calculate.
    const TCalculationResult alone = Recalculate(heavier, window->CalculationSettings, request);
    ASSERT_EQ(alone.State, CalculationState::Calculated);
    EXPECT_GT(alone.RatingValue, first.RatingValue);
    unchanged();

    // Recalculating the first window must give back the reference result, construction mass
    // included.
    window->Calculate();
    unchanged();
    EXPECT_EQ(window->CurrentResult.ConstructionMass, first.ConstructionMass);
}

// Builds single-layer panels with identical sides and checks the class. A 150 mm slab at 2400
// kg/m³ and 30 GPa is heavy. Each light case changes one property, as its failure text names.
TEST(BaseFloorClass, DenseSlabsThickerThan30mmAreHeavy)
{
    // A one-lining layer with the same material on both sides, turned into a panel by
    // InitMultiLayer.
    auto slab = [](double thickness, double density, double modulus) {
        TMultiLayer panel;
        TPlate layer;
        layer.NumberOfLinings = 1;
        layer.SideA.Thickness = thickness;
        layer.SideA.Density = density;
        layer.SideA.YoungsModulus = modulus;
        layer.SideA.PoissonsRatio = 0.2;
        layer.SideA.eta = 0.01;
        layer.SideB = layer.SideA;
        InitMultiLayer(panel, layer);
        return panel;
    };
    EXPECT_EQ(BaseFloorClass(slab(0.15, 2400, 3e10)), BaseFloor::HeavyWeight);
    EXPECT_EQ(BaseFloorClass(slab(0.02, 2400, 3e10)), BaseFloor::LightWeight) << "not thicker than 30 mm";
    // Steel density and stiffness: dense and thick enough, but too stiff to count as heavy.
    EXPECT_EQ(BaseFloorClass(slab(0.15, 7800, 2.1e11)), BaseFloor::LightWeight) << "stiffer than 50 GPa";
    EXPECT_EQ(BaseFloorClass(slab(0.15, 1500, 3e10)), BaseFloor::LightWeight) << "not denser than 1500 kg/m³";
}

// An improvement measured up to 3.15 kHz goes on flat; a band of its own, even a negative
// one, stays.
TEST(CoveringImprovement, DataEndingAt3150HzGoOnFlatTo5kHz)
{
    // Three consecutive bands, starting at index 22 of the spectrum.
    struct Case {
        std::array<double, 3> Given, Used; // 3.15, 4 and 5 kHz
    };
    // A zero band takes the value of the band below, and a non-zero band, even -2, stays as it is.
    // So {18, 0, 24} becomes {18, 18, 24}. An all-zero tail stays zero, even though the band below
    // 3.15 kHz holds 15.
    const Case cases[] = {
        {{18, 0, 0}, {18, 18, 18}},
        {{18, 21, 0}, {18, 21, 21}},
        {{18, 0, 24}, {18, 18, 24}},
        {{18, -2, 0}, {18, -2, -2}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Every band starts at zero. Index 21 is set to 15, which lies below the three bands under
        // test and must not be copied into them.
        spectrum deltaL{};
        deltaL[21] = 15;
        // The given values go into indices 22, 23 and 24.
        std::copy(c.Given.begin(), c.Given.end(), deltaL.begin() + 22);
        ContinueImprovementFlatTo5kHz(deltaL);
        EXPECT_EQ((std::array<double, 3>{deltaL[22], deltaL[23], deltaL[24]}), c.Used)
            << c.Given[0] << " " << c.Given[1] << " " << c.Given[2];
        // The band below 3.15 kHz is left as it was.
        EXPECT_EQ(deltaL[21], 15);
        // Index 25 stays 0; nothing is written above 5 kHz.
        EXPECT_EQ(deltaL[25], 0) << "nothing beyond 5 kHz";
    }
}

// The dimensions of a construction as the records hold them.
std::vector<double> Dimensions(const TConstruction& construction)
{
    // Every layer of every panel gives three values: skin A, skin B and core. Each of cavities 0
    // to 5 gives four: gap, stud spacing, absorber thickness and core. The fixed order lets two
    // constructions be compared element by element. Cavities after index 5 are not included.
    std::vector<double> d;
    for (const TMultiLayer& panel : construction.Panels)
        for (const TPlate& layer : panel.Layers)
            d.insert(d.end(), {layer.SideA.Thickness, layer.SideB.Thickness, layer.Core.T});
    for (std::size_t k = 0; k < 6; ++k) {
        const TCavity& cavity = construction.Cavities[k];
        d.insert(d.end(), {cavity.D, cavity.StudSpacing, cavity.Absorber.Thickness, cavity.Core.T});
    }
    return d;
}

// For each .oxl example, the dimensions read straight from the file must match exactly what the
// window holds after opening it. They must match again after saving a copy and reopening it, and
// the reopened project fingerprint must equal the one taken after the first open.
TEST_F(CalculationDriver, ReopenedExamplesKeepTheirValues)
{
    namespace fs = std::filesystem;
    // A folder named after the process ID, so concurrent test runs do not write into the same
    // place.
    const fs::path folder = fs::temp_directory_path() / ("orvel_driver_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // ORVEL_SOURCE_DIR is a build definition pointing at the source tree, where the examples are
    // kept.
    for (const auto& entry : fs::directory_iterator(fs::path(ORVEL_SOURCE_DIR) / "data/examples")) {
        if (entry.path().extension() != ".oxl")
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        // Reads the file without going through the window, so its dimensions give an independent
        // reference. The window's current project is passed to the reader.
        const TProject fromFile = OpenProjectFile(entry.path(), window->Project()).Project;
        const std::vector<double> read = Dimensions(fromFile.Construction);
        // The fields round what they show; the records keep what the file holds.
        ASSERT_TRUE(window->OpenXMLRoutine(QString::fromStdString(entry.path().string())));
        // Exact equality: opening must not round the records to what the fields display.
        EXPECT_EQ(Dimensions(window->Construction), read);
        const std::string opened = ProjectFingerprint(window->Project());
        const QString copy = QString::fromStdString((folder / entry.path().filename()).string());
        // The copy is saved under the example's own file name inside the temporary folder.
        window->SaveXMLRoutine(copy);
        ASSERT_TRUE(window->OpenXMLRoutine(copy));
        EXPECT_EQ(Dimensions(window->Construction), read);
        EXPECT_TRUE(ProjectFingerprint(window->Project()) == opened)
            << "saved and reopened, the project is the same";
    }
    // The temporary folder and every saved copy are removed at the end.
    fs::remove_all(folder);
}

} // namespace

namespace {

// A floor without a ceiling (its ceiling panel has no sheets) puts the mass-air-mass
// resonance at infinity: the label says "-" and the floor shows its Ln,w, bare and under a
// vinyl covering alike.
TEST_F(CalculationDriver, AFloorWithoutACeilingShowsItsImpactRating)
{
    // Entry 2 of the covering list is replaced with a 2 mm vinyl sheet, and the list is told its
    // last entry is 2. The combo boxes are then refilled so the sheet can be found by name.
    state.Lists.FloorCovers[2] = floor_coverings::SingleSheet(
        "Vinyl 2mm", FloorCategory::Vinyl, BaseFloor::All, {0.002, 1400, 3e8, 0.1, 1, 0.3});
    state.Lists.FloorCoversLast = 2;
    window->LoadFlooringComboBoxes(TForm1::CoveringOnRefill::TakenFromList);

    // The first panel is shown with a concrete slab, and the ceiling panel gets no linings on
    // either of its first two layers.
    ShowType(PartitionType::Floor, ConstructionPage::Panel1);
    Choose(Control<QComboBox>("CbMaterialList11"), 2); // concrete
    window->PanelPages[1]->Layers[0].SeNumLinings->setValue(0);
    window->PanelPages[1]->Layers[1].SeNumLinings->setValue(0);
    // The bare slab runs first. The vinyl is chosen only on the second pass, so the covering is
    // still chosen when the loop ends.
    for (const char* covering : {"bare slab", "vinyl"}) {
        SCOPED_TRACE(covering);
        if (std::string(covering) == "vinyl") {
            QComboBox* list = window->FloorCoveringPage->CbFlooringlist;
            // Found by its text, so the choice does not depend on the item's position after the
            // refill.
            Choose(list, list->findText("Vinyl 2mm"));
        }
        messages.Shown.clear();
        window->Calculate();
        EXPECT_EQ(window->CurrentResult.State, CalculationState::Calculated);
        EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
        // An impact label with a leading blank, carrying the window's rating.
        EXPECT_EQ(window->LbSTC->text(), " Ln,w " + QString::number(window->CurrentResult.RatingValue));
        EXPECT_FALSE(TableCell(ResultsTable::FirstBandRow).isEmpty());
        // The mass-air-mass label ends in "-" when the ceiling has no sheets.
        EXPECT_TRUE(window->FramePages[0]->Lbfo->text().endsWith("-"))
            << window->FramePages[0]->Lbfo->text().toStdString();
        EXPECT_FALSE(window->SbOrvelMass->text().isEmpty());
    }
    // The record keeps the covering chosen on the last pass.
    EXPECT_EQ(window->Construction.CurrentFloorCover.Name, "Vinyl 2mm");
}

// Typing in a field takes away every figure of the last result; confirming brings them
// all back. Never some old figures beside a new entry.
TEST_F(CalculationDriver, TypingClearsEveryResultAndConfirmingShowsThemAll)
{
    // Collects every result figure the window shows. All must be present after a calculation, all
    // must be empty while a field is being edited, and all must be back once it is confirmed.
    ShowType(PartitionType::Wall, ConstructionPage::Panel1);
    window->Calculate();
    // Gathers the four result labels, the seven octave cells and every result row from the first
    // band to the end of the table. It also gathers the frequency column from the rating row to
    // the end, and the band rows of the second table.
    const auto cells = [this] {
        QStringList texts;
        for (QLabel* label : {window->LbCp, window->LbCtr, window->LbDntw, window->LbFreqRange})
            texts << label->text();
        for (int c = 0; c < 7; ++c)
            texts << OctaveCell(c);
        for (int row = ResultsTable::FirstBandRow; row < window->SgThirdOctTable->rowCount(); ++row)
            texts << TableCell(row);
        for (int row = ResultsTable::RatingRow; row < window->SgThirdOctTable->rowCount(); ++row)
            texts << window->SgThirdOctTable->item(row, ResultsTable::FrequencyColumn)->text();
        for (int row = ResultsTable::FirstBandRow; row <= ResultsTable::LastBandRow; ++row)
            texts << window->ThirdOctaveTable2->item(row, ResultsTable::ResultColumn)->text();
        return texts;
    };
    // Checked first as a precondition: if a figure were already empty, the emptiness checks after
    // typing would prove nothing.
    for (const QString& text : cells())
        ASSERT_FALSE(text.isEmpty());

    // Typed but not confirmed.
    Type("EdThickness11", "16");
    for (const QString& text : cells())
        EXPECT_TRUE(text.isEmpty()) << text.toStdString();
    EXPECT_EQ(window->LbSTC->text(), "Rw ");
    EXPECT_TRUE(window->Chart1->isHidden());

    // Confirming with Return brings every figure back without an explicit calculation.
    Enter("EdThickness11");
    for (const QString& text : cells())
        EXPECT_FALSE(text.isEmpty());
    EXPECT_FALSE(window->Chart1->isHidden());
}

// The expert inputs reach the models: the frame cavities' flow resistivity, the glazing
// gaps' flow resistivity and argon, and the angle of a free field.
TEST_F(CalculationDriver, ExpertInputsFeedTheCalculation)
{
    // Expert mode makes the flow-resistivity fields, the argon box and the incidence angle
    // available.
    state.Options.ExpertMode = true;
    // Reads the window's current spectrum. It is called right after each control change, so each
    // change must recalculate by itself.
    auto bands = [this] { return window->CurrentResult.ResultSpectrum; };

    ShowType(PartitionType::Wall, ConstructionPage::Frame1);
    window->Calculate();
    EXPECT_TRUE(Field("LeResistance")->isVisibleTo(window.get()));
    const spectrum wall = bands();
    // One entry sets the resistivity of all six frame cavities, 0 to 5, and changes the result.
    TypeAndEnter("LeResistance", "20000");
    for (std::size_t c = 0; c < 6; ++c)
        EXPECT_DOUBLE_EQ(window->Construction.Cavities[c].Resistance, 20000) << "cavity " << c;
    EXPECT_NE(bands(), wall);

    ShowType(PartitionType::Glazing, 0);
    window->GlazingPage->TsGlazing->setCurrentIndex(1);
    window->Calculate();
    const spectrum air = bands();
    // The argon box of the first glazing gap.
    auto* argon = Control<QCheckBox>("CbArgon1");
    ASSERT_TRUE(argon->isVisibleTo(window.get()));
    // A click alone marks glazing cavity 6 as argon-filled and changes the spectrum.
    argon->click();
    EXPECT_TRUE(window->Construction.Cavities[6].ArgonFilled);
    const spectrum argonFilled = bands();
    EXPECT_NE(argonFilled, air);
    TypeAndEnter("LeResistanceGlazing", "9000");
    // The glazing resistivity goes to cavity 6 only.
    EXPECT_DOUBLE_EQ(window->Construction.Cavities[6].Resistance, 9000);
    EXPECT_NE(bands(), argonFilled);
    // Type selects the text and then types nothing, so the field is cleared first; otherwise the
    // old entry would remain.
    Field("LeResistanceGlazing")->clear();
    TypeAndEnter("LeResistanceGlazing", "");
    // An empty entry brings back the value the test expects from the model.
    EXPECT_DOUBLE_EQ(window->Construction.Cavities[6].Resistance, 1200) << "empty: the model's own";

    ShowType(PartitionType::Wall, ConstructionPage::Panel1);
    window->Calculate();
    // The signal is emitted and the index set separately, as a user's click on the second item
    // would do both.
    emit window->RgSoundField->ItemClicked(1);
    window->RgSoundField->SetItemIndex(1);
    window->Calculate();
    auto* angle = Control<QSpinBox>("SeIncidentAngle");
    EXPECT_TRUE(Control<QWidget>("PnIncAngle")->isVisibleTo(window.get()));
    // The angle is changed through the spin box, and ObliqueResult is read without an explicit
    // calculation.
    angle->setValue(30);
    const spectrum at30 = window->CurrentResult.ObliqueResult;
    angle->setValue(60);
    // 60 degrees is stored in radians: 60 × π / 180 ≈ 1.0472.
    EXPECT_NEAR(window->Construction.SoundFieldSettings.IncidentAngle, 60 * std::numbers::pi / 180, 1e-12);
    EXPECT_NE(window->CurrentResult.ObliqueResult, at30);
    // None of the expert changes may raise a message.
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
}

// The panel on its own is rated as the construction is: Rw under ISO, STC under ASTM.
TEST_F(CalculationDriver, ThePanelRatingFollowsTheStandard)
{
    // The standard is kept so it can be restored at the end; the program state outlives this
    // change within the test.
    const std::uint8_t standard = state.Options.EvaluationStandard;
    ShowType(PartitionType::Wall, ConstructionPage::Panel2);
    // Index 0 is treated as ISO: the panel's label starts with "Rw ".
    window->RgEvaluationStandardClick(0);
    const QString iso = window->PanelPages[1]->LbPanelSTC->text();
    EXPECT_TRUE(iso.startsWith("Rw ")) << iso.toStdString();
    window->RgEvaluationStandardClick(1);
    // Index 1 is treated as ASTM: the label reads "STC " followed by the result's panel STC value.
    EXPECT_EQ(window->PanelPages[1]->LbPanelSTC->text(), "STC " + QString::number(window->CurrentResult.PanelSTC));
    window->RgEvaluationStandardClick(standard);
}

} // namespace

namespace {

// Texts joined from parts read as one: no stray blanks, no unit twice.
TEST_F(CalculationDriver, ComposedTextsHaveNoStrayBlanksOrDoubledUnits)
{
    // The facing page's labels are checked against fixed texts. A 0.05 m facing must read "50 mm".
    ShowType(PartitionType::Wall, ConstructionPage::Facing);
    window->Construction.FacingMaterial.Thickness = 0.05;
    window->Calculate();
    EXPECT_EQ(Control<QLabel>("LbAbsorberThickness")->text(), "Thickness");
    EXPECT_EQ(window->FacingPage->LbFacingThicknessValue->text(), "50 mm");

    ShowType(PartitionType::Wall, ConstructionPage::Frame1);
    // The first panel's layer is made trapezoidal with a full rib profile, so its page shows two
    // critical frequencies.
    TPlate& profiled = window->Construction.Panels[0].Layers[0];
    profiled.Sort = MatType::Trapezoidal;
    profiled.Profile.RibL = 0.2;
    profiled.Profile.RibH = 0.035;
    profiled.Profile.RibW = 0.04;
    profiled.Profile.RibV = 0.1;
    window->Calculate();
    // Two whole frequencies, joined by a comma and a single blank.
    const QRegularExpression twoFrequencies("^\\d+ Hz, \\d+ Hz$");
    EXPECT_TRUE(twoFrequencies.match(window->PanelPages[0]->LbPanelfcValue->text()).hasMatch())
        << window->PanelPages[0]->LbPanelfcValue->text().toStdString();
    // The resonance label is the word, one blank, a whole number and Hz.
    const QRegularExpression resonance("^Mass-air-mass \\d+ Hz$");
    EXPECT_TRUE(resonance.match(window->FramePages[0]->Lbfo->text()).hasMatch())
        << window->FramePages[0]->Lbfo->text().toStdString();
    // Every label in the window is checked. None may have a blank before a comma, or show "(mm)"
    // together with a second "mm".
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        const QString text = label->text();
        EXPECT_FALSE(text.contains(" ,")) << text.toStdString();
        EXPECT_FALSE(text.contains("mm") && text.contains("(mm)") && text.count("mm") > 1)
            << text.toStdString();
    }
}

} // namespace

namespace {

// The critical frequency and the surface mass read alike on every panel page and on the
// glazing page.
TEST_F(CalculationDriver, OneQuantityHasOneLabelOnEveryPage)
{
    // Pages 1 to 3 must match page 0 in both the critical-frequency label and the surface-mass
    // label.
    for (std::size_t p = 1; p < 4; ++p) {
        EXPECT_EQ(window->PanelPages[p]->LbPanelfc->text(), window->PanelPages[0]->LbPanelfc->text());
        EXPECT_EQ(window->PanelPages[p]->LbSurfaceMass->text(), window->PanelPages[0]->LbSurfaceMass->text());
    }
    ShowType(PartitionType::Glazing, 0);
    window->Calculate();
    // The glazing label starts with the panel page's label and a blank, then goes on with its own
    // text.
    EXPECT_TRUE(window->GlazingPage->Panes[0].LbGlazingfc->text().startsWith(window->PanelPages[0]->LbPanelfc->text() + " "))
        << window->GlazingPage->Panes[0].LbGlazingfc->text().toStdString();
}

} // namespace

namespace {

// A thick light floor panel (three plasterboards, 39 mm at 680 kg/m³) warns that its impact
// prediction is less accurate; a concrete slab, a wall and the next calculation do not.
TEST_F(CalculationDriver, AThickLightFloorWarnsThatItsImpactPredictionIsLessAccurate)
{
    // The warning label must exist under its object name before any text is compared.
    QLabel* warning = window->FloorCoveringPage->LbLightWeightWarning;
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->objectName(), "LbLightWeightWarning");
    // The expected warning comes from the interface texts; an empty text would make the checks
    // meaningless.
    const QString text = QString::fromStdString(state.Texts.txtPleaseNoteLessAccurateThick);
    ASSERT_FALSE(text.isEmpty());

    ShowType(PartitionType::Floor, ConstructionPage::Panel1);
    // Three linings of the default 13 mm board give the 39 mm panel named above.
    window->PanelPages[0]->Layers[0].SeNumLinings->setValue(3);
    window->Calculate();
    EXPECT_EQ(warning->text(), text);
    EXPECT_TRUE(warning->isVisibleTo(window.get()));

    window->PanelPages[0]->Layers[0].SeNumLinings->setValue(1);
    window->Calculate();
    // A single lining clears the warning to an empty string.
    EXPECT_EQ(warning->text(), "") << "one board of 13 mm is no thick floor";

    window->PanelPages[0]->Layers[0].SeNumLinings->setValue(3);
    window->Calculate();
    ASSERT_EQ(warning->text(), text);
    // Concrete chosen while three linings are set must still clear the warning.
    Choose(Control<QComboBox>("CbMaterialList11"), 2); // concrete
    window->Calculate();
    EXPECT_EQ(warning->text(), "") << "a concrete slab is heavy";

    // Going back to the first material with three linings restores the warning, which the wall
    // check below then needs.
    Choose(Control<QComboBox>("CbMaterialList11"), 0);
    window->PanelPages[0]->Layers[0].SeNumLinings->setValue(3);
    window->Calculate();
    ASSERT_EQ(warning->text(), text);
    ShowType(PartitionType::Wall, ConstructionPage::Panel1);
    window->Calculate();
    // Showing a wall clears the warning, even though the same layers are still in place.
    EXPECT_EQ(warning->text(), "") << "a wall has no impact prediction";
}

// The sound-field radios follow the construction shown: a single wall or single glazing
// may stand in a free field, nothing else, whatever was calculated before.
TEST_F(CalculationDriver, TheSoundFieldRadiosFollowTheConstructionShown)
{
    // Name shown by SCOPED_TRACE, the type and page to show, and whether the sound-field radios
    // must be enabled.
    struct Step {
        const char* Name;
        int Type;
        int Page;
        bool Enabled;
    };
    // Single walls and single glazing alternate with the other constructions. Enabling must follow
    // the construction shown now, not the one before it.
    const Step steps[] = {
        {"single wall", PartitionType::Wall, ConstructionPage::Panel1, true},
        {"single floor", PartitionType::Floor, ConstructionPage::Panel1, false},
        {"single wall after the floor", PartitionType::Wall, ConstructionPage::Panel1, true},
        {"double wall", PartitionType::Wall, ConstructionPage::Panel2, false},
        {"single wall after the double", PartitionType::Wall, ConstructionPage::Panel1, true},
        {"single roof", PartitionType::Roof, ConstructionPage::Panel1, false},
        {"single glazing", PartitionType::Glazing, ConstructionPage::Glazing, true},
        {"single ceiling", PartitionType::Ceiling, ConstructionPage::Panel1, false},
        {"single wall after the ceiling", PartitionType::Wall, ConstructionPage::Panel1, true},
        {"single roof after the ceiling", PartitionType::Roof, ConstructionPage::Panel1, false},
    };
    // The second panel gets one lining, so the double-wall step shows a second panel with a sheet.
    window->PanelPages[1]->Layers[0].SeNumLinings->setValue(1);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Name);
        ShowType(step.Type, step.Page);
        // Lets pending events run before the radios' enabled state is read.
        QApplication::processEvents();
        EXPECT_EQ(window->RgSoundField->isEnabled(), step.Enabled);
    }

    // After New the construction is a single wall; a roof shown next is not in a free field.
    ShowType(PartitionType::Roof, ConstructionPage::Panel1);
    // Answers the save question that New raises with Discard, so no dialog waits.
    messages.SaveAnswer = SaveChoice::Discard;
    // After New, the radios are enabled for the new single wall, even though a roof was shown just
    // before.
    window->ClearButtonClick();
    EXPECT_TRUE(window->RgSoundField->isEnabled()) << "a new single wall";
    ShowType(PartitionType::Roof, ConstructionPage::Panel1);
    QApplication::processEvents();
    // Showing a roof after New disables the radios again.
    EXPECT_FALSE(window->RgSoundField->isEnabled()) << "a roof after New";
}

} // namespace
