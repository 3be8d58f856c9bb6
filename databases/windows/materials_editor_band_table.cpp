// Copying and pasting the band table of floor coverings through the clipboard.

#include "databases/windows/materials_editor_form.h"
#include "engine/engine_error.h"
#include "engine/interface_texts.h"
#include "engine/number_format.h"
#include "engine/pasted_table.h"
#include "engine/user_numbers.h"
#include "widgets/message_box.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

// Returns the item at the cell, creating and installing an empty one when there is none, so
// callers can always set text; the grid owns the new item.
QTableWidgetItem* Cell(QTableWidget* grid, int row, int column)
{
    QTableWidgetItem* item = grid->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        grid->setItem(row, column, item);
    }
    return item;
}

} // namespace

void TMaterialsEditorForm::SBFloorCoverCopyClick()
{
    // Acts on whichever table has the keyboard focus and does nothing when the focus is elsewhere.
    auto* grid = qobject_cast<QTableWidget*>(focusWidget());
    if (!grid)
        return;
    // Without a selection only the current cell is copied; with several selected ranges only the
    // first one is.
    QTableWidgetSelectionRange range(grid->currentRow(), grid->currentColumn(), grid->currentRow(),
                                     grid->currentColumn());
    if (const auto ranges = grid->selectedRanges(); !ranges.isEmpty())
        range = ranges.front();
    QString text;
    // Columns are separated by tabs and every row ends in CR LF, including the last, and cells
    // without an item copy as empty. A 2×2 selection holding a, b, c, d gives "a\tb\r\nc\td\r\n".
    for (int row = range.topRow(); row <= range.bottomRow(); ++row) {
        for (int column = range.leftColumn(); column <= range.rightColumn(); ++column) {
            if (column > range.leftColumn())
                text += '\t';
            if (const QTableWidgetItem* item = grid->item(row, column))
                text += item->text();
        }
        text += "\r\n";
    }
    QGuiApplication::clipboard()->setText(text);
}

void TMaterialsEditorForm::SBFloorCoverPasteClick()
{
    const QString clipboard = QGuiApplication::clipboard()->text();
    if (clipboard.isEmpty()) {
        Messages().Information(this, windowTitle(),
                               QString::fromStdString(texts_.txtThereNoTextClipboard));
        return;
    }
    auto* grid = qobject_cast<QTableWidget*>(focusWidget());
    if (!grid)
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // A last line without a line feed is a line all the same: only what the clipboard holds
    // is pasted, and the cells below it keep their values.
    const std::vector<TPastedTableCell> cells =
        PlacePastedTable(clipboard.toStdString(), std::max(grid->currentColumn(), 0),
                         std::max(grid->currentRow(), 0), grid->columnCount(), grid->rowCount(),
                         PastedTextEnd::AnythingButBlanks);
    // Cell creates missing items, so pasted text also reaches cells that were never filled.
    for (const TPastedTableCell& cell : cells)
        Cell(grid, cell.Row, cell.Column)->setText(QString::fromStdString(cell.Text));
    QGuiApplication::restoreOverrideCursor();
    // Only the measured band grid writes back into the record.
    if (grid == SGFloorData)
        StoreMeasuredBands();
}

void TMaterialsEditorForm::StoreMeasuredBands()
{
    const MEListCategory kind = MEListCategory::FloorCoversList;
    // A negative index means there is no record at the current row, so nothing is stored.
    const int index = RecordIndex(kind, CurrentRow(kind));
    if (index < 0)
        return;
    std::array<double, 21> bands{};
    // Rows 1 to 21 of column 3 hold the measured values; band b is stored at MeasuredDeltaL[b +
    // 3], so row 1 goes to index 4 and row 21 to index 24.
    for (int band = 1; band <= 21; ++band) {
        const std::string cell = Cell(SGFloorData, band, 3)->text().trimmed().toStdString();
        bands[static_cast<std::size_t>(band - 1)] = TypedReal(cell, units_.DecimalSeparator);
    }
    // The whole column is one step.
    PushUndo();
    TFloorCover& r = lists_.WorkingList.FloorCoverItems[static_cast<std::size_t>(index)];
    for (int band = 1; band <= 21; ++band)
        r.MeasuredDeltaL[static_cast<std::size_t>(band + 3)] = bands[static_cast<std::size_t>(band - 1)];
    // Shows the rating for the record as it now stands.
    ShowMeasuredRating(r);
}
