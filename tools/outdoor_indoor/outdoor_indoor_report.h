#pragma once

// What the one-page outdoor-to-indoor report prints: the header block and the band table
// as texts and rules at their page positions (tenths of a millimetre, y downwards), for a
// report writer to draw. The title line, the logo and the chart picture are the writer's.

#include "tools/outdoor_indoor/outdoor_indoor_data.h"

#include "engine/interface_texts.h"
#include "languages/month_names.h"

#include <array>
#include <string>
#include <vector>

struct TReportText {
    int X = 0; // left edge of the text
    int Y = 0; // top edge of the text
    int PointSize = 8;
    bool Bold = false;
    std::string Text;
};

struct TReportRule {
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
};

struct TReportRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

struct TOutdoorIndoorReportPage {
    std::vector<TReportText> Texts; // in drawing order
    std::vector<TReportRule> Rules; // drawn with a pen 2 units wide
    TReportRect Chart;              // where the calculator's chart is stretched
};

// The texts the report takes from the interface text table and the calculator.
struct TOutdoorIndoorReportTexts {
    std::string According, Title, Comments, OctaveBandCentreFrequencyHz, Element, Area2, RoomVolume,
        ReverberationTime, Equation, Constant, Receiver, UnitArea, UnitVolume;
    std::string ReportTitle;                             // the writer's title line
    std::string DateLabel, InitialsLabel, FileNameLabel; // report labels
    std::string PathCaption;                             // heading of the facade section ("Path")
    // The calculator's own texts; entry 2 heads the column of overall values.
    std::array<std::string, 10> CalcTexts;
    // The month names of the printed date, in the interface language.
    TMonthNames MonthNames = ShortMonthNames(0);
};

TOutdoorIndoorReportTexts ReportTextsOf(const TInterfaceTexts& table,
                                        const std::array<std::string, 10>& calcTexts,
                                        const std::string& pathCaption);

struct TReportDate {
    int Year = 2000;
    int Month = 1; // 1 to 12
    int Day = 1;
};

struct TOutdoorIndoorReportInputs {
    TOutdoorIndoorCalc Calc;
    double IncidentSingleNumber = 0;
    double RoomSingleNumber = 0;
    std::string Comment; // the calculation's comment; its first five lines are printed
    std::string FilePath;
    std::string Initials;
    TReportDate Date;
    TOutdoorIndoorReportTexts Texts;
    double AreaFactor = 1;   // m² to the displayed area unit
    double VolumeFactor = 1; // m³ to the displayed volume unit
    char DecimalSeparator = '.';
};

// The page with its left column at `left`. A room volume or a printed reverberation time
// of zero or less raises EngineError: the calculator refuses them before it prints.
TOutdoorIndoorReportPage OutdoorIndoorReportPage(const TOutdoorIndoorReportInputs& inputs, int left);

// "d mmm yy" with the short month names `months`, e.g. "5 Mar 24".
std::string ReportDateText(const TReportDate& date, const TMonthNames& months);
