#pragma once

// Rows of the main window that are table entries through and through, which several
// languages write alike.

#include "languages/category_names.h"
#include "languages/window_text_table.h"

#include <array>
#include <cstddef>

namespace window_texts {

// The frame lists' connection names; the steel-stud gauges and the rail item are spelled out
// by each language.
inline constexpr std::array FrameTypeItemsFromTable = {
    Each(1, 3, Item("RgFrameType{1}", 0, "{txtConnTimberStud}")),
    Each(1, 3, Item("RgFrameType{1}", 1, "{txtConnStaggeredStud}")),
    Each(1, 3, Item("RgFrameType{1}", 2, "{txtConnTimberStudResilRail}")),
    Each(1, 3, Item("RgFrameType{1}", 5, "{txtConnStaggeredSteelStud}")),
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
};

inline constexpr std::array ResultsChartTitles = {
    LevelAxis("Chart1", "{txtCurrentTLAxisTitle}"),
    FrequencyAxis("Chart1", "{txtFrequencyHz}"),
    Series("Chart1", 0, "{txtCurrentTLAxisTitle}"),
};

// The job header's labels are the report's words for them.
inline constexpr std::array JobHeaderLabels = {
    Caption("JobNo", "{ReportTexts.JobNo}"),
    Caption("Label2", "{ReportTexts.JobName}"),
    Caption("Label3", "{ReportTexts.Initials}"),
    Caption("Label1", "{ReportTexts.Notes}"),
};

// English writes these rows, and a partial translation writes them again over the complete
// language beneath it, so they read its own table.
inline constexpr auto MainWindowTableRows =
    Joined(Joined(FrameTypeItemsFromTable, ResultsChartTitles), JobHeaderLabels);

// The category lists' nine items on every panel and layer.
constexpr std::array<Row, 9> CategoryItems(const CategoryNames& names)
{
    std::array<Row, 9> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = Each(1, 4, 1, 6, Item("CbCategory{1}{2}", static_cast<int>(i), names[i]));
    return rows;
}

// The copy buttons' hints in the table's words, for the languages whose table has them.
inline constexpr std::array CopyPanelHintsFromTable = {
    Hint("SbCopy1to2", "{txtCopyPanel1ToPanel2}"), Hint("SbCopy1to3", "{txtCopyPanel1ToPanel3}"),
    Hint("SbCopy2to3", "{txtCopyPanel2ToPanel3}"), Hint("SbCopy2to1", "{txtCopyPanel2ToPanel1}"),
    Hint("SbCopy3to1", "{txtCopyPanel3ToPanel1}"), Hint("SbCopy3to2", "{txtCopyPanel3ToPanel2}"),
};

} // namespace window_texts
