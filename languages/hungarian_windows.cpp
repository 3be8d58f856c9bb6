// The Hungarian texts of the few controls Hungarian translates. Everything else keeps what
// the complete language beneath it gave.

#include "languages/hungarian_windows.h"

namespace window_texts {

namespace {

// The frame lists are the table's connection names. Panel 1 keeps the English caption and
// panel 2 writes the gauges with decimal points.
constexpr Row MainWindow[] = {
    Caption("JobNo", "{ReportTexts.JobNo}"),
    Caption("Label2", "{ReportTexts.JobName}"),
    Caption("Label3", "{ReportTexts.Initials}"),
    Caption("Label1", "{ReportTexts.Notes}"),

    Caption("RgFrameType1", "Frame type"),
    Each(2, 3, Caption("RgFrameType{1}", "Kerettípus")),
    Each(1, 3, Item("RgFrameType{1}", 0, "{txtConnTimberStud}")),
    Each(1, 3, Item("RgFrameType{1}", 1, "{txtConnStaggeredStud}")),
    Each(1, 3, Item("RgFrameType{1}", 2, "{txtConnTimberStudResilRail}")),
    Item("RgFrameType1", 3, "{txtConnSteelStud} (0,55 mm)"),
    Item("RgFrameType2", 3, "{txtConnSteelStud} (0.55mm)"),
    Item("RgFrameType3", 3, "{txtConnSteelStud} (0,55 mm)"),
    Item("RgFrameType1", 4, "{txtConnSteelStud} (1,0-1,6 mm)"),
    Item("RgFrameType2", 4, "{txtConnSteelStud} (1.0-1.6 mm)"),
    Item("RgFrameType3", 4, "{txtConnSteelStud} (1,0-1,6 mm)"),
    Each(1, 3, Item("RgFrameType{1}", 5, "{txtConnStaggeredSteelStud}")),
    Item("RgFrameType1", 6, "Acél vázszerkezet + resil. rail"),
    Each(2, 3, Item("RgFrameType{1}", 6, "Acél vázszerkezet + rug. sín")),
    Each(1, 3, Item("RgFrameType{1}", 7, "{txtConnPointConnections}")),
    Each(1, 3, Item("RgFrameType{1}", 8, "{txtConnDoubleTimberStud}")),
    Each(1, 3, Item("RgFrameType{1}", 9, "{txtConnDoubleSteelStud}")),
    Each(1, 3, Item("RgFrameType{1}", 10, "{txtConnRubberIsolationClipTimber}")),
    Each(1, 3, Item("RgFrameType{1}", 11, "{txtConnRubberIsolationClipSteel}")),
    Each(1, 3, Item("RgFrameType{1}", 12, "{txtConnAcousticStud}")),
    Each(1, 3, Item("RgFrameType{1}", 13, "{txtConnZGirt}")),
    Each(1, 3, Item("RgFrameType{1}", 14, "{txtConnDoubleMasonry}")),
    Each(1, 3, Item("RgFrameType{1}", 15, "{txtConnButterflyTie}")),
    Each(1, 3, Item("RgFrameType{1}", 16, "{txtConnBondedInsulation}")),
    Each(1, 3, Item("RgFrameType{1}", 17, "{txtConnNone}")),
    Each(1, 3, Item("RgFrameType{1}", 18, "{txtConnCHStud}")),

    LevelAxis("Chart1", "{txtCurrentTLAxisTitle}"),
    FrequencyAxis("Chart1", "{txtFrequencyHz}"),
    Series("Chart1", 0, "{txtCurrentTLAxisTitle}"),

    Item("TsPartitionType", 0, "     FAL     "),
    Item("TsPartitionType", 1, "     MENNYEZET      "),
    Item("TsPartitionType", 2, "     PADLÓ     "),
    Item("TsPartitionType", 3, "     TETŐ     "),
    Item("TsPartitionType", 4, "     ÜVEGEZÉS     "),
};

// The flow-resistivity estimator.
constexpr Row AbsorberDialog[] = {
    Caption("GbRFCalc", "Ellenállásbecslő"),
    Caption("RgFibreType", "Száltípus"),
    Item("RgFibreType", 0, "Üvegszál"),
    Item("RgFibreType", 1, "Ásványgyapot"),
    Item("RgFibreType", 2, "Poliészter"),
};

constexpr WindowTable Tables[] = {
    {"Form1", MainWindow, false},
    {"FmAbsorberProperties", AbsorberDialog, false},
};

} // namespace

std::span<const WindowTable> HungarianWindowTables()
{
    return Tables;
}

} // namespace window_texts
