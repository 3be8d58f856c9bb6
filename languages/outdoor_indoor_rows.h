#pragma once

// Rows of the outdoor-to-indoor calculator that read the same in every translation: the
// words are the text table's.

#include "languages/window_text_table.h"

#include <array>

namespace window_texts {

// The menus' titles.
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

} // namespace window_texts
