#pragma once

// Rows of the calculators' windows that every translation writes alike.

#include "languages/window_text_table.h"

#include <array>

namespace window_texts {

// The outdoor-to-indoor calculator's menu titles, in the text table's words.
inline constexpr std::array CalculatorMenusFromTable = {
    Caption("MiFile", "{txtFile}"),
    Caption("MiEdit", "{txtEdit}"),
    Caption("MiTools", "{txtTools}"),
};

// The menus' titles and the commands the translations of the whole window take from the table.
inline constexpr std::array CalculatorCommandsFromTable = Joined(CalculatorMenusFromTable, std::array{
    Caption("MiOpen", "{txtOpen}"),
    Caption("MiSave", "{txtSave}"),
    Caption("MiPrint", "{txtPrint}"),
    Caption("MiPreview", "{txtPrintPreview}"),
    Caption("MiCopy", "{txtCopy}"),
});

// The hints of the composite calculator's rating labels: the OITC term under ASTM, the C terms
// and their frequency range under ISO. Under ASTM the other two labels have no hint (the
// English rows beneath say so).
constexpr std::array<Row, 4> RatingTermHints(const char* oitc, const char* range, const char* c, const char* ctr)
{
    return {Hint("LbCp", oitc, Astm), Hint("LbFreqRange", range, Iso), Hint("LbCp", c, Iso), Hint("LbCtr", ctr, Iso)};
}

} // namespace window_texts
