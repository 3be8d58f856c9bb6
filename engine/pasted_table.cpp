#include "engine/pasted_table.h"

#include "engine/text_helpers.h"

namespace {

bool Blank(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

std::string_view Trimmed(std::string_view field)
{
    return TrimEnds(field, Blank);
}

} // namespace

std::vector<TPastedTableCell> PlacePastedTable(std::string_view text, int column0, int row0, int columns,
                                               int rows, PastedTextEnd end)
{
    std::vector<TPastedTableCell> cells;
    if (columns <= 0 || rows <= 0 || column0 < 0 || row0 < 0 || column0 >= columns || row0 >= rows)
        return cells;
    // Where the text stops holding anything but blanks.
    std::size_t contentEnd = text.size();
    while (contentEnd > 0 && Blank(text[contentEnd - 1]))
        --contentEnd;
    const auto more = [&](std::size_t at) {
        const std::size_t left = text.size() - at;
        if (end == PastedTextEnd::MoreThanOneCharacter)
            return left > 1 || (left == 1 && !Blank(text[at]));
        return at < contentEnd;
    };
    const auto place = [&](int column, int row, std::string_view field) {
        // Only the last column takes a second field, which replaces the first.
        if (!cells.empty() && cells.back().Column == column && cells.back().Row == row)
            cells.back().Text.assign(Trimmed(field));
        else
            cells.push_back({column, row, std::string(Trimmed(field))});
    };

    int column = column0;
    int row = row0;
    std::size_t at = 0;
    while (more(at)) {
        std::size_t stop = at;
        while (stop < text.size() && text[stop] != '\t' && text[stop] != '\n')
            ++stop;
        place(column, row, text.substr(at, stop - at));
        if (stop < text.size() && text[stop] == '\t') {
            if (column < columns - 1)
                ++column;
        } else {
            if (row >= rows - 1)
                break;
            ++row;
            column = column0;
        }
        at = stop < text.size() ? stop + 1 : stop;
    }
    return cells;
}
