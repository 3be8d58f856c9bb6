#include "tools/composite_paste.h"

#include "tools/composite_clipboard.h"

#include "engine/pasted_table.h"
#include "engine/user_numbers.h"

#include <algorithm>

namespace {

using Cells = std::vector<std::string_view>;

// Whether the cells after the name and the area are the band centre frequencies of either
// page, as Copy all heads its table.
bool IsHeadingRow(const Cells& cells, char separator)
{
    for (const CompositePage page : {CompositePage::ThirdOctaves, CompositePage::Octaves}) {
        const std::vector<std::string> headings = CompositeBandHeadings(page, separator);
        if (cells.size() >= 2 + headings.size() &&
            std::equal(headings.begin(), headings.end(), cells.begin() + 2))
            return true;
    }
    return false;
}

// The last row of a copied table, headed by its totals text.
bool IsTotalsRow(const Cells& cells, const TPasteTarget& target)
{
    const auto& totals = target.TotalTexts;
    return !cells.empty() && std::find(totals.begin(), totals.end(), cells.front()) != totals.end();
}

// The row Copy all writes when no line is in use: no name, no area, "-" for every value.
bool IsNoValuesRow(const Cells& cells, char separator)
{
    if (cells.size() < 3 || !cells[0].empty())
        return false;
    const auto area = ParseRealWithSeparator(cells[1], separator);
    return (cells[1].empty() || area == 0.0) &&
           std::all_of(cells.begin() + 2, cells.end(), [](std::string_view cell) { return cell == "-"; });
}

} // namespace

std::vector<TPastedRow> PlanCompositePaste(std::string_view text, const TPasteTarget& target)
{
    TPastedTextReader reader(text, PastedTextEnd::MoreThanOneCharacter);
    const char separator = target.DecimalSeparator;
    std::vector<TPastedRow> plan;
    bool copiedTable = false; // a heading row came first: the text is a table this program copied
    int line = target.StartLine;
    for (int textRow = 1; !reader.AtEnd(); ++textRow) {
        const Cells cells = reader.NextLine();
        TPastedRow row;
        row.TextRow = textRow;
        if (IsHeadingRow(cells, separator)) {
            copiedTable = true;
            row.What = TPastedRow::Kind::Heading;
            plan.push_back(std::move(row));
            continue;
        }
        if (copiedTable && reader.AtEnd() && IsTotalsRow(cells, target)) {
            row.What = TPastedRow::Kind::Totals;
            plan.push_back(std::move(row));
            continue;
        }
        if (!IsCompositeLine(line))
            break; // past the last line the rest is not read
        row.Line = line++;
        if (copiedTable && IsNoValuesRow(cells, separator)) {
            row.What = TPastedRow::Kind::NoValues;
            plan.push_back(std::move(row));
            continue;
        }
        for (std::size_t k = 0; k < cells.size(); ++k) {
            const int column = target.StartColumn + static_cast<int>(k);
            if (column >= CompositeColumnCount(target.Grid))
                break;
            if (auto refusal = CellRefusal(target.Grid, column, cells[k], separator, target.AreaFactor)) {
                row.What = TPastedRow::Kind::Refused;
                row.Refusal = std::move(*refusal);
                row.Cells.clear();
                break;
            }
            row.Cells.push_back({column, row.Line, std::string(cells[k])});
        }
        plan.push_back(std::move(row));
    }
    return plan;
}

std::string PasteRefusalMessage(const std::vector<TPastedRow>& rows)
{
    const auto refused = [](const TPastedRow& row) { return row.What == TPastedRow::Kind::Refused; };
    const auto first = std::find_if(rows.begin(), rows.end(), refused);
    if (first == rows.end())
        return {};
    std::string message = "Row " + std::to_string(first->TextRow) +
                          " of the pasted text is not an element line and was not pasted: " + first->Refusal;
    if (const auto count = std::count_if(rows.begin(), rows.end(), refused); count > 1)
        message += "\n(" + std::to_string(count) + " rows were not pasted.)";
    return message;
}
