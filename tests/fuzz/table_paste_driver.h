#pragma once

// Places one pasted text in a table as the results table and the editor's band
// table place it, and checks what placing promises on any input: every field
// lands once in a cell of the table, from the start cell on, trimmed, and a cell
// that reads as a number reads as a finite one. The first four bytes choose the
// table's size and the start cell; the rest is the text. Shared by the fuzz
// targets and the corpus test.

#include "engine/number_format.h"
#include "engine/pasted_table.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace table_paste_driver {

struct Outcome {
    int cells = 0;     // cells the text filled
    std::string fault; // a broken promise, empty when none
};

inline bool Blank(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

inline Outcome Place(const std::uint8_t* data, std::size_t size, PastedTextEnd end, const char* separators)
{
    Outcome outcome;
    if (size < 4)
        return outcome;
    const int columns = 1 + data[0] % 16;
    const int rows = 1 + data[1] % 32;
    const int column0 = data[2] % columns;
    const int row0 = data[3] % rows;
    const std::string_view text(reinterpret_cast<const char*>(data + 4), size - 4);
    const auto cells = PlacePastedTable(text, column0, row0, columns, rows, end);
    int lastRow = -1;
    int lastColumn = -1;
    for (const TPastedTableCell& cell : cells) {
        auto fault = [&](const std::string& what) {
            if (outcome.fault.empty())
                outcome.fault = "cell (" + std::to_string(cell.Column) + ", " + std::to_string(cell.Row) +
                                "): " + what;
        };
        if (cell.Column < column0 || cell.Column >= columns || cell.Row < row0 || cell.Row >= rows)
            fault("outside the table from the start cell");
        if (cell.Row < lastRow || (cell.Row == lastRow && cell.Column <= lastColumn))
            fault("placed twice or out of order");
        lastRow = cell.Row;
        lastColumn = cell.Column;
        if (!cell.Text.empty() && (Blank(cell.Text.front()) || Blank(cell.Text.back())))
            fault("the text is not trimmed");
        if (cell.Text.size() > text.size())
            fault("holds more than the text");
        if (const auto value = ParseReal(cell.Text, separators); value && !std::isfinite(*value))
            fault("reads as a number that is not finite");
        ++outcome.cells;
    }
    if (outcome.cells > columns * rows && outcome.fault.empty())
        outcome.fault = "more cells than the table holds";
    return outcome;
}

// The results table takes the point or the comma; a last empty line still fills a cell.
inline Outcome PlaceInResultsTable(const std::uint8_t* data, std::size_t size)
{
    return Place(data, size, PastedTextEnd::MoreThanOneCharacter, ".,");
}

// The band table reads the regional decimal separator; trailing blanks end the paste.
inline Outcome PlaceInBandTable(const std::uint8_t* data, std::size_t size)
{
    return Place(data, size, PastedTextEnd::AnythingButBlanks, ".");
}

} // namespace table_paste_driver
