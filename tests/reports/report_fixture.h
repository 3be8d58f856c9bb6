/*
 * Builds one calculated construction report for report tests: two single-layer gypsum boards
 * around a 0.09 cavity with glasswool, a 2.5 by 4 partition into a 50 m³ room, rated Rw 45 with C
 * -2 and Ctr -7, with English texts over metric unit labels and one chart series. Every band level
 * comes from BandValue, so a test can work out each printed value itself. WallReport calls Gypsum
 * and EnglishTexts and returns the report by value, so each test can change its own copy.
 */
#pragma once

// A construction report of a stud wall of two gypsum boards, rated Rw 45 (C −2, Ctr −7)
// with every band value known, the English texts and metric units.

#include "reports/construction_report_data.h"

#include "engine/display_units.h"
#include "engine/interface_texts.h"
#include "languages/english_texts.h"

#include <cmath>

namespace report_fixture {

// The name is set on the board and on its side A, so it is the same whichever of the two the
// report prints.
inline TPlate Gypsum()
{
    TPlate board;
    board.Name = "Gypsum board";
    board.Sort = MatType::Isotropic;
    board.NumberOfLinings = 1;
    board.SideA.Density = 690;
    board.SideA.Thickness = 0.013;
    board.SideA.YoungsModulus = 2.0e9;
    board.SideA.eta = 0.01;
    board.SideA.Name = "Gypsum board";
    return board;
}

// The English table texts over metric unit labels.
inline TInterfaceTexts EnglishTexts()
{
    TDisplayUnits metric;
    TInterfaceTexts texts;
    SetUnitLabels(metric, texts);
    LanguageSettings settings;
    settings.ProgramVersion = "8.0";
    settings.ProgramRelease = 12;
    SetEnglishTableTexts(texts, settings);
    // The chart's Y-axis title is set to "R" after the table texts.
    texts.txtCurrentYAxisTitle = "R";
    return texts;
}

// The band value of a one-third-octave band: 20 dB at 50 Hz rising a decibel a band
// (half decibels, so that the printed values test the rounding).
inline double BandValue(std::size_t band)
{
    // Band 4 (50 Hz) gives 20.25 and each band adds one. Because every value ends in .25, rounding
    // gives the whole part, for example band 24 gives 40.25, printed as 40.
    return 16.25 + static_cast<double>(band);
}

inline TConstructionReport WallReport()
{
    TConstructionReport report;
    TConstruction& c = report.Construction;
    InitMultiLayer(c.Panels[0], Gypsum());
    InitMultiLayer(c.Panels[1], Gypsum());
    c.Cavities[0].D = 0.09;
    c.Cavities[0].StudSpacing = 0.6;
    c.Cavities[0].Absorber.Installed = true;
    c.Cavities[0].Absorber.Description = "Glasswool";
    c.Cavities[0].Absorber.Thickness = 0.075;
    c.Cavities[0].Absorber.Density = 11;
    c.Cavities[0].Absorber.FlowResistivity = 5000;
    c.Partition.Height = 2.5;
    c.Partition.Length = 4;
    c.ReceivingRoom.Volume = 50;
    c.CurrentJob.JobName = "Party wall";
    c.CurrentJob.JobNo = "J-17";
    c.CurrentJob.Initials = "AB";
    c.CurrentJob.Notes = {"Flat 3 to flat 4", "Level 2"};

    TCalculationResult& r = report.Result;
    r.State = CalculationState::Calculated;
    r.Kind = CalcType::DoublePanelCalc;
    r.RatingMode = RatingModeRw;
    r.RatingName = "Rw";
    r.RatingValue = 45;
    r.RatingC = -2;
    r.RatingCtr = -7;
    r.FrequencyRangeLabel = "100-3150";
    // Every band from 0 is filled, including bands 0 to 3 (16.25 to 19.25), which the band-table
    // test does not check.
    for (std::size_t b = 0; b < r.ResultSpectrum.size(); ++b)
        r.ResultSpectrum[b] = BandValue(b);
    for (std::size_t o = 0; o < r.OctaveResult.size(); ++o)
        r.OctaveResult[o] = 30.4 + 3.0 * static_cast<double>(o);
    r.ConstructionMass = 17.9;
    r.DoublePanels[0].MassAirMassResonance = 67.3;
    r.DoublePanels[0].Cavity.StudSpacing = 0.6;

    report.DrawKind = DrawKinds::DoubleWall;
    report.Texts = EnglishTexts();
    report.FrameTypeNames = {"Steel stud", "Steel stud", "Joists", "Joists"};
    report.PartitionSizeText = "Panel Size 2.5x4 m";
    report.ProjectFileName = "/projects/party wall.oxl";
    // The date is fixed so the printed date is the same on every run.
    report.Date = QDate(2024, 3, 5);
    report.ProgramVersion = "8.0";
    report.ProgramRelease = 12;

    TReportChartSeries result;
    result.Title = "Transmission Loss";
    result.Colour = QColor(0, 128, 0);
    result.Marks = true;
    for (int position = 1; position <= 21; ++position)
        result.Points.emplace_back(position, BandValue(static_cast<std::size_t>(position + 3)));
    report.Chart.Series.push_back(result);
    report.Chart.LevelTitle = "Transmission Loss (dB)";
    report.Chart.FrequencyTitle = "frequency (Hz)";
    // The level axis from 10 to 60 holds every point of the series.
    report.Chart.LevelMinimum = 10;
    report.Chart.LevelMaximum = 60;
    return report;
}

} // namespace report_fixture
