// What the calculator holds is what was typed or read: showing a value rounded, leaving
// a tab, calculating, printing or saving never changes it, and a value outside its
// plausible range is refused, naming it.

#include "tests/tools_outdoor_indoor/window_test_support.h"

#include "tools/outdoor_indoor_windows/calculator_settings_form.h"
#include "tools/outdoor_indoor_windows/choice_group.h"
#include "tools/outdoor_indoor_windows/grid_numbers.h"
#include "tools/outdoor_indoor_windows/source_spectrum_form.h"

#include "tests/fixtures/point_number.h"
#include "tests/fixtures/spoiled_input.h"
#include "tools/outdoor_indoor/orz_file.h"
#include "tools/outdoor_indoor/outdoor_indoor_calculation.h"
#include "tools/outdoor_indoor/outdoor_indoor_report.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// These are rows of the three grids as the tests use them: SgLpinc row 1 holds incident levels,
// SgPath row 0 losses and row 1 facade shape differences, and SgCalc row 1 reverberation times and
// row 4 room levels. Column 0 holds the row's name, and column c shows array entry c + 1, so
// column 1 is 63 Hz and column 3 is 250 Hz, as the refusal messages below name them.
constexpr int IncidentRow = 1;
constexpr int LossRow = 0, FacadeRow = 1;
constexpr int TimeRow = 1, RoomRow = 4;

// A calculation finer than the window shows it: a vent of 0.05 m², losses and levels in
// tenths and hundredths, a reverberation time of 0.45 s. Its results are calculated as
// the window calculates them, so a file of it is what the window would save.
TOutdoorIndoorCalc FineCalculation()
{
    TOutdoorIndoorCalc calc = NewOutdoorIndoorCalc();
    calc.Title = "Bedroom with a vent";
    calc.Comment = "road at 10 m\r\nvent in the wall";
    calc.Facade[0].Description = "Window";
    calc.Facade[0].Area = 10;
    calc.Facade[1].Description = "Vent";
    calc.Facade[1].Area = 0.05;
    // Entries 2 to 8 are the seven octave bands that columns 1 to 7 show; for b = 5 the window's
    // loss is 27.3 + 5 = 32.3 dB and the incident level 62.25 + 5 = 67.25 dB.
    for (std::size_t b = 2; b <= 8; ++b) {
        calc.Lpinc[b] = 62.25 + static_cast<double>(b);
        calc.Facade[0].R[b] = 27.3 + static_cast<double>(b);
        calc.Facade[1].R[b] = 12.35;
        calc.TheRoom.ReverberationTimes[b] = 0.45;
    }
    calc.TheRoom.Volume = 37.25;
    // The calculated entries are filled in place, with the A-weighted criterion, before any text
    // is made from calc.
    RecalculateOutdoorIndoor(calc, CriterionAWeighted, std::vector<int>{1, 2, 3, 4, 5, 6, 7, 0},
                             TOutdoorIndoorResults{});
    return calc;
}

class CalculatorValues : public ::testing::Test, public CalculatorFixture {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // Both dialog hooks read fileName when they are called, not when they are made, so setting
        // it after them still points every open and save at the same file in the test's own
        // temporary folder.
        Window->AskSaveFileName = [this](QWidget*, const QString&) { return fileName; };
        Window->AskOpenFileName = [this](QWidget*, const QString&) { return fileName; };
        fileName = folder.filePath("calc.orz");
    }
    QByteArray Contents() const
    {
        QFile file(fileName);
        // This uses EXPECT, not ASSERT, since ASSERT can only return from a void function; a
        // failed open is reported and the test goes on with whatever readAll gives.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    void Write(const std::string& text) const
    {
        // Truncate drops any longer earlier contents, and the explicit size writes every byte of
        // the string, a zero byte included.
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.data(), static_cast<qint64>(text.size()));
    }
    // Takes the traffic spectrum at `level` dB(A) from the source dialog.
    void TakeTraffic(const char* level)
    {
        TFmSourceSpectrumcalculator& d = *Window->FmSourceSpectrumcalculator;
        // Dialog stands in for running the dialog: it picks source entry 0, types the A-weighted
        // level and answers Accepted. The level pointer is captured as it is, so its text must
        // still exist when the dialog runs.
        Dialog = [&d, level](QDialog&) {
            d.CbSourceSpectrum->setCurrentIndex(0);
            d.LE_AWtdLevel->setText(level);
            return static_cast<int>(QDialog::Accepted);
        };
        Window->SourcesClick();
    }

    QTemporaryDir folder;
    QString fileName;
};

TEST_F(CalculatorValues, OpeningLookingCalculatingAndSavingLeaveTheFileAsItWas)
{
    TFmIndoorOutDoorCalc& w = *Window;
    const std::string text = WriteOrzText(FineCalculation());
    Write(text);
    w.OpenClick();
    ASSERT_TRUE(w.ResultsValid) << Messages.Shown.join("\n").toStdString();
    // Column 1 is entry 2, so a loss of 27.3 + 2 = 29.3 dB shows as -29.3, and 0.45 s shows
    // rounded to 0.5.
    EXPECT_EQ(Cell(w.SgPath, 1, LossRow), "-29.3");
    EXPECT_EQ(Cell(w.SgCalc, 1, TimeRow), "0.5");

    // Every tab in turn, a calculation, the settings closed with Cancel.
    for (int e : {1, 2, 3, 4, 0})
        w.TsElements->setCurrentIndex(e);
    // Visiting each tab makes the window show and then take back each element's fields; the vent's
    // 0.05 m² has to survive those round trips.
    w.TsElements->setCurrentIndex(1);
    EXPECT_EQ(w.LeArea->text(), "0.05") << "the vent's area is shown as it is";
    w.TsElements->setCurrentIndex(0);
    w.CalcClick();
    w.SettingsClick();
    EXPECT_TRUE(Messages.Shown.isEmpty()) << Messages.Shown.join("\n").toStdString();

    // Saving after all of that must give back the very text that was opened, byte for byte, and
    // the exact comparisons that follow show that no rounded display was taken as a value.
    w.SaveClick();
    EXPECT_EQ(Contents().toStdString(), text);
    EXPECT_EQ(w.OutdoorIndoorData.Facade[1].Area, 0.05);
    EXPECT_EQ(w.OutdoorIndoorData.Facade[0].R[5], 32.3);
    EXPECT_EQ(w.OutdoorIndoorData.TheRoom.ReverberationTimes[4], 0.45);

    // What the user changes is taken as typed, and only that.
    w.TsElements->setCurrentIndex(1);
    w.LeArea->setText("0.5");
    // Column 3 is entry 4, and the grid shows the loss negated, so typing -20 stores R[4] = 20;
    // entry 3, shown rounded but not typed in, keeps 12.35.
    Type(w.SgPath, 3, LossRow, "-20");
    w.CalcClick();
    EXPECT_EQ(w.OutdoorIndoorData.Facade[1].Area, 0.5);
    EXPECT_EQ(w.OutdoorIndoorData.Facade[1].R[4], 20);
    EXPECT_EQ(w.OutdoorIndoorData.Facade[1].R[3], 12.35);
}

TEST_F(CalculatorValues, AFilesCommentOfOneLongLineShowsInPartAndIsKeptWhole)
{
    TFmIndoorOutDoorCalc& w = *Window;
    TOutdoorIndoorCalc calc = FineCalculation();
    // A comment of one 500000-character line: the memo shows only the first 4096 characters, yet
    // the save writes the full comment back, so the file comes out unchanged.
    calc.Comment = std::string(500000, 'c');
    const std::string text = WriteOrzText(calc);
    Write(text);
    w.OpenClick();
    EXPECT_EQ(w.MemoCalc->toPlainText(), QString(4096, 'c'));
    w.SaveClick();
    EXPECT_EQ(Contents().toStdString(), text);
}

TEST_F(CalculatorValues, ThePrintedReportShowsTheCalculationTheWindowShows)
{
    // Road traffic at 70 dB(A), a 6-12-6 window of 10 m² taken from the main window, a room of
    // 50 m³ and 0.5 s.
    TFmIndoorOutDoorCalc& w = *Window;
    TakeTraffic("70");
    TCalculationResult glazing;
    glazing.State = CalculationState::Calculated;
    glazing.Kind = CalcType::DoublePanelCalc;
    // The glazing's seven octave losses go to entries 2 to 8, so entry 5 gets 33.4, which the
    // printed inputs must carry unrounded.
    const double loss[] = {24.6, 22.4, 25.5, 33.4, 38.4, 36.6, 41.5};
    for (std::size_t b = 2; b <= 8; ++b)
        glazing.OctaveResult[b] = loss[b - 2];
    // MainResult stands in for the main window's result; GetRClick takes those losses into the
    // first element and calculates.
    w.MainResult = [&glazing] { return glazing; };
    w.GetRClick();
    ASSERT_TRUE(w.ResultsValid) << Messages.Shown.join("\n").toStdString();
    QStringList shownLoss, shownRoom;
    for (int c = 1; c <= 7; ++c) {
        shownLoss << Cell(w.SgPath, c, LossRow);
        shownRoom << Cell(w.SgCalc, c, RoomRow);
    }

    TOutdoorIndoorReportInputs printed;
    // PrintReport is replaced by a hook that keeps the inputs, so the page is laid out from
    // exactly what PrintClick would have printed.
    w.PrintReport = [&printed](const TOutdoorIndoorReportInputs& inputs, int) { printed = inputs; };
    w.PrintClick();
    const int left = 180;
    const TOutdoorIndoorReportPage page = OutdoorIndoorReportPage(printed, left);
    const auto textAt = [&page](int x, int y) {
        for (const TReportText& text : page.Texts)
            if (text.X == x && text.Y == y)
                return QString::fromStdString(text.Text);
        return QString("(nothing)");
    };
    // The report prints whole decibels, the window tenths.
    const auto printedAsShown = [](const QString& text, const QString& shown) {
        // Whole decibels are compared against tenths: a shown 33.4 printed as 33 differs by 0.4,
        // and the 1e-9 lets a shown x.5 pass whichever way it was rounded.
        return std::abs(CellValue(text, '.') - CellValue(shown, '.')) <= 0.5 + 1e-9;
    };
    for (int c = 1; c <= 7; ++c) {
        SCOPED_TRACE(c);
        // Column c is printed at x = 180 + 550 + (c - 1) * 156, so column 1 is at 730 and column 7
        // at 1666; y 1625 is the room level row and 1100 the window's loss row.
        const int x = left + 550 + (c - 1) * 156;
        EXPECT_EQ(Cell(w.SgCalc, c, RoomRow), shownRoom[c - 1]) << "printing changes nothing";
        EXPECT_PRED2(printedAsShown, textAt(x, 1625), shownRoom[c - 1]) << "the room level";
        EXPECT_PRED2(printedAsShown, textAt(x, 1100), shownLoss[c - 1]) << "the window's loss";
    }
    EXPECT_EQ(printed.Calc.Facade[0].R[5], 33.4);
}

TEST_F(CalculatorValues, TheIncidentRowKeepsTheNameOfTheSourceTaken)
{
    TFmIndoorOutDoorCalc& w = *Window;
    TakeTraffic("65");
    // The name the source dialog wrote into column 0 of the incident row must survive the
    // settings, a save, an open and the window shown again; only New restores the default name.
    EXPECT_EQ(Cell(w.SgLpinc, 0, IncidentRow), "Traffic (ISO 717)");

    TFmSettings& settings = *w.FmSettings;
    Dialog = [&settings](QDialog&) {
        settings.RgCriteria->SetItemIndex(3); // NR
        return static_cast<int>(QDialog::Accepted);
    };
    w.SettingsClick();
    EXPECT_EQ(Cell(w.SgLpinc, 0, IncidentRow), "Traffic (ISO 717)") << "after the settings";
    w.SaveClick();
    w.OpenClick();
    EXPECT_EQ(Cell(w.SgLpinc, 0, IncidentRow), "Traffic (ISO 717)") << "after an open";
    w.hide();
    w.show();
    EXPECT_EQ(Cell(w.SgLpinc, 0, IncidentRow), "Traffic (ISO 717)") << "after the window is shown again";

    const double normalised = w.Results.RoomSingleNumberT0;
    w.NewClick();
    EXPECT_EQ(Cell(w.SgLpinc, 0, IncidentRow), "Incident sound level (freefield)") << "a new calculation";
    EXPECT_EQ(w.Results.RoomSingleNumberT0, normalised)
        << "the last A-weighted normalised level stays for the criteria that do not set it";
}

TEST_F(CalculatorValues, SettingsRecalculateEveryElementByTheNewCriterion)
{
    TFmIndoorOutDoorCalc& w = *Window;
    TakeTraffic("70");
    for (int c = 1; c <= 7; ++c)
        Type(w.SgPath, c, LossRow, "-30");
    // Element 0 gets a loss of 30 dB, then element 1 on the second tab gets 4 m² and 45 dB, so
    // both elements have a share to rate.
    w.TsElements->setCurrentIndex(1);
    w.LeArea->setText("4");
    for (int c = 1; c <= 7; ++c)
        Type(w.SgPath, c, LossRow, "-45");
    w.TsElements->setCurrentIndex(0);
    TFmSettings& settings = *w.FmSettings;
    Dialog = [&settings](QDialog&) {
        settings.RgCriteria->SetItemIndex(1); // NC
        return static_cast<int>(QDialog::Accepted);
    };
    w.SettingsClick();
    ASSERT_TRUE(w.ResultsValid) << Messages.Shown.join("\n").toStdString();
    for (std::size_t e : {0u, 1u}) {
        SCOPED_TRACE(e);
        const TFacadeElement& element = w.OutdoorIndoorData.Facade[e];
        // Entry 0 holds each element's single number; it must equal NC applied to that element's
        // own band levels, so the change of criterion recalculated both elements, not just the one
        // on view.
        EXPECT_DOUBLE_EQ(element.LprevElement[0], SingleNumberOf(element.LprevElement, OctaveBands, CriterionNC))
            << "the report prints each element's share by the criterion in use";
    }
}

TEST_F(CalculatorValues, ValuesOutsideTheirPlausibleRangeAreRefusedAndNamed)
{
    // Each case spoils one field, and band cells follow the column map above, so column 7 names
    // 4000 Hz and column 1 names 63 Hz.
    const SpoiledInput<TFmIndoorOutDoorCalc&> cases[] = {
        {"an area of 1e300", [](TFmIndoorOutDoorCalc& w) { w.LeArea->setText("1e300"); },
         "The area (1E300 m²) lies outside the plausible range 0 to 10000 m²."},
        {"an ambiguous area", [](TFmIndoorOutDoorCalc& w) { w.LeArea->setText("sum(1,2,3)"); }, "ambiguous"},
        {"a volume of 1e300", [](TFmIndoorOutDoorCalc& w) { w.LeVolume->setText("1e300"); },
         "The room volume (1E300 m"},
        {"a volume of a litre", [](TFmIndoorOutDoorCalc& w) { w.LeVolume->setText("0.001"); },
         "The room volume (0.001 m"},
        {"a reverberation time of a millisecond",
         [](TFmIndoorOutDoorCalc& w) { SetCellText(*w.SgCalc, 3, TimeRow, "0.001"); },
         "The reverberation time at 250 Hz (0.001 s) lies outside the plausible range 0.05 to 30 s."},
        {"an incident level of 500 dB",
         [](TFmIndoorOutDoorCalc& w) { SetCellText(*w.SgLpinc, 2, IncidentRow, "500"); },
         "The incident sound level at 125 Hz (500 dB)"},
        {"a loss of 250 dB", [](TFmIndoorOutDoorCalc& w) { SetCellText(*w.SgPath, 7, LossRow, "-250"); },
         "The transmission loss at 4000 Hz (250 dB)"},
        {"a facade shape of 150 dB",
         [](TFmIndoorOutDoorCalc& w) { SetCellText(*w.SgPath, 1, FacadeRow, "-150"); },
         "The facade shape level difference at 63 Hz (150 dB)"},
    };
    for (const SpoiledInput<TFmIndoorOutDoorCalc&>& c : cases) {
        SCOPED_TRACE(c.name);
        TFmIndoorOutDoorCalc& w = *Window;
        // New then Calc gives a valid starting point whose text is kept, so each refused Calc can
        // be shown to have taken nothing, not even the fields left unspoiled.
        w.NewClick();
        w.CalcClick();
        const std::string before = WriteOrzText(w.OutdoorIndoorData);
        Messages.Shown.clear();
        c.spoil(w);
        w.CalcClick();
        ASSERT_FALSE(Messages.Shown.isEmpty());
        // Only the first message is checked, and only for its fragment; the ambiguous-sum case
        // names just that word.
        EXPECT_TRUE(Messages.Shown[0].contains(c.named)) << Messages.Shown[0].toStdString();
        EXPECT_EQ(WriteOrzText(w.OutdoorIndoorData), before) << "nothing was taken";
    }
}

TEST_F(CalculatorValues, WhatTheWindowAcceptsAtTheLimitsIsSavedAndOpenedAgain)
{
    struct Case {
        const char* name;
        const char *area, *volume, *time, *level, *loss, *facade;
    };
    // The grid shows losses and facade differences negated, as the refusals above show: the lowest
    // case types 100, a loss of -100 dB, and the highest -200, a loss of 200 dB.
    const Case cases[] = {
        {"lowest", "0", "1", "0.05", "-100", "100", "100"},
        {"highest", "10000", "1000000", "30", "200", "-200", "-100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFmIndoorOutDoorCalc& w = *Window;
        w.NewClick();
        w.LeArea->setText(c.area);
        w.LeVolume->setText(c.volume);
        for (int col = 1; col <= 7; ++col) {
            Type(w.SgCalc, col, TimeRow, c.time);
            Type(w.SgLpinc, col, IncidentRow, c.level);
            Type(w.SgPath, col, LossRow, c.loss);
            Type(w.SgPath, col, FacadeRow, c.facade);
        }
        Messages.Shown.clear();
        w.SaveClick();
        EXPECT_TRUE(QFile::exists(fileName));
        const TOutdoorIndoorCalc saved = w.OutdoorIndoorData;
        // Save takes the form first, and the saved sizes must equal the typed text read with a
        // decimal point, exactly.
        EXPECT_EQ(saved.TheRoom.Volume, PointNumber(c.volume)) << Messages.Shown.join("\n").toStdString();
        EXPECT_EQ(saved.Facade[0].Area, PointNumber(c.area));
        w.NewClick();
        // Every band array must come back equal, not near, so writing and reading the file loses
        // nothing at either limit.
        EXPECT_TRUE(w.OpenFile(fileName)) << Messages.Shown.join("\n").toStdString();
        const TOutdoorIndoorCalc& opened = w.OutdoorIndoorData;
        EXPECT_EQ(opened.Facade[0].Area, saved.Facade[0].Area);
        EXPECT_EQ(opened.TheRoom.Volume, saved.TheRoom.Volume);
        EXPECT_EQ(opened.TheRoom.ReverberationTimes, saved.TheRoom.ReverberationTimes);
        EXPECT_EQ(opened.Lpinc, saved.Lpinc);
        EXPECT_EQ(opened.Facade[0].R, saved.Facade[0].R);
        EXPECT_EQ(opened.Facade[0].FacadeShapeLevelDifference, saved.Facade[0].FacadeShapeLevelDifference);
    }
}

} // namespace
