#pragma once

// A pasted tab-separated text, read field by field in one pass: a tab ends a field, a
// line feed ends a field and its line. Every grid that takes a paste reads it through
// this one reader and stops reading where its grid ends, so that a paste of any length
// costs time in proportion to what lands in the grid.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How the end of a pasted text is read.
enum class PastedTextEnd {
    // Fields are read while more than one character is left, so a text ending in an
    // empty line ("\r\n" left over) still gives that line an empty field; a last field
    // without a tab or line feed after it counts only when it holds something.
    MoreThanOneCharacter,
    // Fields are read while anything but blanks and control characters is left.
    AnythingButBlanks,
};

// One field of a pasted text.
struct TPastedField {
    std::string_view Text; // with the blanks and control characters around it removed
    bool EndsLine = false; // a line feed or the end of the text comes after it, not a tab
};

class TPastedTextReader {
  public:
    // Reads `text`, which must outlive the reader and the fields it gives.
    TPastedTextReader(std::string_view text, PastedTextEnd end);

    // The next field, or nothing when the text holds no more.
    std::optional<TPastedField> NextField();

    // The fields of the next line; empty when the text holds no more.
    std::vector<std::string_view> NextLine();

    // Whether the text holds no more fields.
    bool AtEnd() const;

  private:
    std::string_view text_;
    PastedTextEnd end_;
    std::size_t contentEnd_; // where the text stops holding anything but blanks
    std::size_t at_ = 0;
};

struct TPastedTableCell {
    int Column = 0;
    int Row = 0;
    std::string Text; // with the blanks and control characters around it removed
};

// The cells a text fills from (column0, row0) in a table of `columns` by `rows`:
// a tab moves one column right (fields beyond the last column all land in it,
// the last one staying), a line feed back to column0 one row down; the text
// below the last row is not read. A last line without a line feed is taken too.
// Each cell appears once, with the text that stays in it.
std::vector<TPastedTableCell> PlacePastedTable(std::string_view text, int column0, int row0, int columns,
                                               int rows, PastedTextEnd end);
