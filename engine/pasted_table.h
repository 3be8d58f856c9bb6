#pragma once

// Where a pasted tab-separated text lands in a table, found in one pass over the
// text so that a paste of any length costs time in proportion to it.

#include <string>
#include <string_view>
#include <vector>

struct TPastedTableCell {
    int Column = 0;
    int Row = 0;
    std::string Text; // with the blanks and control characters around it removed
};

// How the end of a pasted text is read.
enum class PastedTextEnd {
    // The loop runs while more than one character is left, so a text ending in an
    // empty line ("\r\n" left over) still gives that line an empty cell.
    MoreThanOneCharacter,
    // The loop runs while anything but blanks and control characters is left.
    AnythingButBlanks,
};

// The cells a text fills from (column0, row0) in a table of `columns` by `rows`:
// a tab moves one column right (fields beyond the last column all land in it,
// the last one staying), a line feed back to column0 one row down; the text
// below the last row is dropped. A last line without a line feed is taken too.
// Each cell appears once, with the text that stays in it.
std::vector<TPastedTableCell> PlacePastedTable(std::string_view text, int column0, int row0, int columns,
                                               int rows, PastedTextEnd end);
