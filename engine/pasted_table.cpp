/*
 * Splits a pasted text into tab- and line-feed-separated fields with one reader that keeps its
 * position, and places those fields into grid cells, stopping once the grid's last row ends.
 */
#include "engine/pasted_table.h"

#include "engine/text_helpers.h"

namespace {

bool Blank(char c)
{
    // Every byte at or below space counts, control characters included; the unsigned cast keeps
    // bytes above 127 from counting.
    return static_cast<unsigned char>(c) <= ' ';
}

std::string_view Trimmed(std::string_view field)
{
    return TrimEnds(field, Blank);
}

} // namespace

TPastedTextReader::TPastedTextReader(std::string_view text, PastedTextEnd end)
    : text_(text), end_(end), contentEnd_(text.size())
{
    // contentEnd_ marks where only blanks remain, so AtEnd can test the rest without rescanning.
    while (contentEnd_ > 0 && Blank(text_[contentEnd_ - 1]))
        --contentEnd_;
}

bool TPastedTextReader::AtEnd() const
{
    if (end_ == PastedTextEnd::AnythingButBlanks)
        return at_ >= contentEnd_;
    const std::size_t left = text_.size() - at_;
    // A lone last character ends the text when blank; a leftover "\r\n" (two characters, one a
    // line feed) still yields one empty field.
    if (left <= 1)
        return left == 0 || Blank(text_[at_]);
    // Only blanks are left: they make a field when a tab or line feed ends it.
    return at_ >= contentEnd_ && text_.find_first_of("\t\n", at_) == std::string_view::npos;
}

std::optional<TPastedField> TPastedTextReader::NextField()
{
    if (AtEnd())
        return std::nullopt;
    std::size_t stop = at_;
    while (stop < text_.size() && text_[stop] != '\t' && text_[stop] != '\n')
        ++stop;
    const TPastedField field{Trimmed(text_.substr(at_, stop - at_)),
                             stop == text_.size() || text_[stop] == '\n'};
    // Step past the tab or line feed; at the end of the text stay there so AtEnd reports true.
    at_ = stop < text_.size() ? stop + 1 : stop;
    return field;
}

std::vector<std::string_view> TPastedTextReader::NextLine()
{
    std::vector<std::string_view> fields;
    while (const auto field = NextField()) {
        fields.push_back(field->Text);
        if (field->EndsLine)
            break;
    }
    return fields;
}

std::vector<TPastedTableCell> PlacePastedTable(std::string_view text, int column0, int row0, int columns,
                                               int rows, PastedTextEnd end)
{
    std::vector<TPastedTableCell> cells;
    if (columns <= 0 || rows <= 0 || column0 < 0 || row0 < 0 || column0 >= columns || row0 >= rows)
        return cells;
    TPastedTextReader reader(text, end);
    int column = column0;
    int row = row0;
    while (const auto field = reader.NextField()) {
        // Only the last column takes a second field, which replaces the first.
        if (!cells.empty() && cells.back().Column == column && cells.back().Row == row)
            cells.back().Text.assign(field->Text);
        else
            cells.push_back({column, row, std::string(field->Text)});
        // Example: columns 3, column0 1 and "x\ty\tz\n" put x in column 1, then y and z in column
        // 2, z replacing y, then move to column 1 one row down.
        if (!field->EndsLine) {
            if (column < columns - 1)
                ++column;
        } else {
            // A line end on the last row stops the placement, leaving the rest of the text unread.
            if (row >= rows - 1)
                break;
            ++row;
            column = column0;
        }
    }
    return cells;
}
