// The composite calculator window beside the main window: adding the current result,
// typing, pasting, the rating panel, files and the closing question.

#include "main_window_fixture.h"

#include "app/controls.h"
#include "app/leak_page.h"
#include "app/settings_dialog.h"

#include "engine/display_units.h"
#include "engine/interface_texts.h"
#include "engine/program_state.h"
#include "tools/composite_calculation.h"
#include "tools/composite_file.h"
#include "tools/outdoor_indoor_windows/indoor_outdoor_calc_form.h"
#include "tools/windows/composite_tl_close_form.h"
#include "tools/windows/composite_tl_form.h"
#include "widgets/message_box.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class CompositeCalculator : public MainWindowTest {
  protected:
    void SetUp() override
    {
        settings.Write("ShowMessageChangeBaseFloorWarning", "0");
        OpenWindow();
        window->AskCompositeArea = [this](QWidget*, const QString&, const QString& prompt,
                                          const QString& area) {
            Proposed = area;
            Prompt = prompt;
            return Typed.isEmpty() ? area : Typed;
        };
        messages.Shown.clear();
    }
    void TearDown() override
    {
        window.reset();
        fs::remove_all(Folder());
    }
    TCompositeTLForm& Form() { return window->CompositeCalculator(); }
    QString Cell(QTableWidget* grid, int row, int column) { return grid->item(row, column)->text(); }
    // Puts the keyboard focus on a grid cell of the shown calculator.
    void Focus(QTableWidget* grid, int row, int column)
    {
        Form().show();
        QApplication::setActiveWindow(&Form());
        grid->setFocus();
        grid->setCurrentCell(row, column);
        QApplication::processEvents();
    }
    fs::path Folder() const
    {
        return fs::temp_directory_path() / ("orvel_composite_" + std::to_string(::getpid()));
    }
    // Applies the units of `index` (0 metric, 1 imperial) in the main window's settings.
    void ApplyUnits(int index)
    {
        window->RunSettingsDialog = [index](TOrvelSettings& dialog) {
            dialog.ChooseUnitsRadioGroup->findChildren<QRadioButton*>().at(index)->click();
            ASSERT_TRUE(dialog.ApplybuttonClick());
            dialog.Cancelbutton->click();
        };
        window->Settings1->trigger();
    }
    // A line typed in: its name, area and the same TL in every band.
    void TypeLine(int line, const QString& name, const QString& area, int tl)
    {
        Form().CellTextEdited(CompositeGrid::ThirdOctaves, line, CompositeColumn::Name, name);
        Form().CellTextEdited(CompositeGrid::ThirdOctaves, line, CompositeColumn::Area, area);
        for (int column = CompositeColumn::FirstBand; column <= CompositeColumn::LastThirdBand; ++column)
            Form().CellTextEdited(CompositeGrid::ThirdOctaves, line, column, QString::number(tl));
    }

    QString Proposed;
    QString Prompt;
    QString Typed;

  private:
};

TEST_F(CompositeCalculator, TheCurrentTransmissionLossGoesIntoTheFirstFreeLine)
{
    Typed = "7.5";
    window->AddtoCompositeTLCalculator1->trigger();
    TCompositeTLForm& form = Form();
    EXPECT_TRUE(form.isVisible());
    const TPartition& partition = window->Construction.Partition;
    EXPECT_EQ(Proposed, QString::number(partition.Height * partition.Length, 'f', 1)); // height × length
    EXPECT_EQ(Prompt, QString::fromStdString(state.Texts.txtPleaseInputElementArea + " (" + state.Texts.txtUnitArea + ")"));
    const TCompositeTLData& data = form.Composite.Data;
    EXPECT_TRUE(form.Composite.State.InUse[0]);
    EXPECT_EQ(data.Areas[0], 7.5);
    EXPECT_EQ(data.ThirdOctaveTL[0], window->CurrentResult.ResultSpectrum);
    EXPECT_EQ(Cell(form.CTLthirdOctaveSG, 0, 1), "7.5");
    EXPECT_EQ(Cell(form.CTLthirdOctaveTotalSG, 0, 2),
              QString::number(static_cast<int>(std::nearbyint(window->CurrentResult.ResultSpectrum[4]))));
    EXPECT_EQ(form.Undo.UndoCount, 1);

    // A refused area is said, and the line stays free.
    Typed = "-2";
    window->compositetlClick();
    ASSERT_EQ(messages.Shown.size(), 1);
    EXPECT_EQ(messages.Shown.front(), "An element area cannot be negative: '-2'");
    EXPECT_FALSE(form.Composite.State.InUse[1]);
}

// A result above the largest transmission loss (1 m layers of concrete on separate studs
// reach 304 dB at 5 kHz) is refused before the area is asked, naming the band; the line
// stays free.
TEST_F(CompositeCalculator, AResultAboveTheLargestTransmissionLossIsNotAdded)
{
    TCompositeTLForm& form = Form();
    spectrum thirds{};
    thirds.fill(60);
    thirds[24] = 304;
    OctSpectrum octaves{};
    octaves.fill(60);
    bool asked = false;
    const auto askArea = [&asked] {
        asked = true;
        return QString("10");
    };
    form.AddElement(thirds, octaves, askArea, "Bunker");
    EXPECT_EQ(messages.Shown,
              QStringList{"A transmission loss cannot be larger than 200 dB: the result has more "
                          "in the one-third octave of 5000 Hz"});
    EXPECT_FALSE(asked);
    EXPECT_FALSE(AnyLineInUse(form.Composite.State));
    EXPECT_EQ(Cell(form.CTLthirdOctaveSG, 0, CompositeColumn::Name), "");

    thirds[24] = 60;
    messages.Shown.clear();
    form.AddElement(thirds, octaves, askArea, "Wall");
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(form.Composite.State.InUse[0]);
}

// Each construction page adds the current result from a button beside its leak button;
// levels under floors and roofs do not combine by area, so there the buttons are off.
TEST_F(CompositeCalculator, EveryConstructionPageHasAnAddButtonForWalls)
{
    for (std::size_t n = 0; n < window->BBCompositeTLCalc.size(); ++n) {
        QToolButton* button = window->BBCompositeTLCalc[n];
        ASSERT_NE(button, nullptr);
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_EQ(button->objectName(), "BBCompositeTLCalc" + QString::number(n + 1));
        EXPECT_EQ(button->parentWidget(), window->LeakPage->SBSetLeakage[n]->parentWidget());
        EXPECT_EQ(button->toolTip(), "Add current TL to Composite TL Calculator");
        EXPECT_FALSE(button->icon().isNull());
        EXPECT_TRUE(button->isEnabled());
    }
    Typed = "4";
    window->BBCompositeTLCalc[3]->click();
    EXPECT_TRUE(Form().Composite.State.InUse[0]);
    EXPECT_EQ(Form().Composite.Data.Areas[0], 4.0);

    for (int kind : {PartitionType::Floor, PartitionType::Roof}) {
        window->TsPartitionType->setCurrentIndex(kind);
        QApplication::processEvents();
        for (QToolButton* button : window->BBCompositeTLCalc)
            EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString() << " kind " << kind;
    }
}

TEST_F(CompositeCalculator, ImpactLevelsAreNotTransmissionLosses)
{
    window->TsPartitionType->setCurrentIndex(PartitionType::Floor);
    window->PcConstruction->setCurrentIndex(0);
    QApplication::processEvents();
    messages.Shown.clear();
    window->compositetlClick();
    ASSERT_EQ(messages.Shown.size(), 1);
    EXPECT_TRUE(messages.Shown.front().startsWith("Only an airborne transmission loss"));
    EXPECT_FALSE(Form().Composite.State.InUse[0]);
    EXPECT_EQ(Form().Undo.UndoCount, 0);
}

TEST_F(CompositeCalculator, AFullCalculatorSaysSoAndKeepsItsSelection)
{
    TCompositeTLForm& form = Form();
    for (int line = 0; line < CompositeLineCount; ++line)
        form.CellTextEdited(CompositeGrid::ThirdOctaves, line, CompositeColumn::Area, "1");
    form.SelectRow(CompositeGrid::ThirdOctaves, 13);
    window->compositetlClick();
    ASSERT_EQ(messages.Shown.size(), 1);
    EXPECT_EQ(messages.Shown.front(), QString::fromStdString(state.Texts.txtTheCompositeTLCalculatorFullAll));
    EXPECT_EQ(form.Composite.State.CurrentLine, 13);
    form.CTLRemoveLine();
    EXPECT_FALSE(form.Composite.State.InUse[13]);
}

TEST_F(CompositeCalculator, ATextThatIsNoNumberIsMarkedWhileTypedReportedOnceAndLeavesTheCellAsItWas)
{
    TCompositeTLForm& form = Form();
    Focus(form.CTLthirdOctaveSG, 2, CompositeColumn::Area);
    form.CTLthirdOctaveSG->editItem(form.CTLthirdOctaveSG->item(2, CompositeColumn::Area));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "4x,");
    EXPECT_TRUE(form.CellRefused(CompositeGrid::ThirdOctaves, 2, CompositeColumn::Area));
    EXPECT_FALSE(form.LbCellWarning->text().isEmpty());
    EXPECT_TRUE(messages.Shown.isEmpty()); // nothing while typing
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor closes, then the calculation of Enter and the report run, each in its turn.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !messages.Shown.isEmpty(); }, 2000));
    QApplication::processEvents();
    ASSERT_EQ(messages.Shown.size(), 1) << messages.Shown.join("|").toStdString();
    EXPECT_EQ(messages.Shown.front().toStdString(), "'4x,' is not a valid floating point value");
    // Not the "4" its first keystroke gave: the line stays free.
    EXPECT_EQ(form.Composite.Data.Areas[2], 0);
    EXPECT_FALSE(form.Composite.State.InUse[2]);
    EXPECT_EQ(Cell(form.CTLthirdOctaveSG, 2, CompositeColumn::Area), "");
    EXPECT_FALSE(form.CellRefused(CompositeGrid::ThirdOctaves, 2, CompositeColumn::Area));
    EXPECT_EQ(form.Undo.UndoCount, 1); // the keystrokes in one cell made one step
}

TEST_F(CompositeCalculator, PasteFillsTheElementRowsRefusesARowThatIsNoLineAndNeverATotalsRow)
{
    TCompositeTLForm& form = Form();
    QApplication::clipboard()->setText("Wall\t10\t30\t31\r\nDoor\t2\tx\t25\r\nWindow\t3\t28\r\n");
    Focus(form.CTLthirdOctaveSG, 1, CompositeColumn::Name);
    form.Pastez1Click();
    const TCompositeTL& c = form.Composite;
    EXPECT_EQ(c.State.ElementNames[1], "Wall");
    EXPECT_EQ(c.Data.ThirdOctaveTL[1][5], 31);
    EXPECT_EQ(Cell(form.CTLoctaveSG, 1, CompositeColumn::Name), "Wall");
    // The door's row holds a band that is no number: none of it is taken, its line stays free.
    EXPECT_FALSE(c.State.InUse[2]);
    EXPECT_EQ(c.State.ElementNames[2], "");
    EXPECT_EQ(c.Data.Areas[2], 0);
    EXPECT_EQ(Cell(form.CTLthirdOctaveSG, 2, CompositeColumn::Name), "");
    EXPECT_EQ(Cell(form.CTLthirdOctaveSG, 2, CompositeColumn::Area), "");
    EXPECT_EQ(c.State.ElementNames[3], "Window");
    ASSERT_EQ(messages.Shown.size(), 1);
    EXPECT_EQ(messages.Shown.front(), "Row 2 of the pasted text is not an element line and was not pasted: "
                                      "'x' is not a valid floating point value");

    const int steps = form.Undo.UndoCount;
    const auto areas = c.Data.Areas;
    Focus(form.CTLthirdOctaveTotalSG, 0, CompositeColumn::Area);
    form.Pastez1Click();
    EXPECT_EQ(c.Data.Areas, areas);
    EXPECT_EQ(form.Undo.UndoCount, steps);
}

// A facade copied whole, the calculator reset and the copy pasted at the first cell: the
// same lines with their bands to one decimal, as a spreadsheet gets them; the heading and
// totals rows are no lines, the stray row stays left out and the vent keeps its 0.01 m².
// Where the one decimal ends in 5 a band cell shows 1 dB apart: 54.54 dB shows 55, its
// 54.5 shows 54; 25.46 shows 25, its 25.5 shows 26 (halves round to even).
TEST_F(CompositeCalculator, CopyAllPastesBackAsTheSameLinesAndRating)
{
    TCompositeTLForm& form = Form();
    TypeLine(0, "Wall", "10", 45);
    TypeLine(1, "Door", "2.5", 25);
    TypeLine(2, "Vent", "0.01", 0);
    for (int column = CompositeColumn::FirstBand; column <= CompositeColumn::LastThirdBand; column += 2) {
        form.CellTextEdited(CompositeGrid::ThirdOctaves, 0, column, "54.54");
        form.CellTextEdited(CompositeGrid::ThirdOctaves, 1, column, "25.46");
    }
    form.CellTextEdited(CompositeGrid::ThirdOctaves, 3, CompositeColumn::Name, "Stray");
    form.CellTextEdited(CompositeGrid::ThirdOctaves, 3, CompositeColumn::Area, "4");
    form.Returnkeypress();
    // Every cell of the four grids and the rating panel, as the window shows them.
    const auto shown = [&form] {
        QStringList cells;
        for (QTableWidget* grid :
             {form.CTLthirdOctaveSG, form.CTLthirdOctaveTotalSG, form.CTLoctaveSG, form.CTLOctaveTotalSG})
            for (int row = 0; row < grid->rowCount(); ++row)
                for (int column = 0; column < grid->columnCount(); ++column)
                    cells << grid->objectName() + QString(" %1,%2: ").arg(row).arg(column) +
                                 (grid->item(row, column) ? grid->item(row, column)->text() : QString());
        for (QLabel* label : {form.TxtSTC, form.LbCp, form.LbCtr, form.LbLeftOut})
            cells << label->objectName() + ": " + label->text();
        return cells;
    };
    // The lines as the copy holds them, and the cells they show.
    TCompositeTL copied = form.Composite;
    QStringList expected = shown();
    ASSERT_FALSE(form.LbLeftOut->text().isEmpty());
    for (int column = CompositeColumn::FirstBand; column <= CompositeColumn::LastThirdBand; column += 2) {
        const auto band = static_cast<std::size_t>(column + 2);
        copied.Data.ThirdOctaveTL[0][band] = 54.5;
        copied.Data.ThirdOctaveTL[1][band] = 25.5;
        const QString wall = QString("CTLthirdOctaveSG 0,%1: ").arg(column);
        const QString door = QString("CTLthirdOctaveSG 1,%1: ").arg(column);
        ASSERT_TRUE(expected.contains(wall + "55"));
        ASSERT_TRUE(expected.contains(door + "25"));
        expected.replace(expected.indexOf(wall + "55"), wall + "54");
        expected.replace(expected.indexOf(door + "25"), door + "26");
    }
    for (std::size_t line : {0u, 1u})
        ThirdsToOctaveTL(copied.Data.ThirdOctaveTL[line], copied.Data.OctaveTL[line]);
    // Rw, Ctr and every element's ratings stay. The composite's C does not: its A-weighted
    // pink-noise value goes from 28.49 to 28.50 dB, over the edge where it rounds up.
    const QString c = "CTLthirdOctaveTotalSG 0,24: ";
    ASSERT_TRUE(expected.contains(c + "-1;0"));
    expected.replace(expected.indexOf(c + "-1;0"), c + "0;0");
    ASSERT_TRUE(expected.contains("LbCp: C  -1"));
    expected.replace(expected.indexOf("LbCp: C  -1"), "LbCp: C  0");

    form.findChild<QAction*>("CopyAll1")->trigger();
    form.CTLClearlist();
    Focus(form.CTLthirdOctaveSG, 0, CompositeColumn::Name);
    form.Pastez1Click();
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
    EXPECT_TRUE(SameLines(form.Composite, copied));
    EXPECT_EQ(form.Composite.Data.TLEntered, copied.Data.TLEntered);
    const QStringList pasted = shown();
    ASSERT_EQ(pasted.size(), expected.size());
    for (qsizetype k = 0; k < expected.size(); ++k)
        EXPECT_EQ(pasted[k].toStdString(), expected[k].toStdString());
    EXPECT_EQ(Cell(form.CTLthirdOctaveSG, 2, CompositeColumn::Area), "1.0E-2");
    EXPECT_FALSE(form.Composite.State.InUse[4]);
}

// A transmission loss no element can have is refused, typed or pasted, with the reason,
// and the band stays as it was.
TEST_F(CompositeCalculator, ATransmissionLossNoElementCanHaveIsRefusedTypedOrPasted)
{
    TCompositeTLForm& form = Form();
    TypeLine(0, "Wall", "10", 45);
    form.Returnkeypress();
    const QString rating = form.TxtSTC->text();
    const int column = CompositeColumn::FirstBand + 3;
    Focus(form.CTLthirdOctaveSG, 0, column);
    form.CTLthirdOctaveSG->editItem(form.CTLthirdOctaveSG->item(0, column));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "1e308");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !messages.Shown.isEmpty(); }, 2000));
    QApplication::processEvents();
    EXPECT_EQ(messages.Shown, QStringList{"A transmission loss cannot be larger than 200 dB: '1e308'"});
    EXPECT_EQ(form.Composite.Data.ThirdOctaveTL[0][static_cast<std::size_t>(column + 2)], 45);
    EXPECT_EQ(Cell(form.CTLthirdOctaveSG, 0, column), "45");
    EXPECT_EQ(form.TxtSTC->text(), rating);

    messages.Shown.clear();
    QApplication::clipboard()->setText("Door\t2\t30\t1e308\r\n");
    Focus(form.CTLthirdOctaveSG, 1, CompositeColumn::Name);
    form.Pastez1Click();
    EXPECT_EQ(messages.Shown,
              QStringList{"Row 1 of the pasted text is not an element line and was not pasted: "
                          "A transmission loss cannot be larger than 200 dB: '1e308'"});
    EXPECT_FALSE(form.Composite.State.InUse[1]);
    EXPECT_EQ(form.TxtSTC->text(), rating);
}

// Under a decimal comma "1.500" is refused: typed over a door of 2,5 m² it leaves the door
// as it was, not at the 1,5 its first keystrokes read, and so does an entry cancelled by Escape.
TEST_F(CompositeCalculator, ARefusedOrCancelledEntryLeavesTheCellAsItWas)
{
    OpenWindow("de_DE.UTF-8");
    TCompositeTLForm& form = Form();
    TypeLine(0, "Wall", "10", 45);
    TypeLine(1, "Door", "2,5", 25);
    form.Returnkeypress();
    const QString rating = form.TxtSTC->text();
    struct Case {
        const char* What;
        const char* Typed;
        Qt::Key End;
        QStringList Shown;
    };
    const Case cases[] = {
        {"refused",
         "1.500",
         Qt::Key_Return,
         {"'1.500' is not a valid floating point value: with the decimal comma in use, the point would stand "
          "between thousands. Type 1,5 or 1500."}},
        {"cancelled", "1,5", Qt::Key_Escape, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        messages.Shown.clear();
        Focus(form.CTLthirdOctaveSG, 1, CompositeColumn::Area);
        form.CTLthirdOctaveSG->editItem(form.CTLthirdOctaveSG->item(1, CompositeColumn::Area));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, c.Typed);
        EXPECT_EQ(form.Composite.Data.Areas[1], 1.5) << "the keystrokes that read went in";
        QTest::keyClick(editor, c.End);
        // The editor closes, then the end of the edit and the calculation of Enter run.
        for (int turn = 0; turn < 3; ++turn)
            QApplication::processEvents();
        EXPECT_EQ(messages.Shown, c.Shown);
        EXPECT_EQ(form.Composite.Data.Areas[1], 2.5);
        EXPECT_EQ(Cell(form.CTLthirdOctaveSG, 1, CompositeColumn::Area), "2,5");
        EXPECT_EQ(form.TxtSTC->text(), rating);
    }
}

// The caption and the report name the file the calculator's lines are in: not the main
// window's project, not a file the lines left by a reset; an undo brings the file back
// with the lines, and a language's caption keeps it.
TEST_F(CompositeCalculator, TheCaptionAndTheReportNameTheCalculatorsOwnFile)
{
    fs::create_directories(Folder());
    window->SaveXMLRoutine(QString::fromStdString((Folder() / "Lobby door.oxl").string()));
    TCompositeTLForm& form = Form();
    TypeLine(0, "Wall", "10", 45);
    form.Returnkeypress();
    auto reportFile = [&form] {
        return QFileInfo(QString::fromStdString(form.ReportSource().Header.ProjectFileName))
            .fileName()
            .toStdString();
    };
    EXPECT_EQ(form.windowTitle(), "Composite TL Calculator");
    EXPECT_EQ(reportFile(), "") << "lines in no file, whatever the project";

    const QString facade = QString::fromStdString((Folder() / "facade.crv").string());
    form.AskSaveFileName = [&](QWidget*, const QString&) { return facade; };
    form.CTLSave1click();
    EXPECT_TRUE(form.windowTitle().endsWith("File name: facade.crv")) << form.windowTitle().toStdString();
    EXPECT_EQ(reportFile(), "facade.crv");

    form.CTLClearlist();
    EXPECT_EQ(form.windowTitle(), "Composite TL Calculator");
    EXPECT_EQ(reportFile(), "");
    form.CompositeUndoClick();
    EXPECT_TRUE(form.windowTitle().endsWith("File name: facade.crv"));
    EXPECT_EQ(reportFile(), "facade.crv");

    window->ChangeLanguage(2);
    EXPECT_TRUE(form.windowTitle().startsWith(QString::fromStdString(state.Texts.txtCompositeTLCalculator)));
    EXPECT_TRUE(form.windowTitle().endsWith("File name: facade.crv")) << form.windowTitle().toStdString();
}

// What a platform that adds the application's display name to a window title that does
// not end with it shows as the window's title.
QString TitleOnScreen(const QWidget& window)
{
    const QString title = window.windowTitle();
    const QString name = QGuiApplication::applicationDisplayName();
    return title.endsWith(name) ? title : title + QString::fromUtf8(" \u2014 ") + name;
}

// The calculators' windows name their own file or none, never the main window's project,
// while it is open and after File › New; the main window names its project.
TEST_F(CompositeCalculator, TheCalculatorWindowsNameNoProjectOfTheMainWindow)
{
    const fs::path gypsum = fs::path(ORVEL_SOURCE_DIR) / "data" / "examples" / "gypsum_board_12mm.oxl";
    ASSERT_TRUE(window->OpenXMLRoutine(QString::fromStdString(gypsum.string())));
    EXPECT_EQ(TitleOnScreen(*window).toStdString(), "Orvel \u2014 gypsum_board_12mm.oxl");
    Typed = "4";
    window->AddtoCompositeTLCalculator1->trigger();
    window->OutdoorToIndoorCalculator1->trigger();
    TCompositeTLForm& form = Form();
    ASSERT_TRUE(form.Composite.State.InUse[0]);
    const QWidget& outdoor = *window->FmIndoorOutDoorCalc;
    EXPECT_EQ(TitleOnScreen(form).toStdString(), "Composite TL Calculator");
    EXPECT_EQ(TitleOnScreen(outdoor).toStdString(), "Outdoor to Indoor Sound Insulation Calculation");

    window->ClearButtonClick();
    EXPECT_EQ(TitleOnScreen(*window).toStdString(), "Orvel");
    EXPECT_EQ(TitleOnScreen(form).toStdString(), "Composite TL Calculator");
    EXPECT_EQ(TitleOnScreen(outdoor).toStdString(), "Outdoor to Indoor Sound Insulation Calculation");

    fs::create_directories(Folder());
    const QString facade = QString::fromStdString((Folder() / "facade.crv").string());
    form.AskSaveFileName = [&](QWidget*, const QString&) { return facade; };
    form.CTLSave1click();
    EXPECT_TRUE(TitleOnScreen(form).endsWith("File name: facade.crv")) << TitleOnScreen(form).toStdString();
    // A box the main window titles with the program's name names its project.
    window->SaveXMLRoutine(QString::fromStdString((Folder() / "Lobby door.oxl").string()));
    EXPECT_EQ(ShownBoxTitle("Orvel").toStdString(), "Orvel \u2014 Lobby door.oxl");
    EXPECT_TRUE(TitleOnScreen(form).endsWith("File name: facade.crv")) << TitleOnScreen(form).toStdString();
}

TEST_F(CompositeCalculator, TypedOctavesDisableTheOneThirdOctavePage)
{
    TCompositeTLForm& form = Form();
    form.CellTextEdited(CompositeGrid::Octaves, 0, CompositeColumn::Area, "5");
    form.CellTextEdited(CompositeGrid::Octaves, 0, CompositeColumn::FirstBand + 3, "35");
    form.Returnkeypress();
    EXPECT_EQ(form.Composite.Data.CalculationType, CompositeOctaveData);
    EXPECT_FALSE(form.CTLthirdOctaveSG->isEnabled());
    EXPECT_EQ(Cell(form.CTLthirdOctaveSG, 0, CompositeColumn::FirstBand), "-");
    EXPECT_EQ(Cell(form.CTLthirdOctaveTotalSG, 0, CompositeColumn::ThirdMainRating), "-");
    EXPECT_EQ(form.TxtSTC->text(), "Rw -");
    form.PageControl2->setCurrentIndex(1);
    EXPECT_EQ(Cell(form.CTLOctaveTotalSG, 0, CompositeColumn::FirstBand + 3), "35");
    EXPECT_EQ(form.TxtSTC->text(), "Rw " + QString::number(form.Composite.Data.OctaveRw[CompositeEntry]));
    form.CTLClearlist();
    EXPECT_TRUE(form.CTLthirdOctaveSG->isEnabled());
    EXPECT_EQ(form.PageControl2->currentIndex(), 1);
}

TEST_F(CompositeCalculator, WithoutAreaTheTotalsShowADash)
{
    TCompositeTLForm& form = Form();
    form.CellTextEdited(CompositeGrid::ThirdOctaves, 0, CompositeColumn::Name, "Door");
    form.CellTextEdited(CompositeGrid::ThirdOctaves, 0, CompositeColumn::FirstBand, "30");
    form.CalculateButtonClick();
    EXPECT_EQ(Cell(form.CTLthirdOctaveTotalSG, 0, CompositeColumn::Area), "0.0");
    EXPECT_EQ(Cell(form.CTLthirdOctaveTotalSG, 0, CompositeColumn::FirstBand), "-");
    EXPECT_EQ(Cell(form.CTLthirdOctaveTotalSG, 0, CompositeColumn::ThirdSecondRating), "-");
    EXPECT_EQ(form.TxtSTC->text(), "Rw -");
}

TEST_F(CompositeCalculator, TheStandardToggleFollowsTheProgramAndItsTexts)
{
    state.Options.EvaluationStandard = 0;
    TCompositeTLForm& form = Form();
    form.CellTextEdited(CompositeGrid::ThirdOctaves, 0, CompositeColumn::Area, "10");
    form.CellTextEdited(CompositeGrid::ThirdOctaves, 0, CompositeColumn::FirstBand + 10, "40");
    form.STC_Rw_ToggleButton->click();
    EXPECT_EQ(state.Options.EvaluationStandard, 1);
    EXPECT_EQ(form.Composite.State.SecondRatingLabel, "OITC");
    EXPECT_EQ(form.CTLthirdOctaveSG->horizontalHeaderItem(CompositeColumn::ThirdMainRating)->text(), "STC");
    EXPECT_EQ(form.CTLoctaveSG->horizontalHeaderItem(CompositeColumn::OctaveSecondRating)->text(), "OITC");
    EXPECT_EQ(form.LbCp->toolTip(), "OITC term according to  ASTM E413-10");
    EXPECT_TRUE(form.LbFreqRange->toolTip().isEmpty());
    EXPECT_EQ(Cell(form.CTLoctaveSG, 0, CompositeColumn::OctaveMainRating), "-");
    form.STC_Rw_ToggleButtonClick();
    EXPECT_EQ(form.CTLthirdOctaveSG->horizontalHeaderItem(CompositeColumn::ThirdSecondRating)->text(), "C;Ctr");
    EXPECT_EQ(form.LbCtr->toolTip(), "C adaption terms from ISO 717-1");
}

TEST_F(CompositeCalculator, CopiesTakeTheShownCellsOrTheCompositeAndHintsNameTheirShortcuts)
{
    TCompositeTLForm& form = Form();
    form.CellTextEdited(CompositeGrid::ThirdOctaves, 0, CompositeColumn::Name, "Wall");
    form.CellTextEdited(CompositeGrid::ThirdOctaves, 0, CompositeColumn::Area, "10");
    form.CellTextEdited(CompositeGrid::ThirdOctaves, 0, CompositeColumn::FirstBand, "33.4");
    form.Returnkeypress();
    Focus(form.CTLthirdOctaveSG, 0, 0);
    form.CTLthirdOctaveSG->setRangeSelected(QTableWidgetSelectionRange(0, 0, 0, 2), true);
    form.CopySpeedButtonClick();
    EXPECT_EQ(QApplication::clipboard()->text(), "Wall\t10.0\t33\r\n"); // as shown

    form.PageControl2->setFocus(); // outside the grids: the composite
    form.Copyz2Click();
    const QStringList lines = QApplication::clipboard()->text().split("\r\n");
    ASSERT_EQ(lines.size(), 21 + 3 + 1);
    EXPECT_EQ(lines[0], "50\t33.4");
    EXPECT_EQ(lines[21], "Rw\t" + QString::number(form.Composite.Data.MainRating[CompositeEntry]));

    EXPECT_EQ(FindControl<QToolButton>(&form, "calculatespeedbutton")->toolTip(), "Calculate (F9)");
    EXPECT_EQ(form.UndoSB->toolTip(), "Undo (Ctrl+Z)");
}

TEST_F(CompositeCalculator, SavedFilesOpenAgainAndABrokenOneChangesNothing)
{
    fs::create_directories(Folder());
    TCompositeTLForm& form = Form();
    form.CellTextEdited(CompositeGrid::ThirdOctaves, 3, CompositeColumn::Name, "Vent");
    form.CellTextEdited(CompositeGrid::ThirdOctaves, 3, CompositeColumn::Area, "0.05");
    const QString name = QString::fromStdString((Folder() / "facade").string());
    form.AskSaveFileName = [&](QWidget*, const QString&) { return name; };
    form.CTLSave1click();
    ASSERT_TRUE(fs::exists(Folder() / "facade.crv"));
    EXPECT_TRUE(form.windowTitle().endsWith("File name: facade.crv"));
    EXPECT_EQ(Cell(form.CTLthirdOctaveSG, 3, CompositeColumn::Area), "5.0E-2");

    form.CTLClearlist();
    form.AskOpenFileName = [&](QWidget*, const QString&) { return name + ".crv"; };
    form.OpenSpeedButtonClick();
    EXPECT_EQ(form.Composite.State.ElementNames[3], "Vent");
    EXPECT_EQ(form.Composite.Data.Areas[3], 0.05);
    EXPECT_EQ(Cell(form.CTLoctaveSG, 3, CompositeColumn::Name), "Vent");

    // A file cut short, one far larger than any composite (a comment of megabytes), and one
    // whose element would fill the chart.
    std::ofstream(Folder() / "broken.crv") << "[Composite TL Calculator File broken.crv]\r\n8.0 12\r\n";
    std::ofstream(Folder() / "huge.crv") << "[Composite TL Calculator File huge.crv]\r\n8.0 12\r\n"
                                         << std::string(3 * CompositeFileSizeLimit, 'x');
    TCompositeTL loud = form.Composite;
    loud.Data.ThirdOctaveTL[3][FirstEditedThirdBand] = 1.797e308;
    const std::string loudText = CompositeFileText(loud, TJobInfo{}, {"loud.crv", "8.0", 12});
    std::ofstream(Folder() / "loud.crv", std::ios::binary) << loudText;
    const TCompositeTL shownBefore = form.Composite;
    QStringList refusals;
    for (const char* file : {"loud.crv", "broken.crv", "huge.crv"}) {
        messages.Shown.clear();
        const int steps = form.Undo.UndoCount;
        form.AskOpenFileName = [&](QWidget*, const QString&) {
            return QString::fromStdString((Folder() / file).string());
        };
        form.OpenSpeedButtonClick();
        ASSERT_EQ(messages.Shown.size(), 1) << file;
        EXPECT_TRUE(messages.Shown.front().startsWith(QString(file) + ": ")) << messages.Shown.front().toStdString();
        EXPECT_TRUE(SameLines(form.Composite, shownBefore)) << file;
        EXPECT_EQ(Cell(form.CTLthirdOctaveSG, 3, CompositeColumn::Name), "Vent") << file;
        EXPECT_EQ(form.Undo.UndoCount, steps) << file;
        refusals << messages.Shown.front();
    }
    EXPECT_EQ(refusals[0].toStdString(),
              "loud.crv: The file gives element 4 a transmission loss larger than 200 dB "
              "in the one-third octave of 50 Hz");
    EXPECT_TRUE(refusals[2].contains("more than the 1 MB a composite file may hold"))
        << refusals[2].toStdString();
    std::ifstream loudFile(Folder() / "loud.crv", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(loudFile), {}), loudText)
        << "opening writes nothing";
}

// Two programs with the same composite file: the second to save is asked before it
// replaces what the first saved, and declining leaves that file as it was.
TEST_F(CompositeCalculator, AFileChangedByAnotherProgramIsNotReplacedUnasked)
{
    fs::create_directories(Folder());
    TCompositeTLForm& form = Form();
    const fs::path file = Folder() / "shared.crv";
    form.AskSaveFileName = [&](QWidget*, const QString&) { return QString::fromStdString(file.string()); };
    form.CTLSave1click();
    form.CellTextEdited(CompositeGrid::ThirdOctaves, 3, CompositeColumn::Name, "Vent");
    form.CTLSave1click();
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();

    std::ofstream(file, std::ios::binary) << "another program's file";
    messages.Answer = false;
    form.CTLSave1click();
    ASSERT_EQ(messages.Shown.size(), 1);
    EXPECT_TRUE(messages.Shown[0].startsWith("shared.crv has been changed by another program"))
        << messages.Shown[0].toStdString();
    EXPECT_EQ(Contents(QString::fromStdString(file.string())), "another program's file");

    messages.Answer = true;
    form.CTLSave1click();
    EXPECT_EQ(messages.Shown.size(), 2);
    TCompositeTL read;
    TJobInfo job;
    OpenCompositeFile(file, read, job);
    EXPECT_EQ(read.State.ElementNames[3], "Vent");
}

// A composite file opened under a name that is not UTF-8 is saved back by its bytes while
// it is the one file that reads so. Once another reads alike, the name the save dialog
// gives may stand for either: the save is refused, naming the folder and the name, and
// neither file is written over nor a third one written.
TEST_F(CompositeCalculator, ANameTwoFilesAnswerToIsNotSavedOver)
{
    fs::create_directories(Folder());
    TCompositeTLForm& form = Form();
    const fs::path mine = Folder() / "c\xE9.crv";
    const fs::path twin = Folder() / "c\xE8.crv";
    const QString shown = QFile::decodeName(QByteArray::fromStdString(mine.string()));
    const auto lineName = [](const fs::path& file) {
        TCompositeTL read;
        TJobInfo job;
        OpenCompositeFile(file, read, job);
        return read.State.ElementNames[3];
    };
    const auto name = [&](const char* text) {
        form.CellTextEdited(CompositeGrid::ThirdOctaves, 3, CompositeColumn::Name, text);
    };
    name("Vent");
    const fs::path plain = Folder() / "plain.crv";
    form.AskSaveFileName = [&](QWidget*, const QString&) { return QString::fromStdString(plain.string()); };
    form.CTLSave1click();
    fs::rename(plain, mine);
    ASSERT_EQ(lineName(mine), "Vent");
    form.AskOpenFileName = [&](QWidget*, const QString&) { return shown; };
    form.OpenSpeedButtonClick();
    form.AskSaveFileName = [&](QWidget*, const QString&) { return shown; };
    name("Door");
    form.CTLSave1click();
    EXPECT_EQ(lineName(mine), "Door");

    fs::copy_file(mine, twin);
    name("Window");
    form.CTLSave1click();
    ASSERT_EQ(messages.Shown.size(), 1);
    EXPECT_TRUE(messages.Shown[0].contains(QString::fromStdString(Folder().string()) + " holds 2 files"))
        << messages.Shown[0].toStdString();
    EXPECT_EQ(lineName(mine), "Door");
    EXPECT_EQ(lineName(twin), "Door");
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), 2)
        << "no third file";
}

TEST_F(CompositeCalculator, AddedLinesAreNamedAfterTheProjectOrElseTheConstruction)
{
    // A construction without a file: its description, as much as a name holds.
    Typed = "10";
    window->AddtoCompositeTLCalculator1->trigger();
    TCompositeTLForm& form = Form();
    std::string description;
    window->GenerateDescription(description);
    ASSERT_FALSE(description.empty());
    EXPECT_EQ(form.Composite.State.ElementNames[0], ElementName(description));
    EXPECT_EQ(Cell(form.CTLthirdOctaveSG, 0, CompositeColumn::Name),
              QString::fromStdString(ElementName(description).str()));

    // Saved, the project's file names it.
    fs::create_directories(Folder());
    window->SaveXMLRoutine(QString::fromStdString((Folder() / "Lobby door.oxl").string()));
    window->AddtoCompositeTLCalculator1->trigger();
    EXPECT_EQ(form.Composite.State.ElementNames[1], "Lobby door");
    EXPECT_EQ(Cell(form.CTLoctaveSG, 1, CompositeColumn::Name), "Lobby door");

    // A removed line's name stays for the element that takes its place.
    form.CellTextEdited(CompositeGrid::ThirdOctaves, 0, CompositeColumn::Name, "Old door");
    form.SelectRow(CompositeGrid::ThirdOctaves, 0);
    form.CTLRemoveLine();
    window->AddtoCompositeTLCalculator1->trigger();
    EXPECT_EQ(form.Composite.State.ElementNames[0], "Old door");
    EXPECT_TRUE(form.Composite.State.InUse[0]);

    // The area column says its unit.
    const QString unit = QString::fromStdString(state.Texts.txtUnitArea).trimmed();
    ASSERT_FALSE(unit.isEmpty());
    for (QTableWidget* grid : {form.CTLthirdOctaveSG, form.CTLoctaveSG})
        EXPECT_EQ(grid->horizontalHeaderItem(CompositeColumn::Area)->text(), "Area (" + unit + ")");
}

TEST_F(CompositeCalculator, ARowWithAnAreaButNoTransmissionLossIsLeftOutAndMarked)
{
    TCompositeTLForm& form = Form();
    state.Options.EvaluationStandard = 1;
    auto type = [&form](int line, int column, const QString& text) {
        form.CellTextEdited(CompositeGrid::ThirdOctaves, line, column, text);
    };
    type(0, CompositeColumn::Name, "Wall");
    type(0, CompositeColumn::Area, "10");
    for (int column = CompositeColumn::FirstBand; column <= CompositeColumn::LastThirdBand; ++column)
        type(0, column, QString::number(20 + column));
    form.Returnkeypress();
    const QString rating = form.TxtSTC->text();
    const QString totals = Cell(form.CTLthirdOctaveTotalSG, 0, CompositeColumn::FirstBand + 5);
    EXPECT_TRUE(form.LbLeftOut->text().isEmpty());

    // A stray row: a name and an area, nothing else.
    type(1, CompositeColumn::Name, "Stray");
    type(1, CompositeColumn::Area, "5");
    form.Returnkeypress();
    EXPECT_EQ(form.TxtSTC->text(), rating);
    EXPECT_EQ(Cell(form.CTLthirdOctaveTotalSG, 0, CompositeColumn::FirstBand + 5), totals);
    EXPECT_EQ(Cell(form.CTLthirdOctaveTotalSG, 0, CompositeColumn::Area), "10.0");
    EXPECT_EQ(form.LbLeftOut->text(), "Left out of the composite, no transmission loss: Stray (row 2)");
    EXPECT_EQ(Cell(form.CTLthirdOctaveSG, 1, CompositeColumn::ThirdMainRating), "-");
    EXPECT_EQ(Cell(form.CTLoctaveSG, 1, CompositeColumn::OctaveSecondRating), "-");
    EXPECT_EQ(form.CTLthirdOctaveSG->item(1, CompositeColumn::Area)->foreground().color(), QColor(150, 150, 150));
    EXPECT_FALSE(form.CTLthirdOctaveSG->item(1, CompositeColumn::Name)->toolTip().isEmpty());
    EXPECT_FALSE(form.CompositeChart->chart()->series().at(2 + 1)->isVisible()) << "no curve at 0 dB";
    EXPECT_TRUE(form.CompositeChart->chart()->series().at(2 + 0)->isVisible());

    // Given a value, it takes part and the mark goes.
    type(1, CompositeColumn::FirstBand + 5, "15");
    form.Returnkeypress();
    EXPECT_TRUE(form.LbLeftOut->text().isEmpty());
    EXPECT_EQ(Cell(form.CTLthirdOctaveTotalSG, 0, CompositeColumn::Area), "15.0");
    EXPECT_NE(Cell(form.CTLthirdOctaveTotalSG, 0, CompositeColumn::FirstBand + 5), totals);
    EXPECT_EQ(form.CTLthirdOctaveSG->item(1, CompositeColumn::Area)->foreground(), QBrush());
}

TEST_F(CompositeCalculator, TheChartIsTitledBeforeTheFirstCalculation)
{
    TCompositeTLForm& form = Form();
    const QList<QAbstractAxis*> bottom = form.CompositeChart->chart()->axes(Qt::Horizontal);
    const QList<QAbstractAxis*> left = form.CompositeChart->chart()->axes(Qt::Vertical);
    ASSERT_EQ(bottom.size(), 1);
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(bottom.front()->titleText(), QString::fromStdString(state.Texts.txtFrequencyHz));
    EXPECT_EQ(left.front()->titleText(), QString::fromStdString(state.Texts.txtCurrentTLAxisTitle));
    EXPECT_FALSE(bottom.front()->titleText().isEmpty());
}

TEST_F(CompositeCalculator, SettingsTakenInTheMainWindowReachTheOpenCalculator)
{
    const std::uint8_t units = state.Units.UnitsOfMeasurement;
    state.Options.EvaluationStandard = 0;
    window->compositespeedbuttonClick();
    TCompositeTLForm& form = Form();
    form.CellTextEdited(CompositeGrid::ThirdOctaves, 0, CompositeColumn::Area, "10");
    for (int column = CompositeColumn::FirstBand; column <= CompositeColumn::LastThirdBand; ++column)
        form.CellTextEdited(CompositeGrid::ThirdOctaves, 0, column, QString::number(25 + column));
    form.Returnkeypress();
    ASSERT_TRUE(form.TxtSTC->text().startsWith("Rw "));

    // Apply in the main window's settings: the ASTM standard and imperial units.
    window->RunSettingsDialog = [](TOrvelSettings& dialog) {
        dialog.Evaluationradiogroup->findChildren<QRadioButton*>().at(1)->click();
        dialog.ChooseUnitsRadioGroup->findChildren<QRadioButton*>().at(1)->click();
        ASSERT_TRUE(dialog.ApplybuttonClick());
        dialog.Cancelbutton->click();
    };
    window->Settings1->trigger();
    const TCompositeTLData& data = form.Composite.Data;
    EXPECT_EQ(data.RatingKind, CompositeRatingSTC);
    EXPECT_EQ(form.TxtSTC->text(), "STC " + QString::number(data.MainRating[CompositeEntry]));
    EXPECT_EQ(form.CTLthirdOctaveSG->horizontalHeaderItem(CompositeColumn::ThirdMainRating)->text(), "STC");
    EXPECT_EQ(form.CTLthirdOctaveSG->horizontalHeaderItem(CompositeColumn::ThirdSecondRating)->text(), "OITC");
    EXPECT_EQ(form.CTLthirdOctaveSG->horizontalHeaderItem(CompositeColumn::Area)->text(),
              "Area (" + QString::fromStdString(state.Texts.txtUnitArea).trimmed() + ")");
    EXPECT_NE(state.Units.UnitsOfMeasurement, units);
}

// Areas are shown in the units in use and calculate from the same physical size: a change of
// units leaves every result as it was, and so does a file saved in the other units.
TEST_F(CompositeCalculator, AUnitChangeLeavesTheResultsAndShowsTheAreasInTheNewUnit)
{
    fs::create_directories(Folder());
    ASSERT_EQ(state.Units.UnitsOfMeasurement, 0);
    TCompositeTLForm& form = Form();
    TypeLine(0, "Wall", "10", 50);
    TypeLine(1, "Door", "2", 30);
    TypeLine(2, "Window", "1.5", 28);
    form.Returnkeypress();
    const TCompositeTLData metric = form.Composite.Data;
    const QString rating = form.TxtSTC->text();
    const QString name = QString::fromStdString((Folder() / "metric.crv").string());
    form.AskSaveFileName = [&](QWidget*, const QString&) { return name; };
    form.CTLSave1click();

    ApplyUnits(1);
    ASSERT_EQ(state.Units.UnitsOfMeasurement, 1);
    const TCompositeTLData& data = form.Composite.Data;
    EXPECT_EQ(data.Areas, metric.Areas);
    EXPECT_EQ(data.CompositeThirdOctaveTL, metric.CompositeThirdOctaveTL);
    EXPECT_EQ(form.TxtSTC->text(), rating);
    EXPECT_EQ(Cell(form.CTLthirdOctaveSG, 0, CompositeColumn::Area), "107.6");
    EXPECT_EQ(Cell(form.CTLoctaveSG, 1, CompositeColumn::Area), "21.5");
    EXPECT_EQ(Cell(form.CTLthirdOctaveSG, 2, CompositeColumn::Area), "16.1");
    EXPECT_EQ(Cell(form.CTLthirdOctaveTotalSG, 0, CompositeColumn::Area), "145.3"); // 13.5 m²
    EXPECT_EQ(form.CTLthirdOctaveSG->horizontalHeaderItem(CompositeColumn::Area)->text(), "Area (ft2)");

    // A construction added now is proposed, and taken, in square feet.
    window->AddtoCompositeTLCalculator1->trigger();
    const TPartition& partition = window->Construction.Partition;
    const double squareFeet = state.Units.DimensionFactor * state.Units.DimensionFactor;
    EXPECT_EQ(Proposed, QString::number(partition.Height * partition.Length * squareFeet, 'f', 1));
    EXPECT_NEAR(data.Areas[3], partition.Height * partition.Length, 0.05 / squareFeet);
    EXPECT_NEAR(data.CompositeArea, 13.5 + partition.Height * partition.Length, 0.05 / squareFeet);

    // The metric file, opened under imperial units, gives the results it gave.
    form.AskOpenFileName = [&](QWidget*, const QString&) { return name; };
    form.OpenSpeedButtonClick();
    EXPECT_EQ(data.Areas, metric.Areas);
    EXPECT_EQ(data.CompositeThirdOctaveTL, metric.CompositeThirdOctaveTL);
    EXPECT_EQ(Cell(form.CTLthirdOctaveSG, 0, CompositeColumn::Area), "107.6");

    ApplyUnits(0);
    EXPECT_EQ(Cell(form.CTLthirdOctaveSG, 2, CompositeColumn::Area), "1.5");
    EXPECT_EQ(form.TxtSTC->text(), rating);
}

// Exit asks about composite lines that are in no file as it asks about a changed
// construction; Cancel keeps the program open.
TEST_F(CompositeCalculator, ExitAsksToSaveLinesThatAreInNoFile)
{
    fs::create_directories(Folder());
    TCompositeTLForm& form = Form();
    form.show();
    ASSERT_FALSE(window->ConstructionChanged());
    EXPECT_FALSE(form.HasUnsavedLines());
    TypeLine(0, "Wall", "10", 45);
    form.Returnkeypress();
    EXPECT_TRUE(form.HasUnsavedLines());

    messages.SaveAnswer = SaveChoice::Cancel;
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(messages.SaveQuestions, 1);
    EXPECT_TRUE(form.Composite.State.InUse[0]);

    // Saving, but the save dialog is cancelled: still open.
    messages.SaveAnswer = SaveChoice::Save;
    form.AskSaveFileName = [](QWidget*, const QString&) { return QString(); };
    EXPECT_FALSE(window->close());
    EXPECT_EQ(messages.SaveQuestions, 2);

    // Saved, then a line added after "Save and PDF": asked again, and saved on the way out.
    const QString name = QString::fromStdString((Folder() / "facade.crv").string());
    form.AskSaveFileName = [&](QWidget*, const QString&) { return name; };
    form.CTLSave1click();
    EXPECT_FALSE(form.HasUnsavedLines());
    TypeLine(1, "Door", "2", 30);
    EXPECT_TRUE(form.HasUnsavedLines());
    EXPECT_TRUE(window->close());
    EXPECT_EQ(messages.SaveQuestions, 3);
    TCompositeTL read;
    TJobInfo job;
    OpenCompositeFile(Folder() / "facade.crv", read, job);
    EXPECT_EQ(read.State.ElementNames[1], "Door");
}

TEST_F(CompositeCalculator, ClosingAsksToKeepTheDataUntilTold)
{
    TCompositeTLForm& form = Form();
    form.show();
    form.CellTextEdited(CompositeGrid::ThirdOctaves, 0, CompositeColumn::Area, "3");
    int asked = 0;
    form.ShowCloseDialog = [&](TFmCompositeTLClose& dialog) {
        ++asked;
        dialog.KeepTLDataButton->click();
    };
    form.close();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(form.Composite.State.InUse[0]);
    EXPECT_EQ(form.Undo.UndoCount, 0); // closing empties the undo stacks

    form.ShowCloseDialog = [&](TFmCompositeTLClose& dialog) {
        ++asked;
        dialog.ClearTLDataButton->click();
    };
    form.show();
    form.close();
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(form.Composite.State.InUse[0]);
    EXPECT_EQ(form.windowTitle(), "Composite TL Calculator");
    // The reset left one step: Undo in the reopened window brings the data back.
    form.show();
    form.UndoSB->click();
    EXPECT_TRUE(form.Composite.State.InUse[0]);

    // Unticking "always show" stops the question and takes away Keep.
    form.ShowCloseDialog = [&](TFmCompositeTLClose& dialog) {
        ++asked;
        dialog.AlwaysShowCheckBox->click();
        EXPECT_FALSE(dialog.KeepTLDataButton->isEnabled());
        dialog.ClearTLDataButton->click();
    };
    form.close();
    EXPECT_EQ(settings.Read(ShowMessageCompositeTLCloseFormSetting), "0");
    form.show();
    form.CellTextEdited(CompositeGrid::ThirdOctaves, 0, CompositeColumn::Area, "3");
    form.close();
    EXPECT_EQ(asked, 3);
    EXPECT_FALSE(form.Composite.State.InUse[0]);
}

} // namespace
