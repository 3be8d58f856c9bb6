// The Hungarian texts of the few controls Hungarian translates. Everything else keeps what
// the complete language beneath it gave.

#include "languages/hungarian_windows.h"
#include "languages/main_window_rows.h"

namespace window_texts {

namespace {

// The main window: its rows that are table entries, read again in Hungarian, and these words.
// Panel 1's frame list keeps the English caption and panel 2's writes the gauges with decimal
// points.
constexpr Row MainWindowWords[] = {
    Caption("RgFrameType1", "Frame type"),
    Each(2, 3, Caption("RgFrameType{1}", "Kerettípus")),
    Item("RgFrameType1", 3, "{txtConnSteelStud} (0,55 mm)"),
    Item("RgFrameType2", 3, "{txtConnSteelStud} (0.55mm)"),
    Item("RgFrameType3", 3, "{txtConnSteelStud} (0,55 mm)"),
    Item("RgFrameType1", 4, "{txtConnSteelStud} (1,0-1,6 mm)"),
    Item("RgFrameType2", 4, "{txtConnSteelStud} (1.0-1.6 mm)"),
    Item("RgFrameType3", 4, "{txtConnSteelStud} (1,0-1,6 mm)"),
    Item("RgFrameType1", 6, "Acél vázszerkezet + resil. rail"),
    Each(2, 3, Item("RgFrameType{1}", 6, "Acél vázszerkezet + rug. sín")),

    Item("TsPartitionType", 0, "     FAL     "),
    Item("TsPartitionType", 1, "     MENNYEZET      "),
    Item("TsPartitionType", 2, "     PADLÓ     "),
    Item("TsPartitionType", 3, "     TETŐ     "),
    Item("TsPartitionType", 4, "     ÜVEGEZÉS     "),
};
constexpr auto MainWindow = Joined(MainWindowTableRows, std::to_array(MainWindowWords));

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
