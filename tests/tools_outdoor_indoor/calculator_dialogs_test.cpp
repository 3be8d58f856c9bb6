/*
 * Drives the outdoor-to-indoor calculator window through its dialogs without showing them. The
 * fixture's Dialog hook stands in for running each modal dialog: it sets the controls as a user
 * would and returns Accepted or Rejected. The test then checks what the window copied back into
 * its grids and OutdoorIndoorData. Messages records the questions asked and the messages shown,
 * and hands out scripted yes/no answers in order. Further tests cover the language texts held as
 * window properties, the English labels and the ASTM layout.
 */
#include "tests/tools_outdoor_indoor/window_test_support.h"

#include "app/window_text_applier.h"

#include "tools/outdoor_indoor_windows/calculator_settings_form.h"
#include "tools/outdoor_indoor_windows/choice_group.h"
#include "tools/outdoor_indoor_windows/facade_factors_form.h"
#include "tools/outdoor_indoor_windows/outdoor_indoor_chart.h"
#include "tools/outdoor_indoor_windows/source_spectrum_form.h"
#include "tools/outdoor_indoor_windows/typical_rt_form.h"

#include "engine/interface_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Combines gtest's fixture with CalculatorFixture, which supplies the Window, Dialog, Messages,
// Cell and Type used below.
class CalculatorDialogs : public ::testing::Test, public CalculatorFixture {};

TEST_F(CalculatorDialogs, TheSourceSpectrumFillsTheIncidentRowOnClose)
{
    TFmIndoorOutDoorCalc& w = *Window;
    TFmSourceSpectrumcalculator& d = *w.FmSourceSpectrumcalculator;
    QStringList shown;
    // The dialog's grid is read inside the hook, while the dialog is up, because returning
    // Rejected leaves the window's own row untouched.
    Dialog = [&](QDialog&) {
        d.CbSourceSpectrum->setCurrentIndex(0); // "Traffic (ISO 717)"
        d.LE_AWtdLevel->setText("65");
        // Columns 1 to 7 hold the octave bands and column 8 the overall level, which shows the 65
        // that was entered.
        for (int c = 1; c <= 7; ++c)
            shown << Cell(d.SgSourceSpectrum, c, 1);
        shown << Cell(d.SgSourceSpectrum, 8, 1);
        return static_cast<int>(QDialog::Rejected);
    };
    w.SourcesClick();
    EXPECT_EQ(shown, QStringList({"72.9", "66.8", "63.3", "60.9", "60.7", "57.5", "52.7", "65.0"}));
    EXPECT_EQ(Cell(w.SgLpinc, 1, 1), "0.0") << "Cancel copies nothing";

    // Accepting without touching the dialog keeps the choice made on the first opening, so the
    // same traffic spectrum is copied.
    Dialog = [](QDialog&) { return static_cast<int>(QDialog::Accepted); };
    w.SourcesClick();
    EXPECT_EQ(Cell(w.SgLpinc, 0, 1), "Traffic (ISO 717)");
    EXPECT_EQ(Cell(w.SgLpinc, 1, 1), "72.9");
    // Lpinc runs one index above the grid columns: column 7 here is Lpinc[8], and the column 2
    // typed in a later test is Lpinc[3].
    EXPECT_DOUBLE_EQ(w.OutdoorIndoorData.Lpinc[8], 52.7);
    EXPECT_TRUE(w.ResultsValid);
    EXPECT_EQ(Cell(w.SgLpinc, 8, 1), "65.0");
}

TEST_F(CalculatorDialogs, WithoutAChoiceTheSourceIsPinkOfTheBandwidth)
{
    TFmIndoorOutDoorCalc& w = *Window;
    w.OutdoorIndoorData.Bandwidth = ThirdOctaveBands;
    w.ChangeBandwidth();
    TFmSourceSpectrumcalculator& d = *w.FmSourceSpectrumcalculator;
    // Index -1 means no spectrum is chosen, so PrepareFor fills every band with the same level.
    d.CbSourceSpectrum->setCurrentIndex(-1);
    d.LE_AWtdLevel->setText("65");
    d.PrepareFor(ThirdOctaveBands);
    // 21 third-octave band columns lie between the label column 0 and the overall column 22.
    ASSERT_EQ(d.SgSourceSpectrum->columnCount(), 23);
    for (int c = 1; c <= 21; ++c)
        EXPECT_EQ(Cell(d.SgSourceSpectrum, c, 1), "54.0") << c;
    EXPECT_EQ(Cell(d.SgSourceSpectrum, 0, 1), "");
    EXPECT_EQ(Cell(d.SgSourceSpectrum, 22, 0), "Overall");

    d.LE_AWtdLevel->setText("");
    EXPECT_EQ(Messages.Shown.size(), 1) << "a level that is not a number is reported";
    EXPECT_EQ(Cell(d.SgSourceSpectrum, 5, 1), "54.0") << "and the row keeps its values";
}

TEST_F(CalculatorDialogs, TheTerraceFacadeGivesFiveThenSevenDecibels)
{
    TFmIndoorOutDoorCalc& w = *Window;
    TFmFacadeFactors& d = *w.FmFacadeFactors;
    QString label;
    Dialog = [&](QDialog&) {
        d.Rb[8]->click(); // "Terrace"
        d.CbOpenFence->setChecked(true);
        d.RgLineOfSight->SetItemIndex(2); // "> 2.5m"
        d.RgAbsorption->SetItemIndex(2);  // "> 0.9"
        d.RgAbsorption->ItemClicked(2);
        label = d.LbFacadeShapeLevelDiff->text();
        return static_cast<int>(QDialog::Accepted);
    };
    w.FacadeClick();
    EXPECT_EQ(label, "Estimated Facade Shape Level Difference = 5 (dB)");
    for (int c = 1; c <= 7; ++c)
        EXPECT_EQ(Cell(w.SgPath, c, 1), "-5.0") << c;
    const TFacadeElement& element = w.OutdoorIndoorData.Facade[0];
    EXPECT_EQ(element.DesignType, 9);
    EXPECT_EQ(element.LineOfSightHeight, 2);
    EXPECT_EQ(element.AbsorptionType, 2);
    EXPECT_DOUBLE_EQ(element.FacadeShapeLevelDifference[4], 5) << "a positive difference lowers the level";
    // Band 4 of Lprev loses the 5 dB: 0.93 - 5 = -4.07, to within 0.005.
    EXPECT_NEAR(w.OutdoorIndoorData.Lprev[4], 0.93 - 5, 0.005);

    Dialog = [&](QDialog&) {
        EXPECT_TRUE(d.CbOpenFence->isChecked()) << "the dialog shows the element's shape";
        d.CbOpenFence->setChecked(false);
        label = d.LbFacadeShapeLevelDiff->text();
        return static_cast<int>(QDialog::Accepted);
    };
    w.FacadeClick();
    // Unchecking the open fence on the same terrace raises the estimate to 7 dB and stores
    // DesignType 10.
    EXPECT_EQ(label, "Estimated Facade Shape Level Difference = 7 (dB)");
    EXPECT_EQ(w.OutdoorIndoorData.Facade[0].DesignType, 10);
    EXPECT_EQ(Cell(w.SgPath, 4, 1), "-7.0");

    Dialog = [&](QDialog&) {
        // Another shape is clicked but the dialog is cancelled, so neither the element nor the
        // grid may change.
        d.Rb[0]->click();
        return static_cast<int>(QDialog::Rejected);
    };
    w.FacadeClick();
    EXPECT_EQ(w.OutdoorIndoorData.Facade[0].DesignType, 10) << "Cancel changes nothing";
    EXPECT_EQ(Cell(w.SgPath, 4, 1), "-7.0");
}

TEST_F(CalculatorDialogs, ABandwidthChangeAnsweredNoKeepsTheCalculationButTakesTheCriterion)
{
    TFmIndoorOutDoorCalc& w = *Window;
    w.EdTitle->setText("kept");
    Type(w.SgLpinc, 2, 1, "70");
    TFmSettings& d = *w.FmSettings;
    std::vector<int> criteriaShown;
    Dialog = [&](QDialog&) {
        criteriaShown.push_back(d.RgCriteria->ItemIndex());
        d.RgBandwidth->SetItemIndex(1);
        d.RgCriteria->SetItemIndex(1); // NC
        return static_cast<int>(QDialog::Accepted);
    };
    // Answers are used in order by the question boxes; this false answers the bandwidth question
    // with no.
    Messages.Answers = {false};
    w.SettingsClick();
    // Exactly one question is asked, and it is the bandwidth one.
    ASSERT_EQ(Messages.Asked.size(), 1);
    EXPECT_EQ(Messages.Asked[0], "Calculation will be cleared if you change bandwidth. Are you sure");
    EXPECT_EQ(w.OutdoorIndoorData.Bandwidth, OctaveBands);
    EXPECT_EQ(w.OutdoorIndoorData.Title, "kept");
    EXPECT_DOUBLE_EQ(w.OutdoorIndoorData.Lpinc[3], 70) << "what was typed is kept";
    // The criterion chosen in the dialog is taken even though the bandwidth change was declined.
    EXPECT_EQ(Criterion, 5);
    EXPECT_EQ(Cell(w.SgLpinc, 8, 0), "NC");
    EXPECT_EQ(Cell(w.SgPath, 8, 3), "-") << "no normalised level difference under NC";
    // The report heads its overall column with the criterion in use.
    const TOutdoorIndoorReportInputs report = w.ReportInputs();
    EXPECT_EQ(report.Texts.CalcTexts[2], "NC");
    EXPECT_DOUBLE_EQ(report.RoomSingleNumber, w.Results.RoomSingleNumber);
    EXPECT_EQ(OutdoorIndoorReportPage(report, 180).Texts.front().Text, "According to EN12354/3");
    // Applying the language again keeps the label of the criterion in use.
    ApplyEnglishWindowTable(&w, Texts, window_texts::Iso);
    EXPECT_EQ(Cell(w.SgLpinc, 8, 0), "NC");

    Messages.Answers = {true};
    w.SettingsClick();
    // Answering yes starts a new calculation in third octaves: the title is cleared, the grid has
    // 23 columns, and the NC label moves to the new overall column 22.
    EXPECT_EQ(w.OutdoorIndoorData.Bandwidth, ThirdOctaveBands);
    EXPECT_EQ(w.OutdoorIndoorData.Title, "") << "a new calculation";
    EXPECT_EQ(w.SgLpinc->columnCount(), 23);
    EXPECT_EQ(Cell(w.SgLpinc, 22, 0), "NC");
    EXPECT_TRUE(w.SaveAsNeeded);
    EXPECT_TRUE(w.ResultsValid);
    // The second opening shows the NC item chosen in the first, so the dialog reflects the
    // window's current criterion each time.
    EXPECT_EQ(criteriaShown, std::vector<int>({0, 1}));
}

// The language rows reach the texts the window holds: the grids' labels follow at once; the
// file-name panel follows its label when the label changes and is otherwise left as it is.
TEST_F(CalculatorDialogs, HeldTextsRelabelTheGridsAndTheFileNamePanel)
{
    TFmIndoorOutDoorCalc& w = *Window;
    // CalcTexts is a window property of ten strings, and setting it relabels the grids at once.
    QStringList texts = w.property("CalcTexts").toStringList();
    ASSERT_EQ(texts.size(), 10);
    EXPECT_EQ(texts[9], "Calculation will be cleared if you change bandwidth. Are you sure");
    texts[3] = "Schalldämm-Maß";
    texts[8] = "Dateiname";
    w.setProperty("CalcTexts", texts);
    // Entry 3 heads the first SgPath row after a leading minus. Entry 8 is the file-name panel
    // label, followed by ": ".
    EXPECT_EQ(Cell(w.SgPath, 0, 0), "-Schalldämm-Maß");
    EXPECT_EQ(w.StatusPanel->text(), "Dateiname: ");
    EXPECT_EQ(w.ReportInputs().Texts.CalcTexts[3], "Schalldämm-Maß");

    // The panel no longer shows the old label, so the next property change leaves it alone.
    w.StatusPanel->setText("as the language before left it");
    texts[7] = "Raumpegel";
    w.setProperty("CalcTexts", texts);
    EXPECT_EQ(Cell(w.SgCalc, 0, 4), "Raumpegel");
    EXPECT_EQ(w.StatusPanel->text(), "as the language before left it");

    TFmFacadeFactors& facade = *w.FmFacadeFactors;
    facade.setProperty("ResultText", "Geschätzt");
    // The ResultText property becomes the label's prefix, followed by the current difference and "
    // (dB)".
    EXPECT_EQ(facade.LbFacadeShapeLevelDiff->text(),
              "Geschätzt = " + QString::number(facade.FacadeLevelDifference) + " (dB)");
}

TEST_F(CalculatorDialogs, EnglishTexts)
{
    TFmIndoorOutDoorCalc& w = *Window;
    EXPECT_EQ(w.windowTitle(), "Outdoor to Indoor Sound Insulation Calculation");
    EXPECT_EQ(w.TsElements->tabText(0), "Element 1");
    EXPECT_EQ(w.ChartLp->SeriesTitle(LevelSeries::FirstElement), "Lp Element1");
    EXPECT_EQ(w.ChartLp->SeriesTitle(LevelSeries::Total), "Lp Total");
    EXPECT_EQ(Cell(w.SgPath, 0, 0), "-Sound Transmission Loss");
    EXPECT_EQ(Cell(w.SgPath, 0, 1), "-Facade Shape Level diff.");
    EXPECT_EQ(Cell(w.SgCalc, 0, 0), "-10 Log(V/m³)+10.93");
    EXPECT_EQ(w.StatusPanel->text(), "File Name: ");
    EXPECT_EQ(w.FmSourceSpectrumcalculator->CbSourceSpectrum->itemText(3), "Normal Male Speech (ANSI S3.5)");
    EXPECT_EQ(w.FmSettings->RgBandwidth->ItemText(1), "1/3 octave");
    const QStringList lines = w.FmRT->MmTypicalRTs->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 19);
    EXPECT_EQ(lines[11], "Room Type                  T (s)");
    EXPECT_EQ(lines[18], "Convention Hall             1.5");
}

TEST_F(CalculatorDialogs, AnASTMCalculationShowsShieldingAndNoLevelDifference)
{
    TFmIndoorOutDoorCalc& w = *Window;
    w.OutdoorIndoorData.Standard = StandardASTME966;
    // PutDataOnForm rebuilds the form for ASTM E966: SgPath has three rows, shielding takes the
    // place of the facade shape, and the facade button is hidden.
    w.PutDataOnForm();
    EXPECT_EQ(w.SgPath->rowCount(), 3);
    EXPECT_EQ(Cell(w.SgPath, 0, 1), "Shielding (dB)");
    EXPECT_TRUE(w.BbFacade->isHidden());
}

} // namespace
