// The calculator window's copy and paste.

#include "tools/windows/composite_tl_form.h"

#include "tools/composite_paste.h"

#include "engine/interface_texts.h"
#include "widgets/message_box.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTableWidget>

namespace {

// Replaces the clipboard's content with the given text as plain text.
void PutOnClipboard(const std::string& text)
{
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(QString::fromStdString(text));
}

// Starts from the default table texts and replaces each one only where the current language gives
// a non-empty text, so a missing translation keeps the default heading.
TCompositeTableTexts TableTexts(const TInterfaceTexts& t)
{
    TCompositeTableTexts texts;
    if (!t.txtElement.empty())
        texts.Element = t.txtElement;
    if (!t.txtArea2.empty())
        texts.Area = t.txtArea2;
    if (!t.txtTotal.empty())
        texts.Total = t.txtTotal;
    return texts;
}

} // namespace

// Copies the focused grid's first selected range as tab-separated cells with CRLF line ends. A
// cell without an item leaves an empty field, so a 2×2 selection of a, b, c, d gives a, tab, b,
// CRLF, c, tab, d, CRLF.
void TCompositeTLForm::CopySpeedButtonClick()
{
    QTableWidget* grid = FocusedGrid();
    if (!grid)
        return;
    // When several ranges are selected, only the first is copied.
    const QList<QTableWidgetSelectionRange> ranges = grid->selectedRanges();
    if (ranges.isEmpty())
        return;
    const QTableWidgetSelectionRange& range = ranges.front();
    std::string text;
    for (int row = range.topRow(); row <= range.bottomRow(); ++row) {
        for (int column = range.leftColumn(); column <= range.rightColumn(); ++column) {
            if (column > range.leftColumn())
                text += '\t';
            if (const QTableWidgetItem* item = grid->item(row, column))
                text += item->text().toStdString();
        }
        text += "\r\n";
    }
    PutOnClipboard(text);
}

void TCompositeTLForm::Copyz2Click()
{
    const CompositePage page = CurrentPage();
    QTableWidget* elements = page == CompositePage::ThirdOctaves ? CTLthirdOctaveSG : CTLoctaveSG;
    // The selected line when its element grid has the focus, else the composite.
    int line = CompositeEntry;
    if (FocusedGrid() == elements) {
        line = elements->currentRow();
        // A current row that is not a composite line copies nothing.
        if (!IsCompositeLine(line))
            return;
    }
    PutOnClipboard(CompositeSpectrumText(Composite, page, line, units_.DecimalSeparator));
}

void TCompositeTLForm::CopyAllClick()
{
    // Recalculates first, so the table is built from values freshly calculated from the grids.
    CTLCalculate();
    PutOnClipboard(CompositeTableText(Composite, CurrentPage(), TableTexts(texts_), units_.DecimalSeparator,
                                      units_.AreaFactor()));
}

void TCompositeTLForm::Pastez1Click()
{
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    // Without text, the user is told, and the window is still recalculated, as after every other
    // paste branch.
    if (!mime || !mime->hasText()) {
        Messages().Information(this, windowTitle(), "There is no text on the Clipboard");
        CTLCalculate();
        return;
    }
    const std::string text = mime->text().toStdString();
    QTableWidget* grid = FocusedGrid();
    // Only the element grids hold lines: a totals row has none to paste into.
    const bool elements = grid == CTLthirdOctaveSG || grid == CTLoctaveSG;
    if (elements && grid->isEnabled()) {
        // The whole state is pushed once, before any cell is written, so one undo reverts the
        // entire paste.
        PushCompositeUndo(Undo, Composite);
        TPasteTarget target;
        target.Grid = grid == CTLthirdOctaveSG ? CompositeGrid::ThirdOctaves : CompositeGrid::Octaves;
        // With no current cell the row and column are -1; clamping makes the paste start at the
        // first line or column.
        target.StartColumn = std::max(0, grid->currentColumn());
        target.StartLine = std::max(0, grid->currentRow());
        target.DecimalSeparator = units_.DecimalSeparator;
        target.AreaFactor = units_.AreaFactor();
        target.TotalTexts = {TableTexts(texts_).Total, TCompositeTableTexts{}.Total};
        const std::vector<TPastedRow> rows = PlanCompositePaste(text, target);
        for (const TPastedRow& row : rows) {
            // Only rows planned as element lines are written into the grid.
            if (row.What != TPastedRow::Kind::Line)
                continue;
            for (const TPastedCell& cell : row.Cells) {
                const QString cellText = QString::fromStdString(cell.Text);
                // The item is set first, then the same path that typing uses updates the records.
                // Pasted and typed text therefore follow one rule, including refusals and name
                // cutting.
                grid->item(cell.Row, cell.Column)->setText(cellText);
                CellTextEdited(target.Grid, cell.Row, cell.Column, cellText);
            }
        }
        UpdateUndoButtons();
        CTLCalculate();
        // The refusal message appears after the recalculation, so the grid behind the box is
        // already up to date.
        if (const std::string refused = PasteRefusalMessage(rows); !refused.empty())
            Messages().Error(this, windowTitle(), QString::fromStdString(refused));
        return;
    }
    // A paste into a totals grid or a disabled grid, or with no focused grid, only recalculates.
    CTLCalculate();
}
