// Every command of the running program does something: the program is started as its
// main starts it (in a folder of its own), and every menu item and tool button of the main
// window, the materials editor and both calculators is walked. A command that is withheld
// needs a reason stated here; one that is offered must ask, show or change something.

#include "command_walk.h"

#include "app/glazing_page.h"
#include "app/rain_page.h"
#include "app/results_tables.h"

#include "databases/windows/materials_editor_form.h"
#include "tools/outdoor_indoor_windows/indoor_outdoor_calc_form.h"
#include "tools/composite_editing.h"
#include "tools/windows/composite_tl_form.h"

#include "engine/program_state.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

void ExpectEverySet(const char* window, std::initializer_list<std::pair<const char*, bool>> hooks)
{
    for (const auto& [hook, set] : hooks)
        EXPECT_TRUE(set) << window << "::" << hook << " has no default in the program";
}

// A cell of a table chosen, its window in front, as the user clicks it.
void FocusCell(QTableWidget* grid, int row, int column)
{
    grid->window()->activateWindow();
    grid->setFocus();
    grid->setCurrentCell(row, column);
}

void ExpectNoFaults(const Seams& seams)
{
    for (const QString& fault : seams.Faults)
        ADD_FAILURE() << fault.toStdString();
}

TEST(CommandWalk, EveryHookHasADefaultInTheProgram)
{
    RunningProgram program;
    TForm1& w = program.Window();
    ExpectEverySet("TForm1", {
                                 {"ShowMaterialsEditor", static_cast<bool>(w.ShowMaterialsEditor)},
                                 {"ShowBaseFloorNotice", static_cast<bool>(w.ShowBaseFloorNotice)},
                                 {"AskComparisonName", static_cast<bool>(w.AskComparisonName)},
                                 {"AskPrintOptions", static_cast<bool>(w.AskPrintOptions)},
                                 {"RunPreview", static_cast<bool>(w.RunPreview)},
                                 {"RunPdfDialog", static_cast<bool>(w.RunPdfDialog)},
                                 {"OpenHelp", static_cast<bool>(w.OpenHelp)},
                                 {"ShowPrinterSetup", static_cast<bool>(w.ShowPrinterSetup)},
                                 {"AskSaveFileName", static_cast<bool>(w.AskSaveFileName)},
                                 {"AskOpenFileName", static_cast<bool>(w.AskOpenFileName)},
                                 {"AskChangeRainType", static_cast<bool>(w.RainPage->AskChangeRainType)},
                                 {"ShowJoistDialog", static_cast<bool>(w.ShowJoistDialog)},
                                 {"ShowFloorCoverProperties", static_cast<bool>(w.ShowFloorCoverProperties)},
                                 {"ElementDialogs.Run", static_cast<bool>(w.ElementDialogs.Run)},
                                 {"ElementDialogs.ChooseColour", static_cast<bool>(w.ElementDialogs.ChooseColour)},
                                 {"ElementDialogs.ChooseTexture", static_cast<bool>(w.ElementDialogs.ChooseTexture)},
                                 {"ElementDialogs.ShowSettings", static_cast<bool>(w.ElementDialogs.ShowSettings)},
                                 {"AskSearchText", static_cast<bool>(w.AskSearchText)},
                                 {"ShowSettingsDialog", static_cast<bool>(w.ShowSettingsDialog)},
                                 {"AskCompositeArea", static_cast<bool>(w.AskCompositeArea)},
                                 {"RunSettingsDialog", static_cast<bool>(w.RunSettingsDialog)},
                                 {"RunAudioSourceDialog", static_cast<bool>(w.RunAudioSourceDialog)},
                                 {"RunAboutBox", static_cast<bool>(w.RunAboutBox)},
                                 {"RunCatalogueExport", static_cast<bool>(w.RunCatalogueExport)},
                                 {"AskBatchTestFile", static_cast<bool>(w.AskBatchTestFile)},
                             });

    // The calculators as their commands make them.
    program.Trigger(w, "CompositeTLCalculator1");
    ASSERT_NE(w.CompositeTLForm, nullptr);
    const TCompositeTLForm& composite = *w.CompositeTLForm;
    ExpectEverySet("TCompositeTLForm", {
                                           {"AskSaveFileName", static_cast<bool>(composite.AskSaveFileName)},
                                           {"AskOpenFileName", static_cast<bool>(composite.AskOpenFileName)},
                                           {"AskPrintOptions", static_cast<bool>(composite.AskPrintOptions)},
                                           {"RunPreview", static_cast<bool>(composite.RunPreview)},
                                           {"RunPdfDialog", static_cast<bool>(composite.RunPdfDialog)},
                                           {"ShowCloseDialog", static_cast<bool>(composite.ShowCloseDialog)},
                                       });
    program.Trigger(w, "OutdoorToIndoorCalculator1");
    ASSERT_NE(w.FmIndoorOutDoorCalc, nullptr);
    const TFmIndoorOutDoorCalc& outdoor = *w.FmIndoorOutDoorCalc;
    ExpectEverySet("TFmIndoorOutDoorCalc", {
                                               {"MainResult", static_cast<bool>(outdoor.MainResult)},
                                               {"PrintReport", static_cast<bool>(outdoor.PrintReport)},
                                               {"AskOpenFileName", static_cast<bool>(outdoor.AskOpenFileName)},
                                               {"AskSaveFileName", static_cast<bool>(outdoor.AskSaveFileName)},
                                               {"ExecDialog", static_cast<bool>(outdoor.ExecDialog)},
                                           });
    ExpectNoFaults(program.Asked());
}

// The main window's commands withheld on a new wall project.
std::vector<Reason> MainWindowWithheld()
{
    return {
        {"RecentFile*", "only one project is in the recent-file list"},
        {"SbReferenceTest", "expert mode only"},
        {"BbJoistPicture", "ceilings, floors and roofs only, on a frame page"},
        {"BBFloatingFloorProperties", "floors only"},
        {"BbResetSearch*", "no search has been made in the list"},
        {"SpbPane61*", "single glazing: the second pane is not shown"},
        {"SpbPane71*", "single glazing: the third pane is not shown"},
        {"SpbInterlayer*", "only a laminated pane has an interlayer"},
    };
}

// The user's own steps before a command that works on something chosen first.
std::map<QString, std::function<void()>> MainWindowSteps(TForm1& w)
{
    return {
        // Copying a range of the table needs the table and a cell in it; pasting, a value
        // copied elsewhere and the reference cell it goes to.
        {"SbCopyFromGrid", [&w] { FocusCell(w.SgThirdOctTable, ResultsTable::FirstBandRow, 1); }},
        {"SbPasteToGrid",
         [&w] {
             QGuiApplication::clipboard()->setText("42");
             FocusCell(w.SgThirdOctTable, ResultsTable::FirstBandRow, ResultsTable::ReferenceColumn1);
         }},
    };
}

TEST(CommandWalk, MainWindow)
{
    RunningProgram program;
    WalkPlan plan;
    plan.Withheld = MainWindowWithheld();
    plan.Before = MainWindowSteps(program.Window());
    plan.Closing = {"Exit1"};
    program.Walk(program.Window(), plan);
    ExpectNoFaults(program.Asked());
}

TEST(CommandWalk, MainWindowInExpertMode)
{
    RunningProgram program;
    program.State().Options.ExpertMode = true;
    program.Trigger(program.Window(), "Calculate1");
    WalkPlan plan;
    plan.Only = {"SbReferenceTest"};
    program.Walk(program.Window(), plan);
    ExpectNoFaults(program.Asked());
}

// Picks the first entry of a list that starts with `text`, as the user does.
void Choose(QComboBox* list, const QString& text)
{
    const int item = list->findText(text, Qt::MatchStartsWith);
    ASSERT_GE(item, 0) << "no list entry starts with " << text.toStdString();
    list->setCurrentIndex(item);
    emit list->activated(item);
}

TEST(CommandWalk, MainWindowOnFloorsAndGlazing)
{
    RunningProgram program;
    TForm1& w = program.Window();
    w.TsPartitionType->setCurrentIndex(PartitionType::Floor);
    w.PcConstruction->setCurrentIndex(ConstructionPage::Frame1);
    WalkPlan floor;
    floor.Only = {"BbJoistPicture", "BBFloatingFloorProperties"};
    program.Walk(w, floor);

    // Triple glazing of laminated panes.
    w.TsPartitionType->setCurrentIndex(PartitionType::Glazing);
    w.GlazingPage->TsGlazing->setCurrentIndex(2);
    for (const auto& pane : w.GlazingPage->Panes)
        Choose(pane.CbMaterialList, "Laminated");
    WalkPlan glazing;
    for (const char* control : {"SpbPane51", "SpbPane61", "SpbPane71", "SpbInterlayer51", "SpbInterlayer61",
                                "SpbInterlayer71"})
        for (const char* direction : {"Up", "Down"})
            glazing.Only.insert(QString::fromLatin1(control) + direction);
    program.Walk(w, glazing);
    ExpectNoFaults(program.Asked());
}

// A distinct number each time, so that every paste changes what it pastes into.
QString NextNumber()
{
    static int number = 10;
    return QString::number(++number);
}

// The editor's commands that work on a chosen record, with the user's steps before each:
// a lock toggles a record of the user's own (the maker's are protected), a record moves up
// from the second row, a paste goes into the measured column of the band table.
std::map<QString, std::function<void()>> EditorSteps(RunningProgram& program, TMaterialsEditorForm& editor)
{
    std::map<QString, std::function<void()>> steps;
    for (const TMaterialsEditorForm::TPageControls& page : editor.Pages) {
        QToolButton* duplicate = page.DuplicateButton;
        steps[page.LockButton->objectName()] = [&program, &editor, duplicate] {
            program.Trigger(editor, duplicate->objectName());
        };
        QTableWidget* grid = page.Grid;
        steps[page.UpButton->objectName()] = [grid] { grid->setCurrentCell(2, 0); };
    }
    steps["Moveup1"] = [&editor] {
        editor.TFEPageControl->setCurrentWidget(editor.InsulationTab);
        editor.Pages[0].Grid->setCurrentCell(2, 0);
    };
    // The floor covering's colour numbers sit among its advanced fields, shown on request.
    for (const char* command : {"SBFloorCoverShowColourNumber", "SBUnderlayShowColourNumber"})
        steps[command] = [&editor] {
            if (editor.GBFloorCoverAdvanced->isHidden())
                editor.BTFloorCoverShowAdvanced->click();
        };
    steps["SbFloorCoverPaste"] = [&editor] {
        QGuiApplication::clipboard()->setText(NextNumber());
        FocusCell(editor.SGFloorData, 1, 3);
    };
    return steps;
}

TEST(CommandWalk, MaterialsEditor)
{
    RunningProgram program;
    bool walked = false;
    WalkPlan plan;
    plan.Closing = {"Exit1"};
    plan.Withheld = {
        // The maker's records are protected, and the copy the lock step made is locked; a
        // record of a single face has no side B either.
        {"SBCopyToSide*", "the selected material is locked or protected, or has a single face"},
        {"SBGlazingCopyToSide*", "the selected pane is locked or protected, or has a single face"},
    };
    program.Asked().Take = [&](QWidget* window) {
        auto* editor = qobject_cast<TMaterialsEditorForm*>(window);
        if (!editor || walked)
            return false;
        walked = true;
        QTimer::singleShot(0, editor, [&program, editor, &plan] {
            plan.Before = EditorSteps(program, *editor);
            program.Walk(*editor, plan);
            if (editor->isVisible())
                static_cast<QDialog*>(editor)->reject();
        });
        return true;
    };
    program.Trigger(program.Window(), "MiEditor");
    EXPECT_TRUE(walked) << "the editor's command opened no editor";
    ExpectNoFaults(program.Asked());
}

// The composite calculator's commands that work on its lines, with the user's steps before
// each: a line to work on, a cell chosen, an entry typed and not yet calculated.
std::map<QString, std::function<void()>> CompositeSteps(RunningProgram& program)
{
    TForm1& w = program.Window();
    auto addLine = [&program, &w] { program.Trigger(w, "AddtoCompositeTLCalculator1"); };
    auto chooseArea = [&w] { FocusCell(w.CompositeTLForm->CTLthirdOctaveSG, 0, CompositeColumn::Area); };
    auto typeArea = [&w] {
        TCompositeTLForm& form = *w.CompositeTLForm;
        const QString area = NextNumber();
        form.CTLthirdOctaveSG->item(0, CompositeColumn::Area)->setText(area);
        form.CellTextEdited(CompositeGrid::ThirdOctaves, 0, CompositeColumn::Area, area);
    };
    auto pasteArea = [chooseArea] {
        QGuiApplication::clipboard()->setText(NextNumber());
        chooseArea();
    };
    std::map<QString, std::function<void()>> steps;
    for (const char* command : {"DeleteALinez1", "removelinespeedbutton", "Resetz1", "clearallspeedbutton",
                                "Showhideelementplotz1", "ctlplotspeedbutton"})
        steps[command] = addLine;
    for (const char* command : {"Calculatez1", "calculatespeedbutton"})
        steps[command] = typeArea;
    for (const char* command : {"Copyz3", "SpeedButton2"})
        steps[command] = chooseArea;
    for (const char* command : {"Pastez1", "SbPasteToGrid"})
        steps[command] = pasteArea;
    return steps;
}

TEST(CommandWalk, CompositeCalculator)
{
    RunningProgram program;
    TForm1& w = program.Window();
    // One element from the main window, so that the lines have something to work on.
    program.Trigger(w, "AddtoCompositeTLCalculator1");
    ASSERT_NE(w.CompositeTLForm, nullptr);
    WalkPlan plan;
    plan.Before = CompositeSteps(program);
    plan.Closing = {"Exitz1", "ReturnToOrvelz1", "ReturnToOrvelSB"};
    plan.Reopen = [&] { program.Trigger(w, "CompositeTLCalculator1"); };
    program.Walk(*w.CompositeTLForm, plan);
    ExpectNoFaults(program.Asked());
}

// The outdoor-to-indoor calculator's commands with the user's steps before each: an entry
// typed and not yet calculated, a row of a table chosen.
std::map<QString, std::function<void()>> OutdoorIndoorSteps(TFmIndoorOutDoorCalc& form)
{
    auto typeArea = [&form] { QTest::keyClicks(form.LeArea, "5"); };
    auto chooseRow = [&form] { FocusCell(form.SgLpinc, 0, 1); };
    auto pasteLevel = [chooseRow] {
        QGuiApplication::clipboard()->setText(NextNumber());
        chooseRow();
    };
    std::map<QString, std::function<void()>> steps;
    for (const char* command : {"MiNew", "SbNew", "MiCalc", "SbCalc"})
        steps[command] = typeArea;
    for (const char* command : {"MiCopy", "SbCopy"})
        steps[command] = chooseRow;
    for (const char* command : {"MiPaste", "SbPaste"})
        steps[command] = pasteLevel;
    return steps;
}

TEST(CommandWalk, OutdoorIndoorCalculator)
{
    RunningProgram program;
    TForm1& w = program.Window();
    program.Trigger(w, "OutdoorToIndoorCalculator1");
    ASSERT_NE(w.FmIndoorOutDoorCalc, nullptr);
    WalkPlan plan;
    plan.Before = OutdoorIndoorSteps(*w.FmIndoorOutDoorCalc);
    plan.Closing = {"MiExit"};
    plan.Reopen = [&] { program.Trigger(w, "OutdoorToIndoorCalculator1"); };
    program.Walk(*w.FmIndoorOutDoorCalc, plan);
    ExpectNoFaults(program.Asked());
}

} // namespace
